/*
 * Keeps a quote table's own values over its style in two layers: applied values and pending
 * changes that take precedence over them. Change checks a value and puts it in the pending layer,
 * Apply folds that layer into the applied one, and Save writes applied values alone. Readers go
 * through Get or InForce, which combine the layers by the same rule, and the ApplyTo methods lay
 * the result over a look or a style.
 */
#include "platform/modules/table/TableStyleOverrides.h"

#include "platform/core/Settings.h"
#include "platform/core/StyleValueRange.h"
#include "platform/modules/table/StyleTable.h"

#include <algorithm>
#include <string>

// The one gate for values from both Change and Load. The pen's three parts are checked here and
// other parameters by the style's own rules; nullopt means refused.
std::optional<int> TableStyleOverrides::Checked(int parameter, int value)
{
    switch (parameter) {
    case LineType: return StyleValueRange::LineType(value);
    case GridColour: return StyleValueRange::Colour(value);
    case LineWidth:
        if (value < 1 || value > StyleValueRange::kMaxPenWidth)
            return std::nullopt;
        return value;
    default: return StyleTable::Checked(parameter, value);
    }
}

bool TableStyleOverrides::Change(int parameter, int value)
{
    if (value == kStyleValue) {
        // kStyleValue is a marker and not a value to check, so the parameter is tested with 0 and
        // 1 instead. Both are needed: LineWidth refuses 0 but takes 1.
        if (!Checked(parameter, 0) && !Checked(parameter, 1))
            return false;
        // Stored as an empty entry rather than erased, because an applied value would otherwise
        // show through.
        m_pending[parameter] = std::nullopt;
        return true;
    }
    const std::optional<int> checked = Checked(parameter, value);
    if (!checked)
        return false;
    m_pending[parameter] = *checked;
    return true;
}

void TableStyleOverrides::Apply()
{
    for (const auto& [parameter, value] : m_pending) {
        if (value)
            m_applied[parameter] = *value;
        else
            m_applied.erase(parameter);
    }
    m_pending.clear();
}

void TableStyleOverrides::Reset()
{
    m_applied.clear();
    m_pending.clear();
}

std::optional<int> TableStyleOverrides::Get(int parameter) const
{
    // A pending entry decides even when it is empty: with 1 applied and a return to the style
    // pending, the answer is nullopt and not 1.
    if (const auto pending = m_pending.find(parameter); pending != m_pending.end())
        return pending->second;
    if (const auto applied = m_applied.find(parameter); applied != m_applied.end())
        return applied->second;
    return std::nullopt;
}

std::map<int, int> TableStyleOverrides::InForce() const
{
    // Works on a copy, so a preview leaves the applied values untouched for Cancel.
    std::map<int, int> values = m_applied;
    for (const auto& [parameter, value] : m_pending) {
        if (value)
            values[parameter] = *value;
        else
            values.erase(parameter);
    }
    return values;
}

// Expresses each part of the look as an int, with switches as 0 or 1, so that it compares directly
// with a stored value.
int TableStyleOverrides::ValueOf(int parameter, const TableDisplayDefaults& look)
{
    switch (parameter) {
    case StyleTable::HorizontalGrid: return look.horizontalGrid ? 1 : 0;
    case StyleTable::VerticalGrid: return look.verticalGrid ? 1 : 0;
    case StyleTable::ChangeHighlight: return look.highlight;
    case StyleTable::Gradient: return look.gradient ? 1 : 0;
    case StyleTable::Animate: return look.animate ? 1 : 0;
    case StyleTable::BoldChanges: return look.boldChanges ? 1 : 0;
    case StyleTable::RowHighlight: return static_cast<int>(look.rowHighlight);
    case StyleTable::Cursor: return look.cursor;
    case StyleTable::AlternateColouring: return look.alternateColumns ? 1 : 0;
    case LineType: return look.grid.style;
    case GridColour: return static_cast<int>(look.grid.color);
    // A pen width of 0 is reported as 1, the smallest width Checked accepts.
    case LineWidth: return std::max(1, look.grid.width);
    default: return 0;
    }
}

// The reverse of ValueOf; a parameter added to one needs a case in the other. It checks no range,
// relying on Change and Load having done so.
void TableStyleOverrides::Set(int parameter, int value, TableDisplayDefaults& look)
{
    switch (parameter) {
    case StyleTable::HorizontalGrid: look.horizontalGrid = value != 0; break;
    case StyleTable::VerticalGrid: look.verticalGrid = value != 0; break;
    case StyleTable::ChangeHighlight: look.highlight = value; break;
    case StyleTable::Gradient: look.gradient = value != 0; break;
    case StyleTable::Animate: look.animate = value != 0; break;
    case StyleTable::BoldChanges: look.boldChanges = value != 0; break;
    case StyleTable::RowHighlight: look.rowHighlight = static_cast<COLORREF>(value); break;
    case StyleTable::Cursor: look.cursor = value; break;
    case StyleTable::AlternateColouring: look.alternateColumns = value != 0; break;
    case LineType: look.grid.style = value; break;
    case GridColour: look.grid.color = static_cast<COLORREF>(value); break;
    case LineWidth: look.grid.width = value; break;
    default: break;
    }
}

int TableStyleOverrides::Value(int parameter, const TableDisplayDefaults& look) const
{
    return Get(parameter).value_or(ValueOf(parameter, look));
}

void TableStyleOverrides::ApplyTo(TableDisplayDefaults& look) const
{
    for (const auto& [parameter, value] : InForce())
        Set(parameter, value, look);
}

void TableStyleOverrides::ApplyTo(StyleTable& style) const
{
    // The pen's type, colour and width are not single parameters of the style, so they are
    // gathered in this copy of its values and written back as one pen.
    TableDisplayDefaults look = style.Values();
    ApplyTo(look);
    // Numbers below LineType (12) are the style's own and are set directly.
    for (const auto& [parameter, value] : InForce())
        if (parameter < LineType)
            style.SetValue(parameter, value);
    // The pen is replaced only when an override really altered it.
    if (look.grid != style.Values().grid)
        style.SetGdiObject(StyleTable::GridPen, look.grid);
}

void TableStyleOverrides::Save(Settings& node) const
{
    // Parameter 12 is stored under "P12". A parameter without an applied value gets no key, and
    // Load leaves it to the style.
    for (const auto& [parameter, value] : m_applied)
        node[L"P" + std::to_wstring(parameter)] = value;
}

void TableStyleOverrides::Load(const Settings& node)
{
    // Pending changes are dropped too, so nothing from before covers the loaded values.
    Reset();
    // Depends on the numbers running from HorizontalGrid up to LineWidth; a parameter numbered
    // outside that span would be saved but not read back.
    for (int parameter = StyleTable::HorizontalGrid; parameter <= LineWidth; ++parameter) {
        const std::wstring name = L"P" + std::to_wstring(parameter);
        if (!node.Exists(name))
            continue;
        if (const std::optional<int> checked = Checked(parameter, static_cast<int>(node[name])))
            m_applied[parameter] = *checked;
    }
}
