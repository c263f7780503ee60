#pragma once
#include "commands/IMainTabsHost.h"
#include "ribbon/ValmoroTab.h"

class RibbonGroup;
class RibbonsFactory;

// "Wskaźniki": the indicator galleries by group, the user formulas, the
// default parameters and the formula editor.
class TAPointersTab : public ValmoroTab {
public:
    static constexpr unsigned kTabId = 83;
    static constexpr unsigned kGroupId = 36;
    static constexpr unsigned kStandard = 32884;
    static constexpr unsigned kAverages = 32881;
    static constexpr unsigned kOscillators = 32882;
    static constexpr unsigned kUserFormulas = 33934;
    static constexpr unsigned kDefaultParameters = 33345;
    static constexpr unsigned kFormulaEditor = 33935;
    // Scroll bar width added to a gallery that scrolls.
    static constexpr int kScrollBarWidth = 20;
    // Items shown at once before the gallery scrolls.
    static constexpr int kVisibleItems = 16;

    TAPointersTab(RibbonTabsCreator* creator, RibbonsFactory& factory, IMainTabsHost& host);

protected:
    bool CreateGroups() override;

private:
    bool AddIndicatorGallery(RibbonGroup* group, const IMainTabsHost::IndicatorDescriptions& descriptions,
                             int indicatorGroup, unsigned id, unsigned caption, int smallIcon, int largeIcon);
    bool AddUserFormulaGallery(RibbonGroup* group);

    RibbonsFactory& m_factory;
    IMainTabsHost& m_host;
};
