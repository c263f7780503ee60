#pragma once
#include "ribbon/CaptionTakingButton.h"

// A push button showing a state icon with its caption, both centred; the
// icon grey and the caption in the grey-text colour while disabled.
class CommonBitmapButton : public CaptionTakingButton {
public:
    static constexpr int kIconCaptionGap = 4;

    explicit CommonBitmapButton(int state = 0) : m_state(state) {}
    ~CommonBitmapButton() override { DestroyWindow(); }

    void SetState(int state);
    int GetState() const { return m_state; }
    // Moves the drawing within the button.
    void SetOffset(int x, int y);

protected:
    void OnPaint(Graphics& graphics) override;

private:
    void Draw(Graphics& graphics, CRect rect);

    int m_state = 0;
    int m_offsetX = 0;
    int m_offsetY = 0;
};
