/*
 * Builds the inside of one sheet window and keeps it in step with that window's settings. Init
 * installs the docking layout, then creates the two tables, two summaries and chart that fill it;
 * SetDataSets connects the tables to their data, and RefreshFromDataSets carries new rows and sums
 * to the screen. The setters share one pattern: store the value in m_settings, then push it to the
 * panes and, where needed, to the window's width limits. Many methods do nothing while the window
 * or tables are absent, but a mode change needs both tables.
 */
#include "orderssheet/OrdersSheetPaneManager.h"

#include "orderssheet/OSComplexPaneContainer.h"
#include "orderssheet/OrderSheetDlgContainer.h"
#include "orderssheet/OrderSheetTableContainer.h"
#include "orderssheet/OrdersSheetChartContainer.h"
#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersDataProcessThread.h"
#include "orderssheet/OrdersSheetAssetInstance.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/controls/TableCtrl.h"
#include "platform/core/ValmoroException.h"

#include <stdexcept>

namespace {

// A null pointer means toggle. With a current value of true, null gives false, while a pointer to
// true leaves it true.
bool NewValue(const bool* value, bool current)
{
    return value ? *value : !current;
}

} // namespace

// The settings are copied, so the setters change this window's copy. The chart container exists
// from here on, before Init gives it a window, which is why later calls use m_chart without a null
// test.
OrdersSheetPaneManager::OrdersSheetPaneManager(const OrdersSheetSettings& settings)
    : m_docking(*this), m_settings(settings), m_chart(std::make_shared<OrdersSheetChartContainer>())
{
}

OrdersSheetPaneManager::~OrdersSheetPaneManager() = default;

// Visits the upper table first and then the lower, skipping one that does not exist. Calls made
// before the panes are created therefore do nothing.
template <typename Body>
void OrdersSheetPaneManager::ForBothTables(Body body) const
{
    for (IOrdersSheetTableContainer* pane : {m_upper.get(), m_lower.get()})
        if (pane)
            body(*pane);
}

bool OrdersSheetPaneManager::Init(OrderSheetMainDlg* window)
{
    // On this failure m_window stays null, so the methods that test it keep treating the manager
    // as having no window.
    if (!window || !m_docking.InstallDockingPanes(window))
        return false;
    // Must be set before the lines below: GetChartHeight measures this window and
    // CreatePaneContents uses it as the parent.
    m_window = window;
    m_docking.InstallPaintManager(&m_settings);
    const CRect client = window->GetClientRect();
    const int height = client.Height();
    const int width = client.Width();
    const int chart = GetChartHeight();
    // The two summaries share what the chart leaves. In a client area 600 high with the chart
    // shown, the chart takes 180 and each summary 210; with the chart hidden, each gets 300.
    const int halfRight = static_cast<int>((height - chart) * 0.5);
    const int half = static_cast<int>(height * 0.5);
    const int left = width - kSummaryColumnWidth;
    using D = DockingPaneManager::Direction;
    using C = DockingPaneManagerCtrl;
    // The anchor is the fixed point of the layout: the right column is placed to its right and the
    // tables to its left. Each later pane names the one it is placed against, so the order of
    // creation matters.
    DockingPane* anchor = m_docking.CreatePane(C::kAnchorPane, {0, 0, 10, height}, D::Top);
    DockingPane* summary0 = m_docking.CreatePane(C::kSummaryPane0, {0, 0, kSummaryColumnWidth, halfRight}, D::Right, anchor);
    DockingPane* chartPane = m_docking.CreatePane(C::kChartPane, {0, 0, kSummaryColumnWidth, chart}, D::Bottom, summary0);
    m_docking.CreatePane(C::kSummaryPane1, {0, 0, kSummaryColumnWidth, halfRight}, D::Bottom, chartPane);
    DockingPane* complex = m_docking.CreatePane(C::kComplexPane, {0, 0, left, half}, D::Left, anchor);
    m_docking.CreatePane(C::kOrdersPane, {0, 0, left, half}, D::Bottom, complex);
    constexpr unsigned kFixedPane = DockingPane::kNoCloseable | DockingPane::kNoFloatable | DockingPane::kNoCaption;
    // These panes were created just above, so FindPane is used here without the null test made
    // elsewhere.
    for (int id : {C::kComplexPane, C::kOrdersPane, C::kSummaryPane0, C::kSummaryPane1, C::kChartPane})
        m_docking.FindPane(id)->SetOptions(kFixedPane);
    // A maximal width of 0 keeps the anchor from taking horizontal space, while its height stays
    // free.
    anchor->SetMinTrackSize({0, 0});
    anchor->SetMaxTrackSize({0, DockingPaneNode::kUnlimited});
    SetRightColumnTrackSize();
    // The layout is recalculated even when some contents could not be made. Init then returns
    // false, but the window and the panes stay set.
    const bool created = CreatePaneContents();
    m_docking.RecalcFrameLayout();
    return created;
}

// Equal minimal and maximal widths pin the right column, while the heights stay free.
void OrdersSheetPaneManager::SetRightColumnTrackSize()
{
    for (int id : {DockingPaneManagerCtrl::kSummaryPane0, DockingPaneManagerCtrl::kSummaryPane1,
                   DockingPaneManagerCtrl::kChartPane})
        if (DockingPane* pane = m_docking.FindPane(id)) {
            pane->SetMinTrackSize({kSummaryColumnWidth, 0});
            pane->SetMaxTrackSize({kSummaryColumnWidth, DockingPaneNode::kUnlimited});
        }
}

// One failed pane does not stop the others: each creation is attempted, and a failure is only
// remembered in the result.
bool OrdersSheetPaneManager::CreatePaneContents()
{
    using C = DockingPaneManagerCtrl;
    bool created = true;
    const auto attach = [this](int id, Wnd* window) {
        if (DockingPane* pane = m_docking.FindPane(id))
            pane->Attach(window);
    };
    if (m_docking.FindPane(C::kComplexPane)) {
        m_upper = std::make_shared<OSComplexPaneContainer>(this);
        created &= m_upper->CreateInPane(m_window);
        attach(C::kComplexPane, m_upper->GetContentWindow());
    }
    if (m_docking.FindPane(C::kOrdersPane)) {
        m_lower = std::make_shared<OrderSheetTableContainer>(this);
        created &= m_lower->CreateInPane(m_window);
        attach(C::kOrdersPane, m_lower->GetContentWindow());
    }
    for (int side : {0, 1}) {
        const int id = side == 0 ? C::kSummaryPane0 : C::kSummaryPane1;
        if (!m_docking.FindPane(id))
            continue;
        auto summary = std::make_shared<OrderSheetDlgContainer>(side, this);
        if (summary->CreateInParent(*m_window))
            summary->ShowWindow(SW_SHOW);
        else
            created = false;
        attach(id, &summary->GetPaneWindow());
        m_summary[side] = std::move(summary);
    }
    if (m_docking.FindPane(C::kChartPane)) {
        created &= m_chart->CreateInSheet(*m_window);
        attach(C::kChartPane, &m_chart->GetPaneWindow());
        m_chart->SetSettings(&m_settings);
    }
    return created;
}

// ---- IOrdersSheetPaneOwner --------------------------------------------------

StyleOrdersSheet* OrdersSheetPaneManager::GetSheetStyle()
{
    // Null when the style is of another class, so callers must test the result.
    return dynamic_cast<StyleOrdersSheet*>(m_settings.GetStyleOrDefault().get());
}

Wnd* OrdersSheetPaneManager::GetSheetWindow()
{
    return m_window;
}

bool OrdersSheetPaneManager::HasInstrument() const
{
    return m_window && m_window->HasInstrument();
}

bool OrdersSheetPaneManager::IsSheetWindowActive() const
{
    return m_window && m_window->IsActiveSheet();
}

void OrdersSheetPaneManager::StartInstrumentDrag()
{
    if (m_window)
        m_window->StartInstrumentDrag(nullptr);
}

void OrdersSheetPaneManager::StartCellDrag(const DDBaseDataObject& cell)
{
    // The same window method serves both drags: a cell is passed by address here, while
    // StartInstrumentDrag passes null.
    if (m_window)
        m_window->StartInstrumentDrag(&cell);
}

int OrdersSheetPaneManager::GetWindowWidth() const
{
    return m_window ? m_window->GetWindowRect().Width() : 0;
}

// ---- the settings' setters --------------------------------------------------

void OrdersSheetPaneManager::SetMode(const int* mode)
{
    const int current = m_settings.GetTableSettings().GetMode();
    // Null switches between the two modes: 1 becomes 2, and any other current value becomes 1.
    ChangeMode(mode ? *mode : (current == 1 ? 2 : 1));
}

void OrdersSheetPaneManager::SetChartVisibility(const bool* visible)
{
    // GetChartHeight reads this field, so it has to be stored before the chart pane is shown or
    // hidden.
    m_settings.chartVisibility = NewValue(visible, m_settings.chartVisibility);
    m_docking.ShowChartPane();
}

void OrdersSheetPaneManager::SetColumnsLock(const bool* locked)
{
    m_settings.columnsLock = NewValue(locked, m_settings.columnsLock);
    ForBothTables([&](IOrdersSheetTableContainer& pane) { pane.LockColumns(m_settings.columnsLock); });
    RecomputeMinimalWidth();
}

void OrdersSheetPaneManager::SetSummWndVisibility(const bool* visible)
{
    // The upper table speaks for both. The lock is lifted while the widths change and put back at
    // the end only if it held before.
    const bool wasLocked = m_upper && m_upper->AreColumnsLocked();
    if (wasLocked)
        ForBothTables([](IOrdersSheetTableContainer& pane) { pane.LockColumns(false); });
    m_settings.summWndVisibility = NewValue(visible, m_settings.summWndVisibility);
    // The limits come before the resize below, because the old ones could stop the window from
    // reaching its new width.
    RecomputeMinimalWidth();
    RecomputeMaximalWidth();
    SetSummaryColumnShown(m_settings.summWndVisibility, visible == nullptr);
    if (wasLocked)
        ForBothTables([](IOrdersSheetTableContainer& pane) { pane.LockColumns(true); });
    // Stored last, once the window has its new width and the lock is back.
    if (m_upper)
        m_upper->StoreColumnWidths();
}

// A width of 0 for both limits collapses the three right-hand panes, and kSummaryColumnWidth for
// both pins them open. When toggled, the window grows or shrinks by the same amount, leaving the
// tables' share of the width unchanged.
void OrdersSheetPaneManager::SetSummaryColumnShown(bool shown, bool toggled)
{
    const int width = shown ? kSummaryColumnWidth : 0;
    for (int id : {DockingPaneManagerCtrl::kSummaryPane0, DockingPaneManagerCtrl::kSummaryPane1,
                   DockingPaneManagerCtrl::kChartPane})
        if (DockingPane* pane = m_docking.FindPane(id)) {
            pane->SetMinTrackSize({width, 0});
            pane->SetMaxTrackSize({width, DockingPaneNode::kUnlimited});
        }
    // Only a toggle from the ribbon changes the window; a loaded window
    // keeps the width it was saved with.
    if (toggled && m_window)
        MoveRightEdge(GetWindowWidth() + (shown ? kSummaryColumnWidth : -kSummaryColumnWidth), false);
    m_docking.RecalcFrameLayout();
}

void OrdersSheetPaneManager::SetRowCurrValueVisibility(const bool* visible)
{
    m_settings.rowCurrValueVisibility = NewValue(visible, m_settings.rowCurrValueVisibility);
    if (m_upper)
        m_upper->UpdateHeightsAndRedraw();
}

void OrdersSheetPaneManager::SetOrdersWndVisibility(const bool* visible)
{
    m_settings.ordersWndVisibility = NewValue(visible, m_settings.ordersWndVisibility);
    // Both limits depend on the flag just stored, and ShowOrdersWnd relies on them when it moves
    // the window edge.
    RecomputeMinimalWidth();
    RecomputeMaximalWidth();
    ShowOrdersWnd();
}

void OrdersSheetPaneManager::ShowOrdersWnd()
{
    if (!m_window)
        VALMORO_THROW_INVALID_STATE(L"Valmoro 4", L"OrdersSheetPaneManager::ShowOrdersWnd");
    DockingPane* pane = m_docking.FindPane(DockingPaneManagerCtrl::kComplexPane);
    if (!pane)
        return;
    const int height = m_window->GetClientRect().Height();
    if (!m_settings.ordersWndVisibility) {
        // Hiding saves the window width and the upper table's share of the height. With a window
        // 900 wide, a client height of 600 and an upper pane of 300, it keeps 900 and 0.5. Showing
        // the tables again brings back 900 and gives that pane 300 of an unchanged height.
        m_widthBeforeHidingOrders = GetWindowWidth();
        m_ordersHeightRatio =
            height > 0 ? static_cast<float>(m_docking.GetPaneRect(DockingPaneManagerCtrl::kComplexPane).Height()) /
                             static_cast<float>(height)
                       : 0.0F;
        pane->SetMaxTrackSize({0, 0});
        // The false keeps the summary column from widening the window as well, since the edge is
        // set just below.
        if (m_settings.summWndVisibility)
            SetSummaryColumnShown(true, false);
        // The width limits hold the window at its minimal width.
        MoveRightEdge(0, true);
    } else {
        // The zero limit set on hiding must be lifted before the pane can take a size again.
        pane->SetMaxTrackSize({DockingPaneNode::kUnlimited, DockingPaneNode::kUnlimited});
        // A value of -1 means there is no saved width, as when the tables are shown without having
        // been hidden. The window then keeps the width it has.
        if (m_widthBeforeHidingOrders != -1) {
            MoveRightEdge(m_widthBeforeHidingOrders, true);
            m_docking.SetPaneSizeKeepLimits(
                DockingPaneManagerCtrl::kComplexPane,
                {m_widthBeforeHidingOrders - kSummaryColumnWidth, static_cast<int>(height * m_ordersHeightRatio)});
        }
        // Clearing the saved values makes a second show without a hide leave the window width
        // alone.
        m_ordersHeightRatio = 0.0F;
        m_widthBeforeHidingOrders = -1;
    }
    m_docking.RecalcFrameLayout();
}

void OrdersSheetPaneManager::SetVScrollVisibility(const bool* visible)
{
    m_settings.vScrollVisibility = NewValue(visible, m_settings.vScrollVisibility);
    // Without an instrument the scrollbars stay hidden whatever the setting says; the setting
    // itself is still stored.
    const bool hide = !HasInstrument() || !m_settings.vScrollVisibility;
    ForBothTables([hide](IOrdersSheetTableContainer& pane) { pane.HideScrollbar(hide); });
}

void OrdersSheetPaneManager::SetCursorVisibility(const bool* visible)
{
    m_settings.cursorVisibility = NewValue(visible, m_settings.cursorVisibility);
    ForBothTables([](IOrdersSheetTableContainer& pane) { pane.Redraw(false); });
}

void OrdersSheetPaneManager::SetRealBorder(int kind, float value)
{
    m_settings.border.kind = kind;
    // The range test is negated so that NaN is refused too, since every comparison with NaN is
    // false. Both 0 and 1 are accepted.
    if (!(value >= 0.0F && value <= 1.0F))
        throw std::invalid_argument("OrdersSheetPaneManager::SetRealBorder: value outside 0 to 1");
    m_settings.border.fraction = value;
    // The instance takes the new band and recomputes at its next cycle.
    if (m_window && m_window->GetAssetInstance())
        m_window->GetAssetInstance()->UpdateWindowBorder(m_window);
}

void OrdersSheetPaneManager::MoveColumn(int from, int to)
{
    // Without an upper table the count is 0, so every move is refused. With 10 columns the valid
    // positions are 0 to 9.
    const int count = m_upper ? m_upper->GetColumnCount() : 0;
    if (from < 0 || to < 0 || from >= count || to >= count)
        return;
    // The tables are rebuilt only when the settings report that the move took place.
    if (m_settings.GetTableSettings().MoveColumn(from, to))
        RebuildTables();
}

void OrdersSheetPaneManager::SetColumnVisibility(int position, bool visible)
{
    OrdersSheetTableSettings& table = m_settings.GetTableSettings();
    const int mode = table.GetMode();
    // Positions count the display columns of the current mode, so the same number can mean another
    // column in the other mode.
    if (position < 0 || position >= table.GetDisplayColumnCount(mode))
        return;
    table.GetColumnAt(mode, position).SetVisible(visible);
    const bool locked = m_upper && m_upper->AreColumnsLocked();
    const int width = m_upper ? static_cast<int>(m_upper->GetColumnRealWidth(position)) : 0;
    // The old minimum could stop the window from narrowing when a column is hidden. It is dropped
    // to 1 here, and RecomputeMinimalWidth sets the real one at the end.
    if (m_window)
        m_window->SetMinWidth(1);
    ForBothTables([](IOrdersSheetTableContainer& pane) { pane.LockColumns(false); });
    // With locked columns the window absorbs the change: hiding a column 60 wide in a window of
    // 800 asks for 740, and showing it asks for 60 more.
    if (m_settings.columnsLock && m_window)
        WidenWindowBy(visible ? width : -width);
    ForBothTables([&](IOrdersSheetTableContainer& pane) {
        pane.ShowColumn(position, visible);
        // Puts back the lock state read from the upper table before both tables were unlocked.
        pane.LockColumns(locked);
        pane.Redraw(false);
    });
    RecomputeMinimalWidth();
}

// ---- modes, widths, layout --------------------------------------------------

void OrdersSheetPaneManager::ChangeMode(int mode)
{
    // Mode 0 means keep the current mode but rebuild the tables, which is how SetDataSets uses it.
    // The current mode passed again has the same effect.
    if (!m_upper || !m_lower)
        throw std::invalid_argument("OrdersSheetPaneManager::ChangeMode: no table panes");
    OrdersSheetTableSettings& table = m_settings.GetTableSettings();
    // Has to run before SetMode, because it files the window width under the mode found in the
    // settings. Afterwards the old mode's width would be saved as the new one's.
    RememberWidthForMode();
    const bool changed = mode != 0 && mode != table.GetMode();
    if (changed)
        table.SetMode(mode);
    RequestRecompute();
    ForBothTables([](IOrdersSheetTableContainer& pane) { pane.Rebuild(nullptr); });
    // A real change brings back the width last used in the new mode; otherwise the width stays and
    // only a relayout is scheduled.
    if (changed)
        RestoreWidthForMode();
    else
        m_docking.StartRelayoutTimer();
    UpdateWindowCaption();
}

void OrdersSheetPaneManager::RequestRecompute()
{
    if (m_window && m_window->GetAssetInstance())
        m_window->GetAssetInstance()->RequestRecompute();
}

void OrdersSheetPaneManager::RememberWidthForMode()
{
    if (!m_window)
        return;
    const int mode = m_settings.GetTableSettings().GetMode();
    if (mode == OrdersSheetTableSettings::kOrdersMode)
        m_widthMode1 = GetWindowWidth();
    else if (mode == OrdersSheetTableSettings::kOffersMode)
        m_widthMode2 = GetWindowWidth();
}

// Each mode has its own width. Leaving mode 1 at 900 and later returning from a mode 2 window of
// 700 gives 900 again. A value of -1 means there is nothing to restore.
void OrdersSheetPaneManager::RestoreWidthForMode()
{
    const int mode = m_settings.GetTableSettings().GetMode();
    const int width = mode == OrdersSheetTableSettings::kOrdersMode   ? m_widthMode1
                      : mode == OrdersSheetTableSettings::kOffersMode ? m_widthMode2
                                                                      : -1;
    if (width != -1 && m_window)
        MoveRightEdge(width, false);
}

void OrdersSheetPaneManager::UpdateWindowCaption()
{
    if (m_window)
        m_window->UpdateCaption(m_settings.GetTableSettings().GetMode(), false);
}

void OrdersSheetPaneManager::RecomputeMinimalWidth()
{
    if (!m_window)
        return;
    const int orders = m_settings.ordersWndVisibility && m_upper ? m_upper->GetMinWidthVisibleColumns() : 0;
    // With the tables hidden the summary part counts even if its own setting is off, so hiding
    // both does not bring the minimum down to 0.
    const int summary = !m_settings.ordersWndVisibility || m_settings.summWndVisibility ? kNarrowWidth : 0;
    m_window->SetMinWidth(orders + summary);
}

void OrdersSheetPaneManager::RecomputeMaximalWidth()
{
    // With the tables hidden this equals the minimum from RecomputeMinimalWidth, which pins the
    // window to one width.
    if (m_window)
        m_window->SetMaxWidth(m_settings.ordersWndVisibility ? OrderSheetMainDlg::kMaximalWidth : kNarrowWidth);
}

// A negative delta narrows the window.
void OrdersSheetPaneManager::WidenWindowBy(int delta)
{
    if (!m_window)
        throw std::invalid_argument("OrdersSheetPaneManager::WidenWindowBy: no window");
    MoveRightEdge(GetWindowWidth() + delta, true);
}

void OrdersSheetPaneManager::SetWindowWidth(int width)
{
    if (!m_window)
        throw std::invalid_argument("OrdersSheetPaneManager::SetWindowWidth: no window");
    MoveRightEdge(width, true);
}

// Does not test m_window, so each caller must have done so. The width is a request that the
// window's limits may hold back.
void OrdersSheetPaneManager::MoveRightEdge(int width, bool startTimer)
{
    m_window->SetWidth(width);
    if (startTimer)
        m_docking.StartRelayoutTimer();
}

int OrdersSheetPaneManager::GetChartHeight() const
{
    // The fraction is cut off: a client height of 605 gives 181. A hidden chart or a missing
    // window gives 0, which leaves the whole column to the summaries.
    return m_settings.chartVisibility && m_window ? static_cast<int>(0.3 * m_window->GetClientRect().Height()) : 0;
}

void OrdersSheetPaneManager::LayoutPanes(int width, int height)
{
    m_docking.RecalcLayout({0, 0, width, height});
}

void OrdersSheetPaneManager::AfterLayoutTimer()
{
    // Alignment comes first, so the column widths stored below are those of the settled layout.
    m_docking.AlignAfterResize();
    if (m_upper) {
        m_upper->ResetHandler();
        m_upper->StoreColumnWidths();
    }
    if (m_lower)
        m_lower->ResetHandler();
}

void OrdersSheetPaneManager::RebuildTables()
{
    // The columns may stand elsewhere: what they need is measured anew.
    m_columnNeeds.Reset();
    ForBothTables([](IOrdersSheetTableContainer& pane) { pane.Rebuild(nullptr); });
    if (m_upper) {
        m_upper->FitWindowToColumns();
        m_upper->UpdateRowHeights();
    }
    // Redrawn last, after the window width and the row heights have been adapted to the rebuilt
    // columns.
    ForBothTables([](IOrdersSheetTableContainer& pane) { pane.Redraw(false); });
}

// ---- data -------------------------------------------------------------------

void OrdersSheetPaneManager::SetDataSets(TableDataSetOrdersSheet* upper, TableDataSetOrdersSheet* lower)
{
    // Returning here also keeps ChangeMode below from throwing for missing tables.
    if (!m_upper || !m_lower)
        return;
    m_upper->SetDataSet(upper);
    m_lower->SetDataSet(lower);
    // Each table is told of the other, and both links are raw pointers into containers this
    // manager holds.
    m_upper->SetPartnerContainer(m_lower.get());
    m_lower->SetPartnerContainer(m_upper.get());
    m_chart->SetSettings(&m_settings);
    ChangeMode(0);
}

void OrdersSheetPaneManager::ApplySettings()
{
    // Copies: each setter stores what it is given.
    const OrdersSheetSettings s = m_settings;
    // Every setter below receives an address and never null, so nothing is toggled and the summary
    // column does not change the window's width. SetMode needs both tables and throws without
    // them.
    const int mode = s.GetTableSettings().GetMode();
    SetVScrollVisibility(&s.vScrollVisibility);
    SetMode(&mode);
    SetSummWndVisibility(&s.summWndVisibility);
    SetChartVisibility(&s.chartVisibility);
    SetRowCurrValueVisibility(&s.rowCurrValueVisibility);
    SetOrdersWndVisibility(&s.ordersWndVisibility);
    SetColumnsLock(&s.columnsLock);
    SetCursorVisibility(&s.cursorVisibility);
}

// The third value of the result names the table: 0 for the upper, 1 for the lower. The upper one
// wins if both report a cell. Counting from the end applies only to it: with 20 rows, row 18 is
// returned as 2. A hidden cursor or a missing table gives a default FocusedCell.
OrdersSheetPaneManager::FocusedCell OrdersSheetPaneManager::GetFocusedCell(bool countFromEnd) const
{
    FocusedCell cell;
    if (!m_settings.cursorVisibility || !m_upper || !m_lower)
        return cell;
    int column = -1;
    int row = -1;
    m_upper->GetFocusedCell(column, row, nullptr);
    if (row >= 0 && column >= 0)
        return {countFromEnd ? m_upper->GetRowCount() - row : row, column, 0};
    m_lower->GetFocusedCell(column, row, nullptr);
    if (row >= 0 && column >= 0)
        return {row, column, 1};
    return cell;
}

void OrdersSheetPaneManager::RedrawAllPanes()
{
    // The styles may have changed: the columns measure their numbers anew.
    m_columnNeeds.Clear();
    ForBothTables([](IOrdersSheetTableContainer& pane) { pane.UpdateHeightsAndRedraw(); });
    for (const auto& summary : m_summary)
        if (summary)
            summary->RedrawSummary();
    m_chart->RedrawChart();
    m_docking.RepaintSplitters();
}

void OrdersSheetPaneManager::UpdateRowHeights()
{
    m_columnNeeds.Clear();
    ForBothTables([](IOrdersSheetTableContainer& pane) { pane.UpdateRowHeights(); });
}

void OrdersSheetPaneManager::UpdateSummaries()
{
    if (!m_upper || !m_lower)
        return;
    // Each side is read once, so its summary pane and the chart show the same values within one
    // update.
    const TableDataSetOrdersSheet::SummaryValues sell = m_upper->GetSummaryValues();
    const TableDataSetOrdersSheet::SummaryValues buy = m_lower->GetSummaryValues();
    for (int part : {2, 1}) {
        if (m_summary[0])
            m_summary[0]->UpdateSummary(part, sell);
        if (m_summary[1])
            m_summary[1]->UpdateSummary(part, buy);
    }
    m_chart->SetSummaryValues(sell, buy);
}

void OrdersSheetPaneManager::RefreshFromDataSets()
{
    ForBothTables([](IOrdersSheetTableContainer& pane) { pane.RefreshRows(); });
    UpdateSummaries();
    // Comes after the rows are refreshed, because the minimum depends on what the visible columns
    // of the upper table need.
    RecomputeMinimalWidth();
}

void OrdersSheetPaneManager::SetAlertArgumentToTables(const std::shared_ptr<AlertExprArgList>& argument)
{
    ForBothTables([&](IOrdersSheetTableContainer& pane) { pane.SetAlertArgument(argument); });
}

void OrdersSheetPaneManager::InstallContextMenu(const std::shared_ptr<ITableContextMenu>& menu)
{
    ForBothTables([&](IOrdersSheetTableContainer& pane) {
        // A container may have no table control, and it is then skipped. The tables that have one
        // share a single menu object.
        if (TableCtrl* table = pane.GetTableCtrl())
            table->SetContextMenuHandler(menu);
    });
}
