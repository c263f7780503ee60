/*
 * Builds the single tab of the text field style: a group of font and colour controls, then the
 * style group with its extras.
 */
#include "styles/RibbonStyleTextFieldTabs.h"

#include "platform/core/StyleTextField.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditTextFieldStyle.h"
#include "styles/TextFieldSideBuilder.h"

bool RibbonStyleTextFieldTabs::CreateTabs()
{
    constexpr unsigned kSettingsGroup = 45;
    const StyleEditCommandIds& ids = CmdTargetEditTextFieldStyle::kIds;
    // ParametersOf supplies ids for a text group alone, so CreateTextParametersGroup is called
    // directly and no chooser group is made.
    const TextFieldSideBuilder field(
        *this, TextFieldSideBuilder::ParametersOf(CmdTargetEditTextFieldStyle::kParameters, kSettingsGroup), {});
    ValmoroTab* tab = AddTab(33084);
    if (!tab || !field.CreateTextParametersGroup(tab, field.IdentityMap()))
        return false;
    if (!AddStyleGroupControls(AddGroup(tab, ids.styleGroup), ids, StyleTextField::Type, GalleryVariant::Plain,
                               Extras::Always))
        return false;
    UseStylePreviews(tab);
    RegisterTab(tab);
    return true;
}
