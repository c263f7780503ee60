/*
 * Runs the alerts manager window: a painted caption with a close box above a tab control that
 * holds the history grid and the defined alerts grid. The module owns the grid models; OnCreate
 * ties them to the tables through the two handlers. Changes only mark a handler, and the redraw
 * timer paints marked tables and keeps the ribbon tab's caption in step with the selected alert.
 * Show starts and stops the timers, so a hidden window does no periodic work. Destruction goes
 * through OnDestroy and PostNcDestroy, which hold a reference to the window between them.
 */
#include "alerts/AlertsInfoDlg.h"

#include "alerts/AlertModule.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/kit/MenuCaption.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/UniqueMessage.h"
#include "platform/v5/V5Settings.h"
#include "ribbon/RibbonAlertsTabs.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <algorithm>

namespace {

constexpr unsigned kDefinedTableId = 1;
constexpr unsigned kHistoryTableId = 2;
constexpr unsigned kRedrawPeriodMs = 100;
constexpr unsigned kHistoryPeriodMs = 1500;
constexpr std::size_t kShortestCaption = 6;
const CRect kFirstPlace{20, 20, 20 + 420, 20 + 280};
constexpr COLORREF kCaptionBack = RGB(62, 84, 116);
constexpr COLORREF kCaptionText = RGB(255, 255, 255);

IAppMediator* Mediator()
{
    return PluginBase::GetAppMediator();
}

// The main frame offers or withdraws the window's context tab at once.
void PostRibbonUpdate(Wnd& window)
{
    static const UniqueMessage message(L"PulpitFrame_UpdateRibbon_message");
    // Posted rather than sent, so the frame handles it after the current tab change has returned.
    // A window that is its own top-level parent has no frame to tell.
    if (Wnd* frame = window.GetTopLevelParent(); frame && frame != &window)
        frame->PostMessage(message, 0, 0);
}

const wchar_t* ColumnsNode(bool history)
{
    return history ? L"GenAlertsColumns" : L"DefAlertsColumns";
}

} // namespace

// Pages are told apart by pointer because their order in the control is the reverse of the tab
// numbers: history is page 0 but kHistoryTab is 1. The number is set before the base class
// switches, so code asking for the active tab during the switch gets the new one.
void TabCtrlEx::ActivateView(Wnd* page)
{
    if (page == &m_owner.GetDefinedTable())
        m_owner.SetActiveTab(AlertsInfoDlg::kDefinedTab);
    else if (page == &m_owner.GetHistoryTable())
        m_owner.SetActiveTab(AlertsInfoDlg::kHistoryTab);
    TabCtrl::ActivateView(page);
}

void TabCtrlEx::OnSelChange()
{
    m_owner.UpdateRibbonCaption();
    PostRibbonUpdate(m_owner);
}

AlertsInfoDlg::AlertsInfoDlg(AlertModule& module)
    : m_module(module), m_definedHandler(*this, module.GetAlertsListGrid()),
      m_historyHandler(*this, module.GetAlertsHistory())
{
    m_normalFont.faceName = L"Tahoma";
    m_normalFont.height = -12;
    m_highlightFont = m_normalFont;
    m_highlightFont.weight = Font::Bold;
}

AlertsInfoDlg::~AlertsInfoDlg()
{
    // The weak reference has expired by now, so OnDestroy's lock() yields null and PostNcDestroy
    // has nothing to release: the object is not deleted a second time.
    if (HasWindow())
        DestroyWindow();
}

bool AlertsInfoDlg::CreateIn(Wnd* parent)
{
    const unsigned style = (parent ? WS_CHILD : WS_POPUP | WS_CAPTION) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return Create(GetWindowName(), style, kFirstPlace, parent);
}

int AlertsInfoDlg::OnCreate()
{
    // The tab control comes first because it is the parent of both tables. Returning -1 makes the
    // window's creation fail.
    if (!m_tabs.Create(L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, {}, this, 972) ||
        !m_definedTable.Create(kDefinedTableId, &m_tabs, true) || !m_historyTable.Create(kHistoryTableId, &m_tabs, true))
        return -1;
    m_historyTable.SetTableHandler(&m_historyHandler);
    m_definedTable.SetTableHandler(&m_definedHandler);
    m_historyHandler.SetTable(&m_historyTable);
    m_definedHandler.SetTable(&m_definedTable);
    m_module.GetAlertsListGrid().SetAndInitGridView(&m_definedTable);
    m_module.GetAlertsHistory().SetAndInitGridView(&m_historyTable);
    m_module.RefreshCloudAlerts();
    m_definedTable.LockColumns(false);
    m_historyTable.LockColumns(false);
    m_tabs.AddPage(L"Wygenerowane", &m_historyTable);
    m_tabs.AddPage(L"Zdefiniowane", &m_definedTable);
    // The tabs were created with an empty rectangle and get their first real size here.
    OnSize(0, GetClientRect().Width(), GetClientRect().Height());
    // Page 1 is "Zdefiniowane", the second page added.
    m_tabs.SetCurSel(1);
    return 0;
}

void AlertsInfoDlg::OnDestroy()
{
    KillTimer(kRedrawTimer);
    KillTimer(kHistoryTimer);
    // The module forgets the window and detaches its grid models.
    m_keepAlive = weak_from_this().lock();
    // May drop the last outside reference; m_keepAlive, taken just before, carries the object
    // through the rest of the destruction.
    m_module.ReleaseAlertsInfoDlg();
    if (IAppMediator* mediator = Mediator())
        mediator->SetModuleWndActive(this, false, false);
    Wnd::OnDestroy();
}

// Moving the reference into a local empties the member first, so the object is released at the
// closing brace, after the last use of its members.
void AlertsInfoDlg::PostNcDestroy()
{
    // Last: this may delete the window.
    std::shared_ptr<AlertsInfoDlg> self = std::move(m_keepAlive);
}

void AlertsInfoDlg::OnSize(unsigned /*type*/, int cx, int cy)
{
    // A size can arrive before the tabs exist. A client height of 15 gives the tabs 0, not -5.
    if (m_tabs.GetSafeHwnd() != WndHandle{})
        m_tabs.MoveWindow(0, kCaptionHeight, cx, std::max(0, cy - kCaptionHeight), true);
}

CRect AlertsInfoDlg::CloseBoxRect() const
{
    // A square at the right end of the caption: for a client width of 420 it spans 400 to 420
    // across and 0 to 20 down.
    const CRect client = GetClientRect();
    return {client.right - kCaptionHeight, 0, client.right, kCaptionHeight};
}

void AlertsInfoDlg::OnPaint(Graphics& dc)
{
    const CRect client = GetClientRect();
    dc.FillSolidRect({0, 0, client.right, kCaptionHeight}, kCaptionBack);
    dc.SetBkMode(Graphics::BkMode::Transparent);
    dc.SetTextColor(kCaptionText);
    dc.SetFont(m_highlightFont);
    CRect title{6, 0, client.right - kCaptionHeight, kCaptionHeight};
    dc.DrawText(GetWindowName(), title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    CRect close = CloseBoxRect();
    dc.DrawText(L"×", close, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void AlertsInfoDlg::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    if (CloseBoxRect().PtInRect(point))
        Show(false);
}

void AlertsInfoDlg::OnClose()
{
    Show(false);
}

bool AlertsInfoDlg::PreTranslateMessage(Msg& message)
{
    // The click also goes on to its own target through the base call; activating the window does
    // not consume it.
    if (message.message == WM_LBUTTONDOWN)
        ForceActivate();
    return Wnd::PreTranslateMessage(message);
}

void AlertsInfoDlg::ForceActivate()
{
    if (IAppMediator* mediator = Mediator())
        mediator->SetModuleWndActive(this, true, false);
    m_definedHandler.SetFocused(true);
    m_historyHandler.SetFocused(true);
    // Only the defined grid is marked; the history grid is redrawn by its own timer in any case.
    m_definedHandler.SetNeedsRedraw();
}

void AlertsInfoDlg::Show(bool show)
{
    if (!HasWindow())
        return;
    if (!show) {
        ShowWindow(SW_HIDE);
        // Marks set while hidden stay set, as no timer clears them.
        KillTimer(kRedrawTimer);
        KillTimer(kHistoryTimer);
        if (IAppMediator* mediator = Mediator())
            mediator->SetModuleWndActive(this, false, false);
        return;
    }
    // Setting a timer that already runs replaces it, so showing a visible window again does not
    // double the ticks.
    SetTimer(kRedrawTimer, kRedrawPeriodMs);
    SetTimer(kHistoryTimer, kHistoryPeriodMs);
    // A minimised manager opens again, in front of the others.
    if (IsIconic() && GetFrame())
        SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    else
        ShowWindow(SW_SHOW);
    BringWindowToTop();
    // Marking paints nothing yet; the next redraw tick, about 100 ms later, does.
    m_definedHandler.SetNeedsRedraw();
    m_historyHandler.SetNeedsRedraw();
    ForceActivate();
}

void AlertsInfoDlg::OnTimer(unsigned id)
{
    if (id == kRedrawTimer) {
        // Both grids draw their rows in the default table style.
        if (m_definedHandler.RowHeightsChanged()) {
            m_definedHandler.SetNeedsRedraw();
            m_historyHandler.SetNeedsRedraw();
        }
        for (auto [handler, table] : {std::pair<AlertsInfoGridHandlerBase*, TableCtrl*>{&m_definedHandler, &m_definedTable},
                                      {&m_historyHandler, &m_historyTable}}) {
            // Marks set between two ticks cost one redraw: ten changes within 100 ms draw the
            // table once.
            if (handler->NeedsRedraw()) {
                table->Redraw();
                handler->ClearNeedsRedraw();
            }
        }
        // Rows come and go (a deleted alert, the service's list): the tab
        // names the alert now selected, not one that is gone.
        UpdateAlertsTabCaption();
    } else if (id == kHistoryTimer) {
        // The time column and the highlight of new lines move on.
        m_historyTable.Redraw();
        // The table was just drawn, so the next redraw tick need not repeat it.
        m_historyHandler.ClearNeedsRedraw();
    }
}

IGenericModule* AlertsInfoDlg::GetModule() const
{
    return &m_module;
}

int AlertsInfoDlg::GetSelectedAlertRow() const
{
    return const_cast<DefinedAlertsGridHandler&>(m_definedHandler).GetCurrentRow();
}

std::wstring AlertsInfoDlg::GetSelectedDefinedAlertName() const
{
    // The name is empty on the history page, before a page was activated and when no row is found,
    // which gives the tab its plain "Alerty" caption.
    if (m_activeTab != kDefinedTab)
        return {};
    const auto row = m_module.GetAlertsListGrid().GetRow(GetSelectedAlertRow());
    return row ? row->GetCellText(0) : std::wstring();
}

std::wstring AlertsInfoDlg::TabCaptionFor(const std::wstring& name)
{
    if (name.empty())
        return L"Alerty";
    // A name is the user's text: an "&" in it marks no access key.
    std::wstring caption = MenuCaption::Literal(name);
    // Measured after Literal, so whatever it adds counts towards the six: "Ropa" gets two blanks,
    // "Srebro" none.
    if (caption.size() < kShortestCaption)
        caption.resize(kShortestCaption, L' ');
    return caption;
}

void AlertsInfoDlg::UpdateAlertsTabCaption()
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    RibbonTab* tab = factory && factory->GetRibbonBar() ? factory->GetRibbonBar()->FindTab(RibbonAlertsTabs::kTabId)
                                                         : nullptr;
    const std::wstring caption = TabCaptionFor(GetSelectedDefinedAlertName());
    // This runs on each redraw tick, so an unchanged caption must return here, or the ribbon would
    // be repainted about ten times a second.
    if (!tab || tab->GetCaption() == caption)
        return;
    tab->SetCaption(caption);
    factory->GetRibbonBar()->Invalidate(false);
}

std::wstring AlertsInfoDlg::GetRibbonCaptionString() const
{
    // Asking for the caption also refreshes the ribbon tab as a side effect; the returned text
    // itself is fixed.
    const_cast<AlertsInfoDlg*>(this)->UpdateAlertsTabCaption();
    return L"Alerty";
}

void AlertsInfoDlg::UpdateRibbonCaption()
{
    if (IAppMediator* mediator = Mediator())
        mediator->UpdateRibbonCaption();
}

void AlertsInfoDlg::DeleteSelectedAlert()
{
    m_module.DeleteSelectedAlert();
}

void AlertsInfoDlg::EditSelectedAlert()
{
    m_module.EditSelectedAlert();
}

void AlertsInfoDlg::SaveState(Settings& node) const
{
    // Taken in screen coordinates and turned into the parent's, which is what MoveWindow in
    // LoadState expects for a child. Without a parent the screen coordinates stay.
    CRect place = GetWindowRect();
    if (GetParent())
        GetParent()->ScreenToClient(place);
    node[L"WindowRect"] = place;
    node[L"Visible"] = IsWindowVisible();
    node[L"ActiveTab"] = m_activeTab;
    for (const bool history : {true, false}) {
        const TableCtrl& table = history ? m_historyTable : m_definedTable;
        Settings& columns = node[ColumnsNode(history)];
        // Keys count from 1: column 0 is stored as "WidthCol1". LoadState uses the same shift.
        for (int i = 0; i < table.GetColumnCount(); ++i)
            columns[L"WidthCol" + std::to_wstring(i + 1)] = table.GetColumnWidth(i);
    }
}

// Holds less than SaveState: the active tab and column widths, but neither the window's place nor
// its visibility.
void AlertsInfoDlg::SaveV5State(V5Settings& node) const
{
    node["ActiveTab"] = m_activeTab;
    for (const bool history : {true, false}) {
        const TableCtrl& table = history ? m_historyTable : m_definedTable;
        V5Settings& columns = node[history ? "GenAlertsColumns" : "DefAlertsColumns"];
        for (int i = 0; i < table.GetColumnCount(); ++i)
            columns["WidthCol" + std::to_string(i + 1)] = table.GetColumnWidth(i);
    }
}

void AlertsInfoDlg::LoadState(const Settings& node, int /*flag*/)
{
    if (!HasWindow())
        return;
    if (node.Exists(L"WindowRect"))
        MoveWindow(static_cast<CRect>(node[L"WindowRect"]), true);
    // Turns the tab number into a page index: kHistoryTab (1) selects page 0, while a missing or
    // different value selects page 1, the defined alerts.
    m_tabs.SetCurSel(node.Exists(L"ActiveTab") && static_cast<int>(node[L"ActiveTab"]) == kHistoryTab ? 0 : 1);
    for (const bool history : {true, false}) {
        if (!node.Exists(ColumnsNode(history)))
            continue;
        const Settings& columns = node[ColumnsNode(history)];
        TableCtrl& table = history ? m_historyTable : m_definedTable;
        // The table's own column count sets the bounds: surplus saved widths are ignored, and a
        // column without a key keeps its width.
        for (int i = 0; i < table.GetColumnCount(); ++i)
            if (const std::wstring key = L"WidthCol" + std::to_wstring(i + 1); columns.Exists(key))
                table.SetColumnWidth(i, static_cast<int>(columns[key]), false);
    }
    m_definedTable.Invalidate();
    m_historyTable.Invalidate();
    // Comes last, so the window appears with its place, tab and widths already restored. A node
    // without "Visible" shows it.
    Show(!node.Exists(L"Visible") || static_cast<bool>(node[L"Visible"]));
}
