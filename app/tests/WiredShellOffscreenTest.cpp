// The running program reaching the pieces other Parts build: the About box,
// a question asked through the central object, the additional log, the
// what's-new panel (opened, failing cleanly without a network, and
// restored from a desktop), the quick-add window at the cursor, the
// version-5 desktop and the simulated provider's settings dialog.
#include "app/AboutDlg.h"
#include "app/AppMediator.h"
#include "app/GlobalSettingsV4Plura.h"
#include "app/MainFrame.h"
#include "app/NewsAddress.h"
#include "app/PanelFrame.h"
#include "app/QuickAddInstrumentDlg.h"
#include "app/VersionInfoManager.h"
#include "app/VersionInfoView.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/plugins/PluginEventLog.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/EditCtrl.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputState.h"
#include "platform/ui/MessageBox.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class WiredShellOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
        fs::create_directory_symlink(bin / "Style", m_root / "program" / "Style");
        VersionInfoManager::Instance() = VersionInfoManager{};
    }
    void TearDown() override
    {
        FileDialog::SetShower({});
        VersionInfoManager::Instance() = VersionInfoManager{};
        ProgramFolderFixture::TearDown();
    }

    // Pumps the window system until `done` holds or ten seconds passed.
    bool WaitFor(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < end)
            ui.Host().ProcessEvents(20ms);
        return done();
    }

    // Whether the frame's command would be enabled by the idle pass.
    static bool IsEnabled(MainFrame& frame, unsigned id)
    {
        CmdUI probe(id);
        probe.DoUpdate(frame, true);
        return probe.GetEnabled().value_or(false);
    }

    OffscreenUI ui;
};

} // namespace

TEST_F(WiredShellOffscreenTest, AboutBoxQuestionAndAdditionalLog)
{
    // A consumer meets the frame as the session starts.
    fs::create_directories(m_root / "program" / "Consumers");
    fs::create_symlink(fs::path(VALMORO_TEST_PLUGINS_DIR) / "Consumers" / "TestConsumer.so",
                       m_root / "program" / "Consumers" / "TestConsumer.so");
    PluginEventLog::Take();
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    const std::vector<std::string> events = PluginEventLog::Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "TestConsumer:NotifyFrame"), events.end());

    // "O programie..." of the application menu: the application's command.
    EXPECT_TRUE(IsEnabled(*run.frame, Valmoro4App::kCmdAbout));
    run.frame->SendMessage(WM_COMMAND, Valmoro4App::kCmdAbout);
    AboutDlg* about = run.app.GetAboutDlg();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->IsWindowVisible());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*about, "wired-about.png"));

    // A plug-in's question (slot 18) is a real message box; its answer
    // comes back to the caller.
    std::vector<std::wstring> seen;
    ScriptTimerWnd script(ui.Host().GetLoop(),
                          {[&](Wnd& box) {
                               seen.push_back(box.GetWindowText());
                               EXPECT_TRUE(OffscreenUI::SaveScreenshot(box, "wired-question.png"));
                               box.SendMessage(WM_COMMAND, MakeWParam(IDYES, BN_CLICKED));
                           },
                           [&](Wnd& box) { box.SendMessage(WM_COMMAND, MakeWParam(IDNO, BN_CLICKED)); }});
    ASSERT_TRUE(script.Start(100));
    IAppMediator* mediator = AppMediator::Instance();
    EXPECT_EQ(mediator->ShowMessage(L"Test wtyczki", L"Zamknąć wszystkie okna bieżącego ekranu?", MB_YESNO),
              static_cast<int>(IDYES));
    EXPECT_EQ(mediator->ShowMessage(L"", L"Na pewno?", MB_YESNO), static_cast<int>(IDNO));
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"Test wtyczki"}));
    EXPECT_TRUE(script.Finished());

    // 33687: the additional log buffer is written after its notice.
    ScriptTimerWnd notice(ui.Host().GetLoop(),
                          {[](Wnd& box) { box.SendMessage(WM_COMMAND, MakeWParam(IDOK, BN_CLICKED)); }});
    ASSERT_TRUE(notice.Start(100));
    run.frame->SendMessage(WM_COMMAND, Valmoro4App::kCmdSaveAdditionalLog);
    EXPECT_TRUE(notice.Finished());
    EXPECT_TRUE(fs::exists(OPath::ToFsPath(OPath::GetProductAppDataFolder()) / "LogAdditionalBuffer.txt"));
}

TEST_F(WiredShellOffscreenTest, NewsPanelOpensFailsCleanlyAndComesBackFromADesktop)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    MainFrame& frame = *run.frame;
    const std::wstring desktop = OPath::FromFsPath(m_root / "user" / "Nowosci.v4s");

    // Opened: its tab is selected and the general commands wait for it.
    ASSERT_NE(frame.OpenNewsPage(GetNewsPanelTitle(), true), nullptr);
    EXPECT_EQ(frame.GetTabClient().GetCaptions().back(), L"Nowości");
    EXPECT_TRUE(frame.IsNewsPanelActive());
    EXPECT_FALSE(IsEnabled(frame, 32990)) << "Wykres while the news is shown";
    ui.Host().ProcessEvents(0ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "wired-news-open.png"));
    ASSERT_TRUE(frame.SaveCurrentSession(desktop, false));
    // A second news panel is never made.
    EXPECT_EQ(frame.OpenNewsPage(GetNewsPanelTitle(), true), nullptr);

    // No server address here: the fetch fails, the panel closes and the
    // user is told.
    ASSERT_TRUE(WaitFor([&] { return !frame.IsNewsPanelActive() && frame.GetPanelCount() == 1; }));
    // The notice: a popup beside the frame.
    Wnd* notice = nullptr;
    EXPECT_TRUE(WaitFor([&] {
        for (WndHandle handle : Wnd::GetTopLevelWindows()) {
            Wnd* window = Wnd::FromHandle(handle);
            if (window && window != &frame && window->IsWindowVisible() && (window->GetStyle() & WS_POPUP) != 0 &&
                window != QuickAddInstrumentDlg::InstanceIfMade())
                notice = window;
        }
        return notice != nullptr;
    }));
    ui.Host().ProcessEvents(500ms);
    if (notice && Wnd::IsWindow(notice->GetSafeHwnd())) {
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*notice, "wired-news-failed-notice.png"));
    }
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "wired-news-failed.png"));
    EXPECT_TRUE(IsEnabled(frame, 32990));

    // A stored news panel comes back as the news panel (in a new run).
    VersionInfoManager::Instance() = VersionInfoManager{};
    ASSERT_EQ(frame.LoadDesktopFile(desktop), 1);
    bool restored = false;
    for (PanelFrame* panel : frame.GetTabClient().GetItems())
        restored = restored || panel->GetActiveView()->GetNewsView() != nullptr;
    EXPECT_TRUE(restored);
    EXPECT_TRUE(WaitFor([&] { return frame.GetPanelCount() == 1; }));
}

TEST_F(WiredShellOffscreenTest, TheLastSessionOpensTheNewsPanelAfterAnUpdate)
{
    std::wstring settingsFile;
    {
        OffscreenProgramRun run(ui.Host(), m_options);
        ASSERT_TRUE(run.Start());
        EXPECT_FALSE(VersionInfoManager::Instance().newsPanelOpened) << "no update, no news";
        settingsFile = AppMediator::Instance()->GetGlobalSettingsShared()->GetSettingsFilePath(true);
    }
    // The settings were last written by an older version.
    std::string text;
    ASSERT_TRUE(OFiles::ReadFile(settingsFile, text));
    const std::size_t version = text.find("4.2.211.0");
    ASSERT_NE(version, std::string::npos);
    text.replace(version, 9, "4.2.100.0");
    ASSERT_TRUE(OFiles::WriteFileAtomic(settingsFile, text));
    VersionInfoManager::Instance() = VersionInfoManager{};

    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    EXPECT_TRUE(VersionInfoManager::Instance().newsPanelOpened);
    EXPECT_EQ(run.frame->GetTabClient().GetCaptions().back(), L"Nowości");
    EXPECT_TRUE(run.frame->IsNewsPanelActive());
}

TEST_F(WiredShellOffscreenTest, QuickAddAtTheCursorVersion5DesktopAndProviderSettings)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    MainFrame& frame = *run.frame;

    // The quick-add window is made when first opened, not at start; it
    // belongs to the frame and opens at the mouse.
    QuickAddInstrumentDlg* quickAdd = QuickAddInstrumentDlg::InstanceIfMade();
    ASSERT_NE(quickAdd, nullptr);
    EXPECT_EQ(quickAdd->GetSafeHwnd(), WndHandle{});
    Wnd& mdi = frame.GetMdiClient();
    ui.Host().GetLoop().Dispatch({mdi.GetSafeHwnd(), WM_MOUSEMOVE, 0, MakeLParam(200, 150)});
    const CPoint cursor = InputState::GetCursorPos();
    AppMediator::Instance()->ShowQuickAddInstrumentAtCursor(nullptr, nullptr);
    EXPECT_EQ(quickAdd->GetOwner(), &frame);
    EXPECT_TRUE(quickAdd->IsWindowVisible());
    // Placement 0: the name box's lower left corner at the cursor.
    const Wnd* nameBox = quickAdd->GetDlgItem(QuickAddInstrumentDlg::kNameEditId);
    ASSERT_NE(nameBox, nullptr);
    EXPECT_NEAR(nameBox->GetWindowRect().left, cursor.x, 2);
    EXPECT_NEAR(nameBox->GetWindowRect().bottom, cursor.y, 2);
    quickAdd->ShowWindow(SW_HIDE);

    // The images the module libraries ask the central object for (slots
    // 65 to 68) are the program's own.
    IAppMediator* mediator = AppMediator::Instance();
    for (int kind = 100; kind <= 117; ++kind) {
        Image image;
        EXPECT_TRUE(mediator->LoadModuleKindImage(kind, image)) << kind;
        EXPECT_FALSE(image.IsNull()) << kind;
    }
    Image image;
    for (int index : {0, 1}) {
        EXPECT_TRUE(mediator->LoadImagePair704(index, image)) << index;
        EXPECT_TRUE(mediator->LoadImagePair667(index, image)) << index;
    }
    for (int index : {0, 1, 2, 3})
        EXPECT_TRUE(mediator->LoadImageSet854(index, image)) << index;
    const Image kept = image;
    EXPECT_FALSE(mediator->LoadImageSet854(4, image));
    EXPECT_FALSE(mediator->LoadModuleKindImage(118, image));
    EXPECT_EQ(image.GetPixel(8, 8), kept.GetPixel(8, 8)) << "a failed load leaves the image alone";

    // 33960 writes the version-5 desktop the user named.
    const fs::path v5 = m_root / "user" / "Pulpit.v5s";
    FileDialog::SetShower([&](const FileDialog::Request&) {
        return FileDialog::Answer{true, OPath::FromFsPath(v5), 0};
    });
    frame.SendMessage(WM_COMMAND, 33960);
    EXPECT_TRUE(fs::is_regular_file(v5));

    // The simulated provider's settings dialog saves what the user typed.
    ProviderBase* provider = AppMediator::Instance()->GetCurrentProvider();
    ASSERT_NE(provider, nullptr);
    ScriptTimerWnd script(ui.Host().GetLoop(), {[&](Wnd& dialog) {
                              EXPECT_TRUE(OffscreenUI::SaveScreenshot(dialog, "wired-simprovider-settings.png"));
                              auto* seed = dynamic_cast<EditCtrl*>(dialog.GetDlgItem(1001));
                              ASSERT_NE(seed, nullptr);
                              seed->SetWindowText(L"4242");
                              dialog.SendMessage(WM_COMMAND, MakeWParam(IDOK, BN_CLICKED));
                          }});
    ASSERT_TRUE(script.Start(100));
    EXPECT_TRUE(provider->ShowSettingsDialog(&frame));
    std::string saved;
    for (const auto& entry : fs::recursive_directory_iterator(m_root / "user")) {
        if (entry.path().filename() == "Simulation.settings.xml")
            OFiles::ReadFile(OPath::FromFsPath(entry.path()), saved);
    }
    // UTF-16LE, as plug-in settings files are.
    EXPECT_NE(saved.find(std::string("4\0" "2\0" "4\0" "2\0", 8)), std::string::npos);
}
