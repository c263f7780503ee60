#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

// The colours and fonts the kit draws its bars in. A theme sets its own
// through PaintManager::SetPalette; until then the dark default holds.
struct KitPalette {
    COLORREF captionBack = RGB(0x1C, 0x1C, 0x1C);
    COLORREF captionText = RGB(0xC8, 0xC8, 0xC8);
    COLORREF tabRowBack = RGB(0x1C, 0x1C, 0x1C);
    COLORREF tabText = RGB(0xB4, 0xB4, 0xB4);
    COLORREF tabSelectedText = RGB(0xF2, 0xF2, 0xF2);
    COLORREF accent = RGB(0x2F, 0x80, 0xD0);
    COLORREF accentText = RGB(0xFF, 0xFF, 0xFF);
    COLORREF groupsBack = RGB(0x2C, 0x2C, 0x2C);
    COLORREF groupSeparator = RGB(0x44, 0x44, 0x44);
    COLORREF groupCaptionText = RGB(0x96, 0x96, 0x96);
    COLORREF controlText = RGB(0xE8, 0xE8, 0xE8);
    COLORREF controlDisabledText = RGB(0x70, 0x70, 0x70);
    COLORREF controlHotBack = RGB(0x3D, 0x3D, 0x3D);
    COLORREF controlCheckedBack = RGB(0x2B, 0x4A, 0x6A);
    COLORREF controlBorder = RGB(0x55, 0x55, 0x55);
    COLORREF fieldBack = RGB(0x1E, 0x1E, 0x1E);
    COLORREF barBack = RGB(0x26, 0x26, 0x26);
    COLORREF statusBack = RGB(0x20, 0x20, 0x20);
    COLORREF statusText = RGB(0xC8, 0xC8, 0xC8);
    COLORREF statusSeparator = RGB(0x3A, 0x3A, 0x3A);
    COLORREF progressBack = RGB(0x3A, 0x3A, 0x3A);
    COLORREF progressFill = RGB(0x2F, 0x80, 0xD0);
    // Group captions, controls, tabs and panes.
    Font font{L"MS Shell Dlg", -12};
    Font captionFont{L"MS Shell Dlg", -12};
};
