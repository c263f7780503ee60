#include "AppMediatorTestSupport.h"
#include "FrameTestSupport.h"

#include "app/AppMediator.h"
#include "app/DesktopFolder.h"
#include "app/DesktopRecord.h"
#include "app/DesktopSave.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsIterator.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"
#include "platform/util/TextHelper.h"
#include "platform/util/testing/FakeUserTrash.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class DesktopSessionTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // The program has one wherever it shows its window.
        trash.emplace(root / "Kosz");
    }
    void TearDown() override
    {
        trash.reset();
        FrameTest::TearDown();
    }
    // Panels with the given captions, a chart "W<i>" in each, the one at
    // `active` on top.
    void MakePanels(const std::vector<std::wstring>& captions, std::size_t active)
    {
        frame->CloseAllPanels();
        for (std::size_t i = 0; i < captions.size(); ++i) {
            PanelView* view = frame->OpenNewPanel(captions[i]);
            AddChart(&frame->module, view, L"W" + std::to_wstring(i));
        }
        frame->ActivatePanel(*Panel(static_cast<int>(active)));
    }
    std::unique_ptr<TestFrame> Restart()
    {
        frame.reset();
        auto restarted = MakeFrame();
        restarted->StartSession();
        return restarted;
    }
    // Starts again with what the frame tells the user recorded.
    std::shared_ptr<RecordingPopupManager> RestartTold()
    {
        PluginBase::NullifyAppMediator();
        AppMediator::DestroyInstance();
        auto popups = std::make_shared<RecordingPopupManager>();
        AppMediator::Instance()->SetMessagePopupManager(popups);
        PluginBase::Init(AppMediator::Instance());
        frame.reset();
        frame = MakeFrame();
        AppMediator::Instance()->SetMainFrame(frame.get());
        frame->StartSession();
        return popups;
    }
    void StopTelling()
    {
        AppMediator::Instance()->SetMainFrame(nullptr);
        PluginBase::NullifyAppMediator();
        AppMediator::DestroyInstance();
    }
    // Rewrites the entries of a panel file.
    void EditPanel(const fs::path& file, const std::function<void(std::vector<Settings*>&)>& edit)
    {
        Settings panel;
        ASSERT_TRUE(panel.LoadFromFile(OPath::FromFsPath(file), L"Panel"));
        std::vector<Settings*> entries;
        SettingsIterator it = panel.IteratorUnnamed();
        while (it.Iterate())
            entries.push_back(&it.Current());
        edit(entries);
        ASSERT_TRUE(panel.SaveToFile(OPath::FromFsPath(file), L"Panel"));
    }
    std::wstring LastSession() const { return frame->GetLastSessionPath(); }
    fs::path LastSessionFolder() const { return UserFolder() / "LastSession"; }
    // The end of the program; the texts of the message boxes it showed.
    std::vector<std::wstring> EndWithBoxes()
    {
        std::vector<std::wstring> boxes;
        SetMessageBoxHook([&](const std::wstring& text, const std::wstring&, unsigned) {
            boxes.push_back(text);
            return static_cast<int>(IDOK);
        });
        frame->CleanResources(true);
        SetMessageBoxHook({});
        return boxes;
    }
    std::optional<FakeUserTrash> trash;
    std::wstring ActiveCaption() const
    {
        for (PanelFrame* panel : frame->GetTabClient().GetItems())
            if (panel->GetActiveView() == frame->GetActivePanelView())
                return panel->GetDocument().GetTitle();
        return {};
    }
};

TEST_F(DesktopSessionTest, SaveWritesTheLayoutAndRestartRestoresIt)
{
    MakePanels({L"Akcje", L"Ekran 2", L"Indeksy"}, 1);
    ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));

    Settings desktop;
    ASSERT_TRUE(desktop.LoadFromFile(LastSession(), L"LastSession"));
    std::vector<std::pair<std::wstring, bool>> entries;
    SettingsIterator it = desktop[L"Desktop"].IteratorUnnamed();
    while (it.Iterate())
        entries.emplace_back(std::wstring(it.Current()[L"PanelName"]), static_cast<bool>(it.Current()[L"Active"]));
    EXPECT_EQ(entries, (std::vector<std::pair<std::wstring, bool>>{{L"Akcje", false}, {L"Ekran 2", true}, {L"Indeksy", false}}));
    EXPECT_TRUE(fs::is_regular_file(LastSessionFolder() / "Akcje.v4s"));
    EXPECT_TRUE(fs::is_regular_file(LastSessionFolder() / "Indeksy" / "Wykresy" / "W2.v4sCH"));
    Settings panel;
    ASSERT_TRUE(panel.LoadFromFile(OPath::FromFsPath(LastSessionFolder() / "Akcje.v4s"), L"Panel"));
    SettingsIterator windows = panel.IteratorUnnamed();
    ASSERT_TRUE(windows.Iterate());
    EXPECT_EQ(std::wstring(windows.Current()[L"ModuleName"]), L"Wykresy");
    EXPECT_EQ(std::wstring(windows.Current()[L"WindowName"]), L"W0");
    // Nothing of the save is left over but the record of what it wrote.
    for (const auto& entry : fs::directory_iterator(LastSessionFolder()))
        EXPECT_TRUE(entry.path().filename().string() == ".valmoro-folder" ||
                    !entry.path().filename().string().starts_with("."))
            << entry.path();

    frame = Restart();
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Akcje", L"Ekran 2", L"Indeksy"}));
    EXPECT_EQ(ActiveCaption(), L"Ekran 2");
    ASSERT_EQ(Panel(2)->GetActiveView()->GetModuleWindows().size(), 1u);
    EXPECT_EQ(Panel(2)->GetActiveView()->GetModuleWindows()[0]->GetWindowName(), L"W2");
}

TEST_F(DesktopSessionTest, SavingAgainDropsPanelsRemovedMeanwhile)
{
    MakePanels({L"A", L"B"}, 0);
    ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
    MakePanels({L"A"}, 0);
    ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
    EXPECT_FALSE(fs::exists(LastSessionFolder() / "B.v4s"));
    EXPECT_FALSE(fs::exists(LastSessionFolder() / "B"));
}

TEST_F(DesktopSessionTest, AFolderTheProgramDidNotWriteIsNeverDeleted)
{
    fs::create_directories(LastSessionFolder());
    { std::ofstream(LastSessionFolder() / "notatki.txt") << "moje"; }
    MakePanels({L"A"}, 0);
    EXPECT_FALSE(frame->SaveCurrentSession(LastSession(), false));
    EXPECT_TRUE(fs::exists(LastSessionFolder() / "notatki.txt"));
    EXPECT_FALSE(fs::exists(LastSession()));
    EXPECT_NE(ReadLog().find("nie został zapisany przez program, a są w nim inne pliki"), std::string::npos);

    // A folder that holds just what its desktop lists (older versions wrote
    // no marker) is the program's.
    fs::remove(LastSessionFolder() / "notatki.txt");
    ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
    fs::remove(LastSessionFolder() / OPath::ToFsPath(DesktopRecord::kFileName));
    EXPECT_TRUE(frame->SaveCurrentSession(LastSession(), false));
}

TEST_F(DesktopSessionTest, AFailedSaveIsReportedAndKeepsThePreviousFiles)
{
    MakePanels({L"A"}, 0);
    ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
    std::string before;
    ASSERT_TRUE(OFiles::ReadFile(LastSession(), before));

    MakePanels({L"B", L".."}, 0);
    EXPECT_FALSE(frame->SaveCurrentSession(LastSession(), false));
    std::string after;
    ASSERT_TRUE(OFiles::ReadFile(LastSession(), after));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(fs::exists(LastSessionFolder() / "A" / "Wykresy" / "W0.v4sCH"));
    EXPECT_FALSE(fs::exists(LastSessionFolder() / "B.v4s"));
}

// The save at the end that fails is the last thing the user is told, in a
// box that outlives the window; the previous session stays.
TEST_F(DesktopSessionTest, AnExitSaveThatFailsIsToldBeforeTheEnd)
{
    MakePanels({L"A"}, 0);
    ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
    // A folder no longer the program's: the save refuses it.
    fs::remove(LastSessionFolder() / OPath::ToFsPath(DesktopRecord::kFileName));
    { std::ofstream(LastSessionFolder() / "notatki.txt") << "moje"; }
    const std::vector<std::wstring> boxes = EndWithBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(L"Nie udało się zapisać bieżącej sesji w " + LastSession()), std::wstring::npos);
    // The reason stands in the box.
    EXPECT_NE(boxes[0].find(L"nie został zapisany przez program, a są w nim inne pliki"), std::wstring::npos);
    EXPECT_TRUE(fs::exists(LastSessionFolder() / "notatki.txt"));
    EXPECT_TRUE(fs::exists(LastSessionFolder() / "A" / "Wykresy" / "W0.v4sCH"));
}

// What a start could not use is kept, not lost by the next save: a bad value
// falls back to its default, a window whose module is missing keeps its entry
// and its file, and a panel file that does not read opens the windows of its
// folder.
TEST_F(DesktopSessionTest, ABadValueOrAWindowThatDoesNotOpenLosesNothing)
{
    MakePanels({L"A", L"B", L"C"}, 0);
    ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
    const fs::path folder = LastSessionFolder();
    std::string panel;
    ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(folder / "A.v4s"), panel));
    const std::size_t maximized = panel.find("name=\"Maximized\"");
    ASSERT_NE(maximized, std::string::npos);
    const std::size_t value = panel.find("value=\"", maximized) + 7;
    panel.replace(value, panel.find('"', value) - value, "9");
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(folder / "A.v4s"), panel));
    // A window of a module this start did not load.
    Settings b;
    ASSERT_TRUE(b.LoadFromFile(OPath::FromFsPath(folder / "B.v4s"), L"Panel"));
    Settings& missing = b.AddUnnamed();
    missing[L"ModuleName"] = L"Arkusz";
    missing[L"WindowName"] = L"W1";
    missing[L"WindowRect"] = CRect{5, 5, 300, 200};
    ASSERT_TRUE(b.SaveToFile(OPath::FromFsPath(folder / "B.v4s"), L"Panel"));
    fs::create_directories(folder / "B" / "Arkusz");
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(folder / "B" / "Arkusz" / "W1.v4sOS"), "arkusz"));
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(folder / "C.v4s"), "<nie xml"));

    for (int start = 0; start < 2; ++start) {
        frame = Restart();
        ASSERT_EQ(Captions(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(Panel(i)->GetActiveView()->GetModuleWindows().size(), 1u) << i;
            EXPECT_EQ(Panel(i)->GetActiveView()->GetModuleWindows()[0]->GetWindowName(), L"W" + std::to_wstring(i));
        }
        EXPECT_FALSE(Panel(0)->GetActiveView()->GetModuleWindows()[0]->GetWnd()->IsZoomed()) << "the default";
        EXPECT_EQ(Panel(1)->GetKeptWindows().Count(), 1u);
        ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
        std::string kept;
        ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(folder / "B" / "Arkusz" / "W1.v4sOS"), kept)) << start;
        EXPECT_EQ(kept, "arkusz");
        EXPECT_TRUE(fs::exists(folder / "A" / "Wykresy" / "W0.v4sCH"));
        EXPECT_TRUE(fs::exists(folder / "C" / "Wykresy" / "W2.v4sCH"));
    }
    const std::string log = ReadLog();
    EXPECT_NE(log.find("błędne wartości zastąpiono domyślnymi: Maximized: wartość „9”"), std::string::npos);
    EXPECT_NE(log.find("modułu Arkusz nie zostało otwarte"), std::string::npos);
    // The panel file saved again reads whole, the kept window listed last.
    Settings saved;
    ASSERT_TRUE(saved.LoadFromFile(OPath::FromFsPath(folder / "B.v4s"), L"Panel"));
    std::vector<std::wstring> modules;
    SettingsIterator it = saved.IteratorUnnamed();
    while (it.Iterate())
        modules.emplace_back(it.Current()[L"ModuleName"]);
    EXPECT_EQ(modules, (std::vector<std::wstring>{L"Wykresy", L"Arkusz"}));
}

// A window file that no entry of its panel names (the entry's module edited,
// the entry overwritten by a copy of another) or that does not open stays
// through every save, and the user is told which windows did not open.
TEST_F(DesktopSessionTest, WindowFilesNoEntryOpensAreKeptAndTold)
{
    MakePanels({L"A", L"B", L"C"}, 0);
    AddChart(&frame->module, Panel(0)->GetActiveView(), L"X");
    AddChart(&frame->module, Panel(0)->GetActiveView(), L"Y");
    ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
    const fs::path folder = LastSessionFolder();
    EditPanel(folder / "A.v4s", [](std::vector<Settings*>& entries) {
        ASSERT_EQ(entries.size(), 3u);
        for (Settings* entry : entries) {
            const std::wstring name(entry->operator[](L"WindowName"));
            if (name == L"W0")
                (*entry)[L"ModuleName"] = L"NieznanyModul";
            if (name == L"Y")
                (*entry)[L"WindowName"] = L"X";
            // Whichever of the two opens.
            if (name == L"X" || name == L"Y")
                (*entry)[L"WindowRect"] = CRect{2000000000, 26, 1436, 405};
        }
    });
    // Places that are none open maximised, and are told.
    EditPanel(folder / "C.v4s", [](std::vector<Settings*>& entries) {
        ASSERT_EQ(entries.size(), 1u);
        (*entries[0])[L"WindowRect"] = CRect{716, 405, 4, 26};
    });
    // A chart file cut to nothing does not open.
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(folder / "B" / "Wykresy" / "W1.v4sCH"), ""));
    const std::map<fs::path, std::string> files = {
        {folder / "A" / "Wykresy" / "W0.v4sCH", "W0"},
        {folder / "A" / "Wykresy" / "X.v4sCH", "X"},
        {folder / "A" / "Wykresy" / "Y.v4sCH", "Y"},
        {folder / "B" / "Wykresy" / "W1.v4sCH", ""},
    };

    auto popups = RestartTold();
    ASSERT_EQ(popups->popups.size(), 1u);
    const std::wstring& told = popups->popups[0];
    for (const wchar_t* line :
         {L"\nA: nie otwarto okien \"W0\" (Wykresy), \"Y\" (Wykresy); ich pliki pozostają bez zmian",
          L"\nB: nie otwarto okien \"W1\" (Wykresy);",
          L"\nA: okno \"X\" (2000000000,26,1436,405) miało położenie poza ekranem lub puste; otwarto je "
          L"zmaksymalizowane.",
          L"\nC: okno \"W2\" (716,405,4,26) miało"})
        EXPECT_NE(told.find(line), std::wstring::npos) << told;
    ASSERT_EQ(Panel(0)->GetActiveView()->GetModuleWindows().size(), 1u);
    EXPECT_TRUE(Panel(2)->GetActiveView()->GetModuleWindows()[0]->GetWnd()->IsZoomed());
    ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
    for (const auto& [file, content] : files) {
        std::string kept;
        ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(file), kept)) << file;
        EXPECT_EQ(kept, content) << file;
    }
    // The saved panel names them again: the next start opens those that read.
    popups = RestartTold();
    ASSERT_EQ(Panel(0)->GetActiveView()->GetModuleWindows().size(), 3u);
    ASSERT_EQ(popups->popups.size(), 1u);
    EXPECT_EQ(popups->popups[0].find(L"\nA:"), std::wstring::npos) << TextHelper::ToUtf8(popups->popups[0]);
    StopTelling();
}

// A last session file that does not read is kept aside, and what of it
// still reads comes back: a bad byte or a cut costs what it touches (a
// screen's name gives way to the screen's file in the folder), the screens
// it no longer names come back from its folder, and the active screen stays
// where the file still says it. An element the reader does not know costs
// only itself; a file with nothing readable gives the folder's screens.
TEST_F(DesktopSessionTest, ASpoiltLastSessionGivesBackWhatStillReads)
{
    const auto cutAfter = [](const char* marker) {
        return [marker](std::string& bytes) {
            const std::size_t at = bytes.find(marker);
            ASSERT_NE(at, std::string::npos);
            bytes.resize(at + std::strlen(marker) + 3);
        };
    };
    const struct {
        const char* what;
        std::function<void(std::string&)> spoil;
        std::wstring told;
        bool activeKept;
    } cases[] = {
        {"cut after the screens", cutAfter("name=\"ModulesStates\""),
         L"plik urywa się w „ModulesStates” i to, co zapisano dalej, nie zostało wczytane", true},
        {"cut among the screens", cutAfter("value=\"B\""),
         L"plik urywa się w „Desktop”", true},
        {"invalid UTF-8 in a screen name",
         [](std::string& bytes) {
             const std::size_t name = bytes.find("value=\"B\"");
             ASSERT_NE(name, std::string::npos);
             bytes.replace(name + 7, 1, "Ekran \xC3\x28 1");
         },
         L"PanelName: „Ekran \xFFFD( 1”", true},
        {"empty", [](std::string& bytes) { bytes.clear(); },
         L"; ustawienia modułów (alerty, arkusz zleceń) zapisane w pliku sesji nie zostały wczytane.",
         false},
        {"unknown element",
         [](std::string& bytes) {
             const std::size_t desktop = bytes.find("<Node name=\"Desktop\">");
             ASSERT_NE(desktop, std::string::npos);
             bytes.insert(desktop + 21, "<Alarm/>");
         },
         L"Desktop: nieznany element „Alarm”", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        fs::remove_all(UserFolder());
        MakePanels({L"A", L"B"}, 0);
        ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
        std::string bytes;
        ASSERT_TRUE(OFiles::ReadFile(LastSession(), bytes));
        each.spoil(bytes);
        ASSERT_TRUE(OFiles::WriteFileAtomic(LastSession(), bytes));

        auto popups = RestartTold();
        EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"A", L"B"}));
        // Without the file the folder's screens open in name order, the
        // last on top.
        EXPECT_EQ(ActiveCaption(), each.activeKept ? L"A" : L"B");
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Panel(i)->GetActiveView()->GetModuleWindows().size(), 1u) << i;
        ASSERT_EQ(popups->popups.size(), 1u);
        EXPECT_NE(popups->popups[0].find(each.told), std::wstring::npos) << popups->popups[0];
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(UserFolder()))
            if (entry.path().filename().string().starts_with("LastSession-") && entry.is_regular_file())
                kept.push_back(entry.path().filename().string());
        const bool readable = each.told.starts_with(L"Desktop:");
        ASSERT_EQ(kept.size(), readable ? 0u : 1u);
        if (!readable) {
            std::string aside;
            ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(UserFolder() / kept[0]), aside));
            EXPECT_EQ(aside, bytes);
            EXPECT_NE(popups->popups[0].find(L"Zachowano ją jako " + OPath::FromFsPath(UserFolder() / kept[0])),
                      std::wstring::npos);
        }
        ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
        EXPECT_TRUE(fs::exists(LastSessionFolder() / "A" / "Wykresy" / "W0.v4sCH"));
        EXPECT_TRUE(fs::exists(LastSessionFolder() / "B" / "Wykresy" / "W1.v4sCH"));
        StopTelling();
        frame = Restart();
        EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"A", L"B"}));
        EXPECT_EQ(ActiveCaption(), each.activeKept ? L"A" : L"B");
    }
}

// A spoilt desktop opened by the user (a last session kept aside as well)
// gives what still reads of it, and says what was lost.
TEST_F(DesktopSessionTest, OpeningASpoiltDesktopGivesWhatStillReads)
{
    MakePanels({L"A", L"B"}, 1);
    const std::wstring desktop = OPath::FromFsPath(root / "Pulpit.v4s");
    ASSERT_TRUE(frame->SaveCurrentSession(desktop, false));
    std::string bytes;
    ASSERT_TRUE(OFiles::ReadFile(desktop, bytes));
    bytes.resize(bytes.find("name=\"ModulesStates\""));
    ASSERT_TRUE(OFiles::WriteFileAtomic(desktop, bytes));
    MakePanels({L"C"}, 0);

    auto popups = std::make_shared<RecordingPopupManager>();
    AppMediator::Instance()->SetMessagePopupManager(popups);
    AppMediator::Instance()->SetMainFrame(frame.get());
    EXPECT_EQ(frame->LoadDesktopFile(desktop), 1);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_EQ(ActiveCaption(), L"B");
    ASSERT_EQ(popups->popups.size(), 1u);
    EXPECT_NE(popups->popups[0].find(L"Nie udało się w całości wczytać pulpitu " + desktop), std::wstring::npos)
        << popups->popups[0];
    EXPECT_NE(popups->popups[0].find(L"plik urywa się"), std::wstring::npos) << popups->popups[0];
    std::string kept;
    ASSERT_TRUE(OFiles::ReadFile(desktop, kept));
    EXPECT_EQ(kept, bytes) << "opening changes nothing on disk";
    StopTelling();
}

// A window or a screen that opens otherwise than saved, or not at all, is
// told in the popup of the load, with why.
TEST_F(DesktopSessionTest, WhatDidNotOpenAsSavedIsTold)
{
    const struct {
        const char* what;
        std::function<void(const fs::path& folder)> spoil;
        std::wstring told;
        std::size_t windowsOfA;
    } cases[] = {
        {"a window file missing", [](const fs::path& folder) { fs::remove(folder / "A" / "Wykresy" / "W0.v4sCH"); },
         L"\nA: nie otwarto okien \"W0\" (Wykresy): brak pliku okna.", 0},
        {"a folder in place of a window file",
         [](const fs::path& folder) {
             fs::remove(folder / "A" / "Wykresy" / "W0.v4sCH");
             fs::create_directory(folder / "A" / "Wykresy" / "W0.v4sCH");
         },
         L"\nA: nie otwarto okien \"W0\" (Wykresy): w miejscu pliku okna jest folder.", 0},
        {"a link to a file that is no window",
         [](const fs::path& folder) {
             fs::remove(folder / "A" / "Wykresy" / "W0.v4sCH");
             // Empty: no window reads from it.
             { std::ofstream(folder / "notatka.txt"); }
             fs::create_symlink(folder / "notatka.txt", folder / "A" / "Wykresy" / "W0.v4sCH");
         },
         L"\nA: nie otwarto okien \"W0\" (Wykresy): plik okna jest dowiązaniem, które nie prowadzi do pliku okna.", 0},
        {"a screen's folder gone", [](const fs::path& folder) { fs::remove_all(folder / "A"); },
         L"\nA: nie otwarto okien \"W0\" (Wykresy): brak folderu ekranu ", 0},
        {"a screen's file missing", [](const fs::path& folder) { fs::remove(folder / "A.v4s"); },
         L"brak plików ekranów: A. Otwarto je z oknami zapisanymi w ich folderach", 1},
        {"a screen's file and folder missing",
         [](const fs::path& folder) {
             fs::remove(folder / "A.v4s");
             fs::remove_all(folder / "A");
         },
         L"brak plików ekranów: A. Otwarto je puste.", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        fs::remove_all(UserFolder());
        MakePanels({L"A", L"B"}, 0);
        ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
        each.spoil(LastSessionFolder());

        auto popups = RestartTold();
        EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"A", L"B"}));
        EXPECT_EQ(Panel(0)->GetActiveView()->GetModuleWindows().size(), each.windowsOfA);
        std::wstring told;
        for (const std::wstring& popup : popups->popups)
            told += popup + L"\n";
        EXPECT_NE(told.find(each.told), std::wstring::npos) << told;
        StopTelling();
    }
}

// Only the desktop's own folders are made: a desktop named into folders
// that do not exist is not saved, and they stay missing.
TEST_F(DesktopSessionTest, ASaveNeverMakesTheFoldersTheDesktopSitsIn)
{
    MakePanels({L"A"}, 0);
    EXPECT_FALSE(frame->SaveCurrentSession(OPath::FromFsPath(root / "nie" / "ma" / "Pulpit.v4s"), false));
    EXPECT_FALSE(fs::exists(root / "nie"));
    ASSERT_TRUE(frame->SaveCurrentSession(OPath::FromFsPath(root / "Pulpit.v4s"), false));
    EXPECT_TRUE(fs::exists(root / "Pulpit" / "A" / "Wykresy" / "W0.v4sCH"));
}

// What could not be read is told to the user with the file and the reason,
// also what was said before the frame existed (a broken settings file).
TEST_F(DesktopSessionTest, ReadFailuresAreToldToTheUser)
{
    AppMediator::DestroyInstance();
    AppMediator* mediator = AppMediator::Instance();
    auto popups = std::make_shared<RecordingPopupManager>();
    mediator->SetMessagePopupManager(popups);
    mediator->ShowError(L"", L"przed oknem");
    EXPECT_TRUE(popups->popups.empty());
    mediator->SetMainFrame(frame.get());

    { std::ofstream(UserFolder() / "LastSession.v4s") << "<nie xml"; }
    frame->StartSession();
    ASSERT_EQ(popups->popups.size(), 2u);
    EXPECT_NE(popups->popups[0].find(L"Nie udało się wczytać ostatniej sesji ("), std::wstring::npos);
    EXPECT_NE(popups->popups[0].find(L"Zachowano ją jako " + OPath::FromFsPath(UserFolder()) + L"/LastSession-"),
              std::wstring::npos);
    EXPECT_NE(popups->popups[1].find(L"przed oknem"), std::wstring::npos);

    // A desktop over the reading limit, one of another kind, and a folder.
    const fs::path large = UserFolder() / "Duży.v4s";
    { std::ofstream(large) << "<Settings"; }
    fs::resize_file(large, (128u << 20) + 1);
    const fs::path other = UserFolder() / "Inny.v4s";
    ASSERT_TRUE(Settings().SaveToFile(OPath::FromFsPath(other), L"Panel"));
    const fs::path folder = UserFolder() / "Folder.v4s";
    fs::create_directory(folder);
    const fs::path cut = UserFolder() / "Urwany.v4s";
    { std::ofstream(cut) << "<Settings><Panel>"; }
    const std::pair<fs::path, std::wstring> cases[] = {
        {large, L"plik jest za duży (ponad 128 MiB)"},
        {other, L"to nie jest plik pulpitu"},
        // The XML reader's own words are English: the user reads Polish.
        {cut, L"znacznik zamykający nie pasuje do otwierającego (bajt "},
        {folder, L""},
    };
    for (const auto& [path, reason] : cases) {
        popups->popups.clear();
        EXPECT_EQ(frame->LoadDesktopFile(OPath::FromFsPath(path)), 0);
        if (reason.empty()) {
            EXPECT_TRUE(popups->popups.empty());
            continue;
        }
        ASSERT_EQ(popups->popups.size(), 1u);
        EXPECT_NE(popups->popups[0].find(L"Nie udało się wczytać pulpitu " + OPath::FromFsPath(path) + L" (" + reason),
                  std::wstring::npos)
            << popups->popups[0];
    }
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ekran 1"}));

    // A tab name the rule refuses says why.
    popups->popups.clear();
    EXPECT_FALSE(frame->GetTabClient().ValidateText(L".."));
    ASSERT_EQ(popups->popups.size(), 1u);
    EXPECT_NE(popups->popups[0].find(L"Nazwa nie może składać się wyłącznie ze spacji i kropek."), std::wstring::npos);
    mediator->SetMainFrame(nullptr);
    AppMediator::DestroyInstance();
}

// A window entry whose module name a bad byte spoilt, or that names a
// module no longer there, is told once: the window's file, which the last
// save wrote, comes back under its own module, and nothing is moved aside,
// copied or added again at the saves that follow.
TEST_F(DesktopSessionTest, ASpoiltModuleNameIsToldOnceAndNothingIsMovedAside)
{
    for (const char* spoilt : {"Wykr\xEF\xBF\xBDsy", "Wykr\xC3sy", "Wykresyy"}) {
        SCOPED_TRACE(spoilt);
        fs::remove_all(UserFolder());
        MakePanels({L"A", L"B"}, 0);
        ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
        std::string panel;
        ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(LastSessionFolder() / "A.v4s"), panel));
        const std::size_t module = panel.find("value=\"Wykresy\"");
        ASSERT_NE(module, std::string::npos);
        panel.replace(module + 7, 7, spoilt);
        ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(LastSessionFolder() / "A.v4s"), panel));

        // The first start tells what did not open, the second that the
        // spoilt panel file went to the trash, the third nothing.
        std::vector<std::wstring> told;
        for (int start = 0; start < 3; ++start) {
            auto popups = RestartTold();
            told.push_back(popups->popups.size() == 1 ? popups->popups[0] : std::to_wstring(popups->popups.size()));
            // The exit's save.
            frame->CleanResources(true);
            StopTelling();
        }
        ASSERT_EQ(told.size(), 3u);
        // (A byte that is no UTF-8 at all spoils the whole panel file.)
        EXPECT_TRUE(told[0].find(L"A: nie otwarto okien") != std::wstring::npos ||
                    told[0].find(L"Nie udało się odczytać pliku panelu") != std::wstring::npos)
            << told[0];
        EXPECT_NE(told[1].find(L"przeniesiono do kosza"), std::wstring::npos) << told[1];
        EXPECT_NE(told[1].find(OPath::FromFsPath(LastSessionFolder() / "A.v4s")), std::wstring::npos) << told[1];
        EXPECT_EQ(told[2], L"0");
        frame = Restart();
        ASSERT_EQ(Panel(0)->GetActiveView()->GetModuleWindows().size(), 1u);
        EXPECT_EQ(Panel(0)->GetActiveView()->GetModuleWindows()[0]->GetWindowName(), L"W0");
        std::vector<std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(LastSessionFolder()))
            entries.push_back(fs::relative(entry.path(), LastSessionFolder()).string());
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries, (std::vector<std::string>{".valmoro-folder", "A", "A.v4s", "A/Wykresy", "A/Wykresy/W0.v4sCH",
                                                     "B", "B.v4s", "B/Wykresy", "B/Wykresy/W1.v4sCH"}));
    }
}

// A screen whose name a bad byte spoilt in the last session takes the name
// of the folder's screen it stands for, at its place in the tab order.
TEST_F(DesktopSessionTest, AScreenWhoseNameWasSpoiltKeepsItsPlace)
{
    for (const char* name : {"Bx\xC3", "Ekran \xC3\x28 1"}) {
        SCOPED_TRACE(name);
        fs::remove_all(UserFolder());
        MakePanels({L"A", L"Bxy", L"C"}, 1);
        ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
        std::string bytes;
        ASSERT_TRUE(OFiles::ReadFile(LastSession(), bytes));
        const std::size_t at = bytes.find("value=\"Bxy\"");
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at + 7, 3, name);
        ASSERT_TRUE(OFiles::WriteFileAtomic(LastSession(), bytes));

        auto popups = RestartTold();
        EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"A", L"Bxy", L"C"}));
        EXPECT_EQ(ActiveCaption(), L"Bxy");
        ASSERT_EQ(Panel(1)->GetActiveView()->GetModuleWindows().size(), 1u);
        ASSERT_EQ(popups->popups.size(), 1u);
        EXPECT_NE(popups->popups[0].find(L"Ekrany odtworzono z folderu " + OPath::FromFsPath(LastSessionFolder()) +
                                         L": Bxy."),
                  std::wstring::npos)
            << popups->popups[0];
        StopTelling();
    }
}

// The copy of a spoilt last session kept aside is a whole desktop: opened,
// it gives its screens with their windows, after the user agreed that it
// replaces the session that came back; the end then saves what it gave.
TEST_F(DesktopSessionTest, TheCopyOfASpoiltSessionOpensWithItsWindows)
{
    MakePanels({L"A", L"B"}, 0);
    AddChart(&frame->module, Panel(1)->GetActiveView(), L"X");
    ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
    std::string bytes;
    ASSERT_TRUE(OFiles::ReadFile(LastSession(), bytes));
    bytes.resize(bytes.find("name=\"Desktop\""));
    ASSERT_TRUE(OFiles::WriteFileAtomic(LastSession(), bytes));
    { std::ofstream(LastSessionFolder() / "A" / "Wykresy" / "notatki.txt") << "moje"; }

    auto popups = RestartTold();
    ASSERT_EQ(popups->popups.size(), 1u);
    const std::size_t named = popups->popups[0].find(L"Zachowano ją jako ");
    ASSERT_NE(named, std::wstring::npos);
    std::wstring kept = popups->popups[0].substr(named + 18);
    kept = kept.substr(0, kept.find(L".v4s") + 4);
    EXPECT_TRUE(fs::is_regular_file(OPath::ToFsPath(kept)));
    EXPECT_FALSE(fs::exists(OPath::ToFsPath(DesktopFolder::FolderOf(kept)) / "A" / "Wykresy" / "notatki.txt"))
        << "only the desktop's own files are copied";

    std::vector<std::wstring> asked;
    for (const int answer : {IDNO, IDYES}) {
        SetMessageBoxHook([&](const std::wstring& text, const std::wstring&, unsigned type) {
            asked.push_back(text);
            EXPECT_EQ(type & MB_TYPEMASK, MB_YESNO);
            return answer;
        });
        EXPECT_EQ(frame->LoadDesktopFile(kept), answer == IDYES ? 1 : 0);
        SetMessageBoxHook({});
    }
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked[0].find(L"zastąpi ją"), std::wstring::npos) << asked[0];
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"A", L"B"}));
    ASSERT_EQ(Panel(0)->GetActiveView()->GetModuleWindows().size(), 1u);
    ASSERT_EQ(Panel(1)->GetActiveView()->GetModuleWindows().size(), 2u);
    frame->CleanResources(true);
    StopTelling();

    frame = Restart();
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_EQ(Panel(1)->GetActiveView()->GetModuleWindows().size(), 2u);
    std::string notes;
    EXPECT_TRUE(OFiles::ReadFile(OPath::FromFsPath(LastSessionFolder() / "A" / "Wykresy" / "notatki.txt"), notes));
    EXPECT_EQ(notes, "moje");
    // Nothing is asked once the session is saved (a question would be
    // answered "Nie" here).
    EXPECT_EQ(frame->LoadDesktopFile(kept), 1);
}

// What the save at the end did is told at the next start; a last session
// file the user protected stays protected after a recovery; a last session
// folder that is a link is refused, and the box at the end says so.
TEST_F(DesktopSessionTest, WhatTheExitSaveDidIsToldAndWhatItRefusesSaysWhy)
{
    MakePanels({L"A"}, 0);
    ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
    // Spoilt and protected; and a file of the user where a new screen's goes.
    ASSERT_TRUE(OFiles::WriteFileAtomic(LastSession(), "<nie xml"));
    ASSERT_EQ(::chmod(OPath::ToFsPath(LastSession()).c_str(), 0444), 0);
    { std::ofstream(LastSessionFolder() / "B.v4s") << "mój B"; }

    StopTelling();
    RestartTold();
    frame->OpenNewPanel(L"B");
    frame->CleanResources(true);
    struct stat st {};
    ASSERT_EQ(::stat(OPath::ToFsPath(LastSession()).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    ASSERT_EQ(trash->moved.size(), 1u);
    EXPECT_EQ(trash->moved[0], OPath::FromFsPath(LastSessionFolder() / "B.v4s"));
    StopTelling();

    auto popups = RestartTold();
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"A", L"B"}));
    ASSERT_EQ(popups->popups.size(), 1u);
    EXPECT_NE(popups->popups[0].find(L"przeniesiono do kosza"), std::wstring::npos) << popups->popups[0];
    EXPECT_NE(popups->popups[0].find(OPath::FromFsPath(LastSessionFolder() / "B.v4s")), std::wstring::npos);
    StopTelling();

    fs::rename(LastSessionFolder(), root / "Sesja");
    fs::create_directory_symlink(root / "Sesja", LastSessionFolder());
    const std::vector<std::wstring> boxes = EndWithBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(L"jest dowiązaniem symbolicznym; pulpit zapisuje się tylko do zwykłego folderu"),
              std::wstring::npos)
        << boxes[0];
}

// A desktop an older version saved (its folders marked, no record) opens as
// it did; its first save takes on only the files its desktop and panel
// files name: a closed screen's files go, a file of the user's stays.
TEST_F(DesktopSessionTest, ADesktopOfAnOlderVersionOpensAndItsSaveTakesOnlyWhatItsFilesName)
{
    const std::wstring desktop = OPath::FromFsPath(root / "Stary.v4s");
    const fs::path folder = root / "Stary";
    MakePanels({L"A", L"B"}, 0);
    ASSERT_TRUE(frame->SaveCurrentSession(desktop, false));
    // As the older version left it: an empty mark in each folder it made.
    for (const fs::path& made : {folder, folder / "A", folder / "B"})
        ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(made / ".valmoro-folder"), ""));
    { std::ofstream(folder / "A" / "Wykresy" / "W0.bak") << "kopia"; }
    { std::ofstream(folder / "B" / "Wykresy" / "notatki.txt") << "moje"; }

    ASSERT_EQ(frame->LoadDesktopFile(desktop), 1);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"A", L"B"}));
    ASSERT_EQ(Panel(1)->GetActiveView()->GetModuleWindows().size(), 1u);
    MakePanels({L"A"}, 0);
    ASSERT_TRUE(frame->SaveCurrentSession(desktop, false));
    EXPECT_FALSE(fs::exists(folder / "B.v4s"));
    EXPECT_FALSE(fs::exists(folder / "B" / "Wykresy" / "W1.v4sCH"));
    EXPECT_FALSE(fs::exists(folder / "B" / ".valmoro-folder"));
    std::string text;
    EXPECT_TRUE(OFiles::ReadFile(OPath::FromFsPath(folder / "A" / "Wykresy" / "W0.bak"), text) && text == "kopia");
    EXPECT_TRUE(OFiles::ReadFile(OPath::FromFsPath(folder / "B" / "Wykresy" / "notatki.txt"), text) && text == "moje");
    EXPECT_TRUE(trash->moved.empty());
    const std::optional<DesktopRecord> record = DesktopRecord::Read(OPath::FromFsPath(folder));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->files.size(), 2u) << "A.v4s and its window";
}

TEST_F(DesktopSessionTest, CommandLineFileIsOpenedAfterTheLastSessionAndCannotStopIt)
{
    MakePanels({L"A", L"B"}, 1);
    ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
    frame.reset();
    frame = MakeFrame();
    frame->StartSession(L"/brak/takiego.v4s");
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_TRUE(frame->IsSessionLoaded());

    // A named desktop given on the command line replaces it afterwards.
    const std::wstring named = OPath::FromFsPath(UserFolder() / "Nazwany.v4s");
    MakePanels({L"N"}, 0);
    ASSERT_TRUE(frame->SaveCurrentSession(named, true));
    frame.reset();
    frame = MakeFrame();
    frame->StartSession(named);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"N"}));
}

// A desktop saved into another desktop's folder, and files a user put into
// it, are not the outer desktop's: saving that again (also when the save is
// killed at any step and finished by the next start) replaces only what it
// wrote, and a desktop file where a new panel's file goes is moved to the
// trash, told to the user.
TEST_F(DesktopSessionTest, ASaveReplacesOnlyWhatItsDesktopWroteInItsFolder)
{
    using Step = DesktopSave::Step;
    const fs::path desktops = UserFolder() / "Pulpity";
    const fs::path folder = desktops / "Mój pulpit ąę";
    const std::wstring outer = OPath::FromFsPath(desktops / "Mój pulpit ąę.v4s");
    // Killed at each step, then not at all (told then).
    for (std::optional<Step> killedAt :
         {std::optional<Step>{Step::Written}, std::optional<Step>{Step::Trashed}, std::optional<Step>{Step::Committed},
          std::optional<Step>{Step::Removed}, std::optional<Step>{Step::Placed},
          std::optional<Step>{Step::DesktopPlaced}, std::optional<Step>{}}) {
        SCOPED_TRACE(killedAt ? static_cast<int>(*killedAt) : -1);
        fs::remove_all(desktops);
        fs::remove_all(root / "Kosz");
        fs::create_directories(desktops);
        trash.emplace(root / "Kosz");
        MakePanels({L"Ekran 1", L"Ekran 2"}, 0);
        ASSERT_TRUE(frame->SaveCurrentSession(outer, false));
        MakePanels({L"Wewnętrzny"}, 0);
        ASSERT_TRUE(frame->SaveCurrentSession(OPath::FromFsPath(folder / "Drugi.v4s"), false));
        ASSERT_TRUE(frame->SaveCurrentSession(OPath::FromFsPath(folder / "Trzeci.v4s"), false));
        { std::ofstream(folder / "notatki.txt") << "moje"; }
        { std::ofstream(folder / "Ekran 1" / "Wykresy" / "opis.txt") << "mój opis"; }
        std::string inner;
        ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(folder / "Drugi.v4s"), inner));

        // The outer desktop again, one panel less and one named as the
        // second desktop.
        bool isNew = true;
        if (killedAt) {
            MakePanels({L"Ekran 1", L"Drugi"}, 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                DesktopSave::SetStepHook([step = *killedAt](Step reached) {
                    if (reached == step)
                        ::_exit(0);
                });
                frame->SaveCurrentSession(outer, false);
                ::_exit(1);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_EQ(WEXITSTATUS(status), 0);
            frame = Restart();
            ASSERT_EQ(frame->LoadDesktopFile(outer), 1);
            isNew = *killedAt >= Step::Committed;
        } else {
            auto popups = RestartTold();
            MakePanels({L"Ekran 1", L"Drugi"}, 0);
            ASSERT_TRUE(frame->SaveCurrentSession(outer, false));
            const std::wstring told = L"przeniesiono do kosza to, co stało w miejscu jego plików, a nie było zapisane "
                                      L"przez pulpit albo zostało zmienione po zapisie: " +
                                      OPath::FromFsPath(folder / "Drugi.v4s") + L".";
            EXPECT_EQ(std::ranges::count_if(popups->popups,
                                            [&](const std::wstring& text) { return text.find(told) != text.npos; }),
                      1);
            StopTelling();
        }
        EXPECT_EQ(Captions(), isNew ? (std::vector<std::wstring>{L"Ekran 1", L"Drugi"})
                                    : (std::vector<std::wstring>{L"Ekran 1", L"Ekran 2"}));
        EXPECT_EQ(fs::exists(folder / "Ekran 2.v4s"), !isNew);
        EXPECT_EQ(fs::exists(folder / "Ekran 2"), !isNew);
        EXPECT_EQ(fs::is_regular_file(folder / "Drugi" / "Wykresy" / "W1.v4sCH"), isNew);
        std::string text;
        EXPECT_TRUE(OFiles::ReadFile(OPath::FromFsPath(folder / "notatki.txt"), text) && text == "moje");
        EXPECT_TRUE(OFiles::ReadFile(OPath::FromFsPath(folder / "Ekran 1" / "Wykresy" / "opis.txt"), text) &&
                    text == "mój opis");
        // The second desktop's file is where it was or in the trash, as it was.
        const bool trashed = !killedAt || *killedAt >= Step::Trashed;
        EXPECT_TRUE(OFiles::ReadFile(OPath::FromFsPath(trashed ? trash->Holding(0) : folder / "Drugi.v4s"), text) &&
                    text == inner);
        // The inner desktops are whole: the third opens, the second's folder
        // holds what it held.
        for (const char* file : {"Wewnętrzny.v4s", "Wewnętrzny/Wykresy/W0.v4sCH"})
            EXPECT_TRUE(fs::is_regular_file(folder / "Drugi" / file)) << file;
        ASSERT_EQ(frame->LoadDesktopFile(OPath::FromFsPath(folder / "Trzeci.v4s")), 1);
        EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Wewnętrzny"}));
        ASSERT_EQ(Panel(0)->GetActiveView()->GetModuleWindows().size(), 1u);
    }
}

// Stops a child in the middle of a save, at each step, and checks that the
// next start finds the old session or the new one, whole.
TEST_F(DesktopSessionTest, KilledSaveLeavesTheOldOrTheNewSessionWhole)
{
    using Step = DesktopSave::Step;
    for (Step step : {Step::Staged, Step::Written, Step::Trashed, Step::Committed, Step::Removed, Step::Placed,
                      Step::DesktopPlaced, Step::Finished}) {
        SCOPED_TRACE(static_cast<int>(step));
        MakePanels({L"Stary 1", L"Stary 2"}, 0);
        ASSERT_TRUE(frame->SaveCurrentSession(LastSession(), false));
        MakePanels({L"Nowy"}, 0);

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DesktopSave::SetStepHook([step](Step reached) {
                if (reached == step)
                    ::_exit(0);
            });
            frame->SaveCurrentSession(LastSession(), false);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(WEXITSTATUS(status), 0);

        frame = Restart();
        const auto captions = Captions();
        const bool isNew = step >= Step::Committed;
        const std::vector<std::wstring> expected =
            isNew ? std::vector<std::wstring>{L"Nowy"} : std::vector<std::wstring>{L"Stary 1", L"Stary 2"};
        EXPECT_EQ(captions, expected);
        for (PanelFrame* panel : frame->GetTabClient().GetItems())
            EXPECT_EQ(panel->GetActiveView()->GetModuleWindows().size(), 1u);
        const std::optional<DesktopRecord> record = DesktopRecord::Read(OPath::FromFsPath(LastSessionFolder()));
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->staging.empty());
        for (const auto& entry : fs::directory_iterator(LastSessionFolder()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".valmoro-zapis-")) << entry.path();
    }
}

} // namespace
