#include "FrameTestSupport.h"

#include "app/TabClientWnd.h"

namespace {

using PanelTabsTest = FrameTest;

TEST_F(PanelTabsTest, NewPanelTakesTheSmallestFreeScreenNumber)
{
    frame->OpenNewPanel();
    frame->OpenNewPanel();
    frame->OpenNewPanel();
    Panel(1)->GetDocument().SetTitle(L"Ekran 3");
    Panel(2)->GetDocument().SetTitle(L"Inny");
    frame->SendMessage(WM_COMMAND, 32989);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ekran 1", L"Ekran 3", L"Inny", L"Ekran 2"}));
    EXPECT_EQ(frame->GetPanelCount(), 4);
}

TEST_F(PanelTabsTest, RenameMakesCaptionUniqueAndTrimsTrailingSpaces)
{
    for (int i = 0; i < 3; ++i)
        frame->OpenNewPanel();
    Panel(0)->GetDocument().SetTitle(L"Akcje");
    Panel(1)->GetDocument().SetTitle(L"Akcje (1)");
    TabClientWnd& tabs = frame->GetTabClient();

    tabs.OnLButtonDblClk(2);
    EXPECT_TRUE(tabs.ReceiveText(L"Akcje  ", true));
    EXPECT_EQ(Panel(2)->GetDocument().GetTitle(), L"Akcje (2)");
    EXPECT_EQ(Panel(2)->GetActiveView()->GetWindowText(), L"Akcje (2)");

    // Its own caption is not compared.
    tabs.OnLButtonDblClk(0);
    EXPECT_TRUE(tabs.ReceiveText(L"Akcje", true));
    EXPECT_EQ(Panel(0)->GetDocument().GetTitle(), L"Akcje");

    // A press elsewhere abandons the rename.
    tabs.OnLButtonDblClk(0);
    tabs.OnButtonDown();
    EXPECT_FALSE(tabs.ReceiveText(L"Inne", true));
    EXPECT_EQ(Panel(0)->GetDocument().GetTitle(), L"Akcje");
}

TEST_F(PanelTabsTest, UnsafeCaptionsAreRefusedWithTheMessage)
{
    frame->OpenNewPanel();
    frame->OpenNewPanel();
    TabClientWnd& tabs = frame->GetTabClient();
    std::vector<std::wstring> errors;
    tabs.SetShowError([&](const std::wstring& text) { errors.push_back(text); });

    for (const std::wstring text : {L"..", L"   ", L"a/b", L""}) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        EXPECT_FALSE(tabs.ValidateText(text));
        tabs.OnLButtonDblClk(1);
        EXPECT_FALSE(tabs.ReceiveText(text, true));
        EXPECT_EQ(Panel(1)->GetDocument().GetTitle(), L"Ekran 2");
    }
    EXPECT_EQ(errors.size(), 8u);
    EXPECT_FALSE(errors.front().empty());
}

TEST_F(PanelTabsTest, NewWindowTabOffersNoRenameNorMenu)
{
    frame->OpenNewPanel();
    frame->OpenNewPanel();
    TabClientWnd& tabs = frame->GetTabClient();
    ASSERT_EQ(tabs.GetTabCount(), 3);
    int menus = 0;
    tabs.SetTrackPopup([&](const std::vector<MenuItem>&, CPoint) {
        ++menus;
        return 0u;
    });
    tabs.OnRButtonUp(2, {}, frame->GetPanelCount(), *frame);
    tabs.OnLButtonDblClk(2);
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(tabs.GetRenameIndex(), -1);

    // Locked while a style is edited.
    tabs.SetLock(true);
    EXPECT_FALSE(tabs.IsRenamableTab(0));
    EXPECT_FALSE(tabs.OnBeforeItemClick());
}

TEST_F(PanelTabsTest, ContextMenuEnablesMovesByPosition)
{
    frame->OpenNewPanel();
    frame->OpenNewPanel();
    TabClientWnd& tabs = frame->GetTabClient();
    const auto state = [&](int tab, unsigned id) {
        for (const MenuItem& item : tabs.BuildContextMenu(tab, frame->GetPanelCount()))
            if (item.id == id)
                return !item.grayed;
        ADD_FAILURE() << "no item " << id;
        return false;
    };
    // Tabs at the top: left and right.
    EXPECT_TRUE(state(0, 33696));
    EXPECT_FALSE(state(1, 33696));
    EXPECT_FALSE(state(0, 33695));
    EXPECT_TRUE(state(1, 33695));
    EXPECT_TRUE(state(0, 33691));
    tabs.SetPosition(1);
    EXPECT_TRUE(state(0, 33694));
    EXPECT_FALSE(state(1, 33694));

    tabs.SetTrackPopup([](const std::vector<MenuItem>&, CPoint) { return 33694u; });
    tabs.OnRButtonUp(0, {}, frame->GetPanelCount(), *frame);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ekran 2", L"Ekran 1"}));
}

TEST_F(PanelTabsTest, LastPanelCannotBeClosedAndCloseButtonsFollowTheCount)
{
    frame->OpenNewPanel();
    EXPECT_NE(frame->GetTabClient().GetFlags() & TabClientWnd::kFlagHideClose, 0u);
    Panel(0)->SendMessage(WM_CLOSE);
    EXPECT_EQ(frame->GetPanelCount(), 1);

    frame->OpenNewPanel();
    EXPECT_EQ(frame->GetTabClient().GetFlags() & TabClientWnd::kFlagHideClose, 0u);
    frame->GetTabClient().SetTrackPopup([](const std::vector<MenuItem>&, CPoint) { return 33691u; });
    frame->GetTabClient().OnRButtonUp(0, {}, frame->GetPanelCount(), *frame);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ekran 2"}));
    EXPECT_NE(frame->GetTabClient().GetFlags() & TabClientWnd::kFlagHideClose, 0u);
}

TEST_F(PanelTabsTest, ActivatingAPanelActivatesItsTopModuleWindow)
{
    frame->OpenNewPanel();
    PanelView* second = frame->OpenNewPanel();
    EXPECT_EQ(frame->GetActivePanelView(), second);
    EXPECT_EQ(frame->GetLastActivePanelView(), second);

    frame->LoadDesktopFile(L"/nonexistent.v4s"); // the session counts as loaded
    ChartLikeWnd* chart = AddChart(&frame->module, Panel(0)->GetActiveView(), L"W1");
    frame->ActivatePanel(*Panel(0));
    EXPECT_EQ(frame->GetActivePanelView(), Panel(0)->GetActiveView());
    EXPECT_EQ(chart->activations, 1);
}

TEST_F(PanelTabsTest, ModuleWindowsAreBroughtWithinReach)
{
    frame->MoveWindow(CRect{0, 0, 1000, 800});
    PanelView* view = frame->OpenNewPanel();
    PanelFrame* panel = Panel(0);
    CRect client = view->GetClientRect();
    view->ClientToScreen(client);
    ChartLikeWnd* chart = AddChart(&frame->module, view, L"W", {2500 - client.left, 10, 2600 - client.left, 110});
    panel->SetMaxTrackSize({1936, 1100});
    PanelFrame::BringModuleWindowsIntoView(*view, *panel, frame->GetMainWindowRect());
    EXPECT_EQ(chart->GetWindowRect().left - frame->GetMainWindowRect().left, 1876);
    EXPECT_EQ(chart->GetWindowRect().Width(), 100);
}

} // namespace
