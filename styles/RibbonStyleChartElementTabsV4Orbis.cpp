/*
 * Cuts the preview-type pictures out of one strip and shows the same item list in two galleries:
 * the one on the ribbon and the one made on request for its drop-down. CreatePreviewTypeGallery
 * has to run first, because it fills m_items; until then OnCreateControl turns requests down.
 */
#include "styles/RibbonStyleChartElementTabsV4Orbis.h"

#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlCreateRequest.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryView.h"
#include "platform/kit/ImageManager.h"
#include "platform/kit/MenuBarLoader.h"
#include "platform/kit/PopupBar.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/res/ResourceManager.h"
#include "ribbon/BitmapGalleryItem.h"
#include "ribbon/ControlGalleryEx.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "styles/CmdTargetEditChartElementStyle.h"

namespace {

// Strip 403: the four chart types, 64 x 48 pixels each.
constexpr int kPreviewTypeStrip = 403;
constexpr CSize kImageSize{64, 48};
constexpr unsigned kFirstTypeString = 33362;
constexpr int kNamedTypes = 4;
// The width of a vertical scroll bar, as the kit draws it.
constexpr int kVerticalScrollBarWidth = 17;

} // namespace

bool RibbonStyleChartElementTabsV4Orbis::CreateStyleGroup(RibbonGroup* group)
{
    return AddStyleGroupControls(group, CmdTargetEditChartElementStyle::kIds, StyleChartElement::Type);
}

void RibbonStyleChartElementTabsV4Orbis::FillPreviewTypeItems()
{
    // Without command bars the list is made directly, so the gallery can be filled either way.
    CommandBars* bars = GetRibbonsFactory()->GetCommandBars();
    m_items = bars ? bars->CreateItems(kPreviewTypeGallery)
                   : std::make_shared<ControlGalleryItems>(kPreviewTypeGallery);
    m_items->SetItemSize(kItemSize);
    const Image strip = ImageManager::LoadPng(kPreviewTypeStrip);
    // The strip's size sets the number of items: 256 x 48 gives 256 / 64 = 4. A leftover narrower
    // than 64 is dropped, and a strip lower than 48 gives no items.
    const int count = strip.GetHeight() >= kImageSize.cy ? strip.GetWidth() / kImageSize.cx : 0;
    for (int i = 0; i < count; ++i) {
        auto image = std::make_shared<const Image>(strip.StripImage(i, kImageSize.cx));
        auto item = std::make_unique<BitmapGalleryItem>(std::move(image), L"");
        // The ID is the zero-based place in the strip; the same index picks the tooltip, from
        // 33362 for 0 to 33365 for 3.
        item->SetID(i);
        // The cell has no room for the caption's strip: the picture shows, the caption is the tooltip.
        item->SetSize(kItemSize);
        // The limit matters if the strip grows: index 4 would reach 33366, which is already the id
        // of the tab's preview-type group.
        if (i < kNamedTypes)
            SetGalleryItemToolTip(item.get(), ResourceManager::Instance().LoadString(kFirstTypeString + static_cast<unsigned>(i)));
        m_items->AddItem(std::move(item));
    }
}

bool RibbonStyleChartElementTabsV4Orbis::CreatePreviewTypeGallery(RibbonGroup* group)
{
    RibbonsFactory* factory = GetRibbonsFactory();
    if (!group || !factory)
        return false;
    // Must come before the sizes below, which are worked out from the item count.
    FillPreviewTypeItems();
    auto* gallery = dynamic_cast<ControlGalleryEx*>(
        AddGroupControlObject(group, std::make_unique<ControlGalleryEx>(), kPreviewTypeGallery));
    if (!gallery)
        return false;
    gallery->SetResizable(true, true);
    gallery->SetItemsMargin(0, 1, 0, 1);
    gallery->SetItems(m_items);
    // For four items this is 80 * 4 + 17 = 337 wide and 56 + 2 = 58 high.
    gallery->SetSize(CSize{kItemSize.cx * m_items->GetItemCount() + kVerticalScrollBarWidth, kItemSize.cy + 2});
    // On the ribbon, the four types in one row beside the group's scroll column.
    gallery->SetWidth(kItemSize.cx * m_items->GetItemCount() + GalleryView::kButtonsWidth);
    auto dropDown = std::make_unique<PopupBar>();
    dropDown->SetCommandBars(factory->GetCommandBars());
    // Kept because ownership moves to the gallery on the next line, while the bar is still to be
    // filled from the menu.
    PopupBar* bar = dropDown.get();
    gallery->SetCommandBar(std::move(dropDown));
    const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(kPreviewTypeMenu);
    // A menu that is missing or does not start with a popup leaves the bar unfilled; the gallery
    // is still registered and the method succeeds.
    if (menu && !menu->empty() && menu->front().kind == MenuItem::Kind::Popup)
        MenuBarLoader::Fill(*bar, menu->front().items);
    factory->RegisterGallery(kPreviewTypeGallery, gallery);
    return true;
}

bool RibbonStyleChartElementTabsV4Orbis::OnCreateControl(ControlCreateRequest& request)
{
    // Other ids are refused with the request left untouched.
    if (request.id != kPreviewTypeGallery || !m_items)
        return false;
    auto gallery = std::make_unique<ControlGallery>();
    gallery->SetResizable(true, true);
    // Two pixels wider than the ribbon gallery's size, 339 for four items, and exactly one item
    // high.
    gallery->SetSize(CSize{kItemSize.cx * m_items->GetItemCount() + kVerticalScrollBarWidth + 2, kItemSize.cy});
    gallery->SetItems(m_items);
    request.control = std::move(gallery);
    return true;
}
