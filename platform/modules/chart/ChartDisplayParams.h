#pragma once
#include <array>
#include <map>
#include <optional>

class StyleBase;

// The display parameters the chart's option panels and ribbon change, by
// context: 0 the chart window, 1 its active pane, 2 its price series, 3 the
// selected drawing. Each lands on the style of its context as a numbered
// value, a pen's colour, width or line type, or a font's size in one-pixel
// steps. A changed value is pending (shown at once) until applied or
// cancelled; a font step holds at once, as nothing applies it. The
// drawing's applied values live with the drawing, so the caller hands in
// the applied values of each context. UI thread only.
class ChartDisplayParams {
public:
    using Values = std::map<int, int>;   // parameter -> value
    // "No own value: the style's"; the font steps.
    static constexpr int kStyleValue = 0x7FFFFFFF;
    static constexpr int kFontLarger = 0x7FFFFFFE;
    static constexpr int kFontSmaller = 0x7FFFFFFD;
    static constexpr int kDrawingContext = 3;
    static constexpr int kMaxFontSteps = 20;

    // The value as it may be kept; none for a parameter the context lacks
    // or a value out of range (logged).
    static std::optional<int> Checked(int context, int param, int value);
    // Writes the values onto the context's style (a copy the caller owns).
    static void ApplyTo(int context, const Values& values, StyleBase& style);
    // The parameter as the style gives it; a font's steps as `values` hold them.
    static int ReadFrom(int context, int param, const StyleBase& style, const Values& values);

    // The values in force: the applied ones under the pending ones.
    Values Effective(int context, const Values& applied) const;
    // False when refused.
    bool Change(int context, int param, int value, Values& applied);
    // Pending values become applied ones, a pending kStyleValue drops one.
    void Apply(int context, Values& applied);
    void Cancel();
    bool HasPending() const;
    void Restore(int context, Values& applied);

    // The applied values of contexts 0 to 2.
    Values& Applied(int context) { return m_applied.at(static_cast<std::size_t>(context)); }
    const Values& Applied(int context) const { return m_applied.at(static_cast<std::size_t>(context)); }

private:
    std::array<Values, 3> m_applied;
    std::array<Values, 4> m_pending;
};
