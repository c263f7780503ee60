/*
 * Runs a popup menu as a nested modal loop. TrackPopupMenu makes a tracker on the stack, Run opens
 * the root level and gives it focus and capture, and the popups call back into OnMouse, OnKeyDown,
 * OnChar and Cancel. These move the highlight, open or close levels, or call End, whose command
 * becomes the loop's result. m_levels runs from the root to the deepest level, and keys act on the
 * last one. m_ended stops input that still arrives once the answer is fixed.
 */
#include "platform/ui/MenuTracker.h"

#include "platform/ui/MenuPopupWnd.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/TextHelper.h"

namespace {

// The tracker of the menu open now; menus do not nest.
MenuTracker* current = nullptr;

// Where a popup of `size` goes for an anchor point and TPM_* alignment.
CPoint Aligned(CPoint at, CSize size, unsigned align)
{
    // The point is the popup's top left corner unless a flag shifts it: a popup of 200 by 100 at
    // (500, 400) with TPM_RIGHTALIGN and TPM_BOTTOMALIGN goes to (300, 300).
    CPoint origin = at;
    if (align & TPM_RIGHTALIGN)
        origin.x -= size.cx;
    else if (align & TPM_CENTERALIGN)
        origin.x -= size.cx / 2;
    if (align & TPM_BOTTOMALIGN)
        origin.y -= size.cy;
    else if (align & TPM_VCENTERALIGN)
        origin.y -= size.cy / 2;
    return origin;
}

// The access key of a caption ("&x"), lower-cased; 0 when none.
wchar_t AccessKey(const std::wstring& caption)
{
    // Ends one character early, so a trailing "&" gives no key. A doubled "&&" is a plain
    // ampersand and is stepped over whole: "A && &B" answers b.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == L'&') {
            if (caption[i + 1] != L'&')
                return TextHelper::ToLower(std::wstring(1, caption[i + 1]))[0];
            ++i;
        }
    }
    return 0;
}

} // namespace

MenuTracker::MenuTracker(unsigned flags, Wnd* owner) : m_flags(flags), m_owner(owner) {}

MenuTracker::~MenuTracker()
{
    // Closes the deepest level first, since a sub-menu is owned through the level before it.
    CloseLevelsAfter(0);
    m_levels.clear();
}

std::vector<MenuPopupWnd*> MenuTracker::OpenLevels()
{
    std::vector<MenuPopupWnd*> levels;
    if (current) {
        for (const auto& level : current->m_levels)
            levels.push_back(level.get());
    }
    return levels;
}

unsigned MenuTracker::TrackPopupMenu(const std::vector<MenuItem>& items, unsigned flags, CPoint point, Wnd* owner)
{
    // A menu already open, an empty list or no current loop answers 0, the same as no choice.
    if (current || items.empty() || !UILoop::Current())
        return 0;
    MenuTracker tracker(flags, owner);
    const unsigned command = tracker.Run(items, point);
    if (flags & TPM_RETURNCMD)
        return command;
    // Posted rather than sent, so the owner handles the command after the menu has closed.
    if (command != 0 && owner && !(flags & TPM_NONOTIFY))
        owner->PostMessage(WM_COMMAND, command);
    return command != 0 ? 1 : 0;
}

unsigned MenuTracker::Run(const std::vector<MenuItem>& items, CPoint point)
{
    if (!OpenLevel(items, point, m_flags))
        return 0;
    current = this;
    Wnd* focus = Wnd::GetFocus();
    MenuPopupWnd& root = *m_levels.front();
    root.SetFocus();
    root.SetCapture();
    const int result = UILoop::Current()->RunModalLoop(root);
    current = nullptr;
    // Set before the capture is released: the WM_CAPTURECHANGED this causes reaches Cancel, which
    // must not end a loop again.
    m_ended = true;
    if (Wnd::GetCapture() == &root)
        Wnd::ReleaseCapture();
    CloseLevelsAfter(0);
    m_levels.clear();
    if (focus && Wnd::IsWindow(focus->GetSafeHwnd()))
        focus->SetFocus();
    return result > 0 ? static_cast<unsigned>(result) : 0;
}

bool MenuTracker::OpenLevel(const std::vector<MenuItem>& items, CPoint at, unsigned align)
{
    auto popup = std::make_unique<MenuPopupWnd>(*this, items);
    const CSize size = popup->MeasureSize();
    const CPoint origin = Aligned(at, size, align);
    Wnd* owner = m_levels.empty() ? m_owner : m_levels.back().get();
    if (owner)
        owner = owner->GetTopLevelParent();
    const CRect rect{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    // Only a created window joins m_levels; a failure leaves the open levels as they were.
    if (!popup->Create(L"", WS_POPUP | WS_VISIBLE, rect, owner))
        return false;
    m_levels.push_back(std::move(popup));
    return true;
}

// Keeps `level` itself, so 0 leaves the root open; the input handlers' use of m_levels.back()
// relies on that.
void MenuTracker::CloseLevelsAfter(std::size_t level)
{
    while (m_levels.size() > level + 1)
        m_levels.pop_back();
}

void MenuTracker::OpenSubMenu(std::size_t level, int index, bool selectFirst)
{
    MenuPopupWnd& parent = *m_levels[level];
    const MenuItem& item = parent.GetItems()[static_cast<std::size_t>(index)];
    if (item.kind != MenuItem::Kind::Popup || item.grayed || item.items.empty())
        return;
    CloseLevelsAfter(level);
    CRect entry = parent.GetItemRect(index);
    parent.ClientToScreen(entry);
    // The entry ends kBorder inside the parent, so adding kBorder puts the sub-menu flush with the
    // parent's edge. Taking it off the top lines the sub-menu's first row up with the entry.
    OpenLevel(item.items, {entry.right + MenuPopupWnd::kBorder, entry.top - MenuPopupWnd::kBorder}, TPM_LEFTALIGN);
    // If the sub-menu could not be created, back() is still the parent, whose highlight must stay.
    if (selectFirst && m_levels.size() > level + 1)
        MoveHot(*m_levels.back(), 1, -1);
}

int MenuTracker::LevelAt(CPoint screenPoint) const
{
    // Deeper levels lie over their parents.
    for (int level = static_cast<int>(m_levels.size()) - 1; level >= 0; --level) {
        if (m_levels[static_cast<std::size_t>(level)]->GetWindowRect().PtInRect(screenPoint))
            return level;
    }
    return -1;
}

void MenuTracker::OnMouse(unsigned message, CPoint screenPoint)
{
    if (m_ended)
        return;
    const int level = LevelAt(screenPoint);
    if (level < 0) {
        // A release outside is ignored, so letting go of the button that opened the menu does not
        // close it.
        const bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
        if (press)
            End(0);
        else if (message == WM_MOUSEMOVE)
            m_levels.back()->SetHotItem(-1);
        return;
    }
    const auto levelIndex = static_cast<std::size_t>(level);
    MenuPopupWnd& popup = *m_levels[levelIndex];
    CPoint client = screenPoint;
    popup.ScreenToClient(client);
    const int index = popup.HitTest(client);
    if (message == WM_MOUSEMOVE) {
        // Moving within the hot entry must not close and reopen its sub-menu.
        if (index < 0 || index == popup.GetHotItem())
            return;
        popup.SetHotItem(index);
        CloseLevelsAfter(levelIndex);
        OpenSubMenu(levelIndex, index, false);
        return;
    }
    const bool release = message == WM_LBUTTONUP || (message == WM_RBUTTONUP && (m_flags & TPM_RIGHTBUTTON));
    if (release && index >= 0)
        Activate(levelIndex, index, false);
}

void MenuTracker::MoveHot(MenuPopupWnd& popup, int step, int from)
{
    const int count = static_cast<int>(popup.GetItems().size());
    int index = from;
    for (int tries = 0; tries < count; ++tries) {
        // Adding `count` keeps the index from going negative: with 3 entries, a step of -1 from 0
        // gives (-1 + 3) % 3 = 2. From -1, a step of 1 gives 0.
        index = ((index + step) % count + count) % count;
        if (popup.IsSelectable(index)) {
            popup.SetHotItem(index);
            return;
        }
    }
}

void MenuTracker::Activate(std::size_t level, int index, bool byKey)
{
    MenuPopupWnd& popup = *m_levels[level];
    // Choosing a grayed entry or a separator leaves the menu open.
    if (!popup.IsEnabled(index))
        return;
    const MenuItem& item = popup.GetItems()[static_cast<std::size_t>(index)];
    popup.SetHotItem(index);
    if (item.kind == MenuItem::Kind::Popup)
        OpenSubMenu(level, index, byKey);
    else
        End(item.id);
}

void MenuTracker::OnKeyDown(unsigned key)
{
    if (m_ended)
        return;
    const std::size_t level = m_levels.size() - 1;
    MenuPopupWnd& popup = *m_levels.back();
    const int hot = popup.GetHotItem();
    switch (key) {
    case VK_DOWN:
        MoveHot(popup, 1, hot);
        break;
    case VK_UP:
        // With nothing hot, starting at 0 makes the step back wrap to the last entry.
        MoveHot(popup, -1, hot < 0 ? 0 : hot);
        break;
    case VK_HOME:
        MoveHot(popup, 1, -1);
        break;
    case VK_END:
        MoveHot(popup, -1, 0);
        break;
    case VK_RIGHT:
        if (hot >= 0 && popup.GetItems()[static_cast<std::size_t>(hot)].kind == MenuItem::Kind::Popup)
            Activate(level, hot, true);
        break;
    case VK_LEFT:
    case VK_ESCAPE:
        // Closing a level leaves its parent's entry hot, so the keys go on from there. At the
        // root, Left does nothing.
        if (level > 0)
            CloseLevelsAfter(level - 1);
        else if (key == VK_ESCAPE)
            End(0);
        break;
    case VK_RETURN:
    case VK_SPACE:
        if (hot >= 0)
            Activate(level, hot, true);
        break;
    default:
        break;
    }
}

void MenuTracker::OnChar(unsigned character)
{
    // Control characters, such as those of Enter and Esc, are left to OnKeyDown.
    if (m_ended || character < 0x20)
        return;
    const std::size_t level = m_levels.size() - 1;
    MenuPopupWnd& popup = *m_levels.back();
    const wchar_t wanted = TextHelper::ToLower(std::wstring(1, static_cast<wchar_t>(character)))[0];
    std::vector<int> matches;
    const std::vector<MenuItem>& items = popup.GetItems();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (popup.IsSelectable(i) && AccessKey(items[static_cast<std::size_t>(i)].caption) == wanted)
            matches.push_back(i);
    }
    if (matches.size() == 1) {
        Activate(level, matches.front(), true);
    } else if (!matches.empty()) {
        // Several entries share the key: each press moves to the next.
        const auto next = std::upper_bound(matches.begin(), matches.end(), popup.GetHotItem());
        // The matches are in ascending order, as upper_bound needs. With matches 1 and 4, hot 1
        // moves to 4, hot 4 wraps to 1, and no hot entry (-1) gives 1.
        popup.SetHotItem(next == matches.end() ? matches.front() : *next);
    }
}

void MenuTracker::Cancel()
{
    if (!m_ended)
        End(0);
}

void MenuTracker::End(unsigned command)
{
    m_ended = true;
    UILoop::Current()->EndModalLoop(static_cast<int>(command));
}
