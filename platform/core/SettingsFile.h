#pragma once
#include <string>
#include <vector>

class Settings;

// Reading a settings file with the reason of a failure in words for the
// user (too large, a folder, not readable, or what the XML reader said).
namespace SettingsFile {

// Settings::LoadFromFile without logging its failure. A value that does not
// read fails no load: its field keeps the default. Values so left out are
// logged and told to the user, once for each content of each file: a file
// read again before it changes (a save reading the folders it replaces) is
// not told again.
bool Read(Settings& node, const std::wstring& path, const std::wstring& rootName, std::wstring& error);
// The values that the last load on this thread (Settings::LoadFromUtf8,
// LoadFromFile, ParseXml) left out, as "name: field „text”".
std::vector<std::wstring> ReplacedByLastLoad();
// The text that tells of values left out of a file (of settings read from
// elsewhere when `path` is empty).
std::wstring ReplacedValuesText(const std::wstring& path, const std::vector<std::wstring>& replaced);
// A settings file that does not read (`error` says why): a copy is kept
// beside it as "<file>.broken", before a save can replace it, and the user
// is told once in a run, with the file, the reason, the copy and
// `fallback` (what holds instead). Answers the copy's path, empty when no
// copy could be made.
std::wstring KeepUnreadable(const std::wstring& path, const std::wstring& error, const std::wstring& fallback);
// What Read and KeepUnreadable had to tell before the application's services
// could show it (a file read first thing at start), taken: the start tells
// it once the services are there.
std::vector<std::wstring> TakeUntold();
// The error of a file whose root is not `rootName`.
std::wstring OtherRootError(const std::wstring& rootName);

} // namespace SettingsFile
