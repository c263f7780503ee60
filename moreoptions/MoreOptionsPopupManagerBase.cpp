/*
 * Makes a popup dialog when one is first asked for, reuses it while its window lives and refreshes
 * it at a drop-down. Creation, refresh and key forwarding all go through GetDialog, so a popup
 * whose window is gone counts as absent and is built again.
 */
#include "moreoptions/MoreOptionsPopupManagerBase.h"

#include "moreoptions/SaveDisplayStyleToStylePopupDlg.h"

MoreOptionsPopupManagerBase::~MoreOptionsPopupManagerBase()
{
    // Both pointers hold the same dialog, so both must go here, while OnPopupAreaClosed can still
    // write m_popupArea.
    m_popupWindow.reset();
    m_dialog.reset();
}

bool MoreOptionsPopupManagerBase::CreateWindowObj(Wnd* parent)
{
    if (GetDialog())
        return true;
    std::shared_ptr<MoreOptionsPopupBarDlgBase> dialog = MakeDialog(parent);
    if (!dialog->Create(TemplateId(), parent)) {
        m_dialog.reset();
        m_popupWindow.reset();
        return false;
    }
    dialog->SetPopupControl(GetPopupControl());
    // Stored only after Create succeeds; a failure leaves both pointers empty.
    m_dialog = dialog;
    m_popupWindow = dialog;
    OnDialogCreated(*dialog);
    return true;
}

void MoreOptionsPopupManagerBase::UpdateWindowObjData()
{
    MoreOptionsPopupBarDlgBase* dialog = GetDialog();
    if (!dialog)
        return;
    dialog->RefreshFromModel();
    // The popup takes the keys as it drops down.
    dialog->GotoFirstDlgCtrl();
}

MoreOptionsPopupBarDlgBase* MoreOptionsPopupManagerBase::GetDialog() const
{
    // The object can outlive its window, so the handle is tested too.
    return m_dialog && Wnd::IsWindow(m_dialog->GetSafeHwnd()) ? m_dialog.get() : nullptr;
}

bool MoreOptionsPopupManagerBase::OnMouseHitTest(CPoint screenPoint)
{
    return m_popupArea.PtInRect(screenPoint) || PopupWindowManagerEx::OnMouseHitTest(screenPoint);
}

bool MoreOptionsPopupManagerBase::IsForwardingKeyHookToNextHookRequired()
{
    MoreOptionsPopupBarDlgBase* dialog = GetDialog();
    return dialog && dialog->IsSaveStylePopupOpen();
}
