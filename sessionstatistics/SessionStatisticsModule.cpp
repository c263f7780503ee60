/*
 * Queues each statistics snapshot with its arrival time and has a worker turn the newest one into
 * totals, top lists, alert values and view data. SetNewStatistics only queues and posts a message;
 * ProcessLastSesstionStatistics does the work and ends in RefreshViews, which publishes a finished
 * object and calls the window's handler. Window events steer the flow: showing starts the worker
 * and then registers with the provider, hiding undoes this in reverse, and destroying stops the
 * worker for good. Separate locks guard the queue, the registered arguments and the published view
 * data, and none is held while the alert module or the view handler is called.
 */
#include "sessionstatistics/SessionStatisticsModule.h"

#include "sessionstatistics/DataProcessingThread.h"
#include "sessionstatistics/SessionStatisticsWindow.h"
#include "sessionstatistics/StatisticsAlertArguments.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "platform/core/ModuleDefaultStyle.h"
#include "platform/core/AlertExprArgList.h"
#include "platform/core/IAlertModule.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/threading/SafeAutoLock.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"
#include "platform/util/WarsawClock.h"
#include "platform/v5/V5Settings.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The mediator is looked up on every call, not captured once, so a service asked while there is no
// mediator gives null instead of a stale pointer. viewChanged stays empty here; until
// SetViewChangedHandler is called, RefreshViews publishes without telling anyone.
SessionStatisticsModule::Services CentralObjectServices()
{
    SessionStatisticsModule::Services services;
    services.onlineProvider = [] {
        IAppMediator* mediator = PluginBase::GetAppMediator();
        return mediator ? mediator->GetRunningProvider(SessionStatisticsModule::kProviderName) : nullptr;
    };
    services.alertModule = [] {
        IAppMediator* mediator = PluginBase::GetAppMediator();
        return mediator ? mediator->GetAlertModule() : nullptr;
    };
    services.activePanelView = []() -> Wnd* {
        IAppMediator* mediator = PluginBase::GetAppMediator();
        Wnd* view = mediator ? mediator->GetActivePanelView() : nullptr;
        // The view object may outlive its native window, so a view without a live handle counts as
        // no view.
        return view && Wnd::IsWindow(view->GetSafeHwnd()) ? view : nullptr;
    };
    return services;
}

} // namespace

SessionStatisticsModule::SessionStatisticsModule() : SessionStatisticsModule(CentralObjectServices()) {}

// m_viewChanged is copied from m_services because the parameter has already been moved from. This
// relies on m_services being declared before m_viewChanged in the class.
SessionStatisticsModule::SessionStatisticsModule(Services services)
    : m_services(std::move(services)),
      m_viewChanged(m_services.viewChanged)
{
    SetV5ModuleName(kModuleName);
    SetV5FileExtension(kV5FileExtension);
}

SessionStatisticsModule::~SessionStatisticsModule()
{
    // Destroying the window normally stops the worker as well. The second call covers a worker
    // made by Initialise with no window, and does nothing if both are already gone.
    CloseWindow();
    StopProcessingThread();
}

bool SessionStatisticsModule::CreateWindowIfNeeded(Wnd* parent)
{
    if (m_window)
        return true;
    auto window = std::make_shared<SessionStatisticsWindow>(*this);
    // Stored before creation, so that calls coming back to the module while the window is being
    // made already find it; a failed creation takes it out again. The result of Initialise is not
    // needed here: without a worker the window still opens, and ConnectToProvider then declines to
    // register.
    m_window = window;
    Initialise();
    if (!window->CreateIn(parent)) {
        PluginBase::LogError(kSource, L"SessionStatisticsModule::CreateWindowIfNeeded", __LINE__,
                             L"Statystyka Sesji: nie udało się utworzyć okna");
        m_window.reset();
        return false;
    }
    return true;
}

// The local shared pointer keeps the window alive through DestroyWindow, since OnWindowDestroyed
// resets m_window in the middle of that call.
void SessionStatisticsModule::CloseWindow()
{
    // Destroying tells OnWindowDestroyed, which drops the pointer.
    if (const auto window = m_window; window && Wnd::IsWindow(window->GetSafeHwnd()))
        window->DestroyWindow();
    m_window.reset();
}

Wnd* SessionStatisticsModule::GetWindow() const
{
    return m_window.get();
}

SessionStatisticsWindow* SessionStatisticsModule::OwnWindow(Wnd* window) const
{
    // The pointer is only compared, never followed, until it proves to be the module's own, so
    // callers may pass null or another module's window.
    return m_window && window == m_window.get() && Wnd::IsWindow(m_window->GetSafeHwnd()) ? m_window.get() : nullptr;
}

bool SessionStatisticsModule::Initialise()
{
    if (m_worker)
        return true;
    auto worker = std::make_shared<DataProcessingThread>();
    worker->SetModule(this);
    // The thread starts suspended, which is why m_workerRunning is set to false below;
    // ConnectToProvider resumes it. m_worker is assigned only after creation succeeds, so a
    // non-null m_worker means a thread was made.
    if (!worker->CreateInternal(0, OWinThread::CreateSuspended)) {
        PluginBase::LogError(kSource, L"SessionStatisticsModule::Initialise", __LINE__,
                             L"Nie utworzono wątku roboczego");
        return false;
    }
    m_worker = std::move(worker);
    m_workerRunning = false;
    return true;
}

void SessionStatisticsModule::OnWindowShown()
{
    ForceStyleChangedNotification();
    ConnectToProvider();
}

void SessionStatisticsModule::ConnectToProvider()
{
    // Without a worker nothing would take the snapshots.
    if (!m_worker || m_registeredWith)
        return;
    ProviderBase* provider = OnlineProvider();
    if (!provider)
        return;
    // The worker is resumed before registering, so the first snapshot finds it running. If the
    // provider refuses, m_registeredWith stays null and a later call tries only the registration
    // again.
    if (!m_workerRunning) {
        m_worker->ResumeThread();
        m_workerRunning = true;
    }
    if (provider->RegisterStatisticsReceiver(this))
        m_registeredWith = provider;
}

void SessionStatisticsModule::OnWindowHidden()
{
    // Leaving the provider comes first, so that no new snapshots are asked for once the worker is
    // paused. The worker itself is kept for the next time the window is shown.
    UnregisterFromProvider();
    if (m_worker && m_workerRunning) {
        // Closes the gate between messages; the worker is never caught mid-pass.
        m_worker->PauseThread();
        m_workerRunning = false;
    }
}

void SessionStatisticsModule::OnWindowDestroyed()
{
    // Stopped first: the worker must not publish into views being torn down.
    StopProcessingThread();
    // With the pointer gone, the next CreateWindowIfNeeded makes a fresh worker through
    // Initialise.
    m_worker.reset();
    m_window.reset();
}

void SessionStatisticsModule::StopProcessingThread()
{
    // Registration ends before the thread does, so the provider is not left delivering to a module
    // whose worker has stopped.
    UnregisterFromProvider();
    if (m_worker)
        m_worker->Stop();
    m_workerRunning = false;
}

void SessionStatisticsModule::UnregisterFromProvider()
{
    // The provider was running when registered; it is asked again, since it
    // may have stopped and been released since.
    if (m_registeredWith && m_registeredWith == OnlineProvider())
        m_registeredWith->UnregisterStatisticsReceiver(this);
    // Cleared even when the provider is no longer the same one, because ConnectToProvider
    // registers only while this is null.
    m_registeredWith = nullptr;
}

ProviderBase* SessionStatisticsModule::OnlineProvider() const
{
    return m_services.onlineProvider ? m_services.onlineProvider() : nullptr;
}

// The snapshot is copied, so the provider's object need not outlive the call, and the time is that
// of arrival, not of processing. False means that no message reached a worker; the entry has been
// queued by then.
bool SessionStatisticsModule::SetNewStatistics(const SessionStatistics& statistics)
{
    StatisticsQueueEntry entry{
        std::make_shared<NDateTime>(NDateTime::FromMilliseconds(WarsawClock::NowMilliseconds())),
        std::make_shared<SessionStatistics>(statistics)};
    {
        // The entry is built before the lock and the message is posted after it, so the lock
        // covers only the push and the worker is not woken into a held lock.
        SAFE_AUTO_LOCK(m_queueLock, L"SessionStatisticsModule::SetNewStatistics");
        m_queue.push_back(std::move(entry));
    }
    return m_worker && m_worker->PostThreadMessage(DataProcessingThread::kNewStatistics);
}

// The queue is emptied before the message is posted, so a kNewStatistics message still pending
// from the old session finds nothing and its pass returns at once.
void SessionStatisticsModule::OnSessionChange()
{
    {
        SAFE_AUTO_LOCK(m_queueLock, L"SessionStatisticsModule::OnSessionChange");
        m_queue.clear();
    }
    if (m_worker)
        m_worker->PostThreadMessage(DataProcessingThread::kSessionChange);
}

std::size_t SessionStatisticsModule::QueuedSnapshots() const
{
    SAFE_AUTO_LOCK(m_queueLock, L"SessionStatisticsModule::QueuedSnapshots");
    return m_queue.size();
}

// Handles only the newest entry. With A, B and C queued, C is processed and the queue is cut to C;
// if D arrives during the pass, only D is left, and the message posted with D brings it its own
// pass. The newest entry is never removed here, so a repeated call without new data works on the
// same snapshot again.
void SessionStatisticsModule::ProcessLastSesstionStatistics()
{
    StatisticsQueueEntry newest;
    {
        SAFE_AUTO_LOCK(m_queueLock, L"SessionStatisticsModule::ProcessLastSesstionStatistics");
        if (m_queue.empty())
            return;
        // Copying the entry shares ownership of the time and the statistics, so both survive if
        // OnSessionChange clears the queue during the pass.
        newest = m_queue.back();
    }
    // The totals and lists must be updated before the two calls below: the alert values are
    // computed from m_totals, and the view data copies both.
    m_totals.Update(*newest.time, *newest.statistics);
    for (int type = 0; type < SessionStatistics::kTypeCount; ++type)
        m_topLists[type].Refresh(
            newest.statistics->GetHighestAssetsList(static_cast<SessionStatistics::EAssetStatisticType>(type)));
    EvaluateRegisteredArguments();
    RefreshViews();
    // The size test also covers a queue emptied by OnSessionChange meanwhile, where end() - 1
    // would be invalid.
    SAFE_AUTO_LOCK(m_queueLock, L"SessionStatisticsModule::ProcessLastSesstionStatistics");
    // Keeps the newest, which may have come during the pass.
    if (m_queue.size() >= 2)
        m_queue.erase(m_queue.begin(), m_queue.end() - 1);
}

// Publishes the emptied lists and totals, so the window shows the reset at once instead of waiting
// for the next snapshot. Registered alert arguments are kept and no values are sent for them.
void SessionStatisticsModule::ResetStatistics()
{
    m_totals.Reset();
    for (AssetStatisticsContainer& list : m_topLists)
        list.Clear();
    RefreshViews();
}

// Each call fills a new object and then swaps the pointer, so a reader still holding the previous
// one from GetViewData keeps a consistent, unchanging picture.
void SessionStatisticsModule::RefreshViews()
{
    auto data = std::make_shared<SessionStatisticsViewData>();
    for (int type = 0; type < SessionStatistics::kTypeCount; ++type) {
        for (std::size_t slot = 0; slot < AssetStatisticsContainer::kSlots; ++slot)
            data->lists[type][slot] = m_topLists[type].GetSlot(slot);
    }
    data->totals = m_totals;
    std::function<void()> changed;
    {
        std::lock_guard lock(m_viewLock);
        m_viewData = std::move(data);
        // The handler is copied out and called after the lock is released: it may call
        // GetViewData, which takes the same non-recursive mutex and would otherwise deadlock.
        changed = m_viewChanged;
    }
    // The window never sees the worker: it is told, and repaints on its own thread.
    if (changed)
        changed();
}

// A pass that has already copied the old handler may still call it once after this returns, so
// whatever that handler captures must stay valid until then.
void SessionStatisticsModule::SetViewChangedHandler(std::function<void()> handler)
{
    std::lock_guard lock(m_viewLock);
    m_viewChanged = std::move(handler);
}

std::shared_ptr<const SessionStatisticsViewData> SessionStatisticsModule::GetViewData() const
{
    std::lock_guard lock(m_viewLock);
    return m_viewData;
}

void SessionStatisticsModule::EvaluateRegisteredArguments()
{
    auto values = std::make_shared<AlertExprArgList>();
    {
        SAFE_AUTO_LOCK(m_argumentsLock, L"SessionStatisticsModule::EvaluateRegisteredArguments");
        if (m_registeredArguments.empty())
            return;
        for (const AlertExprArgDesc& description : m_registeredArguments) {
            // An argument with no value at present is left out of the list, not sent as zero.
            if (const auto value =
                    StatisticsAlertArguments::Evaluate(description.GetBaseArgumentSourceID(), m_totals))
                values->Attach(description, *value);
        }
    }
    // Sent after the lock is released, so the alert module's code does not run while the
    // registered set is locked.
    SendArgumentValues(std::move(values));
}

void SessionStatisticsModule::SendArgumentValues(std::shared_ptr<AlertExprArgList> values)
{
    IAlertModule* alerts = m_services.alertModule ? m_services.alertModule() : nullptr;
    if (!alerts || !values || values->ArgumentsCount() == 0)
        return;
    // A lone value goes through the single-value call, and two or more go together as one list.
    // The empty case has already returned above.
    if (values->ArgumentsCount() == 1)
        alerts->OnUpdateArgValue(values->ArgDescription(0), values->ArgValue(0));
    else
        alerts->OnUpdateArgListValues(std::move(values));
}

void SessionStatisticsModule::ForwardArgumentEvent(const AlertExprArgDesc& description)
{
    if (IAlertModule* alerts = m_services.alertModule ? m_services.alertModule() : nullptr)
        alerts->OnArgDestroyed(description);
}

bool SessionStatisticsModule::IsArgumentSupported(const AlertExprArgDesc& description)
{
    return StatisticsAlertArguments::IsSupported(kModuleName, description);
}

bool SessionStatisticsModule::RegisterArgument(const AlertExprArgDesc& description)
{
    // An alert file can name any id: only the nine arguments have values.
    if (!IsArgumentSupported(description))
        return false;
    SAFE_AUTO_LOCK(m_argumentsLock, L"SessionStatisticsModule::RegisterArgument");
    // The set keeps one copy, so registering the same description twice also gives true, and a
    // single UnregisterArgument removes it.
    m_registeredArguments.insert(description);
    return true;
}

void SessionStatisticsModule::UnregisterArgument(const AlertExprArgDesc& description)
{
    SAFE_AUTO_LOCK(m_argumentsLock, L"SessionStatisticsModule::UnregisterArgument");
    m_registeredArguments.erase(description);
}

// On the first call the window is created hidden, so it fails the visibility test below and is
// shown.
void SessionStatisticsModule::ToggleWindow()
{
    if (!CreateWindowIfNeeded(m_services.activePanelView ? m_services.activePanelView() : nullptr))
        return;
    // Hold it: hiding may let the window go.
    const auto window = m_window;
    if (IsWindowVisible())
        window->Hide();
    else
        window->Show();
}

// The flag flips even with no window, since it is also what gets saved. OwnWindow serves here as
// the test that the window still exists.
void SessionStatisticsModule::ToggleTopPane()
{
    m_topPaneVisible = !m_topPaneVisible;
    if (SessionStatisticsWindow* window = OwnWindow(m_window.get()))
        window->ShowPanes();
}

void SessionStatisticsModule::ToggleBottomPane()
{
    m_bottomPaneVisible = !m_bottomPaneVisible;
    if (SessionStatisticsWindow* window = OwnWindow(m_window.get()))
        window->ShowPanes();
}

bool SessionStatisticsModule::IsWindowVisible() const
{
    return m_window && Wnd::IsWindow(m_window->GetSafeHwnd()) && m_window->IsWindowVisible();
}

// Without a mediator there is nobody to ask which window is active, so a visible window counts as
// active.
bool SessionStatisticsModule::IsWindowActive() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return IsWindowVisible() && (!mediator || mediator->GetActiveModuleWnd() == m_window.get());
}

void SessionStatisticsModule::RefreshAll()
{
    // Raised before the layout, so that views comparing generations during it already see the new
    // number.
    ++m_styleGeneration;
    if (SessionStatisticsWindow* window = OwnWindow(m_window.get()))
        window->RecalcLayout();
}

// Parts count from 1 but related styles from 0: part 1 gives related style 0 and part 4 gives
// related style 3. Part 0 is the module's style itself, and other parts give null.
std::shared_ptr<StyleBase> SessionStatisticsModule::GetStyleToEdit(int part)
{
    const auto style = Style();
    if (!style || part == 0)
        return style;
    return part >= 1 && part <= SessionStatistics::kTypeCount ? style->GetRelatedStyle(part - 1) : nullptr;
}

// Adjusts a font by one step or restores it from the named style. Whatever is not a font command
// for its part goes to the base class, and a font command with an unknown value changes nothing.
void SessionStatisticsModule::ChangeDSParam(int part, int parameter, int value)
{
    // The font commands: the overall pane's font on the style (part 0), the
    // list fonts on the lists' text styles (parts 1 to 4).
    const bool overallFont = part == 0 && parameter == StyleSessionStatistics::OverallFontCommand;
    const bool listFont = part >= 1 && part <= SessionStatistics::kTypeCount && parameter == StyleTextField::FontSizeMark;
    const auto style = GetStyleToEdit(part);
    if (!style || !(overallFont || listFont) || (overallFont && !style->IsKindOf(StyleSessionStatistics::Type))) {
        ObjectWithStyle::ChangeDSParam(part, parameter, value);
        return;
    }
    const int fontParameter = overallFont ? static_cast<int>(StyleSessionStatistics::OverallFont)
                                          : static_cast<int>(StyleTextField::FontParam);
    const auto current = style->GetGdiObject(fontParameter);
    if (!current || !std::holds_alternative<Font>(*current))
        return;
    Font font = std::get<Font>(*current);
    if (value == kAutomatic) {
        // StyleId names the style this one came from. A list font is taken from the related style
        // at the same index there, and if no font is found the current one stays.
        auto origin = OriginStyle(StyleId());
        if (origin && listFont)
            origin = origin->GetRelatedStyle(part - 1);
        const auto originFont = origin ? origin->GetGdiObject(fontParameter) : std::nullopt;
        if (!originFont || !std::holds_alternative<Font>(*originFont))
            return;
        font = std::get<Font>(*originFont);
    } else if (value == kFontLarger || value == kFontSmaller) {
        // One pixel at a time, keeping the sign that says how the height is meant.
        const int size = std::max(1, std::abs(font.height) + (value == kFontLarger ? 1 : -1));
        // A height of -12 made larger becomes -13, and 12 made smaller becomes 11. A height of -1
        // made smaller stays -1, because the size is never below 1, and 0 becomes -1 either way.
        font.height = font.height > 0 ? size : -size;
    } else {
        return;
    }
    style->SetGdiObject(fontParameter, font);
    // A stepped size is marked as the user's own change; kAutomatic removes the mark, since the
    // font again matches the named style.
    style->SetChangedParameter(fontParameter, value != kAutomatic);
    RefreshAll();
}

// If SetModuleStyle has already found a style, that one is returned and no default is made.
std::shared_ptr<StyleBase> SessionStatisticsModule::DefaultStyle() const
{
    // Asked for first after the styles are read.
    if (!m_defaultStyle)
        m_defaultStyle = ModuleDefaultStyle::KeptOrNew(StyleSessionStatistics::Type,
                                                       [] { return StyleSessionStatistics::CreateInstance(); });
    return m_defaultStyle;
}

void SessionStatisticsModule::SetModuleStyle(int styleId)
{
    // A theme may name a style this installation does not have (its
    // "Domyślny"): the module keeps the default the user edited.
    if (std::shared_ptr<StyleBase> style = StylesContainer::Instance().FindStyle(styleId, StyleSessionStatistics::Type))
        m_defaultStyle = style;
}

// The "ManWindow" node is written only while a window exists, and UnserialiseWindowSettings takes
// its presence as the order to make one.
void SessionStatisticsModule::SerialiseWindowSettings(Settings& node, bool embedStyles)
{
    SerialiseStyles(node, embedStyles);
    node[L"TopPaneVisible"] = m_topPaneVisible ? 1 : 0;
    node[L"BottomPaneVisible"] = m_bottomPaneVisible ? 1 : 0;
    if (m_window)
        m_window->SerializeState(node[L"ManWindow"]);
}

// Flags missing from the node keep their present values. They are read before the window is made,
// so a new window starts with the right panes.
void SessionStatisticsModule::UnserialiseWindowSettings(const Settings& node, Wnd* parent)
{
    UnserialiseStyles(node);
    if (node.Exists(L"TopPaneVisible"))
        m_topPaneVisible = static_cast<int>(node[L"TopPaneVisible"]) != 0;
    if (node.Exists(L"BottomPaneVisible"))
        m_bottomPaneVisible = static_cast<int>(node[L"BottomPaneVisible"]) != 0;
    if (!node.Exists(L"ManWindow") || !CreateWindowIfNeeded(parent))
        return;
    // CreateWindowIfNeeded also succeeds for a window that was already open with other panes, so
    // the flags are applied again before its state is read.
    m_window->ShowPanes();
    m_window->UnSerializeState(node[L"ManWindow"], 1);
}

bool SessionStatisticsModule::SaveWindowToFile(Wnd* window, const std::wstring& path, int /*flags*/,
                                               bool embedStyles)
{
    if (!OwnWindow(window))
        return false;
    Settings settings;
    SerialiseWindowSettings(settings, embedStyles);
    if (settings.SaveToFile(path, kModuleName))
        return true;
    PluginBase::LogError(kSource, L"SessionStatisticsModule::SaveWindowToFile", __LINE__,
                         L"Statystyka Sesji: nie udało sie zapisać ustawień statystyk sesji do pliku");
    return false;
}

// Writes the pane flags and the window but no styles. Unlike SaveWindowToFile it logs nothing, so
// the return value is the only sign of failure.
bool SessionStatisticsModule::SaveWindowToV5File(Wnd* window, const std::wstring& path, int /*flags*/,
                                                 bool /*embedStyles*/)
{
    if (!OwnWindow(window))
        return false;
    V5Settings settings;
    settings["TopPane"] = m_topPaneVisible ? 1 : 0;
    settings["BottomPane"] = m_bottomPaneVisible ? 1 : 0;
    m_window->SaveToN5Format(settings["MainWindow"]);
    return settings.SaveToFile(path, GetV5ModuleName());
}

// True means that the file was read. It may hold only styles and pane flags, in which case no
// window is made.
bool SessionStatisticsModule::OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int /*flag*/)
{
    Settings settings;
    if (!settings.LoadFromFile(path, kModuleName)) {
        PluginBase::LogError(kSource, L"SessionStatisticsModule::OpenWindowFromFile", __LINE__,
                             L"Statystyka Sesji: nie udało sie wczytać ustawień statystyk sesji z pliku");
        return false;
    }
    UnserialiseWindowSettings(settings, parentView);
    return true;
}
