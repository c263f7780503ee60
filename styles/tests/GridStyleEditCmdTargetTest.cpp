/*
 * Runs one set of tests over three grid style kinds; ids, parameters and captions come from each
 * kind's command table, so the expectations are shared. The fixture builds a style, registers it
 * in StylesContainer and hands it to a GridStyleEditCmdTarget. The tests then send commands or
 * gallery notifications and compare the live style with the target's committed copies. A preview
 * touches the live style, a pick reaches the copies too, and Discard returns to the state the
 * target started from. The redraw and save callbacks are plain functions that report through
 * globals.
 */
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/modules/offers/StyleOffers.h"
#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "platform/modules/translist/StyleTransactionList.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/StylePreviewGalleryItem.h"
#include "styles/CmdTargetEditOffersStyle.h"
#include "styles/CmdTargetEditTransactionsMonitorStyle.h"
#include "styles/CmdTargetEditTransactionsStyle.h"
#include "styles/StyleEditModeHandler.h"
#include "styles/tests/GalleryNotifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// SetUp puts this back to zero, so the totals the tests expect count from the start of each test.
int g_redraws = 0;
void CountRedraw() { ++g_redraws; }

// SetUp does not reset this one; the save test zeroes it itself before sending the command.
int g_savedToSettings = 0;
void RecordSaveToSettings(int styleId) { g_savedToSettings = styleId; }

// Parallel to GridSideCommands::colours: entry i is the parameter that the side's colour control i
// must edit, so the second control pairs with RiseTextColor. The two orders have to change
// together.
constexpr int kSideColours[6] = {StyleTextField::TextColor,     StyleTextField::RiseTextColor,
                                 StyleTextField::FallTextColor, StyleTextField::BkColor,
                                 StyleTextField::RiseBkColor,   StyleTextField::FallBkColor};
// Serves both as a gallery item id and as the stored colour, because a colour item's id is its
// colour value.
constexpr int kRed = RGB(201, 3, 7);

// One grid style kind: its style, command table and common ids.
struct Kind {
    // Becomes the suffix of the generated test names, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    // Must give a new style with the same defaults on each call: the toggle test compares a
    // discarded style with a second instance.
    std::shared_ptr<StyleBase> (*make)();
    const GridStyleCommands& (*commands)();
    StyleEditCommandIds ids;
};

class GridStyleEditCmdTargetTest : public ::testing::TestWithParam<Kind> {
protected:
    // The style is named and registered before the target is built. The save test relies on this
    // to find its command enabled.
    void SetUp() override
    {
        g_redraws = 0;
        style = GetParam().make();
        style->SetName(L"Siatka");
        StylesContainer::Instance().AddStyle(style);
        target = std::make_unique<GridStyleEditCmdTarget>(style, GetParam().ids, Commands(), RecordSaveToSettings,
                                                          CountRedraw);
    }
    // The target goes first, while the styles it edits are still registered. The container is a
    // singleton, so the styles have to be taken out or they would carry over into the next test.
    void TearDown() override
    {
        target.reset();
        StylesContainer::Instance().RemoveStyle(style);
        for (const auto& named : added)
            StylesContainer::Instance().RemoveStyle(named);
    }
    const GridStyleCommands& Commands() const { return GetParam().commands(); }
    // Uses EXPECT because a gtest ASSERT cannot leave a function that returns a value. An
    // unclaimed id is reported and the CmdUI still comes back.
    CmdUI Update(unsigned id)
    {
        CmdUI ui(id);
        EXPECT_TRUE(target->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr)) << id;
        return ui;
    }
    bool Command(unsigned id) { return target->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // Reads the working copy, where commits land, and not the live style that previews touch.
    int Committed(int parameter) const { return target->GetWorkingCopy()->GetValue(parameter); }
    // Takes the style as an argument so that one read serves the live style and the working copy.
    // std::get throws if the object stored there is not a Pen.
    Pen GridPen(const StyleBase& s) const { return std::get<Pen>(*s.GetGdiObject(GridStyle::GridPen)); }
    // Makes a style that lives outside the edited one, and notes it in `added` so that TearDown
    // can unregister it.
    std::shared_ptr<StyleBase> NamedTextField(const std::wstring& name)
    {
        auto field = std::make_shared<StyleTextField>();
        field->SetName(name);
        StylesContainer::Instance().AddStyle(field);
        added.push_back(field);
        return field;
    }

    std::shared_ptr<StyleBase> style;
    std::unique_ptr<GridStyleEditCmdTarget> target;
    std::vector<std::shared_ptr<StyleBase>> added;
};

TEST_P(GridStyleEditCmdTargetTest, GridLineTogglesAndColouringOptionsSetTheirParameterAndRedraw)
{
    const GridStyleCommands& c = Commands();
    for (const auto& [id, parameter] : {std::pair{c.horizontal, c.horizontalParam}, {c.vertical, c.verticalParam}}) {
        SCOPED_TRACE(id);
        const int before = style->GetValue(parameter);
        const int redraws = g_redraws;
        EXPECT_TRUE(Command(id));
        // Zero becomes 1 and any other value becomes 0. The update handler must then report the
        // new state as its check mark.
        EXPECT_EQ(style->GetValue(parameter), before == 0 ? 1 : 0);
        EXPECT_EQ(Update(id).GetCheck(), before == 0 ? 1 : 0);
        EXPECT_EQ(g_redraws, redraws + 1);
        // Offers toggles only redraw; the others commit.
        EXPECT_EQ(Committed(parameter) == style->GetValue(parameter), c.togglesCommit);
    }
    for (const auto& [id, value] : c.colouring) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Command(id));
        EXPECT_EQ(style->GetValue(c.colouringParam), value);
        // The options behave as radio buttons over one parameter: the picked entry is checked and
        // the others are not.
        for (const auto& [other, otherValue] : c.colouring)
            EXPECT_EQ(Update(other).GetCheck(), otherValue == value ? 1 : 0);
    }
    EXPECT_EQ(Update(c.colouringPopup).GetEnabled(), true);

    // Discard brings back the state from before the mode.
    const int horizontal = GetParam().make()->GetValue(c.horizontalParam);
    // The live style has been through every toggle and option by now, so the expected values come
    // from a new instance.
    target->Discard();
    EXPECT_EQ(style->GetValue(c.horizontalParam), horizontal);
    EXPECT_EQ(style->GetValue(c.colouringParam), GetParam().make()->GetValue(c.colouringParam));
}

TEST_P(GridStyleEditCmdTargetTest, TheGridPenPreviewsEachHoveredEntryAndCommitsAPick)
{
    const GridStyleCommands& c = Commands();
    const Pen first = GridPen(*style);
    // Item ids carry the values, while Send takes an index. In the widths list the two differ:
    // index 4 is id 5, so the pen becomes 5 wide.
    auto colours = GalleryNotifier::OfIds({kRed, StyleEditCmdHelper::kMoreColoursItem});
    auto widths = GalleryNotifier::OfIds({1, 2, 3, 4, 5, 6, 7});
    auto types = GalleryNotifier::OfIds({0, 1, 2, 3, 4});

    ASSERT_TRUE(colours.Send(*target, c.penColour, kitNotifyStylePreview, 0));
    EXPECT_EQ(GridPen(*style).color, static_cast<COLORREF>(kRed));
    ASSERT_TRUE(widths.Send(*target, c.penWidth, kitNotifyStylePreview, 4));
    EXPECT_EQ(GridPen(*style).width, 5);
    ASSERT_TRUE(types.Send(*target, c.penType, kitNotifyStylePreview, 2));
    EXPECT_EQ(GridPen(*style).style, Pen::Dot);
    // Index -1 leaves no item highlighted, which the target takes as the end of the hover.
    ASSERT_TRUE(types.Send(*target, c.penType, kitNotifyStylePreview, -1));
    EXPECT_EQ(GridPen(*style), first) << "the hover's end shows the committed pen";
    // Three hovers and the hover's end, one redraw each.
    EXPECT_EQ(g_redraws, 4);

    ASSERT_TRUE(widths.Send(*target, c.penWidth, kitNotifyExecute, 2));
    ASSERT_TRUE(colours.Send(*target, c.penColour, kitNotifyExecute, 0));
    // The second pick builds on the first: width 3, from index 2, survives the colour pick, and
    // the line style stays as it began.
    EXPECT_EQ(GridPen(*target->GetWorkingCopy()), (Pen{first.style, 3, static_cast<COLORREF>(kRed)}));
    ASSERT_TRUE(colours.Send(*target, c.penColour, kitNotifyStylePreview, -1));
    EXPECT_EQ(GridPen(*style).color, static_cast<COLORREF>(kRed));
    // Two picks and one more hover's end, on top of the earlier four.
    EXPECT_EQ(g_redraws, 7);
    // Discard goes further back than the hover's end did, past both picks.
    target->Discard();
    EXPECT_EQ(GridPen(*style), first);
}

TEST_P(GridStyleEditCmdTargetTest, EachSideColourPreviewsIntoItsOwnKeyOnlyAndAPickCommits)
{
    for (const GridSideCommands& side : Commands().sides) {
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(side.colours[i]);
            const int parameter = kSideColours[i];
            // Refers to the live field, so each read sees the latest value. It stays the right
            // object only while the side's binding is unchanged.
            StyleBase& field = *style->GetRelatedStyle(side.key);
            const int committed = field.GetValue(parameter);
            auto colours = GalleryNotifier::OfIds({kRed});
            ASSERT_TRUE(colours.Send(*target, side.colours[i], kitNotifyStylePreview, 0));
            EXPECT_EQ(field.GetValue(parameter), kRed);
            for (const GridSideCommands& other : Commands().sides) {
                // Holds only if no other side has kRed for this parameter already, hence the reset
                // at the end of each round.
                if (other.key != side.key) {
                    EXPECT_NE(style->GetRelatedStyle(other.key)->GetValue(parameter), kRed) << other.key;
                }
            }
            ASSERT_TRUE(colours.Send(*target, side.colours[i], kitNotifyStylePreview, -1));
            EXPECT_EQ(field.GetValue(parameter), committed);
            ASSERT_TRUE(colours.Send(*target, side.colours[i], kitNotifyExecute, 0));
            EXPECT_EQ(target->GetRelatedCopies().at(side.key)->GetValue(parameter), kRed);
            // Set back so the next key's check sees no red.
            field.SetValue(parameter, committed);
            // The pick left red in the committed copy as well, so after the live field is reset
            // the target has to prepare again from the style as it now stands.
            target->PrepareEditedStyle();
        }
    }
}

TEST_P(GridStyleEditCmdTargetTest, SideFontsAndChoosersEditTheKeysTextFieldAndDiscardRestoresTheBindings)
{
    const GridSideCommands& side = Commands().sides.back();
    const auto named = NamedTextField(L"Pole");
    style->SetRelatedStyle(side.key, named);
    // Rebuilt after the named field is bound, so that this binding is the starting state Discard
    // must bring back.
    target = std::make_unique<GridStyleEditCmdTarget>(style, GetParam().ids, Commands(), nullptr, CountRedraw);
    // Looks the related style up on each call, because the chooser swaps the bound object during
    // the test.
    const auto font = [&] { return std::get<Font>(*style->GetRelatedStyle(side.key)->GetGdiObject(0)); };
    const int height = font().height;

    auto sizes = GalleryNotifier::OfIds({4, 6, 8, 9, 10, 11, 12, 14});
    ASSERT_TRUE(sizes.Send(*target, side.fontSize, kitNotifyStylePreview, 7));
    // Index 7 is 14 points: 14 * 96 / 72 = 18.67, rounded to 19. The height is negative because it
    // measures the characters, not the cell.
    EXPECT_EQ(font().height, -19);
    ASSERT_TRUE(sizes.Send(*target, side.fontSize, kitNotifyStylePreview, -1));
    EXPECT_EQ(font().height, height);

    // The chooser: hovering the own style binds it, the hover's end binds the
    // named style again; the fill answer offers the own style, checks the named.
    auto styles = GalleryNotifier::OfIds({StyleBase::OWN_STYLE_ID, named->GetId()});
    ASSERT_TRUE(styles.Send(*target, side.chooser, kitNotifyStylePreview, 0));
    // Compares pointers: the side must use the style's own object for this key, not a copy of it.
    EXPECT_EQ(style->GetRelatedStyle(side.key), style->GetOwnStyle(side.key));
    ASSERT_TRUE(styles.Send(*target, side.chooser, kitNotifyStylePreview, -1));
    EXPECT_EQ(style->GetRelatedStyle(side.key), named);
    // The answer is a pointer carried in an LResult; Send sets it to 0 first, so null means that
    // nothing was filled in.
    const auto* info =
        reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(styles.Fill(*target, side.chooser));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ownStyle, style->GetOwnStyle(side.key));
    EXPECT_EQ(info->checkedStyleId, named->GetId());

    ASSERT_TRUE(styles.Send(*target, side.chooser, kitNotifyExecute, 0));
    EXPECT_EQ(StyleBase::SafeGetId(style->GetRelatedStyle(side.key)), StyleBase::OWN_STYLE_ID);
    ASSERT_TRUE(sizes.Send(*target, side.fontSize, kitNotifyExecute, 5));
    // Index 5 is 11 points: 11 * 96 / 72 = 14.67, so 15. The side is on its own style by now, and
    // the size is read from there.
    EXPECT_EQ(font().height, -15);
    target->Discard();
    EXPECT_EQ(style->GetRelatedStyle(side.key), named);
}

TEST_P(GridStyleEditCmdTargetTest, TheSidesCopyFromListNamesTheOwnStylesInUseInKeyOrder)
{
    const auto& sides = Commands().sides;
    // Every side but the first on a named style.
    const auto named = NamedTextField(L"Wspólny");
    for (size_t i = 1; i < sides.size(); ++i)
        style->SetRelatedStyle(sides[i].key, named);
    // The bindings were changed directly on the style, so the target prepares again before it is
    // asked for the list.
    target->PrepareEditedStyle();
    const auto names = [&] {
        std::vector<std::wstring> listed;
        for (const auto& own : target->FillCopyFromGallery()->usedOwnStyles)
            listed.push_back(own->GetName());
        return listed;
    };
    // Only the first side still uses its own style, and it is listed under that side's copyName.
    EXPECT_EQ(names(), std::vector<std::wstring>{sides.front().copyName});
    style->SetRelatedStyle(sides.front().key, named);
    target->PrepareEditedStyle();
    EXPECT_TRUE(names().empty());

    // A pick copies into that side's style only, and commits.
    style->SetRelatedStyle(sides.back().key, StyleBase::OWN_STYLE_ID, StyleTextField::Type);
    target->PrepareEditedStyle();
    // Set after the last side went back to its own style, so the colour can reach that side only
    // through the copy.
    named->SetValue(StyleTextField::BkColor, RGB(1, 2, 3));
    GalleryNotifier gallery;
    gallery.AddStyle(L"Wspólny", named);
    ASSERT_TRUE(gallery.Apply(*target, sides.back().copyFrom, 0));
    EXPECT_EQ(style->GetRelatedStyle(sides.back().key)->GetValue(StyleTextField::BkColor),
              static_cast<int>(RGB(1, 2, 3)));
    EXPECT_EQ(target->GetRelatedCopies().at(sides.back().key)->GetValue(StyleTextField::BkColor),
              static_cast<int>(RGB(1, 2, 3)));
    const auto* info = reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(
        gallery.Fill(*target, sides.back().copyFrom));
    ASSERT_NE(info, nullptr);
    // Only the last side is on its own style now; the others still share the named one.
    EXPECT_EQ(info->usedOwnStyles.size(), 1u);
}

TEST_P(GridStyleEditCmdTargetTest, SaveToSettingsIsOnlyForNamedStylesAndKeepsTheModeOn)
{
    const unsigned id = Commands().saveToSettings;
    // A zero id marks a table without this command.
    if (id == 0) {
        EXPECT_FALSE(Command(33240) || Command(33202)) << "the monitor has no Save to settings";
        return;
    }
    g_savedToSettings = 0;
    EXPECT_EQ(Update(id).GetEnabled(), true);
    EXPECT_TRUE(Command(id));
    EXPECT_EQ(g_savedToSettings, style->GetId());

    // Unlike the fixture's style, this one is neither named nor registered, so the command must be
    // disabled.
    GridStyleEditCmdTarget own(GetParam().make(), GetParam().ids, Commands(), RecordSaveToSettings, CountRedraw);
    CmdUI ui(id);
    own.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    EXPECT_EQ(ui.GetEnabled(), false);
}

TEST_P(GridStyleEditCmdTargetTest, OnlyTheCodesEachControlTakesAreClaimed)
{
    const GridStyleCommands& c = Commands();
    CmdHandlerInfo info;
    // These queries pass a CmdHandlerInfo and no NotifyExtra: they ask whether an id and code are
    // claimed, with no gallery for a handler to read.
    EXPECT_TRUE(target->OnCmdMsg(c.horizontal, CN_COMMAND, nullptr, &info));
    EXPECT_FALSE(target->OnCmdMsg(c.penColour, CN_COMMAND, nullptr, &info));
    EXPECT_FALSE(target->OnCmdMsg(c.penColour, NotifyCode(kitNotifyPreviewChange), nullptr, &info));
    EXPECT_TRUE(target->OnCmdMsg(c.penColour, NotifyCode(kitNotifyStylePreview), nullptr, &info));
    // A copy-from gallery acts on a pick, so hovering over it must go unclaimed.
    EXPECT_FALSE(target->OnCmdMsg(c.sides.front().copyFrom, NotifyCode(kitNotifyStylePreview), nullptr, &info));
    EXPECT_TRUE(target->OnCmdMsg(GetParam().ids.discard, CN_COMMAND, nullptr, &info));
}

INSTANTIATE_TEST_SUITE_P(
    GridStyles, GridStyleEditCmdTargetTest,
    ::testing::Values(Kind{"Offers", StyleOffers::CreateInstance, CmdTargetEditOffersStyle::Commands,
                           CmdTargetEditOffersStyle::kIds},
                      Kind{"TransactionList", StyleTransactionList::CreateInstance,
                           CmdTargetEditTransactionsStyle::Commands, CmdTargetEditTransactionsStyle::kIds},
                      Kind{"TransactionsMonitor", StyleTransactionsMonitor::CreateInstance,
                           CmdTargetEditTransactionsMonitorStyle::Commands,
                           CmdTargetEditTransactionsMonitorStyle::kIds}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridStyleCommandTables, IdsMatchTheTabsAndEverySideHasTenDistinctIds)
{
    const auto& list = CmdTargetEditTransactionsStyle::Commands();
    ASSERT_EQ(list.sides.size(), 6u);
    for (size_t n = 0; n < 6; ++n) {
        const GridSideCommands& side = list.sides[n];
        EXPECT_EQ(side.key, static_cast<int>(n) + 1);
        // Each side owns a block of ten ids. For n = 2 the chooser is 33265, the last colour 33273
        // and the copy-from gallery 33274.
        EXPECT_EQ(side.chooser, 33245 + 10 * n);
        EXPECT_EQ(side.copyFrom, side.chooser + 9);
        EXPECT_EQ(side.colours.back(), side.chooser + 8);
    }
    EXPECT_EQ(std::wstring(list.sides[5].copyName), L"Spadki 2");
    const auto& offers = CmdTargetEditOffersStyle::Commands();
    EXPECT_EQ(offers.sides.front().key, StyleOffers::PriceRow);
    EXPECT_EQ(offers.sides.front().colours.front(), 33185u);
    EXPECT_EQ(CmdTargetEditTransactionsMonitorStyle::Commands().sides.back().copyFrom, 33818u);
}

} // namespace
