/*
 * Creates the history range popup and shares it between the popup manager, the files generator and
 * this object.
 */
#include "ribbon/FilesGenHistoryRangeManager.h"

#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "ribbon/RibbonHistoryRangeDlg.h"

bool FilesGenHistoryRangeManager::CreateWindowObj(Wnd* parent)
{
    auto dialog = std::make_shared<RibbonHistoryRangeDlg>(m_generator, GetPopupControl());
    if (dialog->CreateIn(parent))
        m_popupWindow = dialog;
    else
        dialog.reset();
    // After a failed creation the pointer is null, so both this object and the generator let go of
    // the previous dialog.
    m_historyDlg = dialog;
    m_generator.SetHistoryDlgPtr(dialog);
    return dialog != nullptr;
}

void FilesGenHistoryRangeManager::UpdateWindowObjData()
{
    if (m_historyDlg && Wnd::IsWindow(m_historyDlg->GetSafeHwnd()))
        m_historyDlg->UpdateButtons();
}

IEventObserver* FilesGenHistoryRangeManager::GetWindowEventObserver()
{
    return m_historyDlg.get();
}
