/*
 * Checks how module and node names become paths for user and installed settings, and which calls
 * touch the disk. The Make functions only build a path, the folder functions also create it, and
 * the file functions succeed only for an existing file unless the user variant is asked to create
 * folders. Each of the latter two kinds returns a bool and hands the path back through its last
 * argument.
 */
#include "platform/core/SettingsPaths.h"

#include "platform/core/tests/TestFolders.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

namespace {

class SettingsPathsTest : public TestFolders {
protected:
    static std::wstring Product() { return OPath::GetProductAppDataFolder(false); }
    std::wstring Install() const { return Path(L"program/InstallSettings"); }
};

TEST_F(SettingsPathsTest, UserFileNeedsTheFileUnlessAskedToCreateTheFolders)
{
    const std::wstring expected = Product() + L"/Prov/Node.settings.xml";
    std::wstring path;
    EXPECT_FALSE(GetUserSettingsFilePath(L"Prov", L"Node", false, path));
    EXPECT_FALSE(Exists(Product() + L"/Prov"));

    // With the flag set, the folders are made but the file is not, so the call without the flag
    // still fails two checks later.
    ASSERT_TRUE(GetUserSettingsFilePath(L"Prov", L"Node", true, path));
    EXPECT_EQ(path, expected);
    EXPECT_TRUE(Exists(Product() + L"/Prov"));
    EXPECT_FALSE(Exists(expected));
    EXPECT_FALSE(GetUserSettingsFilePath(L"Prov", L"Node", false, path));

    WriteBytes(expected, "x");
    // Cleared so that the expected value can only come from the next call.
    path.clear();
    ASSERT_TRUE(GetUserSettingsFilePath(L"Prov", L"Node", false, path));
    EXPECT_EQ(path, expected);
}

TEST_F(SettingsPathsTest, InstallFileMustExistAndNothingIsCreated)
{
    std::wstring path;
    EXPECT_FALSE(GetInstallSettingsFilePath(L"Prov", L"Node", path));
    // A failed lookup does not even create the InstallSettings folder.
    EXPECT_FALSE(Exists(Install()));

    WriteBytes(Install() + L"/Prov/Node.settings.xml", "x");
    ASSERT_TRUE(GetInstallSettingsFilePath(L"Prov", L"Node", path));
    EXPECT_EQ(path, Install() + L"/Prov/Node.settings.xml");
}

TEST_F(SettingsPathsTest, FolderFunctionsCreateEveryLevel)
{
    EXPECT_EQ(GetInstallSettingsFolderName(), L"InstallSettings");
    EXPECT_EQ(MakeUserAppDataPath(L"Charts"), Product() + L"/Charts");
    EXPECT_EQ(MakeInstallSettingsPath(L""), Install());
    // The Make calls above returned paths without creating anything.
    EXPECT_FALSE(Exists(Product()));

    std::wstring path;
    ASSERT_TRUE(GetUserSettingsFolderPath(L"AlertsModule", path));
    EXPECT_EQ(path, Product() + L"/AlertsModule");
    EXPECT_TRUE(Exists(path));
    // An empty module name means the product folder itself here, while the file functions refuse
    // an empty name for either part.
    ASSERT_TRUE(GetUserSettingsFolderPath(L"", path));
    EXPECT_EQ(path, Product());

    ASSERT_TRUE(GetInstallSettingsFolderPath(L"Valmoro 4 ORBIS", path));
    EXPECT_EQ(path, Install() + L"/Valmoro 4 ORBIS");
    EXPECT_TRUE(Exists(path));
}

TEST_F(SettingsPathsTest, NamesThatAreNoSingleComponentGiveNoPath)
{
    for (const wchar_t* name : {L"..", L".", L"a/b", L"/abs", L"bad\nname"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        // A preset value shows that a refused call leaves the output argument alone.
        std::wstring path = L"unchanged";
        EXPECT_EQ(MakeUserAppDataPath(name), L"");
        EXPECT_EQ(MakeInstallSettingsPath(name), L"");
        EXPECT_FALSE(GetUserSettingsFolderPath(name, path));
        EXPECT_FALSE(GetInstallSettingsFolderPath(name, path));
        EXPECT_FALSE(GetUserSettingsFilePath(name, L"Node", true, path));
        EXPECT_FALSE(GetUserSettingsFilePath(L"Prov", name, true, path));
        EXPECT_FALSE(GetInstallSettingsFilePath(name, L"Node", path));
        EXPECT_EQ(path, L"unchanged");
    }
    std::wstring path;
    EXPECT_FALSE(GetUserSettingsFilePath(L"", L"Node", true, path));
    EXPECT_FALSE(GetUserSettingsFilePath(L"Prov", L"", true, path));
}

}  // namespace
