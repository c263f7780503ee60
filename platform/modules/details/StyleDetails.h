#pragma once
#include "platform/modules/grids/GridStyle.h"

// The display style of the details windows: the grid pen (0), horizontal (3) and
// vertical (4) grid lines, the colouring (5: 0 rows, 1 columns) and the
// related text fields by key (1 OddElements, 2 EvenElements).
class StyleDetails : public GridStyle {
public:
    enum Parameter { HorizontalGrid = 3, VerticalGrid = 4, Colouring = 5 };
    enum RelatedKey { OddElements = 1, EvenElements = 2 };

    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleDetails";

    StyleDetails();
    static std::shared_ptr<StyleBase> CreateInstance() { return std::make_shared<StyleDetails>(); }
    static const GridStyleLayout& StyleLayout();

    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }
};
