#pragma once
#include "platform/ui/MessageMap.h"

class Control;

// What a kit control sends with WM_NOTIFY: the header, then the control
// itself, so that handlers can read a gallery's selection or an edit's text.
struct ControlNotifyHeader : NotifyHeader {
    Control* control = nullptr;
};
