#pragma once
#include "orderssheet/OrdersSheetColumnProperties.h"
#include "orderssheet/OrdersSheetRowsStyleSet.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class Settings;
class V5Settings;

// The table layout of one sheet: the shown mode (1 orders, 2 offer lines),
// each mode's columns in display order, the number precisions of each
// column kind, and the per-row styles ("RowsStyles"). In mode 1 the column
// "Cena arkusza" (kind 2) is never shown, so that mode has one display
// position less than its list.
class OrdersSheetTableSettings {
public:
    static constexpr int kOrdersMode = 1;
    static constexpr int kOffersMode = 2;
    static constexpr int kOrderColumns = 10;
    static constexpr int kOfferColumns = 8;
    static constexpr int kHiddenOrdersKind = 2;

    using Precision = std::pair<int, int>;

    OrdersSheetTableSettings();

    void SetDefaults();

    int GetMode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }
    int GetTextMargin() const { return m_textMargin; }

    // Throws std::invalid_argument for a position outside the mode's display positions.
    OrdersSheetColumnProperties& GetColumnAt(int mode, int position);
    const OrdersSheetColumnProperties& GetColumnAt(int mode, int position) const;
    int GetDisplayColumnCount(int mode) const;
    // Throws ValmoroException when the mode has no column of that kind.
    OrdersSheetColumnProperties GetColumnPropertiesForPos(int kind, int mode) const;
    int GetColumnPosForKind(int kind, int mode) const;
    // Throws std::invalid_argument for a kind outside the mode.
    Precision GetPrecisions(int kind, int mode) const;
    void SetPrecisions(int kind, int mode, Precision precision);
    static std::wstring GetColumnKindName(int kind, int mode);
    bool MoveColumn(int from, int to);
    // Every column of both modes takes its style's values again.
    void ResetAllColumnStyles();

    void Serialize(Settings& general) const;
    void Unserialize(const Settings& general);
    void SaveToV5Format(V5Settings& general) const;

    OrdersSheetRowsStyleSet& GetRowsStyleSet() { return m_rowStyles; }
    const OrdersSheetRowsStyleSet& GetRowsStyleSet() const { return m_rowStyles; }

private:
    std::vector<OrdersSheetColumnProperties>& List(int mode) { return mode == kOrdersMode ? m_orders : m_offers; }
    const std::vector<OrdersSheetColumnProperties>& List(int mode) const
    {
        return mode == kOrdersMode ? m_orders : m_offers;
    }
    int ListPosition(int mode, int position) const;

    std::vector<OrdersSheetColumnProperties> m_orders;
    std::vector<OrdersSheetColumnProperties> m_offers;
    std::vector<Precision> m_orderPrecisions;
    std::vector<Precision> m_offerPrecisions;
    int m_textMargin = 5;
    int m_mode = kOrdersMode;
    OrdersSheetRowsStyleSet m_rowStyles;
};
