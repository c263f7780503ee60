#pragma once
#include "platform/core/SettingsSalvage.h"
#include "platform/ui/Msg.h"

#include <string>

class Wnd;

// What the main frame does for the local alerts module on the UI thread:
// stores an argument source's change (message 1624), brings the alert
// grids' views up to date ("AlertModule_SyncAlertGrids_message") and shows
// the popup of the latest fired alert, and clears the alerts around a
// desktop load. Each does nothing while the module
// does not exist.
class AlertFrameHooks {
public:
    // True when the message was the module's change request.
    static bool PreTranslateMessage(const Msg& message);
    // True when the message was the grids' sync request.
    static bool WindowProc(unsigned message);
    static void ShowLatestNotification();
    // A desktop replaces the alerts: the old ones go before it loads, and
    // those whose operands it did not bring back go after.
    static void ClearAllState();
    static void RemoveIncompleteAlerts();
    // After a desktop read from a spoilt file (`report`, with the modules'
    // states it gave): the alerts that came back, and those lost where the
    // file was cut, named as far as the file still names them.
    static std::wstring DescribeSalvagedAlerts(const SettingsSalvage::Report& report, const Settings& modulesStates);
    // The alert definition window, while shown, floats over the current panel.
    static void ReparentSharedWindows(Wnd& view);
};
