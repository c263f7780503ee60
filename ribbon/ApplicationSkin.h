#pragma once
#include <string>

// The seven application skins: a kit skin and its colour, named
// "<skin>;<colour>" ("Office2010;Black").
class ApplicationSkin {
public:
    static constexpr int kCount = 7;
    static constexpr unsigned kFirstCommand = 33604;   // menu 151, one command per skin

    // Any index outside 0..6 gives the name of index 0.
    static std::wstring GetApplicationSkinName(int index);
    // The index whose name equals `name` exactly; otherwise 0.
    static int GetApplicationSkinIndex(const std::wstring& name);
    // The skin of a command of menu 151; an unknown command gives 1.
    static int IndexFromCommand(unsigned commandId);
    // The Polish menu text of the skin's colour.
    static std::wstring GetMenuText(int index);

    // The process-wide current skin index: 1 until it is first set.
    static int GetCurrentIndex();
    static void SetCurrentIndex(int index);
};

class IApplicationThemeHost;

// Applies the skin of the current index through the host: the name split
// at its first ';' into skin and colour (none: both empty), the resource
// INI "<skin><colour>.ini" and the skin INI "Normal<colour>.ini".
void ApplyApplicationSkin(IApplicationThemeHost& host);
