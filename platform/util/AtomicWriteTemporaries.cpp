/*
 * Names the temporary files of atomic writes, recognises them by that name alone and clears
 * leftovers from a folder tree. The name test must accept whatever the pattern can produce, so the
 * two have to change together.
 */
#include "platform/util/AtomicWriteTemporaries.h"

#include "platform/util/OPath.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string AtomicWriteTemporaries::NamePattern(const std::string& fileName)
{
    return "." + fileName + ".XXXXXX";
}

bool AtomicWriteTemporaries::IsTemporaryName(std::string_view fileName)
{
    // The shortest match is ".a.ABCDEF": nine characters, with the second dot at index 9 - 6 - 1 =
    // 2.
    constexpr std::size_t kRandom = 6;
    // ".", at least one character of the name, ".", the random part.
    if (fileName.size() < kRandom + 3 || fileName.front() != '.' || fileName[fileName.size() - kRandom - 1] != '.')
        return false;
    for (const char c : fileName.substr(fileName.size() - kRandom))
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::vector<std::wstring> AtomicWriteTemporaries::RemoveStale(const std::wstring& folder,
                                                              const std::wstring& skippedFolderMark, bool intoSubfolders)
{
    const fs::path mark = OPath::ToFsPath(skippedFolderMark);
    std::vector<std::wstring> removed;
    std::error_code ec;
    fs::recursive_directory_iterator it(OPath::ToFsPath(folder), fs::directory_options::skip_permission_denied, ec);
    // A folder that cannot be opened sets `ec` and yields an empty list. An error while walking
    // ends the scan, and the paths removed so far are still answered.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code typeError;
        // The mark is looked for in subfolders only, so a mark in `folder` itself does not stop
        // the scan. An empty mark skips no subfolder.
        if (entry.is_directory(typeError) && !entry.is_symlink(typeError) &&
            (!intoSubfolders || (!mark.empty() && fs::is_regular_file(entry.path() / mark, typeError)))) {
            it.disable_recursion_pending();
            continue;
        }
        if (!entry.is_regular_file(typeError) || entry.is_symlink(typeError) ||
            !IsTemporaryName(entry.path().filename().string()))
            continue;
        std::error_code removeError;
        // A file that cannot be removed is left out of the answer and the scan goes on.
        if (fs::remove(entry.path(), removeError))
            removed.push_back(OPath::FromFsPath(entry.path()));
    }
    return removed;
}
