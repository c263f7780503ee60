/*
 * Checks that ReadNewsInfo takes the news program's name and version from the installed settings
 * file, and that a failed read leaves the caller's strings alone.
 */
#include "app/ReadNewsInfo.h"
#include "platform/core/Settings.h"
#include "platform/core/tests/TestFolders.h"

#include <gtest/gtest.h>

namespace {

class ReadNewsInfoTest : public TestFolders {
protected:
    std::wstring InfoPath() const { return Path(L"program/InstallSettings/Valmoro 4 ORBIS/VersionInfo.xml"); }
};

TEST_F(ReadNewsInfoTest, TheNewsProgramAndVersionComeFromTheInstalledFile)
{
    Settings info;
    info[L"AppNewsFileName"] = L"NewsViewer";
    info[L"AppNewsVersionId"] = L"4.2.211.0";
    WriteBytes(InfoPath(), "");
    ASSERT_TRUE(info.SaveToFile(InfoPath(), L"Info"));

    std::wstring program = L"old", version = L"old";
    ASSERT_TRUE(ReadNewsInfo(program, version));
    EXPECT_EQ(program, L"NewsViewer");
    EXPECT_EQ(version, L"4.2.211.0");
}

TEST_F(ReadNewsInfoTest, AMissingOrForeignFileLeavesTheOutputs)
{
    std::wstring program = L"old", version = L"old";
    EXPECT_FALSE(ReadNewsInfo(program, version));
    Settings other;
    other[L"AppNewsFileName"] = L"NewsViewer";
    WriteBytes(InfoPath(), "");
    // The key is a known one but the root is "Other" instead of "Info", so the file is refused as
    // a whole. Both strings keep "old" after the two failures, without being cleared.
    ASSERT_TRUE(other.SaveToFile(InfoPath(), L"Other"));
    EXPECT_FALSE(ReadNewsInfo(program, version));
    EXPECT_EQ(program, L"old");
    EXPECT_EQ(version, L"old");
}

}  // namespace
