/*
 * Saves installation settings to their XML file and loads them back, checking that each value set
 * survives and that the password can't be read in the file's bytes. A second test loads with no
 * file present and expects a failed load, empty values and no crash reports.
 */
#include "app/InstallationSettings.h"
#include "platform/core/tests/TestFolders.h"

#include <gtest/gtest.h>

namespace {

class InstallationSettingsTest : public TestFolders {};

TEST_F(InstallationSettingsTest, ValuesRoundTripWithThePasswordEncrypted)
{
    InstallationSettings written;
    written.crashReportServer = L"smtp.example.pl:587";
    written.crashReportMailbox = L"raporty@example.pl";
    written.crashReportPassword = L"Hasło-Skrzynki";
    written.privacyPolicyAddress = L"https://example.pl/prywatnosc";
    written.helpAddress = L"https://example.pl/pomoc";
    written.ortelanClusterAddress = L"cluster.example.pl";
    ASSERT_TRUE(written.Save());
    EXPECT_EQ(InstallationSettings::GetPath(),
              OPath::Combine(OPath::GetProductAppDataFolder(false), L"InstallationSettings.xml"));
    // A round trip alone would also pass with the password stored as typed, so the raw bytes are
    // searched too.
    EXPECT_EQ(ReadBytes(InstallationSettings::GetPath()).find("Hasło-Skrzynki"), std::string::npos);

    // A separate object, so the values compared below are not simply the ones still held by the
    // object that was saved.
    InstallationSettings read;
    ASSERT_TRUE(read.Load());
    EXPECT_EQ(read.crashReportServer, written.crashReportServer);
    EXPECT_EQ(read.crashReportMailbox, written.crashReportMailbox);
    EXPECT_EQ(read.crashReportPassword, written.crashReportPassword);
    EXPECT_EQ(read.privacyPolicyAddress, written.privacyPolicyAddress);
    EXPECT_EQ(read.helpAddress, written.helpAddress);
    EXPECT_EQ(read.ortelanClusterAddress, written.ortelanClusterAddress);
    EXPECT_TRUE(read.CanSendCrashReports());
}

TEST_F(InstallationSettingsTest, NothingIsAssumedWithoutTheFile)
{
    InstallationSettings settings;
    // Set before the load to show that a failed Load clears old values instead of keeping them.
    settings.helpAddress = L"left over";
    EXPECT_FALSE(settings.Load());
    EXPECT_EQ(settings.helpAddress, L"");
    EXPECT_FALSE(settings.CanSendCrashReports());

    settings.crashReportServer = L"smtp.example.pl";
    settings.crashReportMailbox = L"raporty@example.pl";
    EXPECT_FALSE(settings.CanSendCrashReports());   // no password
}

}  // namespace
