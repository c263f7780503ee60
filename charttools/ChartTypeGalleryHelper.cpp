/*
 * Loads the chart type pictures once, in the constructor, and builds fresh gallery items from them
 * at each fill. The item id carries the chart type, so a pick needs no lookup before it goes to
 * the handler.
 */
#include "charttools/ChartTypeGalleryHelper.h"

#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ImageManager.h"
#include "ribbon/BitmapGalleryItem.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/GalleryHelpersCommon.h"

#include <algorithm>

ChartTypeGalleryHelper::ChartTypeGalleryHelper(const std::vector<std::pair<int, int>>& types,
                                               std::shared_ptr<IChartTypeGalleryHandler> handler)
    : m_handler(std::move(handler))
{
    for (const auto& [type, pngId] : types) {
        auto picture = std::make_shared<const Image>(ImageManager::LoadPng(static_cast<unsigned>(pngId)));
        // A width of 0 marks a picture that did not load; its type then gets no item.
        if (picture->GetWidth() > 0)
            m_types.emplace_back(type, std::move(picture));
    }
}

void ChartTypeGalleryHelper::FillItems(DynamicGallery& gallery)
{
    // Without a handler, -1 is passed on as the checked item.
    const int current = m_handler ? m_handler->GetChartType() : -1;
    ClearGallery(gallery);
    CSize size{};
    for (const auto& [type, picture] : m_types) {
        auto item = std::make_unique<BitmapGalleryItem>(picture, L"");
        item->SetID(type);
        const CSize itemSize{picture->GetWidth() + 4, picture->GetHeight() + 4};
        item->SetSize(itemSize);
        gallery.GetItems()->AddItem(std::move(item));
        // The column is as wide as its widest item and as high as all together: three pictures of
        // 32 by 32 make items of 36 by 36 and a gallery of 36 by 108.
        size.cx = std::max(size.cx, itemSize.cx);
        size.cy += itemSize.cy;
    }
    gallery.ShowScrollBar(false);
    gallery.SetSize(size);
    gallery.SetCheckedItem(current);
}

void ChartTypeGalleryHelper::OnItemExecuted(DynamicGallery&, GalleryItem& item)
{
    if (m_handler)
        m_handler->SetChartType(item.GetID());
}
