#pragma once
#include "platform/util/Geometry.h"

#include <string>

class Wnd;

// The small self-closing popups in which the UI thread shows information,
// warnings and errors. AppMediator shows them through MessagePopupManager;
// tests put their own in its place with AppMediator::SetMessagePopupManager.
// UI thread only.
class IMessagePopupManager {
public:
    virtual ~IMessagePopupManager() = default;

    // Shows a popup with its bottom-right corner at `anchor` (screen
    // coordinates) over `parent` (may be null).
    virtual void ShowPopup(Wnd* parent, CPoint anchor, const std::wstring& caption, const std::wstring& text) = 0;
    // Closes every open popup.
    virtual void CloseAll() = 0;
};
