#pragma once
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"

class Wnd;

// A module window that changed its own size asks the program to keep it
// centred while its style is edited; nothing happens for any other window.
inline void KeepCentredWhileStyleEdited(Wnd* window)
{
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->UpdateStyleEditedWindowPosition(window);
}
