/*
 * Loads the provider's shared library as the program would and drives it through ProviderBase
 * alone. The fixture sets up a private user folder and a mock mediator before loading;
 * SetSettingsManager then starts the market, StopWork ends it and Release follows. The market runs
 * on its own thread and by the real clock, so the tests poll with a time limit, use atomics for
 * what callbacks change, and allow for being run at night, at a weekend or across midnight.
 */
#include "plugins/simprovider/IsinCode.h"
#include "plugins/simprovider/SimDriverThread.h"
#include "plugins/simprovider/SimSeries.h"
#include "platform/core/Asset.h"
#include "platform/core/BarPeriod.h"
#include "platform/core/CurrentState.h"
#include "platform/core/DataRequestParams.h"
#include "platform/core/DSProp.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/ISettingsManager.h"
#include "platform/core/IStatisticsSessionReceiver.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/util/OPath.h"
#include "platform/util/Processors.h"
#include "platform/util/TextHelper.h"
#include "platform/util/testing/OneProcessor.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "plugins/simprovider/tests/RecordingQuotesReceiver.h"

using ::testing::_;
using ::testing::AtLeast;
using ::testing::HasSubstr;

namespace {

// One node in memory, as the application's settings store would hand it.
class MemorySettings : public ISettingsManager {
public:
    // Nothing is read from or written to disk; reporting success is enough for the provider to go
    // on with the values in memory.
    bool Load(const std::wstring&) override { return true; }
    bool Save(const std::optional<std::wstring>&) override { return true; }
    // Creates the node on first use. References into a std::map stay valid when others are added,
    // so the caller may hold on to one.
    Settings& GetSettings(const std::wstring& nodeName, bool) override { return m_nodes[nodeName]; }
    // Returns a reference, so a missing node needs a lasting object to refer to; the shared
    // invalid value serves for that, and the map isn't changed.
    const Settings& FindSettings(const std::wstring& nodeName) const override
    {
        const auto found = m_nodes.find(nodeName);
        return found == m_nodes.end() ? Settings::InvalidVariable : found->second;
    }
    std::wstring GetName() const override { return L"Ortelan OnLine"; }

private:
    std::map<std::wstring, Settings> m_nodes;
};

// Found from the running executable and not from the working directory, so the tests can be
// started from anywhere.
std::filesystem::path PluginPath(const char* file = "SimProvider.so")
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Providers" / file;
}

// Reduces the series to their numbers, so a test can ask for one without knowing its other
// properties.
std::set<int> SeriesIds(const std::set<DSProp>& series)
{
    std::set<int> ids;
    for (const DSProp& s : series)
        ids.insert(s.GetSeriesID());
    return ids;
}

class SimProviderPluginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The market keeps its day in the user's folder: a folder of the test's own.
        root = UniqueTestFolder("simprovider");
        // A run that was cut short may have left its folder behind, with a recorded day that would
        // change this one.
        std::filesystem::remove_all(root);
        OPath::SetTestRoot(OPath::FromFsPath(root));
        // Comes before the library is loaded, so the provider finds the services in place from its
        // first call.
        PluginBase::Init(&mediator);
        // RTLD_NOW resolves functions at once, so a missing symbol fails here with a message and
        // not in the middle of a test. RTLD_LOCAL keeps the library's symbols from others loaded
        // later.
        handle = dlopen(PluginPath(LibraryFile()).c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        // The lookup yields an untyped pointer, so the cast has to match the library's function
        // exactly.
        auto* getProvider = reinterpret_cast<ProviderBase* (*)()>(dlsym(handle, "GetProvider"));
        ASSERT_NE(getProvider, nullptr);
        provider = getProvider();
        ASSERT_NE(provider, nullptr);
    }
    // The order matters: the provider's code lives in the library, so its thread must have stopped
    // and the object be released before dlclose. The folder goes last, as stopping can still write
    // to it. The null checks are for a SetUp that failed halfway, after which this still runs.
    void TearDown() override
    {
        if (provider) {
            provider->StopWork();
            provider->Release();
        }
        if (handle)
            dlclose(handle);
        PluginBase::NullifyAppMediator();
        OPath::SetTestRoot(L"");
        std::filesystem::remove_all(root);
    }
    // A derived fixture can name another library. SetUp runs after construction, so it calls the
    // override.
    virtual const char* LibraryFile() const { return "SimProvider.so"; }

    std::filesystem::path root;
    // Calls without an expectation pass quietly; a test states just the ones it cares about.
    testing::NiceMock<MockAppMediator> mediator;
    void* handle = nullptr;
    ProviderBase* provider = nullptr;
};

TEST_F(SimProviderPluginTest, DescribesItsInstrumentsAndSeries)
{
    EXPECT_EQ(provider->GetName(), L"Ortelan OnLine");
    EXPECT_EQ(provider->GetNewsProgram(), 0);
    EXPECT_TRUE(provider->HasStatusPane());
    // Zero stands for not running; it changes with the start and returns after StopWork.
    EXPECT_EQ(provider->GetStatusState(), 0);   // not started yet
    EXPECT_FALSE(provider->GetStatusTooltip().empty());

    std::vector<Asset> assets;
    provider->GetAssets(assets);
    ASSERT_EQ(assets.size(), 40u);
    for (const Asset& asset : assets) {
        EXPECT_EQ(asset.GetProvider(), provider);
        EXPECT_TRUE(IsinCode::IsValid(TextHelper::ToUtf8(asset.GetIsin()))) << TextHelper::ToUtf8(asset.GetIsin());
    }
    const auto sim20 = std::ranges::find_if(assets, [](const Asset& a) { return a.GetShortName() == L"SIM20"; });
    ASSERT_NE(sim20, assets.end());

    std::set<DSProp> own;
    provider->GetOwnSeries(own);
    const std::set<int> ids = SeriesIds(own);
    for (int id : {int(dsiTime), int(dsiPrice), int(dsiVolume), int(dsiOpen), int(dsiHigh), int(dsiLow), int(dsiClose),
                   int(dsiTurnover), int(dsiTotalVolume), int(dsiBidPrice1), int(dsiAskPrice1), int(dsiBidVolume1),
                   int(dsiAskVolume1), int(SimSeries::ssiChangePercent), int(SimSeries::ssiSessionPhase)})
        EXPECT_TRUE(ids.contains(id)) << id;

    // Prices of a share below 1 PLN need three decimals; index futures none.
    std::set<DSProp> cheap, future;
    // An asset made from a ticker alone is enough; the provider finds the instrument by it.
    provider->GetAssetSeries(Asset(provider, L"TLZ", L""), cheap);
    // The futures are the last in the list, so the final asset is one of them.
    provider->GetAssetSeries(assets.back(), future);
    EXPECT_EQ(cheap.find(DSProp(dsiPrice, L""))->GetPrecision(), 3);
    EXPECT_EQ(future.find(DSProp(dsiPrice, L""))->GetPrecision(), 0);
    EXPECT_EQ(future.find(DSProp(dsiTotalVolume, L""))->GetPrecision(), 0);
}

// Takes one provider through its whole run: start, quotes, statistics, a direct query, the timed
// notices and the stop. The expectations are set before the start, since the provider may call
// from its own thread right away.
TEST_F(SimProviderPluginTest, PushesQuotesFromItsThreadAndUsesTheProgramsServices)
{
    // The plug-in logs its start through the services the test published: it
    // sees the same process-wide object.
    EXPECT_CALL(mediator, LogInfo(std::wstring(L"Ortelan OnLine"), _, _,
                                  HasSubstr(std::wstring(L"Symulacja rynku uruchomiona"))));
    // Set in a callback and read in the loop below, possibly on different threads, hence atomic.
    std::atomic<bool> timeNotified{false};
    EXPECT_CALL(mediator, NotifyLastTimeChanged(provider)).Times(AtLeast(1)).WillRepeatedly([&] {
        timeNotified = true;
    });
    // Its status pane is announced with the time, for a frame that came later.
    std::atomic<bool> paneShown{false};
    EXPECT_CALL(mediator, ShowProviderStatusPane(provider, true)).Times(AtLeast(1)).WillRepeatedly([&] {
        paneShown = true;
    });

    MemorySettings settings;
    // Has to be set before the start. Ten times the usual rate makes the awaited quotes come
    // sooner.
    settings.GetSettings(L"Simulation", false)[L"UpdateRateScale"] = 10.0;
    // Handing over the settings is what starts the market; there is no separate start call.
    ASSERT_TRUE(provider->SetSettingsManager(&settings));
    EXPECT_TRUE(provider->IsRunning());
    EXPECT_NE(provider->GetStatusState(), 0);
    provider->NotifyLastTimeChanged(true);

    // A receiver of no known kind must be refused even though the instrument exists.
    class OtherFeedReceiver : public IDataReceiver {} other;
    const Asset bank(provider, L"BNW", L"BANK NADWIŚLAŃSKI SA");
    EXPECT_FALSE(provider->RegisterReceiver(&other, bank));
    RecordingQuotesReceiver receiver;
    ASSERT_TRUE(provider->RegisterReceiver(&receiver, bank));
    // Blocks until five states have arrived, which shows that quotes keep coming after the first.
    ASSERT_TRUE(receiver.WaitForStates(5));
    provider->UnregisterReceiver(&receiver, bank);
    // Taken after unregistering, so it is final: the check after the stop finds out whether a late
    // callback slipped in.
    const std::size_t seen = receiver.StateCount();
    EXPECT_EQ(receiver.shortName, L"BNW");
    EXPECT_NE(receiver.merged.Find(dsiPrice), nullptr);
    EXPECT_NE(receiver.merged.Find(dsiBidPrice1), nullptr);

    // The whole market's statistics come from the same thread, until left.
    class CountingStatisticsReceiver : public IStatisticsSessionReceiver {
    public:
        // Returns true each time, since the count is above zero once it has been raised.
        bool SetNewStatistics(const SessionStatistics&) override { return ++snapshots > 0; }
        void OnSessionChange() override {}
        std::atomic<int> snapshots{0};
    } statistics;
    ASSERT_TRUE(provider->RegisterStatisticsReceiver(&statistics));
    // Waits at most 200 times 25 ms, five seconds, for the first snapshot.
    for (int i = 0; i < 200 && statistics.snapshots == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds{25});
    provider->UnregisterStatisticsReceiver(&statistics);
    const int snapshots = statistics.snapshots;
    EXPECT_GT(snapshots, 0);

    CurrentState state;
    // The state can be asked for directly, with no receiver registered.
    EXPECT_TRUE(provider->GetCurrentState(bank, state));
    EXPECT_NE(state.Find(dsiAskPrice1), nullptr);
    EXPECT_TRUE(provider->GetLastTime().IsValid());

    // Wait for the time-source notice, which comes at the next whole second.
    for (int i = 0; i < 400 && !(timeNotified && paneShown); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds{50});
    // The wait above ends after 400 times 50 ms, twenty seconds, at the latest. Both counts were
    // taken at unregistering and must still stand once the market has stopped.
    provider->StopWork();
    EXPECT_EQ(receiver.StateCount(), seen);
    EXPECT_EQ(statistics.snapshots, snapshots);
    EXPECT_EQ(provider->GetStatusState(), 0);
}

}   // namespace

// Covers the seam between made-up days and the live one: the last finished session must close at
// the price the live quote uses as its reference.
TEST_F(SimProviderPluginTest, ServesHistoryThatLeadsIntoTheLiveSession)
{
    DataRequestParams request;
    request.SetAsset(Asset(provider, L"KRW", L""));
    // EInterval(5) stands for daily bars here, and EInterval(3) further down for minutes.
    request.SetInterval(EInterval(5));
    std::vector<PriceBar> bars;
    EXPECT_FALSE(provider->GetBars(request, bars)) << "not started yet";

    MemorySettings settings;
    ASSERT_TRUE(provider->SetSettingsManager(&settings));
    ASSERT_TRUE(provider->GetBars(request, bars));
    ASSERT_GT(bars.size(), 1000u);
    CurrentState state;
    ASSERT_TRUE(provider->GetCurrentState(request.GetAsset(), state));
    // The last past session closed at today's reference price.
    ASSERT_NE(state.Find(dsiReference), nullptr);
    // The start of the market's current day. The last bar may be today's, so the search runs from
    // the end to the first bar before it.
    const NDateTime today = BarPeriod(EInterval(5), 1).StartOf(SimSeries::MarketTime(SimDriverThread::SystemNow()));
    const auto past = std::ranges::find_if(bars.rbegin(), bars.rend(), [&](const PriceBar& bar) { return bar.time < today; });
    ASSERT_NE(past, bars.rend());
    EXPECT_DOUBLE_EQ(past->close, state.Find(dsiReference)->GetNumber());

    // Five-minute bars of the last two weeks.
    request.SetInterval(EInterval(3));
    // Five one-minute bars are joined into each bar returned.
    request.SetMultiplicity(5);
    // Begins at the tenth daily bar from the end and leaves the other end open.
    request.SetDateTimes(bars[bars.size() - 10].time, {});
    std::vector<PriceBar> intraday;
    ASSERT_TRUE(provider->GetBars(request, intraday));
    EXPECT_GE(intraday.front().time, bars[bars.size() - 10].time);
    // A session of 470 minutes gives 94 five-minute bars. Of the ten days at least nine are
    // finished, so asking for more than 8 times 94, or 752, leaves a session's margin.
    EXPECT_GT(intraday.size(), 8u * 94);
    for (const PriceBar& bar : intraday)
        ASSERT_EQ(bar.time.GetMinute() % 5, 0);

    // A ticker that no instrument has makes the call fail.
    request.SetAsset(Asset(provider, L"NIEMA", L""));
    EXPECT_FALSE(provider->GetBars(request, bars));
}

// One open per instrument and day: today's daily bar (what charts and the
// files generator get) opens at the quote's "Otwarcie". Only a start in or
// after a weekday's session has a bar of today.
TEST_F(SimProviderPluginTest, TodaysDailyBarOpensAtTheQuotesOpen)
{
    MemorySettings settings;
    ASSERT_TRUE(provider->SetSettingsManager(&settings));
    // Worked out in the market's time, so the day changes at midnight in Warsaw and not on the
    // machine's clock.
    const NDateTime today = BarPeriod(EInterval(5), 1).StartOf(SimSeries::MarketTime(SimDriverThread::SystemNow()));
    int compared = 0;
    for (const wchar_t* ticker : {L"KRW", L"BNW", L"EGS", L"SIM20"}) {
        DataRequestParams request;
        request.SetAsset(Asset(provider, ticker, L""));
        request.SetInterval(EInterval(5));
        std::vector<PriceBar> bars;
        CurrentState state;
        // Passes over an instrument that has no bar of today or no open yet. The conditions are
        // tested in order, so the last bar is looked at only when there is one.
        if (!provider->GetBars(request, bars) || bars.empty() || bars.back().time < today ||
            !provider->GetCurrentState(request.GetAsset(), state) || !state.Find(dsiOpen))
            continue;
        ++compared;
        EXPECT_DOUBLE_EQ(bars.back().open, state.Find(dsiOpen)->GetNumber()) << TextHelper::ToUtf8(ticker);
    }
    // Before the opening or at a weekend there is nothing to compare; the test then reports itself
    // skipped rather than passed.
    if (compared == 0)
        GTEST_SKIP() << "no session today yet";
}

TEST_F(SimProviderPluginTest, ServesTheTradesOfTodayAndOfPastSessions)
{
    const Asset asset(provider, L"KRW", L"");
    std::vector<TradeRecord> trades;
    const NDateTime now = SimSeries::MarketTime(SimDriverThread::SystemNow());
    // Midnight of the market's day, as trades are asked for by day.
    const NDateTime today(now.GetYear(), now.GetMonth(), now.GetDay());
    EXPECT_FALSE(provider->GetTransactions(asset, today, trades)) << "not started yet";

    MemorySettings settings;
    ASSERT_TRUE(provider->SetSettingsManager(&settings));
    // Must succeed even before the opening, so the number of trades isn't checked; an empty list
    // counts as sorted.
    ASSERT_TRUE(provider->GetTransactions(asset, today, trades));
    EXPECT_TRUE(std::ranges::is_sorted(trades, {}, &TradeRecord::time));

    // The last past session's trades are its minute bars', the same when asked again.
    DataRequestParams request;
    request.SetAsset(asset);
    request.SetInterval(EInterval(5));
    std::vector<PriceBar> daily;
    ASSERT_TRUE(provider->GetBars(request, daily));
    // Today's bar is still growing, so the comparison uses the last finished day.
    const auto past = std::ranges::find_if(daily.rbegin(), daily.rend(), [&](const PriceBar& bar) { return bar.time < today; });
    ASSERT_NE(past, daily.rend());
    std::vector<TradeRecord> session;
    ASSERT_TRUE(provider->GetTransactions(asset, past->time, session));
    ASSERT_FALSE(session.empty());
    // The trades have to retell the daily bar: the first is made at its open, the last at its
    // close, and their volumes add up to its volume.
    EXPECT_DOUBLE_EQ(session.front().price, past->open);
    EXPECT_DOUBLE_EQ(session.back().price, past->close);
    double volume = 0.0;
    for (const TradeRecord& trade : session)
        volume += trade.volume;
    EXPECT_DOUBLE_EQ(volume, past->volume);
    std::vector<TradeRecord> again;
    ASSERT_TRUE(provider->GetTransactions(asset, past->time, again));
    EXPECT_EQ(again.size(), session.size());

    // Sessions older than the minute history are not kept.
    EXPECT_FALSE(provider->GetTransactions(asset, daily.front().time, trades));
    EXPECT_FALSE(provider->GetTransactions(Asset(provider, L"NIEMA", L""), today, trades));
}

namespace {

// Today's minute bars before `before`: the lead-in the start made, the same
// for a seed and day however the start was made.
std::vector<PriceBar> LeadInBefore(ProviderBase* provider, const NDateTime& before)
{
    const NDateTime today(before.GetYear(), before.GetMonth(), before.GetDay());
    DataRequestParams request;
    request.SetAsset(Asset(provider, L"KRW", L""));
    request.SetInterval(EInterval(3));
    // From midnight on with an open end, so this also returns minutes that hold live trades.
    request.SetDateTimes(today, {});
    std::vector<PriceBar> bars;
    EXPECT_TRUE(provider->GetBars(request, bars));
    // Cuts those off: with 13:05 given, the 13:04 bar is the last to stay.
    std::erase_if(bars, [&](const PriceBar& bar) { return !(bar.time < before); });
    return bars;
}

// Drops the seconds, so a start at 13:05:42 gives 13:05:00, the first minute that may hold live
// trades.
NDateTime StartMinute()
{
    const NDateTime now = SimSeries::MarketTime(SimDriverThread::SystemNow());
    return NDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(), now.GetMinute(), 0);
}

} // namespace

// The market is built beside the caller's start: whatever asks for it at
// once, from any thread, waits for the build and gets the whole answer; a
// stop during the build and a second start of the same object are clean.
TEST_F(SimProviderPluginTest, CallsRightAfterTheStartFindTheMarketBuilt)
{
    MemorySettings settings;
    // The second round starts the same object again after a stop and a release, so nothing of the
    // first may get in its way.
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(provider->SetSettingsManager(&settings));
        EXPECT_TRUE(provider->IsRunning());
        std::atomic<int> answered{0};
        std::vector<std::thread> callers;
        // Four threads ask at once, two for each ticker, without any pause after the start.
        for (int i = 0; i < 4; ++i)
            callers.emplace_back([&, i] {
                const Asset asset(provider, i % 2 ? L"KRW" : L"BNW", L"");
                CurrentState state;
                DataRequestParams request;
                request.SetAsset(asset);
                request.SetInterval(EInterval(5));
                std::vector<PriceBar> bars;
                std::vector<TradeRecord> trades;
                const NDateTime now = SimSeries::MarketTime(SimDriverThread::SystemNow());
                // All three answers must be complete for a thread to count: a state with its
                // reference, over 1000 daily bars and today's trades. A caller let in before the
                // build had ended would fail one of them.
                if (provider->GetCurrentState(asset, state) && state.Find(dsiReference) &&
                    provider->GetBars(request, bars) && bars.size() > 1000 &&
                    provider->GetTransactions(asset, NDateTime(now.GetYear(), now.GetMonth(), now.GetDay()), trades))
                    ++answered;
            });
        for (std::thread& caller : callers)
            caller.join();
        // Read after the joins, when every caller has finished.
        EXPECT_EQ(answered, 4) << "start " << start;
        provider->StopWork();
        provider->Release();
    }
    // Stopped straight away, when the build may still be going on; the provider must nevertheless
    // end up stopped.
    ASSERT_TRUE(provider->SetSettingsManager(&settings));
    provider->StopWork();
    EXPECT_FALSE(provider->IsRunning());
    EXPECT_EQ(provider->GetStatusState(), 0);
}

// With one processor to run on the market is built by the starting thread
// itself; it is the same market, down to the minute bars before the start.
TEST_F(SimProviderPluginTest, OnOneProcessorTheStartBuildsTheSameMarketItself)
{
    MemorySettings settings;
    // Taken before the start, so it can't be later than the minute in which the market begins.
    const NDateTime besideStart = StartMinute();
    ASSERT_TRUE(provider->SetSettingsManager(&settings));
    const std::vector<PriceBar> beside = LeadInBefore(provider, besideStart);
    provider->StopWork();
    provider->Release();

    NDateTime ownStart;
    // The limit is set on a thread of its own that ends at the join, and it is confirmed before
    // the provider starts. An ASSERT in here leaves only this function, so the test checks again
    // afterwards that the provider runs.
    std::thread([&] {
        ASSERT_TRUE(KeepToOneProcessor());
        ASSERT_EQ(Processors::Usable(), 1);
        ownStart = StartMinute();
        ASSERT_TRUE(provider->SetSettingsManager(&settings));
    }).join();
    EXPECT_TRUE(provider->IsRunning());
    const Asset bank(provider, L"BNW", L"");
    RecordingQuotesReceiver receiver;
    ASSERT_TRUE(provider->RegisterReceiver(&receiver, bank));
    // The thread that started the market is gone by now, and quotes must still arrive.
    EXPECT_TRUE(receiver.WaitForStates(1));
    provider->UnregisterReceiver(&receiver, bank);

    // The two starts can fall in different minutes. With 13:05 and 13:06, both lists are cut at
    // 13:05, so neither brings in a minute that was live for the other.
    const NDateTime before = std::min(besideStart, ownStart);
    std::vector<PriceBar> own = LeadInBefore(provider, before);
    std::vector<PriceBar> besideCut = beside;
    std::erase_if(besideCut, [&](const PriceBar& bar) { return !(bar.time < before); });
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(own.size(), besideCut.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
        EXPECT_TRUE(own[i].time == besideCut[i].time) << i;
        EXPECT_DOUBLE_EQ(own[i].close, besideCut[i].close) << i;
        EXPECT_DOUBLE_EQ(own[i].volume, besideCut[i].volume) << i;
    }
}

namespace {

// Either simulated market, loaded as the program loads it.
class SimProviderRestartTest : public SimProviderPluginTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The test's parameter is the library's file name, so the same test runs once for each market.
    const char* LibraryFile() const override { return GetParam(); }
};

// Gives -1 for a series that isn't there, so a check for a value above zero treats it as not
// arrived yet.
double Number(const CurrentState& state, int id)
{
    const auto* value = state.Find(id);
    return value ? value->GetNumber() : -1.0;
}

// Asks from midnight with an open end, so the list holds both the minutes before the start and
// those traded since.
std::vector<PriceBar> TodaysMinutes(ProviderBase* provider, const Asset& asset)
{
    const NDateTime now = SimSeries::MarketTime(SimDriverThread::SystemNow());
    DataRequestParams request;
    request.SetAsset(asset);
    request.SetInterval(EInterval(3));
    request.SetDateTimes(NDateTime(now.GetYear(), now.GetMonth(), now.GetDay()), {});
    std::vector<PriceBar> bars;
    EXPECT_TRUE(provider->GetBars(request, bars));
    return bars;
}

}   // namespace

// A start later the same day goes on with the day the market had when it
// stopped: the quote's open, range and volume, and every minute bar before
// the stop's minute, as they were. Each market keeps its own day.
TEST_P(SimProviderRestartTest, AStartLaterTheSameDayGoesOnFromTheStop)
{
    MemorySettings settings;
    settings.GetSettings(L"Simulation", false)[L"UpdateRateScale"] = 10.0;
    const Asset bank(provider, L"BNW", L"");
    ASSERT_TRUE(provider->SetSettingsManager(&settings));
    CurrentState state;
    // The empty state reads as -1, so the loop begins by waiting. It gives up after 400 times 25
    // ms, ten seconds.
    for (int i = 0; i < 400 && !(Number(state, dsiTotalVolume) > 0.0); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds{25});
        ASSERT_TRUE(provider->GetCurrentState(bank, state));
    }
    ASSERT_GT(Number(state, dsiTotalVolume), 0.0);
    provider->StopWork();
    // Read again once stopped: trades may have come between the last poll and the stop, and the
    // state must remain readable afterwards.
    ASSERT_TRUE(provider->GetCurrentState(bank, state));
    const NDateTime stopMinute = BarPeriod(EInterval(3), 1).StartOf(SimSeries::MarketTime(SimDriverThread::SystemNow()));
    std::vector<PriceBar> before = TodaysMinutes(provider, bank);
    // The minute of the stop is left out, since it was cut short and can still grow after the
    // restart. A stop at 13:05:42 keeps the bars up to 13:04.
    std::erase_if(before, [&](const PriceBar& bar) { return !(bar.time < stopMinute); });
    provider->Release();
    // The recorded day lies in a folder named after the provider, which keeps the two markets'
    // days apart.
    EXPECT_TRUE(std::filesystem::exists(OPath::ToFsPath(OPath::GetProductAppDataFolder(false)) / provider->GetName() / "TodaysSession.bin"));

    ASSERT_TRUE(provider->SetSettingsManager(&settings));
    // If midnight passed between the two starts, the recorded day is over and there is nothing to
    // go on from.
    if (BarPeriod(EInterval(5), 1).StartOf(SimSeries::MarketTime(SimDriverThread::SystemNow())) !=
        BarPeriod(EInterval(5), 1).StartOf(stopMinute))
        GTEST_SKIP() << "a new day began between the starts";
    CurrentState again;
    ASSERT_TRUE(provider->GetCurrentState(bank, again));
    // The restarted market may have traded before this read, so volume may be larger and the range
    // wider; open and reference are fixed for the day and must match exactly.
    EXPECT_GE(Number(again, dsiTotalVolume), Number(state, dsiTotalVolume));
    EXPECT_EQ(Number(again, dsiOpen), Number(state, dsiOpen));
    EXPECT_GE(Number(again, dsiHigh), Number(state, dsiHigh));
    EXPECT_LE(Number(again, dsiLow), Number(state, dsiLow));
    EXPECT_EQ(Number(again, dsiReference), Number(state, dsiReference));
    std::vector<PriceBar> after = TodaysMinutes(provider, bank);
    // Later minutes may have been added at the end, so the earlier bars are compared by position
    // from the front.
    ASSERT_GE(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(after[i].time == before[i].time);
        EXPECT_DOUBLE_EQ(after[i].open, before[i].open);
        EXPECT_DOUBLE_EQ(after[i].high, before[i].high);
        EXPECT_DOUBLE_EQ(after[i].low, before[i].low);
        EXPECT_DOUBLE_EQ(after[i].close, before[i].close);
        EXPECT_DOUBLE_EQ(after[i].volume, before[i].volume);
    }
}

INSTANTIATE_TEST_SUITE_P(BothMarkets, SimProviderRestartTest, ::testing::Values("SimProvider.so", "SimProviderDemo.so"));
