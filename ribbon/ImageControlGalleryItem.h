#pragma once
#include "platform/kit/GalleryItem.h"
#include "platform/ui/Image.h"

#include <memory>

// A gallery item with a small picture in front of its text. Items without a
// picture may be indented by one, so that the texts of a list line up.
class ImageControlGalleryItem : public GalleryItem {
public:
    ImageControlGalleryItem(const std::wstring& text, std::shared_ptr<const Image> image, int indent);

    const std::shared_ptr<const Image>& GetImage() const { return m_image; }
    int GetIndent() const { return m_indent; }
    // Where the text starts, from the item's left edge.
    int GetTextOffset() const;

    void Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const override;

private:
    std::shared_ptr<const Image> m_image;
    int m_indent;
};
