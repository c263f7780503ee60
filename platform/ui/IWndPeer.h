#pragma once
#include "platform/ui/CursorShape.h"
#include "platform/util/Geometry.h"

// The window system's side of one created Wnd: the window layer tells it
// every change of the model, and it shows the change. Made by the UI
// backend when the window is created, dropped when it is destroyed.
class IWndPeer {
public:
    virtual ~IWndPeer() = default;

    // Rectangle, text, visibility or show state, enabled state or style.
    virtual void GeometryChanged() = 0;
    virtual void TextChanged() = 0;
    // The small or big icon (Wnd::GetIcon).
    virtual void IconChanged() = 0;
    virtual void StateChanged() = 0;
    // The window moved in its siblings' z-order.
    virtual void ZOrderChanged() = 0;
    // The window moved into another parent (on top of its new siblings).
    virtual void ParentChanged() {}
    // A shown top-level window is to be the active one, the one the window
    // system gives the keyboard.
    virtual void Activate() {}
    // The part of the window that shows (Wnd::GetWindowRgn) changed.
    virtual void RegionChanged() {}
    // `rect` (client coordinates) needs painting.
    virtual void Invalidate(const CRect& rect) = 0;
    // Paints what needs painting now.
    virtual void Update() = 0;
    // The window's tooltip at `point` (client coordinates, where the mouse
    // rests) may have changed: a shown tooltip is asked again there.
    virtual void ToolTipChanged(CPoint /*point*/) {}
    // The window set the shape the mouse pointer shows over it (Wnd::SetCursor).
    virtual void CursorChanged(CursorShape /*shape*/) {}
    // A top-level window's place for when it is restored, kept by the window
    // system while it is maximised or minimised (screen coordinates); empty
    // when it keeps none.
    virtual CRect GetNormalRect() const { return {}; }
};
