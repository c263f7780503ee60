/*
 * Checks the popup that picks a history time range and starts or stops the download. The fixture
 * opens the dialog in a real parent window, over a generator that logs its calls and a clock the
 * tests can move. The tests then act as a user would, with WM_COMMAND for the buttons and
 * WM_NOTIFY for the date pickers. The dialog takes its first range from the generator and reports
 * picks and corrections back to it, while each picker limits the other.
 */
#include "ribbon/RibbonHistoryRangeDlg.h"

#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One day, 24 * 60 * 60 * 1000 milliseconds, which is the least distance the dialog allows between
// "from" and "to".
constexpr std::int64_t kDayMs = 86'400'000;

// A generator that keeps the range and records what the popup asks of it.
class RecordingGenerator : public AppFilesGeneratorConsumer {
public:
    void GetHistoryTimesRange(NDateTime& rangeFrom, NDateTime& rangeTo) const override
    {
        rangeFrom = from;
        rangeTo = to;
    }
    // The setters only log the date. The stored range keeps its first value, so the log is the
    // place to see what the dialog sent.
    void SetHistoryTimeFrom(const NDateTime& date) override { calls.push_back(L"from " + date.FormatDateTime()); }
    void SetHistoryTimeTo(const NDateTime& date) override { calls.push_back(L"to " + date.FormatDateTime()); }
    // Both answers come from one flag and are opposites, so either Get or Stop is due, never both.
    bool IfGettingHistoryPossible() const override { return !running; }
    bool IfStopGettingHistoryPossible() const override { return running; }
    void GetHistoryToFiles() override { calls.push_back(L"get"); }
    void StopGettingHistory() override { calls.push_back(L"stop"); }

    // The range ends before the fixture's clock, 12 March 14:30, so opening the dialog needs no
    // correction.
    NDateTime from{2026, 3, 1};
    NDateTime to{2026, 3, 10};
    bool running = false;
    std::vector<std::wstring> calls;
};

class RibbonHistoryRangeDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Create(L"", WS_VISIBLE, {0, 0, 300, 200}));
        ASSERT_TRUE(m_dialog.CreateIn(&m_parent));
    }
    // BN_CLICKED is 0, so the id alone is the command's word.
    void Click(unsigned id) { m_dialog.SendMessage(WM_COMMAND, static_cast<WParam>(id), 0); }
    void Pick(ODateTimeCtrl& picker, const NDateTime& date)
    {
        ODateTimeCtrl::DateTimeChangeNotify notify;
        notify.idFrom = picker.GetDlgCtrlID();
        notify.code = ODateTimeCtrl::kDateTimeChange;
        notify.time = date;
        // The receiver gets a pointer to the header, so the address is converted to the base type
        // before it becomes an integer. Casting the address of the whole structure would be wrong
        // if the base did not lie at its start.
        NotifyHeader* header = &notify;
        m_dialog.SendMessage(WM_NOTIFY, notify.idFrom, reinterpret_cast<LParam>(header));
    }

    // Members are destroyed in reverse order, so the loop, being first, outlives the windows
    // below.
    UILoop m_loop{UILoop::TimeSource::Manual};
    NDateTime m_now{2026, 3, 12, 14, 30};
    RecordingGenerator m_generator;
    Wnd m_parent;
    // This comes last because it refers to the generator and the clock above. The lambda reads
    // m_now on each call, so a test can move the time while the dialog is open.
    RibbonHistoryRangeDlg m_dialog{m_generator, nullptr, [this] { return m_now; }};
};

}   // namespace

TEST_F(RibbonHistoryRangeDlgTest, OpensOnTheGeneratorsRangeWithFromAtLeastADayBeforeToAndToNeverAfterNow)
{
    EXPECT_EQ(m_dialog.GetFrom().GetTime(), NDateTime(2026, 3, 1));
    EXPECT_EQ(m_dialog.GetTo().GetTime(), NDateTime(2026, 3, 10));
    EXPECT_EQ(m_dialog.GetFrom().GetMin(), NDateTime(1900, 1, 1, 1, 1, 1));
    // Each limit is the other date moved by a day: 10 March less one is the 9th, and 1 March plus
    // one is the 2nd.
    EXPECT_EQ(m_dialog.GetFrom().GetMax(), NDateTime(2026, 3, 9)) << "from equal to to cannot be chosen";
    EXPECT_EQ(m_dialog.GetTo().GetMin(), NDateTime(2026, 3, 2));
    EXPECT_EQ(m_dialog.GetTo().GetMax(), m_now);
    EXPECT_TRUE(m_dialog.GetGetButton().IsWindowVisible());
    EXPECT_FALSE(m_dialog.GetStopButton().IsWindowVisible());
}

TEST_F(RibbonHistoryRangeDlgTest, APickedDayGoesToTheGeneratorAtMidnightAndMovesTheOtherRange)
{
    Pick(m_dialog.GetFrom(), NDateTime(2026, 3, 4, 16, 20));
    Pick(m_dialog.GetTo(), NDateTime(2026, 3, 11, 9, 5));
    EXPECT_EQ(m_generator.calls, (std::vector<std::wstring>{L"from " + NDateTime(2026, 3, 4).FormatDateTime(),
                                                            L"to " + NDateTime(2026, 3, 11).FormatDateTime()}));
    // The generator gets plain midnight, but the limits keep the time of day: a pick of 4 March
    // 16:20 puts the earliest "to" at 5 March 16:20.
    EXPECT_EQ(m_dialog.GetTo().GetMin(), NDateTime(2026, 3, 5, 16, 20));
    EXPECT_EQ(m_dialog.GetFrom().GetMax(), NDateTime(2026, 3, 10, 9, 5));
}

TEST_F(RibbonHistoryRangeDlgTest, GetCorrectsARangeThatWentStaleAndStaysOpenThenASecondPressStarts)
{
    // The popup stayed open across midnight: "to" is now in the future.
    m_now = NDateTime(2026, 3, 10, 0, 0, 5).AddMilliseconds(-kDayMs);
    // Now is 9 March 00:00:05 and "to" is still 10 March, so this press only pulls "to" back and
    // reports it. The download must not start with a range the user has not seen.
    Click(RibbonHistoryRangeDlg::kGetId);
    EXPECT_EQ(m_generator.calls, (std::vector<std::wstring>{L"to " + m_now.FormatDateTime()}));
    EXPECT_EQ(m_dialog.GetTo().GetTime(), m_now);
    // The result tells whether anything was changed, so false means the range is already valid and
    // the next press may start.
    EXPECT_FALSE(m_dialog.CorrectRange());
    Click(RibbonHistoryRangeDlg::kGetId);
    EXPECT_EQ(m_generator.calls.back(), L"get");

    // "From" that came within a day of "to" moves back to a day before it.
    m_generator.calls.clear();
    // Setting the date this way sends nothing to the generator; the single call expected below
    // comes from the correction. Noon on the 9th lies after "to", so "from" becomes 8 March
    // 00:00:05.
    m_dialog.SetFromDate(NDateTime(2026, 3, 9, 12, 0));
    EXPECT_TRUE(m_dialog.CorrectRange());
    EXPECT_EQ(m_dialog.GetFrom().GetTime(), m_now.AddMilliseconds(-kDayMs));
    EXPECT_EQ(m_generator.calls, (std::vector<std::wstring>{L"from " + m_now.AddMilliseconds(-kDayMs).FormatDateTime()}));
}

TEST_F(RibbonHistoryRangeDlgTest, StopReplacesGetWhenTheGeneratorSaysTheDownloadRuns)
{
    m_generator.running = true;
    // The message tells the dialog to ask the generator again which of the two buttons applies.
    m_dialog.SendMessage(RibbonHistoryRangeDlg::kStateMessage, 0, 0);
    EXPECT_FALSE(m_dialog.GetGetButton().IsWindowVisible());
    EXPECT_TRUE(m_dialog.GetStopButton().IsWindowVisible());
    EXPECT_EQ(m_dialog.GetStopButton().GetWindowRect(), m_dialog.GetGetButton().GetWindowRect()) << "same place";
    Click(RibbonHistoryRangeDlg::kStopId);
    Click(RibbonHistoryRangeDlg::kCloseId);
    // Closing the popup adds no call, so the download is left as it is.
    EXPECT_EQ(m_generator.calls, std::vector<std::wstring>{L"stop"});
}
