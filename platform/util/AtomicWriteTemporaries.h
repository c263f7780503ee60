#pragma once
#include <string>
#include <string_view>
#include <vector>

// The temporary files of the program's atomic writes, beside the file they
// will replace: "." + the file's name + "." + six letters or digits.
class AtomicWriteTemporaries {
public:
    // The mkstemp template of `fileName`'s temporary file.
    static std::string NamePattern(const std::string& fileName);
    static bool IsTemporaryName(std::string_view fileName);
    // Removes the temporary files a write cut short (a killed process) left
    // in `folder` and its subfolders; links are not followed. With a
    // `subfolderMarker`, only subfolders holding a file of that name are
    // entered (a user's folder holds the program's folders among others).
    // Only while no other process of the program runs, or its writes would
    // lose their files. Answers the paths removed.
    static std::vector<std::wstring> RemoveStale(const std::wstring& folder, const std::wstring& subfolderMarker = {});
};
