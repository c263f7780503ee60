#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/AlertsChangeRequest.h"
#include "alerts/AlertsModuleWorkerThread.h"
#include "platform/threading/SafeAutoLock.h"
#include "platform/core/AlertExprArgList.h"
#include "platform/core/AlertExprArgValue.h"

#include <atomic>
#include <tuple>

namespace {

class AlertsModuleWorkerThreadTest : public AlertsTest {
protected:
    void SetUp() override
    {
        AlertsTest::SetUp();
        MakeModule();
    }

    // An alert of one sell side: argument > 0.
    std::shared_ptr<BLAlert> StoreRisingAlert(const std::wstring& name, const AlertExprArgDesc& argument)
    {
        auto alert = std::make_shared<BLAlert>();
        alert->GetProps().Name = name;
        alert->GetSellSide().SetEnabled(true);
        auto& e = alert->GetSellSide().AddExpression(0);
        e.SetOperandArg(argument, SimpleExpr::Left);
        e.GetConstant(SimpleExpr::Right).SetConstant(true);
        module->StoreAlert(alert);
        return alert;
    }
    static AlertExprArgValue Value(double value, int second)
    {
        return AlertExprArgValue(NDateTime(2024, 3, 1, 10, 0, second), value, 2);
    }
    std::vector<std::wstring> FiredNames()
    {
        std::lock_guard lock(host.mutex);
        std::vector<std::wstring> names;
        for (const auto& info : host.generated)
            names.push_back(info.GetAlertName());
        return names;
    }
    std::vector<int> FiredSeconds()
    {
        std::lock_guard lock(host.mutex);
        std::vector<int> seconds;
        for (const auto& info : host.generated)
            seconds.push_back(info.GetTime().GetSecond());
        return seconds;
    }
};

TEST_F(AlertsModuleWorkerThreadTest, DrainsItsQueueInOrder)
{
    StoreRisingAlert(L"Kolejka", Arg(1));
    const double values[] = {1, -1, 1, -1, 1, -1, 1};
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(module->OnUpdateArgValue(Arg(1), Value(values[i], i + 1)));
    ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() == 4; }));
    EXPECT_EQ(FiredSeconds(), (std::vector<int>{1, 3, 5, 7}));
}

TEST_F(AlertsModuleWorkerThreadTest, QueuedBeforeItRunsAndClearedIsNeverApplied)
{
    StoreRisingAlert(L"Czyszczenie", Arg(1));
    AlertsModuleWorkerThread worker(module.get());
    worker.OnUpdateArgValue(Arg(1), Value(1, 1));
    worker.OnUpdateArgValue(Arg(1), Value(-1, 2));
    worker.Clear();
    worker.OnUpdateArgValue(Arg(1), Value(-1, 3));
    worker.OnUpdateArgValue(Arg(1), Value(1, 4));
    ASSERT_TRUE(worker.CreateInternal(0, 0));
    ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() == 1; }));
    EXPECT_EQ(FiredSeconds(), std::vector<int>{4});
    worker.Stop();
}

// Everything queued before the worker runs is one batch: the values are
// applied in the order queued, and the alerts of one value fire in the order
// they were linked.
TEST_F(AlertsModuleWorkerThreadTest, OneBatchFiresInQueueOrderThenLinkOrder)
{
    StoreRisingAlert(L"Pierwszy na 1", Arg(1));
    StoreRisingAlert(L"Na 2", Arg(2));
    StoreRisingAlert(L"Drugi na 1", Arg(1));
    AlertsModuleWorkerThread worker(module.get());
    worker.OnUpdateArgValue(Arg(2), Value(1, 1));
    worker.OnUpdateArgValue(Arg(1), Value(1, 2));
    ASSERT_TRUE(worker.CreateInternal(0, 0));
    ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() == 3; }));
    EXPECT_EQ(FiredNames(), (std::vector<std::wstring>{L"Na 2", L"Pierwszy na 1", L"Drugi na 1"}));
    worker.Stop();
}

// A long batch spans several of the queue's blocks, with a vanished argument
// among its values: every value is applied in the order queued.
TEST_F(AlertsModuleWorkerThreadTest, ALongBatchIsAppliedInQueueOrder)
{
    StoreRisingAlert(L"Długa", Arg(1));
    StoreRisingAlert(L"Znika", Arg(2));
    AlertsModuleWorkerThread worker(module.get());
    const auto at = [](int i) { return NDateTime(2024, 3, 1, 10, i / 60, i % 60); };
    for (int i = 0; i < 300; ++i) {
        if (i == 150)
            worker.OnArgDestroyed(Arg(2));
        worker.OnUpdateArgValue(Arg(1), AlertExprArgValue(at(i), i % 2 == 0 ? 1 : -1, 2));
    }
    ASSERT_TRUE(worker.CreateInternal(0, 0));
    ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() == 150; }));
    worker.Stop();
    std::lock_guard lock(host.mutex);
    for (std::size_t n = 0; n < host.generated.size(); ++n)
        ASSERT_EQ(host.generated[n].GetTime(), at(static_cast<int>(2 * n))) << "firing " << n;
    EXPECT_FALSE(Registry().Find(Arg(2)));
}

// A producer sending millions of values a second makes the worker pause
// whenever it has caught up, to gather larger batches: nothing is lost or
// reordered across the pauses, and the worker still answers a lone value
// after the flood.
TEST_F(AlertsModuleWorkerThreadTest, AFloodIsAppliedWholeAndInOrder)
{
    constexpr int kValues = 60000;   // alternating: every second one fires
    StoreRisingAlert(L"Potop", Arg(1));
    AlertsModuleWorkerThread worker(module.get());
    ASSERT_TRUE(worker.CreateInternal(0, 0));
    const auto at = [](int i) { return NDateTime::FromMilliseconds(1'700'000'000'000 + i); };
    std::thread producer([&] {
        for (int i = 0; i < kValues; ++i)
            worker.OnUpdateArgValue(Arg(1), AlertExprArgValue(at(i), i % 2 == 0 ? 1 : -1, 2));
    });
    producer.join();
    ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() == kValues / 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    worker.OnUpdateArgValue(Arg(1), AlertExprArgValue(at(kValues + 1), 1, 2));
    ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() == kValues / 2 + 1; }));
    worker.Stop();
    std::lock_guard lock(host.mutex);
    for (std::size_t n = 0; n < kValues / 2; ++n)
        ASSERT_EQ(host.generated[n].GetTime(), at(static_cast<int>(2 * n))) << "firing " << n;
}

// The queue's blocks go round: a block handed back still holds its applied
// events until producers write over them. Every round fires exactly its own
// values, none of an earlier round again, and a list is let go once applied
// (or once the queue is cleared), not when its slot is next written.
TEST_F(AlertsModuleWorkerThreadTest, BlocksUsedAgainApplyOnlyTheirNewEventsAndLetListsGo)
{
    StoreRisingAlert(L"Obieg", Arg(1));
    AlertsModuleWorkerThread worker(module.get());
    auto cleared = std::make_shared<AlertExprArgList>();
    cleared->Attach(Arg(1), Value(1, 59));
    worker.OnUpdateArgListValues(cleared);
    worker.Clear();
    EXPECT_EQ(cleared.use_count(), 1);
    ASSERT_TRUE(worker.CreateInternal(0, 0));
    const auto at = [](int i) { return NDateTime(2024, 3, 1, 11, i / 60, i % 60); };
    int next = 0;
    std::size_t fired = 0;
    for (const int count : {130, 70, 1, 64}) {
        for (int i = 0; i < count; ++i, ++next)
            worker.OnUpdateArgValue(Arg(1), AlertExprArgValue(at(next), next % 2 == 0 ? 1 : -1, 2));
        fired += static_cast<std::size_t>(count + 1) / 2;
        ASSERT_TRUE(WaitUntil([&] { return Registry().ArgumentValue(Arg(1)) == (next % 2 == 1 ? 1 : -1); }));
        ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() >= fired; }));
        EXPECT_EQ(host.GeneratedCount(), fired) << "after " << next << " values";
        if (count % 2 == 1) {
            worker.OnUpdateArgValue(Arg(1), AlertExprArgValue(at(next), -1, 2));   // falls again
            ++next;
            ASSERT_TRUE(WaitUntil([&] { return Registry().ArgumentValue(Arg(1)) == -1; }));
        }
    }
    auto list = std::make_shared<AlertExprArgList>();
    list->Attach(Arg(1), AlertExprArgValue(at(next), 1, 2));
    worker.OnUpdateArgListValues(list);
    EXPECT_TRUE(WaitUntil([&] { return list.use_count() == 1; }));
    worker.Stop();
    std::lock_guard lock(host.mutex);
    ASSERT_EQ(host.generated.size(), fired + 1);
    for (std::size_t n = 1; n < host.generated.size(); ++n)
        ASSERT_LT(host.generated[n - 1].GetTime(), host.generated[n].GetTime()) << "firing " << n;
}

// A backlog far larger than a flood's batches: once applied, the worker
// lets its blocks go, a few each time it goes to sleep, down to a flood's
// worth; a second backlog is applied as whole as the first.
TEST_F(AlertsModuleWorkerThreadTest, ABacklogsBlocksAreLetGoAsTheWorkerSleeps)
{
    StoreRisingAlert(L"Zaległe", Arg(1));
    AlertsModuleWorkerThread worker(module.get());
    constexpr int kBacklog = 2 * AlertsModuleWorkerThread::kKeptSpareBlocks * 64;
    long long next = 0;
    const auto send = [&](double value) {
        worker.OnUpdateArgValue(Arg(1), AlertExprArgValue(NDateTime(2024, 3, 1, 12, 0, 0).AddMilliseconds(++next), value, 2));
    };
    const auto queueBacklog = [&] {
        for (int i = 0; i < kBacklog; ++i)
            send(i % 2 == 0 ? 1 : -1);
        send(5);
    };
    queueBacklog();
    ASSERT_TRUE(worker.CreateInternal(0, 0));
    ASSERT_TRUE(WaitUntil([&] { return Registry().ArgumentValue(Arg(1)) == 5; }));
    // Single values, each waking the worker and letting it sleep again. The
    // count is 0 while the worker still holds the applied blocks.
    const auto spareAfterSleeps = [&] {
        for (int sleeps = 0; sleeps < 200; ++sleeps) {
            const std::size_t spare = worker.SpareBlockCount();
            if (spare > 0 && spare <= AlertsModuleWorkerThread::kKeptSpareBlocks)
                return spare;
            send(sleeps % 2 == 0 ? -1 : -2);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return worker.SpareBlockCount();
    };
    EXPECT_EQ(spareAfterSleeps(), AlertsModuleWorkerThread::kKeptSpareBlocks);
    queueBacklog();
    ASSERT_TRUE(WaitUntil([&] { return Registry().ArgumentValue(Arg(1)) == 5; }));
    worker.Stop();
    EXPECT_EQ(host.GeneratedCount(), static_cast<std::size_t>(kBacklog + 2));
}

// Values still queued when an alert goes: it never fires, the alert that
// still watches the argument does, and once the argument's last alert has
// gone its queued values are dropped.
TEST_F(AlertsModuleWorkerThreadTest, AnAlertRemovedWhileItsValuesWaitNeverFires)
{
    StoreRisingAlert(L"Zostaje", Arg(1));
    const int removed = StoreRisingAlert(L"Usunięty", Arg(1))->GetId();
    const int last = StoreRisingAlert(L"Ostatni na 2", Arg(2))->GetId();
    AlertsModuleWorkerThread worker(module.get());
    worker.OnUpdateArgValue(Arg(1), Value(1, 1));
    worker.OnUpdateArgValue(Arg(2), Value(1, 2));
    module->RemoveAlert(removed);
    module->RemoveAlert(last);
    EXPECT_EQ(UseCount(Arg(1)), 1);
    EXPECT_EQ(UseCount(Arg(2)), 0);
    ASSERT_TRUE(worker.CreateInternal(0, 0));
    ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() == 1; }));
    worker.OnUpdateArgValue(Arg(1), Value(-1, 3));   // behind the others: all applied once this is
    ASSERT_TRUE(WaitUntil([&] { return Registry().ArgumentValue(Arg(1)) == -1; }));
    EXPECT_EQ(FiredNames(), std::vector<std::wstring>{L"Zostaje"});
    EXPECT_FALSE(Registry().Find(Arg(2)));
    worker.Stop();
}

// An argument given up by its last alert and taken again by a new one is a
// new entry: it has no value until one arrives, and the new alert fires on it.
TEST_F(AlertsModuleWorkerThreadTest, AnArgumentTakenAgainStartsWithoutAValue)
{
    const int first = StoreRisingAlert(L"Pierwszy", Arg(1))->GetId();
    module->OnUpdateArgValue(Arg(1), Value(1, 1));
    ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() == 1; }));
    module->RemoveAlert(first);
    EXPECT_FALSE(Registry().Find(Arg(1)));

    StoreRisingAlert(L"Następca", Arg(1));
    EXPECT_FALSE(Registry().ArgumentInitialised(Arg(1)));
    module->OnUpdateArgValue(Arg(1), Value(2, 2));
    ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() == 2; }));
    EXPECT_EQ(FiredNames(), (std::vector<std::wstring>{L"Pierwszy", L"Następca"}));
    EXPECT_EQ(Registry().ArgumentValue(Arg(1)), 2);
}

// The worker goes back to waiting between values that come apart; each of
// them must wake it again.
TEST_F(AlertsModuleWorkerThreadTest, ValuesThatComeApartEachWakeTheWorker)
{
    StoreRisingAlert(L"Budzik", Arg(1));
    for (int round = 1; round <= 20; ++round) {
        module->OnUpdateArgValue(Arg(1), Value(round % 2 == 1 ? 1 : -1, round));
        ASSERT_TRUE(WaitUntil([&] { return Registry().ArgumentValue(Arg(1)) == (round % 2 == 1 ? 1 : -1); }))
            << "round " << round;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(host.GeneratedCount(), 10u);
}

TEST_F(AlertsModuleWorkerThreadTest, AValueFedThroughTheModuleFiresWithItsHistoryRowOnTop)
{
    auto older = StoreRisingAlert(L"Starszy", Arg(1));
    auto newer = StoreRisingAlert(L"Nowszy", Arg(2));
    newer->SetAssociatedArg(Arg(2));
    IAlertModule& alerts = *module;
    alerts.OnUpdateArgValue(Arg(1), Value(3, 1));
    alerts.OnUpdateArgValue(Arg(2), Value(-100, 2));
    alerts.OnUpdateArgValue(Arg(2), Value(4.5, 3));
    ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() == 2; }));
    const auto top = module->GetAlertsHistory().GetRow(0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->GetCellText(0), L"Nowszy");
    EXPECT_EQ(top->GetCellText(1), Arg(2).GetArgumentName());
    EXPECT_EQ(top->GetCellText(2), L"4,50");
    EXPECT_EQ(top->GetCellText(3), L"10:00:03");
    EXPECT_EQ(module->GetAlertsHistory().GetRow(1)->GetCellText(0), L"Starszy");
    EXPECT_EQ(module->GetAlertsHistory().GetRow(1)->GetCellText(1), L"");   // no associated argument
}

// Rows share the alert's name; a renamed alert's older rows keep the old one.
TEST_F(AlertsModuleWorkerThreadTest, HistoryRowsKeepTheNamesTheAlertHadWhenItFired)
{
    auto alert = StoreRisingAlert(L"Przed", Arg(1));
    alert->SetAssociatedArg(Arg(1));
    IAlertModule& alerts = *module;
    alerts.OnUpdateArgValue(Arg(1), Value(1, 1));
    ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() == 1; }));
    alerts.OnUpdateArgValue(Arg(1), Value(-1, 2));
    alerts.OnUpdateArgValue(Arg(1), Value(1, 3));
    ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() == 2; }));
    {
        SAFE_AUTO_LOCK(module->GetAlertsList().GetLock(), L"HistoryRowsKeepTheNamesTheAlertHadWhenItFired");
        alert->GetProps().Name = L"Po";
    }
    alerts.OnUpdateArgValue(Arg(1), Value(-1, 4));
    alerts.OnUpdateArgValue(Arg(1), Value(1, 5));
    ASSERT_TRUE(WaitUntil([&] { return host.GeneratedCount() == 3; }));
    BLAlertsHistory& history = module->GetAlertsHistory();
    ASSERT_EQ(history.GetRowCount(), 3u);
    EXPECT_EQ(history.GetRow(0)->GetCellText(0), L"Po");
    EXPECT_EQ(history.GetRow(1)->GetCellText(0), L"Przed");
    EXPECT_EQ(history.GetRow(2)->GetCellText(0), L"Przed");
    EXPECT_EQ(history.GetRow(0)->GetCellText(3), L"10:00:05");
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(history.GetRow(i)->GetCellText(1), Arg(1).GetArgumentName());
}

TEST_F(AlertsModuleWorkerThreadTest, OtherThreadMessagesAreLeftToTheBase)
{
    StoreRisingAlert(L"Obcy", Arg(1));
    AlertsModuleWorkerThread worker(module.get());
    ASSERT_TRUE(worker.CreateInternal(0, 0));
    EXPECT_TRUE(worker.PostThreadMessage(0x0400));
    worker.OnUpdateArgValue(Arg(1), Value(1, 1));
    EXPECT_TRUE(WaitUntil([&] { return host.GeneratedCount() == 1; }));
}

class SourceChangeTest : public AlertsModuleWorkerThreadTest {
protected:
    // One series of an instrument, in the window whose source id changes.
    static AlertExprArgDesc OnSource(unsigned sourceId, const std::wstring& name = L"KGHM")
    {
        AlertExprArgDesc d(L"Tabela", sourceId, name, L"Kurs");
        d.SetSeriesBasedArgumentSourceID(sourceId, DSProp(5, L"Kurs"));
        return d;
    }
    AlertsChangeRequest& Request() { return module->GetAlertsList().GetChangeRequest(); }
    // The UI thread's side: lets every posted 1624 through until `done`.
    bool HandleUntil(const std::function<bool()>& done)
    {
        return WaitUntil([&] {
            Request().PreTranslateMessage(AlertsChangeRequest::kMessage);
            return done();
        });
    }
    bool AllOnSource(unsigned sourceId)
    {
        for (int id : module->GetAlertsList().GetAlertIds()) {
            auto alert = module->GetAlertsList().CloneAlert(id);
            if (alert->GetSellSide().GetExpression(0).GetArgument(SimpleExpr::Left).GetBaseArgumentSourceID() != sourceId)
                return false;
        }
        return true;
    }
};

// A->B then B->C, posted before the worker runs: every change is applied, in order.
TEST_F(SourceChangeTest, ChainedChangesRePointTheAlerts)
{
    auto first = StoreRisingAlert(L"Pierwszy", OnSource(10));
    first->SetAssociatedArg(OnSource(10));
    auto other = StoreRisingAlert(L"Drugi", OnSource(10, L"PKOBP"));
    other->SetAssociatedArg(OnSource(77));
    first.reset();
    other.reset();

    module->OnUpdateArgRequestId(10, 20);
    module->OnUpdateArgRequestId(20, 30);
    ASSERT_TRUE(HandleUntil([&] { return AllOnSource(30); }));
    EXPECT_EQ(module->GetAlertsList().GetAlertIds(), (std::vector<int>{5, 6}));
    EXPECT_EQ(module->GetAlertsListGrid().GetRowIdxForAlert(1), -1);
    EXPECT_NE(module->GetAlertsListGrid().GetRowIdxForAlert(5), -1);
    // Every use of the old sources was given back; the new one holds them.
    for (unsigned old : {10u, 20u}) {
        EXPECT_EQ(source.Balance(OnSource(old)), 0) << old;
        EXPECT_EQ(source.Balance(OnSource(old, L"PKOBP")), 0) << old;
        EXPECT_EQ(UseCount(OnSource(old)), 0) << old;
    }
    EXPECT_EQ(UseCount(OnSource(30)), 2);   // operand and associated argument
    EXPECT_EQ(UseCount(OnSource(30, L"PKOBP")), 1);
    EXPECT_EQ(source.Balance(OnSource(30)), 1);
    // An associated argument of another source stays as it was.
    const auto moved = module->GetAlertsList().CloneAlert(6);
    EXPECT_EQ(moved->GetAssociatedArg(), OnSource(77));
    EXPECT_EQ(UseCount(OnSource(77)), 2);   // the stored alert and this copy
    EXPECT_TRUE(moved->IsExecuteAllowed());

    // The moved alerts work on the new source.
    host.generated.clear();
    module->OnUpdateArgValue(OnSource(30), Value(5, 1));
    EXPECT_TRUE(WaitUntil([&] { return host.GeneratedCount() == 1; }));
}

TEST_F(SourceChangeTest, OnlyItsOwnMessageIsTakenEvenWithNothingToApply)
{
    EXPECT_TRUE(Request().PreTranslateMessage(AlertsChangeRequest::kMessage));
    EXPECT_FALSE(Request().PreTranslateMessage(0x0111));
}

TEST_F(SourceChangeTest, AChangeWaitsWhileTheMainFrameHasNoWindow)
{
    StoreRisingAlert(L"Czeka", OnSource(10));
    host.frameExists = false;
    module->OnUpdateArgRequestId(10, 20);
    ASSERT_TRUE(WaitUntil([&] { return host.PostedCount(AlertsChangeRequest::kMessage) == 1; }));
    host.frameExists = true;
    module->OnUpdateArgRequestId(20, 30);   // posts the waiting change again
    ASSERT_TRUE(HandleUntil([&] { return AllOnSource(30); }));
}

} // namespace

// The worker applies values fed from several threads while the UI thread
// adds, edits and removes alerts on the same arguments and syncs the grids.
// Every firing reaches the host once, and an alert removed never fires again.
TEST_F(AlertsModuleWorkerThreadTest, FeedersWorkerAndUiThreadRunTogether)
{
    constexpr int kFeeders = 4;
    constexpr int kValues = 1500;   // alternating: every second one fires
    std::vector<std::shared_ptr<BLAlert>> steady;
    for (int f = 0; f < kFeeders; ++f)
        steady.push_back(StoreRisingAlert(L"Stały " + std::to_wstring(f), Arg(static_cast<unsigned>(f + 1))));
    ASSERT_TRUE(module->ShowAlertsManager(true));

    std::atomic<int> feedersDone{0};
    std::vector<std::thread> feeders;
    for (int f = 0; f < kFeeders; ++f) {
        feeders.emplace_back([&, f] {
            for (int i = 0; i < kValues; ++i) {
                // Times unique per argument: a repeated time is not evaluated again.
                const NDateTime time(2024, 3, 1, 9 + i / 3600, (i / 60) % 60, i % 60);
                module->OnUpdateArgValue(Arg(static_cast<unsigned>(f + 1)),
                                         AlertExprArgValue(time, i % 2 == 0 ? 1.0 : -1.0, 2));
            }
            ++feedersDone;
        });
    }

    const auto firingsOf = [&](int id) {
        std::lock_guard lock(host.mutex);
        return std::count_if(host.generated.begin(), host.generated.end(),
                             [&](const GeneratedAlertInfo& info) { return info.GetAlertId() == id; });
    };
    const auto allDelivered = [&] {
        return std::all_of(steady.begin(), steady.end(),
                           [&](const auto& alert) { return firingsOf(alert->GetId()) >= kValues / 2; });
    };

    // The UI thread: alerts come, are renamed and go while the values flow,
    // until the worker has applied them all.
    std::map<int, std::size_t> firedBeforeRemoval;
    const auto remove = [&](int id) {
        module->RemoveAlert(id);
        std::lock_guard lock(host.mutex);
        firedBeforeRemoval[id] = host.generated.size();
    };
    std::vector<int> live;
    int made = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((feedersDone < kFeeders || made < 60 || !allDelivered()) && std::chrono::steady_clock::now() < giveUp) {
        const auto alert = StoreRisingAlert(L"Zmienny " + std::to_wstring(made),
                                            Arg(static_cast<unsigned>(made % kFeeders + 1)));
        live.push_back(alert->GetId());
        ++made;
        if (live.size() > 3) {
            if (auto edited = module->GetAlertsList().CloneAlert(live.front())) {
                edited->GetProps().Name += L" (zmieniony)";
                module->StoreAlert(edited);
            }
            remove(live.back());
            live.pop_back();
            remove(live.front());
            live.erase(live.begin());
        }
        module->SyncGridViews();
        std::this_thread::yield();
    }
    for (auto& feeder : feeders)
        feeder.join();
    for (const auto& alert : steady)
        EXPECT_EQ(firingsOf(alert->GetId()), kValues / 2) << "alert " << alert->GetId();
    module->SyncGridViews();

    std::lock_guard lock(host.mutex);
    std::set<std::tuple<int, int, std::wstring>> seen;   // alert, side, time
    for (std::size_t i = 0; i < host.generated.size(); ++i) {
        const GeneratedAlertInfo& info = host.generated[i];
        EXPECT_TRUE(seen.insert({info.GetAlertId(), static_cast<int>(info.GetSide()), info.GetTime().FormatDateTime()}).second)
            << "alert " << info.GetAlertId() << " delivered twice";
        const auto removed = firedBeforeRemoval.find(info.GetAlertId());
        EXPECT_TRUE(removed == firedBeforeRemoval.end() || i < removed->second)
            << "alert " << info.GetAlertId() << " fired after its removal";
    }
}
