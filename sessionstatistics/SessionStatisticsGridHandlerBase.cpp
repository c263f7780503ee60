/*
 * Keeps the cell cursor, the highlight timing and the drawing helpers that the statistics tables
 * build on. Each paint begins with OnPaintStart, which clears the redraw flag and takes one time
 * stamp; FillSlot judges each slot's age by that stamp and raises the flag again while a highlight
 * lasts. Column positions come from the table view's widths, and without a table the column
 * helpers return nothing. Text and grid lines share the same line width, so texts stay clear of
 * the lines.
 */
#include "sessionstatistics/SessionStatisticsGridHandlerBase.h"

#include "sessionstatistics/AssetStatisticsContainer.h"
#include "sessionstatistics/IGridLineManager.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "platform/controls/ITableView.h"
#include "platform/core/AssetLookup.h"
#include "platform/core/DDDataSeriesAsset.h"
#include "platform/core/DragDropManager.h"
#include "platform/core/ObjectWithStyle.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/VirtualKeys.h"

#include <algorithm>

namespace {

constexpr int kTextPadding = 4;

// Half the line's thickness rounded up and at least 1: widths 0 to 2 give 1, 3 gives 2 and 5 gives
// 3. It is the distance a line is drawn inside the edge of its cell.
int HalfLine(int width)
{
    return width < 2 ? 1 : width - width / 2;
}

} // namespace

SessionStatisticsGridHandlerBase::SessionStatisticsGridHandlerBase(ObjectWithStyle& module, TickSource ticks)
    : m_module(module), m_ticks(ticks ? std::move(ticks) : TickSource(&AssetStatisticsContainer::TickNow))
{
}

COLORREF SessionStatisticsGridHandlerBase::FadeColour(COLORREF highlight, COLORREF background, std::uint32_t age)
{
    if (age >= kHighlightFadeEndMs)
        return background;
    if (age < kHighlightHoldMs)
        return highlight;
    // The early returns keep the age between 2000 and 2499, so the weight runs from 1000 down to 2
    // and 1000 - w cannot wrap. At 2250 ms the weight is 500, and a channel of 255 over 0 comes
    // out as 127.
    const unsigned w = 2 * (kHighlightFadeEndMs - age);
    const auto blend = [w](unsigned h, unsigned b) { return static_cast<std::uint8_t>((h * w + b * (1000 - w)) / 1000); };
    return RGB(blend(GetRValue(highlight), GetRValue(background)), blend(GetGValue(highlight), GetGValue(background)),
               blend(GetBValue(highlight), GetBValue(background)));
}

std::optional<COLORREF> SessionStatisticsGridHandlerBase::HighlightColour(const AssetStatisticsWrapper& slot,
                                                                          std::uint32_t paintTime, int type,
                                                                          COLORREF highlight, COLORREF background)
{
    // Unsigned subtraction gives the right age even when the tick counter has wrapped between the
    // mark and the paint.
    const std::uint32_t age = paintTime - slot.tick;
    if (!slot.newcomer || age >= kHighlightEndMs)
        return std::nullopt;
    // Type 0 shows no highlight, yet the slot still counts as highlighted: the caller gets a
    // colour and goes on asking for redraws until the end time.
    if (type == 0)
        return background;
    // Only the animated type fades; the others hold the full colour for the whole four seconds.
    // After the fade end FadeColour returns the plain background.
    if ((type & StyleSessionStatistics::HighlightAnimated) && age >= kHighlightHoldMs)
        return FadeColour(highlight, background, age);
    return highlight;
}

std::shared_ptr<StyleBase> SessionStatisticsGridHandlerBase::Style() const
{
    return m_module.Style();
}

StatisticsStyleParts::ListText SessionStatisticsGridHandlerBase::ListText(const std::shared_ptr<StyleBase>& style,
                                                                          int list) const
{
    return StatisticsStyleParts::GetListText(style, list, m_table ? m_table->GetFontCap() : 0);
}

int SessionStatisticsGridHandlerBase::KeyRowCount()
{
    // A negative row count makes the table's own item count the limit, or 0 when there is no
    // table.
    const int rows = GetRowCount();
    return rows >= 0 ? rows : (m_table ? m_table->GetItemCount() : 0);
}

int SessionStatisticsGridHandlerBase::OnKey(int key)
{
    // Without a current row the keys do nothing; a row must first be set by a click or by the
    // table.
    if (m_row < 0)
        return -1;
    const int columns = m_table ? m_table->GetColumnCount() : 0;
    const int rows = KeyRowCount();
    // Empty tables have nothing to move over.
    if (columns <= 0 || rows <= 0)
        return m_row;
    switch (key) {
    // Movement wraps at both ends. A column of -1, as after a click beside the columns, goes to
    // the last column on left and to column 0 on right.
    case VK_LEFT: m_column = m_column <= 0 ? columns - 1 : m_column - 1; break;
    case VK_RIGHT: m_column = (m_column + 1) % columns; break;
    case VK_UP: m_row = m_row <= 0 ? rows - 1 : m_row - 1; break;
    case VK_DOWN: m_row = (m_row + 1) % rows; break;
    default: break;
    }
    return m_row;
}

int SessionStatisticsGridHandlerBase::ColumnAtX(int x) const
{
    if (!m_table || x < 0)
        return -1;
    int left = 0;
    for (int i = 0; i < m_table->GetColumnCount(); ++i) {
        const int right = left + m_table->GetColumnWidth(i);
        // The left edge is already known to be at or before x, so comparing with the right edge is
        // enough, and a column of width 0 is never found.
        if (x < right)
            return i;
        left = right;
    }
    return -1;
}

void SessionStatisticsGridHandlerBase::OnClick(int row, CPoint point)
{
    m_row = row;
    m_column = ColumnAtX(point.x);
}

TableCell SessionStatisticsGridHandlerBase::HitTest(int x, int /*y*/)
{
    const int column = ColumnAtX(x);
    // The row of a hit is always 0, as y is not looked at; only the column carries information.
    return column >= 0 ? TableCell{column, 0} : TableCell{-1, -1};
}

void SessionStatisticsGridHandlerBase::OnPaintStart()
{
    // Has to run before the cells are filled: FillSlot sets the flag again if a highlight is still
    // showing, and one time for the whole paint keeps the cells of a slot in the same shade.
    m_redraw = false;
    m_paintTime = m_ticks();
}

void SessionStatisticsGridHandlerBase::SetCurrentRow(int row, bool /*ensureVisible*/)
{
    m_row = row;
}

void SessionStatisticsGridHandlerBase::SetCurrentCell(int column, int row)
{
    // A negative coordinate leaves the present one as it is, unlike SetCurrentRow, which also
    // accepts -1 and so clears the row.
    if (column >= 0)
        m_column = column;
    if (row >= 0)
        m_row = row;
}

int SessionStatisticsGridHandlerBase::TextRoom() const
{
    // The 8 is kTextPadding on both sides. This must match DrawCellText: with a line width of 1, a
    // column 60 wide leaves 51 for its text.
    return StatisticsStyleParts::GetGridLineWidth(Style()) + 8;
}

void SessionStatisticsGridHandlerBase::FillSlot(Graphics& dc, const CRect& rect, const AssetStatisticsWrapper& slot,
                                                COLORREF background)
{
    const auto style = Style();
    const int type = StatisticsStyleParts::GetHighlightType(style);
    const auto colour = HighlightColour(slot, m_paintTime, type, StatisticsStyleParts::GetHighlightColour(style),
                                        background);
    if (!colour) {
        dc.FillSolidRect(rect, background);
        return;
    }
    // The colour is strongest in the middle and runs out into the background at both sides.
    if (type & StyleSessionStatistics::HighlightGradient) {
        const int middle = rect.left + rect.Width() / 2;
        dc.FillGradient({rect.left, rect.top, middle, rect.bottom}, background, *colour, Graphics::Gradient::Horizontal);
        dc.FillGradient({middle, rect.top, rect.right, rect.bottom}, *colour, background, Graphics::Gradient::Horizontal);
    } else {
        dc.FillSolidRect(rect, *colour);
    }
    // Reached only for a highlighted slot, so repainting stops by itself once no painted slot is
    // highlighted any more.
    m_redraw = true;
}

std::vector<std::pair<int, int>> SessionStatisticsGridHandlerBase::ColumnSpans(int left, int right) const
{
    std::vector<std::pair<int, int>> spans;
    if (!m_table)
        return spans;
    int lastWide = -1;
    for (int i = 0; i < m_table->GetColumnCount(); ++i) {
        const int width = m_table->GetColumnWidth(i);
        spans.emplace_back(left, left + width);
        left += width;
        if (width > 0)
            lastWide = i;
    }
    // Stretches the last visible column to the row's right edge but never shrinks it. With widths
    // 50, 30 and 0 in a row from 0 to 100, the spans are 0 to 50, 50 to 100 and 80 to 80.
    if (lastWide >= 0)
        spans[static_cast<std::size_t>(lastWide)].second = std::max(spans[static_cast<std::size_t>(lastWide)].second, right);
    return spans;
}

void SessionStatisticsGridHandlerBase::DrawCellText(Graphics& dc, const std::wstring& text, int left, int right,
                                                    const CRect& row, unsigned align) const
{
    const int lineWidth = StatisticsStyleParts::GetGridLineWidth(Style());
    // Keeps the text off the vertical line at the right and the horizontal line at the bottom;
    // with a line width of 1, a column from 0 to 60 has its text between 4 and 55.
    CRect cell{left + kTextPadding, row.top, right - (lineWidth + kTextPadding), row.bottom - HalfLine(lineWidth)};
    if (cell.right > cell.left)
        dc.DrawText(text, cell, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void SessionStatisticsGridHandlerBase::DrawGridLines(Graphics& dc, const CRect& row,
                                                     const std::vector<int>& skipAfter) const
{
    const IGridLineManager* lines = StatisticsStyleParts::GetGridLines(Style());
    if (!lines)
        return;
    const Pen pen = lines->GetGridLinePen();
    const int half = HalfLine(lines->GetGridLineWidth());
    if (lines->IsVertLineVisible()) {
        const auto spans = ColumnSpans(row.left, row.right);
        // Stops before the last column, which gets no line at its right edge.
        for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
            if (std::find(skipAfter.begin(), skipAfter.end(), static_cast<int>(i)) != skipAfter.end())
                continue;
            // The line lies inside the column it closes; at width 1 it takes that column's last
            // pixel.
            const int x = spans[i].second - half;
            dc.DrawLine({x, row.top}, {x, row.bottom}, pen);
        }
    }
    if (lines->IsHorzLineVisible())
        dc.DrawLine({row.left, row.bottom - half}, {row.right, row.bottom - half}, pen);
}

void SessionStatisticsGridHandlerBase::DragInstrument(const AssetStatisticsWrapper& slot)
{
    if (!slot.asset)
        return;
    // The slot holds only statistics with a name, so the asset itself is looked up by that name;
    // if none is found, no drag begins.
    const auto asset = AssetLookup::Find(L"Ortelan OnLine", slot.asset->AssetName);
    if (asset)
        DragDropManager::Instance().PrepareDrop(std::make_unique<DDDataSeriesAsset>(*asset, L"SessionStatistics"));
}
