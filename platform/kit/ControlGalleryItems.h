#pragma once
#include "platform/kit/GalleryItem.h"

#include <memory>
#include <vector>

// The items of a gallery, kept by the command bars under a command id so
// that every gallery of that command shows the same items.
class ControlGalleryItems {
public:
    explicit ControlGalleryItems(unsigned id) : m_id(id) {}
    ControlGalleryItems(const ControlGalleryItems&) = delete;
    ControlGalleryItems& operator=(const ControlGalleryItems&) = delete;

    unsigned GetID() const { return m_id; }
    GalleryItem* AddItem(std::unique_ptr<GalleryItem> item);
    GalleryItem* AddItem(const std::wstring& caption, int id);
    void RemoveAll() { m_items.clear(); }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    GalleryItem* GetItem(int index) const;
    GalleryItem* FindItem(int id) const;

    CSize GetItemSize() const { return m_itemSize; }
    void SetItemSize(CSize size) { m_itemSize = size; }

private:
    unsigned m_id;
    CSize m_itemSize{};
    std::vector<std::unique_ptr<GalleryItem>> m_items;
};
