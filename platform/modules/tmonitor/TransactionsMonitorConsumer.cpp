/*
 * Opens monitors on the current provider's instruments and routes outside requests to the right
 * window. The single consumer is built on the first call of GetTransactionsMonitorConsumer. A new
 * window is passed to OpenWindow as a unique_ptr, so the caller gets back a plain pointer it does
 * not own.
 */
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/ProviderBase.h"

#include <algorithm>

TransactionsMonitorConsumer::TransactionsMonitorConsumer()
    : GridKindConsumer(kModuleName, kFileExtension, L"Pliki monitorów transakcji", L"TransactionsMonitor", L".v5m")
{
}

GridLook TransactionsMonitorConsumer::Look()
{
    GridLook look = GridLook::Rows(RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(238, 242, 248), RGB(0, 130, 0),
                                   RGB(200, 0, 0), RGB(214, 242, 214), RGB(248, 218, 218));
    look.SetGrid(StyleTransactionsMonitor::StyleLayout(), false, false, GridStyleLayout::kRows, GridLook::kDefaultGridPen);
    return look;
}

TransactionsMonitorWnd* TransactionsMonitorConsumer::ShowNewTransactionsMonitorWindow(Wnd* parentView, int)
{
    IAppMediator* mediator = GetAppMediator();
    ProviderBase* provider = mediator ? mediator->GetCurrentProvider() : nullptr;
    if (!parentView || !provider)
        return nullptr;
    std::vector<Asset> assets;
    provider->GetAssets(assets);
    // The min keeps resize from growing a short list with empty assets: 55 instruments become the
    // first 40, while 12 stay 12.
    assets.resize(std::min(assets.size(), TransactionsMonitorWnd::kMaxInitialAssets));
    return static_cast<TransactionsMonitorWnd*>(
        OpenWindow(*parentView, std::make_unique<TransactionsMonitorWnd>(*this, std::move(assets))));
}

void TransactionsMonitorConsumer::AddAssetToWindow(Wnd* target, const Asset& asset)
{
    // The target is only compared until it matches one of this consumer's own windows, which is
    // what makes the downcast valid; another window is ignored.
    for (GridWnd* window : GetWindows())
        if (window == target)
            static_cast<TransactionsMonitorWnd*>(window)->AddAsset(asset);
}

TMActiveObject* TransactionsMonitorActiveObject()
{
    return GetTransactionsMonitorConsumer()->GetActiveWindow();
}

TransactionsMonitorConsumer* GetTransactionsMonitorConsumer()
{
    static TransactionsMonitorConsumer consumer;
    return &consumer;
}
