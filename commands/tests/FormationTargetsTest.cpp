/*
 * Sends the ribbon's commands and notifications for chart drawings to their targets and checks
 * what becomes of the selected drawing. A typical test selects a drawing, runs a command by id,
 * then reads the parameter back through ActiveObjectsContainer and asks for a refresh to see the
 * enabled and checked state. The targets work on the active drawing, so the selection has to come
 * first. Edits are also looked up in the ribbon, so their tab has to be the current one.
 */
#include "commands/CmdTargetFormationCommon.h"
#include "commands/CmdTargetFormationCycleLines.h"
#include "commands/CmdTargetFormationRegressionChannel.h"
#include "commands/tests/FormationTabsFixture.h"
#include "charttools/FormationCommandRoutines.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/FiboLevelsContainer.h"
#include "ribbon/RibbonEditExControl.h"
#include "platform/modules/chart/FormationTypeNamesHelper.h"
#include "ribbon/RibbonHelpers.h"
#include "styles/StylePreviewGalleryHelper.h"

namespace {

using Common = CmdTargetFormationCommon;
using Regression = CmdTargetFormationRegressionChannel;

// Adds typing into ribbon edits and reading parameters to the shared fixture.
class FormationTargetsTest : public FormationTabsFixture {
protected:
    // Types into the shown tab's edit and confirms it, as the ribbon does.
    void Type(unsigned id, const std::wstring& text)
    {
        // Null unless exactly one drawing tab is shown. A failed ASSERT leaves just this helper;
        // the calling test goes on.
        FormationTab* tab = SelectShownTab();
        ASSERT_NE(tab, nullptr);
        // Edits special to a kind of drawing sit in the tab's own settings group; the fallback
        // finds those in the common group, such as the name.
        auto* edit = dynamic_cast<RibbonEditExControl*>(FindRibbonControl(tab->GetSettingsGroupId(), id));
        if (!edit)
            edit = dynamic_cast<RibbonEditExControl*>(FindRibbonControl(Common::kFormationGroup, id));
        ASSERT_NE(edit, nullptr) << id;
        // The text goes in before the notification, because the handler reads it from the edit it
        // is given.
        edit->SetEditText(text);
        EXPECT_TRUE(Notify(id, CmdTargetBase::kNotifyExecute, edit)) << id;
    }
    std::wstring EditText(unsigned groupId, unsigned id)
    {
        auto* edit = dynamic_cast<RibbonEditExControl*>(FindRibbonControl(groupId, id));
        // A marker text, so that a missing edit is not mistaken for an empty one.
        return edit ? edit->GetEditText() : L"<none>";
    }
    // Reads from the active drawing, so the result follows the latest selection.
    SimpleValue Param(FormationParam::Type param) { return ActiveObjectsContainer::GetActiveFormationParameter(param); }
};

}   // namespace

// Each switch writes the negation of its parameter and shows it checked
// when on; without a selected drawing it is disabled.
TEST_F(FormationTargetsTest, BooleanSwitchesFlipTheirParameter)
{
    struct Row {
        FormationType type;
        unsigned id;
        FormationParam::Type param;
    };
    // Ray and Fan share a parameter under different command ids, so each id is tried with a
    // drawing it belongs to.
    const Row rows[] = {
        {Segment, 33482, FormationParam::ShowLabel},          {Ray, 33483, FormationParam::ExtendAfter},
        {Fan, 33570, FormationParam::ExtendAfter},            {StraightLine, 33484, FormationParam::ExtendBefore},
        {AndrewsPitchfork, 33479, FormationParam::ShowConnector}, {Rectangle, 33616, FormationParam::Fill},
        {HorizontalLine, 33615, FormationParam::ShowLineValue},   {FiboRetracement, 33559, FormationParam::ShowDescriptions},
        {FiboProjection, 33560, FormationParam::ShowValues},      {FiboTimeRange, 33557, FormationParam::ShowDescriptions},
        {FiboArcs, 33564, FormationParam::ShowDescriptions},      {GannFan, 33568, FormationParam::ShowGannDescriptions},
    };
    for (const Row& row : rows) {
        // Adds another drawing and makes it the active one; those of earlier rows stay on the
        // chart unselected.
        Select(row.type);
        // Read from the drawing instead of assumed, so the test holds whichever way a parameter
        // starts out.
        const bool before = Param(row.param).AsBool();
        EXPECT_EQ(Updated(row.id).check, before ? 1 : 0) << row.id;
        EXPECT_TRUE(Run(row.id)) << row.id;
        EXPECT_EQ(Param(row.param).AsBool(), !before) << row.id;
        const Update after = Updated(row.id);
        EXPECT_EQ(after.enabled, true) << row.id;
        EXPECT_EQ(after.check, before ? 0 : 1) << row.id;
    }
    // Takes the selection away while the drawings stay, so it is the missing selection that
    // disables the commands.
    m_chart->GetFormations().Activate(nullptr);
    for (const Row& row : rows)
        EXPECT_EQ(Updated(row.id).enabled, false) << row.id;
}

// A confirmed edit stores its number (the cycle length as whole records)
// and the next refresh shows the stored value with the edit's precision.
TEST_F(FormationTargetsTest, NumberEditsStoreAndShowTheirParameter)
{
    struct Row {
        FormationType type;
        unsigned id;
        unsigned group;
        std::wstring typed;
        FormationParam::Type param;
        SimpleValue stored;
        std::wstring shown;
    };
    // Both a point and a comma are accepted when typing, and the edit shows a comma: "0.25" is
    // stored as 0.25 and shown as "0,25". The cycle length loses its fraction, so "12.7" is stored
    // as the unsigned 12.
    const Row rows[] = {
        {CycleLines, 33503, 154, L"12.7", FormationParam::CycleLength, SimpleValue(12u), L"12"},
        {AngleLine, 33664, 110, L"30,5", FormationParam::Angle, SimpleValue(30.5), L"30,5"},
        {GannGrid, 33501, 152, L"0.25", FormationParam::GannIncrement, SimpleValue(0.25), L"0,25"},
        {RegressionChannel, 33494, 260, L"1.5", FormationParam::RegressionDeviation, SimpleValue(1.5), L"1,5"},
        {FiboTimeZones, 33498, 132, L"3", FormationParam::TimeZoneMultiplier, SimpleValue(3.0), L"3"},
    };
    for (const Row& row : rows) {
        Select(row.type);
        Type(row.id, row.typed);
        EXPECT_EQ(Param(row.param), row.stored) << row.id;
        // This refresh also writes the stored value into the edit, so it has to run before the
        // text is read below.
        EXPECT_EQ(Updated(row.id).enabled, true) << row.id;
        EXPECT_EQ(EditText(row.group, row.id), row.shown) << row.id;
    }
    // The multiplier keeps its fraction; only the edit rounds it.
    Type(33498, L"2.5");
    EXPECT_EQ(Param(FormationParam::TimeZoneMultiplier), SimpleValue(2.5));
    Updated(33498);
    // Checks that no decimal separator is shown, without fixing which way 2.5 is rounded.
    EXPECT_EQ(EditText(132, 33498).find_first_of(L".,"), std::wstring::npos);
    // Below zero is no cycle length: nothing changes.
    Select(CycleLines);
    Type(33503, L"-3");
    // 20 is the length a new drawing starts with; the 12 typed earlier belongs to another drawing.
    EXPECT_EQ(Param(FormationParam::CycleLength), SimpleValue(20u));
}

TEST_F(FormationTargetsTest, NumberEditsWithoutADrawingAreDisabledButTheMultiplier)
{
    // Nothing has been selected in this test, so these targets find no active drawing.
    for (unsigned id : {33503u, 33664u, 33501u, 33494u})
        EXPECT_EQ(Updated(id).enabled, false) << id;
    // The multiplier's refresh does not look at the selection.
    EXPECT_NE(Updated(33498).enabled, std::optional<bool>(false));
}

// The deviation means nothing for the Raff channel.
TEST_F(FormationTargetsTest, DeviationFollowsTheChannelKind)
{
    Select(RegressionChannel);
    // The deviation edit has to be in the current tab's groups for its refresh to reach it.
    ASSERT_NE(SelectShownTab(), nullptr);
    EXPECT_TRUE(Run(Regression::kRaff));
    // The kind is stored as a number: 0 for Raff and, further down, 2 for the mean deviation.
    EXPECT_EQ(Param(FormationParam::RegressionKind), SimpleValue(0u));
    EXPECT_EQ(Updated(Regression::kDeviation).enabled, false);
    EXPECT_EQ(Updated(Regression::kRaff).check, 1);
    EXPECT_EQ(Updated(Regression::kStandardDeviation).check, 0);
    EXPECT_TRUE(Run(Regression::kStandardDeviation));
    // Choosing another kind makes the edit usable again, so the disabled state is not permanent.
    EXPECT_EQ(Updated(Regression::kDeviation).enabled, true);
    EXPECT_EQ(Updated(Regression::kStandardDeviation).check, 1);
    EXPECT_TRUE(Run(Regression::kMeanDeviation));
    EXPECT_EQ(Param(FormationParam::RegressionKind), SimpleValue(2u));
}

// Without open, high and low prices only the close may be chosen.
TEST_F(FormationTargetsTest, RegressionPricesFollowTheSeries)
{
    Formation* channel = Select(RegressionChannel);
    struct Row {
        unsigned id;
        unsigned price;
    };
    // The stored numbers do not follow the order of the rows: open is 0, close 1, high 2 and low
    // 3. Close is run last, so it is the chosen price when the series loses the others below.
    const Row rows[] = {{Regression::kOpen, 0}, {Regression::kLow, 3}, {Regression::kHigh, 2}, {Regression::kClose, 1}};
    for (const Row& row : rows) {
        EXPECT_TRUE(Run(row.id));
        EXPECT_EQ(Param(FormationParam::RegressionPrice), SimpleValue(row.price)) << row.id;
        // The prices act as a radio group: after each choice exactly one of the four is checked.
        for (const Row& other : rows)
            EXPECT_EQ(Updated(other.id).check, other.id == row.id ? 1 : 0) << row.id << " " << other.id;
    }
    channel->SetOhlcAvailable(false);
    // The channel is still selected here; it is the lack of open, high and low prices that
    // disables three of the four.
    for (const Row& row : rows)
        EXPECT_EQ(Updated(row.id).enabled, row.id == Regression::kClose) << row.id;
    EXPECT_EQ(Updated(Regression::kClose).check, 1);
    m_chart->GetFormations().Activate(nullptr);
    for (unsigned id : {Regression::kClose, Regression::kRaff, Regression::kPricePopup})
        EXPECT_EQ(Updated(id).enabled, false) << id;
}

TEST_F(FormationTargetsTest, NameEditShowsAndRenamesTheDrawing)
{
    Select(Segment);
    ASSERT_NE(SelectShownTab(), nullptr);
    EXPECT_EQ(Updated(Common::kName).enabled, true);
    // A drawing nobody has named yet shows the name of its kind.
    EXPECT_EQ(EditText(Common::kFormationGroup, Common::kName), FormationTypeNamesHelper::FormationTypeName(Segment));
    Type(Common::kName, L"Wsparcie");
    EXPECT_EQ(Param(FormationParam::Name), SimpleValue(std::wstring(L"Wsparcie")));
    // Another tab selected instead: the name has no edit to show in.
    m_factory->GetRibbonBar()->SetCurrentTab(
        m_factory->GetRibbonBar()->AddTab(109, std::make_unique<CountingTab>(ertlMain)));
    // The drawing is still selected, so here it is the missing edit that disables the command.
    EXPECT_EQ(Updated(Common::kName).enabled, false);
}

// "Usuń" removes the drawing and its tab goes with the context update the
// command asks for; "Powiel" adds a selected copy.
TEST_F(FormationTargetsTest, DeleteHidesTheTabAndDuplicateCopies)
{
    Select(FiboRetracement);
    ASSERT_EQ(ShownFormationTabs().size(), 1u);
    EXPECT_TRUE(Run(Common::kDuplicate));
    EXPECT_EQ(m_chart->GetFormations().All().size(), 2u);
    // The index counts from zero, so 1 is the copy added behind the original.
    EXPECT_EQ(*m_chart->GetFormations().ActiveIndex(), 1u);
    int contextUpdates = 0;
    // Replaces the fixture's handler to count the updates, and still calls ShowContext, without
    // which the tab would stay visible.
    m_context.onContext = [&] {
        ++contextUpdates;
        ShowContext();
    };
    EXPECT_TRUE(Run(Common::kDelete));
    // The original remains but is not selected in the copy's place, which is why no drawing tab is
    // shown.
    EXPECT_EQ(m_chart->GetFormations().All().size(), 1u);
    // At least one update is needed; the exact number is left open.
    EXPECT_GE(contextUpdates, 1);
    EXPECT_TRUE(ShownFormationTabs().empty());
    for (unsigned id : {Common::kDelete, Common::kDuplicate, Common::kBinding, Common::kMoreOptions, 1351u, 1352u})
        EXPECT_EQ(Updated(id).enabled, false) << id;
    // Copying stays available without a selected drawing, unlike the commands in the loop.
    EXPECT_EQ(Updated(Common::kCopy).enabled, true);
}

// Hovering a style previews it on the drawing, leaving without a pick
// brings its style back, a pick keeps the style.
TEST_F(FormationTargetsTest, StyleGalleryPreviewsCancelsAndApplies)
{
    Formation* line = Select(Segment);
    // A style other than 0 and 9, so that the drawing's own style can be told from both previews.
    line->StyleId(4);
    ControlGallery gallery;
    auto items = std::make_shared<ControlGalleryItems>(Common::kStyleGallery);
    // Hovering goes by index, so index 0 means style 0, index 1 style 4 and index 2 style 9.
    for (int id : {0, 4, 9}) {
        auto item = std::make_unique<GalleryItem>();
        item->SetID(id);
        items->AddItem(std::move(item));
    }
    gallery.SetItems(items);

    LResult answer = 0;
    EXPECT_TRUE(Notify(Common::kStyleGallery, CmdTargetBase::kNotifyStyleFill, &gallery, &answer));
    // The handler answers with the address of its own description of the gallery, carried in the
    // LResult.
    const auto* info = reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(answer);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->checkedStyleId, 4);
    EXPECT_TRUE(info->editDefaultAllowed);
    EXPECT_NE(info->defaultStyle, nullptr);

    // The style shown on the drawing follows the hovered item (none hovered:
    // its own); its own changes only when applied.
    auto shown = [] { return ActiveObjectsContainer::GetActiveElementStyleId(3); };
    const auto hover = [&](int index) {
        // The handler takes the hovered item from the gallery, so the selection is set before
        // notifying; -1 means that nothing is hovered.
        gallery.SetSelectedItem(index);
        return Notify(Common::kStyleGallery, kitNotifyStylePreview, &gallery);
    };
    EXPECT_TRUE(hover(2));
    EXPECT_EQ(shown(), 9);
    hover(0);
    EXPECT_EQ(shown(), 0);
    // The preview is kept apart from the drawing: style 0 is shown while the drawing still holds
    // 4.
    EXPECT_EQ(line->StyleId(), 4);
    EXPECT_TRUE(hover(-1));
    EXPECT_EQ(shown(), 4);

    // The preview was dropped by the hover over nothing, so there has to be a new one for the
    // apply to keep.
    hover(2);
    EXPECT_TRUE(Notify(Common::kStyleGallery, CmdTargetBase::kNotifyPreviewApply, &gallery));
    EXPECT_EQ(line->StyleId(), 9) << "the pick is kept";
    EXPECT_EQ(shown(), 9);
}

TEST_F(FormationTargetsTest, FiboLevelsAreReadFromTheSelectedDrawing)
{
    Select(Segment);
    // A plain segment has no Fibonacci levels, so the answer is null and not an empty container.
    EXPECT_EQ(GetActiveFormationFiboLevels(), nullptr);
    Select(FiboRetracement);
    const auto levels = GetActiveFormationFiboLevels();
    ASSERT_NE(levels, nullptr);
    EXPECT_GT(levels->Size(), 0u);
    // Without a popup that has levels nothing is written.
    EXPECT_TRUE(Notify(33495, CmdTargetBase::kNotifyExecute));
    EXPECT_TRUE(Notify(33566, CmdTargetBase::kNotifyExecute));
}
