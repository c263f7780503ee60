#pragma once
#include <string>

class IGenericModule;

// What the application themes need of the program: the central object's
// edition and modules, the display styles, the global settings and the
// main frame's side of a skin change.
class IApplicationThemeHost {
public:
    virtual ~IApplicationThemeHost() = default;

    virtual int GetEditionCode() const = 0;
    // The id of the display style of that name; 0 when there is none.
    virtual int FindStyleId(const std::wstring& styleName) const = 0;
    // Null when no module of that name is loaded.
    virtual IGenericModule* FindModuleByName(const std::wstring& name) const = 0;
    // Stores the theme's name as "ApplicationStyle" and saves the settings.
    virtual void StoreApplicationStyle(const std::wstring& themeName) = 0;
    // The frame's side of a skin change; nothing while there is no frame.
    virtual void ApplySkin(const std::wstring& skin, const std::wstring& resourceIni, const std::wstring& skinIni) = 0;
};
