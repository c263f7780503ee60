/*
 * Builds the details style's general tab and then its parameters tab, stopping at the first
 * failure. The general tab is registered once its groups exist, before the colouring and style
 * groups are filled. The odd and even sides come from one builder, so their groups share a layout.
 */
#include "styles/RibbonStyleDetailsTabsV4Orbis.h"

#include "platform/modules/details/StyleDetails.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditDetailsStyle.h"
#include "styles/TextFieldSideBuilder.h"

namespace {

constexpr unsigned kColouringGroup = 548;
constexpr unsigned kColouring = 33150;

} // namespace

bool RibbonStyleDetailsTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{133, 33145, 33156, 33146, 33157, 33147, 33148, 33149};
    const StyleEditCommandIds& ids = CmdTargetEditDetailsStyle::kIds;
    ValmoroTab* general = AddTab(33143);
    if (!general || !AddGridLinesGroup(general, kGrid))
        return false;
    // Both groups are added before either is filled, which fixes their order on the tab.
    RibbonGroup* colouring = AddGroup(general, kColouringGroup);
    RibbonGroup* changes = AddGroup(general, ids.styleGroup);
    if (!colouring || !changes)
        return false;
    RegisterTab(general);
    SetLayout(colouring, GroupLayout::Rows);
    if (!AddMenuPopup(colouring, kColouring, 33158) || !AddStyleGroupControls(changes, ids, StyleDetails::Type))
        return false;
    SetColouringIcons({.colouring = kColouring});
    UseStylePreviews(general);

    using Side = TextFieldSideBuilder;
    const Side::SideIds odd = Side::SideOf(CmdTargetEditDetailsStyle::kOddSide, 128, 33181, 129);
    const Side::SideIds even = Side::SideOf(CmdTargetEditDetailsStyle::kEvenSide, 130, 33182, 547);
    // The builder knows only the odd side's ids. IdentityMap creates them unchanged; MapSides(odd,
    // even) puts the even side's ids in their place for the second pass.
    const Side sides(*this, odd, {});
    ValmoroTab* parameters = AddTab(33144, true);
    if (!parameters || !sides.CreateSide(parameters, sides.IdentityMap()) ||
        !sides.CreateSide(parameters, Side::MapSides(odd, even)))
        return false;
    UseStylePreviews(parameters);
    return true;
}
