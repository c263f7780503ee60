#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

// Folders the program writes beside desktop and panel files. The program's
// folder carries the marker file (folders of older versions had none and
// hold nothing but what their file lists); a user may still have put a file
// or another desktop into it, so a folder is deleted whole only when it
// holds nothing but what its file lists.
class OwnedFolder {
public:
    static constexpr const wchar_t* kMarkerName = L".valmoro-folder";

    // Whether `folder` may be deleted whole: everything in it is the marker
    // or listed. True when it does not exist.
    static bool IsOwned(const std::wstring& folder, const std::set<std::wstring>& listedEntries);
    // Whether `folder` is one the program wrote (the marker, or nothing but
    // listed entries), so that a desktop may be saved into it. True when it
    // does not exist.
    static bool IsProgramFolder(const std::wstring& folder, const std::set<std::wstring>& listedEntries);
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
    // The panel names a desktop file lists (names fit for a path only);
    // nothing when the file is missing or does not read.
    static std::optional<std::vector<std::wstring>> PanelNames(const std::wstring& desktopPath);
    // The panels a desktop's folder holds, for a desktop file that does not
    // read: every panel file there. A desktop saved into the folder is no
    // panel.
    static std::vector<std::wstring> PanelsInFolder(const std::wstring& folder);
    // Deletes what the program wrote, also where the user made folders in it
    // read-only; true when it is gone.
    static bool RemoveTree(const std::wstring& path);
    // The module folders a panel file lists.
    static std::set<std::wstring> PanelEntries(const std::wstring& panelPath);
};
