#pragma once
#include "orderssheet/OSAdditionalData.h"
#include "orderssheet/OSOrderBookSide.h"
#include "platform/core/Asset.h"
#include "platform/core/DataSheetItemBase.h"
#include "platform/core/IOrdersSheetReceiver.h"
#include "platform/threading/SafeCriticalSection.h"

#include <vector>

// The orders sheet's receiver of one instrument's book: the provider calls
// it on its own thread; the instrument's processing thread polls its flags
// and copies the orders. Every call holds "OSReceiver::LockReceiver" for its
// own duration only. It never calls the provider and never touches a window.
class OSReceiver : public IOrdersSheetReceiver {
public:
    OSReceiver();
    ~OSReceiver() override;
    OSReceiver(const OSReceiver&) = delete;
    OSReceiver& operator=(const OSReceiver&) = delete;

    void OnSetCountItems(int count) override;
    void OnSetNewItem(const DataSheetItemBase* item) override;
    void OnUpdateItem(const DataSheetItemBase* item) override;
    void OnDeleteItem(const DataSheetItemBase* item) override;
    void OnDeletePage(const DataSheetItemBase* item) override;
    void OnSetExtraData(const CurrentState* state) override;

    bool IfItemsCountComplete();
    OSAdditionalData GetAdditionalDataRef();
    bool WhetherDataModified();
    bool IfAllItemsAreDeleted();
    // Appends the sell orders, then the buy orders, each worst first.
    void GetBasicDataArray(std::vector<OSOrderItem>& orders);
    // Clears the extra-data, modified and all-deleted flags.
    void ResetDataState();
    // Both of the above in one hold, so that a callback after the copy keeps
    // its flags for the next rebuild; one vector per side: the sell orders,
    // then all others.
    void CopyAndResetDataState(std::vector<OSOrderItem>& sell, std::vector<OSOrderItem>& buy);

    const Asset& GetAsset() const { return m_asset; }
    void SetAsset(const Asset& asset) { m_asset = asset; }
    // Set and cleared by the instrument's instance only (UI and worker
    // threads, under the worker's lock).
    bool IsRegistered() const { return m_registered; }
    void SetRegistered(bool registered) { m_registered = registered; }

private:
    OSOrderBookSide& SideOf(const DataSheetItemBase& item) { return item.GetSide() == 0 ? m_sell : m_buy; }
    void AppendOrders(std::vector<OSOrderItem>& orders) const;

    SafeCriticalSection m_lock{L"OSReceiver::LockReceiver"};
    bool m_complete = false;
    bool m_allDeleted = false;
    int m_expected = -1;
    int m_received = 0;
    OSAdditionalData m_additional;
    Asset m_asset;
    bool m_modified = false;
    bool m_registered = false;
    OSOrderBookSide m_sell{0};
    OSOrderBookSide m_buy{1};
};
