#pragma once
#include "app/AppMediator.h"
#include "app/tests/OffscreenTestSupport.h"
#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersSheetManager.h"
#include "platform/core/ProviderBase.h"
#include "platform/qt/QtUIHost.h"

#include <chrono>
#include <memory>
#include <vector>

// The orders sheet module of the running program and a sheet of the
// simulated market's first instrument.
namespace OrdersSheetTestSupport {

inline OrdersSheetManager* Sheets()
{
    return dynamic_cast<OrdersSheetManager*>(AppMediator::Instance()->FindModuleByName(OrdersSheetManager::kModuleName));
}

inline std::shared_ptr<Asset> FirstAsset()
{
    std::vector<ProviderBase*> providers;
    AppMediator::Instance()->GetProviders(providers);
    std::vector<Asset> assets;
    if (!providers.empty())
        providers.front()->GetAssets(assets);
    return assets.empty() ? nullptr : std::make_shared<Asset>(assets.front());
}

// Opened through slot 61, with its rows in.
inline OrderSheetMainDlg* OpenFirstSheet(QtUIHost& ui)
{
    const std::shared_ptr<Asset> asset = FirstAsset();
    if (!asset || !Sheets())
        return nullptr;
    AppMediator::Instance()->SetCurrentAsset(asset);
    if (!AppMediator::Instance()->OpenNewModuleWindow(104))
        return nullptr;
    auto* sheet = dynamic_cast<OrderSheetMainDlg*>(Sheets()->FindSingleSheetWindow());
    if (sheet)
        ui.ProcessEventsUntil([&] { return sheet->GetPaneManager().GetUpperPane()->GetRowCount() > 0; },
                              std::chrono::seconds(10));
    return sheet;
}

// The same sheet restored to 700 x 420 at (10, 10) and made the active window.
inline OrderSheetMainDlg* OpenActiveSheet(QtUIHost& ui)
{
    OrderSheetMainDlg* sheet = OpenFirstSheet(ui);
    if (!sheet)
        return nullptr;
    sheet->ShowWindow(SW_RESTORE);
    sheet->MoveWindow(10, 10, 700, 420);
    sheet->ForceActivate();
    OffscreenUI::DrainPosted(ui);
    return sheet;
}

} // namespace OrdersSheetTestSupport
