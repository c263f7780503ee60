/*
 * Builds a desktop of two panels, exports it in the version-5 format and checks the result on
 * disk. One desktop file, "Eksport.v5s", lists the panels, and a folder beside it with the same
 * stem holds a file for each panel plus the window files written by the chart module. The tests
 * read these back through Settings or as raw bytes. They also export a second time over the first
 * result, both where that must succeed and where it must fail and leave the earlier export in
 * place.
 */
#include "app/tests/FrameTestSupport.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsIterator.h"
#include "platform/modules/chart/ChartConsumer.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A module whose windows write their caption into version-5 files.
class V5ChartModule : public ChartLikeModule {
public:
    V5ChartModule()
    {
        SetV5ModuleName(L"Charts");
        SetV5FileExtension(L".v5ch");
    }
    bool SaveWindowToV5File(Wnd* window, const std::wstring& path, int, bool) override
    {
        return OFiles::WriteFileAtomic(path, "v5 " + std::string(window->GetWindowText().begin(),
                                                                  window->GetWindowText().end()));
    }
};

class DesktopV5ExportTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        frame->StartSession();
        // The chart has to be added before the second panel opens: it goes to the panel active
        // now, so "Ekran 1" holds it and "Ekran 2" stays empty but active.
        AddChart(&v5module, frame->GetActivePanelView(), L"WIG20");
        frame->OpenNewPanel();
        exportPath = root / "Eksport.v5s";
    }
    // (PanelName, Active) of each entry of the exported desktop.
    std::vector<std::pair<std::wstring, unsigned>> Entries() const
    {
        std::vector<std::pair<std::wstring, unsigned>> entries;
        Settings tree;
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. A failed load is reported and the test goes on.
        EXPECT_TRUE(tree.LoadFromFile(OPath::FromFsPath(exportPath), L"LastSession"));
        SettingsIterator it = tree[L"Desktop"].IteratorUnnamed();
        while (it.Iterate())
            entries.emplace_back(std::wstring(it.Current()[L"PanelName"]),
                                 static_cast<unsigned>(it.Current()[L"Active"]));
        return entries;
    }
    bool Save() { return frame->SaveDesktopToV5Format(OPath::FromFsPath(exportPath)); }

    V5ChartModule v5module;
    fs::path exportPath;
};

} // namespace

TEST_F(DesktopV5ExportTest, WritesTheDesktopItsPanelsAndTheirWindowsInTheVersion5Layout)
{
    ASSERT_TRUE(Save());
    EXPECT_EQ(Entries(), (std::vector<std::pair<std::wstring, unsigned>>{{L"Ekran 1", 0}, {L"Ekran 2", 1}}));
    const fs::path folder = root / "Eksport";
    Settings panel;
    ASSERT_TRUE(panel.LoadFromFile(OPath::FromFsPath(folder / "Ekran 1.v5p"), L"Panel"));
    SettingsIterator it = panel.IteratorUnnamed();
    ASSERT_TRUE(it.Iterate());
    EXPECT_EQ(std::wstring(it.Current()[L"ModuleName"]), L"Charts");
    EXPECT_EQ(std::wstring(it.Current()[L"WindowName"]), L"WIG20");
    // The panel holds one window, so the second step must find nothing.
    EXPECT_FALSE(it.Iterate());
    // The chart tools' switches go with each panel.
    EXPECT_EQ(static_cast<int>(panel[L"PanelSettings"][L"Inspector"]), GetChartConsumer()->IsInspectorTurnOn() ? 1 : 0);
    EXPECT_TRUE(panel[L"PanelSettings"].Exists(L"ShowLabels"));
    std::string bytes;
    EXPECT_TRUE(OFiles::ReadFile(OPath::FromFsPath(folder / "Ekran 1" / "Charts" / "WIG20.v5ch"), bytes));
    // The "v5 " prefix comes from V5ChartModule, which shows that the export left the window's
    // content to its module.
    EXPECT_EQ(bytes, "v5 WIG20");
    EXPECT_TRUE(fs::exists(folder / "Ekran 2.v5p"));
}

TEST_F(DesktopV5ExportTest, SavingAgainReplacesTheFoldersItWrote)
{
    ASSERT_TRUE(Save());
    // Closes the active "Ekran 2", so the next export must list "Ekran 1" alone, now with Active
    // 1.
    Panel(1)->DestroyWindow();
    ASSERT_TRUE(Save());
    EXPECT_EQ(Entries(), (std::vector<std::pair<std::wstring, unsigned>>{{L"Ekran 1", 1}}));
    EXPECT_FALSE(fs::exists(root / "Eksport" / "Ekran 2.v5p"));
    EXPECT_TRUE(fs::exists(root / "Eksport" / "Ekran 1" / "Charts" / "WIG20.v5ch"));
}

TEST_F(DesktopV5ExportTest, AFolderTheProgramDidNotWriteIsNeitherDeletedNorUsed)
{
    ASSERT_TRUE(Save());
    std::string before;
    ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(exportPath), before));
    // The user's own folders, where the panels would go.
    fs::remove(root / "Eksport" / ".valmoro-folder");
    const fs::path own = root / "Eksport" / "notatki.txt";
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(own), "moje"));
    // With the new title, an export that used the folder after all would leave "Nowy.v5p" there.
    Panel(0)->GetDocument().SetTitle(L"Nowy");

    EXPECT_FALSE(Save());
    EXPECT_TRUE(fs::exists(own));
    EXPECT_TRUE(fs::exists(root / "Eksport" / "Ekran 1.v5p"));
    EXPECT_FALSE(fs::exists(root / "Eksport" / "Nowy.v5p"));
    std::string after;
    ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(exportPath), after));
    EXPECT_EQ(after, before);
}

TEST_F(DesktopV5ExportTest, APanelThatCannotBeWrittenFailsTheExportAndKeepsTheOldOne)
{
    ASSERT_TRUE(Save());
    const std::vector<std::pair<std::wstring, unsigned>> before = Entries();
    frame->OpenNewPanel();
    // ".." names the parent folder, so it can't serve as a panel's file name. The two panels
    // before it are still valid, yet the whole export must fail.
    Panel(2)->GetDocument().SetTitle(L"..");
    EXPECT_FALSE(Save());
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(fs::exists(root / "Eksport" / "Ekran 1" / "Charts" / "WIG20.v5ch"));
    // The failed attempt must leave no "Eksport~new" folder beside the kept one.
    EXPECT_FALSE(fs::exists(root / "Eksport~new"));
}
