#pragma once
#include "commands/CmdTargetBase.h"
#include "commands/DisplayOptions.h"

#include <memory>

class CmdTargetGeneralProcessor;
class ICommandDialogs;
class IGenericModule;
class IGeneralCommandHost;
struct NotifyHeader;

// The commands that belong to no single module window: the application
// menu, new and saved module windows, chart tools, alerts, screens, the
// application style, the ribbon's size, the statistics window's display
// options and the formula language. Most controls are disabled while the
// selected screen shows the news view. The main frame makes it first of its
// own targets; UI thread only.
class CmdTargetGeneral : public CmdTargetBase {
public:
    // Application menu.
    static constexpr unsigned kOpenWindow = 33000;
    static constexpr unsigned kSaveWindow = 32886;
    static constexpr unsigned kSaveWindowV5 = 33959;
    static constexpr unsigned kOpenDesktop = 32914;
    static constexpr unsigned kSaveDesktop = 32913;
    static constexpr unsigned kSaveDesktopV5 = 33960;
    static constexpr unsigned kUpdateProgram = 33029;
    static constexpr unsigned kPrint = 33677;
    static constexpr unsigned kOptions = 33467;
    static constexpr unsigned kCsvFiles = 33685;
    static constexpr unsigned kHelp = 33577;
    static constexpr unsigned kClose = 33466;
    // New module windows.
    static constexpr unsigned kNewChart = 32990;
    static constexpr unsigned kNewTable = 32991;
    static constexpr unsigned kNewOrdersSheet = 32996;
    static constexpr unsigned kNewDetails = 32992;
    static constexpr unsigned kNewOffers = 32993;
    static constexpr unsigned kNewTransList = 32994;
    static constexpr unsigned kNewTransactionsMonitor = 33837;
    static constexpr unsigned kSessionStatistics = 32995;
    static constexpr unsigned kNewMultiData = 33676;
    static constexpr unsigned kPap = 72;
    // Saved module windows.
    static constexpr unsigned kOpenChart = 33001;
    static constexpr unsigned kOpenTable = 32915;
    static constexpr unsigned kOpenDetails = 32960;
    static constexpr unsigned kOpenTransList = 32956;
    static constexpr unsigned kOpenOffers = 32958;
    static constexpr unsigned kOpenOrdersSheet = 33373;
    static constexpr unsigned kOpenTransactionsMonitor = 33895;
    // Chart tools.
    static constexpr unsigned kInspector = 32770;
    static constexpr unsigned kInspectorCross = 32768;
    static constexpr unsigned kRuler = 32771;
    // Alerts.
    static constexpr unsigned kNewAlert = 32999;
    static constexpr unsigned kLocalAlert = 33947;
    static constexpr unsigned kAlertsManager = 32997;
    static constexpr unsigned kCloudAlert = 1456;
    static constexpr unsigned kSyncDesktop = 1454;
    static constexpr unsigned kRestoreDesktop = 1455;
    // Screens, windows and ribbon.
    static constexpr unsigned kCloseScreen = 57602;
    static constexpr unsigned kCloseAllWindows = 33581;
    static constexpr unsigned kSwitchWindows = 33598;
    static constexpr unsigned kMoveTo = 33599;
    static constexpr unsigned kApplicationStyle = 33612;
    static constexpr unsigned kMinimizeRibbon = 33633;
    static constexpr unsigned kExpandRibbon = 33634;
    static constexpr unsigned kDiscardStyle = 33463;
    // Session statistics display options.
    static constexpr unsigned kStatisticsStyle = 33393;
    static constexpr unsigned kStatisticsStyleGallery = 33395;
    static constexpr unsigned kStatisticsPanes = 33519;
    static constexpr unsigned kStatisticsMoreOptions = 33917;
    static constexpr unsigned kStatisticsRestoreAll = 33918;
    static constexpr unsigned kStatisticsRestore = 33919;
    // Formula language and tests.
    static constexpr unsigned kFormulaEditor = 33935;
    static constexpr unsigned kStrategyTester = 33945;
    static constexpr unsigned kIndicatorTests = 33922;
    static constexpr unsigned kRunProgram = 1500;

    // Desktop filters.
    static constexpr wchar_t kDesktopOpenFilter[] = L"Pliki stanu pulpitu (*.v4s)|*.v4s|Wszystkie pliki (*.*)|*.*||";
    static constexpr wchar_t kDesktopSaveFilter[] =
        L"Pliki stanu pulpitu (*.v4s)|*.v4s|Pliki stanu pulpitu z osadzonymi stylami (*.v4s)|*.v4s|"
        L"Wszystkie pliki (*.*)|*.*||";
    static constexpr wchar_t kDesktopExtension[] = L".v4s";
    static constexpr wchar_t kCloseAllQuestion[] = L"Nastąpi zamknięcie wszystkich okien bieżącego ekranu.\nKontynuować?";
    static constexpr wchar_t kStatisticsNoun[] = L"okna statystyki sesji";

    // The processor is the edition's; host and dialogs outlive the target.
    CmdTargetGeneral(std::shared_ptr<CmdTargetGeneralProcessor> processor, IGeneralCommandHost& host,
                     ICommandDialogs& dialogs);
    ~CmdTargetGeneral() override;

    // The version-5 desktop file's filter and extension for an edition.
    static std::wstring V5DesktopFilter(int editionCode);
    static std::wstring V5DesktopExtension(int editionCode);
    // A save filter built from a module's version-5 extension.
    static std::wstring V5WindowFilter(const std::wstring& extension);

    const DisplayOptions& GetDisplayOptions() const { return m_displayOptions; }

private:
    // Update bodies.
    void EnableUnlessNews(CmdUI* ui);
    void OnUpdateSaveWindow(CmdUI* ui);
    void OnUpdatePrint(CmdUI* ui);
    void OnUpdateCsvFiles(CmdUI* ui);
    void OnUpdateOrdersSheet(CmdUI* ui);
    void OnUpdateSessionStatistics(CmdUI* ui);
    void OnUpdateInspector(CmdUI* ui);
    void OnUpdateInspectorCross(CmdUI* ui);
    void OnUpdateRuler(CmdUI* ui);
    void OnUpdateAlertsManager(CmdUI* ui);
    void DisableAlways(CmdUI* ui);
    void OnUpdateCloseScreen(CmdUI* ui);
    void OnUpdateCloseAllWindows(CmdUI* ui);
    void OnUpdateSwitchWindows(CmdUI* ui);
    void OnUpdateMoveTo(CmdUI* ui);
    void OnUpdateApplicationStyle(CmdUI* ui);
    // The index of the current theme, 0 when there is none.
    int CurrentThemeIndex() const;
    void OnUpdateRibbonSize(CmdUI* ui);
    void OnUpdateStatisticsStyle(CmdUI* ui);
    void OnUpdateStatisticsStyleGallery(CmdUI* ui);
    void OnUpdateStatisticsPanes(CmdUI* ui);
    void OnUpdateFormulaEditor(CmdUI* ui);
    void OnUpdateIndicatorTests(CmdUI* ui);
    void OnUpdateRunProgram(CmdUI* ui);

    // Command bodies.
    void OnSaveWindow();
    void OnSaveWindowV5();
    void OnOpenDesktop();
    void OnSaveDesktop();
    void OnSaveDesktopV5();
    void OnUpdateProgram();
    void OnPrint();
    void OnOptions();
    void OnCsvFiles();
    void OnHelp();
    void OnClose();
    void OnNewChart();
    void OnNewTables();
    void OnNewOrdersSheet();
    void OnNewModuleWindow(unsigned id);
    void OnSessionStatistics();
    void OnOpenSavedWindow(unsigned id);
    void OnInspector();
    void OnInspectorCross();
    void OnRuler();
    void OnNewAlert();
    void OnAlertsManager();
    void OnCloudAlert();
    void OnCloseAllWindows();
    void OnMinimizeRibbon();
    void OnExpandRibbon();
    void OnDiscardStyle();
    void OnStatisticsStyle();
    void OnStatisticsRestore();
    void OnFormulaEditor();
    void OnStrategyTester();
    void OnIndicatorTests();
    void OnRunProgram();

    // Notification bodies.
    void OnApplicationStyleExecute(NotifyHeader* header, LResult* result);
    // The theme gallery asks which theme to show checked.
    void OnApplicationStyleCurrent(NotifyHeader* header, LResult* result);
    void OnStatisticsStyleFill(NotifyHeader* header, LResult* result);
    void OnStatisticsStylePreviewChange(NotifyHeader* header, LResult* result);
    void OnStatisticsStylePreviewCancel(NotifyHeader* header, LResult* result);
    void OnStatisticsStylePreviewApply(NotifyHeader* header, LResult* result);

    // Algorithms shared by several rows.
    void SaveActiveWindow(bool v5);
    void OpenSavedWindow(IGenericModule* module, bool isTable);
    bool EnableChartTool(CmdUI* ui);
    IDisplayOptionsModule* StatisticsDisplay() const;

    std::shared_ptr<CmdTargetGeneralProcessor> m_processor;
    IGeneralCommandHost& m_host;
    ICommandDialogs& m_dialogs;
    DisplayOptions m_displayOptions;

    DECLARE_MESSAGE_MAP()
};
