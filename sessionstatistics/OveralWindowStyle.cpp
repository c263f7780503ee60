/*
 * Holds the overall pane's font and colours and moves them to and from a settings node. The font
 * is stored as the text form of its binary record and the colours as plain numbers. Both functions
 * must use the same keys, or a saved value is not found again.
 */
#include "sessionstatistics/OveralWindowStyle.h"

#include "platform/core/Settings.h"
#include "platform/ui/DrawnFontFamily.h"
#include "platform/ui/LogFontRecord.h"
#include "platform/util/BinaryStringSerializer.h"

#include <cstdlib>

namespace {

// The stock GUI font.
Font DefaultGuiFont()
{
    Font font;
    font.faceName = DrawnFontFamily::Of(L"MS Shell Dlg");
    font.height = -11;
    return font;
}

// A missing key leaves the colour as it was, so the defaults survive a node that lacks it.
void ReadColor(const Settings& node, const wchar_t* key, COLORREF& color)
{
    if (node.Exists(key))
        color = static_cast<COLORREF>(static_cast<unsigned long>(node[key]));
}

} // namespace

OveralWindowStyle::OveralWindowStyle()
{
    SetFont(DefaultGuiFont());
}

void OveralWindowStyle::SetFont(const Font& font)
{
    m_font = font;
    // The height may be negative, hence the absolute value; the division rounds down, so -11 gives
    // 33 / 2 = 16.
    m_textHeight = std::abs(font.height) * 3 / 2;
}

void OveralWindowStyle::Serialize(Settings& node) const
{
    node[L"Font"] = BinaryStringSerializer::ConvertBinToText(LogFontRecord::ToBytes(m_font));
    node[L"FontColor"] = static_cast<unsigned long>(m_fontColor);
    node[L"BkColor"] = static_cast<unsigned long>(m_bkColor);
    node[L"IncreaseColor"] = static_cast<unsigned long>(m_increaseColor);
    node[L"NoChangeColor"] = static_cast<unsigned long>(m_noChangeColor);
    node[L"DecreaseColor"] = static_cast<unsigned long>(m_decreaseColor);
}

void OveralWindowStyle::Unserialize(const Settings& node)
{
    if (node.Exists(L"Font")) {
        const auto bytes = BinaryStringSerializer::ConvertTextToBin(static_cast<std::wstring>(node[L"Font"]));
        // Text or bytes that cannot be decoded leave the present font; a decoded one goes through
        // SetFont so that the text height follows.
        if (const auto font = bytes ? LogFontRecord::FromBytes(*bytes) : std::nullopt)
            SetFont(*font);
    }
    ReadColor(node, L"FontColor", m_fontColor);
    ReadColor(node, L"BkColor", m_bkColor);
    ReadColor(node, L"IncreaseColor", m_increaseColor);
    ReadColor(node, L"NoChangeColor", m_noChangeColor);
    ReadColor(node, L"DecreaseColor", m_decreaseColor);
}
