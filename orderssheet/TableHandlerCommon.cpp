/*
 * Paints one table of the order sheet and handles its focus, keys, column widths and row heights,
 * taking values and change states from the data set. A paint starts with OnPaintStart, which fixes
 * the tick, styles, band limit and font cap; DrawRow then draws each row through ForEachCell, and
 * OnPaintEnd puts the cursor frame on top. Table rows and data rows differ by one where a spacer
 * row exists, so row numbers are converted on the way in and out. Measuring and painting share one
 * style resolver, and m_pass tells which of the two last started a pass on it.
 */
#include "orderssheet/TableHandlerCommon.h"

#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/OSSummaryStyle.h"
#include "orderssheet/OrdersSheetColumnNeeds.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "orderssheet/OrdersSheetStyleEnvironment.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "orderssheet/TableDataSetOrdersSheet.h"
#include "platform/controls/TableCtrl.h"
#include "platform/core/DDBaseDataObject.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/IGlobalSettings.h"
#include "platform/core/PluginBase.h"
#include "platform/core/StyleTextField.h"
#include "platform/ui/CellText.h"
#include "platform/ui/DrawnFontCap.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/Number2String.h"
#include "platform/util/PolishNumber.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <variant>

namespace {

constexpr int kOrdersMode = OrdersSheetTableSettings::kOrdersMode;
// This and the next value are codes in the price cell. GetCellText shows them as letters, and
// GetStripColour treats them as market orders.
constexpr double kPkc = -100.0;
constexpr double kPcr = -20.0;
constexpr unsigned kDefaultHighlightMs = 1000;
// Numbers hold no mnemonics: DT_NOPREFIX lets the text layout be cached.
constexpr unsigned kTextFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr unsigned kPegFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
// Taken off the cell width before a number is shortened: a cell of 60 pixels leaves 55 for the
// text.
constexpr int kFitMargin = 5;
const Pen kDefaultGridPen{Pen::Solid, 1, RGB(192, 192, 192)};

// Columns coloured by their change state.
bool IsNumericKind(int mode, int kind)
{
    // The kinds here are the cells that IsComparedCell compares in the data set. Change both
    // together, or a mark set there has no coloured column here.
    if (mode == kOrdersMode)
        return kind >= 1 && kind <= 4;
    return kind == 1 || kind == 3 || kind == 4;
}

// Columns whose numbers are shortened to the cell's width.
bool IsFittedKind(int mode, int kind)
{
    if (mode == kOrdersMode)
        return kind == 3 || kind == 7;
    return kind == 1 || kind == 3 || kind == 5;
}

// A precision outside 0 to 6 becomes 0 and is not clamped to the nearest limit: 7 gives 0, not 6.
int ValidPrecision(int precision)
{
    return precision >= 0 && precision <= 6 ? precision : 0;
}

// A missing style counts as on, so the grid is still drawn, with the default pen.
bool IsOn(const StyleBase* style, int parameter)
{
    return !style || style->GetValue(parameter) == 1;
}

COLORREF Colour(const StyleBase& style, int parameter)
{
    return static_cast<COLORREF>(style.GetValue(parameter));
}

// The text and background parameters of a cell's change state.
int TextParameter(int state, bool numeric)
{
    // A column that is not numeric stays plain whatever its state. DrawCellBackground adds 1 to
    // the result to get the background, so in the style's numbering each of these text colours
    // must be followed directly by its background colour.
    if (state == 3 || !numeric)
        return StyleTextField::TextColor;
    return state == 1 ? StyleTextField::RiseTextColor
           : state == 2 ? StyleTextField::FallTextColor
                        : StyleTextField::NewTextColor;
}

// A thin solid grid line is a one-pixel fill, which a table of a thousand
// cells draws much faster than a stroked line; other pens are stroked.
void DrawGridLine(Graphics& dc, CPoint from, CPoint to, const Pen& pen)
{
    if (pen.style != Pen::Solid || pen.width > 1) {
        dc.DrawLine(from, to, pen);
        return;
    }
    // The end point is exclusive and a side without extent is widened to one pixel: a line from
    // (10, 0) to (10, 20) fills x 10 to 11 and y 0 to 20.
    dc.FillSolidRect({from.x, from.y, std::max(to.x, from.x + 1), std::max(to.y, from.y + 1)}, pen.color);
}

} // namespace

// The container is kept by reference and must outlive the handler. The clock is the one that
// stamps the change marks, so that IsFlashOver subtracts ticks of the same origin.
TableHandlerCommon::TableHandlerCommon(IOrdersSheetTableContainer& container)
    : m_resolver(*container.GetSettings()), m_container(container), m_clock(&TableDataSetOrdersSheet::TickNow)
{
}

TableHandlerCommon::~TableHandlerCommon() = default;

// The signed difference survives the wrap of the tick: from 4294967290 to 10 it is 16. A mark
// newer than the paint's tick gives a negative value and is not over. The comparison in 64 bits
// keeps a very large highlight time positive. At exactly the highlight time the flash still shows.
bool TableHandlerCommon::IsFlashOver(std::uint32_t lastUpdate, std::uint32_t highlightMs, std::uint32_t now)
{
    const auto elapsed = static_cast<std::int32_t>(now - lastUpdate);
    return static_cast<std::int64_t>(elapsed) > static_cast<std::int64_t>(highlightMs);
}

void TableHandlerCommon::SetDataSet(TableDataSetOrdersSheet* dataSet)
{
    // The alert reporter is built around one data set, so it is dropped when another one is set;
    // BeginDrag creates the next when it is needed.
    if (dataSet != m_dataSet)
        m_reporter.reset();
    m_dataSet = dataSet;
}

OrdersSheetSettings& TableHandlerCommon::Settings() const
{
    return *m_container.GetSettings();
}

OrdersSheetTableSettings& TableHandlerCommon::TableSettings() const
{
    return *m_container.GetTableSettings();
}

int TableHandlerCommon::Mode() const
{
    return TableSettings().GetMode();
}

int TableHandlerCommon::Side() const
{
    return m_dataSet ? m_dataSet->GetKind() : 0;
}

// A sell table has an extra table row 0 that pushes its orders down to the bottom edge. Wherever
// this holds, table row r shows data row r - 1.
bool TableHandlerCommon::HasSpacerRow() const
{
    return m_dataSet && m_dataSet->GetKind() == 0 && !IsCurrentValueTable();
}

int TableHandlerCommon::TableRowCount() const
{
    return m_view ? m_view->GetItemCount() : 0;
}

// Counts the rows of the snapshot published now, without the spacer. It can differ from
// TableRowCount until the view has followed the new snapshot, which is why DrawRow checks against
// it.
int TableHandlerCommon::DataRowCount() const
{
    return m_dataSet ? m_dataSet->GetSnapshot()->Layout(Mode()).GetRowCount() : 0;
}

COLORREF TableHandlerCommon::ThemeColour(int index) const
{
    const IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? static_cast<COLORREF>(mediator->GetThemeColor(index)) : RGB(255, 255, 255);
}

const StyleOrdersSheet* TableHandlerCommon::SheetStyle()
{
    // Null before the first OnPaintStart has set the style, or when the style is of another type.
    // Callers then fall back to fixed colours.
    return dynamic_cast<const StyleOrdersSheet*>(m_sheetStyle.get());
}

void TableHandlerCommon::SetTable(ITableView* view)
{
    m_view = view;
}

// The cursor frame depends on m_focused, so a change of it asks for a repaint.
void TableHandlerCommon::SetWindowActive(bool active)
{
    m_focused = active;
    m_needsRedraw = true;
}

void TableHandlerCommon::SetFocused(bool focused)
{
    m_needsRedraw = true;
    m_focused = focused;
}

// ---- focus ----

void TableHandlerCommon::SetFocusedCell(int row, int column)
{
    if (row == -1) {
        m_focusedRow = -1;
        m_focusedColumn = -1;
        m_focusedKey.clear();
        return;
    }
    // The current-value row has no key to follow.
    m_focusedKey = m_dataSet && MapRow(row) >= 0 ? m_dataSet->GetRowKey(row, Mode()) : std::wstring();
    m_focusedRow = row;
    m_focusedColumn = column;
}

// Moves the focus to wherever the focused order now stands after the rows have shifted. If the key
// is gone, the row number and the key stay as they were, so a later call can still find an order
// that comes back.
void TableHandlerCommon::RestoreFocusedRow()
{
    if (m_focusedRow < 0 || m_focusedKey.empty() || !m_dataSet)
        return;
    const int mode = Mode();
    const int found = m_dataSet->GetRowIdxForRowKey(m_focusedKey, mode);
    if (found < 0)
        return;
    // The index found is an element, which a buy table shows upside down: with 10 rows, element 9
    // is row 0.
    m_focusedRow = m_dataSet->GetKind() == 1 ? DataRowCount() - 1 - found : found;
}

// Moves the cursor by one cell and returns the focused row as a table row, with the spacer counted
// in. Keys it does not handle, and all keys while the cursor is switched off, give 0.
int TableHandlerCommon::OnKey(int key)
{
    if (!m_view || !Settings().cursorVisibility)
        return 0;
    const int columns = m_view->GetColumnCount();
    // The last data row: a sell table with 11 table rows has the spacer and data rows 0 to 9, so
    // this gives 9.
    const int lastRow = TableRowCount() - (HasSpacerRow() ? 2 : 1);
    int row = m_focusedRow;
    int column = m_focusedColumn;
    // Hidden columns are stepped over: the cursor never sits where it
    // cannot be seen.
    const auto step = [&](int from, int direction) {
        // With widths 50, 0 and 40, a step right from position 0 lands on 2. When no visible
        // column follows, the cursor stays where it is.
        for (int next = from + direction; next >= 0 && next < columns; next += direction)
            if (m_view->GetColumnWidth(next) > 0)
                return next;
        return from;
    };
    switch (static_cast<unsigned>(key)) {
    case VK_LEFT:
        column = step(column, -1);
        break;
    case VK_RIGHT:
        column = step(column, 1);
        break;
    case VK_UP:
        if (row > 0)
            --row;
        break;
    case VK_DOWN:
        if (row < lastRow)
            ++row;
        break;
    default:
        return 0;
    }
    if (row != m_focusedRow || column != m_focusedColumn) {
        SetFocusedCell(row, column);
        SetNeedsRedraw();
    }
    return HasSpacerRow() ? m_focusedRow + 1 : m_focusedRow;
}

void TableHandlerCommon::OnClick(int row, CPoint point)
{
    m_focused = true;
    SetNeedsRedraw();
    if (row == -1 || !m_view) {
        SetFocusedCell(-1, -1);
        return;
    }
    m_container.ClearPartnerSelection();
    // A click on the spacer gives data row -1, for which SetFocusedCell clears the focus.
    const int dataRow = HasSpacerRow() ? row - 1 : row;
    int right = 0;
    for (int position = 0; position < m_view->GetColumnCount(); ++position) {
        right += m_view->GetColumnWidth(position);
        // The right edge belongs to the next column: with widths 50 and 40, x = 49 picks position
        // 0 and x = 50 picks position 1. A click beyond the last column falls out of the loop and
        // clears the focus.
        if (point.x < right) {
            SetFocusedCell(dataRow, position);
            return;
        }
    }
    SetFocusedCell(-1, -1);
}

// ---- columns and drag ----

int TableHandlerCommon::GetColumnWidthNeeded(int position)
{
    const int need = m_container.GetColumnNeeds().Need(position, TextMargins());
    // The last column's cells end where the row's strip begins.
    return need > 0 && position == LastShownPosition() ? need + kStripWidth : need;
}

unsigned TableHandlerCommon::GetColumnsNeedStamp()
{
    return m_container.GetColumnNeeds().GetStamp();
}

int TableHandlerCommon::TextMargins()
{
    return 2 * TableSettings().GetTextMargin();
}

void TableHandlerCommon::OnColumnResize(int column, int width)
{
    // Set first, because GetCellText reads the marker and stops shortening the numbers of this
    // column while its width is being dragged.
    m_resizeMarker = column;
    m_container.GetColumnNeeds().SetUserWidth(column, width, TextMargins());
    m_container.SyncPartnerColumnWidth(column, width);
    m_container.SetColumnWidth(column, width);
}

void TableHandlerCommon::OnColumnResizeEnd()
{
    if (m_resizeMarker == kNoResize)
        return;
    // The marker is copied and cleared before the redraw, so the cells are painted with shortened
    // numbers again. The copy then decides whether the window is fitted to its columns, which a
    // resize of the window itself skips.
    const int marker = m_resizeMarker;
    m_resizeMarker = kNoResize;
    m_container.ClearResizeMarker();
    m_container.Redraw(false);
    if (marker != kWindowResize)
        m_container.FitWindowToColumns();
}

void TableHandlerCommon::OnScroll()
{
    // A scroll position can be read from a TableCtrl only; with another kind of view, or none,
    // nothing is scrolled.
    if (const auto* table = dynamic_cast<const TableCtrl*>(m_view))
        m_container.ScrollColumnsTo(table->GetHScrollPos(), true);
}

bool TableHandlerCommon::CanDrag(int /*row*/)
{
    return true;
}

// Offers the focused cell as an alert argument when its column has one. Without a focused column,
// a data set or an argument for that kind, the owner is notified without a cell.
void TableHandlerCommon::BeginDrag()
{
    if (m_focusedColumn >= 0 && m_dataSet) {
        if (!m_reporter)
            m_reporter = std::make_shared<OSAlertReporter>(&TableSettings(), m_dataSet);
        const int mode = Mode();
        const int kind = TableSettings().GetColumnAt(mode, m_focusedColumn).GetKind();
        const auto argument =
            mode == kOrdersMode ? m_reporter->SetupOrdersArgument(kind) : m_reporter->SetupOffersArgument(kind);
        if (argument) {
            DDBaseDataObject cell;
            cell.SetupAlertArg(argument->moduleName, static_cast<unsigned>(argument->id), argument->name,
                               argument->description);
            m_container.NotifyOwnerOfCellDrag(cell);
            return;
        }
    }
    m_container.NotifyOwner();
}

// ---- layout and heights ----

void TableHandlerCommon::OnLayout()
{
    FillSpacerRow();
}

// Gives the spacer the height that the other rows leave free. With a list of 400 pixels and items
// of 320, 20 of them the spacer's, the rows take 300 and the spacer becomes 100. When the rows
// alone fill the list, it becomes 0.
void TableHandlerCommon::FillSpacerRow()
{
    if (!m_view || !HasSpacerRow() || TableRowCount() < 2)
        return;
    const int list = m_view->GetListCtrlHeight();
    if (list <= 0)
        return;
    const int rows = m_view->GetAllItemsHeight() - m_view->GetItemHeight(0);
    m_view->SetItemHeight(0, std::max(0, list - rows));
    // The spacer changes the total height of the items, so the scroll bar is brought up to date
    // after it.
    m_view->UpdateVScroll();
}

int TableHandlerCommon::GetRowHeight(int row)
{
    // The spacer's height is the one FillSpacerRow sets.
    if (HasSpacerRow() && row == 0)
        return 0;
    if (IsCurrentValueTable() && !Settings().rowCurrValueVisibility)
        return 0;
    return ResolveRowHeight(HasSpacerRow() ? row - 1 : MapRow(row));
}

int TableHandlerCommon::TextLineHeight(const StyleBase& style, int cap)
{
    // The text height is the characters' height; a line of them is taller
    // (the font's line spacing), and a row lower than that cuts the digits.
    const auto object = style.GetGdiObject(StyleTextField::FontParam);
    const Font* font = object ? std::get_if<Font>(&*object) : nullptr;
    const int characters = style.GetValue(StyleTextField::TextHeight);
    if (!font)
        return characters;
    // A font the panes cap has the characters of its drawn size.
    const Font drawn = DrawnFontCap::Capped(*font, cap);
    // If the cap has shrunk the font, the style's text height no longer holds: 20 with a drawn
    // font of height -14 counts as 14. The sign is dropped because a font height may be negative,
    // which in GDI means character height.
    const int shown = drawn == *font ? characters : std::min(characters, std::abs(drawn.height));
    return std::max(shown, FixedPitchGraphics::LineHeight(drawn));
}

// Takes the tallest text line among the row's cells plus 2 pixels, but no less than kMinRowHeight.
// Data row -1 has no key and is resolved with an empty one.
int TableHandlerCommon::ResolveRowHeight(int dataRow)
{
    if (!m_dataSet || !m_view)
        return kMinRowHeight;
    const int mode = Mode();
    // The resolver begins a new pass when work turns from painting to measuring. Further rows
    // measured in a row share that pass.
    if (m_pass != Pass::Measure) {
        m_resolver.BeginPass();
        m_pass = Pass::Measure;
    }
    const std::wstring key = dataRow >= 0 ? m_dataSet->GetRowKey(dataRow, mode) : std::wstring();
    // A sell table counts its stripes from the bottom: with 11 table rows, data row 9 gives 2, and
    // after one more row on top, data row 10 of 12 gives 2 again. The best price thus keeps its
    // stripe. DrawRow must use the same formula, or heights and colours would come from different
    // styles.
    const int parity = HasSpacerRow() ? TableRowCount() - dataRow : dataRow;
    int height = kMinRowHeight;
    OrdersSheetTableSettings& table = TableSettings();
    const int positions = std::min(m_view->GetColumnCount(), table.GetDisplayColumnCount(mode));
    for (int position = 0; position < positions; ++position) {
        const auto style = m_resolver.ResolveCell(mode, position, Side(), parity, key, true);
        if (style)
            height = std::max(height, TextLineHeight(*style, m_fontCap) + 2);
    }
    return height;
}

// ---- painting ----

void TableHandlerCommon::OnPaintStart()
{
    m_needsRedraw = false;
    m_pass = Pass::None;
    // One tick serves the whole paint, so its rows are judged against the same moment.
    m_paintTick = m_clock();
    const IAppMediator* mediator = PluginBase::GetAppMediator();
    const IGlobalSettings* globals = mediator ? mediator->GetGlobalSettings() : nullptr;
    m_highlightMs = globals ? globals->GetCellValueChangeHighlightTime() : kDefaultHighlightMs;
    OrdersSheetSettings& settings = Settings();
    // Held in a member for the paint, because DrawRow, GetStripColour and OnPaintEnd use it after
    // this method has returned.
    m_sheetStyle = settings.GetStyleOrDefault();
    m_gridStyle = OrdersSheetStyleEnvironment::IsStyleEditMode() ? settings.GetOriginStyleOrDefault() : m_sheetStyle;
    // A limit of 0.0 means no band, and GetStripColour then gives ordinary prices the neutral
    // colour.
    m_bandLimit = m_dataSet ? m_container.GetSummaryValues().bandLimit : 0.0;
    // The font selected in the drawing surface is not known at the start of a paint, so the first
    // SelectFont must set one even if it equals the last paint's.
    m_passFontSet = false;
    // Panes of another height cap the fonts otherwise: the rows and the
    // columns are measured again.
    if (const int cap = m_container.GetFontCap(); std::exchange(m_fontCap, cap) != cap) {
        // By now m_fontCap already holds the new cap, which ResolveRowHeight needs when the rows
        // are measured again.
        m_container.GetColumnNeeds().Clear();
        m_container.UpdateRowHeights();
    }
}

// Clears the marks of a row whose highlight time has passed. A younger mark sets m_needsRedraw
// instead, since without another paint nothing would come back here to end the flash. The caller
// must have checked that there is a data set.
void TableHandlerCommon::FlashBookkeeping(int dataRow)
{
    const int mode = Mode();
    if (!m_dataSet->HasRowAnyChangesValues(dataRow, mode))
        return;
    if (IsFlashOver(m_dataSet->GetRowTimeLastUpdate(dataRow, mode), m_highlightMs, m_paintTick))
        m_dataSet->ResetRowChanges(dataRow, mode);
    else
        m_needsRedraw = true;
}

int TableHandlerCommon::DrawRow(Graphics& dc, int row, const CRect& rect)
{
    if (!m_view || !m_dataSet || TableRowCount() == 0) {
        FillBlankRow(dc, rect);
        return 0;
    }
    if (HasSpacerRow() && row == 0) {
        // The room above a short sell side is the table's empty room, as
        // below a short buy side: the theme colour made it a dark band.
        const TableCtrl* table = m_container.GetTableCtrl();
        dc.FillSolidRect(rect, table ? table->GetLook().window : ThemeColour(kSpacerThemeColour));
        return rect.Height();
    }
    const int dataRow = HasSpacerRow() ? row - 1 : row;
    // A line the shown snapshot no longer has: the rows follow it next refresh.
    if (dataRow >= DataRowCount()) {
        FillBlankRow(dc, rect);
        return rect.Height();
    }
    // Comes before the states are read for drawing, so a mark that has just run out is not painted
    // once more.
    FlashBookkeeping(dataRow);
    // OnPaintStart set the pass to None, so the first data row of each paint begins a new pass and
    // the following rows share it.
    if (m_pass != Pass::Paint) {
        m_resolver.BeginPass();
        m_pass = Pass::Paint;
    }
    const bool highlight = IsRowHighlighted(dataRow);
    const int mode = Mode();
    const std::wstring key = m_dataSet->GetRowKey(dataRow, mode);
    const int parity = HasSpacerRow() ? TableRowCount() - dataRow : dataRow;
    // The cells end kStripWidth short of the right edge, and the returned edge is where the strip
    // starts. A result of -1 means that no cell was drawn, and the row is left blank.
    const int stripLeft = ForEachCell(dataRow, rect, kStripWidth, [&](const CellPlace& cell) {
        const auto style = m_resolver.ResolveCell(mode, cell.position, Side(), parity, key, false);
        DrawCell(dc, dataRow, cell, style.get(), highlight);
    });
    if (stripLeft < 0)
        FillBlankRow(dc, rect);
    else if (stripLeft < rect.right)
        dc.FillSolidRect({stripLeft, rect.top, rect.right, rect.bottom}, GetStripColour(dataRow));
    return rect.Height();
}

void TableHandlerCommon::FillBlankRow(Graphics& dc, const CRect& rect) const
{
    dc.FillSolidRect(rect, SummaryStyleColor(m_container.GetSettings(), OSSummaryColor::PanelBkg, RGB(100, 100, 100)));
}

// In orders mode a column of kind 2 is not drawn even when its settings call it visible. The view
// must be set, as its width is asked for without a check.
bool TableHandlerCommon::IsShown(int position) const
{
    const int mode = Mode();
    const OrdersSheetColumnProperties& column = TableSettings().GetColumnAt(mode, position);
    return column.IsVisible() && !(mode == kOrdersMode && column.GetKind() == 2) && m_view->GetColumnWidth(position) > 0;
}

int TableHandlerCommon::LastShownPosition() const
{
    if (!m_view)
        return -1;
    // The smaller of the two counts is used, so neither the view nor the settings is asked for a
    // position it does not have.
    const int positions = std::min(m_view->GetColumnCount(), TableSettings().GetDisplayColumnCount(Mode()));
    for (int position = positions - 1; position >= 0; --position)
        if (IsShown(position))
            return position;
    return -1;
}

// Walks the shown columns from left to right, passes each cell's place to the callback and returns
// the right edge of the last one, or -1 if there was none. When the columns run past the row, that
// edge is rect.right, and DrawRow finds no room for a strip.
int TableHandlerCommon::ForEachCell(int dataRow, const CRect& rect, int lastInset,
                                    const std::function<void(const CellPlace&)>& paint)
{
    const int mode = Mode();
    OrdersSheetTableSettings& table = TableSettings();
    const int last = LastShownPosition();
    // The current-value table has its focus on row 0 while its row is drawn as data row -1, so the
    // two numbers cannot be compared there.
    const bool focusedRow = IsCurrentValueTable() ? m_focusedRow == 0 : m_focusedRow == dataRow;
    int x = rect.left;
    int end = -1;
    for (int position = 0; position <= last; ++position) {
        if (!IsShown(position))
            continue;
        if (x >= rect.right)
            break;
        const int width = m_view->GetColumnWidth(position);
        CRect cell{x, rect.top, x + width, rect.bottom};
        x += width;
        // The last cell is stretched or cut to end at the inset: in a row from 0 to 200 with
        // widths 80 and 90 and an inset of 4, the cells are 0 to 80 and 80 to 196. The maximum
        // keeps its width from becoming negative in a very narrow row.
        cell.right = position == last ? std::max(cell.left, rect.right - lastInset) : std::min(cell.right, rect.right);
        // Only remembered here. The frame is drawn in OnPaintEnd, because cells painted later
        // would cover parts of it.
        if (focusedRow && position == m_focusedColumn)
            m_cursorRect = cell;
        paint({&table.GetColumnAt(mode, position), position, cell});
        end = cell.right;
    }
    return end;
}

void TableHandlerCommon::DrawCell(Graphics& dc, int dataRow, const CellPlace& cell, const StyleBase* style,
                                  bool highlight)
{
    const int mode = Mode();
    const int kind = cell.column->GetKind();
    bool numeric = IsNumericKind(mode, kind);
    // A current-value row without a value is plain.
    if (dataRow == -1 && m_dataSet->GetCellValue(-1, kind, TableSettings()) == MatrixDataBufor::kNoValue)
        numeric = false;
    // Read once for both calls below, so the background and the text of a cell show the same
    // state.
    const int state = m_dataSet->GetCellState(dataRow, kind, mode);
    DrawCellBackground(dc, dataRow, cell, style, highlight, state, numeric);
    DrawCellText(dc, dataRow, cell, style, state, numeric);
}

void TableHandlerCommon::DrawCellBackground(Graphics& dc, int dataRow, const CellPlace& cell, const StyleBase* style,
                                            bool highlight, int state, bool numeric)
{
    const StyleBase* grid = m_gridStyle.get();
    const bool vertical = IsOn(grid, StyleOrdersSheet::VGridVisible);
    const bool horizontal = IsOn(grid, StyleOrdersSheet::HGridVisible);
    Pen pen = kDefaultGridPen;
    if (grid)
        if (const auto object = grid->GetGdiObject(StyleOrdersSheet::GridPen))
            if (const Pen* gridPen = std::get_if<Pen>(&*object))
                pen = *gridPen;

    COLORREF fill = kNoStyleFill;
    if (style) {
        // Whole rows: a changed row takes the highlight colour, a new order
        // its own background, as its text takes the new order's colour.
        if (grid && grid->GetValue(StyleOrdersSheet::HighLight) == 1)
            fill = !highlight                           ? Colour(*style, StyleTextField::BkColor)
                   : state == MatrixDataBufor::kNewRow ? Colour(*style, StyleTextField::NewBkColor)
                                                       : Colour(*grid, StyleOrdersSheet::HighLightColor);
        else
            fill = Colour(*style, TextParameter(state, numeric) + 1);
    }
    const CRect& r = cell.rect;
    // The fill comes first, as the grid lines lie inside the cell's rectangle and would be painted
    // over.
    dc.FillSolidRect(r, fill);

    const bool currentValueRow = dataRow == -1;
    if (horizontal && !currentValueRow)
        DrawGridLine(dc, {r.left, r.bottom - 1}, {r.right, r.bottom - 1}, pen);
    // The current-value row has vertical lines only round the cell that shows a value. For a cell
    // from 80 to 160 they stand at x 79 and 159, the first being where the neighbour's right line
    // would be.
    if (!vertical || (currentValueRow && !numeric))
        return;
    if (currentValueRow)
        DrawGridLine(dc, {r.left - 1, r.top}, {r.left - 1, r.bottom}, pen);
    DrawGridLine(dc, {r.right - 1, r.top}, {r.right - 1, r.bottom}, pen);
}

// Sets the font only when it differs from the one this paint selected last, as neighbouring cells
// often share it. Without a style or a font in it, the previous font stays selected.
void TableHandlerCommon::SelectFont(Graphics& dc, const StyleBase* style)
{
    if (!style)
        return;
    const auto object = style->GetGdiObject(StyleTextField::FontParam);
    const Font* chosen = object ? std::get_if<Font>(&*object) : nullptr;
    if (!chosen)
        return;
    const Font font = DrawnFontCap::Capped(*chosen, m_fontCap);
    if (m_passFontSet && font == m_passFont)
        return;
    dc.SetFont(font);
    m_passFont = font;
    m_passFontSet = true;
}

void TableHandlerCommon::DrawCellText(Graphics& dc, int dataRow, const CellPlace& cell, const StyleBase* style,
                                      int state, bool numeric)
{
    // The font must be selected before the text is made, because GetCellText measures with it to
    // shorten numbers.
    SelectFont(dc, style);
    const std::wstring text = GetCellText(*cell.column, dataRow, cell.position, dc, cell.rect.Width());
    const bool peg = Mode() == kOrdersMode && cell.column->GetKind() == 1 && !IsCurrentValueTable() &&
                     m_dataSet->GetIfRowIsPEGOrder(dataRow, Mode());
    // A PEG order may have no number to show and still needs its label, so an empty text alone
    // does not end the drawing.
    if (text.empty() && !peg)
        return;
    dc.SetTextColor(style ? Colour(*style, TextParameter(state, numeric)) : RGB(0, 0, 0));
    dc.SetBkMode(Graphics::BkMode::Transparent);
    CRect rect = cell.rect;
    rect.right -= TableSettings().GetTextMargin();
    if (!text.empty()) {
        const bool whole = CellText::Draw(dc, text, rect, kTextFormat);
        MeasureNumber(dc, cell, text, whole);
    }
    if (peg) {
        // The label is drawn left-aligned in the same cell in which the number stands at the
        // right.
        CRect left = cell.rect;
        left.right -= TableSettings().GetTextMargin();
        dc.DrawText(L"PEG", left, kPegFormat);
    }
}

void TableHandlerCommon::MeasureNumber(Graphics& dc, const CellPlace& cell, const std::wstring& text, bool whole)
{
    // Numbers shortened to their cell's width fit it already.
    if (IsFittedKind(Mode(), cell.column->GetKind()) || !m_passFontSet)
        return;
    // The measured widths feed the column needs that GetColumnWidthNeeded reports. Numbers of a
    // length already measured in the same font are skipped unless they were cut, which saves
    // measuring text for each cell.
    ColumnNumberWidths& numbers = m_container.GetColumnNeeds().Numbers();
    // Height and weight are packed into one key: height 12 and weight 700 give 12 * 65536 + 700 =
    // 787132. The absolute value makes -12 and 12 the same font size.
    const auto fontKey = static_cast<std::uintptr_t>(std::abs(m_passFont.height)) << 16 |
                         static_cast<std::uintptr_t>(m_passFont.weight);
    // A number its cell cuts is measured too: one of a length measured may
    // still be wider ("12,34" after "-1,23").
    if (!whole || numbers.IsNew(cell.position, fontKey, text))
        numbers.Take(cell.position, fontKey, text, dc.GetTextExtent(text).cx);
}

// Picks the text in steps: special text columns first, then missing values, then the two price
// codes, and only then a formatted number. The codes must be caught before formatting, or they
// would show as negative prices.
std::wstring TableHandlerCommon::GetCellText(const OrdersSheetColumnProperties& column, int dataRow, int position,
                                             Graphics& dc, int width)
{
    if (!m_dataSet)
        return {};
    const int mode = Mode();
    const int kind = column.GetKind();
    if (mode == kOrdersMode && (kind == 5 || kind == 6))
        return dataRow == -1 ? std::wstring() : m_dataSet->GetCellSpecialValue(dataRow, kind, mode);
    const double value = m_dataSet->GetCellValue(dataRow, kind, TableSettings());
    if (value == MatrixDataBufor::kNoValue)
        return {};
    if (value == kPkc)
        return L"PKC";
    if (value == kPcr)
        return L"PCR";
    // The pair holds the minimal precision first and the full precision second, while
    // Number2String takes them the other way round.
    const auto [first, second] = TableSettings().GetPrecisions(kind, mode);
    const int precision = ValidPrecision(second);
    const int minimal = ValidPrecision(first);
    // During a resize the number is formatted in full, and the ellipsis flag of the drawing cuts
    // it if the cell is too narrow.
    const bool resizing = m_resizeMarker == position || m_resizeMarker == kWindowResize;
    std::wstring text;
    if (IsFittedKind(mode, kind) && !resizing) {
        const auto measure = [&dc](const std::wstring& shown) { return dc.GetTextExtent(shown).cx; };
        text = Number2String(L"%s", measure, width - kFitMargin, value, precision, minimal).GetText();
    } else {
        text = Number2String(L"%s", value, precision, minimal).GetText();
    }
    text = PolishNumber::FromPointText(std::move(text));
    // Only the current-value row has kind 2. Its price is put in brackets when the tko flag is
    // set, so 12,34 becomes [12,34].
    if (m_dataSet->GetCellKind(dataRow) == 2) {
        // Copying the shared pointer keeps the row alive while its flag is read, even if a new
        // snapshot is published meanwhile.
        const auto current = m_dataSet->GetSnapshot()->currentValue;
        if (current && current->tko)
            return L"[" + text + L"]";
    }
    return text;
}

COLORREF TableHandlerCommon::GetStripColour(int dataRow)
{
    // This is the bottom data row of a sell table: with 11 table rows it is data row 9. It takes
    // the theme colour whatever its price.
    if (HasSpacerRow() && dataRow == TableRowCount() - 2)
        return ThemeColour(kSpacerThemeColour);
    const StyleOrdersSheet* style = SheetStyle();
    const COLORREF neutral = style ? Colour(*style, 22) : kNoStyleNeutral;
    const double price = m_dataSet->GetCellValue(dataRow, Mode() == kOrdersMode ? 1 : 2, TableSettings());
    const bool market = price == kPcr || price == kPkc;
    if (!market && m_bandLimit == 0.0)
        return neutral;
    const bool buy = Side() == 1;
    // With a limit of 9.80, a buy price of 9.85 is inside and 9.75 is outside; for a sell table it
    // is the reverse. A price equal to the limit is inside, and market orders are inside even when
    // there is no limit.
    const bool inside = market || (buy ? price >= m_bandLimit : price <= m_bandLimit);
    if (!inside)
        return neutral;
    return style ? Colour(*style, buy ? 21 : 20) : kNoStyleBand;
}

// One changed numeric column is enough to highlight the whole row. The grid style must have the
// highlight switched on, otherwise DrawCellBackground colours the cells one by one.
bool TableHandlerCommon::IsRowHighlighted(int dataRow)
{
    if (!m_gridStyle || m_gridStyle->GetValue(StyleOrdersSheet::HighLight) != 1 || !m_dataSet || !m_view)
        return false;
    const int mode = Mode();
    OrdersSheetTableSettings& table = TableSettings();
    const int positions = std::min(m_view->GetColumnCount(), table.GetDisplayColumnCount(mode));
    for (int position = 0; position < positions; ++position) {
        const int kind = table.GetColumnAt(mode, position).GetKind();
        if (IsNumericKind(mode, kind) && m_dataSet->GetCellState(dataRow, kind, mode) != 3)
            return true;
    }
    return false;
}

void TableHandlerCommon::OnPaintEnd(Graphics& dc, const CRect& rect)
{
    const StyleOrdersSheet* style = SheetStyle();
    // A bar two pixels high along the bottom edge of a sell table, painted over the rows while the
    // owner's flag is set.
    if (HasSpacerRow() && m_container.IsOwnerFlagSet())
        dc.FillSolidRect({rect.left, rect.bottom - 2, rect.right, rect.bottom},
                         style ? Colour(*style, 12) : kNoStyleNeutral);
    if (m_focused && !m_cursorRect.IsRectEmpty() && Settings().cursorVisibility) {
        const Pen pen{Pen::Solid, 2, style ? Colour(*style, StyleOrdersSheet::CursorColor) : kNoStyleCursor};
        const CRect& r = m_cursorRect;
        dc.DrawLine({r.left, r.top}, {r.right, r.top}, pen);
        dc.DrawLine({r.right, r.top}, {r.right, r.bottom}, pen);
        dc.DrawLine({r.right, r.bottom}, {r.left, r.bottom}, pen);
        dc.DrawLine({r.left, r.bottom}, {r.left, r.top}, pen);
    }
    // Emptied after each paint, because ForEachCell fills it only when the focused cell is
    // painted. Otherwise a cell scrolled out of view would leave its frame at the old place.
    m_cursorRect = {};
}
