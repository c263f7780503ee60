#pragma once
#include "platform/core/StyleBase.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Settings;

// The process-wide set of named styles, by id. Each style is kept in a
// file of its own, named by its GUID ("<GUID>.v4style"), in the installed
// styles folder and in the user's; the user's copy of a style wins. UI
// thread only.
class StylesContainer {
public:
    using UndoPoint = std::map<int, std::shared_ptr<StyleBase>>;

    static constexpr wchar_t kFileExtension[] = L".v4style";
    static constexpr wchar_t kFileRoot[] = L"Style";
    // A style file that does not read is renamed to "<file>.broken".
    static constexpr wchar_t kBrokenEnding[] = L".broken";

    static StylesContainer& Instance();

    // A new id (and a GUID when the style has none) for a style not yet held.
    int AddStyle(const std::shared_ptr<StyleBase>& style);
    bool RemoveStyle(const std::shared_ptr<StyleBase>& style);
    // Installed styles come back at every start, so only the user's go.
    bool CanRemoveStyle(int id) const;
    // True when another style of `style`'s kind has the name (SameName),
    // or the name is the reserved one.
    bool CheckIfNameExists(const std::wstring& name, const std::shared_ptr<StyleBase>& style,
                           const std::wstring& reservedName) const;
    // Whether two style names are one: without regard to case or to the
    // blanks around them, which a gallery's caption does not show.
    static bool SameName(std::wstring_view a, std::wstring_view b);
    // By id, of `type` (null: any type).
    std::shared_ptr<StyleBase> FindStyle(int id, StyleType type = nullptr) const;
    // The id of the style with that GUID, or of that name; 0 for none.
    int FindStyle(const std::wstring& guidOrName) const;
    std::wstring GetStyleGuid(int id) const;
    std::vector<std::shared_ptr<StyleBase>> GetAllStyles() const;
    std::vector<std::shared_ptr<StyleBase>> GetAllStylesOfKind(StyleType type) const;

    // Records copies of `style` and of its related styles; an entry
    // recorded earlier is kept, so the point holds the first state.
    void CreateUndoPoint(const std::shared_ptr<StyleBase>& style, UndoPoint& point) const;
    // Puts the recorded state, names included, back into the same objects.
    void RestoreFromUndoPoint(const UndoPoint& point, const std::shared_ptr<StyleBase>& style) const;

    // Every named related style of every style becomes an own copy.
    void MakeAllRelatedStylesAsOwn();
    // The own styles take the settings of the named styles they stand for,
    // so a saved style keeps its look when a related style's file is gone.
    void CopyRelatedStylesToOwn();

    // Reads every style file of `folder`. A file that does not read is
    // renamed aside and told (`setAside` gets its new path); a file of a
    // type no library registered is left alone (`unknownKind` gets its path
    // and the type's name), for a library loaded later may know it. False
    // when the folder cannot be listed.
    bool LoadStyles(const std::wstring& folder, bool installed, std::vector<std::wstring>* setAside = nullptr,
                    std::vector<std::pair<std::wstring, std::wstring>>* unknownKind = nullptr);
    // Writes every style that is not an unchanged installed one as a whole
    // set: the new files go to a folder beside `folder` ("<folder>.new"),
    // which takes the old folder's place once it is complete. With `clean`
    // the files of styles removed since are not carried over. A failed save
    // leaves the old files whole; an interrupted one is completed or dropped
    // by the next load or save (CompleteInterruptedSave).
    bool SaveStyles(const std::wstring& folder, bool clean);
    // The steps of a save, in order, as the step hook sees them.
    enum class SaveStep { Staged, Written, Marked, OldMovedAside, NewInPlace };
    // Called before each step; false fails the save there. Tests stop a save
    // at each step to check what the next start finds; empty in the program.
    static void SetSaveStepHook(std::function<bool(SaveStep)> hook);
    // Finishes or drops a save of `folder` that stopped half-way: a complete
    // new set takes the old one's place, an incomplete one is removed, so the
    // folder holds the old or the new styles, never a mix.
    static void CompleteInterruptedSave(const std::wstring& folder);
    // The styles of the earlier single-file form ("Styles" node, one child
    // per style).
    void Unserialize(const Settings& node);
    // Empties the container (at exit).
    void Release();

private:
    StylesContainer() = default;
    // The recorded state, its name included, into `target`.
    static void Restore(StyleBase& target, const StyleBase& recorded);

    struct Entry {
        std::shared_ptr<StyleBase> style;
        bool installed = false;
        // The stored form read from the installed file.
        std::shared_ptr<Settings> installedForm;
    };

    void AddReadStyle(const std::shared_ptr<StyleBase>& style, int storedId, bool installed,
                      std::shared_ptr<Settings> form);
    static std::shared_ptr<Settings> StoredForm(const StyleBase& style);
    static std::wstring FileNameFor(const StyleBase& style);

    std::map<int, Entry> m_styles;
    // Style files of the user's folder that this run read or wrote.
    std::set<std::wstring> m_knownFiles;
};
