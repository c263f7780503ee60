#pragma once
#include "platform/ui/Color.h"

#include <string>

// The look a quote table has where nothing of its own was set: the font and
// the colours of odd and even rows, of rises and falls, and of a changed
// cell's flash. The table style sits on these values.
struct TableDisplayDefaults {
    std::wstring fontFace = L"Tahoma";
    int fontSize = 9;
    COLORREF text = RGB(30, 30, 30);
    COLORREF textUp = RGB(0, 130, 50);
    COLORREF textDown = RGB(200, 30, 30);
    COLORREF oddBack = RGB(255, 255, 255);
    COLORREF evenBack = RGB(243, 246, 250);
    COLORREF backUp = RGB(200, 240, 205);
    COLORREF backDown = RGB(250, 205, 205);
    COLORREF gridLine = RGB(222, 226, 232);
    COLORREF cursor = RGB(0, 90, 200);
    // How long a changed cell shows its rise or fall colours.
    int flashMs = 800;

    static const TableDisplayDefaults& Get();
};
