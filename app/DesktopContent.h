#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What a saved desktop wrote into its folder, as paths relative to that
// folder ("Ekran 1.v4s", "Ekran 1/Wykresy/W1.v4sCH"): the marker, the panel
// files it lists, their folders, the module folders they list and the files
// of the windows listed there. Anything else in the folder (another desktop
// saved into it, a user's file) is not the desktop's: a save of the desktop
// replaces only its own files and carries the rest over.
class DesktopContent {
public:
    // A move made to keep something that was not the desktop's.
    struct Kept {
        std::wstring from;
        std::wstring to;
    };

    // Of a desktop file; when the file is missing or does not read, of the
    // panel files its folder holds (as a start reads them back).
    static DesktopContent OfDesktop(const std::wstring& desktopPath);
    // Only entries directly in the folder, each folder among them with all
    // it holds (desktops whose panels the program does not read back).
    static DesktopContent OfEntries(const std::set<std::wstring>& entries);

    // The names directly in the folder that are the desktop's.
    std::set<std::wstring> Entries() const;

    // One line per path; FromText reads it back, nothing when `text` is not
    // such a list.
    std::string ToText() const;
    static std::optional<DesktopContent> FromText(std::string_view text);

    // Moves everything in `oldFolder` that is not the desktop's to the same
    // place in `newFolder`; what meets a name taken there goes under a free
    // name ("notatki (2).txt"), added to `kept`. Symbolic links are moved,
    // never followed.
    void CarryOthers(const std::wstring& oldFolder, const std::wstring& newFolder, std::vector<Kept>& kept) const;
    // Deletes the desktop's own files and folders in `oldFolder`, then the
    // folder when nothing else is left; true when it is gone.
    bool RemoveOwn(const std::wstring& oldFolder) const;

private:
    // A file the desktop wrote; a folder that holds such files; an entry
    // that is the desktop's with everything in it.
    enum class Kind { File, Folder, Whole };

    void AddPanel(const std::wstring& folder, const std::wstring& panelName);
    void CarryFrom(const std::wstring& relative, const std::wstring& oldFolder, const std::wstring& newFolder,
                   std::vector<Kept>& kept) const;
    bool RemoveFrom(const std::wstring& relative, const std::wstring& oldFolder) const;
    std::optional<Kind> KindOf(const std::wstring& relative) const;

    std::map<std::wstring, Kind> m_paths;
};
