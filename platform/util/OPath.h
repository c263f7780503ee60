#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The folders of the program and of its user, and path helpers.
//
// Application data: $XDG_DATA_HOME (or ~/.local/share); the product's folder in
// it is named after the product ("Valmoro 4 ORBIS" unless the factory says
// otherwise). Configuration: $XDG_CONFIG_HOME (or ~/.config). Documents: the
// XDG documents folder from ~/.config/user-dirs.dirs, else ~/Documents. The
// program folder is the folder of the running executable.
class OPath {
public:
    static std::wstring GetAppDataFolder();
    static std::wstring GetConfigFolder();
    static std::wstring GetDocumentsFolder();
    static std::wstring GetProgramFolder();

    // Set once at start, before other threads run.
    static const std::wstring& GetProductName();
    static void SetProductName(const std::wstring& name);
    // The product's folder inside the application-data folder; created when
    // `create` is set.
    static std::wstring GetProductAppDataFolder(bool create = true);

    // Points the user folders (data, config, documents) at sub-folders of
    // `root`; an empty root restores the real ones. Every test that writes
    // files uses this.
    static void SetTestRoot(const std::wstring& root);
    // Points the program folder elsewhere (tests of InstallSettings and
    // plug-in folders); empty restores the executable's folder.
    static void SetProgramFolderOverride(const std::wstring& folder);

    static std::wstring Combine(const std::wstring& a, const std::wstring& b);
    static std::wstring GetFileName(const std::wstring& path);
    static std::wstring GetFileNameWithoutExtension(const std::wstring& path);
    static std::wstring GetExtension(const std::wstring& path);   // with the dot
    static std::wstring GetFolder(const std::wstring& path);
    static std::wstring MakeAbsolute(const std::wstring& path);

    static std::filesystem::path ToFsPath(const std::wstring& path);
    static std::wstring FromFsPath(const std::filesystem::path& path);

    // The one rule for names that become a single file or folder name (panel
    // and window names read from files, names the user types): refuses empty
    // names, names of only blanks or dots, separators, control characters and
    // names whose UTF-8 form with `extension` exceeds 255 bytes. It never
    // rewrites a name.
    static bool IsSafePathComponent(std::wstring_view name, std::wstring_view extension = {});

    // Why IsSafePathComponent refuses a name, for messages to the user.
    enum class PathComponentFault {
        None,
        Empty,
        OnlyBlanksOrDots,
        Separator,          // '/' or '\\'
        ControlCharacter,   // C0, DEL or C1
        InvalidCharacter,   // surrogate or above U+10FFFF
        TooLong,            // UTF-8 of name and extension above 255 bytes
    };
    static constexpr std::size_t kMaxComponentBytes = 255;
    static PathComponentFault CheckPathComponent(std::wstring_view name, std::wstring_view extension = {});
};
