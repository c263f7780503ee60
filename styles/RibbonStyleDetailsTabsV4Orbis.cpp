#include "styles/RibbonStyleDetailsTabsV4Orbis.h"

#include "platform/modules/details/StyleDetails.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditDetailsStyle.h"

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
    RibbonGroup* colouring = AddGroup(general, kColouringGroup);
    RibbonGroup* changes = AddGroup(general, ids.styleGroup);
    if (!colouring || !changes)
        return false;
    RegisterTab(general);
    SetLayout(colouring, GroupLayout::Rows);
    if (!AddMenuPopup(colouring, kColouring, 33158) || !AddStyleGroupControls(changes, ids, StyleDetails::Type))
        return false;
    UseStylePreviews(general);

    ValmoroTab* parameters = AddTab(33144, true);
    const auto& odd = CmdTargetEditDetailsStyle::kOddSide;
    const auto& even = CmdTargetEditDetailsStyle::kEvenSide;
    if (!parameters || !AddStyleChooserGroup(parameters, {128, odd.chooser, 33181, odd.copyFrom, 0}) ||
        !AddTextParametersGroup(parameters, 129, odd.parameters, true) ||
        !AddStyleChooserGroup(parameters, {130, even.chooser, 33182, even.copyFrom, 0}) ||
        !AddTextParametersGroup(parameters, 547, even.parameters, true))
        return false;
    UseStylePreviews(parameters);
    return true;
}
