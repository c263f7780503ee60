/*
 * Sends Qt help events to a window's widget and checks that the tooltip shown is the one its
 * IToolTipSource gives for that point. A second group checks that Qt's own strings come out in
 * Polish.
 */
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/IToolTipSource.h"
#include "platform/ui/Wnd.h"

#include "QtTestSupport.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

// Offers a tooltip over its left half only.
class HalfTipWnd : public Wnd, public IToolTipSource {
public:
    // An empty text means no tooltip at this point, and area is then left untouched.
    std::wstring GetToolTipText(CPoint point, CRect& area) const override
    {
        if (point.x >= 100)
            return {};
        area = {0, 0, 100, 50};
        return L"Połączono z serwerem";
    }
};

TEST(QtToolTipTest, TheWindowSaysWhatTheTooltipShows)
{
    HalfTipWnd window;
    ASSERT_TRUE(window.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 50}));
    QWidget* widget = QtWndPeer::WidgetOf(window);
    ASSERT_TRUE(widget);

    QHelpEvent over(QEvent::ToolTip, QPoint(20, 20), widget->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(widget, &over);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Połączono z serwerem"));

    // x = 150 lies in the half without a tip. Qt hides a tooltip after a short delay, so the test
    // pumps the loop until it is gone.
    QHelpEvent beside(QEvent::ToolTip, QPoint(150, 20), widget->mapToGlobal(QPoint(150, 20)));
    QApplication::sendEvent(widget, &beside);
    EXPECT_TRUE(QtTestEnvironment::PumpUntil([] { return !QToolTip::isVisible(); }));
}

} // namespace

namespace {

// Qt's own dialogs and buttons speak Polish, as the program does.
TEST(QtTranslationTest, QtsOwnTextsArePolish)
{
    // translate() gives back the English source text when no translation is loaded, so a missing
    // catalogue fails here.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Nazwa &pliku:"));
}

} // namespace
