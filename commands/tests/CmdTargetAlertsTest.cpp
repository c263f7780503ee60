/*
 * Tests how the alerts command target enables, checks and runs the ribbon's alert commands. The
 * fixture builds a real alerts module over fake windows, and the tests steer it through the
 * manager window's selected row, tab and visibility. Cloud commands go either to a stub or to a
 * recording fake, which shows whether a command was sent to the cloud or handled locally. Message
 * boxes are answered by a hook, so no dialog waits for a user.
 */
#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/BLAlert.h"
#include "alerts/IAlertDefinitionWindow.h"
#include "commands/CmdTargetAlerts.h"
#include "commands/tests/NoCloudAlertCommands.h"
#include "platform/kit/ControlNotify.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"
#include "ribbon/RibbonAlertsTabs.h"
#include "ribbon/RibbonEditExControl.h"

namespace {

using Tabs = RibbonAlertsTabs;

// Only the shown flag carries state. Tests read it to see that the module opened the window and
// clear it to act as if the window had been closed.
class ShownDefinitionWindow : public IAlertDefinitionWindow {
public:
    bool HasWindow() const override { return true; }
    bool IsShown() const override { return shown; }
    void SetAlert(std::shared_ptr<BLAlert>) override {}
    void Show() override { shown = true; }
    void BringToTop() override {}
    void MoveToView(Wnd&) override {}
    void PostDeactivateArgUsageMsg(const AlertExprArgDesc&) override {}
    void Destroy() override {}
    bool shown = false;
};

// Knows a single alert, under a server id the tests can change, and records the calls it gets
// instead of carrying them out.
class FakeCloudCommands : public ICloudAlertCommands {
public:
    std::optional<CloudAlert> CheckIfAlertExist(int id) const override
    {
        // The alert is returned as a copy, so a test changes the state seen by later commands
        // through the member itself.
        return id == serverId ? std::optional(alert) : std::nullopt;
    }
    int GetCloudAlertsCount() const override { return 1; }
    void SetSelectedAlertOption(int option, bool value) override { options.emplace_back(option, value); }
    bool RenameSelectedAlert(const std::wstring& name) override { renamed.push_back(name); return true; }
    std::wstring GetSelectedAlertName() const override { return L"Chmura"; }
    void ShowAlertDefinitionDialog(bool, int id) override { shownId = id; }
    bool RemoveAllAlerts() override { return true; }

    int serverId = 500;
    // Sound is the only notification set, so toggling sound has to send false and toggling another
    // one true.
    CloudAlert alert{0, true, false, kSound};
    std::vector<std::pair<int, bool>> options;
    std::vector<std::wstring> renamed;
    int shownId = -1;
};

class CmdTargetAlertsTest : public AlertsTest {
protected:
    void SetUp() override
    {
        AlertsTest::SetUp();
        // Set before the module is made, so that the module works with this window and not with
        // the default one of the base fixture.
        windows->definition = definition;
        MakeModule();
    }
    void TearDown() override
    {
        // The hooks capture locals of the test body by reference, so they must not outlive the
        // test.
        SetMessageBoxHook({});
        AlertsTest::TearDown();
    }

    // Stores a local alert with one buy expression, its left side an argument and its right side a
    // constant, and returns the id the alert has once stored.
    int StoreAlert(const std::wstring& name)
    {
        auto alert = std::make_shared<BLAlert>();
        alert->GetProps().Name = name;
        alert->GetBuySide().SetEnabled(true);
        auto& e = alert->GetBuySide().AddExpression(0);
        e.SetOperandArg(Arg(1), SimpleExpr::Left);
        e.GetConstant(SimpleExpr::Right).SetConstant(true);
        alert->SetAssociatedArg(Arg(1));
        module->StoreAlert(alert);
        return alert->GetId();
    }
    // The manager window is shown first, and the fake behind it is then read; a test that skips
    // this call runs without a manager.
    FakeManagerWindow& Manager()
    {
        module->ShowAlertsManager(true);
        return *windows->manager;
    }
    struct UpdateState {
        bool enabled;
        int check;
    };
    UpdateState Update(CmdTargetAlerts& target, unsigned id)
    {
        CmdUI ui(id);
        target.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        // A command the target leaves untouched reads as disabled with check -1, which differs
        // from an explicit unchecked 0.
        return {ui.GetEnabled().value_or(false), ui.GetCheck().value_or(-1)};
    }
    static void Run(CmdTargetAlerts& target, unsigned id) { target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

    std::shared_ptr<ShownDefinitionWindow> definition = std::make_shared<ShownDefinitionWindow>();
};

TEST_F(CmdTargetAlertsTest, KindsFollowTheWindowsTabAndRows)
{
    CmdTargetAlerts target(module.get(), std::make_shared<NoCloudAlertCommands>(), nullptr);
    // Goes one kind further than the table below, so that a kind outside the six is refused as
    // well.
    for (int kind = 0; kind <= 6; ++kind)
        EXPECT_FALSE(target.IsCommandAllowed(kind)) << "no manager window: kind " << kind;

    FakeManagerWindow& manager = Manager();
    // The cases build on each other: each step changes the state left by the one before, so their
    // order can't be changed. The alert stored in the second case, for example, is the one
    // selected in the third. The six flags stand for kinds 0 to 5.
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::array<bool, 6> allowed;
    } cases[] = {
        {"defined tab, no alerts", [] {}, {false, false, false, true, false, false}},
        {"an alert, none selected", [&] { StoreAlert(L"A"); }, {false, false, false, true, true, false}},
        {"the alert selected", [&] { manager.selectedRow = 0; }, {true, true, true, true, true, false}},
        {"definition window shown", [&] { module->NewAlert(); }, {false, false, false, false, false, false}},
        {"history tab without rows", [&] { definition->shown = false; manager.definedTab = false; },
         {false, false, false, false, false, false}},
        {"history tab with a row",
         [&] { module->GetAlertsHistory().AddRow(0, 2, NDateTime(2024, 3, 1, 10, 0, 0), 1, 5.0); module->SyncGridViews(); },
         {false, false, false, false, false, true}},
        {"manager hidden", [&] { manager.definedTab = true; manager.visible = false; },
         {false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        c.arrange();
        for (int kind = 0; kind < 6; ++kind)
            EXPECT_EQ(target.IsCommandAllowed(kind), c.allowed[static_cast<std::size_t>(kind)]) << c.what << ", kind " << kind;
    }
}

TEST_F(CmdTargetAlertsTest, LocalFlagsToggleTheSelectedAlert)
{
    CmdTargetAlerts target(module.get(), std::make_shared<NoCloudAlertCommands>(), nullptr);
    const int id = StoreAlert(L"A");
    EXPECT_FALSE(Update(target, Tabs::kNotifyWindow).enabled) << "no manager: disabled";
    Manager().selectedRow = 0;
    // The new alert starts without the window notification, so one run has to turn it on, both in
    // the stored alert and in the check mark.
    EXPECT_EQ(Update(target, Tabs::kNotifyWindow).check, 0);
    Run(target, Tabs::kNotifyWindow);
    EXPECT_TRUE(module->GetAlertsList().GetAlertBoolParam(0, id));
    EXPECT_EQ(Update(target, Tabs::kNotifyWindow).check, 1);
    EXPECT_TRUE(Update(target, Tabs::kActive).enabled);
    EXPECT_EQ(Update(target, Tabs::kActive).check, 1);
    EXPECT_FALSE(Update(target, Tabs::kNotifySms).enabled) << "SMS is for cloud alerts only";
    Run(target, Tabs::kNotifySms);

    // Opens the definition window while the alert stays selected; from here on commands that were
    // enabled have to be disabled.
    module->NewAlert();
    ASSERT_TRUE(definition->shown);
    EXPECT_FALSE(Update(target, Tabs::kNotifyWindow).enabled);
    EXPECT_FALSE(Update(target, Tabs::kNewAlert).enabled);
    EXPECT_FALSE(Update(target, Tabs::kEditAlert).enabled);
}

TEST_F(CmdTargetAlertsTest, CloudRowsGoToTheCloudOnlyWhenChangeable)
{
    auto cloudCommands = std::make_shared<FakeCloudCommands>();
    CmdTargetAlerts target(module.get(), cloudCommands, nullptr);
    StoreAlert(L"Lokalny");
    // A local alert whose id equals the cloud id must stay local.
    cloudCommands->serverId = module->GetAlertsList().GetAlertIds().front();
    FakeManagerWindow& manager = Manager();
    manager.selectedRow = 0;
    Run(target, Tabs::kNotifySound);
    EXPECT_TRUE(cloudCommands->options.empty()) << "a local row is never a cloud alert";

    // The ids are set apart again, and the cloud row is added under the id the fake knows.
    cloudCommands->serverId = 500;
    cloud->rows = {std::make_shared<FakeCloudRow>(500, L"Chmura")};
    module->GetAlertsListGrid().RefreshCloudAlerts(cloud->rows);
    // The cloud row follows the one local alert in the grid, so it is row 1.
    manager.selectedRow = 1;
    EXPECT_EQ(Update(target, Tabs::kActive).check, 1);
    // For a cloud row the active and synchronous states are displayed but can't be changed from
    // here, while the notifications can, SMS among them.
    EXPECT_FALSE(Update(target, Tabs::kActive).enabled);
    EXPECT_EQ(Update(target, Tabs::kSynchronous).check, 0);
    EXPECT_FALSE(Update(target, Tabs::kSynchronous).enabled);
    EXPECT_EQ(Update(target, Tabs::kNotifySound).check, 1);
    EXPECT_TRUE(Update(target, Tabs::kNotifySms).enabled);
    Run(target, Tabs::kNotifySound);
    Run(target, Tabs::kNotifyPush);
    // Each command sends the opposite of the alert's current bit: sound was set and goes to false,
    // push was not and goes to true.
    EXPECT_EQ(cloudCommands->options, (std::vector<std::pair<int, bool>>{{ICloudAlertCommands::OptionSound, false},
                                                                          {ICloudAlertCommands::OptionPush, true}}));
    Run(target, Tabs::kEditAlert);
    EXPECT_EQ(cloudCommands->shownId, 500);

    // A status of 2 makes the alert unchangeable. The recorded options are cleared so that the
    // check below sees only what the mail command sends.
    cloudCommands->alert.status2 = 2;
    cloudCommands->options.clear();
    Run(target, Tabs::kNotifyMail);
    EXPECT_TRUE(cloudCommands->options.empty());
    EXPECT_FALSE(Update(target, Tabs::kNotifySound).enabled);
    EXPECT_FALSE(Update(target, Tabs::kEditAlert).enabled);
    // Deleting everything does not depend on the selected row, so it stays enabled although that
    // row can't be changed.
    EXPECT_TRUE(Update(target, Tabs::kDeleteAll).enabled) << "the cloud holds an alert";
}

TEST_F(CmdTargetAlertsTest, DeleteAllAsksOnceForBothKinds)
{
    CmdTargetAlerts target(module.get(), std::make_shared<NoCloudAlertCommands>(), nullptr);
    StoreAlert(L"A");
    Manager();
    int questions = 0;
    int answer = IDNO;
    // The hook reads the answer by reference, so the same hook serves for the refusal first and
    // the consent later.
    SetMessageBoxHook([&](const std::wstring& text, const std::wstring&, unsigned type) {
        ++questions;
        EXPECT_EQ(text, L"Nastąpi usunięcie wszystkich alertów.\nKontynuować?");
        EXPECT_EQ(type & MB_TYPEMASK, MB_YESNO);
        return answer;
    });
    Run(target, Tabs::kDeleteAll);
    EXPECT_EQ(module->GetAlertsList().GetAlertIds().size(), 1u) << "no keeps them";
    answer = IDYES;
    Run(target, Tabs::kDeleteAll);
    // One question for each run: two in total, the refused one included.
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(module->GetAlertsList().GetAlertIds().empty());
    // With the list empty and no cloud alerts there is nothing left to delete.
    EXPECT_FALSE(Update(target, Tabs::kDeleteAll).enabled);
}

TEST_F(CmdTargetAlertsTest, NameBoxRenamesAndTakesTheOwnNameQuietly)
{
    CmdTargetAlerts target(module.get(), std::make_shared<NoCloudAlertCommands>(), nullptr);
    const int id = StoreAlert(L"Stara");
    StoreAlert(L"Inna");
    Manager().selectedRow = 0;
    int errors = 0;
    // The hook counts the message and confirms it; the comma expression returns IDOK.
    SetMessageBoxHook([&](const std::wstring&, const std::wstring&, unsigned) { return ++errors, IDOK; });
    RibbonEditExControl edit;
    edit.SetID(Tabs::kName);
    // Imitates confirming the text in the ribbon's name box: the control holds the new text, and
    // the notification header leads the target to that control.
    const auto confirm = [&](const std::wstring& text) {
        edit.SetEditText(text);
        ControlNotifyHeader header;
        header.idFrom = Tabs::kName;
        header.code = CmdTargetBase::kNotifyExecute;
        header.control = &edit;
        NotifyExtra extra{&header, nullptr};
        target.OnCmdMsg(Tabs::kName, NotifyCode(CmdTargetBase::kNotifyExecute), &extra, nullptr);
    };
    // The selected alert already has this name, so it must not be reported as a name already in
    // use.
    confirm(L"Stara");
    EXPECT_EQ(errors, 0);
    confirm(L"Nowa");
    // Checked by the id from the start of the test, so it is the selected alert that was renamed
    // and not the second one.
    EXPECT_EQ(module->GetAlertStringParam(AlertsListManager::ParamName, id), L"Nowa");
    EXPECT_TRUE(Update(target, Tabs::kName).enabled);
}

} // namespace
