#pragma once
#include <memory>

class IAlertDefinitionWindow;
class IAlertsManagerWindow;
class Wnd;

// Makes the alert windows; the window layer fills it. Null answers mean that
// there are no windows, and the commands that need them do nothing.
class IAlertWindowFactory {
public:
    virtual ~IAlertWindowFactory() = default;
    virtual std::shared_ptr<IAlertDefinitionWindow> CreateDefinitionWindow(Wnd* parent) = 0;
    virtual std::shared_ptr<IAlertsManagerWindow> CreateManagerWindow(Wnd* parent) = 0;
};
