#pragma once
#include "platform/modules/grids/GridKindConsumer.h"
#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "platform/modules/tmonitor/TransactionsMonitorWnd.h"

// The consumer of the transactions-monitor module: opens monitors, gives the
// active one to the ribbon (TransactionsMonitorActiveObject) and adds the
// quick-add window's instrument to a monitor. UI thread only.
class TransactionsMonitorConsumer
    : public GridKindConsumer<TransactionsMonitorConsumer, TransactionsMonitorWnd, StyleTransactionsMonitor> {
public:
    static constexpr const wchar_t* kModuleName = L"Monitor transakcji";
    static constexpr const wchar_t* kFileExtension = L".v4m";

    TransactionsMonitorConsumer();

    // A new monitor of the current provider's instruments in the view. Null
    // when there is no provider.
    virtual TransactionsMonitorWnd* ShowNewTransactionsMonitorWindow(Wnd* parentView, int flags);
    void AddAssetToWindow(Wnd* target, const Asset& asset) override;

    // The default look of the kind, which its style starts from.
    static GridLook Look();
};

// The transactions-monitor module's one consumer.
TransactionsMonitorConsumer* GetTransactionsMonitorConsumer();
