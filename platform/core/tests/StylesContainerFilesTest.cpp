/*
 * Exercises saving and loading of the styles container against real folders: round trip,
 * unreadable files, failed saves, installed styles and interrupted saves. The tests share one
 * process-wide container, so a restart is imitated by releasing it and loading the folder again.
 * Style pointers held by a test outlive that release and still give the GUIDs and ids to look for.
 * Failures are injected through a static step hook, which has to be reset before the next ordinary
 * save.
 */
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/core/tests/StyleExamplePanel.h"
#include "platform/core/tests/TestFolders.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class StylesContainerFilesTest : public TestFolders {
protected:
    void SetUp() override
    {
        // The base creates `root`, so it has to run before the style folder path is built from it.
        TestFolders::SetUp();
        // The container outlives a single test; styles left in it would upset the counts and
        // lookups here.
        Container().Release();
        folder = root / "styles";
    }
    void TearDown() override
    {
        Container().Release();
        TestFolders::TearDown();
    }

    static StylesContainer& Container() { return StylesContainer::Instance(); }
    std::wstring Folder() const { return OPath::FromFsPath(folder); }
    // The file is named after the GUID without its first and last character, so the path can be
    // worked out before the file exists or after its style was removed.
    fs::path FileOf(const std::shared_ptr<StyleBase>& style) const
    {
        std::wstring guid = style->GetGuid();
        return folder / (guid.substr(1, guid.size() - 2) + L".v4style");
    }
    // A file that cannot be opened reads as an empty string, so check existence separately where
    // that matters.
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::shared_ptr<StyleBase> AddText(const std::wstring& name, COLORREF color)
    {
        auto style = StyleTextField::CreateInstance();
        style->SetName(name);
        style->SetValue(StyleTextField::TextColor, static_cast<int>(color));
        Container().AddStyle(style);
        return style;
    }
    // A panel whose odd rows are drawn with `text`.
    std::shared_ptr<StyleBase> AddPanel(const std::wstring& name, const std::shared_ptr<StyleBase>& text)
    {
        auto panel = StyleExamplePanel::CreateInstance();
        panel->SetName(name);
        // The panel now refers to the shared text style instead of its own odd-row style, which
        // gives a saved reference from one file to another.
        panel->SetRelatedStyle(StyleExamplePanel::OddRows, text);
        Container().AddStyle(panel);
        return panel;
    }

    fs::path folder;
};

} // namespace

TEST_F(StylesContainerFilesTest, SavedStylesComeBackWithIdsGuidsAndReferencesBetweenFiles)
{
    // The panel's file sorts before or after the text style's by chance;
    // the reference between them is found either way.
    const auto text = AddText(L"Czerwony", RGB(255, 0, 0));
    const auto panel = AddPanel(L"Panel", text);
    const std::wstring textGuid = text->GetGuid();
    ASSERT_TRUE(Container().SaveStyles(Folder(), true));
    EXPECT_TRUE(fs::exists(FileOf(text)));
    EXPECT_TRUE(fs::exists(FileOf(panel)));

    // Empties the container so that what is found below can only have come from the files.
    Container().Release();
    std::vector<std::wstring> setAside;
    ASSERT_TRUE(Container().LoadStyles(Folder(), false, &setAside));
    EXPECT_TRUE(setAside.empty());
    const auto readText = Container().FindStyle(text->GetId(), StyleTextField::Type);
    const auto readPanel = Container().FindStyle(panel->GetId(), StyleExamplePanel::Type);
    ASSERT_TRUE(readText && readPanel);
    EXPECT_EQ(readText->GetGuid(), textGuid);
    EXPECT_EQ(readText->GetName(), L"Czerwony");
    // Compares pointers: the reference must resolve to the very object the container holds, not to
    // an equal copy.
    EXPECT_EQ(readPanel->GetRelatedStyle(StyleExamplePanel::OddRows), readText);
}

TEST_F(StylesContainerFilesTest, AFileThatDoesNotReadIsKeptAsideAndItsStyleTakesDefaults)
{
    const auto text = AddText(L"Czerwony", RGB(255, 0, 0));
    AddPanel(L"Panel", text);
    ASSERT_TRUE(Container().SaveStyles(Folder(), true));
    const fs::path broken = FileOf(text);
    {
        // Cuts the file off in the middle of an attribute, so it exists but cannot be parsed. The
        // inner scope closes the stream before the folder is loaded.
        std::ofstream out(broken, std::ios::trunc);
        out << "<Settings root=\"Style\" format=\"1\"><Node name=";
    }
    // A style of a library that is not loaded now: neither read nor touched.
    const fs::path foreign = folder / "0F0F0F0F-0000-4000-8000-000000000001.v4style";
    {
        std::ofstream out(foreign);
        out << "<Settings root=\"Style\" format=\"1\"><Node name=\"StyleType\" type=\"text\" value=\"StyleOfAnAbsentModule\"/></Settings>";
    }
    // Kept to prove after the later save that the container did not rewrite a file whose type it
    // does not know.
    const std::string foreignBytes = Read(foreign);

    Container().Release();
    std::vector<std::wstring> setAside;
    std::vector<std::pair<std::wstring, std::wstring>> unknownKind;
    ASSERT_TRUE(Container().LoadStyles(Folder(), false, &setAside, &unknownKind));
    ASSERT_EQ(unknownKind.size(), 1u) << "the caller tells the user";
    EXPECT_EQ(fs::path(unknownKind[0].first), foreign);
    EXPECT_EQ(unknownKind[0].second, L"StyleOfAnAbsentModule");
    // Only the damaged file is set aside, under its old name plus ".broken"; the file of unknown
    // type is reported separately and stays in place.
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_EQ(fs::path(setAside[0]), fs::path(broken.string() + ".broken"));
    EXPECT_TRUE(fs::exists(setAside[0]));
    EXPECT_FALSE(fs::exists(broken));
    // Just the panel is left, since neither the damaged nor the unknown file yields a style. The
    // assertion also guards the at(0) that follows.
    ASSERT_EQ(Container().GetAllStyles().size(), 1u);
    const auto panel = Container().GetAllStylesOfKind(StyleExamplePanel::Type).at(0);
    const auto odd = panel->GetRelatedStyle(StyleExamplePanel::OddRows);
    // With its target gone, the reference falls back to the panel's own odd-row style.
    EXPECT_EQ(odd, panel->GetOwnStyle(StyleExamplePanel::OddRows));

    // A save after such a load must leave both the unknown file and the ".broken" file where they
    // are.
    ASSERT_TRUE(Container().SaveStyles(Folder(), true));
    EXPECT_EQ(Read(foreign), foreignBytes);
    EXPECT_TRUE(fs::exists(setAside[0]));
}

TEST_F(StylesContainerFilesTest, AFailedSaveLeavesThePreviousFilesWhole)
{
    const auto kept = AddText(L"Stały", RGB(1, 1, 1));
    const auto removed = AddText(L"Usunięty", RGB(2, 2, 2));
    ASSERT_TRUE(Container().SaveStyles(Folder(), true));
    const std::string keptBytes = Read(FileOf(kept));

    // The second save has one style to keep, one to drop and one to add, so a half-done save would
    // show in at least one of the three files.
    Container().RemoveStyle(removed);
    const auto added = AddText(L"Nowy", RGB(3, 3, 3));
    // The new files cannot all be written.
    StylesContainer::SetSaveStepHook([](StylesContainer::SaveStep step) { return step != StylesContainer::SaveStep::Written; });
    EXPECT_FALSE(Container().SaveStyles(Folder(), true));
    // The hook is static and would make the later save, and those of other tests, fail too.
    StylesContainer::SetSaveStepHook(nullptr);
    EXPECT_TRUE(fs::exists(FileOf(removed))) << "nothing is cleaned up after a failed write";
    EXPECT_FALSE(fs::exists(FileOf(added)));
    EXPECT_EQ(Read(FileOf(kept)), keptBytes);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "no temporary is left: " << entry.path();
    // The sibling folder with the ".new" suffix must be gone as well, not just temporaries inside
    // the style folder.
    EXPECT_FALSE(fs::exists(folder.native() + ".new"));

    // The same save succeeds once the hook is gone, so the failure left nothing behind that blocks
    // a retry.
    EXPECT_TRUE(Container().SaveStyles(Folder(), true));
    EXPECT_FALSE(fs::exists(FileOf(removed)));
    EXPECT_TRUE(fs::exists(FileOf(added)));
}

TEST_F(StylesContainerFilesTest, InstalledStylesAreSavedOnlyWhenChangedAndTheUsersCopyWins)
{
    const fs::path installed = root / "installed";
    const auto factory = AddText(L"Fabryczny", RGB(9, 9, 9));
    ASSERT_TRUE(Container().SaveStyles(OPath::FromFsPath(installed), false));
    Container().Release();

    // Loading with true marks the styles as installed, which is why the container then refuses to
    // remove them.
    ASSERT_TRUE(Container().LoadStyles(OPath::FromFsPath(installed), true));
    const auto style = Container().GetAllStyles().at(0);
    EXPECT_FALSE(Container().CanRemoveStyle(style->GetId()));
    ASSERT_TRUE(Container().SaveStyles(Folder(), true));
    // is_empty throws for a missing path, so this also needs the save to have created the folder.
    EXPECT_TRUE(fs::is_empty(folder)) << "an unchanged installed style needs no copy";

    style->SetValue(StyleTextField::TextColor, static_cast<int>(RGB(7, 7, 7)));
    ASSERT_TRUE(Container().SaveStyles(Folder(), true));
    Container().Release();
    // Installed styles are loaded first and the user's folder second. Both hold the same style, so
    // one entry must remain, with the colour 7, 7, 7 instead of 9, 9, 9.
    ASSERT_TRUE(Container().LoadStyles(OPath::FromFsPath(installed), true));
    ASSERT_TRUE(Container().LoadStyles(Folder(), false));
    ASSERT_EQ(Container().GetAllStyles().size(), 1u);
    EXPECT_EQ(Container().GetAllStyles().at(0)->GetValue(StyleTextField::TextColor),
              static_cast<int>(RGB(7, 7, 7)));
}

namespace {

// What a load of the folder finds: the names of the styles, sorted.
std::vector<std::wstring> NamesAfterRestart(const std::wstring& folder)
{
    StylesContainer::Instance().Release();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(StylesContainer::Instance().LoadStyles(folder, false));
    std::vector<std::wstring> names;
    for (const auto& style : StylesContainer::Instance().GetAllStyles())
        names.push_back(style->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

// Not derived from std::exception, so a handler for that type would not swallow it on the way out
// of SaveStyles.
struct Killed {};

} // namespace

TEST_F(StylesContainerFilesTest, ASaveKilledAtAnyStepLeavesTheOldOrTheNewStylesNeverAMix)
{
    using Step = StylesContainer::SaveStep;
    // Steps before the mark leave the old set; from the mark on the new one.
    const std::vector<std::pair<Step, bool>> cases = {{Step::Staged, false},      {Step::Written, false},
                                                      {Step::Marked, true},       {Step::OldMovedAside, true},
                                                      {Step::NewInPlace, true}};
    for (const auto& [killedAt, newExpected] : cases) {
        SCOPED_TRACE(static_cast<int>(killedAt));
        // The cases share one fixture, so each starts from a removed folder and an empty
        // container.
        fs::remove_all(folder);
        Container().Release();
        const auto first = AddText(L"Pierwszy", RGB(1, 1, 1));
        const auto second = AddText(L"Drugi", RGB(2, 2, 2));
        ASSERT_TRUE(Container().SaveStyles(Folder(), true));

        // One rename, one removal and one addition leave the old and new sets without a common
        // name, so any mixture differs from both.
        second->SetName(L"Drugi zmieniony");
        Container().RemoveStyle(first);
        AddText(L"Trzeci", RGB(3, 3, 3));
        StylesContainer::SetSaveStepHook([killedAt = killedAt](Step step) {
            // Throwing abandons the save at this step, whereas returning false would let
            // SaveStyles handle the failure itself.
            if (step == killedAt)
                throw Killed{};
            return true;
        });
        EXPECT_THROW(Container().SaveStyles(Folder(), true), Killed);
        StylesContainer::SetSaveStepHook(nullptr);

        // Both lists are in sorted order, as NamesAfterRestart returns them.
        const std::vector<std::wstring> oldSet = {L"Drugi", L"Pierwszy"};
        const std::vector<std::wstring> newSet = {L"Drugi zmieniony", L"Trzeci"};
        EXPECT_EQ(NamesAfterRestart(Folder()), newExpected ? newSet : oldSet);
        // The load in NamesAfterRestart has to finish or undo the interrupted save, and clear away
        // its side folders and its marker file.
        EXPECT_FALSE(fs::exists(folder.native() + ".new"));
        EXPECT_FALSE(fs::exists(folder.native() + ".old"));
        EXPECT_FALSE(fs::exists(folder / ".complete"));
    }
}
