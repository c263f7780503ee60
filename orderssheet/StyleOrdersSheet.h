#pragma once
#include "platform/core/StyleBase.h"
#include "platform/ui/Color.h"

#include <array>
#include <optional>

// The display style of an orders sheet window: grid lines and pen, cursor
// colour, row highlighting, the colouring mode, the summary chart and
// window colours, and three text styles (odd rows, even rows, the
// current-value row). Beside the style's own values it keeps per-window
// overrides of a few of them, which the window's display options set and
// "Przywróć wszystko" removes, so the window falls back to its style's
// values. UI thread only.
class StyleOrdersSheet : public StyleBase {
public:
    enum EColorizeMode { ByRows = 1, ByColumns = 2 };

    enum Parameter {
        OddRowStyle = 0,
        EvenRowStyle = 1,
        RowCurrValueStyle = 2,
        HGridVisible = 3,
        VGridVisible = 4,
        GridPen = 5,
        CursorColor = 6,
        ColorMode = 7,
        FirstChartColor = 8,
        LastChartColor = 22,
        HighLight = 23,
        HighLightColor = 24,
        NoParameter = 25,
        GridPenColor = 26,
        GridPenStyle = 27,
        GridPenWidth = 28,
        WholeOverridePen = 29,
    };
    // Font of a row style, as CopyRowStyleParameter names it.
    static constexpr int kRowFontParameter = 11;
    // SetOverride's value that clears the cursor colour preview.
    static constexpr int kClearPreview = 0x7FFFFFFF;

    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleOrdersSheet";

    StyleOrdersSheet();
    static std::shared_ptr<StyleBase> CreateInstance();

    int GetValue(int parameter) const override;
    std::optional<StyleGdiObject> GetGdiObject(int parameter) const override;
    void SetValue(int parameter, int value) override;
    void SetGdiObject(int parameter, const StyleGdiObject& object) override;
    void Serialize(Settings& node) const override;
    void Unserialize(const Settings& node) override;
    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }
    std::shared_ptr<StyleBase> DefaultStyle() const override;
    void CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source) override;
    void UpdateChangedParameter(const std::shared_ptr<StyleBase>& source, int parameter) override;
    void UpdateChangedParameters(const std::shared_ptr<StyleBase>& source) override;
    CSize PreviewSize() const override { return {185, 100}; }
    CSize PreviewSourceSize() const override { return {220, 150}; }
    void PaintPreview(Graphics& graphics) const override;
    // A per-window value that hides the style's own.
    virtual void SetOverride(int parameter, int value);

    void ResetOverride(int parameter);
    // The window's own value of a colour or grid pen parameter (the cursor's
    // committed one, not its preview); none while the style's holds.
    std::optional<int> GetOverride(int parameter) const;
    // The previewed cursor colour becomes the window's.
    void CommitPreviewColor();
    std::shared_ptr<StyleBase> GetRowCurrValueStyle() const { return GetRelatedStyle(RowCurrValueStyle); }
    // Copies one parameter of the row style `rowKind` (0 to 2) from the
    // source's into the target's and clears its changed mark there; 11 is
    // the font. Nothing unless both are orders sheet styles.
    static void CopyRowStyleParameter(int parameter, int rowKind, const std::shared_ptr<StyleBase>& target,
                                      const std::shared_ptr<StyleBase>& source);

private:
    static constexpr int kChartColorCount = LastChartColor - FirstChartColor + 1;

    const Pen& EffectivePen() const { return m_overridePen ? *m_overridePen : m_basePen; }
    static Pen WithComponent(Pen pen, int parameter, int value);
    static int PenComponent(const Pen& pen, int parameter);
    void ReadBaseValues(const Settings& node);
    void ReadOverrides(const Settings& node);

    Pen m_basePen;
    bool m_hGrid = true;
    bool m_vGrid = true;
    COLORREF m_cursorColor;
    int m_colorMode = ByRows;
    std::array<COLORREF, kChartColorCount> m_chartColors{};
    int m_highLight = 1;
    COLORREF m_highLightColor;

    std::optional<COLORREF> m_previewCursorColor;
    std::optional<COLORREF> m_cursorColorOverride;
    std::optional<bool> m_hGridOverride;
    std::optional<bool> m_vGridOverride;
    std::optional<Pen> m_overridePen;
    std::optional<bool> m_highLightOverride;
    std::optional<COLORREF> m_highLightColorOverride;
    std::optional<int> m_colorModeOverride;
};
