#pragma once
#include "platform/util/Geometry.h"

#include <string>
#include <variant>

class Graphics;

// One choice of a gallery: id, texts, image and the value it stands for.
// A size of 0 takes the collection's item size.
class GalleryItem {
public:
    using Data = std::variant<std::monostate, int, std::wstring>;

    GalleryItem() = default;
    GalleryItem(const GalleryItem&) = delete;
    GalleryItem& operator=(const GalleryItem&) = delete;
    virtual ~GalleryItem() = default;

    int GetID() const { return m_id; }
    void SetID(int id) { m_id = id; }
    const std::wstring& GetCaption() const { return m_caption; }
    void SetCaption(const std::wstring& caption) { m_caption = caption; }
    const std::wstring& GetToolTip() const { return m_tooltip; }
    void SetToolTip(const std::wstring& tooltip) { m_tooltip = tooltip; }
    const std::wstring& GetDescription() const { return m_description; }
    void SetDescription(const std::wstring& description) { m_description = description; }
    // The PNG resource the item shows; 0 none.
    int GetImageId() const { return m_imageId; }
    void SetImageId(int imageId) { m_imageId = imageId; }
    const Data& GetData() const { return m_data; }
    void SetData(Data data) { m_data = std::move(data); }
    virtual CSize GetSize() const { return m_size; }
    void SetSize(CSize size) { m_size = size; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // A label heads the items after it across the gallery's whole width and
    // cannot be picked.
    virtual bool IsLabel() const { return false; }

    // Draws the item into its cell; the kit's own item is its caption on
    // one line.
    virtual void Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const;

private:
    int m_id = 0;
    std::wstring m_caption;
    std::wstring m_tooltip;
    std::wstring m_description;
    int m_imageId = 0;
    Data m_data;
    CSize m_size{};
    bool m_enabled = true;
};
