/*
 * Fills and draws a table of twelve rows in which each row shows entries of two lists side by
 * side, columns 0 to 2 from one and 3 to 6 from the other. Setup stores the logical row number as
 * item data, and drawing and row heights translate a table line back through it. SetLists copies
 * the data and has RefreshTexts format it into a text cache, from which DrawRow paints. New column
 * widths or fonts therefore show in the texts only after another RefreshTexts.
 */
#include "sessionstatistics/SummaryGridHandler.h"

#include "sessionstatistics/AssetStatisticFields.h"
#include "platform/controls/ITableView.h"
#include "platform/ui/Graphics.h"

#include <algorithm>

namespace {

using Kind = AssetStatisticFields::Kind;

// Columns 1 and 4 are empty because the titles in 0 and 3 are drawn across them. Row 0 gets the
// upper titles and any other row the lower ones.
const std::array<std::wstring, SummaryGridHandler::kColumns>& HeaderTexts(int row)
{
    static const std::array<std::wstring, SummaryGridHandler::kColumns> kTop{L"Wzrosty", L"",       L"Kurs", L"Obroty",
                                                                             L"",        L"Zmiana", L"Kurs"};
    static const std::array<std::wstring, SummaryGridHandler::kColumns> kBottom{
        L"Spadki", L"", L"Kurs", L"Transakcje", L"", L"Zmiana", L"Kurs"};
    return row == 0 ? kTop : kBottom;
}

} // namespace

SummaryGridHandler::SummaryGridHandler(ObjectWithStyle& module, TickSource ticks)
    : SessionStatisticsGridHandlerBase(module, std::move(ticks))
{
    // The header texts are set once here; RefreshTexts skips these rows and so keeps them.
    for (int row : {0, 6})
        m_texts[static_cast<std::size_t>(row)] = HeaderTexts(row);
}

void SummaryGridHandler::Setup()
{
    if (!Table())
        return;
    // Clearing first lets Setup run again without doubling the rows.
    Table()->DeleteAllItems();
    for (int row = 0; row < kRows; ++row)
        Table()->AddItem(static_cast<TableItemData>(row));
}

int SummaryGridHandler::KindOf(int row, int column)
{
    static constexpr int kKinds[kColumns] = {Kind::Name, Kind::Change, Kind::Price, Kind::Name, Kind::Turnover,
                                             Kind::Change, Kind::Price};
    // Column 4 is the only one whose kind depends on the row: turnover in the upper block,
    // transactions in the lower.
    if (column == 4 && row >= 6)
        return Kind::Transactions;
    return column >= 0 && column < kColumns ? kKinds[column] : Kind::Name;
}

unsigned SummaryGridHandler::AlignmentOf(int row, int column)
{
    if (IsHeader(row))
        return DT_CENTER;
    return column == 0 || column == 3 ? DT_LEFT : DT_RIGHT;
}

void SummaryGridHandler::SetLists(const Lists& lists)
{
    m_lists = lists;
    RefreshTexts();
}

// Row 8 with half 1, for example, gives slot 1 of the transactions list. Headers and an invalid
// half give a shared empty entry, so the reference can always be read; otherwise it points into
// m_lists, whose contents the next SetLists replaces.
const AssetStatisticsWrapper& SummaryGridHandler::GetSlot(int row, int half) const
{
    static const AssetStatisticsWrapper kEmpty;
    const int slot = SlotOf(row);
    if (slot < 0 || half < 0 || half > 1)
        return kEmpty;
    const int list = half == 0 ? FirstList(row) : SecondList(row);
    return m_lists[static_cast<std::size_t>(list)][static_cast<std::size_t>(slot)];
}

void SummaryGridHandler::RefreshTexts()
{
    const auto style = Style();
    const int room = TextRoom();
    // One measure per list is made up front, so the cells share four surfaces instead of creating
    // one each.
    std::array<Number2String::TextMeasure, SessionStatistics::kTypeCount> measures;
    for (int list = 0; list < SessionStatistics::kTypeCount; ++list)
        measures[static_cast<std::size_t>(list)] =
            StatisticsStyleParts::MakeTextMeasure(ListText(style, list).font);
    for (int row = 0; row < kRows; ++row) {
        if (IsHeader(row))
            continue;
        for (int column = 0; column < kColumns; ++column) {
            const Number2String::TextMeasure& measure = measures[static_cast<std::size_t>(ListOf(row, column))];
            // The cell's text room is taken off the column width, so the text is fitted to what is
            // left for it. Without a table the width is 0.
            const int width = Table() ? Table()->GetColumnWidth(column) - room : 0;
            m_texts[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                AssetStatisticFields::FormatAssetStatistic(KindOf(row, column), &measure,
                                                           GetSlot(row, HalfOf(column)), width);
        }
    }
}

const std::wstring& SummaryGridHandler::GetText(int row, int column) const
{
    static const std::wstring kNone;
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return kNone;
    return m_texts[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

int SummaryGridHandler::DrawRow(Graphics& dc, int line, const CRect& rect)
{
    if (!Table())
        return rect.Height();
    const int row = static_cast<int>(Table()->GetItemData(line));
    const auto style = Style();
    const auto spans = ColumnSpans(rect.left, rect.right);
    // The loops below index the spans up to the last column, so a shorter set must not get past
    // this point.
    if (spans.size() < static_cast<std::size_t>(kColumns))
        return rect.Height();
    dc.SetBkMode(Graphics::BkMode::Transparent);
    // Each half is filled and written with its own list's colours and font. The fill comes before
    // the texts, which it would otherwise cover.
    for (int half = 0; half < 2; ++half) {
        const int list = half == 0 ? FirstList(row) : SecondList(row);
        const auto text = ListText(style, list);
        const int first = half == 0 ? 0 : 3;
        const int last = half == 0 ? 2 : kColumns - 1;
        const CRect area{spans[static_cast<std::size_t>(first)].first, rect.top,
                         spans[static_cast<std::size_t>(last)].second, rect.bottom};
        if (IsHeader(row))
            dc.FillSolidRect(area, text.background);
        else
            FillSlot(dc, area, GetSlot(row, half), text.background);
        dc.SetTextColor(text.text);
        dc.SetFont(text.font);
        for (int column = first; column <= last; ++column) {
            const auto& span = spans[static_cast<std::size_t>(column)];
            // The header titles span their empty neighbour.
            const int right = IsHeader(row) && (column == 0 || column == 3)
                                  ? spans[static_cast<std::size_t>(column + 1)].second
                                  : span.second;
            DrawCellText(dc, GetText(row, column), span.first, right, rect, AlignmentOf(row, column));
        }
    }
    DrawGridLines(dc, rect, IsHeader(row) ? std::vector<int>{0, 3} : std::vector<int>{});
    return rect.Height();
}

int SummaryGridHandler::GetRowHeight(int line)
{
    if (!Table())
        return 2;
    const int row = static_cast<int>(Table()->GetItemData(line));
    const auto style = Style();
    // Both halves share one height, so the taller list decides: heights 13 and 16 give a data row
    // of 18 and a header of 24, while 30 gives 32 for both.
    const int text = std::max(ListText(style, FirstList(row)).height, ListText(style, SecondList(row)).height) + 2;
    // A header row's titles are drawn in the lists' fonts too.
    return IsHeader(row) ? std::max(kHeaderHeight, text) : text;
}

int SummaryGridHandler::GetColumnWidthNeeded(int columnId)
{
    if (!Table())
        return 10;
    const auto style = Style();
    int widest = 0;
    for (int row = 0; row < kRows; ++row) {
        if (IsHeader(row))
            continue;
        const Font font = ListText(style, ListOf(row, columnId)).font;
        // The text is formatted anew without a measure, because the cached one was fitted to the
        // present column width and could not tell the width needed. Header titles do not count.
        const std::wstring text =
            AssetStatisticFields::FormatAssetStatistic(KindOf(row, columnId), nullptr, GetSlot(row, HalfOf(columnId)), 0);
        widest = std::max(widest, StatisticsStyleParts::MeasureTextWidth(font, text));
    }
    return widest + TextRoom();
}

void SummaryGridHandler::BeginDrag()
{
    const int row = GetCurrentRow();
    if (IsHeader(row) || SlotOf(row) < 0 || !GetSlot(row, 0).asset || !GetSlot(row, 1).asset)
        return;
    // Columns 3 to 6 drag the right list's instrument and 0 to 2 the left one's, the same split as
    // HalfOf.
    DragInstrument(GetSlot(row, GetCurrentCell().column > 2 ? 1 : 0));
}
