#pragma once
#include "platform/ui/Msg.h"
#include "platform/util/Geometry.h"

#include <string>
#include <vector>

class ModuleWndBase;
class Wnd;

// What the shared gallery helpers need of the main frame, the quote-table
// consumer and the chart module, so that ribbon/ stays free of them.
class IGalleryHelpersHost {
public:
    // A quote table that the active module window can be linked to.
    struct ConnectedTable {
        WndHandle table{};
        std::wstring label;
        bool connected = false;
    };
    // A panel the active module window can move to.
    struct PanelEntry {
        Wnd* view = nullptr;
        std::wstring caption;
    };

    virtual ~IGalleryHelpersHost() = default;

    // The main frame's active module window, or null.
    virtual ModuleWndBase* GetActiveModuleWnd() const = 0;
    // The window's id among the windows of its module.
    virtual unsigned GetCurrentWindowId(const ModuleWndBase& window) const = 0;
    // The quote tables for the module window in the tables' own order;
    // empty when there is no quote-table consumer.
    virtual std::vector<ConnectedTable> GetConnectedTables(WndHandle moduleWindow) const = 0;
    // Every panel but the last active one.
    virtual std::vector<PanelEntry> GetOtherPanels() const = 0;
    // One line of `text` in the paint manager's regular font.
    virtual CSize MeasureText(const std::wstring& text) const = 0;
};
