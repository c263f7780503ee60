#pragma once
#include "platform/ui/Font.h"
#include "platform/ui/Color.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

class Settings;

// The colours and font size a user set on parts of one quote table, over the
// table's style: odd and even rows, a column, an instrument, a cell and the
// sister cells of a cell (its field in every instrument). Changes are first a
// preview (Change, then Apply or Cancel).
class TableDisplayParams {
public:
    enum Part { OddRows = 0, EvenRows = 1, Column = 2, Instrument = 3, Cell = 4, SisterCells = 5 };
    // Parameters: 2 font, 4 font on a rise, 6 font on a fall, 3 background,
    // 5 background on a rise, 7 background on a fall, 12 font size.
    static constexpr int kFontSize = 12;
    static constexpr std::uint32_t kStyleValue = 0x7FFFFFFF;
    static constexpr std::uint32_t kFontLarger = 0x7FFFFFFE;
    static constexpr std::uint32_t kFontSmaller = 0x7FFFFFFD;
    static constexpr int kMaxFontSteps = 8;

    // What a part's key names: an instrument id, a column field, or both.
    struct Key {
        int part = 0;
        unsigned instrument = 0;
        int field = 0;
        auto operator<=>(const Key&) const = default;
    };
    using Colours = std::array<std::uint32_t, 6>;
    struct Values {
        Colours colours{kStyleValue, kStyleValue, kStyleValue, kStyleValue, kStyleValue, kStyleValue};
        int fontSteps = 0;
        // The named text-field style the colours were taken from (0 none):
        // they follow it when it is edited.
        int styleId = 0;
        bool IsEmpty() const;
    };
    // What a cell resolves to: colours (kStyleValue where none is set) and
    // font steps, the most particular part first.
    struct Resolved {
        std::array<std::uint32_t, 6> colours{kStyleValue, kStyleValue, kStyleValue, kStyleValue, kStyleValue, kStyleValue};
        int fontSteps = 0;
    };

    // The key of a part for the current instrument and field.
    static Key KeyOf(int part, unsigned instrument, int field);
    // A font made `steps` points larger (smaller when negative).
    static Font Stepped(Font font, int steps);

    void Change(const Key& key, int parameter, std::uint32_t value);
    std::uint32_t Get(const Key& key, int parameter) const;
    // The style a part's colours come from, pending like a change.
    void Link(const Key& key, int styleId);
    int LinkedStyle(const Key& key) const;
    // Takes the colours of every linked style again, applied and pending
    // alike; a part whose style is gone (no colours) keeps its colours
    // and is no longer linked. True when anything changed.
    bool FollowLinkedStyles(const std::function<std::optional<Colours>(int styleId)>& coloursOf);
    void Cancel() { m_pending = m_applied; }
    void Apply() { m_applied = m_pending; }
    // Drops what was set on the key's part (both row parts for OddRows/EvenRows).
    void Reset(const Key& key);
    void ResetAll();
    Resolved Resolve(unsigned instrument, int field, bool oddRow) const;
    bool HasAny() const { return !m_pending.empty(); }
    // Whether the odd or even rows carry a colour or a font step.
    bool HasRowValues() const;
    // The largest font step set on any part, and a number that changes
    // with any part's step, so that a table sees its fonts change.
    int MaxFontSteps() const;
    std::size_t FontStepsKey() const;

    void Save(Settings& node) const;
    void Load(const Settings& node);

private:
    static int ColourIndex(int parameter);
    std::map<Key, Values> m_applied;
    std::map<Key, Values> m_pending;
};
