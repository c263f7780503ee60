/*
 * Builds the ribbon tab that chooses the panes of the session statistics and their look.
 * CreateMainTabGroups makes the content group first and the display group after it; if the first
 * fails, the second is not tried. The tab's buttons use the command ids of
 * CmdTargetSessionStatistics, while the label has an id of its own.
 */
#include "commands/RibbonSessionStatisticsV4ORBIS.h"

#include "sessionstatistics/StyleSessionStatistics.h"
#include "commands/CmdTargetSessionStatistics.h"
#include "commands/MainTabControls.h"
#include "moreoptions/MoreSessionstatisticsOptionsPopupDlg.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/PluginBase.h"
#include "platform/kit/Control.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "sessionstatistics/ISessionStatisticsModule.h"

using T = CmdTargetSessionStatistics;

RibbonSessionStatisticsV4ORBIS::RibbonSessionStatisticsV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : GridTabsCreator(factory, ribbonBar, kTabId, L"SessionStatistics")
{
}

IGenericModule* RibbonSessionStatisticsV4ORBIS::Module() const
{
    // Without a mediator the cast gets a null pointer and gives null, the same result as for a
    // module that is not an IGenericModule.
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return dynamic_cast<IGenericModule*>(mediator ? mediator->GetSessionStatisticsModule() : nullptr);
}

bool RibbonSessionStatisticsV4ORBIS::CreateTabs()
{
    GridTabsCreator::CreateTabs();
    return true;
}

bool RibbonSessionStatisticsV4ORBIS::CreateMainTabGroups(ValmoroTab& tab)
{
    return CreateContentGroup(tab) && CreateDisplayOptionsGroup(tab);
}

bool RibbonSessionStatisticsV4ORBIS::CreateContentGroup(ValmoroTab& tab)
{
    RibbonGroup* group = AddGroup(tab, kContentGroup, 0);
    if (!group)
        return false;
    Control* label = AddGroupControl(group, ControlType::Label, kPanesLabel);
    if (!label)
        return false;
    label->SetCaption(ControlCaption(kPanesLabel));
    label->SetStyle(ControlStyle::Caption);
    label->SetBeginGroup(true);
    // Clears this one bit and keeps the label's other flags.
    label->SetFlags(label->GetFlags() & ~xtpFlagManualUpdate);
    label->SetTooltip({});
    // Each pair is a check box's command and its small icon; 0 is passed for the large one. If a
    // box fails, those added before it stay in the group.
    for (const auto& [id, icon] : {std::pair{T::kTopPane, 405}, std::pair{T::kBottomPane, 404}}) {
        Control* box = AddGroupControl(group, ControlType::CheckBox, id);
        if (!box)
            return false;
        box->SetCaption(ControlCaption(id));
        GetRibbonsFactory()->SetControlIcons(id, icon, 0);
    }
    return true;
}

bool RibbonSessionStatisticsV4ORBIS::CreateDisplayOptionsGroup(ValmoroTab& tab)
{
    RibbonGroup* group = AddGroup(tab, kDisplayGroup, 33804);
    if (!group)
        return false;
    // The calls below are made without a check, so only a missing group returns false here.
    AddStylePopup(group, T::kStyle, T::kStyleGallery, StyleSessionStatistics::Type, L"okna statystyki sesji", 33394);
    AddFontButtons(group, T::kFontLarger, T::kFontSmaller, T::kFontRestore);
    AddMoreOptions(group, T::kMoreOptions, std::make_shared<MoreSessionstatisticsOptionsPopupManager>());
    return true;
}
