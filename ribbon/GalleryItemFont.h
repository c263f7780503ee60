#pragma once
#include "platform/kit/GalleryItem.h"
#include "platform/ui/Font.h"

#include <memory>

class ControlGalleryItems;

// A font-name item, drawn in its own font at 15 points. Items of one face
// share one font from a process-wide cache that is filled on demand.
class GalleryItemFont : public GalleryItem {
public:
    explicit GalleryItemFont(const std::wstring& faceName);

    const std::shared_ptr<const Font>& GetFont() const { return m_font; }
    // The name in its own face, 4 pixels in, ended with "..." when too long.
    void Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const override;
    // One item for each installed font family, in name order.
    static void FillFontItems(ControlGalleryItems& items);

private:
    static std::shared_ptr<const Font> CachedFont(const std::wstring& faceName);

    std::shared_ptr<const Font> m_font;
};
