/*
 * Runs reading, atomic writing, copying, deleting and the clean-up of leftover temporary files
 * against a real folder. The fixture makes a fresh folder for each test, sets it as the test root
 * of OPath, and removes it afterwards. Results are checked through the file system as well as
 * through return values, so a file left behind by a write is noticed.
 */
#include "platform/util/AtomicWriteTemporaries.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

class OFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders.
        root = fs::temp_directory_path() / ("ofiles-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that was cut short may have left a folder of the same name.
        fs::remove_all(root);
        fs::create_directories(root);
        OPath::SetTestRoot(OPath::FromFsPath(root));
    }
    void TearDown() override
    {
        OPath::SetTestRoot(L"");
        fs::remove_all(root);
    }
    std::wstring Path(const wchar_t* name) const { return OPath::Combine(OPath::FromFsPath(root), name); }
    // Hidden entries count too, so a temporary file whose name starts with a dot is seen.
    // Subfolders are not entered.
    std::size_t EntryCount() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(root), {})); }

    fs::path root;
};

TEST_F(OFilesTest, AtomicWriteReplacesKeepingModeAndLeavesNoTemporary)
{
    const std::wstring file = Path(L"układ.xml");
    ASSERT_TRUE(OFiles::WriteFileAtomic(file, "old"));
    ::chmod(OPath::ToFsPath(file).c_str(), 0600);
    // The old file's mode has to be carried over on purpose: a new file renamed into its place
    // would bring its own.
    ASSERT_TRUE(OFiles::WriteFileAtomic(file, "new contents"));

    std::string read;
    ASSERT_TRUE(OFiles::ReadFile(file, read));
    EXPECT_EQ(read, "new contents");
    struct stat st {};
    ASSERT_EQ(::stat(OPath::ToFsPath(file).c_str(), &st), 0);
    // The mask drops the file type and keeps the permission bits, with setuid, setgid and sticky
    // among them.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(OFilesTest, FailedWriteKeepsOldFileAndRemovesTemporary)
{
    // A folder in the target's place cannot be renamed over.
    const std::wstring target = Path(L"busy");
    ASSERT_TRUE(OFiles::CreateFolders(target));
    EXPECT_FALSE(OFiles::WriteFileAtomic(target, "data"));
    EXPECT_TRUE(OFiles::FolderExists(target));
    // The one entry is the folder itself, so the temporary file is gone.
    EXPECT_EQ(EntryCount(), 1u);

    // Missing parent folders are not created; the write fails instead.
    EXPECT_FALSE(OFiles::WriteFileAtomic(Path(L"missing/folder/file"), "data"));
}

TEST_F(OFilesTest, ReadFileHonoursSizeCap)
{
    const std::wstring file = Path(L"big");
    ASSERT_TRUE(OFiles::WriteFileAtomic(file, std::string(1000, 'x')));
    std::string out = "unchanged";
    // The cap is inclusive: 1000 bytes fail at 999 and pass at 1000. A refused read leaves the
    // caller's text as it was.
    EXPECT_FALSE(OFiles::ReadFile(file, out, 999));
    EXPECT_EQ(out, "unchanged");
    EXPECT_TRUE(OFiles::ReadFile(file, out, 1000));
    EXPECT_EQ(out.size(), 1000u);
    EXPECT_FALSE(OFiles::ReadFile(Path(L"none"), out));
}

// A pipe tells no size: it is read in growing pieces, still within the cap.
TEST_F(OFilesTest, ReadFileOfNoKnownSizeIsReadWholeWithinTheCap)
{
    const std::wstring fifo = Path(L"fifo");
    ASSERT_EQ(::mkfifo(OPath::ToFsPath(fifo).c_str(), 0600), 0);
    // More than the 64 KiB a Linux pipe holds by default, so the content cannot arrive in one
    // piece.
    std::string sent(300000, '\0');
    // The pattern repeats every 26 bytes, which divides no power of two, so a lost or doubled
    // block of such a size would shift the letters and fail the comparison.
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<char>('a' + i % 26);
    const auto readThroughFifo = [&](std::size_t cap, std::string& out) {
        // Opening a pipe waits for the other end, so writing and reading need two threads. The
        // writer uses locals by reference and is joined before they go.
        std::thread writer([&] {
            std::ofstream(OPath::ToFsPath(fifo), std::ios::binary).write(sent.data(), static_cast<std::streamsize>(sent.size()));
        });
        const bool ok = OFiles::ReadFile(fifo, out, cap);
        writer.join();
        return ok;
    };
    std::string out;
    ASSERT_TRUE(readThroughFifo(sent.size(), out));
    EXPECT_EQ(out, sent);
    out = "unchanged";
    EXPECT_FALSE(readThroughFifo(sent.size() - 1, out));
    EXPECT_EQ(out, "unchanged");

    const std::wstring empty = Path(L"empty");
    ASSERT_TRUE(OFiles::WriteFileAtomic(empty, ""));
    // An empty file is a success that clears the old text, not a failed read.
    EXPECT_TRUE(OFiles::ReadFile(empty, out));
    EXPECT_TRUE(out.empty());
}

TEST_F(OFilesTest, CopyDeleteAndExistence)
{
    const std::wstring a = Path(L"a"), b = Path(L"b");
    ASSERT_TRUE(OFiles::WriteFileAtomic(a, "A"));
    ASSERT_TRUE(OFiles::WriteFileAtomic(b, "B"));
    ASSERT_TRUE(OFiles::CopyFileOver(a, b));
    std::string out;
    ASSERT_TRUE(OFiles::ReadFile(b, out));
    EXPECT_EQ(out, "A");
    EXPECT_TRUE(OFiles::FileExists(a));
    EXPECT_FALSE(OFiles::FolderExists(a));
    EXPECT_TRUE(OFiles::DeleteFile(a));
    // Deleting what is already gone reports false.
    EXPECT_FALSE(OFiles::DeleteFile(a));
    EXPECT_FALSE(OFiles::FileExists(a));
    EXPECT_FALSE(OFiles::CopyFileOver(a, b));
}

// A write killed between the temporary file and the rename leaves the file
// behind; only such names go, in subfolders too, and nothing else.
TEST_F(OFilesTest, StaleTemporariesOfCutWritesAreRemovedAndNothingElse)
{
    const fs::path user = root / "user";
    fs::create_directories(user / "Pulpity" / "panele");
    fs::create_directories(root / "obcy");
    // The pattern is a dot, the target's name, a dot and six letters or digits.
    const fs::path stale[] = {user / ".Profile.xml.a1B2c3", user / "Pulpity" / "panele" / ".układ.v4s.Zz09xx"};
    // Near misses, in order: no second dot, no leading dot, five characters at the end, a hyphen
    // among the six, no name between the dots, an ordinary file. The last two do match but lie
    // outside the cleaned folder, where only the links made below lead.
    const fs::path kept[] = {user / ".hidden",          user / "Profile.xml.a1B2c3", user / ".Profile.xml.a1B2c",
                             user / ".Profile.xml.a1B2-3", user / "..abcdef",         user / "Pulpity" / "układ.v4s",
                             root / ".poza.txt.abcdef", root / "obcy" / ".cudzy.txt.abcdef"};
    for (const fs::path& path : stale)
        ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(path), "połowa"));
    for (const fs::path& path : kept)
        ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(path), "dane"));
    // Links are not followed, nor removed when named like a temporary file.
    fs::create_directory_symlink(root / "obcy", user / "link");
    fs::create_symlink(root / ".poza.txt.abcdef", user / ".link.txt.abcdef");

    auto removed = AtomicWriteTemporaries::RemoveStale(OPath::FromFsPath(user));
    // A folder is listed in no fixed order, so the result is sorted; the stale paths are already
    // written in that order.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::wstring>{OPath::FromFsPath(stale[0]), OPath::FromFsPath(stale[1])}));
    for (const fs::path& path : stale)
        EXPECT_FALSE(fs::exists(path)) << path;
    for (const fs::path& path : kept)
        EXPECT_TRUE(fs::exists(path)) << path;
    // Looks at the link itself, where exists would follow it to its target.
    EXPECT_TRUE(fs::is_symlink(user / ".link.txt.abcdef"));
}
