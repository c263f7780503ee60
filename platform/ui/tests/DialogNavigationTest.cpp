/*
 * Checks how dialog navigation forms groups of controls and finds the next tab stop. Three tests
 * ask its functions directly on a dialog created without a modal loop; the last runs the dialog
 * modally and walks it with real Tab keys. They share one text template, and the order of its rows
 * is the order navigation follows, so moving a row changes the expected ids. Windows are compared
 * by control id, with 0 standing for none.
 */
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/DialogStyles.h"

#include "DialogTestSupport.h"

#include <algorithm>

namespace {

// A "Więcej opcji"-like panel: radio buttons whose group goes on past them
// through a check box, a combo box with an edit and push buttons, as the
// template has no WS_GROUP after the radios.
constexpr std::string_view kTemplate = "caption\tOpcje\n"
                                       "size\t200\t120\n"
                                       "font\t8\tMS Shell Dlg\n"
                                       "control\tedit\t20\t5\t5\t60\t12\n"
                                       "control\tbutton\t21\t5\t20\t60\t10\tWiersze\tBS_AUTORADIOBUTTON WS_GROUP WS_TABSTOP\n"
                                       "control\tbutton\t22\t5\t32\t60\t10\tKomórki\tBS_AUTORADIOBUTTON\n"
                                       "control\tbutton\t23\t5\t44\t60\t10\tBrak\tBS_AUTORADIOBUTTON\n"
                                       "control\tbutton\t24\t70\t20\t60\t10\tGradient\tBS_AUTOCHECKBOX WS_TABSTOP\n"
                                       "control\tbutton\t25\t70\t32\t60\t10\tAnimuj\tBS_AUTOCHECKBOX WS_DISABLED\n"
                                       "control\tcombobox\t26\t70\t44\t60\t60\t\tCBS_DROPDOWN WS_TABSTOP\n"
                                       "control\tbutton\t27\t5\t60\t60\t10\tKolumny\tBS_AUTORADIOBUTTON WS_GROUP WS_TABSTOP\n"
                                       "control\tbutton\t28\t5\t72\t60\t10\tWiersze\tBS_AUTORADIOBUTTON\n"
                                       "control\tbutton\t1\t90\t100\t50\t14\tOK\tBS_DEFPUSHBUTTON\n"
                                       "control\tbutton\t2\t145\t100\t50\t14\tAnuluj\n";

class PanelDialog : public Dialog {
public:
    PanelDialog() : Dialog(0) {}
    int Run(const DialogTemplate& dialogTemplate) { return DoModalIndirect(dialogTemplate); }

protected:
    bool OnInitDialog() override
    {
        // Checks the middle button, so Tab should enter the first radio group at 22 and not at its
        // first button, 21. The cast to a reference throws if the template no longer makes 22 a
        // button.
        dynamic_cast<ButtonCtrl&>(*GetDlgItem(22)).SetCheck(BST_CHECKED);
        return Dialog::OnInitDialog();
    }
};

// Finds the dialog's direct child that holds the window: the edit inside the combo box counts as
// 26. Gives 0 for a null window or when no child holds it.
unsigned Id(const Wnd& dialog, Wnd* window)
{
    Wnd* child = window ? DialogNavigation::ChildHolding(dialog, window) : nullptr;
    return child ? child->GetDlgCtrlID() : 0;
}

// Keeps the order, so comparisons check the sequence of a group as well as its members.
std::vector<unsigned> Ids(const std::vector<Wnd*>& windows)
{
    std::vector<unsigned> ids;
    for (const Wnd* window : windows)
        ids.push_back(window->GetDlgCtrlID());
    return ids;
}

class DialogNavigationTest : public ::testing::Test {
protected:
    UILoop loop{UILoop::TimeSource::Manual};
    DialogTemplate dialogTemplate = ParseTemplate(kTemplate);
    PanelDialog dialog;
};

TEST_F(DialogNavigationTest, ARadioGroupIsTheRunOfRadioButtonsNotTheWholeGroup)
{
    ASSERT_TRUE(dialog.CreateIndirect(dialogTemplate));
    // The group runs from WS_GROUP at 21 up to the next one at 27. The radio group within it stops
    // at the check box 24, whichever of its buttons is asked.
    EXPECT_EQ(Ids(DialogNavigation::GroupOf(*dialog.GetDlgItem(22))), (std::vector<unsigned>{21, 22, 23, 24, 25, 26}));
    for (unsigned id : {21u, 22u, 23u})
        EXPECT_EQ(Ids(DialogNavigation::RadioGroupOf(*dialog.GetDlgItem(id))), (std::vector<unsigned>{21, 22, 23}));
    EXPECT_EQ(Ids(DialogNavigation::RadioGroupOf(*dialog.GetDlgItem(28))), (std::vector<unsigned>{27, 28}));
    EXPECT_TRUE(DialogNavigation::RadioGroupOf(*dialog.GetDlgItem(24)).empty());
    EXPECT_TRUE(DialogNavigation::RadioGroupOf(*dialog.GetDlgItem(20)).empty());
}

TEST_F(DialogNavigationTest, TheNextStopBackwardsFromAComboBoxsEditIsBeforeTheComboBox)
{
    ASSERT_TRUE(dialog.CreateIndirect(dialogTemplate));
    Wnd& combo = *dialog.GetDlgItem(26);
    ASSERT_FALSE(combo.GetChildren().empty());
    Wnd* edit = combo.GetChildren().front();
    // The search starts inside the combo box, yet must not offer the combo box itself as the
    // previous stop.
    EXPECT_EQ(Id(dialog, DialogNavigation::NextTabStop(dialog, edit, true)), 24u) << "past the disabled check box";
    EXPECT_EQ(Id(dialog, DialogNavigation::NextTabStop(dialog, edit, false)), 27u);
    EXPECT_EQ(Id(dialog, DialogNavigation::NextTabStop(dialog, &combo, true)), 24u);
}

// A stop with stops inside it (rows with a box over each row's cell): Tab
// goes from it into them, Shift+Tab from them back to it and past it.
TEST_F(DialogNavigationTest, AStopHoldingStopsComesBeforeThemBothWays)
{
    ASSERT_TRUE(dialog.CreateIndirect(dialogTemplate));
    Wnd rows;
    ASSERT_TRUE(rows.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, {0, 0, 100, 40}, &dialog, 30));
    // The order becomes 24, 30 with 31 and 32 inside it, the disabled 25, then 26.
    rows.PlaceAfter(*dialog.GetDlgItem(24));
    ButtonCtrl first, second;
    ASSERT_TRUE(first.Create(L"1", WS_CHILD | WS_VISIBLE | WS_TABSTOP, {0, 0, 20, 20}, &rows, 31));
    ASSERT_TRUE(second.Create(L"2", WS_CHILD | WS_VISIBLE | WS_TABSTOP, {0, 20, 20, 40}, &rows, 32));
    // Reads the id of the stop itself. Id() would turn the inner boxes 31 and 32 into 30, the
    // child that holds them.
    const auto next = [&](Wnd* from, bool backwards) {
        const Wnd* stop = DialogNavigation::NextTabStop(dialog, from, backwards);
        return stop ? stop->GetDlgCtrlID() : 0u;
    };
    EXPECT_EQ(next(dialog.GetDlgItem(24), false), 30u);
    EXPECT_EQ(next(&rows, false), 31u);
    EXPECT_EQ(next(&second, false), 26u);
    EXPECT_EQ(next(dialog.GetDlgItem(26), true), 32u);
    EXPECT_EQ(next(&first, true), 30u) << "back from the first box to the rows";
    EXPECT_EQ(next(&rows, true), 24u);
    // The inner windows go before the one that contains them, while all three objects still exist.
    second.DestroyWindow();
    first.DestroyWindow();
    rows.DestroyWindow();
}

// Tab from the first control visits every enabled stop in order, a radio
// group once at its checked button, and comes back; Shift+Tab the reverse.
TEST_F(DialogNavigationTest, TabAndShiftTabVisitEveryStopAndComeBack)
{
    // The stops after 20. The first radio group appears once, as 22; 25 is disabled; the second
    // group has no checked button and is entered at its first, 27.
    const std::vector<unsigned> forward{22, 24, 26, 27, 1, 2, 20};
    std::vector<unsigned> visited;
    std::vector<ModalScript::Step> steps;
    const auto tab = [&](bool backwards) {
        // The flag is captured by value because the step runs long after the call that made it has
        // returned; a reference to the parameter would dangle.
        return [&, backwards](Wnd& modal) {
            // Noted before the key is pressed, so each step records where the previous one led and
            // the first records the initial focus.
            visited.push_back(Id(modal, Wnd::GetFocus()));
            if (backwards)
                modal.PostMessage(WM_KEYDOWN, VK_SHIFT);
            PostKey(modal, VK_TAB);
            if (backwards)
                modal.PostMessage(WM_KEYUP, VK_SHIFT);
        };
    };
    for (std::size_t i = 0; i < forward.size(); ++i)
        steps.push_back(tab(false));
    for (std::size_t i = 0; i < forward.size(); ++i)
        steps.push_back(tab(true));
    steps.push_back([&](Wnd& modal) {
        visited.push_back(Id(modal, Wnd::GetFocus()));
        PostKey(modal, VK_ESCAPE);
    });
    // Set up before Run, which does not return until the last step closes the dialog with Escape.
    ModalScript script(loop, steps);
    EXPECT_EQ(dialog.Run(dialogTemplate), static_cast<int>(IDCANCEL));
    ASSERT_TRUE(script.Finished());

    std::vector<unsigned> expected{20};
    expected.insert(expected.end(), forward.begin(), forward.end());
    // Starts one past the reverse beginning, as the closing 20 of the forward walk is already
    // listed. In all, 1 + 7 + 6 + 1 = 15 ids for 15 steps.
    std::vector<unsigned> backward(forward.rbegin() + 1, forward.rend());
    expected.insert(expected.end(), backward.begin(), backward.end());
    expected.push_back(20);
    EXPECT_EQ(visited, expected);
}

} // namespace
