/*
 * Turns live batches into a bounded list of trade rows and answers the table's questions about
 * them. Data enters in OnLiveData: state changes update the per-ticker values in m_values, then
 * each trade copies those values into a new row at the front of m_rows, so a row keeps the figures
 * of its moment. GetCellText and GetCellLook read the rows by index. ToggleAsset and ManageAssets
 * edit m_assets and call Rewatch once the table exists, which keeps the subscription and m_values
 * in step with the list.
 */
#include "platform/modules/tmonitor/TransactionsMonitorWnd.h"

#include "platform/controls/ChooseManyAssetDlg.h"
#include "platform/core/AssetsGroupId.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/modules/grids/GridAssets.h"
#include "platform/modules/grids/GridFormat.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"

#include <algorithm>
#include <set>

namespace {

// More would be a damaged file.
constexpr int kMaxSavedAssets = 1000;

} // namespace

TransactionsMonitorWnd::TransactionsMonitorWnd(TransactionsMonitorConsumer& consumer, std::vector<Asset> assets)
    : GridWnd(consumer), m_assets(std::move(assets))
{
}

std::vector<TableColumnDescription> TransactionsMonitorWnd::Columns() const
{
    return {{L"Instrument", 95}, {L"Czas", 70}, {L"Kurs", 70}, {L"Zm.% do odn.", 85}, {L"Wolumen", 70}, {L"LOP", 55}};
}

void TransactionsMonitorWnd::OnTableCreated()
{
    Rewatch();
}

// Rows already in the list stay, even those of an instrument that is no longer watched; only the
// subscription and the remembered values follow m_assets.
void TransactionsMonitorWnd::Rewatch()
{
    WatchOnly(m_assets);
    // The references come with the first state of each instrument.
    std::erase_if(m_values, [this](const auto& entry) {
        // Dropping the entry also forgets the last price, so an instrument watched again later
        // starts with a move of 0.
        return std::ranges::none_of(m_assets, [&](const Asset& asset) { return asset.GetShortName() == entry.first; });
    });
}

void TransactionsMonitorWnd::ToggleAsset(const Asset& asset)
{
    const auto found = std::ranges::find(m_assets, asset);
    if (found != m_assets.end())
        m_assets.erase(found);
    else
        m_assets.push_back(asset);
    // Without a table only the list changes; OnTableCreated calls Rewatch later and picks the
    // change up.
    if (IsWindow(GetTable().GetSafeHwnd()))
        Rewatch();
}

void TransactionsMonitorWnd::AddAsset(const Asset& asset)
{
    // ToggleAsset would remove an instrument that is already watched, so it is called only for a
    // new one.
    if (std::ranges::find(m_assets, asset) == m_assets.end())
        ToggleAsset(asset);
}

void TransactionsMonitorWnd::ManageAssets()
{
    // The watched instruments in the many-instrument chooser; its choice
    // replaces them on OK.
    std::set<Asset> chosen(m_assets.begin(), m_assets.end());
    std::set<AssetsGroupId> groups;
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (!ChooseManyAssetDlg::Choose(ChooseManyAssetDlg::kInstrumentsOnly, chosen, groups,
                                    mediator ? mediator->GetActivePanelView() : nullptr))
        return;
    // The instruments kept stay in their order, the new ones follow.
    std::erase_if(m_assets, [&chosen](const Asset& asset) { return !chosen.contains(asset); });
    // Appending only what is missing avoids duplicates: with B, A watched and A, B, C chosen, the
    // list becomes B, A, C.
    for (const Asset& asset : chosen)
        if (std::ranges::find(m_assets, asset) == m_assets.end())
            m_assets.push_back(asset);
    if (IsWindow(GetTable().GetSafeHwnd()))
        Rewatch();
}

bool TransactionsMonitorWnd::OnLiveData(const GridLiveFeed::Batch& batch)
{
    // States go before trades so that a trade in the same batch already gets the new reference. A
    // value that is absent or not a number leaves the earlier one in place.
    for (const GridLiveFeed::StateChange& change : batch.states) {
        Watched& values = m_values[change.asset.GetShortName()];
        if (const ValueCS* reference = change.changes.Find(dsiReference); reference && reference->IsNumber())
            values.reference = reference->GetNumber();
        if (const ValueCS* lop = change.changes.Find(dsiOpenInterest); lop && lop->IsNumber())
            values.openInterest = lop->GetNumber();
    }
    int added = 0;
    for (const GridLiveFeed::Trade& trade : batch.trades) {
        Watched& values = m_values[trade.asset.GetShortName()];
        // A last price of 0 means no trade has been seen yet, which gives no move. Prices 10.0,
        // 10.5, 10.5, 10.2 give moves 0, 1, 0, -1. The comparison must come before lastPrice is
        // overwritten.
        const int move = values.lastPrice == 0.0 || trade.trade.price == values.lastPrice ? 0
                         : trade.trade.price > values.lastPrice                      ? 1
                                                                                       : -1;
        values.lastPrice = trade.trade.price;
        // A trade that carries no open interest leaves the last known figure, which its row then
        // shows.
        if (trade.trade.openInterest > 0.0)
            values.openInterest = trade.trade.openInterest;
        if (!values.decimals)
            values.decimals = PricePrecision::Of(trade.asset);
        m_rows.push_front(
            {trade.asset.GetShortName(), trade.trade, values.reference, values.openInterest, move, *values.decimals});
        ++added;
        // Rows enter one at a time, so one removal is enough: the 1001st row pushes out the
        // oldest, at the back.
        if (m_rows.size() > kMaxRows)
            m_rows.pop_back();
    }
    // State changes alone add no row, and the rows already listed hold their own copies of the
    // values, so there is nothing new to show.
    if (added == 0)
        return false;
    // The table counts the rows through GetRowCount: newest first, as kept.
    GetTable().RowsInserted(0, added);
    return true;
}

std::wstring TransactionsMonitorWnd::GetCellText(int row, int columnId)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return {};
    const Row& one = m_rows[static_cast<std::size_t>(row)];
    switch (columnId) {
    case AssetColumn: return one.ticker;
    case TimeColumn: return GridFormat::Time(one.trade.time);
    case PriceColumn: return GridFormat::Price(one.trade.price, one.decimals);
    case ChangeColumn: return GridFormat::ChangePercent(one.trade.price, one.reference);
    case VolumeColumn: return GridFormat::Volume(one.trade.volume);
    default: return one.openInterest > 0.0 ? GridFormat::Volume(one.openInterest) : std::wstring();
    }
}

TextTableHandler::CellLook TransactionsMonitorWnd::GetCellLook(int row, int columnId)
{
    const int part = ElementPart(row, columnId);
    CellLook look = PartLook(part);
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return look;
    const Row& one = m_rows[static_cast<std::size_t>(row)];
    // The background compares the trade with the one before it, while the text colour below
    // compares it with the reference. With a reference of 10.0 and a previous trade at 9.5, a
    // trade at 9.8 has the rise background although it is below the reference. A move of 0 keeps
    // the background of the row's part.
    if (one.move != 0)
        look.background = Params().Colour(part, one.move > 0 ? GridLook::kRiseBackground : GridLook::kFallBackground);
    if (columnId == ChangeColumn || columnId == PriceColumn)
        look.text = GridFormat::ChangeColour(Params(), part, one.trade.price, one.reference, look.text);
    if (columnId == AssetColumn)
        look.format = DT_LEFT;
    return look;
}

SimpleValue TransactionsMonitorWnd::GetValue(int context, int index) const
{
    switch (context) {
    case ctxColumnVisible: return SimpleValue(IsColumnVisible(index));
    case ctxColumnsLocked: return SimpleValue(AreColumnsLocked());
    case ctxScrollVisible: return SimpleValue(!IsScrollHidden());
    case ctxStyleId: return SimpleValue(static_cast<double>(GetStyleId()));
    default: return {};
    }
}

void TransactionsMonitorWnd::SetValue(int context, int value)
{
    // The first three contexts invert the present state, and only the column one uses value. The
    // style id is read-only here: it falls to default, which returns without a redraw.
    switch (context) {
    case ctxColumnVisible: ShowColumn(value, !IsColumnVisible(value)); break;
    case ctxColumnsLocked: LockColumns(!AreColumnsLocked()); break;
    case ctxScrollVisible: HideScroll(!IsScrollHidden()); break;
    case ctxPreviewStyle: PreviewStyle(value); break;
    case ctxCancelPreview: CancelPreviewStyle(); break;
    case ctxApplyPreview: ApplyPreviewStyle(); break;
    default: return;
    }
    Redraw();
}

void TransactionsMonitorWnd::ChangeDSParam(int part, int param, int value)
{
    Params().Change(part, param, value);
    Redraw();
}

int TransactionsMonitorWnd::GetDSParam(int part, int param) const
{
    return Params().Get(part, param);
}

void TransactionsMonitorWnd::CancelDSParam()
{
    Params().Cancel();
    Redraw();
}

void TransactionsMonitorWnd::ApplyDSParam()
{
    Params().Apply();
    Redraw();
}

void TransactionsMonitorWnd::RestoreDSParam()
{
    Params().Restore();
    Redraw();
}

void TransactionsMonitorWnd::SaveState(Settings& node) const
{
    GridWnd::SaveState(node);
    Settings& assets = node[L"Assets"];
    assets[L"Count"] = static_cast<int>(m_assets.size());
    // Entries are numbered from Asset0 in watch order, the names LoadState rebuilds, so the order
    // survives a save and load.
    for (std::size_t i = 0; i < m_assets.size(); ++i)
        SaveInstrument(assets[L"Asset" + std::to_wstring(i)], m_assets[i]);
}

bool TransactionsMonitorWnd::LoadState(const Settings& node, std::wstring& error)
{
    m_assets.clear();
    if (node.Exists(L"Assets") && node[L"Assets"].Exists(L"Count")) {
        const Settings& assets = node[L"Assets"];
        // The clamp bounds the loop whatever the file says: a count of -3 reads nothing and one of
        // 5000 reads at most 1000 entries.
        const int count = std::clamp(static_cast<int>(assets[L"Count"]), 0, kMaxSavedAssets);
        for (int i = 0; i < count; ++i) {
            const std::wstring name = L"Asset" + std::to_wstring(i);
            Asset asset;
            // Stays empty when the numbered entry does not exist, so a gap in the file is passed
            // over without a warning.
            std::wstring skipped;
            // An instrument the provider no longer serves is left out.
            if (assets.Exists(name) && LoadInstrument(assets[name], asset, skipped))
                m_assets.push_back(asset);
            else if (!skipped.empty())
                PluginBase::LogWarning(TransactionsMonitorConsumer::kModuleName,
                                       L"TransactionsMonitorWnd::LoadState", __LINE__, L"Pominięto: " + skipped);
        }
    }
    // Only the base class decides whether the load succeeds; skipped instruments are logged and do
    // not make it fail.
    return GridWnd::LoadState(node, error);
}
