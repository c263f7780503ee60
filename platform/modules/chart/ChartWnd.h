#pragma once
#include "platform/core/Asset.h"
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/ODropTarget.h"
#include "platform/modules/chart/ChartModel.h"
#include "platform/modules/chart/ChartState.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ChartConsumer;
class ChartLiveFeed;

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

    ChartWnd(ChartConsumer& module, ChartState state, Asset asset, std::wstring name);
    ~ChartWnd() override;

    // Creates the window maximised in the panel view and loads the bars.
    bool CreateIn(Wnd& panelView);

    const ChartState& GetState() const;
    const ChartModel& GetModel() const { return m_model; }
    const Asset& GetAsset() const { return m_asset; }
    // Draws the indicator of that kind with those parameters (missing ones
    // take their defaults) and keeps it in the window file; false for an
    // unknown kind.
    bool AddIndicator(int kind, const std::vector<double>& params);
    // Draws the formula-language script "folder/name" in a pane of its own
    // and keeps it in the window file; false, logged, when it is missing or
    // does not parse.
    bool AddUserIndicator(const std::wstring& alias);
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
    // The chart module's ribbon target, which the frame asks first while
    // the chart is active.
    CmdTarget* GetCmdTarger() const override;
    std::wstring GetWindowName() const override { return m_name; }
    bool Visible() const override { return IsWindowVisible(); }
    void ForceActivate() override;
    void RedrawAfterLayoutMayChanged() override { Invalidate(); }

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
    void OnLButtonDblClk(unsigned flags, CPoint point) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;

private:
    void LoadBars();
    std::wstring Title() const;
    void AddSeries(std::shared_ptr<IChartLineSeries> series);
    int PlotWidth() const;

    ChartConsumer& m_module;
    mutable ChartState m_state;
    Asset m_asset;
    std::wstring m_name;
    ChartModel m_model;
    std::unique_ptr<ChartLiveFeed> m_feed;
    bool m_live = false;
    std::optional<CPoint> m_mouse;
    std::optional<CPoint> m_dragFrom;
    ODropTarget m_dropTarget;
    std::size_t m_nextColor = 0;   // palette entry of the next indicator's first line
};
