/*
 * Maps numbered display parameters of a chart context onto style values, pens and fonts, and keeps
 * edits pending until they are applied or cancelled. One lookup decides where a parameter lands,
 * and checking, changing, writing and reading go through it, so a parameter unknown there is
 * refused, skipped or read as kStyleValue. An ordinary edit is checked, stored as pending, merged
 * over the applied values by Effective and written to a style by ApplyTo. Font steps bypass the
 * pending stage and change the caller's applied map directly.
 */
#include "platform/modules/chart/ChartDisplayParams.h"

#include "platform/core/PluginBase.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/chart/StyleFormation.h"

#include <algorithm>
#include <string>

namespace {

// Where a parameter lands on its context's style.
struct Target {
    enum What { Value, PenColour, PenWidth, PenType, FontStep };
    What what;
    // For a Value target this is the parameter's own number; the colour, width and type of one pen
    // are three parameters sharing one number here.
    int styleParam;
};

// The single table of known parameters. The explicit cases come before the range tests, so in the
// drawing context 12 means the base line's width whatever the ranges hold. An empty result means
// that the context has no such parameter.
std::optional<Target> TargetOf(int context, int param)
{
    if (context == 0 || context == 1) {
        using S = StyleChartWindow;
        switch (param) {
        case 32: return Target{Target::FontStep, S::AxisFont};
        case 33: return Target{Target::FontStep, S::HeaderFont};
        case 34: return Target{Target::PenType, S::GridPen};
        case 35: return Target{Target::PenColour, S::GridPen};
        case 36: return Target{Target::PenWidth, S::GridPen};
        default: break;
        }
        // The two fonts are left out because they are not plain values: their size is reached only
        // through the step parameters 32 and 33.
        const bool value = (param >= S::MajorGridColor && param <= S::SeriesHighlight && param != S::HeaderFont &&
                            param != S::AxisFont) ||
                           (param >= S::FirstIndicatorColor && param <= S::LastIndicatorColor);
        return value ? std::optional<Target>(Target{Target::Value, param}) : std::nullopt;
    }
    if (context == 2)
        return param >= StyleChartElement::WidthInPercent && param <= StyleChartElement::CandleDown
                   ? std::optional<Target>(Target{Target::Value, param})
                   : std::nullopt;
    if (context == ChartDisplayParams::kDrawingContext) {
        using S = StyleFormation;
        switch (param) {
        case 10: return Target{Target::FontStep, S::TextFont};
        case 11: return Target{Target::PenColour, S::BaseLine};
        case 12: return Target{Target::PenWidth, S::BaseLine};
        case 13: return Target{Target::PenType, S::BaseLine};
        case 14: return Target{Target::PenColour, S::Extension};
        case 15: return Target{Target::PenWidth, S::Extension};
        case 16: return Target{Target::PenType, S::Extension};
        default: break;
        }
        return param >= S::TextColor && param <= S::Fill ? std::optional<Target>(Target{Target::Value, param})
                                                         : std::nullopt;
    }
    return std::nullopt;
}

// A style of the context's class, to ask what its values mean.
const ChartStyleBase& Prototype(int context)
{
    static const StyleChartWindow window;
    static const StyleChartElement element;
    static const StyleFormation formation;
    if (context == 2)
        return element;
    return context == ChartDisplayParams::kDrawingContext ? static_cast<const ChartStyleBase&>(formation) : window;
}

void LogRefused(int context, int param, int value)
{
    PluginBase::LogWarning(L"Wykresy", L"ChartDisplayParams::Change", __LINE__,
                           L"Parametr " + std::to_wstring(param) + L" (kontekst " + std::to_wstring(context) +
                               L"): wartość " + std::to_wstring(value) + L" odrzucona");
}

// A style without an object under this number, or with one of another type, yields a default Pen,
// so callers can change one field and write it back without a check.
Pen PenOf(const StyleBase& style, int parameter)
{
    const auto object = style.GetGdiObject(parameter);
    return object && std::holds_alternative<Pen>(*object) ? std::get<Pen>(*object) : Pen{};
}

Font FontOf(const StyleBase& style, int parameter)
{
    const auto object = style.GetGdiObject(parameter);
    return object && std::holds_alternative<Font>(*object) ? std::get<Font>(*object) : Font{};
}

// The font `steps` pixels larger (smaller when negative); the default size
// counts as the usual 11 pixels.
Font Stepped(Font font, int steps)
{
    constexpr int kDefaultPixels = 11;
    const int pixels = font.height == 0 ? kDefaultPixels : std::abs(font.height);
    // The result is negative whatever sign came in, and never smaller in size than kMinFontPixels.
    // A height of 0 with 2 steps gives 11 + 2 = 13, stored as -13.
    font.height = -std::max(ChartStyleBase::kMinFontPixels, pixels + steps);
    return ChartStyleBase::CheckedFont(font);
}

} // namespace

// For a font this takes a total of steps, not kFontLarger or kFontSmaller, and clamps it instead
// of refusing: 25 is kept as 20. Other kinds out of range come back empty and are logged.
std::optional<int> ChartDisplayParams::Checked(int context, int param, int value)
{
    const auto target = TargetOf(context, param);
    std::optional<int> checked;
    if (target) {
        switch (target->what) {
        case Target::Value: checked = ChartStyleBase::CheckedValue(Prototype(context).KindOf(param), value); break;
        case Target::PenColour:
            checked = ChartStyleBase::CheckedValue(ChartStyleBase::ValueKind::Colour, value);
            break;
        case Target::PenWidth:
            if (value >= 1 && value <= ChartStyleBase::kMaxPenWidth)
                checked = value;
            break;
        case Target::PenType:
            checked = ChartStyleBase::CheckedValue(ChartStyleBase::ValueKind::LineType, value);
            break;
        case Target::FontStep: checked = std::clamp(value, -kMaxFontSteps, kMaxFontSteps); break;
        }
    }
    if (!checked)
        LogRefused(context, param, value);
    return checked;
}

// Values are written unchecked, and a kStyleValue would land as an ordinary number, so pass
// checked values already merged by Effective. Font steps count from the font the style holds now:
// 2 steps on a 12-pixel font give 14, and a second call on the same style gives 16. Start from a
// fresh copy each time.
void ChartDisplayParams::ApplyTo(int context, const Values& values, StyleBase& style)
{
    for (const auto& [param, value] : values) {
        const auto target = TargetOf(context, param);
        if (!target)
            continue;
        if (target->what == Target::Value) {
            style.SetValue(target->styleParam, value);
            continue;
        }
        if (target->what == Target::FontStep) {
            style.SetGdiObject(target->styleParam, Stepped(FontOf(style, target->styleParam), value));
            continue;
        }
        // The pen is read back from the style for each parameter, so colour, width and type set in
        // separate rounds add up instead of overwriting one another.
        Pen pen = PenOf(style, target->styleParam);
        if (target->what == Target::PenColour)
            pen.color = static_cast<COLORREF>(value);
        else if (target->what == Target::PenWidth)
            pen.width = value;
        else
            pen.style = value;
        style.SetGdiObject(target->styleParam, pen);
    }
}

int ChartDisplayParams::ReadFrom(int context, int param, const StyleBase& style, const Values& values)
{
    const auto target = TargetOf(context, param);
    if (!target)
        return kStyleValue;
    switch (target->what) {
    case Target::Value: return style.GetValue(target->styleParam);
    case Target::PenColour: return static_cast<int>(PenOf(style, target->styleParam).color);
    // A pen of width 0 reads as 1, the smallest width Checked accepts.
    case Target::PenWidth: return std::max(1, PenOf(style, target->styleParam).width);
    case Target::PenType: return PenOf(style, target->styleParam).style;
    // The style knows only the resulting font, not how many steps led to it, so the count comes
    // from `values`, and no entry means 0.
    case Target::FontStep: {
        const auto found = values.find(param);
        return found != values.end() ? found->second : 0;
    }
    }
    return kStyleValue;
}

// Works on a copy, so neither map changes. A pending kStyleValue hides the applied value: applied
// {36: 3} with pending {36: kStyleValue} gives an empty map, and the style's own width shows.
ChartDisplayParams::Values ChartDisplayParams::Effective(int context, const Values& applied) const
{
    Values values = applied;
    for (const auto& [param, value] : m_pending.at(static_cast<std::size_t>(context))) {
        if (value == kStyleValue)
            values.erase(param);
        else
            values[param] = value;
    }
    return values;
}

bool ChartDisplayParams::Change(int context, int param, int value, Values& applied)
{
    const auto target = context >= 0 && context <= kDrawingContext ? TargetOf(context, param) : std::nullopt;
    // Refusing here also keeps a context outside 0 to 3 from reaching at(), which would throw.
    if (!target) {
        LogRefused(context, param, value);
        return false;
    }
    Values& pending = m_pending.at(static_cast<std::size_t>(context));
    if (target->what == Target::FontStep) {
        // Nothing applies a font step: it holds at once.
        pending.erase(param);
        if (value == kStyleValue) {
            applied.erase(param);
            return true;
        }
        // Only the two step commands are accepted here; a plain step count is refused, although
        // Checked would take it.
        if (value != kFontLarger && value != kFontSmaller) {
            LogRefused(context, param, value);
            return false;
        }
        const auto found = applied.find(param);
        const int steps = (found != applied.end() ? found->second : 0) + (value == kFontLarger ? 1 : -1);
        // A total of 0 is stored as no entry, the same state as a font never stepped. Larger then
        // smaller goes 1, then 0, and the entry is gone; larger at 20 makes 21 and is clamped back
        // to 20.
        if (steps == 0)
            applied.erase(param);
        else
            applied[param] = std::clamp(steps, -kMaxFontSteps, kMaxFontSteps);
        return true;
    }
    // The marker is stored, not just erased from pending, because it has to mask an applied value
    // until Apply drops that value. It is handled before Checked, which would judge it as a real
    // value.
    if (value == kStyleValue) {
        pending[param] = kStyleValue;
        return true;
    }
    // Checked has already logged a refusal. An earlier pending value of the parameter then stays
    // in force.
    const auto checked = Checked(context, param, value);
    if (!checked)
        return false;
    pending[param] = *checked;
    return true;
}

void ChartDisplayParams::Apply(int context, Values& applied)
{
    // Merge first, clear after: Effective reads the pending values that the next line discards.
    // Other contexts keep theirs.
    applied = Effective(context, applied);
    m_pending.at(static_cast<std::size_t>(context)).clear();
}

// Drops the pending values of all contexts at once. Font steps survive, as they are already among
// the applied values.
void ChartDisplayParams::Cancel()
{
    for (Values& pending : m_pending)
        pending.clear();
}

bool ChartDisplayParams::HasPending() const
{
    // A pending return to the style's value counts as a change too; a font step does not.
    return std::ranges::any_of(m_pending, [](const Values& pending) { return !pending.empty(); });
}

// Takes effect at once, with no pending stage: Cancel cannot bring the applied values back. Font
// steps go as well, and the context falls back to its style alone.
void ChartDisplayParams::Restore(int context, Values& applied)
{
    applied.clear();
    m_pending.at(static_cast<std::size_t>(context)).clear();
}
