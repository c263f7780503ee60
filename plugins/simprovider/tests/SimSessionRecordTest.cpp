/*
 * Checks that a day of the simulated market can be written down, read back and picked up again.
 * The first test works on bytes in memory, turning a small record into bytes and refusing damaged
 * ones. The others go through the keeper and a file in a temporary folder: the engine drives a bar
 * recorder and the keeper, Save writes the quotes and bars, and Load returns them only if the file
 * reads and its seed and day match. What goes wrong on the way reaches a mock mediator, where the
 * tests count the messages.
 */
#include "plugins/simprovider/SimBarRecorder.h"
#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimMarketEngine.h"
#include "plugins/simprovider/SimSessionKeeper.h"
#include "plugins/simprovider/SimSessionRecord.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "platform/util/WarsawClock.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace std::chrono;
using ::testing::_;
using ::testing::HasSubstr;

namespace {

// Thursday 2026-12-17, 11:20 in Warsaw.
const SimTime kNoon = WarsawClock::FromLocal(local_days{2026y / December / 17} + 11h + 20min);
// Cut from Warsaw's local time, not from kNoon itself, because a session day runs by the local
// calendar.
const local_days kDay = floor<days>(WarsawClock::ToLocal(kNoon));

// Has the same date as kDay, since a bar of any other day makes the record unreadable.
NDateTime At(int hour, int minute)
{
    return NDateTime(2026, 12, 17, hour, minute);
}

// A record that FromBytes accepts, from which the spoilt ones are made. One instrument has two
// bars in order of time and the other has none, so an empty list is carried through as well.
SimSessionRecord SmallRecord()
{
    SimSessionRecord record;
    record.seed = 7;
    record.day = kDay;
    record.time = kNoon;
    SimQuote quote;
    quote.tradeTime = kNoon - seconds{3};
    quote.last = 1'425'000;
    quote.open = 1'410'000;
    quote.high = 1'431'000;
    quote.low = 1'402'000;
    quote.reference = 1'400'000;
    quote.lastVolume = 12;
    quote.volume = 4'812;
    quote.trades = 377;
    quote.turnover = 684'521.5;
    record.instruments.push_back({L"KRW", quote, {{At(9, 0), 141.0, 142.0, 140.5, 141.5, 300.0, 0.0},
                                                  {At(9, 1), 141.5, 143.1, 141.5, 142.5, 120.0, 0.0}}});
    // Set after the first instrument took its copy of the quote, so only the second one carries
    // this open interest.
    quote.openInterest = 51'233;
    record.instruments.push_back({L"FSIM20Z26", quote, {}});
    return record;
}

// Given both ends of both lists, std::equal also returns false when their lengths differ. Prices
// are compared exactly, because bars are stored and read back, not calculated anew; two empty
// lists are the same.
bool SameBars(const std::vector<PriceBar>& a, const std::vector<PriceBar>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PriceBar& x, const PriceBar& y) {
        return x.time == y.time && x.open == y.open && x.high == y.high && x.low == y.low && x.close == y.close &&
               x.volume == y.volume && x.openInterest == y.openInterest;
    });
}

// The bytes read back are the record; bytes cut short, spoilt, of another
// kind or holding impossible prices are refused whole, with a reason.
TEST(SimSessionRecordTest, ReadsBackWhatItWroteAndRefusesAnythingElse)
{
    const SimSessionRecord record = SmallRecord();
    const std::string bytes = record.ToBytes();
    std::wstring error;
    const std::optional<SimSessionRecord> back = SimSessionRecord::FromBytes(bytes, error);
    ASSERT_TRUE(back) << TextHelper::ToUtf8(error);
    EXPECT_EQ(back->seed, 7u);
    EXPECT_EQ(back->day, kDay);
    EXPECT_EQ(back->time, kNoon);
    ASSERT_EQ(back->instruments.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const SimSessionRecord::Instrument& was = record.instruments[i];
        const SimSessionRecord::Instrument& is = back->instruments[i];
        EXPECT_EQ(is.ticker, was.ticker);
        EXPECT_EQ(is.quote.tradeTime, was.quote.tradeTime);
        EXPECT_EQ(is.quote.last, was.quote.last);
        EXPECT_EQ(is.quote.open, was.quote.open);
        EXPECT_EQ(is.quote.high, was.quote.high);
        EXPECT_EQ(is.quote.low, was.quote.low);
        EXPECT_EQ(is.quote.reference, was.quote.reference);
        EXPECT_EQ(is.quote.lastVolume, was.quote.lastVolume);
        EXPECT_EQ(is.quote.volume, was.quote.volume);
        EXPECT_EQ(is.quote.trades, was.quote.trades);
        EXPECT_EQ(is.quote.turnover, was.quote.turnover);
        EXPECT_EQ(is.quote.openInterest, was.quote.openInterest);
        EXPECT_TRUE(SameBars(is.bars, was.bars));
    }

    SimSessionRecord otherDay = record;
    // 9:02 on the 18th is still later than the bar before it, so the order holds and only the day
    // is wrong.
    otherDay.instruments[0].bars[1].time = NDateTime(2026, 12, 18, 9, 2);
    SimSessionRecord backwards = record;
    std::swap(backwards.instruments[0].bars[0], backwards.instruments[0].bars[1]);
    SimSessionRecord notANumber = record;
    // Every ordered comparison with NaN is false, so a test such as high < low would let it pass;
    // it has to be looked for on its own.
    notANumber.instruments[0].bars[0].high = std::nan("");
    SimSessionRecord negative = record;
    negative.instruments[1].quote.volume = -5;
    std::string flipped = bytes;
    // Changes one bit and leaves the length as it was, so a check of the size alone would not
    // notice.
    flipped[bytes.size() / 2] ^= 0x10;
    // The extra byte is added as a char; the string literal "\0" would add nothing, and the good
    // bytes would be tested instead.
    const struct {
        const char* what;
        std::string bytes;
    } spoilt[] = {
        {"empty", ""},
        {"another file", "<?xml version=\"1.0\"?><Settings/>"},
        {"cut in the header", bytes.substr(0, 30)},
        {"cut in the bars", bytes.substr(0, bytes.size() - 60)},
        {"its last byte lost", bytes.substr(0, bytes.size() - 1)},
        {"a byte more", bytes + '\0'},
        {"a bit flipped", flipped},
        {"a bar of another day", otherDay.ToBytes()},
        {"bars out of order", backwards.ToBytes()},
        {"a price that is no number", notANumber.ToBytes()},
        {"a negative volume", negative.ToBytes()},
    };
    for (const auto& file : spoilt) {
        // Otherwise the reason left by the file before would satisfy the check that this one gives
        // a reason.
        error.clear();
        EXPECT_FALSE(SimSessionRecord::FromBytes(file.bytes, error)) << file.what;
        EXPECT_FALSE(error.empty()) << file.what;
    }
}

// Gives each test an emptied folder as the root of its paths and a mock mediator to receive
// messages. SetUp must have run before a keeper is used.
class SimSessionKeeperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = UniqueTestFolder("simsession");
        // Clears what a broken-off run may have left; an old record would upset the check that
        // nothing is saved yet.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        OPath::SetTestRoot(OPath::FromFsPath(m_root));
        PluginBase::Init(&mediator);
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the plugin code lets go of
        // the mediator while it still exists.
        PluginBase::NullifyAppMediator();
        OPath::SetTestRoot(L"");
        std::filesystem::remove_all(m_root);
    }

    std::wstring Path() const { return OPath::FromFsPath(m_root / "Ortelan OnLine" / "TodaysSession.bin"); }
    // The defaults are the seed and day of the market in the first keeper test; the record from
    // SmallRecord needs seed 7.
    std::optional<SimSessionRecord> Load(std::uint64_t seed = 3, local_days day = kDay)
    {
        return SimSessionKeeper::Load(Path(), L"Ortelan OnLine", seed, day);
    }

    std::filesystem::path m_root;
    // NiceMock keeps calls without an expectation quiet; those a test expects or forbids are still
    // checked.
    testing::NiceMock<MockAppMediator> mediator;
};

// A market that ran a while saves its day; the record is read back for the
// same day and seed only: a new day, or the market of another seed, starts
// afresh without troubling the user.
TEST_F(SimSessionKeeperTest, KeepsTheDayForALaterStartOfTheSameDayAndSeed)
{
    EXPECT_CALL(mediator, ShowError(_, _)).Times(0);
    const SimInstrumentCatalogue catalogue = SimInstrumentCatalogue::Warsaw(kNoon);
    SimEngineConfig config;
    config.seed = 3;
    SimMarketEngine engine(catalogue, config);
    engine.Start(kNoon);
    SimBarRecorder recorder(catalogue, {});
    SimSessionKeeper keeper(Path(), L"Ortelan OnLine", 3, engine, recorder);
    engine.AddListener(&recorder);
    engine.AddListener(&keeper);
    EXPECT_FALSE(Load()) << "nothing saved yet";
    // Saved by itself once a minute of market time.
    engine.AdvanceTo(kNoon + seconds{59});
    EXPECT_FALSE(std::filesystem::exists(Path()));
    engine.AdvanceTo(kNoon + seconds{61});
    EXPECT_TRUE(std::filesystem::exists(Path()));
    engine.AdvanceTo(kNoon + minutes{4});
    ASSERT_TRUE(keeper.Save());

    const std::optional<SimSessionRecord> record = Load();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->time, kNoon + minutes{4});
    const std::uint32_t krw = *catalogue.Find(L"KRW");
    // The catalogue's index also finds the instrument in the record, so the record has to keep the
    // catalogue's order; the ticker check below confirms it.
    const SimSessionRecord::Instrument& kept = record->instruments[krw];
    EXPECT_EQ(kept.ticker, L"KRW");
    EXPECT_EQ(kept.quote.volume, engine.Instrument(krw).Quote().volume);
    // Without this, two volumes of zero would pass as equal; the check for empty bars below does
    // the same for SameBars.
    EXPECT_GT(kept.quote.volume, 0);
    std::vector<PriceBar> bars;
    recorder.AppendBars(krw, {}, bars);
    EXPECT_FALSE(bars.empty());
    EXPECT_TRUE(SameBars(kept.bars, bars));

    EXPECT_FALSE(Load(3, kDay + days{1})) << "a new day";
    EXPECT_FALSE(Load(4)) << "another market";
}

// A record that does not read is told to the user, who then sees the day
// start afresh; a write cut short (the program killed while it wrote)
// leaves only its temporary file beside the earlier record, which still
// reads; a save that fails is told once, not every minute.
TEST_F(SimSessionKeeperTest, ASpoiltRecordIsToldAndAnInterruptedWriteKeepsTheEarlierOne)
{
    std::filesystem::create_directories(m_root / "Ortelan OnLine");
    const std::string bytes = SmallRecord().ToBytes();
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before Load opens it.
    std::ofstream(m_root / "Ortelan OnLine" / "TodaysSession.bin", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_CALL(mediator, ShowError(std::wstring(L"Ortelan OnLine"), HasSubstr(std::wstring(L"Sesja dnia zaczyna się od nowa"))));
    EXPECT_CALL(mediator, LogError(_, _, _, HasSubstr(std::wstring(L"TodaysSession.bin"))));
    // Seed and day are those of the record, so the refusal can come only from the missing half.
    EXPECT_FALSE(Load(7));
    // Checks the two messages now and drops their expectations, so that the ban on ShowError below
    // starts from a clean slate.
    testing::Mock::VerifyAndClearExpectations(&mediator);

    std::ofstream(m_root / "Ortelan OnLine" / "TodaysSession.bin", std::ios::binary) << bytes;
    std::ofstream(m_root / "Ortelan OnLine" / ".TodaysSession.bin.a1B2c3", std::ios::binary) << bytes.substr(0, 40);
    EXPECT_CALL(mediator, ShowError(_, _)).Times(0);
    const std::optional<SimSessionRecord> earlier = Load(7);
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->instruments.size(), 2u);
    testing::Mock::VerifyAndClearExpectations(&mediator);

    // The folder the record would go to is a file.
    std::filesystem::remove_all(m_root / "Ortelan OnLine");
    // A file now has the folder's name, so nothing can be created beneath it and Save has to fail.
    std::ofstream(m_root / "Ortelan OnLine") << "x";
    const SimInstrumentCatalogue catalogue = SimInstrumentCatalogue::Warsaw(kNoon);
    SimMarketEngine engine(catalogue, {});
    SimBarRecorder recorder(catalogue, {});
    SimSessionKeeper keeper(Path(), L"Ortelan OnLine", 1, engine, recorder);
    engine.Start(kNoon);
    // Both saves return false, but only the first may show the message.
    EXPECT_CALL(mediator, ShowError(std::wstring(L"Ortelan OnLine"), HasSubstr(std::wstring(L"Nie udało się zapisać")))).Times(1);
    EXPECT_FALSE(keeper.Save());
    EXPECT_FALSE(keeper.Save());
}

}   // namespace
