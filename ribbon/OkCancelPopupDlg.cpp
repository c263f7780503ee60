/*
 * Leads the OK button, the Cancel button and Enter to the closing of the popup control. OnPopupKey
 * and the OK button both call the virtual OnOkClicked, so one override covers click and key.
 */
#include "ribbon/OkCancelPopupDlg.h"

#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/ui/EditCtrl.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/WindowMessages.h"

// Tab is offered here too, but is declined and left to the base class.
bool OkCancelPopupDlg::OnPopupKey(unsigned key)
{
    if (key != VK_RETURN)
        return false;
    OnOkClicked();
    return true;
}

bool OkCancelPopupDlg::PreTranslateMessage(Msg& message)
{
    // Only keys for the dialog or a direct child count. OnPopupKey stands last in the condition
    // because it acts on the key.
    Wnd* target = Wnd::FromHandle(message.hwnd);
    // A control with a drop-down open (a combo's list) takes Enter and Tab itself.
    if (message.message == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_TAB) && target &&
        (target == this || target->GetParent() == this) &&
        !(target->SendMessage(WM_GETDLGCODE, message.wParam) & DLGC_WANTALLKEYS) &&
        OnPopupKey(static_cast<unsigned>(message.wParam)))
        return true;
    return BasePopupBarDlg::PreTranslateMessage(message);
}

void OkCancelPopupDlg::ClosePopup(bool ok)
{
    if (m_popupControl)
        m_popupControl->ClosePopupBar(ok);
}

bool OkCancelPopupDlg::OnCommand(WParam wParam, LParam lParam)
{
    const unsigned id = LoWord(wParam);
    if (HiWord(wParam) == BN_CLICKED && id == m_okId) {
        OnOkClicked();
        return true;
    }
    if (HiWord(wParam) == BN_CLICKED && id == m_cancelId) {
        ClosePopup(false);
        return true;
    }
    return BasePopupBarDlg::OnCommand(wParam, lParam);
}

void OkCancelPopupDlg::FocusAll(Wnd& edit)
{
    // A window that is not an EditCtrl gets the focus without a selection.
    if (auto* text = dynamic_cast<EditCtrl*>(&edit))
        text->SetSel(0, static_cast<int>(text->GetWindowText().size()));
    edit.SetFocus();
}
