/*
 * Creates the two alert windows as shared objects working on the one AlertModule instance, and
 * returns null when there is no module or the window cannot be made.
 */
#include "alerts/AlertWindowFactory.h"

#include "alerts/AlertDefinitionDlg.h"
#include "alerts/AlertModule.h"
#include "alerts/AlertsInfoDlg.h"

std::shared_ptr<IAlertDefinitionWindow> AlertWindowFactory::CreateDefinitionWindow(Wnd* parent)
{
    AlertModule* module = AlertModule::Instance();
    if (!module)
        return nullptr;
    auto window = std::make_shared<AlertDefinitionDlg>(*module);
    // Only an object whose CreateIn succeeded is handed out.
    return window->CreateIn(parent) ? window : nullptr;
}

std::shared_ptr<IAlertsManagerWindow> AlertWindowFactory::CreateManagerWindow(Wnd* parent)
{
    AlertModule* module = AlertModule::Instance();
    if (!module)
        return nullptr;
    auto window = std::make_shared<AlertsInfoDlg>(*module);
    return window->CreateIn(parent) ? window : nullptr;
}
