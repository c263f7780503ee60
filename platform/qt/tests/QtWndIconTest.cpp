/*
 * Sends WM_SETICON to a top-level window and reads the result back from its widget's QIcon. Big
 * and small icons are set one after the other, sampled at several sizes, and then both removed.
 */
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/Image.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include "QtTestSupport.h"

#include <QIcon>
#include <QImage>

#include <memory>

namespace {

using Icon = std::shared_ptr<const Image>;

// The message carries the address of the shared pointer, not of the image. That address need only
// last for the call, because SendMessage returns after the window has handled it; a temporary is
// therefore enough.
void SendIcon(Wnd& window, unsigned size, const Icon& icon)
{
    window.SendMessage(WM_SETICON, size, reinterpret_cast<LParam>(&icon));
}

TEST(QtWndIconTest, ATopLevelWindowShowsItsIconsAsItsWindowIcon)
{
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200}));
    QWidget* widget = QtWndPeer::WidgetOf(frame);
    ASSERT_TRUE(widget);
    ASSERT_TRUE(widget->windowIcon().isNull());

    const Icon big = std::make_shared<const Image>(32, 32, 0xFF1060A0);
    SendIcon(frame, ICON_BIG, big);
    ASSERT_FALSE(widget->windowIcon().isNull());
    const QImage shown = widget->windowIcon().pixmap(QSize(32, 32)).toImage();
    EXPECT_EQ(shown.pixel(16, 16), 0xFF1060A0u);

    SendIcon(frame, ICON_SMALL, std::make_shared<const Image>(16, 16, 0xFFFFFFFF));
    EXPECT_EQ(widget->windowIcon().availableSizes().size(), 2) << "the big icon and the small one";
    // Each size from the picture that fills it, the big one scaled down.
    EXPECT_EQ(widget->windowIcon().pixmap(QSize(16, 16)).toImage().pixel(8, 8), 0xFFFFFFFFu);
    // 24 lies between the two pictures: 16 is too small to fill it, so the 32-pixel one is scaled
    // down and its colour shows.
    EXPECT_EQ(widget->windowIcon().pixmap(QSize(24, 24)).toImage().pixel(8, 8), 0xFF1060A0u);
    EXPECT_EQ(widget->windowIcon().pixmap(QSize(24, 24)).size(), QSize(24, 24));
    EXPECT_EQ(widget->windowIcon().pixmap(QSize(64, 64)).size(), QSize(32, 32)) << "never scaled up";

    // A null picture removes the icon of that size; with both gone the widget has none.
    SendIcon(frame, ICON_BIG, nullptr);
    SendIcon(frame, ICON_SMALL, nullptr);
    EXPECT_TRUE(widget->windowIcon().isNull());
}

} // namespace
