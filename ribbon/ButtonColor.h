#pragma once
#include "ribbon/CaptionTakingButton.h"

// A button showing a colour swatch, with its caption beside it. While the
// mouse is over it the swatch is framed as a hot item; while it has the
// keys its caption (the swatch, without one) has a dotted frame.
class ButtonColor : public CaptionTakingButton {
public:
    static constexpr int kCaptionSwatchSize = 13;

    ~ButtonColor() override { DestroyWindow(); }

    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }
    bool IsHot() const { return m_hot; }

    // With a caption a 13 x 13 square at the left, vertically centred;
    // without one a square as high as the button.
    static CRect SwatchRect(const CRect& client, bool hasCaption);

protected:
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnPaint(Graphics& graphics) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnMouseLeave() override;

private:
    void SetHot(bool hot);

    COLORREF m_color = RGB(0, 0, 0);
    bool m_hot = false;
};
