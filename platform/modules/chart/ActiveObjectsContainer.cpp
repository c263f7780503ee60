/*
 * Answers questions about the active chart window and passes commands on to it, for callers that
 * hold no chart themselves. No chart is kept between calls: it is looked up anew through the
 * application mediator, so the answers follow the active window. Without an active chart, queries
 * give a neutral value such as false, -1 or an empty list, and commands do nothing. Simple
 * commands run a lambda through ChangeState; several on drawings go through ChangeFormations,
 * which also notifies the chart. Styles are previewed first, then applied or cancelled.
 */
#include "platform/modules/chart/ActiveObjectsContainer.h"

#include "platform/core/Asset.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartScale.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/indicators/PtrParams.h"
#include "platform/modules/indicators/TAPointerFactory.h"
#include "platform/util/SimpleValue.h"

#include <cmath>

namespace {

// A column's position here is also its id and its index in the chart's visibility list, so the two
// must keep the same order and length.
constexpr int kRecordsColumns = 3;
const wchar_t* const kRecordsColumnNames[kRecordsColumns] = {L"Czas", L"Kurs", L"Wolumen"};

// The chart's settings as they stand, changed by `change` and applied.
template <class Change>
void ChangeState(Change change)
{
    // Without an active chart the change is dropped, and the caller is not told.
    if (ChartWnd* chart = ActiveObjectsContainer::GetActiveChart())
        change(*chart);
}

}   // namespace

ChartWnd* ActiveObjectsContainer::GetActiveChart()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // The cast gives null for a window of another kind as well as for no window, so callers have
    // one test to make. The window is not theirs to keep: another may be active at the next call.
    return mediator ? dynamic_cast<ChartWnd*>(mediator->GetActiveModuleWnd()) : nullptr;
}

// False when there is no chart, the kind is unknown, the parameter editor returns false or the
// chart does not add the indicator.
bool ActiveObjectsContainer::AddPointer(int kind)
{
    ChartWnd* chart = GetActiveChart();
    const PtrDescription* description = TAPointerFactory::GetDescription(kind);
    if (!chart || !description)
        return false;
    // The editor works on this same object, so the values passed to the chart below are those set
    // there, or the ones it starts with when nothing was asked.
    auto params = std::make_shared<PtrParams>(kind);
    // With the defaults switched off the user sets them first; a kind
    // without parameters has nothing to ask.
    if (!chart->GetConsumer().UseDefaultParamsForTAPointers() && !description->parameters.empty() &&
        !chart->GetConsumer().EditPtrParams(params, chart))
        return false;
    return chart->AddIndicator(kind, params->GetValues());
}

bool ActiveObjectsContainer::AddUserIndicator(const std::wstring& alias)
{
    ChartWnd* chart = GetActiveChart();
    return chart && chart->AddUserIndicator(alias);
}

bool ActiveObjectsContainer::IsActivePointerSerie()
{
    const ChartWnd* chart = GetActiveChart();
    const auto series = chart ? chart->GetSelectedSeries() : std::nullopt;
    // The series is tested first: it can be set only when there is a chart, so the chart is not
    // used through a null pointer. The methods below that start from the selected series rely on
    // the same order.
    return series && chart->IsIndicatorSeries(series->GetId());
}

bool ActiveObjectsContainer::HasActivePointerParams()
{
    const ChartWnd* chart = GetActiveChart();
    const auto series = chart ? chart->GetSelectedSeries() : std::nullopt;
    // This is the condition under which EditActivePointer goes on to open its editor.
    return series && chart->GetIndicator(series->GetId()).has_value();
}

bool ActiveObjectsContainer::IsActiveSerieSflExpr(std::wstring* alias)
{
    const ChartWnd* chart = GetActiveChart();
    const auto series = chart ? chart->GetSelectedSeries() : std::nullopt;
    const std::wstring name = series ? chart->GetFormulaAlias(series->GetId()) : std::wstring{};
    // Written even when the answer is false, so the caller's old text is replaced by an empty one.
    // The pointer may be null.
    if (alias)
        *alias = name;
    return !name.empty();
}

bool ActiveObjectsContainer::IsSelectedView()
{
    return GetActiveChart() != nullptr;
}

bool ActiveObjectsContainer::IsSelectedSeries()
{
    const ChartWnd* chart = GetActiveChart();
    return chart && chart->GetSelectedSeries().has_value();
}

std::wstring ActiveObjectsContainer::GetActiveSeriesName()
{
    const ChartWnd* chart = GetActiveChart();
    const auto series = chart ? chart->GetSelectedSeries() : std::nullopt;
    return series ? series->GetLabel() : std::wstring{};
}

bool ActiveObjectsContainer::IsActiveSeriesMainAggregationSereis()
{
    const ChartWnd* chart = GetActiveChart();
    const auto series = chart ? chart->GetSelectedSeries() : std::nullopt;
    // Id 0 is the main price series; GetBaseValueActiveSeries tests for the same id.
    return series && series->GetId() == 0;
}

int ActiveObjectsContainer::GetChartType()
{
    const ChartWnd* chart = GetActiveChart();
    // The type is that of the selected series, as in SetChartType; -1 says there is no chart.
    return chart ? static_cast<int>(chart->GetSelectedSeriesType()) : -1;
}

void ActiveObjectsContainer::SetChartType(int type)
{
    // The number is checked before the cast, and one outside the range is ignored. The check
    // relies on the enumerators between these two being consecutive.
    if (type >= ectLine && type <= ectStepLine)
        ChangeState([type](ChartWnd& chart) { chart.SetSelectedSeriesType(EChartType(type)); });
}

int ActiveObjectsContainer::GetAxisTimeType()
{
    const ChartWnd* chart = GetActiveChart();
    return chart ? static_cast<int>(chart->GetState().timeAxisType) : -1;
}

void ActiveObjectsContainer::ChangeAxisTimeType(int type)
{
    // Guarded like SetChartType: a number outside the range leaves the axis as it is.
    if (type >= etatTransaction && type <= etatLinearFixed)
        ChangeState([type](ChartWnd& chart) { chart.SetTimeAxisType(ETimeAxisType(type)); });
}

bool ActiveObjectsContainer::IsAtLestOneAssetWithNTickInterval()
{
    const ChartWnd* chart = GetActiveChart();
    return chart && chart->GetState().interval == EInterval(1);
}

std::pair<double, double> ActiveObjectsContainer::GetLinearScaleDayBeginEnd()
{
    const ChartWnd* chart = GetActiveChart();
    // Without a chart the caller gets the limits a new ChartState starts with.
    const ChartState state = chart ? chart->GetState() : ChartState{};
    return {state.dayBegin, state.dayEnd};
}

void ActiveObjectsContainer::SetLinearScaleDayBeginEnd(double begin, double end)
{
    ChangeState([=](ChartWnd& chart) { chart.SetDayBeginEnd(begin, end); });
}

void ActiveObjectsContainer::ZoomPercentChart(int zoomIn)
{
    // Nonzero values, negative ones too, count as zooming in; 0 zooms out.
    ChangeState([zoomIn](ChartWnd& chart) { chart.ZoomStep(zoomIn != 0); });
}

void ActiveObjectsContainer::AddOperationResetZoomDate()
{
    ChangeState([](ChartWnd& chart) { chart.ResetZoom(); });
}

bool ActiveObjectsContainer::IsActiveChartZoom()
{
    const ChartWnd* chart = GetActiveChart();
    return chart && chart->GetModel().IsZoomed();
}

std::shared_ptr<ChartMargins> ActiveObjectsContainer::GetChartMargins()
{
    const ChartWnd* chart = GetActiveChart();
    // A copy: editing it does not move the chart until it is handed to SetNewMargins.
    return chart ? std::make_shared<ChartMargins>(chart->GetMargins()) : nullptr;
}

void ActiveObjectsContainer::SetNewMargins(const std::shared_ptr<ChartMargins>& margins)
{
    // Null is what GetChartMargins returns without a chart, so its result can be passed back
    // unchecked. Capturing by reference is enough, as the lambda has run by the time ChangeState
    // returns.
    if (margins)
        ChangeState([&](ChartWnd& chart) { chart.SetMargins(*margins); });
}

// Returns 1 with the four references filled, or 0 with them untouched, so the result must be
// checked before they are read.
int ActiveObjectsContainer::GetMaxIntervalMultiplicity(int& interval, unsigned& multiplicity, bool& multiplyTicks,
                                                       unsigned& sessions)
{
    const ChartWnd* chart = GetActiveChart();
    if (!chart)
        return 0;
    const ChartState& state = chart->GetState();
    interval = state.interval;
    multiplicity = state.multiplicity;
    multiplyTicks = true;
    // A state with 0 sessions is reported as 1.
    sessions = std::max(1u, state.sessions);
    return 1;
}

void ActiveObjectsContainer::ChangeIntervalForAllRequests(int interval, unsigned multiplicity, unsigned sessions)
{
    // Intervals 1 to 8 pass, so 0 or 9 changes nothing, and the multiplicity must be at least 1.
    // The sessions go on to the chart as given.
    if (interval >= 1 && interval <= 8 && multiplicity > 0)
        ChangeState([=](ChartWnd& chart) { chart.ChangeInterval(EInterval(interval), multiplicity, sessions); });
}

void ActiveObjectsContainer::SynchronizeAllData()
{
    ChangeState([](ChartWnd& chart) { chart.Reload(); });
}

void ActiveObjectsContainer::ChangeActiveChartDataRange()
{
    ChartWnd* chart = GetActiveChart();
    ChartConsumer* consumer = GetChartConsumer();
    // The editor is a callable that may be unset; the command then does nothing.
    if (chart && consumer && consumer->GetEditors().dataRange)
        consumer->GetEditors().dataRange(*chart);
}

void ActiveObjectsContainer::EditActivePointer()
{
    ChartWnd* chart = GetActiveChart();
    const auto series = chart ? chart->GetSelectedSeries() : std::nullopt;
    // Each step needs the one before it: no chart means no series, and no series means no
    // indicator. Testing the indicator therefore covers all three.
    const auto indicator = series ? chart->GetIndicator(series->GetId()) : std::nullopt;
    if (!indicator)
        return;
    // The editor gets an object of its own. The chart takes the new values when the editor returns
    // true; otherwise the indicator keeps its old ones.
    auto params = std::make_shared<PtrParams>(indicator->kind, indicator->params);
    if (chart->GetConsumer().EditPtrParams(params, chart))
        chart->SetIndicatorParams(series->GetId(), params->GetValues());
}

bool ActiveObjectsContainer::IsOpenInterestAvailable()
{
    const ChartWnd* chart = GetActiveChart();
    // Stays true while open interest is shown, even if the chart no longer has any, so that it can
    // still be switched off.
    return chart && (chart->HasOpenInterest() || chart->IsShowingOpenInterest());
}

bool ActiveObjectsContainer::IsOpenInterestShown()
{
    const ChartWnd* chart = GetActiveChart();
    return chart && chart->IsShowingOpenInterest();
}

void ActiveObjectsContainer::ShowHideOpenInterest()
{
    // The state is read and written inside one lambda, on one chart, so a toggle cannot read one
    // window and change another. The toggles below work the same way.
    ChangeState([](ChartWnd& chart) { chart.ShowOpenInterest(!chart.IsShowingOpenInterest()); });
}

void ActiveObjectsContainer::ShowHideRecordsView()
{
    ChangeState([](ChartWnd& chart) { chart.ShowRecords(!chart.IsShowingRecords()); });
}

bool ActiveObjectsContainer::IsShowedRecordsView()
{
    const ChartWnd* chart = GetActiveChart();
    return chart && chart->IsShowingRecords();
}

int ActiveObjectsContainer::GetActiveChartAssetCount()
{
    return GetActiveChart() ? 1 : 0;
}

std::vector<ActiveObjectsContainer::ChartTransactionSymbolData> ActiveObjectsContainer::PrepareAssetsForChartTransaction()
{
    const ChartWnd* chart = GetActiveChart();
    if (!chart)
        return {};
    // One entry, holding an Asset made for the caller and not the chart's own object.
    return {{std::make_shared<Asset>(chart->GetAsset()), 0, true}};
}

void ActiveObjectsContainer::ReplaceTransactionAsset(const std::shared_ptr<Asset>& /*asset*/, unsigned /*index*/)
{
    // A chart's records panel shows its one instrument.
}

std::vector<ActiveObjectsContainer::ChartTransactionColumnData>
ActiveObjectsContainer::PrepareColumnsInformationForChartTransaction()
{
    const ChartWnd* chart = GetActiveChart();
    if (!chart)
        return {};
    // Must hold an entry for each of the three columns, as it is indexed by column id below.
    // ChangeVisibilityTransactionColumn takes the same ids back.
    const std::vector<bool> visible = chart->GetRecordsColumns();
    std::vector<ChartTransactionColumnData> columns;
    for (int column = 0; column < kRecordsColumns; ++column)
        columns.push_back({column, kRecordsColumnNames[column], visible[static_cast<std::size_t>(column)]});
    return columns;
}

void ActiveObjectsContainer::ChangeVisibilityTransactionColumn(int columnId, bool visible)
{
    ChangeState([=](ChartWnd& chart) { chart.SetRecordsColumnVisible(columnId, visible); });
}

int ActiveObjectsContainer::GetHiddenSeriesCount()
{
    const ChartWnd* chart = GetActiveChart();
    // GetSeries gives the hidden series for true and the shown ones for false.
    return chart ? static_cast<int>(chart->GetSeries(true).size()) : 0;
}

std::map<SeriesObj, std::wstring> ActiveObjectsContainer::GetDataHiddenSeries()
{
    std::map<SeriesObj, std::wstring> hidden;
    if (const ChartWnd* chart = GetActiveChart())
        for (const SeriesObj& series : chart->GetSeries(true))
            hidden.emplace(series, series.GetAdditionalInfo());
    return hidden;
}

int ActiveObjectsContainer::RevertCurrentSeries(const SeriesObj& series)
{
    // The series is found by its id, so the caller's object may be a copy such as a key from
    // GetDataHiddenSeries.
    ChangeState([&](ChartWnd& chart) { chart.SetSeriesHidden(series.GetId(), false); });
    return 0;   // it goes back into its own pane
}

void ActiveObjectsContainer::RemoveSeriesFromView(const SeriesObj& series)
{
    ChangeState([&](ChartWnd& chart) { chart.SetSeriesHidden(series.GetId(), true); });
}

void ActiveObjectsContainer::RemoveRevertedView(int /*viewId*/)
{
    // A reverted series makes no pane of its own; hiding it again removes it.
}

void ActiveObjectsContainer::RemoveSelectedSeries()
{
    // Hides the series and does not delete it, so RevertCurrentSeries can show it again. With
    // nothing selected the chart is left alone.
    ChangeState([](ChartWnd& chart) {
        if (const auto series = chart.GetSelectedSeries())
            chart.SetSeriesHidden(series->GetId(), true);
    });
}

std::vector<std::pair<SeriesObj, int>> ActiveObjectsContainer::GetListSeriesIdForFirstValidView()
{
    std::vector<std::pair<SeriesObj, int>> list;
    if (const ChartWnd* chart = GetActiveChart())
        for (const SeriesObj& series : chart->GetSeries(false))
            list.emplace_back(series, 1);   // the pane has one price axis
    return list;
}

void ActiveObjectsContainer::ConnectSeriesWithActiveValueScale(const SeriesObj& /*series*/, int /*requestId*/,
                                                               bool /*connect*/)
{
    // Every series of a pane is drawn on its one value axis.
}

std::pair<bool, bool> ActiveObjectsContainer::IsActiveSeriesConnectedWithRightAxisValue()
{
    // With one value axis to a pane the second half is constant; the first tells whether a series
    // is selected.
    return {IsSelectedSeries(), true};
}

void ActiveObjectsContainer::ConnectActiveSeriesWithRightScaleValueActiveView()
{
    // Always bound: see ConnectSeriesWithActiveValueScale.
}

// Without a chart neither reference is written, so the result must be checked first.
bool ActiveObjectsContainer::GetBaseValueActiveSeries(double& value, int& precision)
{
    const ChartWnd* chart = GetActiveChart();
    if (!chart)
        return false;
    value = chart->GetActiveSeriesBaseValue();
    // The prices' level as their prices are written; an indicator's as typed.
    const std::optional<SeriesObj> selected = chart->GetSelectedSeries();
    // The decimals come from the price scale at the window's present size, so they may differ
    // after a resize. With nothing selected the main series is meant; -1 stands for an indicator,
    // whose level has no fixed number of decimals.
    const ChartModel& model = chart->GetModel();
    precision = !selected || selected->GetId() == 0
                    ? ChartPainter::PriceDecimals(model, ChartPainter::PriceScaleOf(chart->GetClientRect(), model))
                    : -1;
    return true;
}

void ActiveObjectsContainer::SetBaseValueActiveSeries(double value)
{
    // NaN and infinities stop here, before they can reach the chart's scale.
    if (std::isfinite(value))
        ChangeState([value](ChartWnd& chart) { chart.SetActiveSeriesBaseValue(value); });
}

bool ActiveObjectsContainer::IsConnectingBreaksBetweenTransactionsDaysSupported()
{
    // Tells whether the axis type allows the setting at all;
    // GetInfoIfConnectBreaksBetweenTransactions reads the setting itself.
    return GetAxisTimeType() == etatTransaction;
}

bool ActiveObjectsContainer::GetInfoIfConnectBreaksBetweenTransactions()
{
    const ChartWnd* chart = GetActiveChart();
    return chart && chart->GetState().connectBreaks;
}

void ActiveObjectsContainer::ConnectBreaksBetweenTransactions()
{
    ChangeState([](ChartWnd& chart) { chart.SetConnectBreaks(!chart.GetState().connectBreaks); });
}

void ActiveObjectsContainer::AddNewView()
{
    ChangeState([](ChartWnd& chart) { chart.AddEmptyView(); });
}

void ActiveObjectsContainer::RemoveSelectedView()
{
    ChangeState([](ChartWnd& chart) { chart.RemoveSelectedView(); });
}

bool ActiveObjectsContainer::CanRemoveView()
{
    const ChartWnd* chart = GetActiveChart();
    // The first view, with index 0, cannot be removed. Callers should ask here first, as
    // RemoveSelectedView passes the request on without this test.
    return chart && chart->GetSelectedView() > 0;
}

void ActiveObjectsContainer::ShowHideAxisTime()
{
    ChangeState([](ChartWnd& chart) { chart.SetShowTimeAxis(!chart.GetState().showTimeAxis); });
}

bool ActiveObjectsContainer::IsTimeAxisShowedOnActiveView()
{
    const ChartWnd* chart = GetActiveChart();
    return chart && chart->GetState().showTimeAxis;
}

void ActiveObjectsContainer::SetMinMaxAxisValue(double minimum, double maximum)
{
    // Equal or reversed limits would give a range without height. The comparison alone would let 0
    // to infinity through, so both limits must be finite too.
    if (std::isfinite(minimum) && std::isfinite(maximum) && minimum < maximum)
        ChangeState([=](ChartWnd& chart) { chart.SetFixedValueRange(ChartModel::ValueRange{minimum, maximum}); });
}

int ActiveObjectsContainer::GetMinMaxFromAxisValue(std::wstring& minimum, std::wstring& maximum)
{
    const ChartWnd* chart = GetActiveChart();
    if (!chart)
        return 0;
    const ChartModel& model = chart->GetModel();
    // The range of what is visible now, whether or not limits were set by hand: the plot's width
    // gives the visible part, and that part gives the prices.
    const auto range = model.PriceRange(model.VisibleRange(chart->GetPlotWidth()));
    // The decimals follow the step a scale of this range would use, with a floor of two: a step
    // that needs none still gives 2.
    const int decimals = std::max(2, ChartScale::Decimals(ChartScale::NiceStep(range.high - range.low, 50)));
    minimum = ChartScale::FormatValue(range.low, decimals);
    maximum = ChartScale::FormatValue(range.high, decimals);
    return 1;
}

void ActiveObjectsContainer::RevertAxicValueChanges()
{
    ChangeState([](ChartWnd& chart) { chart.SetFixedValueRange(std::nullopt); });
}

bool ActiveObjectsContainer::MinOrMaxActiveValueScaleWasChanged()
{
    const ChartWnd* chart = GetActiveChart();
    return chart && chart->GetModel().FixedPriceRange().has_value();
}

// Either pointer may be null when the caller does not want that value. The first value is the same
// for any chart; the second is 1 or 0.
bool ActiveObjectsContainer::ValueScaleProp(int* logType, int* percent)
{
    const ChartWnd* chart = GetActiveChart();
    if (!chart)
        return false;
    if (logType)
        *logType = 1;   // linear
    if (percent)
        *percent = chart->GetModel().IsPercentScale() ? 1 : 0;
    return true;
}

void ActiveObjectsContainer::ChangeGivenScaleValueTypeToLinear()
{
    // This switches back and forth: a percent scale becomes an ordinary one, and an ordinary one a
    // percent scale.
    ChangeState([](ChartWnd& chart) { chart.SetPercentScale(!chart.GetModel().IsPercentScale()); });
}

bool ActiveObjectsContainer::CanSetReferencePercenAxisValue()
{
    const ChartWnd* chart = GetActiveChart();
    // The reference is offered on a percent scale alone; whether it is on is a separate setting,
    // read by the next method.
    return chart && chart->GetModel().IsPercentScale();
}

bool ActiveObjectsContainer::IsTurnOnReferencePercentScaleValueForActiveScaleValue()
{
    const ChartWnd* chart = GetActiveChart();
    return chart && chart->GetState().percentReference;
}

void ActiveObjectsContainer::TurnOnOffOperationBeginningPercentScaleValueForActiveScaleValue()
{
    ChangeState([](ChartWnd& chart) { chart.SetPercentReference(!chart.GetState().percentReference); });
}

void ActiveObjectsContainer::ChangeCbsParams(int part, int param, int value)
{
    // The numbers are not checked here. ApplyCbsParams and CancelCbsParams take no part or
    // parameter, so they concern the chart's display changes as a whole.
    ChangeState([=](ChartWnd& chart) { chart.ChangeDisplayParam(part, param, value); });
}

int ActiveObjectsContainer::GetCbsParams(int part, int param)
{
    const ChartWnd* chart = GetActiveChart();
    // Without a chart the answer is ChartWnd's own constant, not the -1 that the type queries use.
    return chart ? chart->GetDisplayParam(part, param) : ChartWnd::kStyleValue;
}

void ActiveObjectsContainer::ApplyCbsParams()
{
    ChangeState([](ChartWnd& chart) { chart.ApplyDisplayParams(); });
}

void ActiveObjectsContainer::CancelCbsParams()
{
    ChangeState([](ChartWnd& chart) { chart.CancelDisplayParams(); });
}

void ActiveObjectsContainer::CbsRestore(int part)
{
    ChangeState([part](ChartWnd& chart) { chart.RestoreDisplayParams(part); });
}

void ActiveObjectsContainer::CbsRestoreAll()
{
    ChangeState([](ChartWnd& chart) { chart.RestoreAllDisplayParams(); });
}

void ActiveObjectsContainer::RedrawDialogAfterStyleChanged(int /*part*/)
{
    // The part is ignored and the whole chart is redrawn, just as in ReCreateActiveChart.
    ChangeState([](ChartWnd& chart) { chart.RedrawAfterLayoutMayChanged(); });
}

unsigned ActiveObjectsContainer::GetActiveViewBackgroundColor()
{
    const ChartWnd* chart = GetActiveChart();
    // Without a chart the back color of a default look is returned, so the caller has a color to
    // paint with either way.
    return chart ? chart->GetSelectedPaneLook().back : ChartPainter::Look{}.back;
}

int ActiveObjectsContainer::GetActiveStyleId(int kind)
{
    const ChartWnd* chart = GetActiveChart();
    return chart ? chart->GetStyleId(kind) : 0;
}

bool ActiveObjectsContainer::PreviewActiveStyle(int kind, int styleId)
{
    ChartWnd* chart = GetActiveChart();
    // A preview is meant to be ended by ApplyActivePreviewStyle or CancelActivePreviewStyle with
    // the same kind. False also means that there is no chart.
    return chart && chart->PreviewStyle(kind, styleId);
}

void ActiveObjectsContainer::CancelActivePreviewStyle(int kind)
{
    ChangeState([kind](ChartWnd& chart) { chart.CancelPreviewStyle(kind); });
}

void ActiveObjectsContainer::ApplyActivePreviewStyle(int kind)
{
    ChangeState([kind](ChartWnd& chart) { chart.ApplyPreviewStyle(kind); });
}

std::shared_ptr<StyleBase> ActiveObjectsContainer::GetActiveStyle(int kind)
{
    const ChartWnd* chart = GetActiveChart();
    if (!chart)
        return nullptr;
    // Kinds other than the series kind get the window's style, the pane kind and unknown numbers
    // included.
    if (kind == ChartWnd::kSeriesStyleKind)
        return chart->GetSeriesStyle();
    return chart->GetWindowStyle();
}

namespace {

ChartFormations* ActiveFormations()
{
    ChartWnd* chart = ActiveObjectsContainer::GetActiveChart();
    // Points into the chart window, so it must not outlive it; use it within the call.
    return chart ? &chart->GetFormations() : nullptr;
}

Formation* ActiveFormation()
{
    // Null both without a chart and with a chart that has no active drawing; callers treat the two
    // alike.
    const ChartFormations* formations = ActiveFormations();
    return formations ? formations->Active() : nullptr;
}

// Applies `change` to the active chart's drawings and lets the chart
// follow when it reports a change.
template <class Change>
bool ChangeFormations(Change change)
{
    ChartWnd* chart = ActiveObjectsContainer::GetActiveChart();
    // The lambda does not run without a chart. Its result decides on the notification, so it must
    // return true whenever it altered a drawing, or the chart will not follow.
    if (!chart || !change(chart->GetFormations()))
        return false;
    chart->FormationsChanged();
    return true;
}

} // namespace

int ActiveObjectsContainer::GetActivateContext()
{
    // An active drawing comes before a selected series, so 3 wins when both are present; 2 is a
    // series alone and 0 is neither. GetAutoStyle, GetActiveElementStyleId and OnChangeStyle treat
    // 3 as the drawing too.
    if (IsFormationActive())
        return 3;
    return IsSelectedSeries() ? 2 : 0;
}

bool ActiveObjectsContainer::IsFormationActive()
{
    return ActiveFormation() != nullptr;
}

FormationType ActiveObjectsContainer::GetActiveFormationType()
{
    const Formation* formation = ActiveFormation();
    return formation ? formation->Type() : NoFormation;
}

SimpleValue ActiveObjectsContainer::GetActiveFormationParameter(FormationParam::Type param)
{
    const Formation* formation = ActiveFormation();
    // Without an active drawing the caller gets a default-made value, not an error.
    return formation ? formation->GetParameter(param) : SimpleValue();
}

bool ActiveObjectsContainer::UpdateActiveFormationParameter(FormationParam::Type param, const SimpleValue& value)
{
    ChartWnd* chart = GetActiveChart();
    // The change goes through the chart, not straight to the drawing as the reading does. When the
    // chart does not take the value, the result is false and no notification follows.
    if (!chart || !chart->SetActiveFormationParameter(param, value))
        return false;
    chart->FormationsChanged();
    return true;
}

void ActiveObjectsContainer::RemoveActiveFormation()
{
    ChangeFormations([](ChartFormations& formations) { return formations.RemoveActive(); });
}

void ActiveObjectsContainer::DuplicateActiveFormation()
{
    ChartWnd* chart = GetActiveChart();
    // The chart is notified just when it did make a duplicate.
    if (chart && chart->DuplicateActiveFormation())
        chart->FormationsChanged();
}

bool ActiveObjectsContainer::HasFormations()
{
    const ChartFormations* formations = ActiveFormations();
    return formations && !formations->Empty();
}

std::vector<std::pair<SeriesObj, int>> ActiveObjectsContainer::GetListSeriesIdForActiveFormation()
{
    std::vector<std::pair<SeriesObj, int>> list;
    const ChartWnd* chart = GetActiveChart();
    const Formation* formation = ActiveFormation();
    if (!chart || !formation)
        return list;
    // The number is 1 for the series the drawing is bound to and 0 for the others. In
    // GetListSeriesIdForFirstValidView the same place holds a constant 1.
    for (const SeriesObj& series : chart->GetSeries(false))
        list.emplace_back(series, series.GetId() == formation->BoundSeriesId() ? 1 : 0);
    return list;
}

void ActiveObjectsContainer::AttachSerieToActiveFormation(const SeriesObj& series)
{
    ChangeFormations([&](ChartFormations& formations) {
        // Without an active drawing the lambda returns false, so the chart is not notified. The
        // binding is kept as an id, not as a reference to the caller's series.
        Formation* formation = formations.Active();
        if (!formation)
            return false;
        formation->BoundSeriesId(series.GetId());
        return true;
    });
}

void ActiveObjectsContainer::RemoveAllFormations()
{
    ChangeFormations([](ChartFormations& formations) {
        formations.RemoveAll();
        // True even when there was nothing to remove, so the chart is notified either way.
        return true;
    });
}

std::shared_ptr<StyleBase> ActiveObjectsContainer::GetAutoStyle(int context)
{
    // Other contexts are style kinds as they stand and go to GetActiveStyle unchanged.
    if (context != 3)
        return GetActiveStyle(context);
    // The style the drawings draw with, so that its edit shows on them.
    const ChartWnd* chart = GetActiveChart();
    return chart ? chart->GetDrawingStyle() : nullptr;
}

int ActiveObjectsContainer::GetActiveElementStyleId(int context)
{
    ChartWnd* chart = GetActiveChart();
    if (!chart)
        return 0;
    // As in GetAutoStyle, 3 asks the active drawing and other numbers pass as style kinds.
    return context == 3 ? chart->GetActiveFormationStyleId() : chart->GetStyleId(context);
}

void ActiveObjectsContainer::OnChangeStyle(int context, int styleId)
{
    ChartWnd* chart = GetActiveChart();
    if (!chart)
        return;
    // A preview only, ended by OnApplyStyle or OnCancelStyle. Contexts outside 0 to 3 are ignored.
    if (context == 3)
        chart->PreviewActiveFormationStyle(styleId);
    else if (context >= 0 && context <= 2)
        chart->PreviewStyle(context, styleId);
}

void ActiveObjectsContainer::OnCancelStyle()
{
    ChartWnd* chart = GetActiveChart();
    if (!chart)
        return;
    // The previewed context is not remembered here, so the drawing and the three kinds are all
    // cancelled. The chart must therefore accept the call for a kind that has no preview.
    chart->CancelActiveFormationStylePreview();
    for (const int kind : {ChartWnd::kWindowStyleKind, ChartWnd::kPaneStyleKind, ChartWnd::kSeriesStyleKind})
        chart->CancelPreviewStyle(kind);
}

void ActiveObjectsContainer::OnApplyStyle()
{
    ChartWnd* chart = GetActiveChart();
    if (!chart)
        return;
    // Covers the same four as OnCancelStyle; a new kind of preview has to be added to both.
    chart->ApplyActiveFormationStylePreview();
    for (const int kind : {ChartWnd::kWindowStyleKind, ChartWnd::kPaneStyleKind, ChartWnd::kSeriesStyleKind})
        chart->ApplyPreviewStyle(kind);
}

std::shared_ptr<StyleBase> ActiveObjectsContainer::GetStyle(int context)
{
    const ChartWnd* chart = GetActiveChart();
    // The context goes to the chart unchanged, 3 included, unlike in GetAutoStyle.
    return chart ? chart->GetPartStyle(context) : nullptr;
}

void ActiveObjectsContainer::ReCreateActiveChart()
{
    if (ChartWnd* chart = GetActiveChart())
        chart->RedrawAfterLayoutMayChanged();
}
