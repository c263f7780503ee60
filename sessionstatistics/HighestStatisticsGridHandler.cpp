/*
 * Feeds one top list to a table and draws its rows. Two numberings meet here: a line is a position
 * in the table, which sorting changes, while a slot is a rank in the list, and the item data of a
 * line holds its slot. SetSlots stores the slots and formats their texts in advance; drawing and
 * sorting then go from line to slot through SlotOf. The texts are fitted to the column widths, so
 * they have to be refreshed when a width or the font changes.
 */
#include "sessionstatistics/HighestStatisticsGridHandler.h"

#include "platform/controls/ITableView.h"
#include "platform/ui/Graphics.h"

HighestStatisticsGridHandler::HighestStatisticsGridHandler(ObjectWithStyle& module, int list, TickSource ticks)
    : SessionStatisticsGridHandlerBase(module, std::move(ticks)), m_list(list)
{
}

void HighestStatisticsGridHandler::SetSlots(const Slots& slots)
{
    m_slots = slots;
    // Lines change only when the number of instruments does, so a sorted
    // table keeps its order and selection between snapshots.
    if (ITableView* table = Table(); table && table->GetItemCount() != GetRowCount()) {
        table->DeleteAllItems();
        for (int slot = 0; slot < GetRowCount(); ++slot)
            table->AddItem(static_cast<TableItemData>(slot));
    }
    // Needed even when the lines stay, since the values behind them may have changed.
    RefreshTexts();
}

// Takes a slot index, not a table line, so callers holding a line convert it with SlotOf first.
const AssetStatisticsWrapper& HighestStatisticsGridHandler::GetSlot(int row) const
{
    static const AssetStatisticsWrapper kEmpty;
    return row >= 0 && row < static_cast<int>(m_slots.size()) ? m_slots[static_cast<std::size_t>(row)] : kEmpty;
}

void HighestStatisticsGridHandler::RefreshTexts()
{
    const auto text = ListText(Style(), m_list);
    const Number2String::TextMeasure measure = StatisticsStyleParts::MakeTextMeasure(text.font);
    const int room = TextRoom();
    for (std::size_t row = 0; row < m_slots.size(); ++row) {
        for (int kind = 0; kind < AssetStatisticFields::kKindCount; ++kind) {
            // Without a table there is no column to fit, and the width passed on is 0.
            const int width = Table() ? Table()->GetColumnWidth(kind) - room : 0;
            m_texts[row][static_cast<std::size_t>(kind)] =
                AssetStatisticFields::FormatAssetStatistic(kind, &measure, m_slots[row], width);
        }
    }
}

// Without a table, or for a line outside it, the number comes back unchanged, so callers must
// still check the range.
int HighestStatisticsGridHandler::SlotOf(int line) const
{
    return Table() && line >= 0 && line < Table()->GetItemCount() ? static_cast<int>(Table()->GetItemData(line)) : line;
}

const std::wstring& HighestStatisticsGridHandler::GetText(int line, int kind) const
{
    static const std::wstring kNone;
    const int slot = SlotOf(line);
    if (slot < 0 || slot >= static_cast<int>(m_texts.size()) || kind < 0 || kind >= AssetStatisticFields::kKindCount)
        return kNone;
    return m_texts[static_cast<std::size_t>(slot)][static_cast<std::size_t>(kind)];
}

int HighestStatisticsGridHandler::DrawRow(Graphics& dc, int line, const CRect& rect)
{
    const auto text = ListText(Style(), m_list);
    // The background goes first and the grid lines last, so the fill covers neither the text nor
    // the lines.
    FillSlot(dc, rect, GetSlot(SlotOf(line)), text.background);
    dc.SetTextColor(text.text);
    dc.SetFont(text.font);
    dc.SetBkMode(Graphics::BkMode::Transparent);
    const auto spans = ColumnSpans(rect.left, rect.right);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // The spans follow the displayed column order while the texts are stored by kind, hence
        // the lookup of the column's id.
        const int kind = Table()->GetColumnId(static_cast<int>(i));
        DrawCellText(dc, GetText(line, kind), spans[i].first, spans[i].second, rect,
                     kind == AssetStatisticFields::Name ? DT_LEFT : DT_RIGHT);
    }
    DrawGridLines(dc, rect);
    return rect.Height();
}

int HighestStatisticsGridHandler::GetRowHeight(int /*line*/)
{
    return ListText(Style(), m_list).height + 2;
}

int HighestStatisticsGridHandler::GetColumnWidthNeeded(int columnId)
{
    if (!Table())
        return 10;
    const auto text = ListText(Style(), m_list);
    const Number2String::TextMeasure measure = StatisticsStyleParts::MakeTextMeasure(text.font);
    int widest = 0;
    // The null measure gives unfitted texts, so the result does not depend on the present column
    // width. A widest text of 60 with a text room of 8 asks for 68.
    for (const AssetStatisticsWrapper& slot : m_slots)
        widest = std::max(widest, measure(AssetStatisticFields::FormatAssetStatistic(columnId, nullptr, slot, 0)));
    return widest + TextRoom();
}

// The index of the last filled slot plus one, not a count: with slots 0 and 2 filled the result is
// 3, and the gap keeps its line.
int HighestStatisticsGridHandler::GetRowCount()
{
    int rows = 0;
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        if (m_slots[slot].asset)
            rows = static_cast<int>(slot) + 1;
    }
    return rows;
}

bool HighestStatisticsGridHandler::IsLess(int lineA, int lineB, int column)
{
    // Swapping the lines turns greater into less: with volumes 3 in A and 5 in B, B is greater, so
    // A is less. Equal values give false both ways.
    return AssetStatisticFields::IsAssetStatisticGreater(GetSlot(SlotOf(lineB)), column, GetSlot(SlotOf(lineA)));
}

void HighestStatisticsGridHandler::BeginDrag()
{
    // A current row outside the table and the slots ends at the shared empty slot.
    DragInstrument(GetSlot(SlotOf(GetCurrentRow())));
}
