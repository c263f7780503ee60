/*
 * Keeps a current row and column that clicks and arrow keys move, and gives derived grids the
 * steps to paint and measure their lines. The setters store a row unchecked; GetCurrentRow
 * corrects it against the view's line count when it is read. For painting, BeginRow fills the line
 * and returns its look, CellsOf gives the rectangles for DrawCellText, and DrawGridLines takes
 * those same cells. Styles are looked up anew on each call and never stored, so heights, looks and
 * needed widths follow a changed style.
 */
#include "alerts/AlertsInfoGridHandlerBase.h"

#include "alerts/IAlertsGridOwner.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/StyleBase.h"
#include "platform/controls/ITableView.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Pen.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/VirtualKeys.h"

#include <algorithm>
#include <utility>

namespace {

// Lines without a table style.
constexpr COLORREF kPlainBackground = 0xC8C8C8;
constexpr int kPlainTextHeight = 10;
// The table style's text fields of odd and even elements, its grid pen and
// its grid switches.
constexpr int kOddElements = 1;
constexpr int kEvenElements = 2;
// These three are asked of the table style itself and the four after them of a row style, so equal
// numbers such as kHorizontalGrid and kBackground do not clash.
constexpr int kGridPen = 0;
constexpr int kHorizontalGrid = 3;
constexpr int kVerticalGrid = 4;
constexpr int kTextHeight = 1;
constexpr int kTextColour = 2;
constexpr int kBackground = 3;
constexpr int kFont = 0;

std::shared_ptr<StyleBase> DefaultTableStyle()
{
    std::shared_ptr<StyleBase> style;
    if (const IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->GetDefaultTableStyle(style);
    return style;
}

std::shared_ptr<StyleBase> RowStyle(int line)
{
    const auto table = DefaultTableStyle();
    return table ? table->GetRelatedStyle(line % 2 == 0 ? kOddElements : kEvenElements) : nullptr;
}

} // namespace

// The row wraps at both ends: with 5 lines, Up from 0 gives 4 and Down from 4 gives (4 + 1) % 5 =
// 0. GetCurrentRow runs before the switch so that the arithmetic starts from a row in range.
int AlertsInfoGridHandlerBase::OnKey(int key)
{
    const int rows = m_view ? m_view->GetItemCount() : 0;
    const int columns = m_view ? m_view->GetColumnCount() : 0;
    // No line, or no lines left: the keys have nothing to move.
    if (GetCurrentRow() == -1 || rows == 0)
        return -1;
    switch (key) {
    case VK_LEFT:
        // The column may still be -1. Left then goes to the last column, and Right to (-1 + 1) %
        // columns = 0; its own check keeps the modulo from dividing by zero.
        if (columns > 0)
            m_currentColumn = m_currentColumn <= 0 ? columns - 1 : m_currentColumn - 1;
        break;
    case VK_UP: m_currentRow = m_currentRow == 0 ? rows - 1 : m_currentRow - 1; break;
    case VK_RIGHT:
        if (columns > 0)
            m_currentColumn = (m_currentColumn + 1) % columns;
        break;
    case VK_DOWN: m_currentRow = (m_currentRow + 1) % rows; break;
    default: break;
    }
    return m_currentRow;
}

void AlertsInfoGridHandlerBase::OnClick(int row, CPoint point)
{
    m_focused = true;
    m_currentRow = row;
    // HitTest tells only the column, so the row is the caller's. A click beside the columns keeps
    // the earlier column.
    if (const TableCell cell = HitTest(point.x, point.y); cell.column >= 0)
        m_currentColumn = cell.column;
}

// Reading also repairs the stored row: row 7 becomes 3 when 4 lines are left, and -1 when there
// are none or no view. A row of -1 stays so when lines appear.
int AlertsInfoGridHandlerBase::GetCurrentRow()
{
    const int rows = m_view ? m_view->GetItemCount() : 0;
    if (m_currentRow >= rows)
        m_currentRow = rows - 1;
    return m_currentRow;
}

void AlertsInfoGridHandlerBase::OnItemsChanged()
{
    // Called for its correction alone; DrawFocusFrame reads m_currentRow directly and relies on it
    // being in range.
    GetCurrentRow();
}

void AlertsInfoGridHandlerBase::SetFocused(bool focused)
{
    m_focused = focused;
    if (m_owner.HasWindow())
        m_owner.UpdateRibbonCaption();
}

int AlertsInfoGridHandlerBase::GetRowHeight(int row)
{
    // Read from the style each time: the rows follow a change of the
    // default table style.
    const auto style = RowStyle(row);
    // A style height of 0 still gives 1 + 2 = 3, and a line without a style 10 + 2 = 12.
    return (style ? std::max(1, style->GetValue(kTextHeight)) : kPlainTextHeight) + kRowPadding;
}

bool AlertsInfoGridHandlerBase::RowHeightsChanged()
{
    const std::pair<int, int> heights{GetRowHeight(0), GetRowHeight(1)};
    return std::exchange(m_seenRowHeights, heights) != heights;
}

void AlertsInfoGridHandlerBase::SetCurrentRow(int row, bool /*ensureVisible*/)
{
    m_currentRow = row;
}

void AlertsInfoGridHandlerBase::SetCurrentCell(int column, int row)
{
    if (column >= 0)
        m_currentColumn = column;
    if (row >= 0)
        m_currentRow = row;
}

TableCell AlertsInfoGridHandlerBase::GetCurrentCell()
{
    return {m_currentColumn, m_currentRow};
}

// Gives the column's index, not its id, and row 0 for any hit. Ranges are half-open: with widths
// 50, 0 and 30, x = 50 falls in column 2, because column 1 covers nothing.
TableCell AlertsInfoGridHandlerBase::HitTest(int x, int /*y*/)
{
    if (!m_view)
        return {-1, -1};
    int left = 0;
    for (int i = 0; i < m_view->GetColumnCount(); ++i) {
        const int right = left + std::max(0, m_view->GetColumnWidth(i));
        if (x >= left && x < right)
            return {i, 0};
        left = right;
    }
    return {-1, -1};
}

AlertsInfoGridHandlerBase::RowLook AlertsInfoGridHandlerBase::LookOf(int line) const
{
    const auto row = RowStyle(line);
    if (!row)
        return {RGB(0, 0, 0), kPlainBackground, std::nullopt};
    RowLook look{static_cast<COLORREF>(row->GetValue(kTextColour)), static_cast<COLORREF>(row->GetValue(kBackground)),
                 std::nullopt};
    // An object of another kind leaves the font empty, and measuring then uses the owner's normal
    // font.
    if (const auto font = row->GetGdiObject(kFont); font && std::holds_alternative<Font>(*font))
        look.font = std::get<Font>(*font);
    return look;
}

COLORREF AlertsInfoGridHandlerBase::ThemeColour(int index)
{
    const IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? static_cast<COLORREF>(mediator->GetThemeColor(index)) : RGB(0, 0, 0);
}

// The fill covers the whole rectangle, so text, grid lines and focus frame have to be drawn after
// this call.
AlertsInfoGridHandlerBase::RowLook AlertsInfoGridHandlerBase::BeginRow(Graphics& dc, int line, const CRect& rect) const
{
    const RowLook look = LookOf(line);
    dc.FillSolidRect(rect, look.background);
    dc.SetBkMode(Graphics::BkMode::Transparent);
    return look;
}

std::vector<AlertsInfoGridHandlerBase::Cell> AlertsInfoGridHandlerBase::CellsOf(const CRect& rowRect) const
{
    std::vector<Cell> cells;
    if (!m_view)
        return cells;
    int left = rowRect.left;
    for (int i = 0; i < m_view->GetColumnCount(); ++i) {
        const int width = m_view->GetColumnWidth(i);
        if (width <= 0)
            continue;
        // Holds the column's id where HitTest gives an index. With a left edge of 0 and widths 50,
        // 0 and 30 the cells span 0 to 50 and 50 to 80.
        cells.push_back({m_view->GetColumnId(i), {left, rowRect.top, left + width, rowRect.bottom}});
        left += width;
    }
    // Each text stays under its own header, the last one too: a right-aligned
    // time would otherwise stand past "Czas", where no column is.
    return cells;
}

void AlertsInfoGridHandlerBase::DrawGridLines(Graphics& dc, const CRect& rowRect, const std::vector<Cell>& cells) const
{
    // The table style's pen and switches; without one both kinds in the
    // theme's grid colour.
    const auto table = DefaultTableStyle();
    Pen pen{Pen::Solid, 1, ThemeColour(kThemeGrid)};
    bool vertical = true;
    bool horizontal = true;
    if (table) {
        if (const auto object = table->GetGdiObject(kGridPen); object && std::holds_alternative<Pen>(*object))
            pen = std::get<Pen>(*object);
        vertical = table->GetValue(kVerticalGrid) != 0;
        horizontal = table->GetValue(kHorizontalGrid) != 0;
    }
    // Written as i + 1 < size because size - 1 would wrap round for an empty vector. The last cell
    // gets no line at its right.
    if (vertical)
        for (std::size_t i = 0; i + 1 < cells.size(); ++i)
            dc.DrawLine({cells[i].rect.right - 1, rowRect.top}, {cells[i].rect.right - 1, rowRect.bottom}, pen);
    if (horizontal)
        dc.DrawLine({rowRect.left, rowRect.bottom - 1}, {rowRect.right, rowRect.bottom - 1}, pen);
}

void AlertsInfoGridHandlerBase::DrawFocusFrame(Graphics& dc, int line, const CRect& rowRect) const
{
    if (!m_focused || line != m_currentRow)
        return;
    CRect frame = rowRect;
    if (line > 0)
        frame.top -= 1;
    const Pen pen{Pen::Solid, 1, ThemeColour(kThemeFocusFrame)};
    dc.DrawRectangle(frame, pen);
    // A second rectangle one pixel further in makes the frame two pixels thick.
    frame = {frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
    dc.DrawRectangle(frame, pen);
}

void AlertsInfoGridHandlerBase::DrawCellText(Graphics& dc, const std::wstring& text, CRect rect, unsigned alignment)
{
    rect.left += kCellPadding;
    rect.right -= kCellPadding;
    // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX shows an "&" in a text as
    // it is.
    dc.DrawText(text, rect, alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

int AlertsInfoGridHandlerBase::GetColumnWidthNeeded(int columnId)
{
    if (!m_view || !m_owner.HasWindow())
        return 10;
    // Each line measured in the font it is drawn in.
    const auto measure = ScreenGraphics::Create();
    int widest = 0;
    std::wstring text;
    for (int line = 0; line < m_view->GetItemCount(); ++line) {
        if (!MeasuredText(line, columnId, text))
            continue;
        const RowLook look = LookOf(line);
        measure->SetFont(look.font ? *look.font : m_owner.GetNormalFont());
        int width = measure->GetTextExtent(text).cx;
        // The larger of both fonts counts, so that the column need not grow when a line becomes
        // highlighted. A text of 40 with 26 extra needs 40 + 26 + 8 + 1 = 75.
        if (MayHighlight()) {
            measure->SetFont(m_owner.GetHighlightFont());
            width = std::max(width, static_cast<int>(measure->GetTextExtent(text).cx));
        }
        widest = std::max(widest, width + ExtraCellWidth(line, columnId));
    }
    // The measure rounds a line's width down, the drawing does not: a pixel
    // more keeps the widest text from ending in "…".
    return widest + 2 * kCellPadding + 1;
}
