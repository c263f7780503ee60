#pragma once

class Asset;

// Lets the user choose an instrument and a chart's parameters in a wizard.
// Stand-in until the wizard arrives: only the instrument choice is declared.
class ChooseAssetChartParams {
public:
    ChooseAssetChartParams() = default;
    ChooseAssetChartParams(const ChooseAssetChartParams&) = delete;
    ChooseAssetChartParams& operator=(const ChooseAssetChartParams&) = delete;
    virtual ~ChooseAssetChartParams() = default;

    // True when the user chose an instrument, which fills `asset`.
    virtual bool ChooseAssetOnly(Asset& asset) = 0;
};
