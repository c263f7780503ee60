/*
 * Runs a scrolling table: an ITableHandler supplies the rows' heights and drawing, while the
 * control keeps columns, selection, scroll positions and mouse presses. Columns are stored by id
 * in m_columns, and m_order maps a shown position to an id. Row heights are measured when first
 * needed after a change, and columns are fitted and grown during painting. Changes of size go
 * through ClampScroll to bring the scroll positions back in range. A mouse press sets m_press,
 * which the later move, release and capture messages act on.
 */
#include "platform/controls/TableCtrl.h"

#include "platform/controls/ITableContextMenu.h"
#include "platform/controls/ITableHandler.h"
#include "platform/ui/CellText.h"
#include "platform/ui/DrawnFontCap.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/InputState.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace {

constexpr int kDefaultColumnWidth = 80;
constexpr int kDefaultRowHeight = 18;
constexpr int kMinThumb = 12;
constexpr int kWheelLines = 3;

} // namespace

TableCtrl::~TableCtrl()
{
    // The window goes while this object is still a TableCtrl; in the base destructor the virtual
    // OnDestroy would no longer reach this class.
    DestroyWindow();
}

bool TableCtrl::Create(unsigned id, Wnd* parent, bool tabStop)
{
    // The window starts with an empty rectangle, so the owner has to size it before it shows
    // anything.
    return Wnd::Create(L"", WS_CHILD | WS_VISIBLE | (tabStop ? WS_TABSTOP : 0u), {0, 0, 0, 0}, parent, id);
}

LResult TableCtrl::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    // OnLButtonUp sends this message to the table itself, and it is passed on here to the parent
    // with the same old and new positions.
    if (message == TCM_COLUMNMOVED) {
        Wnd* parent = GetParent();
        return parent ? parent->SendMessage(message, wParam, lParam) : 0;
    }
    return Wnd::WindowProc(message, wParam, lParam);
}

void TableCtrl::OnDestroy()
{
    // Forgetting the press first keeps a capture message that arrives during destruction from
    // reporting the end of a resize to the handler.
    m_press = Press::None;
    Wnd::OnDestroy();
}

void TableCtrl::SetTableHandler(ITableHandler* handler)
{
    // The table does not own the handler, which must stay alive until it is replaced or set to
    // null. A new one is handed the table before Redraw starts asking it for rows and heights.
    m_handler = handler;
    if (m_handler)
        m_handler->SetTable(this);
    Redraw();
}

void TableCtrl::SetContextMenuHandler(std::shared_ptr<ITableContextMenu> menu)
{
    m_menu = std::move(menu);
}

void TableCtrl::SetLook(const Look& look)
{
    // Captions may need more room, and the header more height, in another font.
    const bool fontChanged = !(look.font == m_look.font);
    // A growth request that is already pending is kept, even when this look has the same font as
    // the last.
    m_growPending = m_growPending || fontChanged;
    m_look = look;
    if (fontChanged)
        ClampScroll();
    Invalidate(false);
}

void TableCtrl::Redraw()
{
    // Heights are marked stale before ClampScroll, which needs the total height and therefore
    // measures the rows anew at once.
    m_heightsStale = true;
    m_fitPending = true;
    ClampScroll();
    Invalidate(false);
}

void TableCtrl::InvalidateView(bool eraseBackground)
{
    // Unlike Redraw, this keeps the measured heights; it suits changes that alter what cells show
    // but not how tall the rows are.
    m_fitPending = true;
    Invalidate(eraseBackground);
}

// ---- header and columns ----

void TableCtrl::HideHeader(bool hide)
{
    m_headerHidden = hide;
    ClampScroll();
    Invalidate(false);
}

int TableCtrl::GetHeaderHeight() const
{
    return m_headerHidden ? 0 : ShownHeaderHeight();
}

int TableCtrl::ShownHeaderHeight() const
{
    // Captions in a larger font get a taller header, as rows do.
    return std::max(kHeaderHeight, CellText::RowHeightFor(HeaderFont()));
}

void TableCtrl::EnableColumnWidthResizing(bool enable) { m_resizing = enable; }
void TableCtrl::EnableSortingOnColumnHeaderClick(bool enable) { m_sorting = enable; }
void TableCtrl::EnableMouseMovingColumns(bool enable) { m_moving = enable; }

void TableCtrl::LockColumns(bool lock)
{
    m_locked = lock;
    // The growth step has to run again: there a locked column goes back to its userWidth, and an
    // unlocked one may widen to its content.
    m_growPending = true;
    Invalidate(false);
}

int TableCtrl::AddColumn(const std::wstring& title, int addType)
{
    m_columns.push_back({title, kDefaultColumnWidth, kMinColumnWidth, true, addType == kFitContent, false,
                         kDefaultColumnWidth});
    m_fitPending = true;
    m_growPending = true;
    // The new column comes last, so its position and its id are the same number until columns are
    // moved.
    m_order.push_back(static_cast<int>(m_columns.size()) - 1);
    ClampScroll();
    Invalidate(false);
    return static_cast<int>(m_order.size()) - 1;
}

void TableCtrl::RebuildHeader(const std::vector<TableColumnDescription>& columns)
{
    m_columns.clear();
    // A negative width describes a hidden column that remembers its size: -120 is stored as a
    // width of 120, not visible.
    for (const TableColumnDescription& column : columns)
        m_columns.push_back({column.text, std::abs(column.width), kMinColumnWidth, column.width > 0, false,
                             column.narrowedByUser, std::abs(column.width), 0, column.narrowedByUser});
    m_growPending = true;
    // The ids start afresh with the new columns, so an order set up by moving columns is lost
    // here.
    UpdateOrderArray();
}

int TableCtrl::GetColumnCount() const
{
    return static_cast<int>(m_order.size());
}

const TableCtrl::Column* TableCtrl::ColumnAt(int index) const
{
    if (index < 0 || index >= GetColumnCount())
        return nullptr;
    // Two lookups lead from position to column: with m_order {2, 0, 1}, position 0 is the column
    // with id 2. Callers pass unchecked positions and rely on null for those outside the range.
    return &m_columns[static_cast<std::size_t>(m_order[static_cast<std::size_t>(index)])];
}

TableCtrl::Column* TableCtrl::ColumnAt(int index)
{
    // Casting const away is allowed because this overload is called on a table that is not const.
    return const_cast<Column*>(std::as_const(*this).ColumnAt(index));
}

int TableCtrl::GetColumnId(int index) const
{
    return ColumnAt(index) ? m_order[static_cast<std::size_t>(index)] : -1;
}

int TableCtrl::GetColumnWidth(int index) const
{
    const Column* column = ColumnAt(index);
    // A hidden column counts as 0 wide, which lets the sums of widths and the hit tests run over
    // all positions without treating it apart.
    return column && column->visible ? column->width : 0;
}

void TableCtrl::SetColumnWidth(int index, int width, bool redraw)
{
    Column* column = ColumnAt(index);
    if (!column)
        return;
    column->width = std::max(0, width);
    // userWidth is the width asked for and width the one shown; growth to content may raise the
    // second above the first. A width of 0 or less hides the column.
    column->userWidth = column->width;
    column->visible = width > 0;
    m_growPending = true;
    ClampScroll();
    if (redraw)
        Invalidate(false);
}

void TableCtrl::SetColumnWidthByUser(int index, int width)
{
    if (Column* column = ColumnAt(index)) {
        column->userSized = true;
        // Remembers that the user chose to cut content: with a need of 90, dragging to 70 sets the
        // mark, and GrowColumnsToContent then leaves the column at 70. Dragging to 90 or more
        // clears it and lets the column grow again.
        column->narrowedByUser = width < column->need;
    }
    SetColumnWidth(index, width, true);
}

int TableCtrl::GetColumnUserWidth(int index) const
{
    const Column* column = ColumnAt(index);
    return column && column->visible ? column->userWidth : 0;
}

bool TableCtrl::IsColumnNarrowedByUser(int index) const
{
    const Column* column = ColumnAt(index);
    return column && column->narrowedByUser;
}

int TableCtrl::CaptionNeed(Graphics& graphics, const Column& column) const
{
    // The padding matches PaintHeader: 4 pixels on each side of the text and 1 for the line at the
    // right edge.
    constexpr int kCaptionPadding = 2 * 4 + 1;
    graphics.SetFont(Look{}.font);
    // A caption that does not fit even in the default font was cut by the column's width to begin
    // with, so it asks for nothing. In an 80 pixel column a title of 75 needs 84 and gives 0,
    // while one of 70 needs 79 and may ask for more room in a larger font.
    if (graphics.GetTextExtent(column.title).cx + kCaptionPadding > column.userWidth)
        return 0;
    graphics.SetFont(HeaderFont());
    return graphics.GetTextExtent(column.title).cx + kCaptionPadding;
}

// Widens columns to the content measured so far and says whether a width changed, so that OnPaint
// can paint again. It starts from userWidth, not from the width shown, so a column also shrinks
// back: userWidth 80 with a need of 100 gives 100, and when the need falls to 60 it gives 80
// again. CaptionNeed changes the font, hence the saved and restored graphics state.
bool TableCtrl::GrowColumnsToContent(Graphics& graphics)
{
    const unsigned stamp = m_handler ? m_handler->GetColumnsNeedStamp() : 0;
    // A stamp of 0 from the handler turns growth off. Otherwise the work is skipped until the
    // stamp changes or a change of font, width or lock has left it pending.
    if (stamp == 0 || (stamp == m_grownStamp && !m_growPending))
        return false;
    m_grownStamp = stamp;
    m_growPending = false;
    bool changed = false;
    graphics.Save();
    for (Column& column : m_columns) {
        if (!column.visible)
            continue;
        // The handler is asked by column id, which is the place in m_columns and not the shown
        // position.
        const int id = static_cast<int>(&column - m_columns.data());
        column.need = std::max(m_handler->GetColumnWidthNeeded(id), CaptionNeed(graphics, column));
        // Locked columns keep the widths they were locked at: a number too
        // wide for them is marked as not fitting.
        const int width = m_locked || column.narrowedByUser ? column.userWidth : std::max(column.userWidth, column.need);
        // The exchange stands before the || so that the new width is stored even when an earlier
        // column has already set changed.
        changed = std::exchange(column.width, width) != width || changed;
    }
    graphics.Restore();
    if (changed)
        ClampScroll();
    return changed;
}

void TableCtrl::FitColumnsToContent()
{
    // The request is dropped even without a handler, since setting one later raises it again
    // through Redraw.
    m_fitPending = false;
    if (!m_handler)
        return;
    for (Column& column : m_columns) {
        if (!column.fitsContent || column.userSized || !column.visible)
            continue;
        const int id = static_cast<int>(&column - m_columns.data());
        // This step only widens, and it raises userWidth as well, so the fitted width becomes the
        // base that later growth starts from.
        column.width = std::max(column.width, m_handler->GetColumnWidthNeeded(id));
        column.userWidth = column.width;
    }
    ClampScroll();
}

void TableCtrl::UpdateColumnWidths(int index, int width)
{
    SetColumnWidth(index, width, true);
}

void TableCtrl::UpdateColumns(const std::vector<int>& widths)
{
    // Widths go by shown position; surplus entries are ignored by SetColumnWidth and a 0 hides its
    // column. The repaint is asked for once, after the last.
    for (std::size_t i = 0; i < widths.size(); ++i)
        SetColumnWidth(static_cast<int>(i), widths[i], false);
    Invalidate(false);
}

void TableCtrl::UpdateMinWidth()
{
    for (Column& column : m_columns) {
        const int id = static_cast<int>(&column - m_columns.data());
        const int needed = m_handler ? m_handler->GetColumnWidthNeeded(id) : 0;
        // A drag on the border stops at this width, so after this call a column cannot be dragged
        // narrower than its content needs.
        column.minWidth = m_locked ? column.width : std::max(kMinColumnWidth, needed);
    }
}

int TableCtrl::GetColumnMinWidth(int index) const
{
    const Column* column = ColumnAt(index);
    return column ? column->minWidth : 0;
}

void TableCtrl::SetColumnMinWidth(int index, int width)
{
    if (Column* column = ColumnAt(index))
        column->minWidth = std::max(0, width);
}

int TableCtrl::GetMinWidthVisibleColumns() const
{
    int sum = 0;
    for (const Column& column : m_columns)
        if (column.visible)
            sum += m_locked ? column.width : column.minWidth;
    return sum;
}

int TableCtrl::GetTotalColumnsWidth() const
{
    // The left edge of the position after the last column is the sum of all widths.
    return GetColumnLeft(GetColumnCount());
}

int TableCtrl::GetColumnLeft(int column) const
{
    int left = 0;
    for (int i = 0; i < column; ++i)
        left += GetColumnWidth(i);
    return left;
}

void TableCtrl::UpdateOrderArray()
{
    m_order.resize(m_columns.size());
    // Puts the columns back in the order of their ids: with three columns, m_order becomes 0, 1,
    // 2.
    std::iota(m_order.begin(), m_order.end(), 0);
    ClampScroll();
    Invalidate(false);
}

std::vector<int> TableCtrl::GetOrderArray() const
{
    return m_order;
}

bool TableCtrl::SetOrderArray(const std::vector<int>& order)
{
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> ids(m_columns.size());
    std::iota(ids.begin(), ids.end(), 0);
    // Accepts an order only if it names each id exactly once. With three columns {2, 0, 1} passes,
    // while {0, 0, 2} and {0, 1} are refused and the old order stays.
    if (sorted != ids)
        return false;
    m_order = order;
    Invalidate(false);
    return true;
}

void TableCtrl::MoveColumn(int from, int to)
{
    if (!ColumnAt(from) || !ColumnAt(to) || from == to)
        return;
    const int id = m_order[static_cast<std::size_t>(from)];
    m_order.erase(m_order.begin() + from);
    // The target is the position after the removal: moving 0 to 2 in {0, 1, 2, 3} gives {1, 2, 0,
    // 3}. As the erase shortens the array by one, the last valid position inserts at its end.
    m_order.insert(m_order.begin() + to, id);
    Invalidate(false);
}

void TableCtrl::ShowColumn(int index, bool show)
{
    Column* column = ColumnAt(index);
    if (!column || column->visible == show)
        return;
    column->visible = show;
    m_growPending = true;
    ClampScroll();
    Invalidate(false);
}

bool TableCtrl::IsColumnShown(int index) const
{
    const Column* column = ColumnAt(index);
    return column && column->visible;
}

void TableCtrl::SetSortMark(int columnId, bool ascending)
{
    // Sets the mark without sorting anything. It is kept by id, so it follows its column when
    // columns are moved, and an unknown id removes it.
    m_sortColumnId = columnId >= 0 && columnId < static_cast<int>(m_columns.size()) ? columnId : -1;
    m_sortAscending = ascending;
    Invalidate();
}

void TableCtrl::SortBy(int columnId, bool ascending)
{
    if (columnId < 0 || columnId >= static_cast<int>(m_columns.size()))
        return;
    m_sortColumnId = columnId;
    m_sortAscending = ascending;
    if (m_handler) {
        // The handler compares lines as they stand before the sort; the
        // selection moves with its lines.
        std::vector<int> lines(m_items.size());
        std::iota(lines.begin(), lines.end(), 0);
        // Descending order swaps the arguments rather than negating the answer, since negation
        // would call equal lines less than each other, which a sort does not allow. Equal lines
        // keep their order in both directions.
        std::stable_sort(lines.begin(), lines.end(), [&](int a, int b) {
            return ascending ? m_handler->IsLess(a, b, columnId) : m_handler->IsLess(b, a, columnId);
        });
        std::vector<TableItemData> items;
        std::set<int> selection;
        int focus = m_focusLine;
        for (const int line : lines) {
            if (m_selection.contains(line))
                selection.insert(static_cast<int>(items.size()));
            if (line == m_focusLine)
                focus = static_cast<int>(items.size());
            items.push_back(m_items[static_cast<std::size_t>(line)]);
        }
        m_items = std::move(items);
        m_selection = std::move(selection);
        m_focusLine = focus;
        // The handler is told once items, selection and focus are in their new order, so what it
        // reads from the table in this call is already sorted.
        m_handler->OnSortChanged(columnId);
    }
    Redraw();
}

// ---- items and heights ----

void TableCtrl::AddItem(TableItemData data)
{
    m_items.push_back(data);
    ItemsChanged();
}

void TableCtrl::InsertItem(TableItemData data, int position)
{
    // A position outside the list is moved to the nearest end. Selected lines at or after it shift
    // by one: inserting at 2 turns a selection of {1, 3} into {1, 4}.
    position = std::clamp(position, 0, GetItemCount());
    m_items.insert(m_items.begin() + position, data);
    std::set<int> moved;
    for (int line : m_selection)
        moved.insert(line >= position ? line + 1 : line);
    m_selection = std::move(moved);
    ItemsChanged();
}

void TableCtrl::DeleteItem(TableItemData data)
{
    DeleteItems({data});
}

void TableCtrl::DeleteItems(const std::set<TableItemData>& items)
{
    std::vector<TableItemData> kept;
    std::set<int> selection;
    for (int line = 0; line < GetItemCount(); ++line) {
        const TableItemData data = m_items[static_cast<std::size_t>(line)];
        if (items.contains(data))
            continue;
        if (m_selection.contains(line))
            selection.insert(static_cast<int>(kept.size()));
        kept.push_back(data);
    }
    m_items = std::move(kept);
    m_selection = std::move(selection);
    ItemsChanged();
}

void TableCtrl::SetItems(std::vector<TableItemData> items)
{
    m_items = std::move(items);
    // Old line numbers mean nothing in a new list, so the selection is dropped rather than carried
    // over.
    m_selection.clear();
    ItemsChanged();
}

void TableCtrl::DeleteAllItems()
{
    m_items.clear();
    m_selection.clear();
    ItemsChanged();
}

TableItemData TableCtrl::GetItemData(int line) const
{
    // A line that does not exist gives 0, which cannot be told from an item whose data is 0.
    return line >= 0 && line < GetItemCount() ? m_items[static_cast<std::size_t>(line)] : 0;
}

int TableCtrl::GetItemCount() const
{
    return static_cast<int>(m_items.size());
}

int TableCtrl::GetRowCount() const
{
    // A handler that keeps its own rows answers their number, 0 included, and then m_items does
    // not count. A negative answer falls back to the items.
    const int rows = m_handler ? m_handler->GetRowCount() : -1;
    return rows >= 0 ? rows : GetItemCount();
}

void TableCtrl::RowsInserted(int position, int count)
{
    if (count > 0) {
        std::set<int> moved;
        for (const int line : m_selection)
            moved.insert(line >= position ? line + count : line);
        m_selection = std::move(moved);
        if (m_anchor >= position)
            m_anchor += count;
    }
    ItemsChanged();
}

void TableCtrl::ItemsChanged()
{
    const int rows = GetRowCount();
    // Selection, height overrides and anchor are trimmed to the new row count before the handler
    // is called, so it does not meet lines that are gone.
    std::erase_if(m_selection, [rows](int line) { return line >= rows; });
    std::erase_if(m_heightOverrides, [rows](const auto& entry) { return entry.first >= rows; });
    if (m_anchor >= rows)
        m_anchor = -1;
    if (m_handler)
        m_handler->OnItemsChanged();
    Redraw();
}

void TableCtrl::EnsureHeights() const
{
    const int rows = GetRowCount();
    // The row count is compared as well as the flag, because a handler with its own rows may
    // change their number without telling the table.
    if (!m_heightsStale && m_measuredRows == rows)
        return;
    m_measuredRows = rows;
    m_heightsStale = false;
    // Rows all alike need no table of tops: a change of the row count then
    // costs nothing however many rows there are.
    m_uniformHeight = m_handler ? std::max(0, m_handler->GetUniformRowHeight()) : kDefaultRowHeight;
    if (m_uniformHeight > 0) {
        m_tops.clear();
        return;
    }
    // One entry more than there are rows, the last being the total height: rows of 20, 30 and 25
    // give 0, 20, 50, 75. The bottom of a line is thus the top of the next, even for the last one.
    m_tops.assign(static_cast<std::size_t>(rows) + 1, 0);
    for (int line = 0; line < rows; ++line) {
        // The handler cannot be null here, since without one the default height is used and the
        // function has already returned.
        const auto override = m_heightOverrides.find(line);
        const int height = override != m_heightOverrides.end() ? override->second : m_handler->GetRowHeight(line);
        m_tops[static_cast<std::size_t>(line) + 1] = m_tops[static_cast<std::size_t>(line)] + std::max(0, height);
    }
}

int TableCtrl::LineTop(int line) const
{
    EnsureHeights();
    if (m_uniformHeight == 0)
        return m_tops[static_cast<std::size_t>(line)];
    int top = line * m_uniformHeight;
    for (auto entry = m_heightOverrides.begin(); entry != m_heightOverrides.end() && entry->first < line; ++entry)
        top += entry->second - m_uniformHeight;
    return top;
}

// Finds the last line, up to and including limit, whose top is at or above y, or -1 for a negative
// y. With tops 0, 20, 50, 75 and y at 55, the first larger top is entry 3, so the answer is 2.
// Uniform rows without overrides need just a division.
int TableCtrl::LastLineStartingBy(int y, int limit) const
{
    EnsureHeights();
    if (y < 0)
        return -1;
    if (m_uniformHeight == 0)
        return static_cast<int>(std::upper_bound(m_tops.begin(), m_tops.begin() + limit + 1, y) - m_tops.begin()) - 1;
    if (m_heightOverrides.empty())
        return std::min(limit, y / m_uniformHeight);
    int low = 0;
    int high = limit;
    while (low < high) {
        // Rounding up matters: with low 4 and high 5, rounding down would pick 4 again and the
        // loop would not end.
        const int middle = low + (high - low + 1) / 2;
        if (LineTop(middle) <= y)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void TableCtrl::UpdateAllHeights()
{
    m_heightOverrides.clear();
    Redraw();
}

int TableCtrl::GetItemHeight(int line) const
{
    EnsureHeights();
    if (line < 0 || line >= m_measuredRows)
        return 0;
    if (m_uniformHeight == 0)
        return m_tops[static_cast<std::size_t>(line) + 1] - m_tops[static_cast<std::size_t>(line)];
    const auto override = m_heightOverrides.find(line);
    return override != m_heightOverrides.end() ? override->second : m_uniformHeight;
}

void TableCtrl::SetItemHeight(int line, int height)
{
    if (line < 0 || line >= GetRowCount())
        return;
    const bool measured = !m_heightsStale && m_measuredRows == GetRowCount();
    const int delta = measured ? std::max(0, height) - GetItemHeight(line) : 0;
    m_heightOverrides[line] = std::max(0, height);
    if (!measured) {
        Redraw();
        return;
    }
    // Measured heights move by the difference: no other line is asked again.
    if (m_uniformHeight == 0)
        for (std::size_t i = static_cast<std::size_t>(line) + 1; i < m_tops.size(); ++i)
            m_tops[i] += delta;
    ClampScroll();
    Invalidate(false);
}

int TableCtrl::GetAllItemsHeight() const
{
    EnsureHeights();
    return LineTop(m_measuredRows);
}

// ---- layout and scrolling ----

bool TableCtrl::IsHScrollVisible() const
{
    if (!m_hShown)
        return false;
    const CRect client = GetClientRect();
    // This may ask IsVScrollVisible, but not the other way round, or the two would call each other
    // without end. IsVScrollVisible therefore compares the columns with the client width by
    // itself.
    const int width = client.Width() - (IsVScrollVisible() ? kScrollBarSize : 0);
    return GetTotalColumnsWidth() > width;
}

bool TableCtrl::IsVScrollVisible() const
{
    if (!m_vShown)
        return false;
    if (m_vAlways)
        return true;
    const CRect client = GetClientRect();
    const int rowsHeight = client.Height() - GetHeaderHeight();
    if (GetAllItemsHeight() > rowsHeight)
        return true;
    // A horizontal bar takes height and may make the rows overflow.
    const bool hBar = GetTotalColumnsWidth() > client.Width();
    return hBar && GetAllItemsHeight() > rowsHeight - kScrollBarSize;
}

CRect TableCtrl::GetListRect() const
{
    // The rectangle is in client coordinates and shrinks with the header and both bars. In a small
    // window its height can turn negative, which GetListCtrlHeight cuts to 0.
    const CRect client = GetClientRect();
    return {0, GetHeaderHeight(), client.right - (IsVScrollVisible() ? kScrollBarSize : 0),
            client.bottom - (IsHScrollVisible() ? kScrollBarSize : 0)};
}

int TableCtrl::GetListCtrlHeight() const
{
    return std::max(0, GetListRect().Height());
}

CRect TableCtrl::VBarRect() const
{
    const CRect list = GetListRect();
    // A hidden bar gives an empty rectangle, so hit tests and painting can use the result without
    // asking first whether the bar is shown.
    return IsVScrollVisible() ? CRect{list.right, list.top, list.right + kScrollBarSize, list.bottom} : CRect{};
}

CRect TableCtrl::HBarRect() const
{
    const CRect list = GetListRect();
    return IsHScrollVisible() ? CRect{list.left, list.bottom, list.right, list.bottom + kScrollBarSize} : CRect{};
}

int TableCtrl::GetVScrollMax() const
{
    return std::max(0, GetAllItemsHeight() - GetListCtrlHeight());
}

int TableCtrl::GetHScrollMax() const
{
    return std::max(0, GetTotalColumnsWidth() - GetListRect().Width());
}

void TableCtrl::ClampScroll()
{
    // A table told to keep to the bottom follows its end as rows are added, provided that it was
    // there when last scrolled. This function neither repaints nor calls OnScroll, so that is left
    // to the callers.
    if (m_keepBottom && m_atBottom)
        m_vPos = GetVScrollMax();
    m_vPos = std::clamp(m_vPos, 0, GetVScrollMax());
    m_hPos = std::clamp(m_hPos, 0, GetHScrollMax());
}

void TableCtrl::UpdateVScroll()
{
    ClampScroll();
    Invalidate(false);
}

void TableCtrl::SetVScrollPos(int position)
{
    const int before = m_vPos;
    m_vPos = std::clamp(position, 0, GetVScrollMax());
    // Worked out before the early return, because the content may have changed since: the same
    // position can now be the bottom, or no longer be it.
    m_atBottom = m_vPos >= GetVScrollMax();
    if (m_vPos == before)
        return;
    if (m_handler)
        m_handler->OnScroll();
    Invalidate(false);
}

void TableCtrl::SetHScrollPos(int position)
{
    const int before = m_hPos;
    m_hPos = std::clamp(position, 0, GetHScrollMax());
    if (m_hPos == before)
        return;
    if (m_handler)
        m_handler->OnScroll();
    Invalidate(false);
}

void TableCtrl::SetVScrollMaxPos()
{
    SetVScrollPos(GetVScrollMax());
}

void TableCtrl::KeepVScrollToBottomSide(bool keep)
{
    m_keepBottom = keep;
    // Counts the table as being at the bottom, so that ClampScroll goes there at once when keep is
    // true.
    m_atBottom = true;
    ClampScroll();
}

void TableCtrl::SetVScrollAlwaysVisible(bool always)
{
    m_vAlways = always;
    ClampScroll();
    Invalidate(false);
}

void TableCtrl::ShowHScrollbar(bool show)
{
    m_hShown = show;
    ClampScroll();
    Invalidate(false);
}

void TableCtrl::ShowScrollbar(bool show)
{
    m_vShown = show;
    ClampScroll();
    Invalidate(false);
}

int TableCtrl::GetTopLine() const
{
    // The limit is the last row, so a position at the very end does not give the line after it. An
    // empty table gives 0.
    return std::max(0, LastLineStartingBy(m_vPos, std::max(0, GetRowCount() - 1)));
}

void TableCtrl::EnsureVisible(int line)
{
    if (line < 0 || line >= GetRowCount())
        return;
    // Scrolls no further than needed. In a list 100 high at position 0, a line from 90 to 110
    // moves the position to 10, while a line above the view is put at the top.
    const int top = LineTop(line);
    const int bottom = LineTop(line + 1);
    if (top < m_vPos)
        SetVScrollPos(top);
    else if (bottom > m_vPos + GetListCtrlHeight())
        SetVScrollPos(bottom - GetListCtrlHeight());
}

// A cap set by SetFontCap wins; otherwise it follows from the client height. Using the list's
// height would recurse, since GetListRect needs the header height and that depends on the capped
// font.
int TableCtrl::GetFontCap() const
{
    if (m_givenFontCap)
        return *m_givenFontCap;
    // The whole height counts, the sideways bar's too: the bar comes and
    // goes with the columns' widths, which follow the fonts.
    const int height = GetClientRect().Height();
    return height > 0 ? DrawnFontCap::ForPane(height, m_headerHidden ? 1 : 2) : 0;
}

void TableCtrl::SetFontCap(int cap)
{
    // Stores the new cap and compares it with the old one in a single step; the same cap given
    // twice does no work.
    if (std::exchange(m_givenFontCap, cap) == std::optional<int>(cap))
        return;
    m_heightsStale = true;
    m_growPending = true;
    Invalidate(false);
}

Font TableCtrl::HeaderFont() const
{
    return DrawnFontCap::Capped(m_look.font, GetFontCap());
}

void TableCtrl::OnSize(unsigned /*type*/, int /*cx*/, int /*cy*/)
{
    // Another height may cap the fonts otherwise: rows and columns follow.
    if (const int cap = GetFontCap(); std::exchange(m_fontCap, cap) != cap) {
        m_heightsStale = true;
        m_growPending = true;
    }
    // The scroll positions are put in range before OnLayout, so the handler lays itself out with
    // positions that fit the new size.
    ClampScroll();
    if (m_handler)
        m_handler->OnLayout();
    Invalidate(false);
}

// Works out the thumb along the track, measured from the track's start; content that fits gives a
// thumb as long as the track. With a track of 200, a page of 100 and a total of 400, the length is
// 50, and position 150 of 300 puts the start at 75. The products use 64 bits because pixels times
// a long table's height can exceed an int.
void TableCtrl::Thumb(bool vertical, int& start, int& length) const
{
    const CRect bar = vertical ? VBarRect() : HBarRect();
    const int track = vertical ? bar.Height() : bar.Width();
    const int page = vertical ? GetListCtrlHeight() : GetListRect().Width();
    const int total = vertical ? GetAllItemsHeight() : GetTotalColumnsWidth();
    const int position = vertical ? m_vPos : m_hPos;
    const int maximum = vertical ? GetVScrollMax() : GetHScrollMax();
    if (total <= page || track <= kMinThumb) {
        start = 0;
        length = track;
        return;
    }
    length = std::max(kMinThumb, static_cast<int>(static_cast<long long>(track) * page / total));
    start = maximum > 0 ? static_cast<int>(static_cast<long long>(track - length) * position / maximum) : 0;
}

// A column wider than the page is aligned at its left edge: for one from 300 to 450 on a page of
// 100, the smaller of 300 and 350 is taken, so its beginning is seen.
void TableCtrl::EnsureColumnVisible(int column)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    const int left = GetColumnLeft(column);
    const int right = left + GetColumnWidth(column);
    const int page = GetListRect().Width();
    if (left < m_hPos)
        SetHScrollPos(left);
    else if (right > m_hPos + page)
        SetHScrollPos(std::min(left, right - page));
}

// ---- hit tests ----

int TableCtrl::ColumnFromX(int x) const
{
    // Starts left of the window by the amount scrolled, so x can be compared in client
    // coordinates. A point right of the last column finds none and gives -1.
    int left = -m_hPos;
    for (int i = 0; i < GetColumnCount(); ++i) {
        const int width = GetColumnWidth(i);
        if (width > 0 && x >= left && x < left + width)
            return i;
        left += width;
    }
    return -1;
}

int TableCtrl::ResizeBorderAt(CPoint point) const
{
    if (m_headerHidden || point.y < 0 || point.y >= GetHeaderHeight())
        return -1;
    int right = -m_hPos;
    for (int i = 0; i < GetColumnCount(); ++i) {
        const int width = GetColumnWidth(i);
        right += width;
        // The grip reaches to both sides of the right edge, and where two grips overlap the left
        // column wins. Hidden columns are skipped, since their edge falls on that of the column
        // before.
        if (width > 0 && std::abs(point.x - right) <= kResizeGrip)
            return i;
    }
    return -1;
}

int TableCtrl::LineFromPoint(CPoint point) const
{
    const CRect list = GetListRect();
    if (!list.PtInRect(point))
        return -1;
    const int y = point.y - list.top + m_vPos;
    if (y >= GetAllItemsHeight())
        return -1;
    // As y is less than the total height, the extra entry after the last row cannot be the answer.
    // The height check above has also brought m_measuredRows up to date.
    return LastLineStartingBy(y, m_measuredRows);
}

CPoint TableCtrl::ToContent(CPoint point) const
{
    // Content coordinates count from the top left corner of the first row, whatever the scrolling;
    // the handler's hit test and click calls receive points in this form.
    return {point.x + m_hPos, point.y - GetListRect().top + m_vPos};
}

// ---- selection ----

int TableCtrl::GetSelectedItem() const
{
    // The focus line may have been taken out of the selection with Ctrl; then the lowest selected
    // line stands for the selection.
    if (m_focusLine >= 0 && m_selection.contains(m_focusLine))
        return m_focusLine;
    return m_selection.empty() ? -1 : *m_selection.begin();
}

std::vector<int> TableCtrl::GetSelectedItems() const
{
    return {m_selection.begin(), m_selection.end()};
}

void TableCtrl::ClearSelection()
{
    if (m_selection.empty())
        return;
    m_selection.clear();
    m_focusLine = -1;
    if (m_handler)
        m_handler->OnSelectionCleared();
    Invalidate(false);
}

// Selection by the program: unlike SelectByUser it neither asks the handler whether the row may be
// selected nor tells it about the change. A line out of range clears the selection instead.
void TableCtrl::SelectItem(int line, bool ensureVisible)
{
    if (line < 0 || line >= GetRowCount()) {
        ClearSelection();
        return;
    }
    m_selection = {line};
    m_anchor = line;
    m_focusLine = line;
    if (ensureVisible)
        EnsureVisible(line);
    Invalidate(false);
}

void TableCtrl::TellSelection(int line)
{
    if (!m_handler)
        return;
    // The handler's current row is set first, so it is already right when OnSelectionChanged
    // reacts to it.
    m_handler->SetCurrentRow(line, true);
    m_handler->OnSelectionChanged(line);
}

void TableCtrl::SelectByUser(int line, bool shift, bool control)
{
    if (line < 0 || line >= GetRowCount() || (m_handler && !m_handler->CanSelectRow(line)))
        return;
    const bool multi = m_handler && m_handler->IsMultiSelect();
    if (multi && shift && m_anchor >= 0) {
        if (!control)
            m_selection.clear();
        for (int i = std::min(m_anchor, line); i <= std::max(m_anchor, line); ++i)
            m_selection.insert(i);
    } else if (multi && control) {
        // Erase returns how many lines it removed, so a line that was not selected gives 0 and is
        // added: Ctrl toggles it.
        if (!m_selection.erase(line))
            m_selection.insert(line);
        m_anchor = line;
    } else {
        m_selection = {line};
        m_anchor = line;
    }
    m_focusLine = line;
    EnsureVisible(line);
    TellSelection(line);
    Invalidate(false);
}

int TableCtrl::NavigationTarget(unsigned key, int from) const
{
    const int rows = GetRowCount();
    if (rows == 0)
        return -1;
    // A page is as many rows as fit at the height of the starting row: 180 pixels of 18 pixel rows
    // make 10. Both inner and outer minimum of 1 matter, the one against division by zero, the
    // other so that a tiny list still moves.
    const int page = std::max(1, GetListCtrlHeight() / std::max(1, GetItemHeight(std::max(0, from))));
    switch (key) {
    case VK_UP:
        // With nothing selected from is -1, and Up starts at the last row while Down starts at the
        // first.
        return from < 0 ? rows - 1 : std::max(0, from - 1);
    case VK_DOWN:
        return from < 0 ? 0 : std::min(rows - 1, from + 1);
    case VK_PRIOR:
        return std::max(0, (from < 0 ? 0 : from) - page);
    case VK_NEXT:
        return std::min(rows - 1, (from < 0 ? 0 : from) + page);
    case VK_HOME:
        return 0;
    case VK_END:
        return rows - 1;
    default:
        return -1;
    }
}

unsigned TableCtrl::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void TableCtrl::OnKeyDown(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    const bool shift = InputState::IsKeyDown(VK_SHIFT);
    const bool control = InputState::IsKeyDown(VK_CONTROL);
    // Row and column are noted before the handler sees the key, because it may move its own cell
    // and only the difference shows that it did.
    const int before = GetSelectedItem();
    const int columnBefore = m_handler ? m_handler->GetCurrentCell().column : -1;
    // The handler goes first: a handler with its own cell cursor answers the
    // row it moved to, and the table follows it.
    const int answered = m_handler ? m_handler->OnKeyWithModifiers(
                                         static_cast<int>(key), (shift ? MK_SHIFT : 0u) | (control ? MK_CONTROL : 0u))
                                   : before;
    // An answer equal to the old row, or outside the table, means the handler did not move the
    // row, and the table goes on with its own navigation.
    if (answered != before && answered >= 0 && answered < GetRowCount()) {
        SelectByUser(answered, shift, false);
        return;
    }
    // A cell cursor moved sideways is brought into view, and only so far.
    const bool sideways = key == VK_LEFT || key == VK_RIGHT;
    if (const int column = m_handler ? m_handler->GetCurrentCell().column : -1;
        sideways && column >= 0 && column != columnBefore) {
        EnsureColumnVisible(column);
        return;
    }
    // Left and Right have no target row, so they fall through to scrolling sideways by half the
    // default column width, 40 pixels.
    const int target = NavigationTarget(key, before);
    if (target >= 0)
        SelectByUser(target, shift, false);
    else if (sideways)
        SetHScrollPos(m_hPos + (key == VK_LEFT ? -kDefaultColumnWidth : kDefaultColumnWidth) / 2);
}

// ---- mouse ----

void TableCtrl::OnLButtonDown(unsigned flags, CPoint point)
{
    if (GetFocus() != this)
        SetFocus();
    m_pressPoint = point;
    m_pressMoved = false;
    // The scroll bars are tested first, then column borders, header and rows. Borders have to come
    // before the header, because they lie inside it and would otherwise start a header press.
    if (VBarRect().PtInRect(point)) {
        PressScrollBar(true, point);
        return;
    }
    if (HBarRect().PtInRect(point)) {
        PressScrollBar(false, point);
        return;
    }
    const int border = m_resizing && !m_locked ? ResizeBorderAt(point) : -1;
    if (border >= 0) {
        m_press = Press::Resize;
        m_pressIndex = border;
        m_pressValue = GetColumnWidth(border);
        SetCapture();
        return;
    }
    if (!m_headerHidden && point.y >= 0 && point.y < GetHeaderHeight()) {
        m_press = Press::Header;
        m_pressIndex = ColumnFromX(point.x);
        SetCapture();
        return;
    }
    const int line = LineFromPoint(point);
    const CPoint content = ToContent(point);
    if (line < 0) {
        // A press below the rows, or beside them, clears the selection and reaches the handler as
        // line -1, without starting a press.
        ClearSelection();
        if (m_handler)
            m_handler->OnClick(-1, content);
        return;
    }
    SelectByUser(line, (flags & MK_SHIFT) != 0, (flags & MK_CONTROL) != 0);
    if (m_handler) {
        // The cell is set after the selection, which sets the current row alone. A row the handler
        // refuses to have selected is still reported as clicked.
        m_handler->SetCurrentCell(m_handler->HitTest(content.x, content.y).column, line);
        m_handler->OnClick(line, content);
    }
    m_press = Press::Rows;
    m_pressIndex = line;
    SetCapture();
}

void TableCtrl::PressScrollBar(bool vertical, CPoint point)
{
    int start = 0;
    int length = 0;
    Thumb(vertical, start, length);
    const CRect bar = vertical ? VBarRect() : HBarRect();
    const int along = vertical ? point.y - bar.top : point.x - bar.left;
    if (along >= start && along < start + length) {
        m_press = vertical ? Press::VThumb : Press::HThumb;
        // The scroll position at the press is kept, and OnMouseMove adds the whole distance moved
        // to it.
        m_pressValue = vertical ? m_vPos : m_hPos;
        SetCapture();
        return;
    }
    // Outside the thumb a press pages towards the mouse.
    const int page = vertical ? GetListCtrlHeight() : GetListRect().Width();
    const int step = along < start ? -page : page;
    if (vertical)
        SetVScrollPos(m_vPos + step);
    else
        SetHScrollPos(m_hPos + step);
}

void TableCtrl::OnMouseMove(unsigned /*flags*/, CPoint point)
{
    const int dx = point.x - m_pressPoint.x;
    const int dy = point.y - m_pressPoint.y;
    // Once set, this stays set until the next press, so a header dragged away and back does not
    // count as a click.
    if (std::abs(dx) >= kDragDistance || std::abs(dy) >= kDragDistance)
        m_pressMoved = true;
    switch (m_press) {
    case Press::Resize: {
        // The width is taken from the one at the press, so small moves add up without error: 100
        // at the press and 30 pixels to the left give 70, unless the minimum is larger.
        const int width = std::max(GetColumnMinWidth(m_pressIndex), m_pressValue + dx);
        if (width != GetColumnWidth(m_pressIndex)) {
            SetColumnWidthByUser(m_pressIndex, width);
            if (m_handler)
                m_handler->OnColumnResize(m_pressIndex, width);
        }
        return;
    }
    case Press::VThumb:
    case Press::HThumb: {
        const bool vertical = m_press == Press::VThumb;
        int start = 0;
        int length = 0;
        Thumb(vertical, start, length);
        const CRect bar = vertical ? VBarRect() : HBarRect();
        const int free = (vertical ? bar.Height() : bar.Width()) - length;
        const int maximum = vertical ? GetVScrollMax() : GetHScrollMax();
        // Turns thumb pixels into content pixels, the reverse of Thumb: with 150 free pixels for a
        // range of 300, moving 10 scrolls by 20. A thumb that fills its track leaves nothing to
        // divide by and does not scroll.
        const int moved = free > 0 ? static_cast<int>(static_cast<long long>(vertical ? dy : dx) * maximum / free) : 0;
        if (vertical)
            SetVScrollPos(m_pressValue + moved);
        else
            SetHScrollPos(m_pressValue + moved);
        return;
    }
    case Press::Rows:
        if (m_pressMoved && m_handler && m_handler->CanDrag(m_pressIndex)) {
            // The press ends before the drag begins, so later mouse moves do not start a second
            // drag from the same press.
            m_press = Press::None;
            ReleaseCapture();
            m_handler->BeginDrag();
        }
        return;
    case Press::Header:
    case Press::None:
        if (m_handler && m_press == Press::None && GetListRect().PtInRect(point))
            m_handler->SetArrowCursor();
        return;
    }
}

void TableCtrl::OnLButtonUp(unsigned /*flags*/, CPoint point)
{
    // The press is copied and cleared before the capture is released. OnCaptureChanged would
    // otherwise still find a resize and report its end, and the handler would hear of it twice.
    const Press press = m_press;
    const int index = m_pressIndex;
    m_press = Press::None;
    if (GetCapture() == this)
        ReleaseCapture();
    if (press == Press::Resize) {
        if (m_handler)
            m_handler->OnColumnResizeEnd();
        return;
    }
    if (press != Press::Header || index < 0)
        return;
    if (!m_pressMoved) {
        OnHeaderClicked(index);
        return;
    }
    if (!m_moving || m_locked)
        return;
    // A header dropped where there is no column goes to the nearest end: first when left of the
    // window, last otherwise.
    int to = ColumnFromX(point.x);
    if (to < 0)
        to = point.x < 0 ? 0 : GetColumnCount() - 1;
    if (to == index)
        return;
    MoveColumn(index, to);
    SendMessage(TCM_COLUMNMOVED, static_cast<WParam>(index), static_cast<LParam>(to));
}

void TableCtrl::OnHeaderClicked(int index)
{
    if (m_handler)
        m_handler->OnHeaderClick(index);
    if (!m_sorting)
        return;
    const int id = GetColumnId(index);
    // A second click on the sorted column turns the direction round, and another column starts
    // ascending. The position is turned into an id first, because sorting goes by id.
    SortBy(id, id == m_sortColumnId ? !m_sortAscending : true);
}

void TableCtrl::OnCaptureChanged(Wnd* newCapture)
{
    // Reached when another window takes the mouse in the middle of a drag. The handler still hears
    // that the resize ended, and the width reached so far stays.
    if (newCapture != this && m_press == Press::Resize && m_handler)
        m_handler->OnColumnResizeEnd();
    if (newCapture != this)
        m_press = Press::None;
}

void TableCtrl::OnLButtonDblClk(unsigned flags, CPoint point)
{
    const int border = m_resizing && !m_locked ? ResizeBorderAt(point) : -1;
    if (border >= 0) {
        // A double click on a border fits the column to its content.
        if (m_handler) {
            // The minimum holds here too: a need of 60 with a minimum of 75 gives 75. The result
            // counts as sized by the user, so automatic fitting leaves the column alone
            // afterwards.
            const int width = std::max(GetColumnMinWidth(border), m_handler->GetColumnWidthNeeded(GetColumnId(border)));
            SetColumnWidthByUser(border, width);
            m_handler->OnColumnResize(border, width);
            m_handler->OnColumnResizeEnd();
        }
        return;
    }
    if (!m_headerHidden && point.y >= 0 && point.y < GetHeaderHeight()) {
        if (m_handler && ColumnFromX(point.x) >= 0)
            m_handler->OnHeaderDoubleClick(ColumnFromX(point.x));
        return;
    }
    // The second press is handled like a first one, so the row is selected and the cell set before
    // OnDoubleClick is called.
    OnLButtonDown(flags, point);
    if (m_handler && LineFromPoint(point) >= 0)
        m_handler->OnDoubleClick();
}

void TableCtrl::OnRButtonUp(unsigned /*flags*/, CPoint point)
{
    // A right click on a selected line keeps the whole selection, so a menu can act on several
    // rows; on another line it selects that one alone. The handler may take the click over by
    // returning true, and then no menu appears.
    const int line = LineFromPoint(point);
    if (line >= 0 && !m_selection.contains(line))
        SelectByUser(line, false, false);
    if (m_handler && m_handler->OnRightClick(line, ToContent(point)))
        return;
    if (!m_menu)
        return;
    CPoint screen = point;
    ClientToScreen(screen);
    m_menu->Show(screen.x, screen.y);
}

bool TableCtrl::OnMouseWheel(unsigned /*flags*/, short delta, CPoint /*point*/)
{
    if (m_handler)
        m_handler->OnMouseWheel(delta);
    // One notch is a delta of 120: turned away from the user, it gives -120 * 3 / 120 = -3, three
    // rows up. The height of the top line serves as the step.
    const int lines = -delta * kWheelLines / WHEEL_DELTA;
    SetVScrollPos(m_vPos + lines * std::max(1, GetItemHeight(GetTopLine())));
    return true;
}

void TableCtrl::OnMouseLeave()
{
    if (m_handler)
        m_handler->OnMouseLeave();
}

void TableCtrl::OnSetFocus(Wnd* /*other*/)
{
    if (m_handler)
        m_handler->SetFocused(true);
    Invalidate(false);
}

void TableCtrl::OnKillFocus(Wnd* /*other*/)
{
    if (m_handler)
        m_handler->SetFocused(false);
    Invalidate(false);
}

// ---- painting ----

bool TableCtrl::OnEraseBkgnd(Graphics& /*graphics*/)
{
    return true; // OnPaint covers every pixel
}

void TableCtrl::OnPaint(Graphics& graphics)
{
    if (m_handler)
        m_handler->OnPaintStart();
    // Fitting comes before growing, as it sets the userWidth that growth starts from.
    if (m_fitPending)
        FitColumnsToContent();
    GrowColumnsToContent(graphics);
    PaintContent(graphics);
    // The rows measure the numbers they show: a column that has to grow for
    // one is painted again at once, so that no frame shows it cut.
    if (GrowColumnsToContent(graphics))
        PaintContent(graphics);
    // If painting has raised the handler's stamp yet again, the next frame deals with it;
    // repeating here could go on without end.
    if (m_handler && m_handler->GetColumnsNeedStamp() != m_grownStamp)
        Invalidate(false);
}

void TableCtrl::PaintContent(Graphics& graphics)
{
    graphics.Save();
    graphics.SetFont(HeaderFont());
    const CRect list = GetListRect();
    if (!m_headerHidden)
        PaintHeader(graphics, GetClientRect().right, m_hPos);
    PaintRows(graphics, list);
    PaintScrollBars(graphics);
    graphics.Restore();
}

std::vector<int> TableCtrl::GetPageStarts(int pageHeight) const
{
    std::vector<int> starts{0};
    const int rowsHeight = pageHeight - GetHeaderHeight();
    int used = 0;
    for (int line = 0; line < GetRowCount(); ++line) {
        const int height = GetItemHeight(line);
        // The test for used above 0 gives a row taller than the page a page of its own instead of
        // an empty page before it. Rows of 40, 40 and 40 with room for 100 give starts 0 and 2. An
        // empty table still has one page, starting at 0.
        if (used > 0 && used + height > rowsHeight) {
            starts.push_back(line);
            used = 0;
        }
        used += height;
    }
    return starts;
}

// Draws the lines from first up to but not including end, so two neighbouring values from
// GetPageStarts describe a page. Scrolling, selection and scroll bars play no part here, and the
// header is repeated on each page.
void TableCtrl::PaintPage(Graphics& graphics, int width, int first, int end)
{
    if (m_handler)
        m_handler->OnPaintStart();
    graphics.Save();
    graphics.SetFont(HeaderFont());
    if (!m_headerHidden)
        PaintHeader(graphics, width, 0);
    const int rowsWidth = std::max(GetTotalColumnsWidth(), width);
    int y = GetHeaderHeight();
    for (int line = std::max(first, 0); line < std::min(end, GetRowCount()); ++line) {
        const int height = GetItemHeight(line);
        if (m_handler)
            m_handler->DrawRow(graphics, line, {0, y, rowsWidth, y + height});
        y += height;
    }
    graphics.Restore();
}

void TableCtrl::PaintHeader(Graphics& graphics, int width, int hPos) const
{
    const int height = ShownHeaderHeight();
    const CRect header{0, 0, width, height};
    // The face is filled before the handler is asked, so a handler that draws its own header finds
    // a clean background.
    graphics.FillSolidRect(header, m_look.headerFace);
    if (m_handler && m_handler->DrawsHeader())
        return;
    graphics.Save();
    graphics.IntersectClipRect(header);
    graphics.SetTextColor(m_look.headerText);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    const Pen line{Pen::Solid, 1, m_look.headerLine};
    int left = -hPos;
    for (int i = 0; i < GetColumnCount() && left < header.right; ++i) {
        const int width = GetColumnWidth(i);
        if (width <= 0)
            continue;
        // Columns scrolled out on the left are passed over but still add to left, or the ones
        // after them would be drawn in the wrong place.
        if (left + width > 0) {
            CRect text{left + 4, 0, left + width - 4, height};
            if (GetColumnId(i) == m_sortColumnId) {
                // The sort mark: a small triangle at the right.
                const int x = text.right - 8;
                const int y = height / 2;
                const CPoint up[] = {{x, y + 2}, {x + 8, y + 2}, {x + 4, y - 2}};
                const CPoint down[] = {{x, y - 2}, {x + 8, y - 2}, {x + 4, y + 2}};
                graphics.FillPolygon(m_sortAscending ? std::span<const CPoint>(up) : std::span<const CPoint>(down),
                                     m_look.headerText);
                // The mark is 8 pixels wide, and 2 more keep the caption's end clear of it.
                text.right -= 10;
            }
            graphics.DrawText(ColumnAt(i)->title, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
            graphics.DrawLine({left + width - 1, 2}, {left + width - 1, height - 2}, line);
        }
        left += width;
    }
    graphics.DrawLine({0, height - 1}, {header.right, height - 1}, line);
    graphics.Restore();
}

void TableCtrl::PaintRows(Graphics& graphics, const CRect& list)
{
    if (list.IsRectEmpty())
        return;
    graphics.Save();
    graphics.IntersectClipRect(list);
    const int rows = GetRowCount();
    // Rows are drawn shifted left by m_hPos, so they have to be that much wider than the list to
    // reach its right edge when the columns are narrow.
    const int width = std::max(GetTotalColumnsWidth(), list.Width() + m_hPos);
    int line = GetTopLine();
    // The top line may be partly scrolled out, which puts y above the list; the clip rectangle
    // keeps it from running into the header.
    int y = list.top + LineTop(line) - m_vPos;
    // Only the lines that reach into the list are drawn.
    for (; line < rows && y < list.bottom; ++line) {
        const int height = GetItemHeight(line);
        const CRect rect{list.left - m_hPos, y, list.left - m_hPos + width, y + height};
        if (m_handler)
            m_handler->DrawRow(graphics, line, rect);
        else
            graphics.FillSolidRect(rect, m_look.window);
        // The selection is laid over the finished row as a translucent colour, so the handler need
        // not draw it.
        if (m_selection.contains(line))
            graphics.FillAlphaRect(rect, m_look.selection, m_look.selectionAlpha);
        y += height;
    }
    // The space below the last row is filled here because OnEraseBkgnd leaves the background
    // alone.
    if (y < list.bottom)
        graphics.FillSolidRect({list.left, std::max(y, list.top), list.right, list.bottom}, m_look.window);
    graphics.Restore();
    // Called after the clip is lifted, so the handler can draw over the finished rows and gets the
    // list's rectangle to keep to.
    if (m_handler)
        m_handler->OnPaintEnd(graphics, list);
}

void TableCtrl::PaintScrollBars(Graphics& graphics) const
{
    for (const bool vertical : {true, false}) {
        const CRect bar = vertical ? VBarRect() : HBarRect();
        if (bar.IsRectEmpty())
            continue;
        graphics.FillSolidRect(bar, m_look.track);
        const int maximum = vertical ? GetVScrollMax() : GetHScrollMax();
        if (maximum <= 0)
            continue; // an always-shown bar with nothing to scroll has no thumb
        int start = 0;
        int length = 0;
        Thumb(vertical, start, length);
        const CRect thumb = vertical ? CRect{bar.left + 3, bar.top + start, bar.right - 3, bar.top + start + length}
                                     : CRect{bar.left + start, bar.top + 3, bar.left + start + length, bar.bottom - 3};
        graphics.FillSolidRect(thumb, m_look.thumb);
    }
    // With both bars shown, the square where they meet belongs to neither and is filled
    // separately.
    if (IsVScrollVisible() && IsHScrollVisible()) {
        const CRect list = GetListRect();
        graphics.FillSolidRect({list.right, list.bottom, list.right + kScrollBarSize, list.bottom + kScrollBarSize},
                               m_look.track);
    }
}
