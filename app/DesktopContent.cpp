/*
 * Holds a map from folder-relative paths to the kind of claim the desktop has on them, and uses it
 * to split a desktop's old folder into its own entries and foreign ones. The map is built from the
 * desktop and panel files, from a plain list of entries, or from text that ToText wrote earlier.
 * When a save replaces the folder, CarryOthers has to run before RemoveOwn: it moves the foreign
 * entries out, and RemoveOwn deletes a folder only once nothing foreign is left in it. Both walk
 * the disk and look up what they find, so a claimed path that is not there does no harm.
 */
#include "app/DesktopContent.h"

#include "app/KeptPanelWindows.h"
#include "app/OwnedFolder.h"
#include "platform/core/PanelStateReader.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <cwchar>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kSource = L"Valmoro 4";
constexpr std::string_view kHeader = "content\n";
constexpr const wchar_t* kDesktopExtension = L".v4s";

std::wstring Join(const std::wstring& relative, const std::wstring& name)
{
    return relative.empty() ? name : relative + L'/' + name;
}

fs::path Under(const std::wstring& folder, const std::wstring& relative)
{
    return relative.empty() ? OPath::ToFsPath(folder) : OPath::ToFsPath(folder) / OPath::ToFsPath(relative);
}

// The entries of `folder`, read before any of them is moved or deleted.
std::vector<fs::path> EntriesOf(const fs::path& folder)
{
    std::vector<fs::path> entries;
    std::error_code ec;
    // A folder that is missing or cannot be read sets ec at once and yields an empty list; an
    // error midway ends the loop with the entries read so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    return entries;
}

// The old folder is the desktop's own and on its way out: its entries must
// move or go even where the user made it read-only.
void MakeWritable(const fs::path& folder)
{
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
}

// `stem` with " (2)", " (3)"... added until each of its names (the stem
// with one of `endings`) is free in `folder`.
std::wstring FreeStem(const fs::path& folder, const std::wstring& stem, const std::vector<std::wstring>& endings)
{
    // A candidate counts as free only when none of its endings is taken, so a file and its folder
    // get the same number. symlink_status makes a dangling link count as taken too.
    const auto free = [&](const std::wstring& candidate) {
        std::error_code ec;
        for (const std::wstring& ending : endings) {
            if (fs::exists(fs::symlink_status(folder / OPath::ToFsPath(candidate + ending), ec)))
                return false;
        }
        return true;
    };
    std::wstring candidate = stem;
    // With "notatki.txt" taken, the stem "notatki" with the ending ".txt" fails as it is, then
    // "notatki (2).txt" is tried, then "notatki (3).txt".
    for (int number = 2; !free(candidate); ++number)
        candidate = stem + L" (" + std::to_wstring(number) + L")";
    return candidate;
}

// Whether both are regular files with the same bytes.
bool SameFile(const fs::path& one, const fs::path& other)
{
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(one, ec)) || !fs::is_regular_file(fs::symlink_status(other, ec)))
        return false;
    std::string first;
    std::string second;
    return OFiles::ReadFile(OPath::FromFsPath(one), first) && OFiles::ReadFile(OPath::FromFsPath(other), second) &&
           first == second;
}

} // namespace

DesktopContent DesktopContent::OfDesktop(const std::wstring& desktopPath)
{
    DesktopContent content;
    // The marker counts as the desktop's own file, otherwise CarryOthers would move it along and
    // RemoveOwn could not empty the folder.
    content.m_paths[OwnedFolder::kMarkerName] = Kind::File;
    const std::wstring folder = OwnedFolder::FolderOf(desktopPath);
    const std::optional<std::vector<std::wstring>> listed = OwnedFolder::PanelNames(desktopPath);
    // An empty list from a file that reads is taken as it is; the folder is searched for panels
    // only when there is no list at all.
    for (const std::wstring& panel : listed ? *listed : OwnedFolder::PanelsInFolder(folder))
        content.AddPanel(folder, panel);
    return content;
}

DesktopContent DesktopContent::OfEntries(const std::set<std::wstring>& entries)
{
    DesktopContent content;
    content.m_paths[OwnedFolder::kMarkerName] = Kind::File;
    for (const std::wstring& entry : entries)
        content.m_paths[entry] = Kind::Whole;
    return content;
}

void DesktopContent::AddPanel(const std::wstring& folder, const std::wstring& panelName)
{
    // Panel "Ekran 1" claims "Ekran 1.v4s", the folder "Ekran 1" and the marker inside that
    // folder.
    m_paths[panelName + L".v4s"] = Kind::File;
    m_paths[panelName] = Kind::Folder;
    m_paths[Join(panelName, OwnedFolder::kMarkerName)] = Kind::File;
    const std::wstring panelFolder = OPath::Combine(folder, panelName);
    std::set<KeptPanelWindows::WindowKey> windows;
    PanelStateReader reader(panelFolder + L".v4s");
    if (reader.IsLoaded()) {
        while (reader.Iterate())
            windows.emplace(reader.GetModuleName(), reader.GetWindowName());
    } else {
        // A panel file that does not read: a start opens the windows of its
        // folder, and the next save writes them again.
        for (const KeptPanelWindows::WindowKey& window : KeptPanelWindows::WindowsInFolder(panelFolder))
            windows.insert(window);
    }
    for (const auto& [module, window] : windows) {
        // The names come out of a file's contents. One that does not fit as a single path
        // component is skipped, so it cannot lead the lookup outside the panel's folder.
        if (!OPath::IsSafePathComponent(module) || !OPath::IsSafePathComponent(window))
            continue;
        const std::wstring moduleFolder = Join(panelName, module);
        // Claimed before its files are looked for, so that the walks descend into it even when no
        // window file in it matches.
        m_paths[moduleFolder] = Kind::Folder;
        // A window's files are named after it, whatever the module's
        // extension.
        for (const fs::path& entry : EntriesOf(Under(folder, moduleFolder))) {
            const std::wstring name = OPath::FromFsPath(entry.filename());
            std::error_code ec;
            // For window "W1", both "W1.v4sCH" and "W1.txt" match, since only the name without its
            // extension is compared. The files are those on disk now: one written later is not
            // claimed.
            if (fs::is_regular_file(fs::symlink_status(entry, ec)) && OPath::IsSafePathComponent(name) &&
                OPath::GetFileNameWithoutExtension(name) == window)
                m_paths[Join(moduleFolder, name)] = Kind::File;
        }
    }
}

std::set<std::wstring> DesktopContent::Entries() const
{
    std::set<std::wstring> entries;
    for (const auto& [path, kind] : m_paths) {
        if (path.find(L'/') == std::wstring::npos)
            entries.insert(path);
    }
    return entries;
}

std::string DesktopContent::ToText() const
{
    std::string text(kHeader);
    for (const auto& [path, kind] : m_paths) {
        // One letter per kind, which FromText maps back: a file "Ekran 1.v4s" becomes F, a tab,
        // the name and a newline.
        text += kind == Kind::File ? 'F' : kind == Kind::Folder ? 'D' : 'W';
        text += '\t' + TextHelper::ToUtf8(path) + '\n';
    }
    return text;
}

std::optional<DesktopContent> DesktopContent::FromText(std::string_view text)
{
    if (!text.starts_with(kHeader))
        return std::nullopt;
    text.remove_prefix(kHeader.size());
    DesktopContent content;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // The shortest line is a letter, a tab and one character of path, which puts the newline
        // at index 3. Testing end first also keeps text[1] within the text.
        if (end == std::string_view::npos || end < 3 || text[1] != '\t')
            return std::nullopt;
        std::wstring path;
        if (!TextHelper::TryFromUtf8(text.substr(2, end - 2), path))
            return std::nullopt;
        switch (text[0]) {
        case 'F': content.m_paths[path] = Kind::File; break;
        case 'D': content.m_paths[path] = Kind::Folder; break;
        case 'W': content.m_paths[path] = Kind::Whole; break;
        // An unknown letter rejects the whole text: a list with gaps would make the desktop's own
        // files look foreign.
        default: return std::nullopt;
        }
        text.remove_prefix(end + 1);
    }
    return content;
}

std::optional<DesktopContent::Kind> DesktopContent::KindOf(const std::wstring& relative) const
{
    const auto found = m_paths.find(relative);
    return found == m_paths.end() ? std::nullopt : std::optional<Kind>(found->second);
}

void DesktopContent::CarryOthers(const std::wstring& oldFolder, const std::wstring& newFolder,
                                 std::vector<Kept>& kept) const
{
    CarryFrom(L"", oldFolder, newFolder, kept);
}

void DesktopContent::CarryFrom(const std::wstring& relative, const std::wstring& oldFolder,
                               const std::wstring& newFolder, std::vector<Kept>& kept) const
{
    MakeWritable(Under(oldFolder, relative));
    std::set<std::wstring> others;
    for (const fs::path& entry : EntriesOf(Under(oldFolder, relative))) {
        const std::wstring name = OPath::FromFsPath(entry.filename());
        const std::wstring path = Join(relative, name);
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(entry, ec);
        const std::optional<Kind> kind = KindOf(path);
        // Only a claimed folder that is still a real folder is entered. A claimed file that is
        // still a regular file, or a Whole entry, stays for RemoveOwn. Anything else is carried,
        // including a folder or link that now stands under a claimed file's name.
        if (kind == Kind::Folder && fs::is_directory(status))
            CarryFrom(path, oldFolder, newFolder, kept);
        else if (!(kind == Kind::File && fs::is_regular_file(status)) && kind != Kind::Whole)
            others.insert(name);
    }
    // Not the desktop's: each stays in the desktop's folder, where it was.
    // A desktop saved there and its folder keep one name between them.
    while (!others.empty()) {
        // Each pass erases at least the name it took, even when its move fails, so the loop ends.
        const std::wstring name = *others.begin();
        // A window file no entry named is written again by the panel that
        // kept it: the same bytes in the same place need no second copy.
        if (SameFile(Under(oldFolder, Join(relative, name)), Under(newFolder, Join(relative, name)))) {
            std::error_code ec;
            fs::remove(Under(oldFolder, Join(relative, name)), ec);
            others.erase(name);
            continue;
        }
        const bool isFile = name.ends_with(kDesktopExtension) && name.size() > std::wcslen(kDesktopExtension);
        const std::wstring pairStem = isFile ? name.substr(0, name.size() - std::wcslen(kDesktopExtension)) : name;
        // With "Inny" and "Inny.v4s" both waiting, they move as one pair; if either name is taken
        // in the new folder, they become "Inny (2)" and "Inny (2).v4s".
        const bool pair = others.contains(isFile ? pairStem : pairStem + kDesktopExtension);
        const std::wstring extension = OPath::GetExtension(name);
        const std::wstring stem = pair ? pairStem : name.substr(0, name.size() - extension.size());
        const std::vector<std::wstring> endings =
            pair ? std::vector<std::wstring>{L"", kDesktopExtension} : std::vector<std::wstring>{extension};
        const fs::path target = Under(newFolder, relative);
        std::error_code ec;
        fs::create_directories(target, ec);
        // rename replaces an existing file without asking, so a free name is chosen beforehand.
        const std::wstring free = FreeStem(target, stem, endings);
        for (const std::wstring& ending : endings) {
            others.erase(stem + ending);
            const fs::path to = target / OPath::ToFsPath(free + ending);
            fs::rename(Under(oldFolder, Join(relative, stem + ending)), to, ec);
            // What could not be moved stays in the old folder, where RemoveOwn finds it unclaimed
            // and leaves the folder standing.
            if (ec)
                Log::WriteError(L"Nie udało się przenieść " + Join(relative, stem + ending) + L" do " +
                                    OPath::FromFsPath(to) + L": " + TextHelper::FromUtf8(ec.message()),
                                kSource, L"DesktopContent::CarryOthers", __LINE__);
            else if (free != stem)
                kept.push_back({Join(relative, stem + ending), Join(relative, free + ending)});
        }
    }
}

bool DesktopContent::RemoveOwn(const std::wstring& oldFolder) const
{
    return RemoveFrom(L"", oldFolder);
}

bool DesktopContent::RemoveFrom(const std::wstring& relative, const std::wstring& oldFolder) const
{
    const fs::path folder = Under(oldFolder, relative);
    MakeWritable(folder);
    bool emptied = true;
    for (const fs::path& entry : EntriesOf(folder)) {
        const std::wstring path = Join(relative, OPath::FromFsPath(entry.filename()));
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(entry, ec);
        const std::optional<Kind> kind = KindOf(path);
        // The removal stands before && so that it runs even after an earlier entry failed; the
        // other way round, the first failure would stop all later ones.
        if (kind == Kind::File && fs::is_regular_file(status))
            emptied = fs::remove(entry, ec) && emptied;
        else if (kind == Kind::Whole)
            emptied = OwnedFolder::RemoveTree(OPath::FromFsPath(entry)) && emptied;
        else if (kind == Kind::Folder && fs::is_directory(status))
            emptied = RemoveFrom(path, oldFolder) && emptied;
        else
            emptied = false;
    }
    std::error_code ec;
    // An inner folder that keeps something reports false, which keeps each folder around it as
    // well.
    return emptied && fs::remove(folder, ec);
}
