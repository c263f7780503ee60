/*
 * Stands in for the sheet window and the data provider, so that tests can run the orders-sheet
 * engine without a screen or a live feed. The window keeps what it was last handed, or a count of
 * calls, in public fields that a test reads directly. The provider keeps the registered receivers
 * behind a mutex, so a test can count them while another thread registers or leaves. The free
 * functions build orders to push into a receiver and turn what it holds back into plain lists to
 * compare.
 */
#pragma once
#include "orderssheet/IOrdersSheetWindow.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "orderssheet/OSReceiver.h"
#include "platform/core/DataSheetItemBase.h"
#include "platform/core/ProviderBase.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// A sheet window that records what the engine asks of it.
class FakeSheetWindow : public IOrdersSheetWindow {
public:
    // The counter behind deleted is not owned and has to outlive the window, because the
    // destructor adds one to it; null means nobody counts.
    FakeSheetWindow(std::uint64_t handle, int number = 1, int styleId = 0, std::atomic<int>* deleted = nullptr)
        : handle(static_cast<WndHandle>(handle)), number(number), styleId(styleId), deleted(deleted)
    {
    }
    ~FakeSheetWindow() override
    {
        if (deleted)
            ++*deleted;
    }
    WndHandle GetWindowHandle() const override { return handle; }
    int GetCurrentWindowId() const override { return static_cast<int>(handle) + 1000; }
    int GetSheetNumber() const override { return number; }
    int GetStyleId() const override { return styleId; }
    OSBorderSettings GetBorderSettings() const override { return border; }
    // A later call for the same side replaces the earlier keys instead of adding to them.
    void PruneRowStyles(const std::set<std::wstring>& keys, int side) override { pruned[side] = keys; }
    void SetInstance(OrdersSheetAssetInstance* value) override { instance = value; }
    void SetAlertArgument(const std::shared_ptr<AlertExprArgList>&) override { ++alertValues; }

    WndHandle handle;
    int number;
    int styleId;
    std::atomic<int>* deleted;
    OSBorderSettings border;
    std::map<int, std::set<std::wstring>> pruned;
    OrdersSheetAssetInstance* instance = nullptr;
    int alertValues = 0;
};

// A provider that only records registrations of orders-sheet receivers.
class SheetTestProvider : public ProviderBase {
public:
    std::wstring GetModuleName() const override { return L"Test"; }
    void Release() override {}
    bool SetSettingsManager(ISettingsManager*) override { return true; }
    void GetAssetSeries(const Asset&, std::set<DSProp>&) const override {}
    void GetOwnSeries(std::set<DSProp>&) const override {}
    void GetAssets(std::vector<Asset>&) const override {}
    bool RegisterReceiver(IDataReceiver* receiver, const Asset&) override
    {
        std::lock_guard lock(mutex);
        registered.insert(receiver);
        return true;
    }
    void UnregisterReceiver(IDataReceiver* receiver, const Asset&) override
    {
        std::lock_guard lock(mutex);
        registered.erase(receiver);
    }
    std::size_t RegisteredCount()
    {
        std::lock_guard lock(mutex);
        return registered.size();
    }

    std::mutex mutex;
    // Being a set, it counts a receiver registered twice as one, and a single unregistering
    // removes it.
    std::set<IDataReceiver*> registered;
};

// An order as a feed sends it; the key starts with the UTC time.
inline DataSheetItemBase Order(int side, const std::string& key, double price, double volume,
                               const std::string& id = {}, double sheetPrice = -1e300)
{
    // The default -1e300 marks an omitted sheet price: Order(0, "k", 10.0, 5) passes 10.0 for both
    // prices, while a last argument of 9.5 is passed on as given.
    return DataSheetItemBase(side, key, id, sheetPrice == -1e300 ? price : sheetPrice, price, volume);
}

inline std::vector<OSOrderItem> Orders(OSReceiver& receiver)
{
    std::vector<OSOrderItem> orders;
    receiver.GetBasicDataArray(orders);
    return orders;
}

inline std::vector<std::string> Keys(const std::vector<OSOrderItem>& orders)
{
    std::vector<std::string> keys;
    for (const OSOrderItem& order : orders)
        keys.push_back(order.orderKey);
    return keys;
}

