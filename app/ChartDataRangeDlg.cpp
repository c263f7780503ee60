/*
 * Edits the range of history of an open chart. The chart's state seeds both the model, which knows
 * only the chart's interval, and the range shown first; after that the rules hold the values being
 * edited and the controls mirror them. Input reaches the rules through WindowProc, and the chart
 * itself is changed only in OnOK, once the rules have accepted the range.
 */
#include "app/ChartDataRangeDlg.h"

#include "platform/core/ShowedRange.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/WindowMessages.h"

namespace {
// The chooser's model over the chart's interval alone: the range rules
// (limits, defaults) are those of that interval.
BLChooseAssetChartParams::Setup SetupFor(const ChartState& state)
{
    BLChooseAssetChartParams::Setup setup;
    setup.possibleIntervals = {state.interval};
    return setup;
}
} // namespace

ChartDataRangeDlg::ChartDataRangeDlg(ChartWnd& chart, BLChooseAssetChartParams::Clock clock)
    : Dialog(kTemplateId, &chart), m_chart(chart), m_model(SetupFor(chart.GetState()), std::move(clock))
{
}

bool ChartDataRangeDlg::Edit(ChartWnd& chart)
{
    ChartDataRangeDlg dialog(chart);
    return dialog.DoModal() == static_cast<int>(IDOK);
}

void ChartDataRangeDlg::DoDataExchange(DataExchange& exchange)
{
    m_range.Bind(exchange);
}

bool ChartDataRangeDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    m_range.Init();
    m_rules.Init();
    const ChartState& state = m_chart.GetState();
    const bool sessions = state.rangeType == ShowedRange::SessionCount;
    // The start date and the session count are both handed over whichever radio is chosen, so the
    // inactive kind starts from the chart's values too.
    m_rules.ShowRange(sessions ? ChooseChartParamsRules::IdRadioSessions : ChooseChartParamsRules::IdRadioDates,
                      state.from, state.sessions);
    ShowState();
    return true;
}

LResult ChartDataRangeDlg::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (m_range.OnMessage(*this, m_rules, message, wParam, lParam))
        return 0;
    return Dialog::WindowProc(message, wParam, lParam);
}

void ChartDataRangeDlg::OnOK()
{
    std::shared_ptr<ShowedRange> range;
    const bool chosen = m_rules.FinishRange(range);
    // Shown on both outcomes, so that values corrected during a refusal are already visible behind
    // the message box.
    ShowState();
    if (!chosen) {
        ChartRangeControls::ShowRefusal(*this, m_rules.GetState());
        return;
    }
    m_chart.ChangeRange(*range);
    EndDialog(static_cast<int>(IDOK));
}
