#include "ribbon/CloseGalleryPopup.h"

#include "platform/kit/PopupBar.h"

void CloseGalleryPopup(Control* control)
{
    // A gallery in a group drops its own popup; one in a popup sits in it.
    PopupBar* popup = PopupBar::OfControl(control);
    if (!popup)
        popup = PopupBar::Holding(control);
    if (!popup)
        return;
    while (popup->GetParentPopup())
        popup = popup->GetParentPopup();
    popup->ClosePopup();
}
