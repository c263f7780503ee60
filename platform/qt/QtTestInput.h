#pragma once
#include "platform/ui/CursorShape.h"
#include "platform/util/Geometry.h"

#include <filesystem>
#include <string>

class Wnd;

// Input as the window system delivers it, for tests outside this folder that
// must not include Qt: events go to the widget Qt finds under the point, so a
// window lying over another takes them as it would on screen.
class QtTestInput {
public:
    // The window whose widget Qt finds at `point` (client coordinates of
    // `top`; `top` itself where no child lies), or null outside it.
    static Wnd* WindowAt(const Wnd& top, CPoint point);
    // The top-level window Qt holds active, the one the keyboard types
    // into (a key for it goes there with PressChordInFocus); null when none.
    static Wnd* ActiveWindow();
    // A left-button press and release at `point` of `top`'s client area.
    static bool ClickAt(const Wnd& top, CPoint point);
    // The left button pressed at `from`, the mouse moved to `to` and the
    // button released there, as Qt delivers them: all to the pressed widget.
    static bool DragTo(const Wnd& top, CPoint from, CPoint to);
    // A double click there as Qt delivers it: press, release, double click,
    // release.
    static bool DoubleClickAt(const Wnd& top, CPoint point);
    // A key pressed and released in `top`, typing `text` (empty for keys
    // such as Enter, Escape or Backspace), sent where Qt sends keys: the
    // widget with Qt's focus, else `top`'s.
    static bool PressKeyInFocus(const Wnd& top, unsigned virtualKey, const std::wstring& text = {});
    // A key pressed with modifiers held (the bits below), the same way, as
    // Qt gives it: Shift+Tab is Qt's Backtab, Alt+letter types the letter.
    static constexpr unsigned kShift = 1;
    static constexpr unsigned kControl = 2;
    static constexpr unsigned kAlt = 4;
    static bool PressChordInFocus(const Wnd& top, unsigned virtualKey, unsigned modifiers);
    // Each character as a key of its own, the same way.
    static bool TypeTextInFocus(const Wnd& top, const std::wstring& text);
    // The pixels of `area` (client coordinates of the top-level window
    // `top`) that the screen shows otherwise than `top` painted afresh from
    // its state now: a screen that lags behind. -1 when Qt does not show it.
    static int CountStalePixels(const Wnd& top, const CRect& area);
    // The same with the right button; the release may run a context menu's
    // loop until the menu closes.
    static bool RightClickAt(const Wnd& top, CPoint point);
    // A key pressed and released on `window`, as the keyboard gives it to
    // the window with the focus: WM_KEYDOWN, WM_CHAR of the character it
    // types (a letter in lower case, a digit, space, Enter, Tab, Backspace,
    // Esc), WM_KEYUP. `virtualKey` is a letter, a digit, F1..F12 or a key
    // the program knows (VK_*); false for another key or no window.
    static bool PressKey(const Wnd& window, unsigned virtualKey);
    // The window manager maximises the top-level window `top`, or restores
    // it, as the button on its title bar does: the window system keeps the
    // window's place when it maximises it and restores it there.
    static bool MaximizeBySystem(const Wnd& top, bool maximize);
    // The mouse moved to `point` of `top`'s client area with no button down.
    static bool MoveMouseTo(const Wnd& top, CPoint point);
    // The mouse went off the window onto another one (a menu opened over
    // it), as the window system tells it.
    static bool MoveMouseOut(const Wnd& window);
    // The cursor the widget Qt finds at `point` shows.
    static CursorShape CursorAt(const Wnd& top, CPoint point);
    // Keys as the window system gives them to the active window `top`
    // (whatever holds the focus inside the program): each character of
    // `text` pressed and released.
    static bool TypeText(const Wnd& top, const std::wstring& text);
    // Asks `window` for its tooltip at `point` (its client coordinates) and
    // returns the text Qt shows; empty when none is shown.
    static std::wstring ToolTipAt(const Wnd& window, CPoint point);
    // The text of the tooltip shown now; empty when none is shown.
    static std::wstring ShownToolTipText();
    // Saves the tooltip shown now as a PNG; false when none is shown.
    static bool SaveToolTipScreenshot(const std::filesystem::path& file);
};
