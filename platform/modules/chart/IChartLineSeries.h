#pragma once
#include "platform/core/ChartTypes.h"
#include "platform/core/PriceBar.h"
#include "platform/ui/Color.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

    // Some series draw several lines in one pane (a MACD and its signal);
    // line 0 is ValueAt.
    virtual std::size_t GetLineCount() const { return 1; }
    virtual double LineValueAt(std::size_t line, std::size_t bar) const
    {
        return line == 0 ? ValueAt(bar) : std::numeric_limits<double>::quiet_NaN();
    }
    // A line's values, one a bar from the first, where the series keeps
    // them together (bars past its end have none); empty where it works
    // them out on request through LineValueAt.
    virtual std::span<const double> LineValues(std::size_t /*line*/) const { return {}; }
    virtual COLORREF GetLineColor(std::size_t /*line*/) const { return GetColor(); }
    // The slot of the chart's indicator palette a line is drawn in, for
    // series that take their colours from the chart's style; none keeps
    // GetLineColor.
    virtual std::optional<std::size_t> GetPaletteSlot(std::size_t /*line*/) const { return std::nullopt; }
    // The range of its own pane over bars [from, to) when the series fixes
    // it (an oscillator's 0..100); false fits the pane to the visible values.
    virtual bool GetPaneRange(std::size_t /*from*/, std::size_t /*to*/, double& /*low*/, double& /*high*/) const
    {
        return false;
    }
    // Reference values drawn across its own pane (an RSI's 30 and 70).
    virtual std::vector<double> GetLevels() const { return {}; }
    // The instrument's open interest, drawn in the chart style's colour for it.
    virtual bool IsOpenInterest() const { return false; }

    // How the series is drawn: a line (the default), points, steps or one
    // of the column types; the user picks it on the series tab.
    EChartType GetDrawType() const { return m_drawType; }
    void SetDrawType(EChartType type) { m_drawType = type; }
    // The level its columns rise or fall from when drawn "with a base"
    // (ectColumnBase), set in the series' base level popup.
    double GetBaseValue() const { return m_baseValue; }
    void SetBaseValue(double value) { m_baseValue = value; }

private:
    EChartType m_drawType = ectLine;
    double m_baseValue = 0.0;
};
