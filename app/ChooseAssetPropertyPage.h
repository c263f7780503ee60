#pragma once
#include "platform/controls/ChooseAssetDlgComponent.h"
#include "platform/controls/MenuChooseProviderComponent.h"
#include "platform/controls/OMFCPropertyPage.h"
#include "platform/kit/KitButton.h"

class BLChooseAssetChartParams;
class ProviderBase;

// The wizard page of the instrument (template 318): the instrument pages
// of the providers below a drop-down button that switches between them.
// Next hands the selected instrument to the chooser model.
class ChooseAssetPropertyPage : public OMFCPropertyPage {
public:
    static constexpr unsigned kTemplateId = 318;
    static constexpr unsigned kProviderButtonId = 978;
    static constexpr int kContentGap = 7;

    explicit ChooseAssetPropertyPage(BLChooseAssetChartParams* model);
    ~ChooseAssetPropertyPage() override;

    ChooseAssetDlgComponent& GetComponent() { return m_component; }
    // Shows the provider's instruments; the button names the provider
    // shown, or nothing when none could be.
    void ShowProviderPage(ProviderBase* provider);

    bool OnSetActive() override;
    long OnWizardNext() override;
    // As the last page, finishing hands the instrument over as Next does.
    bool OnWizardFinish() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    void OnSize(unsigned type, int cx, int cy) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;

private:
    void Layout(bool repaint);
    void ChooseProviderFromMenu();
    void MakeProviderCurrent(ProviderBase* provider) const;

    CRect m_contentRect;
    CRect m_buttonRect;
    KitButton m_providerButton;
    BLChooseAssetChartParams* m_model;
    ChooseAssetDlgComponent m_component{nullptr};
    MenuChooseProviderComponent m_providerMenu{m_component};
};
