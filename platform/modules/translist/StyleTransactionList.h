#pragma once
#include "platform/modules/grids/GridStyle.h"

// The display style of the transaction lists: the grid pen (0), horizontal (7) and
// vertical (8) grid lines, the colouring (9: 0 rows, 1 columns, 2 trends) and the
// related text fields by key (1 OddRows, 2 EvenRows, 3 FirstRise, 4 SecondRise, 5 FirstFall, 6 SecondFall).
class StyleTransactionList : public GridStyle {
public:
    enum Parameter { HorizontalGrid = 7, VerticalGrid = 8, Colouring = 9 };
    enum RelatedKey { OddRows = 1, EvenRows = 2, FirstRise = 3, SecondRise = 4, FirstFall = 5, SecondFall = 6 };

    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleTransactionList";

    StyleTransactionList();
    static std::shared_ptr<StyleBase> CreateInstance() { return std::make_shared<StyleTransactionList>(); }
    static const GridStyleLayout& StyleLayout();

    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }
};
