#pragma once
#include "ribbon/BitmapGalleryItem.h"

// An application theme's preview in the theme gallery, on white.
class AppStylePreviewGalleryItem : public BitmapGalleryItem {
public:
    AppStylePreviewGalleryItem(std::shared_ptr<const Image> image, const std::wstring& caption)
        : BitmapGalleryItem(std::move(image), caption, 0xFFFFFF)
    {
    }
};
