/*
 * Drives the options dialog through real Qt event handling on the offscreen platform, by keys and
 * clicks as a user would. Each test registers its groups before it creates the dialog, then checks
 * the groups, the pending changes or the files on disk. Posted input is drained before the next
 * check, because nothing has happened until the loop has handled it. A message box runs its own
 * loop inside the call that opened it, so the script that answers it has to be started beforehand.
 * Tests that redirect the user folder set it back at the end.
 */
#include "alerts/AlertsGeneralSettingsGroup.h"
#include "app/GeneralSettingsDlg.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/qt/QtTestInput.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include "OptionsTestGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>

namespace {

// A key pressed and released in the dialog, handled before it returns.
void PressDialogKey(QtUIHost& ui, Wnd& dialog, unsigned code)
{
    // Both messages go to the dialog and not to the focused control. An ASSERT in here ends only
    // this helper, so callers check the result of the key themselves.
    dialog.PostMessage(WM_KEYDOWN, code);
    dialog.PostMessage(WM_KEYUP, code);
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
}

} // namespace

TEST(GeneralSettingsDlgOffscreenTest, KeysChooseAPageEditAValueAndPressOk)
{
    // Qt reads the platform name when the application object is created, so it must be set before
    // the host below.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::filesystem::path root = UniqueTestFolder("options-offscreen-test");
    OPath::SetTestRoot(OPath::FromFsPath(root));
    // Qt keeps referring to argc and argv while the application exists, so they are declared
    // before the host and outlive it.
    int argc = 1;
    char name[] = "tests_app";
    char* argv[] = {name, nullptr};
    QtUIHost ui(argc, argv);
    GeneralSettingsManager registry;
    auto general = std::make_shared<OptionsTestGroup>(0, 0, L"Ogólne", 1);
    auto charts = std::make_shared<OptionsTestGroup>(9, 1, L"Wykresy", 4);
    registry.RegisterGroup(general);
    registry.RegisterGroup(std::make_shared<OptionsTestGroup>(7, 1, L"Alerty", 3));
    registry.RegisterGroup(charts);
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 1000, 700}));
    GeneralSettingsDlg dialog(registry, &frame);
    ASSERT_TRUE(dialog.Create(GeneralSettingsDlg::IDD, &frame));
    dialog.ShowWindow(SW_SHOW);
    // The first key acts on whatever has the focus, so the test waits for it, for at most 20
    // seconds.
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return Wnd::GetFocus() == &dialog.GetTaskPanel(); }, std::chrono::seconds(20)))
        << "the task panel is the first tab stop";

    const auto key = [&](unsigned code) { PressDialogKey(ui, dialog, code); };
    key(VK_DOWN); // "Narzędzia"
    key(VK_DOWN); // "Alerty"
    key(VK_DOWN); // "Wykresy"
    EXPECT_EQ(dialog.GetCurrentLinkId(), 1);
    key(VK_TAB);
    ASSERT_EQ(Wnd::GetFocus(), &dialog.GetPropertyGrid());
    key(VK_DOWN); // "Liczba"
    // Typing alone has to open the editor of the selected row; Enter then ends the edit.
    dialog.PostMessage(WM_CHAR, L'1');
    dialog.PostMessage(WM_CHAR, L'2');
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    EXPECT_TRUE(dialog.GetPropertyGrid().IsEditing());
    key(VK_RETURN);
    key(VK_DOWN); // "Nazwa"
    // The picture is taken only after the dialog has been painted with the last selection.
    ASSERT_TRUE(QtUIHost::WaitUntilPainted(dialog, std::chrono::seconds(20)));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(dialog, "options-dlg.png"));

    key(VK_TAB); // "Przywróć ustawienia domyślne"
    key(VK_TAB); // "OK"
    key(VK_RETURN);
    EXPECT_FALSE(dialog.IsWindowVisible());
    // The characters 1 and 2 typed into the row arrive as the number 12 in the group.
    EXPECT_EQ(charts->CurrentCount(), 12);
    // Only a group with a change is saved, and this one was not edited.
    EXPECT_EQ(general->saves, 0);
    dialog.DestroyWindow();
    OPath::SetTestRoot({});
    std::filesystem::remove_all(root);
}

// A group that cannot be saved: OK shows the message box naming it, and the
// dialog stays with the edit.
TEST(GeneralSettingsDlgOffscreenTest, AFailedSaveShowsAMessageBoxAndTheDialogStays)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    const std::filesystem::path root = UniqueTestFolder("options-offscreen-failed-save");
    std::filesystem::create_directories(root);
    // The temporary stream closes at the end of this statement. A plain file now has the name the
    // folder needs, so no file can be created below it and the save fails.
    std::ofstream(root / "Ustawienia") << "a file where the folder should be";
    GeneralSettingsManager registry;
    auto general = std::make_shared<OptionsTestGroup>(0, 0, L"Ogólne", 1);
    general->SaveToFile(OPath::FromFsPath(root / "Ustawienia" / "Ogolne.xml"));
    registry.RegisterGroup(general);
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 1000, 700}));
    GeneralSettingsDlg dialog(registry, &frame);
    ASSERT_TRUE(dialog.Create(GeneralSettingsDlg::IDD, &frame));
    dialog.ShowWindow(SW_SHOW);
    // This pending edit is what OK will try to save.
    EditGridItem(dialog.GetPropertyGrid(), L"Liczba", L"7");

    std::wstring boxText;
    // The step runs from a timer while the SendMessage below is still waiting in the box's loop:
    // it notes the caption, takes a picture and closes the box with Enter.
    ScriptTimerWnd script(ui.GetLoop(), {[&](Wnd& box) {
        boxText = box.GetWindowText();
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(box, "options-dlg-save-failed.png"));
        PostKeyToFocus(VK_RETURN);
    }});
    // Started before OK is pressed, since control does not return here until the box is closed.
    ASSERT_TRUE(script.Start(150));
    dialog.SendMessage(WM_COMMAND, MakeWParam(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(script.Finished()) << "a message box was shown";
    EXPECT_EQ(boxText, L"Opcje");
    EXPECT_TRUE(dialog.IsWindowVisible());
    // The failed save keeps the edit pending, so the user can try again without typing it anew.
    EXPECT_EQ(dialog.GetChanges().Size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(root / "Ustawienia" / "Ogolne.xml"));
    dialog.DestroyWindow();
    std::filesystem::remove_all(root);
}

namespace {

// A group of choices: two option lists and a yes/no item with captions of
// its own, as the program's general settings have them.
class ChoicesGroup : public GeneralSettingsGroupManagerBase {
public:
    // Builds a group node with three named children, lists each child as a parameter and then
    // hands the shared node to the group as its source. The dialog gets its rows from these
    // parameters.
    void CreateGroup(GeneralSettingsGroupBase& group, bool) override
    {
        auto node = std::make_shared<Settings>();
        SettingsWrapper(*node).SetDisplayNameAndType(L"Wybory", evtGroup);
        AddOptions((*node)[L"Separator"], L"Separator listy", {L"Średnik", L"Przecinek"});
        AddOptions((*node)[L"Tabs"], L"Położenie zakładek", {L"U góry", L"Po lewej", L"U dołu"});
        Settings& sound = (*node)[L"Sound"];
        sound = true;
        SettingsWrapper(sound).SetDisplayNameAndType(L"Dźwięk", evtBool);
        // The two captions take the place of a plain yes and no in the item's drop-down.
        sound.AdditionalInfo().yesNo = Settings::YesNoAdditionalInfo{L"Włączony", L"Wyłączony", false};
        // The names must match the keys used above, because each lookup has to reach the node
        // already filled in.
        for (const wchar_t* name : {L"Separator", L"Tabs", L"Sound"})
            group.Parameters().AddParameter((*node)[name]);
        group.SetSettingsSourceNode(node);
    }
    int GetGroupKind() const override { return 0; }
    unsigned GetGroupNumber() const override { return 0; }
    // There is no path, as the group exists only to be displayed.
    std::wstring GetSettingsFilePath(bool) const override { return {}; }
    std::wstring GetRootName() const override { return L"Wybory"; }

private:
    static void AddOptions(Settings& node, const std::wstring& caption, std::initializer_list<const wchar_t*> options)
    {
        SettingsWrapper(node).SetDisplayNameAndType(caption, evtOptionList);
        for (const wchar_t* option : options) {
            // A reference to the option just added; it is used only until the next one is added.
            // The caption and the value are the same text.
            Settings& added = node.OptionList().AddOption();
            added.SetDisplayName(option);
            added.SetType(evtText);
            added = std::wstring(option);
        }
        // Set after the options have been added, so that there is something to be current.
        node.OptionList().SetCurrentOptionID(0);
    }
};

} // namespace

// Each drop-down of the grid, opened by a click on its value, lists only
// its own item's choices, however many were opened before it.
TEST(GeneralSettingsDlgOffscreenTest, EachDropDownListsOnlyItsOwnChoices)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    GeneralSettingsManager registry;
    registry.RegisterGroup(std::make_shared<ChoicesGroup>());
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 1000, 700}));
    GeneralSettingsDlg dialog(registry, &frame);
    ASSERT_TRUE(dialog.Create(GeneralSettingsDlg::IDD, &frame));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QtUIHost::WaitUntilPainted(dialog, std::chrono::seconds(20)));
    PropertyGrid& grid = dialog.GetPropertyGrid();

    // The choices the drop-down of the item shows after a click on its value.
    const auto dropDown = [&](const std::wstring& caption) {
        const std::vector<PropertyGridItem*> rows = grid.GetVisibleRows();
        // The position of the item among the visible rows is also the index by which the grid
        // gives the row's rectangle.
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](auto* item) { return item->GetCaption() == caption; });
        // EXPECT is used because the lambda returns a value, which ASSERT does not allow.
        EXPECT_NE(row, rows.end()) << caption;
        CRect value = grid.GetRowRect(static_cast<int>(row - rows.begin()));
        // The rectangle is relative to the grid and the click is relative to the dialog, so it is
        // converted by way of the screen.
        grid.ClientToScreen(value);
        dialog.ScreenToClient(value);
        // 30 units in from the right edge hits the value and not the caption: a row that ends at
        // 400 is clicked at 370, halfway down.
        EXPECT_TRUE(QtTestInput::ClickAt(dialog, {value.right - 30, (value.top + value.bottom) / 2}));
        ui.ProcessEvents(std::chrono::milliseconds(50));
        std::vector<std::wstring> choices;
        // With no editor open, or one that is not a combo box, the list stays empty and the
        // comparison below fails.
        if (auto* combo = dynamic_cast<ComboBoxCtrl*>(grid.GetInplaceEditor()))
            for (int i = 0; i < combo->GetCount(); ++i)
                choices.push_back(combo->GetLBText(i));
        // Closes the editor, so that the next click starts from a grid without one.
        grid.EndEdit(false);
        return choices;
    };
    using Choices = std::vector<std::wstring>;
    // The lists have 2, 3, 2 and again 2 entries. Choices left over from an item opened earlier
    // would make a later list too long.
    EXPECT_EQ(dropDown(L"Separator listy"), (Choices{L"Średnik", L"Przecinek"}));
    EXPECT_EQ(dropDown(L"Położenie zakładek"), (Choices{L"U góry", L"Po lewej", L"U dołu"}));
    EXPECT_EQ(dropDown(L"Dźwięk"), (Choices{L"Włączony", L"Wyłączony"}));
    EXPECT_EQ(dropDown(L"Separator listy"), (Choices{L"Średnik", L"Przecinek"})) << "opened again";
    dialog.DestroyWindow();
}

// "Alerty lokalne" by keys alone: OK refuses a list of recipients, an address
// without a local part or domain, a server name that is no host name, a port
// out of range and a user without a password, each with a message naming the
// field, and saves nothing; a recipient typed with blanks around it is saved
// without them, and the next start of the program reads it so.
TEST(GeneralSettingsDlgOffscreenTest, AlertMailSettingsAreCheckedWhenOkIsPressed)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    const std::filesystem::path root = UniqueTestFolder("options-offscreen-alert-mail");
    // The folder is redirected before the group is created, so that its settings file lies under
    // the test folder.
    OPath::SetTestRoot(OPath::FromFsPath(root));
    GeneralSettingsManager registry;
    auto alerts = std::make_shared<AlertsGeneralSettingsGroup>(nullptr);
    registry.RegisterGroup(alerts);
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 1000, 700}));
    GeneralSettingsDlg dialog(registry, &frame);
    ASSERT_TRUE(dialog.Create(GeneralSettingsDlg::IDD, &frame));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return Wnd::GetFocus() == &dialog.GetTaskPanel(); }, std::chrono::seconds(20)));
    PropertyGrid& grid = dialog.GetPropertyGrid();

    const auto key = [&](unsigned code) { PressDialogKey(ui, dialog, code); };
    // Six presses of Tab at most, so a control that cannot be reached fails the assertion and does
    // not loop for ever.
    const auto focusOn = [&](const Wnd* control) {
        for (int i = 0; i < 6 && Wnd::GetFocus() != control; ++i)
            key(VK_TAB);
        ASSERT_EQ(Wnd::GetFocus(), control);
    };
    // Down the grid to the item, then the text typed over its value.
    const auto type = [&](const std::wstring& caption, const std::wstring& text) {
        focusOn(&grid);
        // Starting from the first row makes the search independent of the current selection. At
        // most 20 steps down are tried before the caption is checked.
        key(VK_HOME);
        for (int i = 0; i < 20 && grid.GetSelectedItem()->GetCaption() != caption; ++i)
            key(VK_DOWN);
        ASSERT_EQ(grid.GetSelectedItem()->GetCaption(), caption);
        // The first character replaces the old value, so no text has to be deleted before a second
        // attempt.
        for (const wchar_t c : text)
            dialog.PostMessage(WM_CHAR, c);
        ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
        // Enter takes the text over as a pending change; nothing is saved until OK.
        key(VK_RETURN);
    };
    // OK by keys; the text of the message box it shows, empty for none.
    const auto pressOk = [&](const char* screenshot) {
        std::wstring shown;
        // The script is started before Enter reaches OK, because the box runs its loop inside that
        // key press. The message is shown by child windows of the box, so their texts are joined.
        // If no box appears, the step does not run and the text stays empty.
        ScriptTimerWnd script(ui.GetLoop(), {[&](Wnd& box) {
            for (Wnd* child : box.GetChildren())
                shown += child->GetWindowText();
            EXPECT_TRUE(OffscreenUI::SaveScreenshot(box, screenshot));
            PostKeyToFocus(VK_RETURN);
        }});
        EXPECT_TRUE(script.Start(150));
        focusOn(dialog.GetDlgItem(IDOK));
        key(VK_RETURN);
        return shown;
    };
    // The file that must not exist after any refused OK.
    const std::wstring current = alerts->GetSettingsFilePath(true);

    // Two recipients in one field do not count as an address. The blanks around the server name
    // typed next are not an error.
    type(L"Adres docelowy", L"jan@example.pl, ola@example.pl");
    type(L"Nazwa serwera", L"  smtp.example.pl ");
    std::wstring refused = pressOk("options-alert-mail-recipient.png");
    EXPECT_NE(refused.find(L"„Adres docelowy” „jan@example.pl, ola@example.pl” nie jest adresem e-mail"),
              std::wstring::npos)
        << TextHelper::ToUtf8(refused);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_FALSE(OFiles::FileExists(current)) << "nothing saved";

    // An address needs a local part and a domain; a server name, valid labels.
    type(L"Adres docelowy", L"@");
    refused = pressOk("options-alert-mail-at-sign.png");
    EXPECT_NE(refused.find(L"„Adres docelowy” „@” nie jest adresem e-mail"), std::wstring::npos)
        << TextHelper::ToUtf8(refused);
    // The recipient is now valid apart from the blanks around it, so the next refusal can only
    // concern the server name.
    type(L"Adres docelowy", L" jan@example.pl ");
    // Split at the dots this gives two empty labels and one that is a lone hyphen, none of them
    // valid in a host name.
    type(L"Nazwa serwera", L"..-");
    refused = pressOk("options-alert-mail-host.png");
    EXPECT_NE(refused.find(L"„Nazwa serwera” „..-” nie jest nazwą serwera ani adresem IP."), std::wstring::npos)
        << TextHelper::ToUtf8(refused);
    EXPECT_FALSE(OFiles::FileExists(current));
    // The server name is put right again, which leaves the port as the only field to refuse.
    type(L"Nazwa serwera", L"  smtp.example.pl ");

    // Port numbers end at 65535.
    type(L"Port", L"99999");
    refused = pressOk("options-alert-mail-port.png");
    EXPECT_NE(refused.find(L"„Port” 99999 nie jest numerem portu"), std::wstring::npos) << TextHelper::ToUtf8(refused);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_FALSE(OFiles::FileExists(current));

    type(L"Port", L"587");
    // A user without a password: every mail would fail at the login. The
    // keyboard comes back to the password, where typing fills it in.
    type(L"Użytkownik", L"valmoro");
    refused = pressOk("options-alert-mail-password.png");
    EXPECT_NE(refused.find(L"„Hasło” jest puste, choć „Użytkownik” to „valmoro”"), std::wstring::npos)
        << TextHelper::ToUtf8(refused);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_FALSE(OFiles::FileExists(current));
    // After the refusal the focus is in the grid with the password row selected, so the user can
    // type at once.
    EXPECT_EQ(Wnd::GetFocus(), &grid);
    ASSERT_NE(grid.GetSelectedItem(), nullptr);
    EXPECT_EQ(grid.GetSelectedItem()->GetCaption(), L"Hasło");
    // The characters are posted directly, without the helper that first searches for the row; they
    // reach the password only because the refusal left it selected.
    for (const wchar_t c : std::wstring(L"tajne"))
        dialog.PostMessage(WM_CHAR, c);
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    key(VK_RETURN);
    // An empty text means that no box appeared: with the password filled in, all the fields pass
    // and the dialog closes.
    EXPECT_EQ(pressOk("options-alert-mail-none.png"), L"");
    EXPECT_FALSE(dialog.IsWindowVisible());
    dialog.DestroyWindow();

    // The program's next start reads what was saved, as it was meant.
    const AlertSettingsValues saved = AlertsGeneralSettingsGroup(nullptr).GetValues();
    // The values come from a new group object that read the file, not from the one edited above.
    // The blanks typed around the recipient and the server name are gone.
    EXPECT_EQ(saved.destinationAddress, L"jan@example.pl");
    EXPECT_EQ(saved.host, L"smtp.example.pl");
    EXPECT_EQ(saved.port, 587);
    EXPECT_EQ(saved.user, L"valmoro");
    EXPECT_EQ(saved.password, L"tajne");
    // The redirection ends before its folder is deleted, so nothing later resolves paths into a
    // removed folder.
    OPath::SetTestRoot({});
    std::filesystem::remove_all(root);
}
