/*
 * Runs popup menus, galleries in them and drop-downs filled by a manager through whole sequences
 * of input, on a screen of fixed size. The fixtures build a frame with a toolbar and a menu, and
 * the derived ones add a gallery or a managed drop-down. Input is dispatched straight to a window
 * and acts at once, while picked commands reach the frame when the loop is pumped. Tests therefore
 * check open windows and gallery notices directly, but pump before they look at the frame's
 * commands.
 */
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/GalleryScrollBar.h"
#include "platform/kit/GalleryView.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/ManagedPopupBar.h"
#include "platform/kit/MultiMonitor.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/PopupPlacement.h"
#include "platform/kit/PopupWindowManager.h"
#include "platform/kit/RibbonBar.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The message map below uses ranges of these ids, so their order matters: 100 to 105 and 107 to
// 108 are handled, and kNoHandler sits in the gap.
constexpr unsigned kOpen = 100, kSave = 101, kPrint = 102, kExport = 103, kCsv = 104, kXml = 105, kNoHandler = 106,
                   kColours = 107, kMore = 108;

// Work area of the test screen: 1000 x 700 with a 40-pixel panel at the
// bottom.
constexpr CRect kWorkArea{0, 0, 1000, 660};

TEST(PopupPlacement, BelowFlipsAtTheWorkAreaEdgesWithoutClamping)
{
    struct Case {
        const char* what;
        CRect anchor;
        CSize size;
        CPoint expected;
    };
    // A popup that just touches an edge flips already. Below an anchor ending at 320, a height of
    // 339 ends at 659 and stays; 340 reaches 660, so it goes above, at 300 - 340 = -40. Across,
    // 700 + 299 stays, while a width of 300 reaches 1000 and is aligned to the anchor's right
    // edge, at 740 - 300 = 440.
    const Case cases[] = {
        {"room everywhere: below, left-aligned", {100, 100, 140, 120}, {200, 300}, {100, 120}},
        {"one pixel short of the bottom: below", {100, 300, 140, 320}, {200, 339}, {100, 320}},
        {"exactly reaching the bottom: above", {100, 300, 140, 320}, {200, 340}, {100, -40}},
        {"past the bottom: above, not pulled back on screen", {100, 500, 140, 520}, {200, 600}, {100, -100}},
        {"one pixel short of the right edge: left-aligned", {700, 100, 740, 120}, {299, 100}, {700, 120}},
        {"exactly reaching the right edge: right-aligned", {700, 100, 740, 120}, {300, 100}, {440, 120}},
        {"bottom-right corner: above and right-aligned", {900, 600, 980, 630}, {250, 200}, {730, 400}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(PopupPlacement::Below(each.anchor, each.size, kWorkArea), each.expected) << each.what;
}

TEST(PopupPlacement, BesideFlipsToTheLeftAndUpwards)
{
    // Beside an item the popup starts at its right edge and top. In the second case 850 + 150
    // reaches 1000, so it goes to the left, at 700 - 150. In the third 500 + 160 reaches 660, so
    // the bottoms are aligned, at 522 - 160 = 362.
    EXPECT_EQ(PopupPlacement::Beside({100, 100, 300, 122}, {150, 200}, kWorkArea), (CPoint{300, 100}));
    EXPECT_EQ(PopupPlacement::Beside({700, 100, 850, 122}, {150, 200}, kWorkArea), (CPoint{550, 100}));
    EXPECT_EQ(PopupPlacement::Beside({100, 500, 300, 522}, {150, 160}, kWorkArea), (CPoint{300, 362}));
}

// A frame that handles every command but kNoHandler and keeps what came.
class Frame : public Wnd {
public:
    void OnCommandId(unsigned id) { commands.push_back(id); }
    // Enables whatever it is asked about, so an item found disabled is one the frame has no entry
    // for.
    void OnUpdateAny(CmdUI* ui) { ui->Enable(true); }
    DECLARE_MESSAGE_MAP()

public:
    std::vector<unsigned> commands;
    std::vector<unsigned> keys;
    // Notifications as (code, id), with the gallery's selection when sent.
    std::vector<std::pair<int, unsigned>> notices;
    std::vector<int> noticeSelections;

protected:
    bool OnNotify(WParam /*wParam*/, LParam lParam, LResult* /*result*/) override
    {
        const auto* header = reinterpret_cast<const ControlNotifyHeader*>(lParam);
        notices.emplace_back(header->code, header->idFrom);
        const auto* gallery = dynamic_cast<const ControlGallery*>(header->control);
        // The selection is read while the notice is being sent, as it may change afterwards. -2
        // marks a sender that is no gallery, distinct from -1 for a gallery with nothing selected.
        noticeSelections.push_back(gallery ? gallery->GetSelectedItem() : -2);
        return true;
    }
    // Records the keys that get past an open popup to the window they were sent to.
    void OnKeyDown(unsigned key, unsigned, unsigned) override { keys.push_back(key); }
};

BEGIN_MESSAGE_MAP(Frame, Wnd)
E::CommandRange<&ThisClass::OnCommandId>(kOpen, kXml),
E::CommandRange<&ThisClass::OnCommandId>(kColours, kMore),
E::UpdateCommandUIRange<&ThisClass::OnUpdateAny>(kOpen, kXml),
E::UpdateCommandUIRange<&ThisClass::OnUpdateAny>(kColours, kMore),
END_MESSAGE_MAP()

// A frame at (50, 40) with a toolbar holding a popup button; its menu has
// "Otwórz", "Zapisz", a sub-menu "Eksport" (CSV, XML), "Drukuj" after a
// separator and an item nobody handles.
struct PopupFixture : testing::Test {
    // Declared first so that it outlives the windows. The bars come after the frame they point to
    // and are destroyed before it.
    UILoop loop{UILoop::TimeSource::Manual};
    Frame frame;
    CommandBars bars{&frame};
    CommandBar* toolbar = nullptr;
    ControlPopup* button = nullptr;
    PopupBar* menu = nullptr;
    PopupBar* exportMenu = nullptr;

    void SetUp() override
    {
        // Placement is checked to the pixel, so the work area must not come from the real screen.
        MultiMonitor::SetWorkAreaSource([](const CRect&) { return kWorkArea; });
        ASSERT_TRUE(frame.Create(L"Valmoro", WS_VISIBLE, {50, 40, 850, 640}));
        toolbar = bars.Add<CommandBar>(L"Pasek", BarPosition::Top);
        ASSERT_TRUE(toolbar);
        bars.RecalcLayout(frame.GetClientRect());
        button = static_cast<ControlPopup*>(toolbar->GetControls().Add(ControlType::Popup, kMore));
        button->SetCaption(L"Plik");
        // The button takes ownership of the popup; the pointers kept here are borrowed and stay
        // good while the button lives.
        menu = static_cast<PopupBar*>(button->SetCommandBar(std::make_unique<PopupBar>()));
        Controls& items = menu->GetControls();
        items.Add(ControlType::Button, kOpen)->SetCaption(L"&Otwórz");
        items.Add(ControlType::Button, kSave)->SetCaption(L"&Zapisz\tCtrl+S");
        auto* exportItem = static_cast<ControlPopup*>(items.Add(ControlType::Popup, kExport));
        exportItem->SetCaption(L"&Eksport");
        exportMenu = static_cast<PopupBar*>(exportItem->SetCommandBar(std::make_unique<PopupBar>()));
        exportMenu->GetControls().Add(ControlType::Button, kCsv)->SetCaption(L"CSV");
        exportMenu->GetControls().Add(ControlType::Button, kXml)->SetCaption(L"XML");
        Control* print = items.Add(ControlType::Button, kPrint);
        print->SetCaption(L"&Drukuj...");
        print->SetBeginGroup(true);
        items.Add(ControlType::Button, kNoHandler)->SetCaption(L"Nieobsługiwane");
        // Painted once with text of fixed width, before ButtonRect and the clicks read the
        // toolbar's control places.
        FixedPitchGraphics graphics;
        toolbar->Paint(graphics);
    }
    // The source is shared by the whole process, so it must be taken back or later tests would see
    // this screen.
    void TearDown() override { MultiMonitor::SetWorkAreaSource(nullptr); }

    // A failed ASSERT leaves just this helper; the calling test goes on with its next line.
    void Open() { ASSERT_TRUE(toolbar->OpenPopup(button)); }
    // A message as the window system would bring it to the window.
    void Send(Wnd& window, unsigned message, WParam wParam = 0, LParam lParam = 0)
    {
        loop.Dispatch({window.GetSafeHwnd(), message, wParam, lParam});
    }
    void Click(Wnd& window, CPoint point)
    {
        Send(window, WM_LBUTTONDOWN, 0, MakeLParam(point.x, point.y));
        Send(window, WM_LBUTTONUP, 0, MakeLParam(point.x, point.y));
    }
    // Keys are addressed to the frame even while a popup is open, so the open chain has to catch
    // them on their way.
    void Key(unsigned key) { Send(frame, WM_KEYDOWN, key, MakeLParam(1, 0)); }
    // The centre of the item's row, in the popup's client coordinates.
    static CPoint RowOf(const PopupBar& popup, unsigned id)
    {
        for (const ControlPlace& place : popup.GetControlPlaces())
            if (place.control->GetID() == id)
                return {place.rect.left + place.rect.Width() / 2, place.rect.top + place.rect.Height() / 2};
        // The failure is recorded without stopping the test, and the caller goes on with the point
        // (0, 0).
        ADD_FAILURE() << "no row " << id;
        return {};
    }
    CRect ButtonRect() const
    {
        // The first control on the toolbar, turned into screen coordinates so that it can be
        // compared with window rectangles.
        CRect rect = toolbar->GetControlPlaces().front().rect;
        toolbar->ClientToScreen(rect);
        return rect;
    }
};

TEST_F(PopupFixture, APopupButtonOpensItsMenuBelowItAsAWindowOfItsOwn)
{
    Click(*toolbar, {toolbar->GetControlPlaces().front().rect.left + 3, 10});
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_EQ(PopupBar::GetOpenChain(), menu);
    // No parent but an owner: the popup is a top-level window, so it can reach beyond the frame it
    // belongs to.
    EXPECT_EQ(menu->GetParent(), nullptr);
    EXPECT_EQ(menu->GetOwner(), &frame);
    const CRect rect = menu->GetWindowRect();
    EXPECT_EQ(rect.left, ButtonRect().left);
    EXPECT_EQ(rect.top, ButtonRect().bottom);
    EXPECT_EQ(rect.Width(), menu->CalcPopupSize().cx);
}

TEST_F(PopupFixture, APopupThatWouldReachTheBottomOpensAboveItsButton)
{
    // With the frame at 560 only 100 pixels are left above the bottom of the work area, too few
    // for the menu under its button.
    frame.MoveWindow({50, 560, 850, 1000});
    FixedPitchGraphics graphics;
    toolbar->Paint(graphics);
    Open();
    EXPECT_EQ(menu->GetWindowRect().bottom, ButtonRect().top);
}

TEST_F(PopupFixture, ButtonPressesOutsideTheChainCloseItOtherMouseMessagesDoNot)
{
    struct Case {
        const char* what;
        unsigned message;
        bool closes;
    };
    const Case cases[] = {
        {"left press", WM_LBUTTONDOWN, true},       {"right press", WM_RBUTTONDOWN, true},
        {"middle press", WM_MBUTTONDOWN, true},     {"frame left press", WM_NCLBUTTONDOWN, true},
        {"frame right press", WM_NCRBUTTONDOWN, true}, {"frame middle press", WM_NCMBUTTONDOWN, true},
        {"move", WM_MOUSEMOVE, false},              {"left release", WM_LBUTTONUP, false},
        {"double click", WM_LBUTTONDBLCLK, false},
    };
    for (const Case& each : cases) {
        // Opened afresh for each message, since the case before has closed the menu or it is
        // closed at the end of the round.
        Open();
        // Frame messages carry screen points, the others client points.
        const CPoint point = each.message < WM_MOUSEMOVE ? CPoint{700, 500} : CPoint{650, 460};
        // Both points are the same spot outside the menu: the frame's origin is (50, 40), so (700,
        // 500) on the screen is (650, 460) in the frame.
        Send(frame, each.message, 0, MakeLParam(point.x, point.y));
        EXPECT_EQ(menu->IsOpen(), !each.closes) << each.what;
        PopupBar::CloseOpenChain();
    }
}

TEST_F(PopupFixture, APressInsideTheChainKeepsItOpenAndAPressOnTheButtonOnlyCloses)
{
    Open();
    // Asking for a popup that is open already succeeds and leaves it open.
    ASSERT_TRUE(toolbar->OpenPopup(button));
    // The manual clock is not advanced, so the sub-menu has to open on the move itself.
    Send(*menu, WM_MOUSEMOVE, 0, MakeLParam(RowOf(*menu, kExport).x, RowOf(*menu, kExport).y));
    ASSERT_TRUE(exportMenu->IsOpen()) << "resting on a sub-menu item opens it beside the item";
    EXPECT_EQ(exportMenu->GetWindowRect().left, menu->GetWindowRect().right);
    Send(*exportMenu, WM_LBUTTONDOWN, 0, MakeLParam(5, 5));
    EXPECT_TRUE(menu->IsOpen());

    const CRect anchor = ButtonRect();
    CPoint onButton{anchor.left + 2, anchor.top + 2};
    toolbar->ScreenToClient(onButton);
    // The press counts as one outside the chain and closes it; the same press must not then reach
    // the button as a request to open the menu again.
    Click(*toolbar, onButton);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(exportMenu->IsOpen());
    EXPECT_EQ(PopupBar::GetOpenChain(), nullptr);
}

TEST_F(PopupFixture, EscClosesTheInnermostPopupTheWindowsAndMenuKeysTheChainLettersNothing)
{
    struct Case {
        const char* what;
        unsigned key;
        bool closes;
    };
    const Case cases[] = {{"Esc", VK_ESCAPE, true},
                          {"left Windows key", VK_LWIN, true},
                          {"right Windows key", VK_RWIN, true},
                          {"menu key", VK_APPS, true},
                          {"a letter without an item", 'Q', false},
                          {"Shift", VK_SHIFT, false}};
    for (const Case& each : cases) {
        Open();
        // A key that means nothing to the menu has to leave it open, which is why the letter and
        // Shift are among the cases.
        Key(each.key);
        EXPECT_EQ(menu->IsOpen(), !each.closes) << each.what;
        PopupBar::CloseOpenChain();
    }

    // Three steps down go past Open and Save to the export item, and Right opens its sub-menu.
    Open();
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_RIGHT);
    ASSERT_TRUE(exportMenu->IsOpen());
    Key(VK_ESCAPE);
    EXPECT_FALSE(exportMenu->IsOpen());
    EXPECT_TRUE(menu->IsOpen()) << "Esc in a sub-menu closes only the sub-menu";
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(PopupFixture, APickSendsTheCommandToTheFrameAndClosesTheChain)
{
    Open();
    Click(*menu, RowOf(*menu, kSave));
    EXPECT_FALSE(menu->IsOpen());
    // The menu closes at once, but the command arrives only with the pump.
    loop.PumpUntilIdle();
    EXPECT_EQ(frame.commands, std::vector<unsigned>{kSave});

    Open();
    Send(*menu, WM_MOUSEMOVE, 0, MakeLParam(RowOf(*menu, kExport).x, RowOf(*menu, kExport).y));
    // The move has opened the sub-menu already, so this click must not toggle it shut.
    Click(*menu, RowOf(*menu, kExport));
    ASSERT_TRUE(exportMenu->IsOpen()) << "a click on a sub-menu item keeps it open";
    Click(*exportMenu, RowOf(*exportMenu, kXml));
    EXPECT_FALSE(exportMenu->IsOpen());
    EXPECT_FALSE(menu->IsOpen());

    Open();
    Key(VK_DOWN);
    Key(VK_RETURN);
    Open();
    // D is the letter marked in the caption of the print item, and pressing it picks the item
    // without Enter.
    Key('D');
    loop.PumpUntilIdle();
    // The last two picks were made before a single pump, so this also checks that they arrive in
    // the order they were made.
    EXPECT_EQ(frame.commands, (std::vector<unsigned>{kSave, kXml, kOpen, kPrint}));
}

TEST_F(PopupFixture, TheIdlePassAsksTheFrameSoUnhandledItemsCannotBePicked)
{
    Open();
    // The idle pass asks the frame about each item's state, and kNoHandler, for which nothing
    // answers, ends up disabled.
    loop.PumpUntilIdle();
    const Control* unhandled = menu->GetControls().Find(kNoHandler);
    EXPECT_FALSE(unhandled->GetEnabled());
    EXPECT_TRUE(menu->GetControls().Find(kPrint)->GetEnabled());
    Click(*menu, RowOf(*menu, kNoHandler));
    EXPECT_TRUE(menu->IsOpen());
    loop.PumpUntilIdle();
    EXPECT_TRUE(frame.commands.empty());
}

struct GalleryFixture : PopupFixture {
    ControlGallery* colours = nullptr;

    void SetUp() override
    {
        PopupFixture::SetUp();
        // The last argument is the position: the gallery goes in front of the menu's other items,
        // where the tests look for it.
        colours = static_cast<ControlGallery*>(menu->GetControls().Add(ControlType::Gallery, kColours, 0));
        auto items = bars.CreateItems(kColours);
        items->SetItemSize({40, 20});
        // Item ids run from 10 while indices run from 0, so a mix-up of the two would show.
        for (int i = 0; i < 6; ++i)
            items->AddItem(L"K" + std::to_wstring(i), 10 + i);
        colours->SetItems(items);
        // Three columns beside the scroll bar.
        colours->SetSize({120 + GalleryScrollBar::kWidth, 40});
    }
    // The centre of item `index` of the three-column gallery.
    CPoint ItemCentre(int index) const
    {
        const ControlPlace& place = menu->GetControlPlaces().front();
        // Index 4 is column 1 of row 1, which gives an offset of 40 + 20 = 60 across and 20 + 10 =
        // 30 down.
        return {place.rect.left + 40 * (index % 3) + 20, place.rect.top + 20 * (index / 3) + 10};
    }
};

TEST_F(GalleryFixture, APickSelectsTheItemAndTellsTheFrameWhichGalleryItWas)
{
    Open();
    ASSERT_EQ(menu->GetControlPlaces().front().control, colours);
    Send(*menu, WM_MOUSEMOVE, 0, MakeLParam(ItemCentre(4).x, ItemCentre(4).y));
    Click(*menu, ItemCentre(4));
    EXPECT_EQ(colours->GetSelectedItem(), 4);
    EXPECT_FALSE(menu->IsOpen());
    // The move gives the preview and the click the other two. The click on the item already
    // previewed must not announce it again.
    const std::vector<std::pair<int, unsigned>> expected = {
        {kitNotifyPreviewChange, kColours}, {kitNotifyPreviewApply, kColours}, {kitNotifyExecute, kColours}};
    EXPECT_EQ(frame.notices, expected);
    // Item 4 is already selected when the first notice goes out, so the frame can read it from the
    // gallery at each step.
    EXPECT_EQ(frame.noticeSelections, (std::vector<int>{4, 4, 4}));
    loop.PumpUntilIdle();
    // A gallery reports a pick through notices, and no command follows even after the pump.
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(GalleryFixture, ClosingAfterAPreviewWithoutAPickCancelsThePreview)
{
    Open();
    Send(*menu, WM_MOUSEMOVE, 0, MakeLParam(ItemCentre(1).x, ItemCentre(1).y));
    Send(*menu, WM_MOUSEMOVE, 0, MakeLParam(ItemCentre(2).x, ItemCentre(2).y));
    Key(VK_ESCAPE);
    // Each newly highlighted item is previewed, but a single cancel takes back the lot, however
    // many previews came before.
    const std::vector<std::pair<int, unsigned>> expected = {
        {kitNotifyPreviewChange, kColours}, {kitNotifyPreviewChange, kColours}, {kitNotifyPreviewCancel, kColours}};
    EXPECT_EQ(frame.notices, expected);
}

// The highlight leaving the items, or the popup, is told with no item
// highlighted, so that a preview goes back to the committed value.
TEST_F(GalleryFixture, TheHighlightLeavingTheItemsIsToldWithNoneHighlighted)
{
    colours->SetPreviewCode(kitNotifyStylePreview);
    Open();
    Send(*menu, WM_MOUSEMOVE, 0, MakeLParam(ItemCentre(1).x, ItemCentre(1).y));
    // The pointer leaves the popup, which ends the highlight but must not close the menu.
    Send(*menu, WM_MOUSELEAVE, 0, 0);
    ASSERT_EQ(frame.notices.size(), 2u);
    EXPECT_EQ(frame.notices.back(), (std::pair<int, unsigned>{kitNotifyStylePreview, kColours}));
    EXPECT_EQ(frame.noticeSelections.back(), -1);
    EXPECT_TRUE(menu->IsOpen());
    Send(*menu, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(frame.notices.size(), 2u) << "told once";
}

TEST_F(GalleryFixture, AStyleEditGallerySendsItsPreviewCodeAlsoWhenTheHoverEndsOrThePopupCloses)
{
    colours->SetPreviewCode(kitNotifyStylePreview);
    Open();
    Send(*menu, WM_MOUSEMOVE, 0, MakeLParam(ItemCentre(1).x, ItemCentre(1).y));
    Send(*menu, WM_MOUSELEAVE, 0, 0);
    Send(*menu, WM_MOUSEMOVE, 0, MakeLParam(ItemCentre(2).x, ItemCentre(2).y));
    Key(VK_ESCAPE);
    const std::vector<std::pair<int, unsigned>> expected = {{kitNotifyStylePreview, kColours},
                                                            {kitNotifyStylePreview, kColours},
                                                            {kitNotifyStylePreview, kColours},
                                                            {kitNotifyStylePreview, kColours}};
    EXPECT_EQ(frame.notices, expected);
    // With a preview code of its own the gallery sends no separate cancel: both the end of the
    // hover and Esc repeat the code with -1 selected, and the frame has to read the selection to
    // tell a preview from its end.
    EXPECT_EQ(frame.noticeSelections, (std::vector<int>{1, -1, 2, -1}));
}

TEST_F(PopupFixture, TheCommandBarsCloseTheirOpenPopups)
{
    Open();
    // A second set of bars with no frame, to show that closing is limited to the popups of the
    // bars that were asked.
    CommandBars others{nullptr};
    others.CloseAllPopups();
    EXPECT_TRUE(menu->IsOpen()) << "another frame's bars leave it alone";
    bars.CloseAllPopups();
    EXPECT_FALSE(menu->IsOpen());
}

TEST_F(PopupFixture, ClosingTheFrameTakesTheOpenChainWithIt)
{
    Open();
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_RIGHT);
    // The chain is two popups deep here, and both must go with the frame that owns them, leaving
    // no open chain behind.
    frame.DestroyWindow();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(exportMenu->IsOpen());
    EXPECT_EQ(PopupBar::GetOpenChain(), nullptr);
}

// A manager whose window is a 200 x 90 panel; it claims a screen area
// outside the drop-down, as one with a sub-popup open does.
class PanelManager : public PopupWindowManager, public IEventObserver {
public:
    bool CreateWindowObj(Wnd* parent) override
    {
        // Counts the requests, including those answered with a window that exists already.
        ++created;
        // A panel that still has its window is used as it is; creating it twice would fail or
        // leave a window behind.
        if (panel.GetSafeHwnd() != WndHandle{})
            return true;
        return panel.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 200, 90}, parent);
    }
    Wnd* GetWindowObj() override { return &panel; }
    void UpdateWindowObjData() override { ++updates; }
    IEventObserver* GetWindowEventObserver() override { return this; }
    bool OnMouseHitTest(CPoint point) override { return claimed.PtInRect(point); }
    bool IsForwardingKeyHookToNextHookRequired() override { return forwarding; }
    void OnWindowPoped() override { ++poped; }
    void OnRibbonPopupControlCreated(RibbonControlPopupEx* made) override { control = made; }
    void OnPopupClosed() override { ++closed; }

    Wnd panel;
    int created = 0, updates = 0, poped = 0, closed = 0;
    // In screen coordinates, like the points passed to OnMouseHitTest.
    CRect claimed{900, 0, 1000, 100};
    bool forwarding = false;
    RibbonControlPopupEx* control = nullptr;
};

struct ManagedPopupFixture : PopupFixture {
    // Shared with the control made below, so the counters can be read here while the control uses
    // the manager.
    std::shared_ptr<PanelManager> manager = std::make_shared<PanelManager>();
    RibbonControlPopupEx* more = nullptr;
    ManagedPopupBar* dropDown = nullptr;

    void SetUp() override
    {
        PopupFixture::SetUp();
        // The toolbar owns the control; this pointer is borrowed. The control brings its own
        // drop-down, which is fetched from it rather than set.
        more = static_cast<RibbonControlPopupEx*>(
            toolbar->GetControls().Add(std::make_unique<RibbonControlPopupEx>(manager), kColours));
        more->SetCaption(L"Więcej opcji");
        dropDown = static_cast<ManagedPopupBar*>(more->GetCommandBar());
        FixedPitchGraphics graphics;
        toolbar->Paint(graphics);
    }
    void OpenMore() { ASSERT_TRUE(toolbar->OpenPopup(more)); }
};

TEST_F(ManagedPopupFixture, TheDropDownHoldsTheManagersWindowAndRefreshesItAtEveryOpening)
{
    EXPECT_EQ(manager->control, more);
    OpenMore();
    ASSERT_TRUE(dropDown->IsOpen());
    // The manager's panel becomes a child of the drop-down, which takes exactly the panel's size,
    // 200 x 90, with nothing added for a border.
    EXPECT_EQ(manager->panel.GetParent(), dropDown);
    EXPECT_EQ(dropDown->GetWindowRect().Width(), 200);
    EXPECT_EQ(dropDown->GetWindowRect().Height(), 90);
    EXPECT_EQ(manager->poped, 1);
    // Closing is reported to the manager once, and the second opening asks for the window and
    // refreshes its data again.
    more->ClosePopupBar(true);
    EXPECT_FALSE(dropDown->IsOpen());
    EXPECT_EQ(manager->closed, 1);
    OpenMore();
    EXPECT_EQ(manager->created, 2) << "the window went with the drop-down, so it is made again";
    EXPECT_EQ(manager->updates, 2);
}

TEST_F(ManagedPopupFixture, APressInTheAreaTheManagerClaimsKeepsTheDropDownOpen)
{
    OpenMore();
    // Frame messages carry screen points, so x = 950 lies in the claimed area from 900 to 1000 and
    // x = 850 outside it.
    Send(frame, WM_NCLBUTTONDOWN, 0, MakeLParam(950, 50));
    EXPECT_TRUE(dropDown->IsOpen());
    Send(frame, WM_NCLBUTTONDOWN, 0, MakeLParam(850, 50));
    EXPECT_FALSE(dropDown->IsOpen());
}

TEST_F(ManagedPopupFixture, KeysReachTheFocusedWindowEscClosesUnlessTheManagerForwardsKeys)
{
    OpenMore();
    Key('A');
    EXPECT_EQ(frame.keys, std::vector<unsigned>{'A'});
    // While the manager asks for keys to be passed on, Esc goes to the focused window instead of
    // closing the drop-down.
    manager->forwarding = true;
    Key(VK_ESCAPE);
    EXPECT_TRUE(dropDown->IsOpen());
    manager->forwarding = false;
    Key(VK_ESCAPE);
    EXPECT_FALSE(dropDown->IsOpen());
    // Two of the three keys arrive: the letter and the forwarded Esc.
    EXPECT_EQ(frame.keys, (std::vector<unsigned>{'A', VK_ESCAPE})) << "the Esc that closed it goes no further";
}

TEST_F(ManagedPopupFixture, TheDropDownFollowsItsWindowGrowingAndShrinkingWhileShown)
{
    OpenMore();
    const CRect opened = dropDown->GetWindowRect();
    manager->panel.MoveWindow({0, 0, 200, 150});
    // Moving the panel does not resize the drop-down here by itself; the test reports the change,
    // and the top left corner has to stay where it was.
    dropDown->OnPopupBarChildSizeChanged();
    EXPECT_EQ(dropDown->GetWindowRect(), (CRect{opened.left, opened.top, opened.left + 200, opened.top + 150}));
    manager->panel.MoveWindow({0, 0, 200, 60});
    dropDown->OnPopupBarChildSizeChanged();
    EXPECT_EQ(dropDown->GetWindowRect().Height(), 60);
    // Too tall for the space below the button: it opens above it instead.
    manager->panel.MoveWindow({0, 0, 200, kWorkArea.bottom - ButtonRect().bottom + 10});
    dropDown->OnPopupBarChildSizeChanged();
    EXPECT_EQ(dropDown->GetWindowRect().bottom, ButtonRect().top);
}

TEST(RibbonSystemMenu, TheApplicationButtonOpensItsMenuBelowIt)
{
    UILoop loop{UILoop::TimeSource::Manual};
    Frame frame;
    ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {0, 0, 800, 600}));
    CommandBars bars{&frame};
    RibbonBar* ribbon = bars.Add<RibbonBar>(L"The Ribbon", BarPosition::Top);
    ControlPopup* button = ribbon->AddSystemButton(33);
    button->GetCommandBar()->GetControls().Add(ControlType::Button, kOpen)->SetCaption(L"Otwórz pulpit");
    // In the ribbon's client coordinates. The frame is at (0, 0) with the ribbon at its top, so
    // the same numbers can be compared with the menu's screen position.
    const CRect rect = ribbon->GetSystemButtonRect();
    loop.Dispatch({ribbon->GetSafeHwnd(), WM_LBUTTONDOWN, 0, MakeLParam(rect.left + 5, rect.top + 5)});
    auto* menu = static_cast<PopupBar*>(button->GetCommandBar());
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->GetWindowRect().top, rect.bottom);
    EXPECT_EQ(menu->GetWindowRect().left, rect.left);
    EXPECT_EQ(menu->GetOwnerControl(), button);
}

} // namespace

// The menu with, first, a gallery of 30 items of 40 x 20 in three columns
// beside its scroll bar: ten rows (200 pixels) of which three (60) show.
struct ScrollingGalleryFixture : PopupFixture {
    static constexpr int kRowHeight = 20;
    // The greatest offset: the height of all the rows less the part that shows, 140.
    static constexpr int kLastRowScroll = 200 - 60;
    ControlGallery* gallery = nullptr;
    std::shared_ptr<ControlGalleryItems> items;

    void SetUp() override
    {
        PopupFixture::SetUp();
        gallery = static_cast<ControlGallery*>(menu->GetControls().Add(ControlType::Gallery, kColours, 0));
        items = bars.CreateItems(kColours);
        items->SetItemSize({40, kRowHeight});
        for (int i = 0; i < 30; ++i)
            items->AddItem(L"K" + std::to_wstring(i), 10 + i);
        gallery->SetItems(items);
        gallery->SetSize({120 + GalleryScrollBar::kWidth, 60});
        gallery->ShowScrollBar(true);
    }
    const CRect& GalleryRect() const { return menu->GetControlPlaces().front().rect; }
    // Worked out anew at each call, so it shows the scroll position of that moment; a copy kept
    // from earlier does not follow.
    GalleryScrollBar Bar() const { return GalleryView(*gallery, GalleryRect()).GetScrollBar(); }
    static CPoint Centre(const CRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }
    void Wheel(int delta)
    {
        CPoint at = Centre(GalleryRect());
        // Unlike the other mouse messages sent to the menu, the wheel carries a screen point.
        menu->ClientToScreen(at);
        // The delta travels in the high word; the cast keeps the bits of a negative one.
        Send(*menu, WM_MOUSEWHEEL, MakeWParam(0, static_cast<unsigned short>(delta)), MakeLParam(at.x, at.y));
    }
};

TEST_F(ScrollingGalleryFixture, TheWheelTheKeysAndTheScrollBarScrollByRowsBetweenTheFirstAndTheLastRow)
{
    enum class Do { Wheel, Keys, ClickUpArrow, ClickDownArrow, ClickPageAbove, ClickPageBelow };
    struct Case {
        const char* what;
        int start;
        Do action;
        std::vector<int> values; // wheel deltas or keys
        int expected;
    };
    // Moving by keys scrolls just enough to show the selected row. The first Down enters on item
    // 0, so five of them reach row 4, which ends at 100: 100 - 60 = 40. Page Down goes three rows
    // on, to row 3 ending at 80, which gives 20. A wheel step of 30, a quarter of a notch, still
    // moves one whole row.
    const Case cases[] = {
        {"a notch down: one row", 0, Do::Wheel, {-WHEEL_DELTA}, kRowHeight},
        {"three notches down: three rows", 0, Do::Wheel, {-3 * WHEEL_DELTA}, 3 * kRowHeight},
        {"a fine wheel step still moves a row", 0, Do::Wheel, {-30}, kRowHeight},
        {"a notch up from the second row", 2 * kRowHeight, Do::Wheel, {WHEEL_DELTA}, kRowHeight},
        {"up at the first row stays", 0, Do::Wheel, {WHEEL_DELTA}, 0},
        {"down at the last row stays", kLastRowScroll, Do::Wheel, {-WHEEL_DELTA}, kLastRowScroll},
        {"many notches stop at the last row", 0, Do::Wheel, {-20 * WHEEL_DELTA}, kLastRowScroll},
        {"down arrow: one row", 0, Do::ClickDownArrow, {}, kRowHeight},
        {"up arrow: one row", 2 * kRowHeight, Do::ClickUpArrow, {}, kRowHeight},
        {"up arrow at the first row stays", 0, Do::ClickUpArrow, {}, 0},
        {"below the thumb: a page", 0, Do::ClickPageBelow, {}, 60},
        {"above the thumb: a page back", kLastRowScroll, Do::ClickPageAbove, {}, kLastRowScroll - 60},
        {"Down enters on the first item", 40, Do::Keys, {VK_DOWN}, 0},
        {"Down row by row shows the selected row", 0, Do::Keys, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}, 40},
        {"End shows the last row", 0, Do::Keys, {VK_DOWN, VK_END}, kLastRowScroll},
        {"Home goes back to the first", 0, Do::Keys, {VK_DOWN, VK_END, VK_HOME}, 0},
        {"Page Down: the item a page lower", 0, Do::Keys, {VK_DOWN, VK_NEXT}, kRowHeight},
        {"Right along a row does not scroll", 0, Do::Keys, {VK_DOWN, VK_RIGHT, VK_RIGHT}, 0},
        {"Down past the last row leaves the gallery", 0, Do::Keys, {VK_DOWN, VK_END, VK_DOWN}, kLastRowScroll},
    };
    for (const Case& each : cases) {
        Open();
        // Set after opening, because opening can itself scroll the gallery to its checked item.
        gallery->SetScrollPos(each.start);
        // Taken after the start position is set, since the parts above and below the thumb depend
        // on where the thumb is.
        const GalleryScrollBar bar = Bar();
        switch (each.action) {
        case Do::Wheel:
            for (int delta : each.values)
                Wheel(delta);
            break;
        case Do::Keys:
            for (int key : each.values)
                Key(static_cast<unsigned>(key));
            break;
        case Do::ClickUpArrow:
            Click(*menu, Centre(bar.GetArrowRect(true)));
            break;
        case Do::ClickDownArrow:
            Click(*menu, Centre(bar.GetArrowRect(false)));
            break;
        case Do::ClickPageAbove:
            Click(*menu, Centre(bar.GetPageRect(true)));
            break;
        case Do::ClickPageBelow:
            Click(*menu, Centre(bar.GetPageRect(false)));
            break;
        }
        EXPECT_EQ(gallery->GetScrollPos(), each.expected) << each.what;
        EXPECT_TRUE(menu->IsOpen()) << each.what << ": scrolling picks nothing";
        // Closed before the next case, so that the key sequences again begin with nothing
        // highlighted.
        menu->ClosePopup();
    }
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(ScrollingGalleryFixture, TheKeysMoveTheSelectionAcrossRowsAndLeaveAtTheEnds)
{
    Open();
    Key(VK_DOWN);
    EXPECT_EQ(menu->GetHotControl(), gallery);
    EXPECT_EQ(gallery->GetSelectedItem(), 0);
    // Right goes to item 1, and Down from there to 1 + 3 = 4, the same column one row lower.
    Key(VK_RIGHT);
    Key(VK_DOWN);
    EXPECT_EQ(gallery->GetSelectedItem(), 4) << "the item below, not the next";
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_NE(menu->GetHotControl(), gallery) << "up from the first row leaves for the menu's last row";
    // Leaving the gallery clears its selection, so it is not left highlighted beside the menu's
    // own row.
    EXPECT_EQ(gallery->GetSelectedItem(), -1);
    // Down from the menu's last row wraps to its first entry, the gallery, and enters on the first
    // item again.
    Key(VK_DOWN);
    EXPECT_EQ(gallery->GetSelectedItem(), 0);
    Key(VK_END);
    Key(VK_RETURN);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(frame.notices.back(), (std::pair<int, unsigned>{kitNotifyExecute, kColours}));
    // End went to the last of the 30 items, and Enter picked it.
    EXPECT_EQ(frame.noticeSelections.back(), 29);
}

TEST_F(ScrollingGalleryFixture, DraggingTheThumbScrollsInProportionAndTheReleasePicksNothing)
{
    Open();
    const CRect thumb = Bar().GetThumbRect();
    ASSERT_FALSE(thumb.IsRectEmpty());
    // A point inside the thumb, not at its edge: the drag has to count from where the thumb was
    // grabbed and not jump to the pointer.
    const CPoint grab{thumb.left + 3, thumb.top + 2};
    Send(*menu, WM_LBUTTONDOWN, 0, MakeLParam(grab.x, grab.y));
    // Half the thumb's travel down, then far below the popup.
    const CRect arrows{0, Bar().GetArrowRect(true).bottom, 0, Bar().GetArrowRect(false).top};
    // The thumb moves between the two arrows, so its travel is that space less its own height.
    // Half of it stands for half the scroll range, 70 of 140.
    const int travel = arrows.Height() - thumb.Height();
    Send(*menu, WM_MOUSEMOVE, 0, MakeLParam(grab.x, grab.y + travel / 2));
    EXPECT_EQ(gallery->GetScrollPos(), kLastRowScroll / 2);
    // The drag goes on with the pointer outside the popup and stops at the last row.
    Send(*menu, WM_MOUSEMOVE, 0, MakeLParam(grab.x, grab.y + 500));
    EXPECT_EQ(gallery->GetScrollPos(), kLastRowScroll);
    Send(*menu, WM_LBUTTONUP, 0, MakeLParam(grab.x, grab.y + 500));
    // A release outside would be a likely moment to close or pick, and after a drag it must do
    // neither.
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(frame.notices.empty());
}

TEST_F(ScrollingGalleryFixture, ItemsThatFitDoNotScrollAndTheCheckedItemShowsOnOpening)
{
    // Six items make two rows, 40 pixels in a gallery of 60, so there is nothing to scroll.
    items->RemoveAll();
    for (int i = 0; i < 6; ++i)
        items->AddItem(L"K" + std::to_wstring(i), 10 + i);
    Open();
    EXPECT_FALSE(Bar().IsEnabled());
    EXPECT_TRUE(Bar().GetThumbRect().IsRectEmpty());
    // The wheel, the arrow and the keys are tried in turn, and the offset must still be 0 after
    // them.
    Wheel(-WHEEL_DELTA);
    Click(*menu, Centre(Bar().GetArrowRect(false)));
    Key(VK_DOWN);
    Key(VK_END);
    EXPECT_EQ(gallery->GetScrollPos(), 0);
    menu->ClosePopup();

    for (int i = 6; i < 30; ++i)
        items->AddItem(L"K" + std::to_wstring(i), 10 + i);
    // The item is named by its id: 26 is index 16, in row 16 / 3 = 5. That row ends at 6 x 20 =
    // 120, which needs an offset of 60.
    gallery->SetCheckedItem(10 + 16); // row 5 of 10
    Open();
    EXPECT_EQ(gallery->GetScrollPos(), 6 * kRowHeight - 60) << "scrolled just enough to show it";
}

TEST_F(ScrollingGalleryFixture, APopupTallerThanTheWorkAreaShortensItsGalleryWhichThenScrolls)
{
    gallery->SetSize({120 + GalleryScrollBar::kWidth, 0}); // as tall as its ten rows
    Open();
    // The height with room to spare, kept to work out below how much has to be cut.
    const int fullHeight = menu->GetWindowRect().Height();
    ASSERT_GE(GalleryRect().Height(), 200);
    EXPECT_FALSE(Bar().IsEnabled());
    menu->ClosePopup();

    // A screen 250 pixels high replaces the fixture's, and TearDown takes it back.
    MultiMonitor::SetWorkAreaSource([](const CRect&) { return CRect{0, 0, 1000, 250}; });
    Open();
    EXPECT_EQ(menu->GetWindowRect().Height(), 250);
    // The whole excess comes off the gallery, while the menu's other rows keep their height.
    EXPECT_EQ(GalleryRect().Height(), 200 - (fullHeight - 250));
    // The last row ends one pixel above the popup's lower edge.
    EXPECT_EQ(menu->GetControlPlaces().back().rect.bottom, 250 - 1) << "the rows below moved up";
    // Shortened, the gallery no longer shows its ten rows at once, so the bar that was disabled
    // before now works.
    EXPECT_TRUE(Bar().IsEnabled());
    Wheel(-WHEEL_DELTA);
    EXPECT_EQ(gallery->GetScrollPos(), kRowHeight);
}
