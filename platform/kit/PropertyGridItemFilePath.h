#pragma once
#include "platform/kit/PropertyGridItem.h"

// A file path, typed or chosen through the file dialog its button opens
// (filter "text|pattern|...||" and default extension when given; the
// dialog's title is the display name, else the caption).
class PropertyGridItemFilePath : public PropertyGridItem {
public:
    PropertyGridItemFilePath(std::wstring caption, std::wstring path, std::wstring displayName = {},
                             std::wstring filter = {}, std::wstring extension = {})
        : PropertyGridItem(std::move(caption), std::move(path)), m_displayName(std::move(displayName)),
          m_filter(std::move(filter)), m_extension(std::move(extension))
    {
    }

    const std::wstring& GetFilter() const { return m_filter; }
    const std::wstring& GetExtension() const { return m_extension; }
    bool HasButton() const override { return !IsReadOnly(); }
    bool OnButton(Wnd* owner) override;

private:
    std::wstring m_displayName;
    std::wstring m_filter;
    std::wstring m_extension;
};
