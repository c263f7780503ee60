#pragma once
#include "platform/core/ChartTypes.h"

#include <memory>

class Asset;
class DataRequestParams;
class ShowedRange;

// Lets the user choose an instrument and a chart's parameters in a wizard.
// Each answers true when the user finished the wizard and every result asked
// for is there.
class ChooseAssetChartParams {
public:
    ChooseAssetChartParams() = default;
    ChooseAssetChartParams(const ChooseAssetChartParams&) = delete;
    ChooseAssetChartParams& operator=(const ChooseAssetChartParams&) = delete;
    virtual ~ChooseAssetChartParams() = default;

    // The instrument, then the chart's parameters.
    virtual bool ChooseAssetAndParams(std::shared_ptr<Asset>& asset, std::shared_ptr<DataRequestParams>& params,
                                      std::shared_ptr<ShowedRange>& range, EChartType& chartType,
                                      ETimeAxisType& timeAxisType) = 0;
    // The chart's parameters for a known instrument.
    virtual bool ChooseParamsForAsset(const Asset& asset, std::shared_ptr<DataRequestParams>& params,
                                      std::shared_ptr<ShowedRange>& range, EChartType& chartType,
                                      ETimeAxisType& timeAxisType) = 0;
    // The instrument alone, which fills `asset`.
    virtual bool ChooseAssetOnly(Asset& asset) = 0;
};
