#pragma once
#include "alerts/IAlertWindowFactory.h"

class AlertModule;

// Makes the alerts module's two windows: the alerts manager and the alert
// definition window.
class AlertWindowFactory : public IAlertWindowFactory {
public:
    std::shared_ptr<IAlertDefinitionWindow> CreateDefinitionWindow(Wnd* parent) override;
    std::shared_ptr<IAlertsManagerWindow> CreateManagerWindow(Wnd* parent) override;
};
