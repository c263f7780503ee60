/*
 * Fills the offers tab with a content group of column lock, layout and connect controls and, if
 * the base reports a display options group, with a second group for style, colours, fonts and
 * further options. The grid base receives tab id 92 and reaches the offers module through Module.
 */
#include "commands/RibbonOffersTabsV4ORBIS.h"

#include "platform/modules/offers/StyleOffers.h"
#include "commands/CmdTargetOffers.h"
#include "moreoptions/MoreOffersOptionsPopupDlg.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "ribbon/RibbonHelpers.h"

using T = CmdTargetOffers;

RibbonOffersTabsV4ORBIS::RibbonOffersTabsV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : GridTabsCreator(factory, ribbonBar, 92, L"Oferty")
{
}

IGenericModule* RibbonOffersTabsV4ORBIS::Module() const { return GetOffersConsumer(); }

bool RibbonOffersTabsV4ORBIS::CreateMainTabGroups(ValmoroTab& tab)
{
    RibbonGroup* content = AddGroup(tab, 326, 0);
    if (!content || !AddButton(content, T::kLockColumns, 885, 886) || !AddButton(content, T::kLayout, 873, 875) ||
        !AddConnectPopup(content, T::kConnect))
        return false;
    if (!HasDisplayOptionsGroup())
        return true;
    RibbonGroup* display = AddGroup(tab, 93, 33804);
    const unsigned colours[] = {33851, 33852, 33853, 33863, 33864, 33865, 33889, 33855, 33856, 33866, 33867, 33868};
    const unsigned starts[] = {33889};
    // The chain stops at the first control that fails. Its result is kept rather than returned at
    // once, so the preview icons are set in either case.
    const bool built = display && AddStylePopup(display, T::kStyle, T::kStyleGallery, StyleOffers::Type, L"okna ofert", 33076) &&
                       AddColourButtons(display, colours, kColourIcons, starts) &&
                       AddFontButtons(display, T::kFontLarger, T::kFontSmaller, T::kFontRestore) &&
                       AddMoreOptions(display, T::kMoreOptions, std::make_shared<MoreOffersOptionsPopupManager>());
    SetStylePreviewIcons(T::kStyle);
    return built;
}
