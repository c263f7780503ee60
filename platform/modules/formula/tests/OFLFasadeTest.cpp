/*
 * Drives the shared OFLFasade instance against a scratch folder on disk and checks the result two
 * ways: through its getters and by reading the files it writes. The fixture points OPath at the
 * scratch folder and installs a mock mediator before a test, then undoes both. Since the facade
 * outlives each test, CleanupOFLLibrary has to drop what it holds in between. Tests build the
 * library with NewFolder and NewScript, or lay files down with WriteScript and let the facade find
 * them.
 */
#include "platform/modules/formula/OFLFasade.h"

#include "platform/core/PluginBase.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/modules/formula/FormulaParser.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

class CountingMediator : public ::testing::NiceMock<MockAppMediator> {
public:
    void RefreshUdiGallery() override { ++refreshes; }
    int refreshes = 0;
};

class OFLFasadeTest : public ::testing::Test {
protected:
    // The folder is wiped before use because leftovers would change the names handed out: with an
    // old "Nowy folder" present, the first NewFolder could not be expected to return that name.
    void SetUp() override
    {
        root = UniqueTestFolder("ofl");
        fs::remove_all(root);
        fs::create_directories(root);
        OPath::SetTestRoot(OPath::FromFsPath(root));
        PluginBase::Init(&mediator);
    }
    // The library is cleaned while the mediator and the test root are still in place. The mediator
    // is a member of the fixture, so PluginBase must let go of its address before the fixture is
    // destroyed.
    void TearDown() override
    {
        ofl.CleanupOFLLibrary();
        PluginBase::NullifyAppMediator();
        OPath::SetTestRoot(L"");
        fs::remove_all(root);
    }

    std::wstring ScriptFile(const std::wstring& folder, const std::wstring& name) const
    {
        return OPath::Combine(OPath::Combine(OFLFasade::GetScriptsFolder(), folder), name + L".ofl");
    }
    // Uses EXPECT because gtest's ASSERT macros return without a value and so do not compile in a
    // function that returns a string.
    std::string Disk(const std::wstring& folder, const std::wstring& name) const
    {
        std::string bytes;
        EXPECT_TRUE(OFiles::ReadFile(ScriptFile(folder, name), bytes));
        return bytes;
    }
    // Writes behind the facade's back, as if the file had been there beforehand. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    void WriteScript(const std::wstring& folder, const std::wstring& name, const char* text) const
    {
        ASSERT_TRUE(OFiles::CreateFolders(OPath::GetFolder(ScriptFile(folder, name))));
        ASSERT_TRUE(OFiles::WriteFileAtomic(ScriptFile(folder, name), text));
    }

    fs::path root;
    CountingMediator mediator;
    OFLFasade& ofl = OFLFasade::Instance();
};

TEST_F(OFLFasadeTest, NewFolderIsSelectedWithNothingOpen)
{
    ofl.NewFolder();
    EXPECT_TRUE(ofl.IsFolderSelected());
    EXPECT_FALSE(ofl.IsScriptSelected());
    EXPECT_FALSE(ofl.HasActiveScript());
    EXPECT_EQ(ofl.GetSelectedFolderName(), L"Nowy folder");
    ofl.NewFolder();
    EXPECT_EQ(ofl.GetSelectedFolderName(), L"Nowy folder 2");
    EXPECT_EQ(ofl.GetFolders(), (std::vector<std::wstring>{L"Nowy folder", L"Nowy folder 2"}));
    // One gallery refresh for each of the two folders made.
    EXPECT_EQ(mediator.refreshes, 2);
}

TEST_F(OFLFasadeTest, ScriptRoundTripsThroughItsFileWithoutTemporaries)
{
    ofl.NewFolder();
    ofl.NewScript();
    ASSERT_TRUE(ofl.HasActiveScript());
    EXPECT_TRUE(ofl.IsScriptSelected());
    EXPECT_FALSE(ofl.IsFolderSelected());
    EXPECT_EQ(ofl.GetActiveScriptName(), L"Nowa formuła");

    // Both the text and the script's name hold letters outside ASCII, so the trip covers the
    // conversion from wide text to file bytes and back.
    const std::wstring text = L"średnia = MA(C, 10)\nplot Średnia: średnia\n";
    ofl.SetActiveScriptText(text);
    EXPECT_TRUE(ofl.IsActiveScriptModified());
    FormulaError error;
    ASSERT_TRUE(ofl.SaveAndCheckActiveScript(error)) << std::string(error.message.begin(), error.message.end());
    EXPECT_FALSE(ofl.IsActiveScriptModified());
    EXPECT_EQ(Disk(L"Nowy folder", L"Nowa formuła"), "średnia = MA(C, 10)\nplot Średnia: średnia\n");
    EXPECT_EQ(ofl.GetScripts(L"Nowy folder"), std::vector<std::wstring>{L"Nowa formuła"});
    const fs::path folder = OPath::ToFsPath(OPath::GetFolder(ScriptFile(L"Nowy folder", L"Nowa formuła")));
    // A single entry in the folder means the save left nothing beside the script itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // Drops the open script from memory, so the text compared at the end must have come from the
    // file.
    ofl.CleanupOFLLibrary();
    EXPECT_FALSE(ofl.HasActiveScript());
    ASSERT_TRUE(ofl.SelectScript(L"Nowy folder", L"Nowa formuła"));
    ASSERT_TRUE(ofl.OpenSelectedScript());
    EXPECT_EQ(ofl.GetActiveScriptText(), text);
}

TEST_F(OFLFasadeTest, ScriptThatDoesNotParseIsSavedAndItsErrorGiven)
{
    ofl.NewFolder();
    ofl.NewScript();
    ofl.SetActiveScriptText(L"x = 1\nplot: x +");
    FormulaError error;
    EXPECT_FALSE(ofl.SaveAndCheckActiveScript(error));
    // Positions count from 1. The second line, "plot: x +", has 9 characters, so column 10 is just
    // past its end, where the missing operand was expected.
    EXPECT_EQ(error.line, 2);
    EXPECT_EQ(error.column, 10);
    // A failed check does not hold back the write: the text is on disk exactly as entered.
    EXPECT_EQ(Disk(L"Nowy folder", L"Nowa formuła"), "x = 1\nplot: x +");
}

TEST_F(OFLFasadeTest, UnsafeOrTakenNamesAreRefusedAndNothingMoves)
{
    ofl.NewFolder();
    ofl.NewScript();
    ofl.NewScript(); // "Nowa formuła 2", now open
    // Words of the language too: a keyword, a price, a function, an indicator.
    for (const wchar_t* name : {L"", L"..", L"../poza", L"a/b", L"zły\x01znak", L"Nowa formuła", L"plot", L"Close",
                                L"hhv", L"MA", L"rsi"})
        EXPECT_FALSE(ofl.RenameActiveScript(name)) << std::wstring(name).size();
    // A word of the language is refused only as the whole name; inside a longer name it is
    // allowed.
    EXPECT_TRUE(OFLFasade::IsScriptFileNameValid(L"Moja RSI"));
    EXPECT_EQ(ofl.GetActiveScriptName(), L"Nowa formuła 2");
    // The script's own current name is not a clash with itself, unlike the name of its neighbour
    // in the list above.
    EXPECT_TRUE(ofl.RenameActiveScript(L"Nowa formuła 2"));

    EXPECT_TRUE(ofl.RenameActiveScript(L"Moja średnia"));
    EXPECT_TRUE(OFiles::FileExists(ScriptFile(L"Nowy folder", L"Moja średnia")));
    EXPECT_FALSE(OFiles::FileExists(ScriptFile(L"Nowy folder", L"Nowa formuła 2")));
    EXPECT_TRUE(ofl.IsScriptSelected()); // the selection followed the rename

    ASSERT_TRUE(ofl.SelectFolder(L"Nowy folder"));
    // A refused selection leaves the earlier one standing: the renames below still act on "Nowy
    // folder".
    EXPECT_FALSE(ofl.SelectFolder(L"../.."));
    for (const wchar_t* name : {L"", L".", L"x/y", L"..\\x"})
        EXPECT_FALSE(ofl.RenameSelectedFolder(name));
    ASSERT_TRUE(ofl.RenameSelectedFolder(L"Wskaźniki"));
    EXPECT_EQ(ofl.GetFolders(), std::vector<std::wstring>{L"Wskaźniki"});
    EXPECT_EQ(ofl.GetSelectedFolderName(), L"Wskaźniki");
    // The open script moved with its folder: saving it writes there.
    FormulaError error;
    EXPECT_TRUE(ofl.SaveAndCheckActiveScript(error));
    EXPECT_TRUE(OFiles::FileExists(ScriptFile(L"Wskaźniki", L"Moja średnia")));
    EXPECT_FALSE(OFiles::FolderExists(OPath::Combine(OFLFasade::GetScriptsFolder(), L"Nowy folder")));
}

TEST_F(OFLFasadeTest, StartValueOfThisIsOneLineOfTheScript)
{
    ofl.NewFolder();
    ofl.NewScript();
    // A new script reads as 0 before any start value is set.
    EXPECT_EQ(ofl.GetThisStartValue(), 0.0);
    ofl.SetActiveScriptText(L"plot: THIS + C");
    ofl.SetThisStartValue(2.5);
    // The first call puts a THIS line on top and ends the last line with a newline. The second
    // call replaces that line, so there is still one of them, and -10 is written without decimals.
    EXPECT_EQ(ofl.GetActiveScriptText(), L"THIS = 2.5\nplot: THIS + C\n");
    ofl.SetThisStartValue(-10);
    EXPECT_EQ(ofl.GetActiveScriptText(), L"THIS = -10\nplot: THIS + C\n");
    EXPECT_EQ(ofl.GetThisStartValue(), -10.0);

    FormulaProgram program;
    FormulaError error;
    // The parser has to understand the line the facade wrote, so the value is followed through to
    // the parsed program.
    ASSERT_TRUE(FormulaParser::Parse(ofl.GetActiveScriptText(), program, error));
    EXPECT_EQ(program.thisStart, -10.0);
}

TEST_F(OFLFasadeTest, ListsUserIndicatorsWithWhetherTheyCanBeDrawn)
{
    // One script with a plot, one with only buy and sell conditions, and one that breaks off after
    // a bracket. All three are listed, but just the first counts as drawable.
    WriteScript(L"B", L"linia", "plot: MA(C, 5)");
    WriteScript(L"A", L"strategia", "buy: C > O\nsell: C < O");
    WriteScript(L"A", L"błąd", "plot: (");
    std::map<std::wstring, bool> listed;
    ofl.ForEachAvailableUDI([&](const ScriptFileInfo& info) { listed[info.alias] = info.IsDrawable(); });
    EXPECT_EQ(listed, (std::map<std::wstring, bool>{{L"A/błąd", false}, {L"A/strategia", false}, {L"B/linia", true}}));

    // An alias is the folder and the script name joined by a slash, without the extension.
    const auto info = ofl.ScriptAlias2ScriptInfo(L"B/linia");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->IsDrawable());
    FormulaProgram program;
    FormulaError error;
    EXPECT_TRUE(ofl.LoadScript(*info, program, error));
    EXPECT_TRUE(program.IsDrawable());

    // No result for a script that does not exist, for a path that climbs out of the scripts
    // folder, or for a name without its folder.
    EXPECT_FALSE(ofl.ScriptAlias2ScriptInfo(L"B/brak"));
    EXPECT_FALSE(ofl.ScriptAlias2ScriptInfo(L"../B/linia"));
    EXPECT_FALSE(ofl.ScriptAlias2ScriptInfo(L"linia"));
    // The broken script still has its info, hence the direct dereference; the failure shows only
    // on loading. "plot: (" is 7 characters long, so column 8 is one past its end.
    EXPECT_FALSE(ofl.LoadScript(*ofl.ScriptAlias2ScriptInfo(L"A/błąd"), program, error));
    EXPECT_EQ(error.line, 1);
    EXPECT_EQ(error.column, 8);
}

TEST_F(OFLFasadeTest, DeletingAFolderRemovesItsScriptsButNotOtherFiles)
{
    WriteScript(L"Moje", L"jedna", "plot: C");
    WriteScript(L"Moje", L"druga", "plot: O");
    ASSERT_TRUE(ofl.SelectScript(L"Moje", L"jedna"));
    ASSERT_TRUE(ofl.OpenSelectedScript());
    ofl.DeleteSelectedScript();
    // Deleting the script that is open also closes it.
    EXPECT_FALSE(ofl.HasActiveScript());
    EXPECT_EQ(ofl.GetScripts(L"Moje"), std::vector<std::wstring>{L"druga"});

    const std::wstring notes = OPath::Combine(OPath::Combine(OFLFasade::GetScriptsFolder(), L"Moje"), L"notatki.txt");
    ASSERT_TRUE(OFiles::WriteFileAtomic(notes, "moje notatki"));
    ASSERT_TRUE(ofl.SelectFolder(L"Moje"));
    // The user's own file keeps the folder alive: the scripts go, the notes stay, and the
    // selection is cleared even though the folder remains on disk.
    ofl.DeleteSelectedFolder();
    EXPECT_TRUE(ofl.GetScripts(L"Moje").empty());
    EXPECT_TRUE(OFiles::FileExists(notes));
    EXPECT_FALSE(ofl.IsFolderSelected());

    OFiles::DeleteFile(notes);
    // The folder can be selected again because it was left on disk. Now that it is empty, deleting
    // it removes it altogether.
    ASSERT_TRUE(ofl.SelectFolder(L"Moje"));
    ofl.DeleteSelectedFolder();
    EXPECT_TRUE(ofl.GetFolders().empty());
}

} // namespace
