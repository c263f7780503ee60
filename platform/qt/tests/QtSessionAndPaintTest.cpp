#include "platform/ui/Graphics.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include "QtTestSupport.h"

#include <QGuiApplication>

namespace {

// A top-level window that counts its paints and its close requests, and
// stays open.
class CountingWindow : public Wnd {
public:
    ~CountingWindow() override { DestroyWindow(); }
    int paints = 0;
    int closes = 0;

protected:
    void OnPaint(Graphics& graphics) override
    {
        ++paints;
        graphics.FillSolidRect(GetClientRect(), RGB(0x20, 0x40, 0x60));
    }
    void OnClose() override { ++closes; }
};

} // namespace

TEST(QtSessionAndPaintTest, LastWindowClosedReachesItsHandler)
{
    int lastWindow = 0;
    QtTestEnvironment::Host().SetSessionEndHandlers([] {}, [&] { ++lastWindow; });
    emit qGuiApp->lastWindowClosed();
    EXPECT_EQ(lastWindow, 1);
    QtTestEnvironment::Host().SetSessionEndHandlers({}, {});
    emit qGuiApp->lastWindowClosed();
    EXPECT_EQ(lastWindow, 1);
}

TEST(QtSessionAndPaintTest, WaitsForTheFirstPaintAndClosesAsTheTitleBarButtonDoes)
{
    CountingWindow window;
    ASSERT_TRUE(window.Create(L"Okno", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {10, 10, 310, 210}));
    EXPECT_TRUE(QtUIHost::WaitUntilPainted(window, std::chrono::seconds(20)));
    EXPECT_GE(window.paints, 1);

    EXPECT_TRUE(QtUIHost::RequestClose(window));
    EXPECT_TRUE(QtTestEnvironment::PumpUntil([&] { return window.closes == 1; }));
    // The window decided to stay.
    EXPECT_TRUE(Wnd::IsWindow(window.GetSafeHwnd()));
}
