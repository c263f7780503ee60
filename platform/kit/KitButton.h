#pragma once
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/Image.h"

// The kit's push button: optionally flat (no frame until hovered or
// checked), with a drop-down arrow whose click notifies the parent with
// kDropDownNotify instead of BN_CLICKED, and with an image above its
// caption. A checked push button is drawn pressed, so a row of them works
// as a group of toggles.
class KitButton : public ButtonCtrl {
public:
    static constexpr unsigned kDropDownNotify = 7;

    void SetFlatStyle(bool flat);
    void SetDropDownStyle(bool dropDown);
    // One of a row of toggles (a choice, not a command): Space picks it, and
    // Enter stays the dialog's default button's, as on a radio button.
    void SetToggleStyle(bool toggle) { m_toggle = toggle; }
    // Shown above the caption, centred; a null image shows the caption alone.
    void SetImage(Image image);

    void Click() override;

protected:
    unsigned OnGetDlgCode() override;
    void OnPaint(Graphics& graphics) override;

private:
    void PaintFace(Graphics& graphics, const CRect& client, bool enabled) const;
    void PaintArrow(Graphics& graphics, const CRect& client, bool enabled) const;

    bool m_flat = false;
    bool m_dropDown = false;
    bool m_toggle = false;
    Image m_image;
};
