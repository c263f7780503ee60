/*
 * Checks how SettingsManager moves named settings nodes between memory and UTF-16 XML files. A
 * node can come from two places, the user's file under the product data folder and the installed
 * default under program/InstallSettings, here both for the module name Prov. Tests write raw bytes
 * to one of them or fill a node through GetSettings, call Load or Save, then compare the file
 * bytes or the node's Key. Where a second manager of the same name is built, it shares only the
 * files with the first, so what it returns must have come from disk.
 */
#include "platform/core/SettingsManager.h"

#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/util/OFiles.h"
#include "platform/core/tests/TestFolders.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Widens each character by a zero high byte, so "A" becomes 41 00. This is right only for ASCII
// input, which is all the tests pass.
std::string Utf16Le(const std::string& ascii)
{
    std::string bytes;
    for (char c : ascii) {
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    return bytes;
}

class SettingsManagerTest : public TestFolders {
protected:
    static std::wstring UserFile(const std::wstring& node)
    {
        return OPath::GetProductAppDataFolder(false) + L"/Prov/" + node + L".settings.xml";
    }
    std::wstring InstallFile(const std::wstring& node) const
    {
        return Path(L"program/InstallSettings/Prov/" + node + L".settings.xml");
    }
    // A settings file holding Key = value.
    static std::string FileWithKey(const std::wstring& value)
    {
        // Going through MakeFileContent spares the tests from spelling out the format. The result
        // is raw bytes, so a test can append a damaged tail to it.
        Settings node;
        node[L"Key"] = value;
        return SettingsManager::MakeFileContent(node);
    }
    static std::wstring KeyOf(const Settings& node) { return static_cast<std::wstring>(node[L"Key"]); }
};

TEST_F(SettingsManagerTest, SavedFileIsUtf16LeWithoutBomAndReadsBack)
{
    SettingsManager manager(L"Prov");
    // Mixes Polish letters, characters that XML must escape and one that needs two UTF-16 units,
    // so a loss in either encoding or escaping shows up.
    const std::wstring text = L"zażółć <&> \U0001F600";
    manager.GetSettings(L"Node", false)[L"Key"] = text;
    ASSERT_TRUE(manager.Save(L"Node"));

    const std::string bytes = ReadBytes(UserFile(L"Node"));
    // The comparison starts at byte 0, which is what proves there is no byte order mark: FF FE in
    // front would shift the header by two bytes.
    const std::string header = Utf16Le("<?xml version=\"1.0\"?>\r\n");
    ASSERT_GE(bytes.size(), header.size());
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    EXPECT_EQ(bytes.size() % 2, 0u);
    // The 18 bytes are the 9 characters of "<Settings" at two bytes each.
    EXPECT_EQ(bytes.substr(header.size(), 18), Utf16Le("<Settings"));
    // The character outside the basic plane is a surrogate pair.
    EXPECT_NE(bytes.find(std::string("\x3D\xD8\x00\xDE", 4)), std::string::npos);

    SettingsManager other(L"Prov");
    EXPECT_EQ(KeyOf(other.GetSettings(L"Node", true)), text);
}

TEST_F(SettingsManagerTest, InstalledDefaultsAreReadUntilTheUserCopyExists)
{
    WriteBytes(InstallFile(L"Node"), FileWithKey(L"installed"));
    SettingsManager manager(L"Prov");
    ASSERT_TRUE(manager.Load(L"Node"));
    EXPECT_EQ(KeyOf(manager.FindSettings(L"Node")), L"installed");
    // Reading the installed default must not create a user copy; only the Save below does that.
    EXPECT_FALSE(Exists(UserFile(L"Node")));

    manager.GetSettings(L"Node", false)[L"Key"] = L"user";
    ASSERT_TRUE(manager.Save(L"Node"));
    ASSERT_TRUE(Exists(UserFile(L"Node")));

    // Both files exist by now, so this load shows that the user's file wins over the installed
    // one.
    SettingsManager later(L"Prov");
    ASSERT_TRUE(later.Load(L"Node"));
    EXPECT_EQ(KeyOf(later.FindSettings(L"Node")), L"user");
}

TEST_F(SettingsManagerTest, FindSettingsNeverAddsAndGetSettingsDoes)
{
    SettingsManager manager(L"Prov");
    EXPECT_EQ(manager.GetName(), L"Prov");
    // Asked twice on purpose: had the first call added the node, the second would find a valid
    // one.
    EXPECT_FALSE(manager.FindSettings(L"Node").IsValid());
    EXPECT_FALSE(manager.FindSettings(L"Node").IsValid());

    Settings& node = manager.GetSettings(L"Node", false);
    EXPECT_EQ(&manager.FindSettings(L"Node"), &node);
    // Names are case-sensitive.
    EXPECT_NE(&manager.GetSettings(L"node", false), &node);
    // Asking to load a node that is already held returns the same object, so references handed out
    // earlier stay good.
    EXPECT_EQ(&manager.GetSettings(L"Node", true), &node);
}

TEST_F(SettingsManagerTest, GetSettingsWithLoadReadsAMissingNodeOnce)
{
    WriteBytes(InstallFile(L"Node"), FileWithKey(L"installed"));
    SettingsManager manager(L"Prov");
    Settings& node = manager.GetSettings(L"Node", true);
    EXPECT_EQ(KeyOf(node), L"installed");
    // The change lives in memory only. If the next call read the file again, it would bring back
    // "installed".
    node[L"Key"] = L"changed";
    EXPECT_EQ(KeyOf(manager.GetSettings(L"Node", true)), L"changed");
}

TEST_F(SettingsManagerTest, SavingAllStopsAtTheFirstFailure)
{
    SettingsManager manager(L"Prov");
    for (const wchar_t* name : {L"A", L"B", L"C"})
        manager.GetSettings(name, false)[L"Key"] = name;
    // A folder where B's file belongs makes B unwritable.
    std::filesystem::create_directories(OPath::ToFsPath(UserFile(L"B")));

    // With nullopt every held node is saved. A is written, B fails, and C is never reached.
    EXPECT_FALSE(manager.Save(std::nullopt));
    EXPECT_TRUE(Exists(UserFile(L"A")));
    EXPECT_FALSE(Exists(UserFile(L"C")));
    // A failed save keeps the node's value in memory, which lets the second Save below succeed
    // once the folder is out of the way.
    EXPECT_EQ(KeyOf(manager.FindSettings(L"B")), L"B");

    std::filesystem::remove(OPath::ToFsPath(UserFile(L"B")));
    EXPECT_TRUE(manager.Save(std::nullopt));
    EXPECT_TRUE(Exists(UserFile(L"C")));
}

TEST_F(SettingsManagerTest, TrailingOddByteAndTextAfterANulAreIgnored)
{
    const std::string content = FileWithKey(L"value");
    // The explicit lengths keep the leading NULs, at which a plain literal would end. The first
    // tail adds one odd byte, the second is a two-byte NUL and 8 bytes of text, and the third has
    // 9 bytes, so it joins both conditions.
    for (const std::string& tail : {std::string("x"), std::string("\0\0<broken>", 10), std::string("\0\0<broken", 9)}) {
        SCOPED_TRACE(tail.size());
        WriteBytes(UserFile(L"Node"), content + tail);
        SettingsManager manager(L"Prov");
        ASSERT_TRUE(manager.Load(L"Node"));
        EXPECT_EQ(KeyOf(manager.FindSettings(L"Node")), L"value");
    }
}

TEST_F(SettingsManagerTest, BrokenFilesLeaveAnEmptyNode)
{
    const std::string cases[] = {
        "",
        "x",
        Utf16Le("<?xml version=\"1.0\"?>\r\n<Other><Key>1</Key></Other>"),
        Utf16Le("<Settings><Key>"),
        "<?xml version=\"1.0\"?><Settings/>",   // UTF-8 is not the format
    };
    // Each is kept aside before a save replaces it, and told once.
    testing::NiceMock<MockAppMediator> mediator;
    std::vector<std::wstring> told;
    // Only the message text is collected; the first argument of ShowError is ignored.
    ON_CALL(mediator, ShowError(testing::_, testing::_))
        .WillByDefault([&](const std::wstring&, const std::wstring& text) { told.push_back(text); });
    PluginBase::Init(&mediator);
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        told.clear();
        WriteBytes(UserFile(L"Node"), bytes);
        // Each round builds its own manager on the same bytes, yet told must hold a single message
        // after both. Telling once therefore cannot depend on one manager's lifetime.
        for (int load = 0; load < 2; ++load) {
            SettingsManager manager(L"Prov");
            // The old value gives the failing Load something to clear; without it the child count
            // of 0 would prove nothing.
            manager.GetSettings(L"Node", false)[L"Key"] = L"old";
            EXPECT_FALSE(manager.Load(L"Node"));
            EXPECT_EQ(manager.FindSettings(L"Node").ChildCount(), 0u);
            manager.GetSettings(L"Node", false)[L"Key"] = L"new";
            ASSERT_TRUE(manager.Save(L"Node"));
            // Save has just replaced the broken file with a good one, so the bytes are put back
            // for the next round.
            WriteBytes(UserFile(L"Node"), bytes);
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(L"Nie udało się odczytać pliku ustawień " + UserFile(L"Node") + L" ("), std::wstring::npos)
            << told[0];
        EXPECT_NE(told[0].find(L".broken; obowiązują ustawienia domyślne modułu Prov."), std::wstring::npos);
        std::string kept;
        ASSERT_TRUE(OFiles::ReadFile(UserFile(L"Node") + L".broken", kept));
        EXPECT_EQ(kept, bytes);
    }
    // The mediator is a local of this test, so PluginBase must let go of it before the function
    // returns.
    PluginBase::NullifyAppMediator();
}

TEST_F(SettingsManagerTest, NoFileLoadsNothing)
{
    SettingsManager manager(L"Prov");
    EXPECT_FALSE(manager.Load(L"Node"));
    // Nothing called GetSettings here, so it is the failed Load itself that leaves a valid, empty
    // node behind.
    EXPECT_TRUE(manager.FindSettings(L"Node").IsValid());
    EXPECT_EQ(manager.FindSettings(L"Node").ChildCount(), 0u);
}

TEST_F(SettingsManagerTest, NodeNamesThatAreNoFileNamesAreNeitherReadNorWritten)
{
    SettingsManager manager(L"Prov");
    for (const wchar_t* name : {L"..", L"../Other", L"a/b"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        // Such a name is accepted for a node in memory; it is refused only when it would become a
        // file name.
        manager.GetSettings(name, false)[L"Key"] = L"x";
        EXPECT_FALSE(manager.Save(std::wstring(name)));
        EXPECT_FALSE(manager.Load(name));
    }
    // This is where "../Other" would lead from the Prov folder, one level up.
    EXPECT_FALSE(Exists(OPath::GetProductAppDataFolder(false) + L"/Other.settings.xml"));
}

TEST_F(SettingsManagerTest, LoadStylesNodeReplacesTheNodeAndAnswersItWhenRead)
{
    SettingsManager manager(L"Prov");
    EXPECT_EQ(manager.LoadStylesNode(), nullptr);

    WriteBytes(UserFile(L"Styles"), FileWithKey(L"style"));
    std::shared_ptr<Settings> first = manager.LoadStylesNode();
    ASSERT_NE(first, nullptr);
    (*first)[L"Key"] = L"changed";
    std::shared_ptr<Settings> second = manager.LoadStylesNode();
    ASSERT_NE(second, nullptr);
    // Each call makes a new object and puts it in the manager. The first one lives on through its
    // shared_ptr with its changed value, so a holder of the old styles is not altered by a reload.
    EXPECT_NE(first, second);
    EXPECT_EQ(&manager.FindSettings(L"Styles"), second.get());
    EXPECT_EQ(KeyOf(*second), L"style");
    EXPECT_EQ(KeyOf(*first), L"changed");
}

}  // namespace
