#pragma once
#include <string>

// One individual order as the orders sheet keeps it. Side 0 sells (supply,
// "Podaż"), side 1 buys (demand, "Popyt"). The key's first fourteen
// characters are the order's UTC time "YYYYMMDDhhmmss".
struct OSOrderItem {
    int side = 0;
    std::string orderKey;
    std::string orderId;
    bool peg = false;
    // Negative: the order has no sheet price.
    double sheetPrice = 0.0;
    // -100.0 marks a "PKC" market order, -20.0 a "PCR" one.
    double orderPrice = 0.0;
    double volume = 0.0;
};

namespace OSMarketOrder {
constexpr double kPKC = -100.0;
constexpr double kPCR = -20.0;
inline constexpr wchar_t kPKCText[] = L"PKC";
inline constexpr wchar_t kPCRText[] = L"PCR";

inline bool IsMarker(double price) { return price == kPKC || price == kPCR; }
// Orders placed with the market orders: the markers, and a price that is
// not a number (it cannot be ordered among the limits).
inline bool SortsAsMarket(double price) { return IsMarker(price) || price != price; }
}   // namespace OSMarketOrder

// The identity order of stored orders. Orders with ids compare by id,
// orders without by key; a feed that mixes both keeps the two kinds apart
// (those without an id first), so the order stays a strict weak ordering
// and two orders are one only when both ids, or both keys without ids, match.
// Texts compare byte by byte as unsigned characters.
struct OSOrderItemLess {
    bool operator()(const OSOrderItem& a, const OSOrderItem& b) const
    {
        const bool aHasId = !a.orderId.empty();
        const bool bHasId = !b.orderId.empty();
        if (aHasId != bHasId)
            return bHasId;
        return aHasId ? a.orderId < b.orderId : a.orderKey < b.orderKey;
    }
};

// Where one order goes in a side's display list, which runs from the worst
// order to the best: limit orders from the farthest price to the best
// (kind 0 descending, other kinds ascending), then the market orders; among
// equal prices the newest key first. Equal keys fall back to the ids (newest
// first as well), so every feed sorts the same way each time.
struct OSOrderSortPredicate {
    int kind = 0;
    bool operator()(const OSOrderItem& x, const OSOrderItem& y) const
    {
        const bool xMarket = OSMarketOrder::SortsAsMarket(x.orderPrice);
        const bool yMarket = OSMarketOrder::SortsAsMarket(y.orderPrice);
        if (xMarket != yMarket)
            return yMarket;
        if (!xMarket && x.orderPrice != y.orderPrice)
            return kind == 0 ? x.orderPrice > y.orderPrice : x.orderPrice < y.orderPrice;
        if (x.orderKey != y.orderKey)
            return x.orderKey > y.orderKey;
        return x.orderId > y.orderId;
    }
};
