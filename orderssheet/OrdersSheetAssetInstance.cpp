/*
 * Ties one instrument's data sets and processing thread to the windows that display them. Start
 * prepares the column precisions and launches the thread, which calls back through
 * NotifyDataSetChanged after a rebuild. Windows are tracked twice: m_windows holds the objects for
 * the UI side, while m_entries holds copies of their handles and borders that the worker may read
 * under m_lock. Adding, removing or changing a window therefore has to update the entries under
 * that lock.
 */
#include "orderssheet/OrdersSheetAssetInstance.h"

#include "orderssheet/IOrdersSheetWindow.h"
#include "orderssheet/OrdersDataProcessThread.h"
#include "platform/core/Asset.h"
#include "platform/core/DSProp.h"
#include "platform/core/ProviderBase.h"
#include "platform/threading/SafeAutoLock.h"
#include "platform/ui/UILoop.h"

#include <algorithm>
#include <set>
#include <stdexcept>

OrdersSheetAssetInstance::OrdersSheetAssetInstance(const OrdersSheetSettings& settings, std::shared_ptr<Asset> asset)
    : m_asset(std::move(asset)), m_settings(settings)
{
    if (!m_asset)
        throw std::invalid_argument("OrdersSheetAssetInstance::OrdersSheetAssetInstance");
    // Both data sets keep working with this object and its m_settings, which is declared before
    // them and so outlives them. Kind 0 is the sell side, 1 the buy side.
    m_sell = std::make_unique<TableDataSetOrdersSheet>(0, this, &m_settings.GetTableSettings());
    m_buy = std::make_unique<TableDataSetOrdersSheet>(1, this, &m_settings.GetTableSettings());
}

OrdersSheetAssetInstance::~OrdersSheetAssetInstance()
{
    // The thread stops and unregisters the receiver before anything it uses goes.
    if (m_thread)
        m_thread->Stop();
    // Reset by hand because m_poster is declared after m_thread and would otherwise be destroyed
    // before it.
    m_thread.reset();
}

bool OrdersSheetAssetInstance::Start()
{
    ProviderBase* provider = m_asset->GetProvider();
    if (!provider)
        return false;
    std::set<DSProp> series;
    provider->GetAssetSeries(*m_asset, series);
    // Done before the thread exists, so its first tick already works with these precisions.
    m_settings.SetColumnPrecisions(series);
    auto thread = std::make_unique<OrdersDataProcessThread>();
    // Created suspended so that the data sets and the guard are in place before the first tick can
    // run. On failure m_thread stays null, and the calls that forward to it do nothing.
    if (!thread->CreateInternal(0, OWinThread::CreateSuspended))
        return false;
    thread->SetDataSets(m_sell.get(), m_buy.get(), *m_asset, this);
    thread->ResumeThread();
    m_thread = std::move(thread);
    return true;
}

void OrdersSheetAssetInstance::RegisterReceiver()
{
    if (m_thread)
        m_thread->RegisterReceiver();
}

void OrdersSheetAssetInstance::UnregisterReceiver()
{
    if (m_thread)
        m_thread->UnregisterReceiver();
}

void OrdersSheetAssetInstance::AddWindow(IOrdersSheetWindow* window)
{
    if (!window)
        throw std::invalid_argument("OrdersSheetAssetInstance::AddWindow");
    m_windows.Insert(window);
    SAFE_AUTO_LOCK(m_lock, L"OrdersSheetAssetInstance::AddWindow");
    // Drops an earlier entry of the same window, so adding it twice does not get it two messages
    // per rebuild.
    ForgetWindowLocked(window);
    // The window is asked here, on the UI thread; the worker later reads just these copies.
    const WindowEntry entry{window, window->GetWindowHandle(), window->GetBorderSettings()};
    m_entries.push_back(entry);
    m_sell->AddWindowEntry(entry.handle, entry.border);
    m_buy->AddWindowEntry(entry.handle, entry.border);
}

// The caller holds m_lock. A window without an entry changes nothing. The data sets are told
// first, since they need the handle that the erased entry holds.
void OrdersSheetAssetInstance::ForgetWindowLocked(IOrdersSheetWindow* window)
{
    const auto found = std::ranges::find(m_entries, window, &WindowEntry::window);
    if (found == m_entries.end())
        return;
    m_sell->RemoveWindowEntry(found->handle);
    m_buy->RemoveWindowEntry(found->handle);
    m_entries.erase(found);
}

bool OrdersSheetAssetInstance::DeleteWindow(IOrdersSheetWindow* window)
{
    // A window that is not in this instance is left undeleted, so false can mean either that or
    // that other windows remain.
    if (!m_windows.Contains(window))
        return false;
    {
        // The lock ends with this block, so the window's destructor below does not run under it.
        SAFE_AUTO_LOCK(m_lock, L"OrdersSheetAssetInstance::DeleteWindow");
        ForgetWindowLocked(window);
    }
    m_windows.Erase(window);
    delete window;
    return m_windows.Empty();
}

bool OrdersSheetAssetInstance::RemoveWindow(IOrdersSheetWindow* window)
{
    // The worker never names a window that left, even one that lives on
    // in another instance.
    {
        SAFE_AUTO_LOCK(m_lock, L"OrdersSheetAssetInstance::RemoveWindow");
        ForgetWindowLocked(window);
    }
    m_windows.Erase(window);
    return m_windows.Empty();
}

void OrdersSheetAssetInstance::UpdateWindowBorder(IOrdersSheetWindow* window)
{
    {
        SAFE_AUTO_LOCK(m_lock, L"OrdersSheetAssetInstance::UpdateWindowBorder");
        const auto found = std::ranges::find(m_entries, window, &WindowEntry::window);
        // An unknown window also asks for no recompute.
        if (found == m_entries.end())
            return;
        found->border = window->GetBorderSettings();
        found->handle = window->GetWindowHandle();
    }
    RequestRecompute();
}

void OrdersSheetAssetInstance::RequestRecompute()
{
    if (m_thread)
        m_thread->RequestRecompute();
}

void OrdersSheetAssetInstance::PruneWindowRowStyles(IOrdersSheetWindow& window)
{
    for (const int kind : {0, 1}) {
        // A fresh set for each kind: a key present on the sell side must not keep a buy row's
        // style alive.
        std::set<std::wstring> keys;
        GetDataSet(kind).CollectRowKeys(keys);
        window.PruneRowStyles(keys, kind);
    }
}

void OrdersSheetAssetInstance::ForwardAlertArgument(const std::shared_ptr<AlertExprArgList>& values)
{
    for (IOrdersSheetWindow* window : m_windows.Windows())
        window->SetAlertArgument(values);
}

int OrdersSheetAssetInstance::GetFirstNamedWindowStyleId() const
{
    for (const IOrdersSheetWindow* window : m_windows.Windows()) {
        const int id = window->GetStyleId();
        // Ids -2 and 0 do not count as named. Windows with ids 0, -2, 7 and 9 give 7; with none
        // named the result is -2.
        if (id != -2 && id != 0)
            return id;
    }
    return -2;
}

void OrdersSheetAssetInstance::NotifyDataSetChanged()
{
    // Handles are copied under the lock and posted to after it is released, so a poster can call
    // back into the instance without m_lock being held.
    std::vector<WndHandle> handles;
    {
        SAFE_AUTO_LOCK(m_lock, L"OrdersSheetAssetInstance::NotifyDataSetChanged");
        for (const WindowEntry& entry : m_entries)
            if (entry.handle != WndHandle{})
                handles.push_back(entry.handle);
    }
    for (const WndHandle handle : handles) {
        // A set poster replaces the loop entirely. With neither a poster nor a current loop the
        // notice is dropped.
        if (m_poster) {
            m_poster(handle, IOrdersSheetWindow::kNewDataMessage);
        } else if (UILoop* loop = UILoop::Current()) {
            // A window destroyed meanwhile refuses the post; nothing else happens.
            loop->PostMessage(handle, IOrdersSheetWindow::kNewDataMessage, 0, 0);
        }
    }
}

bool OrdersSheetAssetInstance::HasProvider() const
{
    return m_asset->IsProviderSet();
}

void OrdersSheetAssetInstance::GetWindowBorders(WindowBorders& windows) const
{
    SAFE_AUTO_LOCK(m_lock, L"OrdersSheetAssetInstance::GetWindowBorders");
    // Appends to the caller's list without clearing it first.
    for (const WindowEntry& entry : m_entries)
        windows.emplace_back(entry.handle, entry.border);
}
