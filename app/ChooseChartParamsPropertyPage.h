#pragma once
#include "app/ChartRangeControls.h"
#include "app/ChooseChartParamsRules.h"
#include "platform/controls/MultiplicityEditCtrl.h"
#include "platform/controls/OMFCPropertyPage.h"
#include "platform/kit/KitButton.h"
#include "platform/ui/ComboBoxCtrl.h"

#include <array>

class BLChooseAssetChartParams;

// The wizard page of the chart's parameters (template 320): the controls
// show the rules' state; the user's input goes to the rules and the state
// comes back to the controls.
class ChooseChartParamsPropertyPage : public OMFCPropertyPage {
public:
    static constexpr unsigned kTemplateId = 320;

    explicit ChooseChartParamsPropertyPage(BLChooseAssetChartParams* model);
    ~ChooseChartParamsPropertyPage() override;

    const ChooseChartParamsRules& GetRules() const { return m_rules; }
    bool OnWizardFinish() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;

private:
    // The rules' state into the controls; the multiplicity's text is left
    // alone while the user types it.
    void ShowState(bool typedMultiplicity = false);
    static void ShowChecked(std::array<KitButton, 4>& buttons, const std::array<unsigned, 4>& ids, unsigned checked);

    // The type buttons: images above their captions, and toggles to the keys.
    void SetUpTypeButtons();

    std::array<KitButton, 4> m_chartButtons;
    std::array<KitButton, 4> m_scaleButtons;
    ComboBoxCtrl m_intervals;
    MultiplicityEditCtrl m_multiplicity;
    ChartRangeControls m_range;
    ChooseChartParamsRules m_rules;
};
