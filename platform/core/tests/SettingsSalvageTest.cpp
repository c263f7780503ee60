/*
 * Checks that SettingsSalvage::Read recovers what it can from a damaged UTF-8 settings file.
 * Session builds a sound file, a test spoils its bytes, and Read fills a tree and a Report from
 * the result. Names and AlertNames then list what survived, in file order, while the Report tells
 * what was lost and where a cut fell. Damage inside the root costs only a part of the tree, but
 * without the expected root Read fails as a whole.
 */
#include "platform/core/SettingsSalvage.h"

#include "platform/core/SettingsIterator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A session as the program writes it: two screens, then three alerts.
std::string Session()
{
    // The cut cases lean on the order of the saved bytes: the screens come first, then the alerts
    // with Name ahead of Sound, and SessionStatistics last.
    Settings tree;
    for (const wchar_t* name : {L"Ekran 1", L"Ekran 2"})
        tree[L"Desktop"].AddUnnamed()[L"PanelName"] = name;
    Settings& alerts = tree[L"ModulesStates"][L"AlertModule"][L"AllAlerts"];
    for (const wchar_t* name : {L"Pierwszy", L"Drugi", L"Trzeci"}) {
        Settings& alert = alerts.AddUnnamed();
        alert[L"SellAlert"][L"Expression"] = L"kurs > 10";
        alert[L"Properties"][L"Name"] = name;
        alert[L"Properties"][L"Sound"] = true;
    }
    // Stands behind the closed alert list, so a cut at its name loses no alert.
    tree[L"ModulesStates"][L"SessionStatistics"][L"State"] = 1;
    std::string bytes;
    EXPECT_TRUE(tree.SaveToUtf8(L"LastSession", bytes));
    return bytes;
}

std::vector<std::wstring> Names(Settings& node, const wchar_t* child)
{
    std::vector<std::wstring> names;
    // The iterator starts before the first node, so Iterate has to succeed before Current is used.
    SettingsIterator it = node.IteratorUnnamed();
    while (it.Iterate())
        names.emplace_back(it.Current()[child]);
    return names;
}

std::vector<std::wstring> AlertNames(Settings& tree)
{
    std::vector<std::wstring> names;
    // Indexing adds nodes that are missing, so a tree that lost its alerts gives an empty list
    // here.
    SettingsIterator it = tree[L"ModulesStates"][L"AlertModule"][L"AllAlerts"].IteratorUnnamed();
    while (it.Iterate())
        names.emplace_back(it.Current()[L"Properties"][L"Name"]);
    return names;
}

// A cut at `marker`'s place: the file ends just before it.
std::function<void(std::string&)> CutBefore(const char* marker, int nth = 1)
{
    return [marker, nth](std::string& bytes) {
        std::size_t at = std::string::npos;
        // Each search starts one past the last hit, so nth counts from 1. With nth = 2, the marker
        // name="Properties" falls in the second alert.
        for (int i = 0; i < nth; ++i)
            at = bytes.find(marker, at == std::string::npos ? 0 : at + 1);
        ASSERT_NE(at, std::string::npos);
        bytes.resize(at);
    };
}

TEST(SettingsSalvageTest, DamageCostsOnlyWhatItTouches)
{
    // Each row spoils a fresh session and lists the names that must survive. In the first, C3
    // opens a two-byte sequence that 28 cannot continue, so C3 alone becomes U+FFFD and the "("
    // stays. In the second, index 2 of "Drugi" is the "u", which gives "Dr", U+FFFD, "gi". A cut 3
    // bytes into "Trzeci" drops that whole alert, not just its name.
    const struct {
        const char* what;
        std::function<void(std::string&)> spoil;
        std::vector<std::wstring> screens;
        std::vector<std::wstring> alerts;
        // A fragment to look for in the report's text, not the full message.
        std::wstring told;
        std::wstring cutRecordName;   // of the alert the cut went through
    } cases[] = {
        {"a byte that is not UTF-8 in a screen name",
         [](std::string& bytes) { bytes.replace(bytes.find("Ekran 1"), 7, "Ekran \xC3\x28 1"); },
         {L"Ekran \xFFFD( 1", L"Ekran 2"},
         {L"Pierwszy", L"Drugi", L"Trzeci"},
         L"w: PanelName: „Ekran \xFFFD( 1”",
         L""},
        {"a NUL in an alert's name",
         [](std::string& bytes) { bytes[bytes.find("Drugi") + 2] = '\0'; },
         {L"Ekran 1", L"Ekran 2"},
         {L"Pierwszy", L"Dr\xFFFDgi", L"Trzeci"},
         L"Name: „Dr\xFFFDgi”",
         L""},
        // The node and all it holds are left without their place: named by
        // where they stand.
        {"a bad byte in a node's attribute name",
         [](std::string& bytes) { bytes.replace(bytes.find("name=\"AllAlerts\""), 4, "n\xE1me"); },
         {L"Ekran 1", L"Ekran 2"},
         {},
         L"w: ModulesStates/AlertModule/(węzeł bez nazwy): nieznany atrybut „n\xFFFDme=\"AllAlerts\"”",
         L""},
        {"cut inside the second alert",
         CutBefore("name=\"Properties\"", 2),
         {L"Ekran 1", L"Ekran 2"},
         {L"Pierwszy"},
         L"plik urywa się w „ModulesStates/AlertModule/AllAlerts” i to, co zapisano dalej, nie zostało wczytane",
         L""},
        {"cut inside the third alert's name",
         [](std::string& bytes) { bytes.resize(bytes.find("Trzeci") + 3); },
         {L"Ekran 1", L"Ekran 2"},
         {L"Pierwszy", L"Drugi"},
         L"plik urywa się w „ModulesStates/AlertModule/AllAlerts”",
         L""},
        {"cut after the third alert's properties",
         CutBefore("name=\"SessionStatistics\""),
         {L"Ekran 1", L"Ekran 2"},
         {L"Pierwszy", L"Drugi", L"Trzeci"},
         L"plik urywa się w „ModulesStates”",
         L""},
        {"cut among the screens",
         CutBefore("<Node>", 2),
         {L"Ekran 1"},
         {},
         L"plik urywa się w „Desktop”",
         L""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        std::string bytes = Session();
        each.spoil(bytes);
        Settings tree;
        std::wstring error;
        // The strict reader must refuse the bytes first, which proves that the damage is real. It
        // reads into a temporary, so tree is still empty for the salvage.
        ASSERT_FALSE(Settings().LoadFromUtf8(bytes, L"LastSession", error));
        SettingsSalvage::Report report;
        ASSERT_TRUE(SettingsSalvage::Read(tree, bytes, L"LastSession", report));
        EXPECT_EQ(Names(tree[L"Desktop"], L"PanelName"), each.screens);
        EXPECT_EQ(AlertNames(tree), each.alerts);
        EXPECT_NE(report.Describe().find(each.told), std::wstring::npos) << report.Describe();
        // What was read saves and reads again whole.
        std::string saved;
        ASSERT_TRUE(tree.SaveToUtf8(L"LastSession", saved));
        EXPECT_TRUE(Settings().LoadFromUtf8(saved, L"LastSession", error)) << error;
    }
}

// The alert the cut went through is left out, and what was read of it is
// kept for the message: its name, when the cut came after it.
TEST(SettingsSalvageTest, TheRecordTheCutWentThroughIsLeftOutAndKept)
{
    std::string bytes = Session();
    // Every alert has a Sound, so the search starts at "Trzeci" to hit the third one. Its Name is
    // complete by then, while the alert itself is still open.
    bytes.resize(bytes.find("name=\"Sound\"", bytes.find("Trzeci")));
    Settings tree;
    SettingsSalvage::Report report;
    ASSERT_TRUE(SettingsSalvage::Read(tree, bytes, L"LastSession", report));
    EXPECT_EQ(AlertNames(tree), (std::vector<std::wstring>{L"Pierwszy", L"Drugi"}));
    // Stops the test here if no record was kept, as the next line dereferences it.
    ASSERT_TRUE(report.cutRecord.has_value());
    EXPECT_EQ(std::wstring((*report.cutRecord)[L"Properties"][L"Name"]), L"Trzeci");
    // The path names the list that held the cut record, not the record itself.
    EXPECT_EQ(report.cutPath, L"ModulesStates/AlertModule/AllAlerts");
}

TEST(SettingsSalvageTest, NothingReadsWithoutTheRoot)
{
    const std::string session = Session();
    // The inputs are nothing at all, the first 30 bytes of a session, two bytes that are not
    // UTF-8, and a whole session. The last is sound, so it is tried only with the root name Panel,
    // which it does not have.
    for (const std::string& bytes : {std::string(), session.substr(0, 30), std::string("\xC3\x28"), session})
        for (const wchar_t* root : {L"LastSession", L"Panel"}) {
            if (bytes == session && std::wstring(root) == L"LastSession")
                continue;
            Settings tree;
            // Marks the tree beforehand: a failed Read must leave existing content as it was.
            tree[L"Stays"] = 1;
            SettingsSalvage::Report report;
            EXPECT_FALSE(SettingsSalvage::Read(tree, bytes, root, report)) << bytes.size();
            EXPECT_EQ(static_cast<int>(tree[L"Stays"]), 1);
        }
}

} // namespace
