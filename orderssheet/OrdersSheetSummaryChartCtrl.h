#pragma once
#include "platform/controls/ChartCtrl.h"

class OrdersSheetSettings;

// The chart control of the sheet's summary chart: colours from the sheet
// style, both axes hidden, values from -1 (demand) to 1 (supply), and
// tooltips that follow new values under a resting mouse.
class OrdersSheetSummaryChartCtrl : public ChartCtrl {
public:
    static constexpr unsigned kToolTipTimer = 1000025;

    void SetSettings(const OrdersSheetSettings* settings) { m_settings = settings; }
    const OrdersSheetSettings* GetSettings() const { return m_settings; }

    // Background, border and grid from the style; White, DarkViolet and
    // DarkViolet without one.
    void ApplyColors();
    void ApplyLayout();
    // After new values: the mouse is moved where it rests, so that the
    // tooltip under it is asked again.
    void RefreshToolTipSoon() { SetTimer(kToolTipTimer, 1); }

protected:
    int OnCreate() override;
    void OnTimer(unsigned id) override;

private:
    const OrdersSheetSettings* m_settings = nullptr;
};
