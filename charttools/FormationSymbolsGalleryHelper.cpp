/*
 * Fills a gallery with the pictures of the symbol container and sizes it as a single row. Each
 * usable symbol becomes a SymbolItem that borrows its picture and draws it framed and centred. The
 * current symbol is checked last, once the items are in place.
 */
#include "charttools/FormationSymbolsGalleryHelper.h"

#include "platform/kit/ControlGalleryItems.h"
#include "platform/modules/chart/FormationSymbolsContainer.h"
#include "platform/ui/Graphics.h"
#include "ribbon/BitmapGalleryItem.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/GalleryHelpersCommon.h"

#include <algorithm>

namespace {

// One symbol: its picture at its own size, centred in the item. The
// picture stays the container's.
class SymbolItem : public BitmapGalleryItem {
public:
    // The empty deleter makes the shared pointer non-owning, so the container must outlive the
    // items. The picture must not be null, as its size is read at once.
    explicit SymbolItem(const Image* picture)
        : BitmapGalleryItem(std::shared_ptr<const Image>(picture, [](const Image*) {}), L"")
    {
        // Leaves two pixels on each side: a picture 40 wide asks for 44, and a small one is raised
        // to kMinItemSide.
        SetSize({std::max(picture->GetWidth() + 4, FormationSymbolsGalleryHelper::kMinItemSide),
                 std::max(picture->GetHeight() + 4, FormationSymbolsGalleryHelper::kMinItemSide)});
    }

    void Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const override
    {
        const CRect frame{cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1};
        graphics.DrawRectangle(frame, Pen{Pen::Solid, selected || checked ? 2 : 1,
                                          selected || checked ? RGB(242, 148, 54) : RGB(200, 204, 210)});
        const Image& picture = *GetImage();
        // For a cell from 10 to 50 and a picture 16 wide, the left edge is 30 - 8 = 22.
        graphics.DrawImage(picture, CPoint{(cell.left + cell.right) / 2 - picture.GetWidth() / 2,
                                           (cell.top + cell.bottom) / 2 - picture.GetHeight() / 2});
    }
};

}   // namespace

void FormationSymbolsGalleryHelper::FillItems(DynamicGallery& gallery)
{
    ClearGallery(gallery);
    CSize size{};
    for (auto symbol = GetFormationSymbolsContainerInstance()->Begin(); symbol.IsNotEnd(); symbol.Next()) {
        if (!symbol.Value() || symbol.Value()->IsNull())
            continue;
        auto item = std::make_unique<SymbolItem>(symbol.Value());
        // The id is the container's key, not a position, so skipped symbols do not shift the ids
        // of later ones.
        item->SetID(symbol.Key());
        // Read before the item is moved into the gallery.
        const CSize itemSize = item->GetSize();
        gallery.GetItems()->AddItem(std::move(item));
        // Widths add up and the tallest item sets the height: 24×24 and 30×28 give 54×28.
        size.cy = std::max(size.cy, itemSize.cy);
        size.cx += itemSize.cx;
    }
    gallery.ShowScrollBar(false);
    gallery.SetSize(size);
    gallery.SetCheckedItem(GetFormationSymbolsContainerInstance()->CurrentSymbolId());
}
