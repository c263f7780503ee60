#include "platform/core/AppProfile.h"
#include "platform/util/OFiles.h"

#include "platform/core/tests/TestFolders.h"

#include <gtest/gtest.h>

class AppProfileTest : public TestFolders {
protected:
    static std::wstring File() { return OPath::Combine(OPath::GetProductAppDataFolder(), AppProfile::kFileName); }
};

TEST_F(AppProfileTest, ValuesSurviveBySectionAndKeyAndMissingOnesGiveTheDefault)
{
    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"LastObjectPath", L"brak"), L"brak");
    ASSERT_TRUE(AppProfile::WriteProfileString(L"PathSettings", L"LastObjectPath", L"/home/ala/Okna"));
    ASSERT_TRUE(AppProfile::WriteProfileString(L"PathSettings", L"LastDesktopPath", L"/home/ala/Pulpity źródła"));
    ASSERT_TRUE(AppProfile::WriteProfileString(L"Inne", L"LastObjectPath", L"x"));
    ASSERT_TRUE(AppProfile::WriteProfileString(L"PathSettings", L"LastObjectPath", L"/tmp"));

    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"LastObjectPath"), L"/tmp");
    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"LastDesktopPath"), L"/home/ala/Pulpity źródła");
    EXPECT_EQ(AppProfile::GetProfileString(L"Inne", L"LastObjectPath"), L"x");
    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"Nieznany", L"d"), L"d");
    EXPECT_EQ(AppProfile::GetProfileString(L"Brak", L"LastObjectPath", L"d"), L"d");
}

TEST_F(AppProfileTest, ABrokenProfileReadsAsDefaultsAndIsReplacedByTheNextWrite)
{
    ASSERT_TRUE(OFiles::WriteFileAtomic(File(), "<Settings root=\"Pro"));
    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"LastObjectPath", L"d"), L"d");
    ASSERT_TRUE(AppProfile::WriteProfileString(L"PathSettings", L"LastObjectPath", L"/a"));
    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"LastObjectPath"), L"/a");
}
