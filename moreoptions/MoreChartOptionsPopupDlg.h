#pragma once
#include "moreoptions/ChartOptionsModule.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"

// The chart's "Więcej opcji" (dialog 510): grid lines, the header's and the
// axes' colours and font sizes, and the highlight and marker colours, of
// the chart window (context 0) or its active pane (context 1).
class MoreChartOptionsPopupDlg : public MoreOptionsPopupBarDlgBase {
public:
    static constexpr unsigned kTemplateId = 510;

    MoreChartOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                             std::unique_ptr<ChartOptionsModule> module = std::make_unique<ChartOptionsModule>());

    // The chart parameter context the popup edits.
    void SetContext(int context) { m_chart->SetContext(context); }
    int GetContext() const { return m_chart->GetContext(); }

private:
    ChartOptionsModule* m_chart;
};

// The manager of the chart's "Więcej opcji": 0 for the chart window's
// button, 1 for the active pane's.
class MoreChartOptionsPopupManager : public MoreOptionsPopupManager<MoreChartOptionsPopupDlg> {
public:
    explicit MoreChartOptionsPopupManager(int context) : m_context(context) {}

protected:
    void OnDialogCreated(MoreOptionsPopupBarDlgBase& dialog) override
    {
        static_cast<MoreChartOptionsPopupDlg&>(dialog).SetContext(m_context);
    }

private:
    int m_context;
};
