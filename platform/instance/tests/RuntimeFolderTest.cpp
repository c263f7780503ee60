/*
 * Runs RuntimeFolder::Resolve against real folders on disk. Each test works in a TempFolder that
 * stands in for /tmp or for the environment's folder, so the user's own folder under the real /tmp
 * is not touched. UserFolder repeats the naming rule, which lets a test prepare or inspect the
 * very folder Resolve will pick. A refusal shows as an empty result with a reason in `error`.
 */
#include "platform/instance/RuntimeFolder.h"
#include "platform/instance/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path UserFolder(const TempFolder& tmp)
{
    return tmp.Path() / ("valmoro4-" + std::to_string(geteuid()));
}

} // namespace

TEST(RuntimeFolderTest, XdgRuntimeDirIsUsedWhenPrivate)
{
    TempFolder tmp;
    chmod(tmp.Path().c_str(), 0700);
    std::wstring error;
    EXPECT_EQ(RuntimeFolder::Resolve(tmp.Path().c_str(), L"/nonexistent", error), tmp.Wide());

    chmod(tmp.Path().c_str(), 0755);
    EXPECT_EQ(RuntimeFolder::Resolve(tmp.Path().c_str(), L"/nonexistent", error), L"");
    EXPECT_FALSE(error.empty());
}

TEST(RuntimeFolderTest, WithoutXdgAPrivateUserFolderIsMadeUnderTmp)
{
    TempFolder tmp;
    std::wstring error;
    // The first round creates the folder; the second finds it there, so mkdir fails with EEXIST
    // and the existing folder must still be accepted.
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_EQ(RuntimeFolder::Resolve(unset, tmp.Wide(), error), UserFolder(tmp).wstring()) << error;
        struct stat info {};
        ASSERT_EQ(lstat(UserFolder(tmp).c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0700u);
    }
}

// Someone else may have made the name first: such a folder is refused, not
// repaired or followed.
TEST(RuntimeFolderTest, ForeignOrOpenFolderUnderTmpIsRefused)
{
    struct Case {
        const char* what;
        void (*prepare)(const fs::path& folder);
    };
    // The umask cuts the mode given to mkdir, so chmod sets the exact bits: under umask 0077 a
    // folder asked for as 0755 would come out as 0700 and be accepted.
    const Case cases[] = {
        {"mode 0755", [](const fs::path& folder) { mkdir(folder.c_str(), 0755); chmod(folder.c_str(), 0755); }},
        {"mode 0770", [](const fs::path& folder) { mkdir(folder.c_str(), 0700); chmod(folder.c_str(), 0770); }},
        {"sticky 1700", [](const fs::path& folder) { mkdir(folder.c_str(), 0700); chmod(folder.c_str(), 01700); }},
        {"a file", [](const fs::path& folder) { close(creat(folder.c_str(), 0700)); }},
        {"a link to a private folder",
         [](const fs::path& folder) {
             // The target would pass each check by itself, so the refusal can only come from the
             // link.
             fs::create_directory(folder.string() + "-target");
             chmod((folder.string() + "-target").c_str(), 0700);
             fs::create_directory_symlink(folder.string() + "-target", folder);
         }},
    };
    for (const Case& c : cases) {
        // A fresh parent for each case, as they all use the same folder name.
        TempFolder tmp;
        c.prepare(UserFolder(tmp));
        std::wstring error;
        EXPECT_EQ(RuntimeFolder::Resolve(nullptr, tmp.Wide(), error), L"") << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(RuntimeFolderTest, FolderOfAnotherOwnerIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    TempFolder tmp;
    const fs::path folder = UserFolder(tmp);
    mkdir(folder.c_str(), 0700);
    // The mode stays 0700, leaving the owner as the only thing wrong.
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    std::wstring error;
    EXPECT_EQ(RuntimeFolder::Resolve(nullptr, tmp.Wide(), error), L"");
    // An empty result alone would not tell this refusal from the others, so the message is matched
    // too.
    EXPECT_NE(error.find(L"innego użytkownika"), std::wstring::npos);
}
