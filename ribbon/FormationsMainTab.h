#pragma once
#include "ribbon/ValmoroTab.h"

// "Formacje", the drawing tools' main tab. Present without groups until the
// drawing tools arrive.
class FormationsMainTab : public ValmoroTab {
public:
    static constexpr unsigned kTabId = 266;

    explicit FormationsMainTab(RibbonTabsCreator* creator) : ValmoroTab(ertlMain, creator) {}

protected:
    bool CreateGroups() override { return true; }
};
