#pragma once
#include <memory>
#include <string>
#include <vector>

class ApplicationThemes;
class ControlGallery;
class IDisplayOptionsModule;
class IGenericModule;
class ISessionStatisticsModule;
class ModuleWndBase;
class StyleBase;
class Wnd;

// Everything the general command target reaches outside itself: the main
// frame, the ribbon, the application object and the modules. The program
// implements it over the frame and the central object; tests use a fake.
// A module that is not loaded answers "no" and its operations do nothing.
// UI thread only.
class IGeneralCommandHost {
public:
    // Modules with windows that can be saved to and opened from files.
    enum class SavedWindowModule { Chart, Table, Details, TransList, Offers, OrdersSheet, TransactionsMonitor };
    // New windows of the modules that make them without a dialog.
    enum class NewWindowModule { Details, Offers, TransList, TransactionsMonitor, MultiData };

    virtual ~IGeneralCommandHost() = default;

    // ---- frame ----
    // The selected screen shows the news view.
    virtual bool IsNewsPanelActive() const = 0;
    virtual int GetPanelCount() const = 0;
    virtual ModuleWndBase* GetActiveModuleWnd() const = 0;
    // The view of the selected screen: the parent of new module windows.
    virtual Wnd* GetActivePanelView() const = 0;
    virtual bool HasVisibleModuleWnd() const = 0;
    // The ribbon's context tabs as without a module window.
    virtual void UpdateRibbonContextWithoutModule() = 0;
    // Tells the ribbon its selected tab changed, so the tab refreshes.
    virtual void NotifySelectedTabChanged() = 0;
    virtual int LoadDesktopFile(const std::wstring& path) = 0;
    virtual bool SaveCurrentSession(const std::wstring& path, bool embedStyles) = 0;
    virtual bool SaveDesktopToV5Format(const std::wstring& path) = 0;
    // The close command of the main window.
    virtual void CloseMainWindow() = 0;

    // ---- ribbon ----
    virtual bool IsRibbonMinimized() const = 0;
    virtual void SetRibbonMinimized(bool minimized) = 0;
    // Shows or hides the ribbon's own control of the id.
    virtual void ShowRibbonControl(unsigned id, bool visible) = 0;
    virtual ControlGallery* FindGallery(unsigned id) const = 0;
    // Null before the themes are loaded.
    virtual ApplicationThemes* GetApplicationThemes() const = 0;

    // ---- application ----
    virtual int GetEditionCode() const = 0;
    virtual void RunUpdater() = 0;
    virtual void ShowHelp() = 0;
    virtual void DiscardStyleChanges() = 0;
    // Enters style-edit mode for the style under the title.
    virtual void EditStyle(const std::wstring& title, const std::shared_ptr<StyleBase>& style) = 0;

    // ---- modules ----
    virtual IGenericModule* GetSavedWindowModule(SavedWindowModule module) const = 0;
    virtual void ShowNewModuleWindow(NewWindowModule module, Wnd* parentView) = 0;
    // Runs the instrument chooser and opens the chart the user confirms.
    virtual void OpenNewChart(Wnd* parentView) = 0;
    virtual bool HasTableConsumer() const = 0;
    // May throw what the quote-table library throws.
    virtual void ShowNewTable(Wnd* parentView) = 0;

    virtual bool HasOrdersSheetManager() const = 0;
    virtual void ShowSheetWindow(Wnd* parentView) = 0;
    virtual bool IsSheetWindowVisible() const = 0;

    virtual bool HasFilesGenerator() const = 0;
    virtual bool IsFilesGeneratorOpened() const = 0;
    virtual void ShowFilesGeneratorDlg(Wnd* parentView) = 0;

    // Chart tools of the chart module.
    virtual bool HasChartConsumer() const = 0;
    virtual bool IsInspectorTurnOn() const = 0;
    virtual void TurnOnInspector(bool on, Wnd* parentView) = 0;
    virtual bool InspectorCrossVisible() const = 0;
    virtual void ShowHideInspectorCross() = 0;
    virtual bool IsRulerOn() const = 0;
    virtual void SwitchRuler(Wnd* parentView) = 0;

    // Alerts.
    virtual void NewAlert() = 0;
    virtual bool IsAlertsManagerVisible() const = 0;
    virtual void ShowAlertsManager(bool show) = 0;
    virtual bool IsCloudAlertDialogVisible() const = 0;
    virtual void ShowCloudAlertDefinitionDialog(bool show) = 0;

    // Session statistics: the module, and its display options (null while
    // the module has no styles).
    virtual ISessionStatisticsModule* GetSessionStatisticsModule() const = 0;
    virtual IDisplayOptionsModule* GetSessionStatisticsDisplay() const = 0;

    // Formula language and indicator tests.
    virtual void ToggleFormulaEditor(Wnd* parentView) = 0;
    virtual bool IsFormulaEditorOpen() const = 0;
    virtual void OpenStrategyTester(Wnd* parentView) = 0;
    virtual void ToggleIndicatorTests() = 0;
    virtual bool IsIndicatorTestsVisible() const = 0;
};
