/*
 * Paints a small sample of the four top lists as a grid of seven equal columns and ten rows, two
 * blocks above and two below. Measure works out the size from the style's fonts and text heights
 * and keeps it in the one shared instance. Paint takes the width and height from there but reads
 * the row heights from the style again, so Measure must have run last with the same, unchanged
 * style. The cells come first and the grid lines after them.
 */
#include "sessionstatistics/TopPanePreviewPainter.h"

#include "sessionstatistics/StatisticsStyleParts.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "platform/core/SessionStatistics.h"
#include "platform/core/StyleTextField.h"
#include "platform/ui/Graphics.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace {

constexpr int kColumns = 7;
constexpr int kRows = 10;

// Even and odd rows differ only in the two names, in columns 0 and 3.
const std::wstring& SampleText(int row, int column)
{
    static const std::array<std::wstring, kColumns> kEven{L"KGH", L"1.56", L"126", L"CIA", L"223", L"2.3", L"44"};
    static const std::array<std::wstring, kColumns> kOdd{L"LBW", L"1.56", L"126", L"PKO", L"223", L"2.3", L"44"};
    return (row % 2 == 0 ? kEven : kOdd)[static_cast<std::size_t>(column)];
}

// A list without a related style counts as height 0, which leaves the row height to its neighbour.
int TextHeightOf(const StyleBase& style, int list)
{
    const auto text = style.GetRelatedStyle(list);
    return text ? text->GetValue(StyleTextField::TextHeight) : 0;
}

} // namespace

TopPanePreviewPainter& TopPanePreviewPainter::Instance()
{
    static TopPanePreviewPainter painter;
    return painter;
}

// The rising and turnover blocks lie side by side in rows 0 to 4, so the taller text sets the
// height for both, plus 2 pixels.
int TopPanePreviewPainter::GetTopRowHeight(const StyleBase& style)
{
    return std::max(TextHeightOf(style, SessionStatistics::Rising), TextHeightOf(style, SessionStatistics::Turnover)) +
           2;
}

int TopPanePreviewPainter::GetBottomRowHeight(const StyleBase& style)
{
    return std::max(TextHeightOf(style, SessionStatistics::Falling),
                    TextHeightOf(style, SessionStatistics::Transactions)) +
           2;
}

// The widest rendering of the sample word in the lists' fonts becomes the width of every column.
// With 60 pixels and text heights of 13 the sample is 7 * 60 = 420 wide and 5 * (15 + 15) = 150
// high. If no list has a font, the width is 0.
CSize TopPanePreviewPainter::Measure(const StyleBase& style)
{
    int widest = 0;
    for (int list = 0; list < SessionStatistics::kTypeCount; ++list) {
        const auto text = style.GetRelatedStyle(list);
        const auto font = text ? text->GetGdiObject(StyleTextField::FontParam) : std::nullopt;
        if (font && std::holds_alternative<Font>(*font))
            widest = std::max(widest, StatisticsStyleParts::MeasureTextWidth(std::get<Font>(*font), L"CITYINTER"));
    }
    m_width = kColumns * widest;
    m_height = 5 * (GetTopRowHeight(style) + GetBottomRowHeight(style));
    return {m_width, m_height};
}

void TopPanePreviewPainter::Paint(const StyleBase& style, Graphics& dc) const
{
    // The division leaves no remainder, since Measure stored a multiple of the column count.
    const Layout layout{m_width / kColumns, GetTopRowHeight(style), GetBottomRowHeight(style)};
    const int lowerTop = 5 * layout.topRowHeight;
    const int rightLeft = 3 * layout.columnWidth;
    // The row and column numbers refer to the whole grid, not to the block, because PaintBlock
    // picks the row height and the sample texts by them. The origin has to match them in pixels.
    const struct {
        int list, firstRow, firstColumn, endColumn;
        CPoint origin;
    } blocks[] = {{SessionStatistics::Rising, 0, 0, 3, {0, 0}},
                  {SessionStatistics::Falling, 5, 0, 3, {0, lowerTop}},
                  {SessionStatistics::Turnover, 0, 3, kColumns, {rightLeft, 0}},
                  {SessionStatistics::Transactions, 5, 3, kColumns, {rightLeft, lowerTop}}};
    for (const auto& block : blocks) {
        if (const auto text = style.GetRelatedStyle(block.list))
            PaintBlock(dc, layout, block.firstRow, block.firstRow + 5, block.firstColumn, block.endColumn, *text,
                       block.origin);
    }
    // The lines are drawn after the blocks, whose solid cell fills would paint over them. A
    // default pen stands in when the style has none.
    const auto pen = style.GetGdiObject(StyleSessionStatistics::GridLinePen);
    const Pen gridPen = pen && std::holds_alternative<Pen>(*pen) ? std::get<Pen>(*pen) : Pen{};
    dc.SetBkMode(Graphics::BkMode::Transparent);
    if (style.GetValue(StyleSessionStatistics::EHorizontalGridVisibility)) {
        for (int row = 0; row < kRows; ++row) {
            // Each line marks the top of its row, so none closes the grid at the bottom. With both
            // heights at 15, row 7 lies at 75 + 2 * 15 = 105.
            const int y = row < 5 ? row * layout.topRowHeight : lowerTop + (row - 5) * layout.bottomRowHeight;
            dc.DrawLine({0, y}, {m_width, y}, gridPen);
        }
    }
    if (style.GetValue(StyleSessionStatistics::EVerticalGridVisibility)) {
        for (int column = 0; column < kColumns; ++column)
            dc.DrawLine({column * layout.columnWidth, 0}, {column * layout.columnWidth, m_height}, gridPen);
    }
}

void TopPanePreviewPainter::PaintBlock(Graphics& dc, const Layout& layout, int firstRow, int endRow, int firstColumn,
                                       int endColumn, const StyleBase& text, CPoint origin) const
{
    const COLORREF textColour = static_cast<COLORREF>(text.GetValue(StyleTextField::TextColor));
    const COLORREF background = static_cast<COLORREF>(text.GetValue(StyleTextField::BkColor));
    // Without a font in the style, the text is drawn in whatever font the surface has selected.
    if (const auto font = text.GetGdiObject(StyleTextField::FontParam); font && std::holds_alternative<Font>(*font))
        dc.SetFont(std::get<Font>(*font));
    int y = origin.y;
    for (int row = firstRow; row < endRow; ++row) {
        const int height = row < 5 ? layout.topRowHeight : layout.bottomRowHeight;
        int x = origin.x;
        for (int column = firstColumn; column < endColumn; ++column) {
            const CRect cell{x, y, x + layout.columnWidth, y + height};
            dc.FillSolidRect(cell, background);
            dc.SetTextColor(textColour);
            // The text keeps 2 pixels from either side, while the fill above covers the full cell
            // so that neighbours meet without a gap.
            CRect inner{cell.left + 2, cell.top, cell.right - 2, cell.bottom};
            // DT_VCENTER takes effect only together with DT_SINGLELINE.
            dc.DrawText(SampleText(row, column), inner, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            x += layout.columnWidth;
        }
        y += height;
    }
}
