#pragma once
#include <string>

// Where settings live. The user's files lie in the product's folder of the
// user's application data; the installed defaults in "InstallSettings" beside
// the program. Every path to a settings folder or file of the program is built
// here.
//
// Sub-folder, manager and node names become single path components: a name
// that OPath::IsSafePathComponent refuses gives no path (empty text or false).

// The folder beside the program that holds the installed defaults.
std::wstring GetInstallSettingsFolderName();

// The sub-folder (empty: the folder itself) of the product's application-data
// folder, or of "InstallSettings" beside the program. Nothing is created or
// tested.
std::wstring MakeUserAppDataPath(const std::wstring& subFolder);
std::wstring MakeInstallSettingsPath(const std::wstring& subFolder);

// The same folders, each level created when missing.
bool GetUserSettingsFolderPath(const std::wstring& subFolder, std::wstring& path);
bool GetInstallSettingsFolderPath(const std::wstring& subFolder, std::wstring& path);

// The user's copy of a settings node: <product folder>/<manager>/<node>.settings.xml.
// With `create` the folders are made and the answer does not depend on the
// file; without it the folders and the file must exist.
bool GetUserSettingsFilePath(const std::wstring& managerName, const std::wstring& nodeName, bool create,
                             std::wstring& path);
// The installed defaults of a settings node:
// <program folder>/InstallSettings/<manager>/<node>.settings.xml; the file
// must exist. Nothing is created.
bool GetInstallSettingsFilePath(const std::wstring& managerName, const std::wstring& nodeName, std::wstring& path);
