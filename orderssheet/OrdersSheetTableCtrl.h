#pragma once
#include "platform/controls/TableCtrl.h"
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/core/ODropTarget.h"

class IOrdersSheetPaneOwner;

// A table of the orders sheet: the sell table keeps its scroll at the
// bottom, next to the current-value row; every table keeps its scroll bar's
// place, lets the user move columns (the sheet's columns follow) and hands
// dropped instruments to the sheet window. A paint pass holds the shown
// data set's snapshot, so the processing thread cannot swap it mid-pass.
class OrdersSheetTableCtrl : public TableCtrl, public DragAndDropDataProcess {
public:
    static constexpr int kKeepAtBottom = 0;
    static constexpr int kKeepAtTop = 1;

    // A null owner throws std::invalid_argument.
    OrdersSheetTableCtrl(IOrdersSheetPaneOwner* owner, int keepAtBottom);

    // Lines for `dataRows` rows of the data set; the sell table puts its
    // spacer line first.
    void SetRows(int dataRows);
    bool IsScrollbarShown() const { return m_scrollbarShown; }
    // A partner's column width: the column's width is replaced, whether
    // the columns are locked or not, and the table redrawn.
    static void SetTableColumnWidth(int column, TableCtrl& table, int width);

    // ITableView
    void LockColumns(bool lock) override;
    void AddItem(TableItemData data) override;
    void ShowScrollbar(bool show) override;

    // DragAndDropDataProcess: what is dropped goes to the sheet window.
    bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point) override;

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    int OnCreate() override;
    void OnDestroy() override;
    void OnPaint(Graphics& graphics) override;
    // The arrows move the cell cursor and the view follows its row; the
    // page keys scroll.
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;

private:
    bool m_scrollbarShown = false;
    int m_keepAtBottom;
    IOrdersSheetPaneOwner* m_owner;
    ODropTarget m_dropTarget;
};
