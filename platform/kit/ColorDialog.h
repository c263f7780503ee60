#pragma once
#include "platform/ui/Color.h"

#include <functional>
#include <optional>

class Wnd;

// The kit's modal colour dialog. The window layer installs the dialog it
// shows; without one every run is cancelled. UI thread only.
class ColorDialog {
public:
    // Shows the dialog starting at `initial` over `parent` (null: the
    // application's main window); the chosen colour, or nothing on cancel.
    using Runner = std::function<std::optional<COLORREF>(COLORREF initial, Wnd* parent)>;

    ColorDialog(COLORREF newColor, COLORREF currentColor, Wnd* parent);

    // True when the user chose a colour (OK).
    bool DoModal();
    COLORREF GetColor() const { return m_color; }
    COLORREF GetCurrentColor() const { return m_current; }

    static void SetRunner(Runner runner);

private:
    COLORREF m_color;
    COLORREF m_current;
    Wnd* m_parent;
};
