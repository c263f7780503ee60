/*
 * Drives a window with key presses and checks that it can be used without a mouse: Tab goes round
 * its controls, the focus shows, drop-downs open, cancel and pick, and the keys come back to the
 * window underneath. The checks collect the controls that take Tab from the window tree, send keys
 * through one helper, and map the focused window back to one of those controls by walking up its
 * parents. Focus is shared state: a check starts from where the last one left it, and the keys
 * move it on.
 */
#include "app/tests/KeyboardSweep.h"

#include "app/tests/OffscreenTestSupport.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/qt/QtScreenLayout.h"
#include "platform/qt/QtTestInput.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"
#include "platform/util/TextHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <set>

namespace {

// Null and non-button windows give false, because dynamic_cast then yields null. A true result is
// what makes the static_cast to ButtonCtrl in CollectStops valid.
bool IsRadio(const Wnd* window)
{
    const auto* button = dynamic_cast<const ButtonCtrl*>(window);
    return button && button->IsRadioButton();
}

// Goes through the children depth first, in child order. A hidden or disabled child is skipped
// with everything inside it. A run of neighbouring radio buttons counts as one stop, the checked
// button or else the first, whether or not it has WS_TABSTOP: an edit box, radios A and B with B
// checked, then a push button give edit, B, push button.
void CollectStops(const Wnd& window, std::vector<Wnd*>& stops)
{
    const std::vector<Wnd*>& children = window.GetChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        Wnd* child = children[i];
        if (!(child->GetStyle() & WS_VISIBLE) || !child->IsWindowEnabled())
            continue;
        if (IsRadio(child)) {
            Wnd* stop = child;
            for (; i < children.size() && IsRadio(children[i]); ++i)
                if (static_cast<ButtonCtrl*>(children[i])->GetCheck() == BST_CHECKED)
                    stop = children[i];
            stops.push_back(stop);
            // The inner loop ends on the first child after the group, and the outer ++i would skip
            // it. With radios at 1 and 2, i ends at 3, goes back to 2, and the outer loop then
            // visits 3.
            --i;
            continue;
        }
        if (child->GetStyle() & WS_TABSTOP)
            stops.push_back(child);
        // A control goes in before its own parts, so the list can hold both a control and stops
        // nested in it; OuterStops removes the nested ones.
        CollectStops(*child, stops);
    }
}

// The window's pixels, its children included, as Qt shows them.
std::vector<std::uint32_t> Painted(const Wnd& window)
{
    const CRect client = window.GetClientRect();
    // An empty client area still gets a surface of one pixel by one.
    QtImageSurface surface(std::max(1, client.Width()), std::max(1, client.Height()));
    // Two failed paints give equal empty vectors, so the comparison in ExpectFocusMarks fails
    // instead of passing unnoticed.
    if (!surface.PaintWindow(window))
        return {};
    const Image image = surface.GetImage(std::max(1, client.Width()), std::max(1, client.Height()));
    return {image.Bits(), image.Bits() + static_cast<std::ptrdiff_t>(image.GetWidth()) * image.GetHeight()};
}

} // namespace

KeyboardSweep::KeyboardSweep(QtUIHost& ui, const Wnd& keys, std::string name)
    : m_ui(ui), m_keys(keys), m_name(std::move(name))
{
}

// Posted work is drained before returning, so callers can read the focus or the drop-down state
// straight after a press. A key that is not accepted is recorded as a failure, but the sweep goes
// on.
void KeyboardSweep::Press(unsigned key, unsigned modifiers) const
{
    EXPECT_TRUE(QtTestInput::PressChordInFocus(m_keys, key, modifiers)) << m_name << ": key " << key;
    OffscreenUI::DrainPosted(m_ui);
}

std::vector<Wnd*> KeyboardSweep::TabStops(const Wnd& window)
{
    std::vector<Wnd*> stops;
    CollectStops(window, stops);
    return stops;
}

// Finds the nearest stop at or above the focused window, so focus in a part of a control counts as
// the control. The list decides the answer: with nested stops in it the inner one wins, with
// OuterStops the outer one. Null means the focus is nowhere or outside all the stops.
Wnd* KeyboardSweep::FocusedStop(const std::vector<Wnd*>& stops)
{
    for (Wnd* window = Wnd::GetFocus(); window; window = window->GetParent())
        if (std::ranges::find(stops, window) != stops.end())
            return window;
    return nullptr;
}

std::string KeyboardSweep::NameOf(const Wnd* window)
{
    return window ? std::to_string(window->GetDlgCtrlID()) + " \"" + TextHelper::ToUtf8(window->GetWindowText()) + "\""
                  : std::string("none");
}

// A window counts as within itself and null is within nothing, so the result of Wnd::GetFocus()
// can be passed unchecked.
bool KeyboardSweep::IsWithin(const Wnd* window, const Wnd& outer)
{
    for (; window; window = window->GetParent())
        if (window == &outer)
            return true;
    return false;
}

// Keeps the stops that have no other stop among their ancestors. A report listed with two boxes
// inside it leaves just the report.
std::vector<Wnd*> KeyboardSweep::OuterStops(const Wnd& window)
{
    const std::vector<Wnd*> stops = TabStops(window);
    std::vector<Wnd*> outer;
    for (Wnd* stop : stops)
        if (std::ranges::none_of(stops, [&](const Wnd* other) { return other != stop && IsWithin(stop, *other); }))
            outer.push_back(stop);
    return outer;
}

Wnd* KeyboardSweep::TabOut(const std::vector<Wnd*>& stops, const Wnd* from, bool backwards) const
{
    // A control made of parts (a report with boxes over its rows) takes
    // Tab from part to part before the keys leave it.
    constexpr int kMostParts = 40;
    // If the focus is not at from to begin with, no key is pressed and its present place is
    // returned. If it is still there after the last allowed press, from itself comes back, which
    // the caller sees as the wrong control.
    Wnd* at = FocusedStop(stops);
    for (int part = 0; part < kMostParts && at == from; ++part) {
        Press(VK_TAB, backwards ? QtTestInput::kShift : 0);
        at = FocusedStop(stops);
    }
    return at;
}

void KeyboardSweep::ExpectTabRing(const Wnd& window, std::size_t least) const
{
    const std::vector<Wnd*> stops = OuterStops(window);
    ASSERT_GE(stops.size(), least) << m_name << ": too few controls take the keys";
    // With least at 0 an empty list passes the assertion, and front() below needs at least one
    // element.
    if (stops.empty())
        return;
    const auto start = std::ranges::find(stops, FocusedStop(stops));
    if (start == stops.end())
        stops.front()->SetFocus();
    const std::size_t first = start == stops.end() ? 0 : static_cast<std::size_t>(start - stops.begin());
    const std::size_t count = stops.size();
    for (const bool backwards : {false, true}) {
        // A lone control must get the focus back after one Tab; TabOut would keep pressing, since
        // the focus never leaves from.
        if (count == 1) {
            Press(VK_TAB, backwards ? QtTestInput::kShift : 0);
            EXPECT_EQ(FocusedStop(stops), stops.front()) << m_name << ": Tab lost the one control";
            continue;
        }
        for (std::size_t step = 1; step <= count; ++step) {
            // Adding count before subtracting keeps the unsigned index from going below zero. With
            // 3 stops and first at 1, forwards visits 1, 2, 0, 1 and backwards 1, 0, 2, 1. Each
            // direction makes a full turn, so the second begins where the first ended.
            const Wnd* from = stops[(first + (backwards ? count - step + 1 : step - 1)) % count];
            const Wnd* expected = stops[(first + (backwards ? count - step : step)) % count];
            const Wnd* at = TabOut(stops, from, backwards);
            ASSERT_EQ(at, expected) << m_name << (backwards ? ", Shift+Tab " : ", Tab ") << step << ": at "
                                    << NameOf(at) << ", not " << NameOf(expected);
        }
    }
}

// Paints each stop while it has the focus, tabs away, paints it again and expects a different
// picture.
void KeyboardSweep::ExpectFocusMarks(const Wnd& window) const
{
    const std::vector<Wnd*> stops = TabStops(window);
    if (stops.size() < 2)
        return; // with one stop the keys never leave it
    if (!FocusedStop(stops))
        stops.front()->SetFocus();
    std::set<const Wnd*> checked;
    // A control may take several Tabs for its parts, so up to four presses per stop are allowed
    // before the sweep gives up.
    for (std::size_t press = 0; press < 4 * stops.size() && checked.size() < stops.size(); ++press) {
        Wnd* stop = FocusedStop(stops);
        ASSERT_NE(stop, nullptr) << m_name << ": the keys left the window";
        // Pending events are handled first, so that the picture with the focus is not taken before
        // the control has settled.
        m_ui.ProcessEvents(std::chrono::milliseconds(0));
        const std::vector<std::uint32_t> withKeys = Painted(*stop);
        Press(VK_TAB);
        // While the focus is still in the same stop there is no picture without it to compare; a
        // stop already compared is just passed through.
        if (FocusedStop(stops) == stop || checked.contains(stop))
            continue;
        checked.insert(stop);
        EXPECT_NE(Painted(*stop), withKeys) << m_name << ": " << NameOf(stop) << " with the keys looks as without them";
    }
    for (const Wnd* stop : stops)
        EXPECT_TRUE(checked.contains(stop)) << m_name << ": Tab never left " << NameOf(stop);
}

// The lambdas hold the combo by reference, so the result must not outlive it. A combo with fewer
// than two items is not movable, as no pick could change its value.
KeyboardSweep::DropDown KeyboardSweep::OfCombo(ComboBoxCtrl& combo)
{
    return {&combo,
            {{VK_F4, 0}, {VK_DOWN, QtTestInput::kAlt}},
            [&combo] { return combo.GetDroppedState(); },
            [&combo] { return combo.GetWindowText(); },
            combo.GetCount() > 1};
}

std::vector<KeyboardSweep::DropDown> KeyboardSweep::DropDownsOf(const Wnd& window)
{
    std::vector<DropDown> dropDowns;
    for (Wnd* stop : TabStops(window))
        if (auto* combo = dynamic_cast<ComboBoxCtrl*>(stop))
            dropDowns.push_back(OfCombo(*combo));
    return dropDowns;
}

// The focus is looked at before each press, so a control that already has it costs no key. False
// means it was not reached within about four presses per stop.
bool KeyboardSweep::TabTo(const Wnd& window, const Wnd& stop) const
{
    const std::vector<Wnd*> stops = TabStops(window);
    for (std::size_t i = 0; i <= 4 * stops.size(); ++i) {
        if (FocusedStop(stops) == &stop)
            return true;
        Press(VK_TAB);
    }
    return false;
}

void KeyboardSweep::ExpectDropDownByKeys(const DropDown& dropDown, const Wnd& window) const
{
    const std::string control = m_name + ": " + NameOf(dropDown.control);
    ASSERT_TRUE(TabTo(window, *dropDown.control)) << control << ": Tab never reaches it";
    const std::wstring before = dropDown.value();
    for (const Chord& open : dropDown.openKeys) {
        Press(open.key, open.modifiers);
        ASSERT_TRUE(dropDown.isOpen()) << control << ": key " << open.key << " (modifiers " << open.modifiers
                                       << ") does not open it";
        // Moves the selection first, so that Esc has a change to undo and the value check below
        // means something.
        Press(VK_DOWN);
        Press(VK_ESCAPE);
        EXPECT_FALSE(dropDown.isOpen()) << control << ": Esc leaves it open";
        EXPECT_TRUE(window.IsWindowVisible()) << control << ": Esc closed more than the drop-down";
        EXPECT_EQ(dropDown.value(), before) << control << ": Esc changed the value";
        EXPECT_TRUE(IsWithin(Wnd::GetFocus(), *dropDown.control))
            << control << ": after Esc the keys are at " << NameOf(Wnd::GetFocus());
        // With the window gone, further keys would land somewhere else.
        if (!window.IsWindowVisible())
            return;
    }
    if (!dropDown.movable || dropDown.openKeys.empty())
        return;
    const Chord open = dropDown.openKeys.front();
    // Down cannot change the value when the last item is selected, so Up gets a turn: with the
    // third of three items chosen, Up can pick the second. The first changed value ends the check,
    // and the new value stays in the control.
    for (const unsigned arrow : {VK_DOWN, VK_UP}) {
        Press(open.key, open.modifiers);
        ASSERT_TRUE(dropDown.isOpen()) << control;
        Press(arrow);
        Press(VK_RETURN);
        EXPECT_FALSE(dropDown.isOpen()) << control << ": Enter leaves it open";
        ASSERT_TRUE(window.IsWindowVisible()) << control << ": Enter in the drop-down closed the window";
        EXPECT_TRUE(IsWithin(Wnd::GetFocus(), *dropDown.control)) << control << ": the keys left it after the pick";
        if (dropDown.value() != before)
            return;
    }
    ADD_FAILURE() << control << ": neither Down nor Up with Enter picks another value";
}

void KeyboardSweep::ExpectDropDownsByKeys(const Wnd& window) const
{
    for (const DropDown& dropDown : DropDownsOf(window)) {
        // The list was gathered before the loop, and an earlier drop-down check may have ended
        // with the window closed.
        if (!window.IsWindowVisible())
            return;
        ExpectDropDownByKeys(dropDown, window);
    }
}

// The list must already be dropped down when this is called.
void KeyboardSweep::ExpectDroppedListShowsItems(ComboBoxCtrl& combo) const
{
    const std::string control = m_name + ": " + NameOf(&combo);
    ASSERT_TRUE(combo.GetDroppedState()) << control;
    ListBoxCtrl& list = combo.GetList();
    const CRect rect = list.GetWindowRect();
    const int itemHeight = std::max(1, list.GetItemHeight());
    const int rows = list.GetClientRect().Height() / itemHeight;
    const CRect screen = QtScreenLayout::NearestScreen(rect);
    const CRect box = combo.GetWindowRect();
    // Takes the roomier side of the box, above or below, less one row. On a screen from 0 to 600
    // with the box from 100 to 120 and rows of 20, there are 480 below and 100 above, so 480 / 20
    // - 1 = 23 rows. The list must show that many, or kMaxRows, or all its items, whichever is
    // least.
    const int fitting = std::max(screen.bottom - box.bottom, box.top - screen.top) / itemHeight - 1;
    EXPECT_GE(rows, std::min({combo.GetCount(), kMaxRows, fitting}))
        << control << ": " << combo.GetCount() << " items in " << rows << " rows";
    EXPECT_TRUE(rect.left >= screen.left && rect.top >= screen.top && rect.right <= screen.right &&
                rect.bottom <= screen.bottom)
        << control << ": the list (" << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom
        << ") leaves the screen";
}

void KeyboardSweep::ExpectKeysBackIn(Wnd& underneath) const
{
    Wnd* top = underneath.GetTopLevelParent();
    // A window shown without activation (a notification sliding up) takes
    // no keys from a window manager; offscreen Qt activates it all the same.
    const auto keysInTop = [top] {
        const Wnd* active = QtTestInput::ActiveWindow();
        return active == top || (active && active->IsShownWithoutActivating());
    };
    // Activation and focus may arrive late, so both get up to five seconds. The outcome is checked
    // again below, one condition at a time, so that a failure tells which of them is missing.
    m_ui.ProcessEventsUntil([&] { return keysInTop() && IsWithin(Wnd::GetFocus(), underneath); },
                            std::chrono::seconds(5));
    EXPECT_TRUE(keysInTop()) << m_name << ": " << NameOf(QtTestInput::ActiveWindow()) << " is active afterwards, not "
                             << NameOf(top);
    EXPECT_TRUE(IsWithin(Wnd::GetFocus(), underneath))
        << m_name << ": the keys went to " << NameOf(Wnd::GetFocus()) << " afterwards";
}
