#include "app/PulpitFrame.h"

#include "app/AlertFrameHooks.h"
#include "app/AppMediator.h"
#include "app/AppMenuPages.h"
#include "app/CloudFrameHooks.h"
#include "app/BLProvidersManager.h"
#include "app/ConsumerManager.h"
#include "app/GlobalSettingsV4Plura.h"
#include "app/DesktopFolder.h"
#include "app/DesktopRecord.h"
#include "app/DesktopSave.h"
#include "app/DesktopV5Export.h"
#include "app/FrameNewsPanel.h"
#include "app/FrameScreenshot.h"
#include "app/FrameWindowHelpers.h"
#include "app/IFrameBars.h"
#include "app/IMonitorLayout.h"
#include "app/NewsAddress.h"
#include "app/QuickAddInstrumentDlg.h"
#include "app/RecoveredSession.h"
#include "app/ThemeColors.h"
#include "app/UntoldNotices.h"
#include "app/VersionInfoManager.h"
#include "app/VersionInfoView.h"
#include "platform/core/ConsumerBase.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/NDateTime.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/SessionStateReader.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsIterator.h"
#include "platform/core/UpdateRibbonContext.h"
#include "platform/instance/RunAssocFileMessage.h"
#include "platform/kit/ControlCreateMessages.h"
#include "platform/kit/ImageManager.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/threading/Log.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/InputState.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/TaskbarProgress.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/ProcessMemory.h"
#include "platform/util/UniqueMessage.h"
#include "ribbon/ApplicationSkin.h"
#include "ribbon/ApplicationThemes.h"
#include "ribbon/KitSkinFile.h"
#include "sessionstatistics/ISessionStatisticsModule.h"
#include "ribbon/RibbonsFactory.h"
#include "styles/StyleEditModeHandler.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>
#include <optional>
#include <set>

namespace {

constexpr const wchar_t* kSource = L"Valmoro 4";
constexpr const wchar_t* kWindowPositionFile = L"MainWndPosition.state";
// The normal place of a frame without a usable saved one, from the work
// area's top-left corner.
constexpr CRect kDefaultPlace{0, 0, 1280, 800};

std::wstring RectText(const CRect& rect)
{
    return std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L"," + std::to_wstring(rect.right) + L"," +
           std::to_wstring(rect.bottom);
}

// Larger than the work area; in 64 bits, as a rectangle read from a file may
// span the whole int range.
bool IsLargerThan(const CRect& rect, const CRect& workArea)
{
    const auto span = [](int from, int to) { return static_cast<long long>(to) - from; };
    return span(rect.left, rect.right) > workArea.Width() || span(rect.top, rect.bottom) > workArea.Height();
}

constexpr unsigned kCmdNewPanel = 32916;
constexpr unsigned kCmdNewPanelTab = 32989;
constexpr unsigned kCmdScreenshot = 33931;
constexpr unsigned kMdiClientId = 0xE900;
constexpr unsigned kTabClientId = 0xE901;
// Posted to the frame when the active module window went: the window now in
// front takes over, so that the ribbon serves a window that exists.
constexpr unsigned kMsgActiveWindowGone = WM_APP + 0x2A2;

const UniqueMessage& UpdateRibbonMessage()
{
    static const UniqueMessage message(L"PulpitFrame_UpdateRibbon_message");
    return message;
}

const UniqueMessage& RefreshNotifyButtonsMessage()
{
    static const UniqueMessage message(L"PulpitFrame_RefreshNotifyButtons_message");
    return message;
}

const UniqueMessage& ShowLatestAlertMessage()
{
    static const UniqueMessage message(L"CloudAlertNotificationPopup_showLatestAlertNotification");
    return message;
}

// The theme the user chose last ("ApplicationStyle" of the global settings).
std::wstring ApplicationStyleSetting()
{
    const AppMediator* mediator = AppMediator::Instance();
    const auto settings = mediator ? mediator->GetGlobalSettingsShared() : nullptr;
    return settings ? settings->GetApplicationStyle() : std::wstring();
}

// Where the screen tabs stand ("PulpitTab" of the global settings); the
// strip's own place without settings.
std::optional<unsigned> ScreenTabsSetting()
{
    const AppMediator* mediator = AppMediator::Instance();
    const auto settings = mediator ? mediator->GetGlobalSettingsShared() : nullptr;
    return settings ? std::optional(settings->GetPulpitTabPosition()) : std::nullopt;
}

void InvalidateTree(Wnd& window)
{
    window.Invalidate();
    for (Wnd* child : window.GetChildren())
        InvalidateTree(*child);
}

// The panel view that holds a news view.
PanelView* NewsPanelView(VersionInfoView* news)
{
    return news ? dynamic_cast<PanelView*>(news->GetParent()) : nullptr;
}

// A notification popup over the frame; logged by the caller.
void TellUser(const std::wstring& text)
{
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->ShowError(L"", text);
}

// The windows of the panel `name` that did not open and left no file, a
// line for each reason: "\nname: nie otwarto okien "a" (M), "b" (M): why.".
std::wstring DescribeMissingWindows(const std::wstring& name, const std::vector<PanelFrame::MissingWindow>& windows)
{
    std::vector<std::pair<std::wstring, std::wstring>> byReason;
    for (const PanelFrame::MissingWindow& window : windows) {
        auto same = std::find_if(byReason.begin(), byReason.end(),
                                 [&](const auto& each) { return each.first == window.second; });
        if (same == byReason.end())
            byReason.emplace_back(window.second, window.first);
        else
            same->second += L", " + window.first;
    }
    std::wstring text;
    for (const auto& [reason, list] : byReason)
        text += L"\n" + name + L": nie otwarto okien " + list + L": " + reason + L".";
    return text;
}

// "-YYYYMMDD-HHMMSS" of the local time, for copies kept aside.
std::wstring DatedSuffix()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    wchar_t text[32];
    std::wcsftime(text, std::size(text), L"-%Y%m%d-%H%M%S", &local);
    return text;
}

// A desktop's charts map their saved series ids afresh; nothing carries over
// from the desktop that was open before.
void ResetChartSeriesIdChanges(AppMediator* mediator)
{
    if (!mediator || !mediator->GetConsumerManager())
        return;
    if (ChartConsumer* charts = mediator->GetConsumerManager()->GetChartConsumer())
        charts->ResetUnserializationRequestChange();
}

} // namespace

BEGIN_MESSAGE_MAP(PulpitFrame, Wnd)
    E::Command<&ThisClass::OnNewPanel>(kCmdNewPanel),
    E::Command<&ThisClass::OnNewPanel>(kCmdNewPanelTab),
    E::CommandRange<&ThisClass::OnSkinCommand>(ApplicationSkin::kFirstCommand,
                                               ApplicationSkin::kFirstCommand + ApplicationSkin::kCount - 1),
    E::Command<&ThisClass::SaveScreenshot>(kCmdScreenshot),
    E::Message<&ThisClass::OnCreateControl>(WM_KIT_BEFORECREATECONTROL),
    E::Message<&ThisClass::OnAfterCreateControl>(WM_KIT_AFTERCREATECONTROL),
    E::Message<&ThisClass::OnGetMinMaxInfo>(WM_GETMINMAXINFO),
END_MESSAGE_MAP()

PulpitFrame::PulpitFrame() : m_appMenu(std::make_unique<AppMenuPages>(*this))
{
    m_wndTabClient.SetActivatePanel([this](PanelFrame& panel) { ActivatePanel(panel); });
    m_wndTabClient.SetTrackPopup([this](const std::vector<MenuItem>& items, CPoint point) {
        return MenuTracker::TrackPopupMenu(items, TPM_RETURNCMD | TPM_RIGHTBUTTON, point, this);
    });
    // A refused tab name says why.
    m_wndTabClient.SetShowError(TellUser);
    // The active window may go without telling the frame (a closed chart).
    ModuleWndBase::AddDestroyHandler(this, [this](ModuleWndBase* window) {
        if (window != m_pActiveModuleWnd)
            return;
        m_pActiveModuleWnd = nullptr;
        if (!m_bClosing)
            Wnd::PostMessage(kMsgActiveWindowGone);
    });
}

PulpitFrame::~PulpitFrame()
{
    ModuleWndBase::RemoveDestroyHandler(this);
    DestroyWindow();
}

// ---- creation -------------------------------------------------------------

bool PulpitFrame::LoadFrame()
{
    LoadWindowPosition();
    const CRect rect = m_rcNormal.IsRectEmpty() ? kDefaultPlace : m_rcNormal;
    // Created hidden; ApplyWindowPosition shows it.
    return Create(OPath::GetProductName(), WS_OVERLAPPEDWINDOW & ~WS_VISIBLE, rect);
}

int PulpitFrame::OnCreate()
{
    try {
        CloudFrameHooks::SetMainWindow(GetSafeHwnd());
        return CreateSteps();
    } catch (const std::exception& exception) {
        Log::WriteErrorEx(exception, kSource, L"PulpitFrame::OnCreate", __LINE__);
    } catch (...) {
        Log::WriteError(L"Nieznany wyjątek.", kSource, L"PulpitFrame::OnCreate", __LINE__);
    }
    return -1;
}

int PulpitFrame::CreateSteps()
{
    if (Wnd::OnCreate() == -1)
        return -1;
    m_cmdTargets = MakeCmdTargets();
    if (!CanCreateFrame())
        return -1;
    if (m_bars && (!m_bars->CreateCommandBars(*this) || !m_bars->CreateStatusBar(*this)))
        return -1;
    if (m_bars)
        m_bars->InstallRibbonTheme();
    if (m_bars && !m_bars->CreateRibbonTabs())
        return -1;
    RestoreSystemMenu();
    if (!m_mdiClient.Create(L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, GetClientRect(), this, kMdiClientId))
        return -1;
    if (!m_wndTabClient.Create(L"", WS_CHILD | WS_VISIBLE, {}, this, kTabClientId))
        return -1;
    m_wndTabClient.SetFlags(TabClientWnd::kFlagsAtCreation);
    if (const std::optional<unsigned> position = ScreenTabsSetting())
        m_wndTabClient.SetPosition(*position);
    if (m_bars)
        m_bars->SelectTheme(ApplicationStyleSetting());
    m_wndTabClient.ShowNewWindowTab(true, kCmdNewPanelTab);
    if (AppMediator* mediator = AppMediator::Instance()) {
        QuickAddInstrumentDlg::Instance(*mediator).SetOwner(this);
    }
    if (m_bars)
        m_bars->CreateStatusPanes();
    SetWindowText(OPath::GetProductName());
    SetAppIcons(this);
    StyleEditModeHandler::Instance().SetFrame(this);
    SetTimer(kTimerProgress, 1500);
    SetTimer(kTimerStatusBar, 5000);
    SetTimer(kTimerNews, 60000);
    SetTimer(kTimerReturnMemory, 60000);
    return 0;
}

std::vector<std::shared_ptr<CmdTarget>> PulpitFrame::MakeCmdTargets()
{
    // General, alerts, orders sheet, session statistics, drawing tools and
    // formula language: the edition's frame fills in those whose modules
    // have a target; the others take no command.
    std::vector<std::shared_ptr<CmdTarget>> targets;
    for (int i = 0; i < 6; ++i)
        targets.push_back(std::make_shared<CmdTarget>());
    return targets;
}

void PulpitFrame::OnDestroy()
{
    StyleEditModeHandler::Instance().LeaveEditStyleMode();
    if (StyleEditModeHandler::Instance().GetFrame() == this)
        StyleEditModeHandler::Instance().SetFrame(nullptr);
    CloseAllPanels();
    m_wndTabClient.SetFlags(0);
}

// ---- application menu -------------------------------------------------------

void PulpitFrame::RestoreSystemMenu()
{
    if (m_bars)
        m_bars->RestoreSystemMenu();
}

void PulpitFrame::SetReducedSystemMenu()
{
    if (m_bars)
        m_bars->SetReducedSystemMenu();
}

void PulpitFrame::CloseRibbonPopups()
{
    if (m_bars)
        m_bars->CloseRibbonPopups();
}

LResult PulpitFrame::OnCreateControl(WParam /*wParam*/, LParam lParam)
{
    return m_appMenu->OnCreateControl(reinterpret_cast<ControlCreateRequest*>(lParam)) ? 1 : 0;
}

LResult PulpitFrame::OnAfterCreateControl(WParam /*wParam*/, LParam lParam)
{
    m_appMenu->OnAfterCreateControl(reinterpret_cast<const ControlCreatedNotice*>(lParam));
    return 0;
}

// ---- window helpers -------------------------------------------------------

void PulpitFrame::SaveScreenshot()
{
    FrameScreenshot::Save(*this, NDateTime::Now());
}

void PulpitFrame::EnterPrintLayout(CSize clientSize)
{
    m_printLayout.Enter(*this, m_bars, clientSize);
    // The window system learns the least size each time it changes.
    MoveWindow(Wnd::GetWindowRect());
}

void PulpitFrame::LeavePrintLayout()
{
    m_printLayout.Leave(*this, m_bars);
    // The window system learns the least size each time it changes.
    MoveWindow(Wnd::GetWindowRect());
}

LResult PulpitFrame::OnGetMinMaxInfo(WParam /*wParam*/, LParam lParam)
{
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    if (info && m_printLayout.IsMinTrackSizeSet()) {
        const CSize least = m_printLayout.GetMinTrackSize();
        info->ptMinTrackSize = {least.cx, least.cy};
    }
    return 0;
}

void PulpitFrame::ShowModuleWnd(Wnd* window)
{
    FrameWindowHelpers::ShowModuleWnd(*this, window);
}

void PulpitFrame::ActivateNewsPanel()
{
    FrameNewsPanel::ActivateNewsPanel(*this);
}

void PulpitFrame::CloseNewsPanel()
{
    FrameNewsPanel::CloseNewsPanel(*this);
}

bool PulpitFrame::IsNewsPanelActive() const
{
    return FrameNewsPanel::IsNewsPanelActive(*this);
}

VersionInfoView* PulpitFrame::OpenNewsPage(const std::wstring& title, bool visible)
{
    return FrameNewsPanel::OpenNewsPage(*this, title, visible);
}

void PulpitFrame::OnNewsFailed(const std::wstring& error)
{
    // The panel closes 10 ms later; a notice over it would go with it.
    m_newsError = error;
    SetTimer(kTimerNewsFailed, 100);
}

// ---- routing ----------------------------------------------------------------

bool PulpitFrame::OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo)
{
    if (m_bClosing)
        return Wnd::OnCmdMsg(id, code, extra, handlerInfo);
    // Held for the whole dispatch: Save and Discard end the mode, which
    // drops the handler's reference while the target is still running.
    if (const std::shared_ptr<CmdTarget> styleTarget = StyleEditModeHandler::Instance().GetCommandTarget()) {
        if (styleTarget->OnCmdMsg(id, code, extra, handlerInfo))
            return true;
    } else if (ModuleWndBase* window = GetActiveModuleWnd()) {
        CmdTarget* target = window->GetCmdTarger();
        if (target && target->OnCmdMsg(id, code, extra, handlerInfo))
            return true;
    }
    for (const auto& target : m_cmdTargets) {
        if (target->OnCmdMsg(id, code, extra, handlerInfo))
            return true;
    }
    if (code == CN_UPDATE_COMMAND_UI && extra && m_providerCommands.contains(id)) {
        static_cast<CmdUI*>(extra)->Enable(true);
        return true;
    }
    if (Wnd::OnCmdMsg(id, code, extra, handlerInfo))
        return true;
    return m_appTarget && m_appTarget->OnCmdMsg(id, code, extra, handlerInfo);
}

bool PulpitFrame::OnCommand(WParam wParam, LParam lParam)
{
    if (!m_bClosing) {
        const auto command = m_providerCommands.find(LoWord(wParam));
        if (command != m_providerCommands.end()) {
            command->second();
            return true;
        }
    }
    return Wnd::OnCommand(wParam, lParam);
}

bool PulpitFrame::PreTranslateMessage(Msg& message)
{
    if (m_bClosing)
        return Wnd::PreTranslateMessage(message);
    if (message.message == WM_CLOSE && message.hwnd == GetSafeHwnd())
        FrameWindowHelpers::DismissTopPopup(*this);
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && !WantsEscape(message))
        Wnd::PostMessage(WM_COMMAND, kCmdEscapeStyle);
    // The quick-add window scrolls its list with the wheel wherever it turns.
    if (message.message == WM_MOUSEWHEEL) {
        if (QuickAddInstrumentDlg* quickAdd = QuickAddInstrumentDlg::InstanceIfMade();
            quickAdd && IsWindow(quickAdd->GetSafeHwnd()))
            quickAdd->SendMessage(WM_MOUSEWHEEL, message.wParam, 0);
    }
    // While the print view is shown the frame's keys are held, as its ribbon is.
    const bool keysHeld = m_printLayout.IsMinTrackSizeSet();
    // Ctrl+Tab and Ctrl+Shift+Tab step through the panels in tab order.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && InputState::IsKeyDown(VK_CONTROL)) {
        if (!keysHeld)
            ActivateNextPanel(!InputState::IsKeyDown(VK_SHIFT));
        return true;
    }
    if (message.message == WM_KEYDOWN) {
        if (const unsigned command = AcceleratorCommand(static_cast<unsigned>(message.wParam))) {
            if (!keysHeld)
                Wnd::PostMessage(WM_COMMAND, command);
            return true;
        }
    }
    if (!keysHeld && IsRibbonMnemonicKey(message) && m_bars->SelectTabByMnemonic(static_cast<wchar_t>(message.wParam)))
        return true;
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        if (const unsigned command = ShortcutCommand(static_cast<unsigned>(message.wParam), InputState::IsKeyDown(VK_CONTROL),
                                                     InputState::IsKeyDown(VK_SHIFT), message.message == WM_SYSKEYDOWN)) {
            if (!keysHeld)
                Wnd::PostMessage(WM_COMMAND, command);
            return true;
        }
    }
    if (message.hwnd == GetSafeHwnd() && HandlePrivateMessage(message))
        return true;
    if (message.message == ShowLatestAlertMessage().GetId()) {
        AlertFrameHooks::ShowLatestNotification();
        return true;
    }
    if (CloudFrameHooks::PreTranslateMessage(message, GetSafeHwnd()))
        return true;
    if (AlertFrameHooks::PreTranslateMessage(message))
        return true;
    return Wnd::PreTranslateMessage(message);
}

bool PulpitFrame::WantsEscape(const Msg& message)
{
    // Esc leaves style-edit mode, except in a control that takes every key
    // itself (a ribbon field being typed in drops the typing), as a dialog
    // leaves Esc to such a control.
    Wnd* target = Wnd::FromHandle(message.hwnd);
    return target && (target->SendMessage(WM_GETDLGCODE, message.wParam) & DLGC_WANTALLKEYS) != 0;
}

bool PulpitFrame::IsRibbonMnemonicKey(const Msg& message)
{
    if (message.message != WM_SYSKEYDOWN || !m_bars || InputState::IsKeyDown(VK_CONTROL))
        return false;
    if (message.wParam < 'A' || message.wParam > 'Z')
        return false;
    // A dialog's or popup's own letters stay theirs.
    Wnd* target = Wnd::FromHandle(message.hwnd);
    return target && target->GetTopLevelParent() == this;
}

unsigned PulpitFrame::AcceleratorCommand(unsigned key)
{
    switch (key) {
    case VK_F2: return kCmdNewChart;
    case VK_F3: return kCmdNewTable;
    case VK_F4: return kCmdOrdersSheet;
    case VK_F5: return kCmdNewDetails;
    case VK_F6: return kCmdNewOffers;
    case VK_F7: return kCmdNewTransList;
    case VK_F8: return kCmdNewTransactionsMonitor;
    case VK_F1 + 8: return kCmdSessionStatistics;   // F9
    default: return 0;
    }
}

unsigned PulpitFrame::ShortcutCommand(unsigned key, bool control, bool shift, bool alt)
{
    if (alt) {
        if (control || shift || key < '1' || key > '9')
            return 0;
        // Alt+1 is the command bars' own shortcut; Alt+2 to Alt+9 choose the
        // same item of the selected instrument's "Liczba linii" menu.
        return key == '1' ? kCmdAltOne : kCmdAltOfferLines + (key - '1');
    }
    if (control)
        return key == 'S' ? (shift ? kCmdSaveDesktop : kCmdSaveWindow) : 0;
    if (shift)
        return 0;
    switch (key) {
    case VK_F1: return kCmdHelp;
    case VK_F1 + 9: return kCmdPap;   // F10
    default: return 0;
    }
}

bool PulpitFrame::HandlePrivateMessage(const Msg& message)
{
    AppMediator* mediator = AppMediator::Instance();
    switch (message.message) {
    case kMsgActiveWindowGone:
        ActivateWindowInFront();
        return true;
    case kMsgShowQueuedMessages:
        if (mediator)
            mediator->ShowQueuedMessages();
        return true;
    case kMsgProgress:
        if (message.lParam == 1) {
            ShowProgress(true);
            SetProgressPosition(static_cast<int>(message.wParam));
        } else {
            SetProgressPosition(0);
            ShowProgress(false);
        }
        return true;
    case kMsgProviderTime:
        if (message.wParam != 0)
            UpdateProviderTimePane(reinterpret_cast<ProviderBase*>(message.wParam));
        return true;
    case kMsgProviderStatus:
        if (message.wParam != 0)
            ShowProviderStatusPane(reinterpret_cast<ProviderBase*>(message.wParam), message.lParam != 0);
        return true;
    case kMsgInstrumentsAdded:
        // Before the desktop is in place there are no tables to refresh.
        if (mediator && m_bSessionLoaded)
            mediator->RefreshTablesAfterInstrumentsChanged();
        return true;
    default:
        return false;
    }
}

LResult PulpitFrame::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (!m_bClosing) {
        if (message == UpdateRibbonMessage().GetId()) {
            ApplyContextWithoutModule();
            return 0;
        }
        if (message == WM_ENDSESSION) {
            CleanResources(wParam == 1);
            return 0;
        }
        if (message == RefreshNotifyButtonsMessage().GetId()) {
            RepaintStatusBar();
            return 0;
        }
        if (AlertFrameHooks::WindowProc(message))
            return 0;
    }
    return Wnd::WindowProc(message, wParam, lParam);
}

void PulpitFrame::OnTimer(unsigned id)
{
    AppMediator* mediator = AppMediator::Instance();
    switch (id) {
    case kTimerProgress:
        if (mediator)
            mediator->ManageProgress();
        break;
    case kTimerStatusBar:
        RepaintStatusBar();
        break;
    case kTimerNews:
        KillTimer(kTimerNews);
        if (mediator)
            mediator->StartNewsViewer();
        break;
    case kTimerReturnMemory:
        ProcessMemory::ReturnFreePages();
        break;
    case kTimerNewsFailed:
        KillTimer(kTimerNewsFailed);
        if (mediator)
            mediator->ShowWarning(GetNewsPanelTitle(), L"Nie udało się pobrać strony nowości: " + m_newsError);
        break;
    default:
        Wnd::OnTimer(id);
        break;
    }
}

void PulpitFrame::OnActivateApp(bool active)
{
    Wnd::OnActivateApp(active);
    if (m_bClosing)
        return;
    const bool wasActive = m_bAppActive;
    m_bAppActive = active;
    if (wasActive || !active)
        return;
    if (ModuleWndBase* window = GetActiveModuleWnd())
        window->ForceActivate();
    else
        ApplyContextWithoutModule();
}

void PulpitFrame::OnSetFocus(Wnd* other)
{
    // The frame takes no keys itself: given the keyboard back (a popup
    // closed, a dialog hidden), it hands it to the module window the user
    // works in, as a click there would.
    ModuleWndBase* module = m_bClosing ? nullptr : GetActiveModuleWnd();
    Wnd* window = module ? module->GetWnd() : nullptr;
    if (window && IsWindow(window->GetSafeHwnd()) && window->IsWindowVisible() && window->GetTopLevelParent() == this) {
        window->SetFocus();
        return;
    }
    Wnd::OnSetFocus(other);
}

void PulpitFrame::OnSize(unsigned type, int cx, int cy)
{
    Wnd::OnSize(type, cx, cy);
    const CRect client{0, 0, cx, cy};
    if (IsWindow(m_mdiClient.GetSafeHwnd()))
        m_mdiClient.MoveWindow(m_wndTabClient.PlaceStrip(m_bars ? m_bars->RecalcLayout(client) : client));
    for (const auto& panel : m_panels)
        panel->MoveWindow(m_mdiClient.GetClientRect());
    StyleEditModeHandler::Instance().UpdateEditedWindowPosition();
}

void PulpitFrame::OnMove(int x, int y)
{
    Wnd::OnMove(x, y);
    StyleEditModeHandler::Instance().UpdateEditedWindowPosition();
}

RibbonsFactory* PulpitFrame::GetStyleEditRibbons() const
{
    return m_bars ? GetGlobalRibbonsFactory() : nullptr;
}

void PulpitFrame::RefreshCaptions()
{
    const StyleEditModeHandler& handler = StyleEditModeHandler::Instance();
    for (const auto& panel : m_panels)
        panel->UpdateFrameTitle();
    const std::wstring product = OPath::GetProductName();
    SetWindowText(handler.IsInEditMode() ? product + L" - [" + handler.GetTitle() + L"]" : product);
}

// ---- status bar, ribbon ---------------------------------------------------

bool PulpitFrame::HasWindow() const
{
    return IsWindow(GetSafeHwnd());
}

bool PulpitFrame::PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam, std::wstring& error)
{
    if (Wnd::PostMessage(message, wParam, lParam))
        return true;
    error = L"Okno główne nie przyjmuje komunikatów";
    return false;
}

void PulpitFrame::ShowProgress(bool show)
{
    if (m_bars)
        m_bars->ShowProgressPane(show);
    m_taskbarState = show ? TaskbarState::Normal : TaskbarState::None;
    TaskbarProgress::Show(show, m_taskbarValue);
}

void PulpitFrame::SetProgressPosition(int percent)
{
    if (m_bars)
        m_bars->SetProgress(percent);
    m_taskbarValue = std::clamp(percent, 0, 100);
    TaskbarProgress::Show(m_taskbarState == TaskbarState::Normal, m_taskbarValue);
}

void PulpitFrame::RepaintStatusBar()
{
    if (m_bars)
        m_bars->RepaintStatusBar();
}

void PulpitFrame::UpdateProviderTimePane(ProviderBase* provider)
{
    if (!m_bars || !provider)
        return;
    const NDateTime time = provider->GetLastTime();
    if (time.IsValid())
        m_bars->SetStatusText(time.FormatTime());
}

void PulpitFrame::ShowProviderStatusPane(ProviderBase* provider, bool show)
{
    if (m_bars && provider)
        m_bars->ShowProviderPane(provider, show);
}

void PulpitFrame::ClearStatusBarText()
{
    if (m_bars)
        m_bars->SetStatusText(L"");
}

void PulpitFrame::UpdateRibbonContext(const ::UpdateRibbonContext& context)
{
    const AppMediator* mediator = AppMediator::Instance();
    if (mediator && !mediator->GetApplicationState().RibbonUpdateAlgorithmAllowed())
        return;
    if (StyleEditModeHandler::Instance().GetCommandTarget() || !HasWindow() || !m_bars)
        return;
    ::UpdateRibbonContext request = context;
    ModuleWndBase* window = GetActiveModuleWnd();
    // A module other than the window's (the formula editor's) keeps its own caption.
    if (!request.IsJustChangeTabSelectionRequest() && window && window->IsContextRibbonAvailable() &&
        (!request.Module() || request.Module() == window->GetModule())) {
        request = ::UpdateRibbonContext(window->GetModule(), request.PreseveRibbonTabContext(),
                                        window->GetRibbonCaptionString());
    }
    m_bars->UpdateContextTabs(request);
}

void PulpitFrame::UpdateRibbonCaption()
{
    ModuleWndBase* window = GetActiveModuleWnd();
    if (m_bars && !StyleEditModeHandler::Instance().GetCommandTarget() && window)
        m_bars->SetModuleContextCaption(window->GetModule(), window->GetRibbonCaptionString());
}

void PulpitFrame::ApplyContextWithoutModule()
{
    UpdateRibbonContext(::UpdateRibbonContext(nullptr, false));
}

std::uint32_t PulpitFrame::GetThemeColor(int index) const
{
    return ThemeColors::Get(index);
}

void PulpitFrame::OnSkinCommand(unsigned id)
{
    // The skin alone: the theme and the global settings stay as they are.
    ApplicationSkin::SetCurrentIndex(ApplicationSkin::IndexFromCommand(id));
    ReapplyApplicationSkin();
}

void PulpitFrame::ReapplyApplicationSkin()
{
    if (m_themeHost)
        ApplyApplicationSkin(*m_themeHost);
}

void PulpitFrame::ApplySkin(const std::wstring& skin, const std::wstring& /*resourceIni*/, const std::wstring& skinIni)
{
    // Ribbon images are our own and the same in every skin; the resource
    // INI has nothing to select.
    KitSkinFile::Apply(ApplicationThemes::GetStyleFolder(), skin, skinIni);
    InvalidateTree(*this);
    AppMediator* mediator = AppMediator::Instance();
    if (mediator && mediator->GetConsumerManager())
        mediator->GetConsumerManager()->NotifySkinChanged();
    if (ISessionStatisticsModule* statistics = mediator ? mediator->GetSessionStatisticsModule() : nullptr)
        statistics->RefreshAll();
    RefreshModuleWindows();
    StyleEditModeHandler::Instance().UpdateEditedWindowPosition();
}

void PulpitFrame::RefreshModuleWindows()
{
    for (const auto& panel : m_panels) {
        if (panel->IsWindowVisible() && panel->GetActiveView()) {
            for (ModuleWndBase* window : panel->GetActiveView()->GetModuleWindows())
                window->RedrawAfterLayoutMayChanged();
        }
    }
}

ModuleWndBase* PulpitFrame::GetActiveModuleWnd() const
{
    if (!m_pActiveModuleWnd || !m_pActiveModuleWnd->GetWnd() || !IsWindow(m_pActiveModuleWnd->GetWnd()->GetSafeHwnd()))
        return nullptr;
    return m_pActiveModuleWnd;
}

void PulpitFrame::SetActiveModuleWnd(bool activate, ModuleWndBase* window, bool keepTabContext)
{
    if (m_bClosing)
        return;
    IGenericModule* module = nullptr;
    ModuleWndBase* previous = m_pActiveModuleWnd;
    if (activate) {
        if (!m_bSessionLoaded || !m_activeView)
            return;
        // The window worked in comes to the front of its panel, unless a
        // print view shows it there.
        if (Wnd* wnd = window ? window->GetWnd() : nullptr;
            wnd && wnd->GetParent() == m_activeView && !m_printLayout.KeepViewInFront(*this))
            wnd->BringWindowToTop();
        // Also while another program is in front: a window opened then
        // (a window file handed over, a wizard closing) is the one the
        // ribbon serves when the user comes back.
        m_pActiveModuleWnd = window;
        module = window && window->IsContextRibbonAvailable() ? window->GetModule() : nullptr;
    } else {
        if (window != m_pActiveModuleWnd)
            return;
        m_pActiveModuleWnd = nullptr;
        // Moved to another panel: the window left in front of the shown one
        // takes over, as when the active window closes.
        if (const Wnd* wnd = window ? window->GetWnd() : nullptr; wnd && wnd->GetParent() != m_activeView)
            Wnd::PostMessage(kMsgActiveWindowGone);
    }
    if (previous != m_pActiveModuleWnd) {
        if (previous)
            previous->OnWindowDeactivate();
        if (m_pActiveModuleWnd)
            m_pActiveModuleWnd->OnWindowActivate();
    }
    UpdateRibbonContext(::UpdateRibbonContext(module, keepTabContext));
}

void PulpitFrame::ActivateWindowInFront()
{
    if (m_bClosing || GetActiveModuleWnd())
        return;
    PanelView* view = m_activeView;
    for (ModuleWndBase* window : view ? view->GetModuleWindows() : std::vector<ModuleWndBase*>{}) {
        if (window->GetWnd() && window->GetWnd()->IsWindowVisible()) {
            window->ForceActivate();
            return;
        }
    }
    ApplyContextWithoutModule();
}

void PulpitFrame::ClearActiveModuleWnd()
{
    m_pActiveModuleWnd = nullptr;
    ApplyContextWithoutModule();
}

// ---- panels -----------------------------------------------------------------

int PulpitFrame::GetPanelCount() const
{
    return static_cast<int>(m_panels.size());
}

void PulpitFrame::OnPanelCreated(PanelFrame& panel)
{
    m_wndTabClient.AddItem(&panel);
    m_wndTabClient.SetFlags(m_wndTabClient.GetFlags() & ~TabClientWnd::kFlagHideClose);
    if (GetPanelCount() < 2)
        m_wndTabClient.SetFlags(m_wndTabClient.GetFlags() | TabClientWnd::kFlagHideClose);
}

void PulpitFrame::OnPanelDestroyed(PanelFrame& panel)
{
    m_wndTabClient.RemoveItem(&panel);
    if (m_activeView == panel.GetActiveView())
        m_activeView = nullptr;
    if (m_lastActiveView == panel.GetActiveView())
        m_lastActiveView = nullptr;
    const auto it = std::find_if(m_panels.begin(), m_panels.end(), [&](const auto& p) { return p.get() == &panel; });
    if (it != m_panels.end()) {
        // Deleted later: its own message may still be running.
        m_closedPanels.push_back(std::move(*it));
        m_panels.erase(it);
    }
    if (GetPanelCount() < 2)
        m_wndTabClient.SetFlags(m_wndTabClient.GetFlags() | TabClientWnd::kFlagHideClose);
}

void PulpitFrame::PurgeClosedPanels()
{
    m_closedPanels.clear();
}

void PulpitFrame::SetLastActivePanelView(PanelView* view)
{
    if (view == m_lastActiveView)
        return;
    if (m_lastActiveView)
        m_lastActiveView->OnPanelGoingBackground();
    m_lastActiveView = view;
    if (view)
        view->OnCurrentPanel();
}

void PulpitFrame::OnNewPanel()
{
    OpenNewPanel();
}

PanelView* PulpitFrame::OpenNewPanel(const std::wstring& name, bool visible)
{
    PurgeClosedPanels();
    if (!IsWindow(m_mdiClient.GetSafeHwnd()))
        return nullptr;
    m_panels.push_back(std::make_unique<PanelFrame>(*this));
    PanelFrame* panel = m_panels.back().get();
    if (!panel->CreatePanel(m_mdiClient, false)) {
        // Its destruction may already have moved it to the closed panels.
        std::erase_if(m_panels, [panel](const auto& each) { return each.get() == panel; });
        return nullptr;
    }
    PanelView* view = SetUpNewPanel(&panel->GetDocument(), name);
    if (visible)
        ActivatePanel(*panel);
    return view;
}

PanelView* PulpitFrame::SetUpNewPanel(PanelDoc* document, const std::wstring& name)
{
    if (!document)
        return nullptr;
    std::wstring title = name;
    if (title.empty()) {
        const std::vector<std::wstring> captions = m_wndTabClient.GetCaptions();
        for (int n = 1; title.empty(); ++n) {
            const std::wstring candidate = L"Ekran " + std::to_wstring(n);
            if (std::find(captions.begin(), captions.end(), candidate) == captions.end())
                title = candidate;
        }
    }
    document->SetTitle(title);
    PanelView* view = document->GetFirstView();
    if (view)
        view->SetWindowText(title);
    return view;
}

void PulpitFrame::ActivatePanel(PanelFrame& panel)
{
    PanelView* previous = m_activeView;
    PanelView* view = panel.GetActiveView();
    panel.ActivateFrame();
    if (previous && previous != view)
        previous->OnActivateView(false, view, previous);
    if (view)
        view->OnActivateView(true, view, previous);
    m_wndTabClient.EnsureVisible(&panel);
    m_wndTabClient.Invalidate();
}

void PulpitFrame::ActivateNextPanel(bool forward)
{
    const std::vector<PanelFrame*>& items = m_wndTabClient.GetItems();
    if (items.size() < 2 || m_wndTabClient.IsLocked())
        return;
    const auto active = std::find(items.begin(), items.end(), m_wndTabClient.GetActiveItem());
    const auto count = static_cast<std::ptrdiff_t>(items.size());
    const std::ptrdiff_t index = active == items.end() ? 0 : active - items.begin();
    ActivatePanel(*items[static_cast<std::size_t>((index + (forward ? 1 : count - 1)) % count)]);
}

bool PulpitFrame::IsTopPanel(const PanelFrame& panel) const
{
    return m_mdiClient.GetTopWindow() == &panel;
}

void PulpitFrame::CloseAllPanels()
{
    m_activeView = nullptr;
    m_lastActiveView = nullptr;
    std::vector<PanelFrame*> panels;
    for (const auto& panel : m_panels)
        panels.push_back(panel.get());
    for (PanelFrame* panel : panels)
        panel->DestroyWindow();
    PurgeClosedPanels();
}

std::vector<IPulpitFrame::PanelEntry> PulpitFrame::GetOtherPanels() const
{
    std::vector<PanelEntry> entries;
    for (PanelFrame* panel : m_wndTabClient.GetItems()) {
        if (panel->GetActiveView() != m_lastActiveView)
            entries.push_back({panel->GetDocument().GetTitle(), panel->GetActiveView()});
    }
    return entries;
}

Wnd* PulpitFrame::FindPanelViewByName(const std::wstring& name) const
{
    for (PanelFrame* panel : m_wndTabClient.GetItems()) {
        if (panel->IsWindowVisible() && panel->GetDocument().GetTitle() == name)
            return panel->GetActiveView();
    }
    return nullptr;
}

Wnd* PulpitFrame::GetLastActivePanelView() const
{
    return m_lastActiveView;
}

CRect PulpitFrame::GetClientScreenRect(const Wnd* view) const
{
    if (!view)
        return {};
    CRect rect = view->GetClientRect();
    view->ClientToScreen(rect);
    return rect;
}

int PulpitFrame::ShowMessageBox(const std::wstring& caption, const std::wstring& text, int type)
{
    const unsigned boxType = static_cast<unsigned>(type);
    if (!CanShowMessageBox()) {
        // Nobody can answer: the question gets the answer that commits to nothing.
        const int answer = CautiousAnswer(boxType);
        Log::WriteWarning(L"Komunikat bez okna (odpowiedź " + std::to_wstring(answer) + L"): " + caption + L": " +
                              text,
                          kSource, L"PulpitFrame::ShowMessageBox", __LINE__);
        return answer;
    }
    const int answer = MessageBox(this, text, caption, boxType);
    // The keyboard goes back where the user was working.
    if (ModuleWndBase* window = GetActiveModuleWnd(); window && window->GetWnd())
        window->GetWnd()->SetFocus();
    return answer;
}

void PulpitFrame::SetAppIcons(Wnd* window)
{
    // Without an icon a window keeps its own. The program has no small
    // icon of its own, so the large one serves both sizes.
    if (!window || !m_appIcon)
        return;
    window->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LParam>(&m_appIcon));
    window->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LParam>(&m_appIcon));
}

bool PulpitFrame::LoadPngResource(int resourceId, Image& bitmap)
{
    // A missing or unreadable image is logged by the image manager.
    Image image = resourceId > 0 ? ImageManager::LoadPng(static_cast<unsigned>(resourceId)) : Image{};
    if (image.IsNull())
        return false;
    bitmap = std::move(image);
    return true;
}

IGenericModule* PulpitFrame::FindModuleByName(const std::wstring& name) const
{
    const AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->FindModuleByName(name) : nullptr;
}

// ---- desktop ----------------------------------------------------------------

std::wstring PulpitFrame::GetUserFolder() const
{
    return OPath::GetProductAppDataFolder(true);
}

std::wstring PulpitFrame::GetLastSessionPath() const
{
    return OPath::Combine(GetUserFolder(), L"LastSession.v4s");
}

void PulpitFrame::StartSession(const std::wstring& commandLineFile)
{
    // The consumers meet the frame before the desktop opens their windows.
    const AppMediator* mediator = AppMediator::Instance();
    if (mediator && mediator->GetConsumerManager())
        mediator->GetConsumerManager()->NotifyFrame(this);
    LoadLastSession();
    // What the save at the last end did, and what the start had to say
    // before the window existed (a broken settings file), over the session.
    for (const std::wstring& text : UntoldNotices::Take(GetUserFolder()))
        TellUser(text);
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->ShowQueuedMessages();
    if (commandLineFile.empty())
        return;
    // After the last session, so that the file lands in its active panel and
    // cannot keep the last session from loading.
    const bool opened = OPath::GetExtension(commandLineFile) == L".v4s"
                            ? LoadDesktopFile(commandLineFile) == 1
                            : AppMediator::Instance()->OpenFile(commandLineFile, false);
    if (!opened)
        Log::WriteError(L"Nie udało się otworzyć pliku " + commandLineFile, kSource, L"PulpitFrame::StartSession",
                        __LINE__);
}

void PulpitFrame::LoadLastSession()
{
    if (m_bSessionLoaded)
        return;
    const std::wstring path = GetLastSessionPath();
    std::wstring error;
    if (LoadDesktop(path, error) != 1) {
        bool recovered = false;
        if (OFiles::FileExists(path)) {
            // What of the file still reads, and the screens of its folder.
            RecoveredSession session(path);
            const std::wstring kept = KeepAsideCopy(path);
            recovered = session.HasAnything();
            if (recovered) {
                OpenDesktop(path, session.GetDesktop(), session.GetReader());
                FinishDesktopLoad();
                m_recoveredSessionCopy = kept;
            }
            // Told once the modules hold what came back.
            TellUser(session.Describe(error, kept));
        }
        if (!recovered)
            OpenEmptyDesktop();
    }
    RefreshModuleWindows();
    if (m_bars)
        m_bars->ReselectSelectedTab();
    if (VersionInfoManager::IsNewsDue()) {
        if (VersionInfoManager::Instance().newsPanelOpened)
            ActivateNewsPanel();
        else
            OpenNewsPage(GetNewsPanelTitle(), true);
    }
}

bool PulpitFrame::ReloadLastSession()
{
    if (!SaveCurrentSession(GetLastSessionPath(), false))
        return false;
    m_bSessionLoaded = false;
    LoadLastSession();
    return true;
}

std::wstring PulpitFrame::KeepAsideCopy(const std::wstring& path)
{
    // A whole desktop under a dated name, file and folder together, so that
    // it opens with its windows. The file itself stays for the save at the
    // end to replace, as any save replaces it.
    const std::wstring keptPath = DesktopFolder::FolderOf(path) + DatedSuffix() + OPath::GetExtension(path);
    const std::wstring folder = DesktopFolder::FolderOf(path);
    const std::optional<DesktopRecord> record = DesktopRecord::Read(folder);
    std::set<std::wstring> files;
    if (record) {
        for (const auto& [relative, digest] : record->files)
            files.insert(relative);
    } else
        files = DesktopFolder::OlderVersionFiles(path, [this](const std::wstring& name) { return FindModuleByName(name); }).files;
    std::vector<std::wstring> told;
    const bool copied = DesktopSave::Save(
        keptPath,
        [&](const std::wstring& staged) {
            const std::wstring to = DesktopFolder::FolderOf(staged);
            bool whole = OFiles::CopyFileOver(path, staged) && OFiles::CreateFolders(to);
            for (const std::wstring& relative : files) {
                if (OPath::GetFileName(relative) == DesktopRecord::kFileName ||
                    !OFiles::FileExists(OPath::Combine(folder, relative)))
                    continue;
                const std::wstring target = OPath::Combine(to, relative);
                whole = whole && OFiles::CreateFolders(OPath::GetFolder(target)) &&
                        OFiles::CopyFileOver(OPath::Combine(folder, relative), target);
            }
            return whole;
        },
        {}, told);
    TellAll(told);
    if (!copied) {
        Log::WriteError(L"Nie udało się odłożyć kopii nieczytelnego pliku " + path, kSource,
                        L"PulpitFrame::LoadLastSession", __LINE__);
        return {};
    }
    Log::WriteError(L"Nie udało się odczytać ostatniej sesji; zachowano ją jako " + keptPath, kSource,
                    L"PulpitFrame::LoadLastSession", __LINE__);
    return keptPath;
}

void PulpitFrame::OpenEmptyDesktop()
{
    OpenNewPanel();
    AppMediator* mediator = AppMediator::Instance();
    if (!mediator || !mediator->GetConsumerManager())
        return;
    for (ConsumerBase* consumer : mediator->GetConsumerManager()->GetConsumers())
        consumer->OnEmptyDesktop(m_activeView);
}

int PulpitFrame::LoadDesktopFile(const std::wstring& path)
{
    // A session that came back from a spoilt file lives only in this
    // window until it is saved: the user decides whether it goes.
    if (m_recoveredSessionCopy && OFiles::FileExists(path) &&
        MessageBox(this,
                   L"Bieżąca sesja została odtworzona z uszkodzonego pliku ostatniej sesji" +
                       (m_recoveredSessionCopy->empty() ? L", którego kopii nie udało się odłożyć"
                                                        : L" (jego kopia: " + *m_recoveredSessionCopy + L")") +
                       L". Pulpit " + path +
                       L" zastąpi ją i przy zamknięciu programu zostanie zapisany jako ostatnia sesja. Czy otworzyć "
                       L"pulpit?",
                   L"Otwórz pulpit", MB_YESNO | MB_ICONQUESTION) != static_cast<int>(IDYES))
        return 0;
    std::wstring error;
    const int loaded = LoadDesktop(path, error);
    if (error.empty())
        return loaded;
    // A spoilt desktop (a copy of a last session kept aside too) gives what
    // still reads of it.
    RecoveredSession spoilt(path);
    if (!spoilt.HasAnything()) {
        TellUser(L"Nie udało się wczytać pulpitu " + path + L" (" + error + L").");
        return loaded;
    }
    OpenDesktop(path, spoilt.GetDesktop(), spoilt.GetReader());
    FinishDesktopLoad();
    TellUser(L"Nie udało się w całości wczytać pulpitu " + path + L" (" + error + L")." + spoilt.DescribeSalvaged());
    return 1;
}

int PulpitFrame::LoadDesktop(const std::wstring& path, std::wstring& error)
{
    // A file handed over by a second instance opens into a running session:
    // module windows keep reporting their activation meanwhile.
    if (!RunAssocFileMessage::Get().busy)
        m_bSessionLoaded = false;
    std::vector<std::wstring> told;
    DesktopSave::Recover(path, told);
    TellAll(told);
    SessionStateReader reader;
    // A missing file is no fault here: no last session yet, or the caller
    // has told the user already.
    const bool exists = OFiles::FileExists(path);
    if (!exists || !reader.Load(path)) {
        if (exists)
            error = reader.GetError();
        m_bSessionLoaded = true;
        return 0;
    }
    OpenDesktop(path, reader.GetDesktopNode(), &reader);
    FinishDesktopLoad();
    return 1;
}

void PulpitFrame::OpenDesktop(const std::wstring& path, Settings& desktop, SessionStateReader* reader)
{
    if (!IsWindow(m_mdiClient.GetSafeHwnd()))
        return;
    AppMediator* mediator = AppMediator::Instance();
    AlertFrameHooks::ClearAllState();
    ResetChartSeriesIdChanges(mediator);
    ModuleWndBase::SetTakeIntoAccountWndId(true);
    CloseAllPanels();
    // Whatever opens now replaces the session that came back.
    m_recoveredSessionCopy.reset();
    if (mediator && reader)
        mediator->LoadModulesStates(*reader);
    if (!LoadDesktopPanels(path, desktop))
        OpenNewPanel();
    if (mediator) {
        if (reader)
            mediator->LoadModulesStatesLate(*reader);
        mediator->UpdateConnectedWindowsData();
    }
    ModuleWndBase::SetTakeIntoAccountWndId(false);
}

void PulpitFrame::FinishDesktopLoad()
{
    m_bSessionLoaded = true;
    ActivateWindowInFront();
    // Instruments the provider added while the desktop loaded reach its tables.
    if (AppMediator* mediator = AppMediator::InstanceIfMade())
        mediator->RefreshTablesAfterInstrumentsChanged();
    AlertFrameHooks::RemoveIncompleteAlerts();
}

bool PulpitFrame::LoadDesktopPanels(const std::wstring& path, Settings& desktop)
{
    const std::wstring folder = DesktopFolder::FolderOf(path);
    if (!desktop.IsValid())
        return false;
    // What its last save wrote: the files a screen whose file does not read
    // opens, and that no screen file lists any more.
    const std::optional<DesktopRecord> record = DesktopRecord::Read(folder);
    std::vector<PanelFrame*> loaded;
    PanelFrame* active = nullptr;
    // The windows that did not open or lost their place, one line per
    // panel, told once.
    std::wstring notOpened;
    std::wstring missing;
    std::wstring missingWithWindows;
    SettingsIterator it = desktop.IteratorUnnamed();
    while (it.Iterate()) {
        const Settings& entry = it.Current();
        const std::wstring name(entry[L"PanelName"]);
        if (!OPath::IsSafePathComponent(name, L".v4s")) {
            Log::WriteError(L"Pominięto panel o niedozwolonej nazwie \"" + name + L"\" w pliku " + path, kSource,
                            L"PulpitFrame::LoadDesktopPanels", __LINE__);
            continue;
        }
        const bool news = entry.Exists(L"VersInfo") && std::wstring(entry[L"VersInfo"]) == L"1";
        PanelView* view = news ? NewsPanelView(OpenNewsPage(GetNewsPanelTitle(), false)) : OpenNewPanel(name, false);
        auto* panel = view ? dynamic_cast<PanelFrame*>(view->GetParent()) : nullptr;
        if (!panel)
            continue;
        if (entry.Exists(L"Active") && static_cast<bool>(entry[L"Active"]))
            active = panel;
        panel->MoveWindow(m_mdiClient.GetClientRect());
        const std::wstring panelPath = OPath::Combine(folder, name + L".v4s");
        const PanelFrame::RecordedFiles recorded = record ? record->WindowFilesOf(name) : PanelFrame::RecordedFiles{};
        if (!PanelFrame::LoadPanel(*view, panelPath, *panel, recorded) && OFiles::FileExists(panelPath))
            TellUser(L"Nie udało się odczytać pliku panelu " + panelPath +
                     (recorded.empty() ? L". Jego okna nie zostały otwarte; ich pliki pozostają bez zmian."
                                       : L". Otwarto okna zapisane w jego folderze; pozostałe pliki zostaną zachowane."));
        // Without its file a screen opens the windows its last save wrote.
        if (!OFiles::FileExists(panelPath)) {
            std::wstring& list = view->GetModuleWindows().empty() && panel->GetKeptWindows().Count() == 0
                                     ? missing
                                     : missingWithWindows;
            list += (list.empty() ? L"" : L", ") + name;
        }
        if (panel->GetKeptWindows().Count() != 0)
            notOpened += L"\n" + name + L": nie otwarto okien " + panel->GetKeptWindows().Describe() +
                         L"; ich pliki pozostają bez zmian i zostaną zachowane przy zapisie pulpitu.";
        notOpened += DescribeMissingWindows(name, panel->GetMissingWindows());
        for (const std::wstring& window : panel->GetLostPlaces())
            notOpened += L"\n" + name + L": okno " + window +
                         L" miało położenie poza ekranem lub puste; otwarto je zmaksymalizowane.";
        loaded.push_back(panel);
    }
    if (!missing.empty())
        TellUser(L"W folderze " + folder + L" brak plików ekranów: " + missing + L". Otwarto je puste.");
    if (!missingWithWindows.empty())
        TellUser(L"W folderze " + folder + L" brak plików ekranów: " + missingWithWindows +
                 L". Otwarto je z oknami zapisanymi w ich folderach; przy zapisie pulpitu pliki ekranów zostaną "
                 L"zapisane na nowo.");
    if (!notOpened.empty())
        TellUser(L"Nie wszystkie okna pulpitu " + path + L" otwarto tak, jak je zapisano:" + notOpened);
    for (PanelFrame* panel : loaded)
        ActivatePanel(*panel);
    if (active)
        ActivatePanel(*active);
    if (!active || !PanelView::AsModuleWnd(active->GetActiveView()->GetTopWindow()))
        ApplyContextWithoutModule();
    if (m_bars && desktop.Exists(L"ShowHideRibbon"))
        m_bars->SetRibbonMinimized(static_cast<int>(desktop[L"ShowHideRibbon"]) != 0);
    return !loaded.empty();
}

bool PulpitFrame::SaveCurrentSession(const std::wstring& path, bool embedStyles)
{
    std::vector<std::wstring> told;
    const bool saved = SaveSession(path, embedStyles, told);
    TellAll(told);
    return saved;
}

bool PulpitFrame::SaveSession(const std::wstring& path, bool embedStyles, std::vector<std::wstring>& told)
{
    Log::WriteInfo(L"Zapisywanie sesji", kSource, L"PulpitFrame::SaveCurrentSession", __LINE__);
    // Named desktops and the last session alike: only what the desktop's
    // last save wrote in its folder is replaced.
    const bool saved = DesktopSave::Save(
        path,
        [&](const std::wstring& stagedPath) {
            Settings tree;
            const bool written = SaveDesktop(stagedPath, tree[L"Desktop"], embedStyles);
            if (AppMediator* mediator = AppMediator::Instance())
                mediator->SaveModulesStates(tree);
            return written && tree.SaveToFile(stagedPath, L"LastSession");
        },
        [this](const std::wstring& desktopPath) {
            return DesktopFolder::OlderVersionFiles(desktopPath,
                                                    [this](const std::wstring& name) { return FindModuleByName(name); });
        },
        told);
    // The session that came back is saved now.
    if (saved && path == GetLastSessionPath())
        m_recoveredSessionCopy.reset();
    return saved;
}

void PulpitFrame::TellAll(const std::vector<std::wstring>& texts)
{
    for (const std::wstring& text : texts) {
        // At the end a popup would go with the window: the next start tells it.
        if (m_bClosing && UntoldNotices::Keep(GetUserFolder(), text))
            continue;
        TellUser(text);
    }
}

bool PulpitFrame::SaveDesktopToV5Format(const std::wstring& path)
{
    return DesktopV5Export::SaveDesktop(*this, path);
}

// ---- window position, shutdown ---------------------------------------------

void PulpitFrame::LoadWindowPosition()
{
    constexpr const wchar_t* kFunction = L"PulpitFrame::LoadWindowPosition";
    if (m_rcNormal != CRect{})
        return;
    m_bMaximized = true;
    Settings position;
    const std::wstring path = OPath::Combine(GetUserFolder(), kWindowPositionFile);
    if (!position.LoadFromFile(path, L"MainWnd"))
        return;
    const CRect saved = static_cast<CRect>(position[L"Rect"]);
    m_bMaximized = static_cast<bool>(position[L"Maximized"]);
    // No rectangle at all is the program's own "no normal place yet": the
    // frame takes its default one.
    if (saved == CRect{})
        return;
    if (!m_monitors) {
        m_rcNormal = saved.IsRectEmpty() ? CRect{} : saved;
        m_bMaximized = m_bMaximized || saved.IsRectEmpty();
        return;
    }
    const CRect work = m_monitors->NearestWorkArea(saved);
    if (saved.IsRectEmpty()) {
        // An empty or inverted rectangle would show no window: the frame
        // opens maximised over the default place, and the file says so.
        m_bMaximized = true;
        const CRect place{work.left, work.top, work.left + kDefaultPlace.Width(), work.top + kDefaultPlace.Height()};
        m_rcNormal = IMonitorLayout::MoveAndClipRect(place, work);
    } else {
        m_rcNormal = saved;
        // Moved only when neither top corner is on the monitor; a window
        // larger than the monitor's work area is always cut to it.
        const bool cornerOn =
            work.PtInRect({saved.left, saved.top}) || work.PtInRect({saved.right - 1, saved.top});
        const bool tooLarge = IsLargerThan(saved, work);
        if (cornerOn && !tooLarge)
            return;
        m_rcNormal = IMonitorLayout::MoveAndClipRect(saved, work);
        // A window moved onto the nearest monitor is the ordinary case.
        if (!tooLarge)
            return;
    }
    Log::WriteWarning(L"Zapisane położenie okna głównego w pliku " + path + L" (" + RectText(saved) +
                          L") nie mieści się na ekranie; zastąpiono je położeniem " + RectText(m_rcNormal) +
                          (m_bMaximized ? L" (okno zmaksymalizowane)." : L"."),
                      kSource, kFunction, __LINE__);
    StoreWindowPosition(m_rcNormal, m_bMaximized);
}

void PulpitFrame::ApplyWindowPosition()
{
    if (m_rcNormal != CRect{})
        MoveWindow(m_rcNormal);
    ShowWindow(m_bMaximized ? SW_SHOWMAXIMIZED : SW_SHOW);
}

void PulpitFrame::SaveWindowPosition()
{
    constexpr const wchar_t* kFunction = L"PulpitFrame::SaveWindowPosition";
    Log::WriteInfo(L"Zapisywanie stanu okna", kSource, kFunction, __LINE__);
    // The place the window had when last neither maximised nor minimised,
    // wherever the user left it (not the size a print view forced); the one
    // it started with when unknown.
    CRect normal = m_printLayout.UsersNormalRect(GetNormalWindowRect());
    if (normal.IsRectEmpty())
        normal = m_rcNormal;
    if (StoreWindowPosition(normal, IsZoomed()))
        Log::WriteInfo(L"Zapisano stan okna", kSource, kFunction, __LINE__);
}

bool PulpitFrame::StoreWindowPosition(const CRect& rect, bool maximized)
{
    Settings position;
    position[L"Rect"] = rect;
    position[L"Maximized"] = maximized;
    return position.SaveToFile(OPath::Combine(GetUserFolder(), kWindowPositionFile), L"MainWnd");
}

void PulpitFrame::OnClose()
{
    KillTimer(kTimerProgress);
    KillTimer(kTimerStatusBar);
    KillTimer(kTimerNews);
    KillTimer(kTimerNewsFailed);
    KillTimer(kTimerReturnMemory);
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->SetMainFrame(nullptr);
    CleanResources(true);
    Wnd::OnClose();
}

void PulpitFrame::CleanResources(bool save)
{
    if (m_bResourcesCleaned)
        return;
    m_bClosing = true;
    if (m_onClosing)
        m_onClosing();
    try {
        AppMediator* mediator = AppMediator::Instance();
        if (mediator) {
            mediator->RefreshCurrentTableAfterColumnsEdit();
            mediator->CloseMessagePopups();
        }
        OnBeforeCleanResources();
        StyleEditModeHandler::Instance().LeaveEditStyleMode();
        if (mediator && mediator->GetProvidersManager())
            mediator->GetProvidersManager()->StopWork();
        if (mediator && mediator->GetConsumerManager())
            mediator->GetConsumerManager()->StopWork();
        if (save) {
            // A failed save is the last word the user gets, in a box that
            // outlives the window; what else the save did, the next start tells.
            std::vector<std::wstring> told;
            if (!SaveSession(GetLastSessionPath(), false, told) && CanShowMessageBox()) {
                std::wstring why;
                for (const std::wstring& text : told)
                    why += L"\n\n" + text;
                MessageBox(this,
                           L"Nie udało się zapisać bieżącej sesji w " + GetLastSessionPath() +
                               L". Przy następnym uruchomieniu otworzy się sesja zapisana poprzednio; zmiany ekranów "
                               L"od tamtej chwili nie zostaną zachowane." + why,
                           kSource, MB_OK | MB_ICONERROR);
            } else
                TellAll(told);
            SaveWindowPosition();
        }
        if (mediator && mediator->GetProvidersManager())
            mediator->GetProvidersManager()->Release();
        if (mediator && mediator->GetConsumerManager())
            mediator->GetConsumerManager()->Release();
        if (mediator)
            mediator->ReleaseModules();
        OFLFasade::Instance().CleanupOFLLibrary();
        m_providerCommands.clear();
    } catch (const std::exception& exception) {
        Log::WriteErrorEx(exception, kSource, L"PulpitFrame::CleanResources", __LINE__);
    } catch (...) {
        Log::WriteError(L"Nieznany wyjątek.", kSource, L"PulpitFrame::CleanResources", __LINE__);
    }
    m_bResourcesCleaned = true;
}
