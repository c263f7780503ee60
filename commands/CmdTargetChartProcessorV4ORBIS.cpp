/*
 * Answers the interval command by taking the chosen interval, multiplicity and sessions from the
 * popup's window manager and passing them on to the chart's requests.
 */
#include "commands/CmdTargetChartProcessorV4ORBIS.h"

#include "charttools/ChangeIntervalMultiplicityDlg.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "ribbon/RibbonHelpers.h"

void CmdTargetChartProcessorV4ORBIS::OnIntervalExecute()
{
    constexpr unsigned kDataGroup = 46;
    constexpr unsigned kInterval = 33010;
    auto* popup = dynamic_cast<RibbonControlPopupEx*>(FindRibbonControl(kDataGroup, kInterval));
    auto* manager =
        popup ? dynamic_cast<ChangeIntervalMultiplicityWindowManager*>(popup->GetPopupWindowManager()) : nullptr;
    // A dynamic_cast of null gives null, so this one test covers a missing control, a control of
    // another type and another kind of manager.
    if (!manager)
        return;
    const unsigned multiplicity = manager->GetMultiplicity();
    const int interval = manager->GetSelectedInterval();
    if (interval != 0 && multiplicity != 0)
        ActiveObjectsContainer::ChangeIntervalForAllRequests(interval, multiplicity, manager->GetSessions());
}
