#pragma once
#include "orderssheet/AdditonalRowData.h"
#include "orderssheet/OSAdditionalData.h"
#include "orderssheet/OSLocalTime.h"
#include "orderssheet/OSOrderItem.h"

#include <vector>

class MatrixDataBufor;
struct RealSummaryValues;

// Writes the rows of one side's snapshot from its orders sorted worst first
// (OSOrderSortPredicate): the orders layout ("zlecenia") and the offer-lines
// layout ("linie ofert"), the side's totals, the current-value price and the
// windows' real summaries. Worker thread only.
class OSDataGenerator {
public:
    OSDataGenerator(int kind, const OSAdditionalData& additional);

    // One row per order, the best last with "Numer" 1.
    void GenerateForOrdersMode(const std::vector<OSOrderItem>& orders, MatrixDataBufor& out);
    // One row per price level; the market orders form one line priced -100.
    void GenerateForOffersMode(const std::vector<OSOrderItem>& orders, MatrixDataBufor& out) const;
    // The side's order count and the value of the orders with a sheet price.
    void ComputeTotals(const std::vector<OSOrderItem>& orders);
    AdditonalRowData ComputeCurrentValueRow() const;

    int GetOrderCount() const { return m_orderCount; }
    double GetTotalValue() const { return m_totalValue; }

    // One window's summary from a written orders layout (cell 2 the sheet
    // price, cell 3 the volume, the best order last).
    static void ComputeRealSummary(const MatrixDataBufor& orders, const OSAdditionalData& additional, int side,
                                   RealSummaryValues& summary);
    static double ComputeBandLimit(const OSAdditionalData& additional, int side, float fraction, int borderKind);

private:
    int m_kind;
    OSAdditionalData m_additional;
    OSLocalTime m_localTime;
    double m_totalValue = 0.0;
    int m_orderCount = 0;
};
