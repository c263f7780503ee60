#include "ribbon/ControlGalleryEx.h"

#include "platform/kit/KitNotifyCodes.h"

CSize ControlGalleryEx::CalcDynamicSize()
{
    // A query nobody answers leaves the check as it is rather than on item 0.
    if (const std::optional<LResult> current = NotifySite(kitNotifyCurrentValue))
        SetCheckedItem(static_cast<int>(*current));
    return ControlGallery::CalcDynamicSize();
}

void ControlGalleryEx::OnExecute()
{
    m_bExecuting = true;
    ControlGallery::OnExecute();
    m_bExecuting = false;
}
