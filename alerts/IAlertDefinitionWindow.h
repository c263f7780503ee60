#pragma once
#include <memory>

class AlertExprArgDesc;
class BLAlert;
class Wnd;

// The alert definition window (dialog 125) as the alerts module reaches it.
class IAlertDefinitionWindow {
public:
    virtual ~IAlertDefinitionWindow() = default;
    virtual bool HasWindow() const = 0;
    // The window shows an alert being edited.
    virtual bool IsShown() const = 0;
    // The alert to edit (a copy, or a new alert).
    virtual void SetAlert(std::shared_ptr<BLAlert> alert) = 0;
    virtual void Show() = 0;
    // In front of its siblings (a drag of an argument looks for it).
    virtual void BringToTop() = 0;
    // Its parent becomes `view` (the current panel's) when it is another.
    virtual void MoveToView(Wnd& view) = 0;
    // An argument vanished; from the alerts worker thread: the window updates
    // its rows later on its own thread.
    virtual void PostDeactivateArgUsageMsg(const AlertExprArgDesc& description) = 0;
    virtual void Destroy() = 0;
};
