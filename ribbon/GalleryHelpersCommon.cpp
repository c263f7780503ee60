/*
 * Gives gallery helpers a checked module window and an emptied gallery to fill.
 */
#include "ribbon/GalleryHelpersCommon.h"

#include "platform/core/ModuleWndBase.h"
#include "platform/ui/Wnd.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/IGalleryHelpersHost.h"

Wnd* LiveModuleWindow(const IGalleryHelpersHost& host)
{
    ModuleWndBase* module = host.GetActiveModuleWnd();
    Wnd* window = module ? module->GetWnd() : nullptr;
    return window && Wnd::IsWindow(window->GetSafeHwnd()) ? window : nullptr;
}

void ClearGallery(DynamicGallery& gallery)
{
    // An existing collection is reused; otherwise one is made under the gallery's id, so callers
    // can add items straight away.
    if (gallery.GetItems())
        gallery.GetItems()->RemoveAll();
    else
        gallery.SetItems(std::make_shared<ControlGalleryItems>(gallery.GetID()));
    gallery.ShowScrollBar(false);
    gallery.SetSize({0, 0});
}
