/*
 * Judges whether a folder beside a desktop or panel file may be saved into or deleted, by
 * comparing its direct entries with the names that file lists. The test for deletion wants every
 * entry accounted for, while the test for saving is content with the marker. The lists come from
 * reading the desktop or panel file, so they have to be fetched while that file still describes
 * the folder.
 */
#include "app/OwnedFolder.h"

#include "platform/core/PanelStateReader.h"
#include "platform/core/SessionStateReader.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/SettingsIterator.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Whether `path` is missing (nothing to refuse), else whether it is a real
// folder (not a link to one) that holds nothing but the marker, when
// `markerListed`, and the listed entries.
bool HoldsOnlyListed(const fs::path& path, const std::set<std::wstring>& listedEntries, bool markerListed)
{
    // The status of a link itself, not of its target: a link that leads nowhere counts as present
    // and is refused below.
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec)))
        return true;
    if (!fs::is_directory(path, ec) || fs::is_symlink(path, ec))
        return false;
    // Only the top level is compared. With A and A.v4s listed, a folder holding A and notes.txt
    // fails, whatever lies inside A.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        const std::wstring name = OPath::FromFsPath(it->path().filename());
        if (!listedEntries.contains(name) && !(markerListed && name == OwnedFolder::kMarkerName))
            return false;
    }
    // A folder that could not be read to its end is refused, since an unlisted entry may have gone
    // unseen.
    return !ec;
}

// A desktop file has a desktop's root, in either layout; a panel file, or
// one that does not read, has not.
bool IsDesktopFile(const std::wstring& path)
{
    Settings tree;
    std::wstring error;
    return SettingsFile::Read(tree, path, L"LastSession", error) || SettingsFile::Read(tree, path, L"Desktop", error);
}

} // namespace

bool OwnedFolder::IsOwned(const std::wstring& folder, const std::set<std::wstring>& listedEntries)
{
    return HoldsOnlyListed(OPath::ToFsPath(folder), listedEntries, true);
}

bool OwnedFolder::IsProgramFolder(const std::wstring& folder, const std::set<std::wstring>& listedEntries)
{
    const fs::path path = OPath::ToFsPath(folder);
    std::error_code ec;
    if (fs::is_directory(path, ec) && !fs::is_symlink(path, ec) && fs::is_regular_file(path / OPath::ToFsPath(kMarkerName), ec))
        return true;
    // An entry of the marker's name can get here without being a regular file, for instance as a
    // folder, so it is not let through as the marker.
    return HoldsOnlyListed(path, listedEntries, false);
}

bool OwnedFolder::Recreate(const std::wstring& folder, const std::set<std::wstring>& listedEntries,
                           std::wstring& error)
{
    // A missing folder counts as owned and removing nothing is no error, so a first creation
    // passes here as well.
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
    // The order matters: RemoveTree asks nothing about ownership and deletes whatever it is given.
    return IsOwned(folder, listedEntries) && RemoveTree(folder);
}

bool OwnedFolder::RemoveTree(const std::wstring& path)
{
    const fs::path target = OPath::ToFsPath(path);
    std::error_code ec;
    fs::remove_all(target, ec);
    if (!ec)
        return true;
    constexpr fs::perms kOwner = fs::perms::owner_all;
    ec.clear();
    // The top folder needs its rights first, or the walk below could not read it. A link is left
    // alone, because the change would reach its target.
    if (fs::is_directory(fs::symlink_status(target, ec)))
        fs::permissions(target, kOwner, fs::perm_options::add, ec);
    // Rights are added to a folder when the walk arrives at it, before the next increment opens
    // it, so nested read-only folders can be entered too.
    for (fs::recursive_directory_iterator it(target, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), kOwner, fs::perm_options::add, ignored);
    }
    // Errors of the walk do not count; the second removal alone decides the result.
    ec.clear();
    fs::remove_all(target, ec);
    if (ec)
        Log::WriteError(L"Nie udało się usunąć " + path + L": " + TextHelper::FromUtf8(ec.message()), L"Valmoro 4",
                        L"OwnedFolder::RemoveTree", __LINE__);
    return !ec;
}

std::wstring OwnedFolder::FolderOf(const std::wstring& filePath)
{
    return OPath::Combine(OPath::GetFolder(filePath), OPath::GetFileNameWithoutExtension(filePath));
}

std::set<std::wstring> OwnedFolder::DesktopEntries(const std::wstring& desktopPath)
{
    std::set<std::wstring> entries;
    // A panel named A gives A.v4s and A. A file that does not read gives an empty set, with which
    // IsOwned accepts a folder only if it is missing, empty or holds just the marker.
    for (const std::wstring& name : PanelNames(desktopPath).value_or(std::vector<std::wstring>{})) {
        entries.insert(name + L".v4s");
        entries.insert(name);
    }
    return entries;
}

std::optional<std::vector<std::wstring>> OwnedFolder::PanelNames(const std::wstring& desktopPath)
{
    SessionStateReader reader;
    if (!OFiles::FileExists(desktopPath) || !reader.Load(desktopPath))
        return std::nullopt;
    std::vector<std::wstring> names;
    Settings& desktop = reader.GetDesktopNode();
    // An empty list, unlike nullopt, says that the file was read but names no panels.
    if (!desktop.IsValid())
        return names;
    SettingsIterator it = desktop.IteratorUnnamed();
    while (it.Iterate()) {
        const std::wstring name(it.Current()[L"PanelName"]);
        // A name refused here stays off the list, so entries bearing it make the folder count as
        // not owned.
        if (OPath::IsSafePathComponent(name, L".v4s"))
            names.push_back(name);
    }
    return names;
}

std::vector<std::wstring> OwnedFolder::PanelsInFolder(const std::wstring& folder)
{
    std::set<std::wstring> names;
    std::error_code ec;
    for (fs::directory_iterator it(OPath::ToFsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::wstring name = OPath::FromFsPath(it->path().filename());
        if (!it->is_regular_file(ec) || OPath::GetExtension(name) != L".v4s")
            continue;
        if (!IsDesktopFile(OPath::FromFsPath(it->path())))
            names.insert(OPath::GetFileNameWithoutExtension(name));
    }
    return {names.begin(), names.end()};
}

std::set<std::wstring> OwnedFolder::PanelEntries(const std::wstring& panelPath)
{
    std::set<std::wstring> entries;
    PanelStateReader reader(panelPath);
    // Several windows of one module give one entry, as the set drops repeats.
    while (reader.IsLoaded() && reader.Iterate()) {
        const std::wstring module = reader.GetModuleName();
        if (OPath::IsSafePathComponent(module))
            entries.insert(module);
    }
    return entries;
}
