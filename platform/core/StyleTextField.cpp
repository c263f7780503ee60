/*
 * Keeps a font and eight colours for one kind of cell text and answers for them by parameter
 * number. The colours sit in an array indexed by parameter minus 2, and the text height is a view
 * of the font's height, not a field of its own. Setters mark the parameter changed and drop the
 * cached preview; taking settings from a source style fills the fields directly and passes over
 * marked colours and a marked font.
 */
#include "platform/core/StyleTextField.h"

#include "platform/core/Settings.h"
#include "platform/ui/DrawnFontFamily.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/LogFontRecord.h"
#include "platform/util/BinaryStringSerializer.h"

#include <cstdlib>

namespace {

// Runs during static initialisation. kTypeName is part of the stored form, so changing it would
// make styles already on disk an unknown kind.
[[maybe_unused]] const bool kRegistered =
    StyleBase::RegisterInstanceCreator(StyleTextField::kTypeName, StyleTextField::Type, &StyleTextField::CreateInstance);

// Stored under these keys, parameters 2 to 9 in order.
const wchar_t* const kColorKeys[] = {L"TextColor",     L"BkColor",     L"RiseTextColor", L"RiseBkColor",
                                     L"FallTextColor", L"FallBkColor", L"NewTextColor",  L"NewBkColor"};

// Entry i belongs to parameter i + 2, as in kColorKeys: RiseBkColor is 5, so it starts as entry 3,
// RGB(220, 255, 220).
constexpr COLORREF kDefaultColors[] = {RGB(0, 0, 0),     RGB(255, 255, 255), RGB(0, 128, 0), RGB(220, 255, 220),
                                       RGB(192, 0, 0),   RGB(255, 220, 220), RGB(0, 0, 192), RGB(255, 255, 200)};

constexpr int kDefaultTextHeight = 11;

} // namespace

StyleTextField::StyleTextField()
{
    for (std::size_t i = 0; i < m_colors.size(); ++i)
        m_colors[i] = kDefaultColors[i];
}

std::shared_ptr<StyleBase> StyleTextField::CreateInstance() { return std::make_shared<StyleTextField>(); }

const Font& StyleTextField::DrawnFont() const
{
    // A new style names a family this system has; a stored one keeps its own.
    if (m_faceToName) {
        // Done once for a style. Code that assigns m_font as a whole must clear m_faceToName too,
        // or the face it was given would be replaced here at the next use.
        m_font.faceName = DrawnFontFamily::Of(m_font.faceName);
        m_faceToName = false;
    }
    return m_font;
}

int StyleTextField::GetValue(int parameter) const
{
    // The size is read without its sign: SetValue stores 14 as -14 and this gives 14 back. A
    // height of 0 reads as the default 11.
    if (parameter == TextHeight)
        return m_font.height == 0 ? kDefaultTextHeight : std::abs(m_font.height);
    return IsColor(parameter) ? static_cast<int>(m_colors[parameter - kFirstColor]) : 0;
}

std::optional<StyleGdiObject> StyleTextField::GetGdiObject(int parameter) const
{
    if (parameter != FontParam)
        return std::nullopt;
    // The weight is changed on a copy, so Serialize and PaintPreview, which go straight to
    // DrawnFont, still see the font's own weight.
    Font font = DrawnFont();
    if (m_boldDisabled)
        font.weight = Font::Normal;
    return font;
}

void StyleTextField::SetValue(int parameter, int value)
{
    if (parameter == TextHeight)
        m_font.height = -std::abs(value);
    else if (IsColor(parameter))
        m_colors[parameter - kFirstColor] = static_cast<COLORREF>(value);
    else
        return;
    SetChangedParameter(parameter, true);
    InvalidatePreview();
}

void StyleTextField::SetGdiObject(int parameter, const StyleGdiObject& object)
{
    const auto* font = std::get_if<Font>(&object);
    if (parameter != FontParam || font == nullptr)
        return;
    m_font = *font;
    m_faceToName = false;
    SetChangedParameter(FontParam, true);
    InvalidatePreview();
}

void StyleTextField::Serialize(Settings& node) const
{
    StyleBase::Serialize(node);
    node[L"Font"] = BinaryStringSerializer::ConvertBinToText(LogFontRecord::ToBytes(DrawnFont()));
    for (std::size_t i = 0; i < m_colors.size(); ++i)
        node[kColorKeys[i]] = static_cast<unsigned long>(m_colors[i]);
}

void StyleTextField::Unserialize(const Settings& node)
{
    StyleBase::Unserialize(node);
    // A font text that does not decode leaves the current font in place, as a missing key does for
    // its colour.
    if (const auto bytes = BinaryStringSerializer::ConvertTextToBin(static_cast<std::wstring>(node[L"Font"])))
        if (const auto font = LogFontRecord::FromBytes(*bytes)) {
            m_font = *font;
            m_faceToName = false;
        }
    for (std::size_t i = 0; i < m_colors.size(); ++i)
        if (node.Exists(kColorKeys[i]))
            m_colors[i] = static_cast<COLORREF>(static_cast<unsigned long>(node[kColorKeys[i]]));
    InvalidatePreview();
}

bool StyleTextField::IsFontChanged() const
{
    return IsChangedParameter(FontParam) || IsChangedParameter(FontMark) || IsChangedParameter(FontSizeMark);
}

void StyleTextField::CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source)
{
    if (!source || source.get() == this)
        return;
    if (!IsFontChanged())
        if (const auto font = source->GetGdiObject(FontParam); font && std::holds_alternative<Font>(*font)) {
            m_font = std::get<Font>(*font);
            m_faceToName = false;
        }
    // Assigned directly because SetValue would mark the colour changed and stop it from following
    // the next source.
    for (int p = kFirstColor; p <= kLastColor; ++p)
        if (!IsChangedParameter(p))
            m_colors[p - kFirstColor] = static_cast<COLORREF>(source->GetValue(p));
    NoteSource(*source);
    InvalidatePreview();
}

void StyleTextField::UpdateChangedParameters(const std::shared_ptr<StyleBase>& source)
{
    StyleBase::UpdateChangedParameters(source);
    CopySettingsFromSelectedStyle(source);
}

void StyleTextField::PaintPreview(Graphics& graphics) const
{
    const CSize size = PreviewSourceSize();
    CRect rect{0, 0, size.cx, size.cy};
    graphics.FillSolidRect(rect, m_colors[BkColor - kFirstColor]);
    graphics.SetFont(DrawnFont());
    graphics.SetTextColor(m_colors[TextColor - kFirstColor]);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.DrawText(L"1 234,56", rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
