#pragma once
#include "platform/modules/chart/IChartLineSeries.h"

#include <vector>

// The open interest of a future ("LOP") in a pane of its own: each bar's
// contracts open at its end, drawn in the chart style's open-interest
// element style. Bars without it (0) are left out of the line.
class OpenInterestLineSeries : public IChartLineSeries {
public:
    static constexpr wchar_t kName[] = L"LOP";

    std::wstring GetName() const override { return kName; }
    // The painter takes the style's colour; this is the default look's.
    COLORREF GetColor() const override;
    bool HasOwnPane() const override { return true; }
    void OnBarsChanged(std::span<const PriceBar> bars, std::size_t firstChanged) override;
    double ValueAt(std::size_t bar) const override;
    std::span<const double> LineValues(std::size_t line) const override;
    bool IsOpenInterest() const override { return true; }

private:
    std::vector<double> m_values;
};
