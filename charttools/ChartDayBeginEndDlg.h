#pragma once
#include "charttools/ChartPopupDlg.h"
#include "charttools/ChartPopupManager.h"
#include "platform/controls/Separator.h"
#include "platform/controls/TimeUpDownCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"

#include <utility>

// The day begin/end popup of the fixed linear time scale: two times of
// day, "HH:mm", each with an up-down, travelling as fractions of a day
// (0.375 is 09:00). Tab takes the keyboard to the other picker, to
// "Koniec" after a drop-down. OK refuses a text that is no time, saying
// so. The begin may lie after the end: the chart decides.
class ChartDayBeginEndDlg : public ChartPopupDlg {
public:
    static constexpr unsigned kTemplateId = 685;
    static constexpr unsigned kBeginId = 1108;
    static constexpr unsigned kBeginSpinId = 1109;
    static constexpr unsigned kEndId = 1111;
    static constexpr unsigned kEndSpinId = 1112;
    static constexpr unsigned kSeparatorId = 1120;

    explicit ChartDayBeginEndDlg(RibbonControlPopupEx* popupControl) : ChartPopupDlg(kTemplateId, 1113, 1115, popupControl) {}

    void FillFromChart();
    void SetDayBeginEnd(double begin, double end);
    // The two times as shown; a text that is no time keeps the last one set.
    std::pair<double, double> GetDayBeginEnd() const;
    TimeUpDownCtrl& GetBeginEdit() { return m_begin; }
    TimeUpDownCtrl& GetEndEdit() { return m_end; }
    SpinButtonCtrl& GetBeginSpin() { return m_beginSpin; }
    SpinButtonCtrl& GetEndSpin() { return m_endSpin; }

    bool OnPopupKey(unsigned key) override;
    void OnOkClicked() override;

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnNotify(WParam wParam, LParam lParam, LResult* result) override;

private:
    TimeUpDownCtrl m_begin;
    TimeUpDownCtrl m_end;
    SpinButtonCtrl m_beginSpin;
    SpinButtonCtrl m_endSpin;
    Separator m_separator;
    std::pair<double, double> m_set{0.0, 0.0};
};

// The manager of the day begin/end popup (33015).
class ChartDayBeginEndManager : public ChartPopupManager<ChartDayBeginEndDlg> {
public:
    // The popup's two times; the chart's when the popup was never shown.
    std::pair<double, double> GetDayBeginEnd() const;
};
