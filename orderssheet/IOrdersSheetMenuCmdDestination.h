#pragma once

// How the ribbon's sheet commands, the tables' context menu and the settings
// loader change a sheet. Every setter takes a pointer to the new value; a null
// pointer toggles the current one (the mode toggles between 1 and 2). The
// pane manager implements it and lays its panes out after each change.
class IOrdersSheetMenuCmdDestination {
public:
    virtual ~IOrdersSheetMenuCmdDestination() = default;

    virtual void SetMode(const int* mode) = 0;
    virtual void SetChartVisibility(const bool* visible) = 0;
    virtual void SetColumnsLock(const bool* locked) = 0;
    virtual void SetSummWndVisibility(const bool* visible) = 0;
    virtual void SetRowCurrValueVisibility(const bool* visible) = 0;
    virtual void SetOrdersWndVisibility(const bool* visible) = 0;
    virtual void SetVScrollVisibility(const bool* visible) = 0;
    virtual void SetCursorVisibility(const bool* visible) = 0;
    // Kind 0 or 1 and a fraction in [0, 1], stored together
    // (OSBorderSettings::Set): a value outside throws std::invalid_argument
    // and changes nothing.
    virtual void SetRealBorder(int kind, float value) = 0;
    // Moves a column between display positions of the current mode.
    virtual void MoveColumn(int from, int to) = 0;
    // Shows or hides the column at a display position and fits the window.
    virtual void SetColumnVisibility(int position, bool visible) = 0;
};
