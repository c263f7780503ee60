/*
 * Checks the static access that plug-ins have to the application's services. Init publishes a
 * mediator, NullifyAppMediator withdraws it, and the helpers for messages, logs and the thread
 * check pass through it or fall back when there is none.
 */
#include "platform/core/DSProp.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/UserSettings.h"
#include "platform/core/tests/MockAppMediator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

class PluginBaseTest : public ::testing::Test {
protected:
    // The published pointer is static and the mediator is a member of the fixture, so it must be
    // withdrawn before the fixture is destroyed.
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
    // Without services no message can be shown, and -1 tells the caller so.
    EXPECT_EQ(PluginBase::ShowMessage(L"c", L"t", 1), -1);
    EXPECT_FALSE(PluginBase::CheckMainThreadCondition());
    PluginBase::LogError(L"Test", L"Test::Run", 1, L"no services");  // goes to stderr

    PluginBase::Init(&mediator);
    EXPECT_CALL(mediator, LogWarning(std::wstring(L"Test"), std::wstring(L"Test::Run"), 7, std::wstring(L"uwaga")));
    PluginBase::LogWarning(L"Test", L"Test::Run", 7, L"uwaga");

    ON_CALL(mediator, GetMainThreadId()).WillByDefault(testing::Return(std::this_thread::get_id()));
    EXPECT_TRUE(PluginBase::CheckMainThreadCondition());
    bool onOtherThread = true;
    // The join makes the result ready before it is read.
    std::thread([&] { onOtherThread = PluginBase::CheckMainThreadCondition(); }).join();
    EXPECT_FALSE(onOtherThread);
}

}  // namespace
