#pragma once
#include "platform/kit/GalleryItem.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/indicators/ETAPointers.h"
#include "ribbon/ControlGalleryEx.h"

#include <variant>

// The gallery of technical-analysis indicators: an item's data is its
// indicator kind, and a pick draws that indicator with its default
// parameters on the active chart. Dragging onto a chart waits for the
// drawing tools.
class PointersControlGallery : public ControlGalleryEx {
public:
    void OnExecute() override
    {
        const GalleryItem* item = GetItems() ? GetItems()->GetItem(GetSelectedItem()) : nullptr;
        if (const int* kind = item ? std::get_if<int>(&item->GetData()) : nullptr;
            kind && *kind >= 0 && *kind < kTAPointersCount)
            ActiveObjectsContainer::AddPointer(*kind);
        ControlGalleryEx::OnExecute();
    }
};
