#pragma once
#include <memory>
#include <string>

class IOrdersSheetMenuCmdDestination;
class OrdersSheetSettings;
class StyleBase;

// A sheet window as the ribbon's sheet commands drive it: its display
// options, the focused cell's styles, its settings and its pane manager.
// The sheet window implements it; the command target finds the active one
// by a dynamic_cast of the active module window. UI thread only.
//
// Display options (the option numbers): 0 odd and 1 even rows or columns,
// 2 the focused cell's column, 3 the focused cell's order row, 4 the
// current-price row, 5 to 13 parameters of the sheet style itself.
// Parameters are those of a text-field style; 12 is a font step (value 1 one
// size up, 0 one down) after which the tables recompute their row heights.
class IOrdersSheetCommandWindow {
public:
    // The focused cell: row and display position, -1 when nothing is
    // focused; table 0 is the sell (complex) pane, 1 the buy table.
    struct FocusedCell {
        int row = -1;
        int column = -1;
        int table = 0;
        bool IsSet() const { return row != -1 && column != -1; }
    };

    virtual ~IOrdersSheetCommandWindow() = default;

    // The window's StyleOrdersSheet; may be empty.
    virtual std::shared_ptr<StyleBase> GetStyle() const = 0;
    // 0 when nothing applies (no focused cell for options 2 and 3).
    virtual int GetDisplayOptionValue(int option, int parameter) const = 0;
    // Writes the value at once (0x7FFFFFFF clears the changed mark) and
    // redraws all panes.
    virtual void SetDisplayOptionValue(int parameter, int option, int value) = 0;
    virtual void ApplyStyleChange(bool redraw) = 0;
    // The odd and even text fields and the "Więcej opcji" parameters back to
    // the stored style's values, then a redraw.
    virtual void RestoreAllDisplayParameters() = 0;

    virtual int GetFocusedColumnStyleId() const = 0;
    virtual int GetFocusedRowStyleId() const = 0;
    virtual std::shared_ptr<StyleBase> GetFocusedColumnStyle() = 0;
    // A fresh default text style for a row without one.
    virtual std::shared_ptr<StyleBase> GetFocusedRowStyle() = 0;
    // The style that paints the focused cell.
    virtual std::shared_ptr<StyleBase> GetFocusedCellStyle() = 0;
    // The gallery steps on the focused column or row; nothing without a focused cell.
    virtual void SetFocusedColumnStyle(int styleId, bool preview) = 0;
    virtual void SetFocusedRowStyle(int styleId, bool preview) = 0;
    // Ends the focused row's preview keeping the previewed style.
    virtual void ResetFocusedRowStyle() = 0;
    // The row key of the focused row's order; empty without one.
    virtual std::wstring GetFocusedRowKey() const = 0;

    virtual OrdersSheetSettings& GetSheetSettings() = 0;

    // The pane manager.
    virtual IOrdersSheetMenuCmdDestination& GetCmdDestination() = 0;
    virtual FocusedCell GetFocusedCell() const = 0;
    virtual void RedrawAllPanes() = 0;
    // Both tables recompute their row heights.
    virtual void UpdateRowHeights() = 0;
};
