#pragma once
#include "platform/modules/grids/GridStyle.h"

// The display style of the offers windows: the grid pen (0), horizontal (4) and
// vertical (5) grid lines, the colouring (6: 0 rows, 1 columns) and the
// related text fields by key (1 OddRows, 2 EvenRows, 3 PriceRow).
class StyleOffers : public GridStyle {
public:
    enum Parameter { HorizontalGrid = 4, VerticalGrid = 5, Colouring = 6 };
    enum RelatedKey { OddRows = 1, EvenRows = 2, PriceRow = 3 };

    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleOffers";

    StyleOffers();
    static std::shared_ptr<StyleBase> CreateInstance() { return std::make_shared<StyleOffers>(); }
    static const GridStyleLayout& StyleLayout();

    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }
};
