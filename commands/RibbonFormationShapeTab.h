#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of triangles, rectangles and ellipses: their fill.
class RibbonFormationShapeTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 263;
    static constexpr unsigned kSettingsGroup = 264;

    RibbonFormationShapeTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
