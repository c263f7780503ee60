/*
 * Passes the main frame's messages and commands on to the alert module. The module is looked up on
 * every call and not kept, so a hook copes with its absence at any time. The two message hooks
 * return whether the message was theirs; the others are called directly, around notifications,
 * desktop loads and panel changes.
 */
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
    // The message's number comes from its name at run time, so it is made once, on the first call,
    // and compared with an if.
    static const UniqueMessage syncGrids(AlertModule::kSyncGridsMessageName);
    if (message != syncGrids.GetId())
        return false;
    // The message counts as handled even when there is no module to update.
    if (AlertModule* alerts = AlertModule::Instance())
        alerts->SyncGridViews();
    return true;
}

void AlertFrameHooks::ShowLatestNotification()
{
    AlertModule* alerts = AlertModule::Instance();
    if (!alerts)
        return;
    // The setting is in seconds and the popup takes milliseconds: 5 becomes 5000.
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

// Builds a message for the user from two parts: a sentence on the loss, when the cut touched the
// alerts, and then the names of the alerts now in the list. It therefore has to run after the
// alerts are loaded.
std::wstring AlertFrameHooks::DescribeSalvagedAlerts(const SettingsSalvage::Report& report,
                                                     const Settings& modulesStates)
{
    AlertModule* alerts = AlertModule::Instance();
    if (!alerts)
        return {};
    // The file holds the modules' states after the screens: a cut before the
    // alert module's node, or in it, cost the alerts written after it.
    const std::wstring module = alerts->GetModuleName();
    // A cut path inside the module's own node counts, and so does a cut that left the node
    // missing. A cut in a later module, with this node present, does not.
    const bool cutInAlerts = report.cut && (report.cutPath.starts_with(L"ModulesStates/" + module) ||
                                            !(modulesStates.IsValid() && modulesStates.Exists(module)));
    std::wstring text;
    if (cutInAlerts) {
        text = L"Alerty zapisane w pliku za miejscem, w którym się urywa";
        // The cut record is optional and may lack a name; either way the name stays empty and the
        // bracketed part is left out.
        const std::wstring cutName =
            report.cutRecord ? std::wstring((*report.cutRecord)[L"Properties"][L"Name"]) : std::wstring();
        if (!cutName.empty())
            text += L" (od alertu „" + cutName + L"”, zapisanego tylko w części)";
        text += L", nie zostały wczytane. ";
    }
    // A few names are enough to check the list.
    constexpr std::size_t kMostNamed = 20;
    const std::vector<int> ids = alerts->GetAlertsList().GetAlertIds();
    std::wstring names;
    // An id that yields no clone is skipped.
    for (std::size_t i = 0; i < ids.size() && i < kMostNamed; ++i)
        if (const auto alert = alerts->GetAlertsList().CloneAlert(ids[i]))
            names += (names.empty() ? L"„" : L", „") + alert->GetProps().Name + L"”";
    // With 23 alerts, 20 are named and the text ends with "i 3 innych".
    if (ids.size() > kMostNamed)
        names += L" i " + std::to_wstring(ids.size() - kMostNamed) + L" innych";
    return text + (names.empty() ? L"Nie wczytano żadnego alertu." : L"Wczytane alerty: " + names + L".");
}
