#pragma once
#include "orderssheet/OrdersSheetRowsStyleSet.h"

#include <memory>
#include <string>

class IOrdersSheetStyleSettings;
class OrdersSheetColumnStyle;
class StyleBase;
class StyleOrdersSheet;

// Puts together the text style of each cell of a sheet table from the
// row's own style, the column's style, the sheet style's current-value row
// style and its alternating odd and even styles. Plain odd and even styles
// are cached within one painting pass. Owned by a table's cell painter; UI
// thread only.
class OrdersSheetCellStyleResolver {
public:
    explicit OrdersSheetCellStyleResolver(IOrdersSheetStyleSettings& settings);

    // Before each painting or measuring pass.
    void BeginPass();
    // The style of a cell; row index -1 is the current-value row. Measuring
    // resolves only the font and the text height.
    std::shared_ptr<StyleBase> ResolveCell(int mode, int columnIndex, int table, int rowIndex, const std::wstring& key,
                                           bool measureOnly);

    // The row's or the column's style when it gives the cell `parameter`
    // (marked changed in it, or the style is a named one), else null.
    static std::shared_ptr<StyleBase> RowStyleGiving(const OrdersSheetRowsStyleSet::Entry& row, int parameter);
    static std::shared_ptr<StyleBase> ColumnStyleGiving(const OrdersSheetColumnStyle& column, int parameter);

private:
    bool CanUseCache();
    void ResolveParameter(int parameter);
    std::shared_ptr<StyleBase> AlternatingStyle() const;
    // The index that alternates, or -1 when nothing alternates.
    int AlternatingIndex() const;
    void UpdateCache();

    IOrdersSheetStyleSettings& m_settings;
    std::shared_ptr<StyleBase> m_namedStyle;
    std::shared_ptr<StyleBase> m_result;
    std::shared_ptr<StyleBase> m_workingStyle;
    bool m_evenCacheValid = false;
    bool m_oddCacheValid = false;
    bool m_notCacheable = false;
    std::shared_ptr<StyleBase> m_evenCache;
    std::shared_ptr<StyleBase> m_oddCache;
    OrdersSheetRowsStyleSet::Entry m_rowEntry;
    OrdersSheetColumnStyle* m_column = nullptr;
    std::shared_ptr<StyleOrdersSheet> m_sheetStyle;
    int m_colourBy = 1;
    int m_rowIndex = 0;
    int m_columnIndex = 0;
};
