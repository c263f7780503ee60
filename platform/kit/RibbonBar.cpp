/*
 * Draws the ribbon and turns presses on it into menus, tab changes and scrolling. The tab strip
 * owns the tabs and the selection; this class works out their places from caption lengths each
 * time they are needed. Painting also prepares input: OnPaint lays out the selected tab's groups
 * and records the control places and scroll arrows that later presses are tested against. A tab
 * change therefore empties the places and asks for a repaint, which fills them again, and the
 * command target is told through WM_NOTIFY.
 */
#include "platform/kit/RibbonBar.h"
#include "platform/kit/ControlsUpdate.h"
#include "platform/kit/RibbonTabNotify.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/RibbonGroupsLayout.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/Graphics.h"

#include <algorithm>
#include <cwctype>

namespace {

// Tabs are as wide as their caption, in an average character width.
int TabWidth(const RibbonTab& tab) { return 16 + 7 * static_cast<int>(tab.GetCaption().size()); }

} // namespace

// The strip exists from the start because the tab accessors use m_controlTab unchecked; one given
// to SetControlTab must not be null either.
RibbonBar::RibbonBar() : m_controlTab(std::make_unique<RibbonControlTab>(this)) {}

RibbonBar::~RibbonBar()
{
    // The tabs go before the bar stops being a ribbon bar.
    m_controlTab.reset();
}

RibbonTab* RibbonBar::AddTab(const std::wstring& caption, unsigned id)
{
    return InsertTab(GetTabCount(), std::make_unique<RibbonTab>(), caption, id);
}

RibbonTab* RibbonBar::InsertTab(int index, std::unique_ptr<RibbonTab> tab, const std::wstring& caption, unsigned id)
{
    return m_controlTab->InsertItem(index, std::move(tab), caption, id);
}

RibbonTab* RibbonBar::FindTabByMnemonic(wchar_t letter) const
{
    const wchar_t upper = static_cast<wchar_t>(std::towupper(letter));
    for (int i = 0; i < GetTabCount(); ++i) {
        RibbonTab* tab = GetTab(i);
        // Hidden tabs are passed over, so a letter they share with a shown tab goes to the shown
        // one.
        if (tab->IsVisible() && DialogNavigation::MnemonicOf(tab->GetCaption()) == upper)
            return tab;
    }
    return nullptr;
}

void RibbonBar::OnTabChanged(RibbonTab* tab)
{
    // The old tab's controls are no longer where a click may land.
    SetControlPlaces({});
    Invalidate();
    // The command targets follow the tab (a table's cursor kind, for one).
    Wnd* target = GetSafeHwnd() != WndHandle{} ? GetCommandTarget() : nullptr;
    // Without a window or a command target the change still takes effect, only nobody is notified.
    if (!target)
        return;
    RibbonTabNotifyHeader header;
    header.hwndFrom = GetSafeHwnd();
    header.idFrom = RibbonControlTab::ControlId;
    header.code = RibbonTabNotifyHeader::SelectionChangedCode;
    header.tab = tab;
    // Sent rather than posted: the header lives on this stack frame and must last until the
    // handler returns.
    target->SendMessage(WM_NOTIFY, RibbonControlTab::ControlId, reinterpret_cast<LParam>(&header));
}

ControlPopup* RibbonBar::AddSystemButton(unsigned id)
{
    // A second call replaces the button together with its menu, so pointers kept from the first
    // call no longer hold.
    m_systemButton = std::make_unique<ControlPopup>(ControlType::Popup);
    m_systemButton->SetID(id);
    auto menu = std::make_unique<PopupBar>();
    menu->SetCommandBars(GetCommandBars());
    m_systemButton->SetCommandBar(std::move(menu));
    return m_systemButton.get();
}

CRect RibbonBar::GetSystemButtonRect() const
{
    // Ends 6 pixels short of the first tab: x 0 to 54, y 24 to 48.
    return {0, CaptionHeight, FirstTabX - 6, CaptionHeight + TabRowHeight};
}

bool RibbonBar::ShowSystemMenu()
{
    PopupBar* menu = m_systemButton ? PopupBar::OfControl(m_systemButton.get()) : nullptr;
    if (!menu)
        return false;
    CRect anchor = GetSystemButtonRect();
    ClientToScreen(anchor);
    return menu->PopupBelow(this, m_systemButton.get(), anchor);
}

void RibbonBar::SetRibbonMinimized(bool minimized)
{
    m_minimized = minimized;
    // The parent's client size has not changed; the WM_SIZE repeats it so that a parent that lays
    // out its bars on sizing asks for CalcDockingHeight again.
    if (Wnd* site = GetParent())
        site->SendMessage(WM_SIZE, 0, MakeLParam(site->GetClientRect().Width(), site->GetClientRect().Height()));
}

CRect RibbonBar::GetTabRect(const RibbonTab* tab) const
{
    // Hidden tabs take no room. Captions of 4 and 6 characters are 44 and 58 wide, so the tabs
    // span 60 to 104 and 104 to 162.
    int x = FirstTabX;
    for (int i = 0; i < GetTabCount(); ++i) {
        const RibbonTab* each = GetTab(i);
        if (!each->IsVisible())
            continue;
        const int width = TabWidth(*each);
        if (each == tab)
            return {x, CaptionHeight, x + width, CaptionHeight + TabRowHeight};
        x += width;
    }
    return {};
}

RibbonTab* RibbonBar::HitTestTab(CPoint point) const
{
    // A hidden tab has an empty rectangle, which contains no point, so it needs no check of its
    // own here.
    for (int i = 0; i < GetTabCount(); ++i)
        if (GetTabRect(GetTab(i)).PtInRect(point))
            return GetTab(i);
    return nullptr;
}

RibbonTab* RibbonBar::HitTestContextHeader(CPoint point) const
{
    if (point.y < 0 || point.y >= CaptionHeight)
        return nullptr;
    // Holds the first tab of the current run of shown tabs with the same context caption, or null
    // outside such a run.
    RibbonTab* first = nullptr;
    for (int i = 0; i < GetTabCount(); ++i) {
        RibbonTab* tab = GetTab(i);
        if (!tab->IsVisible())
            continue;
        const std::wstring& header = tab->GetContextCaption();
        // A tab without a context caption ends the run and a different caption starts a new one.
        // Hidden tabs were skipped above, so they don't split a run.
        if (header.empty() || !first || first->GetContextCaption() != header)
            first = header.empty() ? nullptr : tab;
        // Only x is compared, since the header lies in the caption row above its tabs. Over the
        // second tab of a run the answer is still the first.
        const CRect rect = GetTabRect(tab);
        if (first && point.x >= rect.left && point.x < rect.right)
            return first;
    }
    return nullptr;
}

int RibbonBar::HitTestCaption(CPoint point) const
{
    // Context headers are left out so that a press there can select a tab instead of dragging the
    // frame. They begin at FirstTabX or later, clear of the icon's 24 pixels.
    if (point.y < 0 || point.y >= CaptionHeight || HitTestContextHeader(point))
        return HTNOWHERE;
    return point.x < SystemIconWidth ? HTSYSMENU : HTCAPTION;
}

std::unique_ptr<PopupBar> RibbonBar::CreateContextMenu()
{
    // Built anew for each call and owned by the caller, so the check mark below shows the
    // minimized state of that moment.
    auto menu = std::make_unique<PopupBar>();
    menu->SetCommandBars(GetCommandBars());
    Controls& items = menu->GetControls();
    items.Add(ControlType::Button, ID_RIBBON_CUSTOMIZE_QUICKACCESS)->SetCaption(L"Dostosuj pasek Szybki dostęp...");
    items.Add(ControlType::Button, ID_RIBBON_SHOWQUICKACCESSBELOW)
        ->SetCaption(L"Pokaż pasek Szybki dostęp poniżej Wstążki");
    items.Add(ControlType::Button, ID_RIBBON_SHOWQUICKACCESSABOVE)
        ->SetCaption(L"Pokaż pasek Szybki dostęp powyżej Wstążki");
    Control* minimize = items.Add(ControlType::Button, ID_RIBBON_MINIMIZE);
    minimize->SetCaption(L"Minimalizuj Wstążkę");
    minimize->SetBeginGroup(true);
    minimize->SetChecked(m_minimized ? 1 : 0);
    return menu;
}

int RibbonBar::CalcDockingHeight() const
{
    // 24 + 24 + 92 = 140 pixels, or 48 when minimized.
    return CaptionHeight + TabRowHeight + (m_minimized ? 0 : GroupsHeight);
}

void RibbonBar::OnUpdateCmdUI(CmdTarget& target)
{
    CommandBar::OnUpdateCmdUI(target);
    bool changed = m_quickAccessVisible && UpdateControlsCommandUI(m_quickAccess, target);
    const RibbonTab* tab = GetSelectedTab();
    if (tab && !m_minimized) {
        // Only the selected tab's shown groups are updated. The update call stands left of the ||
        // so that it runs for each of them even after an earlier one reported a change.
        for (int i = 0; i < tab->GetGroupCount(); ++i)
            if (tab->GetGroup(i)->IsVisible())
                changed = UpdateControlsCommandUI(tab->GetGroup(i)->GetControls(), target) || changed;
    }
    // A state that changed is shown at once, not with the next repaint.
    if (changed)
        Invalidate();
}

void RibbonBar::OnLButtonDown(unsigned flags, CPoint point)
{
    // The application button is tested first and ends the press, so neither the base class nor the
    // tabs see it.
    if (m_systemButton && GetSystemButtonRect().PtInRect(point)) {
        ShowSystemMenu();
        return;
    }
    // The arrows lie over the groups, so they must be tested before the base class looks for a
    // control under the point. An arrow not on show has an empty rectangle and can't be hit.
    for (const bool right : {false, true})
        if (GetGroupsScrollButton(right).PtInRect(point)) {
            // Half the width per press, 400 for an 800 pixel ribbon, and at least 1. The result
            // may run past either end until ScrollGroups clamps it in the next paint.
            m_groupsScroll += (right ? 1 : -1) * std::max(1, GetClientRect().Width() / 2);
            Invalidate();
            return;
        }
    CommandBar::OnLButtonDown(flags, point);
    // Runs after the base class has had the press. Tabs and context headers lie in different rows,
    // so at most one of the two tests succeeds.
    RibbonTab* tab = HitTestTab(point);
    if (!tab)
        tab = HitTestContextHeader(point);
    if (tab)
        SetCurrentTab(tab);
}

bool RibbonBar::ShowsControl(const Control* control) const
{
    // The bar's own controls stay on show while the ribbon is minimized, so they are looked up
    // before the tests that rule out group controls.
    const Controls& tabRow = GetControls();
    for (int c = 0; c < tabRow.GetCount(); ++c)
        if (tabRow.GetAt(c) == control)
            return control->IsVisible();
    const RibbonTab* tab = GetSelectedTab();
    if (!tab || m_minimized)
        return false;
    for (int i = 0; i < tab->GetGroupCount(); ++i) {
        const RibbonTabGroup* group = tab->GetGroup(i);
        const Controls& controls = group->GetControls();
        for (int c = 0; c < controls.GetCount(); ++c)
            if (controls.GetAt(c) == control)
                return group->IsVisible() && control->IsVisible();
    }
    return false;
}

void RibbonBar::OnPaint(Graphics& graphics)
{
    PaintManager& painter = PaintManager::Get();
    const CRect client = GetClientRect();
    const Wnd* frame = GetCommandTarget();
    const std::wstring title = frame ? frame->GetWindowText() : GetWindowText();
    // Context headers are see-through: the title is centred in the row beside them.
    const int headersRight = ContextHeadersRight();
    // With context headers the whole row is drawn without a title first, then the part right of
    // the headers again with it. Without headers one call does both.
    painter.DrawRibbonCaption(graphics, {client.left, 0, client.right, CaptionHeight}, headersRight ? L"" : title);
    if (headersRight)
        painter.DrawRibbonCaption(graphics, {headersRight, 0, client.right, CaptionHeight}, title);
    DrawContextHeaders(graphics);
    const CRect tabRow{client.left, CaptionHeight, client.right, CaptionHeight + TabRowHeight};
    DrawTabRow(graphics, tabRow);
    // Cleared for each paint, since only ScrollGroups sets them: a minimized ribbon or one without
    // a selected tab must not keep an arrow that takes presses.
    m_scrollLeft = m_scrollRight = CRect{};
    if (m_minimized) {
        // Besides disabling the hidden groups, this gives PlaceTabRowControls an empty list to add
        // to; otherwise its controls would pile up with each paint.
        SetControlPlaces({});
    } else {
        const int top = CaptionHeight + TabRowHeight;
        DrawGroups(graphics, {client.left, top, client.right, top + GroupsHeight});
    }
    // Must come after the groups, because DrawGroups replaces the whole list of places and this
    // call appends to it.
    PlaceTabRowControls(graphics, tabRow);
}

void RibbonBar::PlaceTabRowControls(Graphics& graphics, const CRect& row)
{
    constexpr int kPadding = 22;   // the text's margins and the drop arrow
    PaintManager& painter = PaintManager::Get();
    std::vector<ControlPlace> places = GetControlPlaces();
    const std::size_t first = places.size();
    // Goes from right to left, so the last control ends up rightmost. In a row ending at 800, a 60
    // pixel text gives 714 to 796, and the next control ends at 714.
    int right = row.right - 4;
    for (int c = GetControls().GetCount() - 1; c >= 0; --c) {
        Control* control = GetControls().GetAt(c);
        if (!control->IsVisible())
            continue;
        const int width = painter.TextWidth(graphics, control->GetCaption()) + kPadding;
        places.push_back({control, {right - width, row.top + 2, right, row.bottom - 2}});
        right -= width;
    }
    if (places.size() == first)
        return;
    // Copied before the list is moved away. Only these are drawn below, as the groups' controls
    // already have been.
    const std::vector<ControlPlace> shown(places.begin() + static_cast<std::ptrdiff_t>(first), places.end());
    SetControlPlaces(std::move(places));
    for (const ControlPlace& place : shown)
        painter.DrawControl(graphics, place, std::nullopt, false);
}

int RibbonBar::ContextHeadersRight() const
{
    // The result 0 also tells OnPaint that there are no context headers.
    int right = 0;
    for (int i = 0; i < GetTabCount(); ++i)
        if (const RibbonTab* tab = GetTab(i); tab->IsVisible() && !tab->GetContextCaption().empty())
            right = std::max(right, GetTabRect(tab).right);
    return right;
}

void RibbonBar::DrawContextHeaders(Graphics& graphics)
{
    PaintManager& painter = PaintManager::Get();
    for (int i = 0; i < GetTabCount();) {
        const RibbonTab* first = GetTab(i++);
        if (!first->IsVisible() || first->GetContextCaption().empty())
            continue;
        CRect header = GetTabRect(first);
        // Shares `i` with the outer loop: on a break it rests on the tab that ended the run, which
        // the outer loop then examines as a possible new start.
        for (; i < GetTabCount(); ++i) {
            const RibbonTab* next = GetTab(i);
            if (!next->IsVisible())
                continue;
            if (next->GetContextCaption() != first->GetContextCaption())
                break;
            header.right = GetTabRect(next).right;
        }
        painter.DrawContextHeader(graphics, {header.left, 0, header.right, CaptionHeight}, first->GetContextColor(),
                                  first->GetContextCaption());
    }
}

void RibbonBar::DrawTabRow(Graphics& graphics, const CRect& row)
{
    PaintManager& painter = PaintManager::Get();
    painter.FillTabRow(graphics, row);
    if (m_systemButton) {
        Wnd* frame = GetTopLevelParent();
        painter.DrawApplicationButton(graphics, m_systemButton->GetCaption(), GetSystemButtonRect(),
                                      frame ? frame->GetIcon(false).get() : nullptr);
    }
    for (int i = 0; i < GetTabCount(); ++i) {
        const RibbonTab* tab = GetTab(i);
        if (tab->IsVisible())
            painter.DrawRibbonTab(graphics, *tab, GetTabRect(tab), tab == GetSelectedTab());
    }
}

void RibbonBar::DrawGroups(Graphics& graphics, const CRect& area)
{
    PaintManager& painter = PaintManager::Get();
    const RibbonTab* tab = GetSelectedTab();
    // Comes before the null check so that the area is painted even with no tab selected.
    painter.FillGroupRect(graphics, tab, area);
    if (!tab) {
        SetControlPlaces({});
        return;
    }
    RibbonGroupsLayout layout(graphics, GetCommandBars() ? &GetCommandBars()->GetImageManager() : nullptr);
    layout.Calc(*tab, area);
    // The rectangles are copied so that scrolling can shift them; index i still matches the
    // layout's group i when they are drawn.
    std::vector<CRect> groups;
    for (const auto& group : layout.GetGroups())
        groups.push_back(group.rect);
    ScrollGroups(*tab, area, groups, layout.GetControls());
    for (std::size_t i = 0; i < groups.size(); ++i)
        painter.DrawGroup(graphics, *layout.GetGroups()[i].group, groups[i]);
    // DrawControls is given no list, so the scrolled places must be stored first.
    SetControlPlaces(std::move(layout.GetControls()));
    DrawControls(graphics);
    // Drawn last to stay on top of the groups and controls they overlap.
    DrawGroupsScrollButtons(graphics);
}

void RibbonBar::ScrollGroups(const RibbonTab& tab, const CRect& area, std::vector<CRect>& groups,
                             std::vector<ControlPlace>& controls)
{
    // The scroll belongs to one tab, and another tab starts at 0. The stored pointer is only
    // compared, never followed.
    if (&tab != m_scrolledTab) {
        m_scrolledTab = &tab;
        m_groupsScroll = 0;
    }
    // Starting at the left edge makes the overflow 0 for a tab without groups.
    int right = area.left;
    for (const CRect& group : groups)
        right = std::max(right, group.right);
    const int overflow = std::max(0, right - area.right);
    // With the area ending at 800 and the groups at 1000, the overflow is 200, so a press asking
    // for 400 gives 200 and the last group ends at 800. It also pulls the groups back when the
    // ribbon grows wider.
    m_groupsScroll = std::clamp(m_groupsScroll, 0, overflow);
    for (CRect& group : groups) {
        group.left -= m_groupsScroll;
        group.right -= m_groupsScroll;
    }
    for (ControlPlace& place : controls) {
        place.rect.left -= m_groupsScroll;
        place.rect.right -= m_groupsScroll;
    }
    // Each arrow exists only while there is something its way: at scroll 0 the left one is empty,
    // at the full overflow the right one is.
    m_scrollLeft = m_groupsScroll > 0 ? CRect{area.left, area.top, area.left + GroupsScrollButtonWidth, area.bottom}
                                      : CRect{};
    m_scrollRight = m_groupsScroll < overflow
                        ? CRect{area.right - GroupsScrollButtonWidth, area.top, area.right, area.bottom}
                        : CRect{};
}

void RibbonBar::DrawGroupsScrollButtons(Graphics& graphics) const
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    for (const bool right : {false, true}) {
        const CRect& button = GetGroupsScrollButton(right);
        if (button.IsRectEmpty())
            continue;
        graphics.FillSolidRect(button, palette.controlHotBack);
        const int middle = (button.top + button.bottom) / 2;
        // The tip points outwards, 4 pixels from the outer edge. A left button from 0 to 14 has
        // its tip at 4 and its base at 10; the right one mirrors this.
        const int tip = right ? button.right - 4 : button.left + 4;
        const int base = right ? button.left + 4 : button.right - 4;
        const CPoint arrow[] = {{base, middle - 5}, {tip, middle}, {base, middle + 5}};
        graphics.FillPolygon(arrow, palette.controlText);
    }
}

