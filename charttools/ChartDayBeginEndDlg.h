#pragma once
#include "charttools/ChartPopupDlg.h"
#include "charttools/ChartPopupManager.h"
#include "platform/ui/EditCtrl.h"

#include <optional>
#include <string>
#include <utility>

// The day begin/end popup of the fixed linear time scale: two times of
// day, "HH:mm", travelling as fractions of a day (0.375 is 09:00). Tab
// alternates the two, starting with "Koniec" after a drop-down. The begin
// may lie after the end: the chart decides.
class ChartDayBeginEndDlg : public ChartPopupDlg {
public:
    static constexpr unsigned kTemplateId = 685;
    static constexpr unsigned kBeginId = 1108;
    static constexpr unsigned kEndId = 1111;

    explicit ChartDayBeginEndDlg(RibbonControlPopupEx* popupControl) : ChartPopupDlg(kTemplateId, 1113, 1115, popupControl) {}

    void FillFromChart();
    void SetDayBeginEnd(double begin, double end);
    // The two times as shown; a text that is no time keeps the last one set.
    std::pair<double, double> GetDayBeginEnd() const;
    EditCtrl& GetBeginEdit() { return m_begin; }
    EditCtrl& GetEndEdit() { return m_end; }

    bool OnPopupKey(unsigned key) override;

    static std::wstring FormatTime(double dayFraction);
    // "H:mm" or "HH:mm" to a fraction of a day.
    static std::optional<double> ParseTime(const std::wstring& text);

protected:
    void DoDataExchange(DataExchange& exchange) override;

private:
    EditCtrl m_begin;
    EditCtrl m_end;
    std::pair<double, double> m_set{0.0, 0.0};
    bool m_focusOnBegin = true;
};

// The manager of the day begin/end popup (33015).
class ChartDayBeginEndManager : public ChartPopupManager<ChartDayBeginEndDlg> {
public:
    // The popup's two times; the chart's when the popup was never shown.
    std::pair<double, double> GetDayBeginEnd() const;
};
