/*
 * Stands in for the sheet in pane tests. Getters hand out the public settings, column needs and
 * window, so a test can change them directly, while requests from the panes only raise a counter
 * or store their last argument. It is its own command destination, and of those commands it
 * records column moves alone.
 */
#pragma once
#include "orderssheet/tests/NullCmdDestination.h"
#include "orderssheet/IOrdersSheetPaneOwner.h"
#include "orderssheet/OrdersSheetColumnNeeds.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/DDBaseDataObject.h"
#include "platform/ui/Wnd.h"

#include <utility>

// The sheet around the panes: real settings, a plain window, and a record
// of what the panes asked of it.
class FakePaneOwner : public IOrdersSheetPaneOwner, public NullCmdDestination {
public:
    explicit FakePaneOwner(CRect rect = {0, 0, 600, 500}) { window.Create(L"", 0, rect); }
    // Over a sheet window of the test's own.
    explicit FakePaneOwner(Wnd& sheet) : m_sheet(&sheet) {}

    OrdersSheetSettings& GetSheetSettings() override { return settings; }
    // Null when the settings hold no style or one of another type.
    StyleOrdersSheet* GetSheetStyle() override { return dynamic_cast<StyleOrdersSheet*>(settings.GetStyle().get()); }
    OrdersSheetColumnNeeds& GetColumnNeeds() override { return columnNeeds; }
    Wnd* GetSheetWindow() override { return m_sheet; }
    IOrdersSheetMenuCmdDestination& GetCmdDestination() override { return *this; }
    bool HasInstrument() const override { return true; }
    bool IsSheetWindowActive() const override { return true; }
    void StartInstrumentDrag() override { ++instrumentDrags; }
    // Only the description is kept, so a test can check it after the cell is gone; a later drag
    // overwrites it.
    void StartCellDrag(const DDBaseDataObject& cell) override { draggedArgument = cell.GetAlertArgDescription(); }
    int GetWindowWidth() const override { return windowWidth; }
    void SetWindowWidth(int width) override { windowWidth = width; }
    void RecomputeMinimalWidth() override { ++minimalWidthRecomputed; }
    void AlignAfterResize() override { ++aligned; }

    void MoveColumn(int from, int to) override { moved = {from, to}; }

    OrdersSheetSettings settings;
    OrdersSheetColumnNeeds columnNeeds;
    Wnd window;
    int instrumentDrags = 0;
    AlertExprArgDesc draggedArgument;
    int windowWidth = 600;
    int minimalWidthRecomputed = 0;
    int aligned = 0;
    std::pair<int, int> moved{-1, -1};

private:
    // Points at the fake's own window unless the second constructor was used; then that window is
    // never created and the test's sheet must outlive the fake.
    Wnd* m_sheet = &window;
};

