#pragma once
#include "platform/kit/PropertyGridItem.h"

// A heading row whose children are the items it groups; it has no value.
class PropertyGridItemCategory : public PropertyGridItem {
public:
    explicit PropertyGridItemCategory(std::wstring caption) : PropertyGridItem(std::move(caption))
    {
        SetReadOnly(true);
    }
    bool SetValue(const std::wstring& /*text*/) override { return false; }
    bool IsCategory() const override { return true; }
};
