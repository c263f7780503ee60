/*
 * Works out which screens and files a desktop has in the folder beside it. PanelNames reads them
 * from the desktop file, and Panels falls back on the folder's record or its contents when that
 * file gives no list. OlderVersionFiles joins the two and adds the window files each panel file
 * lists; its result holds names only, whether or not such files exist.
 */
#include "app/DesktopFolder.h"

#include "app/DesktopRecord.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/PanelStateReader.h"
#include "platform/core/SessionStateReader.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/SettingsIterator.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A desktop file has a desktop's root, in either layout; a panel file, or
// one that does not read, has not.
bool IsDesktopFile(const std::wstring& path)
{
    Settings tree;
    std::wstring error;
    return SettingsFile::Read(tree, path, L"LastSession", error) || SettingsFile::Read(tree, path, L"Desktop", error);
}

} // namespace

std::wstring DesktopFolder::FolderOf(const std::wstring& filePath)
{
    return OPath::Combine(OPath::GetFolder(filePath), OPath::GetFileNameWithoutExtension(filePath));
}

std::optional<std::vector<std::wstring>> DesktopFolder::PanelNames(const std::wstring& desktopPath)
{
    SessionStateReader reader;
    if (!OFiles::FileExists(desktopPath) || !reader.Load(desktopPath))
        return std::nullopt;
    std::vector<std::wstring> names;
    Settings& desktop = reader.GetDesktopNode();
    // A file that reads but has no desktop node gives an empty list, not nullopt, so
    // OlderVersionFiles does not go on to search the folder.
    if (!desktop.IsValid())
        return names;
    SettingsIterator it = desktop.IteratorUnnamed();
    while (it.Iterate()) {
        const std::wstring name(it.Current()[L"PanelName"]);
        // Checked together with the extension, since the name becomes a file name such as "Ekran
        // 1.v4s".
        if (OPath::IsSafePathComponent(name, kPanelExtension))
            names.push_back(name);
    }
    return names;
}

std::vector<std::wstring> DesktopFolder::Panels(const std::wstring& folder)
{
    // A record that reads decides alone, even when it names no panels.
    if (const std::optional<DesktopRecord> record = DesktopRecord::Read(folder))
        return record->Panels(kPanelExtension);
    std::set<std::wstring> names;
    std::error_code ec;
    for (fs::directory_iterator it(OPath::ToFsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::wstring name = OPath::FromFsPath(it->path().filename());
        if (!it->is_regular_file(ec) || OPath::GetExtension(name) != kPanelExtension)
            continue;
        // Desktop files share the panel extension, so only the contents tell them apart; a file
        // that does not read counts as a panel.
        if (!IsDesktopFile(OPath::FromFsPath(it->path())))
            names.insert(OPath::GetFileNameWithoutExtension(name));
    }
    return {names.begin(), names.end()};
}

DesktopSave::Adopted DesktopFolder::OlderVersionFiles(const std::wstring& desktopPath, const ModuleFinder& findModule)
{
    DesktopSave::Adopted adopted;
    const std::wstring folder = FolderOf(desktopPath);
    const std::optional<std::vector<std::wstring>> listed = PanelNames(desktopPath);
    for (const std::wstring& panel : listed ? *listed : Panels(folder)) {
        adopted.files.insert(panel + kPanelExtension);
        adopted.folders.insert(panel);
        PanelStateReader reader(OPath::Combine(folder, panel + kPanelExtension));
        while (reader.IsLoaded() && reader.Iterate()) {
            const std::wstring module = reader.GetModuleName();
            const std::wstring window = reader.GetWindowName();
            const IGenericModule* found = findModule ? findModule(module) : nullptr;
            // An empty findModule leaves found null, so no window is named. Testing found first
            // also guards the GetFileExtension call.
            if (!found || !OPath::IsSafePathComponent(module) ||
                !OPath::IsSafePathComponent(window, found->GetFileExtension()))
                continue;
            adopted.folders.insert(panel + L'/' + module);
            // Panel "Ekran 1", module "Wykresy", window "W1" and extension ".v4sCH" give "Ekran
            // 1/Wykresy/W1.v4sCH".
            adopted.files.insert(panel + L'/' + module + L'/' + window + found->GetFileExtension());
        }
    }
    return adopted;
}
