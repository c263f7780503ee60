/*
 * Checks where a settings group keeps its files and which one it reads. The user's file comes
 * first, then the defaults of the installation, then an empty tree. A user's file that cannot be
 * read is reported and kept under another name before the defaults are used. The tests work on
 * real files, so the order of writes and loads in them matters.
 */
#include "platform/core/GeneralSettingsGroupBase.h"
#include "platform/core/GeneralSettingsGroupManagerBase.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/core/tests/TestFolders.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

namespace {

// A group with one tree and no pages, whose two files have different names for the current and the
// default values.
class FileGroup : public GeneralSettingsGroupManagerBase {
public:
    void CreateGroup(GeneralSettingsGroupBase& group, bool fromCurrent) override
    {
        group.SetSettingsSourceNode(fromCurrent ? LoadCurrentSettingsNode() : LoadFabricSettingsNode());
    }
    int GetGroupKind() const override { return kOwnEntryGroup; }
    unsigned GetGroupNumber() const override { return 7; }
    std::wstring GetSettingsFilePath(bool current) const override
    {
        return GenerateSettingsFilePath(L"Produkt", current, L"current_group.xml", L"base_group.xml");
    }
    std::wstring GetRootName() const override { return L"Group"; }
};

class GeneralSettingsGroupManagerBaseTest : public TestFolders {
protected:
    // Writes the installation's defaults file with one value, under the root name that FileGroup
    // reads.
    void WriteDefaults(int value)
    {
        Settings defaults;
        defaults[L"Value"] = value;
        const std::wstring path = group.GetSettingsFilePath(false);
        WriteBytes(path, "");
        ASSERT_TRUE(defaults.SaveToFile(path, L"Group"));
    }
    static int ValueOf(const Settings& node) { return static_cast<int>(node[L"Value"]); }

    FileGroup group;
};

TEST_F(GeneralSettingsGroupManagerBaseTest, FilePathsLieInTheProductFoldersOfUserAndInstallation)
{
    EXPECT_EQ(GeneralSettingsGroupManagerBase::GenerateSettingsFilePath(L"Produkt", true, L"c.xml", L"b.xml"),
              OPath::Combine(OPath::Combine(OPath::GetProductAppDataFolder(false), L"Produkt"), L"c.xml"));
    EXPECT_EQ(GeneralSettingsGroupManagerBase::GenerateSettingsFilePath(L"Produkt", false, L"c.xml", L"b.xml"),
              Path(L"program/InstallSettings/Produkt/b.xml"));
    // An empty name, a parent folder or a name with a separator would leave the product's own
    // folder, so the answer is an empty path. The file name is held to the same rule below.
    for (const std::wstring product : {L"", L"..", L"a/b"})
        EXPECT_EQ(GeneralSettingsGroupManagerBase::GenerateSettingsFilePath(product, true, L"c.xml", L"b.xml"), L"")
            << product;
    EXPECT_EQ(GeneralSettingsGroupManagerBase::GenerateSettingsFilePath(L"Produkt", true, L"../c.xml", L"b.xml"), L"");
}

TEST_F(GeneralSettingsGroupManagerBaseTest, CurrentValuesFallBackToDefaultsAndThenToAnEmptyTree)
{
    // With neither file there, the loader still returns a tree that can be dereferenced.
    EXPECT_EQ(group.LoadCurrentSettingsNode()->ChildCount(), 0u);
    WriteDefaults(3);
    EXPECT_EQ(ValueOf(*group.LoadCurrentSettingsNode()), 3);

    Settings current;
    current[L"Value"] = 5;
    ASSERT_TRUE(group.SaveGroup(current));   // makes the user's folder
    EXPECT_EQ(ValueOf(*group.LoadCurrentSettingsNode()), 5);
    // Saving went to the user's file, so the defaults still hold 3.
    EXPECT_EQ(ValueOf(*group.LoadFabricSettingsNode()), 3);
}

TEST_F(GeneralSettingsGroupManagerBaseTest, ABrokenCurrentFileIsKeptAsideBeforeTheDefaultsAreAnswered)
{
    WriteDefaults(3);
    const std::wstring path = group.GetSettingsFilePath(true);
    WriteBytes(path, "<broken");

    // The user is told which file and why.
    testing::NiceMock<MockAppMediator> mediator;
    PluginBase::Init(&mediator);
    std::wstring told;
    // Allows exactly one message, with an empty first argument, and keeps its text. A second load
    // of the broken file inside this stretch could break that count.
    EXPECT_CALL(mediator, ShowError(std::wstring(), testing::_)).WillOnce(testing::SaveArg<1>(&told));
    EXPECT_EQ(ValueOf(*group.LoadCurrentSettingsNode()), 3);
    PluginBase::NullifyAppMediator();
    // The text looked for stops at the opening bracket, so the reason that follows may be worded
    // freely.
    EXPECT_NE(told.find(L"Nie udało się odczytać pliku ustawień " + path + L" ("), std::wstring::npos) << told;
    EXPECT_NE(told.find(L"Zachowano go jako " + path + L".broken; obowiązują ustawienia domyślne."),
              std::wstring::npos)
        << told;
    EXPECT_EQ(ReadBytes(path + L".broken"), "<broken");

    Settings saved;
    saved[L"Value"] = 9;
    ASSERT_TRUE(group.SaveGroup(saved));
    // Saving writes a new current file and leaves the kept copy as it was. The next load reads 9
    // from that file instead of falling back to 3.
    EXPECT_EQ(ReadBytes(path + L".broken"), "<broken");
    EXPECT_EQ(ValueOf(*group.LoadCurrentSettingsNode()), 9);
}

}  // namespace
