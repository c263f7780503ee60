#pragma once
#include "platform/core/IDataReceiver.h"

class CurrentState;
class DataSheetItemBase;

// Receiver of one instrument's book of individual orders
// (ProviderBase::RegisterReceiver). On every registration the provider
// announces how many orders the initial load holds (OnSetCountItems), then
// sends each of them (OnSetNewItem), then the changes as they happen.
// OnSetExtraData carries the reference prices: series 2 (last price), 5
// (theoretical opening price), 17 and 18 (lower and upper price limits).
// Called on the provider's data thread; slot order is a contract.
class IOrdersSheetReceiver : public IDataReceiver {
public:
    virtual void OnSetCountItems(int count) = 0;                          // slot 1
    virtual void OnSetNewItem(const DataSheetItemBase* item) = 0;         // slot 2
    virtual void OnUpdateItem(const DataSheetItemBase* item) = 0;         // slot 3
    virtual void OnDeleteItem(const DataSheetItemBase* item) = 0;         // slot 4
    // Drops the order named by the item and every better order of its side;
    // an order id of "0" (or none) clears the side.
    virtual void OnDeletePage(const DataSheetItemBase* item) = 0;         // slot 5
    virtual void OnSetExtraData(const CurrentState* state) = 0;           // slot 6
};
