#pragma once
#include "ribbon/BitmapGalleryItem.h"

#include <memory>
#include <string>

class StyleBase;

// A style's preview in a style gallery, holding the style it shows so that
// the gallery's menu can edit, rename, duplicate or remove it.
class StylePreviewGalleryItem : public BitmapGalleryItem {
public:
    StylePreviewGalleryItem(std::shared_ptr<const Image> image, const std::wstring& caption,
                            std::shared_ptr<StyleBase> style, COLORREF background = NoBackground);

    const std::shared_ptr<StyleBase>& GetStyle() const { return m_style; }
    // The rename's end: a name that is empty or another style of the kind
    // has is refused (false, `why` says it); else the style and the item
    // take it.
    bool SetNewName(const std::wstring& name, std::wstring& why);
    // Why `name` cannot be the style's name (empty, or another style of its
    // kind has it, or it is the own style's "Własny" or the module
    // defaults' "Domyślny"); empty when it can.
    static std::wstring WhyNameRefused(const std::wstring& name, const std::shared_ptr<StyleBase>& style);

private:
    std::shared_ptr<StyleBase> m_style;
};
