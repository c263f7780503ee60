#pragma once
#include "orderssheet/OSBorderSettings.h"
#include "platform/ui/Msg.h"

#include <utility>
#include <vector>

class SafeCriticalSection;

// What a sheet data set needs of the instrument instance that owns it.
class IOrdersSheetDataSetOwner {
public:
    using WindowBorders = std::vector<std::pair<WndHandle, OSBorderSettings>>;

    virtual ~IOrdersSheetDataSetOwner() = default;
    // "CSOrderSheetUpdater": guards the published snapshots.
    virtual SafeCriticalSection& GetUpdaterLock() = 0;
    virtual bool HasProvider() const = 0;
    // The instance's windows as they stand; called under the updater lock.
    virtual void GetWindowBorders(WindowBorders& windows) const = 0;
};
