#pragma once
#include "platform/ui/StaticCtrl.h"

#include <optional>
#include <string>

// A static text without a background of its own, in its own colour when it
// has one. A new text repaints the parent behind it, so the old one goes.
class TransparentStaticCtrl : public StaticCtrl {
public:
    ~TransparentStaticCtrl() override { DestroyWindow(); }

    void SetText(const std::wstring& text);
    void SetTextColor(std::optional<COLORREF> color) { m_textColor = color; }

protected:
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnPaint(Graphics& graphics) override;

private:
    std::optional<COLORREF> m_textColor;
};
