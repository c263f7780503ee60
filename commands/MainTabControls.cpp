/*
 * Creates ribbon groups, buttons and popups with caption and icons set in one step. Buttons and
 * popups both finish in Dress, and a control that could not be made comes back as null for the
 * caller to test.
 */
#include "commands/MainTabControls.h"

#include "platform/kit/ControlPopup.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"

namespace {

// Passes null through, so callers need not check first. A small icon of 0 leaves the icons unset,
// even if a large one is given.
Control* Dress(RibbonsFactory& factory, Control* control, unsigned captionId, int smallIcon, int largeIcon)
{
    if (!control)
        return nullptr;
    control->SetCaption(ControlCaption(captionId));
    if (smallIcon)
        factory.SetControlIcons(control->GetID(), smallIcon, largeIcon);
    return control;
}

} // namespace

namespace MainTabControls {

RibbonGroup* AddGroup(RibbonsFactory& factory, RibbonTab& tab, unsigned groupId, int groupIcon)
{
    RibbonGroup* group = AddRibbonGroup(&tab, groupId);
    if (group && groupIcon)
        factory.SetControlIcons(groupId, groupIcon, 0);
    return group;
}

// The command and caption ids are separate, so a button can show the caption of another id.
Control* AddButton(RibbonsFactory& factory, RibbonGroup* group, unsigned commandId, unsigned captionId,
                   int smallIcon, int largeIcon, bool beginGroup)
{
    Control* button = AddRibbonGroupButton(group, commandId, true);
    if (button)
        button->SetBeginGroup(beginGroup);
    return Dress(factory, button, captionId, smallIcon, largeIcon);
}

ControlPopup* AddPopup(RibbonsFactory& factory, RibbonGroup* group, unsigned commandId, unsigned captionId,
                       int smallIcon, int largeIcon, ControlType type)
{
    auto* popup = dynamic_cast<ControlPopup*>(AddGroupControl(group, type, commandId));
    AttachComplexAreaPopupBar(popup);
    Dress(factory, popup, captionId, smallIcon, largeIcon);
    return popup;
}

} // namespace MainTabControls
