/*
 * Builds a tab control with a summary table and one table per top list, each fed by its own grid
 * handler. OnCreate makes all the tables before adding any as a page. From then on SetViewData
 * passes new data to the handlers first and repaints after, while ApplyColumnWidths and the height
 * methods let the owner fit the tables to its layout. The timer and the page switch concern only
 * the selected table.
 */
#include "sessionstatistics/SessionStatisticsTabWnd.h"

#include "sessionstatistics/AssetStatisticFields.h"
#include "sessionstatistics/SessionStatisticsViewData.h"
#include "sessionstatistics/SessionStatisticsWindow.h"

namespace {

// The order must follow SessionStatistics::EAssetStatisticType, because OnCreate pairs each
// caption with the table of the same index.
constexpr const wchar_t* kTopPageCaptions[] = {L"Wzrosty", L"Spadki", L"Obroty", L"Transakcje"};

} // namespace

// The handlers exist before any table does, since creating a table attaches its handler.
SessionStatisticsTabWnd::SessionStatisticsTabWnd(ObjectWithStyle& module,
                                                 SessionStatisticsGridHandlerBase::TickSource ticks)
    : m_module(module), m_summaryHandler(module, ticks)
{
    for (int list = 0; list < SessionStatistics::kTypeCount; ++list)
        m_topHandlers[static_cast<std::size_t>(list)] =
            std::make_unique<HighestStatisticsGridHandler>(module, list, ticks);
}

// A table that cannot be made ends creation with -1, before any page is added. The summary is page
// 0, so top list n sits on page n + 1.
int SessionStatisticsTabWnd::OnCreate()
{
    if (!CreateSummaryTable())
        return -1;
    for (int list = 0; list < SessionStatistics::kTypeCount; ++list) {
        if (!CreateTopTable(list))
            return -1;
    }
    AddPage(L"Podsumowanie", &m_summaryTable);
    for (int list = 0; list < SessionStatistics::kTypeCount; ++list)
        AddPage(kTopPageCaptions[list], &GetTopTable(list));
    SetCurSel(0);
    return TabCtrl::OnCreate();
}

bool SessionStatisticsTabWnd::CreateSummaryTable()
{
    if (!m_summaryTable.Create(kSummaryTableId, this, true))
        return false;
    for (int column = 0; column < SummaryGridHandler::kColumns; ++column)
        m_summaryTable.AddColumn(L"", 0);
    // One width for each column added above; these are only starting values until
    // ApplyColumnWidths brings the real ones.
    m_summaryTable.UpdateColumns(std::vector<int>(SummaryGridHandler::kColumns, kInitialColumnWidth));
    m_summaryTable.HideHeader();
    m_summaryTable.EnableColumnWidthResizing(false);
    m_summaryTable.SetTableHandler(&m_summaryHandler);
    m_summaryHandler.Setup();
    return true;
}

bool SessionStatisticsTabWnd::CreateTopTable(int list)
{
    TableCtrl& table = GetTopTable(list);
    // Adding the list index gives each top table a child id of its own.
    if (!table.Create(kFirstTopTableId + static_cast<unsigned>(list), this, true))
        return false;
    for (int kind = 0; kind < AssetStatisticFields::kKindCount; ++kind)
        table.AddColumn(AssetStatisticFields::GetHeader(kind), 0);
    table.UpdateColumns(std::vector<int>(AssetStatisticFields::kKindCount, kInitialColumnWidth));
    table.SetTableHandler(&GetTopHandler(list));
    table.EnableSortingOnColumnHeaderClick(true);
    table.EnableColumnWidthResizing(false);
    return true;
}

void SessionStatisticsTabWnd::OnDestroy()
{
    KillTimer(kRedrawTimer);
    TabCtrl::OnDestroy();
}

void SessionStatisticsTabWnd::SetContextMenu(const std::shared_ptr<ITableContextMenu>& menu)
{
    m_summaryTable.SetContextMenuHandler(menu);
    for (TableCtrl& table : m_topTables)
        table.SetContextMenuHandler(menu);
}

void SessionStatisticsTabWnd::SetViewData(const SessionStatisticsViewData& data)
{
    for (int list = 0; list < SessionStatistics::kTypeCount; ++list) {
        TableCtrl& table = GetTopTable(list);
        // The new values go in before the sort, which would otherwise order the rows by the old
        // ones. A negative sort column means that the table is unsorted and keeps the order of the
        // slots.
        GetTopHandler(list).SetSlots(data.lists[static_cast<std::size_t>(list)]);
        // A sorted table stays sorted as the values move.
        if (table.GetSortColumnId() >= 0)
            table.SortBy(table.GetSortColumnId(), table.IsSortAscending());
        table.UpdateAllHeights();
        table.InvalidateView(false);
    }
    m_summaryHandler.SetLists(data.lists);
    m_summaryTable.InvalidateView(false);
}

TableCtrl* SessionStatisticsTabWnd::GetSelectedTable()
{
    // The cast gives null for a page that is not a table, so callers must test the result.
    return dynamic_cast<TableCtrl*>(GetPage(GetCurSel()));
}

// The top tables have the same columns and so share one set of widths. Only the selected table is
// repainted, as the others are not on screen.
void SessionStatisticsTabWnd::ApplyColumnWidths(const std::vector<int>& topWidths,
                                                const std::vector<int>& summaryWidths)
{
    for (int list = 0; list < SessionStatistics::kTypeCount; ++list) {
        GetTopTable(list).UpdateColumns(topWidths);
        GetTopTable(list).UpdateAllHeights();
        GetTopHandler(list).RefreshTexts();
    }
    m_summaryTable.UpdateColumns(summaryWidths);
    m_summaryTable.UpdateAllHeights();
    m_summaryHandler.RefreshTexts();
    if (TableCtrl* selected = GetSelectedTable())
        selected->InvalidateView(false);
}

void SessionStatisticsTabWnd::SetFontCap(int cap)
{
    for (TableCtrl& table : m_topTables)
        table.SetFontCap(cap);
    m_summaryTable.SetFontCap(cap);
}

// The height that fits every page: top tables of 150 and 200 with headers of 20, and a summary of
// 180, give 220. The summary counts without a header because its header is hidden.
int SessionStatisticsTabWnd::GetPagesHeight()
{
    int tallest = 0;
    for (TableCtrl& table : m_topTables)
        tallest = std::max(tallest, table.GetAllItemsHeight() + table.GetHeaderHeight());
    m_tallest = std::max(tallest, m_summaryTable.GetAllItemsHeight());
    return m_tallest;
}

int SessionStatisticsTabWnd::GetSelectedPageHeight()
{
    TableCtrl* table = GetSelectedTable();
    return table ? table->GetAllItemsHeight() + table->GetHeaderHeight() : 0;
}

void SessionStatisticsTabWnd::OnTimer(unsigned id)
{
    // Hidden tables are not checked, and the visible one is repainted only when its handler asks
    // for it, so an idle tick costs no drawing.
    TableCtrl* table = GetSelectedTable();
    if (table && table->GetHandler() && table->GetHandler()->NeedsRedraw())
        table->InvalidateView(true);
    TabCtrl::OnTimer(id);
}

void SessionStatisticsTabWnd::ActivateView(Wnd* page)
{
    // The base class switches the page first, so the owner, when told, already finds the new one
    // active.
    TabCtrl::ActivateView(page);
    if (m_window)
        m_window->OnPageActivated();
}
