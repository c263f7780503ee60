#pragma once
#include "platform/modules/chart/ChartStyleBase.h"

// The look of a drawing tool on a chart: its base line and extension, the
// fill of shapes, its text and its label.
class StyleFormation : public ChartStyleBase {
public:
    enum Parameter {
        BaseLine = 0,
        Extension = 1,
        TextFont = 2,
        TextColor = 3,
        LabelBack = 4,
        LabelText = 5,
        LabelFrame = 6,
        Connector = 7,
        Fill = 8,
    };

    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleFormation";

    StyleFormation();
    static std::shared_ptr<StyleBase> CreateInstance() { return std::make_shared<StyleFormation>(); }

    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }
    // A trend line running on into its extension, a filled shape, a text
    // and a price label tied to the line, over the background the gallery
    // gives.
    CSize PreviewSize() const override { return {120, 84}; }
    void PaintPreview(Graphics& graphics) const override;
};
