#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// File operations on wide paths. Every write that replaces a user's file goes
// through WriteFileAtomic.
class OFiles {
public:
    // Writes to a temporary file in the same folder (with the mode of the file
    // it replaces, or 0644), flushes it to disk and renames it over `path`.
    // On failure the old file is untouched and the temporary file removed.
    static bool WriteFileAtomic(const std::wstring& path, std::string_view bytes);
    // Reads the whole file; false when it cannot be read or is larger than
    // maxBytes.
    static bool ReadFile(const std::wstring& path, std::string& out, std::size_t maxBytes = 256u << 20);

    static bool FileExists(const std::wstring& path);
    static bool FolderExists(const std::wstring& path);
    // Creates the folder and every missing parent; true when it exists after.
    static bool CreateFolders(const std::wstring& path);
    // Copies through WriteFileAtomic, so `to` is never left half written.
    static bool CopyFileOver(const std::wstring& from, const std::wstring& to);
    // True when a file was removed; false when there was none or it failed.
    static bool DeleteFile(const std::wstring& path);
};
