#pragma once
#include "sessionstatistics/IGridLineManager.h"
#include "sessionstatistics/OveralWindowStyle.h"
#include "platform/core/StyleBase.h"

// The statistics window's style: the text styles of the four top lists
// (related keys 0 to 3), the row highlight and grid lines of the tables,
// and the overall pane's font and bar colours.
class StyleSessionStatistics : public StyleBase, public IGridLineManager {
public:
    enum Key { IncreasedGridText = 0, DecreasedGridText = 1, TurnoverGridText = 2, TransactionsGridText = 3 };
    enum Parameter {
        EHighLightType = 4,
        EHighlightColor = 5,
        GridLinePen = 6,
        EHorizontalGridVisibility = 7,
        EVerticalGridVisibility = 8,
        OverallFont = 9,
        EOverallWindowTitleFontColor = 10,
        EOverallWindowIncreasedBarColor = 11,
        EOverallWindowNoChangeBarColor = 12,
        EOverallWindowDecreasedBarColor = 13,
        EOverallWindowBkColor = 14,
        OverallFontCommand = 15,
        EGridLineStyle = 16,
        EGridLineColor = 17,
        EGridLineWidth = 18,
    };
    // Bits of the row highlight type.
    enum HighlightBits { HighlightBold = 1, HighlightAnimated = 2, HighlightGradient = 4 };

    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleSessionStatistics";

    StyleSessionStatistics();
    static std::shared_ptr<StyleBase> CreateInstance();

    // Keys other than the four lists' are ignored.
    void SetRelatedStyle(int key, const std::shared_ptr<StyleBase>& style) override;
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
    CSize PreviewSize() const override { return {150, 100}; }
    CSize PreviewSourceSize() const override;
    void PaintPreview(Graphics& graphics) const override;

    // The size a preview is drawn at: the top-pane sample above the overall
    // pane's sample, widened or heightened to about 3 : 2.
    static CSize ComputePreviewSourceSize(CSize topSample, int overallTextHeight);

    Pen GetGridLinePen() const override { return m_gridPen; }
    int GetGridLineWidth() const override { return m_gridPen.width; }
    bool IsVertLineVisible() const override { return m_vertLines != 0; }
    bool IsHorzLineVisible() const override { return m_horzLines != 0; }

    const IOverallWindowStyle& GetOverallStyle() const { return m_overall; }

private:
    // The changed marks as the "Parameter_E..." keys, written for an
    // own style only, in place of the one list other styles keep.
    void SerializeChangedMarks(Settings& node) const;
    void UnserializeChangedMarks(const Settings& node);

    int m_highlightType = HighlightBold;
    COLORREF m_highlightColor = RGB(0, 200, 0);
    Pen m_gridPen{Pen::Solid, 1, RGB(255, 34, 88)};
    int m_horzLines = 0;
    int m_vertLines = 1;
    OveralWindowStyle m_overall;
};
