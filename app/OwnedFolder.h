#pragma once
#include <set>
#include <string>

// Folders the program writes beside desktop and panel files, and replaces
// wholesale on every save. A folder is only ever deleted when the program
// wrote it: it carries the marker file, or it holds nothing but the entries
// its desktop or panel file lists (folders of older versions had no marker).
class OwnedFolder {
public:
    static constexpr const wchar_t* kMarkerName = L".valmoro-folder";

    // Whether `folder` may be deleted; true when it does not exist.
    static bool IsOwned(const std::wstring& folder, const std::set<std::wstring>& listedEntries);
    // Deletes the folder when it is owned, then creates it empty with the
    // marker. False with `error` set when it is not owned (nothing deleted)
    // or cannot be made.
    static bool Recreate(const std::wstring& folder, const std::set<std::wstring>& listedEntries,
                         std::wstring& error);
    // Deletes the folder when it is owned; true when it is gone afterwards.
    static bool Remove(const std::wstring& folder, const std::set<std::wstring>& listedEntries);
    // The folder beside a desktop or panel file: its path without extension.
    static std::wstring FolderOf(const std::wstring& filePath);
    // The entries a desktop file lists in its folder: each panel's file and
    // the panel's own folder.
    static std::set<std::wstring> DesktopEntries(const std::wstring& desktopPath);
    // The module folders a panel file lists.
    static std::set<std::wstring> PanelEntries(const std::wstring& panelPath);
};
