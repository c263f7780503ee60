#include "platform/modules/table/StyleTable.h"

#include "platform/core/Settings.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// The colour fields by parameter, Text to Cursor.
constexpr std::array<COLORREF TableDisplayDefaults::*, 9> kColours{
    &TableDisplayDefaults::text,     &TableDisplayDefaults::textUp,   &TableDisplayDefaults::textDown,
    &TableDisplayDefaults::oddBack,  &TableDisplayDefaults::evenBack, &TableDisplayDefaults::backUp,
    &TableDisplayDefaults::backDown, &TableDisplayDefaults::gridLine, &TableDisplayDefaults::cursor};

constexpr int kMinFontSize = 6;
constexpr int kMaxFontSize = 40;

} // namespace

int StyleTable::GetValue(int parameter) const
{
    if (parameter >= Text && parameter <= Cursor)
        return static_cast<int>(m_values.*kColours[static_cast<std::size_t>(parameter - Text)]);
    if (parameter == FlashMs)
        return m_values.flashMs;
    return parameter == FontSize ? m_values.fontSize : 0;
}

void StyleTable::SetValue(int parameter, int value)
{
    if (parameter >= Text && parameter <= Cursor)
        m_values.*kColours[static_cast<std::size_t>(parameter - Text)] = static_cast<COLORREF>(value);
    else if (parameter == FlashMs)
        m_values.flashMs = std::max(0, value);
    else if (parameter == FontSize)
        m_values.fontSize = std::clamp(value, kMinFontSize, kMaxFontSize);
    else
        return;
    SetChangedParameter(parameter, true);
    InvalidatePreview();
}

std::optional<StyleGdiObject> StyleTable::GetGdiObject(int parameter) const
{
    if (parameter != FontParameter)
        return std::nullopt;
    Font font;
    font.faceName = m_values.fontFace;
    font.height = -m_values.fontSize;
    return font;
}

void StyleTable::SetGdiObject(int parameter, const StyleGdiObject& object)
{
    if (parameter != FontParameter || !std::holds_alternative<Font>(object))
        return;
    const Font& font = std::get<Font>(object);
    m_values.fontFace = font.faceName;
    m_values.fontSize = std::clamp(std::abs(font.height), kMinFontSize, kMaxFontSize);
    SetChangedParameter(parameter, true);
    InvalidatePreview();
}

std::wstring StyleTable::ValueName(int parameter)
{
    return L"V" + std::to_wstring(parameter);
}

void StyleTable::Serialize(Settings& node) const
{
    StyleBase::Serialize(node);
    node[L"FontFace"] = m_values.fontFace;
    for (int parameter = kFirstValue; parameter <= kLastValue; ++parameter)
        node[ValueName(parameter)] = GetValue(parameter);
}

void StyleTable::Unserialize(const Settings& node)
{
    StyleBase::Unserialize(node);
    if (node.Exists(L"FontFace"))
        m_values.fontFace = static_cast<std::wstring>(node[L"FontFace"]);
    for (int parameter = kFirstValue; parameter <= kLastValue; ++parameter) {
        if (!node.Exists(ValueName(parameter)))
            continue;
        // Reading is not the user's change.
        const bool changed = IsChangedParameter(parameter);
        SetValue(parameter, static_cast<int>(node[ValueName(parameter)]));
        SetChangedParameter(parameter, changed);
    }
    InvalidatePreview();
}

void StyleTable::CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source)
{
    if (!source)
        return;
    for (int parameter = kFirstValue; parameter <= kLastValue; ++parameter)
        CopyValuesFromSelectedStyle(source, parameter);
    StyleBase::UpdateChangedParameter(source, FontParameter);
    StyleBase::CopySettingsFromSelectedStyle(source);
}

namespace {
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleTable::kTypeName, StyleTable::Type, &StyleTable::CreateInstance);
}
