/*
 * Adds one green context tab for a grid module and supplies the building blocks for its groups.
 * CreateTabs adds the tab and ties it to the module; the tab later calls back into
 * CreateMainTabGroups, where a derived creator combines the helpers below. The helpers report
 * failure as false or null, so a derived creator can chain them and stop at the first control that
 * cannot be made.
 */
#include "commands/GridTabsCreator.h"

#include "commands/IMainTabsHost.h"
#include "commands/MainTabControls.h"
#include "platform/kit/Control.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "ribbon/CheckBoxGalleryControl.h"
#include "ribbon/ConnectedTableGaleryHalper.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <algorithm>

GridTabsCreator::GridTabsCreator(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar, unsigned tabId,
                                 std::wstring context)
    : RibbonTabsCreator(factory, ribbonBar), m_tabId(tabId), m_context(std::move(context))
{
}

bool GridTabsCreator::CreateTabs()
{
    // Everything the tab needs is checked before the ribbon is touched, so these failures leave no
    // half-made tab behind.
    IGenericModule* module = Module();
    if (!module || !GetRibbonsFactory() || !GetRibbonBar())
        return false;
    // The tab keeps this creator as a plain pointer and calls it to build its groups, so the
    // creator must outlive that call.
    ValmoroTab* tab = GetRibbonBar()->AddTab(m_tabId, std::make_unique<GridTab>(this));
    if (!tab)
        return false;
    GetRibbonsFactory()->RegisterModuleTab(m_tabId, module, tab);
    tab->SetContextTab(ContextColor::Green, m_context);
    return true;
}

RibbonGroup* GridTabsCreator::AddGroup(ValmoroTab& tab, unsigned groupId, int groupIcon)
{
    return MainTabControls::AddGroup(*GetRibbonsFactory(), tab, groupId, groupIcon);
}

bool GridTabsCreator::AddButton(RibbonGroup* group, unsigned id, int smallIcon, int largeIcon, bool beginGroup)
{
    return MainTabControls::AddButton(*GetRibbonsFactory(), group, id, id, smallIcon, largeIcon, beginGroup) != nullptr;
}

ControlPopup* GridTabsCreator::AddPopup(RibbonGroup* group, unsigned id, int smallIcon, int largeIcon, bool beginGroup)
{
    ControlPopup* popup = MainTabControls::AddPopup(*GetRibbonsFactory(), group, id, id, smallIcon, largeIcon);
    // The shared helper takes no group-start flag, so it is set here once the popup is known to
    // exist.
    if (popup)
        popup->SetBeginGroup(beginGroup);
    return popup;
}

bool GridTabsCreator::AddConnectPopup(RibbonGroup* group, unsigned id)
{
    ControlPopup* popup = AddPopup(group, id, 843, 842);
    if (!popup)
        return false;
    // Without a helpers host the button stays, only with no gallery, and the call still succeeds.
    // The popup and its gallery share one id.
    if (IGalleryHelpersHost* helpers = IMainTabsHost::Get().GetGalleryHelpersHost())
        GetRibbonsFactory()->AddDynamicGalleryToPopup(popup, id, std::make_shared<ConnectedTableGaleryHalper>(*helpers));
    return true;
}

bool GridTabsCreator::AddColumnsPopup(RibbonGroup* group, unsigned id, unsigned galleryId,
                                      std::shared_ptr<IDynamicGalleryHelper> helper)
{
    ControlPopup* popup = AddPopup(group, id, 429, 0);
    if (!popup)
        return false;
    GetRibbonsFactory()->AddGalleryToPopup(std::make_unique<CheckBoxGalleryControl>(std::move(helper)), popup,
                                           galleryId);
    return true;
}

bool GridTabsCreator::AddStylePopup(RibbonGroup* group, unsigned id, unsigned galleryId, StyleType styleType,
                                    const std::wstring& noun, unsigned captionId)
{
    // Leaving the button out outside extended mode, or without a frame, counts as success; false
    // here would stop a chained build of the group.
    if (!GetRibbonsFactory()->GetFrame() || !GetRibbonsFactory()->GetFrame()->IsExtendedMode())
        return true;
    ControlPopup* popup = AddStylePreviewGalleryPopupLarge(group, id, galleryId, styleType, noun);
    if (!popup)
        return false;
    popup->SetCaption(ControlCaption(captionId));
    return true;
}

bool GridTabsCreator::AddColourButtons(RibbonGroup* group, std::span<const unsigned> ids, std::span<const int> icons,
                                       std::span<const unsigned> groupStarts)
{
    // Ids and icons are matched by position, and a spacer uses up its position too: with ids {a,
    // 0, b}, b takes icons[2], not icons[1].
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == 0) {
            // A spacer keeps the buttons in their rows; it has nothing to tell.
            Control* blank = group ? group->GetControls().Add(ControlType::Button, 0) : nullptr;
            if (!blank)
                return false;
            blank->SetEnabled(false);
            continue;
        }
        ControlPopup* button = GetRibbonsFactory()->AddColorButtonWithDefault(L"Domyślny", group, ids[i]);
        if (!button)
            return false;
        button->SetCaption(L"");
        // The icon list may be shorter than the id list; buttons past its end simply get no icon.
        // With the 12 entries of kColourIcons, that starts at index 12.
        if (i < icons.size())
            GetRibbonsFactory()->SetControlIcons(ids[i], icons[i], 0);
        button->SetBeginGroup(std::ranges::find(groupStarts, ids[i]) != groupStarts.end());
    }
    return true;
}

bool GridTabsCreator::AddFontButtons(RibbonGroup* group, unsigned larger, unsigned smaller, unsigned restore)
{
    // The first button starts a group, so the three stand apart from the controls before them.
    return AddButton(group, larger, 903, 0, true) && AddButton(group, smaller, 902, 0) && AddButton(group, restore, 919, 0);
}

bool GridTabsCreator::AddMoreOptions(RibbonGroup* group, unsigned id, std::shared_ptr<PopupWindowManager> manager)
{
    Control* more = AddGroupControlObject(group, std::make_unique<RibbonControlPopupEx>(std::move(manager)), id);
    if (!more)
        return false;
    more->SetBeginGroup(true);
    more->SetCaption(ControlCaption(id));
    GetRibbonsFactory()->SetControlIcons(id, 926, 0);
    return true;
}
