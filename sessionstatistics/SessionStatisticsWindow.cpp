/*
 * Runs the session statistics window: two stacked panes under a drawn caption, sized from their
 * contents. A worker's notice arrives as a posted message, and ApplyViewData then hands the
 * module's latest snapshot to both panes and resizes the window if page heights changed. Style
 * changes go through RecalcLayout, which searches for a font cap with LayOut and passes the width
 * to SizeToPanes; that moves the window and calls ArrangePanes to place the panes. Heights come
 * from the lists pane and the overall painter, so both must be laid out before ContentHeight is
 * asked.
 */
#include "sessionstatistics/SessionStatisticsWindow.h"

#include "sessionstatistics/IOverallWindowStyle.h"
#include "sessionstatistics/SessionStatisticsContextMenu.h"
#include "sessionstatistics/SessionStatisticsModule.h"
#include "sessionstatistics/StatisticsColumnLayout.h"
#include "sessionstatistics/StatisticsStyleParts.h"
#include "platform/core/SessionStatistics.h"
#include "platform/ui/DrawnFontCap.h"
#include "platform/kit/ImageManager.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleEditCentring.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/v5/V5ModuleWindowState.h"
#include "platform/v5/V5Settings.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The position is where a new window starts. The size is provisional, as OnCreate ends by laying
// the window out.
const CRect kFirstPlace{10, 10, 610, 210};
constexpr COLORREF kCaptionBack = RGB(52, 96, 72);
constexpr COLORREF kCaptionText = RGB(255, 255, 255);
// What the lists pane adds to its page: the tab row and the page margins.
constexpr int kListsFrameHeight = TabCtrl::kTabHeight + 2 * SessionStatisticsTabCtrl::kPageMargin;
constexpr int kListsFrameWidth = 2 * SessionStatisticsTabCtrl::kPageMargin;

// May be null, so each caller tests the result before using it.
IAppMediator* Mediator()
{
    return PluginBase::GetAppMediator();
}

} // namespace

// The module is kept by reference and is still called from OnDestroy, so it must outlive the
// window.
SessionStatisticsWindow::SessionStatisticsWindow(SessionStatisticsModule& module,
                                                 SessionStatisticsGridHandlerBase::TickSource ticks)
    : m_module(module), m_lists(module, std::move(ticks)), m_overall(module)
{
}

// Destroys the window here, while this class's overrides still exist; from a base destructor
// OnDestroy would no longer reach them.
SessionStatisticsWindow::~SessionStatisticsWindow()
{
    if (IsWindow(GetSafeHwnd()))
        DestroyWindow();
}

bool SessionStatisticsWindow::CreateIn(Wnd* parent)
{
    // A child inside a panel, a captioned popup without one. WS_VISIBLE is left out, so nothing
    // appears before Show.
    const unsigned style = (parent ? WS_CHILD : WS_POPUP | WS_CAPTION) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return Create(kCaption, style, kFirstPlace, parent);
}

IGenericModule* SessionStatisticsWindow::GetModule() const
{
    return &m_module;
}

int SessionStatisticsWindow::OnCreate()
{
    const unsigned paneStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    // Both panes must exist before the steps below, which set menus on them, show them and measure
    // them; -1 reports the failure.
    if (!m_lists.Create(L"", paneStyle, kFirstPlace, this, kListsPaneId) ||
        !m_overall.Create(L"", paneStyle, kFirstPlace, this, kOverallPaneId))
        return -1;
    m_lists.SetWindow(this);
    m_icon = ImageManager::LoadPng(kWindowImage);
    m_menu = std::make_shared<SessionStatisticsContextMenu>(this);
    m_lists.SetContextMenu(m_menu);
    m_overall.SetContextMenu(m_menu);
    // The worker only posts: the window reads the published data on its own
    // thread. One post at a time, so a busy worker cannot flood the UI thread.
    UILoop* loop = UILoop::Current();
    // The handler gets copies of the loop, the handle and the shared flag instead of `this`, so
    // running it on the worker touches no window member.
    const WndHandle handle = GetSafeHwnd();
    auto posted = m_viewPosted;
    m_module.SetViewChangedHandler([loop, handle, posted] {
        // exchange returns the old value: the first call posts, later ones stop here until
        // WindowProc clears the flag. A failed post clears it at once, otherwise no later snapshot
        // could be announced.
        if (loop && !posted->exchange(true) && !loop->PostMessage(handle, WM_VIEW_CHANGED, 0, 0))
            posted->store(false);
    });
    m_lists.ShowWindow(m_module.IsTopPaneVisible() ? SW_SHOW : SW_HIDE);
    m_overall.ShowWindow(m_module.IsBottomPaneVisible() ? SW_SHOW : SW_HIDE);
    // Picks up data published before the handler was set, for which no message comes. It precedes
    // the layout so that rows are counted in the heights.
    ApplyViewData();
    RecalcLayout();
    return Wnd::OnCreate();
}

void SessionStatisticsWindow::OnDestroy()
{
    KillTimer(kLayoutTimer);
    // The handler goes first, so that stopping the worker cannot announce new data to a dying
    // window. The lock below gives null, without throwing, when no shared_ptr owns the window or
    // its destructor is already running.
    m_module.SetViewChangedHandler({});
    // The module stops its worker before the rows go, then forgets the window.
    m_keepAlive = weak_from_this().lock();
    m_module.OnWindowDestroyed();
    if (IAppMediator* mediator = Mediator())
        mediator->SetModuleWndActive(this, false, false);
    Wnd::OnDestroy();
}

void SessionStatisticsWindow::PostNcDestroy()
{
    // Last: this may delete the window.
    std::shared_ptr<SessionStatisticsWindow> self = std::move(m_keepAlive);
}

LResult SessionStatisticsWindow::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == WM_VIEW_CHANGED) {
        // Cleared before the data is read: a snapshot published during ApplyViewData then posts
        // again. Cleared afterwards, that notice would be swallowed and the window would stay one
        // snapshot behind.
        m_viewPosted->store(false);
        ApplyViewData();
        return 0;
    }
    return Wnd::WindowProc(message, wParam, lParam);
}

void SessionStatisticsWindow::ApplyViewData()
{
    const auto data = m_module.GetViewData();
    if (!data)
        return;
    // Both old heights are taken before the new rows go in, because GetPagesHeight below replaces
    // the stored tallest height. The selected page is compared too, since it can grow while
    // another page remains the tallest.
    const int tallest = m_lists.GetTallestPageHeight();
    const int selected = m_lists.GetSelectedPageHeight();
    m_lists.SetViewData(*data);
    m_overall.Update(data->totals);
    // Rows came or went: the window follows its pages.
    if (m_lists.GetPagesHeight() != tallest || m_lists.GetSelectedPageHeight() != selected)
        SizeToPanes(-1);
}

void SessionStatisticsWindow::RecalcLayout()
{
    if (!IsWindow(GetSafeHwnd()))
        return;
    const auto style = m_module.Style();
    // The fonts as large as the style has them while the panes fit the
    // panel, else as large as they still do. A cap nothing reaches is none:
    // a font previewed before the next layout is drawn as it is.
    const CSize room = PanelRoom();
    // `laidOut` remembers the cap of the latest trial. It starts at -1, which equals no real cap,
    // so a layout is made below even if no trial ran.
    const int largest = LargestFont(style);
    int laidOut = -1;
    int cap = DrawnFontCap::Largest(largest, [&](int tried) {
        // The largest size is tried as cap 0, the value for no cap. With a largest font of 20,
        // trying 20 lays out uncapped and trying 16 lays out with cap 16. Without a panel the
        // first trial is accepted.
        const CSize need = LayOut(style, laidOut = tried < largest ? tried : 0);
        return room.cx <= 0 || (need.cx <= room.cx && need.cy <= room.cy);
    });
    cap = cap < largest ? cap : 0;
    // The search may end on a trial that did not fit, leaving the panes in that state. They are
    // laid out again unless the last trial used the chosen cap.
    const int width = laidOut == cap ? m_laidOutWidth : LayOut(style, cap).cx;
    m_overall.Invalidate();
    SizeToPanes(width);
}

// Applies the cap to both panes and returns the size they then need, without moving the window.
// RecalcLayout calls it repeatedly, so each call must replace the whole result of the one before.
CSize SessionStatisticsWindow::LayOut(const std::shared_ptr<StyleBase>& style, int cap)
{
    m_lists.SetFontCap(cap);
    const StatisticsColumnLayout layout = StatisticsColumnLayout::Measure(style, cap);
    m_lists.ApplyColumnWidths(layout.top, layout.summary);
    // Called for its side effect: it refreshes the tallest page height that ContentHeight reads
    // below.
    m_lists.GetPagesHeight();
    OverallWindowPainter& overallPainter = m_overall.GetPainter();
    overallPainter.fontCap = cap;
    if (const IOverallWindowStyle* overall = StatisticsStyleParts::GetOverallStyle(style))
        overallPainter.Fit(*overall, m_overall.GetItems());
    // The bottom pane's values in a larger font may need more than the lists.
    const int overallWidth = m_module.IsBottomPaneVisible() ? overallPainter.neededWidth : 0;
    m_laidOutWidth = std::max(layout.tableWidth + kListsFrameWidth, overallWidth);
    return {m_laidOutWidth, ContentHeight()};
}

// Sizes are compared without their sign, so heights of -16 and 16 both count as 16. No cap is
// passed, so the search starts from the style's own sizes.
int SessionStatisticsWindow::LargestFont(const std::shared_ptr<StyleBase>& style)
{
    int largest = 0;
    for (int list = 0; list < SessionStatistics::kTypeCount; ++list)
        largest = std::max(largest, std::abs(StatisticsStyleParts::GetListText(style, list).font.height));
    if (const IOverallWindowStyle* overall = StatisticsStyleParts::GetOverallStyle(style))
        largest = std::max(largest, std::abs(overall->GetFont().height));
    return largest;
}

// A zero size stands for no panel, and callers take it as no limit.
CSize SessionStatisticsWindow::PanelRoom() const
{
    const Wnd* panel = GetParent();
    const CRect client = panel ? panel->GetClientRect() : CRect{};
    return {client.Width(), client.Height()};
}

// With both panes shown the selected page's height cancels out. For pages of 200 and 300 and an
// overall pane of 60, the panes take 200 + 160 or 300 + 60, plus the same frame and caption, so
// changing pages leaves the window's height alone.
int SessionStatisticsWindow::ContentHeight()
{
    int height = NonClientHeight();
    const int selected = m_lists.GetSelectedPageHeight();
    if (m_module.IsTopPaneVisible())
        height += kListsFrameHeight + selected;
    if (m_module.IsBottomPaneVisible())
        height += OverallHeight() + (m_module.IsTopPaneVisible() ? m_lists.GetTallestPageHeight() - selected : 0);
    return height;
}

void SessionStatisticsWindow::SizeToPanes(int width)
{
    if (!IsWindow(GetSafeHwnd()))
        return;
    if (width >= 0)
        m_contentWidth = width;
    // Both panes hidden, the window is its caption alone.
    const bool anyPane = m_module.IsTopPaneVisible() || m_module.IsBottomPaneVisible();
    const int height = ContentHeight() + (anyPane ? m_userExtra.cy : 0);
    // GetWindowRect gives screen coordinates, while a child is moved in its parent's, hence the
    // conversion.
    CRect place = GetWindowRect();
    if (GetParent())
        GetParent()->ScreenToClient(place);
    // A kept width already includes the user's extra; a new one has it added, so 400 with an extra
    // of 50 gives 450.
    CSize size{width < 0 ? place.Width() : width + m_userExtra.cx, height};
    // Never past the panel: as large as it is at most, and moved back into it.
    if (const CSize room = PanelRoom(); room.cx > 0 && room.cy > 0) {
        // The size is cut first, as the position depends on it: in a panel 800 wide, a window of
        // 450 at left 500 moves to 350. The stored extra is not cut, so it returns when the panel
        // has room again.
        size = {std::min(size.cx, room.cx), std::min(size.cy, room.cy)};
        place.left = std::clamp(place.left, 0, std::max(0, room.cx - size.cx));
        place.top = std::clamp(place.top, 0, std::max(0, room.cy - size.cy));
    }
    // Tells OnSize that this size is the window's own. Without the flag, a size cut to the panel
    // would overwrite the user's extra.
    m_sizingToPanes = true;
    MoveWindow(place.left, place.top, size.cx, size.cy, true);
    m_sizingToPanes = false;
    // Needed even when the outer size stays the same, since the split between the panes may have
    // moved.
    ArrangePanes();
}

void SessionStatisticsWindow::ArrangePanes()
{
    // A size can arrive before both panes are created.
    if (!IsWindow(m_lists.GetSafeHwnd()) || !IsWindow(m_overall.GetSafeHwnd()))
        return;
    const int width = GetClientRect().Width();
    const int selected = m_lists.GetSelectedPageHeight();
    const int listsHeight = m_module.IsTopPaneVisible() ? kListsFrameHeight + selected : 0;
    // The bars sit at the overall pane's bottom; it takes what the selected page leaves.
    const int overallHeight =
        OverallHeight() + (m_module.IsTopPaneVisible() ? m_lists.GetTallestPageHeight() - selected : 0);
    // The lowest pane shown takes what an enlarged window has left below it.
    const int room = GetClientRect().Height() - kCaptionHeight;
    const bool bottom = m_module.IsBottomPaneVisible();
    // With the bottom pane hidden the lists fill the rest of the client area; otherwise they take
    // just their page and the overall pane gets the remainder.
    m_lists.MoveWindow(0, kCaptionHeight, width, bottom ? listsHeight : std::max(listsHeight, room), true);
    if (bottom)
        m_overall.MoveWindow(0, kCaptionHeight + listsHeight, width, std::max(overallHeight, room - listsHeight), true);
}

void SessionStatisticsWindow::ShowPanes()
{
    if (!IsWindow(GetSafeHwnd()))
        return;
    m_lists.ShowWindow(m_module.IsTopPaneVisible() ? SW_SHOW : SW_HIDE);
    m_overall.ShowWindow(m_module.IsBottomPaneVisible() ? SW_SHOW : SW_HIDE);
    SizeToPanes(-1);
}

// With the bottom pane shown the total height is the same for each page, so only the split moves.
// Without it the window itself must follow the page.
void SessionStatisticsWindow::OnPageActivated()
{
    if (m_module.IsBottomPaneVisible())
        ArrangePanes();
    else
        SizeToPanes(-1);
}

void SessionStatisticsWindow::OnSize(unsigned /*type*/, int /*cx*/, int /*cy*/)
{
    // A size the window was given (by the user, a restored place) rather
    // than took for its panes: what it adds to them stays through layouts.
    if (!m_sizingToPanes && m_contentWidth > 0) {
        const CRect place = GetWindowRect();
        m_userExtra = {std::max(0, place.Width() - m_contentWidth), std::max(0, place.Height() - ContentHeight())};
    }
    ArrangePanes();
    KeepCentredWhileStyleEdited(this);
}

void SessionStatisticsWindow::OnTimer(unsigned id)
{
    if (id != kLayoutTimer)
        return;
    // Repeated on each tick while the window is shown. The layout below runs only when requested,
    // so several style changes within one period cost a single layout.
    m_module.ConnectToProvider();
    if (m_relayout) {
        RecalcLayout();
        m_relayout = false;
    }
}

// Starts both timers and tells the module before the window appears; Hide undoes these steps. A
// layout requested while hidden waits for the timer started here.
void SessionStatisticsWindow::Show()
{
    if (!IsWindow(GetSafeHwnd()))
        return;
    SetTimer(kLayoutTimer, kLayoutPeriodMs);
    m_module.OnWindowShown();
    m_lists.SetTimer(SessionStatisticsTabWnd::kRedrawTimer, SessionStatisticsTabWnd::kRedrawPeriodMs);
    ShowWindow(SW_SHOW);
    BringWindowToTop();
    ApplyViewData();
    IAppMediator* mediator = Mediator();
    // While the main frame is not ready the window is shown without taking the activation or the
    // focus.
    if (mediator && mediator->IsMainFrameReady())
        ForceActivate();
}

void SessionStatisticsWindow::Hide()
{
    if (!IsWindow(GetSafeHwnd()))
        return;
    ShowWindow(SW_HIDE);
    KillTimer(kLayoutTimer);
    m_module.OnWindowHidden();
    m_lists.KillTimer(SessionStatisticsTabWnd::kRedrawTimer);
    if (IAppMediator* mediator = Mediator())
        mediator->SetModuleWndActive(this, false, false);
}

void SessionStatisticsWindow::ForceActivate()
{
    if (IAppMediator* mediator = Mediator())
        mediator->SetModuleWndActive(this, true, false);
    if (IsWindow(m_lists.GetSafeHwnd()))
        m_lists.SetFocus();
}

void SessionStatisticsWindow::RedrawAfterLayoutMayChanged()
{
    // The named style may have been edited meanwhile: take it afresh.
    m_module.OnPreviewStyleChanged(m_module.StyleId());
    // Applied at once, while the measuring is left to the layout timer through the flag.
    m_module.ApplyPreviewStyle();
    m_relayout = true;
}

void SessionStatisticsWindow::EnterEditStyleMode()
{
    RedrawAfterLayoutMayChanged();
}

void SessionStatisticsWindow::LeaveEditStyleMode()
{
    RedrawAfterLayoutMayChanged();
}

void SessionStatisticsWindow::SerializeState(Settings& node) const
{
    CRect place = GetWindowRect();
    // Stored relative to the panel, the coordinates in which UnSerializeState moves the window.
    if (GetParent())
        GetParent()->ScreenToClient(place);
    node[L"WindowRect"] = place;
    node[L"Visible"] = IsWindowVisible();
    node[L"ActiveTab"] = m_lists.GetCurSel();
}

// The place comes first, so that OnSize records what it adds to the panes and RecalcLayout keeps
// it. The tab precedes the layout because the height depends on the selected page. A missing
// "Visible" counts as shown.
bool SessionStatisticsWindow::UnSerializeState(const Settings& node, int /*flag*/)
{
    if (!IsWindow(GetSafeHwnd()))
        return false;
    if (node.Exists(L"WindowRect"))
        MoveWindow(static_cast<CRect>(node[L"WindowRect"]), true);
    if (node.Exists(L"ActiveTab"))
        m_lists.SetCurSel(static_cast<int>(node[L"ActiveTab"]));
    RecalcLayout();
    if (!node.Exists(L"Visible") || static_cast<bool>(node[L"Visible"]))
        Show();
    else
        Hide();
    return true;
}

void SessionStatisticsWindow::SaveToN5Format(V5Settings& node) const
{
    SaveModuleWindowStateToV5(node, *this, {});
    node["ActiveTab"] = m_lists.GetCurSel();
}

// A square at the caption's right end, used for both drawing and clicking so that the two agree: a
// client 400 wide gives 380 to 400.
CRect SessionStatisticsWindow::CloseBoxRect() const
{
    const CRect client = GetClientRect();
    return {client.right - kCaptionHeight, 0, client.right, kCaptionHeight};
}

void SessionStatisticsWindow::OnPaint(Graphics& dc)
{
    const CRect client = GetClientRect();
    dc.FillGradient({0, 0, client.right, kCaptionHeight}, kCaptionBack, RGB(36, 70, 52), Graphics::Gradient::Vertical);
    dc.SetBkMode(Graphics::BkMode::Transparent);
    dc.SetTextColor(kCaptionText);
    Font font;
    font.weight = Font::Bold;
    dc.SetFont(font);
    // The title stops where the close box begins; longer text ends in an ellipsis.
    CRect title{6, 0, client.right - kCaptionHeight, kCaptionHeight};
    dc.DrawText(kCaption, title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    CRect close = CloseBoxRect();
    dc.DrawText(L"×", close, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void SessionStatisticsWindow::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    if (CloseBoxRect().PtInRect(point))
        Hide();
}

// Hides without calling the base, so the window, its panes and its tab survive for the next Show.
void SessionStatisticsWindow::OnClose()
{
    Hide();
}

bool SessionStatisticsWindow::PreTranslateMessage(Msg& message)
{
    // Activates before the click is dispatched; the base call still lets it go on to its target.
    if (message.message == WM_LBUTTONDOWN && IsWindowVisible())
        ForceActivate();
    return Wnd::PreTranslateMessage(message);
}
