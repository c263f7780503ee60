/*
 * Shows one instrument's current values in a two-column table whose row order the user can change.
 * m_rows maps shown positions to Row numbers, and each table item carries its Row number, so texts
 * go by row while the alternating look goes by position. Values come from m_state: OnTableCreated
 * fills it from the provider, and OnLiveData then merges changes into it. ShowAsset empties it
 * before loading another instrument.
 */
#include "platform/modules/details/DetailsWnd.h"

#include "platform/core/DataSeriesIds.h"
#include "platform/core/NDateTime.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/grids/GridAssets.h"
#include "platform/modules/grids/GridFormat.h"

#include <algorithm>
#include <numeric>

namespace {

// The series of each row; the change has none of its own.
constexpr int kRowSeries[DetailsWnd::RowCount] = {dsiPrice,    0,          dsiReference,  dsiOpen,         dsiHigh,
                                                  dsiLow,      dsiTotalVolume, dsiTurnover, dsiBidPrice1, dsiAskPrice1,
                                                  dsiBidVolume1, dsiAskVolume1, dsiTime};

} // namespace

DetailsWnd::DetailsWnd(DetailsCons& consumer, Asset asset)
    : GridInstrumentWnd(consumer, std::move(asset)), m_rows(RowCount)
{
    // The initial order is the identity: position 0 shows row 0 (Price), position 12 shows row 12
    // (Time).
    std::iota(m_rows.begin(), m_rows.end(), 0);
}

std::wstring DetailsWnd::RowName(int row)
{
    // The order must match the Row enum, as the row number is the index.
    static const wchar_t* const names[RowCount] = {
        L"Kurs",   L"Zmiana %", L"Odniesienie",   L"Otwarcie",          L"Maksimum",
        L"Minimum", L"Wolumen", L"Obrót",         L"Kupno",             L"Sprzedaż",
        L"Wolumen kupna", L"Wolumen sprzedaży", L"Czas ostatniej transakcji"};
    return row >= 0 && row < RowCount ? names[row] : std::wstring();
}

std::vector<TableColumnDescription> DetailsWnd::Columns() const
{
    return {{L"Nazwa", 170}, {L"Wartość", 110}};
}

void DetailsWnd::OnTableCreated()
{
    if (ProviderBase* provider = GetAsset().GetProvider())
        provider->GetCurrentState(GetAsset(), m_state);
    // OnLiveData merges changes without checking which instrument they belong to, so the feed has
    // to be narrowed to the shown one.
    WatchOnly({GetAsset()});
    FillRows();
}

void DetailsWnd::ShowAsset(const Asset& asset)
{
    SetAsset(asset);
    // OnTableCreated does not touch m_state when the asset has no provider, so without this reset
    // the previous instrument's values would stay on show.
    m_state = CurrentState{};
    if (IsWindow(GetTable().GetSafeHwnd()))
        OnTableCreated();
    Redraw();
}

void DetailsWnd::FillRows()
{
    TableCtrl& table = GetTable();
    table.DeleteAllItems();
    for (int row : m_rows)
        table.AddItem(static_cast<TableItemData>(row));
}

bool DetailsWnd::OnLiveData(const GridLiveFeed::Batch& batch)
{
    for (const GridLiveFeed::StateChange& change : batch.states)
        m_state.Merge(change.changes);
    return !batch.states.empty();
}

// A missing or non-numeric value reads as 0, which callers cannot tell from a real zero.
double DetailsWnd::Number(int seriesId) const
{
    const ValueCS* value = m_state.Find(seriesId);
    return value && value->IsNumber() ? value->GetNumber() : 0.0;
}

std::wstring DetailsWnd::ValueText(int row) const
{
    switch (row) {
    case Change:
        return GridFormat::ChangePercent(Number(dsiPrice), Number(dsiReference));
    case Volume:
    case BidVolume:
    case AskVolume:
        return GridFormat::Volume(m_state.Find(kRowSeries[row]));
    case Turnover:
        return GridFormat::Money(m_state.Find(dsiTurnover));
    case Time:
        return GridFormat::Time(m_state.Find(dsiTime));
    // Prices share this branch. The range check guards the index into kRowSeries and gives an
    // empty text for an unknown row.
    default:
        return row >= 0 && row < RowCount ? GridFormat::Price(m_state.Find(kRowSeries[row]), PriceDecimals()) : std::wstring();
    }
}

std::wstring DetailsWnd::GetCellText(int row, int columnId)
{
    return columnId == NameColumn ? RowName(row) : ValueText(row);
}

TextTableHandler::CellLook DetailsWnd::GetCellLook(int row, int columnId)
{
    // Colours follow the shown position, the texts the row.
    const auto shown = std::ranges::find(m_rows, row);
    // With m_rows starting 1, 0, 2, row 0 is at position 1 and takes that position's look, so the
    // striping stays regular after a move.
    const int position = static_cast<int>(shown - m_rows.begin());
    const int part = ElementPart(position, columnId);
    CellLook look = PartLook(part);
    if (columnId == NameColumn)
        look.format = DT_LEFT;
    if (columnId == ValueColumn && (row == Price || row == Change))
        look.text = GridFormat::ChangeColour(Params(), part, Number(dsiPrice), Number(dsiReference), look.text);
    return look;
}

bool DetailsWnd::MoveSelectedRow(int step)
{
    TableCtrl& table = GetTable();
    const int line = table.GetSelectedItem();
    const int target = line + step;
    if (line < 0 || target < 0 || target >= static_cast<int>(m_rows.size()))
        return false;
    std::swap(m_rows[static_cast<std::size_t>(line)], m_rows[static_cast<std::size_t>(target)]);
    FillRows();
    // FillRows deleted the items, so the selection has to be set again at the new position.
    table.SelectItem(target, true);
    SetCurrentRow(m_rows[static_cast<std::size_t>(target)], true);
    return true;
}

void DetailsWnd::SaveState(Settings& node) const
{
    GridInstrumentWnd::SaveState(node);
    Settings& rows = node[L"Rows"];
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        rows[L"Row" + std::to_wstring(i)] = m_rows[i];
}

// Row0, Row1 and so on hold the row shown at that position. Reading stops at the first gap, and
// the sorted result must equal 0 to 12, so a short list, a duplicate or an unknown number leaves
// m_rows as it was.
bool DetailsWnd::LoadState(const Settings& node, std::wstring& error)
{
    if (node.Exists(L"Rows")) {
        // Only a whole order of the rows is taken.
        std::vector<int> order;
        const Settings& rows = node[L"Rows"];
        for (int i = 0; i < RowCount && rows.Exists(L"Row" + std::to_wstring(i)); ++i)
            order.push_back(static_cast<int>(rows[L"Row" + std::to_wstring(i)]));
        std::vector<int> sorted = order;
        std::ranges::sort(sorted);
        std::vector<int> whole(RowCount);
        std::iota(whole.begin(), whole.end(), 0);
        if (sorted == whole)
            m_rows = order;
    }
    return GridInstrumentWnd::LoadState(node, error);
}
