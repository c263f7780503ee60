/*
 * Forwards the time zone dialog's levels, or gives null while there is no dialog.
 */
#include "charttools/FormationFiboTimzoneLevelsWindowManager.h"

#include "platform/modules/chart/FiboLevelsContainer.h"

std::shared_ptr<FiboLevelsContainer> FormationFiboTimzoneLevelsWindowManager::GetLevels()
{
    FormationFiboTimezoneLevelsDlg* dialog = GetDialog();
    return dialog ? dialog->GetLevels() : nullptr;
}
