#pragma once
#include "platform/ui/Msg.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/Geometry.h"

class Wnd;

// The UI thread's input state: the window with the keyboard focus, the
// window that captured the mouse, and which keys are held. The UI loop
// routes input through it: key messages go to the focus window, mouse
// messages to the capturing window (in its client coordinates, also outside
// its rectangle). UI thread only.
class InputState {
public:
    // Both answer the window that had it before, or null. WM_KILLFOCUS goes
    // to the old window (wParam: the new one's handle), then WM_SETFOCUS to
    // the new one (wParam: the old one's). Null takes the focus away.
    static Wnd* SetFocus(Wnd* window);
    static Wnd* GetFocus();
    // WM_CAPTURECHANGED (lParam: the new capture's handle) goes to the window
    // that loses the capture.
    static Wnd* SetCapture(Wnd* window);
    static Wnd* GetCapture();
    static bool ReleaseCapture();

    // A destroyed window keeps neither focus nor capture; no message is sent.
    static void Forget(const Wnd& window);
    // The window system made the top-level window `top` the active one: the
    // focus goes back to the window that last had it in `top` (the
    // keyboard leaving a window remembers where it was), else to `top`
    // itself; nothing changes while the focus lies in `top` or in a
    // drop-down of it, and a caption-less popup takes nothing this way.
    static void FocusBackInto(Wnd& top);
    // The shown, enabled window that last had the focus in the top-level
    // window `top` before the keyboard left it; null when none.
    static Wnd* LastFocusIn(Wnd& top);
    // Asks the window system to make the shown top-level window `top` the
    // active one (its activation then takes the focus back into it).
    static void Activate(Wnd& top);

    // Whether a key (VK_*) is held, as the key messages routed so far said.
    // VK_LSHIFT and VK_RSHIFT follow the Shift key's scan code; without one
    // a Shift counts as both.
    static bool IsKeyDown(unsigned key);
    static bool IsLeftShiftPressed() { return IsKeyDown(VK_LSHIFT); }
    // The window system's word on Ctrl, Shift and Alt, carried by its other
    // key and mouse events: a modifier let go or pressed while another
    // program had the keyboard is neither stuck nor missed. A Shift that
    // comes this way counts as both.
    static void FollowModifiers(bool control, bool shift, bool alt);
    // Where the mouse was (screen coordinates) at the last mouse message
    // routed.
    static CPoint GetCursorPos();

    // The message as it is to be delivered: retargeted to the focus or the
    // capture, the key state updated. Keys go to the focus when it lies in
    // the receiver's top-level window, or while a modal loop or a capture
    // holds the input; otherwise to the receiver.
    static Msg Route(const Msg& message, bool inModalLoop);

    static bool IsKeyMessage(unsigned message);
    static bool IsMouseMessage(unsigned message);
};
