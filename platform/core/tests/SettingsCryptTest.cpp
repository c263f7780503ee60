/*
 * Checks the encryption of single settings values and the key file it depends on. CryptValue and
 * DecryptValue use a key kept in the user's data folder and create it when first needed, so a test
 * that moves the folder or changes the file also changes what can be read. The later tests make
 * threads and processes create the key at the same moment, then alter the file while its key is
 * cached. In each case values must be stored under a key that the file really holds.
 */
#include "platform/core/Settings.h"
#include "platform/core/SettingsCrypt.h"
#include "platform/core/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <latch>
#include <thread>
#include <vector>

namespace {

class SettingsCryptTest : public TestFolders {
protected:
    std::wstring KeyFolder() const { return OPath::GetProductAppDataFolder(true); }
    std::wstring KeyFile() const { return OPath::Combine(KeyFolder(), SettingsCrypt::kKeyFileName); }
};

} // namespace

TEST_F(SettingsCryptTest, ValuesRoundTripUnderARandomNonce)
{
    // Empty text is stored as empty text, so it is the one value for which two encryptions are
    // alike, and the nonce check skips it.
    for (const std::wstring clear : {L"hasło", L"x", L"<&>\"' \t\n😀", L""}) {
        const std::wstring stored = Settings::CryptValue(clear);
        EXPECT_EQ(Settings::DecryptValue(stored), clear);
        EXPECT_EQ(stored.empty(), clear.empty());
        if (!clear.empty()) {
            EXPECT_NE(Settings::CryptValue(clear), stored);
        }
    }
}

TEST_F(SettingsCryptTest, TamperedOrForeignValuesReadEmpty)
{
    const std::wstring stored = Settings::CryptValue(L"sekret");
    std::wstring flipped = stored;
    // A becomes B and anything else becomes A, so the character is sure to change while the length
    // stays the same.
    flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == L'A' ? L'B' : L'A';
    // After the altered value come one cut by four characters, the clear text itself and two short
    // strings that CryptValue did not make. Each must read as empty, not as garbage.
    for (const std::wstring& bad : {flipped, stored.substr(0, stored.size() - 4), std::wstring(L"sekret"),
                                    std::wstring(L"!!!"), std::wstring(L"AAAA")})
        EXPECT_EQ(Settings::DecryptValue(bad), L"") << bad;

    // Another user's key (another data folder) cannot read it.
    OPath::SetTestRoot(OPath::FromFsPath(root / "other"));
    EXPECT_EQ(Settings::DecryptValue(stored), L"");
}

TEST_F(SettingsCryptTest, KeyFileIsPrivateWholeAndReplacedWhenBroken)
{
    // Encrypting is what creates the key file; the checks below need it to exist.
    const std::wstring stored = Settings::CryptValue(L"sekret");
    struct stat st {};
    ASSERT_EQ(::stat(OPath::ToFsPath(KeyFile()).c_str(), &st), 0);
    // The mask drops the file type bits, leaving the permissions: read and write for the owner and
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, static_cast<off_t>(sizeof(SettingsCrypt::Key)));
    // Anything besides settings.key would be a leftover from creating it.
    for (const auto& entry : std::filesystem::directory_iterator(OPath::ToFsPath(KeyFolder())))
        EXPECT_EQ(entry.path().filename(), "settings.key");

    const std::wstring folder = KeyFolder();
    // Five characters are not a whole key. The load must put a new key in the file and return that
    // same key, which the comparison of bytes checks.
    WriteBytes(KeyFile(), "short");
    SettingsCrypt::Key key{};
    ASSERT_TRUE(SettingsCrypt::LoadOrCreateKey(folder, key));
    EXPECT_EQ(ReadBytes(KeyFile()), std::string(key.begin(), key.end()));
}

TEST_F(SettingsCryptTest, ThreadsCreatingTheKeyAtOnceAgreeOnOne)
{
    const std::wstring folder = KeyFolder();
    constexpr int kThreads = 8;
    std::vector<SettingsCrypt::Key> keys(kThreads);
    // char and not bool, because vector<bool> packs its elements into shared bytes and threads
    // writing neighbours would race.
    std::vector<char> ok(kThreads, 0);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            // Holds every thread until all eight are here, so that they look for the key at nearly
            // the same time.
            start.arrive_and_wait();
            ok[i] = SettingsCrypt::LoadOrCreateKey(folder, keys[i]);
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_TRUE(ok[i]);
        EXPECT_EQ(keys[i], keys[0]);
    }
}

TEST_F(SettingsCryptTest, ProcessesCreatingTheKeyAtOnceAgreeOnOne)
{
    const std::wstring folder = KeyFolder();
    constexpr int kProcesses = 6;
    int pipes[kProcesses][2];
    std::vector<pid_t> children;
    for (auto& pipe : pipes) {
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child sends its key through the pipe and its success as the exit status. _exit
            // leaves without running the destructors and exit handlers the child took over from
            // the test program.
            SettingsCrypt::Key key{};
            const bool ok = SettingsCrypt::LoadOrCreateKey(folder, key);
            ::_exit(ok && ::write(pipe[1], key.data(), key.size()) == static_cast<ssize_t>(key.size()) ? 0 : 1);
        }
        ::close(pipe[1]);
        children.push_back(pid);
    }
    for (int i = 0; i < kProcesses; ++i) {
        int status = 0;
        // The child is reaped before its pipe is read, so a key has to fit in the pipe's buffer or
        // the child would wait in write.
        ASSERT_EQ(::waitpid(children[i], &status, 0), children[i]);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        char key[sizeof(SettingsCrypt::Key)];
        // The parent closed its write end before the next fork, so a child that wrote nothing
        // gives an end of file here rather than a hang.
        EXPECT_EQ(::read(pipes[i][0], key, sizeof key), static_cast<ssize_t>(sizeof key));
        ::close(pipes[i][0]);
        EXPECT_EQ(std::string(key, sizeof key), ReadBytes(KeyFile()));
    }
}

// The key is cached, but a key file deleted or replaced while the program runs
// must not leave later values encrypted under a key no file holds.
TEST_F(SettingsCryptTest, KeyFileGoneOrReplacedWhileRunningKeepsLaterValuesReadable)
{
    const std::wstring folder = KeyFolder();
    const auto restart = [&] {
        // Another data folder and back: the cache reads the key file again,
        // as the next start of the program does.
        OPath::SetTestRoot(OPath::FromFsPath(root / "other"));
        EXPECT_EQ(Settings::DecryptValue(Settings::CryptValue(L"x")), L"x");
        OPath::SetTestRoot(OPath::FromFsPath(root / "user"));
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"deleted", [&] { std::filesystem::remove(OPath::ToFsPath(KeyFile())); }},
        {"replaced", [&] {
             SettingsCrypt::Key other{};
             other.fill(0x5A);
             // The new key is written beside the old one and renamed over it, so the path leads to
             // a different file; the next case writes to the key file's own path instead.
             const std::wstring staged = OPath::Combine(folder, L"staged.key");
             WriteBytes(staged, std::string(other.begin(), other.end()));
             std::filesystem::rename(OPath::ToFsPath(staged), OPath::ToFsPath(KeyFile()));
         }},
        {"rewritten", [&] {
             SettingsCrypt::Key other{};
             other.fill(0x33);
             WriteBytes(KeyFile(), std::string(other.begin(), other.end()));
         }},
    };
    // The cases run one after another in the same folder, so each starts with the key the one
    // before it left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(Settings::CryptValue(L"przed").empty());   // the key is cached now
        c.change();
        const std::wstring stored = Settings::CryptValue(L"po zmianie");
        ASSERT_FALSE(stored.empty());
        EXPECT_TRUE(Exists(KeyFile()));
        // Without this the value could still be read with the cached key, which would say nothing
        // about the one in the file.
        restart();
        EXPECT_EQ(Settings::DecryptValue(stored), L"po zmianie");
    }
}
