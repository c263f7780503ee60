/*
 * Checks that a saved session is read back from two file layouts through one reader, and that a
 * failed load leaves nothing of an earlier one. The fixture writes a small tree in either layout,
 * loads it and compares panel names and State values. The current layout has root LastSession with
 * separate Desktop and ModulesStates nodes; the older one has root Desktop with the panels
 * directly under it and no modules' states.
 */
#include "platform/core/SessionStateReader.h"

#include "platform/core/Settings.h"
#include "platform/core/tests/TestFolders.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class SessionStateReaderTest : public TestFolders {
protected:
    // Panels are unnamed children told apart by their PanelName value, so their order in the file
    // is what PanelNames gives back.
    static void AddPanels(Settings& desktop)
    {
        for (const wchar_t* name : {L"Ekran 1", L"Ekran 2"}) {
            Settings& panel = desktop.AddUnnamed();
            panel[L"PanelName"] = name;
            panel[L"Active"] = false;
        }
    }
    std::wstring SaveCurrentLayout()
    {
        Settings tree;
        // The panels go one level down here, and Consumers sits inside ModulesStates, next to
        // AlertModule.
        AddPanels(tree[L"Desktop"]);
        tree[L"ModulesStates"][L"Consumers"][L"Charts"][L"State"] = 1;
        tree[L"ModulesStates"][L"AlertModule"][L"State"] = 2;
        const std::wstring path = Path(L"LastSession.v4s");
        EXPECT_TRUE(tree.SaveToFile(path, L"LastSession"));
        return path;
    }
    std::wstring SaveOlderLayout()
    {
        Settings tree;
        // The root itself is the desktop in this layout: panels and Consumers are siblings, so a
        // reader has to tell the unnamed children from the named one.
        AddPanels(tree);
        tree[L"Consumers"][L"Charts"][L"State"] = 1;
        const std::wstring path = Path(L"Older.v4s");
        EXPECT_TRUE(tree.SaveToFile(path, L"Desktop"));
        return path;
    }
    static std::vector<std::wstring> PanelNames(Settings& desktop)
    {
        std::vector<std::wstring> names;
        SettingsIterator it = desktop.IteratorUnnamed();
        // as_const picks the const lookup, so reading a name does not go through the operator[]
        // that can add a child.
        while (it.Iterate())
            names.push_back(static_cast<std::wstring>(std::as_const(it.Current())[L"PanelName"]));
        return names;
    }
    static int StateOf(const Settings& node, const wchar_t* child)
    {
        // -1 stands for an absent node; the saved states are 1 and 2, so it cannot be mistaken for
        // one of them.
        return node.IsValid() ? static_cast<int>(node[child][L"State"]) : -1;
    }
};

const std::vector<std::wstring> kPanels = {L"Ekran 1", L"Ekran 2"};

TEST_F(SessionStateReaderTest, CurrentLayout)
{
    SessionStateReader reader;
    ASSERT_TRUE(reader.Load(SaveCurrentLayout()));
    EXPECT_EQ(PanelNames(reader.GetDesktopNode()), kPanels);
    EXPECT_EQ(StateOf(reader.GetConsumersNode(), L"Charts"), 1);
    EXPECT_EQ(StateOf(reader.GetModulesStatesNode(), L"AlertModule"), 2);
}

TEST_F(SessionStateReaderTest, OlderLayoutGivesPanelsAndConsumersButNoModulesStates)
{
    const std::wstring older = SaveOlderLayout();
    // The log is opened before the load, so a complaint about the older file would be caught in
    // it.
    ASSERT_TRUE(Log::Init(Path(L"Log.txt")));
    SessionStateReader reader;
    ASSERT_TRUE(reader.Load(older));
    EXPECT_EQ(PanelNames(reader.GetDesktopNode()), kPanels);
    EXPECT_EQ(StateOf(reader.GetConsumersNode(), L"Charts"), 1);
    EXPECT_FALSE(reader.GetModulesStatesNode().IsValid());

    // Only a file that no layout reads is logged.
    ASSERT_TRUE(OFiles::WriteFileAtomic(Path(L"Broken.v4s"), "<Settings"));
    EXPECT_FALSE(reader.Load(Path(L"Broken.v4s")));
    // Closed before it is read back, so the test looks at a finished log.
    Log::Close();
    const std::string log = ReadBytes(Path(L"Log.txt"));
    EXPECT_EQ(log.find("Older.v4s"), std::string::npos);
    EXPECT_NE(log.find("Broken.v4s"), std::string::npos);
}

TEST_F(SessionStateReaderTest, OtherRootsAndMissingFilesDoNotLoadAndLeaveNothing)
{
    Settings tree;
    AddPanels(tree[L"Desktop"]);
    const std::wstring other = Path(L"Other.v4s");
    // The content is that of a good desktop; only the root name Panel, which belongs to neither
    // layout, makes the load fail.
    ASSERT_TRUE(tree.SaveToFile(other, L"Panel"));

    SessionStateReader reader;
    // A good load comes first, so the failing loads have panels and states to clear away.
    ASSERT_TRUE(reader.Load(SaveCurrentLayout()));
    for (const std::wstring& path : {other, Path(L"missing.v4s")}) {
        EXPECT_FALSE(reader.Load(path));
        EXPECT_TRUE(PanelNames(reader.GetDesktopNode()).empty());
        EXPECT_FALSE(reader.GetConsumersNode().IsValid());
        EXPECT_FALSE(reader.GetModulesStatesNode().IsValid());
    }
}

TEST_F(SessionStateReaderTest, OlderReaderReadsOnlyTheOlderLayout)
{
    SessionStateReaderImpl_Ver1 older;
    // The reader for the older layout refuses the current one by itself; SessionStateReader is
    // what accepts both.
    EXPECT_FALSE(older.Load(SaveCurrentLayout()));
    ASSERT_TRUE(older.Load(SaveOlderLayout()));
    EXPECT_EQ(PanelNames(older.GetDesktopNode()), kPanels);
    EXPECT_EQ(StateOf(older.GetConsumersNode(), L"Charts"), 1);
}

}  // namespace
