#include "styles/RibbonStyleTextFieldTabs.h"

#include "platform/core/StyleTextField.h"
#include "styles/CmdTargetEditTextFieldStyle.h"

bool RibbonStyleTextFieldTabs::CreateTabs()
{
    return CreateCommonTabs({{33084}, nullptr, 33085,
                             CmdTargetEditTextFieldStyle::kIds, StyleTextField::Type, GalleryVariant::Plain, Extras::Always});
}
