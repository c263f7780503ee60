#pragma once
#include "platform/ui/Wnd.h"

// The window a kit control tells of its events: its owner, else its parent,
// else (standing alone) the control itself.
inline Wnd& NotifiedWnd(Wnd& control)
{
    if (Wnd* owner = control.GetOwner())
        return *owner;
    return control.GetParent() != nullptr ? *control.GetParent() : control;
}
