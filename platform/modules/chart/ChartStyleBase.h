#pragma once
#include "platform/core/StyleBase.h"

#include <map>

// What the chart's three styles share: numbered values and fonts or pens,
// each with the default its class gives, written as "V<n>", "Font<n>" and
// "Pen<n>". A stored form that lacks one keeps the default, so a style saved
// before a parameter existed still reads.
class ChartStyleBase : public StyleBase {
public:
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
