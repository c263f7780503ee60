#include "platform/kit/PropertyGridItemFont.h"

#include "platform/kit/PropertyGridValueText.h"

#include <cstdlib>

std::wstring PropertyGridItemFont::GetValue() const
{
    // A cell height (positive) reads back as the same character height.
    std::vector<std::wstring> parts{m_font.faceName, std::to_wstring(std::abs(m_font.height))};
    if (m_font.weight >= Font::Bold)
        parts.emplace_back(L"B");
    if (m_font.italic)
        parts.emplace_back(L"I");
    if (m_font.underline)
        parts.emplace_back(L"U");
    if (m_font.strikeOut)
        parts.emplace_back(L"S");
    return PropertyGridValueText::Join(parts);
}

bool PropertyGridItemFont::SetValue(const std::wstring& text)
{
    const auto parts = PropertyGridValueText::Split(text);
    std::vector<long long> size;
    // A face name longer than 31 characters does not fit the stored record.
    if (parts.size() < 2 || parts[0].empty() || parts[0].size() > 31 ||
        !PropertyGridValueText::ReadWholes(parts, 1, 1, 0, 1000, size))
        return false;
    Font font;
    font.faceName = parts[0];
    font.height = -static_cast<int>(size[0]);
    for (std::size_t i = 2; i < parts.size(); ++i) {
        if (parts[i] == L"B")
            font.weight = Font::Bold;
        else if (parts[i] == L"I")
            font.italic = true;
        else if (parts[i] == L"U")
            font.underline = true;
        else if (parts[i] == L"S")
            font.strikeOut = true;
        else
            return false;
    }
    // Weights other than normal and bold are kept while the text keeps them.
    if (font.weight == Font::Bold && m_font.weight > Font::Bold)
        font.weight = m_font.weight;
    else if (font.weight == Font::Normal && m_font.weight < Font::Bold)
        font.weight = m_font.weight;
    m_font = font;
    return true;
}
