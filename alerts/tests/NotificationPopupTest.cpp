/*
 * Checks where alert popups are placed, how they wait their turn and how long they stay. The
 * layout tests only compute with rectangles: the task bar is what the work area leaves of the
 * screen, it gives an anchor, and Place derives a popup's corner from the anchor, side, slot and
 * slide step. The window tests feed a queue, let ShowLatestNotification open what fits, and move a
 * manual clock, so the display times cost no real waiting.
 */
#include "alerts/CloudAlertNotificationPopup.h"
#include "alerts/NotificationPopupLayout.h"
#include "platform/kit/MultiMonitor.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using Layout = NotificationPopupLayout;

const CRect kScreen{0, 0, 1920, 1080};

TEST(NotificationPopupLayoutTest, AnchorFollowsTheTaskBar)
{
    // The edge where work and screen differ tells where the bar is. With a bar of 60 on the left
    // the anchor's x is 60 + 131 + 131 + 36 = 358; with no bar the anchor is the bottom right
    // corner.
    const struct {
        const char* where;
        CRect work;
        CPoint anchor;
    } cases[] = {
        {"bottom", {0, 0, 1920, 1040}, {1920, 1040}},
        {"top", {0, 40, 1920, 1080}, {1920, 40 + 192}},
        {"right", {0, 0, 1860, 1080}, {1860, 1080}},
        // On the left the columns move right until the buy column fits.
        {"left", {60, 0, 1920, 1080}, {60 + 131 + 131 + 36, 1080}},
        {"none", {0, 0, 1920, 1080}, {1920, 1080}},
    };
    for (const auto& c : cases) {
        const auto taskBar = Layout::TaskBarRect(kScreen, c.work);
        EXPECT_EQ(taskBar.has_value(), std::string(c.where) != "none") << c.where;
        EXPECT_EQ(Layout::Anchor(taskBar, c.work), c.anchor) << c.where;
    }
}

TEST(NotificationPopupLayoutTest, SidesStandInColumnsSlideUpAndStack)
{
    const CRect work{0, 0, 1920, 1040};
    const CPoint anchor = Layout::Anchor(Layout::TaskBarRect(kScreen, work), work);
    // Sell: right edge 20 pixels in; buy: one popup width plus 36 further.
    EXPECT_EQ(Layout::Place(anchor, work, 0, 0, 0), (CPoint{1920 - 20 - 131, 1040}));
    // Sell stands at x 1769 and buy at 1622, which leaves 16 pixels between the columns.
    EXPECT_EQ(Layout::Place(anchor, work, 1, 0, 0), (CPoint{1920 - 131 - 36 - 131, 1040}));
    // Ten steps of 19 pixels in 260 ms.
    EXPECT_EQ(Layout::kStepMs * Layout::kSlideSteps, 260);
    EXPECT_EQ(Layout::Place(anchor, work, 0, 0, 10).y, 1040 - 190);
    // The next popup of a side rests above the first.
    EXPECT_EQ(Layout::Place(anchor, work, 0, 1, 10).y, 1040 - 190 - 196);
    // Slot 0 rests at 850 and each further one 196 higher, so the fifth is at 66 and a sixth would
    // be off the screen at -130.
    EXPECT_EQ(Layout::SlotsPerColumn(anchor, work), 5);
    // With the task bar above they stack downwards.
    const CRect below{0, 40, 1920, 1080};
    const CPoint top = Layout::Anchor(Layout::TaskBarRect(kScreen, below), below);
    // The anchor is at 232 and the slide still goes up by 190, to 42; slot 1 is 196 lower, at 238.
    EXPECT_EQ(Layout::Place(top, below, 0, 1, 10).y, 40 + 2 + 196);
    EXPECT_GE(Layout::Place(top, below, 0, Layout::SlotsPerColumn(top, below) - 1, 10).y + 192, 0);
    EXPECT_LE(Layout::Place(top, below, 0, Layout::SlotsPerColumn(top, below) - 1, 10).y + 192, 1080);
}

TEST(NotificationPopupLayoutTest, WaitingQueueIsBoundedAndKeepsOrder)
{
    LatestAlertNotification queue;
    for (int i = 0; i < 40; ++i)
        queue.Show(nullptr, {std::to_wstring(i), L"", L"", 0, LatestAlertNotification::Local});
    // Of the names 0 to 39 the oldest eight are dropped, so 32 remain, starting with 8.
    EXPECT_EQ(queue.WaitingCount(), LatestAlertNotification::kMaxWaiting);
    EXPECT_EQ(queue.TakeNext()->alertName, L"8") << "the oldest gave way";
    EXPECT_EQ(queue.TakeNext()->alertName, L"9");
}

class NotificationPopupTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A screen 740 high with a work area of 700 puts a task bar of 40 at the bottom.
        MultiMonitor::SetWorkAreaSource([](const CRect&) { return CRect{0, 0, 1000, 700}; });
        MultiMonitor::SetScreenSource([](const CRect&) { return CRect{0, 0, 1000, 740}; });
    }
    void TearDown() override
    {
        // The list of open popups is static and would carry over into the next test.
        CloudAlertNotificationPopup::CloseAllPopups();
        MultiMonitor::SetWorkAreaSource(nullptr);
        MultiMonitor::SetScreenSource(nullptr);
    }
    static void Notify(LatestAlertNotification& queue, const std::wstring& name, int side)
    {
        queue.Show(nullptr, {name, L"KGHM", L"40,25", side, LatestAlertNotification::Local});
    }
    static const auto& Open() { return CloudAlertNotificationPopup::GetOpenPopups(); }

    UILoop loop{UILoop::TimeSource::Manual};
};

TEST_F(NotificationPopupTest, TwoInARowAreBothShownStackedAndSlideUp)
{
    LatestAlertNotification queue;
    Notify(queue, L"Miedź", 1);
    Notify(queue, L"Srebro", 1);
    CloudAlertNotificationPopup::ShowLatestNotification(queue, 5000);
    ASSERT_EQ(Open().size(), 2u);
    const CRect first = Open()[0]->GetWindowRect();
    const CRect second = Open()[1]->GetWindowRect();
    EXPECT_EQ(first.Width(), 131);
    EXPECT_EQ(first.top, 700 - 19) << "the first step at once";
    EXPECT_EQ(second.top, first.top - 196);
    loop.RunFor(300ms);
    EXPECT_EQ(Open()[0]->GetWindowRect().top, 700 - 190);
    EXPECT_EQ(Open()[0]->GetSlideStepsLeft(), 0);
    // At 5200 ms both are still open though the display time is 5000, so it does not count from
    // the start of the slide; by 5400 they are gone.
    loop.RunFor(4900ms);
    EXPECT_EQ(Open().size(), 2u);
    loop.RunFor(200ms);
    EXPECT_TRUE(Open().empty()) << "gone after the display time, " << Open().size();
}

TEST_F(NotificationPopupTest, AFullColumnLeavesTheRestWaitingUntilOneCloses)
{
    LatestAlertNotification queue;
    const CRect work{0, 0, 1000, 700};
    const int slots = Layout::SlotsPerColumn(Layout::Anchor(Layout::TaskBarRect({0, 0, 1000, 740}, work), work), work);
    // One more than the column holds, so exactly one has to wait.
    for (int i = 0; i <= slots; ++i)
        Notify(queue, L"A" + std::to_wstring(i), 0);
    CloudAlertNotificationPopup::ShowLatestNotification(queue, 0);
    EXPECT_EQ(static_cast<int>(Open().size()), slots);
    EXPECT_EQ(queue.WaitingCount(), 1u);
    Open()[0]->SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(static_cast<int>(Open().size()), slots) << "the waiting one took the freed place";
    // The list is in the order of opening, so the newest is last although it took the lowest slot.
    EXPECT_EQ(Open().back()->GetSlot(), 0);
    EXPECT_EQ(queue.WaitingCount(), 0u);
    loop.RunFor(60000ms);
    EXPECT_EQ(static_cast<int>(Open().size()), slots) << "display time 0 stays until clicked";
}

TEST(NotificationPopupTextTest, LongWordsEndInDotsAndLongTextsAreCutOnTheirLastLine)
{
    // Fixed character widths keep the breaks the same whatever fonts are installed.
    FixedPitchGraphics dc;
    const auto lines = CloudAlertNotificationPopup::WrapText(dc, L"Bardzodługanazwaalertuktóranigdysięniezmieści", 101, 60);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(L"..."), std::wstring::npos);
    const auto many = CloudAlertNotificationPopup::WrapText(dc, L"a b c d e f g h i j k l m n o p q r s t u v w", 40, 30);
    ASSERT_LE(many.size(), 2u);
    EXPECT_EQ(many.back().back(), L'w') << "the last line holds the rest, to be cut with dots";
    // An instrument's name in a one-line band shows more than its first word.
    const std::wstring name = L"BANK NADWIŚLAŃSKI SA";
    const auto one = CloudAlertNotificationPopup::WrapText(dc, name, 100, 20);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], name);
}

} // namespace
