// The desktop's files beside the user's, as a user meets them in the running
// program: desktops saved and opened through the file dialogs under any
// name, the user's own files in their folders, the command line, the end of
// the program and the next start.
#include "app/AppMediator.h"
#include "app/MainFrame.h"
#include "app/tests/AppMediatorTestSupport.h"
#include "app/tests/GridWindowTestSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/grids/GridWnd.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr unsigned kCmdOpenDesktop = 32914;

class DesktopFilesOffscreenTest : public SimulatedProgramFixture {
protected:
    void SetUp() override
    {
        SimulatedProgramFixture::SetUp();
        fs::create_directories(Desktops());
    }
    void TearDown() override
    {
        FileDialog::SetShower({});
        SetMessageBoxHook({});
        SimulatedProgramFixture::TearDown();
    }

    fs::path Desktops() const { return m_root / "Pulpity"; }
    fs::path LastSessionFolder() const
    {
        return OPath::ToFsPath(OPath::GetProductAppDataFolder()) / "LastSession";
    }
    // The file dialogs answer `path` from now on.
    void AnswerDialogs(const fs::path& path)
    {
        FileDialog::SetShower([path](const FileDialog::Request&) {
            return FileDialog::Answer{true, OPath::FromFsPath(path), 0};
        });
    }
    // Ctrl+Shift+S in the window, the save dialog answered with `path`,
    // the question whether it replaces the file there with "Tak".
    void SaveDesktopAs(QtUIHost& ui, Wnd& window, const fs::path& path)
    {
        AnswerDialogs(path);
        SetMessageBoxHook([](const std::wstring&, const std::wstring&, unsigned) { return static_cast<int>(IDYES); });
        window.SetFocus();
        for (unsigned key : {VK_CONTROL, VK_SHIFT})
            Wnd::GetFocus()->PostMessage(WM_KEYDOWN, key);
        PostKeyToFocus('S');
        for (unsigned key : {VK_SHIFT, VK_CONTROL})
            Wnd::GetFocus()->PostMessage(WM_KEYUP, key);
        OffscreenUI::DrainPosted(ui);
        ui.ProcessEvents(100ms);
        SetMessageBoxHook({});
    }
    std::string Read(const fs::path& path) const
    {
        std::string bytes;
        OFiles::ReadFile(OPath::FromFsPath(path), bytes);
        return bytes;
    }
    void Write(const fs::path& path, const std::string& bytes) const
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Every file under `folder` with its bytes.
    std::map<std::string, std::string> Files(const fs::path& folder) const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), folder).string()] = Read(entry.path());
        return files;
    }
    std::size_t WindowsOfScreen(MainFrame& frame, int screen) const
    {
        return frame.GetTabClient().GetItems().at(static_cast<std::size_t>(screen))
            ->GetActiveView()
            ->GetModuleWindows()
            .size();
    }
};

std::wstring Joined(const std::vector<std::wstring>& texts)
{
    std::wstring joined;
    for (const std::wstring& text : texts)
        joined += text + L"\n";
    return joined;
}

} // namespace

// Desktops named "Pulpit~new" and "Pulpit~old" beside "Pulpit" survive the
// opening and saving of "Pulpit" (from the dialogs and from the command
// line) with their windows; a copy of a window file and notes in a module
// folder of a named desktop and of the last session are neither taken for
// windows nor removed by a save; what stands where the program must write
// goes to the user's trash, told at the next start when the save at the end
// moved it.
TEST_F(DesktopFilesOffscreenTest, DesktopsOfAnyNameAndTheUsersFilesSurviveEverySaveAndOpen)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    const fs::path desktop = Desktops() / "Pulpit.v4s";
    std::wstring window;
    std::map<std::string, std::string> others;
    {
        OffscreenProgramRun run(ui, m_options);
        auto told = std::make_shared<RecordingPopupManager>();
        AppMediator::Instance()->SetMessagePopupManager(told);
        ASSERT_NE(run.StartActive(), nullptr);
        GridWnd* details = OpenGridWindowWithKey(ui, run, VK_F5, *GetDetailsConsumer());
        ASSERT_NE(details, nullptr);
        window = details->GetWindowName();
        for (const char* name : {"Pulpit~new.v4s", "Pulpit~old.v4s", "Pulpit.v4s"})
            SaveDesktopAs(ui, *details, Desktops() / name);
        const fs::path module = fs::path("Ekran 1") / OPath::ToFsPath(DetailsCons::kModuleName);
        ASSERT_TRUE(fs::is_regular_file(Desktops() / "Pulpit" / module / OPath::ToFsPath(window + L".v4d")));
        Write(Desktops() / "Pulpit" / module / OPath::ToFsPath(window + L".bak"), "kopia okna");
        Write(Desktops() / "Pulpit" / module / "notatki.txt", "notatki");
        // Everything but what the saves of "Pulpit" write again.
        others = Files(Desktops());
        for (const fs::path& own : {fs::path("Pulpit.v4s"), fs::path("Pulpit") / ".valmoro-folder",
                                   fs::path("Pulpit") / "Ekran 1.v4s",
                                   fs::path("Pulpit") / module / OPath::ToFsPath(window + L".v4d")})
            ASSERT_EQ(others.erase(own.string()), 1u) << own;

        // Opened from "Otwórz pulpit", then saved over.
        AnswerDialogs(desktop);
        ASSERT_TRUE(ClickApplicationMenuItem(ui, *run.frame, kCmdOpenDesktop));
        ASSERT_EQ(WindowsOfScreen(*run.frame, 0), 1u);
        SaveDesktopAs(ui, *run.frame->GetActivePanelView(), desktop);
        for (const auto& [path, bytes] : others)
            EXPECT_EQ(Read(Desktops() / path), bytes) << path;
        EXPECT_TRUE(Joined(told->popups).empty()) << Joined(told->popups);
    }
    // The same files of the user in the last session's module folder.
    const fs::path sessionModule = LastSessionFolder() / "Ekran 1" / OPath::ToFsPath(DetailsCons::kModuleName);
    ASSERT_TRUE(fs::is_regular_file(sessionModule / OPath::ToFsPath(window + L".v4d")));
    Write(sessionModule / OPath::ToFsPath(window + L".bak"), "kopia okna");
    Write(sessionModule / "notatki.txt", "notatki");
    // And one where a screen the user opens next writes its file.
    Write(LastSessionFolder() / "Ekran 2.v4s", "mój plik");
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        OffscreenProgramRun run(ui, m_options);
        auto told = std::make_shared<RecordingPopupManager>();
        AppMediator::Instance()->SetMessagePopupManager(told);
        // The named desktop from the command line at the first start.
        ASSERT_NE(run.StartActive(start == 0 ? std::vector<std::wstring>{OPath::FromFsPath(desktop)}
                                             : std::vector<std::wstring>{}),
                  nullptr);
        ASSERT_EQ(WindowsOfScreen(*run.frame, 0), 1u) << "notes are no window";
        const std::wstring popups = Joined(told->popups);
        EXPECT_EQ(popups.find(L"notatki"), std::wstring::npos) << popups;
        if (start == 0)
            run.frame->OpenNewPanel(L"Ekran 2");
        else
            EXPECT_NE(popups.find(L"przeniesiono do kosza to, co stało w miejscu jego plików, a nie było zapisane "
                                  L"przez pulpit albo zostało zmienione po zapisie: " +
                                  OPath::FromFsPath(LastSessionFolder() / "Ekran 2.v4s")),
                      std::wstring::npos)
                << popups;
    }
    for (const auto& [path, bytes] : others)
        EXPECT_EQ(Read(Desktops() / path), bytes) << path;
    EXPECT_EQ(Read(sessionModule / OPath::ToFsPath(window + L".bak")), "kopia okna");
    EXPECT_EQ(Read(sessionModule / "notatki.txt"), "notatki");
    EXPECT_EQ(Read(TrashFiles() / "Ekran 2.v4s"), "mój plik");
    std::string panel;
    ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(LastSessionFolder() / "Ekran 1.v4s"), panel));
    EXPECT_EQ(panel.find("notatki"), std::string::npos);

    // The desktops of the other names open with their window.
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    for (const char* name : {"Pulpit~new.v4s", "Pulpit~old.v4s"}) {
        AnswerDialogs(Desktops() / name);
        ASSERT_TRUE(ClickApplicationMenuItem(ui, *run.frame, kCmdOpenDesktop)) << name;
        EXPECT_EQ(WindowsOfScreen(*run.frame, 0), 1u) << name;
    }
}

// The copy a start keeps of a last session file that does not read is a
// whole desktop: opened with "Otwórz pulpit" it gives its screens with
// their windows, after the question whether it replaces the session that
// came back; the end saves them as the last session.
TEST_F(DesktopFilesOffscreenTest, TheKeptCopyOfASpoiltSessionOpensWithItsWindows)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive(), nullptr);
        ASSERT_NE(OpenGridWindowWithKey(ui, run, VK_F5, *GetDetailsConsumer()), nullptr);
        run.frame->OpenNewPanel(L"Ekran 2");
        ASSERT_NE(OpenGridWindowWithKey(ui, run, VK_F5, *GetDetailsConsumer()), nullptr);
    }
    const fs::path session = LastSessionFolder().parent_path() / "LastSession.v4s";
    std::string bytes = Read(session);
    bytes.resize(bytes.find("name=\"ModulesStates\"") + 10);
    Write(session, bytes);
    std::wstring kept;
    {
        OffscreenProgramRun run(ui, m_options);
        auto told = std::make_shared<RecordingPopupManager>();
        AppMediator::Instance()->SetMessagePopupManager(told);
        ASSERT_NE(run.StartActive(), nullptr);
        const std::wstring popups = Joined(told->popups);
        const std::size_t named = popups.find(L"Zachowano ją jako ");
        ASSERT_NE(named, std::wstring::npos) << popups;
        kept = popups.substr(named + 18, popups.find(L".v4s", named) + 4 - named - 18);
        // Opened over the session that came back: asked first.
        std::wstring asked;
        SetMessageBoxHook([&](const std::wstring& text, const std::wstring&, unsigned) {
            asked = text;
            return static_cast<int>(IDYES);
        });
        AnswerDialogs(OPath::ToFsPath(kept));
        ASSERT_TRUE(ClickApplicationMenuItem(ui, *run.frame, kCmdOpenDesktop));
        SetMessageBoxHook({});
        EXPECT_NE(asked.find(L"zastąpi ją"), std::wstring::npos) << asked;
        EXPECT_EQ(run.frame->GetTabClient().GetCaptions(), (std::vector<std::wstring>{L"Ekran 1", L"Ekran 2"}));
        EXPECT_EQ(WindowsOfScreen(*run.frame, 0), 1u);
        EXPECT_EQ(WindowsOfScreen(*run.frame, 1), 1u);
    }
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    EXPECT_EQ(run.frame->GetTabClient().GetCaptions(), (std::vector<std::wstring>{L"Ekran 1", L"Ekran 2"}));
    EXPECT_EQ(WindowsOfScreen(*run.frame, 0), 1u);
    EXPECT_EQ(WindowsOfScreen(*run.frame, 1), 1u);
}
