/*
 * Lists the columns of the manager's last orders sheet as check boxes. FillItems reads them from
 * the sheet's settings, so the base class gets no names and no visibility callback. Clicks still
 * go through the base class and its rule on the last column, then on to the sheet's command
 * destination.
 */
#include "commands/ShowColumnsListOrdersSheet.h"

#include "orderssheet/IOrdersSheetCommandWindow.h"
#include "orderssheet/IOrdersSheetWindow.h"
#include "orderssheet/IOrdersSheetMenuCmdDestination.h"
#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "platform/kit/ControlGallery.h"
#include "ribbon/CheckBoxGalleryControl.h"
#include "ribbon/CheckBoxGalleryControlItem.h"
#include "ribbon/GalleryHelpersCommon.h"

namespace {

// Null without a manager, without a last window, or when that window is not a command window.
IOrdersSheetCommandWindow* SheetOf(OrdersSheetManager* manager)
{
    return manager ? dynamic_cast<IOrdersSheetCommandWindow*>(manager->GetLastWindow()) : nullptr;
}

} // namespace

// The callback captures the parameter, because the base class is built before m_manager is set.
ShowColumnsListOrdersSheet::ShowColumnsListOrdersSheet(OrdersSheetManager* manager)
    : ShowColumnsGalleryHelper({}, {},
                               [manager](int position, bool show) {
                                   if (IOrdersSheetCommandWindow* sheet = SheetOf(manager))
                                       sheet->GetCmdDestination().SetColumnVisibility(position, show);
                               }),
      m_manager(manager)
{
}

void ShowColumnsListOrdersSheet::FillItems(DynamicGallery& gallery)
{
    IOrdersSheetCommandWindow* sheet = SheetOf(m_manager);
    // Tested before the gallery is cleared, so without a sheet it keeps its items.
    if (!sheet || !dynamic_cast<CheckBoxGalleryControl*>(&gallery) || !gallery.GetItems())
        return;
    const OrdersSheetTableSettings& table = sheet->GetSheetSettings().GetTableSettings();
    const int mode = table.GetMode();
    const int count = table.GetDisplayColumnCount(mode);
    ClearGallery(gallery);
    for (int position = 0; position < count; ++position) {
        // The position is the item's id and what SetColumnVisibility receives, so it must come
        // from the same mode as the count.
        const OrdersSheetColumnProperties& column = table.GetColumnAt(mode, position);
        auto item = std::make_unique<CheckBoxGalleryControlItem>(
            L" " + OrdersSheetTableSettings::GetColumnKindName(column.GetKind(), mode), position, column.IsVisible());
        item->SetSize({kItemWidth, kItemHeight});
        gallery.GetItems()->AddItem(std::move(item));
    }
    gallery.SetSize({kItemWidth, kItemHeight * count});
}
