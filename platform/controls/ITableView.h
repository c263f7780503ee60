#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class ITableHandler;

// What a table keeps for each of its lines: the owner's row object address or
// index; the table never looks inside.
using TableItemData = std::uintptr_t;

// One header column as RebuildHeader takes it; a width of 0 or less hides the
// column.
struct TableColumnDescription {
    std::wstring text;
    int width = 0;
    // The user made the column narrower than its content: it keeps `width`
    // until the user widens it.
    bool narrowedByUser = false;
};

// The face of the table control that its owner and handler work with:
// columns, lines (items), selection and heights.
class ITableView {
public:
    virtual ~ITableView() = default;

    // Add type 2 makes a column that widens to its widest cell (the handler's
    // GetColumnWidthNeeded) as lines come and change, until the user sizes it.
    static constexpr int kFitContent = 2;
    virtual int AddColumn(const std::wstring& title, int addType) = 0;
    virtual void RebuildHeader(const std::vector<TableColumnDescription>& columns) = 0;
    virtual void LockColumns(bool lock) = 0;
    virtual int GetColumnCount() const = 0;
    // Columns are indexed in display order; the id stays with a moved column.
    virtual int GetColumnId(int index) const = 0;
    virtual int GetColumnWidth(int index) const = 0;
    virtual void SetColumnWidth(int index, int width, bool redraw) = 0;

    virtual void AddItem(TableItemData data) = 0;
    virtual void InsertItem(TableItemData data, int position) = 0;
    virtual void DeleteItem(TableItemData data) = 0;
    virtual void DeleteItems(const std::set<TableItemData>& items) = 0;
    virtual void DeleteAllItems() = 0;
    virtual TableItemData GetItemData(int line) const = 0;
    virtual int GetItemCount() const = 0;

    // -1 when no line is selected.
    virtual int GetSelectedItem() const = 0;
    virtual void SelectItem(int line, bool ensureVisible) = 0;
    virtual ITableHandler* GetHandler() const = 0;

    virtual int GetItemHeight(int line) const = 0;
    virtual void SetItemHeight(int line, int height) = 0;
    virtual int GetAllItemsHeight() const = 0;
    // Height of the area below the header where the lines are drawn.
    virtual int GetListCtrlHeight() const = 0;
    // The largest character height, in pixels, the table's fonts are drawn
    // in: where a row (with the header above it) would no longer fit the
    // table (DrawnFontCap::ForPane); 0 for none.
    virtual int GetFontCap() const { return 0; }
    virtual void UpdateVScroll() = 0;
    virtual void ShowScrollbar(bool show) = 0;
    virtual void InvalidateView(bool eraseBackground) = 0;
};
