#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A dialog template as resources/dialogs/<id>.dlg gives it. Sizes are
// dialog units of the dialog's font; styles are names (WS_TABSTOP,
// BS_DEFPUSHBUTTON, ...), turned into flags by the window layer.
struct DialogControlTemplate {
    std::string className; // "button", "edit", "static", "combobox", "listbox", "scrollbar" or a registered class
    std::uint32_t id = 0;  // 0xFFFFFFFF for "-1" (IDC_STATIC)
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::wstring text;
    std::vector<std::string> styles;
};

struct DialogTemplate {
    std::wstring caption;
    int cx = 0;
    int cy = 0;
    int fontPoints = 8;
    std::wstring fontFace = L"MS Shell Dlg";
    std::vector<std::string> styles;
    std::vector<DialogControlTemplate> controls; // in tab order
};
