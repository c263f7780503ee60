#pragma once
#include "platform/core/ChartTypes.h"
#include "platform/core/NDateTime.h"
#include "platform/core/Params.h"
#include "platform/modules/chart/ChartMargins.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DataRequestParams;
class Formation;
class Settings;
class ShowedRange;

// What a chart window is, as its window file keeps it: the instrument (its
// provider's name and ticker), the interval, the range of history, how the
// bars are drawn and the view: fitted, or a bar width and a place.
struct ChartState {
    static constexpr const wchar_t* kRootName = L"Chart";

    std::wstring provider;
    std::wstring ticker;
    EInterval interval = EInterval(5);
    unsigned multiplicity = 1;
    // A date range (ShowedRange::DateRange) starts at `from`; a session
    // count reaches back `sessions` weekdays from today when opened.
    int rangeType = 0;
    NDateTime from;
    unsigned sessions = 0;
    EChartType chartType = ectCandle;
    ETimeAxisType timeAxisType = etatLinear;
    double barWidth = 7.0;
    // A new chart shows its whole range; once the user zoomed or moved it,
    // the bar width and the place it was moved to come back with the file
    // (an invalid `scrolledTo`: following the last bar).
    bool fitted = true;
    NDateTime scrolledTo;
    double scrolledOffset = 0.0;
    // The indicators drawn on the chart, in the order they were added.
    struct Indicator {
        int kind = 0;
        std::vector<double> params;
        bool operator==(const Indicator&) const = default;
    };
    std::vector<Indicator> indicators;
    // The user indicators (formula-language scripts, "folder/name") drawn.
    std::vector<std::wstring> userIndicators;
    // The series ids the indicators, then the user indicators, had when the
    // state was taken (0 where unknown): drawings bound to a series name it
    // by that id. Empty in files that predate it.
    std::vector<int> seriesIds;
    // How those series are drawn (EChartType), in the same order; empty in
    // files that predate it (all lines).
    std::vector<int> seriesTypes;
    // The named styles of those series, in the same order (0: none, drawn
    // in the window style's colours). Empty when none has one.
    std::vector<int> seriesStyleIds;
    // The base levels of those series' columns drawn with a base, in the
    // same order. Empty when all are 0.
    std::vector<double> seriesBaseValues;
    ChartMargins margins;
    // The trading day of the fixed linear time scale, in fractions of a day.
    double dayBegin = 0.375;
    double dayEnd = 17.0 / 24.0;
    // The value range the user fixed on the price axis.
    std::optional<double> axisMin;
    std::optional<double> axisMax;
    bool percentScale = false;
    double baseValue = 0.0;
    bool showTimeAxis = true;
    // The percent scale counts from the first bar's close ("Początek skali
    // procentowej"), else from the first visible close.
    bool percentReference = false;
    // Sessions follow each other without a gap on a transaction scale.
    bool connectBreaks = true;
    // A future's open interest ("LOP") in a pane of its own.
    bool showOpenInterest = false;
    // The named chart window style and the named style of the price
    // series; 0: the module's default style and the window style's own.
    int styleId = 0;
    int seriesStyleId = 0;
    // The window's number (ModuleWndBase::GetWindowId); 0 in files that
    // predate it.
    unsigned windowId = 0;
    // The drawings on the chart, bottom first.
    std::vector<std::shared_ptr<Formation>> formations;

    // From the chart wizard's results.
    static ChartState FromChoice(const std::wstring& provider, const std::wstring& ticker,
                                 const DataRequestParams& params, const ShowedRange& range, EChartType chartType,
                                 ETimeAxisType timeAxisType);
    // The first day the chart asks its provider for, as of `today`.
    NDateTime RequestFrom(const NDateTime& today) const;

    void Save(Settings& node) const;
    // False, with the reason, when a value is missing or out of range.
    bool Load(const Settings& node, std::wstring& error);
    bool SaveToFile(const std::wstring& path) const;
    bool LoadFromFile(const std::wstring& path, std::wstring& error);
};
