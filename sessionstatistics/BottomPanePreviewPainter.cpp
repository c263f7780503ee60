/*
 * Draws the overall pane from fixed figures, without any session data. The three groups are built
 * once with the single instance, and Paint passes them to the pane's painter with the caller's
 * style.
 */
#include "sessionstatistics/BottomPanePreviewPainter.h"

BottomPanePreviewPainter::PreviewOverallWindowItem::PreviewOverallWindowItem(double a, double b, double c,
                                                                             std::wstring title)
    : OverallWindowItemBase(std::move(title))
{
    // The painter shows rising, unchanged, falling from left to right.
    SetValues(a, c, b, a + b + c);
}

BottomPanePreviewPainter& BottomPanePreviewPainter::Instance()
{
    static BottomPanePreviewPainter painter;
    return painter;
}

// The first group, 20, 30, 50, reaches SetValues as 20, 50, 30 with a total of 100.
BottomPanePreviewPainter::BottomPanePreviewPainter()
    : m_items{std::make_shared<PreviewOverallWindowItem>(20, 30, 50, L"Zmiany"),
              std::make_shared<PreviewOverallWindowItem>(500000, 200000, 300000, L"Obroty"),
              std::make_shared<PreviewOverallWindowItem>(350, 250, 400, L"Transakcje")}
{
}

void BottomPanePreviewPainter::Paint(Graphics& dc, const IOverallWindowStyle& style, const CRect& rect) const
{
    m_painter.Paint(dc, &style, rect, m_items);
}
