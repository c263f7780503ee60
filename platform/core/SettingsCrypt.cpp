/*
 * Turns text into nonce, authentication tag and ciphertext in base64, and back. Encrypt and
 * Decrypt both take their key from CurrentKey, which caches it process-wide under a mutex and goes
 * to LoadOrCreateKey when the folder or the key file's stamp has changed. There a missing or
 * wrong-sized file is replaced through a temporary one and then read back, so the key in use is
 * the one on disk. Losing that file makes values stored under it unreadable.
 */
#include "platform/core/SettingsCrypt.h"

#include "platform/threading/Log.h"
#include "platform/util/AtomicWriteTemporaries.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

// Ties the 32 written out in the header to libsodium's key size, which the header doesn't include.
static_assert(std::tuple_size_v<SettingsCrypt::Key> == crypto_secretbox_KEYBYTES);

namespace {

constexpr wchar_t kLogSource[] = L"Settings";

// Missing and Broken lead to a new key file; Failed, an I/O or open error, doesn't, as the file
// may still hold the key that stored values need.
enum class KeyRead { Ok, Missing, Broken, Failed };

KeyRead ReadKeyFile(const std::string& path, SettingsCrypt::Key& key)
{
    // With O_NOFOLLOW a symbolic link at this name fails to open and counts as Failed, not
    // Missing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno == ENOENT ? KeyRead::Missing : KeyRead::Failed;
    // One byte more than a key tells a longer file from a key.
    unsigned char buffer[sizeof(SettingsCrypt::Key) + 1];
    std::size_t size = 0;
    bool failed = false;
    // A read may return fewer bytes than asked, so it repeats until end of file or a full buffer:
    // 32 bytes in total are a key, 31 or 33 are Broken.
    while (size < sizeof buffer) {
        const ssize_t n = ::read(fd, buffer + size, sizeof buffer - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (failed)
        return KeyRead::Failed;
    if (size != key.size())
        return KeyRead::Broken;
    std::copy(buffer, buffer + key.size(), key.begin());
    sodium_memzero(buffer, sizeof buffer);
    return KeyRead::Ok;
}

// A new random key in a temporary file beside `path`, flushed to disk.
bool WriteTemporaryKey(const std::string& path, std::string& temporary)
{
    SettingsCrypt::Key key;
    randombytes_buf(key.data(), key.size());
    // Named as every temporary file of the program, so one a killed process
    // left is removed at the next start.
    const std::filesystem::path target(path);
    // In the target's own folder, because link and rename don't work across file systems.
    const std::string pattern = (target.parent_path() / AtomicWriteTemporaries::NamePattern(target.filename().string())).string();
    // mkostemp writes the chosen name into its argument, hence a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);   // mode 0600
    if (fd < 0)
        return false;
    temporary = name.data();
    const bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
                    ::fsync(fd) == 0;
    sodium_memzero(key.data(), key.size());
    // close comes first in the condition so that the descriptor is released even after a failed
    // write; an error from close itself also discards the file.
    if (::close(fd) != 0 || !ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Puts a new key file at `path`: linked, so that the first of several racing
// processes wins, or renamed over a broken file.
bool PlaceNewKey(const std::string& path, bool replace)
{
    std::string temporary;
    if (!WriteTemporaryKey(path, temporary))
        return false;
    // EEXIST counts as placed: another process was first, and the caller then reads that key
    // instead of this one. After a link the unlink below drops only the second name; after a
    // rename there is nothing left for it to remove.
    const bool placed = replace ? ::rename(temporary.c_str(), path.c_str()) == 0
                                : ::link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST;
    ::unlink(temporary.c_str());
    return placed;
}

// What tells one key file from another: a file deleted, replaced or
// rewritten while the program runs no longer matches.
struct KeyFileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};

    static KeyFileStamp Of(const std::wstring& folder)
    {
        // If stat fails, the stamp keeps size -1, which no existing file has.
        struct stat st {};
        KeyFileStamp stamp;
        if (::stat(OPath::ToFsPath(OPath::Combine(folder, SettingsCrypt::kKeyFileName)).c_str(), &st) == 0)
            stamp = {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
        return stamp;
    }
    bool operator==(const KeyFileStamp& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

// The key of the current product folder; read again when the folder changes
// or the key file is no longer the one read, so that a value encrypted now
// is readable with the key file found at the next start.
struct KeyCache {
    std::mutex mutex;
    std::wstring folder;
    KeyFileStamp stamp;
    SettingsCrypt::Key key{};
};

bool CurrentKey(SettingsCrypt::Key& key)
{
    static KeyCache cache;
    const std::wstring folder = OPath::GetProductAppDataFolder(true);
    // Held during the load too, so threads that find the cache stale don't create or read the key
    // side by side.
    std::lock_guard lock(cache.mutex);
    if (cache.folder != folder || folder.empty() || !(KeyFileStamp::Of(folder) == cache.stamp)) {
        // Cleared before loading, since a failed load may have changed cache.key; with no folder
        // recorded, the next call loads again.
        cache.folder.clear();
        if (!SettingsCrypt::LoadOrCreateKey(folder, cache.key))
            return false;
        cache.folder = folder;
        cache.stamp = KeyFileStamp::Of(folder);
    }
    key = cache.key;
    return true;
}

void LogError(const std::wstring& text, std::wstring_view function, int line)
{
    Log::WriteError(text, kLogSource, function, line);
}

bool InitSodium()
{
    // The static runs sodium_init once, even with several threads calling; it returns 1 when
    // already initialised, so only negative results are failures.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

bool SettingsCrypt::LoadOrCreateKey(const std::wstring& folder, Key& key)
{
    if (!InitSodium() || folder.empty())
        return false;
    const std::string path = OPath::ToFsPath(OPath::Combine(folder, kKeyFileName)).string();
    KeyRead read = ReadKeyFile(path, key);
    if (read == KeyRead::Missing || read == KeyRead::Broken) {
        if (read == KeyRead::Broken)
            LogError(L"Uszkodzony plik klucza ustawień, zostanie utworzony nowy.", L"SettingsCrypt::LoadOrCreateKey",
                     __LINE__);
        // Read back rather than kept from the write, because the file may hold the key of a
        // process that won the race.
        read = PlaceNewKey(path, read == KeyRead::Broken) ? ReadKeyFile(path, key) : KeyRead::Failed;
    }
    if (read == KeyRead::Ok)
        return true;
    LogError(L"Nie można odczytać ani utworzyć pliku klucza ustawień.", L"SettingsCrypt::LoadOrCreateKey", __LINE__);
    return false;
}

std::wstring SettingsCrypt::Encrypt(const std::wstring& clearText)
{
    if (clearText.empty())
        return {};
    Key key;
    // Success also means libsodium is initialised, as a key gets into the cache only past
    // InitSodium in LoadOrCreateKey.
    if (!CurrentKey(key))
        return {};
    const std::string message = TextHelper::ToUtf8(clearText);
    // Layout: 24 bytes of nonce, 16 of tag, then the ciphertext, as long as the message. A 5-byte
    // message gives 45 bytes, or 60 base64 characters.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size());
    unsigned char* nonce = box.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(message.data()),
                          message.size(), nonce, key.data());
    sodium_memzero(key.data(), key.size());
    std::string text(sodium_base64_ENCODED_LEN(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), sodium_base64_VARIANT_ORIGINAL);
    // The encoded length includes the terminating null, 61 for those 60 characters, which must not
    // end up in the stored text.
    text.resize(text.find('\0'));
    return TextHelper::FromUtf8(text);
}

std::wstring SettingsCrypt::Decrypt(const std::wstring& storedText)
{
    if (storedText.empty())
        return {};
    const std::string text = TextHelper::ToUtf8(storedText);
    // Base64 never decodes to more bytes than it has characters, so this is large enough.
    std::vector<unsigned char> box(text.size());
    std::size_t boxSize = 0;
    Key key;
    std::string message;
    std::wstring clearText;
    // The order matters: the length test keeps the subtractions below from wrapping around, and
    // CurrentKey comes last so that malformed text neither reads nor creates a key file.
    bool ok = InitSodium() &&
              sodium_base642bin(box.data(), box.size(), text.data(), text.size(), nullptr, &boxSize, nullptr,
                                sodium_base64_VARIANT_ORIGINAL) == 0 &&
              boxSize >= crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES && CurrentKey(key);
    if (ok) {
        const unsigned char* nonce = box.data();
        const std::size_t cipherSize = boxSize - crypto_secretbox_NONCEBYTES;
        message.resize(cipherSize - crypto_secretbox_MACBYTES);
        // Fails when the tag doesn't match, through a changed value or a different key, and also
        // when the decrypted bytes aren't valid UTF-8.
        ok = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                        nonce + crypto_secretbox_NONCEBYTES, cipherSize, nonce, key.data()) == 0 &&
             TextHelper::TryFromUtf8(message, clearText);
        sodium_memzero(key.data(), key.size());
        sodium_memzero(message.data(), message.size());
    }
    if (ok)
        return clearText;
    LogError(L"Nie można odszyfrować zapisanej wartości ustawień.", L"SettingsCrypt::Decrypt", __LINE__);
    return {};
}
