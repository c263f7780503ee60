#pragma once
#include "platform/modules/chart/IChartLineSeries.h"

#include <memory>
#include <vector>

class TAPointer;

// An indicator of the indicator library drawn on a chart: every output line
// of its TAPointer, over the prices or in its own pane with the kind's value
// range. A live trade recomputes the last bar only, a new bar appends one.
class TAPointerLineSeries : public IChartLineSeries {
public:
    // `firstColor`: where the indicator's lines start in the palette, so
    // that indicators on one chart differ.
    TAPointerLineSeries(std::unique_ptr<TAPointer> pointer, std::size_t firstColor);
    ~TAPointerLineSeries() override;

    const TAPointer& GetPointer() const { return *m_pointer; }
    // Another indicator in this one's place (new parameters), keeping its
    // colours; it is computed on the next OnBarsChanged.
    void SetPointer(std::unique_ptr<TAPointer> pointer) { m_pointer = std::move(pointer); }

    std::wstring GetName() const override;
    COLORREF GetColor() const override { return GetLineColor(0); }
    bool HasOwnPane() const override;
    void OnBarsChanged(std::span<const PriceBar> bars, std::size_t firstChanged) override;
    double ValueAt(std::size_t bar) const override { return LineValueAt(0, bar); }
    std::size_t GetLineCount() const override;
    double LineValueAt(std::size_t line, std::size_t bar) const override;
    std::span<const double> LineValues(std::size_t line) const override;
    COLORREF GetLineColor(std::size_t line) const override;
    std::optional<std::size_t> GetPaletteSlot(std::size_t line) const override { return m_firstColor + line; }
    bool GetPaneRange(std::size_t from, std::size_t to, double& low, double& high) const override;
    std::vector<double> GetLevels() const override;

    // The colour of palette entry `index` (it wraps).
    static COLORREF PaletteColor(std::size_t index);

private:
    std::unique_ptr<TAPointer> m_pointer;
    std::size_t m_firstColor;
};
