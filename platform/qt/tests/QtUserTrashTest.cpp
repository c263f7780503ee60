/*
 * Moves a file and a folder to the desktop trash and checks both the moved content and the record
 * of where it came from. The fixture points HOME and XDG_DATA_HOME into a fresh folder for the
 * length of a test, so the user's real trash is not touched.
 */
#include "QtTestSupport.h"

#include "platform/util/OPath.h"
#include "platform/util/UserTrash.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A home of the test's own, its trash in its data folder.
class QtUserTrashTest : public ::testing::Test {
protected:
    // The environment is saved before it is overwritten. Only variables that were set are saved,
    // so TearDown can tell an unset one from one with a value.
    void SetUp() override
    {
        root = UniqueTestFolder("qt-trash");
        fs::remove_all(root);
        fs::create_directories(root / "home" / ".local" / "share");
        for (const char* name : {"HOME", "XDG_DATA_HOME"})
            if (const char* value = std::getenv(name))
                saved.emplace_back(name, value);
        setenv("HOME", (root / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "home" / ".local" / "share").c_str(), 1);
    }
    // Unsets both variables first and then restores the saved ones; one that was not set before
    // the test ends up unset again.
    void TearDown() override
    {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        for (const auto& [name, value] : saved)
            setenv(name.c_str(), value.c_str(), 1);
        fs::remove_all(root);
    }

    fs::path root;
    std::vector<std::pair<std::string, std::string>> saved;
};

} // namespace

// The program's trash is the desktop's (freedesktop.org): what goes there
// can be put back from its record; what is not there stays an error.
TEST_F(QtUserTrashTest, AFileAndAFolderGoToTheTrashWithWhereTheyCameFrom)
{
    // The trash folder follows from XDG_DATA_HOME and is not created here, so the first move has
    // to make it.
    const fs::path trash = root / "home" / ".local" / "share" / "Trash";
    fs::create_directories(root / "Pulpit" / "Ekran 1");
    std::ofstream(root / "Pulpit" / "notatki.txt") << "moje";
    std::ofstream(root / "Pulpit" / "Ekran 1" / "okno.v4d") << "okno";
    for (const char* moved : {"notatki.txt", "Ekran 1"}) {
        std::wstring error;
        ASSERT_TRUE(UserTrash::Move(OPath::FromFsPath(root / "Pulpit" / moved), error)) << moved;
        EXPECT_FALSE(fs::exists(root / "Pulpit" / moved));
        std::ifstream info(trash / "info" / (std::string(moved) + ".trashinfo"));
        std::string text((std::istreambuf_iterator<char>(info)), std::istreambuf_iterator<char>());
        // Compares only up to the slash after the folder: the trash specification percent-encodes
        // the path, so "Ekran 1" would be recorded as "Ekran%201".
        EXPECT_NE(text.find("Path=" + (root / "Pulpit").string() + "/"), std::string::npos) << text;
    }
    std::ifstream file(trash / "files" / "Ekran 1" / "okno.v4d");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()), "okno");

    // A missing source must fail and also fill in the error text.
    std::wstring error;
    EXPECT_FALSE(UserTrash::Move(OPath::FromFsPath(root / "Pulpit" / "brak"), error));
    EXPECT_FALSE(error.empty());
}
