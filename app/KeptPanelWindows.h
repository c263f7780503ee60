#pragma once
#include "platform/core/PanelStateReaderImpl_Ver0.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Settings;

// The windows of a panel file that did not open (their module is not
// loaded, their file does not load): their entries and the bytes of their
// files, kept while the panel lives, so that every save of the panel writes
// them back. A save writes the desktop anew and removes the files of its
// last save it does not write again; without this it would remove the file
// of every window the program could not show.
class KeptPanelWindows {
public:
    // A module and window name pair of a panel.
    using WindowKey = std::pair<std::wstring, std::wstring>;

    // Keeps the entry and the files of a window: the files of `moduleFolder`
    // named in `fileNames` (the window's name and an extension each). False
    // when none of them reads (nothing to keep).
    bool Keep(const std::wstring& moduleFolder, const std::wstring& moduleName, const std::wstring& windowName,
              const std::optional<SavedWindowPlacement>& placement, const std::vector<std::wstring>& fileNames);
    // Keeps the entry alone: the window's files are not known (its module,
    // which names their extension, is not loaded) and stay where they are.
    void KeepEntry(const std::wstring& moduleName, const std::wstring& windowName,
                   const std::optional<SavedWindowPlacement>& placement);
    // Writes the kept files under `panelFolder` and adds their entries after
    // those in `panel`. `taken` holds the windows saved already: a kept one
    // of the same name is written under the name with a number added.
    void Save(const std::wstring& panelFolder, Settings& panel, std::set<WindowKey> taken) const;
    std::size_t Count() const { return m_windows.size(); }
    // The kept windows, as the user knows them: "name" (module), by commas.
    std::wstring Describe() const;

    // Adds a window's entry to the panel file's `panel`: its module and
    // name, and where it stood when it had a place.
    static void AddEntry(Settings& panel, const std::wstring& moduleName, const std::wstring& windowName,
                         const std::optional<SavedWindowPlacement>& placement);

private:
    struct Window {
        std::wstring moduleName;
        std::wstring windowName;
        std::optional<SavedWindowPlacement> placement;
        // Each file's extension and bytes.
        std::vector<std::pair<std::wstring, std::string>> files;
    };
    std::vector<Window> m_windows;
};
