#pragma once
#include "ribbon/ValmoroTab.h"

class IMainTabsHost;
class RibbonsFactory;

// "Narzędzia główne": new windows, chart tools, alerts, and the windows and
// screens group with the application style.
class MainToolsTabOrbis : public ValmoroTab {
public:
    static constexpr unsigned kTabId = 109;
    static constexpr unsigned kNewWindowGroup = 116;
    static constexpr unsigned kChartsGroup = 117;
    static constexpr unsigned kAlertsGroup = 120;
    static constexpr unsigned kWindowsGroup = 48;

    MainToolsTabOrbis(RibbonTabsCreator* creator, RibbonsFactory& factory, IMainTabsHost& host);

protected:
    bool CreateGroups() override;
    virtual bool CreateNewWindowGroup();
    virtual bool CreateChartToolsGroup();
    virtual bool CreateWindowsGroup();
    // The local alerts; the cloud alerts are not offered on the tab.
    bool CreateAlertsGroup();

private:
    RibbonsFactory& m_factory;
    IMainTabsHost& m_host;
};
