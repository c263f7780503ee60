#pragma once
#include "platform/ui/ButtonCtrl.h"

#include <optional>
#include <string>

// A button that draws its caption itself: the caption is the window text at
// the first painting, and the window text is emptied then, so the plain
// button face carries no text of its own.
class CaptionTakingButton : public ButtonCtrl {
public:
    const std::wstring& GetCaption() const { return m_caption ? *m_caption : GetWindowText(); }

protected:
    // Called first thing when painting.
    const std::wstring& TakeCaption()
    {
        if (!m_caption) {
            m_caption = GetWindowText();
            SetWindowText(L"");
        }
        return *m_caption;
    }

private:
    std::optional<std::wstring> m_caption;
};
