/*
 * Asks the application mediator for a theme colour afresh on each call, keeping nothing between.
 */
#include "ribbon/KitColor.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"

COLORREF KitColor(int index)
{
    const IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? static_cast<COLORREF>(mediator->GetThemeColor(index)) : RGB(0, 0, 0);
}
