#include "platform/core/SettingsFile.h"

#include "platform/core/Settings.h"
#include "platform/util/Markup.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Why the file's bytes could not be read.
std::wstring ReadError(const std::wstring& path)
{
    std::error_code ec;
    const fs::path file = OPath::ToFsPath(path);
    if (!fs::exists(file, ec))
        return L"plik nie istnieje";
    if (fs::is_directory(file, ec))
        return L"to jest folder, a nie plik";
    if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) > Markup::kMaxDocumentBytes)
        return L"plik jest za duży (ponad " + std::to_wstring(Markup::kMaxDocumentBytes >> 20) + L" MiB)";
    return L"nie można odczytać pliku";
}

} // namespace

bool SettingsFile::Read(Settings& node, const std::wstring& path, const std::wstring& rootName, std::wstring& error)
{
    std::string bytes;
    // An oversized file is refused before it is read (and again while it
    // is read, should it grow).
    std::error_code ec;
    const bool tooLarge = fs::is_regular_file(OPath::ToFsPath(path), ec) &&
                          fs::file_size(OPath::ToFsPath(path), ec) > Markup::kMaxDocumentBytes;
    if (!tooLarge && OFiles::ReadFile(path, bytes, Markup::kMaxDocumentBytes))
        return node.LoadFromUtf8(bytes, rootName, error);
    error = ReadError(path);
    return false;
}

std::wstring SettingsFile::OtherRootError(const std::wstring& rootName)
{
    return L"inny korzeń niż " + rootName;
}
