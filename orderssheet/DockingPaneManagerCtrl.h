#pragma once
#include "platform/kit/DockingPaneManager.h"

#include <vector>

class OrdersSheetPaneManager;
class OrdersSheetSettings;
class Settings;
class V5Settings;

// The docking layout of a sheet window. It keeps the chart of the right
// column centred on the line between the two tables while the user drags
// splitters or resizes the window, and stores the pane sizes in files.
// UI thread only.
class DockingPaneManagerCtrl : public DockingPaneManager {
public:
    static constexpr int kComplexPane = 1100;
    static constexpr int kOrdersPane = 1101;
    static constexpr int kSummaryPane0 = 1102;
    static constexpr int kSummaryPane1 = 1103;
    static constexpr int kChartPane = 1104;
    static constexpr int kAnchorPane = 1105;
    static constexpr unsigned kRelayoutTimer = 1000011;
    static constexpr unsigned kRelayoutPeriodMs = 100;

    explicit DockingPaneManagerCtrl(OrdersSheetPaneManager& owner) : m_owner(owner) {}

    OrdersSheetPaneManager& GetOwner() const { return m_owner; }
    void InstallPaintManager(const OrdersSheetSettings* settings);

    // The pane window's client rectangle clipped to the pane's maximal
    // track size; empty without a window.
    CRect GetPaneRect(int id) const;
    // Sets the pane to the size within its limits; the limits stay.
    void SetPaneSizeKeepLimits(int id, CSize size);
    // Holds the pane at the size (both track sizes) and lays out.
    void FixPaneSize(int id, CSize size);

    struct RightColumn {
        int upper = 0;
        int chart = 0;
        int lower = 0;
    };
    // Heights of 1102, 1104, 1103 that centre a chart of height `chart` on
    // the left split when pane 1100 is `upper` high; remembers the chart's
    // preferred height while it has to be smaller.
    RightColumn ComputeRightColumnHeights(int upper, int chart);
    // The chart height and the opposite right pane's height after the
    // splitter beside a right pane of height `right` moved, facing a left
    // pane of height `left`.
    std::pair<int, int> ComputeChartHeightFromSplitter(int left, int right);
    void AlignRightColumn(int paneId);
    void AlignAfterResize();
    void ShowChartPane();

    // The pane actions of the splitters (start 20, end 21).
    void TrackSplitterAction(int action);
    int GetTrackedPane() const { return m_trackedPane; }
    int GetActionCount() const { return m_actionCount; }
    int GetPreferredChartHeight() const { return m_preferredChartHeight; }
    // The first pane whose window rectangle, 5 pixels lower, holds the
    // screen point; null when none does.
    DockingPane* FindPaneUnderCursor(CPoint screenPoint) const;
    DockingPane* FindPaneUnderCursor() const;

    void RepaintSplitters();
    void StartRelayoutTimer();
    // The re-layout timer; false for other timers.
    bool OnTimer(unsigned id);

    void SavePanePosition(Settings& node, int id) const;
    void SavePanePositionV5(V5Settings& node, int id) const;
    void LoadPanePositions(const Settings& node);

    void OnSplitterCreated(DockingSplitterWnd& splitter) override;

protected:
    std::unique_ptr<DockingPaneSplitterContainer> OnCreatePane(int type, bool horizontal) override;

private:
    bool HasAllPanes() const;
    // The sheet window's client height.
    int ClientHeight() const;
    void RestoreLimits(int id, CSize min, CSize max);

    OrdersSheetPaneManager& m_owner;
    int m_trackedPane = -1;
    int m_actionCount = 0;
    int m_preferredChartHeight = 0;
    std::vector<WndHandle> m_splitters;
};
