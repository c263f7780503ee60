/*
 * Fills the drawing tab by chaining the group builders with &&, so the first failure skips the
 * rest and returns false.
 */
#include "commands/FormationsMainTab.h"

#include "commands/RibbonFormationMainTab.h"

bool FormationsMainTab::CreateGroups()
{
    RibbonFormationMainTab groups(m_factory);
    return groups.CreateGannGroup(*this) && groups.CreateMiscGroup(*this) && groups.CreateFiboGroup(*this) &&
           groups.CreateEditGroup(*this) && groups.CreateLinesAndSymbolsGroup(*this) && groups.CreateDrawGroup(*this);
}
