/*
 * Runs popup menus through their real modal loop with scripted input. Track blocks until the menu
 * closes; meanwhile the loop's modal hook runs one step per pass, handing it the levels open at
 * that moment. Steps mostly post key or mouse messages, which take effect before the next step, so
 * a step that checks something sees the result of the one before. The outcome is read from Track's
 * return value and from the commands the owner received.
 */
#include "platform/ui/MenuPopupWnd.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// In a caption, "&" stands before the access key: "Za&mknij" answers to "m".
MenuItem Command(unsigned id, std::wstring caption, bool grayed = false)
{
    MenuItem item;
    item.id = id;
    item.caption = std::move(caption);
    item.grayed = grayed;
    return item;
}

MenuItem Separator()
{
    MenuItem item;
    item.kind = MenuItem::Kind::Separator;
    return item;
}

MenuItem Popup(std::wstring caption, std::vector<MenuItem> items)
{
    MenuItem item;
    item.kind = MenuItem::Kind::Popup;
    item.caption = std::move(caption);
    item.items = std::move(items);
    return item;
}

class OwnerWnd : public Wnd {
public:
    // Destroys the window while the object is still an OwnerWnd; once Wnd's destructor runs,
    // virtual calls no longer reach this class.
    ~OwnerWnd() override { DestroyWindow(); }
    std::vector<unsigned> commands;

protected:
    bool OnCommand(WParam wParam, LParam) override
    {
        // The low word of wParam carries the id of the chosen entry.
        commands.push_back(LoWord(wParam));
        return true;
    }
};

// Steps run one per pass of the menu's modal loop, each on the levels open then.
using Step = std::function<void(std::vector<MenuPopupWnd*>&)>;

class MenuTrackerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.Create(L"", WS_VISIBLE, {0, 0, 800, 600}));
        loop.SetModalHook([this](Wnd&) {
            // Returning false tells the loop that the script has nothing more to do.
            if (next == steps.size())
                return false;
            // Fetched anew for each step, since the step before may have opened or closed a level.
            std::vector<MenuPopupWnd*> levels = MenuTracker::OpenLevels();
            // next moves on before the step runs and is not reset by Track, so a test that tracks
            // twice sets it back to 0 itself.
            steps[next++](levels);
            return true;
        });
    }

    unsigned Track(unsigned flags) { return MenuTracker::TrackPopupMenu(menu, flags, {100, 100}, &owner); }

    static Step Key(unsigned key)
    {
        // Keys go to the first level even when a sub-menu is open; the tracker has to pass them on
        // to the deepest one. A level must be open, as front() needs a non-empty list.
        return [key](std::vector<MenuPopupWnd*>& levels) { levels.front()->PostMessage(WM_KEYDOWN, key); };
    }
    static Step Char(wchar_t character)
    {
        return [character](std::vector<MenuPopupWnd*>& levels) { levels.front()->PostMessage(WM_CHAR, character); };
    }
    // A mouse message at the middle of entry `index` of level `level`,
    // sent where the window system would: to the level under the mouse.
    static Step Mouse(unsigned message, std::size_t level, int index)
    {
        return [=](std::vector<MenuPopupWnd*>& levels) {
            // A failed ASSERT leaves only this step, not the test; it keeps the index below in
            // range.
            ASSERT_LT(level, levels.size());
            const CRect rect = levels[level]->GetItemRect(index);
            levels[level]->PostMessage(message, 0, MakeLParam(rect.left + 5, rect.top + rect.Height() / 2));
        };
    }

    // Declared before owner and so destroyed after it: the window goes while its loop still
    // exists.
    UILoop loop{UILoop::TimeSource::Manual};
    OwnerWnd owner;
    // Positions count the separator and differ from ids: entry 4 has id 3, and the sub-menu at
    // entry 3 has no id set.
    std::vector<MenuItem> menu{Command(1, L"&Nowy"),
                               Separator(),
                               Command(2, L"&Zamknij", true),
                               Popup(L"&Więcej", {Command(10, L"&Zapisz\tCtrl+S"), Command(11, L"Za&mknij")}),
                               Command(3, L"&Zmień nazwę")};
    std::vector<Step> steps;
    std::size_t next = 0;
};

TEST_F(MenuTrackerTest, KeysSkipSeparatorsOpenSubMenusAndChoose)
{
    // Down twice reaches the grayed entry (shown, not chosen), Enter does
    // nothing there; Down, Right opens the sub-menu on its first entry,
    // Down and Enter choose its second.
    steps = {Key(VK_DOWN), Key(VK_DOWN), Key(VK_RETURN), Key(VK_DOWN), Key(VK_RIGHT), Key(VK_DOWN), Key(VK_RETURN)};
    // TPM_RETURNCMD hands the id back as the result, and the owner gets no command.
    EXPECT_EQ(Track(TPM_RETURNCMD), 11u);
    EXPECT_TRUE(owner.commands.empty());
    EXPECT_TRUE(MenuTracker::OpenLevels().empty());
}

TEST_F(MenuTrackerTest, EscapeClosesOneLevelAtATime)
{
    // End goes to entry 4, Up to entry 3, and Enter opens its sub-menu, giving two levels.
    steps = {Key(VK_END), Key(VK_UP), Key(VK_RETURN),
             [](std::vector<MenuPopupWnd*>& levels) { ASSERT_EQ(levels.size(), 2u); },
             Key(VK_ESCAPE),
             [](std::vector<MenuPopupWnd*>& levels) { ASSERT_EQ(levels.size(), 1u); },
             Key(VK_ESCAPE)};
    EXPECT_EQ(Track(TPM_RETURNCMD), 0u);
    // Shows that the menu stayed open until the last Escape; had the first one closed it all,
    // steps would be left over.
    EXPECT_EQ(next, steps.size());
}

TEST_F(MenuTrackerTest, AccessKeysChooseOrCycleWhenShared)
{
    // "z" is shared by two entries: each press moves to the next; "w" opens
    // the sub-menu, where "m" is unique and chooses.
    steps = {Char(L'z'), [](std::vector<MenuPopupWnd*>& levels) { EXPECT_EQ(levels[0]->GetHotItem(), 2); },
             Char(L'Z'), [](std::vector<MenuPopupWnd*>& levels) { EXPECT_EQ(levels[0]->GetHotItem(), 4); },
             Char(L'W'), Char(L'm')};
    // The match ignores case, and the shared "z" also stops at the grayed entry 2 before it
    // reaches entry 4.
    EXPECT_EQ(Track(TPM_RETURNCMD), 11u);
}

TEST_F(MenuTrackerTest, HoverOpensASubMenuAndAClickThereNotifiesTheOwner)
{
    steps = {Mouse(WM_MOUSEMOVE, 0, 3), Mouse(WM_MOUSEMOVE, 1, 0), Mouse(WM_LBUTTONDOWN, 1, 0),
             Mouse(WM_LBUTTONUP, 1, 0)};
    // Without TPM_RETURNCMD the result only says that something was chosen: 1, although the
    // entry's id is 10.
    EXPECT_EQ(Track(0), 1u);
    // The owner's command is looked at only after the loop has handled what was still queued.
    loop.PumpUntilIdle();
    EXPECT_EQ(owner.commands, std::vector<unsigned>{10});

    // With TPM_NONOTIFY the owner hears nothing.
    next = 0;
    steps = {Mouse(WM_LBUTTONUP, 0, 0)};
    EXPECT_EQ(Track(TPM_NONOTIFY), 1u);
    loop.PumpUntilIdle();
    // Still the single command from the first menu.
    EXPECT_EQ(owner.commands, std::vector<unsigned>{10});
}

TEST_F(MenuTrackerTest, AClickOutsideOrOnAGrayedEntryDoesNotChoose)
{
    // Releasing over the grayed entry 2 or the separator 1 leaves the menu open. The press at (5,
    // 5) in the owner is outside the menu at (100, 100) and closes it with 0.
    steps = {Mouse(WM_LBUTTONUP, 0, 2), Mouse(WM_LBUTTONUP, 0, 1),
             [this](std::vector<MenuPopupWnd*>&) { owner.PostMessage(WM_LBUTTONDOWN, 0, MakeLParam(5, 5)); }};
    EXPECT_EQ(Track(TPM_RETURNCMD), 0u);
    EXPECT_EQ(next, steps.size());
}

TEST_F(MenuTrackerTest, TheRightButtonChoosesOnlyWithItsFlag)
{
    // Without the flag the right button is ignored and the left one picks entry 4, id 3. The
    // second run replays the same steps, but there the first one already chooses entry 0, id 1.
    steps = {Mouse(WM_RBUTTONUP, 0, 0), Mouse(WM_LBUTTONUP, 0, 4)};
    EXPECT_EQ(Track(TPM_RETURNCMD), 3u);
    next = 0;
    EXPECT_EQ(Track(TPM_RETURNCMD | TPM_RIGHTBUTTON), 1u);
}

TEST_F(MenuTrackerTest, TheMenuIsAlignedToThePointAndKeepsTheFocusUntilItCloses)
{
    owner.SetFocus();
    steps = {[this](std::vector<MenuPopupWnd*>& levels) {
                 const CRect rect = levels[0]->GetWindowRect();
                 // Both align flags make (100, 100) the lower right corner of the menu instead of
                 // its upper left.
                 EXPECT_EQ(rect.right, 100);
                 EXPECT_EQ(rect.bottom, 100);
                 EXPECT_EQ(Wnd::GetFocus(), levels[0]);
                 EXPECT_EQ(Wnd::GetCapture(), levels[0]);
             },
             Key(VK_ESCAPE)};
    EXPECT_EQ(Track(TPM_RETURNCMD | TPM_RIGHTALIGN | TPM_BOTTOMALIGN), 0u);
    // The focus returns to the window that had it before, and the capture is released rather than
    // handed on.
    EXPECT_EQ(Wnd::GetFocus(), &owner);
    EXPECT_EQ(Wnd::GetCapture(), nullptr);
}

} // namespace
