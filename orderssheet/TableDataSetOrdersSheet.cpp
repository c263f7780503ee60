/*
 * Turns one side's orders into a finished snapshot and answers the table's questions from the last
 * one published. ActualizeData generates both layouts and the totals without the lock, then takes
 * it to compare them with the published snapshot, set or carry over change marks, add the window
 * summaries and swap the pointer. The readers take the same lock, check the row against the
 * published layout, translate it with Element and return a neutral value when the row does not
 * fit. ResetRowChanges writes into the published snapshot, and the next rebuild reads those states
 * when it carries marks over.
 */
#include "orderssheet/TableDataSetOrdersSheet.h"

#include "orderssheet/IOrdersSheetDataSetOwner.h"
#include "orderssheet/OSDataGenerator.h"
#include "orderssheet/OrdersSheetTableSettings.h"
#include "platform/core/PluginBase.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int kOffersMode = OrdersSheetTableSettings::kOffersMode;

// Cells outside this choice get no rise or fall mark, however their values differ. Cell 2 is
// compared in orders mode but not in offers mode.
bool IsComparedCell(int mode, int cell)
{
    if (mode == kOffersMode)
        return cell == 1 || cell == 3 || cell == 4;
    return cell >= 1 && cell <= 4;
}

// Keeps the low byte of each character and clears ok when a character does not fit in one. The
// caller must test ok: U+0141 would become 0x41, the letter A, and could match a different row's
// key.
std::string NarrowKey(const std::wstring& key, bool& ok)
{
    std::string narrow;
    narrow.reserve(key.size());
    ok = true;
    for (const wchar_t c : key) {
        if (static_cast<unsigned long>(c) > 0xFF)
            ok = false;
        narrow.push_back(static_cast<char>(c));
    }
    return narrow;
}

}   // namespace

std::uint32_t TableDataSetOrdersSheet::TickNow()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // The cast keeps the low 32 bits, so a count of exactly 4294967296 ms becomes 0, which the
    // next line turns into 1.
    const auto tick = static_cast<std::uint32_t>(ms.count());
    return tick == 0 ? 1 : tick;
}

// An empty snapshot is published from the start, so the readers can dereference m_published before
// the first ActualizeData without a null check.
TableDataSetOrdersSheet::TableDataSetOrdersSheet(int kind, IOrdersSheetDataSetOwner* owner,
                                                 const OrdersSheetTableSettings* table)
    : m_published(std::make_shared<OrdersSheetOutputDataSet>(kind)), m_kind(kind), m_owner(owner), m_table(table)
{
}


void TableDataSetOrdersSheet::ActualizeData(const OSAdditionalData& additional)
{
    if (!m_owner)
        return;
    // The new snapshot stays local until the swap, so generating it needs no lock and readers go
    // on using the old one meanwhile.
    auto next = std::make_shared<OrdersSheetOutputDataSet>(m_kind);
    // Without a provider the method leaves before the swap, and the previously published snapshot
    // stays in place.
    if (!m_owner->HasProvider()) {
        PluginBase::LogError(L"Valmoro 4", L"TableDataSetOrdersSheet::ActualizeData", 789,
                             L"Invalid object state!");
        return;
    }
    OSDataGenerator generator(m_kind, additional);
    const OSOrderSortPredicate order{m_kind};
    // The receiver hands its orders in display order; sort only what is not.
    if (!std::is_sorted(m_orders.begin(), m_orders.end(), order))
        std::sort(m_orders.begin(), m_orders.end(), order);
    generator.GenerateForOrdersMode(m_orders, next->orders);
    generator.ComputeTotals(m_orders);
    next->totalValue = generator.GetTotalValue();
    next->orderCount = generator.GetOrderCount();
    next->additional = additional;
    // The flag is cleared in the snapshot's copy; the generator was already built with the
    // caller's data as it came.
    next->additional.extraData = false;
    // A snapshot may have no current-value row, so the pointer decides whether that row is
    // computed.
    if (next->currentValue)
        *next->currentValue = generator.ComputeCurrentValueRow();
    generator.GenerateForOffersMode(m_orders, next->offers);

    const std::uint32_t now = TickNow();
    // The lock covers the comparison as well as the swap. ResetRowChanges edits states in the
    // published snapshot, and a reset between comparing and swapping would be lost in the new one.
    SAFE_AUTO_LOCK(m_owner->GetUpdaterLock(), L"TableDataSetOrdersSheet::ActualizeData");
    if (m_changeMarks) {
        MarkChanges(next->orders, m_published->orders, OrdersSheetTableSettings::kOrdersMode, now);
        MarkChanges(next->offers, m_published->offers, kOffersMode, now);
    }
    // The current-value row is marked even while change marks are switched off for the two
    // layouts.
    MarkCurrentValueChange(*next, now);
    PublishSummaries(*next);
    // A caller that got the old snapshot from GetSnapshot keeps it alive through its own shared
    // pointer.
    m_published = std::move(next);
}

void TableDataSetOrdersSheet::PublishSummaries(OrdersSheetOutputDataSet& next) const
{
    // The windows as they are now, at publication: one that joined during the
    // rebuild gets its entry, one that left is never named again.
    IOrdersSheetDataSetOwner::WindowBorders windows;
    m_owner->GetWindowBorders(windows);
    for (const auto& [window, border] : windows) {
        // Indexing creates the window's entry. Its border is filled in before the computation,
        // because the summary is the only argument that carries it.
        RealSummaryValues& summary = next.summaries[window];
        summary.window = window;
        summary.border = border;
        OSDataGenerator::ComputeRealSummary(next.orders, next.additional, m_kind, summary);
    }
}

// Finds each new row in the old layout and sets its states and tick in one of three ways: a row
// not found is marked as new, a row with a changed value gets fresh marks, and an unchanged row
// inherits the old ones. Layouts with different cell counts cannot be compared and get no marks
// here.
void TableDataSetOrdersSheet::MarkChanges(MatrixDataBufor& next, const MatrixDataBufor& old, int mode,
                                          std::uint32_t now)
{
    const int cells = next.GetCellCount();
    if (cells != old.GetCellCount())
        return;
    int shift = 0;   // where the last row was found in the old layout
    for (int row = 0; row < next.GetRowCount(); ++row) {
        // The last offset serves as a hint for the next search. With one row inserted at 3, row 4
        // is found at 3, shift becomes -1, and row 5 is looked for at 4 first. A row that is not
        // found leaves the shift alone.
        const int before = old.FindMatchingRow(next, row, row + shift);
        if (before >= 0)
            shift = before - row;
        if (before < 0) {
            // A new offers row shows as a rise in its compared cells, while a new order carries
            // the new-row state in its whole width.
            for (int cell = 0; cell < cells; ++cell) {
                if (mode == kOffersMode)
                    next.SetState(row, cell, IsComparedCell(mode, cell) ? MatrixDataBufor::kRose
                                                                        : MatrixDataBufor::kUnchanged);
                else
                    next.SetState(row, cell, MatrixDataBufor::kNewRow);
            }
            next.SetTick(row, now);
            continue;
        }
        bool changed = false;
        for (int cell = 0; cell < cells; ++cell) {
            int state = MatrixDataBufor::kUnchanged;
            if (IsComparedCell(mode, cell)) {
                const double a = next.GetValue(row, cell);
                const double b = old.GetValue(before, cell);
                // A value going from 12.4 to 12.5 is a rise, from 12.5 to 12.4 a fall. One such
                // cell makes the row changed, and its other cells then drop their older marks, as
                // the row has a single tick.
                state = a > b ? MatrixDataBufor::kRose : a < b ? MatrixDataBufor::kFell : MatrixDataBufor::kUnchanged;
                changed = changed || state != MatrixDataBufor::kUnchanged;
            }
            next.SetState(row, cell, state);
        }
        if (changed) {
            next.SetTick(row, now);
            continue;
        }
        // Nothing new: an earlier mark keeps showing until the display resets it.
        const std::uint32_t oldTick = old.GetTick(before);
        // The new-row state is carried over for cells outside the comparison too, because a new
        // order marks those as well. A tick of 0 means there was no mark to inherit.
        for (int cell = 0; cell < cells; ++cell) {
            const int oldState = old.GetState(before, cell);
            if ((IsComparedCell(mode, cell) || oldState == MatrixDataBufor::kNewRow) &&
                oldState != MatrixDataBufor::kUnchanged && oldTick != 0)
                next.SetState(row, cell, oldState);
        }
        // Keeping the old tick lets the highlight time run from the original change; a fresh tick
        // would prolong the flash with each rebuild.
        next.SetTick(row, oldTick);
    }
}

// Same idea as MarkChanges for the single price of the current-value row: a new price sets a fresh
// mark, an equal one inherits the old mark and its tick.
void TableDataSetOrdersSheet::MarkCurrentValueChange(OrdersSheetOutputDataSet& next, std::uint32_t now) const
{
    if (!next.currentValue || !m_published->currentValue)
        return;
    const AdditonalRowData& old = *m_published->currentValue;
    AdditonalRowData& row = *next.currentValue;
    // An old price of -1.0 means there was none, so the first price to arrive does not count as a
    // rise.
    if (old.price != -1.0 && row.price != old.price) {
        row.state = row.price > old.price ? MatrixDataBufor::kRose : MatrixDataBufor::kFell;
        row.tick = now;
    } else if (old.state != MatrixDataBufor::kUnchanged && old.tick != 0) {
        row.state = old.state;
        row.tick = old.tick;
    } else {
        row.state = MatrixDataBufor::kUnchanged;
        row.tick = 0;
    }
}

// With 5 rows and kind 1, row 0 gives element 4 and row 4 gives element 0. The row must have
// passed IsRowInLayout first, since row 5 would give -1. The formula is its own inverse, so it
// also turns an element back into a row.
int TableDataSetOrdersSheet::Element(int row, int mode) const
{
    const int count = m_published->Layout(mode).GetRowCount();
    return m_kind == 0 ? row : count - 1 - row;
}

// Row -1 fails this test, so readers that support the current-value row must handle it before
// calling.
bool TableDataSetOrdersSheet::IsRowInLayout(int row, int mode) const
{
    return row >= 0 && row < m_published->Layout(mode).GetRowCount();
}

int TableDataSetOrdersSheet::GetRowCount(int mode) const
{
    return m_published->Layout(mode).GetRowCount();
}

// Copies the shared pointer under the lock, so the caller can go on reading rows after a later
// swap. While the snapshot is still the published one, its change states and window entries can be
// altered in place.
std::shared_ptr<const OrdersSheetOutputDataSet> TableDataSetOrdersSheet::GetSnapshot() const
{
    if (!m_owner)
        return m_published;
    SAFE_AUTO_LOCK(m_owner->GetUpdaterLock(), L"TableDataSetOrdersSheet::GetSnapshot");
    return m_published;
}

std::unique_ptr<SafeAutoLock> TableDataSetOrdersSheet::HoldSnapshot() const
{
    if (!m_owner)
        return nullptr;
    // The empty wide literal in front of __FILE__ makes the joined file name a wide string.
    return std::make_unique<SafeAutoLock>(m_owner->GetUpdaterLock(), L"" __FILE__,
                                          L"TableDataSetOrdersSheet::HoldSnapshot", __LINE__);
}

// Hands out the row inside the snapshot, not a copy, and may return null. A later ResetRowChanges
// for row -1 shows through this pointer.
std::shared_ptr<AdditonalRowData> TableDataSetOrdersSheet::GetCurrentValueRow() const
{
    return m_published->currentValue;
}

// The column kind doubles as the cell index in the layout, and the mode comes from the table
// settings passed in. Row -1 is answered from the current-value row, which has one price to place.
double TableDataSetOrdersSheet::GetCellValue(int row, int columnKind, const OrdersSheetTableSettings& table)
{
    if (!m_owner)
        return MatrixDataBufor::kNoValue;
    const int mode = table.GetMode();
    SAFE_AUTO_LOCK(m_owner->GetUpdaterLock(), L"TableDataSetOrdersSheet::GetCellValue");
    if (row == -1) {
        const auto& current = m_published->currentValue;
        if (!current || current->price == -1.0)
            return MatrixDataBufor::kNoValue;
        // The price shows in the first price column the table shows.
        if (mode == kOffersMode)
            return columnKind == 2 && table.GetColumnAt(mode, 2).IsVisible() ? current->price
                                                                             : MatrixDataBufor::kNoValue;
        // The price goes to kind 1 while that column is visible and to kind 2 otherwise, so it
        // appears once in the row.
        const bool firstShown = table.GetColumnAt(mode, 1).IsVisible();
        if ((columnKind == 1 && firstShown) || (columnKind == 2 && !firstShown))
            return current->price;
        return MatrixDataBufor::kNoValue;
    }
    const MatrixDataBufor& layout = m_published->Layout(mode);
    if (!IsRowInLayout(row, mode) || columnKind < 0 || columnKind >= layout.GetCellCount())
        return MatrixDataBufor::kNoValue;
    return layout.GetValue(Element(row, mode), columnKind);
}

int TableDataSetOrdersSheet::GetCellState(int row, int columnKind, int mode)
{
    if (!m_owner)
        return MatrixDataBufor::kUnchanged;
    SAFE_AUTO_LOCK(m_owner->GetUpdaterLock(), L"TableDataSetOrdersSheet::GetCellState");
    // The current-value row has one state for its whole width, so the column kind is not looked
    // at.
    if (row == -1)
        return m_published->currentValue ? m_published->currentValue->state : MatrixDataBufor::kUnchanged;
    const MatrixDataBufor& layout = m_published->Layout(mode);
    if (!IsRowInLayout(row, mode) || columnKind < 0 || columnKind >= layout.GetCellCount())
        return MatrixDataBufor::kUnchanged;
    return layout.GetState(Element(row, mode), columnKind);
}

std::wstring TableDataSetOrdersSheet::GetCellSpecialValue(int row, int columnKind, int mode)
{
    if (!m_owner)
        return {};
    SAFE_AUTO_LOCK(m_owner->GetUpdaterLock(), L"TableDataSetOrdersSheet::GetCellSpecialValue");
    if (!IsRowInLayout(row, mode))
        return {};
    return m_published->Layout(mode).GetText(Element(row, mode), columnKind);
}

// Row -1 gives an empty key, and GetRowIdxForRowKey answers an empty key with -1, so the pair
// agrees on rows without a key.
std::wstring TableDataSetOrdersSheet::GetRowKey(int row, int mode)
{
    if (!m_owner)
        return {};
    SAFE_AUTO_LOCK(m_owner->GetUpdaterLock(), L"TableDataSetOrdersSheet::GetRowKey");
    if (!IsRowInLayout(row, mode))
        return {};
    return m_published->Layout(mode).GetKeyText(Element(row, mode));
}

// Returns the element index, not the display row. For a buy table the caller still has to turn it
// round, as TableHandlerCommon::RestoreFocusedRow does.
int TableDataSetOrdersSheet::GetRowIdxForRowKey(const std::wstring& key, int mode)
{
    if (!m_owner || key.empty())
        return -1;
    bool ok = true;
    const std::string narrow = NarrowKey(key, ok);
    if (!ok)
        return -1;
    SAFE_AUTO_LOCK(m_owner->GetUpdaterLock(), L"TableDataSetOrdersSheet::GetRowIdxForRowKey");
    const MatrixDataBufor& layout = m_published->Layout(mode);
    const int row = layout.FindRow(narrow);
    return row < 0 ? -1 : layout.GetElementIndex(row);
}

// The tick stays after ResetRowChanges has cleared the states, so a nonzero result alone does not
// mean that the row is still marked.
std::uint32_t TableDataSetOrdersSheet::GetRowTimeLastUpdate(int row, int mode)
{
    if (!m_owner)
        return 0;
    SAFE_AUTO_LOCK(m_owner->GetUpdaterLock(), L"TableDataSetOrdersSheet::GetRowTimeLastUpdate");
    if (row == -1)
        return m_published->currentValue ? m_published->currentValue->tick : 0;
    return IsRowInLayout(row, mode) ? m_published->Layout(mode).GetTick(Element(row, mode)) : 0;
}

bool TableDataSetOrdersSheet::GetIfRowIsPEGOrder(int row, int mode)
{
    if (!m_owner || mode == kOffersMode)
        return false;
    SAFE_AUTO_LOCK(m_owner->GetUpdaterLock(), L"TableDataSetOrdersSheet::GetIfRowIsPEGOrder");
    return IsRowInLayout(row, mode) && m_published->Layout(mode).GetPeg(Element(row, mode));
}

bool TableDataSetOrdersSheet::HasRowAnyChangesValues(int row, int mode)
{
    if (!m_owner)
        return false;
    SAFE_AUTO_LOCK(m_owner->GetUpdaterLock(), L"TableDataSetOrdersSheet::HasRowAnyChangesValues");
    if (row == -1)
        return m_published->currentValue && m_published->currentValue->state != MatrixDataBufor::kUnchanged;
    if (!IsRowInLayout(row, mode))
        return false;
    const MatrixDataBufor& layout = m_published->Layout(mode);
    const int element = Element(row, mode);
    for (int cell = 0; cell < layout.GetCellCount(); ++cell)
        if (layout.GetState(element, cell) != MatrixDataBufor::kUnchanged)
            return true;
    return false;
}

// Clears the states in the published snapshot and leaves the ticks. The next rebuild then finds
// nothing to carry over for this row, so the flash does not come back by itself.
void TableDataSetOrdersSheet::ResetRowChanges(int row, int mode)
{
    if (!m_owner)
        return;
    SAFE_AUTO_LOCK(m_owner->GetUpdaterLock(), L"TableDataSetOrdersSheet::ResetRowChanges");
    if (row == -1) {
        if (m_published->currentValue)
            m_published->currentValue->state = MatrixDataBufor::kUnchanged;
        return;
    }
    if (!IsRowInLayout(row, mode))
        return;
    MatrixDataBufor& layout = m_published->Layout(mode);
    const int element = Element(row, mode);
    for (int cell = 0; cell < layout.GetCellCount(); ++cell)
        layout.SetState(element, cell, MatrixDataBufor::kUnchanged);
}

// The totals belong to the whole side. A window without an entry still gets them, with its own
// figures left at zero.
TableDataSetOrdersSheet::SummaryValues TableDataSetOrdersSheet::GetSummaryValues(WndHandle window)
{
    SummaryValues values;
    if (!m_owner)
        return values;
    SAFE_AUTO_LOCK(m_owner->GetUpdaterLock(), L"TableDataSetOrdersSheet::GetSummaryValues");
    values.totalValue = m_published->totalValue;
    values.orderCount = m_published->orderCount;
    const auto found = m_published->summaries.find(window);
    if (found != m_published->summaries.end()) {
        values.marketCount = found->second.marketCount;
        values.inBandCount = found->second.inBandCount;
        values.inBandValue = found->second.inBandValue;
        values.bandLimit = found->second.bandLimit;
    }
    return values;
}

void TableDataSetOrdersSheet::CollectRowKeys(std::set<std::wstring>& keys)
{
    if (!m_owner)
        return;
    std::vector<std::wstring> texts;
    {
        // The texts are gathered under the lock and put into the set after it is released, which
        // keeps the sorting out of the locked part. A key present in both layouts ends up in the
        // set once.
        SAFE_AUTO_LOCK(m_owner->GetUpdaterLock(), L"TableDataSetOrdersSheet::CollectRowKeys");
        m_published->orders.AppendKeyTexts(texts);
        m_published->offers.AppendKeyTexts(texts);
    }
    keys.insert(texts.begin(), texts.end());
}

// Computes the summary at once, so the window need not wait for the next rebuild. Adding the same
// window again replaces its border. The entry outlives a rebuild if the owner lists the window
// too, as PublishSummaries starts from the owner's list.
void TableDataSetOrdersSheet::AddWindowEntry(WndHandle window, const OSBorderSettings& border)
{
    RealSummaryValues& summary = m_published->summaries[window];
    summary.window = window;
    summary.border = border;
    OSDataGenerator::ComputeRealSummary(m_published->orders, m_published->additional, m_kind, summary);
}

void TableDataSetOrdersSheet::RemoveWindowEntry(WndHandle window)
{
    // Erasing a window that has no entry does nothing.
    m_published->summaries.erase(window);
}
