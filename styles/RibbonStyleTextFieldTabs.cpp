#include "styles/RibbonStyleTextFieldTabs.h"

#include "platform/core/StyleTextField.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditTextFieldStyle.h"

bool RibbonStyleTextFieldTabs::CreateTabs()
{
    static constexpr unsigned kTabs[] = {33084};
    for (unsigned id : kTabs) {
        ValmoroTab* tab = AddTab(id);
        if (!tab)
            return false;
        if (id == 33084) {
            if (!AddStyleGroupControls(AddGroup(tab, 33085), CmdTargetEditTextFieldStyle::kIds, StyleTextField::Type, GalleryVariant::Plain, Extras::Always))
                return false;
        }
        RegisterTab(tab);
    }
    return true;
}
