/*
 * Computes what a sheet side shows from its order list, which runs from the worst order to the
 * best at the end. The generators walk it backwards, so running sums start at the best order, and
 * both layouts keep the best row at the bottom with number 1. Market orders count in volumes but
 * stay out of values and averages. ComputeRealSummary later reads the finished orders layout and
 * adds up what lies inside the price band.
 */
#include "orderssheet/OSDataGenerator.h"

#include "orderssheet/MatrixDataBufor.h"
#include "orderssheet/RealSummaryValues.h"

#include <cstdio>
#include <map>

namespace {

// Orders layout cells.
enum OrderCell { ocNumber, ocOrderPrice, ocSheetPrice, ocVolume, ocValue, ocDate, ocTime, ocSumVolume, ocSumValue,
                 ocAverage };
// Offer-lines layout cells.
enum OfferCell { fcNumber, fcCount, fcPrice, fcVolume, fcValue, fcSumVolume, fcSumValue, fcAverage };

// Stands in for the price of the market level. Being negative, it sorts before every price from 0
// up in the price map.
constexpr double kMarketLine = -100.0;

// The sums for one price level; sumVolume and sumValue run from the best order through this level.
struct SOfferData {
    double count = 0;
    double price = 0;
    double value = 0;
    double volume = 0;
    double average = 0;
    double sumValue = 0;
    double sumVolume = 0;
};

}   // namespace

OSDataGenerator::OSDataGenerator(int kind, const OSAdditionalData& additional)
    : m_kind(kind), m_additional(additional)
{
}

// Fills each order's row at its own position in the list. Cells without a meaningful value are not
// written and keep kNoValue.
void OSDataGenerator::GenerateForOrdersMode(const std::vector<OSOrderItem>& orders, MatrixDataBufor& out)
{
    const int n = static_cast<int>(orders.size());
    out.Reset(n);
    double runVolume = 0.0;
    double runValue = 0.0;
    double noPriceVolume = 0.0;
    std::string key;
    OSDateTimeFields local;
    for (int i = n - 1; i >= 0; --i) {
        const OSOrderItem& order = orders[static_cast<std::size_t>(i)];
        out.SetValue(i, ocOrderPrice, order.orderPrice);
        out.SetValue(i, ocVolume, order.volume);
        const bool hasSheetPrice = order.sheetPrice >= 0.0;
        out.SetValue(i, ocSheetPrice, order.sheetPrice);
        key = order.orderKey;
        if (hasSheetPrice) {
            out.SetValue(i, ocValue, order.sheetPrice * order.volume);
        } else {
            noPriceVolume += order.volume;
            // The suffix keeps an order without a sheet price apart from one with the same order
            // key that has a price. The date below is read from the bare order key.
            key += 'P';
        }
        out.SetKey(i, key, order.orderId);
        out.SetElementIndex(i, i);
        out.SetPeg(i, order.peg);
        if (m_localTime.FromOrderKey(order.orderKey, local))
            out.SetDateTime(i, local);
        runVolume += order.volume;
        out.SetValue(i, ocSumVolume, runVolume);
        if (hasSheetPrice) {
            runValue += order.sheetPrice * order.volume;
            out.SetValue(i, ocSumValue, runValue);
            // Averages over priced volume only: 100 at market and then 50 at 10.00 give a volume
            // sum of 150, a value sum of 500 and an average of 500 / 50 = 10. The check avoids
            // dividing by zero.
            if (runVolume - noPriceVolume != 0.0)
                out.SetValue(i, ocAverage, runValue / (runVolume - noPriceVolume));
        }
        out.SetValue(i, ocNumber, n - i);
    }
    out.RebuildKeyIndex();
}

void OSDataGenerator::GenerateForOffersMode(const std::vector<OSOrderItem>& orders, MatrixDataBufor& out) const
{
    // Best order first; one level per sheet price, the market orders together.
    std::vector<SOfferData> levels;
    std::map<double, std::size_t> byPrice;
    // The level of the previous order. Neighbouring orders often share a price, so the map is
    // searched only when the price changes.
    std::size_t last = SIZE_MAX;
    double runValue = 0.0;
    double runVolume = 0.0;
    double marketVolume = 0.0;
    for (auto it = orders.rbegin(); it != orders.rend(); ++it) {
        const bool market = OSMarketOrder::SortsAsMarket(it->sheetPrice);
        const double price = market ? kMarketLine : it->sheetPrice;
        if (last == SIZE_MAX || levels[last].price != price) {
            // The size before the push is the index the new level will get. A price met again
            // later finds its old level.
            const auto [at, added] = byPrice.try_emplace(price, levels.size());
            if (added)
                levels.push_back(SOfferData{.price = price});
            last = at->second;
        }
        // Taken only after the push, which may move the vector's elements.
        SOfferData& level = levels[last];
        level.count += 1;
        level.volume += it->volume;
        if (!market) {
            level.value += it->sheetPrice * it->volume;
            runValue += it->sheetPrice * it->volume;
            level.sumValue = runValue;
        } else {
            marketVolume += it->volume;
        }
        runVolume += it->volume;
        level.sumVolume = runVolume;
        // Recomputed with every order, so the last order of a level leaves the final figure.
        // Market 100, then 50 at 10 and 50 at 12, give 1100 / 100 = 11 for the second priced
        // level.
        if (runVolume - marketVolume != 0.0)
            level.average = level.sumValue / (runVolume - marketVolume);
    }
    const int count = static_cast<int>(levels.size());
    out.Reset(count);
    int i = 0;
    int markets = 0;
    char key[64];
    // Runs by ascending price with the market level first. For sell that is already best to worst,
    // and the rows are turned round afterwards.
    for (const auto& [price, index] : byPrice) {
        const SOfferData& level = levels[index];
        const bool marketLine = price == kMarketLine;
        int row = i;
        int number = i + 1;
        if (m_kind != 0) {
            // For buy the market level goes to the bottom and the others move up by one. With
            // market, 10 and 11 the rows are 2, 0 and 1 and the numbers 1, 3 and 2.
            row = marketLine ? count - 1 - markets++ : i - markets;
            number = count - row;
        }
        out.SetValue(row, fcNumber, number);
        out.SetValue(row, fcCount, level.count);
        out.SetValue(row, fcPrice, level.price);
        out.SetValue(row, fcVolume, level.volume);
        out.SetValue(row, fcSumVolume, level.sumVolume);
        if (!marketLine) {
            out.SetValue(row, fcValue, level.value);
            out.SetValue(row, fcSumValue, level.sumValue);
            out.SetValue(row, fcAverage, level.average);
        }
        // The key is the price with six decimals, such as "12.500000", so a level keeps its key
        // between rebuilds while its volume changes.
        const int length = std::snprintf(key, sizeof key, "%f", level.price);
        out.SetKey(row, std::string_view(key, length > 0 ? static_cast<std::size_t>(length) : 0));
        out.SetElementIndex(row, row);
        ++i;
    }
    if (m_kind == 0) {
        // Puts the best sell level at the bottom. Numbers travel with their rows, but element
        // indexes must equal the new positions and are set again.
        out.ReverseRows();
        for (int row = 0; row < count; ++row)
            out.SetElementIndex(row, row);
    }
    // Must follow the reversal, since the index stores row numbers.
    out.RebuildKeyIndex();
}

// Market orders count in the number of orders but add nothing to the value.
void OSDataGenerator::ComputeTotals(const std::vector<OSOrderItem>& orders)
{
    m_orderCount = static_cast<int>(orders.size());
    m_totalValue = 0.0;
    for (const OSOrderItem& order : orders)
        if (!OSMarketOrder::IsMarker(order.sheetPrice))
            m_totalValue += order.sheetPrice * order.volume;
}

// The last price wins over the TKO price; with neither above 0 the row keeps its defaults.
AdditonalRowData OSDataGenerator::ComputeCurrentValueRow() const
{
    AdditonalRowData row;
    if (m_additional.lastPrice > 0.0) {
        row.price = m_additional.lastPrice;
    } else if (m_additional.tkoPrice > 0.0) {
        row.price = m_additional.tkoPrice;
        row.tko = true;
    }
    return row;
}

// The band's outer edge: the highest price for sell, the lowest for buy. With a reference of 100
// and a fraction of 0.25 that is 125 or 75. A negative static limit gives -1, meaning no limit.
double OSDataGenerator::ComputeBandLimit(const OSAdditionalData& additional, int side, float fraction, int borderKind)
{
    const double reference = additional.lastPrice > 0.0 ? additional.lastPrice : additional.tkoPrice;
    if (side == 0) {
        if (borderKind == OSBorderSettings::kAroundPrice)
            return reference * (1.0 + fraction);
        return additional.upperLimit >= 0.0 ? additional.upperLimit : -1.0;
    }
    if (borderKind == OSBorderSettings::kAroundPrice)
        return reference * (1.0 - fraction);
    return additional.lowerLimit >= 0.0 ? additional.lowerLimit : -1.0;
}

void OSDataGenerator::ComputeRealSummary(const MatrixDataBufor& orders, const OSAdditionalData& additional, int side,
                                         RealSummaryValues& summary)
{
    summary.Reset();
    summary.side = side;
    const int borderKind = summary.border.kind;
    // Without a usable reference the summary stays empty. The around-price band needs a last or
    // TKO price; the static band needs both limits, even though one side uses just one of them.
    if (borderKind == OSBorderSettings::kAroundPrice) {
        if (additional.lastPrice <= 0.0 && additional.tkoPrice <= 0.0)
            return;
    } else if (additional.lowerLimit == 0.0 || additional.upperLimit == 0.0) {
        return;
    }
    const int rows = orders.GetRowCount();
    if (rows == 0)
        return;
    const double limit = ComputeBandLimit(additional, side, summary.border.fraction, borderKind);
    summary.bandLimit = limit;
    // Starts at the best order, so the first priced order outside the band ends the walk; the rows
    // above it are no better. This depends on the sorted order of the layout.
    for (int row = rows - 1; row >= 0; --row) {
        const double price = orders.GetValue(row, ocSheetPrice);
        // Market orders have no price to test, so they are counted separately and do not end the
        // walk.
        if (OSMarketOrder::IsMarker(price)) {
            ++summary.marketCount;
            continue;
        }
        const bool inBand = limit != -1.0 && (side == 0 ? price <= limit : price >= limit);
        if (!inBand)
            break;
        ++summary.inBandCount;
        summary.inBandValue += price * orders.GetValue(row, ocVolume);
    }
}
