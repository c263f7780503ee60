/*
 * Drives the strip of panel tabs on a real main frame and checks the captions, panel count and
 * active panel that result. The PanelTabsTest cases mostly call the strip's and frame's methods
 * directly with a tab index. The TabStripTest cases send mouse and key messages to points taken
 * from the drawn tab rectangles, so hit testing and the in-place editor take part too. Popup menus
 * and error messages go to lambdas that return a fixed command or collect the text.
 */
#include "FrameTestSupport.h"

#include "app/TabClientWnd.h"
#include "platform/ui/VirtualKeys.h"

#include <optional>

namespace {

using PanelTabsTest = FrameTest;

TEST_F(PanelTabsTest, NewPanelTakesTheSmallestFreeScreenNumber)
{
    frame->OpenNewPanel();
    frame->OpenNewPanel();
    frame->OpenNewPanel();
    // The captions become "Ekran 1", "Ekran 3" and "Inny", so 2 is the smallest free number
    // although three panels are open. SetTitle on the document makes nothing unique: until the
    // next line two panels are both called "Ekran 3".
    Panel(1)->GetDocument().SetTitle(L"Ekran 3");
    Panel(2)->GetDocument().SetTitle(L"Inny");
    frame->SendMessage(WM_COMMAND, 32989);
    // The new panel goes to the end of the strip, not to the place its number suggests.
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ekran 1", L"Ekran 3", L"Inny", L"Ekran 2"}));
    EXPECT_EQ(frame->GetPanelCount(), 4);
}

TEST_F(PanelTabsTest, RenameMakesCaptionUniqueAndTrimsTrailingSpaces)
{
    for (int i = 0; i < 3; ++i)
        frame->OpenNewPanel();
    // "Akcje" and "Akcje (1)" are both taken, so the rename below has to go on to "(2)".
    Panel(0)->GetDocument().SetTitle(L"Akcje");
    Panel(1)->GetDocument().SetTitle(L"Akcje (1)");
    TabClientWnd& tabs = frame->GetTabClient();

    tabs.OnLButtonDblClk(2);
    // Text goes to the tab the last double click chose. The trailing spaces must go before the
    // comparison, or "Akcje  " would pass as a caption of its own.
    EXPECT_TRUE(tabs.ReceiveText(L"Akcje  ", true));
    EXPECT_EQ(Panel(2)->GetDocument().GetTitle(), L"Akcje (2)");
    // The title is kept in the document and in the view's window text; a rename has to change
    // both.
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

    // Parent folder dots, blanks only, a path separator and an empty text; each round starts from
    // a fresh double click.
    for (const std::wstring text : {L"..", L"   ", L"a/b", L""}) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        EXPECT_FALSE(tabs.ValidateText(text));
        tabs.OnLButtonDblClk(1);
        EXPECT_FALSE(tabs.ReceiveText(text, true));
        EXPECT_EQ(Panel(1)->GetDocument().GetTitle(), L"Ekran 2");
    }
    // Four texts, each refused once by ValidateText and once by ReceiveText, give 4 * 2 = 8
    // messages.
    EXPECT_EQ(errors.size(), 8u);
    EXPECT_FALSE(errors.front().empty());
}

TEST_F(PanelTabsTest, NewWindowTabOffersNoRenameNorMenu)
{
    frame->OpenNewPanel();
    frame->OpenNewPanel();
    TabClientWnd& tabs = frame->GetTabClient();
    // Two panels and the new-window tab after them, which makes index 2 the new-window tab below.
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
    // Tab 0 is an ordinary panel's tab, so only the lock can make it refuse a rename.
    EXPECT_FALSE(tabs.IsRenamableTab(0));
    EXPECT_FALSE(tabs.OnBeforeItemClick());
}

TEST_F(PanelTabsTest, ContextMenuEnablesMovesByPosition)
{
    frame->OpenNewPanel();
    frame->OpenNewPanel();
    TabClientWnd& tabs = frame->GetTabClient();
    // Tells whether the command is enabled in the tab's menu. An id that is not in the menu fails
    // the test, so it cannot pass for a grayed item where false is expected.
    const auto state = [&](int tab, unsigned id) {
        for (const MenuItem& item : tabs.BuildContextMenu(tab, frame->GetPanelCount()))
            if (item.id == id)
                return !item.grayed;
        ADD_FAILURE() << "no item " << id;
        return false;
    };
    // Tabs at the top: left and right.
    EXPECT_TRUE(state(0, 33696));
    // 33696 moves a tab right and 33695 left, so with two panels each end lacks one of them.
    EXPECT_FALSE(state(1, 33696));
    EXPECT_FALSE(state(0, 33695));
    EXPECT_TRUE(state(1, 33695));
    EXPECT_TRUE(state(0, 33691));
    // Position 1 is the strip down the left side, where 33694 moves a tab down in place of right.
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
    // With one panel left the close buttons are hidden, and a WM_CLOSE sent straight to the panel
    // is refused as well.
    EXPECT_NE(frame->GetTabClient().GetFlags() & TabClientWnd::kFlagHideClose, 0u);
    Panel(0)->SendMessage(WM_CLOSE);
    EXPECT_EQ(frame->GetPanelCount(), 1);

    frame->OpenNewPanel();
    EXPECT_EQ(frame->GetTabClient().GetFlags() & TabClientWnd::kFlagHideClose, 0u);
    // 33691 is the menu's close command; it removes the first panel and the count falls back to
    // one.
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
    // Exactly one activation: a second one during the same panel switch would fail here too.
    EXPECT_EQ(chart->activations, 1);
}

TEST_F(PanelTabsTest, ModuleWindowsAreBroughtWithinReach)
{
    frame->MoveWindow(CRect{0, 0, 1000, 800});
    PanelView* view = frame->OpenNewPanel();
    PanelFrame* panel = Panel(0);
    CRect client = view->GetClientRect();
    view->ClientToScreen(client);
    // The chart's place is in view coordinates; taking off the view's screen offset puts its left
    // edge at 2500 on the screen, far beyond the 1000 wide main window.
    ChartLikeWnd* chart = AddChart(&frame->module, view, L"W", {2500 - client.left, 10, 2600 - client.left, 110});
    panel->SetMaxTrackSize({1936, 1100});
    PanelFrame::BringModuleWindowsIntoView(*view, *panel, frame->GetMainWindowRect());
    // The limit is the largest track width, not the present window width: 1936 - 60 = 1876 leaves
    // 60 pixels of the chart within reach. It is moved, not resized.
    EXPECT_EQ(chart->GetWindowRect().left - frame->GetMainWindowRect().left, 1876);
    EXPECT_EQ(chart->GetWindowRect().Width(), 100);
}

// The strip as a window: input by where its tabs are drawn.
class TabStripTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // A fixed size at the screen's origin, which the literal points and rectangles of the
        // tests below rely on.
        frame->MoveWindow(CRect{0, 0, 1000, 700});
    }
    TabClientWnd& Tabs() const { return frame->GetTabClient(); }
    // The index counts the new-window tab too, after the last panel; an index beyond it throws
    // from at().
    CPoint TabCentre(int index) const
    {
        const CRect rect = Tabs().GetTabRects().at(static_cast<std::size_t>(index));
        return {rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
    }
    void Mouse(unsigned message, CPoint point) { Tabs().SendMessage(message, 0, MakeLParam(point.x, point.y)); }
    // The press alone, without a release: the strip acts on the button going down.
    void Click(int index) { Mouse(WM_LBUTTONDOWN, TabCentre(index)); }
    void Type(const std::wstring& text)
    {
        for (wchar_t c : text)
            Tabs().SendMessage(WM_CHAR, static_cast<WParam>(c));
    }
    void Key(unsigned key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            Tabs().SendMessage(WM_KEYDOWN, key);
    }
};

TEST_F(TabStripTest, ClicksSelectPanelsAndTheNewWindowTabOpensOne)
{
    frame->OpenNewPanel();
    frame->OpenNewPanel();
    ASSERT_EQ(Tabs().GetActiveItem(), Panel(1));

    Click(0);
    EXPECT_EQ(Tabs().GetActiveItem(), Panel(0));
    EXPECT_EQ(frame->GetActivePanelView(), Panel(0)->GetActiveView());

    // With two panels open, index 2 is the new-window tab; once the third is there it moves to
    // index 3.
    Click(2);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ekran 1", L"Ekran 2", L"Ekran 3"}));
    EXPECT_EQ(Tabs().GetActiveItem(), Panel(2));

    // Beside the tabs nothing happens; while a style is edited neither
    // switching nor a new panel.
    Mouse(WM_LBUTTONDOWN, {990, TabCentre(0).y});
    EXPECT_EQ(Tabs().GetActiveItem(), Panel(2));
    Tabs().SetLock(true);
    Click(0);
    Click(3);
    EXPECT_EQ(Tabs().GetActiveItem(), Panel(2));
    EXPECT_EQ(frame->GetPanelCount(), 3);
}

TEST_F(TabStripTest, DoubleClickRenamesInPlace)
{
    frame->OpenNewPanel();
    frame->OpenNewPanel();
    std::vector<std::wstring> errors;
    Tabs().SetShowError([&](const std::wstring& text) { errors.push_back(text); });

    // The new-window tab has no editor.
    Mouse(WM_LBUTTONDBLCLK, TabCentre(2));
    EXPECT_EQ(Tabs().GetRenameIndex(), -1);

    Mouse(WM_LBUTTONDBLCLK, TabCentre(1));
    ASSERT_EQ(Tabs().GetRenameIndex(), 1);
    EXPECT_EQ(Tabs().GetEditText(), L"Ekran 2");
    // The caret starts at the end, and "Ekran 2" has seven characters, so seven backspaces empty
    // the editor.
    Key(VK_BACK, 7);
    Type(L"Ekran 1  ");
    Key(VK_RETURN);
    EXPECT_EQ(Tabs().GetRenameIndex(), -1);
    // The trailing spaces are dropped and "Ekran 1" is taken by the first tab, hence the "(1)".
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ekran 1", L"Ekran 1 (1)"}));

    // A refused name keeps the editor open with the error; Escape abandons it.
    Mouse(WM_LBUTTONDBLCLK, TabCentre(0));
    Key(VK_BACK, 7);
    Type(L"..");
    Key(VK_RETURN);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(Tabs().GetRenameIndex(), 0);
    Key(VK_ESCAPE);
    EXPECT_EQ(Tabs().GetRenameIndex(), -1);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ekran 1", L"Ekran 1 (1)"}));

    // Ctrl+A selects the whole name: the next key replaces it.
    Mouse(WM_LBUTTONDBLCLK, TabCentre(1));
    // The chord goes through the loop's Dispatch, unlike Key(), with Ctrl held from its own key
    // message until its release.
    loop.Dispatch(Msg{Tabs().GetSafeHwnd(), WM_KEYDOWN, VK_CONTROL, 0});
    loop.Dispatch(Msg{Tabs().GetSafeHwnd(), WM_KEYDOWN, 'A', 0});
    loop.Dispatch(Msg{Tabs().GetSafeHwnd(), WM_KEYUP, VK_CONTROL, 0});
    EXPECT_TRUE(Tabs().IsEditTextSelected());
    Type(L"Akcje");
    EXPECT_EQ(Tabs().GetEditText(), L"Akcje");
    Key(VK_RETURN);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ekran 1", L"Akcje"}));
    Mouse(WM_LBUTTONDBLCLK, TabCentre(1));
    loop.Dispatch(Msg{Tabs().GetSafeHwnd(), WM_KEYDOWN, VK_CONTROL, 0});
    loop.Dispatch(Msg{Tabs().GetSafeHwnd(), WM_KEYDOWN, 'A', 0});
    loop.Dispatch(Msg{Tabs().GetSafeHwnd(), WM_KEYUP, VK_CONTROL, 0});
    // One backspace clears the whole selected name, where an unselected one would lose a single
    // character.
    Key(VK_BACK);
    EXPECT_EQ(Tabs().GetEditText(), L"");
    Key(VK_ESCAPE);

    // A press on another tab abandons an open rename too.
    Mouse(WM_LBUTTONDBLCLK, TabCentre(0));
    Type(L"x");
    Click(1);
    EXPECT_EQ(Tabs().GetRenameIndex(), -1);
    EXPECT_EQ(Panel(0)->GetDocument().GetTitle(), L"Ekran 1");
}

TEST_F(TabStripTest, RightClickShowsTheMenuAtTheScreenPointOfTheClick)
{
    frame->OpenNewPanel();
    frame->OpenNewPanel();
    // Away from the origin, client and screen points differ, so a click point passed on
    // unconverted would be noticed.
    frame->MoveWindow(CRect{100, 50, 1100, 750});
    std::optional<CPoint> shownAt;
    Tabs().SetTrackPopup([&](const std::vector<MenuItem>&, CPoint point) {
        shownAt = point;
        return 33692u;
    });
    const CPoint click = TabCentre(0);
    Mouse(WM_RBUTTONDOWN, click);
    Mouse(WM_RBUTTONUP, click);
    ASSERT_TRUE(shownAt);
    CPoint expected = click;
    Tabs().ClientToScreen(expected);
    EXPECT_EQ(*shownAt, expected);
    // The command the popup returned, 33692, is carried out: it opens the rename of the clicked
    // tab.
    EXPECT_EQ(Tabs().GetRenameIndex(), 0);

    // None on the new-window tab.
    shownAt.reset();
    Mouse(WM_RBUTTONUP, TabCentre(2));
    EXPECT_FALSE(shownAt);
}

TEST_F(TabStripTest, StripTakesItsSideOfThePanelArea)
{
    struct Case {
        unsigned position;
        CRect strip;
        CRect panels;
    };
    // Strip and panels together fill the 1000 by 700 client area without overlap: 28 high along
    // the top or bottom, 160 wide at either side.
    const Case cases[] = {
        {0, {0, 0, 1000, 28}, {0, 28, 1000, 700}},
        {1, {0, 0, 160, 700}, {160, 0, 1000, 700}},
        {2, {0, 672, 1000, 700}, {0, 0, 1000, 672}},
        {3, {840, 0, 1000, 700}, {0, 0, 840, 700}},
    };
    frame->OpenNewPanel();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.position);
        frame->MoveScreenTabs(test.position);
        EXPECT_EQ(Tabs().GetWindowRect(), test.strip);
        EXPECT_EQ(frame->GetMdiClient().GetWindowRect(), test.panels);
        EXPECT_EQ(Panel(0)->GetWindowRect(), test.panels);
        // Every tab lies inside the strip.
        const CRect client = Tabs().GetClientRect();
        for (const CRect& tab : Tabs().GetTabRects())
            EXPECT_TRUE(tab.left >= 0 && tab.top >= 0 && tab.right <= client.right && tab.bottom <= client.bottom);
    }
}

} // namespace
