#include "app/AlertFrameHooks.h"

#include "alerts/AlertModule.h"
#include "alerts/CloudAlertNotificationPopup.h"
#include "alerts/IAlertDefinitionWindow.h"
#include "app/AppMediator.h"
#include "cloud/CloudAlertDefinitionDlg.h"
#include "cloud/CloudAlertManager.h"
#include "cloud/CloudManager.h"
#include "platform/util/UniqueMessage.h"

bool AlertFrameHooks::PreTranslateMessage(const Msg& message)
{
    AlertModule* alerts = AlertModule::Instance();
    return alerts && alerts->GetAlertsList().GetChangeRequest().PreTranslateMessage(message.message);
}

bool AlertFrameHooks::WindowProc(unsigned message)
{
    static const UniqueMessage syncGrids(AlertModule::kSyncGridsMessageName);
    if (message != syncGrids.GetId())
        return false;
    if (AlertModule* alerts = AlertModule::Instance())
        alerts->SyncGridViews();
    return true;
}

void AlertFrameHooks::ShowLatestNotification()
{
    AlertModule* alerts = AlertModule::Instance();
    if (!alerts)
        return;
    const int displayTimeMs = static_cast<int>(alerts->GetSettingsValues().windowTime) * 1000;
    CloudAlertNotificationPopup::ShowLatestNotification(alerts->GetLatestNotification(), displayTimeMs);
}

void AlertFrameHooks::ClearAllState()
{
    if (AlertModule* alerts = AlertModule::Instance())
        alerts->ClearAllState();
}

void AlertFrameHooks::ReparentSharedWindows(Wnd& view)
{
    AlertModule* alerts = AlertModule::Instance();
    const auto definition = alerts ? alerts->GetActiveDefinitionDlg() : nullptr;
    if (definition && definition->HasWindow() && definition->IsShown())
        definition->MoveToView(view);
    // The cloud services are made with the central object; without it there
    // is no cloud window to keep in front.
    if (!AppMediator::InstanceIfMade())
        return;
    // Owned by the frame, it floats over whichever panel is current.
    if (CloudAlertDefinitionDlg* cloud = CloudManager::Instance().GetAlertManager().GetAlertDefinitionDialog();
        cloud && cloud->IsWindowVisible())
        cloud->BringWindowToTop();
}

void AlertFrameHooks::RemoveIncompleteAlerts()
{
    if (AlertModule* alerts = AlertModule::Instance())
        alerts->GetAlertsList().RemoveIncompleteAlerts();
}
