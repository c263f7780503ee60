/*
 * Hashes a file piece by piece, so memory use does not grow with its size. The flag ok carries the
 * outcome through setup and reading, and the digest is finished only if the whole file was read.
 */
#include "platform/util/FileDigest.h"

#include "platform/util/OPath.h"

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string FileDigest::Of(const std::wstring& path)
{
    const int fd = ::open(OPath::ToFsPath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    struct stat st {};
    crypto_generichash_state state;
    // sodium_init gives 1 when the library is already initialised, which is no failure.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && sodium_init() >= 0 &&
              crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES) == 0;
    unsigned char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Zero is the end of the file; a negative count is a read error.
            ok = n == 0;
            break;
        }
        crypto_generichash_update(&state, buffer, static_cast<unsigned long long>(n));
    }
    ::close(fd);
    unsigned char digest[crypto_generichash_BYTES];
    if (!ok || crypto_generichash_final(&state, digest, sizeof digest) != 0)
        return {};
    // sodium_bin2hex also writes a closing NUL, hence the extra character dropped below.
    std::string text(sizeof digest * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), digest, sizeof digest);
    text.pop_back();
    return text;
}
