#include "app/GeneralSettingsDlg.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include "OptionsTestGroups.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

TEST(GeneralSettingsDlgOffscreenTest, KeysChooseAPageEditAValueAndPressOk)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::filesystem::path root = UniqueTestFolder("options-offscreen-test");
    OPath::SetTestRoot(OPath::FromFsPath(root));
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
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return Wnd::GetFocus() == &dialog.GetTaskPanel(); }, std::chrono::seconds(20)))
        << "the task panel is the first tab stop";

    const auto key = [&](unsigned code) {
        dialog.PostMessage(WM_KEYDOWN, code);
        dialog.PostMessage(WM_KEYUP, code);
        ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    };
    key(VK_DOWN); // "Narzędzia"
    key(VK_DOWN); // "Alerty"
    key(VK_DOWN); // "Wykresy"
    EXPECT_EQ(dialog.GetCurrentLinkId(), 1);
    key(VK_TAB);
    ASSERT_EQ(Wnd::GetFocus(), &dialog.GetPropertyGrid());
    key(VK_DOWN); // "Liczba"
    dialog.PostMessage(WM_CHAR, L'1');
    dialog.PostMessage(WM_CHAR, L'2');
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    EXPECT_TRUE(dialog.GetPropertyGrid().IsEditing());
    key(VK_RETURN);
    key(VK_DOWN); // "Nazwa"
    ASSERT_TRUE(QtUIHost::WaitUntilPainted(dialog, std::chrono::seconds(20)));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(dialog, "options-dlg.png"));

    key(VK_TAB); // "Przywróć ustawienia domyślne"
    key(VK_TAB); // "OK"
    key(VK_RETURN);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(charts->CurrentCount(), 12);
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
    EditGridItem(dialog.GetPropertyGrid(), L"Liczba", L"7");

    std::wstring boxText;
    ScriptTimerWnd script(ui.GetLoop(), {[&](Wnd& box) {
        boxText = box.GetWindowText();
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(box, "options-dlg-save-failed.png"));
        PostKeyToFocus(VK_RETURN);
    }});
    ASSERT_TRUE(script.Start(150));
    dialog.SendMessage(WM_COMMAND, MakeWParam(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(script.Finished()) << "a message box was shown";
    EXPECT_EQ(boxText, L"Opcje");
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.GetChanges().Size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(root / "Ustawienia" / "Ogolne.xml"));
    dialog.DestroyWindow();
    std::filesystem::remove_all(root);
}
