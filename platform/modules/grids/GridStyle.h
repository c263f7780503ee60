#pragma once
#include "platform/core/StyleBase.h"
#include "platform/modules/grids/GridLook.h"

// The display style of a grid window kind: a font and the (part, parameter)
// values of its look, starting from the kind's default look so that a new
// style draws like the window did before styles. A value parameter is
// part * kPartStride + parameter; the font is parameter kFontParameter.
// Each kind derives with its type tag, name and default look.
class GridStyle : public StyleBase {
public:
    static constexpr int kPartStride = 100;
    static constexpr int kFontParameter = 1;

    static constexpr int ParameterOf(int part, int param) { return part * kPartStride + param; }

    const GridLook& Look() const { return m_look; }

    int GetValue(int parameter) const override;
    // Only the parameters of the kind's look; others are ignored.
    void SetValue(int parameter, int value) override;
    std::optional<StyleGdiObject> GetGdiObject(int parameter) const override;
    void SetGdiObject(int parameter, const StyleGdiObject& object) override;
    void Serialize(Settings& node) const override;
    // A value the stored form lacks keeps the default.
    void Unserialize(const Settings& node) override;
    void CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source) override;

protected:
    explicit GridStyle(GridLook look) : m_look(std::move(look)) {}

private:
    static std::wstring ValueName(int part, int param);

    GridLook m_look;
};
