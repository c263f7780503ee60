#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Wnd.h"

#include <memory>

class IOrdersSheetPaneOwner;
class OrdersSheetTableCtrl;

// The window of the sell pane: the sell table with the column header on
// top, and under it the strip of the one-row current-value table. The
// strip stops short of the sell table's scroll bar; the square under the
// bar is filled light grey.
class OrdersSheetComplexPaneCtrl : public Wnd {
public:
    static constexpr unsigned kPaneId = 11115;
    static constexpr unsigned kUpperTableId = 10000001;
    static constexpr unsigned kRowTableId = 10000003;
    static constexpr int kInitialStripHeight = 16;
    static constexpr COLORREF kCornerColour = RGB(235, 235, 235);

    explicit OrdersSheetComplexPaneCtrl(IOrdersSheetPaneOwner* owner);
    ~OrdersSheetComplexPaneCtrl() override;

    bool CreateInPane(Wnd* parent);
    void LayoutTables(int stripHeight);
    int GetStripHeight() const { return m_stripHeight; }
    OrdersSheetTableCtrl& GetUpperTable() const { return *m_upper; }
    OrdersSheetTableCtrl& GetRowTable() const { return *m_row; }

protected:
    void OnSize(unsigned type, int cx, int cy) override;
    void OnPaint(Graphics& graphics) override;

private:
    std::shared_ptr<OrdersSheetTableCtrl> m_upper;
    std::shared_ptr<OrdersSheetTableCtrl> m_row;
    int m_stripHeight = kInitialStripHeight;
    bool m_stripShown = true;
};
