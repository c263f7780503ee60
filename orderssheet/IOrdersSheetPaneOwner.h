#pragma once

class DDBaseDataObject;
class IOrdersSheetMenuCmdDestination;
class OrdersSheetColumnNeeds;
class OrdersSheetSettings;
class StyleOrdersSheet;
class Wnd;

// What a sheet's table panes need of the sheet around them: its settings and
// style, its window (the tables' owner), its layout and its instrument drag.
// The pane manager implements it; panes never see the window class itself.
class IOrdersSheetPaneOwner {
public:
    virtual ~IOrdersSheetPaneOwner() = default;

    virtual OrdersSheetSettings& GetSheetSettings() = 0;
    // Null while the sheet has no style of any kind.
    virtual StyleOrdersSheet* GetSheetStyle() = 0;
    // The widths the columns of all the sheet's tables need.
    virtual OrdersSheetColumnNeeds& GetColumnNeeds() = 0;
    // The sheet window: the tables' owner and the parent of the panes.
    virtual Wnd* GetSheetWindow() = 0;
    virtual IOrdersSheetMenuCmdDestination& GetCmdDestination() = 0;
    virtual bool HasInstrument() const = 0;
    virtual bool IsSheetWindowActive() const = 0;
    virtual void StartInstrumentDrag() = 0;
    // The instrument drag started from a table cell: the dragged object also
    // carries the cell's alert argument (GetAlertArgDescription of `cell`).
    virtual void StartCellDrag(const DDBaseDataObject& /*cell*/) { StartInstrumentDrag(); }
    virtual int GetWindowWidth() const = 0;
    virtual void SetWindowWidth(int width) = 0;
    // Recomputes the window's minimal width from the panes' columns.
    virtual void RecomputeMinimalWidth() = 0;
    // Keeps the right-hand panes aligned after a resize.
    virtual void AlignAfterResize() = 0;
};
