#pragma once
#include "platform/core/StyleStoredValues.h"
#include "platform/modules/grids/GridLook.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>

class Settings;

// A grid window's display parameters as the ribbon changes them: overrides of
// its look's defaults, first pending (previewed), then committed or dropped.
// A value of kStyleValue removes the override. The parts below `fieldParts`
// are text fields: their font sizes hold at once, and kFontLarger and
// kFontSmaller step one by a pixel within [kMinFont, kMaxFont].
class GridDisplayParams {
public:
    static constexpr int kStyleValue = 0x7FFFFFFF;
    static constexpr int kFontLarger = 0x7FFFFFFE;
    static constexpr int kFontSmaller = 0x7FFFFFFD;
    static constexpr int kMinFont = 6;
    static constexpr int kMaxFont = 40;

    GridDisplayParams(GridLook look, int fieldParts) : m_look(std::move(look)), m_fieldParts(fieldParts) {}

    void Change(int part, int param, int value);
    // The pending value, else the committed override, else the look's.
    int Get(int part, int param) const;
    void Apply();
    void Cancel();
    // Drops every override, pending or committed.
    void Restore();
    // Drops the overrides of one part.
    void Restore(int part);

    const GridLook& Look() const { return m_look; }
    // Every override as it shows now: the committed ones under the pending.
    std::map<std::pair<int, int>, int> Overrides() const;
    // A new look under the overrides (another style).
    void SetLook(GridLook look) { m_look = std::move(look); }
    COLORREF Colour(int part, int param) const { return static_cast<COLORREF>(Get(part, param)); }
    // The look's font at the part's size.
    Font FontOf(int part) const;

    // The committed overrides as "Overrides" children of `node`, with the
    // mark of their numbering; reading skips entries that are not numbers,
    // refuses a text field's colour out of range (logged under `who`) and
    // passes each value of the earlier numbering through `fromEarlier`.
    using Renumber = std::function<int(int part, int param, int value)>;
    static constexpr int kNumbering = 2;
    void Save(Settings& node) const;
    void Load(const Settings& node, const StyleStoredValues::Who& who, const Renumber& fromEarlier = {});

private:
    using Key = std::pair<int, int>;

    std::optional<int> Committed(const Key& key) const;

    GridLook m_look;
    int m_fieldParts;
    std::map<Key, int> m_committed;
    // nullopt: back to the look's value once applied.
    std::map<Key, std::optional<int>> m_pending;
};
