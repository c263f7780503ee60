#pragma once
#include "commands/MoreTableOptionsPopupManager.h"

// The drop-down of a drawing's "Więcej opcji". Stand-in until the option
// popups arrive: a note that keeps the button working as a popup.
class MoreFormationOptionsPopupManager : public MoreTableOptionsPopupManager {
public:
    MoreFormationOptionsPopupManager()
        : MoreTableOptionsPopupManager(L"Kolory linii formacji\nustawisz przyciskami obok.")
    {
    }
};
