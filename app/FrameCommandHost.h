#pragma once
#include "app/ObjectWithStyleDisplayOptions.h"
#include "commands/IGeneralCommandHost.h"
#include "commands/IMainTabsHost.h"
#include "ribbon/IGalleryHelpersHost.h"

class IFrameBars;
class PulpitFrame;
class TableConsumer;

// The command targets' and main tabs' view of the program: the main frame,
// its ribbon and the central object's modules. A module the central object
// lacks answers "none". UI thread only; lives as long as the frame,
// and is the main tabs' host while it lives.
class FrameCommandHost : public IGeneralCommandHost, public IMainTabsHost, public IGalleryHelpersHost {
public:
    // `bars` may be null (a frame without a ribbon).
    FrameCommandHost(PulpitFrame& frame, IFrameBars* bars);
    ~FrameCommandHost() override;
    FrameCommandHost(const FrameCommandHost&) = delete;
    FrameCommandHost& operator=(const FrameCommandHost&) = delete;

    // The themes the "Styl" gallery switches; none until the program sets them.
    void SetApplicationThemes(ApplicationThemes* themes) { m_themes = themes; }

    // IGeneralCommandHost
    bool IsNewsPanelActive() const override;
    int GetPanelCount() const override;
    ModuleWndBase* GetActiveModuleWnd() const override;
    Wnd* GetActivePanelView() const override;
    bool HasVisibleModuleWnd() const override;
    void UpdateRibbonContextWithoutModule() override;
    void NotifySelectedTabChanged() override;
    int LoadDesktopFile(const std::wstring& path) override;
    bool SaveCurrentSession(const std::wstring& path, bool embedStyles) override;
    bool SaveDesktopToV5Format(const std::wstring& path) override;
    void CloseMainWindow() override;
    bool IsRibbonMinimized() const override;
    void SetRibbonMinimized(bool minimized) override;
    void ShowRibbonControl(unsigned id, bool visible) override;
    ControlGallery* FindGallery(unsigned id) const override;
    ApplicationThemes* GetApplicationThemes() const override { return m_themes; }
    int GetEditionCode() const override;
    void RunUpdater() override;
    void ShowHelp() override;
    void DiscardStyleChanges() override;
    void EditStyle(const std::wstring& title, const std::shared_ptr<StyleBase>& style) override;
    IGenericModule* GetSavedWindowModule(SavedWindowModule module) const override;
    void ShowNewModuleWindow(NewWindowModule module, Wnd* parentView) override;
    void OpenNewChart(Wnd* parentView) override;
    bool HasTableConsumer() const override;
    void ShowNewTable(Wnd* parentView) override;
    bool HasOrdersSheetManager() const override;
    void ShowSheetWindow(Wnd* parentView) override;
    bool IsSheetWindowVisible() const override;
    bool HasFilesGenerator() const override;
    bool IsFilesGeneratorOpened() const override;
    void ShowFilesGeneratorDlg(Wnd* parentView) override;
    bool HasChartConsumer() const override { return true; }
    bool IsInspectorTurnOn() const override;
    void TurnOnInspector(bool on, Wnd* parentView) override;
    bool InspectorCrossVisible() const override;
    void ShowHideInspectorCross() override;
    bool IsRulerOn() const override;
    void SwitchRuler(Wnd*) override;
    void NewAlert() override;
    bool IsAlertsManagerVisible() const override;
    void ShowAlertsManager(bool show) override;
    bool IsCloudAlertDialogVisible() const override;
    // Shows the cloud alert definition window on a new alert, or hides it.
    void ShowCloudAlertDefinitionDialog(bool show) override;
    ISessionStatisticsModule* GetSessionStatisticsModule() const override;
    IDisplayOptionsModule* GetSessionStatisticsDisplay() const override;
    void ToggleFormulaEditor(Wnd* parentView) override;
    bool IsFormulaEditorOpen() const override;
    void OpenStrategyTester(Wnd* parentView) override;
    void ToggleIndicatorTests() override;
    bool IsIndicatorTestsVisible() const override;

    // IMainTabsHost
    std::vector<ModuleImage> CollectModuleImages() const override;
    void CloseRibbonPopups() override;
    void ShowModuleWnd(WndHandle window) override;
    CSize MeasureText(const std::wstring& text) const override;
    void SetUdiGallery(std::shared_ptr<UDIGalleryRefresher> refresher) override;
    const ApplicationThemes* GetThemes() const override { return m_themes; }
    IGalleryHelpersHost* GetGalleryHelpersHost() override { return this; }

    // IGalleryHelpersHost
    unsigned GetCurrentWindowId(const ModuleWndBase& window) const override;
    std::vector<ConnectedTable> GetConnectedTables(WndHandle moduleWindow) const override;
    std::vector<IGalleryHelpersHost::PanelEntry> GetOtherPanels() const override;

private:
    static TableConsumer* Tables();

    PulpitFrame& m_frame;
    IFrameBars* m_bars;
    ApplicationThemes* m_themes = nullptr;
    // Bound to the statistics module at each use.
    mutable ObjectWithStyleDisplayOptions m_statisticsDisplay;
};
