/*
 * Holds a grid kind's look as stored style values and converts it to a GridLook and back. The
 * constructor fills in the kind's defaults, reading a stored entry then replaces what that entry
 * holds, and Look gathers the result for the windows and the preview. SetLookValue goes the other
 * way, one window parameter at a time. Parts and text-field keys differ by one, so both directions
 * map through the layout.
 */
#include "platform/modules/grids/GridStyle.h"

#include "platform/core/RowsStylePreview.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleStoredValues.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StyleValueRange.h"

#include <algorithm>
#include <cstdlib>

// The layout's fields have to be complete here, since their number decides the style part. With
// keys 1 and 2 the text fields are parts 0 and 1 and the style part is 2; with colouring at 5 the
// pen's type, colour and width come from 6, 7 and 8.
GridStyle::GridStyle(GridStyleLayout layout, const GridLook& defaults, std::wstring who)
    : m_layout(std::move(layout)), m_who(std::move(who))
{
    const int part = m_layout.StylePart();
    for (const int parameter : {m_layout.horizontalGrid, m_layout.verticalGrid, m_layout.colouring})
        m_values[parameter] = defaults.Value(part, parameter);
    m_grid = StyleValueRange::CheckedPen(Pen{defaults.Value(part, m_layout.PenType()),
                                             defaults.Value(part, m_layout.PenWidth()),
                                             static_cast<COLORREF>(defaults.Value(part, m_layout.PenColour()))});
    for (const auto& [key, name] : m_layout.fields) {
        AddOwnStyle(key, StyleTextField::Type);
        defaults.Field(GridStyleLayout::PartOfKey(key)).WriteTo(*GetOwnStyle(key));
    }
}

GridLook GridStyle::Look() const
{
    GridLook look;
    // A key without a related style is skipped, so that part keeps what a new GridLook holds for
    // it.
    for (const auto& [key, name] : m_layout.fields)
        if (const auto field = GetRelatedStyle(key))
            look.SetField(GridStyleLayout::PartOfKey(key), TextFieldLook::Of(*field));
    const int part = m_layout.StylePart();
    for (const auto& [parameter, value] : m_values)
        look.values[{part, parameter}] = value;
    look.values[{part, m_layout.PenType()}] = m_grid.style;
    look.values[{part, m_layout.PenColour()}] = static_cast<int>(m_grid.color);
    look.values[{part, m_layout.PenWidth()}] = m_grid.width;
    return look;
}

void GridStyle::SetLookValue(int part, int param, int value)
{
    if (part == m_layout.StylePart()) {
        // The pen is changed as a copy and handed over whole, so the two numbers not named here
        // stay as they were.
        Pen pen = m_grid;
        if (param == m_layout.PenType())
            pen.style = value;
        else if (param == m_layout.PenColour())
            pen.color = static_cast<COLORREF>(value);
        else if (param == m_layout.PenWidth())
            pen.width = value;
        else
            return SetValue(param, value);
        return SetGdiObject(GridPen, pen);
    }
    const int key = GridStyleLayout::KeyOfPart(part);
    const auto related = GetRelatedStyle(key);
    if (!m_layout.fields.contains(key) || !related)
        return;
    if (!IsOwnBinding(key))
        BindOwnCopyOf(key, *related);
    const auto own = GetOwnStyle(key);
    if (param == GridLook::kFontSize) {
        Font font = TextFieldLook::Of(*own).font;
        // The sign given does not matter: 12 and -12 both become -12, which GDI reads as character
        // height instead of cell height.
        font.height = -std::abs(value);
        own->SetGdiObject(StyleTextField::FontParam, StyleValueRange::CheckedFont(font));
    } else if (param >= GridLook::kFontColour && param <= GridLook::kFallBackground && StyleValueRange::Colour(value)) {
        own->SetValue(param, value);
    }
    InvalidatePreview();
}

std::optional<int> GridStyle::CheckedValue(int parameter, int value) const
{
    if (parameter == m_layout.horizontalGrid || parameter == m_layout.verticalGrid)
        return StyleValueRange::Flag(value);
    if (parameter == m_layout.colouring)
        return StyleValueRange::Choice(value, m_layout.colouringModes);
    // The pen's numbers end here too, because the pen is kept as a GDI object and not among the
    // plain values.
    return std::nullopt;
}

void GridStyle::Serialize(Settings& node) const
{
    StyleBase::Serialize(node);
    SerializeValues(node, kNumbering, m_layout.fields);
}

void GridStyle::Unserialize(const Settings& node)
{
    StyleBase::Unserialize(node);
    if (!UnserializeValues(node, kNumbering, m_layout.fields, {m_who, L"Styl " + m_who}))
        UnserializeEarlierNumbering(node);
    InvalidatePreview();
}

// The earlier numbering: one font ("FontFace", "FontHeight", "FontWeight",
// "FontItalic") and "Values" V<part>_<parameter> with the text-field parts
// as now (colours 2 to 7, the size 12); the transaction list's V6_9 told
// only whether it coloured trends (2).
void GridStyle::UnserializeEarlierNumbering(const Settings& node)
{
    // The marks were numbered the earlier way too.
    ResetModFlags();
    const Settings& values = node[L"Values"];
    // With neither a value table nor a font face there is nothing to carry over, and the style
    // keeps what it has.
    if (!values.IsValid() && !node.Exists(L"FontFace"))
        return;
    const StyleStoredValues::Who who{m_who, L"Styl " + m_who};
    StyleStoredValues::LogEarlierNumbering(who, GetName());
    const auto read = [&values](int part, int param) -> std::optional<int> {
        const std::wstring name = L"V" + std::to_wstring(part) + L"_" + std::to_wstring(param);
        if (!values.IsValid() || !values.Exists(name))
            return std::nullopt;
        return static_cast<int>(values[name]);
    };
    for (const auto& [key, name] : m_layout.fields) {
        const int part = GridStyleLayout::PartOfKey(key);
        const auto own = GetOwnStyle(key);
        // Starting from the field's present look keeps whatever the entry lacks. The face, weight
        // and italics are shared by the fields, while the size is read for each part.
        TextFieldLook field = TextFieldLook::Of(*own);
        if (node.Exists(L"FontFace"))
            field.font.faceName = static_cast<std::wstring>(node[L"FontFace"]);
        if (node.Exists(L"FontWeight"))
            field.font.weight = static_cast<int>(node[L"FontWeight"]);
        if (node.Exists(L"FontItalic"))
            field.font.italic = static_cast<bool>(node[L"FontItalic"]);
        if (const auto size = read(part, GridLook::kFontSize))
            field.font.height = -std::abs(*size);
        field.font = StyleValueRange::CheckedFont(field.font);
        // The order must follow the parameter numbers, since the index is the parameter less
        // kFontColour: parameter 5 gives 5 - 2 = 3, which is backUp.
        COLORREF* const colours[] = {&field.text, &field.back, &field.textUp, &field.backUp, &field.textDown, &field.backDown};
        for (int param = GridLook::kFontColour; param <= GridLook::kFallBackground; ++param) {
            const auto value = read(part, param);
            if (value && StyleValueRange::Colour(*value))
                *colours[param - GridLook::kFontColour] = static_cast<COLORREF>(*value);
            else if (value)
                StyleStoredValues::LogRefused(who, L"V" + std::to_wstring(part) + L"_" + std::to_wstring(param), *value);
        }
        field.WriteTo(*own);
    }
    // A stored 2 stays trends where the kind has three modes; other values become rows, so an old
    // 1 does not turn into columns. Without a stored value the default stays.
    if (const auto colouring = read(m_layout.StylePart(), m_layout.colouring))
        m_values[m_layout.colouring] =
            *colouring == GridStyleLayout::kTrends && m_layout.colouringModes > GridStyleLayout::kTrends
                ? GridStyleLayout::kTrends
                : GridStyleLayout::kRows;
}

void GridStyle::CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source)
{
    if (!source)
        return;
    for (const auto& [parameter, value] : m_values)
        CopyValuesFromSelectedStyle(source, parameter);
    // The pen is not among m_values, so the loop above does not reach it.
    StyleBase::UpdateChangedParameter(source, GridPen);
    StyleBase::CopySettingsFromSelectedStyle(source);
}

CSize GridStyle::PreviewSize() const { return RowsStylePreview::kSize; }

void GridStyle::PaintPreview(Graphics& graphics) const
{
    const GridLook look = Look();
    RowsStylePreview::Rows rows{look.Field(GridLook::kOddRows), look.Field(GridLook::kEvenRows)};
    // Only the pen's colour reaches the preview, not its width or line type.
    if (const auto pen = GetGdiObject(GridPen); pen && std::holds_alternative<Pen>(*pen))
        rows.grid = std::get<Pen>(*pen).color;
    RowsStylePreview::Paint(graphics, rows);
}
