#pragma once
#include "orderssheet/OSBorderSettings.h"
#include "platform/ui/Msg.h"

#include <memory>
#include <set>
#include <string>

class AlertExprArgList;
class IOrdersSheetMenuCmdDestination;
class OrdersSheetAssetInstance;
class StyleBase;

// What the sheet engine needs of a sheet window. The windows implement it;
// instances own the windows they hold and delete them through it. UI thread
// only: the processing threads never call a window, they post
// kNewDataMessage to its handle.
class IOrdersSheetWindow {
public:
    // Posted to every window of an instrument after each rebuild (WM_USER + 101).
    static constexpr unsigned kNewDataMessage = 0x465;

    virtual ~IOrdersSheetWindow() = default;

    // The handle new-data messages go to; empty before the window exists.
    virtual WndHandle GetWindowHandle() const = 0;
    // The module-window id tables connect to.
    virtual int GetCurrentWindowId() const = 0;
    // The sheet number shown in the caption (1, 2, ...).
    virtual int GetSheetNumber() const = 0;
    // The sheet's display style id: 0 none, -2 a style of its own.
    virtual int GetStyleId() const = 0;
    virtual OSBorderSettings GetBorderSettings() const = 0;
    // Where the band popup sends a new band: the window's pane manager.
    virtual IOrdersSheetMenuCmdDestination* GetMenuCmdDestination() { return nullptr; }
    // Drops the row styles of one side (0 sell, 1 buy) whose row keys are
    // not among `keys`.
    virtual void PruneRowStyles(const std::set<std::wstring>& keys, int side) = 0;
    // The instance that shows the window's instrument, or null.
    virtual void SetInstance(OrdersSheetAssetInstance* instance) = 0;
    // Alert argument values the alerts module sends to the sheet.
    virtual void SetAlertArgument(const std::shared_ptr<AlertExprArgList>& values) = 0;
    // For the row and column style resets: the sheet style's odd or even
    // row style for the focused row, and the style editing the focused cell
    // changes. Null while nothing is focused.
    virtual std::shared_ptr<StyleBase> GetFocusedRowFallbackStyle() const { return nullptr; }
    virtual std::shared_ptr<StyleBase> GetFocusedCellFallbackStyle() const { return nullptr; }
};
