#pragma once
#include "platform/core/ChartTypes.h"
#include "platform/core/ConsumerBase.h"
#include "platform/modules/chart/ChartAlertMarks.h"
#include "platform/modules/chart/FormationType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ActiveObjectsContainer;
class Asset;
class ChartInspectorWnd;
class ChartWnd;
class DataForConnectedWindow;
class IStrategyDataProvidersIterator;
class DataRequestParams;
class GeneralSettingsGroupManagerBase;
class ModuleWndBase;
class PtrParams;
class V5Settings;
struct ChartState;
class ShowedRange;
class StyleBase;
class Wnd;

// The consumer of the chart module: opens chart windows in panels (from the
// chart wizard's choice or from a window file), keeps the list of running
// charts, and saves each chart into its window file (".v4c", a settings tree
// with root "Chart") with the desktop. UI thread only.
class ChartConsumer : public ConsumerBase {
public:
    static constexpr const wchar_t* kModuleName = L"Wykresy";
    static constexpr const wchar_t* kFileExtension = L".v4c";
    static constexpr const wchar_t* kV5ModuleName = L"Charts";
    static constexpr const wchar_t* kV5FileExtension = L".v5c";

    ChartConsumer();
    ~ChartConsumer() override;

    std::wstring GetModuleName() const override { return kModuleName; }
    std::wstring GetFileExtension() const override { return kFileExtension; }
    std::wstring GetSaveFileFilter(bool forOpening) const override;
    std::wstring GetWindowFileName(const ModuleWndBase* window) const override;
    bool CanSaveWindow() const override { return true; }
    bool SaveWindowToFile(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool SaveWindowToV5File(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int flag) override;
    void StopWork() override;
    void Release() override;

    // The settings group of the chart inspector; empty when it has none.
    virtual std::shared_ptr<GeneralSettingsGroupManagerBase> InspectorGeneralsettingsGroupObj() { return {}; }
    // Appends the data of the module's windows that tables can connect to.
    virtual void CollectWindowsData(std::vector<std::shared_ptr<DataForConnectedWindow>>& data);
    // Opens a chart window in `parent` (a panel view) over the instrument
    // and the wizard's parameters.
    virtual void OpenNewChart(Wnd* parent, const Asset& asset, std::shared_ptr<DataRequestParams> params,
                              std::shared_ptr<ShowedRange> range, EChartType chartType, ETimeAxisType timeAxisType);
    // Calls `callback` with every running chart, oldest first.
    void ListAllRunningCharts(const std::function<void(ModuleWndBase*)>& callback) const;
    // The histories the strategy `name` can be tested on: every running
    // chart's, the active chart's first.
    std::shared_ptr<IStrategyDataProvidersIterator>
    CreateOFLInvestStrategyDataProvidersIteartor(const std::wstring& name) const;

    // The chart window style of charts without a named style of their own.
    std::shared_ptr<StyleBase> DefaultStyle() const;
    // The named style of the first chart bound to one; -2 when none is but
    // a chart has a look of its own, 0 when neither (what a theme keeps).
    int GetFirstNamedWindowStyleId() const override;
    // The named chart window style becomes the default (a new default
    // style when there is no such style); the charts show it.
    void SetModuleStyle(int styleId) override;

    // The active chart's objects, as the ribbon reaches them.
    ActiveObjectsContainer* GetActiveObjects();
    // While on, a drag on a chart zooms into the dragged bars instead of
    // moving the view.
    bool IsZommModeTurnOn() const { return m_zoomMode; }
    void TurnOnZoomMode(bool on) { m_zoomMode = on; }
    // Indicators dropped on a chart take their default parameters; while
    // off, the user is asked for them first.
    bool UseDefaultParamsForTAPointers() const { return m_defaultParams; }
    void UseDefaultParamsForTAPointers(bool on) { m_defaultParams = on; }
    // Lets the user edit `params` with the program's indicator-parameters
    // editor over `parent` (null: the active chart). True, the values
    // written into `params`, on OK; false, `params` untouched, on cancel or
    // without an editor.
    bool EditPtrParams(const std::shared_ptr<PtrParams>& params, Wnd* parent = nullptr);

    // The chart tools of the main tab, for every chart: the inspector is a
    // tool window over the current panel with the values of the bar under
    // the mouse, the cross follows the mouse, the ruler measures a drag in
    // bars and percent.
    bool IsInspectorTurnOn() const { return m_inspectorWnd != nullptr; }
    // On: the inspector window in `parentView` (null: the active panel
    // view; without one it stays off). Off: the window goes.
    void TurnOnInspector(bool on, Wnd* parentView);
    // The inspector window, while on, moves into the view (the current panel).
    void SetParentInspectorWindow(Wnd* view);
    ChartInspectorWnd* GetInspectorWindow() const { return m_inspectorWnd; }
    // The chart the inspector shows: the one the mouse was last over, else
    // the active chart; null when there is none.
    ChartWnd* InspectedChart() const;
    bool InspectorCrossVisible() const { return m_cross; }
    void ShowHideInspectorCross() { m_cross = !m_cross; RedrawCharts(); }
    bool IsRulerOn() const { return m_ruler; }
    void SetRulerOn(bool on) { m_ruler = on; RedrawCharts(); }

    // Drawing tools, for every chart. The tool the next mouse drag on a
    // chart draws (0 none, FormationType::Eraser removes what it touches);
    // it stays on until the user ends it (Esc, the right button) or the
    // ribbon switches it off.
    FormationType FormationToTurnOn() const { return m_formationToTurnOn; }
    void FormationToTurnOn(FormationType type);
    // Whether the drawing commands make sense now: a chart is active.
    bool FormationCommandEnabled() const;
    ICoordinatesConverter::DrawingMode DrawingMode() const { return m_drawingMode; }
    void DrawingMode(ICoordinatesConverter::DrawingMode mode) { m_drawingMode = mode; }
    // Whether drawings show their labels (those whose own switch is on).
    int ShowLabelsOnFormations() const { return m_showLabels; }
    void ShowLabelsOnFormations(int show) { m_showLabels = show; }
    // The named drawing style new drawings take (0: the default).
    int DefaultFormationStyle() const { return m_defaultFormationStyle; }
    void DefaultFormationStyle(int styleId) { m_defaultFormationStyle = styleId; }
    // Version 5 keeps the chart tools' switches with each panel: offered
    // with every panel the version-5 export writes.
    bool CanSavePanelSettingsToV5Format() const { return true; }
    void SavePanelSettingsToV5Format(V5Settings& node) const;
    // Repaints every chart (a style or a drawing switch changed).
    void NotifyStylesChanged() override { RedrawCharts(); }
    // A local alert fired (on the alerts' worker thread): the charts of its
    // instruments mark the place with the window style's alert symbol.
    void NotifyAlertGenerated(const GeneratedAlertInfo& alert) override { m_alertMarks.Add(alert); }
    const ChartAlertMarks& AlertMarks() const { return m_alertMarks; }

    // Dialogs of the program the chart's commands open.
    struct Editors {
        std::function<void(ChartWnd&)> dataRange;
        // True with the values of `params` changed by the user.
        std::function<bool(Wnd* parent, PtrParams& params)> pointerParams;
    };
    void SetEditors(Editors editors) { m_editors = std::move(editors); }
    const Editors& GetEditors() const { return m_editors; }

    // While a chart is restored from a state (a file, another chart's),
    // its series get ids of their own: the series saved as `savedId` is
    // `currentId` now. Reset before each restore.
    void ResetUnserializationRequestChange() { m_seriesIdChanges.clear(); }
    void AddUnserializationRequestChange(int savedId, int currentId) { m_seriesIdChanges[savedId] = currentId; }
    // The id the series saved as `savedId` has in the chart being restored;
    // 0 (the prices) for 0 or for a series that did not come back.
    int CheckUnserializationRequestChange(int savedId) const;

    // The chart window tells that it is going, that the mouse moved over
    // it, or that it was painted (what the inspector shows may differ).
    void OnChartDestroyed(ChartWnd* chart);
    void OnChartMouseMoved(ChartWnd* chart);
    void OnChartPainted(const ChartWnd* chart);
    // The inspector window tells that it is going (its close button).
    void OnInspectorDestroyed(const ChartInspectorWnd* window);
    // "Wykres <ticker>", numbered when another chart has that name.
    std::wstring UniqueWindowName(const std::wstring& ticker) const;

private:
    ChartWnd* OpenChart(Wnd& parent, const ChartState& state, const Asset& asset);
    ChartWnd* FindChart(const Wnd* window) const;

    std::vector<ChartWnd*> m_charts;
    void RedrawCharts();
    std::map<int, int> m_seriesIdChanges;

    Editors m_editors;
    mutable std::shared_ptr<StyleBase> m_defaultStyle;
    ChartInspectorWnd* m_inspectorWnd = nullptr;
    ChartWnd* m_mouseChart = nullptr;
    bool m_cross = true;
    bool m_ruler = false;
    bool m_zoomMode = false;
    bool m_defaultParams = true;
    FormationType m_formationToTurnOn = NoFormation;
    ICoordinatesConverter::DrawingMode m_drawingMode = ICoordinatesConverter::Free;
    int m_showLabels = 1;
    int m_defaultFormationStyle = 0;
    ChartAlertMarks m_alertMarks;
};

// The chart module's one consumer.
ChartConsumer* GetChartConsumer();
