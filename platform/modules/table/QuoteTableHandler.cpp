/*
 * Paints and steers a table of instruments: a table line is turned into an instrument id, a column
 * id into a field, and the model is asked for that field's text, value, trend and flash.
 * OnPaintStart has to run before rows are drawn, since it settles the fonts and the line height
 * that DrawRow, GetRowHeight and the offer-line boxes share. DrawRow and NameLineOf both walk a
 * row through ForEachCell, so painting and click testing agree on merged columns. Keys are offered
 * to the window first; selections, sorts, column resizes and drags are passed on to it.
 */
#include "platform/modules/table/QuoteTableHandler.h"

#include "platform/controls/ITableView.h"
#include "platform/modules/table/QuoteTableModel.h"
#include "platform/modules/table/TableDisplayDefaults.h"
#include "platform/modules/table/TableFieldType.h"
#include "platform/modules/table/TableSettings.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/ui/CellText.h"
#include "platform/ui/ColorMix.h"
#include "platform/ui/DrawnFontCap.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Pen.h"
#include "platform/ui/VirtualKeys.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include <algorithm>

namespace {

using Trend = QuoteTableModel::Trend;
constexpr std::uint32_t kStyle = TableDisplayParams::kStyleValue;
// How far a gradient highlight's bottom goes towards the background.
constexpr double kGradientSoftening = 0.6;

// A part's own colour wins unless it holds kStyle, the mark for "not set"; then the style's colour
// comes through.
COLORREF Pick(std::uint32_t set, COLORREF fallback)
{
    return set == kStyle ? fallback : static_cast<COLORREF>(set);
}

// Fields whose colour follows the instrument's change.
bool FollowsTrend(int field)
{
    return field == TableFieldType::kChangePercent || field == 2 /* price */;
}

// A field's font made `steps` points larger (smaller when negative), bold
// when asked, as the table's height lets it be drawn (`cap`).
Font FontOf(const Font& base, int steps, bool bold, int cap)
{
    // The steps are added before the cap is applied, so a field enlarged by its settings still
    // stays within what the table's height allows. Capping first would let the steps go past it.
    Font font = DrawnFontCap::Capped(TableDisplayParams::Stepped(base, steps), cap);
    if (bold)
        font.weight = Font::Bold;
    return font;
}

} // namespace

QuoteTableHandler::QuoteTableHandler(TableWnd& window)
    : m_window(window)
{
}

unsigned QuoteTableHandler::InstrumentAt(int line)
{
    ITableView* view = GetView();
    return view && line >= 0 && line < view->GetItemCount() ? static_cast<unsigned>(view->GetItemData(line)) : 0;
}

int QuoteTableHandler::FieldOfColumn(int columnId) const
{
    // A column id is an index into the settings' column list, not a position in the table, so code
    // walking the columns goes through GetColumnId first. An id outside the list falls back to the
    // name: with 4 columns, both 4 and -1 give kName.
    const auto& columns = m_window.GetSettings().columns;
    return columnId >= 0 && columnId < static_cast<int>(columns.size()) ? columns[static_cast<std::size_t>(columnId)].field
                                                                       : TableFieldType::kName;
}

std::wstring QuoteTableHandler::GetCellText(int row, int columnId)
{
    return m_window.GetModel().GetText(InstrumentAt(row), FieldOfColumn(columnId), 0, m_window.GetSettings());
}

void QuoteTableHandler::OnPaintStart()
{
    TextTableHandler::OnPaintStart();
    const TableDisplayDefaults& look = m_window.Look();
    const TableDisplayParams& display = m_window.GetSettings().display;
    const int cap = GetView() ? GetView()->GetFontCap() : 0;
    Fonts fonts{look.odd.font, look.even.font, look.boldChanges, display.FontStepsKey(), cap};
    // Column widths are measured in these fonts, so a change of a font, the bold rule, the steps
    // or the cap makes the stored widths worthless and they are measured afresh.
    if (fonts != m_fonts) {
        m_fonts = std::move(fonts);
        NumberWidths().Clear();
    }
    // Each line as high as the larger of the two fields' fonts needs, at the
    // largest step a part of the table was given.
    const int steps = display.MaxFontSteps();
    const int height = std::max(CellText::RowHeightFor(FontOf(look.odd.font, steps, false, cap)),
                                CellText::RowHeightFor(FontOf(look.even.font, steps, false, cap)));
    // The new height is stored before the comparison, so the paint that follows finds both equal
    // and does not ask for yet another redraw. Going from 18 to 22 asks for one, as the rows were
    // laid out with lines of 18.
    if (std::exchange(m_lineHeight, height) != height)
        m_window.GetTable().Redraw();
}

int QuoteTableHandler::GetRowHeight(int row)
{
    const TableSettings::Instrument* instrument = m_window.GetSettings().FindInstrument(InstrumentAt(row));
    // An instrument with 3 offer lines of 18 pixels is 54 high; one without settings counts as a
    // single line. DrawRow counts lines the same way, and the two must agree or the lines would
    // not fill the row.
    return m_lineHeight * (instrument ? instrument->offerLines : 1);
}

namespace {

// A change's highlight over `back`: with animation it fades into the
// background as its flash runs out (`left` from 1 to 0), with a gradient it
// runs from the highlight at the top to a softer one at the bottom.
void FillHighlight(Graphics& dc, const CRect& rect, COLORREF highlight, COLORREF back,
                   const TableDisplayDefaults& look, double left)
{
    // Without animation `left` is ignored and the full colour stands until the model drops the
    // flash. The gradient starts from this already faded colour, so both its ends approach the
    // background together.
    const COLORREF top = look.animate ? MixColor(back, highlight, left) : highlight;
    if (look.gradient)
        dc.FillGradient(rect, top, MixColor(top, back, kGradientSoftening), Graphics::Gradient::Vertical);
    else
        dc.FillSolidRect(rect, top);
}

// A small triangle in the cell's top right corner, as spreadsheets mark a note.
void DrawNoteMark(Graphics& dc, const CRect& cell, COLORREF colour)
{
    constexpr int kSize = 7;
    // Strip k is 7 - k pixels wide: 7 at the top, 1 in the last. The strips end one pixel short of
    // the cell's right edge, which leaves the vertical grid line visible.
    for (int k = 0; k < kSize; ++k)
        dc.FillSolidRect({cell.right - 1 - (kSize - k), cell.top + k, cell.right - 1, cell.top + k + 1}, colour);
}

} // namespace

// Lays down layers in a fixed order: the row's background or highlight, the cells' own
// backgrounds, cell highlights, text, offer-line boxes, vertical grid line, cursor frame, note
// mark. Later layers cover earlier ones, so moving a step changes what stays visible. The height
// answered is that of the rectangle given, even when there is no view to draw from.
int QuoteTableHandler::DrawRow(Graphics& dc, int row, const CRect& rect)
{
    ITableView* view = GetView();
    if (!view)
        return rect.Height();
    const TableDisplayDefaults& defaults = m_window.Look();
    const TableSettings& settings = m_window.GetSettings();
    const QuoteTableModel& model = m_window.GetModel();
    const unsigned id = InstrumentAt(row);
    const TableSettings::Instrument* instrument = settings.FindInstrument(id);
    const int lines = instrument ? instrument->offerLines : 1;
    // Row 0 is the first row and so an odd one to the reader: even indexes take the odd look.
    const bool odd = row % 2 == 0;
    const Trend trend = model.GetTrend(id, settings.referenceTrend);
    const CRect clip = dc.GetClipBox();
    const TableCell cursor = GetCurrentCell();
    const bool cellCursor = !m_window.IsRowCursorShown() && cursor.row == row;
    const int right = std::min(rect.right, clip.right);

    // Text goes over highlights and gradients; an opaque mode would put a solid box behind the
    // letters.
    dc.SetBkMode(Graphics::BkMode::Transparent);
    // One moment serves the entire row, so its cells fade in step and no flash runs out between
    // two of them.
    const auto now = QuoteTableModel::Clock::now();
    // A change highlights the whole row in the row colour, or its cells.
    QuoteTableModel::Flash rowFlash;
    // The search goes by column, then by offer line, and stops at the first flash found. That
    // flash's remaining time drives the fade of the row; its direction is not used, since rises
    // and falls share rowHighlight.
    if (defaults.highlight == TableDisplayDefaults::HighlightRows)
        for (int i = 0; i < view->GetColumnCount() && rowFlash.trend == Trend::None; ++i)
            for (int line = 0; line < lines && rowFlash.trend == Trend::None; ++line)
                rowFlash = model.GetFlash(id, FieldOfColumn(view->GetColumnId(i)), line, now);
    const bool rowFlashes = rowFlash.trend != Trend::None;
    // The background of column 0 stands for the row's; cells with a different one are filled over
    // it in the walk below.
    const COLORREF plainBack = defaults.FieldAt(row, 0).back;
    const COLORREF rowBack = rowFlashes ? defaults.rowHighlight : plainBack;
    const CRect rowRect{std::max(rect.left, clip.left), rect.top, right, rect.bottom};
    if (rowFlashes)
        FillHighlight(dc, rowRect, rowBack, plainBack, defaults, rowFlash.left);
    else
        dc.FillSolidRect(rowRect, rowBack);
    // The font set last, by what it is made from: a font is made (its name
    // copied) only where a cell needs another one.
    struct FontChoice {
        // Compared by address, not by content: equal fonts at two addresses merely cost one more
        // SetFont.
        const Font* base;
        int steps;
        bool bold;
        bool operator==(const FontChoice&) const = default;
    };
    // Starts empty, and an empty optional differs from a set one, so the first cell with text sets
    // its font.
    std::optional<FontChoice> shownFont;
    ForEachCell(*view, instrument, [&](const RowCell& shown) {
        // Answering false ends the walk: cells come from left to right, so once one starts at or
        // past the clip's right edge the rest do too. A cell left of the clip answers true
        // instead, because later ones may still be visible.
        if (rect.left + shown.left >= clip.right)
            return false;
        const int field = shown.field;
        const int first = shown.first;
        const CRect cell{rect.left + shown.left, rect.top, rect.left + shown.left + shown.width, rect.bottom};
        if (shown.width <= 0 || cell.right <= clip.left)
            return true;
        const TableDisplayDefaults::Field& look = defaults.FieldAt(row, first);
        // Odd and even colours alternate by column where the look colours columns.
        const bool oddPart = defaults.alternateColumns ? first % 2 == 0 : odd;
        // The six colours come in pairs of text and background: 0 and 1 plain, 2 and 3 for a rise,
        // 4 and 5 for a fall.
        const TableDisplayParams::Resolved set = settings.display.Resolve(id, field, oddPart);
        // While the row flashes, a cell without its own colour gets rowBack, so the fill below is
        // skipped and the row's highlight, gradient included, shows through. A cell with its own
        // colour is filled and covers the highlight.
        const COLORREF back = Pick(set.colours[1], rowFlashes ? rowBack : look.back);
        if (back != rowBack)
            dc.FillSolidRect(cell, back);
        COLORREF text = Pick(set.colours[0], look.text);
        // The trend is the sign of the change against the reference or the open, not of the last
        // move, so this colour outlasts the flash.
        if (FollowsTrend(field) && trend != Trend::None)
            text = trend == Trend::Up ? Pick(set.colours[2], look.textUp) : Pick(set.colours[4], look.textDown);
        // DT_VCENTER takes effect only together with DT_SINGLELINE, and DT_NOPREFIX keeps an
        // ampersand in a name from being read as an underline mark.
        const unsigned format = (field == TableFieldType::kName ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
        for (int line = 0; line < lines; ++line) {
            const CRect lineRect{cell.left, cell.top + line * m_lineHeight, cell.right, cell.top + (line + 1) * m_lineHeight};
            // With highlighting off the flash stays empty, which switches off the bold below as
            // well. In row mode it is still read, for the bold alone, as the row's highlight is
            // already painted.
            const QuoteTableModel::Flash flash = defaults.highlight == TableDisplayDefaults::HighlightNone
                                                     ? QuoteTableModel::Flash{}
                                                     : model.GetFlash(id, field, line, now);
            if (flash.trend != Trend::None && defaults.highlight == TableDisplayDefaults::HighlightCells)
                FillHighlight(dc, lineRect,
                              flash.trend == Trend::Up ? Pick(set.colours[3], look.backUp)
                                                       : Pick(set.colours[5], look.backDown),
                              back, defaults, flash.left);
            const std::wstring value = model.GetText(id, field, line, settings);
            if (value.empty())
                continue;
            const FontChoice font{&look.font, set.fontSteps, defaults.boldChanges && flash.trend != Trend::None};
            if (shownFont != font) {
                dc.SetFont(FontOf(look.font, font.steps, font.bold, m_fonts.cap));
                shownFont = font;
            }
            CRect textRect{lineRect.left + kCellPadding, lineRect.top, lineRect.right - kCellPadding, lineRect.bottom};
            // The name stops one pixel before the left-hand box, the one that takes a line away.
            // At a line height of 18 the boxes are 12 wide and 2 apart, so the text gives up 12 +
            // 2 + 12 + 1 = 27 pixels.
            if (line == 0 && field == TableFieldType::kName && settings.offerLineIcons)
                textRect.right = OfferLineIcon(lineRect, false).left - 1;
            dc.SetTextColor(text);
            const bool whole = CellText::Draw(dc, value, textRect, format);
            // A merged cell is two columns wide: its number widens neither.
            // The instrument's name widens its column as numbers do, with
            // the room of the offer-line icons after it. A number its cell
            // cuts is measured too: one of a length measured may still be
            // wider ("12,34" after "-1,23").
            const auto fontKey = static_cast<std::uintptr_t>(font.steps);
            if (shown.first == shown.last &&
                (!whole || NumberWidths().IsNew(shown.id, fontKey, value, field == TableFieldType::kName))) {
                // Recovers the room left for the boxes: 27 in the example above, 0 where the text
                // rectangle was not narrowed.
                const int icons = lineRect.right - kCellPadding - textRect.right;
                NumberWidths().Take(shown.id, fontKey, value, TextWidth(dc, value, font.steps) + icons);
                // TextWidth leaves a measuring font set while shownFont still names this one.
                // Without this line the next cell with the same choice would skip SetFont and be
                // drawn in the wrong font.
                dc.SetFont(FontOf(look.font, font.steps, font.bold, m_fonts.cap));
            }
        }
        if (field == TableFieldType::kName && settings.offerLineIcons)
            DrawOfferLineIcons(dc, {cell.left, cell.top, cell.right, cell.top + m_lineHeight}, text);
        if (defaults.verticalGrid)
            dc.DrawLine({cell.right - 1, cell.top}, {cell.right - 1, cell.bottom}, defaults.grid);
        // The cursor's column may be the one a merged cell covers, so the range is tested and the
        // frame goes round the merged cell as a whole.
        if (cellCursor && cursor.column >= first && cursor.column <= shown.last &&
            defaults.cursor != TableDisplayDefaults::kTransparent)
            dc.DrawRectangle({cell.left, cell.top, cell.right - 1, cell.bottom - 1},
                             Pen{Pen::Solid, 2, static_cast<COLORREF>(defaults.cursor)});
        // Over the cursor's frame, so a note shows on the current cell too.
        if (instrument && instrument->notes.contains(field))
            DrawNoteMark(dc, cell, look.textDown);
        return true;
    });
    if (defaults.horizontalGrid)
        DrawBottomGridLine(dc, rect, right, defaults.grid);
    return rect.Height();
}

int QuoteTableHandler::OnKeyWithModifiers(int key, unsigned modifiers)
{
    // The window has first refusal: a key it handles leaves the cell cursor where it is.
    if (m_window.OnTableKey(static_cast<unsigned>(key), modifiers))
        return GetCurrentRow();
    // Left and right move the cell cursor when the row cursor is off.
    ITableView* view = GetView();
    if (view && !m_window.IsRowCursorShown() && (key == VK_LEFT || key == VK_RIGHT)) {
        const TableCell cell = GetCurrentCell();
        // The cursor stops at the ends instead of wrapping: left from column 0 stays at 0, right
        // from the last of 5 columns stays at 4.
        const int column = std::clamp(cell.column + (key == VK_LEFT ? -1 : 1), 0, view->GetColumnCount() - 1);
        SetCurrentCell(column, -1);
        m_window.RedrawTable();
        m_window.OnRowSelected();
    }
    return GetCurrentRow();
}

CRect QuoteTableHandler::OfferLineIcon(const CRect& nameLine, bool more) const
{
    // Drawing, the room left for the name and click testing take the boxes from here, so they stay
    // aligned. A side is the line height less 6, but at least 7: a line of 18 gives 12, with 3
    // pixels above and below. The adding box touches the padding; the other lies size + 2 further
    // left.
    const int size = std::max(m_lineHeight - 6, 7);
    const int right = nameLine.right - kCellPadding - (more ? 0 : size + 2);
    const int top = nameLine.top + (nameLine.Height() - size) / 2;
    return {right - size, top, right, top + size};
}

int QuoteTableHandler::TextWidth(Graphics& dc, const std::wstring& value, int steps) const
{
    int width = 0;
    // Reads m_fonts, the same set whose change clears the stored widths in OnPaintStart. When
    // changes are not drawn bold, the second weight repeats the plain measurement and alters
    // nothing.
    for (const Font* row : {&m_fonts.odd, &m_fonts.even})
        for (const bool bold : {false, m_fonts.boldChanges}) {
            dc.SetFont(FontOf(*row, steps, bold, m_fonts.cap));
            width = std::max(width, static_cast<int>(dc.GetTextExtent(value).cx));
        }
    return width;
}

void QuoteTableHandler::DrawOfferLineIcons(Graphics& dc, const CRect& nameLine, COLORREF colour) const
{
    const Pen pen{Pen::Solid, 1, colour};
    for (const bool more : {false, true}) {
        const CRect box = OfferLineIcon(nameLine, more);
        dc.DrawRectangle(box, pen);
        const int middleY = (box.top + box.bottom) / 2;
        const int middleX = (box.left + box.right) / 2;
        // Both boxes get the horizontal stroke, a minus; the vertical one added below makes the
        // second a plus.
        dc.DrawLine({box.left + 2, middleY}, {box.right - 2, middleY}, pen);
        if (more)
            dc.DrawLine({middleX, box.top + 2}, {middleX, box.bottom - 2}, pen);
    }
}

CRect QuoteTableHandler::NameLineOf(int row)
{
    ITableView* view = GetView();
    if (!view || row < 0 || row >= view->GetItemCount())
        return {};
    const TableSettings::Instrument* instrument = m_window.GetSettings().FindInstrument(InstrumentAt(row));
    int top = 0;
    // Rows differ in height with their offer lines, so the top is summed rather than multiplied:
    // rows of 18, 54 and 18 put row 3 at 90.
    for (int line = 0; line < row; ++line)
        top += view->GetItemHeight(line);
    CRect nameLine;
    ForEachCell(*view, instrument, [&](const RowCell& cell) {
        if (cell.field != TableFieldType::kName)
            return true;
        nameLine = {cell.left, top, cell.left + cell.width, top + m_lineHeight};
        return false;
    });
    return nameLine;
}

template <class Visit>
void QuoteTableHandler::ForEachCell(const ITableView& view, const TableSettings::Instrument* instrument,
                                    Visit&& visit) const
{
    const int columns = view.GetColumnCount();
    int left = 0;
    for (int i = 0; i < columns; ++i) {
        const int field = FieldOfColumn(view.GetColumnId(i));
        // A merge needs a next column to take over, so a merged field in the last column is an
        // ordinary cell. With widths 80, 60 and 50 and the first field merged, the visits are
        // columns 0 to 1 at left 0, width 140, then column 2 at left 140, width 50.
        const bool merged = instrument && instrument->merged.contains(field) && i + 1 < columns;
        const RowCell cell{view.GetColumnId(i), i, merged ? i + 1 : i, field, left,
                           view.GetColumnWidth(i) + (merged ? view.GetColumnWidth(i + 1) : 0)};
        if (!visit(cell))
            return;
        left += cell.width;
        // Together with the loop's own step this passes over the column a merged cell covered; for
        // an ordinary cell `last` is already i.
        i = cell.last;
    }
}

void QuoteTableHandler::OnClick(int row, CPoint point)
{
    if (m_window.GetSettings().offerLineIcons) {
        const CRect nameLine = NameLineOf(row);
        const unsigned id = InstrumentAt(row);
        const TableSettings::Instrument* instrument = m_window.GetSettings().FindInstrument(id);
        if (instrument && !nameLine.IsRectEmpty()) {
            // The boxes lie 2 pixels apart, so a point falls in at most one of them. SetOfferLines
            // therefore runs at most once per click, and `instrument` is not read after it.
            for (const bool more : {false, true})
                if (OfferLineIcon(nameLine, more).PtInRect(point)) {
                    // Taking a line from a single-line row leaves 1, and adding stops at
                    // kMaxOfferLines.
                    const int lines = std::clamp(instrument->offerLines + (more ? 1 : -1), 1, TableSettings::kMaxOfferLines);
                    m_window.SetOfferLines(id, lines);
                }
        }
    }
    TextTableHandler::OnClick(row, point);
    m_window.ForceActivate();
    m_window.OnRowSelected();
}

// Names are ordered as text, other fields as numbers. Names of rows missing from the model, and
// two rows without a number, compare as equal: neither is less.
bool QuoteTableHandler::IsLess(int rowA, int rowB, int column)
{
    const QuoteTableModel& model = m_window.GetModel();
    const int field = FieldOfColumn(column);
    const unsigned a = InstrumentAt(rowA);
    const unsigned b = InstrumentAt(rowB);
    if (field == TableFieldType::kName) {
        const auto* ra = model.Find(a);
        const auto* rb = model.Find(b);
        return ra && rb && ra->asset.GetShortName() < rb->asset.GetShortName();
    }
    const bool reference = m_window.GetSettings().referenceTrend;
    const ValueCS va = model.GetValue(a, field, reference);
    const ValueCS vb = model.GetValue(b, field, reference);
    // Rows without a value go last whichever way the table sorts; a header
    // click tells the settings its direction only after the sort.
    if (va.IsNumber() != vb.IsNumber())
        return va.IsNumber() == m_window.GetTable().IsSortAscending();
    return va.IsNumber() && va.GetNumber() < vb.GetNumber();
}

void QuoteTableHandler::OnSortChanged(int column)
{
    // The cell cursor's row goes where the selected row was sorted to: the
    // frame and the next arrow key start from it.
    if (ITableView* view = GetView(); view && view->GetSelectedItem() >= 0)
        SetCurrentCell(-1, view->GetSelectedItem());
    m_window.OnSorted(FieldOfColumn(column));
}

void QuoteTableHandler::BeginDrag()
{
    m_window.BeginDrag();
}

void QuoteTableHandler::OnSelectionChanged(int)
{
    m_window.OnRowSelected();
}

void QuoteTableHandler::SetCurrentRow(int row, bool ensureVisible)
{
    // The base goes first: OnRowSelected carries no row, so whatever the window looks up must
    // already be the new one.
    TextTableHandler::SetCurrentRow(row, ensureVisible);
    m_window.OnRowSelected();
}

void QuoteTableHandler::OnColumnResizeEnd()
{
    m_window.OnColumnsResized();
}
