#pragma once
#include "platform/kit/ModuleWndPicture.h"
#include "platform/core/Asset.h"
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/ODropTarget.h"
#include "platform/modules/chart/ChartDisplayParams.h"
#include "platform/modules/chart/ChartFormations.h"
#include "platform/modules/chart/ChartMargins.h"
#include "platform/modules/chart/ChartModel.h"
#include "platform/modules/chart/ChartPainter.h"
#include "platform/modules/chart/ChartState.h"
#include "platform/modules/chart/FormationMouseEditor.h"
#include "platform/modules/chart/SeriesObj.h"
#include "platform/ui/Wnd.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ChartConsumer;
struct ChartLayout;
class IPrintSource;
class ChartLiveFeed;
class ShowedRange;
class StyleBase;
class StyleChartWindow;
class StyleFormation;
class ChartFormationFrame;

// A chart window in a panel: it loads its instrument's bars from the
// provider, takes the live trades on a UI timer, and lets the mouse move the
// view (drag to pan, wheel to zoom the time axis, double click to reset) with
// a crosshair under it. An instrument dropped on it (or handed on by a
// linked quote table) takes the instrument's place. It deletes itself when
// destroyed. UI thread only.
class ChartWnd : public Wnd, public ModuleWndBase, public DragAndDropDataProcess {
public:
    static constexpr unsigned kLiveTimer = 1;
    static constexpr unsigned kLivePeriodMs = 250;
    // Display parameters: "no own value, the style's".
    static constexpr int kStyleValue = ChartDisplayParams::kStyleValue;
    // Colour parameters of the window and pane parts (0, 1) and of the
    // series part (2).
    static constexpr int kParamBackground = 6;
    static constexpr int kParamLabels = 11;
    static constexpr int kParamPointer = 16;
    static constexpr int kParamLine = 2;
    static constexpr int kParamFrameUp = 3;
    static constexpr int kParamFrameDown = 4;
    static constexpr int kParamBodyUp = 6;
    static constexpr int kParamBodyDown = 7;

    ChartWnd(ChartConsumer& module, ChartState state, Asset asset, std::wstring name);
    ~ChartWnd() override;

    // The module's picture in the lists of open windows.
    const Image* GetImage() const override { return m_picture.Get(); }

    // Creates the window maximised in the panel view and loads the bars.
    bool CreateIn(Wnd& panelView);

    const ChartState& GetState() const;
    // The window's own values lie over its style's (the user changed its
    // look without making a style of it).
    bool HasOwnWindowLook() const { return !m_display.Applied(0).empty(); }
    const ChartModel& GetModel() const { return m_model; }
    const Asset& GetAsset() const { return m_asset; }
    // Draws the indicator of that kind with those parameters (missing ones
    // take their defaults) and keeps it in the window file; false for an
    // unknown kind.
    bool AddIndicator(int kind, const std::vector<double>& params);
    // The kind and parameters of an indicator series; none for other series.
    std::optional<ChartState::Indicator> GetIndicator(int id) const;
    // Computes the indicator series again with new parameters (as
    // AddIndicator takes them), in its place: its pane, colours, selection
    // and order stay, and the window file keeps the new ones. False when
    // the series is no indicator.
    bool SetIndicatorParams(int id, const std::vector<double>& params);
    // Draws the formula-language script "folder/name" in a pane of its own
    // and keeps it in the window file; false, logged, when it is missing or
    // does not parse.
    bool AddUserIndicator(const std::wstring& alias);
    // The series: 0 the prices, then the indicators and formulas in the
    // order they were added. A hidden series is kept, undrawn, until it is
    // drawn again or the window goes; it is not saved.
    std::vector<SeriesObj> GetSeries(bool hidden) const;
    // The selected series; none (kNoSeries) after a click on an empty pane
    // or once the selected series was removed.
    static constexpr int kNoSeries = -1;
    std::optional<SeriesObj> GetSelectedSeries() const;
    void SelectSeries(int id);
    bool SetSeriesHidden(int id, bool hidden);
    // A future's open interest ("LOP") as a series in a pane of its own,
    // kept in the window file. Offered while the bars have it or it is shown.
    void ShowOpenInterest(bool show);
    bool IsShowingOpenInterest() const;
    bool HasOpenInterest() const { return m_model.HasOpenInterest(); }
    // The alias of a formula series; empty for other series.
    std::wstring GetFormulaAlias(int id) const;
    bool IsIndicatorSeries(int id) const;

    // Panes ("views"): 0 the prices, then one per series of its own pane and
    // the empty panes the user added.
    int GetSelectedView() const { return m_selectedView; }

    // The chart's drawings; after changing them call FormationsChanged.
    ChartFormations& GetFormations() { return m_formations; }
    const ChartFormations& GetFormations() const { return m_formations; }
    // Repaints and lets the ribbon follow the selected drawing.
    void FormationsChanged();
    // Sets a parameter of the selected drawing; false when there is none or
    // it refuses the value. After a new angle the angle line's handle lies
    // on the line again.
    bool SetActiveFormationParameter(FormationParam::Type param, const SimpleValue& value);
    // Adds a copy of the selected drawing beside it and selects the copy.
    bool DuplicateActiveFormation();
    // The selected drawing's named style (0 the default); a preview shows
    // another style on it until it is applied or cancelled.
    int GetActiveFormationStyleId() const;
    void PreviewActiveFormationStyle(int styleId);
    void CancelActiveFormationStylePreview();
    void ApplyActiveFormationStylePreview();
    int GetViewCount() const;
    void AddEmptyView();
    // Removes the selected pane: an empty one goes, a series pane hides its
    // series; the prices stay. False when nothing was removed.
    bool RemoveSelectedView();

    // Settings of the whole chart, drawn at once and kept in the window file.
    void SetMargins(const ChartMargins& margins);
    ChartMargins GetMargins() const;
    void SetChartType(EChartType type);
    // The selected series' type: the prices' chart type, else how that
    // series is drawn (a line, points, steps or columns; bars and candles
    // are for prices only and refused).
    EChartType GetSelectedSeriesType() const;
    void SetSelectedSeriesType(EChartType type);
    static bool IsSeriesDrawType(int type);
    void SetTimeAxisType(ETimeAxisType type);
    void SetDayBeginEnd(double begin, double end);
    void SetFixedValueRange(std::optional<ChartModel::ValueRange> range);
    void SetPercentScale(bool on);
    void SetBaseValue(double value);
    // The base level of the active series' columns (the selected series,
    // the prices when none is): the prices' is the chart's.
    double GetActiveSeriesBaseValue() const;
    void SetActiveSeriesBaseValue(double value);
    void SetShowTimeAxis(bool show);
    void SetPercentReference(bool on);
    void SetConnectBreaks(bool on);
    int GetPlotWidth() const { return PlotWidth(); }
    ChartPainter::Look GetPaintLook() const { return PaintLook(); }
    // What the chart draws beside its look, without the mouse's marks.
    ChartPainter::Frame GetPaintFrame() const { return PaintFrame(false); }
    // The look of the selected pane: its style (else the window's) under the
    // pane's own values.
    ChartPainter::Look GetSelectedPaneLook() const;
    // The bar under the mouse, else the last one; none without bars.
    std::optional<std::size_t> InspectedBar() const;
    // New interval for the chart's data, reloaded over `sessions` sessions.
    void ChangeInterval(EInterval interval, unsigned multiplicity, unsigned sessions);
    // A new range of history (a date range or sessions back from today),
    // reloaded; the window file keeps it.
    void ChangeRange(const ShowedRange& range);
    // Loads the bars again from the provider.
    void Reload();
    // The records panel and its columns (Czas, Kurs, Wolumen).
    void ShowRecords(bool show);
    bool IsShowingRecords() const { return m_model.RecordsColumns().has_value(); }
    void SetRecordsColumnVisible(int column, bool visible);
    std::vector<bool> GetRecordsColumns() const;
    // The view: the loaded range fills the plot (again after ResetZoom)
    // until the user zooms or moves it.
    void ZoomStep(bool in);
    void ResetZoom();
    bool IsFittingView() const { return m_model.IsFitted(); }

    // Display parameters by part (0 the window, 1 the pane, 2 the price
    // series, 3 the selected drawing), as ChartDisplayParams keeps them: a
    // changed value shows at once and stays pending until applied or
    // cancelled; kStyleValue takes the style's value again. A value the
    // part does not take is refused (logged).
    void ChangeDisplayParam(int part, int param, int value);
    // The value painted now: the part's style under its own values.
    int GetDisplayParam(int part, int param) const;
    void ApplyDisplayParams();
    void CancelDisplayParams();
    void RestoreDisplayParams(int part);
    void RestoreAllDisplayParams();
    // The style of a part with the part's own values on it, as painted: a
    // copy, so a new named style can be made from it. Null for part 3
    // without a selected drawing.
    std::shared_ptr<StyleBase> GetPartStyle(int part) const;

    // The series under the mouse, painted highlighted (0: none).
    int GetHighlightedSeries() const;

    // Styles by kind: the window's (kWindowStyleKind), the selected pane's
    // (kPaneStyleKind: 0 the window's) or the price series'
    // (kSeriesStyleKind). 0: the default, else a named style's id.
    static constexpr int kWindowStyleKind = 0;
    static constexpr int kPaneStyleKind = 1;
    static constexpr int kSeriesStyleKind = 2;
    int GetStyleId(int kind) const;
    // False when the style is the one shown already.
    bool PreviewStyle(int kind, int styleId);
    void CancelPreviewStyle(int kind);
    void ApplyPreviewStyle(int kind);
    // The style the window draws with now, a preview included.
    std::shared_ptr<StyleChartWindow> GetWindowStyle() const;
    // The price series' style: the named one, else the window style's.
    std::shared_ptr<StyleBase> GetSeriesStyle() const;
    // A series' named style, a preview on the selected one included; 0: none.
    int SeriesStyleId(int id) const;
    // The style the selected drawing draws with (without its own values),
    // else the one new drawings take.
    std::shared_ptr<StyleBase> GetDrawingStyle() const;

    // Takes the trades that arrived since the last call (the live timer's work).
    void ApplyLiveTicks();
    // Stops the live trades; the provider is about to go.
    void StopLive();
    // Shows another instrument with the same interval and range.
    void ShowAsset(const Asset& asset);

    bool DragDropAllowed(CPoint point, const DDBaseDataObject& object) override;
    bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point) override;

    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override;
    // The consumer the chart belongs to: its switches and editors.
    ChartConsumer& GetConsumer() const { return m_module; }
    // The chart module's ribbon target, which the frame asks first while
    // the chart is active.
    CmdTarget* GetCmdTarger() const override;
    std::wstring GetWindowName() const override { return m_name; }
    std::wstring GetMainStyleMenuDescrPart() const override { return L"wykresu"; }
    bool Visible() const override { return IsWindowVisible(); }
    void ForceActivate() override;
    // The active chart's instrument is the program's current one: the
    // orders sheet opened over it shows it.
    void OnWindowActivate() override;
    void RedrawAfterLayoutMayChanged() override { Invalidate(); }
    // The chart tabs show while the chart is active.
    bool IsContextRibbonAvailable() const override { return true; }
    // "Drukuj...": one landscape page of kPrintPageSize pixels (A4 at the
    // screen's 96 per inch), the chart laid out for it with the bars the
    // window shows, without the mouse's crosshair.
    static constexpr CSize kPrintPageSize{1123, 794};
    bool IsPrintable() const override { return true; }
    void PrintWindowContent() override;
    std::shared_ptr<IPrintSource> MakePrintSource();

    bool PaintsEveryPixel() const override { return true; }   // the painter fills the whole client

protected:
    int OnCreate() override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnTimer(unsigned id) override;
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnPaint(Graphics& graphics) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    // Selects the pane (and its series) under the point; in the price pane
    // a line drawn over the prices selects its series.
    void SelectAt(CPoint point);
    void OnLButtonDblClk(unsigned flags, CPoint point) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnRButtonDown(unsigned flags, CPoint point) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;

private:
    ModuleWndPicture m_picture{615};
    struct Series {
        int id = 0;
        std::shared_ptr<IChartLineSeries> line;
        std::optional<ChartState::Indicator> indicator;   // else a formula or the open interest
        std::wstring alias;
        bool openInterest = false;
        bool hidden = false;
        int styleId = 0;   // a named chart element style, 0: none
    };

    // The ribbon follows the chart's selection, keeping the tab the user is on.
    void UpdateRibbon();
    // After the time scale changed how many slots the bars take.
    void RefitAfterRescale();
    void LoadBars();
    void FitView();
    // The view the window's state keeps: fitted, or its bar width and place.
    void RestoreView();
    std::wstring Title() const;
    void AddSeries(Series series);
    int PlotWidth() const;
    void Redraw();
    void ApplyStateToModel();
    ChartPainter::Look PaintLook() const;
    // The pane part: each pane ("view") may have display values of its own,
    // drawn over the window's in that pane only.
    static constexpr int kPanePart = 1;
    static constexpr int kSeriesPart = 2;
    std::shared_ptr<StyleBase> PaneStyle(int view) const;
    // The pane's named style, a preview included; 0: the window's.
    int PaneStyleId(int view) const;
    // A pane's own values, with the pending ones while it is selected.
    ChartDisplayParams::Values PaneValues(int view) const;
    // The pane's values go; the panes below it move up.
    void ForgetPaneValues(int view);
    ChartPainter::PaneLooks PaneLooks() const;
    // The series part: the price series (id 0) and every other series may
    // have display values of their own; the selected one is edited, the
    // prices when none is.
    int ActiveSeriesId() const { return m_selectedSeries == kNoSeries ? 0 : m_selectedSeries; }
    // A series' own values, with the pending ones while it is the active one.
    ChartDisplayParams::Values SeriesValues(int id) const;
    // A series' style: its named one (the prices': the window's price style
    // too) with its own values over it.
    std::shared_ptr<StyleBase> SeriesPartStyle(int id) const;
    // The applied display values of a part; part 1's are the selected
    // pane's, part 2's the active series', part 3's the selected drawing's
    // (a scratch set without one).
    ChartDisplayParams::Values& AppliedValues(int part);
    const ChartDisplayParams::Values& AppliedValues(int part) const;
    // The frame's title and the series it sets apart.
    ChartPainter::Frame PaintFrame(bool withMouse) const;
    const Series* FindSeries(int id) const;
    Series* FindOpenInterestSeries();
    const Series* FindOpenInterestSeries() const;
    // The named drawing style, else the window style's.
    std::shared_ptr<StyleBase> DrawingStyleOf(int styleId) const;
    // The over-price series whose line passes by the point, else 0.
    int PriceLineAt(const ChartLayout& layout, CPoint point) const;
    // Whether the price series' bar (its line for a line chart) is at the point.
    bool PriceBarAt(const ChartLayout& layout, CPoint point) const;
    // The own-pane series in pane order.
    std::vector<const Series*> PaneSeries() const;
    // Drawings: the price pane as it is now, the tool the consumer has on,
    // what the editor's answer asks of the window, and the painting.
    ChartFormationFrame FormationFrameNow() const;
    FormationMouseEditor::Tool FormationTool() const;
    void ApplyFormationEffect(unsigned effect);
    std::shared_ptr<StyleFormation> FormationStyle(const Formation& formation) const;
    void PaintFormations(Graphics& graphics, const ChartFormationFrame& frame, bool withPending,
                         COLORREF markers) const;
    void UpdateFormationsOhlc();

    ChartConsumer& m_module;
    mutable ChartState m_state;
    Asset m_asset;
    std::wstring m_name;
    ChartModel m_model;
    std::unique_ptr<ChartLiveFeed> m_feed;
    bool m_live = false;
    // The first bars take the state's view; later ranges open fitted.
    bool m_viewRestorePending = true;
    std::optional<CPoint> m_mouse;
    std::optional<CPoint> m_dragFrom;
    ODropTarget m_dropTarget;
    std::optional<CPoint> m_zoomFrom;
    std::size_t m_nextColor = 0;   // palette entry of the next indicator's first line
    std::vector<Series> m_series;
    int m_nextSeriesId = 1;
    ChartFormations m_formations;
    FormationMouseEditor m_formationEditor{m_formations};
    std::optional<int> m_formationStylePreview;   // on the selected drawing
    int m_selectedSeries = kNoSeries;
    int m_selectedView = 0;
    ChartDisplayParams m_display;
    mutable ChartDisplayParams::Values m_noDrawingValues;   // part 3 without a selected drawing
    std::map<int, int> m_previewStyleIds;   // by style kind
    std::map<int, ChartDisplayParams::Values> m_paneValues;   // by view
    // The own values of the series other than the prices, by series id.
    std::map<int, ChartDisplayParams::Values> m_seriesValues;
    std::map<int, int> m_paneStyleIds;                         // by view
    unsigned m_alertMarksSeen = 0;           // the consumer's alert marks painted
};
