#pragma once
#include "platform/kit/RibbonSystemPopupBar.h"

// A page of the application menu: shown beside the menu when the pointer
// rests on the item that owns it.
class RibbonSystemPopupBarPage : public RibbonSystemPopupBar {};
