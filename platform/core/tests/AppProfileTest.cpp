/*
 * Checks the stored application profile, which keeps strings by section and key in one file. The
 * first test writes values and reads them back, with the caller's default for what is missing. The
 * second puts a broken file in place, and follows the reads, the single message to the user and
 * the write that replaces the file.
 */
#include "platform/core/AppProfile.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/util/OFiles.h"

#include "platform/core/tests/TestFolders.h"

#include <gtest/gtest.h>

class AppProfileTest : public TestFolders {
protected:
    // The path AppProfile is expected to use; the test that breaks the file and looks for its copy
    // depends on it.
    static std::wstring File() { return OPath::Combine(OPath::GetProductAppDataFolder(), AppProfile::kFileName); }
};

TEST_F(AppProfileTest, ValuesSurviveBySectionAndKeyAndMissingOnesGiveTheDefault)
{
    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"LastObjectPath", L"brak"), L"brak");
    ASSERT_TRUE(AppProfile::WriteProfileString(L"PathSettings", L"LastObjectPath", L"/home/ala/Okna"));
    ASSERT_TRUE(AppProfile::WriteProfileString(L"PathSettings", L"LastDesktopPath", L"/home/ala/Pulpity źródła"));
    // The same key in another section must stay apart from the one in PathSettings, which the next
    // write changes again.
    ASSERT_TRUE(AppProfile::WriteProfileString(L"Inne", L"LastObjectPath", L"x"));
    ASSERT_TRUE(AppProfile::WriteProfileString(L"PathSettings", L"LastObjectPath", L"/tmp"));

    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"LastObjectPath"), L"/tmp");
    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"LastDesktopPath"), L"/home/ala/Pulpity źródła");
    EXPECT_EQ(AppProfile::GetProfileString(L"Inne", L"LastObjectPath"), L"x");
    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"Nieznany", L"d"), L"d");
    EXPECT_EQ(AppProfile::GetProfileString(L"Brak", L"LastObjectPath", L"d"), L"d");
}

// Read at every use, told once, and kept aside before the write replaces it.
TEST_F(AppProfileTest, ABrokenProfileReadsAsDefaultsAndIsKeptAsideBeforeTheNextWrite)
{
    testing::NiceMock<MockAppMediator> mediator;
    std::vector<std::wstring> told;
    ON_CALL(mediator, ShowError(testing::_, testing::_))
        .WillByDefault([&](const std::wstring&, const std::wstring& text) { told.push_back(text); });
    PluginBase::Init(&mediator);
    // Cut off inside an attribute value, so it cannot be parsed as XML.
    const std::string broken = "<Settings root=\"Pro";
    ASSERT_TRUE(OFiles::WriteFileAtomic(File(), broken));
    for (int use = 0; use < 5; ++use)
        EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"LastObjectPath", L"d"), L"d");
    // The write has to succeed over the broken file, and the value must then come from the new
    // one.
    ASSERT_TRUE(AppProfile::WriteProfileString(L"PathSettings", L"LastObjectPath", L"/a"));
    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"LastObjectPath"), L"/a");
    // The mediator is local to this test, so it is withdrawn before it goes out of scope.
    PluginBase::NullifyAppMediator();
    // Five reads and one write met the broken file, yet one message came.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(L"Zachowano go jako " + File() + L".broken; obowiązują wartości domyślne."),
              std::wstring::npos)
        << told[0];
    std::string kept;
    ASSERT_TRUE(OFiles::ReadFile(File() + L".broken", kept));
    // The copy holds the broken bytes, so it was taken before the write replaced them.
    EXPECT_EQ(kept, broken);
}
