/*
 * Builds the chart element style's tab from three groups, the first and last filled by the derived
 * class through virtual calls. Icons, style previews and registration follow only when every group
 * succeeded, so a failed step returns with the tab unregistered.
 */
#include "styles/RibbonStyleChartElementTabs.h"

#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroTab.h"

namespace {

using Spec = StyleEditTabsCreator::ControlSpec;
using Kind = Spec::Kind;

constexpr Spec kSettings[] = {
    {Kind::ElementWidth, 33347},          {Kind::CheckBox, 33348, 33357},
    {Kind::Colour, 33349, 0, true},       {Kind::NarrowLineType, 33350},
    {Kind::Colour, 33351, 0, true},       {Kind::Colour, 33352},
    {Kind::Colour, 33353, 0, true},       {Kind::Colour, 33354},
};
constexpr unsigned kNoCommand = 33576;

} // namespace

bool RibbonStyleChartElementTabs::CreateTabs()
{
    ValmoroTab* tab = AddTab(kTab);
    if (!CreatePreviewTypeGallery(AddGroup(tab, kPreviewTypeGroup)) ||
        !AddControlsGroup(tab, 33367, GroupLayout::RowsCentred, kSettings) || !CreateStyleGroup(AddGroup(tab, 33369)))
        return false;
    // kNoCommand takes the first four places, so that 33349 stands fifth in the list given for
    // strip 358.
    const unsigned lineColour[] = {kNoCommand, kNoCommand, kNoCommand, kNoCommand, 33349};
    const unsigned candles[] = {33351, 33352, 33353, 33354};
    GetRibbonsFactory()->SetStripIcons(358, lineColour, false);
    GetRibbonsFactory()->SetStripIcons(401, candles, false);
    UseStylePreviews(tab);
    RegisterTab(tab);
    return true;
}
