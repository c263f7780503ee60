/*
 * Drives the options dialog through window messages and checks what reaches the settings groups
 * behind it. The fixture registers four groups that count their saves, creates the dialog over
 * them, and offers helpers that click a panel entry, edit a grid row or press a button. An edit
 * waits in the dialog's change list until OK, which saves the groups it touched; Cancel drops it,
 * and restoring the defaults saves every group at once. Settings paths are redirected to a test
 * folder before the dialog is created, and the redirection is lifted after its window is
 * destroyed.
 */
#include "app/GeneralSettingsDlg.h"
#include "platform/kit/PropertyGridItemNumber.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/OPath.h"

#include "OptionsTestGroups.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class GeneralSettingsDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        OPath::SetTestRoot(OPath::FromFsPath(m_root));
        // Registration comes before Create because the tests expect the panel to list these groups
        // as soon as the window is up.
        for (const auto& group : {general, second, alerts, charts})
            registry.RegisterGroup(group);
        ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_VISIBLE, {0, 0, 1000, 800}));
        ASSERT_TRUE(dialog.Create(GeneralSettingsDlg::IDD, &frame));
        dialog.ShowWindow(SW_SHOW);
        // Lets messages queued by creating and showing the windows run out, so each test starts
        // from a settled dialog.
        loop.PumpUntilIdle();
    }
    void TearDown() override
    {
        // The window goes first, while the test root and its folder still exist.
        dialog.DestroyWindow();
        OPath::SetTestRoot({});
        std::filesystem::remove_all(m_root);
    }

    std::vector<std::wstring> Captions() const
    {
        std::vector<std::wstring> captions;
        // The cast is needed because this helper is const while the panel is reached through a
        // non-const dialog. Links are indented by two spaces, so one flat list shows both the
        // order and the nesting.
        for (const auto& group : const_cast<GeneralSettingsDlg&>(dialog).GetTaskPanel().GetGroups()) {
            captions.push_back(group->GetCaption());
            for (const auto& link : group->GetItems())
                captions.push_back(L"  " + link->GetCaption());
        }
        return captions;
    }
    PropertyGridItem* Item(const std::wstring& caption) { return FindGridItem(dialog.GetPropertyGrid(), caption); }
    void Edit(const std::wstring& caption, const std::wstring& value)
    {
        EditGridItem(dialog.GetPropertyGrid(), caption, value);
    }
    // Takes the position in the panel, not the group's registered number: Show(1) is the group
    // numbered 4. Without a link the group entry itself is clicked; Show(2, 1) clicks the second
    // page of the shared entry, which is charts.
    void Show(int group, int link = -1)
    {
        TaskPanel::Item* item = dialog.GetTaskPanel().GetGroups()[static_cast<std::size_t>(group)].get();
        if (link >= 0)
            item = item->FindLink(link);
        // Sends the click notice straight to the panel's owner, so no mouse position has to be
        // worked out.
        dialog.GetTaskPanel().NotifyOwner(TaskPanel::ItemClick, item);
    }
    // SendMessage returns only after the command is handled, so a test can check the outcome on
    // the next line without pumping.
    void Press(unsigned id) { dialog.SendMessage(WM_COMMAND, MakeWParam(id, BN_CLICKED), 0); }

    // Members are built in this order and destroyed in reverse. The registry therefore exists
    // before the dialog that is constructed from it, and outlives it.
    std::filesystem::path m_root = UniqueTestFolder("options-dlg-test");
    UILoop loop{UILoop::TimeSource::Manual};
    // The arguments are the group number, the kind (0 for an entry of its own, 1 for a page under
    // the shared entry), the caption and the starting count. The counts differ, so a value in the
    // grid tells which page is shown.
    std::shared_ptr<OptionsTestGroup> general = std::make_shared<OptionsTestGroup>(0, 0, L"Ogólne", 1);
    std::shared_ptr<OptionsTestGroup> second = std::make_shared<OptionsTestGroup>(4, 0, L"Arkusz", 2);
    std::shared_ptr<OptionsTestGroup> alerts = std::make_shared<OptionsTestGroup>(7, 1, L"Alerty", 3);
    std::shared_ptr<OptionsTestGroup> charts = std::make_shared<OptionsTestGroup>(9, 1, L"Wykresy", 4);
    GeneralSettingsManager registry;
    Wnd frame;
    GeneralSettingsDlg dialog{registry};
};

TEST_F(GeneralSettingsDlgTest, GroupsOfTheirOwnAndOneSharedEntryWithThePagesInNumberOrder)
{
    EXPECT_EQ(dialog.GetWindowText(), L"Opcje");
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ogólne", L"Arkusz", L"Narzędzia", L"  Alerty", L"  Wykresy"}));
    // Position 2 is the shared entry. It opens expanded so that its pages can be seen, while a
    // group with its own entry has nothing to expand.
    EXPECT_TRUE(dialog.GetTaskPanel().GetGroups()[2]->IsExpanded());
    EXPECT_FALSE(dialog.GetTaskPanel().GetGroups()[0]->IsExpandable());
    // The first group is shown: its parameters in order, categories expanded.
    std::vector<std::wstring> rows;
    for (PropertyGridItem* row : dialog.GetPropertyGrid().GetVisibleRows())
        rows.push_back(row->GetCaption());
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"", L"Liczba", L"Nazwa", L"Serwer", L"Hasło"}));
    // 1 is the starting count of the first group, which proves the grid is filled from that
    // group's settings.
    EXPECT_EQ(dynamic_cast<PropertyGridItemNumber*>(Item(L"Liczba"))->GetNumber(), 1);
}

TEST_F(GeneralSettingsDlgTest, OkWritesTheLastEditOfEachNodeAndSavesOnlyTheTouchedGroups)
{
    Edit(L"Liczba", L"5");
    Edit(L"Liczba", L"6");
    Edit(L"Hasło", L"tajne");
    // Both edits of the count collapse into one change holding 6, and the password is the second,
    // hence 2 and not 3.
    EXPECT_EQ(dialog.GetChanges().Size(), 2u);
    Show(2, 1);
    EXPECT_EQ(dialog.GetCurrentLinkId(), 1);
    // This page has a row with the same caption as the first one, so the two edits must be kept
    // apart by node and not by caption.
    Edit(L"Liczba", L"40");
    Show(0);
    EXPECT_EQ(Item(L"Liczba")->GetValue(), L"6") << "a page shown again shows its pending edit";
    EXPECT_EQ(general->CurrentCount(), 1) << "nothing is written before OK";

    Press(IDOK);
    EXPECT_EQ(general->saves, 1);
    EXPECT_EQ(general->CurrentCount(), 6);
    // The password is stored encrypted. The test compares the decrypted text and only requires the
    // stored form to differ from what was typed.
    const std::wstring stored = static_cast<std::wstring>(general->Current()[L"Proxy"][L"Password"]);
    EXPECT_NE(stored, L"tajne");
    EXPECT_EQ(Settings::DecryptValue(stored), L"tajne");
    EXPECT_EQ(second->saves, 0);
    EXPECT_EQ(alerts->saves, 0) << "only the changed page of the shared entry is saved";
    EXPECT_EQ(charts->saves, 1);
    EXPECT_EQ(charts->CurrentCount(), 40);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

// The save fails the way it would for any user, root included: a file
// stands where the group's folder should be.
TEST_F(GeneralSettingsDlgTest, AFailedSaveIsToldAndKeepsTheDialogOpenWithItsEdits)
{
    // Only the parent folder is created. The name the group needs as a folder is then taken by a
    // plain file, so the save cannot create its path.
    const std::filesystem::path blocked = m_root / "Ustawienia";
    const std::filesystem::path file = blocked / "Ogolne.xml";
    std::filesystem::create_directories(m_root);
    std::ofstream(blocked) << "not a folder";
    // Points the group at the path that cannot be written yet; the same path is used again once
    // the obstacle is gone.
    general->SaveToFile(OPath::FromFsPath(file));
    std::vector<std::wstring> boxes;
    // Stands in for the message box, so the test does not wait for a user. It records the text,
    // checks for the error icon and answers OK.
    SetMessageBoxHook([&](const std::wstring& text, const std::wstring&, unsigned type) {
        boxes.push_back(text);
        EXPECT_EQ(type & MB_ICONMASK, MB_ICONERROR);
        return IDOK;
    });

    Edit(L"Liczba", L"7");
    Show(2, 1);
    Edit(L"Liczba", L"41");
    Press(IDOK);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(L"Ogólne"), std::wstring::npos) << "the group that did not save is named";
    EXPECT_EQ(boxes[0].find(L"Wykresy"), std::wstring::npos) << "the one that did is not";
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_FALSE(std::filesystem::is_regular_file(file));
    // One group's failure does not hold back the others: charts is written by the same OK that
    // fails for the first group.
    EXPECT_EQ(charts->CurrentCount(), 41);
    Show(0);
    EXPECT_EQ(Item(L"Liczba")->GetValue(), L"7") << "the edit is still shown";

    // Once the file can be written, OK saves the edit and closes; the group
    // saved before is not saved again.
    std::filesystem::remove(blocked);
    // Only the failed edit is still pending, so charts stays at one save and no second box
    // appears.
    Press(IDOK);
    SetMessageBoxHook({});
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(charts->saves, 1);
    // Reads the file into a fresh object, so the 7 must come from disk and not from the group's
    // memory.
    Settings onDisk;
    ASSERT_TRUE(onDisk.LoadFromFile(OPath::FromFsPath(file), L"Ogólne"));
    EXPECT_EQ(static_cast<int>(onDisk[L"Count"]), 7);
}

TEST_F(GeneralSettingsDlgTest, CancelWritesNothing)
{
    // The edit makes the check meaningful: without a pending change, Cancel would have nothing to
    // drop.
    Edit(L"Liczba", L"9");
    Press(IDCANCEL);
    EXPECT_EQ(general->saves, 0);
    EXPECT_EQ(general->CurrentCount(), 1);
}

TEST_F(GeneralSettingsDlgTest, RestoreDefaultsSavesEveryGroupAtOnceAndShowsThePageAgain)
{
    // Moves two groups away from their defaults through a normal save, then resets the counter so
    // that only the saves made by the restore are counted.
    for (const auto& group : {general, charts}) {
        Settings changed = group->Current();
        changed[L"Count"] = 77;
        group->SaveGroup(changed);
        group->saves = 0;
    }
    Show(2, 1);
    Edit(L"Liczba", L"55");
    Press(GeneralSettingsDlg::kRestoreDefaultsId);
    EXPECT_TRUE(dialog.GetChanges().IsEmpty());
    for (const auto& group : {general, second, alerts, charts})
        EXPECT_EQ(group->saves, 1) << "every group is saved, touched or not";
    EXPECT_EQ(general->CurrentCount(), 1);
    EXPECT_EQ(charts->CurrentCount(), 4);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ogólne", L"Arkusz", L"Narzędzia", L"  Alerty", L"  Wykresy"}));
    EXPECT_EQ(dialog.GetCurrentLinkId(), 1);
    // 4 is the default of charts. 55 would mean the pending edit survived, and 77 that the page
    // still showed the values from before the restore.
    EXPECT_EQ(Item(L"Liczba")->GetValue(), L"4");
    Press(IDCANCEL);
    EXPECT_EQ(charts->CurrentCount(), 4) << "Cancel does not undo it";
}

TEST_F(GeneralSettingsDlgTest, TheTaskPanelsKeysShowGroupsAndPages)
{
    TaskPanel& panel = dialog.GetTaskPanel();
    panel.SetFocus();
    // Counting from the first group, four steps down pass the second group, the shared entry and
    // its first page, and end on its second page. The keys are posted, so they take effect only
    // when the loop is pumped.
    for (int i = 0; i < 4; ++i)
        panel.PostMessage(WM_KEYDOWN, VK_DOWN);
    loop.PumpUntilIdle();
    EXPECT_EQ(dialog.GetCurrentLinkId(), 1);
    EXPECT_EQ(dynamic_cast<PropertyGridItemNumber*>(Item(L"Liczba"))->GetNumber(), 4);
}

TEST_F(GeneralSettingsDlgTest, RunModallyItAnswersOkOnceTheGroupsAreSaved)
{
    // The fixture's modeless dialog is closed first, leaving the modal one as the only options
    // dialog on the registry.
    dialog.DestroyWindow();
    GeneralSettingsDlg modal(registry, &frame);
    bool done = false;
    // DoModal blocks, so the input has to come from inside its loop. The flag makes the hook act
    // once; later calls return false and leave the dialog alone.
    loop.SetModalHook([&](Wnd& window) {
        if (done)
            return false;
        done = true;
        EditGridItem(dynamic_cast<GeneralSettingsDlg&>(window).GetPropertyGrid(), L"Liczba", L"3");
        // The grid keeps Enter: Tab past "Przywróć ustawienia domyślne" to OK.
        window.PostMessage(WM_KEYDOWN, VK_TAB);
        window.PostMessage(WM_KEYDOWN, VK_TAB);
        window.PostMessage(WM_KEYDOWN, VK_RETURN);
        return true;
    });
    EXPECT_EQ(modal.DoModal(), static_cast<int>(IDOK));
    // The hook refers to the local flag, so it is removed before that goes out of scope.
    loop.SetModalHook({});
    EXPECT_EQ(general->CurrentCount(), 3);
    EXPECT_EQ(general->saves, 1);
}

TEST_F(GeneralSettingsDlgTest, ResizingMovesTheButtonsAndStretchesThePanelAndTheGrid)
{
    // Gives a control's rectangle in the dialog's client coordinates, so positions before and
    // after the resize can be compared directly.
    const auto rectOf = [&](unsigned id) {
        CRect rect = dialog.GetDlgItem(id)->GetWindowRect();
        dialog.ScreenToClient(rect);
        return rect;
    };
    const CRect panel = rectOf(GeneralSettingsDlg::kTaskPanelId);
    const CRect grid = rectOf(GeneralSettingsDlg::kPropertyGridId);
    const CRect ok = rectOf(IDOK);
    const CRect restore = rectOf(GeneralSettingsDlg::kRestoreDefaultsId);
    CRect window = dialog.GetWindowRect();
    window.right += 100;
    window.bottom += 50;
    dialog.MoveWindow(window);
    // With 100 more in width and 50 in height, the panel grows only downwards and the grid both
    // ways. OK keeps its distance from the bottom right corner, and the restore button its
    // distance from the bottom left.
    EXPECT_EQ(rectOf(GeneralSettingsDlg::kTaskPanelId), (CRect{panel.left, panel.top, panel.right, panel.bottom + 50}));
    EXPECT_EQ(rectOf(GeneralSettingsDlg::kPropertyGridId),
              (CRect{grid.left, grid.top, grid.right + 100, grid.bottom + 50}));
    EXPECT_EQ(rectOf(IDOK), (CRect{ok.left + 100, ok.top + 50, ok.right + 100, ok.bottom + 50}));
    EXPECT_EQ(rectOf(GeneralSettingsDlg::kRestoreDefaultsId),
              (CRect{restore.left, restore.top + 50, restore.right, restore.bottom + 50}));
}

// Uses no fixture, since the fixture would register groups.
TEST(GeneralSettingsDlgEmptyTest, WithoutGroupsThePanelAndTheGridStayEmpty)
{
    UILoop loop{UILoop::TimeSource::Manual};
    GeneralSettingsManager registry;
    GeneralSettingsDlg dialog(registry);
    ASSERT_TRUE(dialog.Create(GeneralSettingsDlg::IDD));
    EXPECT_TRUE(dialog.GetTaskPanel().GetGroups().empty());
    EXPECT_TRUE(dialog.GetPropertyGrid().GetVisibleRows().empty());
    // There is no current page to show again here, so the command must cope with an empty
    // registry.
    dialog.SendMessage(WM_COMMAND, MakeWParam(GeneralSettingsDlg::kRestoreDefaultsId, BN_CLICKED), 0);
    dialog.DestroyWindow();
}

} // namespace
