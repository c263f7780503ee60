/*
 * Checks how proxy settings become the text of an ini file and how that file reaches the disk. The
 * fixture builds one settings node, and the tests switch its flags or spoil its values, then
 * compare the whole formatted text, so key order and line ends count too. The later tests write
 * real files and look at the result, the permission bits and the file's identity. They take their
 * folders from the TestFolders base.
 */
#include "app/SimpleCrypt.h"
#include "app/UpdaterProxySettingsFile.h"
#include "platform/core/Settings.h"
#include "platform/core/tests/TestFolders.h"
#include "platform/util/TextHelper.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Gives the inode number, which tells a rewritten file from a replaced one, or 0 when stat fails.
ino_t FileNumber(const std::wstring& path)
{
    struct stat status {};
    return ::stat(OPath::ToFsPath(path).c_str(), &status) == 0 ? status.st_ino : 0;
}

class UpdaterProxySettingsFileTest : public TestFolders {
protected:
    // The password goes in as Settings::CryptValue output, so Format gets it encrypted, as the
    // key's name says.
    Settings Proxy(bool enabled, bool authentication) const
    {
        Settings proxy;
        proxy[L"EnableProxy"] = enabled;
        proxy[L"Address"] = L"10.0.0.1";
        proxy[L"Port"] = 3128;
        proxy[L"Auth"] = authentication;
        proxy[L"User"] = L"anna";
        proxy[L"CryptedPassword"] = Settings::CryptValue(L"sekret");
        return proxy;
    }
};

TEST_F(UpdaterProxySettingsFileTest, ADisabledProxyWritesOnlyTheOffSwitches)
{
    // Authentication is on in this node, yet 0 is expected: a disabled proxy overrides it and
    // blanks every other value.
    EXPECT_EQ(UpdaterProxySettingsFile::Format(Proxy(false, true)),
              "[Proxy]\nUseProxyServer=0\nIP=\nPort=\nAuthentication=0\nUser=\nPass=\n");
    EXPECT_EQ(UpdaterProxySettingsFile::Format(Proxy(true, false)),
              "[Proxy]\nUseProxyServer=1\nIP=10.0.0.1\nPort=3128\nAuthentication=0\nUser=\nPass=\n");
}

TEST_F(UpdaterProxySettingsFileTest, ThePasswordIsEncryptedAgainWithTheSharedScheme)
{
    const std::string text = UpdaterProxySettingsFile::Format(Proxy(true, true));
    const std::string prefix = "[Proxy]\nUseProxyServer=1\nIP=10.0.0.1\nPort=3128\nAuthentication=1\nUser=anna\nPass=";
    ASSERT_EQ(text.substr(0, prefix.size()), prefix);
    // The assertion above guarantees that the text is at least as long as the prefix, so substr
    // can't throw; the final -1 drops the closing newline.
    const std::wstring pass = TextHelper::FromUtf8(text.substr(prefix.size(), text.size() - prefix.size() - 1));
    EXPECT_EQ(SimpleCrypt::Decrypt(pass), L"sekret");
    EXPECT_EQ(Settings::DecryptValue(SimpleCrypt::Crypt(L"sekret")), L"sekret");
    EXPECT_EQ(SimpleCrypt::Decrypt(L"not encrypted"), L"");
}

TEST_F(UpdaterProxySettingsFileTest, BrokenValuesAreWrittenEmpty)
{
    Settings proxy = Proxy(true, true);
    // Written as is, the line break would add a second UseProxyServer line to the file. The whole
    // value is dropped, not cut at the break.
    proxy[L"Address"] = L"10.0.0.1\nUseProxyServer=0";
    proxy[L"User"] = L"anna\r";
    proxy[L"CryptedPassword"] = L"not encrypted";
    // Ports end at 65535, so these values fall on both sides of the valid range.
    for (const int port : {0, -1, 70000}) {
        proxy[L"Port"] = port;
        EXPECT_EQ(UpdaterProxySettingsFile::Format(proxy),
                  "[Proxy]\nUseProxyServer=1\nIP=\nPort=\nAuthentication=1\nUser=\nPass=\n")
            << port;
    }
}

TEST_F(UpdaterProxySettingsFileTest, AnInvalidNodeWritesNoFile)
{
    EXPECT_FALSE(UpdaterProxySettingsFile::Write(Settings::InvalidVariable));
    // Must run before the next Write, which succeeds because an empty node is still a valid one.
    EXPECT_FALSE(Exists(UpdaterProxySettingsFile::GetPath()));
    EXPECT_TRUE(UpdaterProxySettingsFile::Write(Settings()));
    EXPECT_EQ(UpdaterProxySettingsFile::GetPath(),
              OPath::Combine(OPath::GetProductAppDataFolder(false), L"UpdaterProxySettings.ini"));
}

TEST_F(UpdaterProxySettingsFileTest, AFileOthersCouldReadBecomesPrivate)
{
    const std::wstring path = UpdaterProxySettingsFile::GetPath();
    WriteBytes(path, "old");
    std::filesystem::permissions(OPath::ToFsPath(path), std::filesystem::perms::all);
    ASSERT_TRUE(UpdaterProxySettingsFile::Write(Proxy(false, false)));
    // The mask keeps the nine rwx bits, so 0777 must have become exactly 0600.
    EXPECT_EQ(std::filesystem::status(OPath::ToFsPath(path)).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Every start writes the file: the same text leaves the file in place (an
// atomic write would replace it), while its mode is still made private.
TEST_F(UpdaterProxySettingsFileTest, TheSameTextLeavesTheFileInPlace)
{
    const std::wstring path = UpdaterProxySettingsFile::GetPath();
    ASSERT_TRUE(UpdaterProxySettingsFile::Write(Proxy(true, false)));
    const ino_t written = FileNumber(path);
    std::filesystem::permissions(OPath::ToFsPath(path), std::filesystem::perms::all);

    ASSERT_TRUE(UpdaterProxySettingsFile::Write(Proxy(true, false)));
    EXPECT_EQ(FileNumber(path), written);
    EXPECT_EQ(std::filesystem::status(OPath::ToFsPath(path)).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    ASSERT_TRUE(UpdaterProxySettingsFile::Write(Proxy(false, false)));
    // The replacement exists beside the old file until it takes its place, so the two can't share
    // an inode number.
    EXPECT_NE(FileNumber(path), written);
    EXPECT_EQ(ReadBytes(path), UpdaterProxySettingsFile::Format(Proxy(false, false)));
}

}  // namespace
