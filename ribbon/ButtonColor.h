#pragma once
#include "platform/ui/ButtonCtrl.h"

#include <optional>
#include <string>

// A button showing a colour swatch, with its caption beside it. The caption
// is the window text at the first painting; the window text is emptied then.
class ButtonColor : public ButtonCtrl {
public:
    static constexpr int kCaptionSwatchSize = 13;

    ~ButtonColor() override { DestroyWindow(); }

    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }
    const std::wstring& GetCaption() const;

    // With a caption a 13 x 13 square at the left, vertically centred;
    // without one a square as high as the button.
    static CRect SwatchRect(const CRect& client, bool hasCaption);

protected:
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnPaint(Graphics& graphics) override;

private:
    void TakeCaption();

    COLORREF m_color = RGB(0, 0, 0);
    std::optional<std::wstring> m_caption;
};
