#pragma once
#include "platform/ui/DialogControl.h"

// A push button (BS_DEFPUSHBUTTON: the dialog's default), check box
// (BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE, BS_AUTO3STATE), radio button
// (BS_RADIOBUTTON, BS_AUTORADIOBUTTON) or group box. A click (mouse
// released over the button, or Space) sends BN_CLICKED to the parent;
// automatic kinds change their check first, an automatic radio button
// unchecking the others of its group. With BS_NOTIFY it also sends
// BN_SETFOCUS and BN_KILLFOCUS.
class ButtonCtrl : public DialogControl {
public:
    ~ButtonCtrl() override { DestroyWindow(); }

    unsigned GetButtonKind() const;
    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    int GetCheck() const { return m_check; }
    void SetCheck(int check);
    // Changes the kind, e.g. to or from BS_DEFPUSHBUTTON.
    void SetButtonStyle(unsigned kind);
    bool IsPushButton() const;
    bool IsRadioButton() const;
    // As if clicked by the user.
    virtual void Click();
    // The width a check box or radio button needs to show its whole text
    // beside its mark, in its font.
    int GetMarkedTextWidth() const;
    static constexpr int kCheckBoxSize = 13;
    // The square of a check box, kCheckBoxSize wide, at `topLeft`, as the
    // theme draws it: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    static void DrawCheckBox(Graphics& graphics, CPoint topLeft, int check, bool enabled, bool pressed);

protected:
    bool IsPressed() const { return m_pressed; }

    unsigned OnGetDlgCode() override;
    void OnPaint(Graphics& graphics) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonDblClk(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnCaptureChanged(Wnd* newCapture) override;
    void OnSetFocus(Wnd* other) override;
    void OnKillFocus(Wnd* other) override;

private:
    void SetPressed(bool pressed);
    void PaintPushButton(Graphics& graphics);
    void PaintCheckOrRadio(Graphics& graphics);
    void PaintGroupBox(Graphics& graphics);

    int m_check = 0;
    bool m_pressed = false;
    bool m_tracking = false;
};
