#pragma once
#include "platform/ui/DialogControl.h"
#include "platform/ui/Image.h"

// A static text (SS_LEFT, SS_CENTER, SS_RIGHT; word-wrapped, "&" marks an
// access key unless SS_NOPREFIX) or a picture (SS_BITMAP, SS_ICON: the
// image at its own size, centred with SS_CENTERIMAGE).
class StaticCtrl : public DialogControl {
public:
    ~StaticCtrl() override { DestroyWindow(); }
    void SetImage(const Image& image);
    const Image& GetImage() const { return m_image; }

protected:
    unsigned OnGetDlgCode() override;
    void OnPaint(Graphics& graphics) override;

private:
    Image m_image;
};
