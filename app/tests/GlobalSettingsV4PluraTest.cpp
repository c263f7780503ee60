/*
 * Tests the global settings from file to application: what a start reads or writes, what the
 * setters store, how the options page is built and what saving it sets off. A test usually writes
 * a settings file, constructs the settings object, which loads it at once, and then compares the
 * getters, the file on disk and the calls logged by the fake host. The proxy settings also go to a
 * separate updater file, whose text, password and permissions are checked. Later objects built on
 * the same host read back what earlier ones stored.
 */
#include "app/GlobalSettingsV4ORBIS.h"
#include "app/SimpleCrypt.h"
#include "app/UpdaterProxySettingsFile.h"
#include "app/tests/GlobalSettingsTestSupport.h"
#include "platform/core/GeneralSettingsGroupBase.h"
#include "platform/core/GeneralSettingsParameter.h"
#include "platform/core/ModuleDefaultFiles.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsWrapper.h"
#include "platform/util/OFiles.h"
#include "platform/util/TextHelper.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <utility>

namespace {

class GlobalSettingsV4PluraTest : public TestFolders {
protected:
    // A current file of this version, so the data version updater leaves it alone.
    void WriteCurrent(Settings node)
    {
        node[L"DataVersion"] = L"4.2.211.0";
        const std::wstring path = GetCurrentGlobalsFilePath();
        // The folder is made here because this helper runs before any settings object that could
        // have created it.
        OFiles::CreateFolders(OPath::GetFolder(path));
        ASSERT_TRUE(node.SaveToFile(path, L"Globals"));
    }
    // Reads from disk on every call, so a test sees what was stored and not what the settings
    // object remembers. It uses EXPECT because a gtest ASSERT cannot be used in a function that
    // returns a value.
    static Settings ReadCurrent()
    {
        Settings node;
        EXPECT_TRUE(node.LoadFromFile(GetCurrentGlobalsFilePath(), L"Globals"));
        return node;
    }
    static std::wstring Text(const Settings& node, const wchar_t* key)
    {
        return static_cast<std::wstring>(node[key]);
    }

    // This name is the one the settings fall back on when no time source is named. The providers
    // are declared before the host that points to them, so they outlive it.
    SeriesProvider ortelan{L"Ortelan OnLine", {}};
    SeriesProvider sim{L"Sim", {}};
    FakeGlobalSettingsHost host;
};

TEST_F(GlobalSettingsV4PluraTest, AFirstStartUsesTheStartValuesAndWritesTheFiles)
{
    // No file has been written, so construction alone must supply the values and create both
    // files.
    GlobalSettingsV4ORBIS settings(host);
    EXPECT_EQ(settings.GetSettingsFilePath(true), GetCurrentGlobalsFilePath());
    EXPECT_EQ(settings.GetSpaceCode(), 32);
    EXPECT_EQ(settings.GetValuesListSeparator(), L',');
    EXPECT_EQ(settings.GetValuesListSeparatorCSV(), L',');
    // The getter gives a thousand times the stored number, so this start value matches a stored 1,
    // just as 5 is read as 5000 below.
    EXPECT_EQ(settings.GetCellValueChangeHighlightTime(), 1000u);
    EXPECT_EQ(settings.GetDDEConsumerFormat(), 1u);
    EXPECT_EQ(settings.GetPulpitTabPosition(), 1u);
    EXPECT_EQ(settings.GetDefaultProviderName(), L"");
    EXPECT_EQ(settings.GetGroupKind(), 0);
    EXPECT_EQ(settings.GetGroupNumber(), 0u);
    EXPECT_EQ(settings.GetRootName(), L"Globals");

    EXPECT_EQ(Text(ReadCurrent(), L"DataVersion"), L"4.2.211.0");
    // The updater file is written in full even though no proxy is set, with zeros and empty
    // fields.
    EXPECT_EQ(ReadBytes(UpdaterProxySettingsFile::GetPath()),
              "[Proxy]\nUseProxyServer=0\nIP=\nPort=\nAuthentication=0\nUser=\nPass=\n");
    // Loading at start tells the host nothing; the calls come from applying or saving.
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(GlobalSettingsV4PluraTest, ValuesAreReadFromTheCurrentFile)
{
    Settings node;
    node[L"ValuesListSeparator"] = 1;
    node[L"ValuesListSeparatorCSV"] = 3;
    // The key has to be spelled exactly as the settings read it, or the value would not be found.
    node[L"CellValueChangHighlightTime"] = 5;
    node[L"DDEConsumerFormat"] = 2;
    node[L"PulpitTab"] = 3;
    node[L"DefaultProviderName"] = L"Sim";
    node[L"ApplicationStyle"] = L"Office 2016 Black";
    node[L"TimeSourceProvider"] = L"Sim";
    WriteCurrent(node);
    // Taken before the object exists, so any rewrite during the start that changed the content
    // would show up in the comparison below.
    const std::string before = ReadBytes(GetCurrentGlobalsFilePath());

    GlobalSettingsV4ORBIS settings(host);
    EXPECT_EQ(settings.GetValuesListSeparator(), L';');
    EXPECT_EQ(settings.GetValuesListSeparatorCSV(), L'\t');
    EXPECT_EQ(settings.GetCellValueChangeHighlightTime(), 5000u);
    EXPECT_EQ(settings.GetDDEConsumerFormat(), 2u);
    EXPECT_EQ(settings.GetPulpitTabPosition(), 3u);
    EXPECT_EQ(settings.GetDefaultProviderName(), L"Sim");
    EXPECT_EQ(settings.GetApplicationStyle(), L"Office 2016 Black");
    EXPECT_EQ(settings.GetTimeSourceProviderName(), L"Sim");
    // A space inside the style name is not cut, and nothing is rewritten.
    EXPECT_EQ(ReadBytes(GetCurrentGlobalsFilePath()), before);
    // No proxy node: no updater file.
    EXPECT_FALSE(Exists(UpdaterProxySettingsFile::GetPath()));
}

TEST_F(GlobalSettingsV4PluraTest, SeparatorsFollowTheOptionTableAndOtherValuesKeepTheLastOne)
{
    GlobalSettingsV4ORBIS settings(host);
    const struct {
        int option;
        // The order of the cases matters because all of them run on one settings object. 7 and -1
        // are not in the table and expect a tab only because option 3 was applied just before
        // them.
        wchar_t separator;
    } cases[] = {{0, L','}, {1, L';'}, {2, L' '}, {3, L'\t'}, {7, L'\t'}, {-1, L'\t'}};
    for (const auto& c : cases) {
        Settings node;
        node[L"ValuesListSeparator"] = c.option;
        node[L"ValuesListSeparatorCSV"] = c.option;
        settings.ApplyValues(node);
        EXPECT_EQ(settings.GetValuesListSeparator(), c.separator) << c.option;
        EXPECT_EQ(settings.GetValuesListSeparatorCSV(), c.separator) << c.option;
    }
}

TEST_F(GlobalSettingsV4PluraTest, AStyleWithLeadingSpacesIsCutAndStoredAtOnce)
{
    Settings node;
    node[L"ApplicationStyle"] = L"  Office 2016";
    node[L"PulpitTab"] = 2;
    WriteCurrent(node);

    // Construction both trims the style and writes it back. The tab position is checked as well,
    // to show that the correction keeps the other values in the file.
    GlobalSettingsV4ORBIS settings(host);
    EXPECT_EQ(settings.GetApplicationStyle(), L"Office 2016");
    const Settings current = ReadCurrent();
    EXPECT_EQ(Text(current, L"ApplicationStyle"), L"Office 2016");
    EXPECT_EQ(static_cast<int>(current[L"PulpitTab"]), 2);
}

TEST_F(GlobalSettingsV4PluraTest, SettersWriteTheCurrentFileAtOnce)
{
    Settings node;
    node[L"CellValueChangHighlightTime"] = 4;
    WriteCurrent(node);
    GlobalSettingsV4ORBIS settings(host);

    // No save call follows: each setter must reach the file by itself, keep keys it does not own,
    // such as the highlight time of 4, and leave the host untold.
    settings.SetDefaultProviderName(L"Sim");
    settings.SetApplicationStyle(L"Ciemny");
    EXPECT_EQ(settings.GetDefaultProviderName(), L"Sim");
    const Settings current = ReadCurrent();
    EXPECT_EQ(Text(current, L"DefaultProviderName"), L"Sim");
    EXPECT_EQ(Text(current, L"ApplicationStyle"), L"Ciemny");
    EXPECT_EQ(static_cast<int>(current[L"CellValueChangHighlightTime"]), 4);
    EXPECT_TRUE(host.calls.empty());
}

// A start stores the provider and theme it chose, mostly the stored ones:
// the file is replaced only for a change, or when it cannot be read.
TEST_F(GlobalSettingsV4PluraTest, StoringTheValueTheFileHoldsLeavesTheFileInPlace)
{
    // Returns the file's inode number, or 0 if it cannot be read. Replacing the file gives it a
    // new inode even when the text is the same, which comparing contents would miss.
    const auto fileNumber = [] {
        struct stat status {};
        return ::stat(OPath::ToFsPath(GetCurrentGlobalsFilePath()).c_str(), &status) == 0 ? status.st_ino : 0;
    };
    Settings node;
    node[L"DefaultProviderName"] = L"Sim";
    node[L"ApplicationStyle"] = L"Ciemny";
    WriteCurrent(node);
    GlobalSettingsV4ORBIS settings(host);
    // Taken after construction, so only what the setters do is measured.
    const ino_t written = fileNumber();

    settings.SetDefaultProviderName(L"Sim");
    settings.SetApplicationStyle(L"Ciemny");
    EXPECT_EQ(fileNumber(), written);

    // A different value does replace the file, and the provider name stored earlier has to survive
    // that.
    settings.SetApplicationStyle(L"Czarny");
    EXPECT_NE(fileNumber(), written);
    EXPECT_EQ(Text(ReadCurrent(), L"ApplicationStyle"), L"Czarny");
    EXPECT_EQ(Text(ReadCurrent(), L"DefaultProviderName"), L"Sim");

    WriteBytes(GetCurrentGlobalsFilePath(), "<Globals><broken");
    // The object already holds this style, yet the file must be written again. The decision
    // therefore rests on what the file contains and not on the value in memory.
    settings.SetApplicationStyle(L"Czarny");
    EXPECT_EQ(Text(ReadCurrent(), L"ApplicationStyle"), L"Czarny");
}

TEST_F(GlobalSettingsV4PluraTest, TheTimeSourceIsTheRunningProviderNamedElseOrtelanOnLine)
{
    // The fallback provider is deliberately not first in the list, so picking simply the first one
    // would fail.
    host.providers = {&sim, &ortelan};
    GlobalSettingsV4ORBIS settings(host);
    settings.ApplyTimeSourceProvider();
    EXPECT_EQ(settings.GetTimeSourceProvider(), &ortelan);
    EXPECT_TRUE(ortelan.IsTimeSource());

    Settings node;
    node[L"TimeSourceProvider"] = L"Sim";
    // Applying values only changes the stored name; the provider is switched by the next call,
    // which must also take the flag away from the previous one.
    settings.ApplyValues(node);
    settings.ApplyTimeSourceProvider();
    EXPECT_EQ(settings.GetTimeSourceProvider(), &sim);
    EXPECT_FALSE(ortelan.IsTimeSource());
    EXPECT_TRUE(sim.IsTimeSource());

    SeriesProvider stopped(L"Stopped", {});
    // The fallback covers only a missing name. Naming a provider that is not running gives no time
    // source at all, although the fallback provider is running, and the old one still loses its
    // flag.
    stopped.SetRunning(false);
    host.providers.push_back(&stopped);
    node[L"TimeSourceProvider"] = L"Stopped";
    settings.ApplyValues(node);
    settings.ApplyTimeSourceProvider();
    EXPECT_EQ(settings.GetTimeSourceProvider(), nullptr);
    EXPECT_FALSE(sim.IsTimeSource());
    // Each of the three switches clears the status bar once, including the one that found no
    // provider.
    EXPECT_EQ(host.calls, (std::vector<std::wstring>{L"status", L"status", L"status"}));
}

// The group's parameters as "key:display name:type", categories followed by
// their sub-parameters.
std::vector<std::wstring> Describe(const GeneralSettingsParametersContainer& parameters)
{
    std::vector<std::wstring> lines;
    for (std::size_t i = 0; i < parameters.GetParametersCount(); ++i) {
        const GeneralSettingsParameter& parameter = parameters.GetParameter(i);
        const Settings& node = *parameter.GetNode();
        lines.push_back(node.GetName() + L":" + node.GetDisplayName() + L":" + std::to_wstring(node.GetType()));
        // Only a category has sub-parameters. The recursion indents their lines by two spaces per
        // level, so a parameter placed in the wrong category changes the result.
        if (parameter.GetSubParameters()) {
            for (const std::wstring& line : Describe(*parameter.GetSubParameters()))
                lines.push_back(L"  " + line);
        }
    }
    return lines;
}

std::vector<std::wstring> Options(const Settings& node)
{
    std::vector<std::wstring> options;
    for (std::size_t i = 0; i < node.OptionList().Size(); ++i) {
        const Settings& option = node.OptionList().GetOption(i);
        // Pairs the text the user sees with the value that is stored. The two orders can differ,
        // as the tab position list shows.
        options.push_back(option.GetDisplayName() + L"=" + static_cast<std::wstring>(option));
    }
    return options;
}

TEST_F(GlobalSettingsV4PluraTest, TheOptionsPageListsTheParametersInOrder)
{
    host.providers = {&sim, &ortelan};
    Settings stored;
    // The stored format and the provider name in lower case both fail to match an option on
    // purpose, to show what the page selects then.
    stored[L"DDEConsumerFormat"] = 2;
    stored[L"PulpitTab"] = 3;
    stored[L"TimeSourceProvider"] = L"ortelan online";
    WriteCurrent(stored);
    GlobalSettingsV4ORBIS settings(host);
    GeneralSettingsGroupBase group;
    settings.CreateGroup(group, true);

    EXPECT_EQ(group.GetName(), L"Ogólne");
    const std::vector<std::wstring> expected = {
        L"PulpitTab:Zakładki ekranów:19",
        L"ValuesListSeparator:Separator listy:19",
        L"ValuesListSeparatorCSV:Separator CSV:19",
        L"CellValueChangHighlightTime:Czas podświetlenia:5",
        L"DDEConsumerFormat:DDE - format:19",
        L"TimeSourceProvider:Czas źródła:19",
        L"UpdaterProxy:Serwer aktualizacji:0",
        L"  EnableProxy:Używaj serwera proxy:7",
        L"  Address:Adres:8",
        L"  Port:Port:4",
        L"  Auth:Uwierzytelnianie:7",
        L"  User:Użytkownik:8",
        L"  CryptedPassword:Hasło:21",
    };
    EXPECT_EQ(Describe(group.Parameters()), expected);

    Settings& node = *group.GetSettingsSourceNode();
    EXPECT_EQ(Options(node[L"PulpitTab"]),
              (std::vector<std::wstring>{L"Po lewej=1", L"Po prawej=3", L"U góry=0", L"U dołu=2"}));
    // The current option is a position in the list and not the stored value: the stored 3 is the
    // second entry, so its position is 1.
    EXPECT_EQ(node[L"PulpitTab"].OptionList().CurrentOptionID(), 1);
    EXPECT_EQ(Options(node[L"ValuesListSeparatorCSV"]),
              (std::vector<std::wstring>{L"Przecinek=0", L"Średnik=1", L"Spacja=2", L"Tabulacja=3"}));
    // A format outside the list shows the first option; the modules still read 2.
    EXPECT_EQ(Options(node[L"DDEConsumerFormat"]),
              (std::vector<std::wstring>{L"=Ortelan|etykieta!ticker=1", L"=Ortelan|ticker!etykieta=0"}));
    EXPECT_EQ(node[L"DDEConsumerFormat"].OptionList().CurrentOptionID(), 0);
    EXPECT_EQ(settings.GetDDEConsumerFormat(), 2u);
    // One option per provider in load order, chosen by exact name.
    EXPECT_EQ(Options(node[L"TimeSourceProvider"]),
              (std::vector<std::wstring>{L"Sim=Sim", L"Ortelan OnLine=Ortelan OnLine"}));
    // The stored name differs from the second provider only in case. Ignoring case would give
    // position 1, while the exact comparison falls back to position 0.
    EXPECT_EQ(node[L"TimeSourceProvider"].OptionList().CurrentOptionID(), 0);
    const Settings::AdditionalInfos& highlight = node[L"CellValueChangHighlightTime"].AdditionalInfo();
    ASSERT_TRUE(highlight.numeric.has_value());
    EXPECT_EQ(*highlight.numeric, (Settings::NumericAdditionalInfo{1, 60, true}));
    ASSERT_TRUE(node[L"UpdaterProxy"][L"Auth"].AdditionalInfo().yesNo.has_value());
    EXPECT_TRUE(node[L"UpdaterProxy"][L"Auth"].AdditionalInfo().yesNo->asCheckBox);

    // Filled twice, the lists do not grow.
    GeneralSettingsGroupBase again;
    // A second group is filled from the same settings object. Options added again to lists that
    // were kept would make 8 here and not 4.
    settings.CreateGroup(again, true);
    EXPECT_EQ(again.GetSettingsSourceNode()->operator[](L"PulpitTab").OptionList().Size(), 4u);
}

TEST_F(GlobalSettingsV4PluraTest, TheBaseEditionHasNoScreenTabOption)
{
    // The edition used elsewhere lists the tab position first, so finding the separator at
    // position 0 shows that parameter is absent from the front.
    GlobalSettingsV4Plura settings(host);
    GeneralSettingsGroupBase group;
    settings.CreateGroup(group, false);
    // Stops the test here if the group is empty, before the first parameter is accessed.
    ASSERT_GT(group.Parameters().GetParametersCount(), 0u);
    EXPECT_EQ(group.Parameters().GetParameter(0).GetNode()->GetName(), L"ValuesListSeparator");
}

TEST_F(GlobalSettingsV4PluraTest, SavingTheGroupWritesAppliesAndTellsEveryoneInOrder)
{
    host.providers = {&ortelan, &sim};
    GlobalSettingsV4ORBIS settings(host);
    GeneralSettingsGroupBase group;
    settings.CreateGroup(group, true);
    Settings& node = *group.GetSettingsSourceNode();
    // These calls take a position in the option list. Position 3 of the tab list holds the value
    // 2, which is why 2 is expected in the host call and the getter below.
    SettingsWrapper(node[L"ValuesListSeparator"]).SetValueFromOptionList(1);   // ';'
    SettingsWrapper(node[L"PulpitTab"]).SetValueFromOptionList(3);             // bottom
    SettingsWrapper(node[L"TimeSourceProvider"]).SetValueFromOptionList(1);    // "Sim"
    node[L"CellValueChangHighlightTime"] = 7;
    Settings& proxy = node[L"UpdaterProxy"];
    proxy[L"EnableProxy"] = true;
    proxy[L"Address"] = L"proxy.example.pl";
    proxy[L"Port"] = 8080;
    proxy[L"Auth"] = true;
    proxy[L"User"] = L"jan";
    // The password enters the node already encrypted, as the settings file stores it.
    proxy[L"CryptedPassword"] = Settings::CryptValue(L"tajne hasło");

    EXPECT_TRUE(settings.SaveGroup(node));
    // The order is part of the contract: consumers are told last, when the skin, the tabs and the
    // time source are already in place.
    EXPECT_EQ(host.calls, (std::vector<std::wstring>{L"skin", L"tabs 2", L"status", L"consumers"}));
    EXPECT_EQ(settings.GetValuesListSeparator(), L';');
    EXPECT_EQ(settings.GetPulpitTabPosition(), 2u);
    EXPECT_EQ(settings.GetTimeSourceProvider(), &sim);

    // Read back by a new start.
    GlobalSettingsV4ORBIS reread(host);
    EXPECT_EQ(reread.GetValuesListSeparator(), L';');
    EXPECT_EQ(reread.GetCellValueChangeHighlightTime(), 7000u);
    EXPECT_EQ(reread.GetPulpitTabPosition(), 2u);
    EXPECT_EQ(reread.GetTimeSourceProviderName(), L"Sim");
    const Settings current = ReadCurrent();
    EXPECT_EQ(Text(current[L"UpdaterProxy"], L"Address"), L"proxy.example.pl");
    // The version stamp must still be in the file after a save, because the data version updater
    // goes by it at the next start.
    EXPECT_EQ(Text(current, L"DataVersion"), L"4.2.211.0");

    const std::string ini = ReadBytes(UpdaterProxySettingsFile::GetPath());
    const std::string prefix =
        "[Proxy]\nUseProxyServer=1\nIP=proxy.example.pl\nPort=8080\nAuthentication=1\nUser=jan\nPass=";
    // Stops here if the fixed part differs, since the password is cut out by the length of that
    // prefix.
    ASSERT_EQ(ini.substr(0, prefix.size()), prefix);
    // The last 1 drops the newline that ends the file.
    const std::string pass = ini.substr(prefix.size(), ini.size() - prefix.size() - 1);
    // The updater file uses a different encryption from the settings file, so saving has to
    // decrypt the password and encrypt it again for this one.
    EXPECT_EQ(SimpleCrypt::Decrypt(TextHelper::FromUtf8(pass)), L"tajne hasło");
    EXPECT_EQ(ini.find("tajne"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(OPath::ToFsPath(UpdaterProxySettingsFile::GetPath()).c_str(), &st), 0);
    // The mask removes the file type bits. What remains must be read and write for the owner
    // alone, since the file carries a password.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
