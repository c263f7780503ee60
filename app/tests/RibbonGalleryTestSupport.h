#pragma once
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <string>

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
