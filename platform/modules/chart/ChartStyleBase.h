#pragma once
#include "platform/core/StyleBase.h"
#include "platform/core/StyleValueRange.h"

#include <map>

// What the chart's three styles share: numbered values and fonts or pens,
// each with the default its class gives, written as "V<n>", "Font<n>" and
// "Pen<n>". A stored form that lacks one keeps the default, so a style saved
// before a parameter existed still reads.
class ChartStyleBase : public StyleBase {
public:
    // What a numbered value means, so a value read from a file or handed in
    // by a dialog is checked before anything paints with it.
    enum class ValueKind { Colour, Flag, ElementWidth, LineType, Symbol };
    // The value as the kind allows it: a flag becomes 0 or 1, a width is
    // clamped to 1..100; a colour or line type out of range is refused.
    static std::optional<int> CheckedValue(ValueKind kind, int value);
    // Pens and fonts are made safe to paint with (StyleValueRange).
    static Pen CheckedPen(Pen pen) { return StyleValueRange::CheckedPen(pen); }
    static Font CheckedFont(Font font) { return StyleValueRange::CheckedFont(font); }
    static constexpr int kMaxPenWidth = StyleValueRange::kMaxPenWidth;
    static constexpr int kMinFontPixels = StyleValueRange::kMinFontPixels;
    static constexpr int kMaxFontPixels = StyleValueRange::kMaxFontPixels;

    // Colours unless the class says otherwise.
    virtual ValueKind KindOf(int /*parameter*/) const { return ValueKind::Colour; }

    int GetValue(int parameter) const override;
    // Parameters the class does not have are left alone.
    void SetValue(int parameter, int value) override;
    std::optional<StyleGdiObject> GetGdiObject(int parameter) const override;
    void SetGdiObject(int parameter, const StyleGdiObject& object) override;
    void Serialize(Settings& node) const override;
    void Unserialize(const Settings& node) override;
    void CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source) override;

protected:
    ChartStyleBase(std::map<int, int> values, std::map<int, StyleGdiObject> objects);

private:
    std::map<int, int> m_values;
    std::map<int, StyleGdiObject> m_objects;
};
