#pragma once
#include "platform/kit/CommandBar.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonControlTab.h"
#include "platform/ui/WindowMessages.h"

#include <memory>

class RibbonTabGroup;

// Commands of the ribbon's own context menu.
constexpr unsigned ID_RIBBON_CUSTOMIZE = 9606;
constexpr unsigned ID_RIBBON_SHOWQUICKACCESSBELOW = 9607;
constexpr unsigned ID_RIBBON_SHOWQUICKACCESSABOVE = 9608;
constexpr unsigned ID_RIBBON_MINIMIZE = 9609;
constexpr unsigned ID_RIBBON_CUSTOMIZE_QUICKACCESS = 9610;

// The ribbon: a caption row (the frame's caption, with the headers of the
// context tabs), the tab row (the application button, the tabs and the
// bar's own right-aligned controls) and the groups of the selected tab.
// The application button is a popup whose bar is the application menu.
class RibbonBar : public CommandBar {
public:
    static constexpr int CaptionHeight = 24;
    static constexpr int TabRowHeight = 24;
    static constexpr int GroupsHeight = 92;
    static constexpr int SystemIconWidth = 24;
    static constexpr int FirstTabX = 60;

    RibbonBar();
    ~RibbonBar() override;

    RibbonControlTab* GetControlTab() const { return m_controlTab.get(); }
    // Puts `tab` in place of the tab strip (and its tabs).
    void SetControlTab(std::unique_ptr<RibbonControlTab> tab) { m_controlTab = std::move(tab); }

    RibbonTab* AddTab(const std::wstring& caption, unsigned id = 0);
    RibbonTab* InsertTab(int index, std::unique_ptr<RibbonTab> tab, const std::wstring& caption, unsigned id);
    RibbonTab* FindTab(unsigned id) const { return m_controlTab->FindItem(id); }
    int GetTabCount() const { return m_controlTab->GetItemCount(); }
    RibbonTab* GetTab(int index) const { return m_controlTab->GetItem(index); }
    RibbonTab* GetSelectedTab() const { return m_controlTab->GetSelectedItem(); }
    void SetCurrentTab(RibbonTab* tab) { m_controlTab->SetSelectedItem(tab); }
    // The first shown tab whose caption underlines `letter` (either case), or null.
    RibbonTab* FindTabByMnemonic(wchar_t letter) const;
    // The tab strip's selection changed.
    virtual void OnTabChanged(RibbonTab* tab);

    // The application button with its menu; null before AddSystemButton.
    ControlPopup* AddSystemButton(unsigned id);
    ControlPopup* GetSystemButton() const { return m_systemButton.get(); }
    // Where the application button sits, in client coordinates.
    CRect GetSystemButtonRect() const;
    // Opens the application menu below its button; false without a button
    // or menu.
    bool ShowSystemMenu();

    bool IsQuickAccessVisible() const { return m_quickAccessVisible; }
    void ShowQuickAccess(bool show) { m_quickAccessVisible = show; }
    Controls& GetQuickAccessControls() { return m_quickAccess; }

    bool IsRibbonMinimized() const { return m_minimized; }
    void SetRibbonMinimized(bool minimized);
    bool IsFrameThemeEnabled() const { return m_frameTheme; }
    void EnableFrameTheme(bool enable) { m_frameTheme = enable; }

    // Geometry in client coordinates; an empty rectangle for a hidden tab.
    CRect GetTabRect(const RibbonTab* tab) const;
    RibbonTab* HitTestTab(CPoint point) const;
    // The first tab of the context header under the point, or null.
    RibbonTab* HitTestContextHeader(CPoint point) const;
    // HTSYSMENU, HTCAPTION, or HTNOWHERE (also over a context header).
    int HitTestCaption(CPoint point) const;

    // A tab too wide for the ribbon even narrowed scrolls its groups: an
    // arrow at the group area's edge (empty while there is nothing that way)
    // moves them half the ribbon's width, and the scroll in pixels.
    static constexpr int GroupsScrollButtonWidth = 14;
    const CRect& GetGroupsScrollButton(bool right) const { return right ? m_scrollRight : m_scrollLeft; }
    int GetGroupsScroll() const { return m_groupsScroll; }

    // The menu the bar shows on a right click.
    virtual std::unique_ptr<PopupBar> CreateContextMenu();

    int CalcDockingHeight() const override;
    void OnUpdateCmdUI(CmdTarget& target) override;

protected:
    // Opens the application menu from its button; selects the tab, or the
    // context header's first tab, under the point; presses the control
    // under it.
    void OnLButtonDown(unsigned flags, CPoint point) override;
    bool ShowsControl(const Control* control) const override;
    void OnPaint(Graphics& graphics) override;

private:
    void DrawTabRow(Graphics& graphics, const CRect& row);
    void DrawContextHeaders(Graphics& graphics);
    // The right edge of the last visible context tab; 0 without one.
    int ContextHeadersRight() const;
    void DrawGroups(Graphics& graphics, const CRect& area);
    // Moves the laid-out groups and controls by the scroll (kept within
    // what the tab overflows by) and draws the arrows after the controls.
    void ScrollGroups(const RibbonTab& tab, const CRect& area, std::vector<CRect>& groups,
                      std::vector<ControlPlace>& controls);
    void DrawGroupsScrollButtons(Graphics& graphics) const;
    // The bar's own controls (a theme menu), right-aligned in the tab row
    // after the groups' controls: placed, so that they take clicks, and drawn.
    void PlaceTabRowControls(Graphics& graphics, const CRect& row);

    std::unique_ptr<RibbonControlTab> m_controlTab;
    std::unique_ptr<ControlPopup> m_systemButton;
    Controls m_quickAccess;
    bool m_quickAccessVisible = true;
    bool m_minimized = false;
    bool m_frameTheme = false;
    int m_groupsScroll = 0;
    const RibbonTab* m_scrolledTab = nullptr;
    CRect m_scrollLeft;
    CRect m_scrollRight;
};
