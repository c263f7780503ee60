#pragma once
#include "platform/res/DialogTemplate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Wnd;

// Turns a template's controls into windows: the class name into a control
// object, the style names into WS_* and class style flags. Controls are
// child windows, visible and (all but static texts and group boxes) tab
// stops unless the template says "!WS_VISIBLE" or "!WS_TABSTOP".
class DialogControlFactory {
public:
    using Maker = std::function<std::unique_ptr<Wnd>()>;

    // A control of a class name, or null for a name nobody made known.
    static std::unique_ptr<Wnd> Make(const std::string& className);
    // Makes a class name known (library controls register theirs).
    static void Register(const std::string& className, Maker maker);

    // The window style of a control; unknown names are ignored and listed
    // in `unknown`.
    static unsigned ControlStyle(const DialogControlTemplate& control, std::vector<std::string>& unknown);
    // The window style of the dialog itself; WS_POPUP | WS_CAPTION |
    // WS_SYSMENU when the template names none.
    static unsigned DialogStyle(const std::vector<std::string>& names, std::vector<std::string>& unknown);
};
