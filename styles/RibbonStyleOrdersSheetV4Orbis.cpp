/*
 * Builds four tabs for the orders sheet style: general settings, odd and even rows, the price row
 * and the summary colours. CreateTabs runs one method per tab and stops at the first failure. The
 * row tabs go through a side builder: one builder holding the odd rows' ids also makes the even
 * rows through an id map, while the price row has a builder of its own.
 */
#include "styles/RibbonStyleOrdersSheetV4Orbis.h"

#include "orderssheet/StyleOrdersSheet.h"
#include "platform/kit/ControlPopup.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetOrdersSheetStyle.h"
#include "styles/TextFieldSideBuilder.h"

namespace {

using Side = TextFieldSideBuilder;
using Layout = TextFieldSideBuilder::GroupLayout;

// The odd rows' side; the even rows map onto their own ids.
const Side::SideIds kOddRows{163, 174, 290, 498, 164, 194, 195, {198, 200, 202, 204, 208, 210, 314, 315}};
// Must follow kOddRows field by field, since MapSides pairs the two: chooser group 163 becomes
// 165, and the colour 208 becomes 212.
const Side::SideIds kEvenRows{165, 497, 291, 499, 166, 196, 197, {199, 201, 203, 205, 212, 211, 312, 313}};
// Has six colours where the row sides have eight, so it gets its own builder and is not mapped
// from kOddRows.
const Side::SideIds kPriceRow{168, 209, 206, 213, 492, 496, 500, {167, 169, 170, 173, 171, 172}};
constexpr int kColourStrip = 358;
constexpr Side::Look kRowsLook{Layout::Rows, Layout::RowsCentred, true, true};

Side::SideIdMap EvenRows()
{
    return Side::MapSides(kOddRows, kEvenRows);
}

} // namespace

bool RibbonStyleOrdersSheetV4Orbis::CreateTabs()
{
    // The order of the calls is the order in which the tabs are added.
    return CreateGeneralTab() && CreateColumnsAndRowsTab() && CreatePriceRowTab() && CreateSummaryTab();
}

bool RibbonStyleOrdersSheetV4Orbis::CreateGeneralTab()
{
    static constexpr GridLineIds kGrid{551, 217, 288, 219, 289, 221, 222, 236};
    RibbonsFactory* factory = GetRibbonsFactory();
    ValmoroTab* tab = AddTab(494);
    if (!factory || !tab || !AddGridLinesGroup(tab, kGrid))
        return false;
    RibbonGroup* display = AddGroup(tab, 215);
    if (!display)
        return false;
    display->SetControlsGrouping(true);
    ControlPopup* highlight = AddMenuPopup(display, 191, 192);
    Control* rows = factory->AddColorButton(display, 182);
    Control* cursor = factory->AddColorButton(display, 552);
    // The last popup is created inside the condition, so it lands after both colour buttons and is
    // skipped when one of them is missing.
    if (!highlight || !rows || !cursor || !AddMenuPopup(display, 226))
        return false;
    rows->SetCaption(ControlCaption(182));
    cursor->SetCaption(ControlCaption(552));
    cursor->SetBeginGroup(true);
    // The colour squares of the grid strip.
    const unsigned squares[] = {182, 552};
    factory->SetStripIcons(kColourStrip, squares, false);
    if (!CreateStyleGroup(AddGroup(tab, CmdTargetOrdersSheetStyle::kIds.styleGroup)))
        return false;
    RegisterTab(tab);
    return true;
}

bool RibbonStyleOrdersSheetV4Orbis::CreateStyleGroup(RibbonGroup* group)
{
    return AddStyleGroupControls(group, CmdTargetOrdersSheetStyle::kIds, StyleOrdersSheet::Type);
}

bool RibbonStyleOrdersSheetV4Orbis::CreateColumnsAndRowsTab()
{
    ValmoroTab* tab = AddTab(193);
    if (!tab)
        return false;
    const Side builder(*this, kOddRows, kRowsLook);
    // The builder knows the odd ids; the map turns them into the ids of the side being made. The
    // availability check therefore asks about group 163 first, then 165. The text group does not
    // depend on that check.
    for (const Side::SideIdMap& side : {builder.IdentityMap(), EvenRows()}) {
        if (IsGroupAvailable(Side::IdOf(side, kOddRows.chooserGroup)) && !builder.CreateStyleChooserGroup(tab, side))
            return false;
        if (!builder.CreateTextParametersGroup(tab, side))
            return false;
    }
    RegisterTab(tab);
    return true;
}

bool RibbonStyleOrdersSheetV4Orbis::CreatePriceRowTab()
{
    // The tab is added with true and gets no RegisterTab call here, unlike the general and rows
    // tabs; the same goes for the summary tab.
    ValmoroTab* tab = AddTab(495, true);
    const Side builder(*this, kPriceRow, {Layout::Rows, Layout::RowsCentred, true, false});
    return tab && builder.CreateSide(tab, builder.IdentityMap());
}

bool RibbonStyleOrdersSheetV4Orbis::CreateSummaryTab()
{
    RibbonsFactory* factory = GetRibbonsFactory();
    ValmoroTab* tab = AddTab(183, true);
    if (!factory || !tab)
        return false;
    // Icon only: the target paints each colour's swatch as its icon.
    for (const CmdTargetOrdersSheetStyle::SwatchGroup& swatches : CmdTargetOrdersSheetStyle::SwatchGroups()) {
        RibbonGroup* group = AddGroup(tab, swatches.group);
        if (!group)
            return false;
        // The count bounds the controls read from each swatch group. The first button begins a
        // visual group, the rest follow it.
        for (int i = 0; i < swatches.count; ++i) {
            Control* colour = factory->AddColorButton(group, swatches.controls[i]);
            if (!colour)
                return false;
            colour->SetCaption(L"");
            colour->SetBeginGroup(i == 0);
        }
    }
    return true;
}
