#pragma once
#include "platform/modules/indicators/ETAPointers.h"

#include <string>
#include <vector>

// One parameter of an indicator (a period, a multiplier), with its default and
// the range the factory clamps a given value to.
struct PtrParameter {
    std::wstring name;
    double defaultValue = 0.0;
    double minValue = 0.0;
    double maxValue = 0.0;
    bool integer = true;
};

enum class EPtrPlacement {
    OverPrice, // drawn in the price pane, on the price's scale
    OwnPane    // drawn in a pane of its own with its own value range
};

// What the galleries, the chart and the formula language know of an indicator
// kind before one is made.
struct PtrDescription {
    ETAPointers type = TA_SMA;
    ETAPtrGroup group = TAGroupAverages;
    std::wstring name;      // Polish display name, shown in the galleries
    std::wstring shortName; // the function name in the formula language
    std::vector<PtrParameter> parameters;
    std::vector<std::wstring> lines; // names of the output lines, in order
    EPtrPlacement placement = EPtrPlacement::OverPrice;
    // Oscillators bounded by construction (RSI 0..100) keep that range in
    // their pane instead of fitting the visible values.
    bool hasFixedRange = false;
    double rangeMin = 0.0;
    double rangeMax = 0.0;
    std::vector<double> levels; // reference lines of the pane (RSI 30 and 70)
    // Reads only the close of the bars: the formula language may feed any
    // series of its own as the close.
    bool closeOnly = false;
};
