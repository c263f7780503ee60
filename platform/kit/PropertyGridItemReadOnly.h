#pragma once
#include "platform/kit/PropertyGridItem.h"

// Shows a text and takes no input at all: characters, keys and presses of
// the left button are swallowed, other clicks do nothing.
class PropertyGridItemReadOnly : public PropertyGridItem {
public:
    PropertyGridItemReadOnly(std::wstring caption, std::wstring text)
        : PropertyGridItem(std::move(caption), std::move(text))
    {
        SetReadOnly(true);
    }

    bool SetValue(const std::wstring& /*text*/) override { return false; }
    bool OnChar(unsigned /*character*/) override { return true; }
    bool OnKeyDown(unsigned /*key*/) override { return true; }
    bool OnLButtonDown(CPoint /*point*/) override { return true; }
    void OnLButtonUp(CPoint /*point*/) override {}
    void OnLButtonDblClk(CPoint /*point*/) override {}
    void OnRButtonDown(CPoint /*point*/) override {}
};
