/*
 * Checks which ribbon tab, groups and controls appear for the drawing selected on the chart. Each
 * test goes through the fixture: it selects a drawing by type, asks for the tabs then shown and
 * compares their ids with literal tables. The selection has to come first, since the shown tabs
 * follow the active drawing. The last test also switches the frame to extended mode between
 * selections.
 */
#include "commands/RibbonFormationTabBase.h"
#include "commands/tests/FormationTabsFixture.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/modules/chart/FormationTypeNamesHelper.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonHelpers.h"

namespace {

using Base = RibbonFormationTabBase;

// Keeps the tab's own order, so comparing the result checks the position of the groups as well as
// their presence.
std::vector<unsigned> GroupIds(const RibbonTab& tab)
{
    std::vector<unsigned> ids;
    for (int i = 0; i < tab.GetGroupCount(); ++i)
        ids.push_back(tab.GetGroup(i)->GetID());
    return ids;
}

// Returns null when the tab has no such group, so callers assert on the result before they read
// its controls.
const RibbonTabGroup* GroupOf(const RibbonTab& tab, unsigned id)
{
    for (int i = 0; i < tab.GetGroupCount(); ++i)
        if (tab.GetGroup(i)->GetID() == id)
            return tab.GetGroup(i);
    return nullptr;
}

}   // namespace

using FormationsRibbonTabsTest = FormationTabsFixture;

// Each kind shows its family's tab alone, captioned with the kind's name,
// with the name group, the tool's settings and the display options.
TEST_F(FormationsRibbonTabsTest, ASelectedDrawingShowsItsFamilysTab)
{
    struct Row {
        FormationType type;
        unsigned tabId;
        unsigned settingsGroup;
    };
    // Types of one family repeat their ids: Ray, ParallelChannel and StraightLine all expect tab
    // 155 with group 257, while AngleLine has its own tab 123 with group 110.
    const Row rows[] = {
        {Ray, 155, 257},          {ParallelChannel, 155, 257}, {StraightLine, 155, 257},    {AngleLine, 123, 110},
        {VerticalLine, 224, 277}, {HorizontalLine, 224, 277},  {AndrewsPitchfork, 156, 259}, {RegressionChannel, 157, 260},
        {Ellipse, 263, 264},      {FiboRetracement, 160, 267}, {FiboProjection, 160, 267},  {FiboTimeRange, 243, 281},
        {FiboArcs, 124, 126},     {FiboTimeZones, 249, 132},   {GannFan, 250, 136},         {GannGrid, 251, 152},
        {CycleLines, 255, 154},   {Fan, 256, 270},             {TextLabel, 103, 80},
    };
    for (const Row& row : rows) {
        Select(row.type);
        const std::vector<FormationTab*> shown = ShownFormationTabs();
        // An assertion rather than an expectation, because front() on an empty vector is
        // undefined.
        ASSERT_EQ(shown.size(), 1u) << row.type;
        EXPECT_EQ(shown.front()->GetID(), row.tabId) << row.type;
        EXPECT_EQ(shown.front()->GetCaption(), FormationTypeNamesHelper::FormationTypeName(row.type)) << row.type;
        EXPECT_EQ(shown.front()->GetContextColor(), ContextColor::Orange);
        // The parentheses keep the preprocessor from splitting the braced list at its commas.
        EXPECT_EQ(GroupIds(*shown.front()), (std::vector<unsigned>{262, row.settingsGroup, 330})) << row.type;
        EXPECT_EQ(shown.front()->GetSettingsGroupId(), row.settingsGroup);
    }
}

TEST_F(FormationsRibbonTabsTest, NoTabWithoutASelectedDrawingAndNeverTheTextBoxTab)
{
    // A drawing is selected first, so the empty list below shows that the tab went away, not that
    // it had never appeared.
    Select(Segment);
    m_chart->GetFormations().Activate(nullptr);
    ShowContext();
    EXPECT_TRUE(ShownFormationTabs().empty()) << "the chart's active object is no drawing";
    for (FormationType type : {Segment, Symbol, TextLabel, Triangle}) {
        Select(type);
        for (FormationTab* tab : ShownFormationTabs())
            EXPECT_NE(tab->GetID(), 254u) << type;
    }
    // The tab is asked from the factory because it is never among the shown ones: it exists, but
    // serves no drawing type.
    auto* textBox = dynamic_cast<FormationTab*>(m_factory->FindTab(254));
    ASSERT_NE(textBox, nullptr);
    EXPECT_TRUE(textBox->GetFormationTypes().empty());
    EXPECT_FALSE(textBox->IsAvailable());
}

// The settings group holds the tool's controls in the table's order; the
// number edits draw their value themselves.
TEST_F(FormationsRibbonTabsTest, SettingsGroupsHoldTheToolsControls)
{
    struct Row {
        FormationType type;
        unsigned group;
        std::vector<unsigned> controls;
    };
    // Order counts here too. 33683 closes every list and is all that TextLabel has; GannLine
    // expects group 152, which the first test expects for GannGrid.
    const Row rows[] = {
        {Segment, 257, {33662, 33482, 33512, 33483, 33484, 33683}},
        {AngleLine, 110, {33664, 33482, 33512, 33483, 33484, 33683}},
        {RegressionChannel, 260, {33662, 33482, 33512, 33483, 33484, 33492, 33493, 33494, 33683}},
        {FiboRetracement, 267, {33662, 33482, 33495, 33518, 33559, 33560, 33683}},
        {FiboTimeZones, 132, {33662, 33482, 33498, 33497, 33683}},
        {GannFan, 136, {33566, 33662, 33482, 33568, 33683}},
        {GannLine, 152, {33501, 33482, 33683}},
        {Fan, 270, {33662, 33482, 33570, 33683}},
        {TextLabel, 80, {33683}},
    };
    for (const Row& row : rows) {
        Select(row.type);
        FormationTab* tab = SelectShownTab();
        ASSERT_NE(tab, nullptr) << row.type;
        const RibbonTabGroup* group = GroupOf(*tab, row.group);
        ASSERT_NE(group, nullptr) << row.type;
        std::vector<unsigned> ids;
        for (int i = 0; i < group->GetControls().GetCount(); ++i)
            ids.push_back(group->GetControls().GetAt(i)->GetID());
        EXPECT_EQ(ids, row.controls) << row.type;
    }
    // TextLabel is still selected after the loop, so these lookups reach controls in tabs other
    // than its own. The caption of 33482 depends on the group it sits in.
    EXPECT_EQ(FindRibbonControl(110, 33482)->GetCaption(), L"Etykieta");
    EXPECT_EQ(FindRibbonControl(257, 33482)->GetCaption(), L"Etykietę");
    EXPECT_NE(dynamic_cast<RibbonEditExControl*>(FindRibbonControl(110, 33664))->GetCustomPainter(), nullptr);
    // The regression drop-downs list their menus.
    auto* price = dynamic_cast<ControlPopup*>(FindRibbonControl(260, 33492));
    ASSERT_NE(price, nullptr);
    ASSERT_NE(price->GetCommandBar(), nullptr);
    // The count is asserted because the next line reads index 3, the last of the four entries.
    ASSERT_EQ(price->GetCommandBar()->GetControls().GetCount(), 4);
    EXPECT_EQ(price->GetCommandBar()->GetControls().GetAt(3)->GetID(), 33508u);
}

TEST_F(FormationsRibbonTabsTest, TheStyleButtonIsThereOnlyInExtendedMode)
{
    Select(Segment);
    const RibbonTabGroup* display = GroupOf(*SelectShownTab(), Base::kDisplayGroup);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetControls().Find(Base::kStylePopup), nullptr);
    // Finding these two shows that the group is filled, so the missing style button is not due to
    // an empty group.
    EXPECT_NE(display->GetControls().Find(Base::kMoreOptions), nullptr);
    EXPECT_NE(display->GetControls().Find(Base::kBaseLineColour), nullptr);

    // Set before the next selections, so that the tabs read after them are those of extended mode.
    m_frame.extended = true;
    for (FormationType type : {FiboFan, CycleLines}) {
        Select(type);
        const RibbonTabGroup* extended = GroupOf(*SelectShownTab(), Base::kDisplayGroup);
        ASSERT_NE(extended, nullptr);
        EXPECT_NE(extended->GetControls().Find(Base::kStylePopup), nullptr) << type;
    }
}
