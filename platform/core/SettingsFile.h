#pragma once
#include <string>

class Settings;

// Reading a settings file with the reason of a failure in words for the
// user (too large, a folder, not readable, or what the XML reader said).
namespace SettingsFile {

// Settings::LoadFromFile without logging.
bool Read(Settings& node, const std::wstring& path, const std::wstring& rootName, std::wstring& error);
// The error of a file whose root is not `rootName`.
std::wstring OtherRootError(const std::wstring& rootName);

} // namespace SettingsFile
