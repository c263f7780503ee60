#pragma once
#include "platform/kit/RibbonSystemPopupBar.h"

// A page of the application menu: shown beside the menu when the pointer
// rests on the item that owns it.
class RibbonSystemPopupBarPage : public RibbonSystemPopupBar {
public:
    // How the page lays out its items.
    enum class ItemsLayout {
        Plain,
        // One item a row, its caption in bold over its description.
        CaptionOverDescription,
    };

    ItemsLayout GetItemsLayout() const { return m_layout; }
    void SetItemsLayout(ItemsLayout layout) { m_layout = layout; }

protected:
    bool ShowsDescriptions() const override { return m_layout == ItemsLayout::CaptionOverDescription; }

private:
    ItemsLayout m_layout = ItemsLayout::Plain;
};
