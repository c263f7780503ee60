#pragma once
#include "app/ChooseAssetChartParams.h"

// The edition's chooser. Stand-in until the wizard arrives: without windows
// the user cannot choose, so every run is cancelled.
class ChooseAssetChartParamsV4Orbis : public ChooseAssetChartParams {
public:
    bool ChooseAssetOnly(Asset& /*asset*/) override { return false; }
};
