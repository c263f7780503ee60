#pragma once
#include "app/IFrameBars.h"
#include "ribbon/IRibbonFrame.h"

#include <memory>

class ApplicationThemes;
class RibbonsFactory;
class ValmoroStatusBar;
class Valmoro4FactoryBase;

// The main frame's ribbon and status bar from the ribbon library: the
// command bars with the ribbons factory's tabs and the status bar with its
// panes. UI thread only; lives as long as the frame's window.
class MainFrameBars : public IFrameBars, public IRibbonFrame {
public:
    static constexpr unsigned kStatusBarId = 59393;

    // `edition` makes the tab creators; null leaves the ribbon unbuilt.
    // `themes` (may be null) are what SelectTheme chooses from.
    MainFrameBars(Valmoro4FactoryBase* edition, bool extended, ApplicationThemes* themes = nullptr);
    ~MainFrameBars() override;
    MainFrameBars(const MainFrameBars&) = delete;
    MainFrameBars& operator=(const MainFrameBars&) = delete;

    // IFrameBars
    bool CreateCommandBars(Wnd& frame) override;
    bool CreateStatusBar(Wnd& frame) override;
    void InstallRibbonTheme() override;
    bool CreateRibbonTabs() override;
    void RestoreSystemMenu() override;
    void SetReducedSystemMenu() override;
    void CloseRibbonPopups() override;
    void SelectTheme(const std::wstring& name) override;
    void CreateStatusPanes() override;
    void ShowProgressPane(bool show) override;
    void SetProgress(int percent) override;
    void SetStatusText(const std::wstring& text) override;
    bool ShowProviderPane(ProviderBase* provider, bool show) override;
    void RepaintStatusBar() override;
    void UpdateContextTabs(const UpdateRibbonContext& request) override;
    void SetModuleContextCaption(IGenericModule* module, const std::wstring& caption) override;
    void ReselectSelectedTab() override;
    bool SelectTabByMnemonic(wchar_t letter) override;
    bool IsRibbonMinimized() const override;
    void SetRibbonMinimized(bool minimized) override;
    void EnableRibbon(bool enable) override;
    CRect RecalcLayout(const CRect& client) override;

    // IRibbonFrame
    CommandBars* GetCommandBars() override { return m_commandBars.get(); }
    IRibbonEditionFactory* GetEditionFactory() override;
    bool IsExtendedMode() const override { return m_extended; }

    ValmoroStatusBar* GetStatusBar() const { return m_statusBar.get(); }
    RibbonsFactory* GetRibbonsFactory() const { return m_factory.get(); }

private:
    Valmoro4FactoryBase* m_edition;
    const bool m_extended;
    ApplicationThemes* m_themes;
    std::unique_ptr<CommandBars> m_commandBars;
    std::unique_ptr<ValmoroStatusBar> m_statusBar;
    std::shared_ptr<RibbonsFactory> m_factory;
};
