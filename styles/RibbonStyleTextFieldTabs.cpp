#include "styles/RibbonStyleTextFieldTabs.h"

#include "platform/core/StyleTextField.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditTextFieldStyle.h"

bool RibbonStyleTextFieldTabs::CreateTabs()
{
    constexpr unsigned kSettingsGroup = 45;
    const StyleEditCommandIds& ids = CmdTargetEditTextFieldStyle::kIds;
    ValmoroTab* tab = AddTab(33084);
    if (!tab || !AddTextParametersGroup(tab, kSettingsGroup, CmdTargetEditTextFieldStyle::kParameters, true))
        return false;
    if (!AddStyleGroupControls(AddGroup(tab, ids.styleGroup), ids, StyleTextField::Type, GalleryVariant::Plain,
                               Extras::Always))
        return false;
    UseStylePreviews(tab);
    RegisterTab(tab);
    return true;
}
