#pragma once
#include "charttools/ChartPopupDlg.h"
#include "charttools/ChartPopupManager.h"
#include "platform/controls/NumberEditCtrl.h"
#include "platform/controls/Separator.h"
#include "platform/modules/chart/ChartMargins.h"

#include <array>
#include <memory>

// The margins popup: four percent edits, top, bottom, left and right. Two
// opposite margins never sum to more than 100 while the user types; OK
// writes them into the margins it was filled with, a wrong one (empty or
// above 100) goes back to that value, and its partner with it.
class ChangeChartMarginsDlg : public ChartPopupDlg {
public:
    static constexpr unsigned kTemplateId = 869;
    static constexpr unsigned kSeparatorId = 1130;
    enum Side { Top, Bottom, Left, Right };
    static constexpr std::array<unsigned, 4> kEditIds = {1126, 1127, 1128, 1129};

    explicit ChangeChartMarginsDlg(RibbonControlPopupEx* popupControl) : ChartPopupDlg(kTemplateId, 1037, 1038, popupControl) {}

    void FillFromChart();
    // Without margins the edits show 0 and OK is off.
    void SetMargins(std::shared_ptr<ChartMargins> margins);
    std::shared_ptr<ChartMargins> GetMargins() const { return m_margins; }
    NumberEditCtrl& GetEdit(Side side) { return m_edits[side]; }

    void OnOkClicked() override;
    bool OnPopupKey(unsigned key) override;

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(WParam wParam, LParam lParam) override;

private:
    void OnEditChanged(Side side);
    static unsigned ValueOf(const ChartMargins& margins, Side side);

    std::array<NumberEditCtrl, 4> m_edits;
    Separator m_separator;
    bool m_hasMargins = false;
    std::shared_ptr<ChartMargins> m_margins;
    bool m_coupling = false;   // an edit being set by the coupling
};

// The manager of the margins popup (33013).
class ChangeMarginsWindowsManager : public ChartPopupManager<ChangeChartMarginsDlg> {
public:
    // The margins the popup holds; empty without a dialog.
    std::shared_ptr<ChartMargins> GetChartMargins() const
    {
        return GetDialog() ? GetDialog()->GetMargins() : nullptr;
    }
};
