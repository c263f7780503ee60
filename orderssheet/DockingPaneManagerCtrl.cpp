/*
 * Drives the docking layout by pinning panes: a pane's minimal and maximal track sizes are set to
 * the wanted size, the frame is laid out, and the old limits are put back so that splitters can
 * move again. Splitter drags, window resizes and loaded sizes all end in AlignRightColumn, which
 * derives the heights of 1102, 1104 and 1103 from the left panes. A drag is bracketed by start and
 * end actions that share m_trackedPane and m_actionCount, and the alignment runs when the count
 * returns to zero. m_preferredChartHeight carries a squeezed chart's wanted height from one
 * alignment to the next.
 */
#include "orderssheet/DockingPaneManagerCtrl.h"

#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/OSDockingPaneSplitterContainer.h"
#include "orderssheet/OrdersSheetPaneManager.h"
#include "orderssheet/OrdersSheetPanePaintManager.h"
#include "platform/core/Settings.h"
#include "platform/kit/DockingSplitterWnd.h"
#include "platform/ui/InputState.h"
#include "platform/ui/Wnd.h"
#include "platform/v5/V5Settings.h"

#include <algorithm>
#include <string>

namespace {

// Axis L"X" and id 1102 give "PaneData_X_1102". Saving and loading both build their keys here, so
// a change makes sizes in existing files unreadable.
std::wstring PaneKey(const wchar_t* axis, int id)
{
    return std::wstring(L"PaneData_") + axis + L"_" + std::to_wstring(id);
}

// Converts character by character, which is enough for the pane keys because they are plain ASCII;
// other text would be garbled.
std::string Narrow(const std::wstring& text)
{
    return {text.begin(), text.end()};
}

} // namespace

void DockingPaneManagerCtrl::InstallPaintManager(const OrdersSheetSettings* settings)
{
    SetCustomTheme(std::make_unique<OrdersSheetPanePaintManager>(settings));
}

std::unique_ptr<DockingPaneSplitterContainer> DockingPaneManagerCtrl::OnCreatePane(int type, bool horizontal)
{
    if (type == kSplitterContainerType)
        return std::make_unique<OSDockingPaneSplitterContainer>(*this, horizontal);
    return DockingPaneManager::OnCreatePane(type, horizontal);
}

void DockingPaneManagerCtrl::OnSplitterCreated(DockingSplitterWnd& splitter)
{
    m_splitters.push_back(splitter.GetSafeHwnd());
}

CRect DockingPaneManagerCtrl::GetPaneRect(int id) const
{
    const DockingPane* pane = FindPane(id);
    const Wnd* window = pane ? pane->GetAttachedWindow() : nullptr;
    if (!window)
        return {};
    const CRect client = window->GetClientRect();
    const CSize max = pane->GetMaxTrackSize();
    // The clipping matters for a hidden chart: its maximal height is 0, so it counts as 0 high
    // whatever its window measures.
    return {0, 0, std::min(client.Width(), max.cx), std::min(client.Height(), max.cy)};
}

void DockingPaneManagerCtrl::SetPaneSizeKeepLimits(int id, CSize size)
{
    DockingPane* pane = FindPane(id);
    if (!pane)
        return;
    const CSize min = pane->GetMinTrackSize();
    const CSize max = pane->GetMaxTrackSize();
    // FixPaneSize overwrites both limits, so they have to be read before it and put back after it.
    FixPaneSize(id, size);
    RestoreLimits(id, min, max);
}

void DockingPaneManagerCtrl::FixPaneSize(int id, CSize size)
{
    DockingPane* pane = FindPane(id);
    if (!pane)
        return;
    // A computed height may fall below nothing when the window is tiny.
    size = {std::max(0, size.cx), std::max(0, size.cy)};
    // With both limits equal the layout has no other size to choose; they must be set before the
    // layout runs.
    pane->SetMinTrackSize(size);
    pane->SetMaxTrackSize(size);
    pane->SetPreferredSize(size);
    RecalcFrameLayout();
}

// Does not lay out, so the size just fixed stays until something else triggers a layout.
void DockingPaneManagerCtrl::RestoreLimits(int id, CSize min, CSize max)
{
    if (DockingPane* pane = FindPane(id)) {
        pane->SetMinTrackSize(min);
        pane->SetMaxTrackSize(max);
    }
}

// AlignRightColumn dereferences FindPane results unchecked and relies on this test; the anchor
// pane is not needed for it.
bool DockingPaneManagerCtrl::HasAllPanes() const
{
    return std::ranges::all_of(std::initializer_list<int>{kComplexPane, kOrdersPane, kSummaryPane0, kChartPane,
                                                          kSummaryPane1},
                               [this](int id) { return FindPane(id) != nullptr; });
}

int DockingPaneManagerCtrl::ClientHeight() const
{
    const Wnd* site = GetSite();
    return site ? site->GetClientRect().Height() : 0;
}

DockingPaneManagerCtrl::RightColumn DockingPaneManagerCtrl::ComputeRightColumnHeights(int upper, int chart)
{
    const int s = GetSplitterSize();
    const int height = ClientHeight();
    // A chart squeezed earlier first asks for its old height again, so it grows back as soon as
    // there is room.
    if (chart < m_preferredChartHeight)
        chart = m_preferredChartHeight;
    // Half the chart must fit on each side of the split. With upper 40 and chart 100 the chart
    // becomes 80 and 100 is remembered; once upper is 60, the 80 is raised to 100, fits, and the
    // memory is cleared.
    if (chart / 2 > upper) {
        m_preferredChartHeight = chart;
        chart = 2 * upper;
    } else if (chart / 2 > height - upper) {
        m_preferredChartHeight = chart;
        chart = 2 * (height - upper);
    } else {
        m_preferredChartHeight = 0;
    }
    RightColumn column;
    column.chart = chart;
    // Centres the chart on the middle of the left splitter. Height 600, splitter 4, upper 300 and
    // chart 100 give 248 above and 244 below: the chart spans 252 to 352, around 302. A chart cut
    // to twice `upper` makes this slightly negative, which FixPaneSize raises to 0.
    column.upper = upper - chart / 2 + (-s / 2);
    column.lower = height - 2 * s - chart - column.upper;
    return column;
}

std::pair<int, int> DockingPaneManagerCtrl::ComputeChartHeightFromSplitter(int left, int right)
{
    const int s = GetSplitterSize();
    // The user has just chosen a chart height by hand, so the remembered one no longer counts.
    m_preferredChartHeight = 0;
    // The inverse of ComputeRightColumnHeights: left 300, splitter 4 and right 248 give 2 * (300 -
    // 2 - 248) = 100, and at height 600 the opposite pane gets 244.
    const int chart = 2 * (left - s / 2 - right);
    return {chart, ClientHeight() - 2 * s - chart - right};
}

void DockingPaneManagerCtrl::AlignRightColumn(int paneId)
{
    if (!HasAllPanes())
        return;
    struct Limits {
        int id;
        CSize min;
        CSize max;
    };
    // Has to run before the first FixPaneSize, which would replace the limits being saved.
    const auto limitsOf = [this](std::initializer_list<int> ids) {
        std::vector<Limits> limits;
        for (int id : ids)
            limits.push_back({id, FindPane(id)->GetMinTrackSize(), FindPane(id)->GetMaxTrackSize()});
        return limits;
    };
    const auto restore = [this](const std::vector<Limits>& limits) {
        for (const Limits& saved : limits)
            RestoreLimits(saved.id, saved.min, saved.max);
    };
    if (paneId == kComplexPane || paneId == kOrdersPane) {
        const std::vector<Limits> limits = limitsOf({kComplexPane, kSummaryPane0, kChartPane, kSummaryPane1});
        const RightColumn column =
            ComputeRightColumnHeights(GetPaneRect(kComplexPane).Height(), GetPaneRect(kChartPane).Height());
        const int width = FindPane(kSummaryPane0)->GetMaxTrackSize().cx;
        FixPaneSize(kSummaryPane0, {width, column.upper});
        FixPaneSize(kChartPane, {width, column.chart});
        FixPaneSize(kSummaryPane1, {width, column.lower});
        // Limits come back only after all three panes are fixed, since each FixPaneSize lays out
        // again and a pane released early could change size.
        restore(limits);
        // Pane 1100 never gets lower than its header and current-value row.
        if (IOrdersSheetTableContainer* upper = m_owner.GetUpperPane()) {
            // Done after the restore, which would otherwise put the old minimum back over the
            // raised one.
            DockingPane* pane = FindPane(kComplexPane);
            const CSize min = pane->GetMinTrackSize();
            pane->SetMinTrackSize({min.cx, std::max(min.cy, upper->GetHeight())});
        }
    } else if (paneId == kSummaryPane0 || paneId == kChartPane) {
        // The splitter under 1102 moved: the chart and 1103 follow; under
        // 1104: the chart and 1102, measured from the bottom.
        const bool upperSplit = paneId == kSummaryPane0;
        const int opposite = upperSplit ? kSummaryPane1 : kSummaryPane0;
        // The pane beside the moved splitter keeps its height and is the input. By symmetry the
        // lower splitter is measured with 1101 and 1103 in place of 1100 and 1102.
        const int near = upperSplit ? kSummaryPane0 : kSummaryPane1;
        const std::vector<Limits> limits = limitsOf({kChartPane, opposite});
        const auto [chart, rest] = ComputeChartHeightFromSplitter(
            GetPaneRect(upperSplit ? kComplexPane : kOrdersPane).Height(), GetPaneRect(near).Height());
        const int width = FindPane(near)->GetMaxTrackSize().cx;
        FixPaneSize(kChartPane, {width, chart});
        FixPaneSize(opposite, {width, rest});
        restore(limits);
    }
    // Lets the next splitter start pick its pane afresh.
    m_trackedPane = -1;
}

void DockingPaneManagerCtrl::AlignAfterResize()
{
    DockingPane* pane = FindPane(kComplexPane);
    const Wnd* site = GetSite();
    if (!pane || !site || site->GetClientRect().IsRectEmpty())
        return;
    // Both tables show the same height: the upper one holds the current-value row too.
    const IOrdersSheetTableContainer* upper = m_owner.GetUpperPane();
    const int row = upper ? upper->GetCurrentValueRowHeight() : 0;
    const CSize min = pane->GetMinTrackSize();
    const CSize max = pane->GetMaxTrackSize();
    // The fraction is cut off: a client height of 601 with a 20 pixel row gives 322.
    FixPaneSize(kComplexPane, {GetPaneRect(kComplexPane).Width(), static_cast<int>(0.5 * ClientHeight() + row + 2)});
    RestoreLimits(kComplexPane, min, max);
    AlignRightColumn(kComplexPane);
}

void DockingPaneManagerCtrl::ShowChartPane()
{
    DockingPane* pane = FindPane(kChartPane);
    if (!pane)
        return;
    const CSize min = pane->GetMinTrackSize();
    const CSize max = pane->GetMaxTrackSize();
    const bool shown = m_owner.GetSettings().chartVisibility;
    FixPaneSize(kChartPane, {max.cx, shown ? m_owner.GetChartHeight() : 0});
    // A maximal height of 0 holds a hidden chart closed; a shown one may grow freely again.
    RestoreLimits(kChartPane, min, {max.cx, shown ? DockingPaneNode::kUnlimited : 0});
    if (m_owner.GetSettings().ordersWndVisibility)
        AlignRightColumn(kComplexPane);
}

void DockingPaneManagerCtrl::TrackSplitterAction(int action)
{
    if (!GetSite())
        return;
    if (action == kActionSplitterTracking) {
        // Starts can repeat within one drag, so they are counted: two starts need two ends before
        // the panes are aligned.
        if (m_trackedPane != -1) {
            ++m_actionCount;
            return;
        }
        const DockingPane* pane = FindPaneUnderCursor();
        if (!pane)
            return;
        m_trackedPane = pane->GetID();
        // An alignment during a drag, such as after a resize, clears the tracked pane but not the
        // count; a later start then finds the pane again without counting twice.
        if (m_actionCount == 0)
            m_actionCount = 1;
    } else if (action == kActionSplitterTracked) {
        // An end without a start never drives the count below zero, or
        // every later drag would be left unaligned.
        if (m_actionCount == 0)
            return;
        if (--m_actionCount == 0 && m_trackedPane != -1)
            AlignRightColumn(m_trackedPane);
    }
}

DockingPane* DockingPaneManagerCtrl::FindPaneUnderCursor(CPoint screenPoint) const
{
    for (DockingPane* pane : GetPaneList()) {
        const Wnd* window = pane->GetAttachedWindow();
        if (!window)
            continue;
        CRect rect = window->GetWindowRect();
        // Moves the hit area down so that a cursor on the splitter just below a pane finds that
        // pane, not the one beneath. With a pane ending at 300, points down to 304 still belong to
        // it.
        rect.top += 5;
        rect.bottom += 5;
        if (rect.PtInRect(screenPoint))
            return pane;
    }
    return nullptr;
}

DockingPane* DockingPaneManagerCtrl::FindPaneUnderCursor() const
{
    return FindPaneUnderCursor(InputState::GetCursorPos());
}

void DockingPaneManagerCtrl::RepaintSplitters()
{
    // Handles are never removed from the list, so each is looked up again and those without a
    // window are skipped.
    for (WndHandle handle : m_splitters)
        if (Wnd* splitter = Wnd::FromHandle(handle))
            splitter->Invalidate();
}

void DockingPaneManagerCtrl::StartRelayoutTimer()
{
    if (Wnd* site = GetSite())
        site->SetTimer(kRelayoutTimer, kRelayoutPeriodMs);
}

bool DockingPaneManagerCtrl::OnTimer(unsigned id)
{
    if (id != kRelayoutTimer)
        return false;
    Wnd* site = GetSite();
    // While the window is hidden the timer waits for it.
    if (site && site->IsWindowVisible()) {
        // Makes the repeating timer fire its work once. It is stopped first, so a restart from
        // AfterLayoutTimer would not be cancelled here.
        site->KillTimer(kRelayoutTimer);
        RecalcFrameLayout();
        m_owner.AfterLayoutTimer();
    }
    return true;
}

// Writes straight into `node`; LoadPanePositions looks for these keys under a "PanesPositions"
// child. A pane without a window is stored as 0 by 0.
void DockingPaneManagerCtrl::SavePanePosition(Settings& node, int id) const
{
    const CRect rect = GetPaneRect(id);
    node[PaneKey(L"X", id)] = rect.Width();
    node[PaneKey(L"Y", id)] = rect.Height();
}

void DockingPaneManagerCtrl::SavePanePositionV5(V5Settings& node, int id) const
{
    const CRect rect = GetPaneRect(id);
    node[Narrow(PaneKey(L"X", id))] = rect.Width();
    node[Narrow(PaneKey(L"Y", id))] = rect.Height();
}

void DockingPaneManagerCtrl::LoadPanePositions(const Settings& node)
{
    if (!node.Exists(L"PanesPositions") || !HasAllPanes())
        return;
    const Settings& positions = node[L"PanesPositions"];
    for (int id : {kSummaryPane0, kChartPane, kSummaryPane1}) {
        // A damaged file cannot make a pane larger than a screen.
        const auto read = [&](const wchar_t* axis) {
            const std::wstring key = PaneKey(axis, id);
            return positions.Exists(key) ? std::clamp(static_cast<int>(positions[key]), 0, DockingPaneNode::kUnlimited) : 0;
        };
        SetPaneSizeKeepLimits(id, {read(L"X"), read(L"Y")});
    }
    // Recomputes the right column from the loaded chart height, so the stored heights of 1102 and
    // 1103 last only if the window has no client area yet.
    AlignAfterResize();
}
