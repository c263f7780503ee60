#include "app/OwnedFolder.h"

#include "platform/core/PanelStateReader.h"
#include "platform/core/SessionStateReader.h"
#include "platform/core/SettingsIterator.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool OwnedFolder::IsOwned(const std::wstring& folder, const std::set<std::wstring>& listedEntries)
{
    const fs::path path = OPath::ToFsPath(folder);
    std::error_code ec;
    if (!fs::exists(path, ec))
        return true;
    if (!fs::is_directory(path, ec) || fs::is_symlink(path, ec))
        return false;
    if (fs::is_regular_file(path / OPath::ToFsPath(kMarkerName), ec))
        return true;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        if (!listedEntries.contains(OPath::FromFsPath(it->path().filename())))
            return false;
    }
    return !ec;
}

bool OwnedFolder::Recreate(const std::wstring& folder, const std::set<std::wstring>& listedEntries,
                           std::wstring& error)
{
    if (!Remove(folder, listedEntries)) {
        error = L"Katalog " + folder + L" nie został utworzony przez program; nie usunięto go";
        return false;
    }
    // Only the folder itself: the one it sits in is the user's choice and
    // must exist.
    std::error_code ec;
    fs::create_directory(OPath::ToFsPath(folder), ec);
    if (ec || !OFiles::WriteFileAtomic(OPath::Combine(folder, kMarkerName), {})) {
        error = L"Nie udało się utworzyć katalogu " + folder;
        return false;
    }
    return true;
}

bool OwnedFolder::Remove(const std::wstring& folder, const std::set<std::wstring>& listedEntries)
{
    if (!IsOwned(folder, listedEntries))
        return false;
    std::error_code ec;
    fs::remove_all(OPath::ToFsPath(folder), ec);
    return !fs::exists(OPath::ToFsPath(folder), ec);
}

std::wstring OwnedFolder::FolderOf(const std::wstring& filePath)
{
    return OPath::Combine(OPath::GetFolder(filePath), OPath::GetFileNameWithoutExtension(filePath));
}

std::set<std::wstring> OwnedFolder::DesktopEntries(const std::wstring& desktopPath)
{
    std::set<std::wstring> entries;
    SessionStateReader reader;
    if (!reader.Load(desktopPath))
        return entries;
    Settings& desktop = reader.GetDesktopNode();
    if (!desktop.IsValid())
        return entries;
    SettingsIterator it = desktop.IteratorUnnamed();
    while (it.Iterate()) {
        const Settings& entry = it.Current();
        const std::wstring name(entry[L"PanelName"]);
        if (OPath::IsSafePathComponent(name, L".v4s")) {
            entries.insert(name + L".v4s");
            entries.insert(name);
        }
    }
    return entries;
}

std::set<std::wstring> OwnedFolder::PanelEntries(const std::wstring& panelPath)
{
    std::set<std::wstring> entries;
    PanelStateReader reader(panelPath);
    while (reader.IsLoaded() && reader.Iterate()) {
        const std::wstring module = reader.GetModuleName();
        if (OPath::IsSafePathComponent(module))
            entries.insert(module);
    }
    return entries;
}
