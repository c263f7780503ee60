#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class ComboBoxCtrl;
class QtUIHost;
class Wnd;

// The keyboard checks every dialog and popup passes, by keys as the window
// system gives them to the program: Tab and Shift+Tab go round the same
// controls, the control with the keys is drawn with a mark, a drop-down
// opens by its key, moves by the arrows, takes the pick by Enter and closes
// alone by Esc, and afterwards the keys go back where the user was.
// Failures name the window (`name`) and the control (id and caption).
class KeyboardSweep {
public:
    // `keys` is the top-level window the keyboard types into: a dialog
    // itself, or the main window a popup drops from.
    KeyboardSweep(QtUIHost& ui, const Wnd& keys, std::string name);

    // A key pressed and released (modifiers: QtTestInput::kShift, kControl,
    // kAlt) where Qt sends keys, and everything it posted handled.
    void Press(unsigned key, unsigned modifiers = 0) const;

    // The stops a user expects Tab to visit in `window`: each shown,
    // enabled control with WS_TABSTOP in child order (the template's), the
    // controls of inner panels in their place, and a run of radio buttons
    // once, at its checked button.
    static std::vector<Wnd*> TabStops(const Wnd& window);
    // The stops no other stop holds: a control made of parts (a report and
    // the boxes over its rows) is one place of the Tab ring.
    static std::vector<Wnd*> OuterStops(const Wnd& window);
    // The stop that holds the keyboard (a combo box for its edit), or null.
    static Wnd* FocusedStop(const std::vector<Wnd*>& stops);
    // "<id> "<caption>"", or "none".
    static std::string NameOf(const Wnd* window);
    // `window` is `outer` or lies inside it.
    static bool IsWithin(const Wnd* window, const Wnd& outer);

    // From the stop that has the keys (the first one when none has), Tab
    // visits every outer stop of `window` in order and comes back to it;
    // Shift+Tab the same in reverse (Tab may first go through the parts of
    // a control made of parts). At least `least` stops.
    void ExpectTabRing(const Wnd& window, std::size_t least = 1) const;
    // Each stop of `window` is painted otherwise with the keys than
    // without them (its pixels, children included, compared as Tab
    // comes and goes); Tab reaches and leaves every stop.
    void ExpectFocusMarks(const Wnd& window) const;

    // A key with its modifiers.
    struct Chord {
        unsigned key = 0;
        unsigned modifiers = 0;
    };
    // A control that drops something down: a combo's list, a colour
    // picker, a calendar, a size list.
    struct DropDown {
        Wnd* control = nullptr;         // the stop that has the keys
        std::vector<Chord> openKeys;    // each opens it
        std::function<bool()> isOpen;   // the dropped part is shown
        std::function<std::wstring()> value; // what the control holds
        bool movable = true;            // more than one choice
    };
    // The drop-downs among the stops of `window` this sweep knows by
    // itself: its combo boxes (F4 and Alt+Down).
    static std::vector<DropDown> DropDownsOf(const Wnd& window);
    static DropDown OfCombo(ComboBoxCtrl& combo);
    // Tab reaches the drop-down; each open key opens it and Esc closes it
    // alone, the value kept and `window` still shown; an arrow and Enter
    // take another value (Down, else Up at the end), the keys staying on
    // the control.
    void ExpectDropDownByKeys(const DropDown& dropDown, const Wnd& window) const;
    void ExpectDropDownsByKeys(const Wnd& window) const;

    // A combo's dropped list shows a row for each item, up to kMaxRows or
    // as many as fit between the box and the screen's edge, and lies on
    // the screen. The list must be open.
    static constexpr int kMaxRows = 30;
    void ExpectDroppedListShowsItems(ComboBoxCtrl& combo) const;

    // Once the window closed, the keys are back in `underneath` (the window
    // the user worked in, or a window inside it): Qt's active window is its
    // top-level window (or one shown without activation, which a window
    // manager leaves inactive) and the focus lies within it.
    void ExpectKeysBackIn(Wnd& underneath) const;

    const std::string& Name() const { return m_name; }

private:
    // Tab until `stop` has the keys; false when the ring never gets there.
    bool TabTo(const Wnd& window, const Wnd& stop) const;
    // Tab (or Shift+Tab) until the keys leave the stop `from`; the stop
    // that has them then.
    Wnd* TabOut(const std::vector<Wnd*>& stops, const Wnd* from, bool backwards) const;

    QtUIHost& m_ui;
    const Wnd& m_keys;
    std::string m_name;
};
