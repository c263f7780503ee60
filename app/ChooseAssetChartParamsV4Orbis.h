#pragma once
#include "app/ChooseAssetChartParams.h"

#include <functional>

class BLChooseAssetChartParams;

// The edition's chooser: checks what the caller asked for, runs the wizard
// of the mode over a fresh chooser model and collects the results.
// Modes: 0 the instrument, 1 the parameters of a given instrument, 2 both.
class ChooseAssetChartParamsV4Orbis : public ChooseAssetChartParams {
public:
    static constexpr int kWizardFinish = 12325;

    // Shows the wizard's pages of the mode over the model and answers the
    // button that ended it (kWizardFinish when finished).
    using WizardRunner = std::function<int(int mode, BLChooseAssetChartParams& model)>;

    ChooseAssetChartParamsV4Orbis();
    explicit ChooseAssetChartParamsV4Orbis(WizardRunner runner);

    bool ChooseAssetAndParams(std::shared_ptr<Asset>& asset, std::shared_ptr<DataRequestParams>& params,
                              std::shared_ptr<ShowedRange>& range, EChartType& chartType,
                              ETimeAxisType& timeAxisType) override;
    bool ChooseParamsForAsset(const Asset& asset, std::shared_ptr<DataRequestParams>& params,
                              std::shared_ptr<ShowedRange>& range, EChartType& chartType,
                              ETimeAxisType& timeAxisType) override;
    bool ChooseAssetOnly(Asset& asset) override;

    // The worker of the three; a null output is one the caller did not ask for.
    bool ChooseAssetChartParams(int mode, std::shared_ptr<Asset>* asset, std::shared_ptr<DataRequestParams>* params,
                                std::shared_ptr<ShowedRange>* range, EChartType* chartType,
                                ETimeAxisType* timeAxisType);

private:
    bool RunWizard(int mode, std::shared_ptr<Asset>* asset, std::shared_ptr<DataRequestParams>* params,
                   std::shared_ptr<ShowedRange>* range, EChartType* chartType, ETimeAxisType* timeAxisType);

    WizardRunner m_runner;
};
