#pragma once
#include "orderssheet/IOrdersSheetDataSetOwner.h"
#include "orderssheet/IOrdersSheetRefreshGuard.h"
#include "orderssheet/OSDlgsCollection.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "orderssheet/TableDataSetOrdersSheet.h"
#include "platform/threading/SafeCriticalSection.h"

#include <functional>
#include <memory>

class AlertExprArgList;
class Asset;
class IOrdersSheetWindow;
class OrdersDataProcessThread;

// One instrument shown in at least one sheet window: its receiver and
// processing thread, its two data sets and the windows that show it. UI
// thread, except NotifyDataSetChanged (the processing thread). The worker
// knows the windows only by handle: the instance keeps their handles and
// bands under "CSOrderSheetUpdater" and posts to the handles.
class OrdersSheetAssetInstance : public IOrdersSheetRefreshGuard, public IOrdersSheetDataSetOwner {
public:
    // How new-data messages reach a window handle; UILoop posting unless a
    // test sets another.
    using Poster = std::function<void(WndHandle window, unsigned message)>;

    // Throws std::invalid_argument for a null instrument.
    OrdersSheetAssetInstance(const OrdersSheetSettings& settings, std::shared_ptr<Asset> asset);
    ~OrdersSheetAssetInstance() override;
    OrdersSheetAssetInstance(const OrdersSheetAssetInstance&) = delete;
    OrdersSheetAssetInstance& operator=(const OrdersSheetAssetInstance&) = delete;

    // Starts the processing thread; false without a provider or a thread.
    bool Start();
    void RegisterReceiver();
    void UnregisterReceiver();

    // Throws std::invalid_argument for a null window.
    void AddWindow(IOrdersSheetWindow* window);
    // Deletes the window when it is the instance's; true when none is left.
    bool DeleteWindow(IOrdersSheetWindow* window);
    // Takes the window out without deleting it; true when none is left.
    bool RemoveWindow(IOrdersSheetWindow* window);
    // A window's band changed: its summaries follow at the next tick.
    void UpdateWindowBorder(IOrdersSheetWindow* window);
    void RequestRecompute();
    // A window took a new snapshot: it drops the row styles of rows gone.
    void PruneWindowRowStyles(IOrdersSheetWindow& window);
    void ForwardAlertArgument(const std::shared_ptr<AlertExprArgList>& values);
    int GetFirstNamedWindowStyleId() const;

    void NotifyDataSetChanged() override;

    TableDataSetOrdersSheet& GetDataSet(int kind) { return kind == 0 ? *m_sell : *m_buy; }
    std::shared_ptr<Asset> GetAsset() const { return m_asset; }
    const OSDlgsCollection& GetWindows() const { return m_windows; }
    OrdersSheetSettings& GetSettings() { return m_settings; }
    OrdersDataProcessThread* GetThread() const { return m_thread.get(); }
    void SetPoster(Poster poster) { m_poster = std::move(poster); }

    SafeCriticalSection& GetUpdaterLock() override { return m_lock; }
    bool HasProvider() const override;
    void GetWindowBorders(WindowBorders& windows) const override;

private:
    struct WindowEntry {
        IOrdersSheetWindow* window;
        WndHandle handle;
        OSBorderSettings border;
    };

    void ForgetWindowLocked(IOrdersSheetWindow* window);

    mutable SafeCriticalSection m_lock{L"CSOrderSheetUpdater"};
    std::shared_ptr<Asset> m_asset;
    OrdersSheetSettings m_settings;
    OSDlgsCollection m_windows;
    std::vector<WindowEntry> m_entries;   // guarded by m_lock
    std::unique_ptr<TableDataSetOrdersSheet> m_sell;
    std::unique_ptr<TableDataSetOrdersSheet> m_buy;
    std::unique_ptr<OrdersDataProcessThread> m_thread;
    Poster m_poster;
};
