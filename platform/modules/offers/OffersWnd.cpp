/*
 * Shows five levels of buy and sell offers from a locally kept CurrentState. The provider fills
 * that state when the table is made, and live batches are merged into it afterwards; cells read it
 * on demand by series id. A price that moves also gets a timed mark, which GetCellLook turns into
 * colours and the live timer removes. Both layouts read the same state, so switching changes only
 * the header and the rows.
 */
#include "platform/modules/offers/OffersWnd.h"

#include "platform/core/DataSeriesIds.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/core/ValueCS.h"
#include "platform/modules/grids/GridFormat.h"
#include "platform/modules/offers/OffersConsumer.h"

OffersWnd::OffersWnd(OffersConsumer& consumer, Asset asset)
    : GridInstrumentWnd(consumer, std::move(asset))
{
}

std::vector<TableColumnDescription> OffersWnd::Columns() const
{
    if (m_layout == Stacked)
        return {{L"Strona", 80}, {L"Liczba", 60}, {L"Wolumen", 90}, {L"Kurs", 80}};
    return {{L"Liczba", 55}, {L"Wolumen", 80}, {L"Kupno", 75}, {L"Sprzedaż", 75}, {L"Wolumen", 80}, {L"Liczba", 55}};
}

void OffersWnd::OnTableCreated()
{
    if (ProviderBase* provider = GetAsset().GetProvider())
        provider->GetCurrentState(GetAsset(), m_state);
    WatchOnly({GetAsset()});
    FillRows();
}

void OffersWnd::ShowAsset(const Asset& asset)
{
    SetAsset(asset);
    // State and marks go together: prices left from the former instrument would otherwise be
    // compared with the new one's and marked as moves. Before the table exists only the data is
    // reset, and OnTableCreated fills it later.
    m_state = CurrentState{};
    m_marks.clear();
    if (IsWindow(GetTable().GetSafeHwnd()))
        OnTableCreated();
    Redraw();
}

void OffersWnd::FillRows()
{
    TableCtrl& table = GetTable();
    table.DeleteAllItems();
    const int rows = m_layout == Stacked ? 2 * kLevels : kLevels;
    for (int row = 0; row < rows; ++row)
        table.AddItem(static_cast<TableItemData>(row));
}

void OffersWnd::ToggleLayout()
{
    m_layout = m_layout == SideBySide ? Stacked : SideBySide;
    if (!IsWindow(GetTable().GetSafeHwnd()))
        return;
    // The two layouts differ in both columns and rows: 4 columns with 10 rows stacked, 6 columns
    // with 5 rows side by side.
    GetTable().RebuildHeader(Columns());
    FillRows();
    Redraw();
}

bool OffersWnd::OnLiveData(const GridLiveFeed::Batch& batch)
{
    for (const GridLiveFeed::StateChange& change : batch.states) {
        // Must come before the merge, since it compares the new prices with those still in
        // m_state; afterwards they would be equal and nothing would be marked.
        MarkPriceMoves(change.changes);
        m_state.Merge(change.changes);
    }
    return !batch.states.empty();
}

void OffersWnd::MarkPriceMoves(const CurrentState& changes)
{
    const auto until = std::chrono::steady_clock::now() + kMarkMs;
    for (const int first : {dsiBidPrice1, dsiAskPrice1}) {
        for (int series = first; series < first + kLevels; ++series) {
            const ValueCS* now = changes.Find(series);
            const ValueCS* shown = m_state.Find(series);
            // A first price, or one that follows zero, is no move and gets no mark. From 10.00 to
            // 10.05 the series is marked as risen; a repeated 10.05 leaves that mark and its end
            // time alone, while a further move starts the time again.
            if (!now || !shown || !now->IsNumber() || !shown->IsNumber() || shown->GetNumber() == 0.0 ||
                now->GetNumber() == shown->GetNumber())
                continue;
            m_marks[series] = {now->GetNumber() > shown->GetNumber(), until};
        }
    }
}

bool OffersWnd::DropOldMarks()
{
    const auto now = std::chrono::steady_clock::now();
    return std::erase_if(m_marks, [now](const auto& entry) { return entry.second.until <= now; }) > 0;
}

void OffersWnd::OnTimer(unsigned id)
{
    GridWnd::OnTimer(id);
    if (id == kLiveTimer && DropOldMarks() && IsWindow(GetTable().GetSafeHwnd()))
        GetTable().Redraw();
}

int OffersWnd::PriceSeries(int row, int columnId) const
{
    if (m_layout == Stacked) {
        if (columnId != 3)
            return 0;
        // Relies on the ids of the five levels being consecutive. Rows 0 to 4 give the sellers'
        // levels 5 to 1 and rows 5 to 9 the buyers' 1 to 5, so the best prices meet in rows 4 and
        // 5. GetCellText must keep the same order, or marks would colour the wrong cells.
        return row < kLevels ? dsiAskPrice1 + kLevels - 1 - row : dsiBidPrice1 + row - kLevels;
    }
    return columnId == 2 ? dsiBidPrice1 + row : columnId == 3 ? dsiAskPrice1 + row : 0;
}

std::wstring OffersWnd::Level(int firstSeries, int level, bool volume) const
{
    const ValueCS* value = m_state.Find(firstSeries + level);
    return volume ? GridFormat::Volume(value) : GridFormat::Price(value, PriceDecimals());
}

std::wstring OffersWnd::GetCellText(int row, int columnId)
{
    if (m_layout == Stacked) {
        // Sellers from the fifth level down to the first, then buyers.
        const bool ask = row < kLevels;
        const int level = ask ? kLevels - 1 - row : row - kLevels;
        switch (columnId) {
        case 0: return ask ? L"Sprzedaż " + std::to_wstring(level + 1) : L"Kupno " + std::to_wstring(level + 1);
        case 1: return Level(ask ? dsiAskCount1 : dsiBidCount1, level, true);
        case 2: return Level(ask ? dsiAskVolume1 : dsiBidVolume1, level, true);
        default: return Level(ask ? dsiAskPrice1 : dsiBidPrice1, level, false);
        }
    }
    switch (columnId) {
    case 0: return Level(dsiBidCount1, row, true);
    case 1: return Level(dsiBidVolume1, row, true);
    case 2: return Level(dsiBidPrice1, row, false);
    case 3: return Level(dsiAskPrice1, row, false);
    case 4: return Level(dsiAskVolume1, row, true);
    default: return Level(dsiAskCount1, row, true);
    }
}

TextTableHandler::CellLook OffersWnd::GetCellLook(int row, int columnId)
{
    const int series = PriceSeries(row, columnId);
    CellLook look = PartLook(series != 0 ? kPricePart : ElementPart(row, columnId));
    // Marks are kept by series and not by row, so they stay with their price when the layout is
    // switched.
    if (const auto mark = m_marks.find(series); series != 0 && mark != m_marks.end()) {
        const bool rose = mark->second.rose;
        look.text = Params().Colour(kPricePart, rose ? GridLook::kRiseFontColour : GridLook::kFallFontColour);
        look.background = Params().Colour(kPricePart, rose ? GridLook::kRiseBackground : GridLook::kFallBackground);
    }
    if (m_layout == Stacked && columnId == 0)
        look.format = DT_LEFT;
    return look;
}

void OffersWnd::SaveState(Settings& node) const
{
    GridInstrumentWnd::SaveState(node);
    node[L"Layout"] = static_cast<int>(m_layout);
}

bool OffersWnd::LoadState(const Settings& node, std::wstring& error)
{
    // A number other than that of Stacked is read as SideBySide, and a missing key leaves the
    // layout as it is.
    if (node.Exists(L"Layout"))
        m_layout = static_cast<int>(node[L"Layout"]) == Stacked ? Stacked : SideBySide;
    return GridInstrumentWnd::LoadState(node, error);
}
