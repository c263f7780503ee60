#pragma once
#include "platform/util/Geometry.h"

#include <string>

class Wnd;

// The small self-closing popups in which the UI thread shows information,
// warnings and errors. The window layer implements it and installs it with
// AppMediator::SetMessagePopupManager; until then nothing is shown. UI thread
// only.
class IMessagePopupManager {
public:
    virtual ~IMessagePopupManager() = default;

    // Shows a popup with its bottom-right corner at `anchor` (screen
    // coordinates) over `parent` (may be null).
    virtual void ShowPopup(Wnd* parent, CPoint anchor, const std::wstring& caption, const std::wstring& text) = 0;
    // Closes every open popup.
    virtual void CloseAll() = 0;
};
