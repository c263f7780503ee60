/*
 * Forwards the fan dialog's levels, or gives null while there is no dialog.
 */
#include "charttools/FormationGannFanLevelsWindowManager.h"

#include "platform/modules/chart/GannFanLevelsContainer.h"

std::shared_ptr<GannFanLevelsContainer> FormationGannFanLevelsWindowManager::GetLevels()
{
    FormationGannFanLevelsDlg* dialog = GetDialog();
    return dialog ? dialog->GetLevels() : nullptr;
}
