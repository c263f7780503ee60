/*
 * Tests the command targets that edit the orders sheet and session statistics styles, by sending
 * them the messages a ribbon would send. Notify, Update and Command cover the three kinds of
 * message, and CheckColourControl takes one colour control through hover, cancel, pick and
 * Discard. The fixture supplies a ribbon factory with both sets of tabs, a window that counts its
 * redraws and a frame installed in the StyleEditModeHandler singleton. An orders sheet target
 * takes the row to edit from the selected tab, so a test selects the tab before it sends row
 * commands; the statistics tests select none.
 */
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/StylePreviewGalleryItem.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroTab.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "styles/CmdTargetEditSessionStatisticsStyle.h"
#include "styles/CmdTargetOrdersSheetStyle.h"
#include "styles/IStyleEditFrame.h"
#include "styles/RibbonStyleOrdersSheetV4Orbis.h"
#include "styles/RibbonStyleSessionStatisticsTabsV4Orbis.h"
#include "styles/StyleEditModeHandler.h"
#include "styles/StylePreviewGalleryHelper.h"
#include "styles/tests/StyleEditRibbonFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Item id and colour in one. RGB keeps red in the low byte, so the value is 0x1EC80A, while the
// swatch test sees the same colour as 0xFF0AC81E, with alpha on top and red next.
constexpr int kPicked = static_cast<int>(RGB(10, 200, 30));
// Has to be negative for Of to take it as the edited style itself; keys from 0 up name related
// styles.
constexpr int kOwn = StyleEditCmdTarget::kOwnKey;

// The edited window: counts its redraws.
class EditedWnd : public Wnd, public ModuleWndBase {
public:
    EditedWnd() { Create(L"", WS_VISIBLE, {0, 0, 300, 200}); }
    // Destroys the window while the object is still an EditedWnd, before the base destructors run.
    ~EditedWnd() override { DestroyWindow(); }
    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override { return nullptr; }
    std::wstring GetWindowName() const override { return L"okno"; }
    bool Visible() const override { return true; }
    void ForceActivate() override {}
    void RedrawAfterLayoutMayChanged() override { ++redraws; }
    int redraws = 0;
};

class StyleFrame : public StyleEditTestModeFrame {
public:
    ModuleWndBase* GetActiveModuleWnd() const override { return active; }
    // Not owned. The fixture points it at its own window, and CheckColourControl casts it back to
    // EditedWnd.
    ModuleWndBase* active = nullptr;
};

// A gallery that sends the notifications, its selected item set by the test.
struct Gallery {
    // The item container must be set before GetItems can take items. The ids carry the values,
    // such as a colour, a font size or a style id.
    explicit Gallery(std::vector<int> ids)
    {
        gallery.SetItems(std::make_shared<ControlGalleryItems>(1));
        for (int id : ids)
            gallery.GetItems()->AddItem(std::to_wstring(id), id);
        // The header points into this object, so a Gallery has to stay where it was built: the
        // header of a copy would still name the first one's gallery.
        header.control = &gallery;
    }
    ControlGallery gallery;
    ControlNotifyHeader header;
};

// The item is selected before the message goes out, because the target reaches it through the
// header's gallery. Id and code go into the header as well as the call, so both places agree.
// `result` is needed only for requests that expect an answer.
void Notify(CmdTarget& target, unsigned id, int code, Gallery& gallery, int index, LResult* result = nullptr)
{
    gallery.gallery.SetSelectedItem(index);
    gallery.header.idFrom = id;
    gallery.header.code = code;
    NotifyExtra extra{&gallery.header, result};
    target.OnCmdMsg(id, NotifyCode(code), &extra, nullptr);
}
// Does not check whether the target claimed the id; an unclaimed one leaves the CmdUI as it was
// constructed.
CmdUI Update(CmdTarget& target, unsigned id)
{
    CmdUI ui(id);
    target.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    return ui;
}
void Command(CmdTarget& target, unsigned id) { target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
// For a key of 0 or more this is the style bound at the time of the call, so it has to be called
// again after a rebinding.
const StyleBase& Of(const std::shared_ptr<StyleBase>& style, int key)
{
    return key < 0 ? *style : *style->GetRelatedStyle(key);
}

class SheetStyleEditTargetsTest : public ::testing::Test {
protected:
    // The extended flag is set before the tabs are built. The bar must exist before CreateTabs,
    // which takes it, and the frame is handed to the handler once its active window is in place.
    void SetUp() override
    {
        ribbonFrame.extended = true;
        SetGlobalRibbonsFactory(factory);
        ASSERT_TRUE(factory->CreateRibbonBar());
        ASSERT_TRUE(RibbonStyleOrdersSheetV4Orbis(factory.get(), factory->GetRibbonBar()).CreateTabs());
        ASSERT_TRUE(RibbonStyleSessionStatisticsTabsV4Orbis(factory.get(), factory->GetRibbonBar()).CreateTabs());
        styleFrame.active = &edited;
        StyleEditModeHandler::Instance().SetFrame(&styleFrame);
    }
    // The handler and the global factory outlive the test, so both let go of the fixture's objects
    // before its members are destroyed.
    void TearDown() override
    {
        StyleEditModeHandler::Instance().SetFrame(nullptr);
        SetGlobalRibbonsFactory({});
    }

    // The tab is made visible before it is selected. A missing tab trips the ASSERT, which leaves
    // only this helper; the calling test runs on.
    void SelectTab(unsigned id)
    {
        RibbonTab* tab = factory->FindTab(id);
        ASSERT_NE(tab, nullptr);
        factory->ShowStyleEditTabs(true, {tab});
        tab->Select();
    }
    StyleEditTestFrame ribbonFrame;
    // Takes the address of ribbonFrame, so it is declared after it: the frame is built first and
    // destroyed later than this pointer.
    std::shared_ptr<RibbonsFactory> factory = std::make_shared<RibbonsFactory>(&ribbonFrame);
    EditedWnd edited;
    StyleFrame styleFrame;
};

// A colour control: which style (the edited one or a related one by key)
// and which parameter its preview, pick and Discard touch.
struct ColourCase {
    // Used by the orders sheet test, which selects it; the statistics test fills it in but selects
    // no tab.
    unsigned tab;
    unsigned id;
    int key;
    int parameter;
};

// Hovering shows the colour and redraws; the hover's end puts the committed
// colour back; a pick commits it; Discard brings back the first state.
void CheckColourControl(StyleEditCmdTarget& target, const ColourCase& each,
                        int notifyHover)
{
    SCOPED_TRACE(testing::Message() << "control " << each.id);
    const std::shared_ptr<StyleBase>& style = target.GetEditedStyle();
    const int before = Of(style, each.key).GetValue(each.parameter);
    // If the control started at the picked colour, the comparisons below would prove nothing.
    ASSERT_NE(before, kPicked);
    // Index 1 is the colour under test; the items on either side make a wrong index show up as
    // another value.
    Gallery colours({static_cast<int>(RGB(1, 2, 3)), kPicked, -3});
    // A reference, so later reads see the new count. The cast is valid only while the frame's
    // active window is an EditedWnd, as the fixture arranges.
    int& redraws = static_cast<EditedWnd*>(StyleEditModeHandler::Instance().GetFrame()->GetActiveModuleWnd())->redraws;
    const int redrawsBefore = redraws;
    Notify(target, each.id, notifyHover, colours, 1);
    EXPECT_EQ(Of(style, each.key).GetValue(each.parameter), kPicked);
    EXPECT_EQ(redraws, redrawsBefore + 1);
    // The item is still highlighted: here the cancel code ends the hover, not an index of -1 as in
    // the grid style tests.
    Notify(target, each.id, kitNotifyPreviewCancel, colours, 1);
    EXPECT_EQ(Of(style, each.key).GetValue(each.parameter), before) << "the hover's end";
    Notify(target, each.id, kitNotifyExecute, colours, 1);
    EXPECT_EQ(Of(style, each.key).GetValue(each.parameter), kPicked);
    // One redraw each for the hover, its end and the pick.
    EXPECT_EQ(redraws, redrawsBefore + 3);
    // A commit to the edited style lands in the working copy, one to a related style in the copy
    // kept under its key. at() throws if there is no copy for that key.
    const StyleBase* committed =
        each.key < 0 ? target.GetWorkingCopy().get() : target.GetRelatedCopies().at(each.key).get();
    EXPECT_EQ(committed->GetValue(each.parameter), kPicked) << "a pick is committed";
    // Clears the check first, so that the update below has to set it.
    for (ControlGallery* shown : StyleEditCmdHelper::FindCommandGalleries(each.id))
        shown->SetCheckedItem(-1);
    Update(target, each.id);
    for (ControlGallery* shown : StyleEditCmdHelper::FindCommandGalleries(each.id))
        EXPECT_EQ(shown->GetCheckedItem(), kPicked);
    // The pick is already committed, so this shows that Discard returns to the starting state and
    // not to the last commit.
    target.Discard();
    EXPECT_EQ(Of(style, each.key).GetValue(each.parameter), before) << "Discard";
}

} // namespace

TEST_F(SheetStyleEditTargetsTest, OrdersSheetColoursEditTheSheetOrTheRowTheSelectedTabNames)
{
    const ColourCase cases[] = {
        {494, 552, kOwn, StyleOrdersSheet::CursorColor},
        {494, 182, kOwn, StyleOrdersSheet::HighLightColor},
        {183, 162, kOwn, 12},
        {183, 178, kOwn, 9},
        {183, 190, kOwn, 22},
        {193, 198, CmdTargetOrdersSheetStyle::kOddRows, StyleTextField::TextColor},
        {193, 199, CmdTargetOrdersSheetStyle::kEvenRows, StyleTextField::TextColor},
        {193, 314, CmdTargetOrdersSheetStyle::kOddRows, StyleTextField::NewTextColor},
        {193, 313, CmdTargetOrdersSheetStyle::kEvenRows, StyleTextField::NewBkColor},
        {193, 211, CmdTargetOrdersSheetStyle::kEvenRows, StyleTextField::FallBkColor},
        {495, 167, CmdTargetOrdersSheetStyle::kPriceRow, StyleTextField::TextColor},
        {495, 171, CmdTargetOrdersSheetStyle::kPriceRow, StyleTextField::RiseBkColor},
    };
    // The tab is selected before the target exists, and each case gets a new sheet, so no earlier
    // pick carries over. Controls 198 and 199 share a tab and a parameter; the id tells odd rows
    // from even ones.
    for (const ColourCase& each : cases) {
        SelectTab(each.tab);
        CmdTargetOrdersSheetStyle target(std::make_shared<StyleOrdersSheet>());
        CheckColourControl(target, each, kitNotifyPreviewChange);
    }
}

TEST_F(SheetStyleEditTargetsTest, OrdersSheetRowControlsDoNothingOnATabThatNamesNoRow)
{
    // On tab 193 control 198 edits the odd rows. Here the selected tab names no row, so the same
    // control must change nothing and cause no redraw.
    SelectTab(494);
    auto style = std::make_shared<StyleOrdersSheet>();
    CmdTargetOrdersSheetStyle target(style);
    const int before = style->GetRelatedStyle(0)->GetValue(StyleTextField::TextColor);
    Gallery colours({kPicked});
    Notify(target, 198, kitNotifyExecute, colours, 0);
    EXPECT_EQ(style->GetRelatedStyle(0)->GetValue(StyleTextField::TextColor), before);
    EXPECT_EQ(CmdTargetOrdersSheetStyle::SelectedRowKind(true), CmdTargetOrdersSheetStyle::kNoRow);
    EXPECT_EQ(edited.redraws, 0);
}

TEST_F(SheetStyleEditTargetsTest, StatisticsColoursEditTheStyleOrTheListTheirBlockBelongsTo)
{
    using S = StyleSessionStatistics;
    const ColourCase cases[] = {
        {33380, 33397, kOwn, S::EHighlightColor},
        {33453, 33454, kOwn, S::EOverallWindowBkColor},
        {33453, 33457, kOwn, S::EOverallWindowNoChangeBarColor},
        {33453, 33460, kOwn, S::EOverallWindowTitleFontColor},
        {33444, 33407, S::IncreasedGridText, StyleTextField::TextColor},
        {33444, 33412, S::IncreasedGridText, StyleTextField::FallBkColor},
        {33445, 33420, S::DecreasedGridText, StyleTextField::BkColor},
        {33446, 33437, S::TurnoverGridText, StyleTextField::TextColor},
        {33447, 33427, S::TransactionsGridText, StyleTextField::TextColor},
    };
    // No tab is selected, because the control id alone settles which style is edited: 33407 and
    // 33412 both reach the increased list, 33420 the decreased one.
    for (const ColourCase& each : cases) {
        CmdTargetEditSessionStatisticsStyle target(std::make_shared<StyleSessionStatistics>());
        // Statistics take live previews as list previews (4117).
        CheckColourControl(target, each, kitNotifyPreviewChange);
    }
}

TEST_F(SheetStyleEditTargetsTest, GridPenPreviewsAndPicksChangeOneComponent)
{
    struct Case {
        unsigned id;
        std::vector<int> items;
        int item;
        Pen expected;
    };
    const Pen start{Pen::Solid, 1, RGB(9, 9, 9)};
    // `item` is an index into `items`, not a value. Index 4 of the width list is id 5, so the
    // expected pen is 5 wide and keeps its solid line and its colour.
    const Case cases[] = {
        {221, {kPicked}, 0, {Pen::Solid, 1, static_cast<COLORREF>(kPicked)}},
        {222, {0, 1, 2, 3, 4}, 2, {Pen::Dot, 1, RGB(9, 9, 9)}},
        {236, {1, 2, 3, 4, 5, 6, 7}, 4, {Pen::Solid, 5, RGB(9, 9, 9)}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id);
        auto style = std::make_shared<StyleOrdersSheet>();
        // Set before the target is built, so that this pen is the committed one a cancel returns
        // to.
        style->SetGdiObject(StyleOrdersSheet::GridPen, start);
        CmdTargetOrdersSheetStyle target(style);
        Gallery list(each.items);
        const auto pen = [&] { return std::get<Pen>(*style->GetGdiObject(StyleOrdersSheet::GridPen)); };
        Notify(target, each.id, kitNotifyPreviewChange, list, each.item);
        EXPECT_EQ(pen(), each.expected);
        Notify(target, each.id, kitNotifyPreviewCancel, list, each.item);
        EXPECT_EQ(pen(), start);
        Notify(target, each.id, kitNotifyExecute, list, each.item);
        EXPECT_EQ(pen(), each.expected);
        EXPECT_EQ(std::get<Pen>(*target.GetWorkingCopy()->GetGdiObject(StyleOrdersSheet::GridPen)), each.expected);
    }
}

TEST_F(SheetStyleEditTargetsTest, StatisticsSwitchesChangeTheStyleWithoutACommit)
{
    using S = StyleSessionStatistics;
    auto style = std::make_shared<StyleSessionStatistics>();
    // The value is a set of flags. 5 is 4 + 1, and the checks and commands below show 4 to be the
    // gradient, 2 the animation and 1 the bold text.
    style->SetValue(S::EHighLightType, 5);
    CmdTargetEditSessionStatisticsStyle target(style);
    EXPECT_EQ(Update(target, 33399).GetCheck(), 1) << "gradient";
    EXPECT_EQ(Update(target, 33401).GetCheck(), 0) << "animate";
    EXPECT_EQ(Update(target, 33402).GetCheck(), 1) << "bold";
    // Adds the 2 that was missing, so 5 becomes 7.
    Command(target, 33401);
    EXPECT_EQ(style->GetValue(S::EHighLightType), 7);
    // Takes 4 from the live 7, which leaves 3. Had it started from the committed 5, the result
    // would be 1.
    Command(target, 33399);
    EXPECT_EQ(style->GetValue(S::EHighLightType), 3);
    const int vertical = style->GetValue(S::EVerticalGridVisibility);
    Command(target, 33383);
    EXPECT_EQ(style->GetValue(S::EVerticalGridVisibility), vertical == 0 ? 1 : 0);
    EXPECT_EQ(Update(target, 33383).GetCheck(), vertical == 0 ? 1 : 0) << "the check shows the live style";
    EXPECT_EQ(target.GetWorkingCopy()->GetValue(S::EHighLightType), 5) << "no commit";
    // One redraw for each of the three commands; the updates in between add none.
    EXPECT_EQ(edited.redraws, 3);
}

TEST_F(SheetStyleEditTargetsTest, OrdersSheetSwitchesAndMenuItemsCommit)
{
    auto style = std::make_shared<StyleOrdersSheet>();
    CmdTargetOrdersSheetStyle target(style);
    const int horizontal = style->GetValue(StyleOrdersSheet::HGridVisible);
    // In contrast to the statistics switches, this one reaches the working copy at once.
    Command(target, 217);
    EXPECT_EQ(target.GetWorkingCopy()->GetValue(StyleOrdersSheet::HGridVisible), horizontal == 0 ? 1 : 0);
    Command(target, 237);
    EXPECT_EQ(style->GetValue(StyleOrdersSheet::ColorMode), StyleOrdersSheet::ByColumns);
    // 237 and 238 are alternatives for one parameter, so only the one last chosen is checked.
    EXPECT_EQ(Update(target, 237).GetCheck(), 1);
    EXPECT_EQ(Update(target, 238).GetCheck(), 0);
    Command(target, 286);
    EXPECT_EQ(target.GetWorkingCopy()->GetValue(StyleOrdersSheet::HighLight), 0);
    EXPECT_EQ(Update(target, 284).GetCheck(), 0);
    // The commits do not limit Discard: the sheet goes back to the values it had when the target
    // was built.
    target.Discard();
    EXPECT_EQ(style->GetValue(StyleOrdersSheet::HighLight), 1);
    EXPECT_EQ(style->GetValue(StyleOrdersSheet::ColorMode), StyleOrdersSheet::ByRows);
}

TEST_F(SheetStyleEditTargetsTest, FontsOfTheRowsAndTheOverallPaneChangeFaceAndSize)
{
    // Tab 193 carries the controls of both rows: 197 sets the size of row 1 and 194 the face of
    // row 0.
    SelectTab(193);
    auto sheet = std::make_shared<StyleOrdersSheet>();
    CmdTargetOrdersSheetStyle sheetTarget(sheet);
    Gallery sizes({8, 14, 20});
    Notify(sheetTarget, 197, kitNotifyExecute, sizes, 1);
    // Index 1 is 14 points: 14 * 96 / 72 = 18.67, so the height is -19.
    EXPECT_EQ(std::get<Font>(*sheet->GetRelatedStyle(1)->GetGdiObject(StyleTextField::FontParam)).height, -19);
    Gallery faces({0});
    // The face name is read from the item's caption, so the number that the Gallery constructor
    // put there is replaced.
    faces.gallery.GetItems()->GetItem(0)->SetCaption(L"Verdana");
    Notify(sheetTarget, 194, kitNotifyPreviewChange, faces, 0);
    EXPECT_EQ(std::get<Font>(*sheet->GetRelatedStyle(0)->GetGdiObject(StyleTextField::FontParam)).faceName, L"Verdana");
    // The face was hovered and not picked, so the combo's text has to match the row's committed
    // copy while the live style shows Verdana.
    EXPECT_EQ(Update(sheetTarget, 194).GetText(),
              std::get<Font>(*sheetTarget.GetRelatedCopies().at(0)->GetGdiObject(StyleTextField::FontParam)).faceName)
        << "the combo shows the committed face";

    auto statistics = std::make_shared<StyleSessionStatistics>();
    CmdTargetEditSessionStatisticsStyle statisticsTarget(statistics);
    Notify(statisticsTarget, 33459, kitNotifyExecute, sizes, 2);
    const Font overall = std::get<Font>(*statistics->GetGdiObject(StyleSessionStatistics::OverallFont));
    // Index 2 is 20 points: 20 * 96 / 72 = 26.67, so -27. The update converts it back, 27 * 72 /
    // 96 = 20.25, and shows 20.
    EXPECT_EQ(overall.height, -27);
    EXPECT_EQ(Update(statisticsTarget, 33459).GetText(), L"20");
}

TEST_F(SheetStyleEditTargetsTest, RowStyleGalleriesAnswerWithTheRowsOwnStyleAndTheCopyFromNamesTheRows)
{
    SelectTab(495);
    auto style = std::make_shared<StyleOrdersSheet>();
    CmdTargetOrdersSheetStyle target(style);
    // An empty gallery is enough, since a fill request asks the target for data and reads no
    // selected item.
    Gallery none({});
    LResult result = 0;
    Notify(target, 209, StylePreviewGalleryHelper::kNotifyFillRequest, none, -1, &result);
    auto* info = reinterpret_cast<StylePreviewGalleryHelper::SpecialStylesInfo*>(result);
    ASSERT_NE(info, nullptr);
    // Tab 495 names the price row, whose related style has key 2. It is not bound to a named
    // style, so the id to check is -2, the own style's.
    EXPECT_EQ(info->ownStyle, style->GetOwnStyle(2));
    EXPECT_EQ(info->checkedStyleId, -2);
    Notify(target, 213, StylePreviewGalleryHelper::kNotifyFillRequest, none, -1, &result);
    info = reinterpret_cast<StylePreviewGalleryHelper::SpecialStylesInfo*>(result);
    std::vector<std::wstring> names;
    for (const auto& own : info->usedOwnStyles)
        names.push_back(own->GetName());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Element nieparzysty", L"Element parzysty", L"W. aktualnej ceny"}));

    // Rows bound to a named style still offer their own styles to copy from.
    auto named = std::make_shared<StyleTextField>();
    named->SetName(L"Wiersze arkusza");
    StylesContainer::Instance().AddStyle(named);
    auto bound = std::make_shared<StyleOrdersSheet>();
    bound->SetRelatedStyle(0, named);
    bound->SetRelatedStyle(2, named);
    CmdTargetOrdersSheetStyle boundTarget(bound);
    Notify(boundTarget, 498, StylePreviewGalleryHelper::kNotifyFillRequest, none, -1, &result);
    info = reinterpret_cast<StylePreviewGalleryHelper::SpecialStylesInfo*>(result);
    names.clear();
    for (const auto& own : info->usedOwnStyles)
        names.push_back(own->GetName());
    // The grid style targets differ here: their list leaves out a side that is bound to a named
    // style.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Element nieparzysty", L"Element parzysty", L"W. aktualnej ceny"}));
    // The container is a singleton, so the style has to be taken out again or later tests would
    // find it.
    StylesContainer::Instance().RemoveStyle(named);

    CmdTargetEditSessionStatisticsStyle statistics(std::make_shared<StyleSessionStatistics>());
    Notify(statistics, 33443, StylePreviewGalleryHelper::kNotifyFillRequest, none, -1, &result);
    info = reinterpret_cast<StylePreviewGalleryHelper::SpecialStylesInfo*>(result);
    names.clear();
    for (const auto& own : info->usedOwnStyles)
        names.push_back(own->GetName());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Wzrosty", L"Spadki", L"Obroty", L"Transakcje"}));
}

TEST_F(SheetStyleEditTargetsTest, SummarySwatchesShowTheirColourInAOnePixelFrame)
{
    auto style = std::make_shared<StyleOrdersSheet>();
    CmdTargetOrdersSheetStyle target(style);
    SelectTab(183);
    Gallery colours({kPicked});
    Notify(target, 175, kitNotifyExecute, colours, 0);
    // The pick makes the target draw a new icon for the control, which is read back from the
    // frame's image manager at 16 pixels.
    const auto icon = ribbonFrame.bars.GetImageManager().GetIconImage(175, 16);
    ASSERT_TRUE(icon.has_value());
    const Image swatch = icon->strip->StripImage(0, 16);
    EXPECT_EQ(swatch.GetPixel(7, 7), 0xFF0AC81Eu) << "RGB(10, 200, 30), opaque";
    EXPECT_EQ(swatch.GetPixel(0, 0), 0u) << "outside the frame";
    // The frame lies one pixel in from the edge, in columns 1 and 14 of 0 to 15. Both must have
    // the same colour, and one that differs from the fill at (7, 7).
    EXPECT_EQ(swatch.GetPixel(1, 7), swatch.GetPixel(14, 7)) << "the frame";
    EXPECT_NE(swatch.GetPixel(1, 7), swatch.GetPixel(7, 7));
    EXPECT_EQ(CmdTargetOrdersSheetStyle::SwatchParameter(141, 2), 9);
    // A control and index pair with no swatch gives NoParameter.
    EXPECT_EQ(CmdTargetOrdersSheetStyle::SwatchParameter(187, 3), StyleOrdersSheet::NoParameter);
}

TEST_F(SheetStyleEditTargetsTest, SaveToSettingsIsOfferedOnlyForANamedStyle)
{
    auto own = std::make_shared<StyleOrdersSheet>();
    // The id alone decides here, as neither style is given a name or added to the container: -2
    // stands for an own style and 7 for a named one.
    own->SetId(-2);
    CmdTargetOrdersSheetStyle ownTarget(own);
    EXPECT_EQ(Update(ownTarget, CmdTargetOrdersSheetStyle::kSaveToSettings).GetEnabled(), false);
    auto named = std::make_shared<StyleOrdersSheet>();
    named->SetId(7);
    CmdTargetOrdersSheetStyle namedTarget(named);
    EXPECT_EQ(Update(namedTarget, CmdTargetOrdersSheetStyle::kSaveToSettings).GetEnabled(), true);
    Command(namedTarget, CmdTargetOrdersSheetStyle::kSaveToSettings);
    EXPECT_EQ(StyleEditModeHandler::Instance().GetCommandTarget(), nullptr) << "nothing leaves or enters the mode";
}

TEST_F(SheetStyleEditTargetsTest, AListsStyleChooserPreviewsAStyleAndComesBackToTheNamedOneItUsed)
{
    auto named = std::make_shared<StyleTextField>();
    named->SetName(L"Lista testowa");
    const int namedId = StylesContainer::Instance().AddStyle(named);
    auto style = std::make_shared<StyleSessionStatistics>();
    // Bound before the target is built, so the named style is what both the hover's end and
    // Discard must bring back.
    style->SetRelatedStyle(StyleSessionStatistics::IncreasedGridText, named);
    CmdTargetEditSessionStatisticsStyle target(style);
    // The item ids are style ids, and index 1 is -2, the list's own style.
    Gallery styles({namedId, -2});
    Notify(target, 33404, kitNotifyPreviewChange, styles, 1);
    EXPECT_EQ(StyleBase::SafeGetId(style->GetRelatedStyle(0)), -2);
    Notify(target, 33404, kitNotifyPreviewCancel, styles, 1);
    EXPECT_EQ(style->GetRelatedStyle(0), named) << "the hover's end binds the named style again, not an own copy";
    // Puts another value in the check first, so the update has to replace it with the named
    // style's id.
    for (ControlGallery* shown : StyleEditCmdHelper::FindCommandGalleries(33404))
        shown->SetCheckedItem(0);
    Update(target, 33404);
    for (ControlGallery* shown : StyleEditCmdHelper::FindCommandGalleries(33404))
        EXPECT_EQ(shown->GetCheckedItem(), namedId);
    Notify(target, 33404, kitNotifyExecute, styles, 1);
    EXPECT_EQ(StyleBase::SafeGetId(style->GetRelatedStyle(0)), -2);
    target.Discard();
    EXPECT_EQ(style->GetRelatedStyle(0), named);
    StylesContainer::Instance().RemoveStyle(named);
}
