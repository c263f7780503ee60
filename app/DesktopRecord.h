#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What a desktop's saves wrote into its folder, kept in one hidden file of
// that folder: every file, as a path relative to the folder with a digest
// of its content, and every folder made for them. A file there is the
// desktop's own only when the record names that path and the file still
// holds the recorded content; nothing is the desktop's by the shape of its
// name. While a save is under way the record also names the hidden staging
// folder the save writes into, and once the new desktop is complete there,
// the record is the journal that puts it in place (DesktopSave).
class DesktopRecord {
public:
    // The file's name in the desktop's folder; older versions left an empty
    // file of this name there as the program's mark.
    static constexpr const wchar_t* kFileName = L".valmoro-folder";

    // Paths relative to the desktop's folder, with "/" between names.
    using Files = std::map<std::wstring, std::string>;

    // The desktop's files (path, digest) and folders; once committed, those
    // of the new desktop.
    Files files;
    std::set<std::wstring> folders;
    // The staging folder of a save under way, directly in the desktop's
    // folder; empty when no save is.
    std::wstring staging;
    // Committed: the staging folder holds the whole new desktop (the file
    // named `stagedDesktop`, with its folder), to be moved into place; the
    // old desktop's files and folders are named to be removed where the new
    // one has them no more.
    bool committed = false;
    std::wstring stagedDesktop;
    Files oldFiles;
    std::set<std::wstring> oldFolders;

    // The record in `folder`; nothing when there is none, or the file there
    // is no record (the empty mark of an older version).
    static std::optional<DesktopRecord> Read(const std::wstring& folder);
    // Replaces the record in `folder` at once (a temporary file renamed over it).
    bool Write(const std::wstring& folder) const;
    std::string ToText() const;
    // Nothing when `text` is not a whole record, or names a path outside the folder.
    static std::optional<DesktopRecord> FromText(std::string_view text);

    // Whether the file at `relative` in `folder` is a regular file whose
    // content `recorded` names for that path.
    static bool HoldsRecorded(const std::wstring& folder, const std::wstring& relative, const Files& recorded);
    // The record's window files of a panel (files in the module folders of
    // the panel's folder): module name and file name.
    std::vector<std::pair<std::wstring, std::wstring>> WindowFilesOf(const std::wstring& panel) const;
    // The panels whose files the record names (files directly in the
    // folder ending in `panelExtension`), in name order.
    std::vector<std::wstring> Panels(const std::wstring& panelExtension) const;

    // Whether `relative` is a path of names fit for a file, inside the folder.
    static bool IsInsidePath(std::wstring_view relative);
};
