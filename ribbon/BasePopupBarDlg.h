#pragma once
#include "platform/ui/Dialog.h"

// The base of the ribbon's popup panels: a dialog on the popup gradient
// that also paints the gradient behind those of its child controls that
// ask for it (WM_KIT_CANPAINTCHILDBACKGROUND, WM_KIT_PAINTCHILDBACKGROUND).
class BasePopupBarDlg : public Dialog {
public:
    explicit BasePopupBarDlg(unsigned templateId = 0, Wnd* parent = nullptr) : Dialog(templateId, parent) {}

    // Paints the part of the gradient behind a direct child; false for
    // other windows.
    virtual bool PaintChildBackground(Wnd* child, Graphics& graphics);

protected:
    bool OnEraseBkgnd(Graphics& graphics) override;
    // Enter in a field: the fields act as they change, and the panel stays
    // in its drop-down (a dialog's OK would hide it, leaving an empty box).
    void OnOK() override {}

private:
    LResult OnCanPaintChildBackground(WParam wParam, LParam lParam);
    LResult OnPaintChildBackground(WParam wParam, LParam lParam);

    DECLARE_MESSAGE_MAP()
};
