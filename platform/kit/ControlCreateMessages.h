#pragma once
class CommandBar;
class Control;

// Messages the kit sends to its command bars' site while it fills a bar
// from a menu: before each control is made (lParam: ControlCreateRequest*,
// a true answer with a control in the request puts that control in place
// of the kit's own), and after it was made (lParam: ControlCreatedNotice*).
constexpr unsigned WM_KIT_BEFORECREATECONTROL = 0x285E;
constexpr unsigned WM_KIT_AFTERCREATECONTROL = 0x285F;

struct ControlCreatedNotice {
    unsigned id = 0;
    CommandBar* bar = nullptr;
    Control* control = nullptr;
};
