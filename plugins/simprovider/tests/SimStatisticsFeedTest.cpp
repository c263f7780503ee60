/*
 * Runs a simulated market on its own clock and checks what the statistics feed hands to a
 * registered receiver. The fixture builds catalogue, engine and feed, starts the engine and adds
 * the feed as its listener. Each test registers a recorder, moves time on with RunUntil and then
 * examines the recorded snapshots and calls. One test covers the pace and content of the
 * snapshots, the other the change of session at midnight.
 */
#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimMarketEngine.h"
#include "plugins/simprovider/SimStatisticsFeed.h"
#include "platform/util/WarsawClock.h"
#include "platform/core/IStatisticsSessionReceiver.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

// One minute before midnight in Warsaw: a run to +20 or +40 seconds stays within the day, one to
// +70 crosses into the next.
const SimTime kEvening = WarsawClock::FromLocal(local_days{2025y / February / 12d} + hours{23} + minutes{59});

// Keeps every snapshot and one letter per call, so the number of 'S' before a place in events is
// also an index into snapshots.
class RecordingStatisticsReceiver : public IStatisticsSessionReceiver {
public:
    bool SetNewStatistics(const SessionStatistics& statistics) override
    {
        snapshots.push_back(statistics);
        events.push_back('S');
        return true;
    }
    void OnSessionChange() override { events.push_back('N'); }

    std::vector<SessionStatistics> snapshots;
    std::string events;
};

class SimStatisticsFeedTest : public ::testing::Test {
protected:
    SimStatisticsFeedTest() : catalogue(SimInstrumentCatalogue::Warsaw(kEvening)), engine(catalogue, SimEngineConfig{})
    {
        engine.Start(kEvening);
        engine.AddListener(&feed);
    }

    // In steps, as the driver thread advances it.
    void RunUntil(SimTime end)
    {
        // The end itself is included: a first run to +20 s makes 201 calls, from 0 to 20.0 s.
        for (SimTime t = now; t <= end; t += milliseconds{100})
            engine.AdvanceTo(t);
        // The next run starts one step on, here at 20.1 s, so no moment is passed to the engine
        // twice.
        now = end + milliseconds{100};
    }

    SimTime now = kEvening;

    // The order of these three matters, as members are built in the order declared: the engine
    // takes the catalogue, and the feed takes both.
    SimInstrumentCatalogue catalogue;
    SimMarketEngine engine;
    SimStatisticsFeed feed{catalogue, engine};
};

TEST_F(SimStatisticsFeedTest, PublishesTheSharesTradesAtMostOncePerSecond)
{
    RecordingStatisticsReceiver receiver;
    ASSERT_TRUE(feed.Register(&receiver));
    RunUntil(kEvening + seconds{20});
    ASSERT_GE(receiver.snapshots.size(), 2u);
    // Second marks 0 to 20, both ends counted, allow 21 snapshots.
    EXPECT_LE(receiver.snapshots.size(), 21u);

    const SessionStatistics& last = receiver.snapshots.back();
    const auto& turnover = last.GetHighestAssetsList(SessionStatistics::Turnover);
    ASSERT_FALSE(turnover.empty());
    EXPECT_LE(turnover.size(), SimStatisticsFeed::kListLength);
    for (std::size_t i = 1; i < turnover.size(); ++i)
        EXPECT_GE(turnover[i - 1]->turnover, turnover[i]->turnover);
    for (const auto& asset : last.GetHighestAssetsList(SessionStatistics::Rising))
        EXPECT_GT(asset->change, 0.0) << asset->AssetName;
    for (const auto& asset : last.GetHighestAssetsList(SessionStatistics::Falling))
        EXPECT_LT(asset->change, 0.0) << asset->AssetName;
    // Only shares count: the indices and futures are left out.
    const int counted = last.GetGeneralIncreaseInfo()->instruments + last.GetGeneralDecreaseInfo()->instruments +
                        last.GetGeneralNoChangeInfo()->instruments;
    int shares = 0;
    for (const SimInstrumentDef& def : catalogue.All())
        shares += def.kind == SimInstrumentKind::Share;
    EXPECT_GT(counted, 0);
    // Only an upper bound, so a share may be absent from the three counts.
    EXPECT_LE(counted, shares);

    feed.Unregister(&receiver);
    const std::size_t before = receiver.snapshots.size();
    RunUntil(kEvening + seconds{40});
    EXPECT_EQ(receiver.snapshots.size(), before);
}

TEST_F(SimStatisticsFeedTest, ANewSessionIsAnnouncedOnceAndStartsFromNothing)
{
    RecordingStatisticsReceiver receiver;
    ASSERT_TRUE(feed.Register(&receiver));
    RunUntil(kEvening + seconds{50});
    // Both records are cleared together, or the letters would no longer match the snapshot
    // indices.
    receiver.events.clear();
    receiver.snapshots.clear();
    RunUntil(kEvening + seconds{70});   // past midnight

    ASSERT_EQ(std::count(receiver.events.begin(), receiver.events.end(), 'N'), 1) << receiver.events;
    // With "SSNS" the change is at 2 and two 'S' come before it, so snapshots[1] is the last of
    // the old session and snapshots[2] the first of the new.
    const auto change = static_cast<std::ptrdiff_t>(receiver.events.find('N'));
    const auto before = static_cast<std::size_t>(std::count(receiver.events.begin(), receiver.events.begin() + change, 'S'));
    ASSERT_GT(before, 0u);
    ASSERT_GT(receiver.snapshots.size(), before) << receiver.events;
    const auto transactions = [](const SessionStatistics& s) {
        return s.GetGeneralIncreaseInfo()->transactions + s.GetGeneralDecreaseInfo()->transactions +
               s.GetGeneralNoChangeInfo()->transactions;
    };
    // The new session's count starts again from nothing.
    EXPECT_LT(transactions(receiver.snapshots[before]), transactions(receiver.snapshots[before - 1]));
}

} // namespace
