#pragma once
#include "ribbon/ApplicationTheme.h"

#include <deque>
#include <memory>
#include <string>

class IApplicationThemeHost;

// The application's themes, loaded from the "Style" folder beside the
// program, and the one in use. UI thread only.
class ApplicationThemes {
public:
    static constexpr wchar_t kExtension[] = L".v4theme";
    // The theme chosen when the settings name none of the list.
    static constexpr wchar_t kFallbackTheme[] = L"Czarny";

    explicit ApplicationThemes(IApplicationThemeHost& host) : m_host(host) {}

    // Every theme file that loads, in the folder's name order; true when
    // there is at least one.
    bool LoadAll();
    bool LoadAll(const std::wstring& folder);
    // False when the index is beyond the list.
    bool SelectByIndex(int index);
    // The theme of that name, else "Czarny", else the first; nothing when
    // the list is empty.
    void SelectByName(const std::wstring& name);

    int GetCount() const { return static_cast<int>(m_themes.size()); }
    const ApplicationTheme* GetAt(int index) const;
    // Null until a theme is selected.
    const ApplicationTheme* GetCurrent() const { return m_pCurrent; }

    // The "Style" folder beside the program.
    static std::wstring GetStyleFolder();

private:
    void Select(const ApplicationTheme& theme);

    IApplicationThemeHost& m_host;
    std::deque<std::shared_ptr<ApplicationTheme>> m_themes;
    const ApplicationTheme* m_pCurrent = nullptr;
};
