/*
 * Composes a cell's text style parameter by parameter from several competing styles. BeginPass
 * fixes the named style and empties the cache; ResolveCell then stores the cell's position and
 * sources in members that the private helpers read. Each parameter comes from the row or column
 * style if one gives it, otherwise from the alternating style. Cells that took nothing from a row
 * or column are cached by even or odd index, so later plain cells skip the work.
 */
#include "orderssheet/OrdersSheetCellStyleResolver.h"

#include "orderssheet/IOrdersSheetStyleSettings.h"
#include "orderssheet/OrdersSheetColumnStyle.h"
#include "orderssheet/OrdersSheetStyleEnvironment.h"
#include "orderssheet/OrdersSheetStyleParameter.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"

namespace {

constexpr int kCurrentValueRow = -1;
constexpr int kLastTextParameter = StyleTextField::NewBkColor;

// Zero and OWN_STYLE_ID both stand for a style that is not a shared named one.
bool IsNamedId(int id) { return id != 0 && id != StyleBase::OWN_STYLE_ID; }

bool IsEven(int index) { return index % 2 == 0; }

} // namespace

OrdersSheetCellStyleResolver::OrdersSheetCellStyleResolver(IOrdersSheetStyleSettings& settings)
    : m_settings(settings), m_evenCache(StyleTextField::CreateInstance()), m_oddCache(StyleTextField::CreateInstance())
{
    // Held as StyleTextField first, because the member is a StyleBase pointer and the bold setting
    // is made on the derived type.
    auto working = std::make_shared<StyleTextField>();
    working->DisableBoldFontUsing();
    m_workingStyle = working;
}

void OrdersSheetCellStyleResolver::BeginPass()
{
    m_result.reset();
    // Both cached styles expire here. A measuring pass caches styles whose colours were not
    // resolved, so a painting pass that skipped this call could pick them up.
    m_evenCacheValid = false;
    m_oddCacheValid = false;
    m_namedStyle = StylesContainer::Instance().FindStyle(m_settings.GetOriginStyleId(), StyleOrdersSheet::Type);
    if (!m_namedStyle)
        m_namedStyle = OrdersSheetStyleEnvironment::GetDefaultStyle();
}

// The result is the shared working style or one of the two cached ones, not a fresh object. Later
// calls overwrite it, so a caller must use it, or copy what it needs, before resolving another
// cell.
std::shared_ptr<StyleBase> OrdersSheetCellStyleResolver::ResolveCell(int mode, int columnIndex, int table,
                                                                     int rowIndex, const std::wstring& key,
                                                                     bool measureOnly)
{
    m_rowIndex = rowIndex;
    m_columnIndex = columnIndex;
    m_column = &m_settings.GetColumnStyleAt(mode, columnIndex);
    m_rowEntry = m_settings.GetRowsStyleSet().FindRow(table, key, true);
    // A sheet whose style is of another kind is drawn as its named style.
    m_sheetStyle = std::dynamic_pointer_cast<StyleOrdersSheet>(m_settings.GetStyle());
    if (!m_sheetStyle)
        m_sheetStyle = std::dynamic_pointer_cast<StyleOrdersSheet>(m_namedStyle);
    m_colourBy = m_settings.GetColorMode();
    // Mode 2 leaves the choice to the sheet style: 1 alternates by rows, 0 by columns. Without a
    // sheet style the mode stays 2, which means no alternation and no caching.
    if (m_colourBy == 2 && m_sheetStyle)
        m_colourBy = m_sheetStyle->GetValue(StyleOrdersSheet::ColorMode) == StyleOrdersSheet::ByRows ? 1 : 0;

    // The current-value row never takes the place of a plain odd or even row.
    m_notCacheable = rowIndex == kCurrentValueRow;
    m_result = m_workingStyle;
    if (CanUseCache())
        return m_result;
    ResolveParameter(StyleTextField::TextHeight);
    ResolveParameter(StyleTextField::FontParam);
    if (!measureOnly)
        for (int parameter = StyleTextField::TextColor; parameter <= kLastTextParameter; ++parameter)
            ResolveParameter(parameter);
    // Comes after the parameters are resolved, since ResolveParameter may have marked the cell as
    // not cacheable.
    UpdateCache();
    return m_result;
}

int OrdersSheetCellStyleResolver::AlternatingIndex() const
{
    return m_colourBy == 1 ? m_rowIndex : m_colourBy == 0 ? m_columnIndex : -1;
}

// On success it also points m_result at the cached style, so ResolveCell can return at once. When
// alternating by rows, row 4 takes the even cache and row 5 the odd one, provided an earlier cell
// of the pass filled it.
bool OrdersSheetCellStyleResolver::CanUseCache()
{
    if (m_rowIndex == kCurrentValueRow || m_rowEntry || IsNamedId(m_column->GetEffectiveStyleId()) ||
        (m_colourBy != 0 && m_colourBy != 1))
        return false;
    // A column style with its own changes makes the cell differ from a plain one, so the cache
    // must not serve it.
    if (const auto columnStyle = m_column->GetCellSourceStyle())
        for (int parameter = StyleTextField::FontParam; parameter <= kLastTextParameter; ++parameter)
            if (columnStyle->IsChangedParameter(parameter))
                return false;
    const bool even = IsEven(AlternatingIndex());
    if (even && m_evenCacheValid)
        m_result = m_evenCache;
    else if (!even && m_oddCacheValid)
        m_result = m_oddCache;
    else
        return false;
    return true;
}

std::shared_ptr<StyleBase> OrdersSheetCellStyleResolver::RowStyleGiving(const OrdersSheetRowsStyleSet::Entry& row,
                                                                      int parameter)
{
    if (!row || !row->GetOwnStyle())
        return nullptr;
    // A named style gives every parameter, marked or not; an own style gives just those marked as
    // changed.
    const bool gives = row->GetOwnStyle()->IsChangedParameter(parameter) || IsNamedId(row->GetEffectiveStyleId());
    return gives ? row->GetOwnStyle() : nullptr;
}

std::shared_ptr<StyleBase> OrdersSheetCellStyleResolver::ColumnStyleGiving(const OrdersSheetColumnStyle& column,
                                                                         int parameter)
{
    const auto style = column.GetCellSourceStyle();
    if (!style)
        return nullptr;
    // In style edit mode the marked changes are ignored, while a named column style still applies.
    const bool gives = (style->IsChangedParameter(parameter) && !OrdersSheetStyleEnvironment::IsStyleEditMode()) ||
                       IsNamedId(column.GetEffectiveStyleId());
    return gives ? style : nullptr;
}

std::shared_ptr<StyleBase> OrdersSheetCellStyleResolver::AlternatingStyle() const
{
    if (m_colourBy != 0 && m_colourBy != 1)
        return nullptr;
    // Indexes start at 0 but odd and even are counted from 1: index 0 takes OddRowStyle, index 1
    // EvenRowStyle.
    const int key = IsEven(AlternatingIndex()) ? StyleOrdersSheet::OddRowStyle : StyleOrdersSheet::EvenRowStyle;
    // While a style is edited the rows show the edited named style.
    if (OrdersSheetStyleEnvironment::IsStyleEditMode())
        return m_namedStyle ? m_namedStyle->GetRelatedStyle(key) : nullptr;
    return m_sheetStyle ? m_sheetStyle->GetOwnStyle(key) : nullptr;
}

void OrdersSheetCellStyleResolver::ResolveParameter(int parameter)
{
    std::shared_ptr<StyleBase> source;
    // The current-value row has its own style and ignores row, column and alternating styles.
    if (m_rowIndex == kCurrentValueRow) {
        source = m_sheetStyle ? m_sheetStyle->GetRowCurrValueStyle() : nullptr;
    } else {
        const auto row = RowStyleGiving(m_rowEntry, parameter);
        const auto column = ColumnStyleGiving(*m_column, parameter);
        if (row || column) {
            // One parameter from a row or column is enough to keep the whole cell out of the
            // cache.
            m_notCacheable = true;
            // When both give the parameter, the colouring direction decides: in mode 1 the row's
            // value wins, in mode 0 the column's.
            source = m_colourBy == 1 ? (row ? row : column) : (column ? column : row);
        } else {
            source = AlternatingStyle();
        }
    }
    if (source)
        CopyTextStyleParameter(*m_workingStyle, *source, parameter);
}

void OrdersSheetCellStyleResolver::UpdateCache()
{
    if (m_notCacheable || (m_colourBy != 0 && m_colourBy != 1))
        return;
    if (IsEven(AlternatingIndex())) {
        // Copied rather than shared, because the next resolved cell overwrites the working style.
        m_evenCache->CopySettingsFromSelectedStyle(m_workingStyle);
        m_evenCacheValid = true;
    } else {
        m_oddCache->CopySettingsFromSelectedStyle(m_workingStyle);
        m_oddCacheValid = true;
    }
}
