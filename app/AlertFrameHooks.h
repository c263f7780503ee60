#pragma once
#include "platform/ui/Msg.h"

// What the main frame does for the local alerts module on the UI thread:
// stores an argument source's change (message 1624), brings the alert
// grids' views up to date ("AlertModule_SyncAlertGrids_message") and shows
// the popup of the latest fired alert. Each does nothing while the module
// does not exist.
class AlertFrameHooks {
public:
    // True when the message was the module's change request.
    static bool PreTranslateMessage(const Msg& message);
    // True when the message was the grids' sync request.
    static bool WindowProc(unsigned message);
    static void ShowLatestNotification();
};
