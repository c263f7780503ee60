/*
 * Draws a dialog's caption and separator line, with the line's place worked out by LineFor from
 * the caption width that OnPaint measures.
 */
#include "platform/controls/Separator.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/Pen.h"
#include "platform/ui/WindowMessages.h"

void Separator::SetLinePos(int pos)
{
    const int linePos = pos == kLineBottom ? kLineBottom : kLineMiddle;
    if (linePos == m_linePos)
        return;
    m_linePos = linePos;
    Invalidate();
}

Separator::Line Separator::LineFor(int captionWidth) const
{
    const CRect client = GetClientRect();
    if (m_linePos == kLineBottom)
        return {client.bottom - 1, client.left, client.right};
    // A caption 60 pixels wide in a control starting at 0 puts the line's start at 64; without a
    // caption there is no gap either.
    const int from = client.left + (captionWidth > 0 ? captionWidth + kCaptionGap : 0);
    return {(client.top + client.bottom) / 2, from, client.right};
}

unsigned Separator::OnGetDlgCode()
{
    return DLGC_STATIC;
}

void Separator::OnPaint(Graphics& graphics)
{
    PrepareText(graphics, IsWindowEnabled());
    const std::wstring text = GetWindowText();
    const int captionWidth = text.empty() ? 0 : graphics.GetTextExtent(text).cx;
    if (captionWidth > 0) {
        CRect rect = GetClientRect();
        graphics.DrawText(text, rect, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    }
    const Line line = LineFor(captionWidth);
    // A caption that fills the control leaves from at or beyond to, and then no line is drawn.
    if (line.from < line.to)
        graphics.DrawLine({line.from, line.y}, {line.to, line.y}, Pen{Pen::Solid, 1, kLineColor});
}
