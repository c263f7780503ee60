#pragma once
#include "orderssheet/OrdersSheetColumnStyle.h"

// One column of a sheet table: its kind, width, visibility and text style
// (ids 0 none, -2 the column's own style, else a named text style).
class OrdersSheetColumnProperties {
public:
    static constexpr int kNoStyle = 0;
    static constexpr int kOwnStyle = -2;

    OrdersSheetColumnProperties() = default;
    OrdersSheetColumnProperties(int kind, int width) : m_kind(kind), m_width(width) {}

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    OrdersSheetColumnStyle& GetStyle() { return m_style; }
    const OrdersSheetColumnStyle& GetStyle() const { return m_style; }

private:
    int m_kind = 0;
    int m_width = 0;
    bool m_visible = true;
    OrdersSheetColumnStyle m_style;
};
