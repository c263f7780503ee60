#pragma once
#include "platform/modules/grids/GridStyle.h"

// The display style of the details windows, starting from their default look.
class StyleDetails : public GridStyle {
public:
    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleDetails";

    StyleDetails();
    static std::shared_ptr<StyleBase> CreateInstance() { return std::make_shared<StyleDetails>(); }

    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }
};
