/*
 * Holds a table's style: flags, colours and the flash length as numbers in m_values, the grid pen
 * in m_grid, and the looks of odd and even fields in two related text-field styles. Values gathers
 * them into one TableDisplayDefaults for drawing, and WithRowParams gives a style with a table's
 * own row settings worked in. Unserialize loads the current numbering and turns to the earlier one
 * when that fails. A new numeric parameter needs its place in the constructor, in Values and in
 * Checked alike.
 */
#include "platform/modules/table/StyleTable.h"

#include "platform/core/PluginBase.h"
#include "platform/core/RowsStylePreview.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleStoredValues.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StyleValueRange.h"

#include <algorithm>
#include <cstdlib>

namespace {

const std::map<int, std::wstring>& FieldNames()
{
    // Built on the first call, so it does not depend on the order in which static objects of
    // different files are initialised.
    static const std::map<int, std::wstring> names{{StyleTable::OddElements, L"OddElements"},
                                                   {StyleTable::EvenElements, L"EvenElements"}};
    return names;
}

const StyleStoredValues::Who kWho{L"Tabele", L"Styl tabeli"};

} // namespace

StyleTable::StyleTable()
{
    const TableDisplayDefaults& defaults = TableDisplayDefaults::Get();
    // The values share one map of ints, so flags are kept as 1 or 0 and the row highlight is cast;
    // Values converts them back and has to match.
    m_values = {{HorizontalGrid, defaults.horizontalGrid ? 1 : 0},
                {VerticalGrid, defaults.verticalGrid ? 1 : 0},
                {ChangeHighlight, defaults.highlight},
                {Gradient, defaults.gradient ? 1 : 0},
                {Animate, defaults.animate ? 1 : 0},
                {BoldChanges, defaults.boldChanges ? 1 : 0},
                {RowHighlight, static_cast<int>(defaults.rowHighlight)},
                {Cursor, defaults.cursor},
                {AlternateColouring, defaults.alternateColumns ? 1 : 0},
                {FlashMs, defaults.flashMs}};
    m_grid = defaults.grid;
    AddOwnStyle(OddElements, StyleTextField::Type);
    AddOwnStyle(EvenElements, StyleTextField::Type);
    defaults.odd.WriteTo(*GetOwnStyle(OddElements));
    defaults.even.WriteTo(*GetOwnStyle(EvenElements));
}

// Refills the one m_look on each call and answers a reference to it. A caller that wants to
// compare two states has to copy the first, because the next call overwrites it.
const TableDisplayDefaults& StyleTable::Values() const
{
    m_look.grid = m_grid;
    m_look.horizontalGrid = GetValue(HorizontalGrid) != 0;
    m_look.verticalGrid = GetValue(VerticalGrid) != 0;
    m_look.highlight = GetValue(ChangeHighlight);
    m_look.gradient = GetValue(Gradient) != 0;
    m_look.animate = GetValue(Animate) != 0;
    m_look.boldChanges = GetValue(BoldChanges) != 0;
    m_look.rowHighlight = static_cast<COLORREF>(GetValue(RowHighlight));
    m_look.cursor = GetValue(Cursor);
    m_look.alternateColumns = GetValue(AlternateColouring) != 0;
    m_look.flashMs = GetValue(FlashMs);
    const auto odd = GetRelatedStyle(OddElements);
    const auto even = GetRelatedStyle(EvenElements);
    // A field without a related style falls back to the built-in look, so drawing has a font and
    // colours either way.
    m_look.odd = odd ? TextFieldLook::Of(*odd) : TableDisplayDefaults::Get().odd;
    m_look.even = even ? TextFieldLook::Of(*even) : TableDisplayDefaults::Get().even;
    return m_look;
}

std::shared_ptr<StyleBase> StyleTable::WithRowParams(const TableDisplayParams& params) const
{
    const auto key = [](int part) { return TableDisplayParams::KeyOf(part, 0, 0); };
    // "Not set" is marked in two ways: 0 steps for the font size, kStyleValue for a colour. The
    // loop relies on the colour parameters being numbered without a gap from TextColor to
    // FallBkColor, and on the row settings using the same numbers as StyleTextField.
    const auto changes = [&](int part) {
        if (params.Get(key(part), TableDisplayParams::kFontSize) != 0)
            return true;
        for (int parameter = StyleTextField::TextColor; parameter <= StyleTextField::FallBkColor; ++parameter)
            if (params.Get(key(part), parameter) != TableDisplayParams::kStyleValue)
                return true;
        return false;
    };
    const std::pair<int, int> rows[] = {{OddElements, TableDisplayParams::OddRows},
                                        {EvenElements, TableDisplayParams::EvenRows}};
    // With nothing to change the answer is this very style, not a copy, so changing the result
    // would change the original. shared_from_this needs the style to be owned by a shared_ptr
    // already.
    if (!changes(TableDisplayParams::OddRows) && !changes(TableDisplayParams::EvenRows))
        return std::const_pointer_cast<StyleBase>(shared_from_this());
    const auto copy = std::dynamic_pointer_cast<StyleTable>(Copy());
    for (const auto& [field, part] : rows) {
        if (!changes(part))
            continue;
        // A field bound to a style that is not the copy's own gets a private copy first; otherwise
        // the writes below would land in a style that others may use.
        if (!copy->IsOwnBinding(field))
            copy->BindOwnCopyOf(field, *copy->GetRelatedStyle(field));
        StyleBase& own = *copy->GetOwnStyle(field);
        // The mask keeps the three colour bytes of a COLORREF. Colours left at kStyleValue are
        // passed over, so the field's present ones stay.
        for (int parameter = StyleTextField::TextColor; parameter <= StyleTextField::FallBkColor; ++parameter)
            if (const std::uint32_t value = params.Get(key(part), parameter); value != TableDisplayParams::kStyleValue)
                own.SetValue(parameter, static_cast<int>(value & 0xFFFFFF));
        // Steps are stored unsigned and the cast brings back the sign: 0xFFFFFFFE is -2, two
        // points smaller. They are added to the font the field has now, so they follow the style's
        // size.
        if (const int steps = static_cast<int>(params.Get(key(part), TableDisplayParams::kFontSize)); steps != 0)
            own.SetGdiObject(StyleTextField::FontParam, TableDisplayParams::Stepped(TextFieldLook::Of(own).font, steps));
    }
    return copy;
}

std::optional<int> StyleTable::Checked(int parameter, int value)
{
    // Brings a value into the range its parameter takes; a parameter not listed here gives
    // nullopt.
    switch (parameter) {
    case HorizontalGrid:
    case VerticalGrid:
    case Gradient:
    case Animate:
    case BoldChanges: return StyleValueRange::Flag(value);
    case ChangeHighlight: return StyleValueRange::Choice(value, 3);
    case AlternateColouring: return StyleValueRange::Choice(value, 2);
    case RowHighlight: return StyleValueRange::Colour(value);
    // kTransparent means no cursor frame and is let through before the colour check, which is
    // meant for real colours.
    case Cursor: return value == TableDisplayDefaults::kTransparent ? value : StyleValueRange::Colour(value);
    // Out-of-range lengths are pulled to the nearest end instead of being refused: -5 becomes 0.
    case FlashMs: return std::clamp(value, 0, kMaxFlashMs);
    default: return std::nullopt;
    }
}

void StyleTable::Serialize(Settings& node) const
{
    StyleBase::Serialize(node);
    SerializeValues(node, kNumbering, FieldNames());
}

void StyleTable::Unserialize(const Settings& node)
{
    StyleBase::Unserialize(node);
    // The earlier numbering is tried only when the current one could not be read, since the same
    // number may mean another parameter there.
    if (!UnserializeValues(node, kNumbering, FieldNames(), kWho))
        UnserializeEarlierNumbering(node);
    // The preview is dropped last, once whichever of the two readings ran has set the values.
    InvalidatePreview();
}

// The earlier numbering: 2 text, 3 text after a rise, 4 after a fall, 5 odd
// and 6 even backgrounds, 7 and 8 the rise and fall backgrounds, 9 the grid
// colour, 10 the cursor, 11 the highlight's length, 12 the font size in
// points with "FontFace"; one font and one set of colours for both fields.
void StyleTable::UnserializeEarlierNumbering(const Settings& node)
{
    StyleStoredValues::LogEarlierNumbering(kWho, GetName());
    // The marks were numbered the earlier way too.
    ResetModFlags();
    const auto read = [&node](int parameter) { return StyleStoredValues::Read(node, parameter); };
    const auto colour = [&node](int parameter) -> std::optional<COLORREF> {
        const auto value = StyleStoredValues::ReadColour(node, parameter, kWho);
        return value ? std::optional<COLORREF>(static_cast<COLORREF>(*value)) : std::nullopt;
    };
    for (const int key : {OddElements, EvenElements}) {
        // Starts from the built-in look, so a value missing from the node gives the default and
        // not what the style held before.
        TableDisplayDefaults::Field field = key == OddElements ? TableDisplayDefaults::Get().odd
                                                               : TableDisplayDefaults::Get().even;
        if (node.Exists(L"FontFace"))
            field.font.faceName = static_cast<std::wstring>(node[L"FontFace"]);
        // Points become pixels at 96 dpi, where 72 points make 96 pixels; the minus marks a
        // character height. 9 points give -9 * 4 / 3 = -12. The face name is set just before,
        // because this builds a new Font from it.
        if (const auto points = read(12))
            field.font = StyleValueRange::CheckedFont(Font{field.font.faceName, -std::abs(*points) * 4 / 3});
        field.text = colour(2).value_or(field.text);
        field.textUp = colour(3).value_or(field.textUp);
        field.textDown = colour(4).value_or(field.textDown);
        field.back = colour(key == OddElements ? 5 : 6).value_or(field.back);
        field.backUp = colour(7).value_or(field.backUp);
        field.backDown = colour(8).value_or(field.backDown);
        AddOwnStyle(key, StyleTextField::Type);
        field.WriteTo(*GetOwnStyle(key));
    }
    // Unlike the fields above, the grid colour, the cursor and the flash length keep their present
    // value when the node has none.
    if (const auto grid = colour(9))
        m_grid.color = *grid;
    if (const auto cursor = colour(10))
        m_values[Cursor] = static_cast<int>(*cursor);
    // For FlashMs, Checked clamps and so has a value whatever the input, which makes the
    // dereference valid.
    if (const auto flash = read(11))
        m_values[FlashMs] = *Checked(FlashMs, *flash);
}

void StyleTable::CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source)
{
    if (!source)
        return;
    for (const auto& [parameter, value] : m_values)
        CopyValuesFromSelectedStyle(source, parameter);
    // The grid pen lives in m_grid, outside m_values, so the loop does not reach it and it is
    // updated separately.
    StyleBase::UpdateChangedParameter(source, GridPen);
    StyleBase::CopySettingsFromSelectedStyle(source);
}

namespace {
// Initialised at program start for its side effect: it registers the function that creates this
// style under its type name and number.
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleTable::kTypeName, StyleTable::Type, &StyleTable::CreateInstance);
}

CSize StyleTable::PreviewSize() const { return RowsStylePreview::kSize; }

void StyleTable::PaintPreview(Graphics& graphics) const
{
    // Goes through Values, so the preview shows the same look that drawing code gets.
    const TableDisplayDefaults& look = Values();
    RowsStylePreview::Paint(graphics, {look.odd, look.even, look.grid.color, look.horizontalGrid, look.verticalGrid});
}
