#pragma once
#include "alerts/HistoryRowPool.h"
#include "alerts/IGeneratedAlertListRow.h"
#include "platform/core/NDateTime.h"
#include "platform/threading/SafeCriticalSection.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class AlertModule;
class ITableView;

// The model of the history grid: fired local alerts and cloud alert events,
// newest first. The table view is used on the UI thread only: rows that the
// alerts worker thread adds wait in the model until the UI thread shows them
// (SyncView), keeping the user's selection on the same row. The fired rows
// take their memory from a pool made ahead (HistoryRowPool).
class BLAlertsHistory {
public:
    BLAlertsHistory();
    BLAlertsHistory(const BLAlertsHistory&) = delete;
    BLAlertsHistory& operator=(const BLAlertsHistory&) = delete;

    void SetModule(AlertModule* module) { m_module = module; }

    // A fired local alert, on top; any thread. True when it is the first row
    // waiting for the view, so that the caller asks the UI thread once.
    bool AddRow(int alertId, int precision, const NDateTime& time, int side, double value);
    // The same with the alert's name and argument name given: the firing
    // alert has them at hand, shared, without two look-ups in the alert list.
    bool AddRow(int alertId, std::shared_ptr<const std::wstring> alertName,
                std::shared_ptr<const std::wstring> argumentName, int precision, const NDateTime& time, int side,
                double value);
    // Makes row memory ahead when little is left; for a thread with nothing
    // else to do.
    void ReserveRows() { m_pool->Refill(); }
    // UI thread: shows the waiting rows in the view; when a line was selected
    // and the grid has the focus, the selection moves down with its row.
    void SyncView();

    void SetAndInitGridView(ITableView* view);
    void RemoveAllRows();
    // The rows of one local alert, or of one cloud alert (`cloud`): the two
    // kinds of ids never match each other.
    void RemoveAlertRows(int alertId, bool cloud);
    void ResetGridViewRef();
    // Drops the cloud event rows, with or without a view.
    void ClearCloudAlertsEvents();
    // Puts cloud event rows on top, the first of the list topmost; UI thread.
    void RefreshCloudAlertsEvents(const std::vector<std::shared_ptr<IGeneratedAlertListRow>>& events);

    std::size_t GetRowCount() const;
    std::shared_ptr<IGeneratedAlertListRow> GetRow(std::size_t index) const;
    // The row a view line shows (its item data), kept alive for a paint;
    // null when the model no longer holds it.
    std::shared_ptr<IGeneratedAlertListRow> FindRowByItem(std::uintptr_t item) const;

private:
    void RebuildView();
    int ShowPendingRows();
    void MoveSelection(int selectedBefore, int added);

    AlertModule* m_module = nullptr;
    const std::shared_ptr<HistoryRowPool> m_pool;
    std::deque<std::shared_ptr<IGeneratedAlertListRow>> m_rows;
    // Rows in the model that the view does not show yet, oldest first.
    std::vector<std::shared_ptr<IGeneratedAlertListRow>> m_pendingRows;
    ITableView* m_view = nullptr;
    mutable SafeCriticalSection m_lock;
};
