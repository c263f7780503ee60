#pragma once
#include "charttools/ChartPopupDlg.h"
#include "charttools/ChartPopupManager.h"
#include "platform/controls/DoubleEditCtrl.h"
#include "platform/controls/Separator.h"

#include <optional>
#include <string>
#include <utility>

// The value-axis range popup: the minimum and maximum as the chart writes
// them. OK and Enter close it only with two numbers, the minimum below the
// maximum; otherwise the popup stays open as it is. Tab alternates the
// edits, the minimum focused first.
class ChartAxisMinMaxDlg : public ChartPopupDlg {
public:
    static constexpr unsigned kTemplateId = 118;
    static constexpr unsigned kMinId = 988;
    static constexpr unsigned kMaxId = 989;
    static constexpr unsigned kSeparatorId = 1039;

    explicit ChartAxisMinMaxDlg(RibbonControlPopupEx* popupControl) : ChartPopupDlg(kTemplateId, 995, 997, popupControl) {}

    void FillFromChart();
    void SetMinMax(const std::wstring& minimum, const std::wstring& maximum);
    // The two numbers when they make a range.
    std::optional<std::pair<double, double>> GetMinMax() const;
    DoubleEditCtrl& GetMinEdit() { return m_min; }
    DoubleEditCtrl& GetMaxEdit() { return m_max; }

    void OnOkClicked() override;
    bool OnPopupKey(unsigned key) override;

protected:
    void DoDataExchange(DataExchange& exchange) override;

private:
    void FocusStep();

    DoubleEditCtrl m_min;
    DoubleEditCtrl m_max;
    Separator m_separator;
    bool m_focusOnMin = true;
};

// The manager of the value-axis range popup (33034).
class ChartMinMaxWindowManager : public ChartPopupManager<ChartAxisMinMaxDlg> {
public:
    std::optional<std::pair<double, double>> GetMinMax() const
    {
        return GetDialog() ? GetDialog()->GetMinMax() : std::nullopt;
    }
};
