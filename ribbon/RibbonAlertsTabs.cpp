/*
 * Builds the alerts context tab in two steps: CreateTabs adds the tab and registers it for the
 * alerts module, and FillAlertGeneralTab puts the parameters and operations groups into it.
 * Buttons go through AddButton, which takes the caption from the tooltip; a few captions are
 * replaced afterwards. The maker of name validators is shared by the whole process and is asked
 * only while the name box is built, so it has to be set before that.
 */
#include "ribbon/RibbonAlertsTabs.h"

#include "platform/core/IAlertModule.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/PluginBase.h"
#include "platform/res/ResourceManager.h"
#include "ribbon/AlertGeneralTab.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonGroupAlertParameters.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonText.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

namespace {

constexpr int kNameWidth = 165;
constexpr int kNameLeftOffset = 4;
constexpr unsigned kSynchronousCaption = 32968;
constexpr unsigned kNewAlertCaption = 32974;
constexpr wchar_t kNotifyLabelCaption[] = L"Sposób powiadamiania:";
constexpr unsigned kControlFlag8 = 0x8;

std::function<std::shared_ptr<ITextValidator>()>& NameValidatorMaker()
{
    // A local static is built on first use, so a maker can be set even during the start-up of
    // other globals.
    static std::function<std::shared_ptr<ITextValidator>()> maker;
    return maker;
}

IGenericModule* AlertsModule()
{
    // A missing mediator, a missing alert module and a module that is no IGenericModule all end as
    // null.
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? dynamic_cast<IGenericModule*>(mediator->GetAlertModule()) : nullptr;
}

std::wstring Caption(unsigned stringId)
{
    return TextAfterFirstLine(ResourceManager::Instance().LoadString(stringId));
}

} // namespace

void RibbonAlertsTabs::SetNameValidatorMaker(std::function<std::shared_ptr<ITextValidator>()> maker)
{
    NameValidatorMaker() = std::move(maker);
}

bool RibbonAlertsTabs::CreateTabs()
{
    ValmoroRibbonBar* bar = GetRibbonBar();
    ValmoroTab* tab = bar ? bar->AddTab(kTabId, std::make_unique<AlertGeneralTab>(this)) : nullptr;
    if (!tab)
        return false;
    // The factory is optional: without one the tab is still made, only not registered.
    if (RibbonsFactory* factory = GetRibbonsFactory())
        factory->RegisterModuleTab(kTabId, AlertsModule(), tab);
    tab->SetContextTab(ContextColor::Green, L"Alerty");
    return true;
}

int RibbonAlertsTabs::FillAlertGeneralTab(RibbonTab* tab)
{
    RibbonTabGroup* parameters = CreateParametersGroup(tab);
    RibbonTabGroup* operations = tab ? AddRibbonGroup(tab, kOperationsGroup) : nullptr;
    if (!parameters || !operations)
        return 0;
    if (RibbonsFactory* factory = GetRibbonsFactory()) {
        factory->SetControlIcons(kOperationsGroup, 832, 0);
        factory->SetControlIcons(kParametersGroup, 833, 0);
    }
    // Operations are not filled when the parameters fail. Nothing is taken back on failure; the
    // caller only gets 0.
    return FillParametersGroup(parameters) && FillOperationsGroup(operations) ? 1 : 0;
}

RibbonTabGroup* RibbonAlertsTabs::CreateParametersGroup(RibbonTab* tab)
{
    if (!tab)
        return nullptr;
    // This group computes the places of its controls itself, so it is made here instead of through
    // AddRibbonGroup.
    auto group = std::make_unique<RibbonGroupAlertParameters>();
    group->SetCaption(Caption(kParametersGroup));
    group->SetID(kParametersGroup);
    return tab->AddGroup(std::move(group));
}

bool RibbonAlertsTabs::AddButton(RibbonTabGroup* group, unsigned id, int smallIcon, int largeIcon)
{
    Control* button = AddGroupControl(group, ControlType::Button, id);
    if (!button)
        return false;
    button->SetCaption(button->GetTooltip());
    if (RibbonsFactory* factory = GetRibbonsFactory())
        factory->SetControlIcons(id, smallIcon, largeIcon);
    return true;
}

bool RibbonAlertsTabs::FillParametersGroup(RibbonTabGroup* group)
{
    // The order of adding matters, because RibbonGroupAlertParameters places controls by position:
    // three buttons and the name box fill the columns, the label as fifth stands under the name
    // box, and the check boxes form the row below the label. A control put in between would shift
    // all that follow.
    if (!AddButton(group, kActive, 633, 430) || !AddButton(group, kOnlyOnce, 635, 437) ||
        !AddButton(group, kSynchronous, 637, 436))
        return false;
    // Replaces the tooltip caption given by AddButton; Find relies on the button having just been
    // added.
    group->GetControls().Find(kSynchronous)->SetCaption(Caption(kSynchronousCaption));

    // The cast holds only while AddGroupControlObject returns the object it was handed.
    auto* name = static_cast<RibbonEditExControl*>(
        AddGroupControlObject(group, std::make_unique<RibbonEditExControl>(), kName));
    if (!name)
        return false;
    name->SetCaption(L"Nazwa");
    // Begin-group also makes the layout start a new column here, with a gap before it.
    name->SetBeginGroup(true);
    name->SetWidth(kNameWidth);
    name->SetLeftOffset(kNameLeftOffset);
    // Tests whether a maker is set, not what it makes; each box built asks for its own validator.
    if (const auto& maker = NameValidatorMaker())
        name->SetupTextValueValidator(maker());

    // A caption only: no tooltip text is looked up for it.
    Control* label = group->GetControls().Add(ControlType::Label, kNotifyLabel);
    if (!label)
        return false;
    label->SetCaption(kNotifyLabelCaption);
    label->SetStyle(ControlStyle::Caption);
    // Clears this one bit and keeps the other flags.
    label->SetFlags(label->GetFlags() & ~kControlFlag8);

    for (const auto& [id, caption] : {std::pair{kNotifySound, L"Dźwięk"}, std::pair{kNotifyWindow, L"Okno"},
                                      std::pair{kNotifyMail, L"Mail"}, std::pair{kNotifySms, L"SMS"},
                                      std::pair{kNotifyPush, L"Push"}}) {
        Control* box = AddGroupControl(group, ControlType::CheckBox, id);
        if (!box)
            return false;
        box->SetCaption(caption);
    }
    // Shown only while a cloud alert is selected.
    group->GetControls().Find(kNotifySms)->SetVisible(false);
    // The layout skips invisible controls, so the hidden boxes leave no hole in the row.
    group->GetControls().Find(kNotifyPush)->SetVisible(false);
    return true;
}

bool RibbonAlertsTabs::FillOperationsGroup(RibbonTabGroup* group)
{
    if (!AddButton(group, kNewAlert, 634, 431) || !AddButton(group, kDeleteAlert, 636, 434) ||
        !AddButton(group, kEditAlert, 433, 0) || !AddButton(group, kDeleteAll, 435, 0) ||
        !AddButton(group, kClearHistory, 432, 0))
        return false;
    group->GetControls().Find(kNewAlert)->SetCaption(Caption(kNewAlertCaption));
    // Sets editing and the two clearing commands apart from the new and delete pair.
    group->GetControls().Find(kEditAlert)->SetBeginGroup(true);
    return true;
}
