#include "platform/modules/grids/GridStyle.h"

#include "platform/core/Settings.h"

int GridStyle::GetValue(int parameter) const
{
    return m_look.Value(parameter / kPartStride, parameter % kPartStride);
}

void GridStyle::SetValue(int parameter, int value)
{
    const auto found = m_look.values.find({parameter / kPartStride, parameter % kPartStride});
    if (parameter < 0 || found == m_look.values.end())
        return;
    found->second = value;
    SetChangedParameter(parameter, true);
    InvalidatePreview();
}

std::optional<StyleGdiObject> GridStyle::GetGdiObject(int parameter) const
{
    return parameter == kFontParameter ? std::optional<StyleGdiObject>(m_look.font) : std::nullopt;
}

void GridStyle::SetGdiObject(int parameter, const StyleGdiObject& object)
{
    if (parameter != kFontParameter || !std::holds_alternative<Font>(object))
        return;
    m_look.font = std::get<Font>(object);
    SetChangedParameter(parameter, true);
    InvalidatePreview();
}

std::wstring GridStyle::ValueName(int part, int param)
{
    return L"V" + std::to_wstring(part) + L"_" + std::to_wstring(param);
}

void GridStyle::Serialize(Settings& node) const
{
    StyleBase::Serialize(node);
    node[L"FontFace"] = m_look.font.faceName;
    node[L"FontHeight"] = m_look.font.height;
    node[L"FontWeight"] = m_look.font.weight;
    node[L"FontItalic"] = m_look.font.italic;
    Settings& values = node[L"Values"];
    for (const auto& [key, value] : m_look.values)
        values[ValueName(key.first, key.second)] = value;
}

void GridStyle::Unserialize(const Settings& node)
{
    StyleBase::Unserialize(node);
    if (node.Exists(L"FontFace"))
        m_look.font.faceName = static_cast<std::wstring>(node[L"FontFace"]);
    if (node.Exists(L"FontHeight"))
        m_look.font.height = static_cast<int>(node[L"FontHeight"]);
    if (node.Exists(L"FontWeight"))
        m_look.font.weight = static_cast<int>(node[L"FontWeight"]);
    if (node.Exists(L"FontItalic"))
        m_look.font.italic = static_cast<bool>(node[L"FontItalic"]);
    const Settings& values = node[L"Values"];
    for (auto& [key, value] : m_look.values) {
        const std::wstring name = ValueName(key.first, key.second);
        if (values.IsValid() && values.Exists(name))
            value = static_cast<int>(values[name]);
    }
    InvalidatePreview();
}

void GridStyle::CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source)
{
    if (!source)
        return;
    for (const auto& entry : m_look.values)
        CopyValuesFromSelectedStyle(source, ParameterOf(entry.first.first, entry.first.second));
    StyleBase::UpdateChangedParameter(source, kFontParameter);
    StyleBase::CopySettingsFromSelectedStyle(source);
}
