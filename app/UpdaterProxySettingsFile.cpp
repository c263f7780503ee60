#include "app/UpdaterProxySettingsFile.h"

#include "app/SimpleCrypt.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsPaths.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

const wchar_t kLogSource[] = L"Valmoro 4";
const wchar_t kFunction[] = L"UpdaterProxySettingsFile::Format";

bool IsControlCharacter(wchar_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// A value with a line break or other control character would end its line
// early and could add keys of its own: it is written empty.
std::wstring LineValue(const wchar_t* key, const std::wstring& value)
{
    if (std::none_of(value.begin(), value.end(), IsControlCharacter))
        return value;
    Log::WriteError(std::wstring(L"Wartość ") + key + L" zawiera znaki sterujące, nie zostanie zapisana", kLogSource,
                    kFunction, __LINE__);
    return {};
}

std::wstring PortText(int port)
{
    return port > 0 && port <= 65535 ? std::to_wstring(port) : std::wstring();
}

// Whether the open file `fd` holds exactly `bytes`.
bool HoldsBytes(int fd, const std::string& bytes)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || static_cast<std::size_t>(status.st_size) != bytes.size())
        return false;
    std::string held(bytes.size(), '\0');
    return ::pread(fd, held.data(), held.size(), 0) == static_cast<ssize_t>(held.size()) && held == bytes;
}

// Made with mode 0600 before the atomic write, which keeps the mode of the
// file it replaces. Every start writes the file; one that holds the bytes
// already is left as it is, since a synced write costs a start more than
// anything else it does before the window shows.
bool WritePrivateFile(const std::wstring& path, const std::string& bytes)
{
    const int fd = ::open(OPath::ToFsPath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool privateMode = ::fchmod(fd, 0600) == 0;
    const bool unchanged = privateMode && HoldsBytes(fd, bytes);
    ::close(fd);
    return privateMode && (unchanged || OFiles::WriteFileAtomic(path, bytes));
}

}  // namespace

std::wstring UpdaterProxySettingsFile::GetPath()
{
    return OPath::Combine(MakeUserAppDataPath({}), kFileName);
}

std::string UpdaterProxySettingsFile::Format(const Settings& proxyNode)
{
    const bool enabled = static_cast<int>(proxyNode[L"EnableProxy"]) != 0;
    const bool authentication = enabled && static_cast<int>(proxyNode[L"Auth"]) != 0;
    std::wstring password;
    if (authentication)
        password = SimpleCrypt::Crypt(SimpleCrypt::Decrypt(static_cast<std::wstring>(proxyNode[L"CryptedPassword"])));

    std::wstring text = L"[Proxy]\n";
    const auto line = [&text](const wchar_t* key, const std::wstring& value) {
        text += key;
        text += L'=';
        text += LineValue(key, value);
        text += L'\n';
    };
    line(L"UseProxyServer", enabled ? L"1" : L"0");
    line(L"IP", enabled ? static_cast<std::wstring>(proxyNode[L"Address"]) : std::wstring());
    line(L"Port", enabled ? PortText(static_cast<int>(proxyNode[L"Port"])) : std::wstring());
    line(L"Authentication", authentication ? L"1" : L"0");
    line(L"User", authentication ? static_cast<std::wstring>(proxyNode[L"User"]) : std::wstring());
    line(L"Pass", password);
    return TextHelper::ToUtf8(text);
}

bool UpdaterProxySettingsFile::Write(const Settings& proxyNode)
{
    if (!proxyNode.IsValid())
        return false;
    const std::wstring path = GetPath();
    if (OFiles::CreateFolders(OPath::GetFolder(path)) && WritePrivateFile(path, Format(proxyNode)))
        return true;
    Log::WriteError(L"Nie udało się zapisać pliku " + path, kLogSource, L"UpdaterProxySettingsFile::Write", __LINE__);
    return false;
}
