#include "platform/ui/InputState.h"

#include "platform/ui/IUIBackend.h"
#include "platform/ui/IWndPeer.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include <bitset>
#include <cstdint>
#include <unordered_map>

namespace {

struct State {
    WndHandle focus{};
    WndHandle capture{};
    // By top-level window: the window in it that had the focus when the
    // focus left it.
    std::unordered_map<std::uint64_t, WndHandle> lastFocus;
    std::bitset<256> keys;
    CPoint cursor;
};

State& TheState()
{
    static State state;
    return state;
}

Wnd* Exchange(WndHandle& slot, Wnd* window)
{
    Wnd* previous = Wnd::FromHandle(slot);
    slot = window ? window->GetSafeHwnd() : WndHandle{};
    return previous;
}

LParam HandleParam(const Wnd* window)
{
    return window ? static_cast<LParam>(window->GetSafeHwnd()) : 0;
}

// A mouse message's point moved from `from`'s client area into `to`'s.
// The wheel's point is in screen coordinates already.
// The mouse message's point on the screen (the wheel's is there already).
CPoint ScreenPoint(const Msg& message, const Wnd& target)
{
    CPoint point = PointFromLParam(message.lParam);
    if (message.message != WM_MOUSEWHEEL)
        target.ClientToScreen(point);
    return point;
}

LParam MovePoint(const Msg& message, const Wnd& from, const Wnd& to)
{
    if (message.message == WM_MOUSEWHEEL)
        return message.lParam;
    CPoint point = PointFromLParam(message.lParam);
    from.ClientToScreen(point);
    to.ScreenToClient(point);
    return MakeLParam(point.x, point.y);
}

// Whether `top` is a caption-less popup (a drop-down) that `owner` owns,
// directly or through other windows.
bool IsDropDownOf(Wnd* top, const Wnd* owner)
{
    const unsigned style = top->GetStyle();
    if (!(style & WS_POPUP) || (style & WS_CAPTION) == WS_CAPTION)
        return false;
    for (const Wnd* up = top->GetOwner(); up; up = up->GetOwner())
        if (up == owner)
            return true;
    return false;
}

// Keys go to the focus window when it is in the window that got them (the
// window system gives keys to the active window), or in a drop-down of that
// window (drop-downs open without being activated), and while a modal loop
// or a capture holds the input, where the focus is the modal window's.
bool KeysGoToFocus(WndHandle receiver, bool inModalLoop)
{
    const State& state = TheState();
    Wnd* focus = Wnd::FromHandle(state.focus);
    Wnd* target = Wnd::FromHandle(receiver);
    if (!focus || !target)
        return false;
    if (inModalLoop || Wnd::IsWindow(state.capture))
        return true;
    Wnd* focusTop = focus->GetTopLevelParent();
    Wnd* targetTop = target->GetTopLevelParent();
    return focusTop == targetTop || (focusTop && IsDropDownOf(focusTop, targetTop));
}

} // namespace

Wnd* InputState::SetFocus(Wnd* window)
{
    State& state = TheState();
    Wnd* previous = Wnd::FromHandle(state.focus);
    if (previous == window)
        return previous;
    if (previous && (!window || window->GetTopLevelParent() != previous->GetTopLevelParent()))
        state.lastFocus[static_cast<std::uint64_t>(previous->GetTopLevelParent()->GetSafeHwnd())] =
            previous->GetSafeHwnd();
    // No window has the focus while the old one hears of its loss; its
    // handler may give the focus elsewhere, and then that one keeps it.
    state.focus = {};
    if (previous)
        previous->SendMessage(WM_KILLFOCUS, static_cast<WParam>(HandleParam(window)));
    if (state.focus != WndHandle{} || !window || !Wnd::IsWindow(window->GetSafeHwnd()))
        return previous;
    state.focus = window->GetSafeHwnd();
    window->SendMessage(WM_SETFOCUS, static_cast<WParam>(HandleParam(previous)));
    return previous;
}

Wnd* InputState::GetFocus()
{
    return Wnd::FromHandle(TheState().focus);
}

Wnd* InputState::SetCapture(Wnd* window)
{
    Wnd* previous = Exchange(TheState().capture, window);
    if (previous && previous != window)
        previous->SendMessage(WM_CAPTURECHANGED, 0, HandleParam(window));
    return previous;
}

Wnd* InputState::GetCapture()
{
    return Wnd::FromHandle(TheState().capture);
}

bool InputState::ReleaseCapture()
{
    if (!GetCapture())
        return false;
    SetCapture(nullptr);
    return true;
}

void InputState::Forget(const Wnd& window)
{
    State& state = TheState();
    if (state.focus == window.GetSafeHwnd())
        state.focus = {};
    if (state.capture == window.GetSafeHwnd())
        state.capture = {};
    state.lastFocus.erase(static_cast<std::uint64_t>(window.GetSafeHwnd()));
}

void InputState::FocusBackInto(Wnd& top)
{
    const unsigned style = top.GetStyle();
    if (top.GetParent() || !top.IsWindowVisible() || ((style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION))
        return;
    if (Wnd* focus = GetFocus()) {
        Wnd* focusTop = focus->GetTopLevelParent();
        if (focusTop == &top || IsDropDownOf(focusTop, &top))
            return;
    }
    Wnd* heir = LastFocusIn(top);
    SetFocus(heir ? heir : &top);
}

Wnd* InputState::LastFocusIn(Wnd& top)
{
    const State& state = TheState();
    const auto remembered = state.lastFocus.find(static_cast<std::uint64_t>(top.GetSafeHwnd()));
    Wnd* heir = remembered == state.lastFocus.end() ? nullptr : Wnd::FromHandle(remembered->second);
    if (!heir || heir->GetTopLevelParent() != &top || !heir->IsWindowVisible() || !heir->IsWindowEnabled())
        return nullptr;
    return heir;
}

bool InputState::IsKeyDown(unsigned key)
{
    return key < 256 && TheState().keys.test(key);
}

bool InputState::IsKeyMessage(unsigned message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR || message == WM_SYSKEYDOWN ||
           message == WM_SYSKEYUP;
}

void InputState::FollowModifiers(bool control, bool shift, bool alt)
{
    std::bitset<256>& keys = TheState().keys;
    keys.set(VK_CONTROL, control);
    keys.set(VK_MENU, alt);
    if (shift == keys.test(VK_SHIFT))
        return;
    for (unsigned key : {VK_SHIFT, VK_LSHIFT, VK_RSHIFT})
        keys.set(key, shift);
}

CPoint InputState::GetCursorPos()
{
    // A key may open a window at the pointer before any mouse message came.
    const UILoop* loop = UILoop::Current();
    if (const IUIBackend* backend = loop ? loop->GetBackend() : nullptr)
        if (const std::optional<CPoint> pointer = backend->GetPointerPos())
            return *pointer;
    return TheState().cursor;
}

bool InputState::IsMouseMessage(unsigned message)
{
    return (message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP) || message == WM_MOUSEWHEEL;
}

Msg InputState::Route(const Msg& message, bool inModalLoop)
{
    State& state = TheState();
    Msg routed = message;
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN || message.message == WM_KEYUP ||
        message.message == WM_SYSKEYUP) {
        const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
        if (message.wParam < 256)
            state.keys.set(message.wParam, down);
        if (message.wParam == VK_SHIFT) {
            // Which Shift: the scan code when the window system gave one,
            // else either counts as both.
            const unsigned scan = (static_cast<unsigned>(message.lParam) >> 16) & 0xFFu;
            if (scan != kScanRightShift)
                state.keys.set(VK_LSHIFT, down);
            if (scan != kScanLeftShift)
                state.keys.set(VK_RSHIFT, down);
        }
    }
    if (IsKeyMessage(message.message)) {
        if (KeysGoToFocus(message.hwnd, inModalLoop))
            routed.hwnd = state.focus;
    } else if (IsMouseMessage(message.message)) {
        Wnd* capture = Wnd::FromHandle(state.capture);
        Wnd* target = Wnd::FromHandle(message.hwnd);
        if (target)
            state.cursor = ScreenPoint(message, *target);
        if (capture && target && capture != target) {
            routed.hwnd = state.capture;
            routed.lParam = MovePoint(message, *target, *capture);
        }
    }
    return routed;
}

void InputState::Activate(Wnd& top)
{
    if (IWndPeer* peer = top.GetParent() ? nullptr : top.GetPeer())
        peer->Activate();
}
