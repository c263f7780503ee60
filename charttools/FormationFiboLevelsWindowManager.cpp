/*
 * Tints the selected row's band on the popup background and passes on the dialog's levels, keeping
 * no state of its own.
 */
#include "charttools/FormationFiboLevelsWindowManager.h"

#include "platform/modules/chart/FiboLevelsContainer.h"

bool FormationFiboLevelsWindowManager::FillWindowObjBackground(Graphics& graphics)
{
    PopupWindowManagerEx::FillWindowObjBackground(graphics);
    // The bounds test also covers a dialog that has no rows yet.
    if (FormationFiboLevelsDlg* dialog = GetDialog(); dialog && dialog->GetSelectedRow() < dialog->GetRowCount())
        FormationFiboLevelsDlg::FillSelectedRowBand(graphics, dialog->GetRowBand(dialog->GetSelectedRow()));
    return true;
}

std::shared_ptr<FiboLevelsContainer> FormationFiboLevelsWindowManager::GetLevels()
{
    FormationFiboLevelsDlg* dialog = GetDialog();
    return dialog ? dialog->GetLevels() : nullptr;
}
