#pragma once
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryView.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/qt/QtTestInput.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <string>
#include <utility>

// Drops down the ribbon's popup `id` from the tab that holds it (made the
// current tab) and answers the gallery in it (of the same id unless
// `galleryId` names another), null when either is missing. A screenshot of
// the drop-down goes to `screenshot`.
inline ControlGallery* OpenRibbonGallery(QtUIHost& ui, MainFrame& frame, unsigned id, const std::string& screenshot,
                                         unsigned galleryId = 0)
{
    OffscreenUI::DrainPosted(ui);
    ui.GetLoop().RunIdle();
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    Control* popup = nullptr;
    for (int i = 0; i < ribbon.GetTabCount() && !popup; ++i) {
        RibbonTab* tab = ribbon.GetTab(i);
        if (!tab->IsVisible())
            continue;
        for (int g = 0; g < tab->GetGroupCount() && !popup; ++g)
            if (Control* control = tab->GetGroup(g)->GetControls().Find(id)) {
                ribbon.SetCurrentTab(tab);
                popup = control;
            }
    }
    OffscreenUI::DrainPosted(ui);
    ui.GetLoop().RunIdle();
    if (!popup || !ribbon.OpenPopup(popup))
        return nullptr;
    ControlGallery* gallery = frame.GetFrameBars().GetRibbonsFactory()->FindGallery(galleryId ? galleryId : id);
    ui.ProcessEvents(std::chrono::milliseconds(100));
    if (PopupBar* bar = PopupBar::OfControl(popup))
        OffscreenUI::SaveScreenshot(*bar, screenshot);
    return gallery;
}

// Where item `index` of the gallery in the open popup chain shows: the
// popup bar holding it (null when it is not shown or has no such item) and
// the middle of the item's cell there.
inline std::pair<PopupBar*, CPoint> OpenGalleryItemPlace(ControlGallery& gallery, int index)
{
    PopupBar* bar = nullptr;
    CRect place;
    for (PopupBar* open = PopupBar::GetOpenChain(); open; open = open->GetChildPopup())
        for (const ControlPlace& each : open->GetControlPlaces())
            if (each.control == &gallery) {
                bar = open;
                place = each.rect;
            }
    if (!bar || index < 0)
        return {nullptr, {}};
    const GalleryView view(gallery, place);
    if (static_cast<std::size_t>(index) >= view.GetCells().size())
        return {nullptr, {}};
    const CRect& cell = view.GetCells()[static_cast<std::size_t>(index)];
    return {bar, {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2}};
}

// The mouse moved onto item `index` of the gallery in the open popup chain,
// then a click; false when the gallery is not shown or has no such item.
inline bool ClickOpenGalleryItem(QtUIHost& ui, ControlGallery& gallery, int index)
{
    const auto [bar, middle] = OpenGalleryItemPlace(gallery, index);
    if (!bar || !QtTestInput::MoveMouseTo(*bar, middle))
        return false;
    ui.ProcessEvents(std::chrono::milliseconds(50));
    if (!QtTestInput::ClickAt(*bar, middle))
        return false;
    OffscreenUI::DrainPosted(ui);
    return true;
}
