/*
 * Drives the cloud code from start message to shown text against the local server. A typical test
 * sets a fault for a method and path, starts or calls a manager, and pumps the loop until the
 * server has counted a request or the mediator has recorded a text. It often pumps on for a while
 * afterwards: the first wait proves that something happens, the second that nothing more does.
 * Then it compares the requests in order, the rows and the messages. The fixture builds a new
 * server and manager per test, so request counts start from zero; the timings and settings tests
 * at the end of their groups need no server.
 */
#include "CloudTestSupport.h"

#include "cloud/CloudAlertData.h"
#include "cloud/CloudHttpThread.h"
#include "cloud/CloudMessages.h"
#include "cloud/CloudTexts.h"

#include <ctime>

namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;
using MessageManagerChange = std::function<void(CloudMessageManager&)>;

class CloudWorkflowTest : public CloudFixture {
protected:
    // Method, path and user of each request from the `from`th on.
    Strings SentFrom(std::size_t from) const
    {
        // The server is read twice, here and inside Targets(). A request that arrives in between
        // is only in the second list, so looping to the size of the first keeps the index valid in
        // both.
        const auto requests = server->GetRequests();
        const Strings targets = Targets();
        Strings sent;
        for (std::size_t i = from; i < requests.size(); ++i)
            sent.push_back(targets[i] + " " + requests[i].user);
        return sent;
    }
    // The worker holds its requests for the long pause of an outage.
    bool Paused() const
    {
        // There is no worker before a start or after a release. A missing one counts as not
        // paused, so PumpUntil() can go on asking.
        const auto worker = cloud->GetMessageManager().Worker();
        return worker && worker->IsPaused();
    }
};

TEST_F(CloudWorkflowTest, StartReadsUserTokenListAndEventsInTurn)
{
    // Part of this data must drop out: "Hidden" is not kept because of its status, "Gone" has an
    // ISIN that the provider doesn't list, and event 999 belongs to no definition. That leaves two
    // definition rows and one event row.
    const int known = server->AddDefinition("Alert A", "PL0000000001");
    server->AddDefinition("Hidden", "PL0000000002", 2);
    server->AddDefinition("Gone", "PLXXXXXXXXXX");
    server->FireAlert(known, 12.5, 'S');
    server->FireAlert(999, 1.0, 'B');
    StartAndSettle();

    // The order is a chain, since each step needs the one before: the token is asked for with a
    // user who was read, and the list and events are asked for with the token.
    EXPECT_EQ(Targets(), (Strings{"GET /rest/user.xml", "POST /rest/token/.xml", "GET /rest/alertdefinition.xml",
                                  "GET /rest/alertevent.xml"}));
    const auto requests = server->GetRequests();
    EXPECT_EQ(requests[0].user, "jan");
    EXPECT_EQ(requests[1].user, "jan");
    // From the third request on, the user is the literal "_token" and the token is the password.
    // The first two go out with the user's own login because no token exists yet.
    EXPECT_EQ(requests[2].user, "_token");
    EXPECT_EQ(requests[2].password, server->GetToken());
    EXPECT_NE(requests[2].target.find("?offset=0&limit=1000&_ts="), std::string::npos);
    EXPECT_NE(requests[3].target.find("?client=1&_ts="), std::string::npos);

    EXPECT_EQ(cloud->GetMessageManager().GetUserData().userId, L"17");
    EXPECT_EQ(provider.registrations.load(), 1) << "a new user id registers the receiver";
    // Status2 2 is not kept; the unknown instrument shows cut with a note.
    ASSERT_EQ(view->alertRows.size(), 2u);
    EXPECT_EQ(view->alertRows[0]->GetCellText(0), L"Alert A");
    EXPECT_EQ(view->alertRows[0]->GetCellText(1), L"KRW SA");
    EXPECT_TRUE(view->alertRows[0]->IsActive());
    EXPECT_EQ(view->alertRows[1]->GetCellText(1), L"Gone instrument  (Instrument nie jest już notowany na giełdzie)");
    EXPECT_FALSE(view->alertRows[1]->IsActive());
    EXPECT_EQ(cloud->GetAlertManager().CheckIfAlertExist(known)->precision, 3);
    // One event of a known definition becomes a history row.
    ASSERT_EQ(view->eventRows.size(), 1u);
    // Price 12.5 is formatted with the definition's precision of 3, and the fired side 'S' reads
    // back as 0.
    EXPECT_EQ(view->eventRows[0]->GetCellText(2), L"12,500");
    EXPECT_EQ(view->eventRows[0]->GetSide(), 0);
    // A start without trouble tells the user nothing, even though one instrument is unknown and
    // one event has no definition.
    EXPECT_TRUE(mediator.Shown().empty());
}

TEST_F(CloudWorkflowTest, RejectedTokenIsRenewedAndTheRequestReplayedWithTheNewOne)
{
    StartAndSettle();
    const std::string oldToken = server->GetToken();
    // The last number is how often the fault applies. One refused read, the one from the start and
    // the replay make the three list reads waited for below.
    server->SetFault("GET", "alertdefinition.xml", {401, "", false, 0ms, 1});
    cloud->GetMessageManager().RequestAllAlerts();
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertdefinition.xml") == 3; }));
    PumpFor(100ms);

    const Strings targets = Targets();
    // The start has sent the same kinds of request before, so only the last three are compared.
    EXPECT_EQ(Strings(targets.end() - 3, targets.end()),
              (Strings{"GET /rest/alertdefinition.xml", "POST /rest/token/.xml", "GET /rest/alertdefinition.xml"}));
    const auto requests = server->GetRequests();
    EXPECT_NE(server->GetToken(), oldToken);
    EXPECT_EQ(requests.back().password, server->GetToken());
    EXPECT_EQ(server->CountRequests("GET", "/rest/alertevent.xml"), 1) << "the renewed token reads nothing more";
}

TEST_F(CloudWorkflowTest, RemovingAllSendsOneDeletePerIdAndMarksTheRows)
{
    const int first = server->AddDefinition("A", "PL0000000001");
    const int second = server->AddDefinition("B", "PL0000000002");
    StartAndSettle();

    // The declined question comes first, while the rows are still active; once accepted, they are
    // marked and a wrong change could not be seen.
    mediator.answer = 7;
    EXPECT_FALSE(cloud->GetAlertManager().RemoveAllAlerts());
    EXPECT_TRUE(view->alertRows[0]->IsActive());

    mediator.answer = 6;
    EXPECT_TRUE(cloud->GetAlertManager().RemoveAllAlerts());
    // Checked before the loop is pumped: the rows turn inactive as soon as the user agrees,
    // without waiting for the server.
    EXPECT_FALSE(view->alertRows[0]->IsActive());
    EXPECT_FALSE(view->alertRows[1]->IsActive());
    // The path given here is the common start of the addresses, so deletes with different ids are
    // counted together.
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("DELETE", "/rest/alertdefinition/") == 2; }));
    const Strings targets = Targets();
    EXPECT_EQ(std::count(targets.begin(), targets.end(), "DELETE /rest/alertdefinition/" + std::to_string(first)), 1);
    EXPECT_EQ(std::count(targets.begin(), targets.end(), "DELETE /rest/alertdefinition/" + std::to_string(second)), 1);
    // The id stands in the address, so a DELETE has no body to send. Other methods pass through
    // the first half of the condition.
    for (const auto& request : server->GetRequests())
        EXPECT_TRUE(request.method != "DELETE" || request.body.empty());
}

TEST_F(CloudWorkflowTest, ChangeWithoutModificationNoticeReadsTheListAgainAndSaysSo)
{
    const int id = server->AddDefinition("A", "PL0000000001");
    StartAndSettle();
    view->selected = id;

    // With the notice nothing is said.
    ASSERT_TRUE(cloud->GetAlertManager().SetSelectedAlertOption(3, true));
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("PUT", "/rest/alertdefinition/") == 1; }));
    // The notice is fed in only once the timer runs. Sent earlier, it could not end a wait that
    // had not begun.
    ASSERT_TRUE(PumpUntil([&] { return cloud->GetMessageManager().Worker()->IsNoticeTimerRunning(); }));
    ASSERT_TRUE(provider.Modified());
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertevent.xml") == 2; }));
    // Pumps 100 ms past the notice period, so a timer that was not stopped would have fired and
    // told the user by now.
    PumpFor(timings.notice + 100ms);
    EXPECT_EQ(mediator.CountShown(CloudTexts::kNoModificationNotice), 0);
    // One read from the start and one caused by the notice; the change itself reads no list.
    EXPECT_EQ(server->CountRequests("GET", "/rest/alertdefinition.xml"), 2);

    // Without it the timer reads the list (not the events) and tells the user.
    ASSERT_TRUE(cloud->GetAlertManager().SetSelectedAlertOption(3, false));
    ASSERT_TRUE(PumpUntil([&] { return mediator.CountShown(CloudTexts::kNoModificationNotice) == 1; }));
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertdefinition.xml") == 3; }));
    PumpFor(100ms);
    // Still the two from before: the timer's reading of the list does not go on to the events,
    // while the notice's did.
    EXPECT_EQ(server->CountRequests("GET", "/rest/alertevent.xml"), 2);
    const auto requests = server->GetRequests();
    // Searched from the back, because two PUTs were sent and the second one, which switched the
    // once option off, is meant.
    const auto put = std::find_if(requests.rbegin(), requests.rend(), [](const auto& r) { return r.method == "PUT"; });
    EXPECT_EQ(put->body.rfind("<?xml version=\"1.0\"?><request><alertdefinition><once>0</once><isin>", 0), 0u);
}

TEST_F(CloudWorkflowTest, FedAlertEventNotifiesOnceItsDefinitionIsKnown)
{
    const int id = server->AddDefinition("A", "PL0000000001");
    StartAndSettle();
    view->eventRows.clear();

    ASSERT_TRUE(provider.Fire(1, id, 'B', 10.5f));
    ASSERT_TRUE(provider.Fire(2, id, 'S', 11.0f));
    // No definition has the id 4242, so this event must neither notify nor make a row; it stays
    // pending.
    ASSERT_TRUE(provider.Fire(3, 4242, 'B', 1.0f));
    ASSERT_TRUE(PumpUntil([&] { return view->eventRows.size() == 2; }));
    ASSERT_EQ(view->notified.size(), 2u);
    // In the notice to the view 'B' is 0 and 'S' is 1. That is the reverse of a row's GetSide(),
    // where a fired 'S' reads as 0.
    EXPECT_EQ(view->notified[0].side, 0);
    EXPECT_EQ(view->notified[1].side, 1);
    EXPECT_EQ(view->eventRows[0]->GetCellText(0), L"A");
    EXPECT_EQ(cloud->GetAlertManager().GetPendingEventCount(), 1u) << "the unknown one waits";

    // Its definition arrives with the next list: it is shown then.
    server->AddDefinition("B", "PL0000000002");
    // The definition is on the server but not yet in the list the manager has read, so its event
    // joins 4242 and two are pending. Reading the list frees this one and leaves one.
    const int lateId = server->GetDefinitions().back().id;
    // A minute is far more than the waits below, so the pending events can't expire before the
    // list arrives.
    cloud->GetAlertManager().SetMaxPendingEventAge(60s);
    ASSERT_TRUE(provider.Fire(4, lateId, 'B', 2.0f));
    ASSERT_TRUE(PumpUntil([&] { return cloud->GetAlertManager().GetPendingEventCount() == 2; }));
    cloud->GetMessageManager().RequestAllAlerts();
    ASSERT_TRUE(PumpUntil([&] { return cloud->GetAlertManager().GetPendingEventCount() == 1; }));
    EXPECT_EQ(view->notified.back().serverId, lateId);

    // Too old: dropped with a log line.
    cloud->GetAlertManager().SetMaxPendingEventAge(0ms);
    // With a maximum age of zero, even an event that has just come is too old. Calling the
    // reordering directly spares a wait for the next list.
    cloud->GetAlertManager().ReorderNewCloudAlertsEvents();
    EXPECT_EQ(cloud->GetAlertManager().GetPendingEventCount(), 0u);
    EXPECT_EQ(mediator.CountLogged(L"nieznany alert 4242"), 1);
}

TEST_F(CloudWorkflowTest, FailedListAnswersKeepTheDefinitions)
{
    server->AddDefinition("A", "PL0000000001");
    StartAndSettle();
    ASSERT_EQ(cloud->GetAlertManager().GetCloudAlertsCount(), 1u);

    // None of these may empty the definitions. The last body reads well and holds no alerts, so
    // the 503 alone tells that it is not a real empty list; the two with status 200 show that the
    // status alone is not enough either.
    const struct {
        int status;
        std::string body;
    } faults[] = {{500, "<html><body>Internal error</body></html>"},
                  {200, "<html><body>maintenance</body></html>"},
                  {200, "<?xml version=\"1.0\"?><response><alertdefinition><item>"},
                  {503, "<?xml version=\"1.0\"?><response><alertdefinition/></response>"}};
    int lists = server->CountRequests("GET", "/rest/alertdefinition.xml");
    for (const auto& fault : faults) {
        server->SetFault("GET", "alertdefinition.xml", {fault.status, fault.body, false, 0ms, 1});
        cloud->GetMessageManager().RequestAllAlerts();
        // A service that cannot answer now, or whose answer does not read,
        // is asked again after a back-off.
        lists += 2;
        ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertdefinition.xml") == lists; }));
        PumpFor(50ms);
        EXPECT_EQ(cloud->GetAlertManager().GetCloudAlertsCount(), 1u) << fault.body;
    }
    // The worker was acknowledged each time: the next read goes at once.
    const auto before = std::chrono::steady_clock::now();
    cloud->GetMessageManager().RequestAllAlerts();
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertdefinition.xml") == lists + 1; }));
    // An answer left unacknowledged would hold the worker for up to 400 ms, so a request seen
    // sooner means that it was free.
    EXPECT_LT(std::chrono::steady_clock::now() - before, timings.acknowledge);
}

// A user record that does not read is no user: asked for again on the
// outage's bounded schedule, with no token asked for meanwhile, and told
// once; once it reads, the start goes on.
TEST_F(CloudWorkflowTest, AnUnreadableUserRecordIsAskedForBoundedAndToldOnce)
{
    // Long enough for the 300 ms of pumping below to fall inside the pause, and short enough for
    // the pause to end by itself within the test.
    timings.pauseAfterOutage = 1500ms;
    cloud->GetMessageManager().SetTimings(timings);
    const std::pair<const char*, std::string> answers[] = {
        {"cut", "<?xml version=\"1.0\"?><response><user><id>1"},
        {"a proxy's page", "<html><body>Zaloguj się do sieci</body></html>"},
        {"no id", "<?xml version=\"1.0\"?><response><user><email>jan@example.com</email></user></response>"},
    };
    for (const auto& [what, body] : answers) {
        SCOPED_TRACE(what);
        mediator.ClearShown();
        // The server's record runs on through the three rows, so each row counts from where it
        // begins.
        const int users = server->CountRequests("GET", "/rest/user.xml");
        const int tokens = server->CountRequests("POST", "/rest/token/");
        // A count of -1 makes the fault last until ClearFaults(), so the repeats meet the same
        // answer.
        server->SetFault("GET", "user.xml", {200, body, false, 0ms, -1});
        Start();
        // The first try and the repeats, then the pause.
        ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/user.xml") - users == timings.maxRetries + 1; }));
        PumpFor(300ms);
        EXPECT_EQ(server->CountRequests("GET", "/rest/user.xml") - users, timings.maxRetries + 1);
        EXPECT_EQ(server->CountRequests("POST", "/rest/token/"), tokens);
        EXPECT_EQ(mediator.CountShown(L"(dotyczy danych użytkownika)"), 1);
        // The fault is lifted during the pause and Start() is not called again: the next read has
        // to come from the end of the pause.
        server->ClearFaults();
        ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("POST", "/rest/token/") == tokens + 1; }));
        ASSERT_TRUE(PumpUntil([&] { return cloud->GetMessageManager().GetUserData().userId == L"17"; }));
        EXPECT_EQ(mediator.Shown().size(), 1u);
    }
}

// A list cut at the start is told once and read again, not left unread.
TEST_F(CloudWorkflowTest, ACutListAtTheStartIsToldAndReadAgain)
{
    server->AddDefinition("A", "PL0000000001");
    // The fault covers two reads, so the third gets the real list. The events follow the list, so
    // the wait in StartAndSettle() also passes only after that third read.
    server->SetFault("GET", "alertdefinition.xml",
                     {200, "<?xml version=\"1.0\"?><response><alertdefinition><item>", false, 0ms, 2});
    StartAndSettle();
    EXPECT_EQ(server->CountRequests("GET", "/rest/alertdefinition.xml"), 3);
    EXPECT_EQ(cloud->GetAlertManager().GetCloudAlertsCount(), 1u);
    EXPECT_EQ(mediator.CountShown(L"(dotyczy listy alertów)"), 1);
    EXPECT_EQ(mediator.Shown().size(), 1u);
}

// An answer over the limit is not read, and that read is not asked for
// again, however often it is wanted (a modification notice, the user) or
// the outage's pause ends: it would be as large again. Told once; the other
// reads go on.
TEST_F(CloudWorkflowTest, ATooLargeAnswerIsToldOnceAndNotFetchedAgain)
{
    // The 8192 bytes set below are twice this limit, which the message gives as 4 kB. The pause of
    // 60 ms would end several times during the last 300 ms of pumping, so a repeat made after it
    // would show in the count.
    timings.maxAnswerBytes = 4096;
    timings.pauseAfterOutage = 60ms;
    cloud->GetMessageManager().SetTimings(timings);
    StartAndSettle();
    const auto lists = [&] { return server->CountRequests("GET", "/rest/alertdefinition.xml"); };
    const int before = lists();
    server->SetFault("GET", "alertdefinition.xml", {200, std::string(8192, 'x'), false, 0ms, -1});
    const std::wstring tooLarge = L"Odpowiedź usługi Chmury była zbyt duża (ponad 4 kB)";
    cloud->GetMessageManager().RequestAllAlerts();
    ASSERT_TRUE(PumpUntil([&] { return mediator.CountShown(tooLarge) == 1; }));
    for (int asked = 1; asked <= 2; ++asked) {
        cloud->GetMessageManager().RequestAllAlerts();
        // Each further wish is dropped before it is sent and leaves one log line, so the log count
        // follows the loop while the server's count stands still.
        ASSERT_TRUE(PumpUntil([&] { return mediator.CountLogged(L"odpowiedź na nie była zbyt duża") == asked; }));
    }
    const int events = server->CountRequests("GET", "/rest/alertevent.xml");
    // The refusal belongs to that one read, so the worker must still send the others.
    cloud->GetMessageManager().RequestAlertEvents();
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertevent.xml") == events + 1; }));
    PumpFor(300ms);
    // The one request that brought the large answer; the two wishes in the loop, and the pauses,
    // added none.
    EXPECT_EQ(lists(), before + 1);
    EXPECT_EQ(mediator.CountShown(tooLarge), 1);
    EXPECT_EQ(mediator.Shown().size(), 1u) << testing::PrintToString(mediator.Shown());
}

TEST_F(CloudWorkflowTest, FailedAddIsReportedNotLost)
{
    StartAndSettle();
    // The path ends in a slash, which sets the address for changes apart from that of the list,
    // "alertdefinition.xml".
    server->SetFault("POST", "alertdefinition/", {500, "<html>oops</html>", false, 0ms, 1});
    CloudAlertData data;
    data.name = L"New";
    // With false the request is built for a new alert; edits pass true.
    cloud->GetMessageManager().AddAlert(CloudAlertData::BuildRequestXml(data, false));
    ASSERT_TRUE(PumpUntil([&] { return mediator.CountShown(L"Nie udało się zapisać zmiany alertu w Chmurze (HTTP 500)") == 1; }));
}

// A change the service refused is not left on screen to go out with the
// next one: the definitions are read again.
TEST_F(CloudWorkflowTest, AFailedChangeTakesTheServicesDefinitionBack)
{
    // The definition starts with the window notification alone, so Mail can only come from the
    // refused change, and the comparison with kWindow shows that it has gone.
    const int id = server->AddDefinition("A", "PL0000000001", 3, CloudNotify::kWindow);
    StartAndSettle();
    view->selected = id;
    const int lists = server->CountRequests("GET", "/rest/alertdefinition.xml");
    server->SetFault("PUT", "alertdefinition/", {500, "<html>oops</html>", false, 0ms, 1});
    ASSERT_TRUE(cloud->GetAlertManager().SetSelectedAlertOption(1, true));   // Mail
    ASSERT_TRUE(PumpUntil([&] { return mediator.CountShown(L"Nie udało się zapisać zmiany alertu w Chmurze (HTTP 500)") == 1; }));
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertdefinition.xml") == lists + 1; }));
    ASSERT_TRUE(PumpUntil([&] { return cloud->GetAlertManager().CheckIfAlertExist(id)->notifications == CloudNotify::kWindow; }));

    // Switching the window off leaves 0 only if Mail was taken back before. A refused Mail that
    // had stayed would go out with this change and be stored on the server.
    ASSERT_TRUE(cloud->GetAlertManager().SetSelectedAlertOption(4, false));   // Okno
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("PUT", "/rest/alertdefinition/") == 2; }));
    PumpFor(50ms);
    const auto definitions = server->GetDefinitions();
    ASSERT_EQ(definitions.size(), 1u);
    EXPECT_EQ(definitions[0].notifications, 0) << "neither the refused Mail nor the window";
}

// A change the service refuses in a successful answer (a limit, a failed
// status) is told by the answer's text and taken back at once: the list is
// read again, so the refused option neither stays ticked nor goes out with
// the next change, and no missing modification notice is waited for.
TEST_F(CloudWorkflowTest, AChangeRefusedInItsAnswerTakesTheServicesDefinitionBack)
{
    // Far beyond the test's waits: only a reading at once brings it back.
    timings.notice = 60s;
    cloud->GetMessageManager().SetTimings(timings);
    const int id = server->AddDefinition("A", "PL0000000001", 3, CloudNotify::kWindow);
    StartAndSettle();
    view->selected = id;
    const struct {
        const char* answer;
        const wchar_t* told;
    } refusals[] = {
        {"<return_code>-32</return_code>", L"Przekroczono limit alertów."},
        {"<status>-1</status>", L"Potwierdzony przez serwer - błąd."},
        {"<status>-5</status>", L"Usunięty - błąd."},
        {"<status>-10</status>", L"Brak serwera."},
    };
    // These answers arrive with HTTP 200, so the refusal can be recognised by the body alone.
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.answer);
        mediator.ClearShown();
        const int lists = server->CountRequests("GET", "/rest/alertdefinition.xml");
        server->SetFault("PUT", "alertdefinition/",
                         {200, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><response><alertdefinition>") +
                                   refusal.answer + "</alertdefinition></response>",
                          false, 0ms, 1});
        // Switching Mail on is a real change in each round only because the round before has
        // brought the definition back to the window alone.
        ASSERT_TRUE(cloud->GetAlertManager().SetSelectedAlertOption(1, true));   // Mail
        ASSERT_TRUE(PumpUntil([&] { return mediator.CountShown(refusal.told) == 1; }));
        ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertdefinition.xml") == lists + 1; }));
        ASSERT_TRUE(PumpUntil(
            [&] { return cloud->GetAlertManager().CheckIfAlertExist(id)->notifications == CloudNotify::kWindow; }));
        EXPECT_FALSE(cloud->GetMessageManager().Worker()->IsNoticeTimerRunning());
    }
    mediator.ClearShown();
    ASSERT_TRUE(cloud->GetAlertManager().SetSelectedAlertOption(4, false));   // Okno
    ASSERT_TRUE(PumpUntil([&] { return mediator.CountShown(L"Alert został zmodyfikowany.") == 1; }));
    const auto definitions = server->GetDefinitions();
    ASSERT_EQ(definitions.size(), 1u);
    EXPECT_EQ(definitions[0].notifications, 0) << "neither a refused Mail nor the window";
    // The four refused changes and the accepted one.
    EXPECT_EQ(server->CountRequests("PUT", "/rest/alertdefinition/"), 5);
    EXPECT_EQ(mediator.CountShown(CloudTexts::kNoModificationNotice), 0);
}

// A refused token: the new one is asked for first and the refused request
// goes out again right after it, with it, also when the worker is woken
// meanwhile (the poll, a notice, a request of the user); nothing goes out
// with the login in the token's place.
TEST_F(CloudWorkflowTest, AfterARefusedTokenNothingGoesOutBeforeTheNewOne)
{
    StartAndSettle();
    const std::size_t before = server->GetRequests().size();
    const int lists = server->CountRequests("GET", "/rest/alertdefinition.xml");
    // The refusal is held back for 300 ms. The message posted below thus reaches the worker while
    // the list read is still under way, which is when a second request could slip in ahead of the
    // new token.
    server->SetFault("GET", "alertdefinition.xml", {401, "", false, 300ms, 1});
    cloud->GetMessageManager().RequestAllAlerts();
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertdefinition.xml") == lists + 1; }));
    ASSERT_TRUE(cloud->GetMessageManager().PostToWorker(CloudMessages::kNextRequest));
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertdefinition.xml") == lists + 2; }));
    PumpFor(300ms);
    // The user after each address shows what was sent as the login: the token for the list, the
    // real login for the token request.
    EXPECT_EQ(SentFrom(before), (Strings{"GET /rest/alertdefinition.xml _token", "POST /rest/token/.xml jan",
                                         "GET /rest/alertdefinition.xml _token"}));
    EXPECT_EQ(server->GetRequests().back().password, server->GetToken());
    EXPECT_TRUE(mediator.Shown().empty()) << testing::PrintToString(mediator.Shown());
}

// The login itself refused while the token is renewed: each refused token
// request counts, the third stops the cloud work and is told once, and the
// refused request never goes out with the login.
TEST_F(CloudWorkflowTest, ALoginRefusedWhileTheTokenIsRenewedStopsAfterThreeTries)
{
    StartAndSettle();
    const std::size_t before = server->GetRequests().size();
    const int lists = server->CountRequests("GET", "/rest/alertdefinition.xml");
    // From now on the server refuses the login itself, so the token requests fail without a fault
    // of their own.
    server->SetPassword("zmienione");
    server->SetFault("GET", "alertdefinition.xml", {401, "", false, 300ms});
    cloud->GetMessageManager().RequestAllAlerts();
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertdefinition.xml") == lists + 1; }));
    ASSERT_TRUE(cloud->GetMessageManager().PostToWorker(CloudMessages::kNextRequest));
    ASSERT_TRUE(PumpUntil([&] { return mediator.CountShown(CloudTexts::kLoginRefused) == 1; }));
    PumpFor(300ms);
    // One list read with the token, then three token requests with the login. A fourth, or a list
    // read as "jan", would break the comparison.
    EXPECT_EQ(SentFrom(before), (Strings{"GET /rest/alertdefinition.xml _token", "POST /rest/token/.xml jan",
                                         "POST /rest/token/.xml jan", "POST /rest/token/.xml jan"}));
    EXPECT_EQ(mediator.Shown().size(), 1u) << testing::PrintToString(mediator.Shown());
    // The refused list read must not stay queued, or it would go out at the next wake-up.
    EXPECT_EQ(cloud->GetMessageManager().Worker()->GetQueueSize(), 0u);
}

TEST_F(CloudWorkflowTest, WrongPasswordStopsAfterABoundedNumberOfTries)
{
    // The mediator hands out the login when asked, so this takes effect although the cloud manager
    // has already been made.
    mediator.password = L"zle";
    Start();
    ASSERT_TRUE(PumpUntil([&] { return mediator.CountShown(CloudTexts::kLoginRefused) == 1; }));
    PumpFor(300ms);
    const int tries = static_cast<int>(server->GetRequests().size());
    // An upper limit is checked and not an exact number: the first try and at most maxUnauthorized
    // more.
    EXPECT_LE(tries, timings.maxUnauthorized + 1);
    EXPECT_EQ(mediator.CountShown(CloudTexts::kLoginRefused), 1);
    EXPECT_EQ(mediator.Shown().size(), 1u) << "one popup, not one for each refused try";
    EXPECT_EQ(cloud->GetMessageManager().Worker()->GetQueueSize(), 0u);

    // A restart tries again.
    mediator.password = L"tajne";
    Start();
    // The events are read only at the end of a complete start, so this count can reach 1 only
    // through the restart.
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertevent.xml") == 1; }));
}

TEST_F(CloudWorkflowTest, EmptyLoginIsToldOnceAndNothingIsSent)
{
    mediator.login.clear();
    // "999" keeps the address and counts it as set. The poll then runs every 50 ms, so the 400 ms
    // below leave room for about eight polls, and still just one message is expected.
    cloud->SetServerNewIp("999");
    Start();
    PumpFor(400ms);
    EXPECT_EQ(mediator.CountShown(CloudTexts::kUndefinedUser), 1);
    EXPECT_TRUE(server->GetRequests().empty());
    // The polls may leave one request waiting but must not pile them up.
    EXPECT_LE(cloud->GetMessageManager().Worker()->GetQueueSize(), 1u);
}

TEST_F(CloudWorkflowTest, ClearingAllEndsTheAccountsWorkUntilTheNextStart)
{
    server->AddDefinition("Alert A", "PL0000000001");
    StartAndSettle();
    ASSERT_EQ(cloud->GetAlertManager().GetCloudAlertsCount(), 1u);
    // The provider's account changed: the old login's work ends at once.
    ASSERT_TRUE(frame->PostMessage(1583));
    PumpFor(50ms);
    // The worker goes and the definitions with it, so alerts of the old account can't show under
    // the new one.
    EXPECT_FALSE(cloud->GetMessageManager().HasWorker());
    EXPECT_EQ(cloud->GetAlertManager().GetCloudAlertsCount(), 0u);
    const int reads = server->CountRequests("GET", "/rest/alertdefinition.xml");
    cloud->GetMessageManager().RequestAllAlerts();
    PumpFor(100ms);
    EXPECT_EQ(server->CountRequests("GET", "/rest/alertdefinition.xml"), reads) << "nothing is sent for it any more";
    // The new account's start reads everything again.
    ASSERT_TRUE(frame->PostMessage(1582));
    // The definition is still on the server, so its return shows that the list was read again for
    // the new start.
    ASSERT_TRUE(PumpUntil([&] { return cloud->GetAlertManager().GetCloudAlertsCount() == 1; }));
}

TEST_F(CloudWorkflowTest, ServerGoneIsToldOnceAndReadsAreRetriedABoundedNumberOfTimes)
{
    StartAndSettle();
    server->Stop();
    cloud->GetMessageManager().RequestAllAlerts();
    // A second read fails for the same cause. Both belong to one outage, which is why a single
    // message is expected.
    cloud->GetMessageManager().RequestUserCloudData();
    ASSERT_TRUE(PumpUntil([&] { return Paused(); }));
    PumpFor(300ms);
    EXPECT_EQ(mediator.CountShown(CloudTexts::kNoConnection), 1);
    EXPECT_EQ(mediator.CountShown(CloudTexts::kServiceUnavailable), 0) << "the pause adds no second message";
    // The reads were given up after their last try, not kept for the end of the pause.
    EXPECT_EQ(cloud->GetMessageManager().Worker()->GetQueueSize(), 0u);
    EXPECT_EQ(cloud->GetAlertManager().GetCloudAlertsCount(), 0u);
}

TEST_F(CloudWorkflowTest, OutageStopsTheAttemptsUntilTheUserActsOrTheLongPauseEnds)
{
    // Twice the 300 ms of pumping used below, so the end of the pause can't start another round in
    // the middle of a check.
    timings.pauseAfterOutage = 600ms;
    cloud->GetMessageManager().SetTimings(timings);
    // The server takes the request, counts it and closes the connection without an answer. A
    // stopped server would look the same to the client but could not count the tries.
    server->SetFault("GET", "user.xml", {0, "", false, 0ms, -1, "", true});
    const auto users = [&] { return server->CountRequests("GET", "/rest/user.xml"); };
    // The first try and its repeats form one round; the worker then pauses.
    const int cycle = 1 + timings.maxRetries;
    Start();
    ASSERT_TRUE(PumpUntil([&] { return Paused(); }));
    // The poll asks every 50 ms, yet nothing goes out while paused.
    PumpFor(300ms);
    EXPECT_EQ(users(), cycle);
    EXPECT_TRUE(Paused());

    // The user acts: one more round of tries, and the same outage is not told again.
    cloud->GetMessageManager().RequestUserCloudData();
    ASSERT_TRUE(PumpUntil([&] { return users() == 2 * cycle; }));
    PumpFor(300ms);
    // A request by the user ends the pause for one full round, after which the worker pauses again
    // and doesn't go on trying.
    EXPECT_EQ(users(), 2 * cycle);
    EXPECT_EQ(mediator.CountShown(CloudTexts::kNoConnection), 1);
    EXPECT_EQ(mediator.CountShown(CloudTexts::kServiceUnavailable), 0);

    // The service is back: the long pause ends by itself and the start goes on.
    server->ClearFaults();
    // No one asks again after the fault is lifted, and the start resumes where it had stopped,
    // with the user's record.
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertevent.xml") == 1; }));
    EXPECT_EQ(cloud->GetMessageManager().GetUserData().userId, L"17");
}

TEST_F(CloudWorkflowTest, AnUntrustedCertificateIsToldAsTheCauseOnce)
{
    // Takes back the trust given in SetUp(). The server and its certificate stay the same, so the
    // trust is the one thing that differs from a normal start.
    CurlEasy::TrustTestAuthorityForLoopback(L"");
    // A handshake cut by the test's short connect limit on a busy machine
    // would read as no connection, not as the certificate.
    timings.connectTimeout = std::chrono::seconds(5);
    timings.transferTimeout = std::chrono::seconds(5);
    cloud->GetMessageManager().SetTimings(timings);
    Start();
    ASSERT_TRUE(PumpUntil([&] { return Paused(); }));
    PumpFor(100ms);
    EXPECT_EQ(mediator.CountShown(CloudTexts::kUntrustedCertificate), 1);
    EXPECT_EQ(mediator.CountShown(CloudTexts::kNoConnection), 0);
    // The connection fails in the handshake, before any HTTP is sent, so no login has reached the
    // server.
    EXPECT_TRUE(server->GetRequests().empty());
}

TEST_F(CloudWorkflowTest, NewAddressEndsThePauseAtOnce)
{
    // Nothing is expected to listen on this port, so connecting fails quickly and the round of
    // tries is soon over.
    cloud->SetServerNewIp("https://127.0.0.1:1/rest/");
    Start();
    ASSERT_TRUE(PumpUntil([&] { return Paused(); }));
    EXPECT_EQ(mediator.CountShown(CloudTexts::kNoConnection), 1);
    cloud->SetServerNewIp(server->BaseUrl());
    // The first pause after an outage is 15 s when the timings are left alone. Reading the events
    // within 3 s is possible only if the new address has ended it.
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertevent.xml") == 1; }, 3000ms));
}

TEST_F(CloudWorkflowTest, UnavailableServiceOnTheStartBacksOffHonouringRetryAfterAndIsToldOnce)
{
    // The fault covers two requests and names a wait of one second, so the third request is the
    // first to get a real answer.
    server->SetFault("GET", "user.xml", {503, "<html>busy</html>", false, 0ms, 2, "Retry-After: 1\r\n"});
    const auto before = std::chrono::steady_clock::now();
    Start();
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertevent.xml") == 1; }));
    // Two waits of the second the service asked for, not the 40 ms back-off.
    EXPECT_GE(std::chrono::steady_clock::now() - before, 1900ms);
    EXPECT_EQ(server->CountRequests("GET", "/rest/user.xml"), 3);
    EXPECT_EQ(mediator.CountShown(L"Usługa Chmury odpowiada błędem (HTTP 503)"), 1);

    // A redirect is no answer either: never followed, tried again later.
    server->SetFault("GET", "user.xml", {302, "", false, 0ms, 1, "Location: https://elsewhere.example/rest/\r\n"});
    // The list is read again only after the user's record was read, so one more list read shows
    // that the start got past the fault.
    const int lists = server->CountRequests("GET", "/rest/alertdefinition.xml");
    Start();
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertdefinition.xml") == lists + 1; }));
    EXPECT_EQ(mediator.CountShown(L"Usługa Chmury odpowiada błędem (HTTP 302)"), 1);
    EXPECT_EQ(mediator.CountShown(CloudTexts::kServiceUnavailable), 0);

    // A failure that says what went wrong is told in its own words only.
    server->SetFault("GET", "user.xml",
                     {500, "<?xml version=\"1.0\"?><response><errors><e>Awaria bazy</e></errors></response>", false,
                      0ms, 1});
    const int restored = server->CountRequests("GET", "/rest/alertdefinition.xml");
    Start();
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertdefinition.xml") == restored + 1; }));
    EXPECT_EQ(mediator.CountShown(L"Awaria bazy"), 1);
    EXPECT_EQ(mediator.CountShown(L"Usługa Chmury odpowiada błędem (HTTP 500)"), 0);
}

TEST_F(CloudWorkflowTest, ResourceRefusedDespiteAFreshTokenIsAskedForLaterNotARefusedLogin)
{
    StartAndSettle();
    server->AddDefinition("A", "PL0000000001");
    // The fault stays on, so the list is refused with the renewed token as well, while the token
    // requests themselves succeed. This is what tells a refused resource from a refused login.
    server->SetFault("GET", "alertdefinition.xml", {401, "", false, 0ms, -1});
    const auto lists = [&] { return server->CountRequests("GET", "/rest/alertdefinition.xml"); };
    const int before = lists();
    cloud->GetMessageManager().RequestAllAlerts();
    // At least this many, since the loop may let another attempt through before the count is
    // looked at.
    ASSERT_TRUE(PumpUntil([&] { return lists() >= before + timings.maxUnauthorized + 1; }));
    EXPECT_EQ(mediator.CountShown(CloudTexts::kLoginRefused), 0);
    EXPECT_EQ(mediator.CountLogged(L"odmawia dostępu do eGetAllAlerts mimo nowego tokenu"), 1);
    // The user hears of it, once, though the list is refused again later.
    const std::wstring told = L"Usługa Chmury odmawia dostępu do listy alertów (HTTP 401). Spróbuję ponownie później.";
    EXPECT_EQ(mediator.CountShown(told), 1);
    // The second log line proves that a later attempt was made and refused, which gives the
    // unchanged message count its meaning.
    ASSERT_TRUE(PumpUntil([&] { return mediator.CountLogged(L"mimo nowego tokenu") == 2; }));
    EXPECT_EQ(mediator.CountShown(told), 1);

    server->ClearFaults();
    // The definition was added after the start, so it can come only from a list read that
    // succeeded once the fault was gone.
    ASSERT_TRUE(PumpUntil([&] { return cloud->GetAlertManager().GetCloudAlertsCount() == 1; }));
    EXPECT_EQ(mediator.CountShown(CloudTexts::kLoginRefused), 0);
}

TEST_F(CloudWorkflowTest, ChangeTheServiceCannotTakeIsToldOnceAsNotSavedAndNotRepeated)
{
    const int id = server->AddDefinition("A", "PL0000000001");
    StartAndSettle();
    MessageManagerChange changeEmail = [](CloudMessageManager& m) { m.ChangeUserEmail(L"nowy@example.com"); };
    MessageManagerChange edit = [id](CloudMessageManager& m) {
        CloudAlertData data;
        data.name = L"A2";
        m.EditAlert(CloudAlertData::BuildRequestXml(data, true), id);
    };
    // Status 0 with the last flag set closes the connection without an answer. There is no HTTP
    // code to name then, so the message speaks of the missing connection.
    const CloudTestServer::Fault reset{0, "", false, 0ms, 1, "", true};
    const struct {
        std::string path;
        CloudTestServer::Fault fault;
        MessageManagerChange change;
        std::wstring told;
    } cases[] = {
        {"user/new_email", {503, "<html>busy</html>", false, 0ms, 1}, changeEmail,
         L"Nie udało się zmienić danych kontaktowych w Chmurze (HTTP 503). Spróbuj ponownie później."},
        {"alertdefinition/", reset, edit,
         L"Nie udało się zapisać zmiany alertu w Chmurze (brak połączenia z serwerem). Spróbuj ponownie później."},
    };
    for (const auto& c : cases) {
        const std::size_t shown = mediator.Shown().size();
        // The short path counts PUTs of both kinds, so one check serves both rows.
        const int puts = server->CountRequests("PUT", "/rest/");
        server->SetFault("PUT", c.path, c.fault);
        c.change(cloud->GetMessageManager());
        ASSERT_TRUE(PumpUntil([&] { return mediator.CountShown(c.told) == 1; })) << testing::PrintToString(mediator.Shown());
        // Whatever follows (the user's data read again, the back-offs) adds nothing.
        PumpFor(400ms);
        EXPECT_EQ(mediator.Shown().size(), shown + 1) << testing::PrintToString(mediator.Shown());
        // A change is sent once: after a lost connection the client can't know whether the service
        // has already carried it out, and a repeat could do it twice.
        EXPECT_EQ(server->CountRequests("PUT", "/rest/"), puts + 1) << c.path;
    }
}

TEST_F(CloudWorkflowTest, EachRequestCarriesTheTimeItIsSent)
{
    StartAndSettle();
    const std::size_t earlier = server->GetRequests().size();
    // Taken before anything is queued and in whole seconds, as the stamps are, so a stamp made
    // later can't be smaller.
    const auto start = static_cast<long long>(std::time(nullptr));
    // Queued long ago, or repeated after a back-off: the old stamp goes.
    const std::wstring base = cloud->GetSettings().GetServerRest();
    // One failed try makes the list go out twice. With the read of the user's data that gives the
    // three stamps counted at the end.
    server->SetFault("GET", "alertdefinition.xml", {503, "", false, 0ms, 1});
    cloud->GetMessageManager().AddRequest(base + L"alertdefinition.xml?offset=0&limit=1000&_ts=1", L"", eGetAllAlerts);
    cloud->GetMessageManager().AddRequest(base + L"user.xml?temp=1", L"", eGetUserCloudData);
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertdefinition.xml") == 3; }));
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/user.xml") == 2; }));
    int stamped = 0;
    const auto requests = server->GetRequests();
    // Skips the requests of the start, whose stamps may be older than the moment noted above.
    for (auto request = requests.begin() + static_cast<std::ptrdiff_t>(earlier); request != requests.end(); ++request) {
        for (const std::string key : {"_ts=", "temp="}) {
            const std::size_t at = request->target.find(key);
            if (at == std::string::npos)
                continue;
            // The stamp stands last in these addresses, so the rest of the target is the number.
            EXPECT_GE(std::stoll(request->target.substr(at + key.size())), start) << request->target;
            ++stamped;
        }
    }
    // Without this count the test would also pass if no stamp had been found at all.
    EXPECT_EQ(stamped, 3);
}

TEST(CloudTimingsTest, PausesAfterAnOutageStartShortAndGrowToTheLongPause)
{
    const CloudTimings timings;
    std::vector<long long> pauses;
    // The pause doubles from 15 s: 30, 60, 120, 240. The next would be 480 and is held at the
    // longest pause of 300.
    for (int before = 0; before < 8; ++before)
        pauses.push_back(std::chrono::duration_cast<std::chrono::seconds>(timings.PauseAfterOutage(before)).count());
    EXPECT_EQ(pauses, (std::vector<long long>{15, 30, 60, 120, 240, 300, 300, 300}));
    // Doubling a thousand times does not fit any integer type, so the growth has to stop at the
    // limit and must not overflow into a short or negative pause.
    EXPECT_EQ(timings.PauseAfterOutage(1000), timings.longestPause);
}

TEST_F(CloudWorkflowTest, OversizeAnswerIsToldAsSuchAndNotFetchedAgain)
{
    // Passed on before the start; the start's own answers stay below this limit, while the 20000
    // bytes set later exceed it.
    timings.maxAnswerBytes = 4096;
    cloud->GetMessageManager().SetTimings(timings);
    StartAndSettle();
    server->SetFault("GET", "alertdefinition.xml", {200, std::string(20000, 'x'), false, 0ms, -1});
    const int before = server->CountRequests("GET", "/rest/alertdefinition.xml");
    cloud->GetMessageManager().RequestAllAlerts();
    ASSERT_TRUE(PumpUntil([&] { return mediator.CountShown(L"Odpowiedź usługi Chmury była zbyt duża (ponad 4 kB)") == 1; }));
    PumpFor(400ms);
    // The 400 ms pumped are ten times the base of the back-off, so a repeat would have reached the
    // server.
    EXPECT_EQ(server->CountRequests("GET", "/rest/alertdefinition.xml"), before + 1);
    // Breaking off a transfer also leaves the request without an answer, so it could be mistaken
    // for a lost connection. Neither of these texts may appear.
    EXPECT_EQ(mediator.CountShown(CloudTexts::kNoConnection), 0);
    EXPECT_EQ(mediator.CountShown(CloudTexts::kServiceUnavailable), 0);
}

TEST_F(CloudWorkflowTest, HangingServerTimesOutAndReleaseAbortsATransferAtOnce)
{
    StartAndSettle();
    // The server takes the request and stays silent, so only the transfer timeout of 1500 ms ends
    // it. The user is told of a missing connection, as for a server that is gone.
    server->SetFault("GET", "alertdefinition.xml", {0, "", true, 0ms, 1});
    cloud->GetMessageManager().RequestAllAlerts();
    ASSERT_TRUE(PumpUntil([&] { return mediator.CountShown(CloudTexts::kNoConnection) == 1; }));

    server->SetFault("GET", "alertdefinition.xml", {0, "", true, 0ms, 1});
    cloud->GetMessageManager().RequestAllAlerts();
    // Gives the worker time to send the request, so the release below meets a transfer that is
    // waiting for its answer.
    PumpFor(100ms);
    const auto before = std::chrono::steady_clock::now();
    cloud->GetMessageManager().ReleaseThread();
    // Well under the transfer timeout of 1500 ms, so the release must have broken the transfer off
    // and not waited for it.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms);
    EXPECT_FALSE(cloud->GetMessageManager().HasWorker());
    // The release also withdraws the alert receiver, so the provider no longer calls into a cloud
    // without a worker.
    EXPECT_EQ(provider.unregistrations.load(), 1);

    // Without a worker a request is dropped with a log line.
    cloud->GetMessageManager().RequestAllAlerts();
    EXPECT_EQ(mediator.CountLogged(L"Żądanie Chmury pominięte: usługa nie działa"), 1);
}

TEST_F(CloudWorkflowTest, AnswerStatusesReadAsTheRequestObjectReportsThem)
{
    StartAndSettle();
    server->SetFault("PUT", "user/new_phoneno_token", {204, "", false, 0ms, 1});
    // The ampersand is there to be escaped: put into the XML as it is, it would make the request
    // unreadable.
    cloud->GetMessageManager().SendTelNumberToken(L"12&34");
    ASSERT_TRUE(PumpUntil([&] { return mediator.CountShown(CloudTexts::kTokenAccepted) == 1; }));
    const auto requests = server->GetRequests();
    const auto put = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.method == "PUT"; });
    EXPECT_EQ(put->body, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><request><user><new_phoneno_token>12&amp;34"
                         "</new_phoneno_token></user></request>");

    // 422 is the service's refusal of the number, unlike the 503 used below, and has its own text.
    server->SetFault("PUT", "user/new_phoneno", {422, "", false, 0ms, 1});
    cloud->GetMessageManager().ChangeUserTelNumber(L"600100200");
    ASSERT_TRUE(PumpUntil([&] { return mediator.CountShown(CloudTexts::kPhoneNumberError) == 1; }));
    // The refused number is followed by a fresh read of the user's data.
    ASSERT_TRUE(PumpUntil([&] {
        const std::vector<std::string> targets = Targets();
        const auto change = std::find(targets.begin(), targets.end(), "PUT /rest/user/new_phoneno");
        // The search begins at the change, because the start has read the same address before and
        // that read must not count.
        return change != targets.end() && std::find(change, targets.end(), "GET /rest/user.xml") != targets.end();
    })) << testing::PrintToString(Targets());

    // A change that never reached the service is told, is no limit
    // refusal, and the user's data are read again.
    server->SetFault("PUT", "user/new_email", {503, "", false, 0ms, 1});
    cloud->GetMessageManager().ChangeUserEmail(L"nowy@example.com");
    ASSERT_TRUE(PumpUntil([&] {
        return mediator.CountShown(L"Nie udało się zmienić danych kontaktowych w Chmurze (HTTP 503)") == 1;
    })) << testing::PrintToString(Targets());
    ASSERT_TRUE(PumpUntil([&] {
        const std::vector<std::string> targets = Targets();
        const auto change = std::find(targets.begin(), targets.end(), "PUT /rest/user/new_email");
        // Counts from the change on, where two reads of the user's data must follow. The earlier
        // reads of the start and of the phone number stand before it.
        return change != targets.end() && std::count(change, targets.end(), "GET /rest/user.xml") >= 2;
    })) << testing::PrintToString(Targets());
    PumpFor(150ms);
    EXPECT_EQ(mediator.CountShown(CloudTexts::kPendingChangesLimit), 0);
    server->SetFault("PUT", "user/new_phoneno", {0, "", false, 0ms, 1, "", true});
    cloud->GetMessageManager().ChangeUserTelNumber(L"600300400");
    ASSERT_TRUE(PumpUntil([&] {
        return mediator.CountShown(
                   L"Nie udało się zmienić danych kontaktowych w Chmurze (brak połączenia z serwerem)") == 1;
    }));
    // Its change-error request and the fresh read of the user's data.
    PumpFor(400ms);
    // The same address again queues nothing.
    const std::size_t sent = server->GetRequests().size();
    // This address is already in the user's data that were read, so there is nothing to change.
    cloud->GetMessageManager().ChangeUserEmail(L"jan@example.com");
    PumpFor(100ms);
    EXPECT_EQ(server->GetRequests().size(), sent);
}

TEST_F(CloudWorkflowTest, LateAnswerMessagesNeverTakeAnotherRequestsAnswer)
{
    server->AddDefinition("A", "PL0000000001");
    // Shorter than the sleeps below, so the worker gives up waiting for the UI thread while the
    // test blocks it.
    timings.acknowledge = 60ms;
    cloud->GetMessageManager().SetTimings(timings);
    StartAndSettle();
    ASSERT_EQ(cloud->GetAlertManager().GetCloudAlertsCount(), 1u);

    // The UI thread is busy: the worker lets both answers go unread.
    server->AddDefinition("B", "PL0000000002");
    const int users = server->CountRequests("GET", "/rest/user.xml");
    cloud->GetMessageManager().RequestAllAlerts();
    cloud->GetMessageManager().RequestUserCloudData();
    // Sleeps and does not pump, as pumping would deliver the answers in time. The request for the
    // user's data goes out only after the worker has given up on the list's answer; the loop waits
    // at most 400 times 5 ms.
    for (int wait = 0; wait < 400 && server->CountRequests("GET", "/rest/user.xml") == users; ++wait)
        std::this_thread::sleep_for(5ms);
    // Lets the second answer lapse as well, 200 ms against the 60 ms allowed.
    std::this_thread::sleep_for(200ms);
    // Only now do the two messages reach the UI thread. Their answers have been given up, so each
    // must be dropped and not matched with whatever is current.
    PumpFor(50ms);
    EXPECT_EQ(mediator.CountLogged(L"Odpowiedź Chmury pominięta: już nieaktualna."), 2);
    // Alert B was in the dropped list answer, so it isn't known yet; the read below brings it.
    EXPECT_EQ(cloud->GetAlertManager().GetCloudAlertsCount(), 1u);

    // The chain goes on and answers are taken again.
    cloud->GetMessageManager().RequestAllAlerts();
    ASSERT_TRUE(PumpUntil([&] { return cloud->GetAlertManager().GetCloudAlertsCount() == 2; }));
}

TEST(CloudSettingsTest, BaseAddressMustBeHttpsAndNineNineNineKeepsIt)
{
    // The manager is not started, so these checks run without a mediator, a window or a server.
    CloudManager cloud(std::make_shared<RecordingView>());
    const std::wstring initial = cloud.GetSettings().GetServerRest();
    EXPECT_EQ(initial.rfind(L"https://", 0), 0u);
    EXPECT_EQ(initial.back(), L'/');
    // The address stays, yet it counts as set afterwards, which a comparison of the addresses
    // alone would not show.
    cloud.SetServerNewIp("999");
    EXPECT_EQ(cloud.GetSettings().GetServerRest(), initial);
    EXPECT_TRUE(cloud.GetMessageManager().IsServerAddressSet());
    // A plain http address is ignored and the last good one stays in use, so the login can't go
    // out unencrypted.
    cloud.SetServerNewIp("http://plain.example/rest/");
    EXPECT_EQ(cloud.GetSettings().GetServerRest(), initial);
    cloud.SetServerNewIp("https://other.example/api/");
    EXPECT_EQ(cloud.GetSettings().GetServerRest(), L"https://other.example/api/");

    EXPECT_EQ(cloud.GetModuleName(), L"CloudAlert");
    // No window is given and the folder does not exist. The first call still reports true and the
    // second false.
    EXPECT_TRUE(cloud.SaveWindowToFile(nullptr, L"/nonexistent/x", 0, false));
    EXPECT_FALSE(cloud.SaveWindowToV5File(nullptr, L"/nonexistent/x", 0, false));
    EXPECT_EQ(cloud.GetAlertManager().GetModuleName(), L"CloudAlertModule");
    EXPECT_EQ(cloud.GetAlertManager().GetFileExtension(), L".v4CAM");
}

} // namespace
