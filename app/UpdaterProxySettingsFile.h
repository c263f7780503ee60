#pragma once
#include <string>

class Settings;

// "UpdaterProxySettings.ini", the proxy settings that the external updater
// reads, in the user's folder of the product (mode 0600): UTF-8, line feeds,
// section "[Proxy]" and the lines UseProxyServer, IP, Port, Authentication,
// User, Pass ("key=value"); Pass is encrypted with SimpleCrypt.
class UpdaterProxySettingsFile {
public:
    static constexpr wchar_t kFileName[] = L"UpdaterProxySettings.ini";

    static std::wstring GetPath();
    // The file's text for the global settings' node "UpdaterProxy".
    static std::string Format(const Settings& proxyNode);
    // False when the node is invalid (nothing written) or the write failed.
    static bool Write(const Settings& proxyNode);
};
