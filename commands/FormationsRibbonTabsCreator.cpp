/*
 * Gathers the builders of the drawing context tabs behind one creator. The constructor makes them
 * all with the same factory and ribbon bar, and CreateTabs later asks each in turn for its tab.
 * The builder list is filled once and not changed afterwards, so its order also decides the order
 * in which tabs are created.
 */
#include "commands/FormationsRibbonTabsCreator.h"

#include "commands/RibbonFormationLineTab.h"
#include "commands/RibbonFormationAngleLineTab.h"
#include "commands/RibbonFormationVerticalHorizontalLineTab.h"
#include "commands/RibbonFormationAndrewsPitchforkTab.h"
#include "commands/RibbonFormationRegressionChannelTab.h"
#include "commands/RibbonFormationShapeTab.h"
#include "commands/RibbonFormationFiboTab.h"
#include "commands/RibbonFormationFiboTimeRangeTab.h"
#include "commands/RibbonFormationFiboAngleAndFanTab.h"
#include "commands/RibbonFormationFiboTimeZoneTab.h"
#include "commands/RibbonFormationGannFanTab.h"
#include "commands/RibbonFormationGannLineTab.h"
#include "commands/RibbonFormationCycleLinesTab.h"
#include "commands/RibbonFormationTextboxTab.h"
#include "commands/RibbonFormationFanTab.h"
#include "commands/RibbonFormationTextLabelTab.h"

// Only the builders are made here; their CreateTabs is not called until this creator's own
// CreateTabs runs. A new family of drawings needs its builder added to this list, at the place
// where its tab should be created.
FormationsRibbonTabsCreator::FormationsRibbonTabsCreator(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonTabsCreator(factory, ribbonBar), m_builders{
        std::make_shared<RibbonFormationLineTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationAngleLineTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationVerticalHorizontalLineTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationAndrewsPitchforkTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationRegressionChannelTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationShapeTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationFiboTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationFiboTimeRangeTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationFiboAngleAndFanTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationFiboTimeZoneTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationGannFanTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationGannLineTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationCycleLinesTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationTextboxTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationFanTab>(factory, ribbonBar),
        std::make_shared<RibbonFormationTextLabelTab>(factory, ribbonBar),
    }
{
}

FormationsRibbonTabsCreator::~FormationsRibbonTabsCreator() = default;

bool FormationsRibbonTabsCreator::CreateTabs()
{
    // Stops at the first failure without undoing earlier work: if the third builder fails, the
    // first two have already run and the remaining ones are never asked.
    for (const auto& builder : m_builders)
        if (!builder->CreateTabs())
            return false;
    return true;
}
