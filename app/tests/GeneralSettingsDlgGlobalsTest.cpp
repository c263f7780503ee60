/*
 * Tests the options dialog with the program's global settings and with the command that opens it.
 * In the first test an edit travels from the grid to the dialog's list of changes, and OK saves it
 * and applies it to the settings object. In the second the dialog is modal, so a hook on the loop
 * inspects it and posts the key that closes it. Both use a manual UI loop and no real screen.
 */
#include "app/AppMediator.h"
#include "app/CommandDialogs.h"
#include "app/GeneralSettingsDlg.h"
#include "app/GlobalSettingsV4ORBIS.h"
#include "app/tests/GlobalSettingsTestSupport.h"
#include "platform/kit/PropertyGridItemLimitedNumber.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include "OptionsTestGroups.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class GeneralSettingsDlgGlobalsTest : public TestFolders {
protected:
    UILoop loop{UILoop::TimeSource::Manual};
    FakeGlobalSettingsHost host;
};

TEST_F(GeneralSettingsDlgGlobalsTest, AnEditedGlobalSettingIsSavedAppliedAndShownOnReopening)
{
    auto globals = std::make_shared<GlobalSettingsV4ORBIS>(host);
    GeneralSettingsManager registry;
    registry.RegisterGroup(globals);
    {
        // The scope destroys the first dialog before another one is opened on the same registry.
        GeneralSettingsDlg dialog(registry);
        ASSERT_TRUE(dialog.Create(GeneralSettingsDlg::IDD));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_EQ(dialog.GetTaskPanel().GetGroups().size(), 1u);
        EXPECT_EQ(dialog.GetTaskPanel().GetGroups()[0]->GetCaption(), L"Ogólne");
        PropertyGridItem* highlight = FindGridItem(dialog.GetPropertyGrid(), L"Czas podświetlenia");
        ASSERT_NE(dynamic_cast<PropertyGridItemLimitedNumber*>(highlight), nullptr);
        // 61 is above the limit, so the edit must leave no change behind; the 5 typed next is
        // accepted.
        EditGridItem(dialog.GetPropertyGrid(), L"Czas podświetlenia", L"61");
        EXPECT_TRUE(dialog.GetChanges().IsEmpty()) << "outside its limits";
        EditGridItem(dialog.GetPropertyGrid(), L"Czas podświetlenia", L"5");
        dialog.SendMessage(WM_COMMAND, MakeWParam(IDOK, BN_CLICKED), 0);
        dialog.DestroyWindow();
    }
    // The setting is edited in seconds and applied in milliseconds: 5 becomes 5000.
    EXPECT_EQ(globals->GetCellValueChangeHighlightTime(), 5000u) << "saving the global settings applies them";
    GeneralSettingsDlg reopened(registry);
    ASSERT_TRUE(reopened.Create(GeneralSettingsDlg::IDD));
    EXPECT_EQ(FindGridItem(reopened.GetPropertyGrid(), L"Czas podświetlenia")->GetValue(), L"5");
    reopened.DestroyWindow();
}

} // namespace

namespace {

class OptionsCommandTest : public TestFolders {
protected:
    UILoop loop{UILoop::TimeSource::Manual};
};

TEST_F(OptionsCommandTest, OpcjeOpensTheDialogOverTheProgramsRegisteredGroups)
{
    auto group = std::make_shared<OptionsTestGroup>(500, 0, L"Testowa", 1);
    ASSERT_TRUE(AppMediator::Instance()->GetGeneralSettingsManager().RegisterGroup(group));
    std::wstring caption;
    std::vector<std::wstring> groups;
    loop.SetModalHook([&](Wnd& window) {
        // The caption doubles as a flag: only the first modal window is handled, and a later one
        // is declined.
        if (!caption.empty())
            return false;
        caption = window.GetWindowText();
        for (const auto& shown : dynamic_cast<GeneralSettingsDlg&>(window).GetTaskPanel().GetGroups())
            groups.push_back(shown->GetCaption());
        // The key is posted and not sent, so it waits in the queue until the dialog's modal loop
        // takes it.
        window.PostMessage(WM_KEYDOWN, VK_ESCAPE);
        return true;
    });
    CommandDialogs(nullptr).RunOptionsDialog();
    // The hook refers to locals of this test and is removed first; destroying the mediator then
    // drops the group registered above, so other tests do not see it.
    loop.SetModalHook({});
    AppMediator::DestroyInstance();
    EXPECT_EQ(caption, L"Opcje");
    EXPECT_NE(std::find(groups.begin(), groups.end(), L"Testowa"), groups.end());
    // Escape leaves the dialog without saving any group.
    EXPECT_EQ(group->saves, 0);
}

} // namespace
