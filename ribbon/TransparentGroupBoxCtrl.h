#pragma once
#include "platform/ui/ButtonCtrl.h"
#include "ribbon/CGroupBoxTheme.h"

#include <optional>

// A group box that paints no background: its frame through its
// CGroupBoxTheme, its caption in its own colour or the theme's text colour.
class TransparentGroupBoxCtrl : public ButtonCtrl {
public:
    static constexpr int kCaptionIndent = 8;

    ~TransparentGroupBoxCtrl() override { DestroyWindow(); }

    // Null: the theme's border colour.
    void SetFrameColor(std::optional<COLORREF> color);
    void SetTextColor(std::optional<COLORREF> color) { m_textColor = color; }
    CGroupBoxTheme& GetTheme() { return m_theme; }

protected:
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnPaint(Graphics& graphics) override;

private:
    std::optional<COLORREF> m_textColor;
    CGroupBoxTheme m_theme;
};
