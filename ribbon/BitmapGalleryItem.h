#pragma once
#include "platform/kit/GalleryItem.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/LazyImage.h"

#include <memory>

// A gallery item that shows an image, with its caption in a strip above it.
class BitmapGalleryItem : public GalleryItem {
public:
    static constexpr COLORREF NoBackground = static_cast<COLORREF>(-1);
    // "W" in the default dialog font is 13 pixels high; the strip adds 4.
    static constexpr int CaptionHeight = 13 + 4;

    // A null image leaves the size to the gallery.
    BitmapGalleryItem(std::shared_ptr<const Image> image, const std::wstring& caption,
                      COLORREF background = NoBackground);
    // An image made when first drawn; its size is the item's from the start.
    BitmapGalleryItem(std::shared_ptr<const LazyImage> image, const std::wstring& caption,
                      COLORREF background = NoBackground);

    // Makes the image if it is not made yet.
    const std::shared_ptr<const Image>& GetImage() const { return m_image->Get(); }
    COLORREF GetBackground() const { return m_background; }
    int GetCaptionHeight() const { return GetCaption().empty() ? 0 : CaptionHeight; }
    // The item that shows an image of `image` size: a 2-pixel margin all
    // round for the frame, and the caption strip when it has a caption.
    static CSize SizeFor(CSize image, bool captioned);

    // The image with its caption strip above it, framed twice when selected
    // or checked, else once in grey; in a cell too low for the strip, the
    // image alone in the middle.
    void Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const override;
    // The image unscaled at the point.
    virtual void DrawImage(Graphics& graphics, CPoint at) const;

private:
    // The image's area (below the caption strip) filled and the image drawn.
    void DrawImageArea(Graphics& graphics, const CRect& area) const;

    std::shared_ptr<const LazyImage> m_image;
    COLORREF m_background;
};

