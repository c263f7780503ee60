// The desktop save on its own: a desktop as a map of files, the user's files
// beside them, and a save cut at every point it can be.
#include "app/DesktopRecord.h"
#include "app/DesktopSave.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/FakeUserTrash.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// Paths in the desktop's folder (and "" for the desktop file) with their bytes.
using Content = std::map<std::string, std::string>;

// Stands for a process killed at the point reached.
struct Killed {};

class DesktopSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = UniqueTestFolder("desktop-save");
        fs::remove_all(root);
        fs::create_directories(root / "Pulpity");
        ASSERT_TRUE(Log::Init(OPath::FromFsPath(root / "Log.txt")));
    }
    void TearDown() override
    {
        DesktopSave::SetStepHook({});
        Log::Close();
        fs::remove_all(root);
    }

    fs::path Folder() const { return root / "Pulpity" / "Mój pulpit"; }
    std::wstring Path() const { return OPath::FromFsPath(root / "Pulpity" / "Mój pulpit.v4s"); }
    bool Save(const Content& desktop, const DesktopSave::Adopter& adopt = {})
    {
        told.clear();
        return DesktopSave::Save(
            Path(),
            [&](const std::wstring& staged) {
                for (const auto& [path, bytes] : desktop) {
                    const fs::path file = path.empty() ? OPath::ToFsPath(staged)
                                                       : OPath::ToFsPath(staged).replace_extension() / path;
                    fs::create_directories(file.parent_path());
                    if (!OFiles::WriteFileAtomic(OPath::FromFsPath(file), bytes))
                        return false;
                }
                return true;
            },
            adopt, told);
    }
    void Write(const fs::path& path, const std::string& bytes)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void WriteAll(const fs::path& folder, const Content& files)
    {
        for (const auto& [path, bytes] : files)
            Write(folder / path, bytes);
    }
    std::string Read(const fs::path& path) const
    {
        std::string bytes;
        OFiles::ReadFile(OPath::FromFsPath(path), bytes);
        return bytes;
    }
    // Every entry under the folder of the desktops: files with their bytes,
    // folders as "/", links as "-> target".
    std::map<std::string, std::string> Tree() const
    {
        std::map<std::string, std::string> tree;
        for (const auto& entry : fs::recursive_directory_iterator(root / "Pulpity")) {
            const std::string path = fs::relative(entry.path(), root / "Pulpity").string();
            if (entry.is_symlink())
                tree[path] = "-> " + fs::read_symlink(entry.path()).string();
            else
                tree[path] = entry.is_directory() ? "/" : Read(entry.path());
        }
        return tree;
    }
    // Whether the desktop on disk is `desktop`, whole: its file, every file
    // of its folder, and no file another desktop of `others` has and it has not.
    ::testing::AssertionResult Holds(const Content& desktop, const std::vector<Content>& others) const
    {
        for (const auto& [path, bytes] : desktop) {
            const fs::path file = path.empty() ? OPath::ToFsPath(Path()) : Folder() / path;
            if (Read(file) != bytes)
                return ::testing::AssertionFailure() << file << " holds \"" << Read(file) << "\"";
        }
        for (const Content& other : others)
            for (const auto& [path, bytes] : other)
                if (!desktop.contains(path) && fs::exists(Folder() / path))
                    return ::testing::AssertionFailure() << path << " is left of another desktop";
        return ::testing::AssertionSuccess();
    }

    fs::path root;
    std::vector<std::wstring> told;
};

const Content kOld = {{"", "stary"},
                      {"A.v4s", "panel A"},
                      {"A/Wykresy/W0.v4sCH", "W0"},
                      {"B.v4s", "panel B"},
                      {"B/Tabele/Tabela 1.v4t", "tabela"}};
const Content kNew = {{"", "nowy"},
                      {"A.v4s", "panel A'"},
                      {"A/Wykresy/W0.v4sCH", "W0'"},
                      {"C.v4s", "panel C"},
                      {"C/Wykresy/W1.v4sCH", "W1"}};

// The user's files of every kind in the desktop's folder: a copy of a
// window file, notes in a module folder, a file named like a temporary,
// desktops named with the suffixes older saves used, another desktop.
const Content kUsers = {{"A/Wykresy/W0.bak", "kopia"},
                        {"B/Tabele/Tabela 1.bak", "kopia tabeli"},
                        {"B/Tabele/notatki.txt", "notatki"},
                        {"A/.plan.backup", "ukryty"},
                        {"X~new.v4s", "pulpit X~new"},
                        {"X~new/E.v4s", "jego ekran"},
                        {"X~old/E.v4s", "ekran X~old"},
                        {"Wewnętrzny.v4s", "pulpit w pulpicie"},
                        {"Wewnętrzny/E/Wykresy/W.v4sCH", "okno w pulpicie"}};
// And beside it: names older saves gave their staging and commit files.
const Content kBeside = {{"Mój pulpit~new.v4s", "pulpit ~new"},
                         {"Mój pulpit~new/E.v4s", "ekran ~new"},
                         {"Mój pulpit~old/E.v4s", "ekran ~old"},
                         {"Mój pulpit.v4s.commit", "nie commit"}};

} // namespace

// Cut at every point a save can be, the next open or save finds the old
// desktop or the new one whole, every file of the user as it was, and a
// journal applied twice leaves what it leaves applied once.
TEST_F(DesktopSaveTest, ACutAtAnyPointLeavesTheOldOrTheNewDesktopAndTheUsersFiles)
{
    bool finished = false;
    for (int cut = 0; !finished; ++cut) {
        SCOPED_TRACE(cut);
        fs::remove_all(root / "Pulpity");
        fs::create_directories(root / "Pulpity");
        ASSERT_TRUE(Save(kOld));
        WriteAll(Folder(), kUsers);
        WriteAll(root / "Pulpity", kBeside);
        fs::create_symlink("A/Wykresy/W0.v4sCH", Folder() / "link");
        int reached = 0;
        DesktopSave::SetStepHook([&](DesktopSave::Step) {
            if (reached++ == cut)
                throw Killed{};
        });
        try {
            finished = Save(kNew);
        } catch (const Killed&) {
        }
        DesktopSave::SetStepHook({});
        std::vector<std::wstring> recovered;
        DesktopSave::Recover(Path(), recovered);
        const auto once = Tree();
        DesktopSave::Recover(Path(), recovered);
        EXPECT_EQ(Tree(), once) << "the journal applied twice";
        EXPECT_TRUE(Holds(kOld, {kNew}) || Holds(kNew, {kOld}));
        for (const auto& [path, bytes] : kUsers)
            EXPECT_EQ(Read(Folder() / path), bytes) << path;
        for (const auto& [path, bytes] : kBeside)
            EXPECT_EQ(Read(root / "Pulpity" / path), bytes) << path;
        EXPECT_EQ(fs::read_symlink(Folder() / "link"), "A/Wykresy/W0.v4sCH");
        for (const auto& entry : fs::directory_iterator(Folder()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".valmoro-zapis-")) << entry.path();
        // Whichever it is, the next save goes on from it.
        ASSERT_TRUE(Save(kNew));
        EXPECT_TRUE(Holds(kNew, {kOld}));
    }
}

// What stands where the new desktop writes and is not the desktop's own as
// its last save left it goes to the trash, and the user is told; without a
// trash nothing is saved and nothing moved.
TEST_F(DesktopSaveTest, WhatStandsInTheWayGoesToTheTrashOrTheSaveIsRefused)
{
    ASSERT_TRUE(Save(kOld));
    // A file of the user where the new panel's file goes, a window file
    // edited by hand, a link where a folder goes.
    Write(Folder() / "C.v4s", "mój C");
    Write(Folder() / "A/Wykresy/W0.v4sCH", "W0 poprawiony ręcznie");
    fs::create_symlink("/", Folder() / "C");

    for (const bool refuse : {true, false}) {
        SCOPED_TRACE(refuse);
        FakeUserTrash trash(root / "Kosz");
        trash.refuse = refuse;
        const auto before = Tree();
        EXPECT_EQ(Save(kNew), !refuse);
        if (refuse) {
            EXPECT_EQ(Tree(), before);
            ASSERT_EQ(told.size(), 1u);
            EXPECT_NE(told[0].find(L"nie udało się go przenieść do kosza (kosz odmówił)"), std::wstring::npos);
            EXPECT_NE(told[0].find(L"Poprzedni pozostał bez zmian."), std::wstring::npos);
            continue;
        }
        EXPECT_TRUE(Holds(kNew, {kOld}));
        ASSERT_EQ(trash.moved.size(), 3u);
        EXPECT_TRUE(fs::is_symlink(trash.Holding(0)));
        EXPECT_EQ(Read(trash.Holding(1)), "W0 poprawiony ręcznie");
        EXPECT_EQ(Read(trash.Holding(2)), "mój C");
        ASSERT_EQ(told.size(), 1u);
        for (const char* path : {"C.v4s", "A/Wykresy/W0.v4sCH", "C"})
            EXPECT_NE(told[0].find(OPath::FromFsPath(Folder() / path)), std::wstring::npos) << path;
        EXPECT_NE(told[0].find(L"przeniesiono do kosza"), std::wstring::npos);
    }
}

// A file of the last save the user changed, that the new desktop no longer
// has, stays where it is and is no longer the desktop's; the user is told.
TEST_F(DesktopSaveTest, AnOwnFileTheUserChangedIsLeftWhereItIs)
{
    ASSERT_TRUE(Save(kOld));
    Write(Folder() / "B/Tabele/Tabela 1.v4t", "tabela poprawiona");
    ASSERT_TRUE(Save(kNew));
    EXPECT_EQ(Read(Folder() / "B/Tabele/Tabela 1.v4t"), "tabela poprawiona");
    EXPECT_FALSE(fs::exists(Folder() / "B.v4s"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(OPath::FromFsPath(Folder() / "B/Tabele/Tabela 1.v4t")), std::wstring::npos);
    const std::optional<DesktopRecord> record = DesktopRecord::Read(OPath::FromFsPath(Folder()));
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->files.contains(L"B/Tabele/Tabela 1.v4t"));
    // Saved again, it is left alone without a word; a desktop that writes
    // there again finds the user's file in its way.
    ASSERT_TRUE(Save(kNew));
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(Save(kOld)) << "no trash";
    EXPECT_EQ(Read(Folder() / "B/Tabele/Tabela 1.v4t"), "tabela poprawiona");
}

// A folder an older version saved (its empty mark, or nothing in it but
// what its desktop names) gives its first save only what the desktop's
// files name; a folder of anything else is not written into.
TEST_F(DesktopSaveTest, AnOlderVersionsFolderGivesItsSaveOnlyWhatItsFilesName)
{
    const DesktopSave::Adopter adopt = [](const std::wstring&) {
        return DesktopSave::Adopted{{L"A.v4s", L"A/Wykresy/W0.v4sCH", L"B.v4s", L"B/Tabele/Tabela 1.v4t"},
                                    {L"A", L"A/Wykresy", L"B", L"B/Tabele"}};
    };
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked);
        fs::remove_all(root / "Pulpity");
        for (const auto& [path, bytes] : kOld)
            Write(path.empty() ? OPath::ToFsPath(Path()) : Folder() / path, bytes);
        if (marked) {
            for (const char* folder : {"", "A/", "B/"})
                Write(Folder() / (std::string(folder) + ".valmoro-folder"), "");
            Write(Folder() / "B/Tabele/Tabela 1.bak", "kopia");
        }
        ASSERT_TRUE(Save(kNew, adopt));
        EXPECT_TRUE(Holds(kNew, {kOld}));
        EXPECT_FALSE(fs::exists(Folder() / "B/.valmoro-folder"));
        EXPECT_EQ(fs::exists(Folder() / "B"), marked) << "a folder keeps what is not the desktop's";
        if (marked) {
            EXPECT_EQ(Read(Folder() / "B/Tabele/Tabela 1.bak"), "kopia");
        }
    }

    // Nothing of a folder that holds anything else.
    fs::remove_all(root / "Pulpity");
    Write(Folder() / "notatki.txt", "moje");
    EXPECT_FALSE(Save(kNew, adopt));
    EXPECT_EQ(Read(Folder() / "notatki.txt"), "moje");
    EXPECT_FALSE(fs::exists(OPath::ToFsPath(Path())));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(L"nie został zapisany przez program, a są w nim inne pliki"), std::wstring::npos);
}

// Where the desktop cannot be saved as it should, nothing is saved and the
// user reads why; a file the user made read-only stays read-only.
TEST_F(DesktopSaveTest, ARefusedSaveSaysWhyAndAProtectedFileStaysProtected)
{
    ASSERT_TRUE(Save(kOld));
    ASSERT_EQ(::chmod(OPath::ToFsPath(Path()).c_str(), 0444), 0);
    ASSERT_TRUE(Save(kNew));
    struct stat st {};
    ASSERT_EQ(::stat(OPath::ToFsPath(Path()).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_EQ(Read(OPath::ToFsPath(Path())), "nowy");

    fs::rename(Folder(), root / "gdzie indziej");
    fs::create_directory_symlink(root / "gdzie indziej", Folder());
    EXPECT_FALSE(Save(kOld));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(L"jest dowiązaniem symbolicznym; pulpit zapisuje się tylko do zwykłego folderu"),
              std::wstring::npos);
    EXPECT_EQ(Read(root / "gdzie indziej" / "A.v4s"), "panel A'");
}

// A record is read only whole, and never names a path outside its folder.
TEST_F(DesktopSaveTest, ARecordReadsBackAndNamesNothingOutsideItsFolder)
{
    DesktopRecord record;
    record.files[L"A/Wykresy/W0.v4sCH"] = std::string(64, 'a');
    record.folders = {L"A", L"A/Wykresy"};
    record.staging = L".valmoro-zapis-1";
    record.committed = true;
    record.stagedDesktop = L"Mój pulpit.v4s";
    record.oldFiles[L"B.v4s"] = std::string(64, 'b');
    record.oldFolders = {L"B"};
    const std::string text = record.ToText();
    const std::optional<DesktopRecord> read = DesktopRecord::FromText(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToText(), text);

    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"folder\tA\n", "folder\t../A\n"},
             {"folder\tA\n", "folder\t/etc\n"},
             {"folder\tA\n", "folder\tA//B\n"},
             {"staging\t.valmoro-zapis-1\n", "staging\tA/.valmoro-zapis-1\n"},
             {"old-folder\tB\n", "old-folder\tB/..\n"},
             {std::string(64, 'b'), std::string(63, 'b')},
             {"end\n", ""}}) {
        std::string spoilt = text;
        spoilt.replace(spoilt.find(from), from.size(), to);
        EXPECT_FALSE(DesktopRecord::FromText(spoilt)) << to;
    }
}
