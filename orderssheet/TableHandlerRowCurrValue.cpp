/*
 * Paints the current-value row by trying the cases in order: blank when there is nothing to show,
 * a hint when the data set has no owner, otherwise the cells of data row -1. Every path answers
 * the height of the given rectangle. A double click is passed on to the container.
 */
#include "orderssheet/TableHandlerRowCurrValue.h"

#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/controls/ITableView.h"
#include "platform/core/StyleTextField.h"
#include "platform/ui/Graphics.h"

int TableHandlerRowCurrValue::DrawRow(Graphics& dc, int row, const CRect& rect)
{
    if (!View() || !GetDataSet() || TableRowCount() == 0 || !Settings().rowCurrValueVisibility) {
        FillBlankRow(dc, rect);
        return rect.Height();
    }
    if (!GetDataSet()->HasOwner()) {
        FillBlankRow(dc, rect);
        if (row == 0) {
            // From the left: the row runs on past the pane under its columns.
            constexpr int kHintInset = 8;
            CRect text{rect.left + kHintInset, rect.top, rect.right, rect.bottom};
            dc.SetTextColor(RGB(255, 255, 255));
            dc.SetBkMode(Graphics::BkMode::Transparent);
            dc.DrawText(kChooseInstrumentHint, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        return rect.Height();
    }
    // The drawing below uses data row -1 whatever the table row is, so without this check a
    // further row would repeat the value.
    if (row != 0) {
        dc.FillSolidRect(rect, ThemeColour(kSpacerThemeColour));
        return rect.Height();
    }
    FlashBookkeeping(-1);
    const int mode = Mode();
    const auto sheetStyle = std::dynamic_pointer_cast<StyleOrdersSheet>(Settings().GetStyleOrDefault());
    const auto rowStyle = sheetStyle ? sheetStyle->GetRowCurrValueStyle() : nullptr;
    const int end = ForEachCell(-1, rect, 0, [&](const CellPlace& cell) {
        // The column's style counts only if it is a StyleTextField; the row style that replaces it
        // is null when the sheet's style is no StyleOrdersSheet.
        auto style = Settings().GetColumnStyleAt(mode, cell.position).GetEffectiveStyle();
        if (!dynamic_cast<const StyleTextField*>(style.get()))
            style = rowStyle;
        DrawCell(dc, -1, cell, style.get(), false);
    });
    if (end < 0)
        FillBlankRow(dc, rect);
    return rect.Height();
}

void TableHandlerRowCurrValue::OnDoubleClick()
{
    Container().AlignPanes();
}
