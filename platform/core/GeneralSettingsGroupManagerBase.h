#pragma once
#include <memory>
#include <string>

class GeneralSettingsGroupBase;
class Settings;

// One settings group: a tree of typed settings nodes kept in a pair of files
// (the factory defaults beside the program and the user's current values),
// shown and edited by the options dialog, saved as a whole.
class GeneralSettingsGroupManagerBase {
public:
    // Kinds of group: an own entry of the options dialog, or pages of the
    // shared entry "Narzędzia"; any other value is not shown.
    static constexpr int kOwnEntryGroup = 0;
    static constexpr int kSharedEntryGroup = 1;

    GeneralSettingsGroupManagerBase() = default;
    virtual ~GeneralSettingsGroupManagerBase() = default;
    GeneralSettingsGroupManagerBase(const GeneralSettingsGroupManagerBase&) = delete;
    GeneralSettingsGroupManagerBase& operator=(const GeneralSettingsGroupManagerBase&) = delete;

    // Fills `group` with the parameters, read from the current file
    // (`fromCurrent`) or from the factory defaults.
    virtual void CreateGroup(GeneralSettingsGroupBase& group, bool fromCurrent) = 0;
    // What a group refuses to save: the text for the user, naming the field,
    // and the field's node (null: the group as a whole), where the options
    // dialog puts the keyboard.
    struct Refusal {
        std::wstring text;
        const Settings* field = nullptr;
    };
    // Before a save: tidies what the user typed into `node` (surrounding
    // blanks) and answers what cannot work; an empty text when the node may
    // be saved. The options dialog saves nothing while a group refuses.
    virtual Refusal CheckGroup(Settings& /*node*/) const { return {}; }
    // Stores the group's node as the current file (folders made when
    // missing). Groups extend it to apply the new values.
    virtual bool SaveGroup(const Settings& node);
    virtual int GetGroupKind() const = 0;
    // The key of the group in the application's registry of groups.
    virtual unsigned GetGroupNumber() const = 0;
    // The current file (`current`) or the factory defaults file.
    virtual std::wstring GetSettingsFilePath(bool current) const = 0;
    // The name of the root node in both files.
    virtual std::wstring GetRootName() const = 0;
    // The factory defaults; an empty tree when they cannot be read.
    virtual std::shared_ptr<Settings> LoadFabricSettingsNode() const;

    // A single setting given by number; the program's groups keep no such
    // settings and take none.
    virtual void SetSetting(int /*setting*/, int /*value*/) {}

    // The current values; the factory defaults when there is no current
    // file. A current file that exists but does not load is logged and kept
    // aside as "<name>.broken" before the defaults are answered, so the next
    // save cannot lose it.
    std::shared_ptr<Settings> LoadCurrentSettingsNode() const;

    // <user's product folder>/<product>/<current file> or
    // <program folder>/InstallSettings/<product>/<defaults file>; empty for a
    // product name that is not a safe folder name.
    static std::wstring GenerateSettingsFilePath(const std::wstring& productName, bool current,
                                                 const std::wstring& currentFileName,
                                                 const std::wstring& fabricFileName);
};
