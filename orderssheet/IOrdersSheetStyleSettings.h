#pragma once
#include <memory>

class OrdersSheetColumnStyle;
class OrdersSheetRowsStyleSet;
class StyleBase;

// What the cell style resolution reads of a sheet's settings: the named
// sheet style it follows, its own current style, its colour mode (0 by
// columns, 1 by rows, 2 as the style says), the style of the column shown
// at a position of a table mode, and the row styles.
class IOrdersSheetStyleSettings {
public:
    virtual ~IOrdersSheetStyleSettings() = default;

    virtual int GetOriginStyleId() const = 0;
    virtual std::shared_ptr<StyleBase> GetStyle() const = 0;
    virtual int GetColorMode() const = 0;
    virtual OrdersSheetColumnStyle& GetColumnStyleAt(int mode, int position) = 0;
    virtual OrdersSheetRowsStyleSet& GetRowsStyleSet() = 0;
};
