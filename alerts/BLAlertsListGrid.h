#pragma once
#include "alerts/IAlertListRow.h"
#include "platform/threading/SafeCriticalSection.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class AlertModule;
class ITableHandler;
class ITableView;

// The model of the defined-alerts grid: local and cloud rows in one list.
// With a table view attached it mirrors every change into it; the view is
// used on the UI thread only.
class BLAlertsListGrid {
public:
    BLAlertsListGrid();
    BLAlertsListGrid(const BLAlertsListGrid&) = delete;
    BLAlertsListGrid& operator=(const BLAlertsListGrid&) = delete;

    void SetModule(AlertModule* module) { m_module = module; }

    void AddRow(int alertId);
    void RemoveAllRows();
    void RefreshAllRows();
    // Replaces the cloud rows by `cloudRows` and keeps the selection on the
    // same row; only with a view.
    void RefreshCloudAlerts(const std::vector<std::shared_ptr<IAlertListRow>>& cloudRows);
    void RemoveRow(int index);
    void RefreshRow(int index);
    // The alert id of a row; -1 without a view or for an index out of range.
    int RowSourceAlertId(int index) const;
    // The row at `index`; null for an index out of range.
    std::shared_ptr<IAlertListRow> GetRow(int index) const;
    // The row a view line shows (its item data), kept alive for a paint;
    // null when the model no longer holds it.
    std::shared_ptr<IAlertListRow> FindRowByItem(std::uintptr_t item) const;
    int GetRowIdxForAlert(int kind, const std::wstring& name) const;
    // The local row of the alert; -1 when none.
    int GetRowIdxForAlert(int alertId) const;
    std::size_t GetRowCount() const;

    void SetAndInitGridView(ITableView* view);
    void ResetGridViewRef();
    // The handler of the attached view, or null.
    ITableHandler* GetViewHandler() const;
    // Set when rows changed off the UI thread; the manager window takes it on
    // its timer and redraws the grid.
    void MarkChanged() { m_changed.store(true); }
    bool TakeChanged() { return m_changed.exchange(false); }

private:
    bool IsRowIndex(int index) const;

    std::deque<std::shared_ptr<IAlertListRow>> m_rows;
    ITableView* m_view = nullptr;
    AlertModule* m_module = nullptr;
    std::atomic<bool> m_changed{false};
    mutable SafeCriticalSection m_lock;
};
