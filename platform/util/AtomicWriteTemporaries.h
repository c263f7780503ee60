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
    // in `folder` and, `intoSubfolders`, its subfolders; links are not
    // followed. A subfolder holding a file named `skippedFolderMark` is not
    // entered: a desktop's folder holds the user's files beside the
    // desktop's, and its saves name their own temporaries. Only while no
    // other process of the program runs, or its writes would lose their
    // files. Answers the paths removed.
    static std::vector<std::wstring> RemoveStale(const std::wstring& folder, const std::wstring& skippedFolderMark = {},
                                                 bool intoSubfolders = true);
};
