#include "ribbon/BitmapGalleryItem.h"

BitmapGalleryItem::BitmapGalleryItem(std::shared_ptr<const Image> image, const std::wstring& caption,
                                     COLORREF background)
    : m_image(std::move(image)), m_background(background)
{
    SetCaption(caption);
    if (m_image && !m_image->IsNull())
        SetSize(CSize{m_image->GetWidth() + 4, m_image->GetHeight() + 4 + GetCaptionHeight()});
}
