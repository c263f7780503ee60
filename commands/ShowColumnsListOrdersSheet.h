#pragma once
#include "commands/ShowColumnsGalleryHelper.h"

class OrdersSheetManager;

// The "Widoczne kolumny" gallery of the orders sheet: the columns of the last
// activated sheet's mode in display order ("Cena arkusza" is never listed in
// orders mode), checked while shown. Unchecking the last checked column
// checks it again.
class ShowColumnsListOrdersSheet : public ShowColumnsGalleryHelper {
public:
    static constexpr int kItemWidth = 150;
    static constexpr int kItemHeight = 25;

    explicit ShowColumnsListOrdersSheet(OrdersSheetManager* manager);

    // Without a sheet the gallery stays as it is.
    void FillItems(DynamicGallery& gallery) override;

private:
    OrdersSheetManager* m_manager;
};
