/*
 * Runs a real alerts module with fake windows, sound and mail on top of the cloud fixture, and
 * checks that definitions and events from the test service reach its grids. Definitions and early
 * events are put on the server before the start and read by it; later events come in through the
 * provider's feed. Commands go the opposite way, from the module's selected row to a request at
 * the service. The module is joined to the cloud by the alert link passed in its seams.
 */
#include "CloudTestSupport.h"

#include "alerts/tests/AlertsTestSupport.h"
#include "cloud/CloudAlertData.h"
#include "cloud/CloudAlertLink.h"

namespace {

using namespace std::chrono_literals;

// The cloud alerts shown by the process's real alerts module.
class CloudAlertModuleTest : public CloudFixture {
protected:
    bool ShowInAlertModule() const override { return true; }

    void SetUp() override
    {
        CloudFixture::SetUp();
        AlertModuleSeams seams;
        seams.host = &host;
        seams.windows = windows;
        seams.cloud = cloud->GetAlertLink();
        seams.mailSender = std::make_shared<FakeMailSender>();
        seams.soundPlayer = sound;
        module = std::make_unique<AlertModuleEx>(seams);
        // The factory needs the module, and the module is built with the factory, so this pointer
        // can be set just after construction and before the first window is shown.
        windows->module = module.get();
        module->ShowAlertsManager(true);
    }
    void TearDown() override
    {
        // The worker thread is let go while the module still exists, and the module goes before
        // the base fixture ends the cloud it is linked to.
        cloud->GetMessageManager().ReleaseThread();
        module.reset();
        CloudFixture::TearDown();
    }

    FakeAlertHost host;
    std::shared_ptr<FakeWindowFactory> windows = std::make_shared<FakeWindowFactory>();
    std::shared_ptr<FakeSoundPlayer> sound = std::make_shared<FakeSoundPlayer>();
    std::unique_ptr<AlertModuleEx> module;
};

TEST_F(CloudAlertModuleTest, DefinitionsAndFedEventsReachTheAlertsManagerGrids)
{
    const int id = server->AddDefinition("Chmura", "PL0000000001", 3, CloudNotify::kSound | CloudNotify::kWindow);
    // Fired before the start, so it comes with the first read and not through the feed; it
    // accounts for the one history row below.
    server->FireAlert(id, 9.5, 'B');
    StartAndSettle();

    FakeTableView& list = windows->manager->listView;
    ASSERT_EQ(list.GetItemCount(), 1);
    const auto* row = list.RowAt<IAlertListRow>(0);
    EXPECT_EQ(row->GetKind(), IAlertListRow::kCloud);
    EXPECT_EQ(row->GetCellText(0), L"Chmura");
    EXPECT_EQ(module->GetAlertsHistory().GetRowCount(), 1u) << "the event read at the start";

    ASSERT_TRUE(provider.Fire(77, id, 'S', 10.25f));
    ASSERT_TRUE(PumpUntil([&] { return module->GetAlertsHistory().GetRowCount() == 2; }));
    const auto top = module->GetAlertsHistory().GetRow(0);
    EXPECT_TRUE(top->IsCloudEvent());
    EXPECT_EQ(top->GetCellText(2), L"10,250");
    // The newest of the waiting notifications is the fired one.
    std::optional<LatestAlertNotification::Notification> popup;
    // Takes the waiting notifications until none is left and keeps the last one taken, which is
    // the newest.
    while (auto next = module->GetLatestNotification().TakeNext())
        popup = std::move(next);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->alertName, L"Chmura");
    EXPECT_EQ(popup->source, LatestAlertNotification::Cloud);
    // One sound for two events, although the definition asks for sound: the event read at the
    // start adds none.
    EXPECT_EQ(sound->sides.size(), 1u);

    // The delete command of a selected cloud row asks the service.
    windows->manager->selectedRow = 0;
    windows->manager->visible = true;
    std::wstring name;
    EXPECT_TRUE(cloud->GetAlertManager().GetSelectedAlertName(name));
    EXPECT_EQ(name, L"Chmura");
    module->DeleteSelectedAlert();
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("DELETE", "/rest/alertdefinition/") == 1; }));
    // The row stays in the list after the request, but is no longer active.
    EXPECT_FALSE(list.RowAt<IAlertListRow>(0)->IsActive());

    // Clearing everything (message 1583) empties both grids' cloud rows.
    ASSERT_TRUE(frame->PostMessage(1583));
    ASSERT_TRUE(PumpUntil([&] { return list.GetItemCount() == 0; }));
    EXPECT_EQ(module->GetAlertsHistory().GetRowCount(), 0u);
}

TEST_F(CloudAlertModuleTest, EventsReadAtTheStartAreListedNewestFirst)
{
    const int id = server->AddDefinition("Chmura", "PL0000000001", 3, CloudNotify::kWindow);
    // The service lists its events oldest first.
    const long long now = static_cast<long long>(std::time(nullptr));
    // Fired out of time order on purpose: reversing the order of firing would give 2, 3, 1, while
    // sorting by time, newest first, gives the expected 3, 2, 1.
    server->FireAlert(id, 1.0, 'B', now - 120);
    server->FireAlert(id, 3.0, 'B', now);
    server->FireAlert(id, 2.0, 'S', now - 60);
    StartAndSettle();

    const BLAlertsHistory& history = module->GetAlertsHistory();
    ASSERT_EQ(history.GetRowCount(), 3u);
    EXPECT_EQ(history.GetRow(0)->GetCellText(2), L"3,000");
    EXPECT_EQ(history.GetRow(1)->GetCellText(2), L"2,000");
    EXPECT_EQ(history.GetRow(2)->GetCellText(2), L"1,000");
}

} // namespace
