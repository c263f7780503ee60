/*
 * Keeps the model of the window tree and turns each change into new state, a call to the backend's
 * peer if there is one, and messages to the window. Create registers a handle, links the window to
 * its parent or owner, makes the peer and then sends the first messages; DestroyWindow takes all
 * this down again. A message runs through WindowProc to OnWndMsg, which tries the message map and
 * then the virtual handlers, and DefWindowProc gets what is left. Handlers run in the middle of
 * these operations and may move or destroy the window, so state is stored before they are called.
 */
#include "platform/ui/Wnd.h"

#include "platform/ui/IUIBackend.h"
#include "platform/ui/InputState.h"
#include "platform/ui/IWndPeer.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WndFrame.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace {

// Every created window under its handle. Other threads only ask whether a
// handle is still a window.
struct Registry {
    // Guards both the map and lastHandle. It covers the lookup only: a pointer taken from the map
    // is used after the lock is gone, so it can be relied on only in the thread that destroys
    // windows.
    std::mutex mutex;
    std::map<std::uint64_t, Wnd*> windows;
    std::uint64_t lastHandle = 0;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

std::uint64_t Register(Wnd* window)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Counting up before use makes the first handle 1, which leaves 0 to mean no window. Numbers
    // are not reused, so a stale handle finds nothing rather than a newer window.
    const std::uint64_t handle = ++registry.lastHandle;
    registry.windows.emplace(handle, window);
    return handle;
}

void Unregister(std::uint64_t handle)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.windows.erase(handle);
}

CRect Union(const CRect& a, const CRect& b)
{
    // An empty rectangle must not take part in the min and max: joining {0,0,0,0} with
    // {50,50,60,60} would otherwise give {0,0,60,60}.
    if (a.IsRectEmpty())
        return b;
    if (b.IsRectEmpty())
        return a;
    // The result is the bounding box, gaps included: {0,0,10,10} and {20,20,30,30} give
    // {0,0,30,30}.
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

CRect Offset(const CRect& rect, int dx, int dy)
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

void Erase(std::vector<Wnd*>& windows, const Wnd* window)
{
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

// Takes `window` out of `siblings`. The window that comes to the front in
// its place is told: its frame is drawn active from now on.
void LeaveSiblings(std::vector<Wnd*>& siblings, const Wnd* window)
{
    // Finds the first sibling that is not kept in front. It is called again after the removal,
    // because the iterators from before are no longer valid then.
    const auto front = [&siblings] {
        return std::find_if(siblings.begin(), siblings.end(), [](const Wnd* sibling) { return !sibling->IsKeptInFront(); });
    };
    // Has to be settled while the window is still in the list.
    const bool wasFront = front() != siblings.end() && *front() == window;
    Erase(siblings, window);
    if (const auto now = front(); wasFront && now != siblings.end())
        if (IWndPeer* peer = (*now)->GetPeer())
            peer->ZOrderChanged();
}

// Where among `siblings` (the window not among them) the window goes on top.
std::vector<Wnd*>::iterator TopPlaceAmong(std::vector<Wnd*>& siblings, const Wnd& window)
{
    if (window.IsKeptInFront())
        return siblings.begin();
    // The place is just before the first sibling that is not kept in front: with K kept and the
    // order K, A, B, the window lands between K and A. If all are kept in front, it goes to the
    // end.
    return std::find_if(siblings.begin(), siblings.end(), [](const Wnd* sibling) { return !sibling->IsKeptInFront(); });
}

// A window going out of sight (hidden, or about to be destroyed) never keeps
// the keyboard: the focus held in it goes to its parent (a hidden child's),
// or to the nearest shown window owning it (to the window that last had the
// keys in an owning top-level window), else nowhere. A destroyed child
// leaves no focus, as before: its parent is often going too.
void PassFocusOn(const Wnd& window, bool destroyed)
{
    if (destroyed && window.GetParent())
        return;
    bool holding = false;
    // Walks up from the focused window, so focus in a child or deeper descendant counts as held in
    // this window too.
    for (const Wnd* up = Wnd::GetFocus(); up && !holding; up = up->GetParent())
        holding = up == &window;
    if (!holding)
        return;
    Wnd* heir = window.GetParent();
    if (!heir) {
        heir = window.GetOwner();
        // Hidden owners are passed over, since IsWindowVisible also looks at their ancestors; the
        // chain may end in no heir at all.
        while (heir && !heir->IsWindowVisible())
            heir = heir->GetOwner();
        // An owning top-level window takes the keys back where it had them
        // (the panel the user worked in, not the main window itself).
        if (Wnd* last = heir && !heir->GetParent() ? InputState::LastFocusIn(*heir) : nullptr)
            heir = last;
    }
    if (!heir) {
        InputState::SetFocus(nullptr);
        return;
    }
    heir->SetFocus();
    // The window system's keys follow: the heir's window becomes the active one.
    if (Wnd* top = heir->GetTopLevelParent(); top != &window && top->IsWindowVisible())
        InputState::Activate(*top);
}

} // namespace

Wnd::Wnd() = default;

Wnd::~Wnd()
{
    DestroyWindow();
}

bool Wnd::Create(const std::wstring& text, unsigned style, const CRect& rect, Wnd* parent, unsigned id)
{
    if (GetSafeHwnd() != WndHandle{})
        return false;
    if (parent && parent->GetSafeHwnd() == WndHandle{})
        return false;
    const bool child = (style & WS_CHILD) != 0;
    if (child && !parent)
        return false;

    // All the state is in place before the window is registered and the peer is made, so the
    // backend and the handlers see the finished values.
    m_text = text;
    m_style = style;
    m_rect = rect;
    m_id = id;
    m_showState = (style & WS_MAXIMIZE) ? ShowState::Maximized
                  : (style & WS_MINIMIZE) ? ShowState::Minimized
                                          : ShowState::Normal;
    // The object may have had a window before; what that one still had to paint does not carry
    // over.
    m_updateRect = {};
    if (child) {
        m_parent = parent;
        parent->m_children.push_back(this);
    } else if (parent) {
        m_owner = parent;
        parent->m_owned.push_back(this);
    }
    // The handle must exist before WM_CREATE is sent, because SendMessage answers 0 without
    // running anything when there is none.
    m_handle = Register(this);

    // Without a loop or a backend the window simply has no peer, and it still works as a model:
    // each later use of m_peer checks for null.
    const UILoop* loop = UILoop::Current();
    if (IUIBackend* backend = loop ? loop->GetBackend() : nullptr)
        m_peer = backend->CreatePeer(*this);

    // The window is already linked and registered here, so a refusal goes through the full
    // DestroyWindow, WM_DESTROY included.
    if (SendMessage(WM_CREATE) == -1) {
        DestroyWindow();
        return false;
    }
    // Sent although nothing changed since m_rect was set, so that layout done in OnSize and OnMove
    // also runs for the first rectangle.
    SendMessage(WM_SIZE, IsZoomed() ? SIZE_MAXIMIZED : SIZE_RESTORED, MakeLParam(m_rect.Width(), m_rect.Height()));
    SendMessage(WM_MOVE, 0, MakeLParam(m_rect.left, m_rect.top));
    if (m_peer)
        m_peer->StateChanged();
    // A handler of the messages above may have destroyed the window, so the handle is read again
    // before the parent is told.
    if (child && GetSafeHwnd() != WndHandle{})
        parent->SendMessage(WM_PARENTNOTIFY, WM_CREATE, static_cast<LParam>(static_cast<std::uint64_t>(GetSafeHwnd())));
    // For the same reason success is judged by the handle, not by having come this far.
    return GetSafeHwnd() != WndHandle{};
}

bool Wnd::DestroyWindow()
{
    // Kept in a local because the timers and the registry are still addressed by it further down.
    const WndHandle handle = GetSafeHwnd();
    // m_destroying stops a second run from inside, for example when an OnDestroy handler calls
    // DestroyWindow again.
    if (handle == WndHandle{} || m_destroying)
        return false;
    // Must come before Unlink, since the heir is found through the parent and owner pointers.
    PassFocusOn(*this, true);
    m_destroying = true;

    // Loops over a copy: each destroyed window erases itself from m_owned in Unlink, which would
    // upset a loop over the member. The children below are copied for the same reason.
    for (const std::vector<Wnd*> owned = m_owned; Wnd* window : owned)
        window->DestroyWindow();
    // Sent before the children go, so OnDestroy can still read their state.
    SendMessage(WM_DESTROY);
    for (const std::vector<Wnd*> children = m_children; Wnd* child : children)
        child->DestroyWindow();
    if (UILoop* loop = UILoop::Current())
        loop->KillTimers(handle);

    InputState::Forget(*this);
    // A shown top-level window goes as a hidden one does: the window system
    // hands the keyboard back to its owner (a closed dialog's window).
    if (!m_parent && (m_style & WS_VISIBLE) && m_peer) {
        // The bit is cleared first, so the peer finds a hidden window when it reads the style.
        m_style &= ~WS_VISIBLE;
        m_peer->StateChanged();
    }
    // Comes after the hiding step above, which tests m_parent to tell a top-level window from a
    // child.
    Unlink();
    m_peer.reset();
    // Icons belong to the window, not to the object that may create another.
    m_icons[ICON_SMALL] = m_icons[ICON_BIG] = nullptr;
    m_cursor = CursorShape::Arrow;
    Unregister(static_cast<std::uint64_t>(handle));
    m_handle = 0;
    m_destroying = false;
    // The override may delete the object, so no member may be touched after this call. The handle
    // and m_destroying are already reset, so the object can also be created anew from here.
    PostNcDestroy();
    return true;
}

void Wnd::Unlink()
{
    if (m_parent)
        LeaveSiblings(m_parent->m_children, this);
    if (m_owner)
        Erase(m_owner->m_owned, this);
    m_parent = nullptr;
    m_owner = nullptr;
}

Wnd* Wnd::FromHandle(WndHandle handle)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.windows.find(static_cast<std::uint64_t>(handle));
    return found == registry.windows.end() ? nullptr : found->second;
}

bool Wnd::IsWindow(WndHandle handle)
{
    return FromHandle(handle) != nullptr;
}

std::vector<WndHandle> Wnd::GetTopLevelWindows()
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<WndHandle> windows;
    // The map is sorted by handle and handles only rise, which gives creation order. Owned windows
    // are listed as well, because they have an owner but no m_parent.
    for (const auto& [handle, window] : registry.windows) {
        if (!window->m_parent)
            windows.push_back(WndHandle{handle});
    }
    return windows;
}

Wnd* Wnd::GetDlgItem(unsigned id) const
{
    // Looks at direct children only, in z-order, so with a duplicate id the one nearer the top is
    // found.
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [id](const Wnd* child) { return child->m_id == id; });
    return found == m_children.end() ? nullptr : *found;
}

Wnd* Wnd::GetTopLevelParent()
{
    Wnd* window = this;
    while (window->m_parent)
        window = window->m_parent;
    return window;
}

void Wnd::SetCursor(CursorShape shape)
{
    if (GetSafeHwnd() == WndHandle{} || shape == m_cursor)
        return;
    m_cursor = shape;
    if (m_peer)
        m_peer->CursorChanged(shape);
}

Wnd* Wnd::SetParent(Wnd* parent)
{
    if (!m_parent || !parent || parent->GetSafeHwnd() == WndHandle{})
        return nullptr;
    // Walks up from the new parent. Without this check a window could become its own ancestor, and
    // the loops that climb m_parent would not end.
    for (const Wnd* ancestor = parent; ancestor; ancestor = ancestor->m_parent)
        if (ancestor == this)
            return nullptr;
    Wnd* previous = m_parent;
    // Leaving first also makes the current parent a valid argument: the window is then just put on
    // top of its siblings again. TopPlaceAmong expects the window not to be in the list.
    LeaveSiblings(previous->m_children, this);
    m_parent = parent;
    parent->m_children.insert(TopPlaceAmong(parent->m_children, *this), this);
    if (m_peer)
        m_peer->ParentChanged();
    return previous;
}

Wnd* Wnd::GetTopWindow() const
{
    return m_children.empty() ? nullptr : m_children.front();
}

void Wnd::BringWindowToTop()
{
    if (m_parent) {
        // Only a child has its place kept in the model; for a top-level window the order is left
        // to the peer.
        std::vector<Wnd*>& siblings = m_parent->m_children;
        Erase(siblings, this);
        siblings.insert(TopPlaceAmong(siblings, *this), this);
    }
    if (m_peer)
        m_peer->ZOrderChanged();
}

void Wnd::PlaceAfter(const Wnd& sibling)
{
    // The window itself is refused because it is erased from the list below: the search would then
    // end at end(), and adding 1 would step past it.
    if (!m_parent || sibling.m_parent != m_parent || &sibling == this)
        return;
    std::vector<Wnd*>& siblings = m_parent->m_children;
    Erase(siblings, this);
    // Searched after the erase, which shifts positions. With A, B, C and C placed after A, the
    // list becomes A, B and then A, C, B.
    siblings.insert(std::find(siblings.begin(), siblings.end(), &sibling) + 1, this);
    if (m_peer)
        m_peer->ZOrderChanged();
}

bool Wnd::ModifyStyle(unsigned remove, unsigned add)
{
    // Removal comes first, so a bit given in both arguments ends up set.
    const unsigned style = (m_style & ~remove) | add;
    if (style == m_style)
        return false;
    m_style = style;
    // The show state follows the style's, as the window system's does.
    if ((remove | add) & (WS_MAXIMIZE | WS_MINIMIZE))
        m_showState = (style & WS_MAXIMIZE) ? ShowState::Maximized
                      : (style & WS_MINIMIZE) ? ShowState::Minimized
                                              : ShowState::Normal;
    if (m_peer)
        m_peer->StateChanged();
    return true;
}

void Wnd::SetWindowText(const std::wstring& text)
{
    m_text = text;
    if (m_peer)
        m_peer->TextChanged();
}

void Wnd::MoveWindow(const CRect& rect, bool repaint)
{
    // The new rectangle is stored before Invalidate runs, so the area marked is the new client
    // area.
    SetRect(rect, true);
    if (repaint)
        Invalidate();
}

void Wnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    MoveWindow(CRect{x, y, x + width, y + height}, repaint);
}

void Wnd::ApplySystemGeometry(const CRect& rect)
{
    // The peer is not told, because the change came from the window system and would otherwise be
    // sent straight back to it.
    SetRect(rect, false);
}

void Wnd::ApplySystemShowState(bool minimized, bool maximized)
{
    const bool wasNormal = m_showState == ShowState::Normal;
    // Minimised wins when both flags are set.
    m_showState = minimized ? ShowState::Minimized : maximized ? ShowState::Maximized : ShowState::Normal;
    // A normal place set meanwhile is applied only on the way back from maximised or minimised;
    // MoveToSetNormalRect does nothing if the new state is still one of these.
    if (!wasNormal)
        MoveToSetNormalRect();
}

MINMAXINFO GetMinMaxInfo(Wnd& window)
{
    MINMAXINFO info;
    const UILoop* loop = UILoop::Current();
    // Without a backend the size is empty and the maximum fields start from it; the window may
    // overwrite any field.
    const CSize screen = loop && loop->GetBackend() ? loop->GetBackend()->GetScreenSize() : CSize{};
    info.ptMaxSize = {screen.cx, screen.cy};
    info.ptMaxTrackSize = {screen.cx, screen.cy};
    // The message carries the address of a local, so a handler must fill it in during the call and
    // not keep the pointer.
    if (Wnd::IsWindow(window.GetSafeHwnd()))
        window.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LParam>(&info));
    return info;
}

void Wnd::SetRect(const CRect& requested, bool tellPeer)
{
    CRect rect = requested;
    // A top-level window never gets smaller than it allows. A size the window
    // system gave (tellPeer false) is the window's: the peer asks the window
    // system for the least size, and a maximised window may be smaller.
    if (tellPeer && (rect.Width() != m_rect.Width() || rect.Height() != m_rect.Height())) {
        const MINMAXINFO info = GetMinMaxInfo(*this);
        if ((m_style & WS_CHILD) == 0) {
            // The left and top edges stay and the window grows to the right and down: a minimum
            // width of 200 turns left 10, right 110 into left 10, right 210.
            rect.right = rect.left + std::max(rect.Width(), static_cast<int>(info.ptMinTrackSize.x));
            rect.bottom = rect.top + std::max(rect.Height(), static_cast<int>(info.ptMinTrackSize.y));
        }
    }
    // The old rectangle is kept for comparison and the new one stored before any message goes out,
    // so handlers that ask for the position or size get the new values.
    const CRect old = m_rect;
    m_rect = rect;
    if (tellPeer && m_peer)
        m_peer->GeometryChanged();
    // Compares the local copies, not m_rect, because a handler may move the window again during
    // the WM_MOVE call. A plain move sends no WM_SIZE, and a resize at the same corner no WM_MOVE.
    if (old.left != rect.left || old.top != rect.top)
        SendMessage(WM_MOVE, 0, MakeLParam(rect.left, rect.top));
    if (old.Width() != rect.Width() || old.Height() != rect.Height()) {
        const unsigned type = IsZoomed() ? SIZE_MAXIMIZED : IsIconic() ? SIZE_MINIMIZED : SIZE_RESTORED;
        SendMessage(WM_SIZE, type, MakeLParam(rect.Width(), rect.Height()));
    }
}

CPoint Wnd::ScreenOrigin() const
{
    CPoint origin{m_rect.left, m_rect.top};
    // Adds up the offsets of the parents, as each rectangle is relative to the next one up: a
    // child at (5,5) in a panel at (10,20) in a window at (100,100) starts at (115,125). Owners
    // play no part.
    for (const Wnd* parent = m_parent; parent; parent = parent->m_parent) {
        origin.x += parent->m_rect.left;
        origin.y += parent->m_rect.top;
    }
    return origin;
}

CRect Wnd::GetWindowRect() const
{
    const CPoint origin = ScreenOrigin();
    return {origin.x, origin.y, origin.x + m_rect.Width(), origin.y + m_rect.Height()};
}

void Wnd::ClientToScreen(CPoint& point) const
{
    const CPoint origin = ScreenOrigin();
    point = {point.x + origin.x, point.y + origin.y};
}

void Wnd::ClientToScreen(CRect& rect) const
{
    const CPoint origin = ScreenOrigin();
    rect = Offset(rect, origin.x, origin.y);
}

void Wnd::ScreenToClient(CPoint& point) const
{
    const CPoint origin = ScreenOrigin();
    point = {point.x - origin.x, point.y - origin.y};
}

void Wnd::ScreenToClient(CRect& rect) const
{
    const CPoint origin = ScreenOrigin();
    rect = Offset(rect, -origin.x, -origin.y);
}

bool Wnd::ShowWindow(int command)
{
    // Both are read before the switch changes them: one is the answer, the other decides whether a
    // set normal place is due.
    const bool wasVisible = (m_style & WS_VISIBLE) != 0;
    const bool wasNormal = m_showState == ShowState::Normal;
    if (command != SW_HIDE)
        m_showWithoutActivating = command == SW_SHOWNOACTIVATE || command == SW_SHOWNA || command == SW_SHOWMINNOACTIVE;
    switch (command) {
    case SW_HIDE:
        m_style &= ~WS_VISIBLE;
        break;
    case SW_SHOWMAXIMIZED:
        SetShowState(ShowState::Maximized);
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        SetShowState(ShowState::Minimized);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        SetShowState(ShowState::Normal);
        break;
    // The remaining commands, such as SW_SHOW and SW_SHOWNA, only make the window visible, so a
    // maximised or minimised window stays so.
    default:
        m_style |= WS_VISIBLE;
        break;
    }
    // Runs after the bit is cleared and before the peer hears of it, so the focus has already
    // moved on when the backend hides the window.
    if (command == SW_HIDE && wasVisible)
        PassFocusOn(*this, false);
    if (m_peer)
        m_peer->StateChanged();
    // Comes after StateChanged, so the peer has been told of the restore before it is told of the
    // new rectangle.
    if (!wasNormal)
        MoveToSetNormalRect();
    return wasVisible;
}


void Wnd::SetShowState(ShowState state)
{
    // Changing the show state also shows the window, even for a command that minimises it.
    m_style |= WS_VISIBLE;
    m_showState = state;
    // The style tells the show state, as the window system's does.
    m_style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
    m_style |= state == ShowState::Maximized ? WS_MAXIMIZE : state == ShowState::Minimized ? WS_MINIMIZE : 0u;
}

CRect Wnd::GetNormalWindowRect() const
{
    // The order matters: a place set by the program is what the window will go to, so it comes
    // before the one the peer reports.
    if (m_showState == ShowState::Normal)
        return GetWindowRect();
    if (m_setNormalRect)
        return *m_setNormalRect;
    return m_peer ? m_peer->GetNormalRect() : CRect{};
}

void Wnd::SetNormalWindowRect(const CRect& screenRect)
{
    // Stored even for a window shown normally, where MoveToSetNormalRect takes it out again at
    // once.
    m_setNormalRect = screenRect;
    if (m_showState == ShowState::Normal)
        MoveToSetNormalRect();
}

void Wnd::MoveToSetNormalRect()
{
    // Still maximised or minimised, or nothing was set.
    if (m_showState != ShowState::Normal || !m_setNormalRect)
        return;
    // Emptied before the move, because MoveWindow sends messages and a handler could come back
    // here; the place is used once only.
    CRect rect = *std::exchange(m_setNormalRect, std::nullopt);
    // The stored place is in screen coordinates, while a child's rectangle is kept in its
    // parent's.
    if (m_parent)
        m_parent->ScreenToClient(rect);
    MoveWindow(rect);
}

bool Wnd::IsWindowVisible() const
{
    if (GetSafeHwnd() == WndHandle{})
        return false;
    for (const Wnd* window = this; window; window = window->m_parent) {
        if ((window->m_style & WS_VISIBLE) == 0)
            return false;
    }
    return true;
}

bool Wnd::EnableWindow(bool enable)
{
    // Read before the style changes. ModifyStyle tells the peer only when the bit really flips.
    const bool wasDisabled = !IsWindowEnabled();
    ModifyStyle(enable ? WS_DISABLED : 0, enable ? 0 : WS_DISABLED);
    return wasDisabled;
}

void Wnd::SetAlpha(int alpha)
{
    // Out-of-range values are pulled in before the comparison: 300 counts as 255 and causes no
    // peer call on an opaque window.
    alpha = std::clamp(alpha, 0, 255);
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    if (m_peer)
        m_peer->StateChanged();
}

void Wnd::Invalidate(bool erase)
{
    InvalidateRect(GetClientRect(), erase);
}

void Wnd::InvalidateRect(const CRect& rect, bool /*erase*/)
{
    if (GetSafeHwnd() == WndHandle{} || rect.IsRectEmpty())
        return;
    // The model keeps one bounding rectangle of all that waits, while the peer is given just the
    // newly invalid part.
    m_updateRect = Union(m_updateRect, rect);
    if (m_peer)
        m_peer->Invalidate(rect);
}

void Wnd::UpdateWindow()
{
    if (m_peer && !m_updateRect.IsRectEmpty())
        m_peer->Update();
}

void Wnd::Paint(Graphics& graphics)
{
    // Cleared before the handlers run, so an area invalidated from inside OnPaint is kept for the
    // next painting instead of being wiped.
    m_updateRect = {};
    // The answer is not used: OnPaint runs whether or not a background was painted.
    OnEraseBkgnd(graphics);
    OnPaint(graphics);
}

bool Wnd::PostMessage(unsigned message, WParam wParam, LParam lParam) const
{
    UILoop* loop = UILoop::Current();
    // Read once, so the check and the post use the same handle even if the window goes away in
    // between on another thread.
    const WndHandle handle = GetSafeHwnd();
    return loop && handle != WndHandle{} && loop->PostMessage(handle, message, wParam, lParam);
}

LResult Wnd::SendMessage(unsigned message, WParam wParam, LParam lParam)
{
    return GetSafeHwnd() == WndHandle{} ? 0 : WindowProc(message, wParam, lParam);
}

unsigned Wnd::SetTimer(unsigned id, unsigned elapseMs)
{
    UILoop* loop = UILoop::Current();
    // Id 0 is refused because 0 is also the answer for failure.
    if (!loop || id == 0 || !loop->SetTimer(GetSafeHwnd(), id, std::chrono::milliseconds(elapseMs)))
        return 0;
    return id;
}

bool Wnd::KillTimer(unsigned id)
{
    UILoop* loop = UILoop::Current();
    return loop && loop->KillTimer(GetSafeHwnd(), id);
}

Wnd* Wnd::SetFocus()
{
    // Called on an object without a window, this takes the focus away from whichever window has
    // it. SetCapture treats the capture the same way.
    return InputState::SetFocus(GetSafeHwnd() == WndHandle{} ? nullptr : this);
}

Wnd* Wnd::GetFocus()
{
    return InputState::GetFocus();
}

Wnd* Wnd::SetCapture()
{
    return InputState::SetCapture(GetSafeHwnd() == WndHandle{} ? nullptr : this);
}

Wnd* Wnd::GetCapture()
{
    return InputState::GetCapture();
}

bool Wnd::ReleaseCapture()
{
    return InputState::ReleaseCapture();
}

bool Wnd::PreTranslateMessage(Msg& /*message*/)
{
    return false;
}

LResult Wnd::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    LResult result = 0;
    // When OnWndMsg answers false, whatever it left in the result is replaced by the default
    // procedure's.
    if (!OnWndMsg(message, wParam, lParam, result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LResult Wnd::DefWindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == WM_SETICON)
        return SetIcon(wParam, lParam);
    if (message == WM_SYSCOMMAND) {
        if (WndFrame* frame = GetFrame())
            frame->OnSysCommand(*this, static_cast<unsigned>(wParam));
        return 0;
    }
    // A range test over the message numbers between these two. The frame gets to act, but the
    // answer stays 0 either way.
    if (message >= WM_NCMOUSEMOVE && message <= WM_NCLBUTTONDBLCLK) {
        if (WndFrame* frame = GetFrame())
            frame->OnNcMouse(*this, message, static_cast<int>(wParam), PointFromLParam(lParam));
    }
    return 0;
}

WndFrame* Wnd::GetFrame()
{
    // Checked on every call, so a window that stops being framed gets null even though its frame
    // object is still kept. The object is made on first use.
    if (!WndFrame::IsFramed(*this))
        return nullptr;
    if (!m_frame)
        m_frame = std::make_unique<WndFrame>();
    return m_frame.get();
}

LResult Wnd::SetIcon(WParam size, LParam icon)
{
    // The size is used as an index into m_icons, so other values must be turned away here.
    if (size != ICON_SMALL && size != ICON_BIG)
        return 0;
    // The parameter is the address of a shared_ptr, not of an image. It has to be valid only
    // during the call, because the pointer is copied and the window then shares ownership.
    const auto* given = reinterpret_cast<const std::shared_ptr<const Image>*>(icon);
    std::shared_ptr<const Image>& kept = m_icons[size];
    // Only a bare address: the window drops its own hold on that image in the next step, so the
    // answer keeps nothing alive.
    const auto previous = reinterpret_cast<LResult>(kept.get());
    kept = given ? *given : nullptr;
    if (m_peer)
        m_peer->IconChanged();
    return previous;
}

bool Wnd::OnWndMsg(unsigned message, WParam wParam, LParam lParam, LResult& result)
{
    // Rows of the message map come first, so a row for a message keeps the matching virtual
    // handler below from being called.
    if (const MessageMapEntry* entry = GetMessageMap()->Find(MessageMapEntry::Kind::Message, message, 0)) {
        MessageExtra extra{wParam, lParam, 0};
        entry->handler(*this, 0, &extra);
        result = extra.result;
        return true;
    }

    // Unpacked once for all cases, though each reading makes sense only for some messages: for
    // WM_SIZE the point holds width and height, for the mouse a position.
    const CPoint point = PointFromLParam(lParam);
    const auto flags = static_cast<unsigned>(wParam);
    const auto repeatCount = LoWord(static_cast<std::uintptr_t>(lParam));
    const auto keyFlags = HiWord(static_cast<std::uintptr_t>(lParam));
    result = 0;
    switch (message) {
    case WM_CREATE:
        // This is how -1 from OnCreate gets back to Create as the result of SendMessage.
        result = OnCreate();
        return true;
    case WM_DESTROY:
        OnDestroy();
        return true;
    case WM_CLOSE:
        OnClose();
        return true;
    case WM_SIZE:
        OnSize(flags, point.x, point.y);
        return true;
    case WM_MOVE:
        OnMove(point.x, point.y);
        return true;
    case WM_TIMER:
        OnTimer(flags);
        return true;
    case WM_ACTIVATEAPP:
        OnActivateApp(wParam != 0);
        return true;
    case WM_ACTIVATE:
        // The low word is 0 (WA_INACTIVE) when the window stops being active.
        if (LoWord(wParam) != 0)
            InputState::FocusBackInto(*this);
        return true;
    case WM_COMMAND:
        // Here the handler's own answer decides: false sends the message on to DefWindowProc.
        // WM_NOTIFY works alike, and its handler may also fill in the result.
        return OnCommand(wParam, lParam);
    case WM_NOTIFY:
        return OnNotify(wParam, lParam, &result);
    case WM_MOUSEMOVE:
        OnMouseMove(flags, point);
        return true;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return true;
    case WM_LBUTTONDOWN:
        OnLButtonDown(flags, point);
        return true;
    case WM_LBUTTONUP:
        OnLButtonUp(flags, point);
        return true;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(flags, point);
        return true;
    case WM_RBUTTONDOWN:
        OnRButtonDown(flags, point);
        return true;
    case WM_RBUTTONUP:
        OnRButtonUp(flags, point);
        return true;
    case WM_MOUSEWHEEL:
        // The cast to short brings back the sign of the wheel's turn: a high word of 0xFF88
        // becomes -120.
        result = OnMouseWheel(LoWord(wParam), static_cast<short>(HiWord(wParam)), point) ? 1 : 0;
        return true;
    case WM_SETFOCUS:
        // The other window comes as a handle, not a pointer, so one that has been destroyed
        // meanwhile arrives as null.
        OnSetFocus(FromHandle(WndHandle{static_cast<std::uint64_t>(wParam)}));
        return true;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle(WndHandle{static_cast<std::uint64_t>(wParam)}));
        return true;
    case WM_CAPTURECHANGED:
        OnCaptureChanged(FromHandle(WndHandle{static_cast<std::uint64_t>(lParam)}));
        return true;
    case WM_GETDLGCODE:
        result = static_cast<LResult>(OnGetDlgCode());
        return true;
    case WM_KEYDOWN:
        OnKeyDown(flags, repeatCount, keyFlags);
        return true;
    case WM_KEYUP:
        OnKeyUp(flags, repeatCount, keyFlags);
        return true;
    case WM_CHAR:
        OnChar(flags, repeatCount, keyFlags);
        return true;
    default:
        return false;
    }
}

bool Wnd::OnCommand(WParam wParam, LParam /*lParam*/)
{
    // With wParam 0x00010064 the low word gives id 100 and the high word code 1.
    return OnCmdMsg(LoWord(wParam), static_cast<int>(HiWord(wParam)), nullptr, nullptr);
}

bool Wnd::OnNotify(WParam /*wParam*/, LParam lParam, LResult* result)
{
    auto* header = reinterpret_cast<NotifyHeader*>(lParam);
    if (!header)
        return false;
    // Carries the caller's result pointer along, so a command handler can set the answer the
    // sender of the notification gets.
    NotifyExtra extra{header, result};
    return OnCmdMsg(header->idFrom, NotifyCode(header->code), &extra, nullptr);
}

void Wnd::OnUpdateCmdUI(CmdTarget& /*target*/) {}
int Wnd::OnCreate() { return 0; }
void Wnd::OnDestroy() {}
// An override that does not call this keeps the window open, which is how a close can be refused.
void Wnd::OnClose() { DestroyWindow(); }
void Wnd::OnSize(unsigned /*type*/, int /*cx*/, int /*cy*/) {}
void Wnd::OnMove(int /*x*/, int /*y*/) {}
void Wnd::OnTimer(unsigned /*id*/) {}
void Wnd::OnActivateApp(bool /*active*/) {}
void Wnd::OnMouseMove(unsigned /*flags*/, CPoint /*point*/) {}
void Wnd::OnMouseLeave() {}
void Wnd::OnLButtonDown(unsigned /*flags*/, CPoint /*point*/) {}
void Wnd::OnLButtonUp(unsigned /*flags*/, CPoint /*point*/) {}
void Wnd::OnLButtonDblClk(unsigned /*flags*/, CPoint /*point*/) {}
void Wnd::OnRButtonDown(unsigned /*flags*/, CPoint /*point*/) {}
void Wnd::OnRButtonUp(unsigned /*flags*/, CPoint /*point*/) {}
bool Wnd::OnMouseWheel(unsigned /*flags*/, short /*delta*/, CPoint /*point*/) { return false; }
void Wnd::OnSetFocus(Wnd* /*other*/) {}
void Wnd::OnKillFocus(Wnd* /*other*/) {}
void Wnd::OnCaptureChanged(Wnd* /*newCapture*/) {}
unsigned Wnd::OnGetDlgCode() { return 0; }
void Wnd::OnKeyDown(unsigned /*key*/, unsigned /*repeatCount*/, unsigned /*flags*/) {}
void Wnd::OnKeyUp(unsigned /*key*/, unsigned /*repeatCount*/, unsigned /*flags*/) {}
void Wnd::OnChar(unsigned /*character*/, unsigned /*repeatCount*/, unsigned /*flags*/) {}
bool Wnd::OnEraseBkgnd(Graphics& /*graphics*/) { return false; }
void Wnd::OnPaint(Graphics& /*graphics*/) {}
