/*
 * Drives a task panel inside an owner window and checks what the keyboard and the mouse do to its
 * focus, its groups and the notifications it sends. The tests start from the fixture's two groups,
 * the second with three links. Keys are posted and pumped through the loop, while clicks are sent
 * straight to the panel. The owner records the notifications in order, so a test can compare the
 * whole sequence and not just the final state.
 */
#include "platform/kit/TaskPanel.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

namespace {

class Owner : public Wnd {
public:
    std::vector<std::pair<WParam, std::wstring>> notes;

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        // The caption is copied out of the item that lParam points at, so the record outlives the
        // item, which a test may remove.
        if (message == TaskPanel::NotifyMessage)
            notes.emplace_back(wParam, reinterpret_cast<TaskPanel::Item*>(lParam)->GetCaption());
        return Wnd::WindowProc(message, wParam, lParam);
    }
};

struct TaskPanelFixture : testing::Test {
    // Declared before the windows, so it is built first and destroyed last.
    UILoop loop{UILoop::TimeSource::Manual};
    Owner owner;
    TaskPanel panel;
    TaskPanel::Item* first = nullptr;
    TaskPanel::Item* second = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(owner.Create(L"", WS_VISIBLE, {0, 0, 400, 300}));
        ASSERT_TRUE(panel.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 150, 100}, &owner));
        first = &panel.AddGroup(0);
        first->SetCaption(L"Ogólne");
        second = &panel.AddGroup(1);
        second->SetCaption(L"Narzędzia");
        second->AddLinkItem(0, L"Alerty");
        second->AddLinkItem(1, L"Wykresy");
        second->AddLinkItem(2, L"Tabele");
        second->SetExpandable(true);
        second->SetExpanded(true);
        panel.SetFocus();
    }
    void Key(unsigned key)
    {
        // A posted key takes effect when the loop runs; pumping until idle lets the caller check
        // the result at once.
        panel.PostMessage(WM_KEYDOWN, key);
        loop.PumpUntilIdle();
    }
};

TEST_F(TaskPanelFixture, KeysMoveTheFocusOverGroupsAndLinksAndEnterClicks)
{
    panel.SetFocusedItem(first);
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_RETURN);
    using Notes = std::vector<std::pair<WParam, std::wstring>>;
    // The list has no entry for "Ogólne": focus set from code is expected to send no notification.
    EXPECT_EQ(owner.notes, (Notes{{TaskPanel::FocusChanged, L"Narzędzia"},
                                  {TaskPanel::FocusChanged, L"Alerty"},
                                  {TaskPanel::ItemClick, L"Alerty"}}));
    EXPECT_EQ(panel.GetFocusedItem()->GetGroup(), second);
    Key(VK_END);
    EXPECT_EQ(panel.GetFocusedItem()->GetCaption(), L"Tabele");
    EXPECT_GT(panel.GetItemRect(panel.GetFocusedItem()).top, 0);
    EXPECT_LE(panel.GetItemRect(panel.GetFocusedItem()).bottom, 100) << "scrolled into view";
}

TEST_F(TaskPanelFixture, AClickOnAnExpandableGroupTogglesItAndTheFocusLeavesHiddenLinks)
{
    panel.SetFocusedItem(second->FindLink(2));
    // Taken once and used for both clicks, so the test relies on the caption staying in place when
    // the group closes.
    const CRect caption = panel.GetItemRect(second);
    panel.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(caption.left + 5, caption.top + 5));
    EXPECT_FALSE(second->IsExpanded());
    EXPECT_EQ(panel.GetFocusedItem(), second);
    // The two group captions remain; the three links no longer count.
    EXPECT_EQ(panel.GetVisibleItems().size(), 2u);
    EXPECT_EQ(owner.notes.back(), (std::pair<WParam, std::wstring>{TaskPanel::ItemClick, L"Narzędzia"}));

    panel.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(caption.left + 5, caption.top + 5));
    second->RemoveAllLinks();
    EXPECT_EQ(panel.GetVisibleItems().size(), 2u);
    panel.RemoveAllGroups();
    EXPECT_EQ(panel.GetFocusedItem(), nullptr);
}

} // namespace
