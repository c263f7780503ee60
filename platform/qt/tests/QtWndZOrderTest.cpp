#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/Wnd.h"

#include "QtTestSupport.h"

#include <array>

namespace {

// Children over one another: the one brought to the top is the one Qt
// finds under the mouse, wherever it stood before.
TEST(QtWndZOrderTest, TheChildBroughtToTheTopIsOnTopOnScreen)
{
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200}));
    std::array<Wnd, 3> panels;
    for (Wnd& panel : panels)
        ASSERT_TRUE(panel.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 300, 200}, &frame));
    QWidget* top = QtWndPeer::WidgetOf(frame);
    const auto onTop = [&] { return top->childAt(QPoint(150, 100)); };
    for (const int index : {1, 0, 2, 1, 1}) {
        panels[static_cast<std::size_t>(index)].BringWindowToTop();
        EXPECT_EQ(onTop(), static_cast<QWidget*>(QtWndPeer::WidgetOf(panels[static_cast<std::size_t>(index)])))
            << index;
    }
}

} // namespace
