#pragma once
#include "platform/core/PriceBar.h"
#include "platform/ui/Color.h"

#include <cstddef>
#include <span>
#include <string>

// A line computed over a chart's bars, one value per bar: an indicator drawn
// over the prices or in a pane of its own. The chart hands it every change
// of its bars and draws what it answers.
class IChartLineSeries {
public:
    virtual ~IChartLineSeries() = default;

    virtual std::wstring GetName() const = 0;
    virtual COLORREF GetColor() const = 0;
    // In a pane of its own below the prices, rather than over them.
    virtual bool HasOwnPane() const = 0;
    // The bars from `firstChanged` on are new or changed (a live trade
    // changes the last one; a new bar is appended); 0 after a reload.
    virtual void OnBarsChanged(std::span<const PriceBar> bars, std::size_t firstChanged) = 0;
    // The value at a bar, NaN where there is none (before the first full
    // period).
    virtual double ValueAt(std::size_t bar) const = 0;
};
