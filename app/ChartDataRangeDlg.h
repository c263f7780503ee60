#pragma once
#include "app/BLChooseAssetChartParams.h"
#include "app/ChartRangeControls.h"
#include "app/ChooseChartParamsRules.h"
#include "platform/ui/Dialog.h"

class ChartWnd;

// "Zakres danych" of a chart (template 33009): the chart's range of history
// in the range controls of the chart-parameters page, under the same rules
// over the chart's interval; the end is today, as the chart loads up to now.
// OK reloads the chart over the range chosen (what the rules refuse is
// mended in place and the dialog stays open); Anuluj leaves the chart as it
// was.
class ChartDataRangeDlg : public Dialog {
public:
    static constexpr unsigned kTemplateId = 33009;

    ChartDataRangeDlg(ChartWnd& chart, BLChooseAssetChartParams::Clock clock = &NDateTime::Now);

    // Runs the dialog modally over the chart; true when OK changed its range.
    static bool Edit(ChartWnd& chart);

    const ChooseChartParamsRules& GetRules() const { return m_rules; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    void OnOK() override;

private:
    void ShowState() { m_range.Show(*this, m_rules.GetState()); }

    ChartWnd& m_chart;
    BLChooseAssetChartParams m_model;
    ChooseChartParamsRules m_rules{m_model};
    ChartRangeControls m_range{true};
};
