#pragma once
#include "app/GeneralSettingsManager.h"
#include "app/IGlobalSettingsHost.h"
#include "app/IQuickAddHost.h"
#include "app/MainFrameLink.h"
#include "app/ProgressTracker.h"
#include "app/SeriesCatalogue.h"
#include "app/UserMessageQueue.h"
#include "alerts/IAlertModuleHost.h"
#include "platform/core/ApplicationState.h"
#include "platform/core/IAppMediator.h"
#include "platform/ui/Msg.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

class AlertModuleEx;
class BLProvidersManager;
class ChooseAssetChartParams;
class ConsumerManager;
class CrashHandlerHolder;
class GlobalSettingsV4Plura;
class IGenericModule;
class IMessagePopupManager;
class IPulpitFrame;
class OrdersSheetManager;
class SessionStateReader;
class SessionStatisticsModule;
class V5Settings;
class Valmoro4FactoryBase;

// The one object behind IAppMediator: the services that the program's parts,
// the module libraries and the plug-ins call. It owns the edition factory,
// the plug-in managers, the settings, the program's own modules, the series
// catalogue, the current instrument, the queue of user messages for the UI
// thread and the progress counters.
//
// Created on first use on the UI thread (whose id it records), started once
// by Init, taken down by ReleaseModules, CloseMessagePopups and
// DestroyInstance. Windows are reached only through IPulpitFrame and
// IMessagePopupManager, which the window layer hands over.
struct UDIGalleryRefresher;
class AppMediator : public IAppMediator, public IGlobalSettingsHost, public IAlertModuleHost, public IQuickAddHost {
public:
    static constexpr wchar_t kLogSource[] = L"Valmoro 4";

    // The instance, created on first use (UI thread, before other threads).
    static AppMediator* Instance();
    // The instance when it was made, else null.
    static AppMediator* InstanceIfMade();
    // Drops the global settings, destroys the instance and withdraws it from
    // the libraries; with no instance nothing but the pointer is cleared.
    static void DestroyInstance();

    AppMediator(const AppMediator&) = delete;
    AppMediator& operator=(const AppMediator&) = delete;
    ~AppMediator() override;

    // Start-up, once: the global settings, the plug-ins, the series
    // catalogue and the program's modules; false ends the start (no provider,
    // or a loader failed).
    bool Init();
    // Frame clean-up: lets go of the alert, session statistics and orders
    // sheet modules.
    void ReleaseModules();
    // Frame clean-up: closes every popup; none is shown afterwards.
    void CloseMessagePopups();
    // A start that failed after Init: stops and releases every plug-in.
    void AbortStart();

    // The window layer's parts. The frame is detached (null) before it is
    // destroyed.
    void SetMainFrame(IPulpitFrame* frame);
    void SetMessagePopupManager(std::shared_ptr<IMessagePopupManager> popups);
    void SetCrashHandlerHolder(CrashHandlerHolder* holder);

    std::shared_ptr<Valmoro4FactoryBase> GetFactory() const { return m_factory; }
    std::shared_ptr<GlobalSettingsV4Plura> GetGlobalSettingsShared() const { return m_globalSettings; }
    std::shared_ptr<ConsumerManager> GetConsumerManager() const { return m_consumerManager; }
    std::shared_ptr<BLProvidersManager> GetProvidersManager() const { return m_providersManager; }
    GeneralSettingsManager& GetGeneralSettingsManager() { return m_generalSettingsManager; }

    // The ribbon's user-formula gallery that slot 2 refills; null when no
    // ribbon holds one.
    void SetUdiGallery(std::shared_ptr<UDIGalleryRefresher> refresher);

    // Slots of IAppMediator, in slot order.
    void EditPtrParams(const std::shared_ptr<PtrParams>& params) override;    // 1
    void RefreshUdiGallery() override;                                         // 2
    int GetEditionCode() const override;                                       // 3
    AppVersionNumber GetAppVersionNumber() const override;                     // 4
    bool ChooseAsset(Asset& asset) override;                                   // 5
    ProviderBase* GetRunningProvider(const std::wstring& name) const override; // 6
    ProviderBase* GetProviders(std::vector<ProviderBase*>& providers) const override; // 7
    std::wstring GetAppName() const override;                                  // 8
    void SaveAdditionalLogBuffer() override;                                   // 9
    void AddLogToBuffer(const std::wstring& source, const std::wstring& function, int line,
                        const std::wstring& text) override;                     // 10
    void LogInfo(const std::wstring& source, const std::wstring& function, int line,
                 const std::wstring& text) override;                            // 11
    void LogWarning(const std::wstring& source, const std::wstring& function, int line,
                    const std::wstring& text) override;                         // 12
    void LogError(const std::wstring& source, const std::wstring& function, int line,
                  const std::wstring& text) override;                           // 13
    void LogErrorEx(const std::wstring& source, const std::wstring& function, int line,
                    const std::exception& error) override;                      // 14
    void ShowInfo(const std::wstring& caption, const std::wstring& text) override;    // 15
    void ShowWarning(const std::wstring& caption, const std::wstring& text) override; // 16
    void ShowError(const std::wstring& caption, const std::wstring& text) override;   // 17
    int ShowMessage(const std::wstring& caption, const std::wstring& text, int type) override; // 18
    void InitSetAllSeries() override;                                          // 19
    void NotifyProviderAssetsChanged(ProviderBase* provider) override;         // 20
    void ShowQuickAddInstrumentForOrdersSheet(CPoint point, int placement, Wnd* sheetWindow) override; // 21
    void ShowQuickAddInstrumentAtCursor(ConsumerBase* consumer, Wnd* target) override; // 22
    void GetQuickAddSelectedAsset(Asset& asset) const override;                // 23
    void SetAppIcons(Wnd* window) override;                                    // 24
    void RefreshStatusBar() override;                                          // 25
    void GetAllSeries(std::set<DSProp>& series) const override;                // 26
    void GetProviderNames(std::vector<std::wstring>& names) const override;    // 27
    ModuleWndBase* GetActiveModuleWnd() const override;                        // 28
    void SetModuleWndActive(ModuleWndBase* window, bool active, bool keepTabContext) override; // 29
    void UpdateRibbonCaption() override;                                       // 30
    void UpdateRibbonContext(bool atOnce, const ::UpdateRibbonContext& context) override; // 31
    std::uint32_t GetThemeColor(int index) const override;                     // 32
    std::wstring GetUserAppDataPath(const std::wstring& subFolder) const override; // 34
    std::wstring GetUserDocumentsFolder() const override;                      // 35
    void BringAlertWindowToTop() override;                                     // 33
    IAlertModule* GetAlertModule() const override;                             // 36
    IAlertArgumentSource* GetAlertArgumentSource(const std::wstring& moduleName) const override; // 37
    ISessionStatisticsModule* GetSessionStatisticsModule() const override;     // 38
    IGlobalSettings* GetGlobalSettings() const override;                       // 39
    ProviderBase* GetCurrentProvider() const override;                         // 40
    void OpenNewChartForAsset(const Asset& asset) override;                    // 41
    // The quick-add window's choice of provider.
    void SetCurrentProvider(ProviderBase* provider) override;
    // Lets the user choose an instrument and the chart's parameters, then
    // opens the chart in `parentView`.
    void OpenNewChart(Wnd* parentView);
    CmdTarget* GetConsumerCmdTarget(ConsumerBase* consumer) const override;    // 42
    bool IsLastActivePanelView(const Wnd* window) const override;              // 43
    Wnd* GetLastActivePanelView() const override;                              // 44
    Wnd* GetActivePanelView() const override;                                  // 45
    void SetCurrentAsset(const std::shared_ptr<Asset>& asset) override;        // 46
    std::shared_ptr<Asset> GetCurrentAsset() const override;                   // 47
    void ResetCurrentAsset() override;                                         // 48
    std::shared_ptr<Asset> GetCurrentAssetOfActiveWnd() const override;        // 49
    void StopCurrentAssetTracking() override;                                  // 50
    void StartCurrentAssetTracking() override;                                 // 51
    std::thread::id GetMainThreadId() const override;                          // 52
    void UpdateStyleEditedWindowPosition(Wnd* window) override;                // 53
    unsigned GetStyleEditModeMessage() const override;                         // 54
    void AddOperationsToDoToProgress(int count) override;                      // 56
    void SetOperationsDidToProgress(int count) override;                       // 57
    void NotifyLastTimeChanged(ProviderBase* provider) override;               // 58
    void ShowProviderStatusPane(ProviderBase* provider, bool show) override;   // 59
    std::wstring GetInstallSettingsFolderName() const override;                // 60
    bool OpenNewModuleWindow(int kind) override;                               // 61
    void EditTableStyle(const std::shared_ptr<StyleBase>& style) override;       // 62
    void EditFormationStyle(const std::shared_ptr<StyleBase>& style) override;   // 63
    void EditChartWindowStyle(const std::shared_ptr<StyleBase>& style) override; // 64
    bool LoadModuleKindImage(int kind, Image& bitmap) override;                // 65
    bool LoadImagePair704(int index, Image& bitmap) override;                  // 66
    bool LoadImageSet854(int index, Image& bitmap) override;                   // 67
    bool LoadImagePair667(int index, Image& bitmap) override;                  // 68
    void GetOtherPanelNames(std::vector<std::wstring>& names) const override;  // 69
    void MoveActiveModuleWndToPanel(const std::wstring& caption) override;     // 70
    void ShowPrintDialog(const std::shared_ptr<IPrintSource>& source) override; // 71
    // The print dialog closed: the frame's layout back, the printed window
    // (null when it has gone) active again.
    void ActivateWindowAfterPrint(Wnd* window);
    // The quote-table module's default style; empty before the modules load.
    void GetDefaultTableStyle(std::shared_ptr<StyleBase>& style) const override; // 72
    void SetApplicationState(const ApplicationState& state) override;          // 73
    ApplicationState GetApplicationState() const override;                     // 74
    void RedrawFilesGeneratorAfterStyleChange() override;                      // 75
    bool IsMainFrameReady() const override;                                    // 76
    void CallCurrentProviderSlot51(long value) override;                       // 77
    void GetUserSettings(UserSettings& settings) const override;               // 78
    void ListAllRunningCharts(const std::function<void(ModuleWndBase*)>& callback) override; // 79
    void CreateStrategyDataProvidersIterator(std::shared_ptr<IStrategyDataProvidersIterator>& iterator,
                                             const std::wstring& name) override; // 80
    Wnd* FindPanelViewByName(const std::wstring& name) const override;         // 81
    bool IsScriptFileNameReserved(const std::wstring& name) const override;    // 82
    void ReinstallCrashHandler(const std::wstring& user, const std::wstring& code) override; // 83
    void RemoveAlertByName(const std::wstring& name) override;                 // 84
    void SetCloudServerNewIp(const std::string& address) override;            // 85
    bool UpdateSettingsForDataVersion(Settings& providerNode, const std::wstring& providerName) override; // 86
    PtrsATManager* GetPtrsATManager() const override;                          // 87
    std::shared_ptr<DataVersionUpdater> GetDataVersionUpdater() override;      // 88
    bool IsEditionCodeNotFour() const override;                                // 89
    int CheckUnserializationRequestChange(int savedSeriesId) override;         // 90

    // IGlobalSettingsHost (the provider queries and the updater are the slots above).
    void ReapplyApplicationSkin() override;
    void MoveScreenTabs(unsigned position) override;
    void NotifyGlobalSettingsChanged() override;
    void ClearStatusBarText() override;

    // IAlertModuleHost.
    void NotifyAlertGenerated(const GeneratedAlertInfo& info) override;
    bool PostToMainFrame(unsigned message) override;

    // User messages (UI side of the queue).
    void AddMessageToShow(const std::wstring& caption, const std::wstring& text, int type);
    std::shared_ptr<MessageBoxDetails> GetFirstMessageToShow();
    // The frame's handling of the show-queued-messages message; UI thread.
    void ShowQueuedMessages();
    void ShowMessagePopup(const std::wstring& caption, const std::wstring& text);
    int ShowMessageBoxOnMainThread(const std::wstring& caption, const std::wstring& text, int type);
    // Also run by the frame's progress timer.
    void ManageProgress();
    // Any thread; logged and dropped when the frame has no window.
    void PostMessageToPulpitFrame(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

    // Opens a desktop (`asDesktop`) or a module window file; false when
    // nothing claims or opens it.
    bool OpenFile(const std::wstring& path, bool asDesktop);
    // The module whose window files the path's extension names, or null.
    IGenericModule* FindModuleForWindowFile(const std::wstring& path) const;
    // A consumer of that name (any case), else the program's own module of
    // exactly that name, else null.
    IGenericModule* FindModuleByName(const std::wstring& name) const;
    // The modules' desktop state: written into node["ModulesStates"], read in
    // two passes from a desktop reader.
    void SaveModulesStates(Settings& node);
    void SaveModulesStatesToV5Format(V5Settings& node);
    void LoadModulesStates(SessionStateReader& reader);
    void LoadModulesStatesLate(SessionStateReader& reader);
    // The modules whose windows carry display styles, for the theme export.
    void CollectModulesWithStyles(std::vector<IGenericModule*>& modules) const;
    // Hands the quote tables the windows they can connect to.
    void UpdateConnectedWindowsData();
    // Message 33697: the providers' instrument lists changed.
    void RefreshTablesAfterInstrumentsChanged();
    void RefreshCurrentTableAfterColumnsEdit();
    // The many-instrument chooser a new table of slot 61 offers (the
    // instruments and groups, the parent; true on OK); none: the new table
    // keeps the current provider's instruments.
    using ManyAssetChooser = std::function<bool(std::set<Asset>&, std::set<std::wstring>&, Wnd*)>;
    void SetManyAssetChooser(ManyAssetChooser chooser);
    // Starts the news viewer when the provider "Ortelan OnLine" runs and
    // offers news.
    void StartNewsViewer();

private:
    void OpenTableWithChosenAssets();
    ManyAssetChooser m_manyAssetChooser;
    AppMediator();

    bool IsUIThread() const { return std::this_thread::get_id() == m_uiThreadId; }
    // The frame for UI-thread work: null unless a frame is set.
    IPulpitFrame* Frame() const { return m_frame.Get(); }
    void ShowOrQueue(const std::wstring& caption, const std::wstring& text, int type);
    bool LoadPngOf(int resourceId, Image& bitmap);
    // A start that ended without the frame's clean-up leaves plug-ins
    // running; their threads must stop before their libraries are freed.
    void StopRunningPlugIns();
    // The program's own modules that keep a desktop state, in the order the
    // desktop file lists them (the alert module first).
    std::vector<IGenericModule*> StateModules() const;

    // Declared in the order of ownership; destroyed in reverse.
    MainFrameLink m_frame;
    std::shared_ptr<ConsumerManager> m_consumerManager;
    std::shared_ptr<BLProvidersManager> m_providersManager;
    GeneralSettingsManager m_generalSettingsManager;
    std::shared_ptr<GlobalSettingsV4Plura> m_globalSettings;
    std::shared_ptr<UDIGalleryRefresher> m_udiGallery;
    std::shared_ptr<AlertModuleEx> m_alertModule;
    std::shared_ptr<SessionStatisticsModule> m_sessionStatisticsModule;
    std::shared_ptr<OrdersSheetManager> m_ordersSheetManager;
    SeriesCatalogue m_series;
    std::shared_ptr<Asset> m_currentAsset;
    std::shared_ptr<DataVersionUpdater> m_dataVersionUpdater;
    bool m_assetTracking = true;
    const std::thread::id m_uiThreadId;
    UserMessageQueue m_messages;
    std::shared_ptr<Valmoro4FactoryBase> m_factory;
    std::shared_ptr<ChooseAssetChartParams> m_chooser;
    std::shared_ptr<IMessagePopupManager> m_popups;
    ProgressTracker m_progress;
    ApplicationState m_applicationState;
    std::wstring m_newsProgram;
    std::wstring m_newsVersion;
    CrashHandlerHolder* m_crashHandler = nullptr;   // the application's, not owned
    WndHandle m_printDialog{};                      // the one print dialog while it is open
    bool m_initStarted = false;
};
