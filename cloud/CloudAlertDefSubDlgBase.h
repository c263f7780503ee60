#pragma once
#include "platform/ui/Dialog.h"

// One of the stacked parts of the cloud alert definition window: a child
// dialog whose focus and clicks keep the definition window active.
class CloudAlertDefSubDlgBase : public Dialog {
public:
    bool CreateIn(unsigned templateId, Wnd& definitionDlg) { return Create(templateId, &definitionDlg); }

protected:
    void OnSetFocus(Wnd* other) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnRButtonDown(unsigned flags, CPoint point) override;
    // Enter and Esc belong to the definition window.
    void OnOK() override {}
    void OnCancel() override {}
    // A one-pixel frame `gap` pixels outside one of the part's controls, in
    // the theme's frame colour while the part is enabled.
    void PaintControlFrame(Graphics& graphics, const Wnd& control, int gap) const;

private:
    void ActivateDefinitionDlg();
};
