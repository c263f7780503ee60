#pragma once
#include "orderssheet/DockingPaneManagerCtrl.h"
#include "orderssheet/IOrdersSheetMenuCmdDestination.h"
#include "orderssheet/IOrdersSheetPaneOwner.h"
#include "orderssheet/OrdersSheetColumnNeeds.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "orderssheet/TableDataSetOrdersSheet.h"

#include <memory>

class AlertExprArgList;
class IOrdersSheetChartPane;
class IOrdersSheetSummaryPane;
class IOrdersSheetTableContainer;
class ITableContextMenu;
class OrderSheetMainDlg;

// The panes of a sheet window: the docking layout (sell table with the
// current-value row above the buy table, summaries and chart in a column of
// 128 pixels on the right), their contents, and the sheet's live settings.
// Every visibility and mode change of the sheet passes here. UI thread only.
class OrdersSheetPaneManager : public IOrdersSheetMenuCmdDestination, public IOrdersSheetPaneOwner {
public:
    static constexpr int kSummaryColumnWidth = 128;
    // The window's width while it shows only the summary column.
    static constexpr int kNarrowWidth = 133;

    explicit OrdersSheetPaneManager(const OrdersSheetSettings& settings);
    ~OrdersSheetPaneManager() override;
    OrdersSheetPaneManager(const OrdersSheetPaneManager&) = delete;
    OrdersSheetPaneManager& operator=(const OrdersSheetPaneManager&) = delete;

    // Builds the panes in the sheet window; false for a null window or a
    // pane content that could not be made.
    bool Init(OrderSheetMainDlg* window);

    // IOrdersSheetMenuCmdDestination
    void SetMode(const int* mode) override;
    void SetChartVisibility(const bool* visible) override;
    void SetColumnsLock(const bool* locked) override;
    void SetSummWndVisibility(const bool* visible) override;
    void SetRowCurrValueVisibility(const bool* visible) override;
    void SetOrdersWndVisibility(const bool* visible) override;
    void SetVScrollVisibility(const bool* visible) override;
    void SetCursorVisibility(const bool* visible) override;
    void SetRealBorder(int kind, float value) override;
    void MoveColumn(int from, int to) override;
    void SetColumnVisibility(int position, bool visible) override;

    // IOrdersSheetPaneOwner
    OrdersSheetSettings& GetSheetSettings() override { return m_settings; }
    OrdersSheetColumnNeeds& GetColumnNeeds() override { return m_columnNeeds; }
    StyleOrdersSheet* GetSheetStyle() override;
    Wnd* GetSheetWindow() override;
    IOrdersSheetMenuCmdDestination& GetCmdDestination() override { return *this; }
    bool HasInstrument() const override;
    bool IsSheetWindowActive() const override;
    void StartInstrumentDrag() override;
    void StartCellDrag(const DDBaseDataObject& cell) override;
    int GetWindowWidth() const override;
    void SetWindowWidth(int width) override;
    void RecomputeMinimalWidth() override;
    void AlignAfterResize() override { m_docking.AlignAfterResize(); }

    OrdersSheetSettings& GetSettings() { return m_settings; }
    const OrdersSheetSettings& GetSettings() const { return m_settings; }
    OrderSheetMainDlg* GetWindow() const { return m_window; }
    DockingPaneManagerCtrl& GetDockingManager() { return m_docking; }
    IOrdersSheetTableContainer* GetUpperPane() const { return m_upper.get(); }
    IOrdersSheetTableContainer* GetLowerPane() const { return m_lower.get(); }
    IOrdersSheetSummaryPane* GetSummaryPane(int side) const { return m_summary[side == 0 ? 0 : 1].get(); }
    IOrdersSheetChartPane* GetChartPane() const { return m_chart.get(); }

    // Gives each table pane its data set and rebuilds for the mode.
    void SetDataSets(TableDataSetOrdersSheet* upper, TableDataSetOrdersSheet* lower);
    // Calls every setter with the stored value.
    void ApplySettings();
    // 0 keeps the mode; throws std::invalid_argument without both table panes.
    void ChangeMode(int mode);
    struct FocusedCell {
        int row = -1;
        int column = -1;
        int table = 0;
    };
    // Only while the cursor is shown; the upper table counts rows from its
    // end when asked.
    FocusedCell GetFocusedCell(bool countFromEnd) const;
    void RedrawAllPanes();
    void UpdateRowHeights();
    void UpdateSummaries();
    // After new data: rows, summaries and the minimal width.
    void RefreshFromDataSets();
    void SetAlertArgumentToTables(const std::shared_ptr<AlertExprArgList>& argument);
    void InstallContextMenu(const std::shared_ptr<ITableContextMenu>& menu);
    void LayoutPanes(int width, int height);
    // The re-layout timer's work: align, then end the column resizes.
    void AfterLayoutTimer();
    // 0.3 of the window's client height while the chart is shown, else 0.
    int GetChartHeight() const;
    // Throws std::invalid_argument without a window.
    void WidenWindowBy(int delta);
    void UpdateWindowCaption();

    // The summary column's width limits; toggled from the ribbon the
    // window grows or shrinks by it.
    void SetSummaryColumnShown(bool shown, bool toggled);
    void ShowOrdersWnd();

private:
    bool CreatePaneContents();
    void SetRightColumnTrackSize();
    void RememberWidthForMode();
    void RestoreWidthForMode();
    void RecomputeMaximalWidth();
    void RequestRecompute();
    void RebuildTables();
    // Moves the window's right edge; `startTimer` re-lays the panes out soon.
    void MoveRightEdge(int width, bool startTimer);
    template <typename Body>
    void ForBothTables(Body body) const;

    DockingPaneManagerCtrl m_docking;
    OrderSheetMainDlg* m_window = nullptr;
    OrdersSheetSettings m_settings;
    OrdersSheetColumnNeeds m_columnNeeds;
    std::shared_ptr<IOrdersSheetTableContainer> m_upper;
    std::shared_ptr<IOrdersSheetTableContainer> m_lower;
    std::shared_ptr<IOrdersSheetSummaryPane> m_summary[2];
    std::shared_ptr<IOrdersSheetChartPane> m_chart;
    int m_widthBeforeHidingOrders = -1;
    float m_ordersHeightRatio = 0.0F;
    int m_widthMode1 = -1;
    int m_widthMode2 = -1;
};
