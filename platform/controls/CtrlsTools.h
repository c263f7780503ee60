#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Helpers shared by the controls.
class CtrlsTools {
public:
    enum WindowTextStatus { WindowTextAcceptable = 0, WindowTextNotAcceptable = 1 };

    struct WindowTextCheck {
        int statusId = WindowTextAcceptable;
        std::wstring statusText;   // why the text is refused, for the user; empty when acceptable
    };

    // Bytes kept free for what a saved name still gets: the file ending
    // (".v4s") and the " (n)" that keeps tab captions unique.
    static constexpr std::size_t kReservedNameBytes = 16;

    // Whether the user may give a window (a panel tab) this name. The name
    // becomes a file name when the desktop is saved, so it is checked by the
    // same rule as OPath::IsSafePathComponent, with room for the ending.
    static WindowTextCheck IsAppropriateWindowText(std::wstring_view text);
};
