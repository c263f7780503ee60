#pragma once
#include "platform/kit/GalleryItem.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/indicators/ETAPointers.h"
#include "charttools/DropSourceGallery.h"

#include <variant>

// The gallery of technical-analysis indicators: an item's data is its
// indicator kind, and a pick draws that indicator on the active chart (with
// its default parameters, or those the user sets while the defaults are
// off); a press dragged away adds nothing.
class PointersControlGallery : public DropSourceGallery {
public:
    void OnExecute() override
    {
        const GalleryItem* item = TakePickedItem();
        const int* kind = item ? std::get_if<int>(&item->GetData()) : nullptr;
        const int picked = kind && *kind >= 0 && *kind < kTAPointersCount ? *kind : -1;
        // The popup closes first: the parameters may be asked in a dialog.
        ControlGalleryEx::OnExecute();
        if (picked >= 0)
            ActiveObjectsContainer::AddPointer(picked);
    }
};
