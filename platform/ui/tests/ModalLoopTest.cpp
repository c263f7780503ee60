/*
 * Checks modal loops: which windows get input while one runs, how loops nest, and what ends them.
 * The hook set on the loop plays the user, posting messages in rounds and answering whether it has
 * more to do. ModalWnd turns the posted EndWith and RunInner into EndModalLoop and a nested
 * RunModalLoop. RunModalLoop returns the code given to EndModalLoop, or -1 when the loop ends in
 * another way.
 */
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr unsigned EndWith = WM_USER + 1;
constexpr unsigned RunInner = WM_USER + 2;

// Ends the modal loop with the code it is sent, counts the keys it gets,
// and can run a modal loop of its own.
class ModalWnd : public Wnd {
public:
    // Destroys the window while this class's overrides are still in place; in the base destructor
    // they would no longer be called.
    ~ModalWnd() override { DestroyWindow(); }

    std::vector<unsigned> keys;
    std::vector<unsigned> timers;
    // Has to be set before RunInner arrives, which dereferences it.
    ModalWnd* inner = nullptr;
    int innerResult = 0;
    // The default 0 ends nothing, as SetTimer takes no timer with the id 0.
    unsigned endOnTimer = 0;

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        if (message == EndWith)
            UILoop::Current()->EndModalLoop(static_cast<int>(wParam));
        else if (message == RunInner)
            innerResult = UILoop::Current()->RunModalLoop(*inner);
        // Everything still goes on to Wnd, which is what calls OnKeyDown and OnTimer.
        return Wnd::WindowProc(message, wParam, lParam);
    }
    void OnKeyDown(unsigned key, unsigned, unsigned) override { keys.push_back(key); }
    void OnTimer(unsigned id) override
    {
        timers.push_back(id);
        if (id == endOnTimer)
            UILoop::Current()->EndModalLoop(static_cast<int>(id));
    }
};

class ModalLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {0, 0, 300, 200}));
        ASSERT_TRUE(dialog.Create(L"", WS_POPUP | WS_VISIBLE, {10, 10, 100, 100}, &frame));
        ASSERT_TRUE(control.Create(L"", WS_CHILD | WS_VISIBLE, {5, 5, 20, 20}, &dialog));
    }

    // Declared before the windows, so it exists before them and is destroyed after them.
    UILoop loop{UILoop::TimeSource::Manual};
    ModalWnd frame, dialog, control;
};

TEST_F(ModalLoopTest, TheHookDrivesTheLoopAndInputReachesOnlyTheModalWindow)
{
    int rounds = 0;
    loop.SetModalHook([&](Wnd& modal) {
        EXPECT_EQ(&modal, &dialog);
        EXPECT_EQ(loop.GetModalWindow(), &dialog);
        // Posts on the first round only. The control's key is queued ahead of EndWith, so it is
        // handled before the loop ends with 7.
        if (rounds++ == 0) {
            frame.PostMessage(WM_KEYDOWN, 'F');
            control.PostMessage(WM_KEYDOWN, 'C');
            dialog.PostMessage(EndWith, 7);
        }
        return true;
    });
    EXPECT_EQ(loop.RunModalLoop(dialog), 7);
    EXPECT_FALSE(loop.IsInModalLoop());
    EXPECT_TRUE(frame.keys.empty());
    EXPECT_EQ(control.keys, std::vector<unsigned>{'C'});

    // Outside the loop the frame gets its input again.
    frame.PostMessage(WM_KEYDOWN, 'F');
    loop.PumpUntilIdle();
    // One 'F', not two: the key posted during the modal loop was dropped, not kept for later.
    EXPECT_EQ(frame.keys, std::vector<unsigned>{'F'});
}

TEST_F(ModalLoopTest, LoopsNestAndEachEndsItsOwn)
{
    ModalWnd box;
    ASSERT_TRUE(box.Create(L"", WS_POPUP | WS_VISIBLE, {20, 20, 60, 60}, &dialog));
    dialog.inner = &box;
    int rounds = 0;
    // The first round makes the dialog start the inner loop. The hook is then called with the box,
    // which ends with 2, and after that with the dialog again, which ends with 1.
    loop.SetModalHook([&](Wnd& modal) {
        if (rounds++ == 0)
            dialog.PostMessage(RunInner);
        else if (&modal == &box)
            box.PostMessage(EndWith, 2);
        else
            dialog.PostMessage(EndWith, 1);
        return true;
    });
    EXPECT_EQ(loop.RunModalLoop(dialog), 1);
    EXPECT_EQ(dialog.innerResult, 2);
}

TEST_F(ModalLoopTest, TimersRunOnTheManualClockAndMayEndTheLoop)
{
    dialog.endOnTimer = 5;
    dialog.SetTimer(4, 100);
    dialog.SetTimer(5, 250);
    // Without a hook the timers alone keep the loop going. Timer 4 fires at 100 and 200, then
    // timer 5 at 250 ends the loop before 4 is due again at 300.
    EXPECT_EQ(loop.RunModalLoop(dialog), 5);
    EXPECT_EQ(dialog.timers, (std::vector<unsigned>{4, 4, 5}));
}

TEST_F(ModalLoopTest, ALoopThatNothingCanEndEndsAtOnceWithMinusOne)
{
    // No hook, no timer: nothing would ever end it.
    EXPECT_EQ(loop.RunModalLoop(dialog), -1);
    // A hook that has nothing more to do.
    int rounds = 0;
    // Answers true twice and false on the third call, which ends the loop.
    loop.SetModalHook([&](Wnd&) { return ++rounds < 3; });
    EXPECT_EQ(loop.RunModalLoop(dialog), -1);
    EXPECT_EQ(rounds, 3);
}

TEST_F(ModalLoopTest, DestroyingTheWindowOrQuittingEndsTheLoop)
{
    loop.SetModalHook([&](Wnd&) { return dialog.DestroyWindow(); });
    EXPECT_EQ(loop.RunModalLoop(dialog), -1);

    // The first case destroyed the dialog, so the second needs a new one.
    ASSERT_TRUE(dialog.Create(L"", WS_POPUP | WS_VISIBLE, {10, 10, 100, 100}, &frame));
    loop.SetModalHook([&](Wnd&) {
        loop.PostQuitMessage(3);
        return true;
    });
    // The quit code goes to GetExitCode; the modal loop itself still reports -1.
    EXPECT_EQ(loop.RunModalLoop(dialog), -1);
    EXPECT_EQ(loop.GetExitCode(), 3);
}

} // namespace
