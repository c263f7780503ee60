#pragma once
#include "orderssheet/OSOrderItem.h"
#include "orderssheet/OrdersSheetOutputDataSet.h"

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <vector>

class IOrdersSheetDataSetOwner;
class OrdersSheetTableSettings;
class SafeAutoLock;

// The table model of one side of one instrument's book. The processing
// thread rebuilds a whole snapshot and publishes it by swapping one pointer
// under the owner's lock "CSOrderSheetUpdater"; windows read it on the UI
// thread under the same lock. Rows: a sell table's row r is element r (best
// at the bottom), a buy table's row r is element n-1-r (best at the top);
// row -1 is the current-value row of the sell table.
class TableDataSetOrdersSheet {
public:
    // The totals and one window's real summary.
    struct SummaryValues {
        double totalValue = 0.0;
        int orderCount = 0;
        int marketCount = 0;
        int inBandCount = 0;
        double inBandValue = 0.0;
        double bandLimit = 0.0;
    };

    // `owner` may be null: the empty data set of a window without an
    // instrument, which answers as for rows outside the layout.
    TableDataSetOrdersSheet(int kind, IOrdersSheetDataSetOwner* owner, const OrdersSheetTableSettings* table);
    virtual ~TableDataSetOrdersSheet() = default;
    TableDataSetOrdersSheet(const TableDataSetOrdersSheet&) = delete;
    TableDataSetOrdersSheet& operator=(const TableDataSetOrdersSheet&) = delete;

    int GetKind() const { return m_kind; }
    // False for the empty data set of a window without an instrument.
    bool HasOwner() const { return m_owner != nullptr; }

    // The millisecond tick of the change marks (never 0, which means none);
    // it wraps after 49.7 days, so ticks are compared by their difference.
    static std::uint32_t TickNow();

    // Worker thread. The side's orders: the sell orders (side 0) for kind 0,
    // every other order for kind 1, filled by the thread straight from the
    // receiver.
    std::vector<OSOrderItem>& SideOrders() { return m_orders; }
    void ActualizeData(const OSAdditionalData& additional);
    void SetChangeMarks(bool on) { m_changeMarks = on; }

    // UI thread; each takes the owner's lock.
    virtual int GetCellState(int row, int columnKind, int mode);
    virtual double GetCellValue(int row, int columnKind, const OrdersSheetTableSettings& table);
    virtual std::wstring GetCellSpecialValue(int row, int columnKind, int mode);
    virtual std::wstring GetRowKey(int row, int mode);
    virtual int GetCellKind(int row) { return row == -1 ? 2 : 1; }
    int GetRowIdxForRowKey(const std::wstring& key, int mode);
    std::uint32_t GetRowTimeLastUpdate(int row, int mode);
    bool GetIfRowIsPEGOrder(int row, int mode);
    bool HasRowAnyChangesValues(int row, int mode);
    void ResetRowChanges(int row, int mode);
    SummaryValues GetSummaryValues(WndHandle window);
    // The row keys of both layouts of the published snapshot.
    void CollectRowKeys(std::set<std::wstring>& keys);

    // The caller holds the owner's lock.
    int GetRowCount(int mode) const;
    std::shared_ptr<AdditonalRowData> GetCurrentValueRow() const;
    // The published snapshot; takes the owner's lock.
    std::shared_ptr<const OrdersSheetOutputDataSet> GetSnapshot() const;
    // UI thread: holds the owner's lock for the caller's scope (a paint or a
    // refresh of the rows), so every read in it sees one snapshot; the lock
    // is re-entrant, so the reads take it again. Null without an owner.
    std::unique_ptr<SafeAutoLock> HoldSnapshot() const;

    // The instance adds and drops a window's entry in the published
    // snapshot; the caller holds the owner's lock.
    void AddWindowEntry(WndHandle window, const OSBorderSettings& border);
    void RemoveWindowEntry(WndHandle window);

private:
    int Element(int row, int mode) const;
    bool IsRowInLayout(int row, int mode) const;
    void PublishSummaries(OrdersSheetOutputDataSet& next) const;
    static void MarkChanges(MatrixDataBufor& next, const MatrixDataBufor& old, int mode, std::uint32_t now);
    void MarkCurrentValueChange(OrdersSheetOutputDataSet& next, std::uint32_t now) const;

    std::shared_ptr<OrdersSheetOutputDataSet> m_published;
    int m_kind;
    IOrdersSheetDataSetOwner* m_owner;
    const OrdersSheetTableSettings* m_table;
    std::vector<OSOrderItem> m_orders;
    std::atomic<bool> m_changeMarks{false};
};
