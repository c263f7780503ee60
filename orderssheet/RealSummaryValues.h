#pragma once
#include "orderssheet/OSBorderSettings.h"
#include "platform/ui/Msg.h"

// The real supply or demand of one side as one window counts it.
struct RealSummaryValues {
    int marketCount = 0;
    int inBandCount = 0;
    double inBandValue = 0.0;
    int side = 0;
    double bandLimit = 0.0;   // -1 = none
    WndHandle window{};
    OSBorderSettings border;

    void Reset()
    {
        marketCount = 0;
        inBandCount = 0;
        inBandValue = 0.0;
        bandLimit = 0.0;
    }
};
