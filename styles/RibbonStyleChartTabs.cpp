/*
 * Lays out the chart window style's main tab from constant control tables, with a last group that
 * the derived class fills. Icons and previews are set once all groups exist, and registration
 * comes last. If any group fails, the tab stays unregistered and the derived class's second tab is
 * not attempted.
 */
#include "styles/RibbonStyleChartTabs.h"

#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroTab.h"

#include <utility>

namespace {

constexpr unsigned kStyleTab = 33309;
constexpr unsigned kStyleGroup = 33344;

using Spec = StyleEditTabsCreator::ControlSpec;
using Kind = Spec::Kind;

// The true values are beginGroup marks: they split the controls into the font pair, three colours
// and the check box.
constexpr Spec kHeader[] = {
    {Kind::FontName, 33310},          {Kind::FontSize, 33311},          {Kind::Colour, 33312, 0, true},
    {Kind::Colour, 33313},            {Kind::Colour, 33314},            {Kind::CheckBox, 33315, 0, true},
};
constexpr Spec kGridLines[] = {
    {Kind::CheckBox, 33317, 33325},   {Kind::CheckBox, 33318, 33326},   {Kind::Colour, 33319, 0, true},
    {Kind::Colour, 33330},            {Kind::LineType, 33320, 0, true}, {Kind::LineWidth, 33321, 0, true},
};
constexpr Spec kColours[] = {{Kind::Colour, 33323, 33327}, {Kind::Colour, 33464, 33465}};
// The marks split this group into the font pair, then three colours, then two; the five colours
// are those the narrowing turn below is about.
constexpr Spec kAxes[] = {
    {Kind::FontName, 33328},          {Kind::FontSize, 33329},          {Kind::Colour, 33332, 0, true},
    {Kind::Colour, 33333},            {Kind::Colour, 33334},            {Kind::Colour, 33335, 0, true},
    {Kind::Colour, 33336},
};

} // namespace

bool RibbonStyleChartTabs::CreateTabs() { return CreateStyleTab() && CreateOtherParametersTab(); }

bool RibbonStyleChartTabs::CreateStyleTab()
{
    using Layout = GroupLayout;
    ValmoroTab* tab = AddTab(kStyleTab);
    if (!AddControlsGroup(tab, 33341, Layout::RowsCentred, kHeader) ||
        !AddControlsGroup(tab, 33316, Layout::RowsCentred, kGridLines) ||
        !AddControlsGroup(tab, 33343, Layout::Rows, kColours))
        return false;
    RibbonGroup* axes = AddControlsGroup(tab, 33322, Layout::RowsCentred, kAxes);
    if (!axes || !CreateStyleGroup(AddGroup(tab, kStyleGroup)))
        return false;
    // The five label colours (text and background, on a rise and a fall)
    // are the hardest to tell apart by their icons: on a narrow ribbon the
    // other groups give their captions first.
    axes->SetNarrowingTurn(1);
    RibbonsFactory& factory = *GetRibbonsFactory();
    // Header and axes share pictures for matching commands: 33312 and 33332 both get 901, 33313
    // and 33333 get 900, 33314 and 33334 get 899. Change such a pair together.
    const std::pair<unsigned, int> icons[] = {{33312, 901}, {33313, 900}, {33314, 899}, {33332, 901},
                                              {33333, 900}, {33334, 899}, {33335, 897}, {33336, 896}};
    // Passes 0 as the large icon, unlike 33464 below, which gets both sizes.
    for (const auto& [command, icon] : icons)
        factory.SetControlIcons(command, icon, 0);
    factory.SetControlIcons(33464, 597, 598);
    UseStylePreviews(tab);
    RegisterTab(tab);
    return true;
}
