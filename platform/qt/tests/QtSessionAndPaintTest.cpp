#include "platform/qt/QtImageSurface.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"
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

// A window that paints nothing of its own, so that what is painted under
// it shows.
class EmptyWindow : public Wnd {
public:
    explicit EmptyWindow(bool paintsEveryPixel) : m_paintsEveryPixel(paintsEveryPixel) {}
    ~EmptyWindow() override { DestroyWindow(); }
    bool PaintsEveryPixel() const override { return m_paintsEveryPixel; }

private:
    bool m_paintsEveryPixel;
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

// A window that paints every pixel itself has nothing painted under it (a
// chart repainting would otherwise write its pixels twice); any other one
// has the window background first.
TEST(QtSessionAndPaintTest, NothingIsPaintedUnderAWindowThatPaintsEveryPixel)
{
    constexpr std::uint32_t kMarker = 0xFFFF00FF;
    for (const bool paintsEveryPixel : {true, false}) {
        EmptyWindow window(paintsEveryPixel);
        ASSERT_TRUE(window.Create(L"Okno", WS_POPUP | WS_VISIBLE, {0, 0, 40, 30}));
        QtImageSurface surface(40, 30);
        surface.Paint([](Graphics& graphics) { graphics.FillSolidRect({0, 0, 40, 30}, RGB(255, 0, 255)); });
        ASSERT_TRUE(surface.PaintWindow(window));
        const Image image = surface.GetImage(40, 30);
        EXPECT_EQ(image.GetPixel(20, 15) == kMarker, paintsEveryPixel) << std::hex << image.GetPixel(20, 15);
    }
}
