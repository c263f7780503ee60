/*
 * Builds the tabs of the session statistics style: general settings, one tab for each of four
 * lists, then the charts. The list tabs differ just in their ids, so a table drives them:
 * CreateTabs expands a list's first control id into ten ids, and CreateSideTab turns those into a
 * side builder's ids. A tab is registered after its controls are made, and the first failure ends
 * the whole build.
 */
#include "styles/RibbonStyleSessionStatisticsTabsV4Orbis.h"

#include "platform/kit/ControlPopup.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroTab.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "styles/CmdTargetEditSessionStatisticsStyle.h"
#include "styles/TextFieldSideBuilder.h"

#include <utility>

namespace {

using Side = TextFieldSideBuilder;
using Layout = TextFieldSideBuilder::GroupLayout;

constexpr unsigned kChooserCaption = 33403;
constexpr int kColourStrip = 358;
constexpr unsigned kParametersGroup = 33452;

struct ListTab {
    unsigned tab;
    std::array<unsigned, 2> groups;
    unsigned firstControl;
};
// Tab id, its two groups and the first of ten consecutive control ids. The blocks do not follow
// the tab order: 33446 starts at 33434 and 33447 at 33424. The parameters group id is shared by
// the four tabs.
constexpr ListTab kListTabs[] = {
    {33444, {33448, kParametersGroup}, 33404},
    {33445, {33449, kParametersGroup}, 33414},
    {33446, {33450, kParametersGroup}, 33434},
    {33447, {33451, kParametersGroup}, 33424},
};

} // namespace

bool RibbonStyleSessionStatisticsTabsV4Orbis::CreateTabs()
{
    if (!CreateGeneralTab())
        return false;
    for (const ListTab& list : kListTabs) {
        // The chooser, the copy-from gallery (last of the list's block), the
        // font name and size, then the six colours.
        const unsigned f = list.firstControl;
        // For the first list, f is 33404: the chooser is 33404, the gallery 33413, the font name
        // and size 33405 and 33406, and the colours 33407 to 33412.
        const std::array<unsigned, 10> controls{f, f + 9, f + 1, f + 2, f + 3, f + 4, f + 5, f + 6, f + 7, f + 8};
        if (!CreateSideTab(AddTab(list.tab), list.groups, controls))
            return false;
    }
    return CreateChartsTab();
}

bool RibbonStyleSessionStatisticsTabsV4Orbis::CreateGeneralTab()
{
    static constexpr GridLineIds kGrid{33392, 33382, 33379, 33383, 33381, 33384, 33385, 33386};
    RibbonsFactory* factory = GetRibbonsFactory();
    ValmoroTab* tab = AddTab(33380);
    if (!factory || !tab || !AddGridLinesGroup(tab, kGrid))
        return false;
    RibbonGroup* display = AddGroup(tab, 33398);
    ControlPopup* highlight = AddMenuPopup(display, 33396, 33400);
    // The button is made only if the popup was, so the one null check below covers both.
    Control* colour = highlight ? factory->AddColorButton(display, 33397) : nullptr;
    if (!colour)
        return false;
    colour->SetCaption(ControlCaption(33397));
    // A colour square of the grid strip.
    const unsigned square[] = {33397};
    factory->SetStripIcons(kColourStrip, square, false);
    if (!CreateStyleGroup(AddGroup(tab, CmdTargetEditSessionStatisticsStyle::kIds.styleGroup)))
        return false;
    RegisterTab(tab);
    return true;
}

bool RibbonStyleSessionStatisticsTabsV4Orbis::CreateStyleGroup(RibbonGroup* group)
{
    return AddStyleGroupControls(group, CmdTargetEditSessionStatisticsStyle::kIds, StyleSessionStatistics::Type);
}

bool RibbonStyleSessionStatisticsTabsV4Orbis::CreateSideTab(RibbonTab* tab, const std::array<unsigned, 2>& groups,
                                                            const std::array<unsigned, 10>& controls)
{
    if (!tab)
        return false;
    // Relies on the order CreateTabs gives: chooser, copy-from gallery, font name, font size, then
    // six colours. Changing one side means changing the other.
    const Side::SideIds ids{groups[0],   controls[0], kChooserCaption, controls[1], groups[1], controls[2],
                            controls[3], {controls[4], controls[5], controls[6], controls[7], controls[8], controls[9]}};
    // Each list has a builder with its own ids, so the identity map is enough.
    const Side builder(*this, ids, {Layout::Default, Layout::Default, true, false});
    if (!builder.CreateSide(tab, builder.IdentityMap()))
        return false;
    // RegisterTab takes a ValmoroTab, while the inherited signature passes a RibbonTab. The tabs
    // CreateTabs passes come from AddTab as ValmoroTab, so the cast finds its type.
    RegisterTab(dynamic_cast<ValmoroTab*>(tab));
    return true;
}

bool RibbonStyleSessionStatisticsTabsV4Orbis::CreateChartsTab()
{
    RibbonsFactory* factory = GetRibbonsFactory();
    ValmoroTab* tab = AddTab(33453);
    // Font colour, then the background and the bars: rises, unchanged, falls.
    using Kind = ControlSpec::Kind;
    static constexpr ControlSpec kControls[] = {
        {Kind::FontName, 33458},          {Kind::FontSize, 33459},         {Kind::Colour, 33460, 0, true},
        {Kind::Colour, 33454, 0, true},   {Kind::Colour, 33455},           {Kind::Colour, 33457},
        {Kind::Colour, 33456}};
    if (!factory || !tab || !AddControlsGroup(tab, 33462, GroupLayout::RowsCentred, kControls))
        return false;
    // Pairs of control id and image number. The icon numbers do not run in button order, so a
    // colour added above needs its own pair here; the font name and size have none.
    static constexpr std::pair<unsigned, int> kIcons[] = {
        {33460, 901}, {33454, 898}, {33455, 897}, {33457, 905}, {33456, 896}};
    for (const auto& [id, icon] : kIcons)
        factory->SetControlIcons(id, icon, 0);
    RegisterTab(tab);
    return true;
}
