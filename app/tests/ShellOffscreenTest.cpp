// The program's real frame shown by Qt offscreen: panels opened, renamed and
// switched through the tab strip, a desktop saved and loaded again, themes
// switched at run time and restored at the next start, a screenshot, and
// every way a session ends saving the last session.
#include "app/AppMediator.h"
#include "app/ApplicationThemesHost.h"
#include "app/GlobalSettingsV4Plura.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/MediatorStartHost.h"
#include "app/PanelView.h"
#include "app/Valmoro4App.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "platform/kit/PngDecoder.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/StatusBarPane.h"
#include "platform/qt/QtTestInput.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroStatusBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The program run with the tab strip driven as the user drives it.
class ProgramRun : public OffscreenProgramRun {
public:
    using OffscreenProgramRun::OffscreenProgramRun;

    // Valid once the start has set the frame.
    TabClientWnd& Tabs() { return frame->GetTabClient(); }
    // Sends the message straight to the strip, at the middle of the tab in the strip's own
    // coordinates: a tab from 10 to 90 is hit at x = 50. The rectangles are read anew on each call
    // because opening and renaming change them. The index one past the last panel is the
    // new-window tab; an index beyond the rectangles throws from at().
    void MouseOnTab(unsigned message, int tab)
    {
        const CRect rect = Tabs().GetTabRects().at(static_cast<std::size_t>(tab));
        Tabs().SendMessage(message, 0, MakeLParam(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2));
    }
    void RenameTab(int tab, const std::wstring& name)
    {
        // The double click opens the editor with the old caption in it, which has to be emptied
        // first. Backspace is repeated until the text is gone, so a caption of any length is
        // cleared, and Return takes the new name.
        MouseOnTab(WM_LBUTTONDBLCLK, tab);
        while (!Tabs().GetEditText().empty())
            Tabs().SendMessage(WM_KEYDOWN, VK_BACK);
        for (wchar_t c : name)
            Tabs().SendMessage(WM_CHAR, static_cast<WParam>(c));
        Tabs().SendMessage(WM_KEYDOWN, VK_RETURN);
    }
    // Gives -1 for an unknown name. The caller passes that on to SelectByIndex and asserts its
    // result, so a missing theme shows up there.
    int ThemeIndex(const std::wstring& name)
    {
        for (int i = 0; i < themes.GetThemes().GetCount(); ++i)
            if (themes.GetThemes().GetAt(i)->GetName() == name)
                return i;
        return -1;
    }

};

class ShellOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        // Must be set before a QtUIHost is made, as Qt chooses its platform when the application
        // object starts. The last argument overrides a value already in the environment.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        // The themes lie in the folder Style beside the test binary. They are linked into the
        // fixture's program folder, so this has to come after the base SetUp, which prepares
        // m_root.
        const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
        fs::create_directory_symlink(bin / "Style", m_root / "program" / "Style");
    }
    fs::path LastSession() const { return OPath::ToFsPath(OPath::GetProductAppDataFolder()) / "LastSession.v4s"; }
    // The outcome of the read is not passed on; text starts out empty, so callers judge by the
    // content they get.
    std::string ReadFile(const fs::path& path) const
    {
        std::string text;
        OFiles::ReadFile(OPath::FromFsPath(path), text);
        return text;
    }

    // Qt keeps references to argc and argv for as long as the application lives. As fixture
    // members they outlast the QtUIHost in each test body. The array of 10 holds the nine letters
    // of the name and its final zero.
    int argc = 1;
    char name[10] = "tests_app";
    char* argv[2] = {name, nullptr};
};

// The image has red in the high byte and a COLORREF has it in the low one: the pixel 0xFF112233
// becomes RGB(0x11, 0x22, 0x33), which is 0x00332211. Alpha is dropped.
COLORREF PixelColor(const Image& image, CPoint point)
{
    const std::uint32_t argb = image.GetPixel(point.x, point.y);
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

} // namespace

// Two runs share one QtUIHost and one profile. The first builds three panels, takes them through a
// desktop file and switches the theme; the second gets no instructions and must come up with the
// same captions, active panel and theme.
TEST_F(ShellOffscreenTest, PanelsDesktopThemesAndScreenshotThenRestoredAtTheNextStart)
{
    QtUIHost ui(argc, argv);
    const std::wstring desktop = OPath::FromFsPath(m_root / "user" / "Pulpit.v4s");
    {
        ProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        // No theme saved yet: "Czarny".
        ASSERT_NE(run.themes.GetThemes().GetCurrent(), nullptr);
        EXPECT_EQ(run.themes.GetThemes().GetCurrent()->GetName(), L"Czarny");

        // Two panels from the new-window tab, one renamed in place, the
        // first selected again.
        run.MouseOnTab(WM_LBUTTONDOWN, 1);
        // With one panel the new-window tab had index 1; now that there are two it has moved to 2.
        run.MouseOnTab(WM_LBUTTONDOWN, 2);
        run.RenameTab(1, L"Akcje");
        run.MouseOnTab(WM_LBUTTONDOWN, 0);
        EXPECT_EQ(run.Tabs().GetCaptions(), (std::vector<std::wstring>{L"Ekran 1", L"Akcje", L"Ekran 3"}));
        EXPECT_EQ(run.Tabs().GetActiveItem(), run.Tabs().GetItems().front());

        // A desktop saved, changed, then loaded back.
        ASSERT_TRUE(run.frame->SaveCurrentSession(desktop, false));
        // This panel is not in the saved file, so loading must remove it and not merely add the
        // missing ones.
        run.frame->OpenNewPanel(L"Tymczasowy");
        ASSERT_EQ(run.frame->LoadDesktopFile(desktop), 1);
        EXPECT_EQ(run.Tabs().GetCaptions(), (std::vector<std::wstring>{L"Ekran 1", L"Akcje", L"Ekran 3"}));

        // Another theme at run time: the panels take its colour, the
        // setting keeps its name.
        const COLORREF darkPanel = PanelView::GetBackColor();
        ASSERT_TRUE(run.themes.GetThemes().SelectByIndex(run.ThemeIndex(L"Niebieski")));
        EXPECT_NE(PanelView::GetBackColor(), darkPanel);
        EXPECT_EQ(run.frame->GetThemeColor(5), PanelView::GetBackColor());
        EXPECT_EQ(AppMediator::Instance()->GetGlobalSettingsShared()->GetApplicationStyle(), L"Niebieski");

        // The status bar shows the provider's time once it has reported.
        const StatusBarPane* timePane =
            run.frame->GetFrameBars().GetStatusBar()->FindPane(ValmoroStatusBar::TextPaneId);
        ASSERT_NE(timePane, nullptr);
        const std::wregex time(LR"(\d{2}:\d{2}:\d{2})");
        // The provider reports in its own time, so the loop runs until the pane shows something
        // like 09:30:05, for at most 20 seconds.
        EXPECT_TRUE(ui.ProcessEventsUntil([&] { return std::regex_match(timePane->GetText(), time); }, 20s))
            << "status text \"" << TextHelper::ToUtf8(timePane->GetText()) << "\"";
        const fs::path screenshot = fs::path(VALMORO_TEST_OUTPUT_DIR) / "shell-niebieski.png";
        // The output folder may not exist yet; creating one that is already there does no harm.
        fs::create_directories(screenshot.parent_path());
        ASSERT_TRUE(QtUIHost::SaveScreenshotPng(*run.frame, OPath::FromFsPath(screenshot)));
        const Image image = PngDecoder::Decode(ReadFile(screenshot), "screenshot");
        ASSERT_FALSE(image.IsNull());
        // The window rectangle is in screen coordinates and the picture starts at the frame's own
        // origin, so it is converted before a pixel is picked.
        CRect panel = run.frame->GetMdiClient().GetWindowRect();
        run.frame->ScreenToClient(panel);
        // The pixel in the middle of the panel area shows bare background because no module window
        // has been opened in this test.
        EXPECT_EQ(PixelColor(image, {panel.left + panel.Width() / 2, panel.top + panel.Height() / 2}),
                  PanelView::GetBackColor());

        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        ProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        EXPECT_EQ(run.themes.GetThemes().GetCurrent()->GetName(), L"Niebieski");
        // Nothing is loaded explicitly in this run: the panels come from the session that closing
        // the first one saved.
        EXPECT_EQ(run.Tabs().GetCaptions(), (std::vector<std::wstring>{L"Ekran 1", L"Akcje", L"Ekran 3"}));
        EXPECT_EQ(run.Tabs().GetActiveItem(), run.Tabs().GetItems().front());

        // The second start on the same loop is as live as the first: the
        // first run's quit is gone, posted messages and the provider's
        // reports come through.
        EXPECT_FALSE(ui.GetLoop().IsQuitRequested());
        EXPECT_TRUE(OffscreenUI::DrainPosted(ui));
        const StatusBarPane* timePane =
            run.frame->GetFrameBars().GetStatusBar()->FindPane(ValmoroStatusBar::TextPaneId);
        ASSERT_NE(timePane, nullptr);
        EXPECT_TRUE(ui.ProcessEventsUntil(
            [&] { return std::regex_match(timePane->GetText(), std::wregex(LR"(\d{2}:\d{2}:\d{2})")); }, 20s));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// The tab strip as the window system drives it: a double click on "+" opens
// one screen and no editor; a double click on a tab opens the editor, which
// takes typing, Backspace, Enter and Escape.
TEST_F(ShellOffscreenTest, ATabIsRenamedWithTheMouseAndTheKeyboard)
{
    // Unlike the test above, this one sends Qt input to the frame, so the way from the window
    // system to the strip is tested too.
    QtUIHost ui(argc, argv);
    ProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    // The frame is told that the application is active, with 1 as the wParam, before input is sent
    // to it.
    run.frame->SendMessage(WM_ACTIVATEAPP, 1);
    TabClientWnd& tabs = run.Tabs();
    // The middle of a tab in the frame's client coordinates.
    const auto tabCentre = [&](int tab) {
        // Qt input needs the frame's coordinates, so the rectangle goes from the strip to the
        // screen and from there to the frame. It is read on each call because the tabs move as
        // captions and their number change.
        CRect rect = tabs.GetTabRects().at(static_cast<std::size_t>(tab));
        tabs.ClientToScreen(rect);
        run.frame->ScreenToClient(rect);
        return CPoint{rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
    };
    const auto settle = [&] { ui.ProcessEvents(50ms); };

    ASSERT_EQ(tabs.GetItems().size(), 1u);
    // Only one panel exists, so index 1 is "+". The first press opens a panel that takes this
    // index, and the second click must neither open another nor start renaming the new one.
    ASSERT_TRUE(QtTestInput::DoubleClickAt(*run.frame, tabCentre(1)));
    settle();
    EXPECT_EQ(tabs.GetItems().size(), 2u) << "one screen";
    EXPECT_EQ(tabs.GetRenameIndex(), -1) << "no editor";

    ASSERT_TRUE(QtTestInput::DoubleClickAt(*run.frame, tabCentre(0)));
    settle();
    ASSERT_EQ(tabs.GetRenameIndex(), 0);
    EXPECT_EQ(tabs.GetEditText(), L"Ekran 1");
    // Seven is the length of "Ekran 1", so the editor is empty before the new name is typed.
    for (int i = 0; i < 7; ++i)
        QtTestInput::PressKeyInFocus(*run.frame, VK_BACK);
    QtTestInput::TypeTextInFocus(*run.frame, L"Akcje wzrostowe");
    settle();
    // Checked before Return, which separates a fault in typing from one in taking the name over.
    EXPECT_EQ(tabs.GetEditText(), L"Akcje wzrostowe");
    EXPECT_TRUE(QtUIHost::SaveScreenshotPng(*run.frame, OPath::FromFsPath(fs::path(VALMORO_TEST_OUTPUT_DIR) /
                                                                         "shell-tab-rename.png")));
    QtTestInput::PressKeyInFocus(*run.frame, VK_RETURN);
    settle();
    EXPECT_EQ(tabs.GetRenameIndex(), -1);
    EXPECT_EQ(tabs.GetCaptions(), (std::vector<std::wstring>{L"Akcje wzrostowe", L"Ekran 2"}));

    // Escape leaves the caption as it was.
    ASSERT_TRUE(QtTestInput::DoubleClickAt(*run.frame, tabCentre(1)));
    settle();
    ASSERT_EQ(tabs.GetRenameIndex(), 1);
    QtTestInput::TypeTextInFocus(*run.frame, L"X");
    // Something was typed first, so Escape has a change to throw away.
    QtTestInput::PressKeyInFocus(*run.frame, VK_ESCAPE);
    settle();
    EXPECT_EQ(tabs.GetRenameIndex(), -1);
    EXPECT_EQ(tabs.GetCaptions(), (std::vector<std::wstring>{L"Akcje wzrostowe", L"Ekran 2"}));
}

TEST_F(ShellOffscreenTest, EveryWayTheSessionEndsSavesTheLastSession)
{
    QtUIHost ui(argc, argv);
    // Each entry ends the session through a different entry point; the checks after it are the
    // same for all three.
    const std::pair<const char*, std::function<void(ProgramRun&)>> ends[] = {
        {"session manager's commit request", [](ProgramRun& run) { run.app.OnSessionCommitRequest(); }},
        {"last window closed", [](ProgramRun& run) { run.app.OnLastWindowClosed(); }},
        {"window's close button", [](ProgramRun& run) { EXPECT_TRUE(QtUIHost::RequestClose(*run.frame)); }},
    };
    for (const auto& [way, end] : ends) {
        SCOPED_TRACE(way);
        // The file of the round before is removed, so the text found below can only come from this
        // round. On a first round without a file, remove just returns false.
        fs::remove(LastSession());
        {
            ProgramRun run(ui, m_options);
            ASSERT_TRUE(run.Start());
            run.frame->OpenNewPanel(L"Zamknięcie");
            end(run);
            // Handles what is already pending without waiting, so that the window is gone when it
            // is checked.
            ui.ProcessEvents(0ms);
            EXPECT_FALSE(Wnd::IsWindow(run.frame->GetSafeHwnd()));
        }
        // Read after the run has been destroyed. The panel's name is searched for as UTF-8 bytes,
        // as the narrow literal is.
        EXPECT_NE(ReadFile(LastSession()).find("Zamknięcie"), std::string::npos);
    }
}

// Started with "--extended", the ribbon's style menu ends with the theme
// export; clicked with no module windows open, it names the modules whose
// style cannot go into a theme and saves nothing.
TEST_F(ShellOffscreenTest, TheExtendedStyleMenuExportsTheTheme)
{
    // The message box and the file dialog are replaced by hooks, so the click runs to its end
    // without a modal window waiting for an answer.
    QtUIHost ui(argc, argv);
    ProgramRun run(ui, m_options);
    ASSERT_TRUE(run.app.InitInstance({L"--extended"}) && run.frame);
    ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    Control* exportTheme = nullptr;
    Control* menu = nullptr;
    // Looks through the popup of each ribbon control; controls without one are passed over. The
    // loop stops after the round that finds the command, so menu is then the control whose popup
    // holds it.
    for (int i = 0; i < ribbon.GetControls().GetCount() && !exportTheme; ++i) {
        const PopupBar* items = PopupBar::OfControl(ribbon.GetControls().GetAt(i));
        exportTheme = items ? items->GetControls().Find(Valmoro4App::kCmdExportTheme) : nullptr;
        menu = ribbon.GetControls().GetAt(i);
    }
    ASSERT_NE(exportTheme, nullptr);
    ui.ProcessEvents(300ms);
    // The idle pass comes before the menu's enabled state is read.
    ui.GetLoop().RunIdle();
    ASSERT_TRUE(menu->GetEnabled());
    EXPECT_TRUE(QtUIHost::SaveScreenshotPng(*run.frame, OPath::FromFsPath(fs::path(VALMORO_TEST_OUTPUT_DIR) / "theme-export-ribbon.png")));
    ASSERT_TRUE(ribbon.OpenPopup(menu));
    ui.ProcessEvents(200ms);
    PopupBar& items = *PopupBar::OfControl(menu);
    EXPECT_TRUE(QtUIHost::SaveScreenshotPng(items, OPath::FromFsPath(fs::path(VALMORO_TEST_OUTPUT_DIR) / "theme-export-menu.png")));
    // The click needs the entry's rectangle, which is searched for after the popup has opened and
    // been laid out.
    const auto place = std::ranges::find_if(items.GetControlPlaces(),
                                            [&](const ControlPlace& p) { return p.control == exportTheme; });
    ASSERT_NE(place, items.GetControlPlaces().end());

    std::vector<std::wstring> told;
    // Both hooks refer to local variables, so they must be taken off before the test returns. That
    // is why no ASSERT stands between setting and clearing them.
    SetMessageBoxHook([&](const std::wstring& text, const std::wstring&, unsigned) {
        told.push_back(text);
        return static_cast<int>(IDOK);
    });
    int dialogs = 0;
    // The empty answer stands for a cancelled dialog; the counter shows whether the export got as
    // far as asking for a file.
    FileDialog::SetShower([&](const FileDialog::Request&) {
        ++dialogs;
        return FileDialog::Answer{};
    });
    const CPoint middle{(place->rect.left + place->rect.right) / 2, (place->rect.top + place->rect.bottom) / 2};
    // Posted and not sent, so the press and the release are handled in order by the loop below,
    // which ends at the first message box or file dialog.
    items.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(middle.x, middle.y));
    items.PostMessage(WM_LBUTTONUP, 0, MakeLParam(middle.x, middle.y));
    ui.ProcessEventsUntil([&] { return !told.empty() || dialogs > 0; }, 5s);
    SetMessageBoxHook({});
    FileDialog::SetShower({});
    ASSERT_EQ(told.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks how the message begins.
    EXPECT_EQ(told[0].rfind(L"Moduły\n", 0), 0u) << TextHelper::ToUtf8(told[0]);
    EXPECT_NE(told[0].find(L"Arkusz zlecen"), std::wstring::npos) << "no sheet is open";
    EXPECT_EQ(dialogs, 0);
}
