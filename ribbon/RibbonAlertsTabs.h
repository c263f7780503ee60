#pragma once
#include "ribbon/RibbonTabsCreator.h"

#include <functional>
#include <memory>

class ITextValidator;
class RibbonTab;
class RibbonTabGroup;

// Makes the alerts manager's context tab "Alerty" (265): the parameters of
// the selected alert (flags, name, ways of notification) and the operations
// on alerts. The SMS and push buttons stand hidden in the parameters group;
// the alerts target shows them for a cloud alert.
class RibbonAlertsTabs : public RibbonTabsCreator {
public:
    static constexpr unsigned kTabId = 265;
    static constexpr unsigned kParametersGroup = 104;
    static constexpr unsigned kOperationsGroup = 105;
    static constexpr unsigned kActive = 32961;
    static constexpr unsigned kOnlyOnce = 32980;
    static constexpr unsigned kSynchronous = 32964;
    static constexpr unsigned kName = 32985;
    static constexpr unsigned kNotifyLabel = 33372;
    static constexpr unsigned kNotifySound = 32987;
    static constexpr unsigned kNotifyWindow = 32986;
    static constexpr unsigned kNotifyMail = 32988;
    static constexpr unsigned kNotifySms = 409;
    static constexpr unsigned kNotifyPush = 1473;
    static constexpr unsigned kNewAlert = 32967;
    static constexpr unsigned kDeleteAlert = 32965;
    static constexpr unsigned kEditAlert = 32977;
    static constexpr unsigned kDeleteAll = 32978;
    static constexpr unsigned kClearHistory = 32979;

    using RibbonTabsCreator::RibbonTabsCreator;

    // The judge of the name box, made by the program on the alerts module;
    // without one every name is taken to the module, which refuses bad ones.
    static void SetNameValidatorMaker(std::function<std::shared_ptr<ITextValidator>()> maker);

    bool CreateTabs() override;
    // 1 when both groups are filled.
    int FillAlertGeneralTab(RibbonTab* tab);

private:
    RibbonTabGroup* CreateParametersGroup(RibbonTab* tab);
    bool FillParametersGroup(RibbonTabGroup* group);
    bool FillOperationsGroup(RibbonTabGroup* group);
    bool AddButton(RibbonTabGroup* group, unsigned id, int smallIcon, int largeIcon);
};
