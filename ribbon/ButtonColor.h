#pragma once
#include "ribbon/CaptionTakingButton.h"

// A button showing a colour swatch, with its caption beside it.
class ButtonColor : public CaptionTakingButton {
public:
    static constexpr int kCaptionSwatchSize = 13;

    ~ButtonColor() override { DestroyWindow(); }

    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }

    // With a caption a 13 x 13 square at the left, vertically centred;
    // without one a square as high as the button.
    static CRect SwatchRect(const CRect& client, bool hasCaption);

protected:
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnPaint(Graphics& graphics) override;

private:

    COLORREF m_color = RGB(0, 0, 0);
};
