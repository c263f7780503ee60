#include "platform/modules/translist/TransListWnd.h"

#include "platform/core/DataSeriesIds.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/modules/grids/GridFormat.h"
#include "platform/modules/translist/TransListCons.h"

namespace {

NDateTime DayOf(const NDateTime& time)
{
    return time.IsValid() ? NDateTime(time.GetYear(), time.GetMonth(), time.GetDay()) : NDateTime();
}

} // namespace

TransListWnd::TransListWnd(TransListCons& consumer, Asset asset)
    : GridInstrumentWnd(consumer, std::move(asset))
{
}

std::vector<TableColumnDescription> TransListWnd::Columns() const
{
    return {{L"Czas", 75}, {L"Kurs", 75}, {L"Wolumen", 75}, {L"LOP", 60}};
}

NDateTime TransListWnd::Today() const
{
    ProviderBase* provider = GetAsset().GetProvider();
    const NDateTime market = provider ? provider->GetLastTime() : NDateTime();
    return DayOf(market.IsValid() ? market : NDateTime::Now());
}

NDateTime TransListWnd::GetSessionDate() const
{
    return m_sessionDay.IsValid() ? m_sessionDay : Today();
}

void TransListWnd::OnTableCreated()
{
    Load();
}

void TransListWnd::SetSessionDate(const NDateTime& day)
{
    const NDateTime chosen = DayOf(day);
    m_sessionDay = chosen.IsValid() && chosen < Today() ? chosen : NDateTime();
    if (IsWindow(GetTable().GetSafeHwnd()))
        Load();
}

void TransListWnd::Synchronise()
{
    if (!ShowsHistory() && IsWindow(GetTable().GetSafeHwnd()))
        Load();
}

void TransListWnd::ShowAsset(const Asset& asset)
{
    SetAsset(asset);
    if (IsWindow(GetTable().GetSafeHwnd()))
        Load();
}

void TransListWnd::Load()
{
    m_trades.clear();
    m_lastNumber = 0;
    TableCtrl& table = GetTable();
    table.DeleteAllItems();
    // Live trades are watched before the fetch, so none falls between;
    // those the fetch already holds are dropped by their numbers.
    WatchOnly(ShowsHistory() || !HasAsset() ? std::vector<Asset>{} : std::vector<Asset>{GetAsset()});
    std::vector<TradeRecord> trades;
    ProviderBase* provider = GetAsset().GetProvider();
    if (provider && !provider->GetTransactions(GetAsset(), GetSessionDate(), trades))
        PluginBase::LogWarning(TransListCons::kModuleName, L"TransListWnd::Load", __LINE__,
                               L"Dostawca \"" + provider->GetName() + L"\" nie ma transakcji " +
                                   GetAsset().GetShortName() + L" z sesji " + GetSessionDate().FormatDate());
    for (const TradeRecord& trade : trades)
        Append(trade);
    table.RowsInserted(0, static_cast<int>(m_trades.size()));
}

bool TransListWnd::Append(const TradeRecord& trade)
{
    if (trade.number > 0 && trade.number <= m_lastNumber)
        return false;
    m_lastNumber = std::max(m_lastNumber, trade.number);
    // The oldest tenth goes at once, so that a trade keeps its place among
    // the odd and even rows.
    if (m_trades.size() >= kMaxTrades)
        m_trades.erase(m_trades.begin(), m_trades.begin() + static_cast<std::ptrdiff_t>(kMaxTrades / 10));
    // A trade that carries its open interest shows its own; else the last the quotes gave.
    m_trades.push_back({trade, trade.openInterest > 0.0 ? trade.openInterest : m_openInterest});
    return true;
}

bool TransListWnd::OnLiveData(const GridLiveFeed::Batch& batch)
{
    for (const GridLiveFeed::StateChange& change : batch.states)
        if (const ValueCS* lop = change.changes.Find(dsiOpenInterest); lop && lop->IsNumber())
            m_openInterest = lop->GetNumber();
    if (ShowsHistory())
        return false;
    int added = 0;
    for (const GridLiveFeed::Trade& trade : batch.trades)
        added += Append(trade.trade) ? 1 : 0;
    if (added == 0)
        return false;
    // The table counts the rows through GetRowCount, newest first: the new
    // ones come before the rest, and those the cap took leave at the end.
    GetTable().RowsInserted(0, added);
    return true;
}

int TransListWnd::GetRowCount()
{
    return static_cast<int>(m_trades.size());
}

std::size_t TransListWnd::TradeIndex(int row) const
{
    return m_trades.size() - 1 - static_cast<std::size_t>(row);
}

std::wstring TransListWnd::GetCellText(int row, int columnId)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_trades.size())
        return {};
    const Trade& trade = m_trades[TradeIndex(row)];
    switch (columnId) {
    case TimeColumn: return GridFormat::Time(trade.record.time);
    case PriceColumn: return GridFormat::Price(trade.record.price, PriceDecimals());
    case VolumeColumn: return GridFormat::Volume(trade.record.volume);
    default: return trade.openInterest > 0.0 ? GridFormat::Volume(trade.openInterest) : std::wstring();
    }
}

int TransListWnd::RiseFallPart(std::size_t index) const
{
    // Each trade against the one before; an unchanged price keeps the
    // direction of the last move. Consecutive rows take the first and second
    // colour by turns.
    int direction = 0;
    for (std::size_t i = index; i > 0 && direction == 0; --i) {
        const double price = m_trades[i].record.price;
        const double before = m_trades[i - 1].record.price;
        direction = price > before ? 1 : price < before ? -1 : 0;
    }
    const int second = static_cast<int>(index % 2);
    if (direction > 0)
        return kFirstRisePart + second;
    if (direction < 0)
        return kFirstFallPart + second;
    return RowPart(static_cast<int>(index % 2));
}

TextTableHandler::CellLook TransListWnd::GetCellLook(int row, int columnId)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_trades.size())
        return GridWnd::GetCellLook(row, columnId);
    // Odd and even by the trade, not by the line, which moves down as trades come.
    const std::size_t index = TradeIndex(row);
    if (ColouringMode() != GridStyleLayout::kTrends)
        return GridWnd::GetCellLook(static_cast<int>(index % 2), columnId);
    return PartLook(RiseFallPart(index));
}

void TransListWnd::SaveState(Settings& node) const
{
    GridInstrumentWnd::SaveState(node);
    if (m_sessionDay.IsValid())
        node[L"SessionDay"] = m_sessionDay.ToOleDateTime();
}

bool TransListWnd::LoadState(const Settings& node, std::wstring& error)
{
    if (node.Exists(L"SessionDay"))
        m_sessionDay = DayOf(NDateTime(static_cast<COleDateTime>(node[L"SessionDay"])));
    return GridInstrumentWnd::LoadState(node, error);
}
