/*
 * Checks a ribbon bar from tab selection and idle command updates to group layout, narrowing,
 * scrolling, galleries, edit boxes and tooltips, along with some of the painting beneath it. The
 * base fixture docks the ribbon in a frame that answers a few command IDs and records what the
 * ribbon's tabs and controls notify. Layout follows painting: a test sets the width, paints into a
 * graphics object with predictable text sizes, then reads the control places from that paint.
 * Mouse tests take their points from those places, so a paint has to come before a click.
 * Narrowing tests compare several widths, mostly relative to the width the controls first needed,
 * so they do not depend on exact text sizes.
 */
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlEdit.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/GalleryView.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/PaintManager.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonBar.h"
#include "platform/kit/RibbonGroupsLayout.h"
#include "platform/kit/RibbonTabNotify.h"
#include "platform/ui/Image.h"
#include "platform/ui/tests/MockGraphics.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/InputState.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// kOther is left out of the frame's message map on purpose: an idle update disables a shown
// control with that ID.
constexpr unsigned kBold = 100;
constexpr unsigned kItalic = 101;
constexpr unsigned kOther = 102;
constexpr unsigned kShownByUpdate = 103;

// A frame that enables kBold, checks kItalic and handles nothing else.
class Frame : public Wnd {
public:
    // Does nothing when run; it gives kBold a command handler beside its update handler.
    void OnBold() {}
    void OnUpdateBold(CmdUI* ui) { ui->Enable(true); }
    void OnUpdateItalic(CmdUI* ui)
    {
        ui->Enable(true);
        ui->SetCheck(1);
    }
    // Shows its control, as a handler does for a control only some
    // selections offer.
    void OnUpdateShownByUpdate(CmdUI* ui)
    {
        // The pointer stays null until a test hands over its control, so the handler has to cope
        // with none.
        if (shownByUpdate)
            shownByUpdate->SetVisible(true);
        ui->SetCheck(1);
    }
    DECLARE_MESSAGE_MAP()

public:
    // Gallery picks as (code, selected item).
    std::vector<std::pair<int, int>> picks;
    // The tabs selected, as the bar told.
    std::vector<const RibbonTab*> tabs;
    Control* shownByUpdate = nullptr;

protected:
    // Tab changes and control notifications arrive through the same call, and lParam points to the
    // common header. The code has to be tested before the cast to the tab header, since only that
    // code promises the larger structure.
    bool OnNotify(WParam /*wParam*/, LParam lParam, LResult* /*result*/) override
    {
        const auto* header = reinterpret_cast<const ControlNotifyHeader*>(lParam);
        if (header->code == RibbonTabNotifyHeader::SelectionChangedCode) {
            tabs.push_back(static_cast<const RibbonTabNotifyHeader*>(header)->tab);
            return true;
        }
        const auto* gallery = dynamic_cast<const ControlGallery*>(header->control);
        // The value -2 marks a sender that is no gallery, such as an edit box, so it cannot be
        // mistaken for the item index 1 that the gallery test expects.
        picks.emplace_back(header->code, gallery ? gallery->GetSelectedItem() : -2);
        return true;
    }
};

BEGIN_MESSAGE_MAP(Frame, Wnd)
E::Command<&ThisClass::OnBold>(kBold),
E::UpdateCommandUI<&ThisClass::OnUpdateBold>(kBold),
E::UpdateCommandUI<&ThisClass::OnUpdateItalic>(kItalic),
E::UpdateCommandUI<&ThisClass::OnUpdateShownByUpdate>(kShownByUpdate),
END_MESSAGE_MAP()

struct RibbonFixture : testing::Test {
    // The bars keep the frame's address, so the frame is declared before them and destroyed after
    // them. The loop comes first because windows exist only while it does.
    UILoop loop{UILoop::TimeSource::Manual};
    Frame frame;
    CommandBars bars{&frame};
    RibbonBar* ribbon = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {0, 0, 800, 600}));
        ribbon = bars.Add<RibbonBar>(L"The Ribbon", BarPosition::Top);
        ASSERT_TRUE(ribbon);
    }
};

TEST_F(RibbonFixture, FirstTabAddedIsSelectedAndLaterOnesLeaveTheSelection)
{
    RibbonTab* first = ribbon->AddTab(L"Narzędzia główne", 1);
    RibbonTab* second = ribbon->AddTab(L"Wykres", 2);
    EXPECT_EQ(ribbon->GetSelectedTab(), first);
    // Only one entry after two AddTab calls: the first tab was selected and reported, the second
    // was added silently.
    EXPECT_EQ(frame.tabs, (std::vector<const RibbonTab*>{first})) << "the target hears of the selection";
    EXPECT_EQ(ribbon->FindTab(2), second);
    EXPECT_EQ(ribbon->GetTabCount(), 2);

    second->Select();
    EXPECT_EQ(ribbon->GetSelectedTab(), second);
    second->SetVisible(false);
    EXPECT_EQ(ribbon->GetSelectedTab(), first) << "hiding the selected tab selects the first visible";
    second->Select();
    EXPECT_EQ(ribbon->GetSelectedTab(), first) << "a hidden tab is not selected";
}

// Context tabs shown or hidden beside a selected tab that stays are drawn:
// the ribbon waits for a paint.
TEST_F(RibbonFixture, ShowingOrHidingATabBesideTheSelectedOneRepaintsTheRibbon)
{
    ribbon->AddTab(L"Start", 1);
    RibbonTab* table = ribbon->AddTab(L"Tabela", 2);
    ribbon->MoveWindow({0, 0, 800, 140});
    // The tab starts out visible, so both passes change its state: the first hides it, the second
    // shows it again.
    for (const bool visible : {false, true}) {
        FixedPitchGraphics graphics;
        // Painting empties the update rectangle, so whatever is found in it afterwards comes from
        // SetVisible alone.
        ribbon->Paint(graphics);
        ASSERT_TRUE(ribbon->GetUpdateRect().IsRectEmpty());
        table->SetVisible(visible);
        EXPECT_FALSE(ribbon->GetUpdateRect().IsRectEmpty()) << visible;
    }
}

// The bar's own popup (a theme menu) stands at the right of the tab row,
// minimised or not, and a click there drops its items down.
TEST_F(RibbonFixture, TheBarsOwnPopupStandsRightInTheTabRowAndOpensOnAClick)
{
    ribbon->AddTab(L"Start", 1);
    ribbon->MoveWindow({0, 0, 800, 140});
    auto popup = std::make_unique<ControlPopup>(ControlType::Popup);
    popup->SetCaption(L"Styl");
    auto items = std::make_unique<PopupBar>();
    items->GetControls().Add(ControlType::Button, kOther);
    popup->SetCommandBar(std::move(items));
    // The popup goes into the bar's own controls, not into a tab's group. That is why it must
    // still be placed when the ribbon is minimised and the groups are gone.
    Control* menu = ribbon->GetControls().Add(std::move(popup), 0);
    for (const bool minimized : {false, true}) {
        ribbon->SetRibbonMinimized(minimized);
        FixedPitchGraphics graphics;
        ribbon->Paint(graphics);
        const auto& places = ribbon->GetControlPlaces();
        const auto place = std::ranges::find_if(places, [&](const ControlPlace& p) { return p.control == menu; });
        ASSERT_NE(place, places.end()) << minimized;
        // The ribbon is 800 wide, so the popup ends four pixels before its right edge.
        EXPECT_EQ(place->rect.right, 796);
        EXPECT_GT(place->rect.top, 0) << "below the caption";
        EXPECT_LE(place->rect.bottom, RibbonBar::CaptionHeight + RibbonBar::TabRowHeight);
        const CPoint middle{(place->rect.left + place->rect.right) / 2, (place->rect.top + place->rect.bottom) / 2};
        ribbon->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(middle.x, middle.y));
        EXPECT_NE(PopupBar::GetOpenChain(), nullptr) << minimized;
        // The open chain is shared by all popups. Left open, it would make the check in the second
        // pass succeed without a new click.
        PopupBar::CloseOpenChain();
    }
}

TEST_F(RibbonFixture, IdleUpdatesTheControlsOfTheSelectedTabOnly)
{
    RibbonTab* home = ribbon->AddTab(L"Start", 1);
    RibbonTab* other = ribbon->AddTab(L"Inne", 2);
    Controls& controls = home->AddGroup(std::make_unique<RibbonTabGroup>())->GetControls();
    Control* bold = controls.Add(ControlType::Button, kBold);
    Control* italic = controls.Add(ControlType::CheckBox, kItalic);
    // The three controls cover the three outcomes: one enabled by its handler, one checked by it,
    // and one without any handler. The fourth, on the tab that is not selected, also has no
    // handler, yet must keep the enabled state it was created with.
    Control* orphan = controls.Add(ControlType::Button, kOther);
    Control* elsewhere = other->AddGroup(std::make_unique<RibbonTabGroup>())->GetControls().Add(ControlType::Button,
                                                                                                 kOther);

    loop.PumpUntilIdle();

    EXPECT_TRUE(bold->GetEnabled());
    EXPECT_EQ(italic->GetChecked(), 1);
    EXPECT_FALSE(orphan->GetEnabled()) << "no handler: disabled";
    EXPECT_TRUE(elsewhere->GetEnabled()) << "tabs not shown are not updated";
}

// A control created hidden is asked too: its handler may be what shows it,
// and the ribbon then lays it out and paints it.
TEST_F(RibbonFixture, IdleUpdateReachesHiddenControlsSoTheirHandlerCanShowThem)
{
    RibbonTab* home = ribbon->AddTab(L"Start", 1);
    Controls& controls = home->AddGroup(std::make_unique<RibbonTabGroup>())->GetControls();
    Control* italic = controls.Add(ControlType::CheckBox, kItalic);
    italic->SetVisible(false);
    Control* shown = controls.Add(ControlType::CheckBox, kShownByUpdate);
    shown->SetCaption(L"SMS");
    shown->SetVisible(false);
    frame.shownByUpdate = shown;
    // The ribbon needs a size and a first paint so that its update rectangle is empty before the
    // idle pass. A rectangle that is not empty later then proves that showing the control asked
    // for a paint.
    ribbon->MoveWindow({0, 0, 800, 140});
    FixedPitchGraphics before;
    ribbon->Paint(before);
    ASSERT_TRUE(ribbon->GetUpdateRect().IsRectEmpty());

    loop.PumpUntilIdle();

    EXPECT_EQ(italic->GetChecked(), 1) << "a hidden control follows its handler";
    EXPECT_FALSE(italic->IsVisible()) << "and stays hidden unless its handler shows it";
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_FALSE(ribbon->GetUpdateRect().IsRectEmpty()) << "the control that came is painted at once";
    FixedPitchGraphics after;
    ribbon->Paint(after);
    // The places come from the second paint, so they tell laid-out controls from hidden ones: the
    // shown check box is among them, the one that stayed hidden is not.
    const auto& places = ribbon->GetControlPlaces();
    EXPECT_TRUE(std::ranges::any_of(places, [&](const ControlPlace& place) { return place.control == shown; }));
    EXPECT_FALSE(std::ranges::any_of(places, [&](const ControlPlace& place) { return place.control == italic; }));
}

TEST_F(RibbonFixture, ContextHeaderCoversItsTabsAndTheCaptionRowIsTheFrameCaption)
{
    ribbon->AddTab(L"Start", 1);
    RibbonTab* chart = ribbon->AddTab(L"Wykres", 2);
    RibbonTab* panel = ribbon->AddTab(L"Panel", 3);
    // Neighbouring tabs with the same colour and caption share one header. A point over the second
    // tab's part of it therefore still hits the first tab of the header.
    chart->SetContextTab(ContextColor::Blue, L"Wykres WIG20");
    panel->SetContextTab(ContextColor::Blue, L"Wykres WIG20");

    const CRect panelRect = ribbon->GetTabRect(panel);
    const CPoint overPanelHeader{panelRect.left + 2, 5};
    EXPECT_EQ(ribbon->HitTestContextHeader(overPanelHeader), chart);
    // The context header lies in the caption row but does not count as caption. At the same
    // height, the far left gives the system menu and free space gives the caption by which a
    // window is dragged.
    EXPECT_EQ(ribbon->HitTestCaption(overPanelHeader), HTNOWHERE);
    EXPECT_EQ(ribbon->HitTestCaption({5, 5}), HTSYSMENU);
    EXPECT_EQ(ribbon->HitTestCaption({700, 5}), HTCAPTION);
    EXPECT_EQ(ribbon->HitTestTab({panelRect.left + 1, panelRect.top + 1}), panel);

    // A press on the header over the panel's tab selects the chart's tab, in agreement with the
    // hit test above.
    ribbon->SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(overPanelHeader.x, overPanelHeader.y));
    EXPECT_EQ(ribbon->GetSelectedTab(), chart);
}

TEST_F(RibbonFixture, TheTitleIsCentredBesideTheContextHeadersNotUnderThem)
{
    frame.SetWindowText(L"Valmoro 4 ORBIS");
    ribbon->AddTab(L"Start", 1);
    RibbonTab* files = ribbon->AddTab(L"Pliki tekstowe", 2);
    std::vector<CRect> titles;
    // Only the drawing of the title text is recorded, as a copy of its rectangle; the nice mock
    // lets all other drawing pass in silence. A single entry per paint shows that the title is
    // drawn once.
    const auto paint = [&] {
        testing::NiceMock<MockGraphics> graphics;
        ON_CALL(graphics, DrawText(std::wstring(L"Valmoro 4 ORBIS"), testing::_, testing::_))
            .WillByDefault([&](const std::wstring&, CRect& rect, unsigned) {
                titles.push_back(rect);
                return 0;
            });
        ribbon->Paint(graphics);
    };
    paint();
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].left, 0) << "no context tab: the whole row";

    files->SetContextTab(ContextColor::Green, L"Generator plików");
    titles.clear();
    paint();
    ASSERT_EQ(titles.size(), 1u);
    // The header covers just this tab, so the room left for the title starts at the tab's right
    // edge and runs to the end of the row.
    EXPECT_EQ(titles[0].left, ribbon->GetTabRect(files).right);
    EXPECT_EQ(titles[0].right, ribbon->GetClientRect().right);
}

TEST_F(RibbonFixture, MinimisedRibbonIsOnlyItsCaptionAndTabRows)
{
    const int full = ribbon->CalcDockingHeight();
    ribbon->SetRibbonMinimized(true);
    EXPECT_EQ(ribbon->CalcDockingHeight(), full - RibbonBar::GroupsHeight);
    // RecalcLayout docks the bars and returns what is left of the frame, so the rest begins
    // exactly where the minimised ribbon ends.
    const CRect rest = bars.RecalcLayout(frame.GetClientRect());
    EXPECT_EQ(rest.top, ribbon->CalcDockingHeight());
    EXPECT_EQ(ribbon->GetWindowRect().Height(), ribbon->CalcDockingHeight());
}

} // namespace

TEST(PaintManagerTest, ApplicationButtonShowsItsCaptionOrElseTheIconScaledIntoIt)
{
    using ::testing::_;
    using ::testing::NiceMock;
    const Image icon(256, 256, 0xFF0000FFu);
    const CRect button{0, 0, 54, 24};
    {
        NiceMock<MockGraphics> graphics;
        // The picture fills the button's height less two pixels at the top and bottom, 24 - 4 =
        // 20, and is centred across it: (54 - 20) / 2 = 17, so it spans 17 to 37. The source is
        // the whole 256-pixel image.
        EXPECT_CALL(graphics, DrawImage(_, CRect{17, 2, 37, 22}, CRect{0, 0, 256, 256}, 255));
        EXPECT_CALL(graphics, DrawText(_, _, _)).Times(0);
        PaintManager::Get().DrawApplicationButton(graphics, L"", button, &icon);
    }
    {
        NiceMock<MockGraphics> graphics;
        // The same icon is passed here too, so the test shows that a caption wins over it rather
        // than that no icon was available.
        EXPECT_CALL(graphics, DrawImage(_, _, _, _)).Times(0);
        EXPECT_CALL(graphics, DrawText(std::wstring(L"Plik"), _, _));
        PaintManager::Get().DrawApplicationButton(graphics, L"Plik", button, &icon);
    }
}

// A check box with a picture shows its mark, then the picture, then the
// caption, and is measured for all three.
TEST(PaintManagerTest, ACheckBoxWithAPictureShowsItAfterItsMark)
{
    using ::testing::_;
    using ::testing::NiceMock;
    using ::testing::Return;
    const Image strip(32, 16, 0xFF00FF00u);
    Control box(ControlType::CheckBox);
    box.SetCaption(L"Aktywność");
    const ControlPlace place{&box, {0, 0, 120, 22}};
    NiceMock<MockGraphics> graphics;
    // A fixed text size keeps the caption's share equal in both measurements at the end, so their
    // difference is the picture's room alone: 16 pixels of picture and 5 more.
    ON_CALL(graphics, GetTextExtent(_)).WillByDefault(Return(CSize{50, 13}));
    // The source is the strip's second icon. At a height of 22 the 16-pixel picture starts at (22
    // - 16) / 2 = 3; its left edge at 24 leaves room for the mark.
    EXPECT_CALL(graphics, DrawImage(_, CRect{24, 3, 40, 19}, CRect{16, 0, 32, 16}, 255));
    PaintManager::Get().DrawControl(graphics, place, ImageManager::IconImage{&strip, {16, 0, 32, 16}}, false);
    const PaintManager& painter = PaintManager::Get();
    EXPECT_EQ(painter.SmallControlWidth(graphics, box, true), painter.SmallControlWidth(graphics, box, false) + 21);
}

namespace {

// A gallery that opens its popup only when its items take several rows.
class RowsGallery : public ControlGallery {
public:
    // Keeps the number of rows from the latest layout. CanOpenPopup relies on it, so its answer
    // follows the items only after the ribbon has been painted again.
    void OnLayout(int rowStarts) override { rows = rowStarts; }
    bool CanOpenPopup(bool hasPopupBar) const override { return GetEnabled() && (!hasPopupBar || rows > 1); }
    int rows = 0;
};

} // namespace

// A gallery in a group: items of 40 x 30 in three columns beside the
// column of up, down and popup buttons.
struct InRibbonGalleryFixture : RibbonFixture {
    // The ribbon's controls own the gallery and the gallery owns its popup, so both are kept here
    // as plain pointers. The items are shared between the fixture and the gallery, which lets Fill
    // change them in place.
    RowsGallery* gallery = nullptr;
    std::shared_ptr<ControlGalleryItems> items = std::make_shared<ControlGalleryItems>(kOther);
    PopupBar* popup = nullptr;

    void SetUp() override
    {
        RibbonFixture::SetUp();
        RibbonTab* tab = ribbon->AddTab(L"Wykres", 1);
        Controls& controls = tab->AddGroup(std::make_unique<RibbonTabGroup>())->GetControls();
        // Frame has no handler for this ID, so pumping the loop until idle would disable the
        // gallery and CanOpenPopup would then refuse. The tests of this fixture dispatch single
        // messages instead.
        gallery = static_cast<RowsGallery*>(controls.Add(std::make_unique<RowsGallery>(), kOther));
        // Three columns of 40 make 120; the buttons' column comes on top of that, so it takes
        // nothing from the items.
        gallery->SetWidth(120 + GalleryView::kButtonsWidth);
        items->SetItemSize({40, 30});
        gallery->SetItems(items);
        popup = static_cast<PopupBar*>(gallery->SetCommandBar(std::make_unique<PopupBar>()));
        popup->GetControls().Add(ControlType::Button, kBold)->SetCaption(L"Kopia");
    }
    // Replaces the items and paints at once, because the row count, the scroll range and the
    // gallery's place are brought up to date by the layout. Three items fit in each row, so 12 of
    // them make four rows and 3 make one.
    void Fill(int count)
    {
        items->RemoveAll();
        for (int i = 0; i < count; ++i)
            items->AddItem(L"T" + std::to_wstring(i), i);
        FixedPitchGraphics graphics;
        ribbon->Paint(graphics);
    }
    // Looks the gallery up in the places of the last paint, so Fill has to run first. The failure
    // reported for a missing gallery does not stop the test, and the static empty rectangle gives
    // the returned reference something to refer to.
    const CRect& Rect() const
    {
        for (const ControlPlace& place : ribbon->GetControlPlaces())
            if (place.control == gallery)
                return place.rect;
        static const CRect none;
        ADD_FAILURE() << "the gallery is not placed";
        return none;
    }
    // Builds a view with the gallery, place and buttons' width used throughout these tests and
    // returns the middle of one of its buttons, in the ribbon's coordinates.
    CPoint Button(int part) const
    {
        const CRect button = GalleryView(*gallery, Rect(), GalleryView::kButtonsWidth).GetButtonRect(part);
        return {(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    }
    // Sends the press and the release, since an item is picked only when both have come. The
    // messages are dispatched directly, without waiting for idle.
    void Click(CPoint point)
    {
        loop.Dispatch({ribbon->GetSafeHwnd(), WM_LBUTTONDOWN, 0, MakeLParam(point.x, point.y)});
        loop.Dispatch({ribbon->GetSafeHwnd(), WM_LBUTTONUP, 0, MakeLParam(point.x, point.y)});
    }
};

TEST_F(InRibbonGalleryFixture, TheButtonsScrollByRowsAndThePopupOpensOnlyForSeveralRows)
{
    Fill(12);
    ASSERT_GT(Rect().Height(), 30);
    ASSERT_LT(Rect().Height(), 120) << "four rows do not fit";
    EXPECT_EQ(gallery->rows, 4) << "told after the layout";
    // The states are those of the up, down and popup buttons in this order, and 4 stands for
    // disabled.
    EXPECT_EQ(GalleryView(*gallery, Rect(), GalleryView::kButtonsWidth).GetButtonStates(kGalleryHitNone),
              (std::array<int, 3>{4, 0, 0}))
        << "up disabled at the first row";
    Click(Button(kGalleryHitLineUp));
    EXPECT_EQ(gallery->GetScrollPos(), 0);
    Click(Button(kGalleryHitLineDown));
    EXPECT_EQ(gallery->GetScrollPos(), 30);
    Click(Button(kGalleryHitLineUp));
    EXPECT_EQ(gallery->GetScrollPos(), 0);
    // Five steps of 30 would make 150, more than the 120 pixels of all rows together, so the
    // position has to stop at the limit computed below.
    for (int i = 0; i < 5; ++i)
        Click(Button(kGalleryHitLineDown));
    // The furthest position is the height of all rows less the height on show; with 60 pixels
    // showing it would be 120 - 60 = 60.
    const int last = 120 - GalleryView(*gallery, Rect(), GalleryView::kButtonsWidth).GetItemsRect().Height();
    EXPECT_EQ(gallery->GetScrollPos(), last) << "never past the last row";
    EXPECT_EQ(GalleryView(*gallery, Rect(), GalleryView::kButtonsWidth).GetButtonStates(kGalleryHitNone)[1], 4);
    EXPECT_TRUE(frame.picks.empty()) << "the buttons pick nothing";

    Click(Button(kGalleryHitPopup));
    EXPECT_TRUE(popup->IsOpen());
    popup->ClosePopup();

    // Refilled with a single row, the gallery must give up its old scroll position, or the only
    // row would lie above the visible part.
    Fill(3);
    EXPECT_EQ(gallery->rows, 1);
    EXPECT_EQ(gallery->GetScrollPos(), 0);
    EXPECT_EQ(GalleryView(*gallery, Rect(), GalleryView::kButtonsWidth).GetButtonStates(kGalleryHitNone),
              (std::array<int, 3>{4, 4, 4}));
    Click(Button(kGalleryHitPopup));
    EXPECT_FALSE(popup->IsOpen()) << "one row: the popup would show nothing more";
}

TEST_F(InRibbonGalleryFixture, PressAndReleaseOnAnItemPicksIt)
{
    Fill(6);
    const CRect& rect = Rect();
    // With cells 40 wide, an offset of 60 falls in the second cell, index 1, and 15 is half the
    // height of the first row.
    const CPoint second{rect.left + 60, rect.top + 15};
    Click(second);
    EXPECT_EQ(frame.picks, (std::vector<std::pair<int, int>>{{kitNotifyExecute, 1}}));
    loop.Dispatch({ribbon->GetSafeHwnd(), WM_LBUTTONDOWN, 0, MakeLParam(second.x, second.y)});
    // An offset of 100 falls in the third cell. The release must hit the pressed item, so no
    // second pick is recorded.
    loop.Dispatch({ribbon->GetSafeHwnd(), WM_LBUTTONUP, 0, MakeLParam(rect.left + 100, rect.top + 15)});
    EXPECT_EQ(frame.picks.size(), 1U) << "released over another item";
}

namespace {

// An edit box that takes only texts that are not "zła".
class PickyEdit : public ControlEdit {
public:
    bool AcceptText(const std::wstring& text) override { return text != L"zła"; }
};

} // namespace

TEST_F(RibbonFixture, TypingIntoAnEditBoxConfirmsAcceptedTextsOnEnter)
{
    RibbonTab* tab = ribbon->AddTab(L"Alerty", 1);
    Controls& controls = tab->AddGroup(std::make_unique<RibbonTabGroup>())->GetControls();
    auto* edit = static_cast<PickyEdit*>(controls.Add(std::make_unique<PickyEdit>(), kOther));
    edit->SetCaption(L"Nazwa");
    edit->SetWidth(100);
    edit->SetEditText(L"Stara");
    FixedPitchGraphics graphics;
    ribbon->Paint(graphics);
    CRect field;
    // The typing field is only a part of the control's place. A click on the caption beside it
    // would not serve, so the field's own rectangle is computed from the place.
    for (const ControlPlace& place : ribbon->GetControlPlaces())
        if (place.control == edit)
            field = PaintManager::FieldRect(*edit, place.rect);
    ASSERT_FALSE(field.IsRectEmpty());
    // Clicks into the field, which opens an editor and gives it the focus, then sets its text and
    // sends the closing key. The assertions leave only this lambda, not the test. They come before
    // the editor is used, because without a new editor the text and key would go to the wrong
    // window.
    const auto type = [&](const std::wstring& text, unsigned key) {
        const CPoint at{field.left + 5, field.top + 5};
        loop.Dispatch({ribbon->GetSafeHwnd(), WM_LBUTTONDOWN, 0, MakeLParam(at.x, at.y)});
        Wnd* editor = InputState::GetFocus();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor, ribbon);
        editor->SetWindowText(text);
        loop.Dispatch({editor->GetSafeHwnd(), WM_KEYDOWN, key, 0});
    };
    type(L"Nowa", VK_RETURN);
    EXPECT_EQ(edit->GetEditText(), L"Nowa");
    // The edit box sends the same execute code as a gallery, but the frame records -2 for it
    // because there is no selected item to read.
    EXPECT_EQ(frame.picks, (std::vector<std::pair<int, int>>{{kitNotifyExecute, -2}}));
    // Two ways to keep the old text: Escape drops a text that would have been accepted, and Return
    // offers one that AcceptText refuses. Neither may notify, so the single pick from before
    // remains.
    type(L"Inna", VK_ESCAPE);
    type(L"zła", VK_RETURN);
    EXPECT_EQ(edit->GetEditText(), L"Nowa") << "cancelled, then refused";
    EXPECT_EQ(frame.picks.size(), 1u);
}

namespace {

// A box that draws itself with its typing area at its left and counts the
// mouse reports it gets.
class OwnFaceEdit : public ControlEdit {
public:
    // Returning true tells the painter that the face is drawn. The rectangle is kept so that the
    // test can aim at the box and can tell that this method was called at all.
    bool DrawOwnFace(Graphics&, const CRect& rect) override
    {
        placed = rect;
        return true;
    }
    // Only the left 20 pixels take typing; the rest of the box is its own face. The editor's width
    // at the end of the test must match this figure.
    std::optional<CRect> GetOwnFieldRect(const CRect& rect) const override
    {
        return CRect{rect.left, rect.top, rect.left + 20, rect.bottom};
    }
    // Keeps the points as they come, with an empty value for the mouse having left, so the order
    // of the reports can be compared too.
    bool OnMouseOver(std::optional<CPoint> point) override
    {
        reports.push_back(point);
        return false;
    }
    CRect placed;
    std::vector<std::optional<CPoint>> reports;
};

} // namespace

TEST_F(RibbonFixture, AnEditWithItsOwnFaceIsTypedIntoWhereItSays)
{
    RibbonTab* tab = ribbon->AddTab(L"Formacja", 1);
    Controls& controls = tab->AddGroup(std::make_unique<RibbonTabGroup>())->GetControls();
    auto* edit = static_cast<OwnFaceEdit*>(controls.Add(std::make_unique<OwnFaceEdit>(), kOther));
    edit->SetCaption(L"Kąt");
    edit->SetWidth(60);
    FixedPitchGraphics graphics;
    ribbon->Paint(graphics);
    ASSERT_FALSE(edit->placed.IsRectEmpty()) << "the box drew itself";
    const CRect kitField = PaintManager::FieldRect(*edit, edit->placed);
    // The point is near the right end of the field the kit would have used, outside the box's own
    // 20 pixels. No editor may open there, so nothing has the focus.
    loop.Dispatch({ribbon->GetSafeHwnd(), WM_LBUTTONDOWN, 0, MakeLParam(kitField.right - 3, kitField.top + 5)});
    EXPECT_EQ(InputState::GetFocus(), nullptr) << "the kit's field is not the box's";
    const CPoint own{edit->placed.left + 5, edit->placed.top + 5};
    loop.Dispatch({ribbon->GetSafeHwnd(), WM_MOUSEMOVE, 0, MakeLParam(own.x, own.y)});
    loop.Dispatch({ribbon->GetSafeHwnd(), WM_MOUSELEAVE, 0, 0});
    // The reported point equals the one sent, which shows that the box gets the ribbon's
    // coordinates and not an offset from its own corner.
    EXPECT_EQ(edit->reports, (std::vector<std::optional<CPoint>>{own, std::nullopt}));
    loop.Dispatch({ribbon->GetSafeHwnd(), WM_LBUTTONDOWN, 0, MakeLParam(own.x, own.y)});
    Wnd* editor = InputState::GetFocus();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetWindowRect().Width(), 20);
}

namespace {

// Five buttons captioned "B" in a group of a new tab, the group in rows.
std::vector<Control*> AddGroupedButtons(RibbonBar& ribbon, RibbonTabGroup*& group)
{
    // The group is handed back through the reference so that the caller can change its settings
    // after the buttons are in.
    group = ribbon.AddTab(L"Formacje", 1)->AddGroup(std::make_unique<RibbonTabGroup>());
    group->SetControlsGrouping(true);
    std::vector<Control*> buttons;
    for (unsigned id = 1; id <= 5; ++id) {
        // The IDs run from 101 to 105 and overlap those the frame handles, such as kItalic. That
        // does no harm as long as these tests only paint; an idle update would change some of the
        // buttons.
        buttons.push_back(group->GetControls().Add(ControlType::Button, 100 + id));
        buttons.back()->SetCaption(L"B");
    }
    return buttons;
}

// The control places of a paint of the ribbon `width` pixels wide.
std::vector<ControlPlace> PlacesAtWidth(RibbonBar& ribbon, int width)
{
    // Changes the width but keeps the height, then paints, since the places are made by the paint.
    // They are returned by value, so a test can hold the results for several widths side by side.
    ribbon.MoveWindow(0, 0, width, ribbon.GetClientRect().Height());
    FixedPitchGraphics graphics;
    ribbon.Paint(graphics);
    return ribbon.GetControlPlaces();
}

// A 16-pixel icon for each of `ids`.
void SetSmallIcons(ImageManager& images, const std::vector<unsigned>& ids)
{
    images.SetIcons(600, ids, 16);
    // The strip holds the icons side by side in the order of the IDs. Its width has to be 16 times
    // their number: nine IDs need a strip of 144 pixels.
    images.SetStrip(600, Image(16 * static_cast<int>(ids.size()), 16, 0xFF000000));
}

// Where a paint of the ribbon places each control.
std::map<const Control*, CRect> PaintPlaces(RibbonBar& ribbon, Graphics& graphics)
{
    ribbon.Paint(graphics);
    // Keyed by control, so tests can look a rectangle up without relying on the order of the
    // places. A control that was not placed is missing from the map, which is why the callers
    // compare its size first.
    std::map<const Control*, CRect> placed;
    for (const ControlPlace& place : ribbon.GetControlPlaces())
        placed[place.control] = place.rect;
    return placed;
}

} // namespace

// A group with control grouping lays its controls in rows, a begin-group
// control starting the next; centred, the shorter row and the block of
// rows sit in the middle, and no separator line splits the rows.
TEST_F(RibbonFixture, GroupedControlsFlowInCentredRows)
{
    RibbonTabGroup* group = nullptr;
    const std::vector<Control*> buttons = AddGroupedButtons(*ribbon, group);
    // The fourth button begins the second row, so the rows hold three and two buttons. All have
    // the same caption and hence the same width, which makes the positions below simple multiples
    // of it.
    buttons[3]->SetBeginGroup(true);
    group->SetControlsCentering(true);
    FixedPitchGraphics graphics;
    std::map<const Control*, CRect> placed = PaintPlaces(*ribbon, graphics);
    ASSERT_EQ(placed.size(), 5u);
    const CRect first = placed[buttons[0]];
    const int width = first.Width();
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(placed[buttons[i]], (CRect{first.left + i * width, first.top, first.right + i * width, first.bottom}));
    const CRect second = placed[buttons[3]];
    EXPECT_EQ(second.top, first.bottom);
    // The rows are 3 and 2 widths long; half of the missing width goes to each side, so the second
    // row starts half a button further in.
    EXPECT_EQ(second.left, first.left + width / 2) << "two under three, centred";
    EXPECT_EQ(placed[buttons[4]].left, second.right);
    EXPECT_FALSE(group->DrawsSeparatorBefore(buttons[3]));
    // The two rows sit lower than the top row of an ungrouped group.
    group->SetControlsGrouping(false);
    // Without grouping, the same controls are laid out from the group's top. The rectangle kept
    // from before must lie lower, because its two rows were centred in the height.
    ribbon->Paint(graphics);
    EXPECT_GT(first.top, ribbon->GetControlPlaces().front().rect.top);
}

// Rows never run past the three a group has room for: a further
// begin-group control goes on beside the last row's controls.
TEST_F(RibbonFixture, GroupedRowsStopAtThreeAndFurtherSegmentsShareTheLast)
{
    RibbonTabGroup* group = nullptr;
    const std::vector<Control*> buttons = AddGroupedButtons(*ribbon, group);
    // Buttons 2, 3 and 4 each begin a segment, which makes four segments: 0 with 1, then 2, 3 and
    // 4 alone. The first three take a row each, and the last joins the third row after a segment
    // gap.
    for (size_t i = 2; i < buttons.size(); ++i)
        buttons[i]->SetBeginGroup(true);
    FixedPitchGraphics graphics;
    std::map<const Control*, CRect> placed = PaintPlaces(*ribbon, graphics);
    ASSERT_EQ(placed.size(), 5u);
    const int rowHeight = RibbonGroupsLayout::RowHeight;
    EXPECT_EQ(placed[buttons[2]].top, placed[buttons[0]].top + rowHeight);
    EXPECT_EQ(placed[buttons[3]].top, placed[buttons[0]].top + 2 * rowHeight);
    EXPECT_EQ(placed[buttons[4]].top, placed[buttons[3]].top);
    EXPECT_EQ(placed[buttons[4]].left, placed[buttons[3]].right + RibbonGroupsLayout::SegmentGap);
}

// Too wide for the ribbon, plain groups narrow from the last: large
// buttons become small ones in rows of three, then small ones with icons
// show the icons alone.
TEST_F(RibbonFixture, PlainGroupsNarrowFromTheLastWhenTheTabIsTooWide)
{
    RibbonTab* tab = ribbon->AddTab(L"Formacje", 1);
    ImageManager& images = bars.GetImageManager();
    std::vector<unsigned> ids;
    for (int g = 0; g < 3; ++g) {
        Controls& controls = tab->AddGroup(std::make_unique<RibbonTabGroup>())->GetControls();
        for (int c = 0; c < 6; ++c) {
            // The size of the list serves as a counter, so the 18 buttons get the IDs 200 to 217
            // without gaps. The icon strips below depend on the same order.
            ids.push_back(200 + static_cast<unsigned>(ids.size()));
            controls.Add(ControlType::Button, ids.back())->SetCaption(L"Przycisk " + std::to_wstring(ids.size()));
        }
    }
    images.SetIcons(600, ids, 16);
    images.SetStrip(600, Image(16 * static_cast<int>(ids.size()), 16, 0xFF000000));
    // Each ID gets a 32-pixel icon as well as the 16-pixel one, so every button has a picture both
    // in its large and in its small form.
    images.SetIcons(601, ids, 32);
    images.SetStrip(601, Image(32 * static_cast<int>(ids.size()), 32, 0xFF000000));
    const auto placed = [&](int width) { return PlacesAtWidth(*ribbon, width); };
    std::vector<ControlPlace> wide = placed(3000);
    ASSERT_EQ(wide.size(), ids.size());
    EXPECT_TRUE(std::ranges::all_of(wide, [](const ControlPlace& p) { return p.large; }));

    // Forty pixels less than the buttons needed is a small shortage: narrowing the last group is
    // enough, and it has not yet come to icons alone.
    const std::vector<ControlPlace> narrower = placed(wide.back().rect.right - 40);
    EXPECT_TRUE(narrower.front().large) << "the first group keeps its size";
    EXPECT_FALSE(narrower.back().large);
    EXPECT_FALSE(narrower.back().iconOnly);
    EXPECT_LE(narrower.back().rect.right, ribbon->GetClientRect().right);

    const std::vector<ControlPlace> narrowest = placed(200);
    EXPECT_TRUE(std::ranges::all_of(narrowest, [](const ControlPlace& p) { return !p.large && p.iconOnly; }));

    // A last group that ends a mode keeps its large buttons while the one
    // before it narrows, and its captions until every other group shows
    // its icons alone; small buttons keep their captions, so its own turn
    // to become small comes before any other group gives a caption.
    Control* save = tab->GetGroup(2)->GetControls().GetAt(5);
    save->SetFlags(save->GetFlags() | RibbonGroupsLayout::kEndsModeFlag);
    const std::vector<ControlPlace> kept = placed(wide.back().rect.right - 40);
    EXPECT_TRUE(kept.back().large) << "the mode's buttons keep their size";
    // There are six buttons in a group, so index 6 is the first button of the middle group, the
    // next one in line from the end.
    EXPECT_FALSE(kept[6].large) << "the group before narrows instead";
    EXPECT_LE(kept.back().rect.right, ribbon->GetClientRect().right);
    bool smallWithCaptions = false;
    // Goes down in steps of 10 and looks for two things: some width at which the last group is
    // small while the other 12 buttons still have captions, and no width at which the last group
    // loses its captions before all of those 12 have lost theirs.
    for (int width = wide.back().rect.right; width > 200; width -= 10) {
        const std::vector<ControlPlace> places = placed(width);
        const bool othersCaptioned =
            std::none_of(places.begin(), places.begin() + 12, [](const ControlPlace& p) { return p.iconOnly; });
        smallWithCaptions = smallWithCaptions || (!places.back().large && othersCaptioned);
        if (places.back().iconOnly) {
            EXPECT_TRUE(std::all_of(places.begin(), places.begin() + 12, [](const ControlPlace& p) { return p.iconOnly; }))
                << width;
        }
    }
    EXPECT_TRUE(smallWithCaptions) << "the mode's buttons become small before any caption is lost";
}

// Groups laid out in rows narrow too, so that a wide style tab's last group
// (its Discard and Save) stays on the ribbon: first the last group's row
// goes on over the rows it has free, captions kept; then their controls
// with icons show the icons alone from the last group; marks keep their
// captions.
TEST_F(RibbonFixture, RowGroupsShowIconsAloneWhenTheTabIsTooWide)
{
    RibbonTab* tab = ribbon->AddTab(L"Styl", 1);
    std::vector<unsigned> ids;
    std::vector<Control*> checks;
    for (int g = 0; g < 3; ++g) {
        RibbonTabGroup* group = tab->AddGroup(std::make_unique<RibbonTabGroup>());
        group->SetControlsGrouping(true);
        for (int c = 0; c < 3; ++c) {
            ids.push_back(300 + static_cast<unsigned>(ids.size()));
            group->GetControls().Add(ControlType::Popup, ids.back())->SetCaption(L"Kolor czcionki gdy wzrost");
        }
        // The check boxes have IDs of their own, outside the list of those that get icons. Without
        // a picture they have nothing to show in place of the caption.
        checks.push_back(group->GetControls().Add(ControlType::CheckBox, 400 + static_cast<unsigned>(g)));
        checks.back()->SetCaption(L"Pozioma");
    }
    SetSmallIcons(bars.GetImageManager(), ids);
    const auto placed = [&](int width) { return PlacesAtWidth(*ribbon, width); };
    const std::vector<ControlPlace> wide = placed(5000);
    // Each group has three popups and a check box, so the 12 places run 0 to 3, 4 to 7 and 8 to
    // 11. The indices used below rest on this.
    ASSERT_EQ(wide.size(), ids.size() + checks.size());
    EXPECT_TRUE(std::ranges::none_of(wide, [](const ControlPlace& p) { return p.iconOnly; }));

    const auto anyIconOnly = [](const std::vector<ControlPlace>& places) {
        return std::ranges::any_of(places, [](const ControlPlace& p) { return p.iconOnly; });
    };
    const int needed = wide.back().rect.right;
    const std::vector<ControlPlace> wrapped = placed(needed - 40);
    EXPECT_FALSE(anyIconOnly(wrapped));
    EXPECT_EQ(wrapped[0].rect.top, wrapped[2].rect.top) << "the first group keeps its row";
    // Places 8 and 10 are the first and third popups of the last group, which stood in one row
    // before; places 0 and 2 are their counterparts in the first group.
    EXPECT_GT(wrapped[10].rect.top, wrapped[8].rect.top) << "the last group goes on in the next row";
    for (const ControlPlace& place : wrapped)
        EXPECT_LE(place.rect.right, ribbon->GetClientRect().right);

    int captioned = needed;
    // Searches in steps of 10 for the point where captions begin to go. At the end, `captioned` is
    // the last width tried at which all captions are kept, and 10 less is the first at which one
    // is lost.
    while (!anyIconOnly(placed(captioned - 10)))
        captioned -= 10;
    const std::vector<ControlPlace> narrower = placed(captioned - 10);
    EXPECT_FALSE(narrower.front().iconOnly) << "the first group keeps its captions";
    // The last place is the group's check box, so the one before it is its last popup, the first
    // control able to give its caption up.
    EXPECT_TRUE(narrower[narrower.size() - 2].iconOnly);
    EXPECT_FALSE(narrower.back().iconOnly) << "a check box keeps its caption";
    for (const ControlPlace& place : narrower)
        EXPECT_LE(place.rect.right, ribbon->GetClientRect().right);
}

// Groups in rows first split their rows over the rows they have free, then
// give their captions one control at a time, from the last of their widest
// row and only where that narrows them, one group after the other: a later
// narrowing turn waits, and a group whose caption is wider than its
// controls keeps their captions.
TEST_F(RibbonFixture, RowGroupsGiveOnlyTheCaptionsThatNarrowThemInTheirTurn)
{
    RibbonTab* tab = ribbon->AddTab(L"Styl", 1);
    std::vector<unsigned> ids;
    // Adds a group of popups with the same caption, continues the shared run of icon IDs from 300,
    // and returns the group with its popups so that a test can address them by position.
    const auto addGroup = [&](const wchar_t* caption, int popups, const wchar_t* popupCaption) {
        RibbonTabGroup* group = tab->AddGroup(std::make_unique<RibbonTabGroup>());
        group->SetCaption(caption);
        group->SetControlsGrouping(true);
        std::vector<Control*> controls;
        for (int c = 0; c < popups; ++c) {
            ids.push_back(300 + static_cast<unsigned>(ids.size()));
            controls.push_back(group->GetControls().Add(ControlType::Popup, ids.back()));
            controls.back()->SetCaption(popupCaption);
        }
        return std::pair{group, controls};
    };
    // Three colours under a check box narrower than them.
    auto [first, firstColours] = addGroup(L"Nagłówek", 3, L"Kolor czcionki gdy wzrost");
    firstColours.front()->SetBeginGroup(true);
    // The position 0 puts the check box before the colours already added, and the first colour
    // begins a group. The rows are therefore the check box, then the three colours.
    Control* check = first->GetControls().Add(ControlType::CheckBox, 400, 0);
    check->SetCaption(L"Koloruj etykiety");
    auto [later, laterColours] = addGroup(L"Osie", 3, L"Kolor czcionki gdy wzrost");
    // The other two groups keep the default turn, so this one has to wait until they have nothing
    // left to give.
    later->SetNarrowingTurn(1);
    // A single short popup under a long group caption: the caption decides the group's width, so
    // dropping the popup's text would gain nothing.
    auto [captioned, captionedColours] = addGroup(L"Kolory wskaźników i linii siatki wykresu", 1, L"Tło");
    SetSmallIcons(bars.GetImageManager(), ids);
    const auto placed = [&](int width) {
        std::map<const Control*, ControlPlace> places;
        for (const ControlPlace& place : PlacesAtWidth(*ribbon, width))
            places[place.control] = place;
        return places;
    };
    // Takes the map without const because the lookup uses operator[], which would add an entry for
    // a control that was not placed. The result has one value for each control, in the order
    // given.
    const auto iconOnly = [](std::map<const Control*, ControlPlace>& places, const std::vector<Control*>& controls) {
        std::vector<bool> shown;
        for (const Control* control : controls)
            shown.push_back(places[control].iconOnly);
        return shown;
    };
    std::map<const Control*, ControlPlace> wide = placed(5000);
    const auto anyIconOnly = [&](int width) {
        return std::ranges::any_of(placed(width), [](const auto& place) { return place.second.iconOnly; });
    };
    // Ends at the smallest width, in steps of 10, at which no control has lost its caption. The
    // steps that follow are measured from there.
    int needed = 5000;
    while (!anyIconOnly(needed - 10))
        needed -= 10;
    // The first group's colours stand in one row over its check box row.
    const int colourRow = wide[firstColours.back()].rect.right - wide[firstColours.front()].rect.left;
    const int checkRow = wide[check].rect.Width();
    // A precondition of the test: the colours' row must be clearly wider than the check box's, or
    // splitting it and dropping its captions could not narrow the group.
    ASSERT_GT(colourRow - checkRow, 100);

    // Rows split before any caption goes: the first group's colours over
    // two rows, the later group's one to a row.
    std::map<const Control*, ControlPlace> split = placed(needed);
    // The first group has one row taken by the check box, so its colours get two: the first and
    // second share one, the third goes below. The later group has all three rows for its colours.
    EXPECT_GT(split[firstColours.back()].rect.top, split[firstColours.front()].rect.top);
    EXPECT_EQ(split[firstColours[1]].rect.top, split[firstColours.front()].rect.top);
    EXPECT_LT(split[laterColours[0]].rect.top, split[laterColours[1]].rect.top);
    EXPECT_LT(split[laterColours[1]].rect.top, split[laterColours[2]].rect.top);

    std::map<const Control*, ControlPlace> little = placed(needed - 60);
    // After the split the widest row holds colours 0 and 1, and the last of that row is colour 1.
    // Colour 2 stands alone in its row, so its caption does not matter yet.
    EXPECT_EQ(iconOnly(little, firstColours), (std::vector<bool>{false, true, false})) << "the last of the widest row";
    EXPECT_EQ(iconOnly(little, laterColours), (std::vector<bool>{false, false, false})) << "a later turn waits";
    EXPECT_FALSE(little[captionedColours.front()].iconOnly) << "its caption would not narrow the group";

    // The later group gives nothing while the first can still give.
    int width = needed - 60;
    // The condition also assigns: each pass keeps the latest places in `little` for the check
    // after the loop. The loop stops at the first width where all three colours are icons alone,
    // or when the width reaches that of the check box row.
    while (width > checkRow && iconOnly(little = placed(width), firstColours) != std::vector<bool>{true, true, true})
        width -= 10;
    // Tells the two ends of the loop apart: a width still above the limit means that the colours
    // did lose their captions.
    ASSERT_GT(width, checkRow);
    EXPECT_EQ(iconOnly(little, laterColours), (std::vector<bool>{false, false, false})) << width;

    // Far less room than before, so the later group's turn comes. The check box and the popup
    // under the long group caption must still keep their texts.
    std::map<const Control*, ControlPlace> narrow = placed(checkRow * 3);
    EXPECT_EQ(iconOnly(narrow, laterColours), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(narrow[captionedColours.front()].iconOnly);
    EXPECT_FALSE(narrow[check].iconOnly);
    for (const auto& [control, place] : narrow)
        EXPECT_LE(place.rect.right, ribbon->GetClientRect().right) << control->GetCaption();
}

// A group whose widest row is a field's narrows by the field's caption,
// after the icons had their turn; the box stays whole.
TEST_F(RibbonFixture, AFieldGivesItsCaptionWhenNoIconCanNarrowItsGroup)
{
    RibbonTab* tab = ribbon->AddTab(L"Styl", 1);
    RibbonTabGroup* group = tab->AddGroup(std::make_unique<RibbonTabGroup>());
    group->SetControlsGrouping(true);
    // The combo box comes first and the first colour begins the second row, so the field has a row
    // to itself. It gets no icon, unlike the two colours.
    Control* size = group->GetControls().Add(ControlType::ComboBox, 300);
    size->SetCaption(L"Rozmiar czcionki nagłówka");
    size->SetWidth(150);
    std::vector<Control*> colours;
    for (unsigned id : {301u, 302u}) {
        colours.push_back(group->GetControls().Add(ControlType::Popup, id));
        colours.back()->SetCaption(L"Kolor czcionki");
    }
    colours.front()->SetBeginGroup(true);
    SetSmallIcons(bars.GetImageManager(), {301, 302});
    const auto placed = [&](int width) {
        std::map<const Control*, ControlPlace> places;
        for (const ControlPlace& place : PlacesAtWidth(*ribbon, width))
            places[place.control] = place;
        return places;
    };
    std::map<const Control*, ControlPlace> wide = placed(3000);
    const int fieldRow = wide[size].rect.Width();
    // A precondition: if the colours' row were the wider one, their captions would be what narrows
    // the group, and the field would not have to give its own.
    ASSERT_GT(fieldRow, wide[colours.back()].rect.right - wide[colours.front()].rect.left) << "the field's row is widest";
    ASSERT_FALSE(wide[size].iconOnly);

    // For the field this flag means that its caption is gone, not its box. The expected width is
    // that of the box and 3 pixels, so the typing area has lost nothing.
    std::map<const Control*, ControlPlace> narrow = placed(wide[size].rect.right - 40);
    EXPECT_TRUE(narrow[size].iconOnly);
    EXPECT_EQ(narrow[size].rect.Width(), PaintManager::FieldRect(*size, {}).Width() + 3) << "the box whole";
    // Dropping the colours' captions could not narrow a group whose widest row is the field's.
    // Once the field has given its caption, there is room for them again.
    EXPECT_FALSE(narrow[colours.front()].iconOnly) << "an icon's caption that fits comes back";
    EXPECT_FALSE(narrow[colours.back()].iconOnly);
    for (const auto& [control, place] : narrow)
        EXPECT_LE(place.rect.right, ribbon->GetClientRect().right) << control->GetCaption();
}

// A label without a caption is a spacer as wide as it is set: it keeps a
// row no wider than its controls and the spacer.
TEST_F(RibbonFixture, ALabelWithoutACaptionIsASpacerOfItsWidth)
{
    RibbonTabGroup* group = ribbon->AddTab(L"Styl", 1)->AddGroup(std::make_unique<RibbonTabGroup>());
    group->SetControlsGrouping(true);
    Control* name = group->GetControls().Add(ControlType::ComboBox, 300);
    name->SetCaption(L"Czcionka");
    // The width has to be set, since there is no text to measure. The combo boxes are then exactly
    // 2 pixels apart, so the layout adds no gap of its own around the spacer.
    group->GetControls().Add(ControlType::Label, 0xFFFF)->SetWidth(2);
    Control* size = group->GetControls().Add(ControlType::ComboBox, 301);
    size->SetCaption(L"Rozmiar czcionki");
    std::map<unsigned, CRect> places;
    for (const ControlPlace& place : PlacesAtWidth(*ribbon, 3000))
        places[place.control->GetID()] = place.rect;
    // The places are looked up by ID here, which works because the three controls have different
    // ones.
    EXPECT_EQ(places[0xFFFF].Width(), 2);
    EXPECT_EQ(places[301].left, places[300].right + 2);
}

// A tab too wide even narrowed scrolls its groups: the right arrow shows
// the last control, the left one brings the first back.
TEST_F(RibbonFixture, ATabTooWideEvenNarrowedScrollsItsGroupsByItsArrows)
{
    RibbonTab* tab = ribbon->AddTab(L"Styl", 1);
    std::vector<Control*> boxes;
    for (int g = 0; g < 6; ++g) {
        RibbonTabGroup* group = tab->AddGroup(std::make_unique<RibbonTabGroup>());
        group->SetControlsGrouping(true);
        // Check boxes without icons cannot be reduced to a picture, and with one in each group
        // there is no row to split. The tab thus stays too wide and has to scroll.
        boxes.push_back(group->GetControls().Add(ControlType::CheckBox, 500 + static_cast<unsigned>(g)));
        boxes.back()->SetCaption(L"Koloruj etykiety i linie siatki");
    }
    const auto paint = [&] {
        FixedPitchGraphics graphics;
        ribbon->Paint(graphics);
        std::map<const Control*, CRect> placed;
        for (const ControlPlace& place : ribbon->GetControlPlaces())
            placed[place.control] = place.rect;
        return placed;
    };
    // The wide ribbon comes first, to show that the arrows depend on a lack of room and are not
    // simply always there.
    ribbon->MoveWindow(0, 0, 5000, ribbon->GetClientRect().Height());
    paint();
    EXPECT_TRUE(ribbon->GetGroupsScrollButton(true).IsRectEmpty()) << "no arrow while the tab fits";
    EXPECT_TRUE(ribbon->GetGroupsScrollButton(false).IsRectEmpty());

    ribbon->MoveWindow(0, 0, 400, ribbon->GetClientRect().Height());
    std::map<const Control*, CRect> placed = paint();
    const CRect right = ribbon->GetGroupsScrollButton(true);
    ASSERT_FALSE(right.IsRectEmpty());
    EXPECT_EQ(right.right, ribbon->GetClientRect().right);
    // At the start there is nothing to the left, so only the right arrow exists, and the last box
    // still ends beyond the ribbon's edge.
    EXPECT_TRUE(ribbon->GetGroupsScrollButton(false).IsRectEmpty());
    EXPECT_GT(placed[boxes.back()].right, ribbon->GetClientRect().right);

    const CPoint onRight{(right.left + right.right) / 2, (right.top + right.bottom) / 2};
    // Each press scrolls some way, and the paint after it renews the places and the arrows. The
    // limit of 20 keeps a ribbon that does not scroll from hanging the test; the checks after the
    // loop then fail instead.
    for (int i = 0; i < 20 && !ribbon->GetGroupsScrollButton(true).IsRectEmpty(); ++i) {
        ribbon->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(onRight.x, onRight.y));
        ribbon->SendMessage(WM_LBUTTONUP, 0, MakeLParam(onRight.x, onRight.y));
        placed = paint();
    }
    EXPECT_TRUE(ribbon->GetGroupsScrollButton(true).IsRectEmpty()) << "scrolled to the end";
    EXPECT_LE(placed[boxes.back()].right, ribbon->GetClientRect().right) << "the last control shown whole";
    // Read only after scrolling, because the left arrow has no rectangle while the groups stand at
    // their start.
    const CRect left = ribbon->GetGroupsScrollButton(false);
    ASSERT_FALSE(left.IsRectEmpty());
    for (int i = 0; i < 20 && !ribbon->GetGroupsScrollButton(false).IsRectEmpty(); ++i) {
        const CPoint onLeft{(left.left + left.right) / 2, (left.top + left.bottom) / 2};
        ribbon->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(onLeft.x, onLeft.y));
        placed = paint();
    }
    EXPECT_EQ(ribbon->GetGroupsScroll(), 0);
    EXPECT_GE(placed[boxes.front()].left, 0);
}

// A large popup's arrow goes below a one-line caption and after the second
// line of a two-line one, inside the control and never on its text; the
// one-line captions stay whole.
TEST_F(RibbonFixture, ALargePopupsArrowNeverCoversItsCaption)
{
    Controls& controls = ribbon->AddTab(L"Oś wartości", 1)->AddGroup(std::make_unique<RibbonTabGroup>())->GetControls();
    // Each caption comes with the number of lines it should take, so both kinds are covered, and
    // the two short ones must not be broken.
    const std::vector<std::pair<const wchar_t*, std::size_t>> captions = {
        {L"Serie powiązane", 2}, {L"Minimum/maksimum", 1}, {L"Początek skali procentowej", 2}, {L"Styl", 1}};
    std::vector<unsigned> ids;
    for (const auto& [caption, lines] : captions) {
        ids.push_back(300 + static_cast<unsigned>(ids.size()));
        Control* popup = controls.Add(ControlType::Popup, ids.back());
        popup->SetCaption(caption);
        // With this style the popups are large although no icons were set for them, which the loop
        // below asserts before it asks for a large caption's place.
        popup->SetStyle(ControlStyle::IconAndCaptionBelow);
    }
    ribbon->MoveWindow(0, 0, 3000, ribbon->GetClientRect().Height());
    FixedPitchGraphics graphics;
    ribbon->Paint(graphics);
    const std::vector<ControlPlace>& places = ribbon->GetControlPlaces();
    ASSERT_EQ(places.size(), captions.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const ControlPlace& place = places[i];
        ASSERT_TRUE(place.large);
        // The lines and the arrow are computed for the graphics object used in the paint, so they
        // rest on the same text sizes as the control's width.
        const LargeCaptionPlace caption = PaintManager::Get().PlaceLargeCaption(graphics, *place.control, place.rect);
        ASSERT_EQ(caption.lines.size(), captions[i].second) << place.control->GetCaption();
        std::wstring joined;
        for (const auto& [line, rect] : caption.lines) {
            // Joining the lines with single spaces must give the caption back, so a break may only
            // replace a space and no text may be cut off.
            joined += (joined.empty() ? L"" : L" ") + line;
            EXPECT_GE(rect.left, place.rect.left) << line;
            EXPECT_LE(rect.right, place.rect.right) << line;
            EXPECT_FALSE(rect.Meets(caption.arrow)) << line;
        }
        EXPECT_EQ(joined, place.control->GetCaption());
        EXPECT_FALSE(caption.arrow.IsRectEmpty());
        EXPECT_LE(caption.arrow.right, place.rect.right) << place.control->GetCaption();
        EXPECT_LE(caption.arrow.bottom, place.rect.bottom) << place.control->GetCaption();
    }
}

// The mouse over an item with a tooltip of its own shows that one over the
// item's cell; over an item without one, the gallery's own.
TEST_F(InRibbonGalleryFixture, AnItemsOwnTooltipShowsOverItsCell)
{
    Fill(3);
    // Item 0 has a tooltip only, item 1 a description as well, and item 2 neither, so each case of
    // the lookup has its own cell.
    gallery->SetTooltip(L"Typ skali czasu");
    items->GetItem(0)->SetToolTip(L"Skala transakcyjna");
    items->GetItem(1)->SetToolTip(L"Skala liniowa");
    items->GetItem(1)->SetDescription(L"Odstępy w czasie");
    // Built after Fill has painted, with the gallery's present place, so that its cells are the
    // ones the ribbon tests the mouse against.
    const GalleryView view(*gallery, Rect(), GalleryView::kButtonsWidth);
    const auto middle = [&](int i) {
        const CRect& cell = view.GetCells()[static_cast<std::size_t>(i)];
        return CPoint{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    };
    CRect area;
    // The call returns the text and also sets the area it applies to: one cell for an item's own
    // tooltip, the whole gallery when the gallery's is used instead. The description follows the
    // tooltip on a new line.
    EXPECT_EQ(ribbon->GetToolTipText(middle(0), area), L"Skala transakcyjna");
    EXPECT_EQ(area, view.GetCells()[0]);
    EXPECT_EQ(ribbon->GetToolTipText(middle(1), area), L"Skala liniowa\nOdstępy w czasie");
    EXPECT_EQ(ribbon->GetToolTipText(middle(2), area), L"Typ skali czasu");
    EXPECT_EQ(area, Rect());
}
