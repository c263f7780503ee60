/*
 * Holds a style's numbered integers and one grid pen, and moves both between memory and a settings
 * node. Edits and reads both pass values through the derived class's CheckedValue. An accepted
 * edit also marks its parameter as changed and invalidates the preview.
 */
#include "platform/core/GridPenStyle.h"

#include "platform/core/StyleTextField.h"
#include "platform/core/StyleValueRange.h"

#include <variant>

int GridPenStyle::GetValue(int parameter) const
{
    // An unknown parameter answers 0, which a caller cannot tell from a stored 0.
    const auto found = m_values.find(parameter);
    return found != m_values.end() ? found->second : 0;
}

void GridPenStyle::SetValue(int parameter, int value)
{
    const auto found = m_values.find(parameter);
    const auto checked = CheckedValue(parameter, value);
    // An unknown parameter is refused even if CheckedValue accepts the value, so an edit never
    // adds an entry to the map.
    if (found == m_values.end() || !checked)
        return;
    found->second = *checked;
    SetChangedParameter(parameter, true);
    InvalidatePreview();
}

std::optional<StyleGdiObject> GridPenStyle::GetGdiObject(int parameter) const
{
    return parameter == GridPen ? std::optional<StyleGdiObject>(m_grid) : std::nullopt;
}

void GridPenStyle::SetGdiObject(int parameter, const StyleGdiObject& object)
{
    // The type is tested first because std::get throws when the object holds something other than
    // a Pen.
    if (parameter != GridPen || !std::holds_alternative<Pen>(object))
        return;
    m_grid = StyleValueRange::CheckedPen(std::get<Pen>(object));
    SetChangedParameter(parameter, true);
    InvalidatePreview();
}

void GridPenStyle::SerializeValues(Settings& node, int numbering, const std::map<int, std::wstring>& fields) const
{
    StyleStoredValues::WriteNumbering(node, numbering);
    StyleStoredValues::WritePen(node, m_grid);
    StyleStoredValues::WriteValues(node, m_values);
    SerializeRelated(node, fields);
}

bool GridPenStyle::UnserializeValues(const Settings& node, int numbering, const std::map<int, std::wstring>& fields,
                                     const StyleStoredValues::Who& who)
{
    if (!StyleStoredValues::IsNumbering(node, numbering))
        return false;
    // Without a readable pen the current one stays, and the values are still read.
    if (const auto pen = StyleStoredValues::ReadPen(node, who))
        m_grid = *pen;
    StyleStoredValues::ReadValues(
        node, m_values, [this](int parameter, int value) { return CheckedValue(parameter, value); }, who);
    UnserializeRelated(node, fields, StyleTextField::Type);
    return true;
}
