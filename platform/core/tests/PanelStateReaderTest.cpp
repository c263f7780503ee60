/*
 * Checks reading a saved panel file, which lists the windows of a screen with their module, name
 * and place. The tests write such files through Settings and walk them with PanelStateReader:
 * IsLoaded tells whether the file was usable, and Iterate must be called before each entry is
 * read. Before the first entry and after the last the getters return empty text. An older reader
 * and files with missing or unsound values show what is accepted from earlier formats.
 */
#include "platform/core/PanelStateReader.h"

#include "platform/core/Settings.h"
#include "platform/core/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Names = std::vector<std::pair<std::wstring, std::wstring>>;   // module, window

class PanelStateReaderTest : public TestFolders {
protected:
    // A null name leaves the key out, while an empty string writes the key with an empty value;
    // the reader has to treat both as no module name.
    struct Entry {
        const wchar_t* moduleName;     // null: no key
        const wchar_t* consumerName;   // null: no key
        const wchar_t* windowName;
    };
    // The root name is a parameter so that a test can write a well formed file of the wrong kind.
    // Each call writes the same file name, so a second call in one test replaces the first file.
    std::wstring SavePanel(const std::vector<Entry>& entries, const wchar_t* root = L"Panel")
    {
        Settings tree;
        for (const Entry& e : entries) {
            Settings& entry = tree.AddUnnamed();
            if (e.moduleName)
                entry[L"ModuleName"] = e.moduleName;
            if (e.consumerName)
                entry[L"ConsumerName"] = e.consumerName;
            entry[L"WindowName"] = e.windowName;
        }
        const std::wstring path = Path(L"Ekran 1.v4s");
        // EXPECT and not ASSERT, because the ASSERT macros can be used only in functions that
        // return void.
        EXPECT_TRUE(tree.SaveToFile(path, root));
        return path;
    }
    static Names ReadAll(PanelStateReader& reader)
    {
        Names names;
        while (reader.Iterate())
            names.emplace_back(reader.GetModuleName(), reader.GetWindowName());
        return names;
    }
};

TEST_F(PanelStateReaderTest, EntriesInOrderWithTheOlderModuleKeyAsFallback)
{
    // A filled ModuleName wins, so L"Ignored" is not used; an empty or absent one falls back to
    // ConsumerName. The window name comes back exactly as stored, even when it looks like a path.
    PanelStateReader reader(SavePanel({
        {L"Charts", nullptr, L"Wykres 1"},
        {L"", L"Tables", L"Tabela"},
        {nullptr, L"Offers", L"Oferty"},
        {L"Details", L"Ignored", L"../outside"},
    }));
    ASSERT_TRUE(reader.IsLoaded());
    EXPECT_EQ(reader.GetModuleName(), L"");   // before the first entry
    const Names expected = {
        {L"Charts", L"Wykres 1"}, {L"Tables", L"Tabela"}, {L"Offers", L"Oferty"}, {L"Details", L"../outside"}};
    EXPECT_EQ(ReadAll(reader), expected);
    EXPECT_EQ(reader.GetWindowName(), L"");   // after the last
}

TEST_F(PanelStateReaderTest, AFileThatDoesNotLoadHasNoEntries)
{
    for (const std::wstring& path : {SavePanel({{L"Charts", nullptr, L"W"}}, L"Desktop"), Path(L"missing.v4s")}) {
        PanelStateReader reader(path);
        EXPECT_FALSE(reader.IsLoaded());
        EXPECT_FALSE(reader.Iterate());
        EXPECT_EQ(reader.GetModuleName(), L"");
        EXPECT_EQ(reader.GetWindowName(), L"");
    }
}

TEST_F(PanelStateReaderTest, OlderReaderKnowsOnlyConsumerName)
{
    // With both keys present this reader still answers L"Tables", where the current one would
    // answer L"Charts".
    PanelStateReaderImpl_Ver0 older(SavePanel({{L"Charts", L"Tables", L"W"}}));
    ASSERT_TRUE(older.Iterate());
    EXPECT_EQ(older.GetModuleName(), L"Tables");
}

}  // namespace

TEST_F(PanelStateReaderTest, AWindowsPlaceIsReadWhenItIsThereAndSound)
{
    Settings tree;
    // The return type is written out because a deduced one would be a copy, and keys set on it
    // would never reach the tree.
    const auto add = [&tree](const wchar_t* name) -> Settings& {
        Settings& entry = tree.AddUnnamed();
        entry[L"ModuleName"] = L"Charts";
        entry[L"WindowName"] = name;
        return entry;
    };
    Settings& placed = add(L"placed");
    placed[L"WindowRect"] = CRect{10, 20, 410, 320};
    placed[L"Maximized"] = true;
    placed[L"Minimized"] = false;
    add(L"old");
    // Left and right are both 50, so the width is 0 although the height is 40.
    add(L"empty")[L"WindowRect"] = CRect{50, 50, 50, 90};
    // The width still fits an int, so this rectangle has to be refused for its size and not
    // because of an overflow.
    add(L"absurd")[L"WindowRect"] = CRect{0, 0, 2000000000, 100};
    Settings& text = add(L"text");
    text[L"WindowRect"] = std::wstring(L"nie prostokąt");
    const std::wstring path = Path(L"Ekran.v4s");
    ASSERT_TRUE(tree.SaveToFile(path, L"Panel"));

    PanelStateReader reader(path);
    ASSERT_TRUE(reader.Iterate());
    const auto placement = reader.GetWindowPlacement();
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(placement->rect, (CRect{10, 20, 410, 320}));
    EXPECT_TRUE(placement->maximized);
    EXPECT_FALSE(placement->minimized);
    // A file from before windows had places, an empty, an absurd and an
    // unreadable rectangle: no place, the window opens as it used to.
    for (const wchar_t* name : {L"old", L"empty", L"absurd", L"text"}) {
        // The names stand in the order in which the entries were added, since each Iterate moves
        // one entry on.
        ASSERT_TRUE(reader.Iterate());
        EXPECT_FALSE(reader.GetWindowPlacement().has_value()) << reader.GetWindowName();
        EXPECT_EQ(reader.GetWindowName(), name);
    }
}
