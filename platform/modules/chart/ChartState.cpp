/*
 * Holds what is needed to reopen a chart and moves it between a Settings tree and the fields.
 * FromChoice makes a new state from a data request, Save writes a state out, and Load reads it
 * back under the same keys, so a key changed in one must change in the other. Load limits or
 * refuses much of what it reads, gives most missing values their defaults, and replaces the
 * current state only at the end. The two file methods wrap Save and Load around a tree of their
 * own.
 */
#include "platform/modules/chart/ChartState.h"

#include "platform/core/DataRequestParams.h"
#include "platform/core/Settings.h"
#include "platform/core/ShowedRange.h"
#include "platform/modules/chart/FormationsSerializer.h"

#include <algorithm>
#include <cmath>
#include <chrono>

namespace {

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
// More would be a damaged file rather than a chart anyone reads.
constexpr int kMaxIndicators = 64;
// Both limits apply on reading only: the save functions write their lists in full, and entries
// past a limit are not read back.
constexpr int kMaxParams = 16;

// A list is stored as a Count and children numbered from 0: two indicators give Count 2,
// Indicator0 and Indicator1, each with its Kind, ParamCount and Param0 onwards. LoadIndicators
// builds the same names and goes by the counts, so the two must be changed together.
void SaveIndicators(const std::vector<ChartState::Indicator>& indicators, Settings& node)
{
    node[L"Count"] = static_cast<int>(indicators.size());
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        Settings& one = node[L"Indicator" + std::to_wstring(i)];
        one[L"Kind"] = indicators[i].kind;
        one[L"ParamCount"] = static_cast<int>(indicators[i].params.size());
        for (std::size_t p = 0; p < indicators[i].params.size(); ++p)
            one[L"Param" + std::to_wstring(p)] = indicators[i].params[p];
    }
}

void SaveUserIndicators(const std::vector<std::wstring>& aliases, Settings& node)
{
    node[L"Count"] = static_cast<int>(aliases.size());
    for (std::size_t i = 0; i < aliases.size(); ++i)
        node[L"Formula" + std::to_wstring(i)] = aliases[i];
}

std::vector<std::wstring> LoadUserIndicators(const Settings& node)
{
    std::vector<std::wstring> aliases;
    const int count = node.Exists(L"Count") ? std::clamp(static_cast<int>(node[L"Count"]), 0, kMaxIndicators) : 0;
    // A missing name is skipped and the later ones move up, unlike in LoadSeriesValues, where a
    // value's place in the list matters.
    for (int i = 0; i < count; ++i)
        if (const std::wstring name = L"Formula" + std::to_wstring(i); node.Exists(name))
            aliases.push_back(static_cast<std::wstring>(node[name]));
    return aliases;
}

// One value per series, in the order of ChartState::seriesIds.
template <class Value>
void SaveSeriesValues(const std::vector<Value>& values, Settings& node)
{
    node[L"Count"] = static_cast<int>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        node[L"Id" + std::to_wstring(i)] = values[i];
}

// A missing value, or one `checked` refuses, reads as 0.
template <class Value, class Check>
std::vector<Value> LoadSeriesValues(const Settings& node, Check checked)
{
    std::vector<Value> values;
    // Reads at most 128 values, twice the limit of one indicator list; a node without a Count
    // gives an empty list.
    const int count = node.Exists(L"Count") ? std::clamp(static_cast<int>(node[L"Count"]), 0, 2 * kMaxIndicators) : 0;
    for (int i = 0; i < count; ++i) {
        const std::wstring name = L"Id" + std::to_wstring(i);
        // Each index up to the count gets a value, so a missing entry does not shift the later
        // ones onto other series.
        values.push_back(node.Exists(name) ? checked(static_cast<Value>(node[name])) : Value{});
    }
    return values;
}

std::vector<int> LoadSeriesIds(const Settings& node)
{
    // Negative numbers become 0. Load uses this for the series' types and style ids as well.
    return LoadSeriesValues<int>(node, [](int id) { return std::max(0, id); });
}

// Files written before charts had indicators have no such node.
std::vector<ChartState::Indicator> LoadIndicators(const Settings& node)
{
    std::vector<ChartState::Indicator> indicators;
    if (!node.Exists(L"Count"))
        return indicators;
    const int count = std::clamp(static_cast<int>(node[L"Count"]), 0, kMaxIndicators);
    for (int i = 0; i < count; ++i) {
        const std::wstring name = L"Indicator" + std::to_wstring(i);
        // An entry without a Kind is dropped whole, and the ones after it are still read. The
        // number in Kind is taken as it stands.
        if (!node.Exists(name) || !node[name].Exists(L"Kind"))
            continue;
        const Settings& one = node[name];
        ChartState::Indicator indicator{static_cast<int>(one[L"Kind"]), {}};
        const int params = one.Exists(L"ParamCount") ? std::clamp(static_cast<int>(one[L"ParamCount"]), 0, kMaxParams) : 0;
        // Parameters go by position, so reading ends at the first gap: with ParamCount 3 but only
        // Param0 and Param2 stored, just Param0 is kept. Carrying on would put the third value in
        // the second place.
        for (int p = 0; p < params && one.Exists(L"Param" + std::to_wstring(p)); ++p)
            indicator.params.push_back(static_cast<double>(one[L"Param" + std::to_wstring(p)]));
        indicators.push_back(std::move(indicator));
    }
    return indicators;
}

unsigned Percent(const Settings& node, const wchar_t* key)
{
    return node.Exists(key) ? std::min(static_cast<unsigned>(node[key]), 100u) : 0u;
}

double DayFraction(const Settings& node, const wchar_t* key, double fallback)
{
    const double value = node.Exists(key) ? static_cast<double>(node[key]) : fallback;
    // Accepts 0.0 up to but not including 1.0. NaN fails both comparisons, so it takes the
    // fallback too.
    return value >= 0.0 && value < 1.0 ? value : fallback;
}

// What older files lack keeps its default.
void LoadDisplay(const Settings& node, ChartState& read)
{
    // Unlike the fields below, the margins do not keep what `read` held: a missing one becomes 0,
    // and one above 100 is cut to 100.
    read.margins = ChartMargins(Percent(node, L"MarginTop"), Percent(node, L"MarginBottom"),
                                Percent(node, L"MarginLeft"), Percent(node, L"MarginRight"));
    read.dayBegin = DayFraction(node, L"DayBegin", read.dayBegin);
    read.dayEnd = DayFraction(node, L"DayEnd", read.dayEnd);
    // The two ends count only as a pair. If one is missing or not finite, or the low end is not
    // below the high one, both fields stay as they were.
    if (node.Exists(L"AxisMin") && node.Exists(L"AxisMax")) {
        const double low = static_cast<double>(node[L"AxisMin"]);
        const double high = static_cast<double>(node[L"AxisMax"]);
        if (std::isfinite(low) && std::isfinite(high) && low < high) {
            read.axisMin = low;
            read.axisMax = high;
        }
    }
    if (node.Exists(L"PercentScale"))
        read.percentScale = static_cast<bool>(node[L"PercentScale"]);
    if (node.Exists(L"BaseValue") && std::isfinite(static_cast<double>(node[L"BaseValue"])))
        read.baseValue = static_cast<double>(node[L"BaseValue"]);
    if (node.Exists(L"ShowTimeAxis"))
        read.showTimeAxis = static_cast<bool>(node[L"ShowTimeAxis"]);
    if (node.Exists(L"OpenInterest"))
        read.showOpenInterest = static_cast<bool>(node[L"OpenInterest"]);
    if (node.Exists(L"ConnectBreaks"))
        read.connectBreaks = static_cast<bool>(node[L"ConnectBreaks"]);
    if (node.Exists(L"PercentReference"))
        read.percentReference = static_cast<bool>(node[L"PercentReference"]);
    if (node.Exists(L"StyleId"))
        read.styleId = static_cast<int>(node[L"StyleId"]);
    if (node.Exists(L"SeriesStyleId"))
        read.seriesStyleId = static_cast<int>(node[L"SeriesStyleId"]);
}

}   // namespace

ChartState ChartState::FromChoice(const std::wstring& provider, const std::wstring& ticker,
                                  const DataRequestParams& params, const ShowedRange& range, EChartType chartType,
                                  ETimeAxisType timeAxisType)
{
    ChartState state;
    state.provider = provider;
    state.ticker = ticker;
    // An interval outside 1 to 8 leaves the default in place, as Load would refuse a saved state
    // that had it. Likewise a multiplicity of 0 is raised to 1 below, the least that Load gives.
    if (params.GetInterval() >= 1 && params.GetInterval() <= 8)
        state.interval = params.GetInterval();
    state.multiplicity = std::max(1u, params.GetMultiplicity());
    state.rangeType = range.GetShowedRangeType();
    state.from = params.GetFrom();
    state.sessions = range.GetDeclaredSessionsCount();
    state.chartType = chartType == ectNone ? ectCandle : chartType;
    state.timeAxisType = timeAxisType;
    return state;
}

// Gives the first day to request data from. A fixed date range returns `from` unchanged; a session
// count is turned into a date by stepping back over weekdays, so the result moves along with
// `today`. Public holidays are counted like other weekdays.
NDateTime ChartState::RequestFrom(const NDateTime& today) const
{
    // Zero sessions must leave here: in the loop below, the unsigned count would wrap round when
    // lowered from 0.
    if (rangeType != ShowedRange::SessionCount || sessions == 0 || !today.IsValid())
        return from;
    // Weekdays back from today, today included.
    std::int64_t day = today.GetMilliseconds() / kDayMs;
    // The count drops only on weekdays, because the weekend tests come first in the condition.
    // With 3 sessions and today a Monday, Monday leaves 2, Sunday and Saturday are passed over,
    // Friday leaves 1, and Thursday reaches 0 and is the answer. With 1 session on a Sunday the
    // answer is Friday.
    for (unsigned left = sessions; ; --day) {
        // Treats the day number as days since 1970-01-01, which is how sys_days counts.
        const std::chrono::weekday weekday{std::chrono::sys_days{std::chrono::days{day}}};
        if (weekday != std::chrono::Saturday && weekday != std::chrono::Sunday && --left == 0)
            break;
    }
    // The result is the start of that day, without the time of day that `today` had.
    return NDateTime::FromMilliseconds(day * kDayMs);
}

// Optional keys are left out when they have nothing to say, but are not removed here. The node
// should therefore start without them, as the new tree in SaveToFile does, or a value from an
// earlier save could be read back.
void ChartState::Save(Settings& node) const
{
    node[L"Provider"] = provider;
    node[L"Ticker"] = ticker;
    node[L"Interval"] = static_cast<int>(interval);
    node[L"Multiplicity"] = multiplicity;
    node[L"RangeType"] = rangeType;
    // An invalid date is not written, and Load then keeps the default for the missing key.
    if (from.IsValid())
        node[L"From"] = from.ToOleDateTime();
    node[L"Sessions"] = sessions;
    node[L"ChartType"] = static_cast<int>(chartType);
    node[L"TimeAxisType"] = static_cast<int>(timeAxisType);
    node[L"BarWidth"] = barWidth;
    node[L"Fitted"] = fitted;
    // A fitted chart has no scroll place to restore, and Load ignores one under the same
    // condition.
    if (!fitted && scrolledTo.IsValid()) {
        node[L"ScrolledTo"] = scrolledTo.ToOleDateTime();
        node[L"ScrolledOffset"] = scrolledOffset;
    }
    if (!indicators.empty())
        SaveIndicators(indicators, node[L"Indicators"]);
    if (!userIndicators.empty())
        SaveUserIndicators(userIndicators, node[L"UserIndicators"]);
    if (!seriesIds.empty())
        SaveSeriesValues(seriesIds, node[L"SeriesIds"]);
    if (!seriesTypes.empty())
        SaveSeriesValues(seriesTypes, node[L"SeriesTypes"]);
    // When all the ids are 0 the node is left out. As soon as one differs, the whole list is
    // written, zeros included, because a value belongs to a series by its index. The base values
    // below follow the same rule.
    if (std::ranges::any_of(seriesStyleIds, [](int id) { return id != 0; }))
        SaveSeriesValues(seriesStyleIds, node[L"SeriesStyleIds"]);
    if (std::ranges::any_of(seriesBaseValues, [](double value) { return value != 0.0; }))
        SaveSeriesValues(seriesBaseValues, node[L"SeriesBaseValues"]);
    node[L"MarginTop"] = margins.PercentTop();
    node[L"MarginBottom"] = margins.PercentBottom();
    node[L"MarginLeft"] = margins.PercentLeft();
    node[L"MarginRight"] = margins.PercentRight();
    node[L"DayBegin"] = dayBegin;
    node[L"DayEnd"] = dayEnd;
    // Written only as a pair, since LoadDisplay ignores one end without the other.
    if (axisMin && axisMax) {
        node[L"AxisMin"] = *axisMin;
        node[L"AxisMax"] = *axisMax;
    }
    node[L"PercentScale"] = percentScale;
    node[L"BaseValue"] = baseValue;
    node[L"ShowTimeAxis"] = showTimeAxis;
    if (showOpenInterest)
        node[L"OpenInterest"] = showOpenInterest;
    node[L"ConnectBreaks"] = connectBreaks;
    node[L"PercentReference"] = percentReference;
    if (styleId != 0)
        node[L"StyleId"] = styleId;
    if (seriesStyleId != 0)
        node[L"SeriesStyleId"] = seriesStyleId;
    if (windowId != 0)
        node[L"WindowId"] = windowId;
    if (!formations.empty())
        FormationsSerializer::Save(formations, node[FormationsSerializer::kNodeName]);
}

bool ChartState::Load(const Settings& node, std::wstring& error)
{
    // Only these four keys are required. The message names the first one missing.
    for (const wchar_t* key : {L"Provider", L"Ticker", L"Interval", L"ChartType"}) {
        if (!node.Exists(key)) {
            error = std::wstring(L"brak wartości \"") + key + L"\"";
            return false;
        }
    }
    // Everything is read into a separate state, so a return with an error leaves the current one
    // as it was.
    ChartState read;
    read.provider = static_cast<std::wstring>(node[L"Provider"]);
    read.ticker = static_cast<std::wstring>(node[L"Ticker"]);
    const int interval = static_cast<int>(node[L"Interval"]);
    const int chartType = static_cast<int>(node[L"ChartType"]);
    // The numbers are checked before they are cast to their enums below. The chart type test
    // relies on ectLine and ectStepLine being the lowest and highest values accepted, so a type
    // added outside them would be refused. An empty provider is let through, an empty ticker is
    // not.
    if (read.ticker.empty() || interval < 1 || interval > 8 || chartType < ectLine || chartType > ectStepLine) {
        error = L"niepoprawny instrument, interwał lub typ wykresu";
        return false;
    }
    read.interval = EInterval(interval);
    read.chartType = EChartType(chartType);
    if (node.Exists(L"Multiplicity"))
        read.multiplicity = std::clamp(static_cast<unsigned>(node[L"Multiplicity"]), 1u, 1000u);
    // A number other than SessionCount reads as DateRange, so an unknown range type does not make
    // the load fail.
    if (node.Exists(L"RangeType"))
        read.rangeType = static_cast<int>(node[L"RangeType"]) == ShowedRange::SessionCount ? ShowedRange::SessionCount
                                                                                            : ShowedRange::DateRange;
    // The limit also bounds RequestFrom, which steps back one day at a time: 100000 weekdays are
    // about 140000 steps.
    if (node.Exists(L"Sessions"))
        read.sessions = std::min(static_cast<unsigned>(node[L"Sessions"]), 100000u);
    if (node.Exists(L"From"))
        read.from = NDateTime(static_cast<COleDateTime>(node[L"From"]));
    // Brought into -1 to 3 before the cast, so a number outside that range becomes the nearest end
    // instead of an error.
    if (node.Exists(L"TimeAxisType"))
        read.timeAxisType = ETimeAxisType(std::clamp(static_cast<int>(node[L"TimeAxisType"]), -1, 3));
    if (node.Exists(L"BarWidth"))
        read.barWidth = std::clamp(static_cast<double>(node[L"BarWidth"]), 0.01, 100.0);
    // Files from before fitted charts kept only their bar width.
    read.fitted = node.Exists(L"Fitted") ? static_cast<bool>(node[L"Fitted"]) : !node.Exists(L"BarWidth");
    if (!read.fitted && node.Exists(L"ScrolledTo")) {
        read.scrolledTo = NDateTime(static_cast<COleDateTime>(node[L"ScrolledTo"]));
        // An offset that is missing or not finite counts as 0, which still keeps the stored time.
        // The finite test has to come before the clamp, because std::clamp hands NaN back
        // unchanged.
        const double offset = node.Exists(L"ScrolledOffset") ? static_cast<double>(node[L"ScrolledOffset"]) : 0.0;
        read.scrolledOffset = std::isfinite(offset) ? std::clamp(offset, -1.0e6, 1.0e6) : 0.0;
    }
    if (node.Exists(L"Indicators"))
        read.indicators = LoadIndicators(node[L"Indicators"]);
    if (node.Exists(L"UserIndicators"))
        read.userIndicators = LoadUserIndicators(node[L"UserIndicators"]);
    if (node.Exists(L"SeriesIds"))
        read.seriesIds = LoadSeriesIds(node[L"SeriesIds"]);
    // Read with the rule for ids, so a negative type becomes 0; there is no upper limit here.
    if (node.Exists(L"SeriesTypes"))
        read.seriesTypes = LoadSeriesIds(node[L"SeriesTypes"]);
    if (node.Exists(L"SeriesStyleIds"))
        read.seriesStyleIds = LoadSeriesIds(node[L"SeriesStyleIds"]);
    // Infinite or NaN values become 0 but keep their place, so the other values stay with their
    // series.
    if (node.Exists(L"SeriesBaseValues"))
        read.seriesBaseValues = LoadSeriesValues<double>(
            node[L"SeriesBaseValues"], [](double value) { return std::isfinite(value) ? value : 0.0; });
    // Passes the state being built, whose fields still hold the defaults that LoadDisplay falls
    // back on.
    LoadDisplay(node, read);
    if (node.Exists(L"WindowId"))
        read.windowId = static_cast<unsigned>(node[L"WindowId"]);
    // Files written before charts kept drawings have no such node.
    if (node.Exists(FormationsSerializer::kNodeName))
        read.formations = FormationsSerializer::Load(node[FormationsSerializer::kNodeName]);
    *this = read;
    // `error` is written only on failure, so a caller should go by the result and not by the text.
    return true;
}

bool ChartState::SaveToFile(const std::wstring& path) const
{
    Settings tree;
    Save(tree);
    // The root name must be the one LoadFromFile asks for.
    return tree.SaveToFile(path, kRootName);
}

bool ChartState::LoadFromFile(const std::wstring& path, std::wstring& error)
{
    Settings tree;
    // A file that cannot be read gets its own message here; one that reads but holds missing or
    // refused values gets its message from Load. The current state is kept in both cases.
    if (!tree.LoadFromFile(path, kRootName)) {
        error = L"nie udało się odczytać pliku";
        return false;
    }
    return Load(tree, error);
}
