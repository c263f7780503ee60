/*
 * Drives the StyleEditModeHandler singleton through entering, resizing and leaving style editing,
 * using real windows and a fake frame. The fake frame and the fake module window append a word to
 * one shared log for the calls they record, so comparing that log with an expected list checks the
 * order of calls across both objects. Each fixture builds a parent view with an edited window, a
 * visible sibling and a hidden one, then lends the frame to the handler until teardown.
 */
#include "styles/StyleEditModeHandler.h"

#include "platform/core/ModuleWndBase.h"
#include "platform/core/StyleTextField.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WindowStyles.h"
#include "styles/IStyleEditFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class ModuleWnd : public Wnd, public ModuleWndBase {
public:
    explicit ModuleWnd(Log& log) : m_log(log) {}
    // Destroying the window here, while the object is still a ModuleWnd, lets messages sent during
    // destruction reach the WindowProc override with m_log still bound. In the base destructor the
    // override would no longer be called.
    ~ModuleWnd() override { DestroyWindow(); }
    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override { return nullptr; }
    std::wstring GetWindowName() const override { return L"okno"; }
    bool Visible() const override { return IsWindowVisible(); }
    void ForceActivate() override { m_log.push_back("activate"); }
    // The enabled state is written into the log because the moment matters: the handler must call
    // this before it disables the window, so the expected entry is "enter enabled=1" although the
    // window ends up disabled.
    void EnterEditStyleMode() override { m_log.push_back(std::string("enter enabled=") + (IsWindowEnabled() ? "1" : "0")); }
    void LeaveEditStyleMode() override { m_log.push_back("leave"); }
    void RedrawAfterLayoutMayChanged() override { m_log.push_back("redraw"); }
    void OnBeforeLeavingStyleEditMode() override { m_log.push_back("before leaving"); }

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        // The message number is obtained from the handler at run time, so it is compared here
        // rather than used as a case label. The message is still passed on to Wnd afterwards.
        if (message == StyleEditModeHandler::Instance().GetBeforeEnteringMessage())
            m_log.push_back("before entering message");
        return Wnd::WindowProc(message, wParam, lParam);
    }

private:
    Log& m_log;
};

class FakeFrame : public IStyleEditFrame {
public:
    explicit FakeFrame(Log& log) : m_log(log) {}
    ModuleWndBase* GetActiveModuleWnd() const override { return active; }
    Wnd* GetEditedPanelView() const override { return view; }
    RibbonsFactory* GetStyleEditRibbons() const override { return nullptr; }
    void SetPanelTabsLock(bool locked) override { m_log.push_back(locked ? "lock" : "unlock"); }
    void SetReducedSystemMenu() override { m_log.push_back("reduced menu"); }
    void RestoreSystemMenu() override { m_log.push_back("full menu"); }
    void RefreshCaptions() override
    {
        // Asks the handler for its state during the call, which pins down when the mode flag
        // flips: already set when captions are refreshed on entering, already cleared on leaving.
        m_log.push_back("captions: " + std::string(StyleEditModeHandler::Instance().IsInEditMode() ? "title" : "plain"));
    }
    void InvalidateFrame() override {}
    void UpdateRibbonContextWithoutModule() override { m_log.push_back("module tabs"); }
    void RefreshModuleWindows() override { m_log.push_back("refresh windows"); }

    ModuleWndBase* active = nullptr;
    Wnd* view = nullptr;

private:
    Log& m_log;
};

class StyleEditModeHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(view.Create(L"", WS_OVERLAPPEDWINDOW, {0, 0, 800, 600}));
        ASSERT_TRUE(edited.Create(L"", WS_CHILD | WS_VISIBLE, {10, 20, 310, 220}, &view));
        ASSERT_TRUE(sibling.Create(L"", WS_CHILD | WS_VISIBLE, {400, 20, 500, 120}, &view));
        ASSERT_TRUE(hiddenBefore.Create(L"", WS_CHILD, {0, 300, 50, 350}, &view));
        frame.active = &edited;
        frame.view = &view;
        Handler().SetFrame(&frame);
    }
    void TearDown() override
    {
        // The handler outlives each test, so the mode must end while the frame is still set:
        // leaving calls back into the frame to unlock the panels and restore the menu. For a test
        // that has already left, this call does nothing.
        Handler().LeaveEditStyleMode();
        Handler().SetFrame(nullptr);
    }
    static StyleEditModeHandler& Handler() { return StyleEditModeHandler::Instance(); }
    // Converts the screen rectangle to the parent's client coordinates, so results compare
    // directly with the rectangles passed to Create. The window must have a parent.
    static CRect InParent(const Wnd& window)
    {
        CRect rect = window.GetWindowRect();
        window.GetParent()->ScreenToClient(rect);
        return rect;
    }
    void Enter() { Handler().EnterEditStyleMode(std::make_shared<CmdTarget>(), L"Podgląd i edycja stylu tabeli", {}); }

    // Declaration order matters: members are destroyed in reverse, so the child windows go before
    // their parent view, and the log outlives the frame and the edited window that hold references
    // to it.
    Log log;
    FakeFrame frame{log};
    Wnd view;
    ModuleWnd edited{log};
    Wnd sibling;
    Wnd hiddenBefore;
};

TEST_F(StyleEditModeHandlerTest, EnteringCentresTheWindowHidesItsSiblingsAndLocksThePanelsInOrder)
{
    Enter();
    ASSERT_TRUE(Handler().IsInEditMode());
    EXPECT_EQ(Handler().GetEditedWindow(), &edited);
    // The window keeps its 300 by 200 size and is centred in the 800 by 600 view: left is 400 -
    // 150 = 250 and top is 300 - 100 = 200.
    EXPECT_EQ(InParent(edited), (CRect{250, 200, 550, 400}));
    // Tests the window's own style bit, because the view is created without WS_VISIBLE and
    // IsWindowVisible also depends on the parents.
    EXPECT_EQ(sibling.GetStyle() & WS_VISIBLE, 0u);
    EXPECT_FALSE(edited.IsWindowEnabled());
    EXPECT_EQ(Handler().GetTitle(), L"Podgląd i edycja stylu tabeli");
    EXPECT_EQ(log, (Log{"lock", "captions: title", "reduced menu", "before entering message", "enter enabled=1"}));

    log.clear();
    Handler().LeaveEditStyleMode();
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(Handler().GetCommandTarget(), nullptr);
    EXPECT_EQ(InParent(edited), (CRect{10, 20, 310, 220}));
    EXPECT_NE(sibling.GetStyle() & WS_VISIBLE, 0u);
    EXPECT_EQ(hiddenBefore.GetStyle() & WS_VISIBLE, 0u) << "a window hidden before stays hidden";
    EXPECT_TRUE(edited.IsWindowEnabled());
    EXPECT_EQ(log, (Log{"captions: plain", "full menu", "unlock", "leave", "redraw", "before leaving", "activate",
                        "module tabs", "refresh windows"}));
}

TEST_F(StyleEditModeHandlerTest, TheWindowFollowsItsParentsSizeAndReturnsWhereItWas)
{
    Enter();
    view.MoveWindow(0, 0, 1000, 700);
    Handler().UpdateEditedWindowPosition();
    EXPECT_EQ(InParent(edited), (CRect{350, 250, 650, 450}));
    // A parent narrower than the window: a negative left edge.
    view.MoveWindow(0, 0, 201, 100);
    Handler().UpdateEditedWindowPosition();
    // The halves are taken separately: 201 / 2 gives 100, minus 150 gives -50. Halving the
    // difference instead, (201 - 300) / 2, would truncate to -49, so the odd width tells the two
    // formulas apart.
    EXPECT_EQ(InParent(edited).left, 100 - 150);
    EXPECT_EQ(InParent(edited).top, 50 - 100);
    Handler().LeaveEditStyleMode();
    EXPECT_EQ(InParent(edited), (CRect{10, 20, 310, 220}));
}

TEST_F(StyleEditModeHandlerTest, EnteringAgainWhileEditingChangesNothing)
{
    const auto first = std::make_shared<CmdTarget>();
    Handler().EnterEditStyleMode(first, L"pierwszy", {});
    Handler().EditStyle(L"drugi", std::make_shared<StyleTextField>());
    EXPECT_EQ(Handler().GetCommandTarget(), first);
    EXPECT_EQ(Handler().GetTitle(), L"pierwszy");
    Handler().LeaveEditStyleMode();
    // Had the second call stored the current position as the one to return to, leaving would put
    // the window back at the centred 250, 200.
    EXPECT_EQ(InParent(edited), (CRect{10, 20, 310, 220})) << "not left centred";
}

TEST_F(StyleEditModeHandlerTest, NothingHappensWithoutAnActiveWindowAndLeavingTwiceIsHarmless)
{
    frame.active = nullptr;
    Enter();
    EXPECT_FALSE(Handler().IsInEditMode());
    // An empty log shows that the missing window is noticed before the panels are locked or the
    // captions touched, so there is nothing to undo.
    EXPECT_TRUE(log.empty());
    Handler().LeaveEditStyleMode();
    EXPECT_TRUE(log.empty());
    // Without a ribbon a style is not edited either.
    frame.active = &edited;
    Handler().EditStyle(L"tytuł", std::make_shared<StyleTextField>());
    EXPECT_FALSE(Handler().IsInEditMode());
}

TEST_F(StyleEditModeHandlerTest, AnEditedWindowThatIsGoneEndsTheMode)
{
    Enter();
    sibling.DestroyWindow();
    edited.DestroyWindow();
    // Both windows are destroyed while their C++ objects live on. The position update has to
    // notice this and end the mode, and doing so must cope with a hidden sibling that can no
    // longer be shown.
    Handler().UpdateEditedWindowPosition();
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(Handler().GetEditedWindow(), nullptr);
}

TEST(StyleEditModeHandlerTitle, TheTitleNamesTheWindowKind)
{
    EXPECT_EQ(StyleEditModeHandler::FormatTitle(L"okna wykresu"), L"Podgląd i edycja stylu okna wykresu");
}

} // namespace
