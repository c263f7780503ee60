#pragma once
#include "platform/modules/grids/GridStyle.h"

// The display style of the tmonitor windows, starting from their default look.
class StyleTransactionsMonitor : public GridStyle {
public:
    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleTransactionsMonitor";

    StyleTransactionsMonitor();
    static std::shared_ptr<StyleBase> CreateInstance() { return std::make_shared<StyleTransactionsMonitor>(); }

    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }
};
