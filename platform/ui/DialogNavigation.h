#pragma once
#include <string>
#include <vector>

class Wnd;

// How the keyboard moves between a dialog's controls: tab stops in child
// order, and groups that start at a control with WS_GROUP. A dialog made of
// inner panels (child dialogs, or controls hosting them) is one ring: the
// tab stops of every shown child, at any depth, in child order.
class DialogNavigation {
public:
    // The next (or previous) visible, enabled control with WS_TABSTOP after
    // the window holding `from` (null: from the start), wrapping around;
    // null when none. The innermost stop holding `from` (the combo box of
    // its edit) is where the keyboard already is, never the next stop; a
    // stop holding stops of its own (a report and the boxes over its
    // cells) comes before them either way.
    static Wnd* NextTabStop(const Wnd& dialog, const Wnd* from, bool backwards);
    // The first shown control whose caption underlines `letter` ("&Tak":
    // T, either case), or null.
    static Wnd* WithMnemonic(const Wnd& dialog, wchar_t letter);
    // The letter after a single '&' of a caption, upper case; 0 without.
    static wchar_t MnemonicOf(const std::wstring& text);
    // The controls of `control`'s group, in child order.
    static std::vector<Wnd*> GroupOf(const Wnd& control);
    // The radio buttons next to each other around `control` within its
    // group, in child order: the one stop that Tab visits and leaves. Empty
    // when `control` is no radio button.
    static std::vector<Wnd*> RadioGroupOf(const Wnd& control);
    // The child of `dialog` that holds `window` (the window itself when it
    // is a child), or null.
    static Wnd* ChildHolding(const Wnd& dialog, Wnd* window);
};
