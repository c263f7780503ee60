/*
 * Layers a window's display values in three levels: pending over committed over the look. Change
 * writes the pending level, Apply folds it into the committed one and Cancel empties it, so a
 * previewed value is not saved until it is applied. Font sizes of text fields skip the pending
 * level. Load replaces both maps with what a node holds, and the look itself is neither saved nor
 * loaded here.
 */
#include "platform/modules/grids/GridDisplayParams.h"

#include "platform/core/Settings.h"
#include "platform/core/StyleStoredValues.h"
#include "platform/core/StyleValueRange.h"

#include <algorithm>
#include <string>

namespace {

// More would be a damaged file: a window has a few dozen parameters.
constexpr int kMaxSavedOverrides = 256;

} // namespace

std::optional<int> GridDisplayParams::Committed(const Key& key) const
{
    const auto found = m_committed.find(key);
    return found == m_committed.end() ? std::nullopt : std::optional<int>(found->second);
}

int GridDisplayParams::Get(int part, int param) const
{
    const Key key{part, param};
    // A pending nullopt reads as the look's value here; falling through to the committed override
    // would keep showing what the user has just reset.
    if (const auto pending = m_pending.find(key); pending != m_pending.end())
        return pending->second.value_or(m_look.Value(part, param));
    return Committed(key).value_or(m_look.Value(part, param));
}

void GridDisplayParams::Change(int part, int param, int value)
{
    const Key key{part, param};
    // Font sizes come from buttons, never from a preview: they hold at once.
    if (param == GridLook::kFontSize && part < m_fieldParts) {
        // Steps count from the size now shown: at 12, kFontLarger stores 13; at 40 it gives 41 and
        // the clamp below keeps 40.
        const int size = value == kStyleValue    ? m_look.Value(part, param)
                         : value == kFontLarger  ? Get(part, param) + 1
                         : value == kFontSmaller ? Get(part, param) - 1
                                                 : value;
        // Get prefers a pending entry, so one left here would hide the size stored below.
        m_pending.erase(key);
        if (value == kStyleValue)
            m_committed.erase(key);
        else
            m_committed[key] = std::clamp(size, kMinFont, kMaxFont);
        return;
    }
    if (value == kStyleValue) {
        // Kept as an entry, not erased: the committed override survives until Apply, and Cancel
        // brings it back.
        m_pending[key] = std::nullopt;
        return;
    }
    m_pending[key] = value;
}

std::map<std::pair<int, int>, int> GridDisplayParams::Overrides() const
{
    std::map<Key, int> shown = m_committed;
    // The same merge as Apply, on a copy: committed {A: 1, B: 2} with pending A = 5 and B =
    // nullopt shows as {A: 5}.
    for (const auto& [key, value] : m_pending) {
        if (value)
            shown[key] = *value;
        else
            shown.erase(key);
    }
    return shown;
}

void GridDisplayParams::Apply()
{
    for (const auto& [key, value] : m_pending) {
        if (value)
            m_committed[key] = *value;
        else
            m_committed.erase(key);
    }
    m_pending.clear();
}

void GridDisplayParams::Cancel()
{
    m_pending.clear();
}

void GridDisplayParams::Restore()
{
    // Takes effect at once, without Apply, and Cancel cannot bring the overrides back.
    m_pending.clear();
    m_committed.clear();
}

void GridDisplayParams::Restore(int part)
{
    std::erase_if(m_pending, [part](const auto& entry) { return entry.first.first == part; });
    std::erase_if(m_committed, [part](const auto& entry) { return entry.first.first == part; });
}

Font GridDisplayParams::FontOf(int part) const
{
    Font font = m_look.FontOf(part);
    // Sizes are kept positive and become a negative height, like the look's own Tahoma at -12. A
    // part with no size reads 0 and is drawn at kMinFont.
    font.height = -std::clamp(Get(part, GridLook::kFontSize), kMinFont, kMaxFont);
    return font;
}

void GridDisplayParams::Save(Settings& node) const
{
    Settings& overrides = node[L"Overrides"];
    StyleStoredValues::WriteNumbering(overrides, kNumbering);
    // Load reads Override0 up to Count - 1, so this must equal the number of entries written
    // below; pending values are left out.
    overrides[L"Count"] = static_cast<int>(m_committed.size());
    int i = 0;
    for (const auto& [key, value] : m_committed) {
        Settings& one = overrides[L"Override" + std::to_wstring(i++)];
        one[L"Part"] = key.first;
        one[L"Param"] = key.second;
        one[L"Value"] = value;
    }
}

void GridDisplayParams::Load(const Settings& node, const StyleStoredValues::Who& who, const Renumber& fromEarlier)
{
    // Cleared before the checks, so a node without overrides puts the window on the look's values
    // instead of keeping the old ones.
    Restore();
    if (!node.Exists(L"Overrides") || !node[L"Overrides"].Exists(L"Count"))
        return;
    const Settings& overrides = node[L"Overrides"];
    // Without a converter, values of another numbering are taken as they stand.
    const bool earlier = !StyleStoredValues::IsNumbering(overrides, kNumbering) && fromEarlier;
    // A count of -5 reads nothing and 100000 stops at 256, so a bad number cannot keep the loop
    // running.
    const int count = std::clamp(static_cast<int>(overrides[L"Count"]), 0, kMaxSavedOverrides);
    for (int i = 0; i < count; ++i) {
        const std::wstring name = L"Override" + std::to_wstring(i);
        if (!overrides.Exists(name))
            continue;
        const Settings& one = overrides[name];
        if (!one.Exists(L"Part") || !one.Exists(L"Param") || !one.Exists(L"Value"))
            continue;
        const int part = static_cast<int>(one[L"Part"]);
        const int param = static_cast<int>(one[L"Param"]);
        const int value = static_cast<int>(one[L"Value"]);
        // A text field's colour from a damaged file would paint garbage.
        const bool colour = part < m_fieldParts && param >= GridLook::kFontColour && param <= GridLook::kFallBackground;
        if (colour && !StyleValueRange::Colour(value)) {
            StyleStoredValues::LogRefused(who, L"Override" + std::to_wstring(i), value);
            continue;
        }
        // A font size is not clamped here, only in FontOf. If two entries name the same part and
        // parameter, the later one wins.
        m_committed[{part, param}] = earlier ? fromEarlier(part, param, value) : value;
    }
}
