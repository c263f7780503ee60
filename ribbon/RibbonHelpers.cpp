/*
 * Builds ribbon groups and controls, gives them their texts and icons, and finds them again by id.
 * A control's id doubles as the id of its string: the functions that add a control to a group then
 * pass it to RegisterControlToolTip, which loads that string and splits it into title and
 * description. The gallery popups build on each other, Large calling Small and Small calling the
 * plain one, so that each step adds one icon. Lookups end in FindRibbonControl, which may build
 * further main tabs before it gives up. A null tab, group or control passed in is ignored or
 * answered with null.
 */
#include "ribbon/RibbonHelpers.h"

#include "platform/kit/ControlPopup.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonTab.h"
#include "platform/res/ResourceManager.h"
#include "ribbon/IRibbonEditionFactory.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonText.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ToolTipsHTMLBase.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <algorithm>

namespace {

constexpr int kStylePreviewSmallStrip = 354;
constexpr int kStylePreviewLargeStrip = 353;
// Takes the icons in front of the one wanted.
constexpr unsigned kPlaceholderCommand = 33576;
constexpr wchar_t kNoBreakSpace = L'\u00A0';

// Lets the splitter's two output arguments travel as one return value.
struct ToolTipParts {
    std::wstring title;
    std::wstring description;
};

ToolTipParts SplitToolTip(const std::wstring& text)
{
    ToolTipParts parts;
    ToolTipsHTMLBase::SplitToolTip(text, parts.title, parts.description);
    return parts;
}

void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to)
{
    // An empty search text is found at every position, so the loop below would not end properly
    // without this check.
    if (from.empty())
        return;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again: "a" to "aa" turns "aba" into "aabaa" and stops.
    for (size_t at = 0; (at = text.find(from, at)) != std::wstring::npos; at += to.size())
        text.replace(at, from.size(), to);
}

// The fifth icon of the small strip or the third of the large one.
void SetStylePreviewIcon(unsigned commandId, bool large)
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    if (!factory)
        return;
    if (large) {
        // The place in the array is the place in the strip: two placeholders put the command at
        // index 2, the third icon.
        const unsigned commands[] = {kPlaceholderCommand, kPlaceholderCommand, commandId};
        factory->SetStripIcons(kStylePreviewLargeStrip, commands, true);
    } else {
        // Four placeholders put the command at index 4, the fifth icon.
        const unsigned commands[] = {kPlaceholderCommand, kPlaceholderCommand, kPlaceholderCommand,
                                     kPlaceholderCommand, commandId};
        factory->SetStripIcons(kStylePreviewSmallStrip, commands, false);
    }
}

} // namespace

void RegisterControlToolTip(Control* control)
{
    if (control)
        RegisterControlToolTipForId(control, control->GetID());
}

void RegisterControlToolTipForId(Control* control, unsigned stringId)
{
    if (!control)
        return;
    const ToolTipParts parts = SplitToolTip(ResourceManager::Instance().LoadString(stringId));
    control->SetTooltip(parts.title);
    control->SetDescription(parts.description);
}

std::wstring ControlCaption(unsigned stringId)
{
    return SplitToolTip(ResourceManager::Instance().LoadString(stringId)).title;
}

void SetGalleryItemToolTip(GalleryItem* item, const std::wstring& text)
{
    if (!item)
        return;
    const ToolTipParts parts = SplitToolTip(text);
    item->SetToolTip(parts.title);
    item->SetCaption(parts.title);
    item->SetDescription(parts.description);
}

RibbonGroup* AddRibbonGroup(RibbonTab* tab, unsigned stringId)
{
    // The string is checked before the group is made, so an id without a text leaves the tab
    // unchanged.
    if (!tab || !ResourceManager::Instance().HasString(stringId))
        return nullptr;
    auto group = std::make_unique<RibbonGroup>();
    group->SetCaption(TextAfterFirstLine(ResourceManager::Instance().LoadString(stringId)));
    // The caption's string id becomes the group's id too, and FindRibbonControl compares its
    // groupId with that.
    group->SetID(stringId);
    return static_cast<RibbonGroup*>(tab->AddGroup(std::move(group)));
}

Control* AddGroupControl(RibbonTabGroup* group, ControlType type, unsigned commandId)
{
    if (!group)
        return nullptr;
    Control* control = group->GetControls().Add(type, commandId);
    RegisterControlToolTip(control);
    return control;
}

Control* AddGroupControlObject(RibbonTabGroup* group, std::unique_ptr<Control> control, unsigned commandId)
{
    if (!group || !control)
        return nullptr;
    // The move leaves `control` empty, so from here on only the returned pointer can be used.
    Control* added = group->GetControls().Add(std::move(control), commandId);
    RegisterControlToolTip(added);
    return added;
}

Control* AddRibbonGroupButton(RibbonGroup* group, unsigned commandId, bool separator)
{
    if (!group)
        return nullptr;
    Control* button = group->GetControls().Add(ControlType::Button, commandId);
    if (!separator)
        group->AddNoSeparatorControl(button);
    RegisterControlToolTip(button);
    return button;
}

void ReplaceCaptionUnderscores(Control* control)
{
    if (!control)
        return;
    // The old caption is kept because it is the text to look for in the tooltip and the
    // description. With the caption "A_B", the tooltip "A_B for x_y" gets its no-break space in
    // "A_B" only; "x_y" keeps its underscore. An empty caption leaves both texts as they are.
    const std::wstring oldCaption = control->GetCaption();
    std::wstring caption = oldCaption;
    std::ranges::replace(caption, L'_', kNoBreakSpace);
    std::wstring tooltip = control->GetTooltip();
    std::wstring description = control->GetDescription();
    ReplaceAll(tooltip, oldCaption, caption);
    ReplaceAll(description, oldCaption, caption);
    control->SetCaption(caption);
    control->SetTooltip(tooltip);
    control->SetDescription(description);
}

void SetStylePreviewIcons(unsigned commandId)
{
    SetStylePreviewIcon(commandId, false);
    SetStylePreviewIcon(commandId, true);
}

void AttachComplexAreaPopupBar(ControlPopup* popup)
{
    if (!popup)
        return;
    // The bar is attached even when there is no factory; it then just has no command bars set.
    auto bar = std::make_unique<PopupBar>();
    if (RibbonsFactory* factory = GetGlobalRibbonsFactory())
        bar->SetCommandBars(factory->GetCommandBars());
    popup->SetCommandBar(std::move(bar));
}

ControlPopup* AddStylePreviewGalleryPopup(RibbonTabGroup* group, unsigned controlId, unsigned galleryId,
                                          StyleType styleType, const std::wstring& noun)
{
    // The cast relies on ControlType::Popup making a ControlPopup.
    auto* popup = static_cast<ControlPopup*>(AddGroupControl(group, ControlType::Popup, controlId));
    if (!popup)
        return nullptr;
    AttachComplexAreaPopupBar(popup);
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    // Without a factory or an edition factory the popup is still returned, but with no gallery in
    // it.
    IRibbonEditionFactory* edition = factory ? factory->GetFrame()->GetEditionFactory() : nullptr;
    if (edition) {
        std::shared_ptr<IDynamicGalleryHelper> helper(edition->CreateModuleStyleGalleryHelper(styleType, noun));
        factory->AddDynamicGalleryToPopup(popup, galleryId, std::move(helper));
    }
    return popup;
}

ControlPopup* AddStylePreviewGalleryPopupSmall(RibbonTabGroup* group, unsigned controlId, unsigned galleryId,
                                               StyleType styleType, const std::wstring& noun)
{
    ControlPopup* popup = AddStylePreviewGalleryPopup(group, controlId, galleryId, styleType, noun);
    // Only the small strip is set here; the Large variant adds the other one after calling this
    // function.
    if (popup)
        SetStylePreviewIcon(controlId, false);
    return popup;
}

ControlPopup* AddStylePreviewGalleryPopupLarge(RibbonTabGroup* group, unsigned controlId, unsigned galleryId,
                                               StyleType styleType, const std::wstring& noun)
{
    ControlPopup* popup = AddStylePreviewGalleryPopupSmall(group, controlId, galleryId, styleType, noun);
    if (!popup)
        return nullptr;
    RegisterControlToolTip(popup);
    SetStylePreviewIcon(controlId, true);
    return popup;
}

namespace {

Control* FindBuiltRibbonControl(const RibbonBar& bar, unsigned groupId, unsigned controlId)
{
    for (int t = 0; t < bar.GetTabCount(); ++t) {
        RibbonTab* tab = bar.GetTab(t);
        // The null test in the loop condition skips a missing tab without ending the search.
        for (int g = 0; tab && g < tab->GetGroupCount(); ++g) {
            RibbonTabGroup* group = tab->GetGroup(g);
            // A group with the right id but without the control does not end the search, so a
            // group of the same id on a later tab is still looked at.
            if (group && group->GetID() == groupId)
                if (Control* control = group->GetControls().Find(controlId))
                    return control;
        }
    }
    return nullptr;
}

} // namespace

Control* FindRibbonControl(unsigned groupId, unsigned controlId)
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    RibbonBar* bar = factory ? factory->GetRibbonBar() : nullptr;
    if (!bar)
        return nullptr;
    // The tabs already built are searched first, so a hit costs no tab creation. A miss can build
    // the remaining main tabs, which makes this lookup more than a plain read; the second search
    // runs only if that call answers true.
    if (Control* control = FindBuiltRibbonControl(*bar, groupId, controlId))
        return control;
    // A main tab not selected yet has no groups.
    return factory->CreateRemainingMainTabs() ? FindBuiltRibbonControl(*bar, groupId, controlId) : nullptr;
}

Control* FindRibbonGroupControl(IRibbonFrame* mainFrame, unsigned groupId, unsigned controlId)
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    // The search covers the global factory's ribbon bar, so a frame other than that factory's own
    // gets null rather than a control from another window.
    if (!mainFrame || !factory || factory->GetFrame() != mainFrame)
        return nullptr;
    return FindRibbonControl(groupId, controlId);
}

RibbonEditExControl* FindRibbonEditExControl(IRibbonFrame* mainFrame, unsigned groupId, unsigned controlId)
{
    // The dynamic cast turns both a missing control and one of another class into null.
    return dynamic_cast<RibbonEditExControl*>(FindRibbonGroupControl(mainFrame, groupId, controlId));
}
