/*
 * Drives popup windows and their parts through a message loop with manual time. A popup derived
 * from the base class records what the base tells it: where it opens within a fixed work area,
 * which outside presses and keys take it down, and when the area observer hears of it. The other
 * tests cover the background of popup panels, which follows the kit palette unless that is dark,
 * the image button's hover and click, and the manager that paints a popup's window. Changes to the
 * shared palette go through a guard that restores it.
 */
#include "platform/kit/ChildBackgroundMessages.h"
#include "platform/kit/MultiMonitor.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "ribbon/BasePopupBarDlg.h"
#include "ribbon/PopupBarBase.h"
#include "ribbon/PopupBarButtonEx.h"
#include "ribbon/PopupWindowManagerEx.h"
#include "platform/kit/RibbonControlPopupEx.h"

#include "platform/ui/DialogControl.h"
#include "platform/ui/tests/MockGraphics.h"
#include "ribbon/PopupBarBackground.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr CRect kWorkArea{0, 0, 1000, 660};

// A popup of 180 x 60 that records what it is told.
class TestPopup : public PopupBarBase {
public:
    using PopupBarBase::PopupBarBase;
    // Destroying the window here, while the object is still a TestPopup, lets virtual calls made
    // on the way reach the overrides below. From the base destructor they no longer would, and the
    // recording members would be gone.
    ~TestPopup() override { DestroyWindow(); }

    bool CreatePopupWindow() override { return Wnd::Create(L"", WS_POPUP, {0, 0, 180, 60}); }
    void OnOutsideMouseMessage(unsigned message) override { outside.push_back(message); }
    void ClosePopup() override { ++closed; }
    bool OnShown() override
    {
        ++shown;
        return true;
    }

    std::vector<unsigned> outside;
    int closed = 0;
    int shown = 0;
};

class AreaObserver : public PopupBarBase::IPopupAreaObserver {
public:
    void OnPopupAreaShown(const CRect& rect) override { area = rect; }
    // The area is emptied so that a rectangle left from an earlier opening cannot satisfy the next
    // check.
    void OnPopupAreaClosed() override { area = {}; ++closings; }

    CRect area;
    int closings = 0;
};

// Members are destroyed in reverse order, so the popup goes first, while the observer it was
// given, the frame and the loop still exist. A new member that the popup depends on belongs above
// it.
struct PopupBarBaseFixture : testing::Test {
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd frame;
    AreaObserver observer;
    TestPopup popup{&observer};

    void SetUp() override
    {
        // The source is shared by the whole process: it makes placement independent of the real
        // monitor, and TearDown has to clear it for the tests that follow.
        MultiMonitor::SetWorkAreaSource([](const CRect&) { return kWorkArea; });
        ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {0, 0, 1000, 660}));
    }
    void TearDown() override { MultiMonitor::SetWorkAreaSource(nullptr); }

    bool IsOpen() const { return popup.GetSafeHwnd() != WndHandle{}; }
    // Messages are addressed to the frame, so the popup can react only by noticing what is meant
    // for another window.
    void Send(unsigned message, WParam wParam, LParam lParam)
    {
        loop.Dispatch({frame.GetSafeHwnd(), message, wParam, lParam});
    }
};

TEST_F(PopupBarBaseFixture, ShowBelowPlacesThePopupAndTellsTheAreaObserver)
{
    struct Case {
        const char* what;
        CRect anchor;
        CRect expected;
    };
    // The popup is 180 x 60. In the second case it would end at 600 + 60 = 660, the very edge of
    // the work area, and that already counts as not fitting. In the third, 640 + 60 passes 660 and
    // 900 + 180 passes 1000, so it ends at the anchor's top, 620, and its right edge meets the
    // anchor's, 960 - 180 = 780.
    const Case cases[] = {
        {"below, left-aligned", {100, 100, 160, 120}, {100, 120, 280, 180}},
        {"fitting exactly above the bottom still opens above", {100, 580, 160, 600}, {100, 520, 280, 580}},
        {"near the bottom-right corner: above, right-aligned", {900, 620, 960, 640}, {780, 560, 960, 620}},
    };
    for (const Case& each : cases) {
        ASSERT_TRUE(popup.ShowBelow(each.anchor)) << each.what;
        EXPECT_EQ(popup.GetWindowRect(), each.expected) << each.what;
        EXPECT_EQ(observer.area, each.expected) << each.what;
        EXPECT_TRUE(popup.IsWindowVisible()) << each.what;
        // Each round must end without a window, as the next one opens it afresh. One destruction
        // gives one closing for the observer and one ClosePopup call, hence the threes below.
        popup.DestroyWindow();
    }
    EXPECT_EQ(popup.shown, 3);
    EXPECT_EQ(observer.closings, 3);
    EXPECT_EQ(popup.closed, 3);
}

TEST_F(PopupBarBaseFixture, PressesOutsideDestroyItOtherMouseMessagesOnlyReachTheOutsideHandler)
{
    struct Case {
        const char* what;
        unsigned message;
        bool closes;
    };
    const Case cases[] = {
        {"right press", WM_RBUTTONDOWN, true},       {"left press", WM_LBUTTONDOWN, true},
        {"middle press", WM_MBUTTONDOWN, true},      {"frame left press", WM_NCLBUTTONDOWN, true},
        {"frame right press", WM_NCRBUTTONDOWN, true}, {"frame middle press", WM_NCMBUTTONDOWN, true},
        {"move", WM_MOUSEMOVE, false},               {"release", WM_LBUTTONUP, false},
    };
    for (const Case& each : cases) {
        popup.outside.clear();
        // Reopens only after a press has closed it. The move and the release leave it open, which
        // the check after the loop relies on.
        if (!IsOpen()) {
            ASSERT_TRUE(popup.ShowBelow({100, 100, 160, 120}));
        }
        // The point 600, 400 lies outside the popup, which covers 100 to 280 by 120 to 180.
        Send(each.message, 0, MakeLParam(600, 400));
        EXPECT_EQ(IsOpen(), !each.closes) << each.what;
        // A press that closes the popup is not passed to the outside handler; a message that
        // leaves it open is.
        EXPECT_EQ(popup.outside.empty(), each.closes) << each.what;
    }
    // Inside the popup nothing happens.
    Send(WM_LBUTTONDOWN, 0, MakeLParam(120, 130));
    EXPECT_TRUE(IsOpen());
}

TEST_F(PopupBarBaseFixture, EscTheWindowsKeysAndTheMenuKeyCloseItLettersDoNot)
{
    for (const unsigned key : {unsigned{VK_ESCAPE}, VK_LWIN, VK_RWIN, VK_APPS, unsigned{'A'}, unsigned{VK_RETURN}}) {
        if (!IsOpen()) {
            ASSERT_TRUE(popup.ShowBelow({100, 100, 160, 120}));
        }
        Send(WM_KEYDOWN, key, 0);
        const bool closes = key == VK_ESCAPE || key == VK_LWIN || key == VK_RWIN || key == VK_APPS;
        EXPECT_EQ(IsOpen(), !closes) << "key " << key;
    }
    // Five openings but four closings: the popup opened for 'A' is still there after Return.
    EXPECT_EQ(observer.closings, 4);
}

// The kit palette's popup colour for one test.
class PopupColour {
public:
    // The paint manager is shared, so the whole palette is kept and put back by the destructor,
    // also when a failed ASSERT leaves the test early.
    explicit PopupColour(COLORREF colour) : m_before(PaintManager::Get().GetPalette())
    {
        KitPalette palette = m_before;
        palette.barBack = colour;
        PaintManager::Get().SetPalette(palette);
    }
    ~PopupColour() { PaintManager::Get().SetPalette(m_before); }

private:
    KitPalette m_before;
};

TEST(BasePopupBarDlg, PaintsTheGradientBehindItsOwnChildrenOnly)
{
    UILoop loop{UILoop::TimeSource::Manual};
    BasePopupBarDlg dialog;
    ASSERT_TRUE(dialog.Wnd::Create(L"", WS_POPUP | WS_VISIBLE, {300, 200, 500, 300}));
    Wnd child;
    ASSERT_TRUE(child.Create(L"", WS_CHILD | WS_VISIBLE, {10, 30, 60, 50}, &dialog));
    Wnd stranger;
    ASSERT_TRUE(stranger.Create(L"", WS_POPUP, {0, 0, 50, 20}));

    EXPECT_EQ(dialog.SendMessage(WM_KIT_CANPAINTCHILDBACKGROUND), 1);
    const PopupColour light(RGB(230, 232, 236));
    MockGraphics graphics;
    // Without the central object the panel takes the kit's popup colour;
    // the dialog's height, the child's width.
    EXPECT_CALL(graphics, FillSolidRect(CRect{0, -30, 50, 70}, PaintManager::Get().GetPalette().barBack));
    EXPECT_EQ(dialog.SendMessage(WM_KIT_PAINTCHILDBACKGROUND, static_cast<WParam>(child.GetSafeHwnd()),
                                 reinterpret_cast<LParam>(&graphics)),
              1);
    // The stranger is not a child of the dialog, so the answer is 0, and a fill for it would break
    // the single call expected above.
    EXPECT_EQ(dialog.SendMessage(WM_KIT_PAINTCHILDBACKGROUND, static_cast<WParam>(stranger.GetSafeHwnd()),
                                 reinterpret_cast<LParam>(&graphics)),
              0);
}

TEST(BasePopupBarDlg, UnderADarkSkinTheLabelsStayReadableOnTheLightFace)
{
    UILoop loop{UILoop::TimeSource::Manual};
    const PopupColour dark(RGB(20, 20, 20));
    MockGraphics graphics;
    // With a bar colour as dark as 20, 20, 20 the palette is passed over and the dialog face
    // colour is used.
    EXPECT_CALL(graphics, FillSolidRect(CRect{0, 0, 80, 40}, DialogControl::Look::Face));
    DrawPopupBarBackground({0, 0, 80, 40}, graphics);
}

// Keeps the commands its children send.
class Panel : public Wnd {
public:
    std::vector<WParam> commands;

protected:
    bool OnCommand(WParam wParam, LParam /*lParam*/) override
    {
        commands.push_back(wParam);
        return true;
    }
};

TEST(PopupBarButtonEx, LoadsItsTwoImagesShowsTheHotOneUnderTheMouseAndClicksItsParent)
{
    UILoop loop{UILoop::TimeSource::Manual};
    Panel panel;
    ASSERT_TRUE(panel.Create(L"", WS_POPUP | WS_VISIBLE, {0, 0, 200, 100}));
    // The first id is the normal image, the second the hot one; each loads or fails by itself.
    PopupBarButtonEx button(999999, 231);
    EXPECT_TRUE(button.GetNormalImage()->IsNull()) << "a missing PNG leaves its image empty";
    EXPECT_FALSE(button.GetHotImage()->IsNull());
    ASSERT_TRUE(button.Create(L"", WS_CHILD | WS_VISIBLE, {10, 10, 40, 40}, &panel, 1092));

    loop.Dispatch({button.GetSafeHwnd(), WM_MOUSEMOVE, 0, MakeLParam(5, 5)});
    EXPECT_TRUE(button.IsHot());
    loop.Dispatch({button.GetSafeHwnd(), WM_LBUTTONDOWN, 0, MakeLParam(5, 5)});
    loop.Dispatch({button.GetSafeHwnd(), WM_LBUTTONUP, 0, MakeLParam(5, 5)});
    // The whole WParam is compared, so the notification code in its high word has to be 0 beside
    // the id 1092. Press and release together give one command.
    EXPECT_EQ(panel.commands, std::vector<WParam>{1092});
    // Leaving the button (the capture brings the move) cools it down.
    loop.Dispatch({panel.GetSafeHwnd(), WM_MOUSEMOVE, 0, MakeLParam(150, 80)});
    EXPECT_FALSE(button.IsHot());
}

// A manager whose window is a popup panel of 120 x 50.
class PanelManager : public PopupWindowManagerEx {
public:
    // The window object is stored in m_popupWindow, and it needs a parent because it is created as
    // a child window.
    bool CreateWindowObj(Wnd* parent) override
    {
        m_popupWindow = std::make_shared<BasePopupBarDlg>();
        return m_popupWindow->Wnd::Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 120, 50}, parent);
    }
    void UpdateWindowObjData() override {}
    IEventObserver* GetWindowEventObserver() override { return nullptr; }
};

TEST(PopupWindowManagerEx, KeepsItsControlAndPaintsTheWholeWindowWithThePopupBackground)
{
    UILoop loop{UILoop::TimeSource::Manual};
    auto manager = std::make_shared<PanelManager>();
    RibbonControlPopupEx control(manager);
    EXPECT_EQ(manager->GetPopupControl(), &control);
    MockGraphics graphics;
    EXPECT_TRUE(manager->FillWindowObjBackground(graphics)) << "also before the window exists";

    Wnd dropDown;
    ASSERT_TRUE(dropDown.Create(L"", WS_POPUP, {0, 0, 120, 50}));
    ASSERT_TRUE(manager->CreateWindowObj(&dropDown));
    const PopupColour light(RGB(230, 232, 236));
    // The palette colour is read after the guard above has set it, so the guard must come first.
    EXPECT_CALL(graphics, FillSolidRect(CRect{0, 0, 120, 50}, PaintManager::Get().GetPalette().barBack));
    EXPECT_TRUE(manager->FillWindowObjBackground(graphics));
}

} // namespace
