/*
 * Shows one popup over a plain window through Qt's offscreen platform, in real time. The test
 * waits until the popup has faded in, checks its final alpha and saves a picture of it that can be
 * looked at afterwards.
 */
#include "app/MessagePopupManager.h"
#include "app/PopupControlEx.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/Graphics.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A plain light window for the popup to stand on.
class BackgroundWnd : public Wnd {
protected:
    void OnPaint(Graphics& graphics) override { graphics.FillSolidRect(GetClientRect(), RGB(236, 239, 244)); }
};

TEST(MessagePopupOffscreenTest, APopupShowsOnScreenAndFadesToItsTransparency)
{
    // Must come before the host is created, since Qt picks its platform plugin when the
    // application object is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "tests_app";
    char* argv[] = {name, nullptr};
    QtUIHost ui(argc, argv);
    BackgroundWnd frame;
    ASSERT_TRUE(frame.Create(L"Valmoro", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 640, 400}));
    MessagePopupManager manager;
    manager.ShowPopup(&frame, {638, 398}, L"Zapis pulpitu {\\b0}",
                      L"Nie można zapisać pliku \"C:\\Pulpity\\Sesja.v4s\".\nSprawdź, czy folder istnieje, "
                      L"i spróbuj ponownie za chwilę.");
    ASSERT_EQ(manager.GetCount(), 1u);
    PopupControlEx& popup = *manager.GetPopups().front();

    // The 20 seconds are only an upper limit: the wait ends as soon as the popup reports that it
    // is shown.
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return popup.GetPopupState() == PopupControl::State::Shown; },
                                      std::chrono::seconds(20)));
    EXPECT_EQ(popup.GetAlpha(), 200);

    const fs::path folder = fs::path(VALMORO_TEST_OUTPUT_DIR);
    fs::create_directories(folder);
    const fs::path shot = folder / "message-popup.png";
    // The picture has to be taken before CloseAll, while the popup still has its window.
    ASSERT_TRUE(QtUIHost::SaveScreenshotPng(popup, OPath::FromFsPath(shot)));
    EXPECT_GT(fs::file_size(shot), 0u);
    manager.CloseAll();
}

} // namespace
