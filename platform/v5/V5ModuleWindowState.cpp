/*
 * Writes a module window's place, visibility and client size bounds into a version-5 tree, and
 * saves that tree, together with the module's state, as a file.
 */
#include "platform/v5/V5ModuleWindowState.h"

#include "platform/core/Settings.h"
#include "platform/ui/Wnd.h"
#include "platform/v5/V5Settings.h"

void SaveModuleWindowStateToV5(V5Settings& node, const Wnd& window, const V5ClientSizeBounds& bounds)
{
    // Child windows are stored relative to their parent's client area; a window without a parent
    // keeps its screen coordinates.
    CRect place = window.GetWindowRect();
    if (const Wnd* parent = window.GetParent())
        parent->ScreenToClient(place);
    node["WindowRect"] = place;
    node["Visible"] = window.IsWindowVisible();
    V5Settings& size = node["ClientSizeBounds"];
    size["MinWidth"] = bounds.minWidth;
    size["MinHeight"] = bounds.minHeight;
    size["MaxWidth"] = bounds.maxWidth;
    size["MaxHeight"] = bounds.maxHeight;
}

bool SaveModuleWindowToV5File(const std::wstring& path, const std::wstring& moduleName, const Wnd& window,
                              const Settings& state)
{
    V5Settings tree;
    tree["WindowState"] = state;
    // Default bounds are all zero, meaning no bound.
    SaveModuleWindowStateToV5(tree, window, {});
    return tree.SaveToFile(path, moduleName);
}
