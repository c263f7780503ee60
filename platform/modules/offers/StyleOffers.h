#pragma once
#include "platform/modules/grids/GridStyle.h"

// The display style of the offers windows, starting from their default look.
class StyleOffers : public GridStyle {
public:
    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleOffers";

    StyleOffers();
    static std::shared_ptr<StyleBase> CreateInstance() { return std::make_shared<StyleOffers>(); }

    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }
};
