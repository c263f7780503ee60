#pragma once
#include "platform/kit/GalleryItem.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "charttools/DropSourceGallery.h"

#include <memory>
#include <string>
#include <variant>

// The gallery of user indicators: an item's data is the script's alias
// ("folder/name"), and a pick draws that script on the active chart unless
// it is disabled or gone since the gallery was filled, or the press was
// dragged away.
class UDIControlGallery : public DropSourceGallery {
public:
    void OnExecute() override
    {
        const GalleryItem* item = TakePickedItem();
        if (const auto* alias = item && item->IsEnabled() ? std::get_if<std::wstring>(&item->GetData()) : nullptr)
            ActiveObjectsContainer::AddUserIndicator(*alias);
        ControlGalleryEx::OnExecute();
    }
};

// Refills the gallery with the drawable user indicators of the formula
// language, by alias.
void FillUDIGallery(UDIControlGallery& gallery);

// The user-formula gallery, kept by the central object so that the formula
// language can refill it.
struct UDIGalleryRefresher {
    UDIControlGallery* gallery = nullptr;
};
