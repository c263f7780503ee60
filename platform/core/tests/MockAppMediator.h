/*
 * Replaces the application's services with gmock methods, so that a test can run code that depends
 * on IAppMediator without an application. A test passes the object as the mediator, sets results
 * with ON_CALL and demands calls with EXPECT_CALL before the tested code runs. Without an action a
 * method returns the default of its type: 0, a null pointer or an empty string. Expectations are
 * verified when the mock is destroyed.
 */
#pragma once
#include "platform/core/DSProp.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/UserSettings.h"

#include <gmock/gmock.h>

// The application's services for tests of plug-ins and libraries: the pure
// operations, mocked.
class MockAppMediator : public IAppMediator {
public:
    // The const and override qualifiers have to match the interface, so a changed signature there
    // stops this file from compiling instead of leaving a method unmocked.
    MOCK_METHOD(int, GetEditionCode, (), (const, override));
    MOCK_METHOD(ProviderBase*, GetRunningProvider, (const std::wstring&), (const, override));
    // With no action set, the vector passed in stays as it was; a test that needs entries must
    // fill it in an action. The same goes for the other methods that answer through a reference.
    MOCK_METHOD(ProviderBase*, GetProviders, (std::vector<ProviderBase*>&), (const, override));
    MOCK_METHOD(std::wstring, GetAppName, (), (const, override));
    MOCK_METHOD(void, SaveAdditionalLogBuffer, (), (override));
    MOCK_METHOD(ModuleWndBase*, GetActiveModuleWnd, (), (const, override));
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
    // The default is an empty thread id, which equals no running thread, so a main thread check
    // fails until a test supplies an id.
    MOCK_METHOD(std::thread::id, GetMainThreadId, (), (const, override));
    MOCK_METHOD(void, AddOperationsToDoToProgress, (int), (override));
    MOCK_METHOD(void, SetOperationsDidToProgress, (int), (override));
    MOCK_METHOD(void, NotifyLastTimeChanged, (ProviderBase*), (override));
    MOCK_METHOD(void, ShowProviderStatusPane, (ProviderBase*, bool), (override));
    MOCK_METHOD(std::wstring, GetInstallSettingsFolderName, (), (const, override));
    MOCK_METHOD(void, CallCurrentProviderSlot51, (long), (override));
    MOCK_METHOD(void, GetUserSettings, (UserSettings&), (const, override));
};
