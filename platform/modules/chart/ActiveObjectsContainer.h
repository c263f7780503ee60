#pragma once
#include "platform/core/ChartTypes.h"
#include "platform/core/Params.h"
#include "platform/modules/chart/ChartMargins.h"
#include "platform/modules/chart/FormationType.h"
#include "platform/modules/chart/SeriesObj.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Asset;
class ChartWnd;
class SimpleValue;
class StyleBase;

// What the ribbon works on: the chart that is the active module window, its
// selected pane ("view"), its selected series and the price axis. Every
// call finds the active chart anew and does nothing (answers the neutral
// value) without one. UI thread only.
class ActiveObjectsContainer {
public:
    // An instrument of the records panel.
    struct ChartTransactionSymbolData {
        std::shared_ptr<Asset> asset;
        unsigned index = 0;
        bool selected = false;
    };
    // A column of the records panel.
    struct ChartTransactionColumnData {
        int columnId = 0;
        std::wstring name;
        bool visible = false;
    };

    // Null when no chart is the active module window.
    static ChartWnd* GetActiveChart();

    // Indicators and formulas.
    // Draws the indicator of that kind on the active chart, with its
    // default parameters or, while the consumer's defaults are off, with
    // those the user sets; false without an active chart, for an unknown
    // kind or when the user cancels.
    static bool AddPointer(int kind);
    // Draws the user indicator "folder/name" on the active chart; false
    // without an active chart or when the script is gone or draws nothing.
    static bool AddUserIndicator(const std::wstring& alias);
    static bool IsActivePointerSerie();
    // The selected series is an indicator whose parameters can be edited.
    static bool HasActivePointerParams();
    // The script alias of the selected series when it is a formula.
    static bool IsActiveSerieSflExpr(std::wstring* alias = nullptr);

    // Chart and selection.
    static bool IsSelectedChart() { return GetActiveChart() != nullptr; }
    static bool IsSelectedView();
    static bool IsSelectedSeries();
    static std::wstring GetActiveSeriesName();
    static bool IsActiveSeriesMainAggregationSereis();
    static int GetChartType();
    static void SetChartType(int type);

    // Time axis.
    static int GetAxisTimeType();
    static void ChangeAxisTimeType(int type);
    // A chart has one data request, so its instruments share one interval.
    static bool AllAssetsHasTheSameInterval() { return true; }
    static bool AreAtTwoOneAssetsWithNTickInterval() { return false; }
    static bool IsAtLestOneAssetWithNTickInterval();
    static std::pair<double, double> GetLinearScaleDayBeginEnd();
    static void SetLinearScaleDayBeginEnd(double begin, double end);

    // View.
    static void ZoomPercentChart(int zoomIn);
    static void AddOperationResetZoomDate();
    static bool IsActiveChartZoom();
    static std::shared_ptr<ChartMargins> GetChartMargins();
    static void SetNewMargins(const std::shared_ptr<ChartMargins>& margins);

    // Data.
    // The chart's interval, multiplicity, whether ticks may be multiplied
    // and its session count; 0 without a chart (nothing to change).
    static int GetMaxIntervalMultiplicity(int& interval, unsigned& multiplicity, bool& multiplyTicks,
                                          unsigned& sessions);
    static void ChangeIntervalForAllRequests(int interval, unsigned multiplicity, unsigned sessions);
    static void SynchronizeAllData();
    // The chart's range of history and the selected indicator's parameters
    // are edited by the editors the program hands the consumer; without
    // one nothing happens. New parameters recompute the indicator in place.
    static void ChangeActiveChartDataRange();
    static void EditActivePointer();
    // Operations on the data (splits): the providers give none.
    static bool AreOperationOnData() { return false; }
    static bool AreOperationOnDataTurnOn() { return false; }
    static void TurnOnOffOperationsOnData() {}

    // A future's open interest ("LOP") in a pane of its own: offered while
    // the chart's bars have it (or it is shown).
    static bool IsOpenInterestAvailable();
    static bool IsOpenInterestShown();
    static void ShowHideOpenInterest();

    // Records panel.
    static void ShowHideRecordsView();
    static bool IsShowedRecordsView();
    static int GetActiveChartAssetCount();
    static std::vector<ChartTransactionSymbolData> PrepareAssetsForChartTransaction();
    static void ReplaceTransactionAsset(const std::shared_ptr<Asset>& asset, unsigned index);
    static std::vector<ChartTransactionColumnData> PrepareColumnsInformationForChartTransaction();
    static void ChangeVisibilityTransactionColumn(int columnId, bool visible);

    // Series.
    static int GetHiddenSeriesCount();
    static std::map<SeriesObj, std::wstring> GetDataHiddenSeries();
    // Draws the hidden series again; answers the pane made for it (0: none).
    static int RevertCurrentSeries(const SeriesObj& series);
    static void RemoveSeriesFromView(const SeriesObj& series);
    static void RemoveRevertedView(int viewId);
    static void RemoveSelectedSeries();
    // Series of the first pane and whether each is bound to the price axis.
    static std::vector<std::pair<SeriesObj, int>> GetListSeriesIdForFirstValidView();
    static void ConnectSeriesWithActiveValueScale(const SeriesObj& series, int requestId, bool connect);
    static std::pair<bool, bool> IsActiveSeriesConnectedWithRightAxisValue();
    static void ConnectActiveSeriesWithRightScaleValueActiveView();
    static bool GetBaseValueActiveSeries(double& value, int& precision);
    static void SetBaseValueActiveSeries(double value);
    // Gaps between sessions on a transaction scale.
    static bool IsConnectingBreaksBetweenTransactionsDaysSupported();
    static bool GetInfoIfConnectBreaksBetweenTransactions();
    static void ConnectBreaksBetweenTransactions();

    // Panes.
    static void AddNewView();
    static void RemoveSelectedView();
    static bool CanRemoveView();
    static void ShowHideAxisTime();
    static bool IsTimeAxisShowedOnActiveView();

    // Value axis: the price axis of the selected pane.
    static void SetMinMaxAxisValue(double minimum, double maximum);
    // The shown range as the axis writes it; 0 without a chart.
    static int GetMinMaxFromAxisValue(std::wstring& minimum, std::wstring& maximum);
    static void RevertAxicValueChanges();
    static bool MinOrMaxActiveValueScaleWasChanged();
    // Whether the selected pane has a value axis; its type (0 logarithmic,
    // 1 linear) and whether it shows percent.
    static bool ValueScaleProp(int* logType = nullptr, int* percent = nullptr);
    static void ChangeGivenScaleValueTypeToLinear();
    static bool CanSetReferencePercenAxisValue();
    static bool IsTurnOnReferencePercentScaleValueForActiveScaleValue();
    static void TurnOnOffOperationBeginningPercentScaleValueForActiveScaleValue();

    // Display parameters by part (0 window, 1 pane, 2 series, 3 drawing).
    static void ChangeCbsParams(int part, int param, int value);
    static int GetCbsParams(int part, int param);
    static void ApplyCbsParams();
    static void CancelCbsParams();
    static void CbsRestore(int part);
    static void CbsRestoreAll();
    static void RedrawDialogAfterStyleChanged(int part);
    static unsigned GetActiveViewBackgroundColor();

    // Drawings of the active chart. The activation context tells what the
    // user selected: 3 a drawing, 2 a series, 0 nothing of these.
    static int GetActivateContext();
    static bool IsFormationActive();
    // NoFormation without an active drawing.
    static FormationType GetActiveFormationType();
    // Empty without an active drawing or for a parameter its kind lacks.
    static SimpleValue GetActiveFormationParameter(FormationParam::Type param);
    // Sets the parameter and redraws; false when nothing took it.
    static bool UpdateActiveFormationParameter(FormationParam::Type param, const SimpleValue& value);
    static void RemoveActiveFormation();
    static void DuplicateActiveFormation();
    static bool HasFormations();
    // The active chart's shown series, each with 1 when the active drawing
    // is bound to it; empty without an active drawing.
    static std::vector<std::pair<SeriesObj, int>> GetListSeriesIdForActiveFormation();
    static void AttachSerieToActiveFormation(const SeriesObj& series);
    static void RemoveAllFormations();

    // Styles by activation context (0, 1 the window, 2 the price series, 3
    // the selected drawing): the style a new element of that context takes,
    // the selected element's named style id, a preview of another style on
    // it, and its end (for every context at once).
    static std::shared_ptr<StyleBase> GetAutoStyle(int context);
    static int GetActiveElementStyleId(int context);
    static void OnChangeStyle(int context, int styleId);
    static void OnCancelStyle();
    static void OnApplyStyle();
    // The style of a display-parameter context (0 window, 1 pane, 2 price
    // series, 3 drawing) as painted, its own values on it: a copy a new
    // named style is made from. Null without a chart (or drawing).
    static std::shared_ptr<StyleBase> GetStyle(int context);
    // Rebuilds and repaints the active chart after a style change.
    static void ReCreateActiveChart();

    // The active chart's styles by kind (ChartWnd::kWindowStyleKind, ...):
    // the named style's id (0 the default), previews, and the style shown.
    static int GetActiveStyleId(int kind);
    static bool PreviewActiveStyle(int kind, int styleId);
    static void CancelActivePreviewStyle(int kind);
    static void ApplyActivePreviewStyle(int kind);
    static std::shared_ptr<StyleBase> GetActiveStyle(int kind);
};
