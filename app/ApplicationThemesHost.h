#pragma once
#include "ribbon/ApplicationThemes.h"
#include "ribbon/IApplicationThemeHost.h"

#include <string>

class PulpitFrame;

// The program's side of the application themes: the list the application
// object loads at start, the central object's edition, modules and global
// settings, and the main frame, which takes the skin of a theme once it
// exists. UI thread only.
class ApplicationThemesHost : public IApplicationThemeHost {
public:
    ApplicationThemesHost();
    ApplicationThemesHost(const ApplicationThemesHost&) = delete;
    ApplicationThemesHost& operator=(const ApplicationThemesHost&) = delete;

    ApplicationThemes& GetThemes() { return m_themes; }
    // The frame that skins follow; null while there is none.
    void SetFrame(PulpitFrame* frame) { m_frame = frame; }

    // IApplicationThemeHost
    int GetEditionCode() const override;
    int FindStyleId(const std::wstring& styleName) const override;
    IGenericModule* FindModuleByName(const std::wstring& name) const override;
    void StoreApplicationStyle(const std::wstring& themeName) override;
    void ApplySkin(const std::wstring& skin, const std::wstring& resourceIni, const std::wstring& skinIni) override;

private:
    ApplicationThemes m_themes;
    PulpitFrame* m_frame = nullptr;
};
