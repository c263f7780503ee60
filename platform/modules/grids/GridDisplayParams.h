#pragma once
#include "platform/modules/grids/GridLook.h"

#include <map>
#include <optional>
#include <utility>

class Settings;

// A grid window's display parameters as the ribbon changes them: overrides of
// its look's defaults, first pending (previewed), then committed or dropped.
// A value of kStyleValue removes the override. Font sizes hold at once;
// kFontLarger and kFontSmaller step one by a pixel within [kMinFont, kMaxFont].
class GridDisplayParams {
public:
    static constexpr int kStyleValue = 0x7FFFFFFF;
    static constexpr int kFontLarger = 0x7FFFFFFE;
    static constexpr int kFontSmaller = 0x7FFFFFFD;
    static constexpr int kMinFont = 6;
    static constexpr int kMaxFont = 40;

    explicit GridDisplayParams(GridLook look) : m_look(std::move(look)) {}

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
    // A new look under the overrides (another style).
    void SetLook(GridLook look) { m_look = std::move(look); }
    COLORREF Colour(int part, int param) const { return static_cast<COLORREF>(Get(part, param)); }
    // The look's font at the part's size.
    Font FontOf(int part) const;

    // The committed overrides as "Overrides" children of `node`; reading
    // skips entries that are not numbers.
    void Save(Settings& node) const;
    void Load(const Settings& node);

private:
    using Key = std::pair<int, int>;

    std::optional<int> Committed(const Key& key) const;

    GridLook m_look;
    std::map<Key, int> m_committed;
    // nullopt: back to the look's value once applied.
    std::map<Key, std::optional<int>> m_pending;
};
