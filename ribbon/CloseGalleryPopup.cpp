#include "ribbon/CloseGalleryPopup.h"

#include "platform/kit/PopupBar.h"

void CloseGalleryPopup(Control* control)
{
    PopupBar* popup = control ? PopupBar::OfControl(control) : nullptr;
    if (!popup)
        return;
    while (popup->GetParentPopup())
        popup = popup->GetParentPopup();
    popup->ClosePopup();
}
