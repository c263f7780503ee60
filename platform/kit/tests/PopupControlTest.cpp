/*
 * Checks the fading, placement, mouse handling and closing of a popup on a clock that the tests
 * move by hand. The fixture builds a frame, a child view and a configured popup that is not yet
 * shown. A test then calls Show, advances the loop or sends mouse messages, and reads back alpha,
 * state and the destruction count. With the fixture's settings a popup fades in for 500 ms, stays
 * for 5000 ms and fades out for 500 ms, and the times in the tests follow from that.
 */
#include "platform/kit/PopupControl.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

// Counts how often its window went away.
class CountingPopup : public PopupControl {
public:
    explicit CountingPopup(int* destroyed) : m_destroyed(destroyed) {}

protected:
    // The popup is a fixture member, so this override counts and deletes nothing; tests can still
    // query the object once its window is gone.
    void PostNcDestroy() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

class PopupControlTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {0, 0, 800, 600}));
        ASSERT_TRUE(view.Create(L"", WS_CHILD | WS_VISIBLE, {10, 10, 400, 300}, &frame));
        popup.SetTransparency(200);
        popup.SetAnimateDelay(500);
        popup.SetShowDelay(5000);
        popup.SetPopupSize({120, 60});
        popup.SetPopupPos({700, 500});
        auto close = std::make_unique<PopupItem>(CRect{100, 4, 116, 20});
        // Item rectangles share the coordinates that Mouse sends: (108, 12) falls on this button,
        // (50, 40) on the text item below.
        close->SetButton(true);
        close->SetID(PopupItem::kIdClose);
        popup.AddItem(std::move(close));
        popup.AddItem(std::make_unique<PopupItem>(CRect{4, 24, 100, 50}, L"Tekst"));
    }
    bool Open() const { return popup.GetSafeHwnd() != WndHandle{}; }
    void Mouse(unsigned message, CPoint at) { popup.SendMessage(message, 0, MakeLParam(at.x, at.y)); }

    // Members are destroyed in reverse order, so the popup goes before the counter it points to,
    // the windows and the loop.
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd frame;
    Wnd view;
    int destroyed = 0;
    CountingPopup popup{&destroyed};
};

TEST_F(PopupControlTest, FadesInStaysFadesOutAndCloses)
{
    ASSERT_TRUE(popup.Show(&view));
    EXPECT_EQ(popup.GetAlpha(), 0);
    EXPECT_EQ(popup.GetPopupState(), PopupControl::State::Expanding);
    loop.RunFor(250ms);
    EXPECT_EQ(popup.GetAlpha(), 96);   // 12 of 25 steps
    loop.RunFor(250ms);
    EXPECT_EQ(popup.GetAlpha(), 200);
    EXPECT_EQ(popup.GetPopupState(), PopupControl::State::Shown);
    loop.RunFor(4990ms);
    EXPECT_EQ(popup.GetPopupState(), PopupControl::State::Shown);
    // The clock reaches 5750 ms, 250 ms into the fade-out that began at 5500 ms: 12 steps of 8 are
    // gone, 200 - 96 = 104.
    loop.RunFor(260ms);
    EXPECT_EQ(popup.GetPopupState(), PopupControl::State::Collapsing);
    EXPECT_EQ(popup.GetAlpha(), 104);
    EXPECT_EQ(destroyed, 0);
    loop.RunFor(250ms);
    EXPECT_FALSE(Open());
    EXPECT_EQ(popup.GetPopupState(), PopupControl::State::Closed);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(PopupControlTest, BottomRightCornerAtTheAnchorOwnedByTheTopLevelWindow)
{
    ASSERT_TRUE(popup.Show(&view));
    // The set position is the bottom right corner: 700 - 120 = 580 and 500 - 60 = 440.
    EXPECT_EQ(popup.GetWindowRect(), (CRect{580, 440, 700, 500}));
    EXPECT_EQ(popup.GetOwner(), &frame);
    EXPECT_EQ(popup.GetParent(), nullptr);
    EXPECT_TRUE(popup.GetStyle() & WS_POPUP);
    EXPECT_TRUE(popup.IsWindowVisible());
    EXPECT_FALSE(popup.Show(&view));
}

TEST_F(PopupControlTest, WithoutAnimationShownAtOnce)
{
    popup.SetPopupAnimation(PopupControl::Animation::None);
    ASSERT_TRUE(popup.Show(nullptr));
    EXPECT_EQ(popup.GetAlpha(), 200);
    EXPECT_EQ(popup.GetPopupState(), PopupControl::State::Shown);
    // No fade-out follows here, so the window is gone as soon as the show delay ends.
    loop.RunFor(5000ms);
    EXPECT_FALSE(Open());
}

TEST_F(PopupControlTest, CloseButtonClosesOnlyWhenPressedAndReleasedOnIt)
{
    ASSERT_TRUE(popup.Show(nullptr));
    Mouse(WM_LBUTTONDOWN, {108, 12});
    Mouse(WM_LBUTTONUP, {50, 40});        // released elsewhere
    Mouse(WM_LBUTTONDOWN, {50, 40});      // not a button
    Mouse(WM_LBUTTONUP, {50, 40});
    EXPECT_TRUE(Open());
    Mouse(WM_LBUTTONDOWN, {108, 12});
    Mouse(WM_LBUTTONUP, {109, 13});
    EXPECT_FALSE(Open());
    EXPECT_EQ(destroyed, 1);
}

TEST_F(PopupControlTest, MouseOverAFadingPopupShowsItAgain)
{
    ASSERT_TRUE(popup.Show(nullptr));
    loop.RunFor(5700ms);
    ASSERT_EQ(popup.GetPopupState(), PopupControl::State::Collapsing);
    Mouse(WM_MOUSEMOVE, {50, 40});
    EXPECT_EQ(popup.GetPopupState(), PopupControl::State::Shown);
    EXPECT_EQ(popup.GetAlpha(), 200);
    // The mouse move restarted the full 5000 ms delay: 4900 ms is still inside it, while 5600 ms
    // is past both the delay and the 500 ms fade.
    loop.RunFor(4900ms);
    EXPECT_TRUE(Open());
    loop.RunFor(700ms);
    EXPECT_FALSE(Open());
}

TEST_F(PopupControlTest, ClosingTheOwnerClosesThePopup)
{
    ASSERT_TRUE(popup.Show(&view));
    frame.DestroyWindow();
    EXPECT_FALSE(Open());
    EXPECT_EQ(destroyed, 1);
}

} // namespace
