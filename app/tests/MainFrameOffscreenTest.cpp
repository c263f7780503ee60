/*
 * Starts the program with a main frame that Qt shows without a screen and follows it through one
 * life: the start, a screenshot, a blocked and released ribbon, and the close. The fixture
 * prepares the platform and the folders first, then the test builds the UI host, the start host
 * and the app, and InitInstance gets its frame from the maker given to the start host. The session
 * file is looked for on both sides of the close.
 */
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/MediatorStartHost.h"
#include "app/Valmoro4App.h"
#include "app/tests/ProgramFolderFixture.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/UILoop.h"
#include "platform/util/OPath.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The program's start with its real main frame, shown by Qt offscreen.
class MainFrameOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        // Qt reads this variable when its application object is made, so it must be set before the
        // test body builds QtUIHost.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
    }
};

} // namespace

TEST_F(MainFrameOffscreenTest, ShowsTheFrameTakesAScreenshotAndSavesTheSessionOnClose)
{
    int argc = 1;
    char name[] = "tests_app";
    char* argv[] = {name, nullptr};
    QtUIHost ui(argc, argv);
    // Declared outside the block so that the frame object outlives the app and the start host, yet
    // is released while `ui` still exists.
    std::unique_ptr<MainFrame> frame;
    {
        MediatorStartHost host;
        Valmoro4App app(host, ui.GetLoop(), m_options);
        host.SetFrameMaker([&]() -> IAppFrame* {
            frame = MainFrame::CreateThroughFactory({nullptr, app.IsExtended(), nullptr});
            return frame.get();
        });
        ASSERT_TRUE(app.InitInstance({}));
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->GetPanelCount(), 1);
        EXPECT_FALSE(frame->GetFrameBars().IsRibbonMinimized());

        ui.ProcessEvents(std::chrono::milliseconds(0));
        const fs::path screenshot = m_root / "frame.png";
        EXPECT_TRUE(QtUIHost::SaveScreenshotPng(*frame, OPath::FromFsPath(screenshot)));
        EXPECT_GT(fs::file_size(screenshot), 0u);

        // While printing the ribbon is blocked, not disabled: its caption still takes clicks.
        ValmoroRibbonBar* bar = GetGlobalRibbonsFactory()->GetRibbonBar();
        ASSERT_NE(bar, nullptr);
        frame->GetFrameBars().EnableRibbon(false);
        EXPECT_TRUE(bar->IsInputBlocked());
        EXPECT_TRUE(bar->IsWindowEnabled());
        frame->GetFrameBars().EnableRibbon(true);
        EXPECT_FALSE(bar->IsInputBlocked());

        // The file has to be missing here, or finding it after the close would not prove that this
        // run wrote it.
        const fs::path lastSession = OPath::ToFsPath(frame->GetLastSessionPath());
        EXPECT_FALSE(fs::exists(lastSession));
        frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
        EXPECT_FALSE(Wnd::IsWindow(frame->GetSafeHwnd()));
        EXPECT_TRUE(fs::exists(lastSession)) << lastSession;
        app.ExitInstance();
    }
    frame.reset();
}
