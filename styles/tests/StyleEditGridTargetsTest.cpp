// The text-field, quote-table and details style targets: each command id
// against the parameter it previews, commits and redraws, and Discard back
// to the state from before the mode.
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/modules/details/StyleDetails.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/StylePreviewGalleryItem.h"
#include "styles/CmdTargetEditDetailsStyle.h"
#include "styles/CmdTargetEditTableStyle.h"
#include "styles/CmdTargetEditTextFieldStyle.h"
#include "styles/StyleEditCmdHelper.h"
#include "styles/tests/GalleryNotifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The targets receive a plain function as their redraw callback, so the count is kept in a global.
// SetUp sets it to zero, and the helpers below compare differences, which lets them run several
// times within one test.
int g_redraws = 0;
void CountRedraw() { ++g_redraws; }

// GetValue returns an int while RGB yields an unsigned COLORREF, hence the casts. Red is in the
// lowest byte, so kRed is 200 and kBlue is 200 * 65536 = 13107200.
constexpr int kRed = static_cast<int>(RGB(200, 0, 0));
constexpr int kBlue = static_cast<int>(RGB(0, 0, 200));

// The colour galleries' items: two colours and "Więcej kolorów".
class Notifier : public GalleryNotifier {
public:
    using GalleryNotifier::GalleryNotifier;
    // The helpers below rely on the positions: 0 is red, 1 is blue and 2 is the item without a
    // colour of its own.
    static Notifier Colours() { return Notifier({{L"", kRed}, {L"", kBlue}, {L"", StyleEditCmdHelper::kMoreColoursItem}}); }
};

// Asks the target for the state of a command and returns the filled answer. An id that the target
// does not handle fails here, so a caller need not tell a default state from a real one.
CmdUI Update(CmdTarget& target, unsigned id)
{
    CmdUI ui(id);
    EXPECT_TRUE(target.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr)) << id;
    return ui;
}

// Sends a plain command and returns whether the target handled it.
bool Command(CmdTarget& target, unsigned id) { return target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

// The style must hold a font under FontParam, since the result is dereferenced without a check,
// and std::get throws if another kind of object is stored there.
Font FontOf(const StyleBase& style) { return std::get<Font>(*style.GetGdiObject(StyleTextField::FontParam)); }
// The same rule for the grid pen: the style must have one under GridPen.
Pen GridOf(const StyleBase& style) { return std::get<Pen>(*style.GetGdiObject(StyleTable::GridPen)); }

// A colour command and the text-field value it edits.
struct ColourCase {
    unsigned id;
    int parameter;
};

// Pairs the six colour commands with the values they edit. The ids differ between a text field and
// each side of a table or of details, while the parameters stay the same, so one helper serves
// them all. The font ids have their own helper.
std::vector<ColourCase> ColoursOf(const StyleEditCmdTarget::TextFieldIds& ids)
{
    return {{ids.text, StyleTextField::TextColor},          {ids.riseText, StyleTextField::RiseTextColor},
            {ids.fallText, StyleTextField::FallTextColor},  {ids.background, StyleTextField::BkColor},
            {ids.riseBackground, StyleTextField::RiseBkColor}, {ids.fallBackground, StyleTextField::FallBkColor}};
}

// Every colour of a text field: a hover shows, leaving restores, a pick
// commits, each followed by a redraw; `edited` is where the values live.
void ExpectColoursPreviewAndCommit(StyleEditCmdTarget& target, const StyleEditCmdTarget::TextFieldIds& ids,
                                   StyleBase& edited, const std::function<const StyleBase*()>& committed)
{
    Notifier colours = Notifier::Colours();
    for (const ColourCase& each : ColoursOf(ids)) {
        SCOPED_TRACE(each.id);
        // Read afresh for each colour, as the six parameters may start from different values.
        const int before = edited.GetValue(each.parameter);
        const int redraws = g_redraws;
        EXPECT_TRUE(colours.Preview(target, each.id, 0));
        EXPECT_EQ(edited.GetValue(each.parameter), kRed);
        // The committed style is asked for again at each check instead of being held by pointer,
        // because a commit can put a new copy in its place.
        EXPECT_EQ(committed()->GetValue(each.parameter), before) << "a preview commits nothing";
        colours.Preview(target, each.id, 2);
        EXPECT_EQ(edited.GetValue(each.parameter), before) << "\"Więcej kolorów\" shows the committed colour";
        colours.Preview(target, each.id, -1);
        EXPECT_EQ(edited.GetValue(each.parameter), before);
        EXPECT_TRUE(colours.Apply(target, each.id, 1));
        EXPECT_EQ(edited.GetValue(each.parameter), kBlue);
        EXPECT_EQ(committed()->GetValue(each.parameter), kBlue);
        // Four calls, four redraws: the hover, the dialog item, leaving the gallery and the pick.
        // Restoring a colour has to redraw too, or the hovered colour would stay on the screen.
        EXPECT_EQ(g_redraws - redraws, 4);
        EXPECT_EQ(Update(target, each.id).GetEnabled(), true);
    }
}

// The font name and size: a hovered face or size shows, leaving restores,
// a pick commits and keeps the other half of the font.
void ExpectFontPreviewAndCommit(StyleEditCmdTarget& target, const StyleEditCmdTarget::TextFieldIds& ids,
                                StyleBase& edited, const std::function<const StyleBase*()>& committed)
{
    // The whole font is kept, so the comparison after leaving the face gallery also notices a
    // changed size, weight or slant.
    const Font before = FontOf(edited);
    // Both items have the id 0, so the face can be told from the item's text alone.
    Notifier faces({{L"Courier New", 0}, {L"Arial", 0}});
    faces.Preview(target, ids.fontName, 0);
    EXPECT_EQ(FontOf(edited).faceName, L"Courier New");
    faces.Preview(target, ids.fontName, -1);
    EXPECT_EQ(FontOf(edited), before);
    faces.Apply(target, ids.fontName, 1);
    EXPECT_EQ(FontOf(edited).faceName, L"Arial");
    EXPECT_EQ(FontOf(*committed()).faceName, L"Arial");

    Notifier sizes({{L"11", 11}, {L"14", 14}});
    sizes.Preview(target, ids.fontSize, 1);
    // The item's 14 points become 14 * 96 / 72 = 18.67 pixels, hence -19. The 11 points picked
    // below become -15.
    EXPECT_EQ(FontOf(edited).height, -19);
    sizes.Preview(target, ids.fontSize, -1);
    EXPECT_EQ(FontOf(edited).height, before.height);
    sizes.Apply(target, ids.fontSize, 0);
    EXPECT_EQ(FontOf(edited).height, -15);
    // The size is picked after the face, so Arial must still be there: a size command replaces the
    // height and nothing else.
    EXPECT_EQ(FontOf(edited).faceName, L"Arial");
    EXPECT_EQ(FontOf(*committed()).height, -15);
}

class StyleEditGridTargetsTest : public ::testing::Test {
protected:
    // Tests that check the total number of redraws need the count to start from zero.
    void SetUp() override { g_redraws = 0; }
    // The container is global and would hand these styles on to the next test.
    void TearDown() override
    {
        for (const auto& style : m_added)
            StylesContainer::Instance().RemoveStyle(style);
    }
    // Creates a style of the wanted kind, names and registers it, and returns it with its own
    // type. The fixture remembers it for TearDown as a StyleBase, so one list holds tables,
    // details and text fields.
    template <class Style>
    std::shared_ptr<Style> Named(const std::wstring& name)
    {
        auto style = std::make_shared<Style>();
        style->SetName(name);
        StylesContainer::Instance().AddStyle(style);
        m_added.push_back(style);
        return style;
    }

private:
    std::vector<std::shared_ptr<StyleBase>> m_added;
};

TEST_F(StyleEditGridTargetsTest, ATextFieldsColoursAndFontPreviewCommitAndDiscardToTheFirstState)
{
    const auto style = Named<StyleTextField>(L"Pole");
    // A value unlike red and blue, set before the target is built. The helper leaves this
    // parameter blue and committed, so finding 1, 2, 3 at the end proves that Discard does not
    // stop at the last commit.
    style->SetValue(StyleTextField::RiseTextColor, RGB(1, 2, 3));
    const Font font = FontOf(*style);
    CmdTargetEditTextFieldStyle target(style, CountRedraw);
    // The text field's own command ids, given in the same form as those of a table side, so that
    // the shared helpers accept both.
    const auto& ids = CmdTargetEditTextFieldStyle::kParameters;
    ExpectColoursPreviewAndCommit(target, ids, *style, [&] { return target.GetWorkingCopy().get(); });
    ExpectFontPreviewAndCommit(target, ids, *style, [&] { return target.GetWorkingCopy().get(); });

    EXPECT_TRUE(Command(target, CmdTargetEditTextFieldStyle::kIds.discard));
    EXPECT_EQ(style->GetValue(StyleTextField::RiseTextColor), static_cast<int>(RGB(1, 2, 3)))
        << "the colour of a rise from before editing";
    EXPECT_EQ(FontOf(*style), font);
}

// The table's own commands: which value each one sets, whether it commits
// (a new working copy) and that it redraws.
TEST_F(StyleEditGridTargetsTest, TheTablesTogglesAndOptionsSetTheirValuesAndCommitAsTheyShould)
{
    struct Case {
        unsigned id;
        int parameter;
        int before;
        int after;
        bool commits;
    };
    // Each `before` differs from its `after`, so a command that does nothing fails. Commands
    // 32831, 32832 and 32833 set ChangeHighlight to 0, 1 and 2 whatever it was, and 32834 and
    // 32835 choose between 1 and 0. The rest switch a value over.
    const Case cases[] = {
        {33102, StyleTable::HorizontalGrid, 0, 1, true},  {33104, StyleTable::VerticalGrid, 1, 0, true},
        {32831, StyleTable::ChangeHighlight, 1, 0, true}, {32832, StyleTable::ChangeHighlight, 0, 1, true},
        {32833, StyleTable::ChangeHighlight, 0, 2, true}, {32930, StyleTable::Gradient, 0, 1, false},
        {32828, StyleTable::Animate, 1, 0, false},        {32781, StyleTable::BoldChanges, 0, 1, false},
        {32834, StyleTable::AlternateColouring, 0, 1, true}, {32835, StyleTable::AlternateColouring, 1, 0, true},
    };
    const auto style = Named<StyleTable>(L"Tabela");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id);
        // Set before the target is built, so that both the working copy and the state for Discard
        // start from `before`.
        style->SetValue(each.parameter, each.before);
        CmdTargetEditTableStyle target(style, CountRedraw);
        const int redraws = g_redraws;
        EXPECT_TRUE(Command(target, each.id));
        EXPECT_EQ(style->GetValue(each.parameter), each.after);
        // A command without a commit changes the edited style alone, and the working copy still
        // has the old value.
        EXPECT_EQ(target.GetWorkingCopy()->GetValue(each.parameter), each.commits ? each.after : each.before);
        EXPECT_EQ(g_redraws - redraws, 1);
        // An option is checked once it is the chosen one, even if its value is 0, while a toggle
        // is checked when its value is not 0. So 32831, which sets 0, shows a check, but 33104
        // switched from 1 to 0 does not.
        const bool option = each.parameter == StyleTable::ChangeHighlight ||
                            each.parameter == StyleTable::AlternateColouring;
        EXPECT_EQ(Update(target, each.id).GetCheck(), option || each.after != 0 ? 1 : 0)
            << "shown from the edited style";
        // Discard undoes uncommitted changes as well. It also gives the next case a clean start,
        // since all the cases share one style.
        EXPECT_TRUE(Command(target, StyleEditCmdTarget::kCmdCloseAndDiscard));
        EXPECT_EQ(style->GetValue(each.parameter), each.before);
    }
    // No redraw function is passed here, as a state query does not need one.
    CmdTargetEditTableStyle target(style);
    for (unsigned popup : {33108u, 33112u})
        EXPECT_EQ(Update(target, popup).GetEnabled(), true);
}

TEST_F(StyleEditGridTargetsTest, TheRowHighlightColourIsOfferedOnlyWhileWholeRowsAreHighlighted)
{
    const auto style = Named<StyleTable>(L"Tabela");
    // The colour belongs to mode 0. The test goes through 1 and 2, where command 33110 is
    // disabled, and then to 0, where it is enabled.
    style->SetValue(StyleTable::ChangeHighlight, 1);
    CmdTargetEditTableStyle target(style, CountRedraw);
    EXPECT_EQ(Update(target, 33110).GetEnabled(), false);
    Command(target, 32833);
    EXPECT_EQ(Update(target, 33110).GetEnabled(), false);
    Command(target, 32831);
    EXPECT_EQ(Update(target, 33110).GetEnabled(), true);
}

// Guards the way a preview ends: it has to put back its own parameter, not the whole working copy.
TEST_F(StyleEditGridTargetsTest, AnimationTogglesWithoutCommittingSoALaterPreviewRestoresOnlyItsOwnValue)
{
    const auto style = Named<StyleTable>(L"Tabela");
    style->SetValue(StyleTable::Animate, 0);
    style->SetValue(StyleTable::RowHighlight, RGB(5, 5, 5));
    CmdTargetEditTableStyle target(style, CountRedraw);
    Command(target, 32828);
    // The working copy keeps the old 0 while the edited style has 1, and the rest of the test
    // depends on this difference.
    EXPECT_EQ(target.GetWorkingCopy()->GetValue(StyleTable::Animate), 0);
    Notifier colours = Notifier::Colours();
    colours.Preview(target, 33110, 0);
    colours.Preview(target, 33110, -1);
    EXPECT_EQ(style->GetValue(StyleTable::RowHighlight), static_cast<int>(RGB(5, 5, 5)));
    // Copying the entire working copy back when the hover ended would have switched the animation
    // off again.
    EXPECT_EQ(style->GetValue(StyleTable::Animate), 1);
}

TEST_F(StyleEditGridTargetsTest, TheCursorMayBeTransparentAndTheGridPenPreviewsAndCommits)
{
    const auto style = Named<StyleTable>(L"Tabela");
    // All three parts of the pen are given, so that each later check can tell a restored part from
    // a changed one.
    style->SetGdiObject(StyleTable::GridPen, Pen{Pen::Solid, 1, RGB(7, 7, 7)});
    CmdTargetEditTableStyle target(style, CountRedraw);

    Notifier cursor({{L"Przezroczysty", StyleEditCmdHelper::kDefaultColourItem}, {L"", kRed}});
    cursor.Apply(target, 33111, 0);
    // The id of the default item is itself stored as the cursor's value and stands for
    // transparency, so code that reads this parameter must not take it for an ordinary colour.
    EXPECT_EQ(style->GetValue(StyleTable::Cursor), StyleEditCmdHelper::kDefaultColourItem);

    Notifier colours = Notifier::Colours();
    colours.Preview(target, 33105, 0);
    // A pen holds its colour as an unsigned COLORREF, so here the int constants are cast the other
    // way.
    EXPECT_EQ(GridOf(*style).color, static_cast<COLORREF>(kRed));
    colours.Preview(target, 33105, -1);
    EXPECT_EQ(GridOf(*style).color, RGB(7, 7, 7));
    colours.Apply(target, 33105, 1);
    EXPECT_EQ(GridOf(*target.GetWorkingCopy()).color, static_cast<COLORREF>(kBlue));

    // In the pen galleries the item's number is the value itself, first the line style and below
    // that the width.
    Notifier types({{L"0", Pen::Solid}, {L"1", Pen::Dash}, {L"2", Pen::Dot}});
    types.Preview(target, 33106, 2);
    EXPECT_EQ(GridOf(*style).style, Pen::Dot);
    types.Preview(target, 33106, -1);
    EXPECT_EQ(GridOf(*style).style, Pen::Solid);
    types.Apply(target, 33106, 1);
    EXPECT_EQ(GridOf(*style).style, Pen::Dash);

    Notifier widths({{L"1", 1}, {L"2", 2}, {L"3", 3}});
    widths.Preview(target, 33107, 2);
    // Position 2 is the third item, so the hover shows width 3. The later pick at position 1 gives
    // width 2.
    EXPECT_EQ(GridOf(*style).width, 3);
    widths.Preview(target, 33107, -1);
    EXPECT_EQ(GridOf(*style).width, 1);
    widths.Apply(target, 33107, 1);
    // The three picks add up to a blue, dashed pen of width 2. Each command changes one part of
    // the pen and has to carry over the other two.
    EXPECT_EQ(GridOf(*target.GetWorkingCopy()), (Pen{Pen::Dash, 2, static_cast<COLORREF>(kBlue)}));

    EXPECT_TRUE(Command(target, CmdTargetEditTableStyle::kIds.discard));
    EXPECT_EQ(GridOf(*style), (Pen{Pen::Solid, 1, RGB(7, 7, 7)}));
    // The test never set the cursor before editing, so it checks that the picked value is gone
    // rather than naming a colour.
    EXPECT_NE(style->GetValue(StyleTable::Cursor), StyleEditCmdHelper::kDefaultColourItem);
}

// The odd and even text fields of tables and details: each side's ids edit
// the style related under its key, the committed state is the related copy.
TEST_F(StyleEditGridTargetsTest, EachSidesFontAndColoursEditTheStyleRelatedUnderItsKey)
{
    // Describes one side to test: how to create the style and its target, the side's command ids,
    // and the key under which the style keeps its related text field. Both functions work with
    // base types, so one loop can run tables and details alike.
    struct Side {
        const char* name;
        std::function<std::shared_ptr<StyleEditCmdTarget>(std::shared_ptr<StyleBase>)> make;
        std::function<std::shared_ptr<StyleBase>()> style;
        StyleEditCmdTarget::TextFieldSideIds ids;
        int key;
    };
    const auto table = [](std::shared_ptr<StyleBase> s) {
        return std::make_shared<CmdTargetEditTableStyle>(std::move(s), CountRedraw);
    };
    const auto details = [](std::shared_ptr<StyleBase> s) {
        return std::make_shared<CmdTargetEditDetailsStyle>(std::move(s), CountRedraw);
    };
    // Each side gets a newly created style, so nothing edited for the odd rows can affect the
    // check of the even ones.
    const auto tableStyle = [this] { return Named<StyleTable>(L"Tabela"); };
    const auto detailsStyle = [this] { return Named<StyleDetails>(L"Szczegóły"); };
    const Side sides[] = {
        {"table odd", table, tableStyle, CmdTargetEditTableStyle::kOddSide, StyleTable::OddElements},
        {"table even", table, tableStyle, CmdTargetEditTableStyle::kEvenSide, StyleTable::EvenElements},
        {"details odd", details, detailsStyle, CmdTargetEditDetailsStyle::kOddSide, StyleDetails::OddElements},
        {"details even", details, detailsStyle, CmdTargetEditDetailsStyle::kEvenSide, StyleDetails::EvenElements},
    };
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        const auto style = side.style();
        const std::shared_ptr<StyleBase> field = style->GetRelatedStyle(side.key);
        ASSERT_NE(field, nullptr);
        // Given before the target is built, as this is the value that Discard has to bring back
        // after the helper has turned the colour blue.
        field->SetValue(StyleTextField::FallBkColor, RGB(3, 3, 3));
        const Font font = FontOf(*field);
        const auto target = side.make(style);
        // Looks the copy up by key at each call, so it follows any copy that a commit puts in.
        // `at` throws if the target has no copy under that key.
        const auto committed = [&] { return target->GetRelatedCopies().at(side.key).get(); };
        ExpectColoursPreviewAndCommit(*target, side.ids.parameters, *style->GetRelatedStyle(side.key), committed);
        ExpectFontPreviewAndCommit(*target, side.ids.parameters, *style->GetRelatedStyle(side.key), committed);
        EXPECT_TRUE(Command(*target, StyleEditCmdTarget::kCmdCloseAndDiscard));
        // The related style is fetched from its parent again instead of being read through
        // `field`, so the check concerns whatever the parent relates to after Discard.
        EXPECT_EQ(style->GetRelatedStyle(side.key)->GetValue(StyleTextField::FallBkColor), static_cast<int>(RGB(3, 3, 3)));
        EXPECT_EQ(FontOf(*style->GetRelatedStyle(side.key)), font);
    }
}

TEST_F(StyleEditGridTargetsTest, PickingAnotherTextFieldForOddRowsPreviewsCommitsAndIsDiscarded)
{
    const auto style = Named<StyleTable>(L"Tabela");
    const auto green = Named<StyleTextField>(L"Zielony");
    green->SetValue(StyleTextField::BkColor, RGB(0, 200, 0));
    const std::shared_ptr<StyleBase> own = style->GetRelatedStyle(StyleTable::OddElements);
    // The starting point matters: the table uses its own text field, which is what leaving the
    // gallery and Discard must return to.
    ASSERT_EQ(StyleBase::SafeGetId(own), StyleBase::OWN_STYLE_ID);
    CmdTargetEditTableStyle target(style, CountRedraw);

    // A chooser item is matched by its number, which is the id of the registered style. The text
    // is just its label.
    Notifier choices({{L"Zielony", green->GetId()}});
    choices.Preview(target, 33120, 0);
    // The pointers are equal, so the table now relates to the registered style itself and not to a
    // copy of it.
    EXPECT_EQ(style->GetRelatedStyle(StyleTable::OddElements), green);
    choices.Preview(target, 33120, -1);
    EXPECT_EQ(StyleBase::SafeGetId(style->GetRelatedStyle(StyleTable::OddElements)), StyleBase::OWN_STYLE_ID);
    choices.Apply(target, 33120, 0);
    EXPECT_EQ(style->GetRelatedStyle(StyleTable::OddElements), green);
    // The target's related copy follows the new relation: after the commit it holds the green
    // background of the picked style.
    EXPECT_EQ(target.GetRelatedCopies().at(StyleTable::OddElements)->GetValue(StyleTextField::BkColor),
              static_cast<int>(RGB(0, 200, 0)));
    // Two previews and one pick, one redraw for each.
    EXPECT_EQ(g_redraws, 3);

    const auto* info = reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(choices.Fill(target, 33120));
    ASSERT_NE(info, nullptr);
    // The gallery marks the style now in use, yet it still offers the table's own text field, so
    // the user can go back to it.
    EXPECT_EQ(info->checkedStyleId, green->GetId());
    EXPECT_EQ(info->ownStyle, style->GetOwnStyle(StyleTable::OddElements));

    EXPECT_TRUE(Command(target, CmdTargetEditTableStyle::kIds.discard));
    EXPECT_EQ(StyleBase::SafeGetId(style->GetRelatedStyle(StyleTable::OddElements)), StyleBase::OWN_STYLE_ID)
        << "the table relates again to the style it used before editing";
}

// Both keys' own text fields are offered to copy from, under the names of
// their kind; a pick copies into the key's style.
TEST_F(StyleEditGridTargetsTest, TheCopyFromGalleriesOfferTheOwnTextFieldsOfBothKeys)
{
    // The two kinds of target differ in the names under which they offer their own text fields,
    // and the odd one comes before the even one in both.
    const std::pair<std::shared_ptr<StyleEditCmdTarget>, std::vector<std::wstring>> cases[] = {
        {std::make_shared<CmdTargetEditTableStyle>(Named<StyleTable>(L"Tabela"), CountRedraw),
         {L"P. nieparzysty", L"P. parzysty"}},
        {std::make_shared<CmdTargetEditDetailsStyle>(Named<StyleDetails>(L"Szczegóły"), CountRedraw),
         {L"nieparzysty", L"parzysty"}},
    };
    const auto source = Named<StyleTextField>(L"Źródło");
    source->SetValue(StyleTextField::TextColor, RGB(9, 8, 7));
    for (const auto& [target, names] : cases) {
        // The pair holds a base pointer, so the cast finds out which kind it is and thus which
        // command id to use.
        const bool table = dynamic_cast<CmdTargetEditTableStyle*>(target.get()) != nullptr;
        const unsigned evenCopy = table ? CmdTargetEditTableStyle::kEvenSide.copyFrom
                                        : CmdTargetEditDetailsStyle::kEvenSide.copyFrom;
        Notifier gallery;
        const auto* info = reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(gallery.Fill(*target, evenCopy));
        ASSERT_NE(info, nullptr);
        std::vector<std::wstring> offered;
        for (const auto& own : info->usedOwnStyles)
            offered.push_back(own->GetName());
        // The gallery asked is the one of the even side, and it still has to offer the fields of
        // both keys, so that one side can be copied from the other.
        EXPECT_EQ(offered, names);

        gallery.AddStyle(L"Źródło", source);
        // The gallery had no items before AddStyle, so position 0 is the source style.
        gallery.Apply(*target, evenCopy, 0);
        // Key 2 is the even text field for both kinds of style, which lets the check do without
        // telling them apart.
        const StyleBase& even = *target->GetEditedStyle()->GetRelatedStyle(2);
        EXPECT_EQ(even.GetValue(StyleTextField::TextColor), static_cast<int>(RGB(9, 8, 7)));
        EXPECT_EQ(target->GetRelatedCopies().at(2)->GetValue(StyleTextField::TextColor), static_cast<int>(RGB(9, 8, 7)));
    }
}

// Details: grid toggles and colouring options redraw without a commit;
// "Zapisz w ustawieniach" is only for a named style and keeps the mode on.
TEST_F(StyleEditGridTargetsTest, DetailsTogglesDoNotCommitAndSaveToSettingsIsOnlyForNamedStyles)
{
    const auto style = Named<StyleDetails>(L"Szczegóły");
    // The option used below sets the colouring to 1, so it starts from another value to make the
    // change visible.
    style->SetValue(StyleDetails::Colouring, 0);
    CmdTargetEditDetailsStyle target(style, CountRedraw);
    const std::pair<unsigned, int> commands[] = {{33145, StyleDetails::HorizontalGrid},
                                                 {33146, StyleDetails::VerticalGrid}};
    for (const auto& [id, parameter] : commands) {
        // The starting value is read and not assumed, so the expected result is its opposite
        // whatever the default is.
        const int before = style->GetValue(parameter);
        EXPECT_TRUE(Command(target, id));
        EXPECT_EQ(style->GetValue(parameter), before == 0 ? 1 : 0);
        // The working copy keeps the old value, which shows that a toggle in the details does not
        // commit.
        EXPECT_EQ(target.GetWorkingCopy()->GetValue(parameter), before);
    }
    EXPECT_TRUE(Command(target, 32951));
    EXPECT_EQ(style->GetValue(StyleDetails::Colouring), 1) << "columns at once";
    EXPECT_EQ(Update(target, 32951).GetCheck(), 1);
    // The two colouring options exclude each other, so the other one must not be checked.
    EXPECT_EQ(Update(target, 32952).GetCheck(), 0);
    // Two grid toggles and one change of colouring.
    EXPECT_EQ(g_redraws, 3);

    EXPECT_EQ(Update(target, CmdTargetEditDetailsStyle::kSaveToSettings).GetEnabled(), true);
    EXPECT_TRUE(Command(target, CmdTargetEditDetailsStyle::kSaveToSettings));
    // A style without a name is an own style, for which the command is disabled.
    CmdTargetEditDetailsStyle own(std::make_shared<StyleDetails>(), CountRedraw);
    EXPECT_EQ(Update(own, CmdTargetEditDetailsStyle::kSaveToSettings).GetEnabled(), false);

    // The target still takes commands after the save to the settings, and that save does not move
    // the point that Discard returns to: the colouring goes back to the 0 from before editing.
    EXPECT_TRUE(Command(target, CmdTargetEditDetailsStyle::kIds.discard));
    EXPECT_EQ(style->GetValue(StyleDetails::Colouring), 0) << "Discard switches the colouring back";
}

} // namespace
