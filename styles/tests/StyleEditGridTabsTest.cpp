// The style-edit tabs of text fields, quote tables and details: groups and
// controls in order, the side choosers hidden without "--extended", the
// menus of the popups and the transparent cursor.
#include "platform/kit/CommandBar.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "styles/RibbonStyleDetailsTabsV4Orbis.h"
#include "styles/RibbonStyleTableTabsV4Orbis.h"
#include "styles/RibbonStyleTextFieldTabs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A minimal frame for the ribbon factory: a real window with command bars, no edition factory, and
// a switch for the extended mode. The members are built in the order of their declaration, so the
// loop and the window exist before the bars that take the window's address, and they are destroyed
// after them.
class Frame : public IRibbonFrame {
public:
    Frame() { window.Create(L"", WS_VISIBLE, {0, 0, 1000, 700}); }
    CommandBars* GetCommandBars() override { return &bars; }
    IRibbonEditionFactory* GetEditionFactory() override { return nullptr; }
    bool IsExtendedMode() const override { return extended; }

    // With a manual time source the loop's clock moves when a test moves it, so results do not
    // depend on real time.
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd window;
    CommandBars bars{&window};
    bool extended = false;
};

// One expected group: where it is, its caption and its control ids from first to last. Rows that
// leave out the last field describe groups that are visible in both modes.
struct GroupCase {
    unsigned tab;
    unsigned group;
    std::wstring caption;
    std::vector<unsigned> controls;
    bool hiddenWithoutExtended = false;
};

// Builds the three sets of style-edit tabs anew for each test. The bool parameter is the extended
// mode.
class StyleEditGridTabsTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // The mode has to be set before the tabs are created, because it decides which controls
        // some groups receive and which groups are visible.
        frame.extended = GetParam();
        SetGlobalRibbonsFactory(factory);
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can count on a
        // ribbon bar and on all three tab sets having been created.
        ASSERT_TRUE(factory->CreateRibbonBar());
        ValmoroRibbonBar* bar = factory->GetRibbonBar();
        ASSERT_TRUE(RibbonStyleTextFieldTabs(factory.get(), bar).CreateTabs());
        ASSERT_TRUE(RibbonStyleTableTabsV4Orbis(factory.get(), bar).CreateTabs());
        ASSERT_TRUE(RibbonStyleDetailsTabsV4Orbis(factory.get(), bar).CreateTabs());
    }
    // The factory was published globally and points to this fixture's frame, so the global
    // reference is dropped before the frame goes away.
    void TearDown() override { SetGlobalRibbonsFactory({}); }

    // Collects the control ids in display order and leaves out controls with the id 0xFFFF, so the
    // expected lists do not mention them.
    static std::vector<unsigned> Ids(const RibbonTabGroup& group)
    {
        std::vector<unsigned> ids;
        for (int i = 0; i < group.GetControls().GetCount(); ++i)
            if (group.GetControls().GetAt(i)->GetID() != 0xFFFF)
                ids.push_back(group.GetControls().GetAt(i)->GetID());
        return ids;
    }
    // Hidden groups are listed too. An unknown tab gives an empty list, because the loop condition
    // tests the pointer first.
    std::vector<unsigned> GroupIds(unsigned tabId) const
    {
        std::vector<unsigned> ids;
        const RibbonTab* tab = factory->FindTab(tabId);
        for (int i = 0; tab && i < tab->GetGroupCount(); ++i)
            ids.push_back(tab->GetGroup(i)->GetID());
        return ids;
    }
    // Returns null both for an unknown tab and for a tab without such a group, which lets Find
    // below pass the failure on as null.
    const RibbonTabGroup* Group(unsigned tabId, unsigned id) const
    {
        const RibbonTab* tab = factory->FindTab(tabId);
        for (int i = 0; tab && i < tab->GetGroupCount(); ++i)
            if (tab->GetGroup(i)->GetID() == id)
                return tab->GetGroup(i);
        return nullptr;
    }
    Control* Find(unsigned tabId, unsigned groupId, unsigned id) const
    {
        const RibbonTabGroup* group = Group(tabId, groupId);
        return group ? group->GetControls().Find(id) : nullptr;
    }

    // The factory keeps working with the address of the frame, so the frame must be declared
    // first: it is then built before the factory member and destroyed after it.
    Frame frame;
    std::shared_ptr<RibbonsFactory> factory = std::make_shared<RibbonsFactory>(&frame);
};

TEST_P(StyleEditGridTabsTest, EveryTabHoldsItsGroupsAndControlsInOrder)
{
    const bool extended = GetParam();
    using Ids = std::vector<unsigned>;
    // Picks the expected controls by mode. In the two table and details groups called \"Zmiany\"
    // the first two controls are absent without the extended mode, for example 33113 and 33114,
    // and the last two remain.
    const auto style = [extended](Ids all, Ids plain) { return extended ? all : plain; };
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
        EXPECT_EQ(Ids(*group), each.controls);
        // The side choosers exist in both modes and differ just in visibility. Group 91, for
        // example, is found either way but is visible in the extended mode alone, while 121 is
        // visible in both.
        EXPECT_EQ(group->IsVisible(), extended || !each.hiddenWithoutExtended);
    }
    // The cases above look groups up by id and would not notice a wrong order or an extra group.
    // These lists do, and they hold in both modes since hidden groups keep their place. The order
    // is that of the tab, not of the numbers.
    EXPECT_EQ(GroupIds(33141), (std::vector<unsigned>{54, 59, 78}));
    EXPECT_EQ(GroupIds(33142), (std::vector<unsigned>{91, 121, 102, 122}));
    EXPECT_EQ(GroupIds(33143), (std::vector<unsigned>{133, 548, 137}));
    EXPECT_EQ(GroupIds(33144), (std::vector<unsigned>{128, 129, 130, 547}));
}

TEST_P(StyleEditGridTabsTest, CaptionsLayoutsAndBeginGroupsFollowTheTabs)
{
    // Short captions of the check boxes, popups and side choosers.
    const std::tuple<unsigned, unsigned, unsigned, std::wstring> captions[] = {
        {33141, 54, 33102, L"Pozioma"},   {33141, 54, 33104, L"Pionowa"},    {33141, 59, 33108, L"Podświetlaj"},
        {33141, 59, 33112, L"Koloruj"},   {33143, 548, 33150, L"Koloruj"},   {33142, 91, 33120, L"Styl"},
        {33142, 91, 33129, L"Skopiuj\u00A0z..."}, {33144, 128, 33159, L"Styl"}, {33142, 121, 33123, L"Kolor czcionki"},
        {33142, 121, 33128, L"Kolor tła gdy spadek"}, {33084, 45, 33094, L"Kolor tła"},
    };
    // The captions are compared exactly, including the no-break space in \"Skopiuj z...\", which
    // an ordinary space would not match.
    for (const auto& [tab, group, id, caption] : captions) {
        const Control* control = Find(tab, group, id);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_EQ(control->GetCaption(), caption) << id;
    }
    // The first and fourth colour of a side, and the grid pen controls, begin columns.
    for (unsigned id : {33121u, 33122u, 33124u, 33125u, 33127u, 33128u})
        EXPECT_FALSE(Find(33142, 121, id)->GetBeginGroup()) << id;
    // The six colours of a side are 33123 to 33128, so a break before 33123 and before 33126
    // yields two columns of three.
    for (unsigned id : {33123u, 33126u})
        EXPECT_TRUE(Find(33142, 121, id)->GetBeginGroup()) << id;
    for (unsigned id : {33105u, 33106u, 33107u})
        EXPECT_TRUE(Find(33141, 54, id)->GetBeginGroup()) << id;
    EXPECT_TRUE(Find(33141, 59, 33111)->GetBeginGroup());
    // The first element names std::pair so that the list's element type can be deduced. The others
    // can then be written as bare braces.
    for (const auto& [tab, group] : {std::pair{33141u, 54u}, {33142u, 121u}, {33143u, 133u}, {33084u, 45u}}) {
        EXPECT_TRUE(Group(tab, group)->GetControlsGrouping()) << group;
        EXPECT_TRUE(Group(tab, group)->GetControlsCentering()) << group;
    }
    // The colouring group is grouped but not centred, and a side chooser group is not grouped, so
    // neither belongs in the loop above.
    EXPECT_TRUE(Group(33143, 548)->GetControlsGrouping());
    EXPECT_FALSE(Group(33143, 548)->GetControlsCentering());
    EXPECT_FALSE(Group(33142, 91)->GetControlsGrouping());
}

// The highlighting popup drops down its menu; only the cursor colour has a
// default item, "Przezroczysty".
TEST_P(StyleEditGridTabsTest, PopupsShowTheirMenusAndOnlyTheCursorMayBeTransparent)
{
    // The cast gives null both when the control is missing and when it is not a popup, so one
    // check covers the two cases.
    const auto* highlighting = dynamic_cast<ControlPopup*>(Find(33141, 59, 33108));
    ASSERT_NE(highlighting, nullptr);
    ASSERT_NE(highlighting->GetCommandBar(), nullptr);
    const CommandBar& items = *highlighting->GetCommandBar();
    std::vector<unsigned> ids;
    for (int i = 0; i < items.GetControls().GetCount(); ++i)
        ids.push_back(items.GetControls().GetAt(i)->GetID());
    // The first entry has the id 0 and serves as the heading checked on the next line. The
    // commands follow it in menu order.
    EXPECT_EQ(ids, (std::vector<unsigned>{0, 32930, 32828, 32781}));
    EXPECT_EQ(items.GetControls().GetAt(0)->GetCaption(), L"Sposób podświetlania");
    // The two colouring popups sit in different tabs, so the place is chosen from the id: 33150 is
    // looked up in tab 33143, group 548, and 33112 in tab 33141, group 59. Each menu has two
    // entries.
    for (unsigned id : {33112u, 33150u})
        EXPECT_EQ(dynamic_cast<ControlPopup*>(Find(id == 33150 ? 33143 : 33141, id == 33150 ? 548 : 59, id))
                      ->GetCommandBar()
                      ->GetControls()
                      .GetCount(),
                  2)
            << id;

    // Returns the caption of a gallery's first item if that item has the id -2, which marks the
    // default item. A missing gallery, an empty one and one that starts with another id all give
    // an empty string.
    const auto defaultCaption = [&](unsigned id) {
        const ControlGallery* gallery = factory->FindGallery(id);
        const ControlGalleryItems* items = gallery ? gallery->GetItems().get() : nullptr;
        return items && items->GetItemCount() > 0 && items->GetItem(0)->GetID() == -2 ? items->GetItem(0)->GetCaption()
                                                                                       : std::wstring();
    };
    EXPECT_EQ(defaultCaption(33111), L"Przezroczysty");
    // A sample from the other galleries: the row highlight, a grid pen of each kind of tab, and
    // colours of a table side and of a text field.
    for (unsigned id : {33110u, 33105u, 33123u, 33089u, 33147u})
        EXPECT_EQ(defaultCaption(id), L"") << id;
}

// Bool() supplies false and true, so each test above runs once without and once with the extended
// mode.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutExtended, StyleEditGridTabsTest, ::testing::Bool());

} // namespace
