/*
 * Checks how OPath finds the user's folders from environment variables and the user-dirs.dirs
 * file, how it takes paths apart, and which names it accepts as one path component. The folder
 * tests change process-wide state: environment variables, which ScopedEnv puts back when a scope
 * ends, and OPath's own test root and program folder override, which the tests clear by hand. A
 * test that leaves one of these set would change what later tests in the same process see. The
 * remaining tests work on plain strings and can run in any order.
 */
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one scope and restores it after.
class ScopedEnv {
public:
    // A null value removes the variable for the scope, which is how a test gets the case of a
    // variable that is not set.
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once setenv changes the variable.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        // An empty optional means the variable did not exist before, so it is removed again
        // instead of being left behind as an empty string.
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Kept as a pointer, not copied, so the name must outlive the object; the string literals used
    // here do.
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(OPath, XdgFoldersAndFallbacks)
{
    ScopedEnv home("HOME", "/home/jan");
    {
        // The inner block ends before the same two variables are set again below, so the two pairs
        // of guards do not overlap.
        ScopedEnv data("XDG_DATA_HOME", "/xdg/data");
        ScopedEnv config("XDG_CONFIG_HOME", "/xdg/config");
        EXPECT_EQ(OPath::GetAppDataFolder(), L"/xdg/data");
        EXPECT_EQ(OPath::GetConfigFolder(), L"/xdg/config");
        EXPECT_EQ(OPath::GetProductAppDataFolder(false), L"/xdg/data/Valmoro 4 ORBIS");
    }
    // A relative path in an XDG variable counts as not set, so this case and the missing variable
    // below both fall back to folders under HOME.
    ScopedEnv data("XDG_DATA_HOME", "relative/ignored");
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(OPath::GetAppDataFolder(), L"/home/jan/.local/share");
    EXPECT_EQ(OPath::GetConfigFolder(), L"/home/jan/.config");
}

TEST(OPath, DocumentsFromUserDirsWithHomeExpanded)
{
    // The process id keeps test runs going on at the same time out of each other's folder, and
    // remove_all clears what an earlier run with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("opath-docs-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "config");
    ScopedEnv home("HOME", "/home/jan");
    ScopedEnv config("XDG_CONFIG_HOME", (root / "config").c_str());
    // No user-dirs.dirs exists yet in the config folder, so the answer is the default Documents
    // folder under HOME.
    EXPECT_EQ(OPath::GetDocumentsFolder(), L"/home/jan/Documents");

    const std::wstring dirs = OPath::FromFsPath(root / "config" / "user-dirs.dirs");
    // The comment line and the desktop entry have to be passed over to reach the documents entry,
    // whose $HOME becomes /home/jan.
    ASSERT_TRUE(OFiles::WriteFileAtomic(dirs, "# comment\nXDG_DESKTOP_DIR=\"$HOME/Pulpit\"\n"
                                              "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n"));
    EXPECT_EQ(OPath::GetDocumentsFolder(), L"/home/jan/Dokumenty");
    // Rewriting the file has to change the next answer, so the folder may not be remembered
    // between calls. An absolute path with a space in it is taken as it stands.
    ASSERT_TRUE(OFiles::WriteFileAtomic(dirs, "XDG_DOCUMENTS_DIR=\"/srv/Moje dokumenty\"\n"));
    EXPECT_EQ(OPath::GetDocumentsFolder(), L"/srv/Moje dokumenty");
    fs::remove_all(root);
}

TEST(OPath, TestRootRedirectsUserFolders)
{
    OPath::SetTestRoot(L"/tmp/root");
    EXPECT_EQ(OPath::GetAppDataFolder(), L"/tmp/root/data");
    EXPECT_EQ(OPath::GetConfigFolder(), L"/tmp/root/config");
    EXPECT_EQ(OPath::GetDocumentsFolder(), L"/tmp/root/Documents");
    OPath::SetTestRoot(L"");
    EXPECT_NE(OPath::GetAppDataFolder(), L"/tmp/root/data");
}

TEST(OPath, ProgramFolderIsTheExecutablesFolder)
{
    EXPECT_EQ(OPath::GetProgramFolder(), OPath::FromFsPath(fs::read_symlink("/proc/self/exe").parent_path()));
    OPath::SetProgramFolderOverride(L"/opt/valmoro");
    EXPECT_EQ(OPath::GetProgramFolder(), L"/opt/valmoro");
    OPath::SetProgramFolderOverride(L"");
}

TEST(OPath, PathPieces)
{
    // A trailing slash is not doubled, and an absolute second part replaces the first one
    // altogether.
    EXPECT_EQ(OPath::Combine(L"/a/", L"b"), L"/a/b");
    EXPECT_EQ(OPath::Combine(L"/a", L"/abs"), L"/abs");
    EXPECT_EQ(OPath::GetFileName(L"/a/Wykres.xml"), L"Wykres.xml");
    // The extension starts at the last dot of the file name: dots in folder names do not count,
    // and a name whose one dot comes first has no extension.
    EXPECT_EQ(OPath::GetExtension(L"/a.b/Wykres.tar.xml"), L".xml");
    EXPECT_EQ(OPath::GetExtension(L"/a.b/.hidden"), L"");
    EXPECT_EQ(OPath::GetFileNameWithoutExtension(L"/a/Wykres.xml"), L"Wykres");
    EXPECT_EQ(OPath::GetFolder(L"/a/b/c.txt"), L"/a/b");
    EXPECT_EQ(OPath::GetFolder(L"/c.txt"), L"/");
    EXPECT_EQ(OPath::MakeAbsolute(L"/a/./b/../c"), L"/a/c");
    EXPECT_EQ(OPath::ToFsPath(L"/tmp/żółw").string(), "/tmp/\xC5\xBC\xC3\xB3\xC5\x82w");
}

TEST(OPath, SafePathComponentTable)
{
    using Fault = OPath::PathComponentFault;
    struct Case {
        std::wstring name;
        std::wstring extension;
        Fault fault;
    };
    // The limit counts the UTF-8 bytes of name and extension together: 251 one-byte letters leave
    // room for the four of ".xml", while ż takes two bytes, so 126 of them already make 252.
    const std::wstring longName(251, L'a');
    const Case cases[] = {
        {L"Notowania", L"", Fault::None},
        {L"Zażółć gęślą jaźń", L".xml", Fault::None},
        {L"..hidden", L"", Fault::None},
        {L"a.b", L"", Fault::None},
        {L"", L".xml", Fault::Empty},
        {L"   ", L"", Fault::OnlyBlanksOrDots},
        {L".", L"", Fault::OnlyBlanksOrDots},
        {L"..", L"", Fault::OnlyBlanksOrDots},
        {L" . .", L".xml", Fault::OnlyBlanksOrDots},
        {L"\u00A0\u3000", L"", Fault::OnlyBlanksOrDots},
        {L"a/b", L"", Fault::Separator},
        {L"a\\b", L"", Fault::Separator},
        {L"ok", L"/.xml", Fault::Separator},
        {L"a\tb", L"", Fault::ControlCharacter},
        {L"a\x7F", L"", Fault::ControlCharacter},
        {L"a\u0085", L"", Fault::ControlCharacter},
        {std::wstring(L"a") + wchar_t(0xD800), L"", Fault::InvalidCharacter},
        {std::wstring(L"a") + wchar_t(0x110000), L"", Fault::InvalidCharacter},
        {longName, L".xml", Fault::None},                   // 255 bytes
        {longName + L"a", L".xml", Fault::TooLong},         // 256 bytes
        {std::wstring(126, L'ż'), L".xy", Fault::None},     // 252 + 3 bytes
        {std::wstring(126, L'ż'), L".xyz", Fault::TooLong}, // 252 + 4 bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OPath::CheckPathComponent(c.name, c.extension), c.fault) << c.name.size();
        // The yes-or-no form has to agree with the detailed one for each row.
        EXPECT_EQ(OPath::IsSafePathComponent(c.name, c.extension), c.fault == Fault::None) << c.name.size();
    }
}
