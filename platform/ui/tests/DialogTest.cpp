/*
 * Runs a dialog built from a text template and checks how its controls are made, how data moves
 * between them and the dialog's members, and how it answers keys, clicks and invalid values. For
 * modal runs the steps are handed to a ModalScript before Run, because Run returns only when the
 * dialog has ended. A step posts input, and its effect is seen by a later step or after Run.
 * Members are loaded into the controls when the dialog opens and saved from them on OK.
 */
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/EditCtrl.h"
#include "platform/ui/InputState.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StaticCtrl.h"

#include "DialogTestSupport.h"

namespace {

// The order of rows is the tab order. The label comes first, so the first focus has to pass over
// it to 10, and the disabled 17 stands between the combo box and OK for Tab to skip.
constexpr std::string_view kTemplate = "caption\tDane\n"
                                       "size\t200\t120\n"
                                       "font\t8\tMS Shell Dlg\n"
                                       "control\tstatic\t-1\t7\t7\t40\t8\t&Nazwa:\n"
                                       "control\tedit\t10\t50\t5\t100\t12\n"
                                       "control\tedit\t11\t50\t20\t40\t12\t\tES_NUMBER\n"
                                       "control\tedit\t12\t50\t35\t40\t12\n"
                                       "control\tbutton\t13\t7\t50\t80\t10\tAktywny\tBS_AUTOCHECKBOX\n"
                                       "control\tbutton\t14\t7\t62\t40\t10\tDzień\tBS_AUTORADIOBUTTON WS_GROUP\n"
                                       "control\tbutton\t15\t50\t62\t40\t10\tTydzień\tBS_AUTORADIOBUTTON\n"
                                       "control\tcombobox\t16\t7\t76\t80\t60\t\tCBS_DROPDOWNLIST WS_GROUP\n"
                                       "control\tedit\t17\t100\t76\t40\t12\t\tWS_DISABLED\n"
                                       "control\tbutton\t1\t90\t100\t50\t14\tOK\tBS_DEFPUSHBUTTON\n"
                                       "control\tbutton\t2\t145\t100\t50\t14\tAnuluj\n";

// An edit a dialog binds as a member in place of the template's.
class UpperEdit : public EditCtrl {};

// Binds one member to each kind of control and notes the commands it receives. The starting values
// matter, as tests expect them in the controls on opening and unchanged after a failed save.
class DataDialog : public Dialog {
public:
    DataDialog() : Dialog(0) {}

    std::wstring name = L"WIG20";
    int count = 5;
    double step = 0.25;
    int active = 1;
    // Zero-based within the radio group that starts at 14, so 1 means button 15.
    int period = 1;
    int kind = 0;
    UpperEdit nameEdit;
    std::vector<std::string> notes;

    int Run(const DialogTemplate& dialogTemplate) { return DoModalIndirect(dialogTemplate); }

protected:
    bool OnInitDialog() override
    {
        auto* combo = dynamic_cast<ComboBoxCtrl*>(GetDlgItem(16));
        // The items must be there before the base class loads the data: the exchange selects the
        // combo box's item by index, which an empty list could not show.
        for (const wchar_t* text : {L"Akcje", L"Obligacje", L"Kontrakty"})
            combo->AddString(text);
        return Dialog::OnInitDialog();
    }
    void DoDataExchange(DataExchange& exchange) override
    {
        // Comes first, so that the text exchange for 10 already works on the bound edit. The order
        // of the rest decides which of several invalid values is reported.
        DDX_Control(exchange, 10, nameEdit);
        DDX_Text(exchange, 10, name);
        DDX_Text(exchange, 11, count);
        DDX_Text(exchange, 12, step);
        DDX_Check(exchange, 13, active);
        DDX_Radio(exchange, 14, period);
        DDX_CBIndex(exchange, 16, kind);
    }
    bool OnCommand(WParam wParam, LParam lParam) override
    {
        const unsigned code = HiWord(wParam);
        // Leaves out OK and Cancel, ids 1 and 2. The rest are kept as "id:code", so EN_CHANGE
        // (0x0300) from 10 reads "10:768". The base class still gets every command, as it is what
        // ends the dialog.
        if (LoWord(wParam) > 2)
            notes.push_back(std::to_string(LoWord(wParam)) + ":" + std::to_string(code));
        return Dialog::OnCommand(wParam, lParam);
    }
};

class DialogTest : public ::testing::Test {
protected:
    // The hook is set by a free function, outside the fixture, and may hold references to a test's
    // local variables, so it must not stay on after the test.
    void TearDown() override { SetMessageBoxHook({}); }

    UILoop loop{UILoop::TimeSource::Manual};
    DialogTemplate dialogTemplate = ParseTemplate(kTemplate);
    DataDialog dialog;
};

Wnd& Item(Wnd& modal, unsigned id)
{
    Wnd* item = modal.GetDlgItem(id);
    EXPECT_NE(item, nullptr);
    return *item;
}

TEST_F(DialogTest, ControlsComeFromTheTemplateInDialogUnitsWithBoundMembersInPlace)
{
    ModalScript script(loop, {[&](Wnd& modal) {
        auto& self = static_cast<Dialog&>(modal);
        EXPECT_EQ(modal.GetWindowText(), L"Dane");
        EXPECT_EQ(modal.GetDlgItem(10), &dialog.nameEdit);
        // The label's id is -1, so it is reached by its place as the first child and not by id.
        EXPECT_NE(dynamic_cast<StaticCtrl*>(modal.GetChildren().front()), nullptr);
        EXPECT_NE(dynamic_cast<ComboBoxCtrl*>(modal.GetDlgItem(16)), nullptr);
        EXPECT_EQ(modal.GetDlgItem(11)->GetWindowRect().left - modal.GetWindowRect().left,
                  self.MapDialogRect({50, 20, 90, 32}).left);
        const CSize units = Dialog::BaseUnits(self.GetDialogFont());
        // A horizontal unit is a quarter of the base width and a vertical one an eighth of the
        // base height. Adding half the divisor rounds to nearest: a base width of 7 gives (1400 +
        // 2) / 4 = 350.
        EXPECT_EQ(modal.GetClientRect().Width(), (200 * units.cx + 2) / 4);
        EXPECT_EQ(modal.GetClientRect().Height(), (120 * units.cy + 4) / 8);
        // Loaded by OnInitDialog; the first tab stop has the focus.
        EXPECT_EQ(modal.GetDlgItem(11)->GetWindowText(), L"5");
        EXPECT_EQ(modal.GetDlgItem(12)->GetWindowText(), L"0.25");
        EXPECT_EQ(dynamic_cast<ButtonCtrl*>(modal.GetDlgItem(15))->GetCheck(), BST_CHECKED);
        EXPECT_EQ(modal.GetDlgItem(16)->GetWindowText(), L"Akcje");
        EXPECT_EQ(Wnd::GetFocus(), &dialog.nameEdit);
        PostKey(modal, VK_ESCAPE);
    }});
    EXPECT_EQ(dialog.Run(dialogTemplate), static_cast<int>(IDCANCEL));
    EXPECT_TRUE(script.Finished());
    // Ending a modal run also destroys the window, so no handle is left.
    EXPECT_EQ(dialog.GetSafeHwnd(), WndHandle{});
}

TEST_F(DialogTest, TabWalksTheTabStopsAndEnterSavesThroughTheDefaultButton)
{
    std::vector<unsigned> visited;
    const auto note = [&](Wnd&) { visited.push_back(Wnd::GetFocus()->GetDlgCtrlID()); };
    ModalScript script(
        loop, {[&](Wnd& modal) {
                   // End drops any selection and puts the caret behind the text; otherwise the
                   // typed letter could replace the name instead of extending it.
                   PostKey(modal, VK_END);
                   PostText(modal, L"X");
                   PostKey(modal, VK_TAB);
               },
               note,
               [&](Wnd& modal) {
                   // Tab selects the text of the edit it enters, so the typing replaces the loaded
                   // "5". The letter is refused, which leaves 42 and not 542.
                   PostText(modal, L"4a2"); // digits only
                   PostKey(modal, VK_TAB);
                   // The comma is taken as the decimal mark here, although the value was loaded
                   // with a point.
                   PostText(modal, L"1,5");
                   PostKey(modal, VK_TAB);
                   PostKey(modal, VK_SPACE); // the check box goes off
                   PostKey(modal, VK_TAB);
               },
               note,
               [&](Wnd& modal) {
                   // The arrow both moves within the group and checks the button it reaches, so
                   // period is saved as 0.
                   PostKey(modal, VK_LEFT); // at the checked "Tydzień", back to "Dzień"
                   PostKey(modal, VK_TAB);
                   PostKey(modal, VK_DOWN); // the combo moves on
                   PostKey(modal, VK_TAB);  // past the disabled edit to OK
               },
               note,
               [&](Wnd& modal) {
                   // Going back from OK has to skip the disabled edit too and land on the combo
                   // box.
                   modal.PostMessage(WM_KEYDOWN, VK_SHIFT);
                   PostKey(modal, VK_TAB);
                   modal.PostMessage(WM_KEYUP, VK_SHIFT);
               },
               note, [&](Wnd& modal) { PostKey(modal, VK_RETURN); }});
    EXPECT_EQ(dialog.Run(dialogTemplate), static_cast<int>(IDOK));
    // Tab enters the radio group at its checked button, 15, not at 14. Return pressed in the combo
    // box, 16, still triggers the default button and saves.
    EXPECT_EQ(visited, (std::vector<unsigned>{11, 15, 1, 16}));
    EXPECT_EQ(dialog.name, L"WIG20X");
    EXPECT_EQ(dialog.count, 42);
    EXPECT_DOUBLE_EQ(dialog.step, 1.5);
    EXPECT_EQ(dialog.active, 0);
    EXPECT_EQ(dialog.period, 0);
    EXPECT_EQ(dialog.kind, 1);
    // Typing changed the edits, clicks and the combo told the dialog.
    EXPECT_NE(std::find(dialog.notes.begin(), dialog.notes.end(), "10:" + std::to_string(EN_CHANGE)),
              dialog.notes.end());
    EXPECT_NE(std::find(dialog.notes.begin(), dialog.notes.end(), "13:" + std::to_string(BN_CLICKED)),
              dialog.notes.end());
    EXPECT_NE(std::find(dialog.notes.begin(), dialog.notes.end(), "16:" + std::to_string(CBN_SELCHANGE)),
              dialog.notes.end());
}

TEST_F(DialogTest, AValueThatFailsKeepsTheDialogOpenAndFocusesItsControl)
{
    std::vector<std::wstring> told;
    // Answers in place of a real message box, which would otherwise wait for a user, and keeps
    // caption, text and type in one string.
    SetMessageBoxHook([&](const std::wstring& text, const std::wstring& caption, unsigned type) {
        told.push_back(caption + L"|" + text + L"|" + std::to_wstring(type));
        return static_cast<int>(IDOK);
    });
    ModalScript script(loop, {[&](Wnd& modal) {
                                  Item(modal, 12).SetWindowText(L"1.5x");
                                  PostKey(modal, VK_RETURN);
                              },
                              [&](Wnd& modal) {
                                  EXPECT_EQ(Wnd::GetFocus(), modal.GetDlgItem(12));
                                  int start = 0, end = 0;
                                  dynamic_cast<EditCtrl&>(Item(modal, 12)).GetSel(start, end);
                                  // All four characters of "1.5x" are selected, so that typing
                                  // replaces the invalid value.
                                  EXPECT_EQ(end - start, 4);
                                  // Now 11 and 12 are both invalid, but one message follows, about
                                  // 11: its exchange comes first, and the first failure ends the
                                  // save.
                                  Item(modal, 11).SetWindowText(L"");
                                  PostKey(modal, VK_RETURN);
                              },
                              [&](Wnd& modal) { PostKey(modal, VK_ESCAPE); }});
    EXPECT_EQ(dialog.Run(dialogTemplate), static_cast<int>(IDCANCEL));
    EXPECT_EQ(told, (std::vector<std::wstring>{L"Dane|Wprowadź liczbę.|48", L"Dane|Wprowadź liczbę całkowitą.|48"}));
    EXPECT_EQ(dialog.count, 5);
    EXPECT_DOUBLE_EQ(dialog.step, 0.25);
}

TEST_F(DialogTest, AMouseClickOnAButtonNeedsThePressAndTheReleaseOnIt)
{
    ModalScript script(loop, {[&](Wnd& modal) {
                                  Wnd& check = Item(modal, 13);
                                  // The press is inside the check box. The release follows at x
                                  // -30, outside it, so BN_CLICKED must not be sent.
                                  check.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(2, 2));
                                  // Released off the button (capture keeps it its message): no click.
                                  check.PostMessage(WM_LBUTTONUP, 0, MakeLParam(-30, 2));
                                  // A press and a release on the same button do count as a click,
                                  // and here they end the dialog.
                                  PostClick(Item(modal, 2), {3, 3});
                              }});
    EXPECT_EQ(dialog.Run(dialogTemplate), static_cast<int>(IDCANCEL));
    EXPECT_EQ(std::count(dialog.notes.begin(), dialog.notes.end(), "13:" + std::to_string(BN_CLICKED)), 0);
}

TEST_F(DialogTest, AModelessDialogIsCreatedHiddenUnlessItsTemplateShowsIt)
{
    Dialog modeless;
    ASSERT_TRUE(modeless.CreateIndirect(dialogTemplate));
    EXPECT_FALSE(modeless.IsWindowVisible());
    modeless.ShowWindow(SW_SHOW);
    // For a modeless dialog this only hides the window; the handle stays valid, unlike after a
    // modal run.
    modeless.EndDialog(static_cast<int>(IDOK));
    EXPECT_FALSE(modeless.IsWindowVisible());
    EXPECT_NE(modeless.GetSafeHwnd(), WndHandle{});

    // One control of an unknown class makes the whole creation fail, and no half-built window may
    // be left. The copy keeps the shared template intact.
    DialogTemplate broken = dialogTemplate;
    broken.controls.push_back({"nosuchclass", 99, 0, 0, 10, 10, L"", {}});
    Dialog failing;
    EXPECT_FALSE(failing.CreateIndirect(broken));
    EXPECT_EQ(failing.GetSafeHwnd(), WndHandle{});
    EXPECT_FALSE(Dialog(123456).Create(123456));
}

} // namespace
