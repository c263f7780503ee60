/*
 * Holds a size that is given at construction and afterwards changes only through a text that
 * SetValue accepts.
 */
#pragma once
#include "platform/kit/PropertyGridItem.h"

// A width and height, written "cx; cy".
class PropertyGridItemSize : public PropertyGridItem {
public:
    PropertyGridItemSize(std::wstring caption, CSize size) : PropertyGridItem(std::move(caption)), m_size(size) {}

    CSize GetSize() const { return m_size; }
    std::wstring GetValue() const override;
    bool SetValue(const std::wstring& text) override;

private:
    CSize m_size;
};
