/*
 * Decides when a drawing's context tab is offered, by comparing the chart's active object with the
 * tab's list of kinds, and leaves the making of its groups to the builder.
 */
#include "commands/FormationTab.h"

#include "commands/RibbonFormationTabBase.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/FormationTypeNamesHelper.h"

#include <algorithm>

namespace {
constexpr int kFormationContext = 3;
}

FormationTab::FormationTab(FormationType type, RibbonFormationTabBase* builder) : ValmoroTab(ertlObject, builder)
{
    if (type != NoFormation)
        AddFormationType(type);
}

void FormationTab::AddFormationType(FormationType type)
{
    if (std::find(m_formationTypes.begin(), m_formationTypes.end(), type) == m_formationTypes.end())
        m_formationTypes.push_back(type);
}

// The context is checked first, so the active kind counts only while a drawing is active. An empty
// list matches nothing.
bool FormationTab::IsAvailable()
{
    if (ActiveObjectsContainer::GetActivateContext() != kFormationContext)
        return false;
    const FormationType active = ActiveObjectsContainer::GetActiveFormationType();
    return std::find(m_formationTypes.begin(), m_formationTypes.end(), active) != m_formationTypes.end();
}

// The caption is set again on each successful call, since one tab can serve several kinds.
bool FormationTab::EnsureGroupsCreated()
{
    if (!ValmoroTab::EnsureGroupsCreated())
        return false;
    SetCaption(FormationTypeNamesHelper::FormationTypeName(ActiveObjectsContainer::GetActiveFormationType()));
    return true;
}

bool FormationTab::CreateGroups()
{
    auto* builder = static_cast<RibbonFormationTabBase*>(GetCreator());
    return builder && builder->CreateTabGroups(*this);
}
