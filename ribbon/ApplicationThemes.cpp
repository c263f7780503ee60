/*
 * Builds the theme list from a folder's files and applies the chosen theme through the host.
 * LoadAll sorts the files, loads them, moves one edition's own themes to the front and then
 * numbers the result. Both ways of selecting end in Select, which records the theme and applies
 * it. The current theme is a plain pointer to an object the list owns, so it holds only while that
 * theme stays listed.
 */
#include "ribbon/ApplicationThemes.h"

#include "platform/util/OPath.h"
#include "ribbon/IApplicationThemeHost.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// The edition whose own themes ("DXQ" in the name) come first.
constexpr int kDxqEdition = 10;

// Listing order: case-insensitive, '_' before letters and digits.
std::wstring SortKey(const std::wstring& name)
{
    std::wstring key;
    // Unchanged, '_' would sort after the digits. ApplicationTheme::Load drops leading underscores
    // from the name, so in a file name they affect the place in the list but not the name.
    for (wchar_t c : name)
        key += c == L'_' ? L'\x01' : static_cast<wchar_t>(std::towlower(c));
    return key;
}

std::vector<std::wstring> ListThemeFiles(const std::wstring& folder)
{
    std::vector<std::wstring> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(OPath::ToFsPath(folder), error)) {
        const std::wstring path = OPath::FromFsPath(entry.path());
        if (entry.is_regular_file(error) && OPath::GetExtension(path) == ApplicationThemes::kExtension)
            files.push_back(path);
    }
    // A directory is read in no specified order, so the sort is what makes the theme indices
    // repeatable.
    std::sort(files.begin(), files.end(), [](const std::wstring& a, const std::wstring& b) {
        return SortKey(OPath::GetFileName(a)) < SortKey(OPath::GetFileName(b));
    });
    return files;
}

} // namespace

std::wstring ApplicationThemes::GetStyleFolder()
{
    return OPath::Combine(OPath::GetProgramFolder(), L"Style");
}

bool ApplicationThemes::LoadAll()
{
    return LoadAll(GetStyleFolder());
}

bool ApplicationThemes::LoadAll(const std::wstring& folder)
{
    for (const std::wstring& path : ListThemeFiles(folder)) {
        auto theme = std::make_shared<ApplicationTheme>();
        // A file that does not load is skipped and the others still count.
        if (theme->Load(path, m_host))
            m_themes.push_back(std::move(theme));
    }
    if (m_host.GetEditionCode() == kDxqEdition) {
        // Stable, so each group keeps its name order: A, DXQ1, B, DXQ2 becomes DXQ1, DXQ2, A, B.
        std::stable_partition(m_themes.begin(), m_themes.end(), [](const auto& theme) {
            return theme->GetName().find(L"DXQ") != std::wstring::npos;
        });
    }
    // Numbered only after the regrouping, so that a theme's order equals its index for GetAt.
    int order = 0;
    for (const auto& theme : m_themes)
        theme->SetOrder(order++);
    return !m_themes.empty();
}

const ApplicationTheme* ApplicationThemes::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_themes[static_cast<std::size_t>(index)].get() : nullptr;
}

bool ApplicationThemes::SelectByIndex(int index)
{
    const ApplicationTheme* theme = GetAt(index);
    if (!theme)
        return false;
    Select(*theme);
    return true;
}

void ApplicationThemes::SelectByName(const std::wstring& name)
{
    auto named = [this](const std::wstring& wanted) -> const ApplicationTheme* {
        for (const auto& theme : m_themes) {
            if (theme->GetName() == wanted)
                return theme.get();
        }
        return nullptr;
    };
    const ApplicationTheme* theme = named(name);
    if (!theme)
        theme = named(kFallbackTheme);
    if (!theme)
        theme = GetAt(0);
    // With an empty list nothing is applied and the current theme stays as it was.
    if (theme)
        Select(*theme);
}

void ApplicationThemes::Select(const ApplicationTheme& theme)
{
    // Set before applying, so code that runs during Apply already gets the new theme from
    // GetCurrent.
    m_pCurrent = &theme;
    theme.Apply(m_host);
}
