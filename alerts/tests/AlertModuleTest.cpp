/*
 * Runs a whole alert module against fake windows, mail, sound and cloud link, and reads the
 * effects back from them. A value given to ApplyArgValue may fire an alert, which then reaches the
 * notifications its properties ask for, the plug-ins, the log and the history. The history's table
 * lags behind until SyncGridViews is called. The other cases send commands to the row selected in
 * the manager window and check whether they reach the local alerts, the cloud link or the
 * definition window.
 */
#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/BLAlertsListRow.h"
#include "alerts/BLGeneratedAlertDescription.h"
#include "alerts/IAlertDefinitionWindow.h"
#include "platform/core/AlertExprArgValue.h"
#include "platform/util/UniqueMessage.h"

namespace {

// Stands in for the window in which an alert is defined and records what the module asks of it.
// Show only raises a flag and Destroy does nothing, so a test has to lower the flag itself to act
// as if the user had closed the window.
class FakeDefinitionWindow : public IAlertDefinitionWindow {
public:
    bool HasWindow() const override { return true; }
    bool IsShown() const override { return shown; }
    // Keeps the very pointer it was given, so tests can tell by comparing pointers whether the
    // module passed a new alert, the same one or a copy.
    void SetAlert(std::shared_ptr<BLAlert> a) override { alert = std::move(a); }
    void Show() override { shown = true; }
    void BringToTop() override { ++broughtToTop; }
    void MoveToView(Wnd& view) override { parent = &view; }
    void PostDeactivateArgUsageMsg(const AlertExprArgDesc& d) override { deactivated.push_back(d); }
    void Destroy() override {}

    bool shown = false;
    int broughtToTop = 0;
    Wnd* parent = nullptr;
    std::shared_ptr<BLAlert> alert;
    std::vector<AlertExprArgDesc> deactivated;
};


class AlertModuleTest : public AlertsTest {
protected:
    void SetUp() override
    {
        AlertsTest::SetUp();
        windows->definition = definition;
        MakeModule();
    }

    // The returned alert is the one the module works with: properties set on it after storing
    // count at the next firing.
    std::shared_ptr<BLAlert> StoreAlert(const std::wstring& name, const AlertExprArgDesc& argument)
    {
        return StorePositiveAlert(name, argument, true);
    }
    // Each value a second after the one before, from 10:15:30.
    void Fire(const AlertExprArgDesc& argument, double value)
    {
        // Only the seconds move on, so a test can fire 30 times, from second 30 to 59, before the
        // time stops being valid.
        module->ApplyArgValue(AlertExprArgValue(NDateTime(2024, 3, 1, 10, 15, 30 + m_seconds++), value, 2), argument);
    }
    // The reference is good only as long as the test leaves windows->manager in place.
    FakeManagerWindow& OpenManager()
    {
        module->ShowAlertsManager(true);
        return *windows->manager;
    }

    std::shared_ptr<FakeDefinitionWindow> definition = std::make_shared<FakeDefinitionWindow>();

private:
    int m_seconds = 0;
};

TEST_F(AlertModuleTest, FiringNotifiesAsThePropertiesSay)
{
    auto alert = StoreAlert(L"Miedź", Arg(1));
    alert->GetProps().Mail = true;
    alert->GetProps().Sound = true;
    alert->GetProps().Window = true;
    Fire(Arg(1), 40.25);

    ASSERT_EQ(mail->mails.size(), 1u);
    // Side 1 reads as a purchase, and the value takes the two decimals and the comma given to
    // texts for the user.
    EXPECT_EQ(mail->mails[0].subject, L"Miedź(kupno): KGHM Kurs = 40,25");
    EXPECT_EQ(mail->mails[0].body, L"Wygenerowano alert kupno\nAlert: Miedź\nInstrument: KGHM\nKurs: 40,25\n"
                                   L"Czas wygenerowania: 2024-03-01  10:15:30\nWygenerowano w programie Valmoro4");
    EXPECT_EQ(sound->sides, std::vector<int>{1});
    const auto popup = module->GetLatestNotification().TakeNext();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->alertName, L"Miedź");
    EXPECT_EQ(popup->secondText, L"KGHM");
    EXPECT_EQ(popup->valueText, L"40,25");
    EXPECT_EQ(popup->side, 1);
    EXPECT_EQ(host.PostedCount(UniqueMessage(LatestAlertNotification::kMessageName)), 1);
}

TEST_F(AlertModuleTest, QuietAlertStillLogsRecordsAndTellsThePlugIns)
{
    auto alert = StoreAlert(L"Cichy", Arg(1));
    // The alert now asks for a value below 0, so -20 fires it. That number is also the marker PCR,
    // and each reader gets its own form: plug-ins the raw -20.0, the history cell PCR, its display
    // text -20,00 and the log -20.
    alert->GetBuySide().GetExpression(0).SetCompareOperator(SimpleExpr::Less);
    Fire(Arg(1), -20.0);
    EXPECT_TRUE(mail->mails.empty());
    EXPECT_TRUE(sound->sides.empty());
    EXPECT_FALSE(module->GetLatestNotification().TakeNext());
    ASSERT_EQ(host.generated.size(), 1u);
    const auto& info = host.generated[0];
    EXPECT_EQ(info.GetAlertName(), L"Cichy");
    EXPECT_EQ(info.GetAlertId(), alert->GetId());
    // One snapshot for the single argument that the alert compares with a constant.
    ASSERT_EQ(info.GetSnapshots().size(), 1u);
    EXPECT_EQ((*info.GetSnapshots().begin())->GetValue(), -20.0);
    EXPECT_EQ(module->GetAlertsHistory().GetRow(0)->GetCellText(2), L"PCR");
    EXPECT_EQ(module->GetAlertsHistory().GetRow(0)->GetDisplayText(2), L"-20,00");
    const auto infos = mediator.Infos();
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.back(), L"Alert lokalny generacja - Cichy   10:15:30    kupno  -  KGHM (Kurs)    wartość: -20    <  0"
                            L"  źródło: Tabela");
}

// The worker never touches the view: the row waits until the UI thread
// syncs, and the selection moves with its row.
TEST_F(AlertModuleTest, HistoryViewFollowsOnTheUiThreadAndKeepsTheSelection)
{
    StoreAlert(L"A", Arg(1));
    StoreAlert(L"B", Arg(2));
    FakeManagerWindow& manager = OpenManager();
    FakeTableView& history = manager.historyView;
    EXPECT_EQ(history.columns, (std::vector<std::wstring>{L"Nazwa", L"Walor", L"Wartość", L"Czas"}));
    for (int i = 0; i < 4; ++i) {
        Fire(Arg(1), 1);
        // Takes the value back to where the condition fails, so that the next 1 can fire again.
        // Eight values thus give four rows.
        Fire(Arg(1), -1);
    }
    module->SyncGridViews();
    ASSERT_EQ(history.GetItemCount(), 4);
    history.selected = 3;
    history.handler.focused = true;

    Fire(Arg(2), 5);
    EXPECT_EQ(history.GetItemCount(), 4);
    // Five firings but only two messages. Rows that come while a message is waiting share it, and
    // a new one is posted only after a sync.
    EXPECT_EQ(host.PostedCount(UniqueMessage(AlertModule::kSyncGridsMessageName)), 2);
    module->SyncGridViews();
    ASSERT_EQ(history.GetItemCount(), 5);
    EXPECT_EQ(history.selected, 4);
    EXPECT_EQ(history.handler.currentRow, 4) << "the focus frame goes with the highlight";
    EXPECT_EQ(history.RowAt<BLGeneratedAlertDescription>(0)->GetCellText(0), L"B");

    // Unfocused, the selection stays where it was.
    history.handler.focused = false;
    Fire(Arg(2), -1);
    Fire(Arg(2), 1);
    module->SyncGridViews();
    EXPECT_EQ(history.selected, 4);
}

TEST_F(AlertModuleTest, CommandsOnNoSelectionDoNothing)
{
    StoreAlert(L"Jedyny", Arg(1));
    module->ToggleSelectedAlertBoolParam(AlertsListManager::ParamMail);   // no manager window
    FakeManagerWindow& manager = OpenManager();
    manager.selectedRow = -1;
    module->ToggleSelectedAlertBoolParam(AlertsListManager::ParamMail);
    module->DeleteSelectedAlert();
    EXPECT_FALSE(module->RenameSelectedAlert(L"Nowa"));
    EXPECT_FALSE(module->CanEditSelectedAlert());
    EXPECT_EQ(module->GetSelectedRowAlertName(), L"");
    EXPECT_EQ(module->GetAlertsList().GetAlertsCount(), 1u);
    // The first alert stored in a fresh module has the id 1.
    EXPECT_FALSE(module->GetAlertsList().GetAlertBoolParam(AlertsListManager::ParamMail, 1));

    manager.selectedRow = 0;
    module->ToggleSelectedAlertBoolParam(AlertsListManager::ParamMail);
    EXPECT_TRUE(module->GetSelectedAlertBoolParam(AlertsListManager::ParamMail));
    EXPECT_TRUE(manager.listView.handler.needsRedraw);
    EXPECT_TRUE(module->RenameSelectedAlert(L"Nowa"));
    EXPECT_EQ(module->GetSelectedLocalAlertName(), L"Nowa");
    StoreAlert(L"Drugi", Arg(2));
    // A name that another alert bears is refused, and the old name stays.
    EXPECT_FALSE(module->RenameSelectedAlert(L"Drugi"));   // taken
    EXPECT_EQ(module->GetSelectedRowAlertName(), L"Nowa");
}

// Local and cloud ids are of different spaces: a cloud row with the id of a
// local alert never reaches the local alert, nor its history.
TEST_F(AlertModuleTest, RowsAreTreatedByTheirOwnKind)
{
    auto local = StoreAlert(L"Lokalny", Arg(1));
    Fire(Arg(1), 1);
    FakeManagerWindow& manager = OpenManager();
    IAlertCloudLink::CloudAlert cloudAlert;
    cloudAlert.serverId = local->GetId();
    cloudAlert.name = L"W chmurze";
    cloudAlert.instrumentFound = true;
    cloud->alerts.push_back(cloudAlert);
    module->GetAlertsListGrid().RefreshCloudAlerts({std::make_shared<FakeCloudRow>(local->GetId(), L"W chmurze")});
    manager.selectedRow = 1;

    // The local alert with this id is active, as it has just fired. The answer is still false
    // because the selected row is not a local one.
    EXPECT_FALSE(module->GetSelectedAlertBoolParam(AlertsListManager::ParamActive));
    EXPECT_EQ(module->GetSelectedLocalAlertName(), L"");
    EXPECT_TRUE(module->CanEditSelectedAlert());
    module->EditSelectedAlert();
    // Editing goes to the cloud link with the server's id, and the window for local alerts stays
    // closed.
    EXPECT_EQ(cloud->edited, std::vector<int>{local->GetId()});
    EXPECT_FALSE(definition->shown);

    manager.definedTab = false;   // another tab: a cloud row is not deleted
    module->DeleteSelectedAlert();
    EXPECT_TRUE(cloud->deleted.empty());
    EXPECT_EQ(module->GetAlertsList().GetAlertsCount(), 1u);
    manager.definedTab = true;
    module->DeleteSelectedAlert();
    EXPECT_EQ(cloud->deleted, std::vector<int>{local->GetId()});
    EXPECT_EQ(module->GetAlertsList().GetAlertsCount(), 1u);
    // The history row of the local alert outlives the removal of its cloud namesake. It goes only
    // when the local row is deleted below.
    EXPECT_EQ(module->GetAlertsHistory().GetRowCount(), 1u);

    manager.selectedRow = 0;
    module->DeleteSelectedAlert();
    EXPECT_EQ(module->GetAlertsList().GetAlertsCount(), 0u);
    EXPECT_EQ(module->GetAlertsHistory().GetRowCount(), 0u);
}

TEST_F(AlertModuleTest, NewAndEditedAlertsGoToTheDefinitionWindow)
{
    module->NewAlert();
    ASSERT_TRUE(definition->alert);
    EXPECT_TRUE(definition->alert->IsNew);
    EXPECT_EQ(definition->alert->GetProps().Name, L"Alert (1)");
    auto shownAlert = definition->alert;
    module->NewAlert();   // shown: one alert at a time
    EXPECT_EQ(definition->alert, shownAlert);

    // While the window counts as shown it keeps its alert, as the second NewAlert proved. It has
    // to be closed by hand here before an edit can put another alert in it.
    definition->shown = false;
    auto stored = StoreAlert(L"Do edycji", Arg(1));
    OpenManager().selectedRow = 0;
    module->EditSelectedAlert();
    ASSERT_NE(definition->alert, shownAlert);
    EXPECT_FALSE(definition->alert->IsNew);
    // Changes made in the window must not touch the alert that is running. The copy keeps the id,
    // which ties it to the stored alert.
    EXPECT_NE(definition->alert, stored);   // a copy
    EXPECT_EQ(definition->alert->GetId(), stored->GetId());

    // A vanished argument has two effects: the definition window is told to stop using it, and the
    // stored alert that depends on it is switched off.
    module->ApplyArgDestroyed(Arg(1));
    EXPECT_EQ(definition->deactivated, std::vector<AlertExprArgDesc>{Arg(1)});
    EXPECT_FALSE(module->GetAlertsList().GetAlertBoolParam(AlertsListManager::ParamActive, stored->GetId()));
}

TEST_F(AlertModuleTest, WithoutWindowsTheWindowCommandsDoNothing)
{
    // The windows go away after the module was made, so the module has to look for them at each
    // command and not count on those it had at the start.
    windows->definition.reset();
    windows->manager.reset();
    module->NewAlert();
    EXPECT_FALSE(module->ShowAlertsManager(true));
    EXPECT_FALSE(module->SaveWindowToFile(nullptr, L"x.v4AM", 0, false));
    EXPECT_EQ(module->GetActiveDefinitionDlg(), nullptr);
}

TEST_F(AlertModuleTest, ManagerWindowFilesAreWrittenOnlyForItsOwnWindow)
{
    FakeManagerWindow& manager = OpenManager();
    const std::wstring path = Path(L"okno.v4AM");
    FakeManagerWindow stranger;
    // A window that is not the module's own is refused before the file is opened, so not even an
    // empty file may appear.
    EXPECT_FALSE(module->SaveWindowToFile(stranger.GetWnd(), path, 0, false));
    EXPECT_FALSE(Exists(path));
    EXPECT_TRUE(module->SaveWindowToFile(manager.GetWnd(), path, 0, false));
    EXPECT_TRUE(module->OpenWindowFromFile(nullptr, path, 0));
    EXPECT_FALSE(module->OpenWindowFromFile(nullptr, L"", 0));
    EXPECT_TRUE(module->SaveWindowToV5File(manager.GetWnd(), Path(L"okno.v5AM"), 0, false));
}

TEST_F(AlertModuleTest, CloudEventsNotifyAsTheirDefinitionsSay)
{
    // The cloud link knows no alert with this id yet, so there is no definition to go by and the
    // event is turned down.
    EXPECT_FALSE(module->NotifyCloudAlertEvent(5, 0, 10.0));
    IAlertCloudLink::CloudAlert cloudAlert;
    cloudAlert.serverId = 5;
    cloudAlert.name = L"Chmura";
    cloudAlert.instrument = L"KGHM";
    cloudAlert.notificationBits = IAlertCloudLink::kNotifySound | IAlertCloudLink::kNotifyWindow;
    cloud->alerts.push_back(cloudAlert);
    EXPECT_TRUE(module->NotifyCloudAlertEvent(5, 0, -100.0));
    // Events number their sides differently from alerts: 0 in the event becomes 1 for the sound.
    EXPECT_EQ(sound->sides, std::vector<int>{1});   // event side 0 is a buy
    const auto popup = module->GetLatestNotification().TakeNext();
    ASSERT_TRUE(popup);
    // The popup shows the marker for -100, not the number.
    EXPECT_EQ(popup->valueText, L"PKC");
    EXPECT_EQ(popup->source, LatestAlertNotification::Cloud);
}

TEST_F(AlertModuleTest, ClearingAllStateLeavesNothingBehind)
{
    StoreAlert(L"A", Arg(1));
    Fire(Arg(1), 1);
    // Must empty the alerts, the history, the grid rows and the cloud events together. A row left
    // in either grid would refer to an alert that is gone.
    module->ClearAllState();
    EXPECT_EQ(module->GetAlertsList().GetAlertsCount(), 0u);
    EXPECT_EQ(module->GetAlertsHistory().GetRowCount(), 0u);
    EXPECT_EQ(module->GetAlertsListGrid().GetRowCount(), 0u);
    EXPECT_EQ(cloud->eventsCleared, 1);
    // The balance is zero when each subscription to the argument has been matched by a release.
    // Anything above it would keep the source sending values that no alert needs.
    EXPECT_EQ(source.Balance(Arg(1)), 0);
    const auto infos = mediator.Infos();
    // Clearing is logged as one event for the whole list.
    EXPECT_EQ(std::count(infos.begin(), infos.end(), L"Alert lokalny usunięcie -  Usunięcie wszystkich alertów."), 1);
}

} // namespace
