#pragma once
#include "platform/util/Geometry.h"

class Graphics;
class RibbonControlPopupEx;
class Wnd;

// Told when the popup of a managed control drops down and when it closes.
class IEventObserver {
public:
    virtual ~IEventObserver() = default;
    virtual void OnPopupShown() {}
    virtual void OnPopupClosed() {}
};

// Makes and feeds the window that a ribbon popup control drops down
// (RibbonControlPopupEx): the window is made as a child of the drop-down
// when it first opens, or again when its window is gone, and refreshed at
// every drop-down. Lives as long as the control it serves. UI thread only.
class PopupWindowManager {
public:
    virtual ~PopupWindowManager() = default;

    // While true, keys pass the popup untouched, Esc included.
    virtual bool IsForwardingKeyHookToNextHookRequired() { return false; }
    // Whether a screen point outside the drop-down still belongs to it, so
    // that a press there does not close it.
    virtual bool OnMouseHitTest(CPoint /*screenPoint*/) { return false; }
    // The drop-down has been placed and shown.
    virtual void OnWindowPoped() {}

    // Makes the window object as a child of `parent`; false when it fails.
    virtual bool CreateWindowObj(Wnd* parent) = 0;
    virtual Wnd* GetWindowObj() = 0;
    // Called at every drop-down, after the window exists.
    virtual void UpdateWindowObjData() = 0;
    // May be null.
    virtual IEventObserver* GetWindowEventObserver() = 0;
    // Paints the drop-down's background; false leaves the kit's own.
    virtual bool FillWindowObjBackground(Graphics& /*graphics*/) { return false; }
    // The control the manager serves has been made.
    virtual void OnRibbonPopupControlCreated(RibbonControlPopupEx* /*control*/) {}
};
