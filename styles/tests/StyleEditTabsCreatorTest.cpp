/*
 * Builds the ribbon tabs of eleven style-edit creators on a test frame and checks the result
 * twice, once with the mode parameter false and once true. The fixture runs the creators in order
 * before a test body starts, so the tests read what the factory and the frame's command bars then
 * hold. Lookups go from a tab id to a group id to a control id, and tables in the tests give the
 * expected ids, captions and flags. Adding or moving a creator, group or control means changing
 * the matching table.
 */
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/kit/CommandBar.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/RibbonGroupsLayout.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditDetailsStyle.h"
#include "styles/CmdTargetEditTableStyle.h"
#include "styles/RibbonStyleChartElementTabsV4Orbis.h"
#include "styles/RibbonStyleChartTabsV4Orbis.h"
#include "styles/RibbonStyleDetailsTabsV4Orbis.h"
#include "styles/RibbonStyleFormation.h"
#include "styles/RibbonStyleOffersTabsV4Orbis.h"
#include "styles/RibbonStyleOrdersSheetV4Orbis.h"
#include "styles/RibbonStyleSessionStatisticsTabsV4Orbis.h"
#include "styles/RibbonStyleTableTabsV4Orbis.h"
#include "styles/RibbonStyleTextFieldTabs.h"
#include "styles/RibbonStyleTransactionsMonitorTabsV4Orbis.h"
#include "styles/RibbonStyleTransactionsTabsV4Orbis.h"
#include "styles/tests/StyleEditRibbonFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Every creator in the program's order.
std::vector<std::shared_ptr<RibbonStyleEditTabs>> AllCreators(RibbonsFactory* factory, ValmoroRibbonBar* bar)
{
    // The order matters: the registration test compares the factory's whole tab list, which
    // follows this sequence from the text field to the formation. SetUp drops these pointers once
    // its loop ends.
    return {std::make_shared<RibbonStyleTextFieldTabs>(factory, bar),
            std::make_shared<RibbonStyleTableTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleOrdersSheetV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleDetailsTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleOffersTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleTransactionsTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleTransactionsMonitorTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleChartTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleChartElementTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleSessionStatisticsTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleFormation>(factory, bar)};
}

// A grid window's or text field's group: its caption, controls and whether
// it hides without "--extended".
struct GroupCase {
    unsigned tab;
    unsigned group;
    std::wstring caption;
    std::vector<unsigned> controls;
    // The default lets a row leave this out; such a group must be visible in both modes.
    bool hiddenWithoutExtended = false;
};

// The style group ("Zmiany") of every creator: the tab it is on and what it holds.
struct Case {
    unsigned tab;
    unsigned group;
    std::vector<unsigned> extended;
    // Expected ids with the parameter false: the tail of the extended list or, for tab 33084, the
    // same list.
    std::vector<unsigned> plain;
};

// Runs the creators on top of the base fixture's factory. The lookups give null or an empty list
// for an unknown tab or group, so that a missing one shows as a failed expectation.
class StyleEditTabsCreatorTest : public StyleEditRibbonTest {
protected:
    // The base set-up comes first, because the creators take the factory and its ribbon bar. A
    // creator that reports failure ends the set-up, and GoogleTest then skips the test body, so no
    // test reads a half-built ribbon.
    void SetUp() override
    {
        StyleEditRibbonTest::SetUp();
        for (const auto& creator : AllCreators(factory.get(), factory->GetRibbonBar()))
            ASSERT_TRUE(creator->CreateTabs());
    }

    static std::vector<unsigned> Ids(const RibbonTabGroup& group)
    {
        std::vector<unsigned> ids;
        for (int i = 0; i < group.GetControls().GetCount(); ++i)
            ids.push_back(group.GetControls().GetAt(i)->GetID());
        return ids;
    }
    static const RibbonTabGroup* Group(const RibbonTab& tab, unsigned id)
    {
        for (int i = 0; i < tab.GetGroupCount(); ++i)
            if (tab.GetGroup(i)->GetID() == id)
                return tab.GetGroup(i);
        return nullptr;
    }
    using StyleEditRibbonTest::Group;
    // The tab pointer is tested in the loop condition, so an unknown tab gives an empty list,
    // which then differs from the expected one.
    std::vector<unsigned> GroupIds(unsigned tabId) const
    {
        std::vector<unsigned> ids;
        const RibbonTab* tab = factory->FindTab(tabId);
        for (int i = 0; tab && i < tab->GetGroupCount(); ++i)
            ids.push_back(tab->GetGroup(i)->GetID());
        return ids;
    }
    // Searches inside one group, so a control placed in the wrong group is not found although its
    // id exists elsewhere. A missing group gives null.
    Control* Find(unsigned tabId, unsigned groupId, unsigned id) const
    {
        const RibbonTabGroup* group = Group(tabId, groupId);
        return group ? group->GetControls().Find(id) : nullptr;
    }
};

// Takes one group per creator, compares its ids with the list for the current mode, then checks
// the controls by kind: name edit, button or popup.
TEST_P(StyleEditTabsCreatorTest, EveryCreatorsStyleGroupHoldsDiscardAndSaveAndWithExtendedCopyFromAndTheName)
{
    const bool extended = GetParam();
    // One row per creator, in creation order. In row 33141 the parameter true expects 33113,
    // 33114, 33115 and 33117; with false the first two drop out and the last two stay.
    const std::vector<Case> cases = {
        {33084, 33085, {33095, 33096, 33097, 33098}, {33095, 33096, 33097, 33098}},
        {33141, 78, {33113, 33114, 33115, 33117}, {33115, 33117}},
        {494, 216, {228, 491, 232, 233}, {232, 233}},
        {33143, 137, {33151, 33152, 33153, 33155}, {33153, 33155}},
        {33179, 365, {33199, 33200, 33201, 33203}, {33201, 33203}},
        {33227, 387, {33237, 33238, 33239, 33241}, {33239, 33241}},
        {33806, 142, {33833, 33834, 33835, 33836}, {33835, 33836}},
        {33309, 33344, {33324, 33337, 33339, 33340}, {33339, 33340}},
        {33361, 33369, {33355, 33356, 33358, 33359}, {33358, 33359}},
        {33380, 478, {33387, 33388, 33389, 33391}, {33389, 33391}},
        {33635, 33637, {33653, 33654, 33655}, {33654, 33655}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tab);
        RibbonTab* tab = factory->FindTab(each.tab);
        ASSERT_NE(tab, nullptr);
        EXPECT_FALSE(tab->IsVisible()) << "style-edit tabs start hidden";
        const RibbonTabGroup* group = Group(each.tab, each.group);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetCaption(), L"Zmiany");
        EXPECT_EQ(ControlIds(*group), extended ? each.extended : each.plain);
        for (int i = 0; i < group->GetControls().GetCount(); ++i) {
            const Control* control = group->GetControls().GetAt(i);
            if (const auto* name = dynamic_cast<const RibbonEditExControl*>(control)) {
                EXPECT_EQ(name->GetEditText(), L"Własny");
                EXPECT_GE(name->GetWidth(), 120) << "a duplicate's name shows whole";
            } else if (control->GetType() == ControlType::Button) {
                EXPECT_TRUE(control->GetFlags() & RibbonGroupsLayout::kEndsModeFlag)
                    << "Discard and Save keep their captions longest";
            } else if (control->GetType() == ControlType::Popup) {
                // Only the beginning is compared, so text may follow the dots. The blank is a
                // no-break space, and a caption with an ordinary space would fail.
                EXPECT_TRUE(control->GetCaption().starts_with(L"Skopiuj\u00A0z...")) << control->GetID();
            }
        }
    }
    // The formation's copy-from group shows only with "--extended".
    const RibbonTabGroup* paste = Group(33635, 33636);
    ASSERT_NE(paste, nullptr);
    EXPECT_EQ(paste->IsVisible(), extended);
    // Grid-window general tabs start with their grid-lines group.
    const RibbonTabGroup* grid = Group(33141, 54);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(ControlIds(*grid).front(), 33102u);
}

TEST_P(StyleEditTabsCreatorTest, TheTabsAreRegisteredInTheOrderTheModeSelectsFrom)
{
    const std::deque<ValmoroTab*>& tabs = factory->GetStyleEditTabs();
    std::vector<unsigned> ids;
    for (const ValmoroTab* tab : tabs)
        ids.push_back(tab->GetID());
    // The ids are not sorted: 193 stands after 494 and 33806 before 33805. The list records
    // creation order, so sorting the tabs would break the match.
    EXPECT_EQ(ids, (std::vector<unsigned>{33084, 33141, 33142, 494, 193, 495, 183, 33143, 33144, 33179, 33180, 33227,
                                          33228, 33229, 33230, 33806, 33805, 33309, 33632, 33361, 33380, 33444,
                                          33445, 33446, 33447, 33453, 33635}));
    // Showing a table style's tabs selects its first.
    factory->ShowStyleEditTabs(true, {factory->FindTab(33141), factory->FindTab(33142)});
    EXPECT_EQ(factory->GetRibbonBar()->GetSelectedTab(), factory->FindTab(33141));
    EXPECT_TRUE(factory->FindTab(33142)->IsVisible());
    EXPECT_FALSE(factory->FindTab(33309)->IsVisible());
    // With false the list may be empty: the tabs shown before are hidden again without being
    // named.
    factory->ShowStyleEditTabs(false, {});
    EXPECT_FALSE(factory->FindTab(33141)->IsVisible());
}

TEST_P(StyleEditTabsCreatorTest, EveryTabHoldsItsGroupsAndControlsInOrder)
{
    const bool extended = GetParam();
    using Ids = std::vector<unsigned>;
    // Picks the expected list of a group whose contents depend on the mode. Groups listed without
    // it hold the same ids either way and can differ in visibility alone.
    const auto style = [extended](Ids all, Ids plain) { return extended ? all : plain; };
    // Groups are found by id because captions repeat: on tab 33142 both 91 and 121 are called
    // "Nieparzyste". The first holds the two controls that hide in the plain mode, the second the
    // eight that stay.
    const std::vector<GroupCase> cases = {
        {33084, 45, L"Ustawienia stylu", {33086, 33088, 33089, 33090, 33091, 33094, 33092, 33093}},
        {33084, 33085, L"Zmiany", {33095, 33096, 33097, 33098}},
        {33141, 54, L"Linie siatki", {33102, 33104, 33105, 33106, 33107}},
        {33141, 59, L"Opcje wyświetlania", {33108, 33110, 33111, 33112}},
        {33141, 78, L"Zmiany", style({33113, 33114, 33115, 33117}, {33115, 33117})},
        {33142, 91, L"Nieparzyste", {33120, 33129}, true},
        {33142, 121, L"Nieparzyste", {33121, 33122, 33123, 33124, 33125, 33126, 33127, 33128}},
        {33142, 102, L"Parzyste", {33130, 33139}, true},
        {33142, 122, L"Parzyste", {33131, 33132, 33133, 33134, 33135, 33136, 33137, 33138}},
        {33143, 133, L"Linie siatki", {33145, 33146, 33147, 33148, 33149}},
        {33143, 548, L"Kolorowanie", {33150}},
        {33143, 137, L"Zmiany", style({33151, 33152, 33153, 33155}, {33153, 33155})},
        {33144, 128, L"Nieparzyste", {33159, 33168}, true},
        {33144, 129, L"Nieparzyste", {33160, 33161, 33162, 33163, 33164, 33165, 33166, 33167}},
        {33144, 130, L"Parzyste", {33169, 33178}, true},
        {33144, 547, L"Parzyste", {33170, 33171, 33172, 33173, 33174, 33175, 33176, 33177}},
    };
    for (const GroupCase& each : cases) {
        SCOPED_TRACE(each.group);
        const RibbonTabGroup* group = Group(each.tab, each.group);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetCaption(), each.caption);
        EXPECT_EQ(ControlIds(*group), each.controls);
        // The group's own flag is read, which does not depend on its tab: the tabs are still
        // hidden here, yet an ordinary group must report visible. For group 91 the plain mode
        // expects false || !true, which is false, and the extended mode true.
        EXPECT_EQ(group->IsVisible(), extended || !each.hiddenWithoutExtended);
    }
    // The table above looks groups up by id and would miss an extra or misplaced one; these lists
    // pin the number and order of groups on a tab.
    EXPECT_EQ(GroupIds(33141), (std::vector<unsigned>{54, 59, 78}));
    EXPECT_EQ(GroupIds(33142), (std::vector<unsigned>{91, 121, 102, 122}));
    EXPECT_EQ(GroupIds(33143), (std::vector<unsigned>{133, 548, 137}));
    EXPECT_EQ(GroupIds(33144), (std::vector<unsigned>{128, 129, 130, 547}));
}

TEST_P(StyleEditTabsCreatorTest, CaptionsLayoutsAndBeginGroupsFollowTheTabs)
{
    // Short captions of the check boxes, popups and side choosers.
    const std::tuple<unsigned, unsigned, unsigned, std::wstring> captions[] = {
        {33141, 54, 33102, L"Pozioma"},   {33141, 54, 33104, L"Pionowa"},    {33141, 59, 33108, L"Podświetlaj"},
        {33141, 59, 33112, L"Koloruj"},   {33143, 548, 33150, L"Koloruj"},   {33142, 91, 33120, L"Styl"},
        {33142, 91, 33129, L"Skopiuj\u00A0z..."}, {33144, 128, 33159, L"Styl"}, {33142, 121, 33123, L"Kolor czcionki"},
        {33142, 121, 33128, L"Kolor tła gdy spadek"}, {33084, 45, 33094, L"Kolor tła"},
        // The orders sheet's and the statistics' colours and fonts are named too.
        {494, 215, 182, L"Podświetlanie wierszy"}, {494, 215, 552, L"Kolor kursora"},
        {193, 165, 497, L"Styl"},                  {33380, 33398, 33397, L"Kolor podświetlenia"},
        {33453, 33462, 33458, L"Czcionka"},        {33453, 33462, 33459, L"Rozmiar czcionki"},
        {33453, 33462, 33460, L"Kolor czcionki"},  {33453, 33462, 33457, L"Kolor bez zmian"},
    };
    // Tab and group are part of the key, so a row also pins where the control sits.
    for (const auto& [tab, group, id, caption] : captions) {
        const Control* control = Find(tab, group, id);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_EQ(control->GetCaption(), caption) << id;
    }
    // The first and fourth colour of a side, and the grid pen controls, begin columns.
    for (unsigned id : {33121u, 33122u, 33124u, 33125u, 33127u, 33128u})
        EXPECT_FALSE(Find(33142, 121, id)->GetBeginGroup()) << id;
    // 33121 and 33122 come before the colours, so the first colour is 33123 and the fourth 33123 +
    // 3 = 33126. The check above holds the other six controls to no column break.
    for (unsigned id : {33123u, 33126u})
        EXPECT_TRUE(Find(33142, 121, id)->GetBeginGroup()) << id;
    for (unsigned id : {33105u, 33106u, 33107u})
        EXPECT_TRUE(Find(33141, 54, id)->GetBeginGroup()) << id;
    EXPECT_TRUE(Find(33141, 59, 33111)->GetBeginGroup());
    // Naming std::pair in the first entry is enough: the element type is deduced from it and the
    // later braces convert to that type.
    for (const auto& [tab, group] : {std::pair{33141u, 54u}, {33142u, 121u}, {33143u, 133u}, {33084u, 45u}}) {
        EXPECT_TRUE(Group(tab, group)->GetControlsGrouping()) << group;
        EXPECT_TRUE(Group(tab, group)->GetControlsCentering()) << group;
    }
    EXPECT_TRUE(Group(33143, 548)->GetControlsGrouping());
    EXPECT_FALSE(Group(33143, 548)->GetControlsCentering());
    EXPECT_FALSE(Group(33142, 91)->GetControlsGrouping());
}

// The quote table's and the details' sides: the chooser and copy-from of
// text-field styles, then font, size and the six colours with their captions,
// columns and single icons; the choosers take their strip positions.
TEST_P(StyleEditTabsCreatorTest, TheTableAndDetailsSidesKeepTheirIdsCaptionsColumnsAndIcons)
{
    struct Side {
        unsigned tab, chooserGroup, textGroup;
        // Refers to the command target's own table, so the controls are looked up by the ids the
        // edit commands use, and a mismatch between the two shows up here.
        const StyleEditCmdTarget::TextFieldSideIds& ids;
    };
    const Side sides[] = {{33142, 91, 121, CmdTargetEditTableStyle::kOddSide},
                          {33142, 102, 122, CmdTargetEditTableStyle::kEvenSide},
                          {33144, 128, 129, CmdTargetEditDetailsStyle::kOddSide},
                          {33144, 130, 547, CmdTargetEditDetailsStyle::kEvenSide}};
    // Index i means the same colour here, in the colours array and in the icon check, so they must
    // keep one order: text, its rise and fall variants, then the background and its two.
    const std::wstring colourCaptions[] = {L"Kolor czcionki", L"Kolor czcionki gdy wzrost",
                                           L"Kolor czcionki gdy spadek", L"Kolor tła",
                                           L"Kolor tła gdy wzrost", L"Kolor tła gdy spadek"};
    ImageManager& images = frame.bars.GetImageManager();
    for (const Side& side : sides) {
        SCOPED_TRACE(side.chooserGroup);
        const RibbonTabGroup* chooser = Group(side.tab, side.chooserGroup);
        const RibbonTabGroup* text = Group(side.tab, side.textGroup);
        ASSERT_TRUE(chooser && text);
        EXPECT_FALSE(chooser->GetControlsGrouping());
        EXPECT_TRUE(text->GetControlsGrouping() && text->GetControlsCentering());
        EXPECT_EQ(Find(side.tab, side.chooserGroup, side.ids.chooser)->GetCaption(), L"Styl");
        EXPECT_TRUE(
            Find(side.tab, side.chooserGroup, side.ids.copyFrom)->GetCaption().starts_with(L"Skopiuj\u00A0z..."));
        // The strip position depends on the size as well as the id: the chooser takes 2 at size 32
        // but 4 at size 16, while copy-from takes 0 at size 32.
        for (const unsigned id : {side.ids.chooser, side.ids.copyFrom})
            EXPECT_EQ(images.GetIcon(id, 32)->index, id == side.ids.chooser ? 2 : 0) << id;
        EXPECT_EQ(images.GetIcon(side.ids.chooser, 16)->index, 4);
        const StyleEditCmdTarget::TextFieldIds& p = side.ids.parameters;
        EXPECT_EQ(Find(side.tab, side.textGroup, p.fontName)->GetCaption(), L"Czcionka");
        EXPECT_EQ(Find(side.tab, side.textGroup, p.fontSize)->GetCaption(), L"Rozmiar czcionki");
        const unsigned colours[] = {p.text, p.riseText, p.fallText, p.background, p.riseBackground, p.fallBackground};
        for (int i = 0; i < 6; ++i) {
            const Control* colour = Find(side.tab, side.textGroup, colours[i]);
            ASSERT_NE(colour, nullptr) << colours[i];
            EXPECT_EQ(colour->GetCaption(), colourCaptions[i]);
            // Breaks at 0 and 3 give two columns of three, the text colours and then the
            // background colours.
            EXPECT_EQ(colour->GetBeginGroup(), i == 0 || i == 3) << colours[i];
            // These pictures are numbered downwards, from 901 for the first colour to 901 - 5 =
            // 896 for the last, and the four sides share them.
            EXPECT_EQ(images.GetIcon(colours[i], 16)->pngId, 901 - i) << colours[i];
        }
    }
}

// The highlighting popup drops down its menu; only the cursor colour has a
// default item, "Przezroczysty".
TEST_P(StyleEditTabsCreatorTest, PopupsShowTheirMenusAndOnlyTheCursorMayBeTransparent)
{
    // A dynamic_cast of null gives null, so the assertion below covers both a missing control and
    // one that is not a popup.
    const auto* highlighting = dynamic_cast<ControlPopup*>(Find(33141, 59, 33108));
    ASSERT_NE(highlighting, nullptr);
    ASSERT_NE(highlighting->GetCommandBar(), nullptr);
    const CommandBar& items = *highlighting->GetCommandBar();
    std::vector<unsigned> ids;
    for (int i = 0; i < items.GetControls().GetCount(); ++i)
        ids.push_back(items.GetControls().GetAt(i)->GetID());
    EXPECT_EQ(ids, (std::vector<unsigned>{0, 32930, 32828, 32781}));
    EXPECT_EQ(items.GetControls().GetAt(0)->GetCaption(), L"Sposób podświetlania");
    // The two popups live on different tabs, hence the choice inside the call: 33112 is looked up
    // in group 59 of tab 33141, and 33150 in group 548 of tab 33143.
    for (unsigned id : {33112u, 33150u})
        EXPECT_EQ(dynamic_cast<ControlPopup*>(Find(id == 33150 ? 33143 : 33141, id == 33150 ? 548 : 59, id))
                      ->GetCommandBar()
                      ->GetControls()
                      .GetCount(),
                  2)
            << id;

    // Returns the caption of a gallery's default item, which is known by the id -2 and by standing
    // first. A gallery that is not found, is empty or starts with another id yields an empty
    // string; the count is tested before item 0 is read.
    const auto defaultCaption = [&](unsigned id) {
        const ControlGallery* gallery = factory->FindGallery(id);
        const ControlGalleryItems* items = gallery ? gallery->GetItems().get() : nullptr;
        return items && items->GetItemCount() > 0 && items->GetItem(0)->GetID() == -2 ? items->GetItem(0)->GetCaption()
                                                                                       : std::wstring();
    };
    EXPECT_EQ(defaultCaption(33111), L"Przezroczysty");
    for (unsigned id : {33110u, 33105u, 33123u, 33089u, 33147u})
        EXPECT_EQ(defaultCaption(id), L"") << id;
}

// Bool() supplies false and then true, so a test listed with /0 ran in the plain mode and one with
// /1 in the extended mode.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutExtended, StyleEditTabsCreatorTest, ::testing::Bool());

} // namespace
