/*
 * Picks the per-user folder and vets it before handing it out. Get feeds the environment value and
 * /tmp to Resolve, which takes the given folder or makes its own, and passes either one to
 * IsPrivateFolder. A refusal comes back as an empty path with the reason in `error`; success
 * leaves `error` as it was.
 */
#include "platform/instance/RuntimeFolder.h"

#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::wstring ErrnoText(int code)
{
    return TextHelper::FromUtf8(std::strerror(code));
}

} // namespace

std::wstring RuntimeFolder::Get(std::wstring& error)
{
    return Resolve(std::getenv("XDG_RUNTIME_DIR"), L"/tmp", error);
}

std::wstring RuntimeFolder::Resolve(const char* xdgRuntimeDir, const std::wstring& tmpFolder, std::wstring& error)
{
    // An empty value counts as unset. A folder that is set but refused ends here, with no
    // fall-back to /tmp.
    if (xdgRuntimeDir && *xdgRuntimeDir) {
        const std::wstring folder = TextHelper::FromUtf8(xdgRuntimeDir);
        return IsPrivateFolder(folder, error) ? folder : std::wstring();
    }
    const std::wstring folder = OPath::Combine(tmpFolder, L"valmoro4-" + std::to_wstring(geteuid()));
    // An existing folder is checked as found: mkdir never changes it.
    if (mkdir(TextHelper::ToUtf8(folder).c_str(), 0700) != 0 && errno != EEXIST) {
        error = L"Nie można utworzyć katalogu " + folder + L": " + ErrnoText(errno);
        return {};
    }
    return IsPrivateFolder(folder, error) ? folder : std::wstring();
}

bool RuntimeFolder::IsPrivateFolder(const std::wstring& folder, std::wstring& error)
{
    struct stat info {};
    // lstat judges a symbolic link itself, so a link fails the directory test below even when its
    // target is private.
    if (lstat(TextHelper::ToUtf8(folder).c_str(), &info) != 0) {
        error = L"Brak katalogu " + folder + L": " + ErrnoText(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        error = L"Odrzucono " + folder + L": nie jest katalogiem.";
        return false;
    }
    if (info.st_uid != geteuid()) {
        error = L"Odrzucono katalog " + folder + L": należy do innego użytkownika.";
        return false;
    }
    // The mask takes in the setuid, setgid and sticky bits, so 01700 is refused just as 0755 is.
    if ((info.st_mode & 07777) != 0700) {
        error = L"Odrzucono katalog " + folder + L": prawa dostępu inne niż 0700.";
        return false;
    }
    return true;
}
