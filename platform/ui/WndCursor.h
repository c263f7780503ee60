#pragma once
#include "platform/ui/CursorShape.h"

class Wnd;

// The mouse pointer's shape over a window (not over its children): the window
// sets it, the window system's backend shows it. A window that sets none
// shows the arrow. UI thread only.
class WndCursor {
public:
    // No effect before the window is created.
    static void Set(Wnd& window, CursorShape shape);
    static CursorShape Get(const Wnd& window);
};
