#pragma once
#include "platform/modules/grids/GridStyle.h"

// The display style of the translist windows, starting from their default look.
class StyleTransactionList : public GridStyle {
public:
    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleTransactionList";

    StyleTransactionList();
    static std::shared_ptr<StyleBase> CreateInstance() { return std::make_shared<StyleTransactionList>(); }

    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }
};
