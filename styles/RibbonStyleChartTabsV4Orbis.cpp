/*
 * Fills the style group of the chart window style's main tab and builds the second tab: indicator
 * colours, formation style, two further colours and alert symbols. IsExtended decides whether the
 * element choosers are made and whether the formations group shows. Controls come first, then
 * their icons by command id, then previews and registration, so a failure on the way leaves the
 * tab unregistered.
 */
#include "styles/RibbonStyleChartTabsV4Orbis.h"

#include "charttools/FormationSymbolsGalleryHelper.h"
#include "platform/kit/ControlPopup.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/chart/StyleFormation.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditChartWindowStyle.h"

#include <memory>
#include <tuple>
#include <utility>

namespace {

constexpr unsigned kOtherParametersTab = 33632;
constexpr unsigned kFormationsGroup = 33618;

using Spec = StyleEditTabsCreator::ControlSpec;
using Kind = Spec::Kind;

// The element style choosers of the indicator colours group: id, short caption.
constexpr std::pair<unsigned, unsigned> kElementChoosers[] = {{33585, 33586}, {33588, 33587}, {33589, 33590}};
// The six indicator colours keep their order on the ribbon.
constexpr Spec kIndicatorColours[] = {{Kind::Colour, 33592, 0, true}, {Kind::Colour, 33593}, {Kind::Colour, 33594},
                                      {Kind::Colour, 33595},          {Kind::Colour, 33597}, {Kind::Colour, 33596}};
constexpr Spec kColours[] = {{Kind::Colour, 33623, 33624}, {Kind::Colour, 33621, 33622}};

} // namespace

bool RibbonStyleChartTabsV4Orbis::CreateStyleGroup(RibbonGroup* group)
{
    return AddStyleGroupControls(group, CmdTargetEditChartWindowStyle::kIds, StyleChartWindow::Type,
                                 GalleryVariant::Chart);
}

bool RibbonStyleChartTabsV4Orbis::CreateOtherParametersTab()
{
    ValmoroTab* tab = AddTab(kOtherParametersTab);
    // Made with an empty control list, because the choosers have to stand before the colours and
    // the colours need their captions cleared; both are added by hand below.
    RibbonGroup* indicators = AddControlsGroup(tab, CmdTargetEditChartWindowStyle::kIndicatorColoursGroup,
                                               GroupLayout::Rows, {});
    if (!indicators)
        return false;
    // Outside the extended case the choosers are not created at all, while the formations group
    // further down is built and only hidden.
    if (IsExtended())
        for (const auto& [id, caption] : kElementChoosers)
            if (!AddStyleChooser(indicators, id, caption, StyleChartElement::Type, GalleryVariant::Chart))
                return false;
    // The table's order is the ribbon order: 33597 comes before 33596, so do not sort it by id.
    for (const Spec& spec : kIndicatorColours) {
        ControlPopup* colour = GetRibbonsFactory()->AddColorButton(indicators, spec.id);
        if (!colour)
            return false;
        // Leaves the button without a caption, so only its icon tells the colours apart on the
        // ribbon.
        colour->SetCaption(L"");
        colour->SetBeginGroup(spec.beginGroup);
    }
    RibbonGroup* formations = AddGroup(tab, kFormationsGroup);
    if (!AddStyleChooser(formations, 33619, 33620, StyleFormation::Type, GalleryVariant::Chart))
        return false;
    // Hidden rather than left out, so chooser 33619 exists in both cases when it gets its icons
    // below.
    formations->SetVisible(IsExtended());
    if (!AddControlsGroup(tab, 33631, GroupLayout::Default, kColours) || !AddAlertSymbols(AddGroup(tab, 33625)))
        return false;

    RibbonsFactory& factory = *GetRibbonsFactory();
    const std::tuple<unsigned, int, int> icons[] = {
        {33619, 696, 697}, {33623, 698, 699}, {33621, 692, 693}, {33626, 690, 691}, {33628, 694, 695}};
    for (const auto& [command, small, large] : icons)
        factory.SetControlIcons(command, small, large);
    // Listed in the order of kElementChoosers. The icons are set by command id, so this also runs
    // when the choosers were not made.
    const unsigned choosers[] = {33585, 33588, 33589};
    factory.SetStripIcons(607, choosers, true);
    factory.SetStripIcons(608, choosers, false);
    UseStylePreviews(tab);
    RegisterTab(tab);
    return true;
}

// Makes one popup per alert, each with its own gallery helper. It stops at the first failure, and
// a popup added before that stays in the group.
bool RibbonStyleChartTabsV4Orbis::AddAlertSymbols(RibbonGroup* group)
{
    const std::pair<unsigned, unsigned> alerts[] = {{33626, 33627}, {33628, 33629}};
    for (const auto& [id, caption] : alerts) {
        // The cast gives null both when no control was made and when it is of another type; either
        // ends the building of the tab.
        auto* popup = dynamic_cast<ControlPopup*>(AddGroupControl(group, ControlType::Popup, id));
        if (!popup)
            return false;
        popup->SetCaption(ControlCaption(caption));
        AttachComplexAreaPopupBar(popup);
        // The gallery goes under the popup's own command id, so 33626 and 33628 each name both a
        // button and its gallery.
        GetRibbonsFactory()->AddDynamicGalleryToPopup(popup, id, std::make_shared<FormationSymbolsGalleryHelper>());
    }
    return true;
}
