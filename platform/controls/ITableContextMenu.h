#pragma once

// The context menu a table shows on a right click; its owner fills and runs it.
class ITableContextMenu {
public:
    // Shows the menu at a point in screen coordinates; the chosen command
    // comes back through OnCommand.
    virtual void Show(int x, int y) = 0;
    virtual ~ITableContextMenu() = default;
    virtual void OnCommand(unsigned command) = 0;
};
