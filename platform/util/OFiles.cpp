/*
 * Reads and writes whole files and answers simple questions about paths, reporting failure as
 * false instead of through file-system exceptions. Writing goes to a temporary file beside the
 * target, which is flushed and then renamed over it, so a reader sees either the old content or
 * the new. Reading fills a local buffer and hands it over only on success. CopyFileOver joins the
 * two.
 */
#include "platform/util/OFiles.h"

#include "platform/util/AtomicWriteTemporaries.h"
#include "platform/util/OPath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take fewer bytes than asked, so the rest is offered again.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Keeps the permissions of the file being replaced. mkostemp creates the temporary readable by its
// owner only, and without this step the rename would carry that over to the target.
mode_t ModeForReplacement(const fs::path& target)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    return 0644;
}

// The rename is only durable once the folder entry is on disk too.
void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool OFiles::WriteFileAtomic(const std::wstring& path, std::string_view bytes)
{
    const fs::path target = OPath::ToFsPath(path);
    if (!target.has_filename())
        return false;
    // The temporary has to be in the target's own folder, as rename cannot move a file between
    // file systems.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / AtomicWriteTemporaries::NamePattern(target.filename().string())).string();
    // mkostemp writes the chosen name into its argument, so it needs a changeable buffer with a
    // closing NUL.
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');

    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // The data must reach the disk before the rename; otherwise a power cut could leave the
    // target's name on an incomplete file.
    bool ok = ::fchmod(fd, ModeForReplacement(target)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failure; its own error counts as a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(temp.data(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.data());
        return false;
    }
    // The new file is already in place, so a failure here does not change the result.
    SyncFolder(folder);
    return true;
}

bool OFiles::ReadFile(const std::wstring& path, std::string& out, std::size_t maxBytes)
{
    const int fd = ::open(OPath::ToFsPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Read straight into a buffer of the file's size, one byte over so that
    // the read seeing the end has room. The size is only a hint: a file that
    // grows meanwhile, or tells none, is read on in larger pieces, and the
    // limit is checked on what was read.
    struct stat st {};
    const bool sized = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // One byte above the limit lets an oversized file show itself: with maxBytes 10, an eleventh
    // byte read means refusal. SIZE_MAX stays as it is, since adding one would wrap to 0.
    const std::size_t cap = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    std::string data(std::min(sized ? static_cast<std::size_t>(st.st_size) + 1 : 0, cap), '\0');
    std::size_t used = 0;
    bool ok = true;
    for (;;) {
        // A full buffer would make read return 0, which looks like the end of the file. Growth is
        // to 64 KiB at least, then by doubling, up to the cap.
        if (used == data.size())
            data.resize(std::min(std::max(data.size() * 2, std::size_t{65536}), cap));
        const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        used += static_cast<std::size_t>(n);
        if (used > maxBytes) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    if (ok) {
        data.resize(used);
        out = std::move(data);
    }
    return ok;
}

bool OFiles::FileExists(const std::wstring& path)
{
    std::error_code ec;
    return fs::is_regular_file(OPath::ToFsPath(path), ec);
}

bool OFiles::FolderExists(const std::wstring& path)
{
    std::error_code ec;
    return fs::is_directory(OPath::ToFsPath(path), ec);
}

bool OFiles::CreateFolders(const std::wstring& path)
{
    std::error_code ec;
    const fs::path folder = OPath::ToFsPath(path);
    fs::create_directories(folder, ec);
    // The folder's presence decides, because create_directories also returns false when it existed
    // already.
    return fs::is_directory(folder, ec);
}

bool OFiles::CopyFileOver(const std::wstring& from, const std::wstring& to)
{
    std::string bytes;
    // The source is fully in memory before the target is touched, and an unreadable source leaves
    // the target alone. Permissions follow the target's rule, not the source.
    return ReadFile(from, bytes) && WriteFileAtomic(to, bytes);
}

bool OFiles::DeleteFile(const std::wstring& path)
{
    std::error_code ec;
    // False also when there was nothing to remove.
    return fs::remove(OPath::ToFsPath(path), ec);
}
