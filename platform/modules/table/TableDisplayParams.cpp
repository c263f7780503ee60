/*
 * Keeps a table's own font steps, colours and style links, keyed by part, instrument and field, in
 * two maps. Edits go into the pending map, which is also what Get and Resolve read, so a change
 * shows before it is applied. Save writes only the applied map, and Load fills that one and copies
 * it to the pending one. An entry that holds no value of its own is erased, not kept, so Resolve
 * can return at once when the pending map is empty.
 */
#include "platform/modules/table/TableDisplayParams.h"

#include <cstdlib>

#include "platform/core/Settings.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Bounds the count Load takes from the settings, so a damaged number cannot keep it looping.
constexpr int kMaxEntries = 100000;

// Parameter -> index in Values::colours: 2, 3, 4, 5, 6, 7.
constexpr int kFirstColourParameter = 2;

} // namespace

bool TableDisplayParams::Values::IsEmpty() const
{
    return fontSteps == 0 && styleId == 0 &&
           std::ranges::all_of(colours, [](std::uint32_t c) { return c == kStyleValue; });
}

// Parameter 2 gives index 0 and 7 gives 5; any other, such as 8, gives -1, which callers must test
// before indexing.
int TableDisplayParams::ColourIndex(int parameter)
{
    const int index = parameter - kFirstColourParameter;
    return index >= 0 && index < 6 ? index : -1;
}

Font TableDisplayParams::Stepped(Font font, int steps)
{
    // A step is 4/3 of a height unit, cut to a whole number: height -12 with 2 steps gives 12 +
    // 8/3 = 14, stored as -14. The result is negative whatever the sign passed in, and never
    // smaller than 6 in size.
    font.height = -std::max(6, std::abs(font.height) + steps * 4 / 3);
    return font;
}

// Zeroes the coordinates a part doesn't use, so all cells it covers share one entry: instrument 7,
// field 3 becomes {Column, 0, 3} for the column but {Cell, 7, 3} for the cell.
TableDisplayParams::Key TableDisplayParams::KeyOf(int part, unsigned instrument, int field)
{
    switch (part) {
    case Column:
    case SisterCells:
        return {part, 0, field};
    case Instrument:
        return {part, instrument, 0};
    case Cell:
        return {part, instrument, field};
    default:
        return {part, 0, 0};
    }
}

void TableDisplayParams::Change(const Key& key, int parameter, std::uint32_t value)
{
    // Creates the entry if there is none; the check at the end removes it again when the change
    // left nothing set, as after an unknown parameter.
    Values& values = m_pending[key];
    if (parameter == kFontSize) {
        if (value == kFontLarger)
            values.fontSteps = std::min(values.fontSteps + 1, kMaxFontSteps);
        else if (value == kFontSmaller)
            values.fontSteps = std::max(values.fontSteps - 1, -kMaxFontSteps);
        else
            values.fontSteps = 0;
    } else if (const int index = ColourIndex(parameter); index >= 0) {
        values.colours[static_cast<std::size_t>(index)] = value;
    }
    if (values.IsEmpty())
        m_pending.erase(key);
}

std::uint32_t TableDisplayParams::Get(const Key& key, int parameter) const
{
    const auto found = m_pending.find(key);
    if (found == m_pending.end())
        return parameter == kFontSize ? 0 : kStyleValue;
    if (parameter == kFontSize)
        return static_cast<std::uint32_t>(found->second.fontSteps);
    const int index = ColourIndex(parameter);
    return index >= 0 ? found->second.colours[static_cast<std::size_t>(index)] : kStyleValue;
}

void TableDisplayParams::Link(const Key& key, int styleId)
{
    Values& values = m_pending[key];
    values.styleId = styleId;
    if (values.IsEmpty())
        m_pending.erase(key);
}

int TableDisplayParams::LinkedStyle(const Key& key) const
{
    const auto found = m_pending.find(key);
    return found == m_pending.end() ? 0 : found->second.styleId;
}

// Copies the current colours of each linked style into its entries, in both maps. When coloursOf
// finds no style, the entry keeps its last colours and loses the link, which also counts as a
// change.
bool TableDisplayParams::FollowLinkedStyles(const std::function<std::optional<Colours>(int styleId)>& coloursOf)
{
    bool changed = false;
    for (auto* map : {&m_applied, &m_pending}) {
        for (auto it = map->begin(); it != map->end();) {
            Values& values = it->second;
            if (values.styleId != 0) {
                const std::optional<Colours> colours = coloursOf(values.styleId);
                const Colours taken = colours ? *colours : values.colours;
                changed = changed || taken != values.colours || !colours;
                values.colours = taken;
                if (!colours)
                    values.styleId = 0;
            }
            // erase returns the next iterator, so the loop has no increment of its own.
            it = values.IsEmpty() ? map->erase(it) : std::next(it);
        }
    }
    return changed;
}

bool TableDisplayParams::HasRowValues() const
{
    for (const int part : {OddRows, EvenRows})
        if (const auto found = m_pending.find(Key{part, 0, 0}); found != m_pending.end() && !found->second.IsEmpty())
            return true;
    return false;
}

int TableDisplayParams::MaxFontSteps() const
{
    // Starting from 0 means that entries which only shrink the font give 0.
    int steps = 0;
    for (const auto& [key, values] : m_pending)
        steps = std::max(steps, values.fontSteps);
    return steps;
}

// Mixes only entries with font steps, so changing a colour leaves the key as it was; without any
// steps it is 0.
std::size_t TableDisplayParams::FontStepsKey() const
{
    std::size_t hash = 0;
    for (const auto& [key, values] : m_pending)
        if (values.fontSteps != 0)
            for (const std::size_t part : {static_cast<std::size_t>(key.part), static_cast<std::size_t>(key.instrument),
                                           static_cast<std::size_t>(key.field), static_cast<std::size_t>(values.fontSteps)})
                hash = hash * 1000003u ^ part;
    return hash;
}

void TableDisplayParams::Reset(const Key& key)
{
    for (auto* map : {&m_pending, &m_applied}) {
        // Odd and even rows are reset together, whichever of the two is named.
        if (key.part == OddRows || key.part == EvenRows) {
            map->erase(Key{OddRows, 0, 0});
            map->erase(Key{EvenRows, 0, 0});
        } else {
            map->erase(key);
        }
    }
}

void TableDisplayParams::ResetAll()
{
    m_pending.clear();
    m_applied.clear();
}

TableDisplayParams::Resolved TableDisplayParams::Resolve(unsigned instrument, int field, bool oddRow) const
{
    Resolved resolved;
    if (m_pending.empty())
        return resolved;
    // Ordered from the narrowest part to the widest, and the first value found wins. Each colour
    // is settled separately: if the cell sets colour 0 and the column sets 0 and 1, the result has
    // the cell's 0 and the column's 1.
    const Key keys[] = {KeyOf(Cell, instrument, field), KeyOf(SisterCells, instrument, field),
                        KeyOf(Instrument, instrument, field), KeyOf(Column, instrument, field),
                        KeyOf(oddRow ? OddRows : EvenRows, instrument, field)};
    bool fontSet = false;
    for (const Key& key : keys) {
        const auto found = m_pending.find(key);
        if (found == m_pending.end())
            continue;
        for (std::size_t i = 0; i < resolved.colours.size(); ++i)
            if (resolved.colours[i] == kStyleValue)
                resolved.colours[i] = found->second.colours[i];
        // Font steps are not added up: the first entry with non-zero steps decides.
        if (!fontSet && found->second.fontSteps != 0) {
            resolved.fontSteps = found->second.fontSteps;
            fontSet = true;
        }
    }
    return resolved;
}

void TableDisplayParams::Save(Settings& node) const
{
    node[L"Count"] = static_cast<int>(m_applied.size());
    int i = 0;
    for (const auto& [key, values] : m_applied) {
        Settings& one = node[L"Entry" + std::to_wstring(i++)];
        one[L"Part"] = key.part;
        one[L"Instrument"] = key.instrument;
        one[L"Field"] = key.field;
        one[L"FontSteps"] = values.fontSteps;
        // Left out when there is no link; Load takes a missing value as none.
        if (values.styleId != 0)
            one[L"Style"] = values.styleId;
        for (std::size_t c = 0; c < values.colours.size(); ++c)
            one[L"Colour" + std::to_wstring(c)] = values.colours[c];
    }
}

void TableDisplayParams::Load(const Settings& node)
{
    ResetAll();
    // A missing count loads nothing, and entries numbered at or beyond the count are not read.
    const int count = node.Exists(L"Count") ? std::clamp(static_cast<int>(node[L"Count"]), 0, kMaxEntries) : 0;
    for (int i = 0; i < count; ++i) {
        const std::wstring name = L"Entry" + std::to_wstring(i);
        if (!node.Exists(name))
            continue;
        const Settings& one = node[name];
        if (!one.Exists(L"Part"))
            continue;
        const int part = static_cast<int>(one[L"Part"]);
        // An entry with an unknown part is skipped, and the rest still load.
        if (part < OddRows || part > SisterCells)
            continue;
        Values values;
        if (one.Exists(L"FontSteps"))
            values.fontSteps = std::clamp(static_cast<int>(one[L"FontSteps"]), -kMaxFontSteps, kMaxFontSteps);
        for (std::size_t c = 0; c < values.colours.size(); ++c)
            if (const std::wstring colour = L"Colour" + std::to_wstring(c); one.Exists(colour))
                values.colours[c] = static_cast<unsigned>(one[colour]);
        if (one.Exists(L"Style"))
            values.styleId = std::max(0, static_cast<int>(one[L"Style"]));
        const Key key{part, one.Exists(L"Instrument") ? static_cast<unsigned>(one[L"Instrument"]) : 0u,
                      one.Exists(L"Field") ? static_cast<int>(one[L"Field"]) : 0};
        if (!values.IsEmpty())
            m_applied[key] = values;
    }
    // Both maps start equal, so nothing is pending after a load.
    m_pending = m_applied;
}
