/*
 * Tests the module without its window where possible: snapshots go in through SetNewStatistics,
 * are processed either on the test's own thread or by the worker, and come out as view data and
 * alert values. The fixture supplies the provider, the alert module and the view callback as
 * functions that reach back into its members. Tests that never call Initialise have no worker and
 * drive ProcessLastSesstionStatistics themselves, which makes their results exact; those with a
 * worker wait for view changes. The remaining tests cover window files and style commands.
 */
#include "sessionstatistics/SessionStatisticsModule.h"

#include "sessionstatistics/StatisticsAlertArguments.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "platform/core/AlertExprArgList.h"
#include "platform/core/IAlertModule.h"
#include "platform/core/Settings.h"
#include "sessionstatistics/tests/StatisticsProvider.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/Wnd.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Keeps the values sent, one by one or as a list, and accepts each of them. It has no lock, so the
// tests that read it do the processing on their own thread.
class FakeAlertModule : public IAlertModule {
public:
    bool OnUpdateArgRequestId(unsigned, unsigned) override { return true; }
    bool OnUpdateArgValue(const AlertExprArgDesc& description, const AlertExprArgValue& value) override
    {
        single.emplace_back(description, value);
        return true;
    }
    bool OnUpdateArgListValues(std::shared_ptr<AlertExprArgList> values) override
    {
        lists.push_back(std::move(values));
        return true;
    }
    bool OnArgDestroyed(const AlertExprArgDesc&) override { return true; }
    void GatherAssociatedAlertsInfo(const AlertExprArgDesc&, std::set<BasicAlertInfo>&) override {}

    std::vector<std::pair<AlertExprArgDesc, AlertExprArgValue>> single;
    std::vector<std::shared_ptr<AlertExprArgList>> lists;
};

AssetStatistics Asset(const std::wstring& name, double change, double turnover, std::uint32_t transactions)
{
    AssetStatistics asset;
    asset.AssetName = name;
    asset.change = change;
    asset.turnover = turnover;
    asset.transactions = transactions;
    return asset;
}

// A snapshot whose rising leader is `leader`.
SessionStatistics Snapshot(const std::wstring& leader, int risingCount = 2)
{
    // The leader rises by 9.0 and the fillers added below by 1.0, so it stays first among the
    // rising ones. With risingCount 3 there are five assets: the leader, UP1, UP2, FALL and FLAT.
    // A count below 1 still gives the leader.
    std::vector<AssetStatistics> assets{Asset(leader, 9.0, 1000.0, 7), Asset(L"FALL", -1.0, 250.5, 3),
                                        Asset(L"FLAT", 0.0, 10.0, 1)};
    for (int i = 1; i < risingCount; ++i)
        assets.push_back(Asset(L"UP" + std::to_wstring(i), 1.0, 100.0, 2));
    return SessionStatistics::FromAssets(assets, 10);
}

class SessionStatisticsModuleTest : public ::testing::Test {
protected:
    SessionStatisticsModuleTest()
    {
        SessionStatisticsModule::Services services;
        // Looked up at each call, so a test can clear providerRunning after the module has been
        // made.
        services.onlineProvider = [this] { return providerRunning ? &provider : nullptr; };
        services.alertModule = [this] { return &alerts; };
        // The worker may call this while the test thread waits, so the counter changes under the
        // mutex that the waiting side also holds when it reads it.
        services.viewChanged = [this] {
            std::lock_guard lock(mutex);
            ++viewChanges;
            changed.notify_all();
        };
        module = std::make_unique<SessionStatisticsModule>(std::move(services));
    }

    // The count is the total since the fixture was made, not since the last wait, so a second
    // change is awaited with 2. The condition is checked before sleeping, so a change that came
    // earlier is not missed. Gives false after ten seconds.
    bool WaitForViewChanges(int count)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return viewChanges >= count; });
    }

    // Needs view data to exist: before the first processing or reset GetViewData gives null, which
    // is not checked here. An empty first slot gives an empty name.
    std::wstring Leader() const
    {
        const auto data = module->GetViewData();
        const auto& slot = data->lists[SessionStatistics::Rising][0];
        return slot.asset ? slot.asset->AssetName : L"";
    }

    StatisticsProvider provider;
    bool providerRunning = true;
    FakeAlertModule alerts;
    std::mutex mutex;
    std::condition_variable changed;
    int viewChanges = 0;
    // Declared last so that it is destroyed first: its callbacks use the provider, the mutex and
    // the counter above.
    std::unique_ptr<SessionStatisticsModule> module;
};

TEST_F(SessionStatisticsModuleTest, OnlyTheNewestSnapshotIsProcessedAndKept)
{
    // No worker: the snapshots wait as they would while the worker is busy.
    for (int i = 1; i <= 5; ++i)
        module->SetNewStatistics(Snapshot(L"LEAD" + std::to_wstring(i)));
    EXPECT_EQ(module->QueuedSnapshots(), 5u);
    EXPECT_EQ(module->GetViewData(), nullptr);

    // Takes the fifth snapshot and drops the four before it. The one taken stays in the queue,
    // which is why a further call can process it again.
    module->ProcessLastSesstionStatistics();
    EXPECT_EQ(Leader(), L"LEAD5");
    EXPECT_EQ(module->QueuedSnapshots(), 1u);
    const auto data = module->GetViewData();
    // LEAD5, UP1, FALL and FLAT.
    EXPECT_EQ(data->totals.Get(OverallStatisticsWrapper::Total)->instruments, 4);

    // A session change empties the queue; the reset shows zeros and empty lists.
    module->OnSessionChange();
    EXPECT_EQ(module->QueuedSnapshots(), 0u);
    module->ResetStatistics();
    EXPECT_EQ(Leader(), L"");
    EXPECT_EQ(module->GetViewData()->totals.Get(OverallStatisticsWrapper::Total)->instruments, 0);
    // The test still holds the data from before the reset; the reset published a new object
    // instead of clearing this one, so a reader can go on using what it took.
    EXPECT_EQ(data->totals.Get(OverallStatisticsWrapper::Total)->instruments, 4);   // published data never changes
    module->ProcessLastSesstionStatistics();   // nothing queued: nothing happens
    EXPECT_EQ(Leader(), L"");
}

TEST_F(SessionStatisticsModuleTest, TheWorkerRunsOnlyWhileTheWindowIsShown)
{
    module->OnWindowShown();   // no worker yet: nothing to register
    EXPECT_EQ(provider.receiver, nullptr);

    ASSERT_TRUE(module->Initialise());
    module->OnWindowShown();
    ASSERT_EQ(provider.receiver, module.get());
    EXPECT_TRUE(provider.receiver.load()->SetNewStatistics(Snapshot(L"KGH")));
    // Must stop the test on failure, since Leader would follow a null pointer if nothing had been
    // published. Reading the leader straight after the wait also relies on the data being
    // published before viewChanged is called.
    ASSERT_TRUE(WaitForViewChanges(1));
    EXPECT_EQ(Leader(), L"KGH");

    module->OnWindowHidden();
    EXPECT_EQ(provider.receiver, nullptr);
    // Queued while paused, processed once shown again.
    module->SetNewStatistics(Snapshot(L"PKN"));
    // Gives a worker that failed to pause time to show itself. On a slow machine the check could
    // miss such a fault, but it cannot fail wrongly.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Leader(), L"KGH");
    module->OnWindowShown();
    // The snapshot queued while hidden is not lost: showing the window again resumes the worker,
    // which makes the second view change.
    ASSERT_TRUE(WaitForViewChanges(2));
    EXPECT_EQ(Leader(), L"PKN");

    // Stopping a paused worker returns, and the provider is left.
    module->OnWindowHidden();
    module->OnWindowShown();
    module->OnWindowHidden();
    module->StopProcessingThread();
    // Once the worker has been stopped, new snapshots are refused, whereas a paused worker still
    // lets them be queued.
    EXPECT_FALSE(module->SetNewStatistics(Snapshot(L"CDR")));
}

TEST_F(SessionStatisticsModuleTest, WithoutTheOnlineProviderNothingIsRegisteredAndStopReturns)
{
    providerRunning = false;
    ASSERT_TRUE(module->Initialise());
    module->OnWindowShown();
    EXPECT_EQ(provider.receiver, nullptr);
    // The worker was started but stayed paused for want of a provider, so the stop has to wake it,
    // or joining it would never end.
    module->OnWindowDestroyed();   // a worker never resumed stops too
    EXPECT_FALSE(module->SetNewStatistics(Snapshot(L"KGH")));
}

TEST_F(SessionStatisticsModuleTest, TheNineArgumentsAreAcceptedAndNothingElse)
{
    const std::wstring name = SessionStatisticsModule::kModuleName;
    std::vector<unsigned> accepted;
    // Ids are ten times the group plus 1 to 3, so the range also covers the gaps, such as 4 to 10,
    // and the first ids of groups that do not exist, such as 31.
    for (unsigned id = 0; id <= 45; ++id) {
        const AlertExprArgDesc description(name, id, L"g", L"d");
        const bool supported = module->IsArgumentSupported(description);
        EXPECT_EQ(module->RegisterArgument(description), supported) << id;
        if (supported)
            accepted.push_back(id);
    }
    EXPECT_EQ(accepted, (std::vector<unsigned>{1, 2, 3, 11, 12, 13, 21, 22, 23}));
    // The module name has to match exactly; the lower-case spelling is refused although id 1 is
    // valid.
    EXPECT_FALSE(module->RegisterArgument(AlertExprArgDesc(L"sessionstatistics", 1, L"", L"")));
    AlertExprArgDesc series(name, 1, L"", L"");
    // A series as the source rules the argument out, even with a supported id and the right name.
    series.SetSeriesBasedArgumentSourceID(1, DSProp());
    EXPECT_FALSE(module->IsArgumentSupported(series));
}

TEST_F(SessionStatisticsModuleTest, RegisteredArgumentsGetTheirValuesAfterEachSnapshotOnly)
{
    using StatisticsAlertArguments::MakeDescription;
    const std::wstring name = SessionStatisticsModule::kModuleName;
    module->RegisterArgument(MakeDescription(name, 2, 0));   // transactions of rising instruments
    module->SetNewStatistics(Snapshot(L"KGH", 3));
    module->ProcessLastSesstionStatistics();
    // A single registered argument is sent by OnUpdateArgValue; several go out together in one
    // list, as the second half shows. The value 11 is 7 transactions of the leader and 2 each of
    // UP1 and UP2.
    ASSERT_EQ(alerts.single.size(), 1u);
    EXPECT_EQ(alerts.single[0].first.GetBaseArgumentSourceID(), 21u);
    EXPECT_EQ(alerts.single[0].second.GetValue(), 11.0);
    EXPECT_EQ(alerts.single[0].second.GetPrecision(), 2);

    // A reset sends nothing.
    module->ResetStatistics();
    EXPECT_EQ(alerts.single.size(), 1u);

    // Registers all nine, among them the one registered above; the list of nine values shows that
    // the repeat does not count twice.
    for (int group = 0; group < 3; ++group)
        for (int direction = 0; direction < 3; ++direction)
            module->RegisterArgument(MakeDescription(name, group, direction));
    // Unlike a session change, the reset left the snapshot in the queue, so it can be processed
    // again without sending a new one.
    module->ProcessLastSesstionStatistics();
    ASSERT_EQ(alerts.lists.size(), 1u);
    const AlertExprArgList& values = *alerts.lists[0];
    ASSERT_EQ(values.ArgumentsCount(), 9u);
    // Sorted by id, so the comparison does not depend on the order in which the module lists its
    // values.
    std::map<unsigned, std::pair<double, int>> byId;
    for (std::size_t i = 0; i < values.ArgumentsCount(); ++i)
        byId[values.ArgDescription(i).GetBaseArgumentSourceID()] = {values.ArgValue(i).GetValue(),
                                                                    values.ArgValue(i).GetPrecision()};
    // Ids 1 to 3 count instruments and have no decimals; 11 to 13 are turnovers, where 1200 is
    // 1000 + 100 + 100; 21 to 23 are transactions. Within each group the order is rising, falling,
    // unchanged.
    const std::map<unsigned, std::pair<double, int>> expected{
        {1, {3, 0}},      {2, {1, 0}},     {3, {1, 0}},  {11, {1200, 2}}, {12, {250.5, 2}},
        {13, {10, 2}},    {21, {11, 2}},   {22, {3, 2}}, {23, {1, 2}}};
    EXPECT_EQ(byId, expected);

    module->UnregisterArgument(MakeDescription(name, 2, 0));
    module->ProcessLastSesstionStatistics();
    EXPECT_EQ(alerts.lists.back()->ArgumentsCount(), 8u);
}

TEST_F(SessionStatisticsModuleTest, WindowFilesKeepThePaneFlagsAndOnlyTheOwnWindowSaves)
{
    const std::filesystem::path folder = UniqueTestFolder("sessstats");
    std::filesystem::create_directories(folder);
    const std::wstring path = (folder / "okno.v4SS").wstring();

    UILoop loop;
    Wnd other;
    EXPECT_FALSE(module->SaveWindowToFile(&other, path, 0, true));   // no window yet
    ASSERT_TRUE(module->CreateWindowIfNeeded(nullptr));
    Wnd& window = *module->GetWindow();
    EXPECT_FALSE(module->SaveWindowToFile(&other, path, 0, true));
    EXPECT_FALSE(std::filesystem::exists(path));

    module->ToggleTopPane();
    ASSERT_TRUE(module->SaveWindowToFile(&window, path, 0, true));
    // Shows the pane again, so that finding it hidden after the file is opened can only come from
    // the file.
    module->ToggleTopPane();
    EXPECT_TRUE(module->IsTopPaneVisible());
    ASSERT_TRUE(module->OpenWindowFromFile(nullptr, path, 1));
    EXPECT_FALSE(module->IsTopPaneVisible());
    EXPECT_TRUE(module->IsBottomPaneVisible());

    // Version 5 keeps the flags under its own names.
    const std::wstring v5 = (folder / "okno.v5SS").wstring();
    EXPECT_FALSE(module->SaveWindowToV5File(&other, v5, 0, false));
    ASSERT_TRUE(module->SaveWindowToV5File(&window, v5, 0, false));
    std::ifstream file(folder / "okno.v5SS");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("SessionStatistics"), std::string::npos) << text;
    // Opening the earlier file left the top pane hidden, so 0 is the state expected here.
    EXPECT_NE(text.find("name=\"TopPane\" type=\"int\" value=\"0\""), std::string::npos) << text;
    // The window's node holds its place, whether it shows and its tab.
    Settings written;
    ASSERT_TRUE(written.LoadFromFile(v5, module->GetV5ModuleName()));
    const Settings& main = written[L"MainWindow"];
    for (const wchar_t* key : {L"WindowRect", L"Visible", L"ClientSizeBounds", L"ActiveTab"})
        EXPECT_TRUE(main.Exists(key)) << key;

    // A save that cannot write says so.
    EXPECT_FALSE(module->SaveWindowToFile(&window, (folder / "brak" / "okno.v4SS").wstring(), 0, true));
    EXPECT_FALSE(module->OpenWindowFromFile(nullptr, (folder / "brak.v4SS").wstring(), 1));
    std::filesystem::remove_all(folder);
}

} // namespace

namespace {

TEST(SessionStatisticsModuleStyleTest, PartsNameTheListsAndTheFontCommandStepsTheOverallFont)
{
    SessionStatisticsModule module(SessionStatisticsModule::Services{});
    // Held through all the commands below: the font changes are read from this same object, so
    // they are made in place and not in a new style.
    const auto style = std::dynamic_pointer_cast<StyleSessionStatistics>(module.Style());
    ASSERT_TRUE(style);
    EXPECT_EQ(module.GetStyleToEdit(2), style->GetRelatedStyle(StyleSessionStatistics::DecreasedGridText));
    EXPECT_EQ(module.GetStyleToEdit(5), nullptr);

    const int height = style->GetOverallStyle().GetTextHeight();
    const unsigned generation = module.GetStyleGeneration();
    module.ChangeDSParam(0, StyleSessionStatistics::OverallFontCommand, SessionStatisticsModule::kFontLarger);
    module.ChangeDSParam(0, StyleSessionStatistics::OverallFontCommand, SessionStatisticsModule::kFontLarger);
    // The sign of a font height is left aside; two steps up must arrive at a size of 13.
    EXPECT_EQ(std::abs(std::get<Font>(*style->GetGdiObject(StyleSessionStatistics::OverallFont)).height), 13);
    EXPECT_GT(style->GetOverallStyle().GetTextHeight(), height);
    EXPECT_GT(module.GetStyleGeneration(), generation);
    module.ChangeDSParam(0, StyleSessionStatistics::OverallFontCommand, ObjectWithStyle::kAutomatic);
    EXPECT_EQ(style->GetOverallStyle().GetTextHeight(), height);

    // Any other parameter is an ordinary preview.
    module.ChangeDSParam(0, StyleSessionStatistics::EHighLightType, 6);
    EXPECT_EQ(module.GetDSParam(0, StyleSessionStatistics::EHighLightType), 6);
    // Drops the previewed value, and the parameter reads 1 again as before the change.
    module.CancelDSParam();
    EXPECT_EQ(module.GetDSParam(0, StyleSessionStatistics::EHighLightType), 1);
}

} // namespace
