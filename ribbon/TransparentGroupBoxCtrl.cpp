/*
 * Paints a group box frame and caption over whatever lies behind them. OnPaint measures the
 * caption, hands the frame and the caption's horizontal span to the theme, then draws the text.
 */
#include "ribbon/TransparentGroupBoxCtrl.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "ribbon/KitColor.h"

namespace {
constexpr int kTextColour = 18;           // button text
constexpr unsigned kCaptionRight = 0x0200; // BS_RIGHT
}

void TransparentGroupBoxCtrl::SetFrameColor(std::optional<COLORREF> color)
{
    // The gap is kept in the theme, which the next line replaces; without this a new colour would
    // reset it.
    const int gap = m_theme.GetGap();
    m_theme = CGroupBoxTheme(color);
    m_theme.SetGap(gap);
    if (GetSafeHwnd() != WndHandle{})
        Invalidate();
}

bool TransparentGroupBoxCtrl::OnEraseBkgnd(Graphics& /*graphics*/)
{
    // Reports the erase as done, so no background is filled in.
    return true;
}

void TransparentGroupBoxCtrl::OnPaint(Graphics& graphics)
{
    graphics.SetFont(GetFont());
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    const CRect client = GetClientRect();
    const std::wstring& text = GetWindowText();
    // An empty caption still takes the height of "W", which keeps the frame's top line at half a
    // text line.
    const CSize size = text.empty() ? CSize{0, graphics.GetTextExtent(L"W").cy} : graphics.GetTextExtent(text);
    const bool right = (GetStyle() & kCaptionRight) != 0;
    // With a client width of 100 and a text width of 30, the caption starts at 61 plus the gap on
    // the right, or 8 minus the gap on the left.
    const int left = right ? client.right - 1 - kCaptionIndent - size.cx + m_theme.GetGap()
                           : client.left + kCaptionIndent - m_theme.GetGap();
    const CRect frame{client.left, client.top + size.cy / 2, client.right - 1, client.bottom - 1};
    // The span is two pixels wider than the text on each side, and has zero width without text.
    m_theme.DrawFrame(graphics, frame, text.empty() ? left : left - 2, text.empty() ? left : left + size.cx + 2);
    if (text.empty())
        return;
    CRect caption{left, client.top, left + size.cx, client.top + size.cy};
    graphics.SetTextColor(m_textColor.value_or(KitColor(kTextColour)));
    graphics.DrawText(text, caption, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
}
