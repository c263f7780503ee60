#pragma once
#include "platform/ui/ButtonCtrl.h"

#include <optional>
#include <string>

// A push button showing a state icon with its caption, both centred; the
// icon grey and the caption in the grey-text colour while disabled. The
// caption is the window text at the first painting; the window text is
// emptied then, so the plain button face carries no text of its own.
class CommonBitmapButton : public ButtonCtrl {
public:
    static constexpr int kIconCaptionGap = 4;

    explicit CommonBitmapButton(int state = 0) : m_state(state) {}
    ~CommonBitmapButton() override { DestroyWindow(); }

    void SetState(int state);
    int GetState() const { return m_state; }
    // Moves the drawing within the button.
    void SetOffset(int x, int y);
    const std::wstring& GetCaption() const;

protected:
    void OnPaint(Graphics& graphics) override;

private:
    void TakeCaption();
    void Draw(Graphics& graphics, CRect rect);

    int m_state = 0;
    std::optional<std::wstring> m_caption;
    int m_offsetX = 0;
    int m_offsetY = 0;
};
