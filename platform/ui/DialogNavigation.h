#pragma once
#include <vector>

class Wnd;

// How the keyboard moves between a dialog's controls: tab stops in child
// order, and groups that start at a control with WS_GROUP.
class DialogNavigation {
public:
    // The next (or previous) visible, enabled control with WS_TABSTOP after
    // `from` (null: from the start), wrapping around; null when none.
    static Wnd* NextTabStop(const Wnd& dialog, const Wnd* from, bool backwards);
    // The controls of `control`'s group, in child order.
    static std::vector<Wnd*> GroupOf(const Wnd& control);
    // The child of `dialog` that holds `window` (the window itself when it
    // is a child), or null.
    static Wnd* ChildHolding(const Wnd& dialog, Wnd* window);
};
