#pragma once
#include "platform/ui/WindowMessages.h"

// How a child control that paints itself asks its parent for the
// background behind it: WM_KIT_CANPAINTCHILDBACKGROUND answers non-zero
// when the parent can; then WM_KIT_PAINTCHILDBACKGROUND (wParam: the child's
// handle, lParam: the child's Graphics*) answers non-zero when it painted.
// Otherwise the child paints its own background.
constexpr unsigned WM_KIT_CANPAINTCHILDBACKGROUND = WM_USER + 50;
constexpr unsigned WM_KIT_PAINTCHILDBACKGROUND = WM_USER + 51;
