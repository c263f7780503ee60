/*
 * Checks how the module's general settings are read from files of several versions, offered for
 * editing and saved back. Stored settings have to be on disk before MakeModule is called, because
 * the module takes them up while it is made. The outcome is then compared from several sides: the
 * plain values of GetValues, the node that CreateGroup puts into a settings group, and the data
 * that reached the mail thread. SaveGroup goes the other way, from an edited node to the mail
 * thread and the file.
 */
#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/AlertsGeneralSettingsGroup.h"
#include "platform/core/GeneralSettingsGroupBase.h"
#include "platform/core/GeneralSettingsParameter.h"
#include "platform/core/Settings.h"
#include "platform/util/OFiles.h"

namespace {

class AlertsGeneralSettingsGroupTest : public AlertsTest {
protected:
    std::wstring CurrentFile() { return mediator.GetUserAppDataPath(L"AlertsModule") + L"/current_default.v4sAM"; }
    // A failed ASSERT_TRUE leaves this helper alone; the calling test is marked as failed but runs
    // on.
    void WriteCurrent(const Settings& node)
    {
        ASSERT_TRUE(node.SaveToFile(CurrentFile(), AlertsGeneralSettingsGroup::kRootName));
    }
    AlertsGeneralSettingsGroup& Group() { return *module->GetGeneralSettings(); }
    std::wstring Shipped(const wchar_t* file) { return OPath::Combine(OPath::GetProgramFolder(), file); }

    // The oldest layout: the window time in milliseconds, the destination address among the SMTP
    // data, and no port, encryption or sounds. Each call builds a new node, so the tests for
    // versions 1 and 2 can raise the number and add their own entries.
    static Settings Version0()
    {
        Settings node;
        node.Version(0);
        node[L"windowTime"] = 5000;
        Settings& smtp = node[L"smtpParameters"];
        smtp[L"Host"] = L"smtp.example.pl";
        smtp[L"user"] = L"jan";
        smtp[L"password"] = Settings::CryptValue(L"tajne");
        smtp[L"destinationAddress"] = L"jan@example.pl";
        node[L"generate"][L"once"] = true;
        node[L"inform"][L"mail"] = true;
        return node;
    }
};

// Milliseconds become seconds (5000 gives 5), and what version 0 lacks is filled in: port 25,
// encryption 0 and the two sounds of the program folder.
TEST_F(AlertsGeneralSettingsGroupTest, Version0FileIsCarriedToVersion2)
{
    WriteCurrent(Version0());
    MakeModule();
    const AlertSettingsValues values = Group().GetValues();
    EXPECT_EQ(values.windowTime, 5u);
    EXPECT_EQ(values.port, 25);
    EXPECT_EQ(values.encryption, 0);
    EXPECT_EQ(values.host, L"smtp.example.pl");
    EXPECT_EQ(values.password, L"tajne");
    EXPECT_EQ(values.destinationAddress, L"jan@example.pl");
    EXPECT_TRUE(values.generateOnce);
    EXPECT_TRUE(values.informMail);
    EXPECT_EQ(values.buySound, Shipped(L"buy.wav"));
    EXPECT_EQ(values.sellSound, Shipped(L"sell.wav"));
    // The mail thread got the SMTP data at start, the password in clear.
    EXPECT_EQ(mail->host, L"smtp.example.pl");
    EXPECT_EQ(mail->password, L"tajne");

    GeneralSettingsGroupBase group;
    Group().CreateGroup(group, true);
    const Settings& node = *group.GetSettingsSourceNode();
    EXPECT_EQ(node.Version(), 2u);
    // The old branch must be gone and not merely copied; the destination address moves up one
    // level, out of the server's data.
    EXPECT_FALSE(node.Exists(L"smtpParameters"));
    EXPECT_EQ(static_cast<int>(node[L"smtpServerParameters"][L"port"]), 25);
    EXPECT_FALSE(node[L"smtpServerParameters"].Exists(L"destinationAddress"));
    EXPECT_EQ(static_cast<std::wstring>(node[L"destinationAddress"]), L"jan@example.pl");
    // New alerts start with the defaults.
    BLAlert alert;
    // The alert gets once and mail from the file's generate and inform branches; sound is not
    // named there and stays off.
    EXPECT_TRUE(alert.GetProps().OnlyOnce);
    EXPECT_TRUE(alert.GetProps().Mail);
    EXPECT_FALSE(alert.GetProps().Sound);
}

TEST_F(AlertsGeneralSettingsGroupTest, Version1KeepsItsPortAndAnExistingSoundFile)
{
    Settings node = Version0();
    node.Version(1);
    node[L"smtpParameters"][L"port"] = 587;
    const std::wstring ownSound = Path(L"dzwonek.wav");
    // Four bytes are enough, since the file has to exist but is not played here.
    WriteBytes(ownSound, "RIFF");
    node[L"buySound"] = ownSound;
    // Nothing is written at this path, so the shipped sound has to take its place.
    node[L"sellSound"] = Path(L"brak.wav");
    WriteCurrent(node);
    MakeModule();
    const AlertSettingsValues values = Group().GetValues();
    EXPECT_EQ(values.port, 587);
    EXPECT_EQ(values.windowTime, 5000u);   // seconds already
    EXPECT_EQ(values.buySound, ownSound);
    EXPECT_EQ(values.sellSound, Shipped(L"sell.wav"));
}

TEST_F(AlertsGeneralSettingsGroupTest, OptionsEntryShowsTheChoicesWithoutChangingTheValue)
{
    Settings node = Version0();
    node.Version(2);
    // None of the three choices stands for 7. The list then points to option 0, while the stored
    // number must remain 7 until the user picks something.
    node[L"smtpServerParameters"][L"encryption"] = 7;
    WriteCurrent(node);
    MakeModule();
    GeneralSettingsGroupBase group;
    Group().CreateGroup(group, true);
    Settings& shown = *group.GetSettingsSourceNode();
    EXPECT_EQ(shown.GetDisplayName(), L"Alerty lokalne");
    Settings& encryption = shown[L"smtpServerParameters"][L"encryption"];
    ASSERT_EQ(encryption.OptionList().Size(), 3u);
    EXPECT_EQ(encryption.OptionList().GetOption(2).GetDisplayName(), L"STARTTLS");
    EXPECT_EQ(encryption.OptionList().CurrentOptionID(), 0);
    EXPECT_EQ(static_cast<int>(encryption), 7);
    EXPECT_EQ(shown[L"smtpServerParameters"][L"password"].GetType(), evtPassword);
    ASSERT_EQ(group.Parameters().GetParametersCount(), 7u);
    EXPECT_EQ(group.Parameters().GetParameter(0).GetSubParameters()->GetParametersCount(), 5u);
}

TEST_F(AlertsGeneralSettingsGroupTest, SavingTheGroupChangesTheNextMailsServer)
{
    MakeModule();
    GeneralSettingsGroupBase group;
    Group().CreateGroup(group, true);
    Settings& node = *group.GetSettingsSourceNode();
    node[L"smtpServerParameters"][L"Host"] = L"poczta.example.pl";
    // Choice 2 is STARTTLS, so the mail thread must end up with starttls on and ssl off.
    node[L"smtpServerParameters"][L"encryption"] = 2;
    node[L"smtpServerParameters"][L"password"] = Settings::CryptValue(L"nowe");
    ASSERT_TRUE(Group().SaveGroup(node));
    EXPECT_EQ(mail->host, L"poczta.example.pl");
    EXPECT_TRUE(mail->starttls);
    EXPECT_FALSE(mail->ssl);
    EXPECT_EQ(mail->password, L"nowe");

    // Searching the raw bytes finds the clear password wherever in the file it might stand, not
    // just in its own entry.
    std::string file;
    ASSERT_TRUE(OFiles::ReadFile(CurrentFile(), file));
    EXPECT_EQ(file.find("nowe"), std::string::npos);   // stored encrypted only
    for (const auto& line : mediator.Errors())
        EXPECT_EQ(line.find(L"nowe"), std::wstring::npos);
}

TEST_F(AlertsGeneralSettingsGroupTest, ShippedDefaultsFileReadsAsVersion2)
{
    const std::wstring shipped = OPath::Combine(OPath::GetProgramFolder(), L"InstallSettings/AlertsModule/base_default.v4sAM");
    std::string bytes;
    ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(ALERTS_SHIPPED_DEFAULTS), bytes));
    // No current file is written in this test, so the values must come from this copy of the
    // shipped defaults, which has to be in place before the module is made.
    WriteBytes(shipped, bytes);
    MakeModule();
    const AlertSettingsValues values = Group().GetValues();
    EXPECT_EQ(values.port, 25);
    EXPECT_EQ(values.password, L"");
    EXPECT_EQ(values.windowTime, 5u);
    EXPECT_EQ(values.buySound, Shipped(L"buy.wav"));
    EXPECT_TRUE(values.informWindow);
    EXPECT_TRUE(mediator.Errors().empty());
}

} // namespace
