#pragma once
#include "charttools/ChartPopupDlg.h"
#include "charttools/ChartPopupManager.h"
#include "platform/controls/NumberEditCtrl.h"
#include "platform/controls/Separator.h"
#include "platform/controls/UnsignedIntComboBox.h"
#include "platform/ui/ComboBoxCtrl.h"

#include <array>
#include <vector>

// The interval popup: the interval kind, its multiplicity (a preset or a
// typed number within the kind's limit) and the number of sessions to load
// (within the kind's days limit, if any).
class ChangeIntervalMultiplicityDlg : public ChartPopupDlg {
public:
    static constexpr unsigned kTemplateId = 476;
    static constexpr unsigned kIntervalId = 1311;
    static constexpr unsigned kMultiplicityId = 1036;
    static constexpr unsigned kSessionsId = 1105;
    static constexpr unsigned kOkId = 1037;
    static constexpr std::array<unsigned, 2> kSeparatorIds = {1041, 1042};

    explicit ChangeIntervalMultiplicityDlg(RibbonControlPopupEx* popupControl)
        : ChartPopupDlg(kTemplateId, kOkId, 1038, popupControl)
    {
    }

    // Asks the chart; a chart that cannot change its interval turns OK off.
    void FillFromChart();
    void SetChartInterval(int interval, unsigned multiplicity, bool multiplyTicks, unsigned sessions);
    // The item data of the chosen kind; 0 for none.
    int GetSelectedInterval() const;
    // The presets of a kind.
    static std::vector<unsigned> Presets(int interval);

    ComboBoxCtrl& GetIntervalCombo() { return m_interval; }
    UnsignedIntComboBox& GetMultiplicityCombo() { return m_multiplicity; }
    NumberEditCtrl& GetSessionsEdit() { return m_sessions; }

    void OnOkClicked() override;
    // Picking from an open list keeps the popup open.
    bool HitTestDroppedLists(CPoint screenPoint) const;

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(WParam wParam, LParam lParam) override;

private:
    void OnIntervalChanged();
    void ApplySessionLimit();

    ComboBoxCtrl m_interval;
    UnsignedIntComboBox m_multiplicity;
    NumberEditCtrl m_sessions;
    std::array<Separator, 2> m_separators;
    bool m_multiplyTicks = true;
    bool m_enabled = true;
    unsigned m_currentMultiplicity = 0;
    unsigned m_storedSessions = 1;
};

// The manager of the interval popup (33010).
class ChangeIntervalMultiplicityWindowManager : public ChartPopupManager<ChangeIntervalMultiplicityDlg> {
public:
    int GetSelectedInterval() const { return GetDialog() ? GetDialog()->GetSelectedInterval() : 0; }
    // 0 when there is no popup or the combo holds no number.
    unsigned GetMultiplicity() const;
    unsigned GetSessions() const;
    bool OnMouseHitTest(CPoint screenPoint) override;
};
