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

// The regular files directly in `folder`, by name.
std::vector<std::wstring> FilesIn(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    std::error_code ec;
    for (fs::directory_iterator it(OPath::ToFsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && !it->is_symlink(ec))
            names.push_back(OPath::FromFsPath(it->path().filename()));
    }
    return names;
}

} // namespace

bool KeptPanelWindows::Keep(const std::wstring& moduleFolder, const std::wstring& moduleName,
                            const std::wstring& windowName, const std::optional<SavedWindowPlacement>& placement)
{
    Window window{moduleName, windowName, placement, {}};
    for (const std::wstring& name : FilesIn(moduleFolder)) {
        if (OPath::GetFileNameWithoutExtension(name) != windowName)
            continue;
        std::string bytes;
        const std::wstring path = OPath::Combine(moduleFolder, name);
        if (!OFiles::ReadFile(path, bytes, Markup::kMaxDocumentBytes)) {
            Log::WriteError(L"Nie udało się zachować pliku okna " + path, kSource, L"KeptPanelWindows::Keep",
                            __LINE__);
            continue;
        }
        window.files.emplace_back(OPath::GetExtension(name), std::move(bytes));
    }
    if (window.files.empty())
        return false;
    m_windows.push_back(std::move(window));
    return true;
}

void KeptPanelWindows::Save(const std::wstring& panelFolder, Settings& panel, std::set<WindowKey> taken) const
{
    for (const Window& window : m_windows) {
        std::wstring name = window.windowName;
        for (int number = 2; taken.contains({window.moduleName, name}); ++number)
            name = window.windowName + L" (" + std::to_wstring(number) + L")";
        taken.insert({window.moduleName, name});
        const std::wstring moduleFolder = OPath::Combine(panelFolder, window.moduleName);
        bool written = OFiles::CreateFolders(moduleFolder);
        for (const auto& [extension, bytes] : window.files)
            written = written && OFiles::WriteFileAtomic(OPath::Combine(moduleFolder, name + extension), bytes);
        if (!written) {
            Log::WriteError(L"Nie udało się zapisać zachowanego okna " + window.windowName + L" modułu " +
                                window.moduleName,
                            kSource, L"KeptPanelWindows::Save", __LINE__);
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
    if (placement) {
        entry[L"WindowRect"] = placement->rect;
        entry[L"Maximized"] = placement->maximized;
        entry[L"Minimized"] = placement->minimized;
    }
}

std::vector<KeptPanelWindows::WindowKey> KeptPanelWindows::WindowsInFolder(const std::wstring& panelFolder)
{
    std::set<WindowKey> windows;
    std::error_code ec;
    for (fs::directory_iterator it(OPath::ToFsPath(panelFolder), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_directory(ec) || it->is_symlink(ec))
            continue;
        const std::wstring moduleName = OPath::FromFsPath(it->path().filename());
        for (const std::wstring& file : FilesIn(OPath::FromFsPath(it->path())))
            windows.emplace(moduleName, OPath::GetFileNameWithoutExtension(file));
    }
    return {windows.begin(), windows.end()};
}
