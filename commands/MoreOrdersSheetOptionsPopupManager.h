#pragma once
#include "commands/MoreTableOptionsPopupManager.h"

// The drop-down of the orders sheet's "Więcej opcji". Stand-in until the
// option popups arrive: a note that keeps the button working as a popup.
class MoreOrdersSheetOptionsPopupManager : public MoreTableOptionsPopupManager {
public:
    MoreOrdersSheetOptionsPopupManager()
        : MoreTableOptionsPopupManager(L"Kolory i czcionki części arkusza\nustawisz na kartach arkusza.")
    {
    }
};
