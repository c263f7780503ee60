#pragma once

class GeneratedAlertInfo;

// What the alerts module needs of the application beyond IAppMediator: the
// display plug-ins that hear of fired alerts, and the main frame window that
// receives its messages. Both may be called from any thread.
class IAlertModuleHost {
public:
    virtual ~IAlertModuleHost() = default;
    // Hands a fired alert to every display plug-in.
    virtual void NotifyAlertGenerated(const GeneratedAlertInfo& info) = 0;
    // Posts `message` (both parameters 0) to the main frame; false when the
    // frame has no window.
    virtual bool PostToMainFrame(unsigned message) = 0;
};
