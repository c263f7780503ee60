#include "orderssheet/OrdersSheetStyleEnvironment.h"

#include "orderssheet/StyleOrdersSheet.h"

OrdersSheetStyleEnvironment::Slots& OrdersSheetStyleEnvironment::Get()
{
    static Slots slots;
    return slots;
}

std::shared_ptr<StyleBase> OrdersSheetStyleEnvironment::GetDefaultStyle()
{
    if (auto style = Call(Get().defaultStyle))
        return style;
    // Without a module a plain style stands for its default.
    static const auto fallback = StyleOrdersSheet::CreateInstance();
    return fallback;
}
