/*
 * Keeps a gallery's items in the order they were added and finds them by index or id. Each item
 * has its own allocation, so returned pointers survive later additions, until RemoveAll.
 */
#include "platform/kit/ControlGalleryItems.h"

GalleryItem* ControlGalleryItems::AddItem(std::unique_ptr<GalleryItem> item)
{
    if (!item)
        return nullptr;
    m_items.push_back(std::move(item));
    return m_items.back().get();
}

GalleryItem* ControlGalleryItems::AddItem(const std::wstring& caption, int id)
{
    auto item = std::make_unique<GalleryItem>();
    item->SetCaption(caption);
    item->SetID(id);
    return AddItem(std::move(item));
}

GalleryItem* ControlGalleryItems::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

// Ids are not checked for duplicates on adding; the item added first wins.
GalleryItem* ControlGalleryItems::FindItem(int id) const
{
    for (const auto& item : m_items)
        if (item->GetID() == id)
            return item.get();
    return nullptr;
}
