/*
 * Builds the general and parameters tabs of the quote table style. The general tab holds grid
 * lines, display options and the style group; the parameters tab holds the odd and even text
 * fields, both made by one side builder that starts from the odd ids. Both methods report failure
 * by returning false.
 */
#include "styles/RibbonStyleTableTabsV4Orbis.h"

#include "platform/kit/ControlPopup.h"
#include "platform/modules/table/StyleTable.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditTableStyle.h"
#include "styles/TextFieldSideBuilder.h"

namespace {

constexpr unsigned kDisplayGroup = 59;
constexpr unsigned kHighlighting = 33108;
constexpr unsigned kColouring = 33112;

} // namespace

bool RibbonStyleTableTabsV4Orbis::CreateGeneralTab()
{
    static constexpr GridLineIds kGrid{54, 33102, 33101, 33104, 33103, 33105, 33106, 33107};
    const StyleEditCommandIds& ids = CmdTargetEditTableStyle::kIds;
    ValmoroTab* tab = AddTab(33141);
    if (!tab || !AddGridLinesGroup(tab, kGrid))
        return false;
    // Both groups are added before either is filled, so the display group precedes the style group
    // even though their controls are made further down.
    RibbonGroup* display = AddGroup(tab, kDisplayGroup);
    RibbonGroup* changes = AddGroup(tab, ids.styleGroup);
    if (!display || !changes)
        return false;
    // Registered once its groups exist; the display and style controls are added afterwards.
    RegisterTab(tab);
    ControlPopup* highlighting = AddMenuPopup(display, kHighlighting, 33109);
    Control* rows = GetRibbonsFactory()->AddColorButton(display, 33110);
    // Only the cursor may be transparent.
    Control* cursor = GetRibbonsFactory()->AddColorButtonWithDefault(L"Przezroczysty", display, 33111);
    if (!highlighting || !rows || !cursor)
        return false;
    rows->SetCaption(ControlCaption(33110));
    cursor->SetCaption(ControlCaption(33111));
    cursor->SetBeginGroup(true);
    if (!AddMenuPopup(display, kColouring) || !AddStyleGroupControls(changes, ids, StyleTable::Type))
        return false;
    // Runs after the four controls named here have been created, in their order on the tab.
    SetColouringIcons({kHighlighting, 33110, 33111, kColouring});
    UseStylePreviews(tab);
    return true;
}

bool RibbonStyleTableTabsV4Orbis::CreateParametersTab()
{
    using Side = TextFieldSideBuilder;
    // The odd side's copy-from takes the short caption "Skopiuj_z...", the even side's its own.
    const Side::SideIds odd = Side::SideOf(CmdTargetEditTableStyle::kOddSide, 91, 33119, 121, 33118);
    const Side::SideIds even = Side::SideOf(CmdTargetEditTableStyle::kEvenSide, 102, 33140, 122);
    const Side sides(*this, odd, {});
    ValmoroTab* tab = AddTab(33142, true);
    // The identity map makes the odd side with its own ids; the second map swaps in the even
    // side's ids, such as chooser group 102 for 91.
    if (!tab || !sides.CreateSide(tab, sides.IdentityMap()) || !sides.CreateSide(tab, Side::MapSides(odd, even)))
        return false;
    UseStylePreviews(tab);
    return true;
}
