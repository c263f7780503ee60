/*
 * Works out where the program's and the user's folders lie and handles paths as wide text. A user
 * folder comes from the test root if one is set, then from the environment or a configuration
 * file, then from a default under the home folder. The overrides and the product name share one
 * mutex-guarded struct, which the setters write and the getters read on each call, so a change
 * takes effect at once. Text turns into a file-system path and back through PathBytes, which keeps
 * bytes that are not UTF-8.
 */
#include "platform/util/OPath.h"

#include "platform/util/OFiles.h"
#include "platform/util/PathBytes.h"
#include "platform/util/TextHelper.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct Overrides {
    std::mutex mutex;
    std::wstring testRoot;
    std::wstring programFolder;
    std::wstring productName = L"Valmoro 4 ORBIS";
};

Overrides& State()
{
    // Built on the first call, so it is ready even when another static object's constructor asks
    // for a folder.
    static Overrides state;
    return state;
}

std::wstring TestRootFolder(const wchar_t* sub)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Empty tells the caller that no test root is set. Combine takes no lock, so calling it under
    // this non-recursive mutex cannot deadlock.
    return s.testRoot.empty() ? std::wstring() : OPath::Combine(s.testRoot, sub);
}

std::wstring HomeFolder()
{
    // HOME set to an empty string counts as unset; the password entry comes next and /tmp last.
    if (const char* home = std::getenv("HOME"); home && *home)
        return TextHelper::FromUtf8(home);
    struct passwd pw {};
    struct passwd* found = nullptr;
    char buffer[4096];
    // A user without an entry gives 0 with a null `found`, hence both tests. pw_dir points into
    // `buffer`, so it is converted before returning.
    if (::getpwuid_r(::getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
        return TextHelper::FromUtf8(found->pw_dir);
    return L"/tmp";
}

// The XDG variables count only when they hold an absolute path.
std::wstring XdgFolder(const char* variable, const wchar_t* fallbackUnderHome)
{
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return TextHelper::FromUtf8(value);
    return OPath::Combine(HomeFolder(), fallbackUnderHome);
}

// Reads XDG_DOCUMENTS_DIR="$HOME/..." or XDG_DOCUMENTS_DIR="/..." from
// user-dirs.dirs.
std::optional<std::wstring> DocumentsFromUserDirs(const std::wstring& configFolder)
{
    std::string text;
    if (!OFiles::ReadFile(OPath::Combine(configFolder, L"user-dirs.dirs"), text, 1u << 20))
        return std::nullopt;
    const std::string_view key = "XDG_DOCUMENTS_DIR=\"";
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        // Moved on before any `continue`, so a line that does not match cannot stall the loop.
        pos = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (!line.starts_with(key))
            continue;
        line.remove_prefix(key.size());
        std::string value;
        for (std::size_t i = 0; i < line.size() && line[i] != '"'; ++i) {
            // A backslash makes the next character literal, so an escaped quote does not end the
            // value.
            if (line[i] == '\\' && i + 1 < line.size())
                ++i;
            value += line[i];
        }
        // With the home folder /home/u, $HOME/Dokumenty becomes /home/u/Dokumenty: five characters
        // are cut and the rest, slash included, is appended.
        if (value.starts_with("$HOME"))
            return HomeFolder() + TextHelper::FromUtf8(std::string_view(value).substr(5));
        if (value.starts_with('/'))
            return TextHelper::FromUtf8(value);
        // The first line with the key decides; a value of neither form makes the caller use
        // Documents under the home folder.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::wstring OPath::GetAppDataFolder()
{
    if (auto root = TestRootFolder(L"data"); !root.empty())
        return root;
    return XdgFolder("XDG_DATA_HOME", L".local/share");
}

std::wstring OPath::GetConfigFolder()
{
    if (auto root = TestRootFolder(L"config"); !root.empty())
        return root;
    return XdgFolder("XDG_CONFIG_HOME", L".config");
}

std::wstring OPath::GetDocumentsFolder()
{
    if (auto root = TestRootFolder(L"Documents"); !root.empty())
        return root;
    if (auto documents = DocumentsFromUserDirs(GetConfigFolder()))
        return *documents;
    return Combine(HomeFolder(), L"Documents");
}

std::wstring OPath::GetProgramFolder()
{
    {
        // Checked on each call, ahead of the cached folder, so an override can still be set or
        // cleared after the executable's folder was read.
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.programFolder.empty())
            return s.programFolder;
    }
    // Read once: a start asks for it some twenty times (plug-ins, themes,
    // settings, sounds), and each read is a link lookup in /proc.
    static const std::wstring executableFolder = [] {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return ec ? std::wstring() : FromFsPath(exe.parent_path());
    }();
    return executableFolder;
}

const std::wstring& OPath::GetProductName()
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.productName;
}

void OPath::SetProductName(const std::wstring& name)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.productName = name;
}

std::wstring OPath::GetProductAppDataFolder(bool create)
{
    const std::wstring folder = Combine(GetAppDataFolder(), GetProductName());
    // The path is returned whether or not the folder could be created.
    if (create)
        OFiles::CreateFolders(folder);
    return folder;
}

void OPath::SetTestRoot(const std::wstring& root)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.testRoot = root;
}

void OPath::SetProgramFolderOverride(const std::wstring& folder)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.programFolder = folder;
}

std::wstring OPath::Combine(const std::wstring& a, const std::wstring& b)
{
    // An absolute `b` replaces `a`. An empty `a` adds no slash, which would turn a relative `b`
    // into an absolute path.
    if (a.empty() || (!b.empty() && b.front() == L'/'))
        return b;
    if (b.empty())
        return a;
    return a.back() == L'/' ? a + b : a + L'/' + b;
}

std::wstring OPath::GetFileName(const std::wstring& path)
{
    const auto slash = path.rfind(L'/');
    // A path ending in a slash has an empty file name.
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring OPath::GetExtension(const std::wstring& path)
{
    const std::wstring name = GetFileName(path);
    // Only the last dot counts: "a.tar.gz" gives ".gz" and ".profile" gives nothing.
    const auto dot = name.rfind(L'.');
    // A leading dot marks a hidden file, not an extension.
    return dot == std::wstring::npos || dot == 0 ? std::wstring() : name.substr(dot);
}

std::wstring OPath::GetFileNameWithoutExtension(const std::wstring& path)
{
    const std::wstring name = GetFileName(path);
    return name.substr(0, name.size() - GetExtension(name).size());
}

std::wstring OPath::GetFolder(const std::wstring& path)
{
    const auto slash = path.rfind(L'/');
    if (slash == std::wstring::npos)
        return std::wstring();
    // The root keeps its slash: "/a" gives "/", while "/a/b" gives "/a" and a bare name gives "".
    return slash == 0 ? L"/" : path.substr(0, slash);
}

std::wstring OPath::MakeAbsolute(const std::wstring& path)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(ToFsPath(path), ec);
    // Normalising works on the text alone: "/a/x/../b" becomes "/a/b" without asking whether x
    // exists or is a link. On an error the path comes back as it was.
    return ec ? path : FromFsPath(absolute.lexically_normal());
}

fs::path OPath::ToFsPath(const std::wstring& path)
{
    return fs::path(PathBytes::FromText(path));
}

std::wstring OPath::FromFsPath(const fs::path& path)
{
    return PathBytes::ToText(path.native());
}

bool OPath::IsSafePathComponent(std::wstring_view name, std::wstring_view extension)
{
    return CheckPathComponent(name, extension) == PathComponentFault::None;
}

OPath::PathComponentFault OPath::CheckPathComponent(std::wstring_view name, std::wstring_view extension)
{
    if (name.empty())
        return PathComponentFault::Empty;
    // This test runs first, so ".." or a lone tab is reported as OnlyBlanksOrDots, not as a
    // control character.
    bool onlyBlanksAndDots = true;
    for (wchar_t c : name)
        onlyBlanksAndDots = onlyBlanksAndDots && (c == L'.' || TextHelper::IsBlank(c));
    if (onlyBlanksAndDots)
        return PathComponentFault::OnlyBlanksOrDots;
    for (std::wstring_view part : {name, extension}) {
        for (wchar_t c : part) {
            if (c == L'/' || c == L'\\')
                return PathComponentFault::Separator;
            if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
                return PathComponentFault::ControlCharacter;
            // The surrogates PathBytes uses for undecodable bytes are refused here too.
            if (!TextHelper::IsValidCodePoint(c))
                return PathComponentFault::InvalidCharacter;
        }
    }
    // The limit is in bytes, not characters: 126 letters of two bytes plus ".xml" make 256 and are
    // refused, though the name has only 130 characters.
    if (TextHelper::ToUtf8(name).size() + TextHelper::ToUtf8(extension).size() > kMaxComponentBytes)
        return PathComponentFault::TooLong;
    return PathComponentFault::None;
}
