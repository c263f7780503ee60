#pragma once
#include "orderssheet/IOrdersSheetChartPane.h"
#include "orderssheet/OrdersSheetSummaryChartCtrl.h"
#include "orderssheet/TableDataSetOrdersSheet.h"
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/core/ODropTarget.h"
#include "platform/ui/Wnd.h"

#include <array>
#include <string>

class OrdersSheetSettings;

// The summary chart pane (1104) of a sheet window: for each side the shares
// of the order count, the order value and the average order value, of all
// orders (bars) and of the orders inside the band (lines); supply upwards,
// demand downwards. Objects dropped on it go to the sheet window.
class OrdersSheetChartContainer : public Wnd, public DragAndDropDataProcess, public IOrdersSheetChartPane {
public:
    static constexpr unsigned kWindowId = 10000003;
    static constexpr unsigned kChartId = 10000004;
    static constexpr int kChartWidth = 123;
    static constexpr double kScaleLimit = 0.9;
    enum Kind { AllOrders = 0, InBand = 1 };
    enum PointIndex { CountPoint = 0, ValuePoint = 1, AveragePoint = 2 };

    // Shares in the order: side 0 all, side 0 in-band, side 1 all, side 1 in-band.
    struct Shares {
        std::array<double, 4> counts{};
        std::array<double, 4> values{};
        std::array<double, 4> averages{};
    };

    ~OrdersSheetChartContainer() override { DestroyWindow(); }

    // Makes the pane a visible child of the sheet window with its chart,
    // showing empty summaries; false when a window cannot be made.
    bool CreateInSheet(Wnd& sheet) override;
    Wnd& GetPaneWindow() override { return *this; }
    // The sheet's settings: style colours and precisions. The first call
    // makes the four series.
    void SetSettings(const OrdersSheetSettings* settings) override;
    void SetSummaryValues(const TableDataSetOrdersSheet::SummaryValues& sell,
                          const TableDataSetOrdersSheet::SummaryValues& buy) override;
    // Colours of the chart and its series again, then a repaint.
    void RedrawChart() override;

    // Null until the four series exist.
    ChartSeries* GetSeries(int side, Kind kind);
    OrdersSheetSummaryChartCtrl& GetChart() { return m_chart; }

    static Shares ComputeShares(const TableDataSetOrdersSheet::SummaryValues& sell,
                                const TableDataSetOrdersSheet::SummaryValues& buy);
    // When the largest share is below `limit` and not 0, all are scaled so
    // that it reaches the limit.
    static void ScaleToLimit(std::array<double, 4>& shares, double limit);
    // The tooltip of a point showing `number`; empty without settings.
    std::wstring FormatTooltip(int side, Kind kind, PointIndex point, double number) const;

    bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point) override;
    bool PreTranslateMessage(Msg& message) override;

    bool PaintsEveryPixel() const override { return true; }   // the background fills the whole client

protected:
    void OnSize(unsigned type, int cx, int cy) override;
    bool OnEraseBkgnd(Graphics& graphics) override;

private:
    void AddSeries();
    void ApplySeriesColor(int side, Kind kind);
    void SetSeriesPoints(Kind kind, const std::array<double, 3>& shares, int side,
                         const TableDataSetOrdersSheet::SummaryValues& summary);

    const OrdersSheetSettings* m_settings = nullptr;
    OrdersSheetSummaryChartCtrl m_chart;
    ODropTarget m_dropTarget;
    Wnd* m_sheet = nullptr;
};
