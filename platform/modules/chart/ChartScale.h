#pragma once
#include "platform/core/BarPeriod.h"
#include "platform/core/PriceBar.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// The axes' marks: round value steps and the bars where a calendar unit
// starts, with their texts.
class ChartScale {
public:
    struct TimeLabel {
        std::size_t bar;
        std::wstring text;
    };

    // The smallest step of 1, 2 or 5 times a power of ten that cuts `span`
    // into at most `maxTicks` parts; 0 for an empty span.
    static double NiceStep(double span, int maxTicks);
    // Decimal places that show every multiple of `step`.
    static int Decimals(double step);
    static std::wstring FormatValue(double value, int decimals);
    // Volumes shortened with "tys." and "mln".
    static std::wstring FormatVolume(double volume);
    // A bar's time as the crosshair shows it for the period.
    static std::wstring FormatBarTime(const NDateTime& time, const BarPeriod& period);

    // Labels at the first bar of each calendar unit (minutes to decades) in
    // `bars[first, last)`: the finest unit, no finer than the bars, that
    // keeps at most `maxLabels` labels.
    static std::vector<TimeLabel> TimeLabels(std::span<const PriceBar> bars, std::size_t first, std::size_t last,
                                             const BarPeriod& period, int maxLabels);
};
