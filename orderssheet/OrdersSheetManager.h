#pragma once
#include "platform/core/IGenericModule.h"

#include <memory>
#include <string>
#include <vector>

class DataForConnectedWindow;
class GeneralSettingsGroupManagerBase;

// The orders-sheet module. Stand-in until the module arrives: it has its
// name and window-file extension but no windows, state or settings group.
class OrdersSheetManager : public IGenericModule {
public:
    static constexpr wchar_t kModuleName[] = L"Arkusz zlecen";
    static constexpr wchar_t kFileExtension[] = L".v4sOS";

    OrdersSheetManager() = default;
    OrdersSheetManager(const OrdersSheetManager&) = delete;
    OrdersSheetManager& operator=(const OrdersSheetManager&) = delete;

    std::wstring GetModuleName() const override { return kModuleName; }
    std::wstring GetFileExtension() const override { return kFileExtension; }

    // The module's settings group ("Arkusz zleceń", number 3); none yet.
    std::shared_ptr<GeneralSettingsGroupManagerBase> GetSettingsGroup() const { return {}; }
    // Appends the data of the sheet windows that tables can connect to.
    void CollectWindowIds(std::vector<std::shared_ptr<DataForConnectedWindow>>& /*data*/) const {}
};
