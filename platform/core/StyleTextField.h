#pragma once
#include "platform/core/StyleBase.h"
#include "platform/ui/Color.h"

#include <array>

// The look of one kind of cell text: the font (GDI object 0), the text
// height (1, from the font), the text and background colours (2, 3) and
// those of a value that rose (4, 5), fell (6, 7) or is new (8, 9). Setting
// a parameter marks it changed; 11 names the font and 12 its size among
// the marks.
class StyleTextField : public StyleBase {
public:
    enum Parameter {
        FontParam = 0,
        TextHeight = 1,
        TextColor = 2,
        BkColor = 3,
        RiseTextColor = 4,
        RiseBkColor = 5,
        FallTextColor = 6,
        FallBkColor = 7,
        NewTextColor = 8,
        NewBkColor = 9,
        FontMark = 11,
        FontSizeMark = 12,
    };

    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleTextField";

    StyleTextField();
    static std::shared_ptr<StyleBase> CreateInstance();

    int GetValue(int parameter) const override;
    std::optional<StyleGdiObject> GetGdiObject(int parameter) const override;
    void SetValue(int parameter, int value) override;
    void SetGdiObject(int parameter, const StyleGdiObject& object) override;
    void Serialize(Settings& node) const override;
    void Unserialize(const Settings& node) override;
    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }
    void CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source) override;
    void UpdateChangedParameters(const std::shared_ptr<StyleBase>& source) override;
    CSize PreviewSize() const override { return {120, 24}; }
    void PaintPreview(Graphics& graphics) const override;

    // The font is handed out at normal weight: for painters that mark
    // changes in bold themselves.
    void DisableBoldFontUsing() { m_boldDisabled = true; }
    // Whether the font is among the changed parameters.
    bool IsFontChanged() const;

private:
    static constexpr int kFirstColor = TextColor;
    static constexpr int kLastColor = NewBkColor;

    bool IsColor(int parameter) const { return parameter >= kFirstColor && parameter <= kLastColor; }
    // The font as handed out. A new style's face is named by the family
    // this system draws it with when first asked for rather than when the
    // style is made: styles are made while the program starts, and the
    // answer waits for the system's font configuration.
    const Font& DrawnFont() const;

    mutable Font m_font;
    // A new style's face, not yet named by the family drawn.
    mutable bool m_faceToName = true;
    std::array<COLORREF, kLastColor - kFirstColor + 1> m_colors{};
    bool m_boldDisabled = false;
};
