#pragma once
#include "ribbon/RibbonTabsCreator.h"

#include <memory>
#include <vector>

class RibbonFormationTabBase;

// The context tabs of a selected drawing, one per family of drawing kinds,
// each made by its builder; the builders live as long as the creator,
// since the tabs build their groups through them.
class FormationsRibbonTabsCreator : public RibbonTabsCreator {
public:
    FormationsRibbonTabsCreator(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);
    ~FormationsRibbonTabsCreator() override;

    // Every builder's tab in order; false at the first that fails.
    bool CreateTabs() override;

    const std::vector<std::shared_ptr<RibbonFormationTabBase>>& GetBuilders() const { return m_builders; }

private:
    std::vector<std::shared_ptr<RibbonFormationTabBase>> m_builders;
};
