/*
 * Runs a chart window, tying a saved ChartState, the ChartModel that scales and scrolls the bars,
 * the line series, the drawings and the style layers to painting, the mouse and a live feed.
 * Settings go into m_state and reach the model through ApplyStateToModel, while GetState goes the
 * other way and gathers the present view, series and drawings back into m_state. Bars arrive
 * through LoadBars and then grow from ticks that a timer fetches. m_series keeps hidden series
 * too, whereas the model holds the shown ones, and its order gives the panes their view numbers,
 * with view 0 for the prices. Style values are looked up in layers: a previewed or named style
 * first, then the window's style, then display values laid over a copy.
 */
#include "platform/modules/chart/ChartWnd.h"

#include "platform/core/DDDataSeriesAsset.h"
#include "platform/core/DataRequestParams.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/WindowPrintSource.h"
#include "platform/core/IntervalTranslator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/PricePrecision.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartFormationFrame.h"
#include "platform/modules/chart/FormationShapes.h"
#include "platform/modules/chart/FormationSymbolsContainer.h"
#include "platform/modules/chart/FormationsPainter.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/ChartLiveFeed.h"
#include "platform/modules/chart/ChartPainter.h"
#include "platform/modules/chart/FormulaLineSeries.h"
#include "platform/modules/chart/OpenInterestLineSeries.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/chart/TAPointerLineSeries.h"
#include "platform/modules/formula/FormulaEvaluator.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/modules/indicators/TAPointerFactory.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowStyles.h"

#include "platform/core/ShowedRange.h"
#include "platform/core/StyleEditCentring.h"
#include "platform/core/UpdateRibbonContext.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// One step widens the bars by 1.25; zooming out uses the reciprocal 0.8, so a step in and a step
// out cancel (1.25 × 0.8 = 1).
constexpr double kWheelZoom = 1.25;
// The delta Windows reports for one detent of a standard wheel (WHEEL_DELTA). Finer wheels send
// less, which gives a fraction of a step.
constexpr int kWheelNotch = 120;
// A duplicated drawing lies this far right of and below the original.
constexpr int kDuplicateShift = 10;

}   // namespace

// Restores series in the order GetState saves them: indicators, then formulas, then open interest.
// Position n in the saved id, type, style and base value lists therefore belongs to the nth series
// restored, and changing the order here means changing it there. Bars are not loaded yet; OnCreate
// does that once the window exists.
ChartWnd::ChartWnd(ChartConsumer& module, ChartState state, Asset asset, std::wstring name)
    : m_module(module), m_state(std::move(state)), m_asset(std::move(asset)), m_name(std::move(name))
{
    RestoreWindowId(m_state.windowId);
    // Must precede ApplyStateToModel, which builds the time scale from the model's period.
    m_model.SetPeriod(BarPeriod(m_state.interval, m_state.multiplicity));
    m_model.SetChartType(m_state.chartType);
    // Reads the member, because the asset parameter has been moved from by now.
    m_model.SetPriceDecimals(PricePrecision::Of(m_asset));
    ApplyStateToModel();
    // The series get ids of this chart; the consumer maps the ids they were
    // saved with, which the drawings bound to them name, to these.
    m_module.ResetUnserializationRequestChange();
    // Moved out so that m_state holds empty lists until GetState fills them from the live series.
    const std::vector<int> savedIds = std::exchange(m_state.seriesIds, {});
    const std::vector<int> savedTypes = std::exchange(m_state.seriesTypes, {});
    const std::vector<int> savedStyles = std::exchange(m_state.seriesStyleIds, {});
    const std::vector<double> savedBases = std::exchange(m_state.seriesBaseValues, {});
    std::size_t restored = 0;
    // Has to run once per saved entry, including one that could not be restored, or the counter
    // falls out of step: if entry 0 is unknown, entry 1 must still read savedIds[1]. A list that
    // is too short yields id 0, ectLine, style 0 and base 0.
    const auto mapSavedId = [&](bool added) {
        const int saved = restored < savedIds.size() ? savedIds[restored] : 0;
        const int type = restored < savedTypes.size() ? savedTypes[restored] : ectLine;
        const int style = restored < savedStyles.size() ? savedStyles[restored] : 0;
        const double base = restored < savedBases.size() ? savedBases[restored] : 0.0;
        ++restored;
        // When added is true, AddSeries has just appended the series, so back() is the one this
        // entry describes.
        if (added) {
            m_series.back().styleId = style;
            m_series.back().line->SetBaseValue(base);
        }
        // A saved id of 0 stands for no id on record, so there is nothing to map.
        if (added && saved != 0)
            m_module.AddUnserializationRequestChange(saved, m_series.back().id);
        // A type that does not suit a line, such as candles, is dropped and the line keeps the
        // draw type it was created with.
        if (added && IsSeriesDrawType(type))
            m_series.back().line->SetDrawType(EChartType(type));
    };
    for (const ChartState::Indicator& indicator : std::exchange(m_state.indicators, {})) {
        const bool added = AddIndicator(indicator.kind, indicator.params);
        if (!added)
            PluginBase::LogWarning(L"Wykresy", L"ChartWnd::ChartWnd", __LINE__,
                                   L"Nieznany wskaźnik " + std::to_wstring(indicator.kind) + L" pominięty");
        mapSavedId(added);
    }
    for (const std::wstring& alias : std::exchange(m_state.userIndicators, {}))
        mapSavedId(AddUserIndicator(alias));
    // No open interest series exists at this point, so ShowOpenInterest is sure to append one and
    // mapSavedId can be told true.
    if (std::exchange(m_state.showOpenInterest, false)) {
        ShowOpenInterest(true);
        mapSavedId(true);
    }
    // Copies: a state handed on from another chart shares its drawings.
    for (const auto& formation : std::exchange(m_state.formations, {})) {
        auto copy = formation->Clone();
        // Needs the finished id table, hence after the series: a drawing saved as bound to series
        // 7 now names the id that series received in this chart.
        copy->BoundSeriesId(m_module.CheckUnserializationRequestChange(copy->BoundSeriesId()));
        m_formations.Add(std::move(copy), false);
    }
}

// Returns false for a kind the factory does not know, leaving the chart as it was.
bool ChartWnd::AddIndicator(int kind, const std::vector<double>& params)
{
    std::unique_ptr<TAPointer> pointer = TAPointerFactory::Create(kind, params);
    if (!pointer)
        return false;
    Series series;
    // Taken from the pointer before it is moved away on the next line. What is kept, and later
    // saved, are the parameters the pointer reports, not the ones passed in.
    series.indicator = ChartState::Indicator{kind, pointer->GetParams()};
    series.line = std::make_shared<TAPointerLineSeries>(std::move(pointer), m_nextColor);
    AddSeries(std::move(series));
    return true;
}

// Gives nullopt for an unknown id and equally for a formula or the open interest, since neither
// carries an indicator record.
std::optional<ChartState::Indicator> ChartWnd::GetIndicator(int id) const
{
    const Series* series = FindSeries(id);
    return series ? series->indicator : std::nullopt;
}

// Swaps the calculation inside the existing line, so the series keeps its id, style and place, and
// drawings bound to it stay bound. The new pointer is built before anything is touched; if the
// factory refuses the parameters, the old calculation remains.
bool ChartWnd::SetIndicatorParams(int id, const std::vector<double>& params)
{
    const auto found = std::ranges::find(m_series, id, &Series::id);
    auto* line = found != m_series.end() && found->indicator
                     ? dynamic_cast<TAPointerLineSeries*>(found->line.get())
                     : nullptr;
    // A missing series, a series that is no indicator and refused parameters all end as a null
    // pointer, so one test covers them.
    std::unique_ptr<TAPointer> pointer = line ? TAPointerFactory::Create(found->indicator->kind, params) : nullptr;
    if (!pointer)
        return false;
    found->indicator->params = pointer->GetParams();
    line->SetPointer(std::move(pointer));
    // The line still holds values of the former parameters until the model computes it anew.
    m_model.RecomputeLineSeries(*line);
    Redraw();
    // The series tab is captioned with the series' name, which shows them.
    UpdateRibbon();
    return true;
}

// Adds a series drawn from a stored formula. An alias that is unknown, has nothing to draw or
// fails to load is logged and leaves the series list unchanged.
bool ChartWnd::AddUserIndicator(const std::wstring& alias)
{
    const std::optional<ScriptFileInfo> info = OFLFasade::Instance().ScriptAlias2ScriptInfo(alias);
    FormulaProgram program;
    FormulaError error;
    // The order counts: info is dereferenced after the check that it exists, and program is filled
    // by LoadScript, the last of the three.
    if (!info || !info->IsDrawable() || !OFLFasade::Instance().LoadScript(*info, program, error)) {
        PluginBase::LogWarning(L"Wykresy", L"ChartWnd::AddUserIndicator", __LINE__,
                               L"Formuła \"" + alias + L"\" nie istnieje lub nie ma czego rysować");
        return false;
    }
    Series series;
    series.alias = alias;
    series.line = std::make_shared<FormulaLineSeries>(alias, std::make_unique<FormulaEvaluator>(std::move(program)),
                                                      m_nextColor);
    AddSeries(std::move(series));
    return true;
}

// Keeps at most one open interest series. Once created it is hidden and shown again instead of
// being added anew, so its id and style survive being switched off.
void ChartWnd::ShowOpenInterest(bool show)
{
    if (Series* shown = FindOpenInterestSeries()) {
        SetSeriesHidden(shown->id, !show);
        return;
    }
    if (!show)
        return;
    Series series;
    series.openInterest = true;
    series.line = std::make_shared<OpenInterestLineSeries>();
    AddSeries(std::move(series));
}

// False both when the series was never created and when it is hidden.
bool ChartWnd::IsShowingOpenInterest() const
{
    const Series* series = FindOpenInterestSeries();
    return series && !series->hidden;
}

ChartWnd::Series* ChartWnd::FindOpenInterestSeries()
{
    const auto found = std::ranges::find(m_series, true, &Series::openInterest);
    return found == m_series.end() ? nullptr : &*found;
}

const ChartWnd::Series* ChartWnd::FindOpenInterestSeries() const
{
    // The search changes nothing; the cast merely lets both overloads share it.
    return const_cast<ChartWnd*>(this)->FindOpenInterestSeries();
}

// Gives the series its id and palette place and hands its line to the model. A series with three
// lines moves m_nextColor on by three, so the next one starts past the colours it was given.
void ChartWnd::AddSeries(Series series)
{
    // The open interest takes its colour from the style, not the palette.
    if (!series.openInterest)
        m_nextColor += series.line->GetLineCount();
    // Ids rise with each series added. Hiding leaves the entry in m_series, so an id keeps naming
    // the same series.
    series.id = m_nextSeriesId++;
    // The model shares ownership of the line, and takes its share before series is moved from
    // below.
    m_model.AddLineSeries(series.line);
    m_series.push_back(std::move(series));
    Redraw();
}

// Can be called before the window exists, as the constructor does through AddSeries; then there is
// nothing to invalidate. No erase is requested, because the painter covers the whole area.
void ChartWnd::Redraw()
{
    if (IsWindow(GetSafeHwnd()))
        Invalidate(false);
}

// Pushes the stored settings to the model in one go, so a setter changes its field in m_state and
// calls this. The model's period has to be current beforehand, as the time scale is made from it.
void ChartWnd::ApplyStateToModel()
{
    m_model.SetVerticalMargins(m_state.margins.PercentTop(), m_state.margins.PercentBottom());
    m_model.SetHorizontalMargins(m_state.margins.PercentLeft(), m_state.margins.PercentRight());
    // A fixed range needs both ends; with either one missing the price axis goes back to having
    // none.
    if (m_state.axisMin && m_state.axisMax)
        m_model.SetFixedPriceRange(ChartModel::ValueRange{*m_state.axisMin, *m_state.axisMax});
    else
        m_model.SetFixedPriceRange(std::nullopt);
    m_model.SetPercentScale(m_state.percentScale);
    m_model.SetPercentFromFirstBar(m_state.percentReference);
    m_model.SetBaseValue(m_state.baseValue);
    m_model.SetShowTimeAxis(m_state.showTimeAxis);
    m_model.SetTimeScale(ChartTimeScale(m_state.timeAxisType, m_model.Period(), m_state.dayBegin, m_state.dayEnd,
                                        m_state.connectBreaks));
}

const ChartWnd::Series* ChartWnd::FindSeries(int id) const
{
    const auto found = std::ranges::find(m_series, id, &Series::id);
    return found == m_series.end() ? nullptr : &*found;
}

// Lists the shown or the hidden series. The prices appear under id 0 and in the shown list alone,
// as they cannot be hidden.
std::vector<SeriesObj> ChartWnd::GetSeries(bool hidden) const
{
    std::vector<SeriesObj> list;
    if (!hidden)
        list.emplace_back(0, m_asset.GetShortName(), IntervalTranslator::TranslateInterwalToLabel(m_state.interval));
    for (const Series& series : m_series)
        if (series.hidden == hidden)
            list.emplace_back(series.id, series.line->GetName(),
                              series.line->HasOwnPane() ? L"własny panel" : L"na wykresie cen");
    return list;
}

// Searches the shown series, so a selection that names a hidden series or none at all gives
// nullopt.
std::optional<SeriesObj> ChartWnd::GetSelectedSeries() const
{
    for (const SeriesObj& series : GetSeries(false))
        if (series.GetId() == m_selectedSeries)
            return series;
    return std::nullopt;
}

// Stores the id without checking it, repainting or updating the ribbon; those are left to the
// caller.
void ChartWnd::SelectSeries(int id)
{
    m_selectedSeries = id;
}

// Takes a series' line out of the model or puts it back, while the entry in m_series keeps its id,
// style and draw type. Returns false for an unknown id or when nothing would change.
bool ChartWnd::SetSeriesHidden(int id, bool hidden)
{
    const auto found = std::ranges::find(m_series, id, &Series::id);
    if (found == m_series.end() || found->hidden == hidden)
        return false;
    found->hidden = hidden;
    bool selectionGone = false;
    if (hidden) {
        // Its pane goes, and the pane's own look with it.
        const std::vector<const Series*> panes = PaneSeries();
        // View 0 is the prices, so the pane at index 1 is view 2. A series drawn over the prices
        // is not in the list and has no pane values to forget.
        if (const auto pane = std::ranges::find(panes, &*found); pane != panes.end())
            ForgetPaneValues(static_cast<int>(pane - panes.begin()) + 1);
        m_model.RemoveLineSeries(found->line.get());
        // Nothing stays selected: the series tab goes with the series.
        selectionGone = m_selectedSeries == id;
        if (selectionGone)
            m_selectedSeries = kNoSeries;
    } else {
        m_model.AddLineSeries(found->line);
    }
    // The pane may have been the last one: with views 0 to 2 and view 2 selected, losing a pane
    // moves the selection to view 1.
    m_selectedView = std::min(m_selectedView, GetViewCount() - 1);
    Redraw();
    if (selectionGone)
        UpdateRibbon();
    return true;
}

// Empty for an unknown id, an indicator and the open interest, which have no formula behind them.
std::wstring ChartWnd::GetFormulaAlias(int id) const
{
    const Series* series = FindSeries(id);
    return series && !series->indicator && !series->openInterest ? series->alias : std::wstring{};
}

// True for whatever m_series holds, so formulas and the open interest count as well as indicators.
bool ChartWnd::IsIndicatorSeries(int id) const
{
    return FindSeries(id) != nullptr;
}

// Pairs the model's lines with their m_series entries; index i of the result is view i + 1. Hidden
// series drop out because the model no longer has their lines. The pointers lead into m_series, so
// they must not be kept across an AddSeries.
std::vector<const ChartWnd::Series*> ChartWnd::PaneSeries() const
{
    // The model's order is the pane order.
    std::vector<const Series*> panes;
    for (const auto& line : m_model.LineSeries()) {
        if (!line->HasOwnPane())
            continue;
        for (const Series& series : m_series)
            if (series.line == line)
                panes.push_back(&series);
    }
    return panes;
}

// Counts the price view, the panes with a series and the empty ones, which come last. Two series
// panes and one empty pane make 4, that is views 0 to 3.
int ChartWnd::GetViewCount() const
{
    return 1 + static_cast<int>(PaneSeries().size()) + m_model.EmptyPanes();
}

// The new pane stands last, so selecting the highest view selects it.
void ChartWnd::AddEmptyView()
{
    m_model.SetEmptyPanes(m_model.EmptyPanes() + 1);
    m_selectedView = GetViewCount() - 1;
    Redraw();
}

// Removes the selected pane; view 0, the prices, cannot go. A pane with a series is removed by
// hiding the series, an empty one by lowering the count. With two series panes, view 3 gives index
// 2, which is past the list and therefore an empty pane.
bool ChartWnd::RemoveSelectedView()
{
    if (m_selectedView <= 0 || m_selectedView >= GetViewCount())
        return false;
    const std::vector<const Series*> panes = PaneSeries();
    const auto index = static_cast<std::size_t>(m_selectedView - 1);
    if (index < panes.size()) {
        // SetSeriesHidden forgets the pane's values itself. Doing it here as well would shift the
        // values of the panes below twice.
        SetSeriesHidden(panes[index]->id, true);
    } else {
        ForgetPaneValues(m_selectedView);
        m_model.SetEmptyPanes(m_model.EmptyPanes() - 1);
    }
    m_selectedView = std::min(m_selectedView, GetViewCount() - 1);
    Redraw();
    return true;
}

// The usual path of a setting: write it to m_state, push the state to the model, repaint.
void ChartWnd::SetMargins(const ChartMargins& margins)
{
    m_state.margins = margins;
    ApplyStateToModel();
    Redraw();
}

ChartMargins ChartWnd::GetMargins() const
{
    return m_state.margins;
}

// The model is the owner of the chart type; m_state.chartType is brought up to date when GetState
// runs.
void ChartWnd::SetChartType(EChartType type)
{
    m_model.SetChartType(type);
    Redraw();
}

// Tells which types suit a line series. The range test relies on the enum running from ectLine to
// ectStepLine; bars and candles are taken out by name.
bool ChartWnd::IsSeriesDrawType(int type)
{
    return type >= ectLine && type <= ectStepLine && type != ectBar && type != ectCandle;
}

// Selected id 0 means the prices. That and no selection both answer with the chart's own type.
EChartType ChartWnd::GetSelectedSeriesType() const
{
    const Series* series = m_selectedSeries > 0 ? FindSeries(m_selectedSeries) : nullptr;
    return series ? series->line->GetDrawType() : m_model.ChartType();
}

// Acts on the selected line, or on the prices when no line is selected. A type that a line cannot
// take is ignored without a message.
void ChartWnd::SetSelectedSeriesType(EChartType type)
{
    if (m_selectedSeries <= 0)
        return SetChartType(type);
    const Series* series = FindSeries(m_selectedSeries);
    if (!series || !IsSeriesDrawType(type))
        return;
    series->line->SetDrawType(type);
    Redraw();
}

void ChartWnd::SetTimeAxisType(ETimeAxisType type)
{
    m_state.timeAxisType = type;
    ApplyStateToModel();
    RefitAfterRescale();
}

void ChartWnd::SetDayBeginEnd(double begin, double end)
{
    m_state.dayBegin = begin;
    m_state.dayEnd = end;
    ApplyStateToModel();
    RefitAfterRescale();
}

// Call after ApplyStateToModel, so that the fit is worked out on the new time scale. A view that
// is not fitted keeps its zoom.
void ChartWnd::RefitAfterRescale()
{
    // The bars take another number of slots on the new scale: a fitted view
    // fits them again across the whole plot.
    if (m_model.IsFitted())
        FitView();
    Redraw();
}

// Both ends are cleared and set together, which is what ApplyStateToModel expects; nullopt removes
// the fixed range.
void ChartWnd::SetFixedValueRange(std::optional<ChartModel::ValueRange> range)
{
    m_state.axisMin.reset();
    m_state.axisMax.reset();
    if (range) {
        m_state.axisMin = range->low;
        m_state.axisMax = range->high;
    }
    ApplyStateToModel();
    Redraw();
}

void ChartWnd::SetPercentScale(bool on)
{
    m_state.percentScale = on;
    ApplyStateToModel();
    Redraw();
}

void ChartWnd::SetBaseValue(double value)
{
    m_state.baseValue = value;
    ApplyStateToModel();
    Redraw();
}

// Falls back to the prices' base value when the active id names no line series. The setter below
// makes the same choice, so reading and writing meet the same value.
double ChartWnd::GetActiveSeriesBaseValue() const
{
    const Series* series = FindSeries(ActiveSeriesId());
    return series ? series->line->GetBaseValue() : m_state.baseValue;
}

void ChartWnd::SetActiveSeriesBaseValue(double value)
{
    const Series* series = FindSeries(ActiveSeriesId());
    if (!series)
        return SetBaseValue(value);
    series->line->SetBaseValue(value);
    Redraw();
}

void ChartWnd::SetShowTimeAxis(bool show)
{
    m_state.showTimeAxis = show;
    ApplyStateToModel();
    Redraw();
}

void ChartWnd::SetPercentReference(bool on)
{
    m_state.percentReference = on;
    ApplyStateToModel();
    Redraw();
}

void ChartWnd::SetConnectBreaks(bool on)
{
    m_state.connectBreaks = on;
    ApplyStateToModel();
    RefitAfterRescale();
}

// Also changes the range to a count of sessions, whatever kind it was. A multiplicity or session
// count of 0 is raised to 1.
void ChartWnd::ChangeInterval(EInterval interval, unsigned multiplicity, unsigned sessions)
{
    m_state.interval = interval;
    m_state.multiplicity = std::max(1u, multiplicity);
    m_state.rangeType = ShowedRange::SessionCount;
    m_state.sessions = std::max(1u, sessions);
    // The period goes in before ApplyStateToModel, which would otherwise build the time scale from
    // the former interval.
    m_model.SetPeriod(BarPeriod(m_state.interval, m_state.multiplicity));
    ApplyStateToModel();
    Reload();
}

// Changes which stretch of history is requested and leaves the interval as it is.
void ChartWnd::ChangeRange(const ShowedRange& range)
{
    m_state.rangeType = range.GetShowedRangeType();
    m_state.from = range.GetFrom();
    m_state.sessions = range.GetDeclaredSessionsCount();
    Reload();
}

void ChartWnd::Reload()
{
    LoadBars();
    Redraw();
}

void ChartWnd::ShowRecords(bool show)
{
    if (show == IsShowingRecords())
        return;
    // Switching the records on starts with the three columns visible; a choice made earlier is
    // lost when they are switched off.
    m_model.SetRecordsColumns(show ? std::optional<std::vector<bool>>(std::vector<bool>{true, true, true}) : std::nullopt);
    Redraw();
}

void ChartWnd::SetRecordsColumnVisible(int column, bool visible)
{
    std::vector<bool> columns = GetRecordsColumns();
    // GetRecordsColumns answers with three visible columns even when the records are off. Without
    // the first test, setting a column would therefore switch them on.
    if (!IsShowingRecords() || column < 0 || column >= static_cast<int>(columns.size()))
        return;
    columns[static_cast<std::size_t>(column)] = visible;
    m_model.SetRecordsColumns(columns);
    Redraw();
}

// When the records are off, three visible columns are reported, matching what ShowRecords starts
// with.
std::vector<bool> ChartWnd::GetRecordsColumns() const
{
    return m_model.RecordsColumns().value_or(std::vector<bool>{true, true, true});
}

void ChartWnd::ZoomStep(bool in)
{
    const int width = PlotWidth();
    m_model.Zoom(in ? kWheelZoom : 1.0 / kWheelZoom, width, width);
    Redraw();
}

void ChartWnd::ResetZoom()
{
    FitView();
    Redraw();
}

void ChartWnd::FitView()
{
    m_model.FitAllBars(PlotWidth());
}

// Used by LoadBars for its first load, once the model has bars to place. A fitted view is fitted
// to the present width instead of reusing a stored bar width.
void ChartWnd::RestoreView()
{
    if (m_state.fitted) {
        FitView();
        return;
    }
    // The scroll position comes after the width and is skipped when no valid time was saved.
    m_model.SetBarWidth(m_state.barWidth);
    if (m_state.scrolledTo.IsValid())
        m_model.ScrollToPlace({m_state.scrolledTo, m_state.scrolledOffset});
}

// A fitted view goes on filling the plot as the window changes size; any other view keeps its bar
// width.
void ChartWnd::OnSize(unsigned type, int cx, int cy)
{
    Wnd::OnSize(type, cx, cy);
    if (m_model.IsFitted())
        m_model.FitAllBars(PlotWidth());
    KeepCentredWhileStyleEdited(this);
}

// An edit in progress is held by m_display, while AppliedValues gives the values it lies over.
// Which pane, series or drawing that is depends on the selection at the time of the call.
void ChartWnd::ChangeDisplayParam(int part, int param, int value)
{
    if (m_display.Change(part, param, value, AppliedValues(part)))
        Redraw();
}

// Answers kStyleValue when there is no style to read, as for a drawing's parameter with no drawing
// active.
int ChartWnd::GetDisplayParam(int part, int param) const
{
    const auto style = GetPartStyle(part);
    if (!style)
        return kStyleValue;
    return ChartDisplayParams::ReadFrom(part, param, *style, m_display.Effective(part, AppliedValues(part)));
}

// Settles the edits of the parts from 0 up to and including the drawing part, each in the place
// AppliedValues names for it at present.
void ChartWnd::ApplyDisplayParams()
{
    for (int part = 0; part <= ChartDisplayParams::kDrawingContext; ++part)
        m_display.Apply(part, AppliedValues(part));
    // This set stands in when no drawing is active. Left filled, it would come back as the applied
    // values the next time none is.
    m_noDrawingValues.clear();
    Redraw();
}

void ChartWnd::CancelDisplayParams()
{
    m_display.Cancel();
    Redraw();
}

void ChartWnd::RestoreDisplayParams(int part)
{
    // AppliedValues treats a part it does not know as the drawing's, so a number out of range must
    // be stopped here.
    if (part < 0 || part > ChartDisplayParams::kDrawingContext)
        return;
    m_display.Restore(part, AppliedValues(part));
    Redraw();
}

// Restore reaches the current owner of a part, that is the selected pane and the active series.
// The two maps are cleared as well, so the other panes and series lose their own values too.
void ChartWnd::RestoreAllDisplayParams()
{
    for (int part = 0; part <= ChartDisplayParams::kDrawingContext; ++part)
        m_display.Restore(part, AppliedValues(part));
    // Cleared after the loop, because AppliedValues inserts an entry for the selected pane or
    // series when it is asked.
    m_paneValues.clear();
    m_seriesValues.clear();
    Redraw();
}

// Finds where a part's applied values live: by view for a pane, by id for a line series, in
// m_display for the rest of the chart, and in the active drawing otherwise. The pane and series
// tests come before the general range test, which would take their parts as well. Asking for a
// pane or series with no values yet creates an empty set.
ChartDisplayParams::Values& ChartWnd::AppliedValues(int part)
{
    if (part == kPanePart)
        return m_paneValues[m_selectedView];
    if (part == kSeriesPart && ActiveSeriesId() != 0)
        return m_seriesValues[ActiveSeriesId()];
    if (part >= 0 && part < ChartDisplayParams::kDrawingContext)
        return m_display.Applied(part);
    Formation* formation = m_formations.Active();
    return formation ? formation->DisplayValues() : m_noDrawingValues;
}

// May add an empty entry to the maps even on a read. PaneValues and SeriesValues treat an empty
// set and a missing one alike.
const ChartDisplayParams::Values& ChartWnd::AppliedValues(int part) const
{
    return const_cast<ChartWnd*>(this)->AppliedValues(part);
}

// Builds a pane's style in layers. A named style of the pane replaces the window's style together
// with the window's display values; without one, or when its id is not found, both of those apply.
// The pane's own values then go on top.
std::shared_ptr<StyleBase> ChartWnd::PaneStyle(int view) const
{
    std::shared_ptr<StyleBase> style;
    if (const int id = PaneStyleId(view); id != 0)
        if (const auto named = StylesContainer::Instance().FindStyle(id, StyleChartWindow::Type))
            style = named->Copy();
    if (!style) {
        const auto window = GetWindowStyle();
        style = window ? window->Copy() : std::make_shared<StyleChartWindow>();
        ChartDisplayParams::ApplyTo(0, m_display.Effective(0, AppliedValues(0)), *style);
    }
    // The pane's own values lie over its style.
    ChartDisplayParams::ApplyTo(kPanePart, PaneValues(view), *style);
    return style;
}

// A preview counts for the selected view alone. 0 means the pane has no style of its own.
int ChartWnd::PaneStyleId(int view) const
{
    if (view == m_selectedView)
        if (const auto preview = m_previewStyleIds.find(kPaneStyleKind); preview != m_previewStyleIds.end())
            return preview->second;
    const auto found = m_paneStyleIds.find(view);
    return found == m_paneStyleIds.end() ? 0 : found->second;
}

ChartDisplayParams::Values ChartWnd::PaneValues(int view) const
{
    const auto own = m_paneValues.find(view);
    const ChartDisplayParams::Values applied = own == m_paneValues.end() ? ChartDisplayParams::Values{} : own->second;
    // What is being changed now belongs to the selected pane.
    return view == m_selectedView ? m_display.Effective(kPanePart, applied) : applied;
}

namespace {

// The panes below the one gone move up a view.
template <class Value>
void ForgetView(std::map<int, Value>& byView, int view)
{
    // Collected in a new map so that a moved entry cannot overwrite one not yet visited.
    // Forgetting view 2 in {1: a, 2: b, 3: c} leaves {1: a, 2: c}.
    std::map<int, Value> kept;
    for (auto& [pane, value] : byView)
        if (pane != view)
            kept[pane > view ? pane - 1 : pane] = std::move(value);
    byView = std::move(kept);
}

} // namespace

// Both maps use view numbers as keys and must move together, or a pane would end up with its
// neighbour's style. Call it while the view still has the number it is about to lose.
void ChartWnd::ForgetPaneValues(int view)
{
    ForgetView(m_paneValues, view);
    ForgetView(m_paneStyleIds, view);
}

// The window elements come from the pane's style and the series elements from the prices' style,
// as in PaneLooks.
ChartPainter::Look ChartWnd::GetSelectedPaneLook() const
{
    const auto style = std::dynamic_pointer_cast<StyleChartWindow>(PaneStyle(m_selectedView));
    return style ? style->MakeLook(SeriesPartStyle(0)) : PaintLook();
}

// Gives an entry to a view with display values or a style of its own. The remaining views are left
// out, and OnPaint passes the window's look beside this map.
ChartPainter::PaneLooks ChartWnd::PaneLooks() const
{
    ChartPainter::PaneLooks looks;
    const auto series = SeriesPartStyle(0);
    for (int view = 0; view < GetViewCount(); ++view)
        if (!PaneValues(view).empty() || PaneStyleId(view) != 0)
            if (const auto style = std::dynamic_pointer_cast<StyleChartWindow>(PaneStyle(view)))
                looks.emplace(view, style->MakeLook(series));
    return looks;
}

// Returns a style the caller may change without touching a shared one, with pending edits
// included. The result is null for a part out of range, or for the drawing part while no drawing
// is active.
std::shared_ptr<StyleBase> ChartWnd::GetPartStyle(int part) const
{
    if (part < 0 || part > ChartDisplayParams::kDrawingContext)
        return nullptr;
    if (part == ChartDisplayParams::kDrawingContext) {
        const Formation* formation = m_formations.Active();
        if (!formation)
            return nullptr;
        // FormationStyle can hand back the container's own object, so it is copied; a drawing with
        // no style at all gets a default one.
        const auto drawing = FormationStyle(*formation);
        return drawing ? drawing->Copy() : std::make_shared<StyleFormation>();
    }
    if (part == kSeriesPart)
        return SeriesPartStyle(ActiveSeriesId());
    if (part == kPanePart)
        return PaneStyle(m_selectedView);
    const auto window = GetWindowStyle();
    std::shared_ptr<StyleBase> style = window ? window->Copy() : std::make_shared<StyleChartWindow>();
    ChartDisplayParams::ApplyTo(part, m_display.Effective(part, AppliedValues(part)), *style);
    return style;
}

// The prices, id 0, keep their values in m_display and other series have a set in m_seriesValues.
// A series without one gets an empty set, not the prices' values.
ChartDisplayParams::Values ChartWnd::SeriesValues(int id) const
{
    ChartDisplayParams::Values applied = m_display.Applied(kSeriesPart);
    if (id != 0) {
        const auto own = m_seriesValues.find(id);
        applied = own == m_seriesValues.end() ? ChartDisplayParams::Values{} : own->second;
    }
    // What is being changed now belongs to the active series.
    return id == ActiveSeriesId() ? m_display.Effective(kSeriesPart, applied) : applied;
}

// A line's named style is the base, and without one the prices' style is. For id 0 the named style
// is already looked up inside GetSeriesStyle. The series' own values are laid over a copy.
std::shared_ptr<StyleBase> ChartWnd::SeriesPartStyle(int id) const
{
    std::shared_ptr<StyleBase> named;
    if (const int styleId = id != 0 ? SeriesStyleId(id) : 0; styleId != 0)
        named = StylesContainer::Instance().FindStyle(styleId, StyleChartElement::Type);
    const auto base = named ? named : GetSeriesStyle();
    auto style = base ? base->Copy() : std::make_shared<StyleChartElement>();
    ChartDisplayParams::ApplyTo(kSeriesPart, SeriesValues(id), *style);
    return style;
}

// The prices keep their style id in m_state, line series in their own entry. 0 means no named
// style, which is also the answer for an unknown id.
int ChartWnd::SeriesStyleId(int id) const
{
    // A preview shows on the selected series, the prices when none is.
    const int selected = m_selectedSeries == kNoSeries ? 0 : m_selectedSeries;
    if (id == selected)
        if (const auto preview = m_previewStyleIds.find(kSeriesStyleKind); preview != m_previewStyleIds.end())
            return preview->second;
    if (id == 0)
        return m_state.seriesStyleId;
    const Series* series = FindSeries(id);
    return series ? series->styleId : 0;
}

int ChartWnd::GetStyleId(int kind) const
{
    // Panes and series check for a preview in their own lookups, because it applies to the
    // selected one.
    if (kind == kPaneStyleKind)
        return PaneStyleId(m_selectedView);
    if (kind == kSeriesStyleKind)
        return SeriesStyleId(m_selectedSeries == kNoSeries ? 0 : m_selectedSeries);
    if (const auto preview = m_previewStyleIds.find(kind); preview != m_previewStyleIds.end())
        return preview->second;
    return kind == kSeriesStyleKind ? m_state.seriesStyleId : m_state.styleId;
}

bool ChartWnd::PreviewStyle(int kind, int styleId)
{
    // Compared with the id in effect, previews included, so pointing at the same style again does
    // not repaint.
    if (styleId == GetStyleId(kind))
        return false;
    m_previewStyleIds[kind] = styleId;
    Redraw();
    return true;
}

void ChartWnd::CancelPreviewStyle(int kind)
{
    if (m_previewStyleIds.erase(kind) != 0)
        Redraw();
}

// Turns the preview of a kind into the stored choice of whatever is selected: the pane, the line
// series, the prices when no line is selected, or the whole window.
void ChartWnd::ApplyPreviewStyle(int kind)
{
    const auto preview = m_previewStyleIds.find(kind);
    if (preview == m_previewStyleIds.end())
        return;
    auto found = std::ranges::find(m_series, m_selectedSeries, &Series::id);
    // Style 0 means none, so the entry is removed and the map is left to panes with a named style.
    if (kind == kPaneStyleKind && preview->second == 0)
        m_paneStyleIds.erase(m_selectedView);
    else if (kind == kPaneStyleKind)
        m_paneStyleIds[m_selectedView] = preview->second;
    else if (kind == kSeriesStyleKind && found != m_series.end())
        found->styleId = preview->second;
    else
        (kind == kSeriesStyleKind ? m_state.seriesStyleId : m_state.styleId) = preview->second;
    // Erased last, since the branches above still read the id through this iterator.
    m_previewStyleIds.erase(preview);
    Redraw();
}

// A named style that cannot be found gives way to the module's default. The result is null if
// there is no style or it is of another type, so callers test it.
std::shared_ptr<StyleChartWindow> ChartWnd::GetWindowStyle() const
{
    std::shared_ptr<StyleBase> style;
    if (const int id = GetStyleId(kWindowStyleKind); id != 0)
        style = StylesContainer::Instance().FindStyle(id, StyleChartWindow::Type);
    if (!style)
        style = m_module.DefaultStyle();
    return std::dynamic_pointer_cast<StyleChartWindow>(style);
}

// Finds the prices' style: the named one, or else the one the window style relates to prices. It
// may be null, in which case SeriesPartStyle starts from a default.
std::shared_ptr<StyleBase> ChartWnd::GetSeriesStyle() const
{
    if (const int id = SeriesStyleId(0); id != 0)
        if (auto style = StylesContainer::Instance().FindStyle(id, StyleChartElement::Type))
            return style;
    const auto window = GetWindowStyle();
    return window ? window->GetRelatedStyle(StyleChartWindow::PriceStyle) : nullptr;
}

ChartPainter::Look ChartWnd::PaintLook() const
{
    const auto window = std::dynamic_pointer_cast<StyleChartWindow>(GetPartStyle(0));
    return window ? window->MakeLook(SeriesPartStyle(0)) : ChartPainter::Look{};
}

// Gathers what the painter needs besides the model and the looks. Printing passes false, which
// leaves out the crosshair, ruler, highlight and selection and shows the last bar in the header.
ChartPainter::Frame ChartWnd::PaintFrame(bool withMouse) const
{
    ChartPainter::Frame frame;
    frame.title = Title();
    // Without the test, size() - 1 would wrap round to a huge index on an empty chart.
    if (!m_model.Bars().empty())
        frame.headerBar = withMouse ? InspectedBar() : m_model.Bars().size() - 1;
    frame.alertMarks = m_module.AlertMarks().MarksOf(m_asset);
    // Each series with a named style or a line colour of its own draws in it.
    for (const Series& series : m_series) {
        const bool ownColour = SeriesValues(series.id).contains(StyleChartElement::LineColor);
        const int id = SeriesStyleId(series.id);
        // A line is left out, and so not given a colour here, when it has neither a colour value
        // of its own nor a style that still exists.
        if (!ownColour && (id == 0 || !StylesContainer::Instance().FindStyle(id, StyleChartElement::Type)))
            continue;
        frame.lineColors[series.line.get()] =
            static_cast<COLORREF>(SeriesPartStyle(series.id)->GetValue(StyleChartElement::LineColor));
    }
    // Columns as wide as their own style says ("Szerokość pola").
    for (const Series& series : m_series) {
        const EChartType type = series.line->GetDrawType();
        // The width settings matter for columns alone, so other draw types get no entry.
        if (type != ectColumn && type != ectColumnBase && type != ectColumnColored)
            continue;
        const auto style = SeriesPartStyle(series.id);
        frame.bodies[series.line.get()] = {style->GetValue(StyleChartElement::WidthInPercent) != 0,
                                           style->GetValue(StyleChartElement::Width)};
    }
    if (withMouse) {
        frame.crosshair = m_module.InspectorCrossVisible() ? m_mouse : std::nullopt;
        // The ruler runs from the point of the press to the pointer. m_zoomFrom serves as its
        // start because panning does not move it.
        if (m_module.IsRulerOn() && m_zoomFrom && m_mouse)
            frame.ruler = std::pair{*m_zoomFrom, *m_mouse};
        if (const Series* hovered = FindSeries(GetHighlightedSeries()))
            frame.highlighted = hovered->line.get();
        if (const Series* selected = FindSeries(m_selectedSeries); selected && !selected->hidden)
            frame.selected = selected->line.get();
    }
    return frame;
}

// Returns 0 for no highlight: while the pointer is away, while a drag is on, and outside the price
// area. Lines in panes of their own are therefore not highlighted.
int ChartWnd::GetHighlightedSeries() const
{
    if (!m_mouse || m_dragFrom)
        return 0;
    const ChartLayout layout = ChartLayout::Make(GetClientRect(), m_model);
    return layout.prices.PtInRect(*m_mouse) ? PriceLineAt(layout, *m_mouse) : 0;
}

// The provider was registered with a raw pointer to m_feed, so it must be unregistered before that
// member is freed. After OnDestroy this call finds m_live already false and does nothing.
ChartWnd::~ChartWnd()
{
    StopLive();
}

bool ChartWnd::CreateIn(Wnd& panelView)
{
    return Create(m_name, WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_CLIPSIBLINGS, panelView.GetClientRect(), &panelView);
}

// Refreshes m_state although the method is const, and returns a reference to it. The next call
// rewrites the same object, so a caller that needs a snapshot has to copy it.
const ChartState& ChartWnd::GetState() const
{
    // Until bars came, the view is still the one the state was made with.
    if (!m_viewRestorePending) {
        m_state.barWidth = m_model.BarWidth();
        m_state.fitted = m_model.IsFitted();
        const auto place = m_model.GetScrollPlace();
        m_state.scrolledTo = place ? place->time : NDateTime();
        m_state.scrolledOffset = place ? place->offset : 0.0;
    }
    m_state.chartType = m_model.ChartType();
    m_state.windowId = GetWindowId();
    m_state.indicators.clear();
    m_state.userIndicators.clear();
    std::vector<const Series*> users;
    m_state.seriesIds.clear();
    m_state.seriesTypes.clear();
    m_state.seriesStyleIds.clear();
    m_state.seriesBaseValues.clear();
    // Appends to the four parallel lists in one step, which keeps their lengths equal; the
    // constructor reads them by a common index.
    const auto keep = [this](const Series& series) {
        m_state.seriesIds.push_back(series.id);
        m_state.seriesTypes.push_back(series.line->GetDrawType());
        m_state.seriesStyleIds.push_back(series.styleId);
        m_state.seriesBaseValues.push_back(series.line->GetBaseValue());
    };
    for (const Series& series : m_series) {
        // Hidden series are not saved. The open interest is added at the end instead of here.
        if (series.hidden || series.openInterest)
            continue;
        if (series.indicator) {
            m_state.indicators.push_back(*series.indicator);
            keep(series);
        } else {
            m_state.userIndicators.push_back(series.alias);
            // The constructor restores the indicators before the formulas, so the formulas' ids
            // must follow. Series added as indicator 1, formula 2, indicator 3 are saved with the
            // ids 1, 3, 2.
            users.push_back(&series);
        }
    }
    for (const Series* series : users)
        keep(*series);
    // Restored after the indicators and formulas, so its id comes last.
    m_state.showOpenInterest = IsShowingOpenInterest();
    if (m_state.showOpenInterest)
        keep(*FindOpenInterestSeries());
    m_state.formations = m_formations.All();
    return m_state;
}

IGenericModule* ChartWnd::GetModule() const { return &m_module; }

// The history is loaded before the feed is registered, so ticks are added to bars already in the
// model. Without a provider no feed is made, and ApplyLiveTicks then returns at once.
int ChartWnd::OnCreate()
{
    LoadBars();
    if (ProviderBase* provider = m_asset.GetProvider()) {
        m_feed = std::make_unique<ChartLiveFeed>();
        m_live = provider->RegisterReceiver(m_feed.get(), m_asset);
    }
    SetTimer(kLiveTimer, kLivePeriodMs);
    m_dropTarget.Register(*this, *this);
    return Wnd::OnCreate();
}

// Requests the history for the present asset, interval and range and replaces the model's bars.
// Without a provider it leaves the model as it is.
void ChartWnd::LoadBars()
{
    ProviderBase* provider = m_asset.GetProvider();
    if (!provider)
        return;
    DataRequestParams request;
    request.SetAsset(m_asset);
    request.SetInterval(m_state.interval);
    request.SetMultiplicity(m_state.multiplicity);
    // The start is worked out from the provider's last time, not from this computer's clock.
    request.SetDateTimes(m_state.RequestFrom(provider->GetLastTime()), {});
    std::vector<PriceBar> bars;
    if (!provider->GetBars(request, bars))
        PluginBase::LogWarning(L"Wykresy", L"ChartWnd::LoadBars", __LINE__,
                               L"Dostawca \"" + provider->GetName() + L"\" nie ma historii " + m_asset.GetShortName());
    // Runs after a failed request too, so the bars of an earlier instrument or interval do not
    // stay under the new title. The view below is placed after this, as it needs the new bars.
    m_model.SetBars(std::move(bars));
    // A new range of history shows whole until the user zooms or moves it.
    if (std::exchange(m_viewRestorePending, false))
        RestoreView();
    else
        FitView();
    // The drawings' OHLC flag depends on the bars just set.
    UpdateFormationsOhlc();
}

// Unregisters with the present m_asset, so it must run before m_asset is changed. Repeated calls
// do nothing.
void ChartWnd::StopLive()
{
    if (m_live && m_asset.GetProvider())
        m_asset.GetProvider()->UnregisterReceiver(m_feed.get(), m_asset);
    m_live = false;
}

// Moves the window to another instrument, keeping its interval, series and drawings. The same
// asset, or one without a provider, changes nothing.
void ChartWnd::ShowAsset(const Asset& asset)
{
    if (asset == m_asset || !asset.GetProvider())
        return;
    StopLive();
    // Throws away ticks still queued for the old instrument, which would otherwise be added to the
    // new one's bars.
    if (m_feed)
        m_feed->Take();
    m_asset = asset;
    m_model.SetPriceDecimals(PricePrecision::Of(m_asset));
    m_state.provider = asset.GetProvider()->GetName();
    m_state.ticker = asset.GetShortName();
    // The window list, the save dialog and the file names follow the instrument.
    m_name = m_module.UniqueWindowName(asset.GetShortName());
    SetWindowText(m_name);
    // The rest of the application learns of the new instrument if this is the active window;
    // otherwise that waits for its activation.
    if (IAppMediator* mediator = PluginBase::GetAppMediator(); mediator && mediator->GetActiveModuleWnd() == this)
        OnWindowActivate();
    LoadBars();
    // Registered after LoadBars, as in OnCreate. m_feed is missing if the window was created
    // without a provider, and then the chart shows history alone.
    m_live = m_feed && asset.GetProvider()->RegisterReceiver(m_feed.get(), m_asset);
    Invalidate(false);
}

bool ChartWnd::DragDropAllowed(CPoint, const DDBaseDataObject& object)
{
    return dynamic_cast<const DDDataSeriesAsset*>(&object) != nullptr;
}

// Refuses anything but a data series whose asset has a provider. Dropping the instrument already
// shown is accepted and changes nothing.
bool ChartWnd::ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint)
{
    const auto* dropped = dynamic_cast<const DDDataSeriesAsset*>(object.get());
    if (!dropped || !dropped->GetAsset().GetProvider())
        return false;
    ShowAsset(dropped->GetAsset());
    return true;
}

// The timer, the drop target and the feed are stopped before the module is told, so nothing calls
// into the chart while it is being taken down. The object itself still exists until PostNcDestroy.
void ChartWnd::OnDestroy()
{
    KillTimer(kLiveTimer);
    m_dropTarget.Revoke();
    StopLive();
    m_module.OnChartDestroyed(this);
    Wnd::OnDestroy();
}

void ChartWnd::PostNcDestroy()
{
    // The window owns itself: it has to be created with new, nobody else may delete it, and no
    // member may be touched after this line.
    delete this;
}

void ChartWnd::OnTimer(unsigned id)
{
    if (id != kLiveTimer)
        return Wnd::OnTimer(id);
    ApplyLiveTicks();
    // An alert on the instrument fired since the last look.
    if (const unsigned marks = m_module.AlertMarks().Version(); marks != m_alertMarksSeen) {
        // The version is remembered, so the chart repaints once per change of the marks and not at
        // each tick of the timer.
        m_alertMarksSeen = marks;
        Invalidate(false);
    }
}

// Takes what the feed has gathered since the last timer tick and repaints once for the whole
// batch.
void ChartWnd::ApplyLiveTicks()
{
    if (!m_feed)
        return;
    const auto ticks = m_feed->Take();
    if (ticks.empty())
        return;
    ProviderBase* provider = m_asset.GetProvider();
    // Stands in for ticks that carry no time of their own.
    const NDateTime marketTime = provider ? provider->GetLastTime() : NDateTime{};
    bool changed = false;
    // AddTrade stands to the left of || on purpose. With changed first, short-circuiting would
    // skip every trade after the first that altered the model.
    for (const ChartLiveFeed::Tick& tick : ticks)
        changed = m_model.AddTrade(tick.time.IsValid() ? tick.time : marketTime, tick.price, tick.volume,
                                   tick.openInterest) ||
                  changed;
    if (changed)
        Invalidate(false);
}

bool ChartWnd::OnEraseBkgnd(Graphics&)
{
    return true;   // the painter fills every pixel
}

std::wstring ChartWnd::Title() const
{
    std::wstring interval = IntervalTranslator::TranslateInterwalToLabel(m_state.interval);
    // The count is written when it exceeds 1: a multiplicity of 5 puts "5 × " before the
    // interval's label, and 1 leaves the label alone.
    if (m_state.multiplicity > 1)
        interval = std::to_wstring(m_state.multiplicity) + L" × " + interval;
    return m_asset.GetShortName() + L"  ·  " + m_asset.GetLongName() + L"  ·  " + interval;
}

// The drawings go over the finished chart, including one still being made. The look is fetched
// once and also supplies the colour of their markers.
void ChartWnd::OnPaint(Graphics& graphics)
{
    const ChartPainter::Look look = PaintLook();
    ChartPainter::Paint(graphics, GetClientRect(), m_model, PaintFrame(true), look, PaneLooks());
    PaintFormations(graphics, FormationFrameNow(), true, look.markers);
    m_module.OnChartPainted(this);
}

// Tells which bar the header describes: the one under the pointer, the last one when the pointer
// is away, or none on an empty chart.
std::optional<std::size_t> ChartWnd::InspectedBar() const
{
    const auto& bars = m_model.Bars();
    if (bars.empty())
        return std::nullopt;
    if (!m_mouse)
        return bars.size() - 1;
    const ChartLayout layout = ChartLayout::Make(GetClientRect(), m_model);
    // Clamped for a pointer to the right of the last bar: with 100 bars, index 120 becomes 99.
    return std::min(bars.size() - 1, m_model.BarIndexAtX(m_mouse->x - layout.prices.left, layout.PlotWidth()));
}

void ChartWnd::PrintWindowContent()
{
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->ShowPrintDialog(MakePrintSource());
}

std::shared_ptr<IPrintSource> ChartWnd::MakePrintSource()
{
    // Laid out for the page, whatever the window's size: the header, the
    // axes and the bars the window shows, across the page's pixels.
    const auto layout = [] { return WindowPrintSource::Layout{kPrintPageSize, 1}; };
    // Captures this and reads the chart when a page is painted, not when the source is made, so
    // the window has to exist by then.
    const auto paint = [this](Graphics& graphics, int) {
        const CRect page{0, 0, kPrintPageSize.cx, kPrintPageSize.cy};
        // A copy, because the next line changes the zoom to carry the window's bars over to the
        // page's width. The chart on screen keeps its own.
        ChartModel model = m_model;
        model.ShowSameBars(PlotWidth(), ChartLayout::Make(page, model).PlotWidth());
        const ChartPainter::Look look = PaintLook();
        ChartPainter::Paint(graphics, page, model, PaintFrame(false), look, PaneLooks());
        PaintFormations(graphics, ChartFormationFrame(model, page), false, look.markers);
    };
    return std::make_shared<WindowPrintSource>(*this, m_name, layout, paint);
}

int ChartWnd::PlotWidth() const
{
    return ChartLayout::Make(GetClientRect(), m_model).PlotWidth();
}

// The drawing editor sees the move first; the chart pans if a drag is on and the editor did not
// take it.
void ChartWnd::OnMouseMove(unsigned flags, CPoint point)
{
    const ChartFormationFrame frame = FormationFrameNow();
    const unsigned effect = m_formationEditor.MouseMove(frame, point, FormationTool());
    ApplyFormationEffect(effect);
    const bool panning = m_dragFrom && !(effect & FormationMouseEditor::Handled);
    if (panning && !m_module.IsZommModeTurnOn() && !m_module.IsRulerOn()) {
        m_model.Pan(point.x - m_dragFrom->x);
        // The start follows the pointer, so each move pans by the difference alone: from x 100 to
        // 110 to 125 it pans by 10 and then 15.
        m_dragFrom = point;
    }
    m_mouse = point;
    m_module.OnChartMouseMoved(this);
    // A drawing tool (still on after the move) places its points where a
    // press starts a drawing.
    const bool placing = m_module.FormationToTurnOn() != NoFormation && frame.PaneRect().PtInRect(point);
    SetCursor(placing ? CursorShape::Cross : CursorShape::Arrow);
    Invalidate(false);
    Wnd::OnMouseMove(flags, point);
}

void ChartWnd::OnMouseLeave()
{
    m_mouse.reset();
    // A null pointer tells the module that the mouse is over this chart no longer.
    m_module.OnChartMouseMoved(nullptr);
    Invalidate(false);
}

// A press the drawing editor takes neither selects a series nor starts a pan. The mouse is
// captured either way, so that the release arrives even outside the window.
void ChartWnd::OnLButtonDown(unsigned, CPoint point)
{
    // Active first, so the ribbon follows this chart's drawings.
    ForceActivate();
    const unsigned effect = m_formationEditor.ButtonDown(FormationFrameNow(), point, FormationTool());
    ApplyFormationEffect(effect);
    if (effect & FormationMouseEditor::Handled) {
        SetCapture();
        return;
    }
    SelectAt(point);
    m_dragFrom = point;
    // Kept apart from m_dragFrom, which moves along while panning. The zoom range and the ruler
    // need the point of the press itself.
    m_zoomFrom = point;
    SetCapture();
}

// The drawings learn whether OHLC values exist before the ribbon, updated last, is refreshed for
// them.
void ChartWnd::FormationsChanged()
{
    UpdateFormationsOhlc();
    Redraw();
    UpdateRibbon();
}

// Returns false when no drawing is active or the drawing refuses the value. It does not repaint.
bool ChartWnd::SetActiveFormationParameter(FormationParam::Type param, const SimpleValue& value)
{
    Formation* active = m_formations.Active();
    if (!active || !active->SetParameter(param, value))
        return false;
    // A typed angle turns the line; its handle goes with it.
    if (param == FormationParam::Angle)
        FormationShapes::PutAngleLineHandleOnLine(*active, FormationFrameNow());
    return true;
}

// Turns a shift in pixels into one of time and value at the drawing's first point. A point at
// (200, 80) is taken to (210, 90), converted back, and the two differences are handed on. A
// drawing without points has nothing to measure from and is not copied.
bool ChartWnd::DuplicateActiveFormation()
{
    const Formation* active = m_formations.Active();
    if (!active || active->Points().empty())
        return false;
    // The copy lies the same few pixels off whatever the zoom.
    const ChartFormationFrame frame = FormationFrameNow();
    const FormationPoint& first = active->Points().front();
    const double x = frame.TimeToX(first.time) + kDuplicateShift;
    const double y = frame.ValueToY(first.value) + kDuplicateShift;
    // A preview belongs to whichever drawing is active, so it ends before the set of drawings
    // changes.
    m_formationStylePreview.reset();
    return m_formations.DuplicateActive({frame.XToTime(x) - first.time, frame.YToValue(y) - first.value});
}

int ChartWnd::GetActiveFormationStyleId() const
{
    const Formation* formation = m_formations.Active();
    if (!formation)
        return 0;
    // A preview of style 0 counts as a preview, since the test is whether a value is present and
    // not whether it differs from zero.
    return m_formationStylePreview.value_or(formation->StyleId());
}

void ChartWnd::PreviewActiveFormationStyle(int styleId)
{
    if (!m_formations.Active())
        return;
    m_formationStylePreview = styleId;
    Redraw();
}

void ChartWnd::CancelActiveFormationStylePreview()
{
    if (std::exchange(m_formationStylePreview, std::nullopt))
        Redraw();
}

// The preview ends in any case; its style is written when a drawing is still active.
void ChartWnd::ApplyActiveFormationStylePreview()
{
    const auto preview = std::exchange(m_formationStylePreview, std::nullopt);
    if (Formation* formation = m_formations.Active(); formation && preview) {
        formation->StyleId(*preview);
        Redraw();
    }
}

// Made anew for each use, because it depends on the window's size and on the model's present zoom
// and scroll.
ChartFormationFrame ChartWnd::FormationFrameNow() const
{
    return ChartFormationFrame(m_model, GetClientRect());
}

// Read from the module at each event, so a tool or style changed on the ribbon counts from the
// next mouse or key event.
FormationMouseEditor::Tool ChartWnd::FormationTool() const
{
    return {m_module.FormationToTurnOn(), m_module.DrawingMode(), m_module.DefaultFormationStyle(),
            GetFormationSymbolsContainerInstance()->CurrentSymbolId()};
}

// Carries out what the editor reports as bit flags. The end of a tool can come together with a
// change, so it is tested on its own; a change includes a repaint, so the two share one branch.
void ChartWnd::ApplyFormationEffect(unsigned effect)
{
    if (effect & FormationMouseEditor::EndTool) {
        m_module.FormationToTurnOn(NoFormation);
        SetCursor(CursorShape::Arrow);
    }
    if (effect & FormationMouseEditor::Changed) {
        m_formationStylePreview.reset();
        FormationsChanged();
    } else if (effect & FormationMouseEditor::Repaint) {
        Redraw();
    }
}

// The active drawing, recognised by its address, also takes the previewed style and the edits in
// progress. May return a shared style, or null, so a caller that wants to change the result must
// copy it.
std::shared_ptr<StyleFormation> ChartWnd::FormationStyle(const Formation& formation) const
{
    const bool active = &formation == m_formations.Active();
    int id = formation.StyleId();
    if (active && m_formationStylePreview)
        id = *m_formationStylePreview;
    std::shared_ptr<StyleBase> style = DrawingStyleOf(id);
    const auto values = active ? m_display.Effective(ChartDisplayParams::kDrawingContext, formation.DisplayValues())
                               : formation.DisplayValues();
    if (!values.empty()) {
        // Copied before values are written in, or they would show on every drawing that uses the
        // same style.
        style = style ? style->Copy() : std::make_shared<StyleFormation>();
        ChartDisplayParams::ApplyTo(ChartDisplayParams::kDrawingContext, values, *style);
    }
    return std::dynamic_pointer_cast<StyleFormation>(style);
}

std::shared_ptr<StyleBase> ChartWnd::DrawingStyleOf(int styleId) const
{
    std::shared_ptr<StyleBase> style;
    if (styleId != 0)
        style = StylesContainer::Instance().FindStyle(styleId, StyleFormation::Type);
    // Without a named style a drawing takes the window style's.
    if (const auto window = GetWindowStyle(); !style && window)
        style = window->GetRelatedStyle(StyleChartWindow::FormationStyle);
    return style;
}

// Without an active drawing this is the style the next new one would get. Previews and the
// drawing's own display values are left out.
std::shared_ptr<StyleBase> ChartWnd::GetDrawingStyle() const
{
    const Formation* active = m_formations.Active();
    return DrawingStyleOf(active ? active->StyleId() : m_module.DefaultFormationStyle());
}

void ChartWnd::PaintFormations(Graphics& graphics, const ChartFormationFrame& frame, bool withPending,
                               COLORREF markers) const
{
    FormationsPainter::Options options;
    options.showLabels = m_module.ShowLabelsOnFormations() != 0;
    options.markers = markers;
    options.style = [this](const Formation& formation) { return FormationStyle(formation); };
    // A half-made drawing of a tool the ribbon switched off meanwhile is gone.
    const Formation* pending = m_formationEditor.Pending();
    // Printing passes false for withPending, so a half-made drawing does not reach the page.
    if (!withPending || (pending && pending->Type() != m_module.FormationToTurnOn()))
        pending = nullptr;
    FormationsPainter::Paint(graphics, frame, m_formations, pending, options);
}

void ChartWnd::UpdateFormationsOhlc()
{
    // An index or a series of closes only has nothing else to offer.
    const bool ohlc = std::ranges::any_of(m_model.Bars(), [](const PriceBar& bar) {
        // One differing bar is enough. A bar with 10 for all four prices says nothing, while one
        // with a high of 11 and a low of 10 settles it. An empty chart counts as having no OHLC.
        return bar.open != bar.close || bar.high != bar.low;
    });
    for (const auto& formation : m_formations.All())
        formation->SetOhlcAvailable(ohlc);
}

// The right button abandons a drawing in progress; the base class gets the press when the editor
// had nothing to cancel.
void ChartWnd::OnRButtonDown(unsigned flags, CPoint point)
{
    const unsigned effect = m_formationEditor.Cancel(FormationTool());
    ApplyFormationEffect(effect);
    if (!(effect & FormationMouseEditor::Handled))
        Wnd::OnRButtonDown(flags, point);
}

void ChartWnd::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags)
{
    if (key == VK_ESCAPE)
        ApplyFormationEffect(m_formationEditor.Cancel(FormationTool()));
    else if (key == VK_DELETE)
        ApplyFormationEffect(m_formationEditor.DeleteActive());
    else
        Wnd::OnKeyDown(key, repeatCount, flags);
}

// Sets the selected view and series from a click, looking at the panes first and then at the price
// area.
void ChartWnd::SelectAt(CPoint point)
{
    const ChartLayout layout = ChartLayout::Make(GetClientRect(), m_model);
    const std::vector<const Series*> panes = PaneSeries();
    const auto pane = std::ranges::find_if(layout.panes, [point](const CRect& rect) { return rect.PtInRect(point); });
    if (pane != layout.panes.end()) {
        const auto i = static_cast<std::size_t>(pane - layout.panes.begin());
        m_selectedView = static_cast<int>(i) + 1;
        // Empty panes lie after those with a series, so an index past the list selects the view
        // and no series.
        m_selectedSeries = i < panes.size() ? panes[i]->id : kNoSeries;
    } else if (layout.prices.PtInRect(point)) {
        m_selectedView = 0;
        const int line = PriceLineAt(layout, point);
        // A line wins over the bars beneath it. The result is the line's id, 0 for the prices when
        // a bar is hit, or kNoSeries on empty ground.
        m_selectedSeries = line != 0 ? line : PriceBarAt(layout, point) ? 0 : kNoSeries;
    } else {
        // The volume, the axes, the header: no series is there.
        m_selectedView = 0;
        m_selectedSeries = kNoSeries;
    }
    // The series tab follows the selection, keeping the tab the user is on.
    UpdateRibbon();
}

void ChartWnd::UpdateRibbon()
{
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->UpdateRibbonContext(true, ::UpdateRibbonContext(&m_module, true));
}

// Returns the id of the topmost line near the point, or 0 for none. Lines are compared at the bar
// under the pointer alone: with y at 100, a line at 103 is hit and one at 105 is not.
int ChartWnd::PriceLineAt(const ChartLayout& layout, CPoint point) const
{
    // Near enough to a line to mean it, as a click goes.
    constexpr double kLineHitPixels = 4.0;
    if (m_model.Bars().empty())
        return 0;
    const ChartFormationFrame frame = FormationFrameNow();
    const std::size_t bar = m_model.BarIndexAtX(point.x - layout.prices.left, layout.prices.Width());
    const auto& lines = m_model.LineSeries();
    // The last drawn lies on top.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if ((*line)->HasOwnPane())
            continue;
        for (std::size_t l = 0; l < (*line)->GetLineCount(); ++l) {
            const double value = (*line)->LineValueAt(l, bar);
            // A line may have no value at this bar, for instance before an indicator has enough
            // history; such a value is passed over.
            if (!std::isfinite(value) || std::abs(frame.ValueToY(value) - point.y) > kLineHitPixels)
                continue;
            const auto series = std::ranges::find(m_series, *line, &Series::line);
            return series != m_series.end() ? series->id : 0;
        }
    }
    return 0;
}

// Looks through the bars within reach of the point sideways, then checks the height of each with a
// few pixels to spare.
bool ChartWnd::PriceBarAt(const ChartLayout& layout, CPoint point) const
{
    // As near as a line's click, or inside a wide bar. Bars narrower than
    // a pixel share their columns: any bar drawn that near counts.
    constexpr double kBarHitPixels = 4.0;
    const auto& bars = m_model.Bars();
    if (bars.empty())
        return false;
    const int width = layout.prices.Width();
    const double x = point.x - layout.prices.left;
    // Half a bar's width, but at least 4 pixels: bars 20 wide give 10, bars 2 wide give 4.
    const double reach = std::max(kBarHitPixels, m_model.BarWidth() / 2);
    // Clamped so that the loop stays within the bars when the point lies near or past the right
    // end.
    const std::size_t last = std::min(bars.size() - 1, m_model.BarIndexAtX(x + reach, width));
    const ChartFormationFrame frame = FormationFrameNow();
    for (std::size_t index = m_model.BarIndexAtX(x - reach, width); index <= last; ++index) {
        // The index lookup can return a bar whose centre is further off than the reach, so the
        // distance is measured again.
        if (std::abs(m_model.XOfBar(index, width) - x) > reach)
            continue;
        const PriceBar& bar = bars[index];
        // Open and close are included so that the span covers them even in data where they lie
        // outside the high and low.
        const double top = frame.ValueToY(std::max({bar.high, bar.open, bar.close}));
        const double bottom = frame.ValueToY(std::min({bar.low, bar.open, bar.close}));
        if (point.y >= std::min(top, bottom) - kBarHitPixels && point.y <= std::max(top, bottom) + kBarHitPixels)
            return true;
    }
    return false;
}

// Ends whatever the press began: a drawing step, a pan or a zoom selection. The editor is asked
// first, as with the press.
void ChartWnd::OnLButtonUp(unsigned, CPoint point)
{
    const unsigned effect = m_formationEditor.ButtonUp(FormationFrameNow(), point, FormationTool());
    if (effect & FormationMouseEditor::Handled) {
        ReleaseCapture();
        ApplyFormationEffect(effect);
        return;
    }
    if (!m_dragFrom) {
        // A drawing's drag that Esc undid still holds the mouse.
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    m_dragFrom.reset();
    ReleaseCapture();
    // In zoom mode a drag picks the bars to fit into the plot.
    if (m_module.IsZommModeTurnOn() && m_zoomFrom && std::abs(point.x - m_zoomFrom->x) > 3) {
        // Mouse positions count from the window's edge and the model's from the plot's. With the
        // plot starting at 60, x 150 becomes 90.
        const int left = ChartLayout::Make(GetClientRect(), m_model).prices.left;
        m_model.ZoomToRange(m_zoomFrom->x - left, point.x - left, PlotWidth());
        Redraw();
    }
    m_zoomFrom.reset();
}

void ChartWnd::OnLButtonDblClk(unsigned flags, CPoint point)
{
    // While drawing, the second press of a quick pair places a point.
    if (m_module.FormationToTurnOn() != NoFormation || m_formationEditor.Pending()) {
        // Windows sends a double click in place of the second press, so it is passed on as a press
        // or the point would be lost.
        OnLButtonDown(flags, point);
        return;
    }
    // With no drawing under way, a double click shows the whole history.
    FitView();
    Invalidate(false);
}

bool ChartWnd::OnMouseWheel(unsigned, short delta, CPoint point)
{
    // Wheel messages carry screen coordinates, unlike the other mouse messages handled here.
    ScreenToClient(point);
    // Kept as a fraction, so the zoom grows smoothly: a delta of 240 is two notches and a factor
    // of 1.5625, and -120 gives 0.8.
    const double notches = static_cast<double>(delta) / kWheelNotch;
    m_model.Zoom(std::pow(kWheelZoom, notches), point.x, PlotWidth());
    Invalidate(false);
    return true;
}

CmdTarget* ChartWnd::GetCmdTarger() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetConsumerCmdTarget(&m_module) : nullptr;
}

// Takes the keyboard focus too, which Esc and Delete need in order to reach OnKeyDown.
void ChartWnd::ForceActivate()
{
    SetFocus();
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetModuleWndActive(this, true, false);
}

// Passes on a copy of the asset, so a later change of m_asset does not reach it; that is why
// ShowAsset calls this again.
void ChartWnd::OnWindowActivate()
{
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetCurrentAsset(std::make_shared<Asset>(m_asset));
}
