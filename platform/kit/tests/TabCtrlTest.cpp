/*
 * Checks keyboard navigation in a tab control, both from inside a page and on the control itself.
 * The fixture builds three tabs with a page each, selects the first and focuses its page. Key
 * presses then go through the message loop or straight to the control, and the tests compare the
 * selection, the focus and the number of change notifications.
 */
#include "platform/kit/TabCtrl.h"

#include "platform/ui/InputState.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class CountingTabs : public TabCtrl {
public:
    // Destroying the window here, while the object is still a CountingTabs, lets virtual calls
    // made during teardown reach its overrides.
    ~CountingTabs() override { DestroyWindow(); }
    int changes = 0;

protected:
    void OnSelChange() override { ++changes; }
};

class Page : public Wnd {
public:
    ~Page() override { DestroyWindow(); }
};

// Three tabs; the focus in the first page.
class TabCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReleaseModifiers(); // whatever an earlier test left held
        ASSERT_TRUE(tabs.Create(L"", WS_VISIBLE, {0, 0, 300, 200}));
        for (int i = 0; i < 3; ++i) {
            pages.push_back(std::make_unique<Page>());
            ASSERT_TRUE(pages.back()->Create(L"", WS_CHILD, {0, 0, 10, 10}, &tabs));
            tabs.AddPage(L"Karta " + std::to_wstring(i), pages.back().get());
        }
        tabs.SetCurSel(0);
        pages[0]->SetFocus();
    }
    void TearDown() override { ReleaseModifiers(); }
    // Modifier state lives in InputState, outside the fixture, so a key left down would leak into
    // the next test.
    void ReleaseModifiers()
    {
        for (unsigned key : {VK_CONTROL, VK_SHIFT})
            InputState::Route({tabs.GetSafeHwnd(), WM_KEYUP, key, 0}, false);
    }
    // A key pressed in `target` with the modifiers held.
    void Press(Wnd& target, unsigned key, std::vector<unsigned> held = {})
    {
        for (unsigned modifier : held)
            InputState::Route({target.GetSafeHwnd(), WM_KEYDOWN, modifier, 0}, false);
        // The key is only queued here and handled in PumpUntilIdle, so the modifiers must stay
        // down until the pump returns.
        target.PostMessage(WM_KEYDOWN, key);
        loop.PumpUntilIdle();
        for (unsigned modifier : held)
            InputState::Route({target.GetSafeHwnd(), WM_KEYUP, modifier, 0}, false);
    }

    UILoop loop{UILoop::TimeSource::Manual};
    CountingTabs tabs;
    // Declared last and so destroyed first, while the parent tabs and the loop still exist.
    std::vector<std::unique_ptr<Page>> pages;
};

TEST_F(TabCtrlTest, CtrlTabAndCtrlPageKeysCycleThroughTheTabsFromInsideAPage)
{
    struct Step {
        unsigned key;
        std::vector<unsigned> held;
        int selected;
    };
    for (const Step& step : {Step{VK_TAB, {VK_CONTROL}, 1}, Step{VK_NEXT, {VK_CONTROL}, 2},
                             Step{VK_TAB, {VK_CONTROL}, 0},             // wraps forward
                             Step{VK_TAB, {VK_CONTROL, VK_SHIFT}, 2},   // and back
                             Step{VK_PRIOR, {VK_CONTROL}, 1},
                             Step{VK_TAB, {}, 1}}) {                    // a plain Tab is the page's
        // Read anew at each step, because the previous switch moved the focus to another page.
        Wnd* focus = InputState::GetFocus();
        ASSERT_NE(focus, nullptr);
        Press(*focus, step.key, step.held);
        EXPECT_EQ(tabs.GetCurSel(), step.selected) << step.key;
        EXPECT_EQ(InputState::GetFocus(), pages[static_cast<std::size_t>(tabs.GetCurSel())].get())
            << "the focus follows to the page shown";
        EXPECT_TRUE(pages[static_cast<std::size_t>(tabs.GetCurSel())]->IsWindowVisible());
    }
    // The selection runs 1, 2, 0, 2, 1, 1: five changes, as the plain Tab makes none. The initial
    // SetCurSel(0) in SetUp must not count either.
    EXPECT_EQ(tabs.changes, 5);
}

TEST_F(TabCtrlTest, ArrowsHomeAndEndOnTheControlStepWithoutWrapping)
{
    struct Step {
        unsigned key;
        int selected;
    };
    int changes = 0;
    for (const Step& step : {Step{VK_LEFT, 0}, Step{VK_RIGHT, 1}, Step{VK_END, 2}, Step{VK_RIGHT, 2},
                             Step{VK_HOME, 0}}) {
        const int before = tabs.GetCurSel();
        // SendMessage returns after the key is handled, so no pumping is needed.
        tabs.SendMessage(WM_KEYDOWN, step.key);
        EXPECT_EQ(tabs.GetCurSel(), step.selected) << step.key;
        // Left on the first tab and Right on the last change nothing, so the five keys add up to
        // three changes.
        changes += before != step.selected;
    }
    EXPECT_EQ(tabs.changes, changes) << "only a real change is told";
}

} // namespace
