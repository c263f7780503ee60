/*
 * Runs one orders sheet window: it ties the window to an instrument, feeds its panes, and saves,
 * restores and styles the sheet. SetAsset has the module attach or move the window, then
 * RunInstrument gives the panes the instance's two data sets; until then one empty data set of the
 * window's own serves both. The instance's receiver is registered only while a sheet is visible.
 * New data arrive as a window message and are drawn under the instance's updater lock. The style
 * methods work on the cell focused in the panes and the settings those panes hold.
 */
#include "orderssheet/OrderSheetMainDlg.h"

#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/OSContextMenu.h"
#include "orderssheet/OSSummaryStyle.h"
#include "orderssheet/OrdersSheetAssetInstance.h"
#include "orderssheet/OrdersSheetCellStyleResolver.h"
#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/OrdersSheetStyleEnvironment.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "orderssheet/TableDataSetOrdersSheet.h"
#include "platform/core/AssetLookup.h"
#include "platform/core/DDDataSeriesAsset.h"
#include "platform/core/DSProp.h"
#include "platform/core/DragDropManager.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleBase.h"
#include "platform/core/StyleEditCentring.h"
#include "platform/core/UpdateRibbonContext.h"
#include "platform/kit/ImageManager.h"
#include "platform/threading/SafeAutoLock.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/InputState.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/v5/V5Settings.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr unsigned kExitSizeMove = 0x0232;
constexpr wchar_t kSource[] = L"Valmoro 4";
// A new sheet's width when the view is wide enough.
constexpr int kDefaultWidth = 640;

IAppMediator* Mediator()
{
    return PluginBase::GetAppMediator();
}

// Empty for an asset without a provider, such as the one UnSerializeState keeps only for the
// caption.
std::wstring ProviderName(const Asset& asset)
{
    return asset.GetProvider() ? asset.GetProvider()->GetName() : std::wstring();
}

// UnSerializeState finds the instrument again by provider, short name and market; the long name
// serves only the caption when it is no longer listed.
void WriteAsset(Settings& node, const Asset& asset)
{
    node[L"Provider"] = ProviderName(asset);
    node[L"ShortName"] = asset.GetShortName();
    node[L"LongName"] = asset.GetLongName();
    node[L"Market"] = asset.GetMarket();
}

// A missing key reads as an empty text.
std::wstring ReadText(const Settings& node, const wchar_t* key)
{
    return node.Exists(key) ? static_cast<std::wstring>(node[key]) : std::wstring();
}

// The instrument the provider lists with the stored one's short name and
// market.
const Asset* FindAssetInList(const std::vector<Asset>& assets, const std::wstring& shortName,
                             const std::wstring& market)
{
    const auto found = std::ranges::find_if(assets, [&](const Asset& asset) {
        return asset.GetShortName() == shortName && asset.GetMarket() == market;
    });
    // The result points into `assets`, so the caller must keep that list alive while using it.
    return found == assets.end() ? nullptr : &*found;
}

} // namespace

// No window is made here; CreateIn does that. The module is not owned and must not be null.
OrderSheetMainDlg::OrderSheetMainDlg(OrdersSheetManager* module, const OrdersSheetSettings& settings,
                                     bool attachToCurrentOnStart)
    : m_panes(settings), m_module(module), m_attachToCurrentOnStart(attachToCurrentOnStart)
{
    if (!module)
        throw std::invalid_argument("OrderSheetMainDlg: no module");
}

OrderSheetMainDlg::~OrderSheetMainDlg()
{
    // Deleted by its collection: destroying must not detach it again.
    m_destroying = true;
    DestroyWindow();
}

bool OrderSheetMainDlg::CreateIn(Wnd* parentView, const CRect* rect)
{
    if (!parentView)
        return false;
    const CRect view = parentView->GetClientRect();
    // Without a given place the sheet sits at the view's top left corner with its full height: a
    // view 500 wide gives 500, one 1200 wide gives 640. The style has no WS_VISIBLE, so an
    // instrument attached during creation starts no feed until ShowAndStartFeed.
    const CRect place = rect ? *rect : CRect{0, 0, std::min(view.Width(), kDefaultWidth), view.Height()};
    return Create(kCaption, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, place, parentView);
}

IGenericModule* OrderSheetMainDlg::GetModule() const
{
    return m_module;
}

int OrderSheetMainDlg::OnCreate()
{
    m_dropTarget.Register(*this, *this);
    m_icon = ImageManager::LoadPng(kWindowImage);
    // The panes must be ready before an instrument is attached, since RunInstrument hands them
    // data sets and settings.
    m_panes.Init(this);
    const bool attached = m_attachToCurrentOnStart && AttachToCurrentInstrument();
    SetMinWidth(kMinimalWidth);
    // RunInstrument has already set data, caption and colours for an attached sheet; this branch
    // does the same for an empty one.
    if (!attached) {
        CreateEmptyDataSet();
        m_panes.ApplySettings();
        InitCaption();
        RedrawAfterLayoutMayChanged();
    }
    SetTimer(kRedrawTimer, kRedrawPeriodMs);
    m_contextMenu = std::make_shared<OSContextMenu>(this);
    m_panes.InstallContextMenu(m_contextMenu);
    return Wnd::OnCreate();
}

// Takes the instrument of the active module window, unless that window is this sheet, which has
// none to offer yet. False leaves the sheet unattached, and OnCreate then sets up an empty one.
bool OrderSheetMainDlg::AttachToCurrentInstrument()
{
    IAppMediator* mediator = Mediator();
    if (!mediator || mediator->GetActiveModuleWnd() == this)
        return false;
    std::shared_ptr<Asset> current = mediator->GetCurrentAssetOfActiveWnd();
    // Without an active window of an instrument, the program's current one
    // (an empty sheet shows no orders at all).
    if (!current || current->IsEmpty())
        current = mediator->GetCurrentAsset();
    if (!current || current->IsEmpty())
        return false;
    SetAsset(*current);
    return true;
}

// One data set without an instance serves both panes. The panes use it by plain pointer, so it
// must live until they are given others.
void OrderSheetMainDlg::CreateEmptyDataSet()
{
    m_ownDataSet = std::make_unique<TableDataSetOrdersSheet>(0, nullptr, &m_panes.GetSettings().GetTableSettings());
    m_panes.SetDataSets(m_ownDataSet.get(), m_ownDataSet.get());
}

void OrderSheetMainDlg::SetAsset(const Asset& asset)
{
    if (m_instance) {
        // The same instrument is skipped only when its feed already runs. A window that was hidden
        // when it got the instrument goes through again, so that the feed can start.
        if (asset == m_asset && m_feedStarted)
            return;
        // The instance's own asset is the one to move from; m_asset stands in when the instance
        // has none. The move or attach must come before RunInstrument, which reads m_instance.
        m_module->MoveWindowToAsset(m_instance->GetAsset() ? *m_instance->GetAsset() : m_asset, asset, this);
    } else {
        m_module->AttachWindowToAsset(asset, this);
    }
    // RunInstrument sets this again only when the window is visible.
    m_feedStarted = false;
    RunInstrument(asset);
}

// Expects the window to be attached already, since the number, the feed and the data sets all come
// from m_instance. Without an instance or a provider it logs the error and leaves the panes' data
// sets alone.
void OrderSheetMainDlg::RunInstrument(const Asset& asset)
{
    m_asset = asset;
    // This window's own number must not count as taken.
    m_windowNumber = 0;
    m_windowNumber = m_instance ? m_instance->GetWindows().GetFirstFreeNumber() : 1;
    ProviderBase* provider = asset.GetProvider();
    if (!provider || !m_instance) {
        PluginBase::LogError(kSource, L"OrderSheetMainDlg::RunInstrument", __LINE__, L"Invalid object state");
        return;
    }
    // A hidden sheet registers nothing; ShowAndStartFeed does it once the window is shown.
    if (IsWindowVisible()) {
        m_instance->RegisterReceiver();
        m_feedStarted = true;
    }
    m_panes.SetDataSets(&m_instance->GetDataSet(0), &m_instance->GetDataSet(1));
    // Released only after the panes have switched to the instance's data sets, otherwise they
    // would point at freed data.
    m_ownDataSet.reset();
    m_hasInstrument = true;
    std::set<DSProp> series;
    provider->GetAssetSeries(asset, series);
    // The instrument's series decide the column precisions, so they are set before the summaries
    // are formatted with them.
    m_panes.GetSettings().SetColumnPrecisions(series);
    m_panes.UpdateSummaries();
    m_module->SetLastWindow(this);
    // No force is needed, as m_hasInstrument has just been set.
    UpdateCaption(m_panes.GetSettings().GetTableSettings().GetMode(), false);
    m_panes.ApplySettings();
    RedrawAfterLayoutMayChanged();
}

// An empty sheet is only shown. With an instrument, the receiver is registered after the window is
// visible, the counterpart of HideAndStopFeed.
void OrderSheetMainDlg::ShowAndStartFeed()
{
    ShowWindow(SW_SHOW);
    if (m_instance && m_hasInstrument) {
        m_instance->RegisterReceiver();
        m_feedStarted = true;
    }
}

void OrderSheetMainDlg::HideAndStopFeed()
{
    if (IAppMediator* mediator = Mediator())
        mediator->SetModuleWndActive(this, false, false);
    ShowWindow(SW_HIDE);
    // With this cleared, choosing the same instrument again is not skipped by SetAsset.
    m_feedStarted = false;
    if (!m_instance)
        return;
    // The instrument's receiver serves all its windows: it stops with the
    // last one shown.
    const auto& windows = m_instance->GetWindows().Windows();
    // This window is left out explicitly, and a window without a live handle counts as not shown.
    const bool othersShown = std::ranges::any_of(windows, [this](IOrdersSheetWindow* window) {
        const Wnd* other = Wnd::FromHandle(window->GetWindowHandle());
        return window != this && other && other->IsWindowVisible();
    });
    if (!othersShown)
        m_instance->UnregisterReceiver();
}

// Closing only hides the sheet: the base handler is not called, so the window, its instrument and
// its settings stay for ShowAndStartFeed.
void OrderSheetMainDlg::OnClose()
{
    HideAndStopFeed();
}

// `force` is for a sheet that has no running instrument but still names one, as after a restore
// that did not find it. The number appears from 2 on: the second sheet in mode 1 reads "Name
// (zlecenia) (2)".
void OrderSheetMainDlg::UpdateCaption(int mode, bool force)
{
    if (!m_hasInstrument && !force)
        return;
    std::wstring text = m_asset.GetLongName() + L" (" + (mode == 1 ? L"zlecenia" : L"linie ofert") + L")";
    if (m_windowNumber >= 2)
        text += L" (" + std::to_wstring(m_windowNumber) + L")";
    SetCaptionTexts(text, true);
}

void OrderSheetMainDlg::InitCaption()
{
    // Set to 0 first so that this window's old number is not counted as taken.
    m_windowNumber = 0;
    m_windowNumber = m_module->GetFirstFreeOwnNumber();
    // The first sheet keeps the plain caption that CreateIn already gave the window, so its window
    // text is set only from number 2 on.
    SetCaptionTexts(m_windowNumber < 2 ? std::wstring(kCaption)
                                       : std::wstring(kCaption) + L" (" + std::to_wstring(m_windowNumber) + L")",
                    m_windowNumber >= 2);
}

void OrderSheetMainDlg::SetCaptionTexts(const std::wstring& text, bool windowText)
{
    // Both names are stored before the mediator is told to refresh the ribbon caption.
    m_windowName = text;
    m_ribbonCaption = text;
    if (windowText)
        SetWindowText(text);
    if (IAppMediator* mediator = Mediator())
        mediator->UpdateRibbonCaption();
}

// Also works before the window exists: the limit is stored and the width left alone. It only
// widens a narrower window and never shrinks one.
void OrderSheetMainDlg::SetMinWidth(int width)
{
    m_minWidth = width;
    if (IsWindow(GetSafeHwnd()) && GetClientRect().Width() < width)
        SetWidth(width);
}

void OrderSheetMainDlg::SetWidth(int width)
{
    if (!IsWindow(GetSafeHwnd()))
        return;
    // The rectangle is turned into the parent's client coordinates, which MoveWindow takes for a
    // child window.
    CRect rect = GetWindowRect();
    if (Wnd* parent = GetParent())
        parent->ScreenToClient(rect);
    // The upper bound is raised to the minimum when it lies below it, because std::clamp needs
    // ordered bounds: a minimum of 300 and a maximum of 200 give 300.
    rect.right = rect.left + std::clamp(width, m_minWidth, std::max(m_minWidth, m_maxWidth));
    MoveWindow(rect);
}

void OrderSheetMainDlg::ForceActivate()
{
    BringWindowToTop();
    if (IAppMediator* mediator = Mediator())
        mediator->SetModuleWndActive(this, true, false);
    // Focus already on the sheet or on a direct child is left there, so that activation does not
    // take it out of a pane.
    if (Wnd::GetFocus() != this && !(Wnd::GetFocus() && Wnd::GetFocus()->GetParent() == this))
        SetFocus();
}

// Besides marking itself as the last used window, the sheet makes its instrument the program's
// current one. The mediator gets its own copy of the asset, independent of the instance's
// lifetime.
void OrderSheetMainDlg::OnWindowActivate()
{
    m_active = true;
    m_module->SetLastWindow(this);
    for (IOrdersSheetTableContainer* pane : {m_panes.GetUpperPane(), m_panes.GetLowerPane()})
        if (pane)
            pane->SetHandlerOption(true);
    if (m_instance && m_instance->GetAsset())
        if (IAppMediator* mediator = Mediator())
            mediator->SetCurrentAsset(std::make_shared<Asset>(*m_instance->GetAsset()));
}

void OrderSheetMainDlg::OnWindowDeactivate()
{
    m_active = false;
    // Cleared only while it still names this sheet: another sheet may have been activated first
    // and must keep its place.
    if (m_module && m_module->GetLastWindow() == this)
        m_module->SetLastWindow(nullptr);
    for (IOrdersSheetTableContainer* pane : {m_panes.GetUpperPane(), m_panes.GetLowerPane()})
        if (pane)
            pane->SetHandlerOption(false);
}

void OrderSheetMainDlg::RedrawAfterLayoutMayChanged()
{
    // The origin style taken again: the sheet follows a module style, a
    // theme's style or a style just saved, keeping the values it changed.
    OrdersSheetSettings& settings = m_panes.GetSettings();
    settings.SetStyle(settings.GetOriginStyleId(), true);
    settings.RestoreOriginStyle();
    m_panes.RedrawAllPanes();
}

void OrderSheetMainDlg::EnterEditStyleMode()
{
    m_panes.RedrawAllPanes();
}

// `cell` may be null; the drag then carries the instrument alone.
void OrderSheetMainDlg::StartInstrumentDrag(const DDBaseDataObject* cell)
{
    if (!m_hasInstrument)
        return;
    auto object = std::make_unique<DDDataSeriesAsset>(m_asset, L"");
    // A cell's drag also carries its value as an alert argument.
    if (cell)
        object->SetupAlertArg(cell->GetAlertArgDescription());
    DragDropManager::Instance().PrepareDrop(std::move(object));
}

bool OrderSheetMainDlg::ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint)
{
    const auto* dropped = dynamic_cast<const DDDataSeriesAsset*>(object.get());
    if (!dropped)
        return false;
    // Dropping the instrument already shown counts as taken but reloads nothing. The reference
    // passed on points into `object`, which lives until this method returns.
    if (!(m_hasInstrument && dropped->GetAsset() == m_asset))
        SetAsset(dropped->GetAsset());
    return true;
}

void OrderSheetMainDlg::SetAlertArgument(const std::shared_ptr<AlertExprArgList>& values)
{
    m_panes.SetAlertArgumentToTables(values);
}

int OrderSheetMainDlg::GetStyleId() const
{
    return m_panes.GetSettings().originStyleId;
}

// `keys` names the rows whose styles stay; those of the side's other rows are removed.
void OrderSheetMainDlg::PruneRowStyles(const std::set<std::wstring>& keys, int side)
{
    m_panes.GetSettings().GetRowsStyleSet().RemoveRowsNotIn(side, keys);
}

// ---- messages ---------------------------------------------------------------

LResult OrderSheetMainDlg::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    // The sheet's own messages are answered with 0 and do not reach the base class; all others do.
    switch (message) {
    case kQuickAddMessage:
        OnQuickAddInstrument();
        return 0;
    case kNewDataMessage:
        OnNewDataSetState();
        return 0;
    case kAnsweredWithZeroMessage:
        return 0;
    case kDetachRequestMessage:
        // The window object goes with the detach: nothing after it.
        DetachFromModule();
        return 0;
    case DockingPaneManager::kNotifyMessage:
        OnDockingPaneNotify(wParam, lParam);
        return 0;
    case kExitSizeMove:
        OnExitSizeMove();
        return 0;
    default:
        return Wnd::WindowProc(message, wParam, lParam);
    }
}

bool OrderSheetMainDlg::OnEraseBkgnd(Graphics& graphics)
{
    graphics.FillSolidRect(GetClientRect(), SummaryStyleColor(&GetSheetSettings(), OSSummaryColor::PanelBkg,
                                                              RGB(100, 100, 100)));
    return true;
}

void OrderSheetMainDlg::OnSize(unsigned type, int cx, int cy)
{
    for (IOrdersSheetTableContainer* pane : {m_panes.GetUpperPane(), m_panes.GetLowerPane()})
        if (pane)
            pane->SetResizeMarker(-2);
    Wnd::OnSize(type, cx, cy);
    // A height of 0 leaves no room to share out, so the panes keep their layout.
    if (cy != 0)
        m_panes.LayoutPanes(cx, cy);
    // Sizes here come from the program, not from a size-move loop: the
    // end of the resize follows once the queue has run.
    PostMessage(kExitSizeMove);
    KeepCentredWhileStyleEdited(this);
}

// Reached through the message OnSize posts, so several sizes in a row may be followed by several
// calls. The panes are aligned first, then the column widths are stored, from the upper pane only.
void OrderSheetMainDlg::OnExitSizeMove()
{
    m_panes.GetDockingManager().AlignAfterResize();
    if (IOrdersSheetTableContainer* upper = m_panes.GetUpperPane()) {
        upper->ResetHandler();
        upper->StoreColumnWidths();
    }
    if (IOrdersSheetTableContainer* lower = m_panes.GetLowerPane())
        lower->ResetHandler();
}

void OrderSheetMainDlg::OnDockingPaneNotify(WParam wParam, LParam lParam)
{
    // For a pane action, lParam is the address of an int with the action, so both are tested
    // before it is read. Only the two splitter actions are passed on.
    if (wParam != DockingPaneManager::kPaneAction || lParam == 0)
        return;
    const int action = *reinterpret_cast<const int*>(lParam);
    if (action == DockingPaneManager::kActionSplitterTracking || action == DockingPaneManager::kActionSplitterTracked)
        m_panes.GetDockingManager().TrackSplitterAction(action);
}

void OrderSheetMainDlg::OnQuickAddInstrument()
{
    Asset chosen;
    if (IAppMediator* mediator = Mediator())
        mediator->GetQuickAddSelectedAsset(chosen);
    // Still empty when there is no mediator or nothing was picked; the sheet then keeps its
    // instrument.
    if (!chosen.IsEmpty())
        SetAsset(chosen);
}

void OrderSheetMainDlg::OnNewDataSetState()
{
    if (!m_instance)
        return;
    {
        // The block limits the hold to the refresh, so the row styles are pruned with this lock
        // released.
        SAFE_AUTO_LOCK(m_instance->GetUpdaterLock(), L"OrderSheetMainDlg::OnNewDataSetState");
        m_panes.RefreshFromDataSets();
    }
    m_instance->PruneWindowRowStyles(*this);
}

void OrderSheetMainDlg::OnTimer(unsigned id)
{
    // The docking manager sees every timer first and may use it up.
    if (m_panes.GetDockingManager().OnTimer(id))
        return;
    if (id != kRedrawTimer || !m_instance) {
        Wnd::OnTimer(id);
        return;
    }
    // The panes draw under the same lock as in OnNewDataSetState, so redraws and refreshes from
    // the data sets exclude other holders.
    SAFE_AUTO_LOCK(m_instance->GetUpdaterLock(), L"OrderSheetMainDlg::OnTimer");
    for (IOrdersSheetTableContainer* pane : {m_panes.GetUpperPane(), m_panes.GetLowerPane()})
        if (pane)
            pane->Redraw(true);
}

// True means the key is used up, false that it goes on to others. Escape is taken only while
// styles are edited, and then even without a frame to tell; otherwise it goes to the base class.
// Insert is always taken.
bool OrderSheetMainDlg::PreTranslateMessage(Msg& message)
{
    if (message.message == WM_KEYDOWN) {
        const unsigned key = static_cast<unsigned>(message.wParam);
        // Function keys go on up the chain to the frame's accelerators. Posting
        // them to the frame instead would bring them back here whenever the
        // focus is inside the sheet, since keys are routed to the focus.
        if (key >= VK_F1 && key <= VK_F12)
            return false;
        Wnd* frame = GetTopLevelParent();
        if (key == VK_ESCAPE && OrdersSheetStyleEnvironment::IsStyleEditMode()) {
            // The frame gets the discard command by post, so it is handled after this key has been
            // dealt with.
            if (frame && frame != this)
                frame->PostMessage(WM_COMMAND, kDiscardStyleCommand);
            return true;
        }
        if (key == VK_INSERT) {
            if (IAppMediator* mediator = Mediator())
                mediator->ShowQuickAddInstrumentForOrdersSheet(InputState::GetCursorPos(), kQuickAddPlacement, this);
            return true;
        }
    }
    return Wnd::PreTranslateMessage(message);
}

// Reached when the window goes for any reason. If the destructor is not already running, the
// object must still leave the module, which deletes it.
void OrderSheetMainDlg::PostNcDestroy()
{
    if (!m_destroying && m_module)
        DetachFromModule();
}

void OrderSheetMainDlg::DetachFromModule()
{
    // The module is held in a local because m_module must not be read once the object is deleted.
    // The last window and the ribbon are dealt with first, while this window still exists.
    OrdersSheetManager* module = m_module;
    if (!module)
        return;
    if (module->GetLastWindow() == this)
        module->SetLastWindow(nullptr);
    if (IAppMediator* mediator = Mediator())
        mediator->UpdateRibbonContext(true, ::UpdateRibbonContext(module, false));
    // Either call deletes this window.
    if (m_instance && m_instance->GetAsset())
        module->DetachWindowFromAsset(*m_instance->GetAsset(), this);
    else
        module->DeleteOwnWindow(this);
}

// ---- state ------------------------------------------------------------------

void OrderSheetMainDlg::SerializeSheetState(Settings& node, bool embedStyles) const
{
    node[L"WindowVisible"] = IsWindowVisible() ? 1 : 0;
    node[L"WindowId"] = GetWindowId();
    // Saved relative to the parent, since UnSerializeState gives the numbers back to MoveWindow.
    CRect rect = GetWindowRect();
    if (const Wnd* parent = GetParent())
        parent->ScreenToClient(rect);
    Settings& position = node[L"WindowPosition"];
    position[L"Left"] = rect.left;
    position[L"Top"] = rect.top;
    position[L"Width"] = rect.Width();
    position[L"Height"] = rect.Height();
    // An empty sheet writes no asset node, and that absence is what makes UnSerializeState restore
    // it as empty.
    if (m_hasInstrument)
        WriteAsset(node[L"Asset"], m_asset);
    m_panes.GetSettings().Serialize(node, embedStyles);
    Settings& panes = node[L"PanesPositions"];
    // The const_cast only reaches the non-const getter; the manager is used through a const
    // reference for saving.
    const DockingPaneManagerCtrl& docking = const_cast<OrdersSheetPaneManager&>(m_panes).GetDockingManager();
    for (int id : {DockingPaneManagerCtrl::kComplexPane, DockingPaneManagerCtrl::kOrdersPane,
                   DockingPaneManagerCtrl::kSummaryPane0, DockingPaneManagerCtrl::kChartPane,
                   DockingPaneManagerCtrl::kSummaryPane1})
        docking.SavePanePosition(panes, id);
}

// This format holds less than SerializeSheetState: no window place or visibility, no long name,
// and the positions of two panes only.
void OrderSheetMainDlg::SaveToV5Format(V5Settings& node) const
{
    if (m_hasInstrument) {
        V5Settings& asset = node["Asset"];
        asset["Provider"] = ProviderName(m_asset);
        asset["ShortName"] = m_asset.GetShortName();
        asset["Market"] = m_asset.GetMarket();
    }
    m_panes.GetSettings().SaveToV5Format(node);
    V5Settings& panes = node["PanesPositions"];
    const DockingPaneManagerCtrl& docking = const_cast<OrdersSheetPaneManager&>(m_panes).GetDockingManager();
    for (int id : {DockingPaneManagerCtrl::kComplexPane, DockingPaneManagerCtrl::kOrdersPane})
        docking.SavePanePositionV5(panes, id);
}

// Restores the window's place first, then the sheet's settings, then its instrument. False comes
// back only when the stored provider lists no instruments; visibility, window id and place have
// been applied by then, but not the panes or settings. A node without a visibility entry counts as
// visible.
bool OrderSheetMainDlg::UnSerializeState(const Settings& node, int)
{
    m_stateVisible = !node.Exists(L"WindowVisible") || static_cast<int>(node[L"WindowVisible"]) != 0;
    if (node.Exists(L"WindowId"))
        RestoreWindowId(static_cast<unsigned>(node[L"WindowId"]));
    if (node.Exists(L"WindowPosition") && GetParent()) {
        const Settings& position = node[L"WindowPosition"];
        const auto read = [&](const wchar_t* key, int low, int high) {
            return position.Exists(key) ? std::clamp(static_cast<int>(position[key]), low, high) : low;
        };
        // A stored width below the minimum is raised to it, and one above kMaximalWidth is cut
        // down.
        const int width = read(L"Width", m_minWidth, kMaximalWidth);
        const int height = read(L"Height", 0, kMaximalWidth);
        // A missing or negative height reads as 0, and the window then stays where it is.
        if (height > 0) {
            const int left = read(L"Left", -kMaximalWidth, kMaximalWidth);
            const int top = read(L"Top", -kMaximalWidth, kMaximalWidth);
            MoveWindow(left, top, width, height);
        }
    }
    const auto readSheet = [&] {
        m_panes.GetDockingManager().LoadPanePositions(node);
        m_panes.GetSettings().Unserialize(node);
    };
    // For a sheet without a running instrument: RunInstrument will not be called, so the settings
    // are applied here, and the window is shown here if it was stored visible.
    const auto showEmpty = [&] {
        readSheet();
        m_panes.ApplySettings();
        if (m_stateVisible)
            ShowWindow(SW_SHOW);
    };
    if (!node.Exists(L"Asset")) {
        showEmpty();
        return true;
    }
    const Settings& stored = node[L"Asset"];
    const std::vector<Asset> assets = AssetLookup::AssetsOf(ReadText(stored, L"Provider"));
    if (assets.empty())
        return false;
    const Asset* found = FindAssetInList(assets, ReadText(stored, L"ShortName"), ReadText(stored, L"Market"));
    if (!found) {
        // Kept for the caption: the window says what it showed.
        m_asset = Asset(nullptr, ReadText(stored, L"ShortName"), ReadText(stored, L"LongName"));
        showEmpty();
        // m_hasInstrument is still false here, so the caption has to be forced.
        UpdateCaption(m_panes.GetSettings().GetTableSettings().GetMode(), true);
        return true;
    }
    m_asset = *found;
    // Not done through SetAsset, because the stored settings must be read between attaching and
    // RunInstrument, which sets precisions on them and applies them. The window is not shown on
    // this path, so unless it is visible already the feed waits for ShowAndStartFeed.
    m_module->AttachWindowToAsset(*found, this);
    readSheet();
    RunInstrument(*found);
    return true;
}

// ---- display options --------------------------------------------------------

int OrderSheetMainDlg::MapDisplayOptionToStyleParam(int option)
{
    // Indexed by option: 4 gives 2, 5 gives 23, 14 gives 29. Options outside 0 to 14 give
    // NoParameter. OptionStyle does not use the entries of options 2 and 3, which it answers from
    // column and row styles.
    static constexpr int kParameters[] = {0, 1, 25, 25, 2, 23, 24, 3, 4, 6, 7, 26, 27, 28, 29};
    return option >= 0 && option < static_cast<int>(std::size(kParameters)) ? kParameters[option]
                                                                             : StyleOrdersSheet::NoParameter;
}

std::shared_ptr<StyleBase> OrderSheetMainDlg::GetStyle() const
{
    return m_panes.GetSettings().GetStyle();
}

std::shared_ptr<StyleBase> OrderSheetMainDlg::GetStyleOrDefault() const
{
    return m_panes.GetSettings().GetStyleOrDefault();
}

IOrdersSheetCommandWindow::FocusedCell OrderSheetMainDlg::GetFocusedCell() const
{
    const OrdersSheetPaneManager::FocusedCell cell = m_panes.GetFocusedCell(false);
    return {cell.row, cell.column, cell.table};
}

std::wstring OrderSheetMainDlg::GetFocusedRowKey() const
{
    return FocusedRowKey(m_panes.GetFocusedCell(false), false);
}

TableDataSetOrdersSheet* OrderSheetMainDlg::DataSetOf(int table) const
{
    // Table 0 is the first data set and any other value the second. Without an instance, both
    // tables share the window's own data set.
    if (m_instance)
        return &m_instance->GetDataSet(table == 0 ? 0 : 1);
    return m_ownDataSet.get();
}

// With `anyRowKey` the answer is "*" whatever is focused. Otherwise it is empty when no row is
// focused or there is no data set.
std::wstring OrderSheetMainDlg::FocusedRowKey(const OrdersSheetPaneManager::FocusedCell& cell, bool anyRowKey) const
{
    if (anyRowKey)
        return L"*";
    TableDataSetOrdersSheet* dataSet = DataSetOf(cell.table);
    if (!dataSet || cell.row < 0)
        return {};
    const int mode = m_panes.GetSettings().GetTableSettings().GetMode();
    // The sell table shows its data set from the end.
    const int row = cell.table == 0 ? dataSet->GetRowCount(mode) - cell.row - 1 : cell.row;
    return dataSet->GetRowKey(row, mode);
}

// The style the focused cell gets from alternating rows or columns, or null when no row is
// focused. The sheet's own colour mode decides which of them alternates; in automatic mode the
// style decides.
std::shared_ptr<StyleBase> OrderSheetMainDlg::AlternatingStyle() const
{
    const OrdersSheetPaneManager::FocusedCell cell = m_panes.GetFocusedCell(true);
    const std::shared_ptr<StyleBase> style = GetStyleOrDefault();
    if (cell.row < 0 || !style)
        return nullptr;
    const int colorMode = m_panes.GetSettings().colorMode;
    const bool rowsAlternate =
        colorMode == OrdersSheetSettings::kColorByRows ||
        (colorMode == OrdersSheetSettings::kColorAuto && style->GetValue(StyleOrdersSheet::ColorMode) == 1);
    const int index = rowsAlternate ? cell.row : cell.column;
    // The index starts at 0, so the first row or column takes the odd style. For row 3 and column
    // 2, alternating rows give the even style and alternating columns the odd one.
    return style->GetRelatedStyle(index % 2 == 0 ? StyleOrdersSheet::OddRowStyle : StyleOrdersSheet::EvenRowStyle);
}

// Gives the style object behind an option for the focused cell, or null when the option has none
// or its row or column is not focused. With `forWriting`, a column or row gets an own style if it
// had none, so asking can change the settings although the method is const; plain reads use the
// getters that do not create.
std::shared_ptr<StyleBase> OrderSheetMainDlg::OptionStyle(int option, bool forWriting) const
{
    const OrdersSheetPaneManager::FocusedCell cell = m_panes.GetFocusedCell(false);
    OrdersSheetSettings& settings = const_cast<OrdersSheetPaneManager&>(m_panes).GetSettings();
    switch (option) {
    case 0:
    case 1:
    case 4: {
        // Written into the window's own style, never the module's default.
        const std::shared_ptr<StyleBase> style = forWriting ? GetStyle() : GetStyleOrDefault();
        return style ? style->GetRelatedStyle(MapDisplayOptionToStyleParam(option)) : nullptr;
    }
    case 2:
        if (cell.column < 0)
            return nullptr;
        {
            // Column styles belong to a table mode, so the same column number can have different
            // styles in the two modes.
            OrdersSheetColumnStyle& column =
                settings.GetColumnStyleAt(settings.GetTableSettings().GetMode(), cell.column);
            return forWriting ? column.GetOrCreateOwnStyle() : column.GetEffectiveStyle();
        }
    case 3:
        if (cell.row < 0)
            return nullptr;
        return forWriting ? settings.GetRowsStyleSet().GetOrCreateRowOwnStyle(cell.table, FocusedRowKey(cell, false))
                          : settings.GetRowsStyleSet().GetRowStyle(cell.table, FocusedRowKey(cell, false));
    default:
        return nullptr;
    }
}

// Options 5 to 13 are single values of the sheet style and ignore `field`; the others read `field`
// from the style the option leads to. Where no style is found the answer is 0.
int OrderSheetMainDlg::GetDisplayOptionValue(int option, int field) const
{
    if (option >= 5 && option <= 13) {
        const auto* sheet = dynamic_cast<const StyleOrdersSheet*>(GetStyleOrDefault().get());
        return sheet ? sheet->GetValue(MapDisplayOptionToStyleParam(option)) : 0;
    }
    // Option 14 finds nothing in ElementStyleGiving and therefore answers from the alternating
    // style.
    const bool cellOption = option == 2 || option == 3 || option == 14;
    // A column or a row answers only a value it sets: any other the focused
    // cell shows from the alternating style (the colour dialog starts there).
    std::shared_ptr<StyleBase> style = cellOption ? ElementStyleGiving(option, field) : OptionStyle(option, false);
    if (!style && cellOption)
        style = AlternatingStyle();
    return style ? style->GetValue(field) : 0;
}

// Null means that the focused column or row does not set `field` itself, that it is not focused,
// or that the option is neither 2 nor 3.
std::shared_ptr<StyleBase> OrderSheetMainDlg::ElementStyleGiving(int option, int field) const
{
    const OrdersSheetPaneManager::FocusedCell cell = m_panes.GetFocusedCell(false);
    OrdersSheetSettings& settings = const_cast<OrdersSheetPaneManager&>(m_panes).GetSettings();
    if (option == 2 && cell.column >= 0)
        return OrdersSheetCellStyleResolver::ColumnStyleGiving(
            settings.GetColumnStyleAt(settings.GetTableSettings().GetMode(), cell.column), field);
    if (option == 3 && cell.row >= 0)
        return OrdersSheetCellStyleResolver::RowStyleGiving(
            settings.GetRowsStyleSet().FindRow(cell.table, FocusedRowKey(cell, false), true), field);
    return nullptr;
}

// Mind the argument order: `field` comes before `option` here, the reverse of
// GetDisplayOptionValue. Options 5 to 13 become overrides on the sheet's own style, and the rest
// go to the style OptionStyle returns for writing.
void OrderSheetMainDlg::SetDisplayOptionValue(int field, int option, int value)
{
    constexpr int kFontSizeField = 12;
    constexpr int kDefaultValue = 0x7FFFFFFF;
    if (option >= 5 && option <= 13) {
        if (auto* sheet = dynamic_cast<StyleOrdersSheet*>(GetStyle().get()))
            sheet->SetOverride(MapDisplayOptionToStyleParam(option), value);
    } else if (const std::shared_ptr<StyleBase> style = OptionStyle(option, true)) {
        if (field == kFontSizeField) {
            // For the font size, `value` is a direction and not a size: 1 is passed as true,
            // anything else as false. Row heights depend on the font, so they are updated before
            // the repaint.
            ChangeStyleFontSize(value == 1, style);
            m_panes.UpdateRowHeights();
        } else {
            style->SetValue(field, value);
            // "Domyślny" gives the parameter back to the style under it:
            // marked, the value itself would paint (as white).
            style->SetChangedParameter(field, value != kDefaultValue);
        }
    }
    m_panes.RedrawAllPanes();
}

// Takes the sheet back to its origin style: the listed parameters of both alternating row styles
// are copied from the origin, and the listed sheet overrides are dropped. Options 11 to 13 are not
// in the list and keep their overrides. Own styles of columns and rows are not touched.
void OrderSheetMainDlg::RestoreAllDisplayParameters()
{
    const std::shared_ptr<StyleBase> style = GetStyle();
    const std::shared_ptr<StyleBase> origin = m_panes.GetSettings().GetOriginStyleOrDefault();
    for (int rowKind : {StyleOrdersSheet::OddRowStyle, StyleOrdersSheet::EvenRowStyle})
        for (int parameter : {3, 5, 7, 9, 2, 4, 6, 8, 1, 11, 12})
            StyleOrdersSheet::CopyRowStyleParameter(parameter, rowKind, style, origin);
    if (auto* sheet = dynamic_cast<StyleOrdersSheet*>(style.get()))
        for (int option : {5, 6, 7, 8, 14, 9, 10})
            sheet->ResetOverride(MapDisplayOptionToStyleParam(option));
    m_panes.RedrawAllPanes();
}

void OrderSheetMainDlg::ApplyStyleChange(bool)
{
    m_panes.RedrawAllPanes();
}

// 0 when no column is focused; the number refers to the column in the current table mode.
int OrderSheetMainDlg::GetFocusedColumnStyleId() const
{
    const OrdersSheetPaneManager::FocusedCell cell = m_panes.GetFocusedCell(false);
    if (cell.column < 0)
        return 0;
    OrdersSheetSettings& settings = const_cast<OrdersSheetPaneManager&>(m_panes).GetSettings();
    return settings.GetColumnStyleAt(settings.GetTableSettings().GetMode(), cell.column).GetEffectiveStyleId();
}

int OrderSheetMainDlg::GetFocusedRowStyleId() const
{
    const OrdersSheetPaneManager::FocusedCell cell = m_panes.GetFocusedCell(false);
    // Row styles are found by the key of an order or price row, which an empty sheet does not
    // have.
    if (cell.row < 0 || !m_hasInstrument)
        return 0;
    return m_panes.GetSettings().GetTableSettings().GetRowsStyleSet().GetRowStyleId(cell.table,
                                                                                     FocusedRowKey(cell, false));
}

// Asks for writing, so a focused row without an own style gets one; use GetFocusedElementStyle to
// look without changing anything.
std::shared_ptr<StyleBase> OrderSheetMainDlg::GetFocusedRowStyle()
{
    return OptionStyle(3, true);
}

// As with the row, this gives the focused column an own style when it has none.
std::shared_ptr<StyleBase> OrderSheetMainDlg::GetFocusedColumnStyle()
{
    return OptionStyle(2, true);
}

std::shared_ptr<StyleBase> OrderSheetMainDlg::GetFocusedCellStyle()
{
    const OrdersSheetPaneManager::FocusedCell cell = m_panes.GetFocusedCell(false);
    if (cell.row < 0 || cell.column < 0)
        return nullptr;
    OrdersSheetSettings& settings = const_cast<OrdersSheetPaneManager&>(m_panes).GetSettings();
    OrdersSheetCellStyleResolver resolver(settings);
    // The pass must begin before a cell is resolved. The resolver lives for this one call, so
    // later style changes cannot meet old results.
    resolver.BeginPass();
    return resolver.ResolveCell(settings.GetTableSettings().GetMode(), cell.column, cell.table, cell.row,
                                FocusedRowKey(cell, false), false);
}

// The style is set first, and only then does the column get an own style, when `own` asks for it.
// Nothing is repainted here; ApplyStyleChange does that.
void OrderSheetMainDlg::SetFocusedColumnStyle(int styleId, bool own)
{
    const OrdersSheetPaneManager::FocusedCell cell = m_panes.GetFocusedCell(false);
    if (cell.column < 0)
        return;
    OrdersSheetSettings& settings = m_panes.GetSettings();
    OrdersSheetColumnStyle& column = settings.GetColumnStyleAt(settings.GetTableSettings().GetMode(), cell.column);
    column.SetStyle(styleId, false);
    if (own)
        column.EnableOwnStyle();
}

// The style is stored under the row's key and not its position, so it stays with the row when
// others come or go. Without a focused row nothing happens.
void OrderSheetMainDlg::SetFocusedRowStyle(int styleId, bool preview)
{
    const OrdersSheetPaneManager::FocusedCell cell = m_panes.GetFocusedCell(false);
    if (cell.row >= 0)
        m_panes.GetSettings().GetRowsStyleSet().SetRowStyle(cell.table, FocusedRowKey(cell, false), styleId, preview);
}

// Hands the focused row's key to CommitRowStyle, and does nothing when no row is focused. The
// panes are not repainted here.
void OrderSheetMainDlg::ResetFocusedRowStyle()
{
    const OrdersSheetPaneManager::FocusedCell cell = m_panes.GetFocusedCell(false);
    if (cell.row >= 0)
        m_panes.GetSettings().GetRowsStyleSet().CommitRowStyle(cell.table, FocusedRowKey(cell, false));
}

// A read that creates no own style. A row must be focused even when the column's style is asked
// for, and `anyRowKey` looks up the style stored for "*" instead of the focused row's.
std::shared_ptr<StyleBase> OrderSheetMainDlg::GetFocusedElementStyle(bool row, bool anyRowKey) const
{
    const OrdersSheetPaneManager::FocusedCell cell = m_panes.GetFocusedCell(false);
    if (cell.row < 0)
        return nullptr;
    if (!row)
        return OptionStyle(2, false);
    return m_panes.GetSettings().GetTableSettings().GetRowsStyleSet().GetRowStyle(cell.table,
                                                                                 FocusedRowKey(cell, anyRowKey));
}

std::shared_ptr<StyleBase> OrderSheetMainDlg::GetFocusedRowFallbackStyle() const
{
    return AlternatingStyle();
}

std::shared_ptr<StyleBase> OrderSheetMainDlg::GetFocusedCellFallbackStyle() const
{
    // Not the resolved cell style: resolving asks for this fallback.
    std::shared_ptr<StyleBase> column = OptionStyle(2, false);
    return column ? column : AlternatingStyle();
}
