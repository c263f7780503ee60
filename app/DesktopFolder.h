#pragma once
#include "app/DesktopSave.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class IGenericModule;

// The folder beside a desktop file: "X.v4s" keeps its screens in "X", one
// panel file "caption.v4s" each, with the panel's folder holding a folder
// per module and a file per window. What in it is the desktop's own is
// decided by its record (DesktopRecord); this names what a desktop's files
// list there.
class DesktopFolder {
public:
    static constexpr const wchar_t* kPanelExtension = L".v4s";
    using ModuleFinder = std::function<IGenericModule*(const std::wstring& name)>;

    // The folder beside a desktop or panel file: its path without extension.
    static std::wstring FolderOf(const std::wstring& filePath);
    // The panel names a desktop file lists (names fit for a path only);
    // nothing when the file is missing or does not read.
    static std::optional<std::vector<std::wstring>> PanelNames(const std::wstring& desktopPath);
    // The screens of a desktop whose file does not read: those whose panel
    // files its record names; in a folder an older version saved (no
    // record), every panel file there. A desktop saved into the folder is no
    // screen.
    static std::vector<std::wstring> Panels(const std::wstring& folder);
    // What the files of a desktop saved by an older version name in its
    // folder: the panel files the desktop lists (or, when it does not read,
    // those of the folder) with their folders, and the window files each
    // panel file lists with their module folders. A window file's name ends
    // in its module's extension: a window of a module `findModule` does not
    // know names no file.
    static DesktopSave::Adopted OlderVersionFiles(const std::wstring& desktopPath, const ModuleFinder& findModule);
};
