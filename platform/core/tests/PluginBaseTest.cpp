#include "platform/core/DSProp.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/UserSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

class MockAppMediator : public IAppMediator {
public:
    MOCK_METHOD(int, GetEditionCode, (), (const, override));
    MOCK_METHOD(ProviderBase*, GetRunningProvider, (const std::wstring&), (const, override));
    MOCK_METHOD(ProviderBase*, GetProviders, (std::vector<ProviderBase*>&), (const, override));
    MOCK_METHOD(std::wstring, GetAppName, (), (const, override));
    MOCK_METHOD(void, SaveAdditionalLogBuffer, (), (override));
    MOCK_METHOD(void, AddLogToBuffer, (const std::wstring&, const std::wstring&, int, const std::wstring&), (override));
    MOCK_METHOD(void, LogInfo, (const std::wstring&, const std::wstring&, int, const std::wstring&), (override));
    MOCK_METHOD(void, LogWarning, (const std::wstring&, const std::wstring&, int, const std::wstring&), (override));
    MOCK_METHOD(void, LogError, (const std::wstring&, const std::wstring&, int, const std::wstring&), (override));
    MOCK_METHOD(void, LogErrorEx, (const std::wstring&, const std::wstring&, int, const std::exception&), (override));
    MOCK_METHOD(void, ShowInfo, (const std::wstring&, const std::wstring&), (override));
    MOCK_METHOD(void, ShowWarning, (const std::wstring&, const std::wstring&), (override));
    MOCK_METHOD(void, ShowError, (const std::wstring&, const std::wstring&), (override));
    MOCK_METHOD(int, ShowMessage, (const std::wstring&, const std::wstring&, int), (override));
    MOCK_METHOD(void, InitSetAllSeries, (), (override));
    MOCK_METHOD(void, NotifyProviderAssetsChanged, (ProviderBase*), (override));
    MOCK_METHOD(void, RefreshStatusBar, (), (override));
    MOCK_METHOD(void, GetAllSeries, (std::set<DSProp>&), (const, override));
    MOCK_METHOD(void, GetProviderNames, (std::vector<std::wstring>&), (const, override));
    MOCK_METHOD(std::wstring, GetUserAppDataPath, (const std::wstring&), (const, override));
    MOCK_METHOD(std::wstring, GetUserDocumentsFolder, (), (const, override));
    MOCK_METHOD(ProviderBase*, GetCurrentProvider, (), (const, override));
    MOCK_METHOD(std::thread::id, GetMainThreadId, (), (const, override));
    MOCK_METHOD(void, AddOperationsToDoToProgress, (int), (override));
    MOCK_METHOD(void, SetOperationsDidToProgress, (int), (override));
    MOCK_METHOD(void, NotifyLastTimeChanged, (ProviderBase*), (override));
    MOCK_METHOD(void, ShowProviderStatusPane, (ProviderBase*, bool), (override));
    MOCK_METHOD(std::wstring, GetInstallSettingsFolderName, (), (const, override));
    MOCK_METHOD(void, CallCurrentProviderSlot51, (long), (override));
    MOCK_METHOD(void, GetUserSettings, (UserSettings&), (const, override));
};

class PluginBaseTest : public ::testing::Test {
protected:
    void TearDown() override { PluginBase::NullifyAppMediator(); }
    testing::NiceMock<MockAppMediator> mediator;
};

TEST_F(PluginBaseTest, ServicesArePublishedUntilNullified)
{
    EXPECT_FALSE(PluginBase::IsAppMediatorValid());
    PluginBase::Init(&mediator);
    EXPECT_EQ(PluginBase::GetAppMediator(), &mediator);
    PluginBase::NullifyAppMediator();
    EXPECT_FALSE(PluginBase::IsAppMediatorValid());
    EXPECT_EQ(PluginBase::GetAppMediator(), nullptr);
}

TEST_F(PluginBaseTest, HelpersGoThroughTheServicesAndDegradeWithoutThem)
{
    EXPECT_EQ(PluginBase::ShowMessage(L"c", L"t", 1), -1);
    EXPECT_FALSE(PluginBase::CheckMainThreadCondition());
    PluginBase::LogError(L"Test", L"Test::Run", 1, L"no services");  // goes to stderr

    PluginBase::Init(&mediator);
    EXPECT_CALL(mediator, LogWarning(std::wstring(L"Test"), std::wstring(L"Test::Run"), 7, std::wstring(L"uwaga")));
    PluginBase::LogWarning(L"Test", L"Test::Run", 7, L"uwaga");

    ON_CALL(mediator, GetMainThreadId()).WillByDefault(testing::Return(std::this_thread::get_id()));
    EXPECT_TRUE(PluginBase::CheckMainThreadCondition());
    bool onOtherThread = true;
    std::thread([&] { onOtherThread = PluginBase::CheckMainThreadCondition(); }).join();
    EXPECT_FALSE(onOtherThread);
}

}  // namespace
