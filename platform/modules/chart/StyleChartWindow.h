#pragma once
#include "platform/modules/chart/ChartPainter.h"
#include "platform/modules/chart/ChartStyleBase.h"

// The look of a chart window: background, grid, fonts and label colours,
// the crosshair and indicator colours, the alert symbols, and the styles of
// the price, volume and open-interest series and of the drawing tools it
// relates to.
class StyleChartWindow : public ChartStyleBase {
public:
    enum Parameter {
        GridPen = 0,
        MajorGridColor = 1,
        HeaderFont = 2,
        AxisFont = 3,
        HorizontalGrid = 4,
        VerticalGrid = 5,
        Background = 6,
        ColorLabels = 7,
        HeaderText = 8,
        HeaderTextUp = 9,
        HeaderTextDown = 10,
        LabelText = 11,
        LabelTextUp = 12,
        LabelTextDown = 13,
        LabelBackUp = 14,
        LabelBackDown = 15,
        Pointer = 16,
        Markers = 17,
        BuyAlertSymbol = 18,
        SellAlertSymbol = 19,
        SeriesHighlight = 20,
        FirstIndicatorColor = 26,
        LastIndicatorColor = 31,
    };
    enum RelatedKey { PriceStyle = 21, VolumeStyle = 22, OpenInterestStyle = 23, FormationStyle = 24 };

    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleChartWindow";

    StyleChartWindow();
    static std::shared_ptr<StyleBase> CreateInstance() { return std::make_shared<StyleChartWindow>(); }

    // What the painter draws with: this style, its volume style and `price`
    // (null: the price style it relates to).
    ChartPainter::Look MakeLook(const std::shared_ptr<StyleBase>& price = nullptr) const;

    void Serialize(Settings& node) const override;
    void Unserialize(const Settings& node) override;
    ValueKind KindOf(int parameter) const override;
    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }
    // A few candles over the grid with the value axis, as the style
    // galleries show the style.
    CSize PreviewSize() const override { return {120, 84}; }
    void PaintPreview(Graphics& graphics) const override;
};
