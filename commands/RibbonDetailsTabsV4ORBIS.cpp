/*
 * Fills the details tab with a content group and, when HasDisplayOptionsGroup() is true, a display
 * group for style, colours and fonts. The controls are added in short-circuit chains, so the first
 * refusal skips the rest and the method returns false.
 */
#include "commands/RibbonDetailsTabsV4ORBIS.h"

#include "platform/modules/details/StyleDetails.h"
#include "commands/CmdTargetDetails.h"
#include "moreoptions/MoreDetailsOptionsPopupDlg.h"
#include "platform/modules/details/DetailsCons.h"
#include "ribbon/RibbonHelpers.h"

using T = CmdTargetDetails;

RibbonDetailsTabsV4ORBIS::RibbonDetailsTabsV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : GridTabsCreator(factory, ribbonBar, 101, L"Szczegóły")
{
}

IGenericModule* RibbonDetailsTabsV4ORBIS::Module() const { return GetDetailsConsumer(); }

bool RibbonDetailsTabsV4ORBIS::CreateMainTabGroups(ValmoroTab& tab)
{
    RibbonGroup* content = AddGroup(tab, 328, 1428);
    if (!content || !AddButton(content, T::kLockColumns, 885, 886) || !AddConnectPopup(content, T::kConnect) ||
        !AddButton(content, T::kRowUp, 426, 0, true) || !AddButton(content, T::kRowDown, 427, 0))
        return false;
    // Without display options the content group alone completes the tab, so this counts as
    // success.
    if (!HasDisplayOptionsGroup())
        return true;
    RibbonGroup* display = AddGroup(tab, 94, 33804);
    const unsigned colours[] = {33839, 33840, 33841, 33869, 33870, 33871, 33890, 33843, 33844, 33872, 33873, 33874};
    const unsigned starts[] = {33890};
    // The group pointer is tested first, so a null group reaches none of the helpers.
    const bool built = display && AddStylePopup(display, T::kStyle, T::kStyleGallery, StyleDetails::Type, L"okna informacji szczegółowych", 33078) &&
                       AddColourButtons(display, colours, kColourIcons, starts) &&
                       AddFontButtons(display, T::kFontLarger, T::kFontSmaller, T::kFontRestore) &&
                       AddMoreOptions(display, T::kMoreOptions, std::make_shared<MoreDetailsOptionsPopupManager>());
    // The result waits in built so that this call runs before the return, whichever way the chain
    // ended.
    SetStylePreviewIcons(T::kStyle);
    return built;
}
