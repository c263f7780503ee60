#pragma once
#include "platform/modules/chart/ChartPainter.h"
#include "platform/modules/chart/ChartStyleBase.h"

// The look of one data series of a chart: the line, the candles and their
// frames, and how wide a bar's body is (in pixels, or in per cent of the
// room a bar has).
class StyleChartElement : public ChartStyleBase {
public:
    enum Parameter {
        WidthInPercent = 0,
        Width = 1,
        LineColor = 2,
        FrameUp = 3,
        FrameDown = 4,
        LineType = 5,
        CandleUp = 6,
        CandleDown = 7,
    };

    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleChartElement";

    StyleChartElement();
    static std::shared_ptr<StyleBase> CreateInstance() { return std::make_shared<StyleChartElement>(); }

    ValueKind KindOf(int parameter) const override;
    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }

    // The series look of `element`, a chart element style, written into `look`.
    static void ApplyTo(const StyleBase& element, ChartPainter::Look& look);
    // A few candles with a line through their closes, over the background
    // the gallery gives.
    CSize PreviewSize() const override { return {120, 84}; }
    void PaintPreview(Graphics& graphics) const override;
};
