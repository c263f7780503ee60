/*
 * Drives a framed child window with the same nonclient messages its frame would report, and checks
 * where the frame and the client area end up. The fixture nests window in view in top, with view
 * at the screen's origin, so view and screen coordinates are the same numbers. Drag and Click turn
 * points and hit codes into press, move and release messages. Expectations then compare either the
 * outer frame or the client rectangle, both in view coordinates. The windows share one manually
 * pumped loop, which has to run before the effect of a button click is examined.
 */
#include "platform/ui/WndFrame.h"

#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

namespace {

// Expected rectangles are spelled with these two, so they follow the frame's own constants when
// those change.
constexpr int B = WndFrame::kBorder;
constexpr int C = WndFrame::kCaptionHeight;

// A 800x600 view at the screen's corner holding one framed window whose
// client area is (100,100)-(400,300).
class WndFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(top.Create(L"", WS_OVERLAPPEDWINDOW, {0, 0, 800, 600}));
        ASSERT_TRUE(view.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 800, 600}, &top));
        ASSERT_TRUE(window.Create(L"Wykres KGHM", WS_CHILD | WS_VISIBLE | WS_CAPTION, {100, 100, 400, 300}, &view));
    }

    // GetWindowRect answers the client area in screen coordinates, without the frame. Converting
    // it to view coordinates makes it comparable with the rectangle passed to Create.
    CRect Rect() const
    {
        CRect rect = window.GetWindowRect();
        view.ScreenToClient(rect);
        return rect;
    }

    // Presses at `from` (view coordinates = screen here), moves to `to`
    // and lets go, as the frame's widget reports it.
    void Drag(CPoint from, CPoint to)
    {
        // The hit code is taken once, at the press, and sent again with the move and the release.
        // The part grabbed therefore stays the same however far `to` lies from it.
        const auto hit = static_cast<WParam>(WndFrame::HitTest(window, from));
        window.SendMessage(WM_NCLBUTTONDOWN, hit, MakeLParam(from.x, from.y));
        window.SendMessage(WM_NCMOUSEMOVE, hit, MakeLParam(to.x, to.y));
        window.SendMessage(WM_NCLBUTTONUP, hit, MakeLParam(to.x, to.y));
    }

    void Click(int hit)
    {
        // The button is looked up anew on each click, because minimising or moving the window
        // shifts it. The caller names the hit code, so HitTest plays no part here.
        const CRect button = WndFrame::ButtonRect(WndFrame::FrameRect(window), hit);
        const LParam at = MakeLParam(button.left + 2, button.top + 2);
        window.SendMessage(WM_NCLBUTTONDOWN, static_cast<WParam>(hit), at);
        window.SendMessage(WM_NCLBUTTONUP, static_cast<WParam>(hit), at);
        // Anything the click queued runs before the test looks at the window.
        loop.PumpUntilIdle();
    }

    // Members are destroyed in reverse order, so the loop outlives the windows, and each parent
    // outlives its child.
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd top;
    Wnd view;
    Wnd window;
};

TEST_F(WndFrameTest, TheFrameLiesAroundTheWindowAndNamesItsParts)
{
    const CRect frame = WndFrame::FrameRect(window);
    // The caption lies between the top border and the client area, so only the top edge moves out
    // by B + C; the other three move by B.
    EXPECT_EQ(frame, (CRect{100 - B, 100 - B - C, 400 + B, 300 + B}));
    EXPECT_EQ(WndFrame::ClientFromFrame(frame), Rect());

    const CRect close = WndFrame::ButtonRect(frame, HTCLOSE);
    const CRect minimize = WndFrame::ButtonRect(frame, HTMINBUTTON);
    EXPECT_LT(minimize.right, close.left) << "minimise sits left of close";
    // Right and bottom are exclusive: frame.right - 1 is the last column inside, while frame.left
    // - 1 is already outside. Where two edges meet, the corner's code wins over either edge's.
    const struct {
        CPoint point;
        int hit;
    } cases[] = {
        {{200, 200}, HTCLIENT},
        {{150, 100 - C / 2}, HTCAPTION},
        {{close.left + 3, close.top + 3}, HTCLOSE},
        {{minimize.left + 3, minimize.top + 3}, HTMINBUTTON},
        {{frame.left + 1, 200}, HTLEFT},
        {{frame.right - 1, 200}, HTRIGHT},
        {{200, frame.bottom - 1}, HTBOTTOM},
        {{200, frame.top}, HTTOP},
        {{frame.left, frame.top}, HTTOPLEFT},
        {{frame.right - 1, frame.bottom - 1}, HTBOTTOMRIGHT},
        {{frame.left - 1, 200}, HTNOWHERE},
    };
    for (const auto& [point, hit] : cases)
        EXPECT_EQ(WndFrame::HitTest(window, point), hit) << point.x << "," << point.y;
}

TEST_F(WndFrameTest, TheCaptionMovesTheWindowInsideItsParent)
{
    // The drag is (50,50), so the client area goes from (100,100)-(400,300) to (150,150)-(450,350)
    // with its size unchanged.
    Drag({150, 90}, {200, 140});
    EXPECT_EQ(Rect(), (CRect{150, 150, 450, 350}));

    // The caption followed the first drag, so (200,140) still grabs it. The outer frame is what
    // stops at the view's corner, not the client area.
    Drag({200, 140}, {-500, -500});
    EXPECT_EQ(WndFrame::FrameRect(window).left, 0);
    EXPECT_EQ(WndFrame::FrameRect(window).top, 0) << "the caption stays in reach";

    // The frame now starts at (0,0), which puts its caption under (100,10). The far corner is held
    // at the view's 800x600 in the same way.
    Drag({100, 10}, {5000, 5000});
    EXPECT_EQ(WndFrame::FrameRect(window).right, 800);
    EXPECT_EQ(WndFrame::FrameRect(window).bottom, 600);
}

TEST_F(WndFrameTest, EdgesSizeTheWindowNoSmallerThanItsLeastAndNoFurtherThanItsParent)
{
    const CRect frame = WndFrame::FrameRect(window);
    // From the last pixel inside to 99 and 49 past the corner is a drag of (100,50): right goes
    // from 400 to 500 and bottom from 300 to 350, while left and top stay.
    Drag({frame.right - 1, frame.bottom - 1}, {frame.right + 99, frame.bottom + 49});
    EXPECT_EQ(Rect(), (CRect{100, 100, 500, 350}));

    // The first drag left the left edge alone, so `frame` still tells where to grab it. Pulling it
    // far past the right edge stops at the least width instead of turning the rectangle inside
    // out.
    Drag({frame.left + 1, 200}, {2000, 200});
    EXPECT_EQ(Rect().Width(), WndFrame::kMinClientWidth);

    // Right and bottom have moved since `frame` was taken, so the corner must be looked up afresh.
    const CRect grown = WndFrame::FrameRect(window);
    Drag({grown.right - 1, grown.bottom - 1}, {9000, 9000});
    EXPECT_EQ(WndFrame::FrameRect(window).right, 800);
    EXPECT_EQ(WndFrame::FrameRect(window).bottom, 600);
}

TEST_F(WndFrameTest, MaximisedItFillsItsParentAndComesBackToItsPlace)
{
    const CRect normal = Rect();
    window.SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MakeLParam(150, 90));
    loop.PumpUntilIdle();
    EXPECT_TRUE(window.IsZoomed());
    EXPECT_NE(window.GetStyle() & WS_MAXIMIZE, 0u);
    // The outer frame fills the view, which leaves the client area smaller than the view by the
    // borders and the caption. The normal rectangle is kept as a client rectangle in view
    // coordinates, the same form Rect() answers.
    EXPECT_EQ(WndFrame::FrameRect(window), view.GetClientRect());
    EXPECT_EQ(window.GetFrame()->GetNormalRect(window), normal);

    // The maximised frame starts at the view's top, so (300,10) presses its caption.
    Drag({300, 10}, {400, 200});
    EXPECT_EQ(WndFrame::FrameRect(window), view.GetClientRect()) << "a maximised window does not move";

    view.MoveWindow(0, 0, 700, 500);
    // Lays the frame over the view's new 700x500. The window must still be maximised at this
    // point.
    WndFrame::FitMaximized(window);
    EXPECT_EQ(WndFrame::FrameRect(window), (CRect{0, 0, 700, 500}));

    window.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_FALSE(window.IsZoomed());
    EXPECT_EQ(window.GetStyle() & WS_MAXIMIZE, 0u);
    // The place remembered from before maximising survives the refit to 700x500.
    EXPECT_EQ(Rect(), normal);
}

TEST_F(WndFrameTest, MinimisedOnlyTheCaptionShowsUntilItIsRestored)
{
    Click(HTMINBUTTON);
    ASSERT_TRUE(window.IsIconic());
    const CRect strip = WndFrame::FrameRect(window);
    // The strip is the caption with a border above and below it, so no height is left for the
    // client area. Its last row answers HTCAPTION, where a normal window's bottom row answers
    // HTBOTTOM.
    EXPECT_EQ(strip.Height(), C + 2 * B);
    EXPECT_LE(strip.Width(), WndFrame::kMinimizedWidth);
    EXPECT_EQ(WndFrame::HitTest(window, {strip.left + 5, strip.bottom - 1}), HTCAPTION) << "no edge to size by";

    // The same button works as a toggle: on a minimised window it restores the former rectangle.
    Click(HTMINBUTTON);
    EXPECT_FALSE(window.IsIconic());
    EXPECT_EQ(Rect(), (CRect{100, 100, 400, 300}));
}

TEST_F(WndFrameTest, TheCloseButtonClosesOnlyWhenReleasedOnIt)
{
    const CRect close = WndFrame::ButtonRect(WndFrame::FrameRect(window), HTCLOSE);
    window.SendMessage(WM_NCLBUTTONDOWN, HTCLOSE, MakeLParam(close.left + 2, close.top + 2));
    // The release comes 40 pixels left of the button with the caption's code, which abandons the
    // press.
    window.SendMessage(WM_NCLBUTTONUP, HTCAPTION, MakeLParam(close.left - 40, close.top + 2));
    loop.PumpUntilIdle();
    ASSERT_TRUE(Wnd::IsWindow(window.GetSafeHwnd())) << "released off the button";

    Click(HTCLOSE);
    EXPECT_FALSE(Wnd::IsWindow(window.GetSafeHwnd()));
}

TEST_F(WndFrameTest, ADisabledWindowIsNotMinimisedClosedOrMovedFromItsFrame)
{
    // Click and Drag send their messages straight to the window, so the refusal has to come from
    // its handling of them.
    window.EnableWindow(false);
    Click(HTMINBUTTON);
    EXPECT_FALSE(window.IsIconic());
    Click(HTCLOSE);
    ASSERT_TRUE(Wnd::IsWindow(window.GetSafeHwnd()));
    Drag({150, 100 - C / 2}, {250, 200});
    EXPECT_EQ(Rect(), (CRect{100, 100, 400, 300}));

    // The same click closes the window once it is enabled, so the disabled state alone held it
    // back before.
    window.EnableWindow(true);
    Click(HTCLOSE);
    EXPECT_FALSE(Wnd::IsWindow(window.GetSafeHwnd()));
}

TEST_F(WndFrameTest, OnlyChildrenWithACaptionHaveAFrameAndTheFrontOneIsActive)
{
    Wnd plain;
    ASSERT_TRUE(plain.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, &view));
    EXPECT_EQ(plain.GetFrame(), nullptr);
    // Without a frame, the frame rectangle is simply the window's own rectangle.
    EXPECT_EQ(WndFrame::FrameRect(plain), (CRect{0, 0, 50, 50}));
    EXPECT_EQ(top.GetFrame(), nullptr) << "a top-level window is framed by the window system";

    EXPECT_TRUE(WndFrame::IsActive(window)) << "the new child went to the bottom, the framed one is on top";
    // Being active goes by the order among siblings: raising even a window without a frame takes
    // it from the framed one.
    plain.BringWindowToTop();
    EXPECT_FALSE(WndFrame::IsActive(window));

    // A tool window kept in front is drawn active and leaves the window
    // in front of the rest active too.
    Wnd tool;
    // The flag can be set before the window exists and holds once it is created.
    tool.SetKeptInFront(true);
    ASSERT_TRUE(tool.Create(L"Narzędzie", WS_CHILD | WS_VISIBLE | WS_CAPTION, {60, 60, 160, 120}, &view));
    tool.BringWindowToTop();
    window.BringWindowToTop();
    // Raising the framed window puts it directly below the tool window, so the order is tool,
    // window, plain.
    EXPECT_EQ(view.GetTopWindow(), &tool);
    EXPECT_TRUE(WndFrame::IsActive(tool));
    EXPECT_TRUE(WndFrame::IsActive(window));
    EXPECT_FALSE(WndFrame::IsActive(plain));
}

} // namespace

// A region of the client area cuts the frame away: its caption and buttons
// take no mouse and only the content shows, until the region goes.
TEST_F(WndFrameTest, AClientRegionCutsTheFrameAway)
{
    // Taken while the frame is whole, so the same point can be tried before, during and after the
    // region.
    const CPoint close = [&] {
        const CRect button = WndFrame::ButtonRect(WndFrame::FrameRect(window), HTCLOSE);
        return CPoint{button.left + 2, button.top + 2};
    }();
    ASSERT_EQ(WndFrame::HitTest(window, close), HTCLOSE);
    // The region is given in client coordinates starting at (0,0), while ShownRect answers in view
    // coordinates, here (100,100)-(400,300).
    WndFrame::SetWindowRgn(window, window.GetClientRect());
    EXPECT_EQ(WndFrame::GetWindowRgn(window), window.GetClientRect());
    EXPECT_EQ(WndFrame::ShownRect(window), Rect());
    EXPECT_EQ(WndFrame::HitTest(window, close), HTNOWHERE);
    EXPECT_EQ(WndFrame::HitTest(window, {Rect().left - 2, Rect().top + 50}), HTNOWHERE) << "no edge to size by";
    EXPECT_EQ(WndFrame::HitTest(window, {Rect().left + 5, Rect().top + 5}), HTCLIENT);
    // An empty optional removes the region, and the shown part is the whole frame again.
    WndFrame::SetWindowRgn(window, std::nullopt);
    EXPECT_EQ(WndFrame::ShownRect(window), WndFrame::FrameRect(window));
    EXPECT_EQ(WndFrame::HitTest(window, close), HTCLOSE);
}
