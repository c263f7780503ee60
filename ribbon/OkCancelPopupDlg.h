#pragma once
#include "ribbon/BasePopupBarDlg.h"

class RibbonControlPopupEx;

// The common shape of the ribbon popups with OK and Cancel: a dialog on the
// popup gradient hanging from a ribbon popup control. OK closes the
// drop-down with the values taken (the control's execute notification makes
// the module's target read them), Cancel without. Tab and
// Enter go to the popup before the dialog's own navigation.
class OkCancelPopupDlg : public BasePopupBarDlg {
public:
    OkCancelPopupDlg(unsigned templateId, unsigned okId, unsigned cancelId, RibbonControlPopupEx* popupControl)
        : BasePopupBarDlg(templateId), m_okId(okId), m_cancelId(cancelId), m_popupControl(popupControl)
    {
    }

    RibbonControlPopupEx* GetPopupControl() const { return m_popupControl; }
    void SetPopupControl(RibbonControlPopupEx* control) { m_popupControl = control; }
    // OK and Enter.
    virtual void OnOkClicked() { ClosePopup(true); }
    // A key for the popup; true when it used it.
    virtual bool OnPopupKey(unsigned key);

    bool PreTranslateMessage(Msg& message) override;

protected:
    void ClosePopup(bool ok);
    bool OnCommand(WParam wParam, LParam lParam) override;
    // Gives the edit the focus with all its text selected.
    static void FocusAll(Wnd& edit);
    unsigned GetOkId() const { return m_okId; }

private:
    unsigned m_okId;
    unsigned m_cancelId;
    RibbonControlPopupEx* m_popupControl;
};
