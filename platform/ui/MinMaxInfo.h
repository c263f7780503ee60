#pragma once
#include "platform/util/Geometry.h"

class Wnd;

constexpr unsigned WM_GETMINMAXINFO = 0x0024;

// WM_GETMINMAXINFO: the window layer asks a window (lParam: MINMAXINFO*)
// before its size changes and whenever the window system shows it; the
// window may change the sizes it is given.
struct MINMAXINFO {
    CPoint ptReserved;
    CPoint ptMaxSize;
    CPoint ptMaxPosition;
    CPoint ptMinTrackSize;
    CPoint ptMaxTrackSize;
};

// The window's answer to WM_GETMINMAXINFO, asked with the defaults: no
// least size, the screens' size (from the window system, else none) as
// the largest.
MINMAXINFO GetMinMaxInfo(Wnd& window);
