/*
 * Runs a strip of tabs, one per panel in the order of `m_items`, with an optional new-window tab
 * after the last. Tab positions are not stored: LayoutTabs computes them from the titles,
 * GetTabRects shifts them by `m_scroll`, and painting and hit testing both use the result, so they
 * agree. Mouse messages are turned into a tab index by HitTest and passed to the methods that take
 * an index. A rename runs from BeginRename through the key handlers to CommitEditor and
 * ReceiveText. The panels are not owned, so RemoveItem must be called before a panel is destroyed.
 */
#include "app/TabClientWnd.h"

#include "app/PanelFrame.h"
#include "app/PanelView.h"
#include "platform/controls/CtrlsTools.h"
#include "platform/kit/PaintManager.h"
#include "platform/res/ResourceManager.h"
#include "platform/ui/DialogControl.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/InputState.h"
#include "platform/ui/VirtualKeys.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>

namespace {

constexpr unsigned kCmdNewPanel = 32989;
constexpr unsigned kCmdClose = 33691;
constexpr unsigned kCmdRename = 33692;
// Up and left are both a step of -1 in MoveTab, down and right both +1, so each pair is handled
// alike.
constexpr unsigned kCmdMoveUp = 33693;
constexpr unsigned kCmdMoveDown = 33694;
constexpr unsigned kCmdMoveLeft = 33695;
constexpr unsigned kCmdMoveRight = 33696;

// Tab measures: a caption's width per character (a little over the average
// of the palette's font), text padding, the narrowest and widest tab, the
// gap between tabs and the square new-window tab.
constexpr int kCharWidth = 7;
constexpr int kTextPadding = 16;
constexpr int kMinTabWidth = 72;
constexpr int kMaxTabWidth = 220;
constexpr int kTabGap = 2;
// Left free before the first tab and again after the last one, where ContentLength adds it.
constexpr int kTabInset = 4;
constexpr int kVerticalTabHeight = 26;
constexpr int kNewTabSize = 26;
// The scroll arrows' size along the strip, and one step of scrolling.
constexpr int kArrowSize = 20;
constexpr int kScrollStep = 80;

// Text of spaces alone gives an empty string; leading spaces are kept.
std::wstring TrimTrailingSpaces(const std::wstring& text)
{
    const auto end = text.find_last_not_of(L' ');
    return end == std::wstring::npos ? std::wstring() : text.substr(0, end + 1);
}

} // namespace

TabClientWnd::TabClientWnd() = default;

TabClientWnd::~TabClientWnd()
{
    DestroyWindow();
}

void TabClientWnd::AddItem(PanelFrame* panel)
{
    // A panel added twice keeps its one tab and its place.
    if (IndexOf(panel) < 0)
        m_items.push_back(panel);
    Invalidate();
}

void TabClientWnd::RemoveItem(PanelFrame* panel)
{
    // The pointer is only compared here. An editor open on this panel is closed, since
    // `m_renameItem` would otherwise keep pointing at it, and the hot tab is dropped because it is
    // an index and the later tabs have moved down by one.
    std::erase(m_items, panel);
    if (m_renameItem == panel)
        CloseEditor();
    m_hotTab = -1;
    Invalidate();
}

void TabClientWnd::SetPosition(unsigned position)
{
    if (position == m_position)
        return;
    // The position is stored before the parent is told, since the parent's layout needs the new
    // side. The WM_SIZE carries the parent's present size and serves only to make it lay out
    // again.
    m_position = position;
    // The panel area changes with the side the strip is on.
    if (GetParent())
        GetParent()->SendMessage(WM_SIZE, 0, MakeLParam(GetParent()->GetClientRect().Width(),
                                                        GetParent()->GetClientRect().Height()));
}

// The active panel is not recorded in the strip: it is the one its parent has on top of the window
// order. Null when no listed panel is on top.
PanelFrame* TabClientWnd::GetActiveItem() const
{
    for (PanelFrame* panel : m_items) {
        if (panel->GetParent() && panel->GetParent()->GetTopWindow() == panel)
            return panel;
    }
    return nullptr;
}

CRect TabClientWnd::PlaceStrip(const CRect& area)
{
    CRect strip = area;
    CRect rest = area;
    // The side is 1 for left, 2 for bottom, 3 for right and any other number for top. Each chained
    // assignment gives the strip and the rest one common border, and min or max keeps it inside
    // the area: an area narrower than the strip goes wholly to the strip and leaves an empty rest.
    switch (m_position) {
    case 1:
        strip.right = rest.left = std::min(area.right, area.left + kStripWidth);
        break;
    case 2:
        strip.top = rest.bottom = std::max(area.top, area.bottom - kStripHeight);
        break;
    case 3:
        strip.left = rest.right = std::max(area.left, area.right - kStripWidth);
        break;
    default:
        strip.bottom = rest.top = std::min(area.bottom, area.top + kStripHeight);
        break;
    }
    // The rest is worked out even before the strip has a window; only the move needs one.
    if (IsWindow(GetSafeHwnd()))
        MoveWindow(strip);
    return rest;
}

// Gives the tabs as they lie before scrolling. Callers that compare with mouse or paint positions
// need GetTabRects instead.
std::vector<CRect> TabClientWnd::LayoutTabs() const
{
    std::vector<CRect> rects;
    const CRect client = GetClientRect();
    int offset = kTabInset;
    for (int index = 0; index < GetTabCount(); ++index) {
        // The index just past the panels is the new-window tab, which has no panel to ask for a
        // title.
        const bool newTab = index >= static_cast<int>(m_items.size());
        if (IsVertical()) {
            const int height = newTab ? kNewTabSize : kVerticalTabHeight;
            // With the inset of 4, the first tab spans 4 to 30 and the second 32 to 58.
            rects.push_back({client.left + 2, offset, client.right - 2, offset + height});
            offset += height + kTabGap;
            continue;
        }
        int width = kNewTabSize;
        if (!newTab) {
            const auto length = m_items[static_cast<std::size_t>(index)]->GetDocument().GetTitle().size();
            // A title of 10 characters gives 10 * 7 + 32 = 102 pixels; one of 5 gives 67, raised
            // to 72, and one of 30 gives 242, cut to 220.
            width = std::clamp(static_cast<int>(length) * kCharWidth + 2 * kTextPadding, kMinTabWidth, kMaxTabWidth);
        }
        // The strip's inner edge is where the panels are; tabs touch it.
        const bool bottom = m_position == 2;
        rects.push_back({offset, bottom ? client.top : client.top + 3, offset + width,
                         bottom ? client.bottom - 3 : client.bottom});
        offset += width + kTabGap;
    }
    return rects;
}

// Takes rectangles from LayoutTabs, not scrolled ones, or the length would shrink as the strip
// scrolls. Two vertical tabs end at 58, so the length is 62.
int TabClientWnd::ContentLength(const std::vector<CRect>& laidOut) const
{
    if (laidOut.empty())
        return 0;
    return (IsVertical() ? laidOut.back().bottom : laidOut.back().right) + kTabInset;
}

int TabClientWnd::ShownLength(bool overflows) const
{
    const CRect client = GetClientRect();
    const int length = IsVertical() ? client.Height() : client.Width();
    // Both arrows are taken off the far end: a strip of 200 pixels shows 160 of its tabs. A strip
    // shorter than the arrows shows 0, not a negative length.
    return std::max(0, length - (overflows ? 2 * kArrowSize : 0));
}

bool TabClientWnd::Overflows() const
{
    // Compared with the length without arrows, since arrows appear only on overflow: tabs of 190
    // pixels fit a strip of 200, though they would not fit the 160 left beside the arrows.
    return ContentLength(LayoutTabs()) > ShownLength(false);
}

CRect TabClientWnd::ArrowRect(bool forward) const
{
    const CRect client = GetClientRect();
    // Both arrows sit at the far end, the backward one first. In a strip of 200 pixels it spans
    // 160 to 180 and the forward one 180 to 200, so they begin just where ShownLength(true) ends.
    const int end = (IsVertical() ? client.bottom : client.right) - (forward ? 0 : kArrowSize);
    if (IsVertical())
        return {client.left, end - kArrowSize, client.right, end};
    return {end - kArrowSize, client.top, end, client.bottom};
}

std::vector<CRect> TabClientWnd::GetTabRects() const
{
    std::vector<CRect> rects = LayoutTabs();
    for (CRect& rect : rects) {
        if (IsVertical()) {
            rect.top -= m_scroll;
            rect.bottom -= m_scroll;
        } else {
            rect.left -= m_scroll;
            rect.right -= m_scroll;
        }
    }
    return rects;
}

int TabClientWnd::HitTest(CPoint point) const
{
    const bool overflows = Overflows();
    // Scrolled tabs may lie beneath the arrows, so a point there must be turned away before the
    // rectangles are searched.
    if (overflows && (IsVertical() ? point.y : point.x) >= ShownLength(true))
        return -1;
    const std::vector<CRect> rects = GetTabRects();
    for (std::size_t index = 0; index < rects.size(); ++index) {
        if (rects[index].PtInRect(point))
            return static_cast<int>(index);
    }
    // Gaps between tabs and the empty part of the strip also give -1.
    return -1;
}

void TabClientWnd::ScrollBy(int pixels)
{
    const std::vector<CRect> laidOut = LayoutTabs();
    // The furthest scroll brings the last tab's end to the edge of the shown part: tabs of 500
    // pixels in a strip of 200 give 500 - 160 = 340. Tabs that all fit give 0.
    const int most = std::max(0, ContentLength(laidOut) - ShownLength(Overflows()));
    const int scroll = std::clamp(m_scroll + pixels, 0, most);
    if (scroll == m_scroll)
        return;
    m_scroll = scroll;
    // Other tabs now lie under the mouse, so the hot index no longer holds until the next mouse
    // move.
    m_hotTab = -1;
    Invalidate();
}

void TabClientWnd::EnsureVisible(const PanelFrame* panel)
{
    const int index = IndexOf(panel);
    if (index < 0)
        return;
    // Measured without scrolling, because `m_scroll` is itself an offset into this layout.
    const CRect rect = LayoutTabs()[static_cast<std::size_t>(index)];
    // The inset is counted in, so that showing the first tab scrolls back to 0 and not to 4.
    const int start = (IsVertical() ? rect.top : rect.left) - kTabInset;
    const int end = (IsVertical() ? rect.bottom : rect.right) + kTabInset;
    const int shown = ShownLength(Overflows());
    // Scrolls no further than needed. With 160 pixels shown from 0, a tab whose end with the inset
    // is 304 moves the scroll to 144.
    if (start < m_scroll)
        ScrollBy(start - m_scroll);
    else if (end > m_scroll + shown)
        ScrollBy(end - m_scroll - shown);
}

bool TabClientWnd::OnMouseWheel(unsigned /*flags*/, short delta, CPoint /*point*/)
{
    constexpr int kWheelDelta = 120;
    // Turning the wheel forward gives a positive delta and scrolls towards the first tab.
    // Multiplying before dividing keeps part notches: a delta of 60 gives -40.
    ScrollBy(-delta * kScrollStep / kWheelDelta);
    return true;
}

std::vector<std::wstring> TabClientWnd::GetCaptions() const
{
    std::vector<std::wstring> captions;
    for (const PanelFrame* panel : m_items)
        captions.push_back(panel->GetDocument().GetTitle());
    return captions;
}

int TabClientWnd::IndexOf(const PanelFrame* panel) const
{
    const auto it = std::find(m_items.begin(), m_items.end(), panel);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

// The command is kept until a press on the new-window tab sends it to the parent as WM_COMMAND.
void TabClientWnd::ShowNewWindowTab(bool show, unsigned command)
{
    m_newWindowTab = show;
    m_newWindowCommand = command;
}

int TabClientWnd::GetTabCount() const
{
    // The new-window tab counts as a tab, so an index below this count need not have an entry in
    // `m_items`.
    return static_cast<int>(m_items.size()) + (m_newWindowTab ? 1 : 0);
}

// With 3 panels, indexes 0 to 2 pass whether or not the new-window tab is shown, so a true result
// also means the index is valid in `m_items`. A locked strip refuses them all. The context menu
// depends on this test too.
bool TabClientWnd::IsRenamableTab(int tabIndex) const
{
    // The last tab is the new-window tab.
    return !m_locked && tabIndex >= 0 && GetTabCount() > 0 && tabIndex < GetTabCount() - 1 + (m_newWindowTab ? 0 : 1);
}

void TabClientWnd::OnLButtonDblClk(int tabIndex)
{
    if (IsRenamableTab(tabIndex))
        BeginRename(m_items[static_cast<std::size_t>(tabIndex)]);
}

void TabClientWnd::BeginRename(PanelFrame* panel)
{
    // There is one editor for the whole strip, so starting on another tab drops the text being
    // edited. If the strip already has the focus, the window remembered earlier stays the one to
    // return to.
    m_renameItem = panel;
    m_editText = panel->GetDocument().GetTitle();
    m_editTextSelected = false;
    // The editor takes the keys: the strip has them while it is open.
    if (Wnd* focus = GetFocus(); focus != this)
        m_focusBeforeRename = focus ? focus->GetSafeHwnd() : WndHandle{};
    // Must follow the lines that remember the old focus, which this call takes away.
    SetFocus();
    Invalidate();
}

void TabClientWnd::CloseEditor()
{
    // Cleared before the focus moves: giving the focus back can bring OnKillFocus and so this
    // method again, which then returns at once.
    if (!std::exchange(m_renameItem, nullptr))
        return;
    Invalidate();
    // The keys go back where they went before the editor opened, unless
    // that window went out of sight meanwhile.
    Wnd* before = FromHandle(std::exchange(m_focusBeforeRename, WndHandle{}));
    // The focus is given back only while the strip still holds it, so a window the user has since
    // chosen keeps it.
    if (before && before->IsWindowVisible() && GetFocus() == this)
        before->SetFocus();
}

// A press gives up the edit without storing it. OnLButtonDown returns before this call when the
// press is on the tab being edited.
void TabClientWnd::OnButtonDown() { CloseEditor(); }

// The remembered window is forgotten before closing, so that CloseEditor does not pull the focus
// back from where it is going.
void TabClientWnd::OnKillFocus(Wnd* /*other*/)
{
    // Keys typed elsewhere would never reach an editor left open.
    m_focusBeforeRename = {};
    CloseEditor();
}

bool TabClientWnd::CheckName(const std::wstring& text)
{
    const CtrlsTools::WindowTextCheck check = CtrlsTools::IsAppropriateWindowText(text);
    // Only this one status refuses a name; any other result passes without a message.
    if (check.statusId != CtrlsTools::WindowTextNotAcceptable)
        return true;
    if (m_showError)
        m_showError(check.statusText);
    return false;
}

bool TabClientWnd::ValidateText(const std::wstring& text)
{
    // Trimmed as in ReceiveText, so that the same text is checked as would be stored.
    return CheckName(TrimTrailingSpaces(text));
}

bool TabClientWnd::ReceiveText(const std::wstring& text, bool accepted)
{
    // Copied first, because CloseEditor sets the member to null.
    PanelFrame* item = m_renameItem;
    CloseEditor();
    // A cancelled edit ends here with the editor closed and the title untouched.
    if (!accepted || !item)
        return false;
    // The panel itself is left out of the comparison, so confirming an unchanged name does not add
    // a number to it.
    const std::wstring caption = MakeUniqueTabCaption(*this, TrimTrailingSpaces(text), item);
    // The unique form is what becomes a file name; check that one.
    if (!CheckName(caption))
        return false;
    // The title is held by the document, from which the strip reads its captions; a view, if there
    // is one, gets the same text for its window.
    item->GetDocument().SetTitle(caption);
    if (item->GetActiveView())
        item->GetActiveView()->SetWindowText(caption);
    Invalidate();
    return true;
}

int TabClientWnd::LastMovableIndex() const
{
    // The index of the last panel: with 3 panels it is 4 - 2 = 2 with the new-window tab and 3 - 1
    // = 2 without it. With no panels it is -1.
    return GetTabCount() - (m_newWindowTab ? 2 : 1);
}

std::vector<MenuItem> TabClientWnd::BuildContextMenu(int tabIndex, int panelCount) const
{
    const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(kMenuId);
    // The menu resource holds one popup for strips at the sides and the next for strips at the top
    // or bottom.
    const std::size_t popup = (m_position == 1 || m_position == 3) ? 0 : 1;
    if (!menu || menu->size() <= popup)
        return {};
    // A copy, since the loaded menu is shared and graying must hold for this one showing only.
    std::vector<MenuItem> items = (*menu)[popup].items;
    // The last panel cannot go past the new-window tab, which stays at the end.
    const bool canMoveForward = !(m_newWindowTab && GetTabCount() < 2) && tabIndex < LastMovableIndex();
    for (MenuItem& item : items) {
        if (item.kind != MenuItem::Kind::Command)
            continue;
        bool enabled = true;
        // The only remaining panel cannot be closed from this menu.
        if (item.id == kCmdClose)
            enabled = panelCount > 1;
        else if (item.id == kCmdMoveUp || item.id == kCmdMoveLeft)
            enabled = tabIndex > 0;
        else if (item.id == kCmdMoveDown || item.id == kCmdMoveRight)
            enabled = canMoveForward;
        // Set for each command, so the state given in the menu resource is replaced.
        item.grayed = !enabled;
    }
    return items;
}

void TabClientWnd::OnRButtonUp(int tabIndex, CPoint screenPoint, int panelCount, Wnd& mainFrame)
{
    // No menu for the new-window tab, for empty space or on a locked strip.
    if (!IsRenamableTab(tabIndex) || !m_trackPopup)
        return;
    const unsigned command = m_trackPopup(BuildContextMenu(tabIndex, panelCount), screenPoint);
    RunContextCommand(command, tabIndex, mainFrame);
}

void TabClientWnd::RunContextCommand(unsigned command, int tabIndex, Wnd& mainFrame)
{
    // The index is checked against the panels alone, which also shuts out the new-window tab.
    if (tabIndex < 0 || tabIndex >= static_cast<int>(m_items.size()))
        return;
    PanelFrame* panel = m_items[static_cast<std::size_t>(tabIndex)];
    switch (command) {
    case kCmdNewPanel:
        mainFrame.SendMessage(WM_COMMAND, kCmdNewPanel);
        break;
    case kCmdClose:
        // The message is handled before SendMessage returns and the panel may be gone by then, so
        // `panel` must not be used after it.
        if (Wnd::IsWindow(panel->GetSafeHwnd()))
            panel->SendMessage(WM_CLOSE);
        break;
    case kCmdRename:
        BeginRename(panel);
        break;
    case kCmdMoveUp:
    case kCmdMoveLeft:
        MoveTab(tabIndex, -1);
        break;
    case kCmdMoveDown:
    case kCmdMoveRight:
        MoveTab(tabIndex, +1);
        break;
    default:
        break;
    }
}

bool TabClientWnd::MoveTab(int tabIndex, int step)
{
    const int target = tabIndex + step;
    // Checked against the ends as well as the list, so a panel does not change places with the
    // new-window tab: with 3 panels, index 2 cannot move by +1.
    const bool allowed = step < 0 ? tabIndex > 0 : tabIndex < LastMovableIndex();
    if (!allowed || target < 0 || target >= static_cast<int>(m_items.size()))
        return false;
    // Swapping equals moving only between neighbours, so `step` is meant to be -1 or +1.
    std::swap(m_items[static_cast<std::size_t>(tabIndex)], m_items[static_cast<std::size_t>(target)]);
    Invalidate();
    return true;
}

// ---- on screen ----------------------------------------------------------------

void TabClientWnd::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    // Found before the editor is closed, because a press on the tab being edited must leave the
    // editor open.
    const int index = HitTest(point);
    if (m_renameItem && index == IndexOf(m_renameItem))
        return;
    OnButtonDown();
    if (Overflows()) {
        // A press on an arrow has index -1, so the arrows are tried before that index ends the
        // method.
        for (const bool forward : {false, true}) {
            if (ArrowRect(forward).PtInRect(point))
                return ScrollBy(forward ? kScrollStep : -kScrollStep);
        }
    }
    // An earlier press on the new-window tab no longer counts once a press gets this far.
    m_newPanelPressAt.reset();
    // OnBeforeItemClick can refuse the click, and then neither activation nor a new panel follows.
    if (index < 0 || !OnBeforeItemClick())
        return;
    if (index >= static_cast<int>(m_items.size())) {
        // The new tab now lies where this press fell.
        m_newPanelPressAt = point;
        // Sent and not posted, so a new panel may already be in `m_items` on return and `index`
        // may then mean that panel.
        if (GetParent())
            GetParent()->SendMessage(WM_COMMAND, m_newWindowCommand);
    } else if (m_activatePanel) {
        m_activatePanel(*m_items[static_cast<std::size_t>(index)]);
    }
    Invalidate();
}

void TabClientWnd::OnLButtonDblClk(unsigned /*flags*/, CPoint point)
{
    // A double click on the new-window tab opened one panel with its first
    // press; its second press is no double click on that panel's tab.
    const std::optional<CPoint> newPanelPress = std::exchange(m_newPanelPressAt, std::nullopt);
    // Both coordinates must be near the remembered press. The exchange has already cleared it, so
    // it can hold back one double click at most.
    if (newPanelPress && std::abs(newPanelPress->x - point.x) <= kDoubleClickSlop &&
        std::abs(newPanelPress->y - point.y) <= kDoubleClickSlop)
        return;
    OnLButtonDblClk(HitTest(point));
}

void TabClientWnd::OnRButtonDown(unsigned /*flags*/, CPoint /*point*/)
{
    OnButtonDown();
}

void TabClientWnd::OnRButtonUp(unsigned /*flags*/, CPoint point)
{
    // The menu is placed in screen coordinates while HitTest needs client ones, so both forms of
    // the point are kept.
    CPoint screen = point;
    ClientToScreen(screen);
    if (GetParent())
        OnRButtonUp(HitTest(point), screen, static_cast<int>(m_items.size()), *GetParent());
}

void TabClientWnd::OnMouseMove(unsigned /*flags*/, CPoint point)
{
    const int hot = HitTest(point);
    // Mouse moves come in great numbers; the strip is painted again only when another tab becomes
    // hot.
    if (hot == m_hotTab)
        return;
    m_hotTab = hot;
    Invalidate();
}

void TabClientWnd::OnMouseLeave()
{
    if (m_hotTab < 0)
        return;
    m_hotTab = -1;
    Invalidate();
}

void TabClientWnd::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags)
{
    // Without an open editor the keys go to the base class. With one, keys not handled below are
    // swallowed.
    if (!m_renameItem)
        return Wnd::OnKeyDown(key, repeatCount, flags);
    if (key == VK_RETURN)
        CommitEditor();
    else if (key == VK_ESCAPE)
        ReceiveText(m_editText, false);
    else if (key == 'A' && InputState::IsKeyDown(VK_CONTROL)) {
        // Empty text cannot be selected, so the flag always stands for some text.
        m_editTextSelected = !m_editText.empty();
        Invalidate();
    } else if (key == VK_BACK && !m_editText.empty()) {
        // The selection covers the whole text or nothing, so Backspace clears everything or takes
        // the last character.
        if (std::exchange(m_editTextSelected, false))
            m_editText.clear();
        else
            m_editText.pop_back();
        Invalidate();
    }
}

void TabClientWnd::OnChar(unsigned character, unsigned repeatCount, unsigned flags)
{
    // Enter, Escape, Backspace and Ctrl+A also arrive as characters below 0x20. OnKeyDown has
    // dealt with them, and here they must not get into the name.
    if (!m_renameItem || character < 0x20 || character == 0x7F)
        return Wnd::OnChar(character, repeatCount, flags);
    // Typing over selected text replaces it.
    if (std::exchange(m_editTextSelected, false))
        m_editText.clear();
    m_editText += static_cast<wchar_t>(character);
    Invalidate();
}

// ReceiveText closes the editor before it checks the name, so the check has to come first here.
void TabClientWnd::CommitEditor()
{
    // A refused name keeps the editor open with the error shown.
    if (ValidateText(m_editText))
        ReceiveText(m_editText, true);
}

void TabClientWnd::OnPaint(Graphics& graphics)
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    const CRect client = GetClientRect();
    graphics.FillSolidRect(client, palette.barBack);
    // The edge towards the panels, which the selected tab breaks.
    const Pen edge{Pen::Solid, 1, palette.groupSeparator};
    if (IsVertical()) {
        // The panels lie to the right of a left strip and to the left of a right one, so the edge
        // is drawn on that side, before the tabs that cover it.
        const int x = m_position == 1 ? client.right - 1 : client.left;
        graphics.DrawLine({x, client.top}, {x, client.bottom}, edge);
    } else {
        const int y = m_position == 2 ? client.top : client.bottom - 1;
        graphics.DrawLine({client.left, y}, {client.right, y}, edge);
    }
    const bool overflows = Overflows();
    const int shown = ShownLength(overflows);
    graphics.Save();
    // Keeps a partly scrolled tab from painting over the arrows' place.
    graphics.IntersectClipRect(IsVertical() ? CRect{client.left, client.top, client.right, shown}
                                            : CRect{client.left, client.top, shown, client.bottom});
    const std::vector<CRect> rects = GetTabRects();
    for (std::size_t index = 0; index < rects.size(); ++index) {
        const CRect& rect = rects[index];
        // Only the tabs in sight: a thousand panels cost no more to paint.
        if ((IsVertical() ? rect.bottom : rect.right) < 0 || (IsVertical() ? rect.top : rect.left) > shown)
            continue;
        if (index < m_items.size())
            DrawTab(graphics, static_cast<int>(index), rect);
        else
            DrawNewWindowTab(graphics, rect);
    }
    // The arrows lie outside the clip, so it must be lifted before they are drawn.
    graphics.Restore();
    if (overflows) {
        DrawArrow(graphics, false);
        DrawArrow(graphics, true);
    }
}

void TabClientWnd::DrawArrow(Graphics& graphics, bool forward) const
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    const CRect box = ArrowRect(forward);
    graphics.FillSolidRect(box, palette.barBack);
    const CPoint c{box.left + box.Width() / 2, box.top + box.Height() / 2};
    constexpr int kHalf = 4;
    const int sign = forward ? 1 : -1;
    // The sign mirrors the triangle. Around a centre of (10, 10) the forward one is (8, 6), (12,
    // 10), (8, 14) and points right; the backward one has 12 and 8 exchanged and points left.
    const CPoint horizontal[] = {{c.x - sign * kHalf / 2, c.y - kHalf}, {c.x + sign * kHalf / 2, c.y}, {c.x - sign * kHalf / 2, c.y + kHalf}};
    const CPoint vertical[] = {{c.x - kHalf, c.y - sign * kHalf / 2}, {c.x, c.y + sign * kHalf / 2}, {c.x + kHalf, c.y - sign * kHalf / 2}};
    graphics.FillPolygon(IsVertical() ? std::span<const CPoint>(vertical) : std::span<const CPoint>(horizontal),
                         palette.tabText);
}

void TabClientWnd::DrawTab(Graphics& graphics, int index, const CRect& rect) const
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    PanelFrame* panel = m_items[static_cast<std::size_t>(index)];
    const bool selected = panel == GetActiveItem();
    // Selection wins over the hot colour, and a locked strip shows no hot tab. The selected tab
    // takes the panel's own background, so the two look joined.
    if (selected)
        graphics.FillSolidRect(rect, PanelView::GetBackColor());
    else if (index == m_hotTab && !m_locked)
        graphics.FillSolidRect(rect, palette.controlHotBack);
    if (selected) {
        // The accent on the tab's outer edge.
        CRect accent = rect;
        // The outer edge is the one away from the panels, so it changes with the side the strip is
        // on.
        switch (m_position) {
        case 1: accent.right = accent.left + 2; break;
        case 2: accent.top = accent.bottom - 2; break;
        case 3: accent.left = accent.right - 2; break;
        default: accent.bottom = accent.top + 2; break;
        }
        graphics.FillSolidRect(accent, palette.accent);
    } else if (!IsVertical()) {
        // Drawn just past the tab's right edge, in the gap before the next one, and 6 pixels short
        // at both ends.
        graphics.DrawLine({rect.right, rect.top + 6}, {rect.right, rect.bottom - 6},
                          Pen{Pen::Solid, 1, palette.groupSeparator});
    }
    // The editor takes the place of the caption, with the tab's background already drawn beneath
    // it.
    if (panel == m_renameItem)
        return DrawEditor(graphics, rect);
    graphics.SetFont(palette.font);
    PaintManager::Get().DrawCaptionText(graphics, panel->GetDocument().GetTitle(),
                                        {rect.left + 8, rect.top, rect.right - 8, rect.bottom},
                                        selected ? palette.tabSelectedText : palette.tabText,
                                        DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                                            (IsVertical() ? DT_LEFT : DT_CENTER));
}

void TabClientWnd::DrawNewWindowTab(Graphics& graphics, const CRect& rect) const
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    // The new-window tab is the last one, so its index is the count less one.
    if (m_hotTab == GetTabCount() - 1 && !m_locked)
        graphics.FillSolidRect(rect, palette.controlHotBack);
    const CPoint centre{rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
    const Pen pen{Pen::Solid, 2, palette.tabText};
    graphics.DrawLine({centre.x - 5, centre.y}, {centre.x + 5, centre.y}, pen);
    graphics.DrawLine({centre.x, centre.y - 5}, {centre.x, centre.y + 5}, pen);
}

void TabClientWnd::DrawEditor(Graphics& graphics, const CRect& rect) const
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    const CRect field{rect.left + 3, rect.top + 4, rect.right - 3, rect.bottom - 4};
    graphics.FillSolidRect(field, palette.fieldBack);
    graphics.DrawRectangle(field, Pen{Pen::Solid, 1, palette.accent});
    graphics.SetFont(palette.font);
    CRect text{field.left + 5, field.top, field.right - 5, field.bottom};
    COLORREF textColor = palette.controlText;
    if (m_editTextSelected) {
        // The highlight ends with the text, or at the field's edge when the text is longer.
        const int right = std::min(text.left + graphics.GetTextExtent(m_editText).cx, text.right);
        graphics.FillSolidRect({text.left, field.top + 3, right, field.bottom - 3}, DialogControl::Look::Highlight);
        textColor = DialogControl::Look::HighlightText;
    }
    PaintManager::Get().DrawCaptionText(graphics, m_editText, text, textColor,
                                        DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    // The caret after the text, kept inside the field.
    const int caret = std::min(text.left + graphics.GetTextExtent(m_editText).cx + 1, text.right);
    graphics.DrawLine({caret, field.top + 4}, {caret, field.bottom - 4}, Pen{Pen::Solid, 1, palette.controlText});
}

// Compares `text` with the titles of the panels other than `item` and numbers it until none
// matches.
std::wstring MakeUniqueTabCaption(const TabClientWnd& workspace, const std::wstring& text, const PanelFrame* item)
{
    std::vector<std::wstring> others;
    for (const PanelFrame* panel : workspace.GetItems()) {
        if (panel != item)
            others.push_back(panel->GetDocument().GetTitle());
    }
    std::wstring candidate = text;
    // The number is put after the original text each time: with "A" and "A (1)" taken, the result
    // is "A (2)" and not "A (1) (1)". The list of titles is finite, so a free number is found.
    for (int n = 1; std::find(others.begin(), others.end(), candidate) != others.end(); ++n)
        candidate = text + L" (" + std::to_wstring(n) + L")";
    return candidate;
}
