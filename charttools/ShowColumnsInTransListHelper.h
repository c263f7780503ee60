#pragma once
#include "ribbon/IDynamicGalleryHelper.h"

#include <functional>

// "Pokaż kolumny" of a transaction list: its four columns, the visible ones
// ticked; the last visible column cannot be hidden. The transaction-list
// module answers through the two functions.
class ShowColumnsInTransListHelper : public IDynamicGalleryHelper {
public:
    static constexpr unsigned kGalleryId = 33037;

    struct Columns {
        std::function<bool(int column)> isVisible;
        std::function<void(int column, bool visible)> show;
    };
    explicit ShowColumnsInTransListHelper(Columns columns) : m_columns(std::move(columns)) {}

    // Fills the gallery registered under 33037, whatever it is given.
    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) override;

private:
    Columns m_columns;
};
