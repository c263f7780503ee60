#pragma once
#include "platform/modules/table/TableDisplayDefaults.h"

#include <map>
#include <optional>

class Settings;
class StyleTable;

// The table-wide values a user set on one quote table over its style (part
// 6 of its display parameters): grid lines, their type, width and colour,
// how changes are highlighted, the row highlight and cursor colours and the
// colouring mode. A change is first pending (shown at once), then applied or
// cancelled; kStyleValue drops a value, so the style's shows again. A value
// out of its range is refused.
class TableStyleOverrides {
public:
    static constexpr int kPart = 6;
    static constexpr int kStyleValue = 0x7FFFFFFF;
    // The style's parameters 3 to 11 keep their numbers; the grid pen's
    // parts follow (the style's flash time is not among them).
    enum Parameter { LineType = 12, GridColour = 13, LineWidth = 14 };

    // False when the value was refused.
    bool Change(int parameter, int value);
    void Apply();
    void Cancel() { m_pending.clear(); }
    // Every value, pending or applied, back to the style's.
    void Reset();
    bool IsEmpty() const { return m_applied.empty() && m_pending.empty(); }

    // The value in force, pending over applied; none: the style's.
    std::optional<int> Get(int parameter) const;
    // The parameter as `look` shows it, with the value in force over it.
    int Value(int parameter, const TableDisplayDefaults& look) const;
    // `look` with the values in force.
    void ApplyTo(TableDisplayDefaults& look) const;
    // The values in force written onto the style (a copy the caller owns).
    void ApplyTo(StyleTable& style) const;

    // The applied values; reading skips what is refused.
    void Save(Settings& node) const;
    void Load(const Settings& node);

private:
    static std::optional<int> Checked(int parameter, int value);
    static int ValueOf(int parameter, const TableDisplayDefaults& look);
    static void Set(int parameter, int value, TableDisplayDefaults& look);
    std::map<int, int> InForce() const;

    std::map<int, int> m_applied;
    // nullopt: back to the style's value once applied.
    std::map<int, std::optional<int>> m_pending;
};
