/*
 * Declares the command side of a chart window: numeric ids for the controls, private handlers that
 * run or refresh them, and the objects those handlers work with. Input arrives in several shapes:
 * plain commands take nothing, refreshes take a CmdUI, notifications take a header and a result
 * slot, and handlers serving several ids also take the id. The message map is what ties ids to
 * handlers, since the handlers are private and not virtual. No field remembers an active chart,
 * pane or series, so a handler cannot rely on a selection kept here from an earlier call.
 */
#pragma once
#include "commands/CmdTargetBase.h"
#include "commands/DisplayOptions.h"

#include <memory>

// Forward declarations are enough here because these types appear only behind pointers and a
// shared_ptr. Code that calls into them must include their full definitions.
class ChartConsumer;
class CmdTargetChartProcessor;
class CmdUI;
struct NotifyHeader;

// The ribbon command target of chart windows: every control of the chart
// tabs ("Wykres", "Panel", "Oś wartości", "Seria danych"), the indicator
// gallery popups of "Wskaźniki" and the chart's display options act on the
// active chart through the chart library. The frame asks it first while a
// chart is the active module window. UI thread only.
class CmdTargetChart : public CmdTargetBase {
public:
    // The ids are neither contiguous nor sorted, so a range over them can take in unrelated
    // controls. They are compile-time constants and can serve as case labels or table entries.
    static constexpr unsigned kTimeScale = 234;
    static constexpr unsigned kZoomMode = 32853;
    static constexpr unsigned kZoomIn = 32854;
    static constexpr unsigned kZoomOut = 32855;
    static constexpr unsigned kShowAll = 32856;
    static constexpr unsigned kRevertSeries = 33032;
    static constexpr unsigned kConnect = 33681;
    static constexpr unsigned kInterval = 33010;
    static constexpr unsigned kSynchronize = 33478;
    static constexpr unsigned kDataRange = 33009;
    static constexpr unsigned kSplits = 33948;
    static constexpr unsigned kRecords = 33927;
    static constexpr unsigned kRecordsAsset = 33930;
    static constexpr unsigned kRecordsSeries = 33929;
    // A future's open interest in a pane of its own ("LOP").
    static constexpr unsigned kOpenInterest = 33970;
    static constexpr unsigned kDayBeginEnd = 33015;
    static constexpr unsigned kMargins = 33013;
    static constexpr unsigned kReference = 33012;
    static constexpr unsigned kAddPane = 32847;
    static constexpr unsigned kRemovePane = 32852;
    static constexpr unsigned kTimeAxis = 33019;
    static constexpr unsigned kAxisRange = 33034;
    static constexpr unsigned kResetAxis = 32860;
    static constexpr unsigned kConnectedSeries = 32862;
    static constexpr unsigned kLogarithmic = 32863;
    static constexpr unsigned kPercent = 32864;
    static constexpr unsigned kPercentStart = 33686;
    // The four chart types run without a gap from 32875 to 32878, but 32879 is already
    // kSeriesStyle. A range covering the chart types therefore has to end at kCandleChart.
    static constexpr unsigned kLineChart = 32875;
    static constexpr unsigned kColumnChart = 32876;
    static constexpr unsigned kBarChart = 32877;
    static constexpr unsigned kCandleChart = 32878;
    static constexpr unsigned kLineGallery = 33580;
    static constexpr unsigned kColumnGallery = 33578;
    static constexpr unsigned kConnectBreaks = 33024;
    static constexpr unsigned kBaseLevel = 33022;
    static constexpr unsigned kRemoveSeries = 33027;
    static constexpr unsigned kPinToAxis = 32867;
    static constexpr unsigned kSeriesAdd = 32869;
    static constexpr unsigned kSeriesEdit = 32870;
    static constexpr unsigned kPointerParams = 33579;
    static constexpr unsigned kEditFormula = 414;
    static constexpr unsigned kStandardPointers = 32884;
    static constexpr unsigned kAveragePointers = 32881;
    static constexpr unsigned kOscillatorPointers = 32882;
    static constexpr unsigned kUserPointers = 33934;
    static constexpr unsigned kDefaultParams = 33345;
    // Style galleries (button, gallery) of the window, the pane, the series.
    static constexpr unsigned kWindowStyle = 33080;
    // A gallery id cannot be computed as its button plus one. That works for the window (33080,
    // 33081) and the pane (33082, 33083), but the series button is 32879 and its gallery is 32972.
    static constexpr unsigned kWindowStyleGallery = 33081;
    static constexpr unsigned kPaneStyle = 33082;
    static constexpr unsigned kPaneStyleGallery = 33083;
    static constexpr unsigned kSeriesStyle = 32879;
    static constexpr unsigned kSeriesStyleGallery = 32972;
    // Groups of the controls the target reads.
    static constexpr unsigned kIndicatorsGroup = 36;
    // Groups and controls are both plain unsigned values, so the compiler does not notice when
    // kTimeScaleGroup (39) is passed where kTimeScale (234) is meant.
    static constexpr unsigned kTimeScaleGroup = 39;
    static constexpr unsigned kDisplayGroup = 43;
    static constexpr unsigned kDataGroup = 46;
    static constexpr unsigned kAxisRangeGroup = 74;
    static constexpr unsigned kChartTypeGroup = 77;

    // The processor is taken as a shared_ptr, so the caller may keep its own share. Leaving out
    // the last argument selects the base class's colour dialog; passing another function replaces
    // it without subclassing.
    CmdTargetChart(ChartConsumer* consumer, std::shared_ptr<CmdTargetChartProcessor> processor,
                   DisplayOptions::ColourDialog colourDialog = &CmdTargetBase::RunColourDialog);
    ~CmdTargetChart() override;
    // Gives non-const access to the consumer even through a const target, and transfers no
    // ownership.
    ChartConsumer* GetConsumer() const { return m_consumer; }

private:
    // Time scale and view.
    void OnTimeScaleExecute(NotifyHeader* header, LResult* result);
    void OnUpdateTimeScale(CmdUI* ui);
    void OnZoomMode();
    void OnUpdateZoomMode(CmdUI* ui);
    void OnZoomIn();
    void OnZoomOut();
    void OnShowAll();
    void OnUpdateShowAll(CmdUI* ui);
    void OnUpdateRevertSeries(CmdUI* ui);
    // The processor's method of the same name takes no arguments and returns nothing, so neither
    // the header nor a value for the result slot can travel through that call.
    void OnIntervalExecute(NotifyHeader* header, LResult* result);
    void OnSynchronize();
    void OnDataRange();
    void OnSplits();
    void OnUpdateSplits(CmdUI* ui);
    void OnRecords();
    void OnUpdateRecords(CmdUI* ui);
    void OnUpdateRecordsAsset(CmdUI* ui);
    void OnUpdateRecordsSeries(CmdUI* ui);
    void OnOpenInterest();
    void OnUpdateOpenInterest(CmdUI* ui);
    void OnDayBeginEndExecute(NotifyHeader* header, LResult* result);
    void OnUpdateDayBeginEnd(CmdUI* ui);
    void OnMarginsExecute(NotifyHeader* header, LResult* result);
    // Panes.
    void OnAddPane();
    void OnUpdateAddPane(CmdUI* ui);
    void OnRemovePane();
    void OnUpdateRemovePane(CmdUI* ui);
    void OnTimeAxis();
    void OnUpdateTimeAxis(CmdUI* ui);
    // Value axis.
    void OnAxisRangeExecute(NotifyHeader* header, LResult* result);
    void OnResetAxis();
    void OnUpdateResetAxis(CmdUI* ui);
    void OnUpdateConnectedSeries(CmdUI* ui);
    void OnLogarithmic();
    void OnUpdateLogarithmic(CmdUI* ui);
    void OnPercent();
    void OnUpdatePercent(CmdUI* ui);
    void OnPercentStart();
    void OnUpdatePercentStart(CmdUI* ui);
    // Series.
    void OnChartType(unsigned id);
    void OnUpdateLineChart(CmdUI* ui);
    void OnUpdateColumnChart(CmdUI* ui);
    void OnUpdateBarChart(CmdUI* ui);
    void OnUpdateCandleChart(CmdUI* ui);
    void OnConnectBreaks();
    void OnUpdateConnectBreaks(CmdUI* ui);
    void OnBaseLevelExecute(NotifyHeader* header, LResult* result);
    void OnUpdateBaseLevel(CmdUI* ui);
    void OnRemoveSeries();
    void OnUpdateRemoveSeries(CmdUI* ui);
    void OnPinToAxis();
    void OnUpdatePinToAxis(CmdUI* ui);
    void OnPointerParams();
    void OnUpdatePointerParams(CmdUI* ui);
    void OnEditFormula();
    void OnUpdateEditFormula(CmdUI* ui);
    void OnUpdateIndicatorPopup(CmdUI* ui);
    void OnDefaultParams();
    void OnUpdateDefaultParams(CmdUI* ui);
    // Styles and display options.
    void OnWindowStyle();
    void OnSeriesStyle();
    void OnUpdatePaneStyle(CmdUI* ui);
    void OnUpdateStyleGallery(CmdUI* ui);
    void OnStyleFill(unsigned id, NotifyHeader* header, LResult* result);
    // Change, cancel and apply are separate calls, and this class has no field for the style in
    // force before a preview. Whatever a cancel needs to go back must come from the objects the
    // target holds. The colour preview handlers below follow the same pattern.
    void OnStylePreviewChange(unsigned id, NotifyHeader* header, LResult* result);
    void OnStylePreviewCancel(unsigned id, NotifyHeader* header, LResult* result);
    void OnStylePreviewApply(unsigned id, NotifyHeader* header, LResult* result);
    void OnFontSize(unsigned id);
    void OnColourPreviewChange(unsigned id, NotifyHeader* header, LResult* result);
    void OnColourPreviewCancel(unsigned id, NotifyHeader* header, LResult* result);
    void OnColourPreviewApply(unsigned id, NotifyHeader* header, LResult* result);
    void OnColourQuery(unsigned id, NotifyHeader* header, LResult* result);
    void OnRestore(unsigned id);
    void OnRestoreAll();
    void OnUpdateSelectedView(CmdUI* ui);

    // A raw pointer, so destroying this member does not destroy the consumer.
    ChartConsumer* m_consumer;
    std::shared_ptr<CmdTargetChartProcessor> m_processor;
    // Sole ownership of the module makes the target non-copyable.
    std::unique_ptr<IDisplayOptionsModule> m_display;
    // Members are built in declaration order and destroyed in reverse, so the options are created
    // after m_display and gone before it. Keep this order if the options are given the module to
    // work with.
    DisplayOptions m_displayOptions;

    // A handler declared above is reached from the ribbon only through an entry in this map, so
    // adding or renaming one means updating the map's definition too.
    DECLARE_MESSAGE_MAP()
};
