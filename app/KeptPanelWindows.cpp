/*
 * Keeps windows in memory between the reading of a panel and its saves. Keep stores an entry with
 * file contents and KeepEntry an entry alone, both in m_windows. Save leaves that list unchanged,
 * so each later save can write the same windows again, under a new name where one is taken.
 */
#include "app/KeptPanelWindows.h"

#include "platform/core/Settings.h"
#include "platform/threading/Log.h"
#include "platform/util/Markup.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kSource = L"Valmoro 4";

} // namespace

bool KeptPanelWindows::Keep(const std::wstring& moduleFolder, const std::wstring& moduleName,
                            const std::wstring& windowName, const std::optional<SavedWindowPlacement>& placement,
                            const std::vector<std::wstring>& fileNames)
{
    Window window{moduleName, windowName, placement, {}};
    for (const std::wstring& name : fileNames) {
        std::string bytes;
        const std::wstring path = OPath::Combine(moduleFolder, name);
        std::error_code ec;
        // symlink_status does not follow links, so a symbolic link is passed over like a missing
        // file, without a log line.
        if (!fs::is_regular_file(fs::symlink_status(OPath::ToFsPath(path), ec)))
            continue;
        if (!OFiles::ReadFile(path, bytes, Markup::kMaxDocumentBytes)) {
            Log::WriteError(L"Nie udało się zachować pliku okna " + path, kSource, L"KeptPanelWindows::Keep",
                            __LINE__);
            continue;
        }
        // Only the part after the window's name is stored, so that Save can put another name
        // before it: for window "Notes", "Notes.dat" gives ".dat". Each file name must therefore
        // begin with the window's name; substr throws on a shorter one.
        window.files.emplace_back(name.substr(windowName.size()), std::move(bytes));
    }
    if (window.files.empty())
        return false;
    m_windows.push_back(std::move(window));
    return true;
}

void KeptPanelWindows::KeepEntry(const std::wstring& moduleName, const std::wstring& windowName,
                                 const std::optional<SavedWindowPlacement>& placement)
{
    m_windows.push_back({moduleName, windowName, placement, {}});
}

void KeptPanelWindows::Save(const std::wstring& panelFolder, Settings& panel, std::set<WindowKey> taken) const
{
    for (const Window& window : m_windows) {
        std::wstring name = window.windowName;
        // With "Notes" taken the name becomes "Notes (2)", and with that taken too, "Notes (3)".
        // Adding the result to the local set keeps two kept windows of one name apart.
        for (int number = 2; taken.contains({window.moduleName, name}); ++number)
            name = window.windowName + L" (" + std::to_wstring(number) + L")";
        taken.insert({window.moduleName, name});
        const std::wstring moduleFolder = OPath::Combine(panelFolder, window.moduleName);
        // A window without files needs no folder and counts as written, so its entry is still
        // added. After a failed write the remaining files are not tried.
        bool written = window.files.empty() || OFiles::CreateFolders(moduleFolder);
        for (const auto& [extension, bytes] : window.files)
            written = written && OFiles::WriteFileAtomic(OPath::Combine(moduleFolder, name + extension), bytes);
        if (!written) {
            Log::WriteError(L"Nie udało się zapisać zachowanego okna " + window.windowName + L" modułu " +
                                window.moduleName,
                            kSource, L"KeptPanelWindows::Save", __LINE__);
            // No entry is added for a window whose files were not all written.
            continue;
        }
        AddEntry(panel, window.moduleName, name, window.placement);
    }
}

std::wstring KeptPanelWindows::Describe() const
{
    std::wstring text;
    for (const Window& window : m_windows)
        text += (text.empty() ? L"\"" : L", \"") + window.windowName + L"\" (" + window.moduleName + L")";
    return text;
}

void KeptPanelWindows::AddEntry(Settings& panel, const std::wstring& moduleName, const std::wstring& windowName,
                                const std::optional<SavedWindowPlacement>& placement)
{
    Settings& entry = panel.AddUnnamed();
    entry[L"ModuleName"] = moduleName;
    entry[L"WindowName"] = windowName;
    // Without a placement the three keys are left out altogether.
    if (placement) {
        entry[L"WindowRect"] = placement->rect;
        entry[L"Maximized"] = placement->maximized;
        entry[L"Minimized"] = placement->minimized;
    }
}
