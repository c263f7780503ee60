/*
 * Opens a ribbon button's popup menu and its submenu through the Qt widgets behind the kit's
 * windows, and follows one pick back to the frame. Mouse events go to the ribbon's and the menus'
 * widgets; the kit opens and closes its popups while it handles them, whereas the picked command
 * reaches the frame's message map later, so the test pumps events before it reads `commands`.
 * Controls have places to click on only after the ribbon has been laid out and events have run.
 * The menus are windows of their own, placed in screen coordinates, which the picture of the whole
 * has to convert.
 */
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/MultiMonitor.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonBar.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtScreenLayout.h"
#include "platform/qt/QtWarningLog.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/CmdUI.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include "QtTestSupport.h"

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace {

// The values matter to the ranges of the message map: 400 to 405 have a command handler, 406
// (kExport) has an update handler alone, enough to keep the row that opens the submenu enabled,
// and 499 lies outside both, so the idle pass disables it.
constexpr unsigned kLayout = 400, kSaveLayout = 401, kExportCsv = 402, kExportXml = 403, kPrint = 404,
                   kStyles = 405, kExport = 406, kUnhandled = 499;

// Records the id of each command that reaches it, in order of arrival, and gives its whole client
// area to the bars.
class PopupFrame : public Wnd {
public:
    void OnCommandId(unsigned id) { commands.push_back(id); }
    void OnUpdate(CmdUI* ui) { ui->Enable(true); }
    DECLARE_MESSAGE_MAP()

public:
    CommandBars bars{this};
    RibbonBar* ribbon = nullptr;
    std::vector<unsigned> commands;

protected:
    void OnSize(unsigned /*type*/, int cx, int cy) override { bars.RecalcLayout({0, 0, cx, cy}); }
    // Returning true tells the caller that the background is done.
    bool OnEraseBkgnd(Graphics& graphics) override
    {
        graphics.FillSolidRect(GetClientRect(), RGB(0x18, 0x18, 0x18));
        return true;
    }
};

BEGIN_MESSAGE_MAP(PopupFrame, Wnd)
E::CommandRange<&ThisClass::OnCommandId>(kLayout, kStyles),
E::UpdateCommandUIRange<&ThisClass::OnUpdate>(kLayout, kExport),
END_MESSAGE_MAP()

// What the two widgets show, the popups drawn over the frame where they
// stand on the screen.
QImage Composite(const Wnd& frame, const std::vector<const Wnd*>& popups)
{
    // Grabbing the frame's widget leaves the popups out, as they are separate windows, so each is
    // grabbed by itself and painted on top; a later one in the list covers an earlier one.
    QWidget* frameWidget = QtWndPeer::WidgetOf(frame);
    QImage image = frameWidget->grab().toImage();
    QPainter painter(&image);
    for (const Wnd* popup : popups) {
        const CRect at = popup->GetWindowRect();
        const CRect origin = frame.GetWindowRect();
        // Both rectangles are in screen coordinates, so their difference is the place in the
        // picture: with the frame at (40, 40), a popup at (100, 150) is drawn at (60, 110).
        painter.drawImage(QPoint(at.left - origin.left, at.top - origin.top),
                          QtWndPeer::WidgetOf(*popup)->grab().toImage());
    }
    return image;
}

TEST(KitPopupTest, APopupButtonOfTheRibbonOpensItsMenuAndSubMenuOnScreenAndAPickReachesTheFrame)
{
    // Stands before the first window is made, so that the check at the end takes in warnings from
    // the whole run, teardown included.
    const QtWarningLog warnings;
    MultiMonitor::SetWorkAreaSource(&QtScreenLayout::NearestWorkArea);

    PopupFrame frame;
    ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {40, 40, 760, 420}));
    frame.ribbon = frame.bars.Add<RibbonBar>(L"Wstążka", BarPosition::Top);
    ASSERT_TRUE(frame.ribbon);
    frame.ribbon->AddSystemButton(100)->SetCaption(L"Plik");
    RibbonTab* home = frame.ribbon->AddTab(L"Narzędzia główne", 1);
    RibbonTabGroup* windows = home->AddGroup(std::make_unique<RibbonTabGroup>());
    windows->SetCaption(L"Okna");
    auto* button = static_cast<ControlPopup*>(windows->GetControls().Add(ControlType::Popup, kLayout));
    button->SetCaption(L"Układ okien");
    button->SetStyle(ControlStyle::IconAndCaptionBelow);
    // The button takes ownership of the menu; the plain pointer kept here is good for as long as
    // the button keeps it.
    auto* menu = static_cast<PopupBar*>(button->SetCommandBar(std::make_unique<PopupBar>()));
    Controls& items = menu->GetControls();

    auto* styles = static_cast<ControlGallery*>(items.Add(ControlType::Gallery, kStyles));
    auto styleItems = frame.bars.CreateItems(kStyles);
    styleItems->SetItemSize({72, 24});
    // The count is read before the item is added, so the ids run from 0 to 5 and the checked item
    // 1 below is "Niebieski".
    for (const wchar_t* name : {L"Czarny", L"Niebieski", L"Srebrny", L"Zielony", L"Szary", L"Biały"})
        styleItems->AddItem(name, static_cast<int>(styleItems->GetItemCount()));
    styles->SetItems(styleItems);
    // Three columns of 72 by two rows of 24, which is room for the six items.
    styles->SetSize({216, 48});
    styles->SetCheckedItem(1);
    Control* save = items.Add(ControlType::Button, kSaveLayout);
    save->SetCaption(L"&Zapisz układ\tCtrl+U");
    save->SetBeginGroup(true);
    auto* exportItem = static_cast<ControlPopup*>(items.Add(ControlType::Popup, kExport));
    exportItem->SetCaption(L"&Eksport");
    auto* exportMenu = static_cast<PopupBar*>(exportItem->SetCommandBar(std::make_unique<PopupBar>()));
    exportMenu->GetControls().Add(ControlType::Button, kExportCsv)->SetCaption(L"Do pliku CSV");
    exportMenu->GetControls().Add(ControlType::Button, kExportXml)->SetCaption(L"Do pliku XML");
    Control* print = items.Add(ControlType::Button, kPrint);
    print->SetCaption(L"&Drukuj...");
    print->SetChecked(1);
    items.Add(ControlType::Button, kUnhandled)->SetCaption(L"Niedostępne");
    // The frame got its size before the ribbon had any controls, so the layout is asked for again
    // now that they are there.
    frame.bars.RecalcLayout(frame.GetClientRect());

    QWidget* ribbonWidget = QtWndPeer::WidgetOf(*frame.ribbon);
    ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return !frame.ribbon->GetControlPlaces().empty(); }));
    const CRect place = frame.ribbon->GetControlPlaces().front().rect;
    const QPoint onButton((place.left + place.right) / 2, place.top + 10);
    SendMouse(ribbonWidget, QEvent::MouseButtonPress, Qt::LeftButton, onButton);
    SendMouse(ribbonWidget, QEvent::MouseButtonRelease, Qt::LeftButton, onButton);
    ASSERT_TRUE(menu->IsOpen());
    // ClientToScreen changes the rectangle it is given, so it works on a copy and `place` stays in
    // the ribbon's coordinates. The menu must hang from the button's lower left corner.
    CRect anchor = place;
    frame.ribbon->ClientToScreen(anchor);
    EXPECT_EQ(menu->GetWindowRect().left, anchor.left);
    EXPECT_EQ(menu->GetWindowRect().top, anchor.bottom);

    QWidget* menuWidget = QtWndPeer::WidgetOf(*menu);
    ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return menuWidget->isVisible(); }));
    EXPECT_EQ(menuWidget->geometry().topLeft(), QPoint(anchor.left, anchor.bottom));
    // Gives the middle of the row with this id in the popup's own coordinates, or (-1, -1), a
    // point outside the widget, when there is no such row.
    const auto rowCentre = [](const PopupBar& popup, unsigned id) {
        for (const ControlPlace& row : popup.GetControlPlaces())
            if (row.control->GetID() == id)
                return QPoint((row.rect.left + row.rect.right) / 2, (row.rect.top + row.rect.bottom) / 2);
        return QPoint(-1, -1);
    };
    // A move with no button held: hovering over the row is enough to open its submenu, and it is
    // open as soon as the event has been handled.
    QMouseEvent move(QEvent::MouseMove, QPointF(rowCentre(*menu, kExport)),
                     menuWidget->mapToGlobal(QPointF(rowCentre(*menu, kExport))), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(menuWidget, &move);
    ASSERT_TRUE(exportMenu->IsOpen());
    // The idle pass asks the frame: the unhandled item greys out.
    ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return !items.Find(kUnhandled)->GetEnabled(); }));
    QtTestEnvironment::Host().ProcessEvents(std::chrono::milliseconds(50));

    const std::wstring folder = OPath::FromFsPath(VALMORO_TEST_OUTPUT_DIR);
    ASSERT_TRUE(OFiles::CreateFolders(folder));
    const std::wstring path = OPath::Combine(folder, L"ribbon-popup-menu.png");
    const QImage shot = Composite(frame, {menu, exportMenu});
    ASSERT_TRUE(shot.save(QString::fromStdWString(path)));
    const CRect menuRect = menu->GetWindowRect();
    const QColor back = QtConvert::ToQColor(PaintManager::Get().GetPalette().barBack);
    // The menu's rectangle is on the screen and the picture starts at the frame's corner, (40,
    // 40), hence the 40; the 3 goes inside the menu's lower right corner. A right edge at 300 on
    // the screen gives x 257 in the picture.
    EXPECT_EQ(shot.pixelColor(menuRect.right - 3 - 40, menuRect.bottom - 3 - 40), back)
        << "the menu is drawn where it stands";

    QWidget* exportWidget = QtWndPeer::WidgetOf(*exportMenu);
    SendMouse(exportWidget, QEvent::MouseButtonPress, Qt::LeftButton, rowCentre(*exportMenu, kExportXml));
    SendMouse(exportWidget, QEvent::MouseButtonRelease, Qt::LeftButton, rowCentre(*exportMenu, kExportXml));
    // Both menus are closed by the time the release has been handled; the command may still be
    // under way, so it is waited for after this.
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(exportMenu->IsOpen());
    ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return !frame.commands.empty(); }));
    EXPECT_EQ(frame.commands, std::vector<unsigned>{kExportXml});

    // A press on the frame outside closes a menu opened again.
    SendMouse(ribbonWidget, QEvent::MouseButtonPress, Qt::LeftButton, onButton);
    SendMouse(ribbonWidget, QEvent::MouseButtonRelease, Qt::LeftButton, onButton);
    ASSERT_TRUE(menu->IsOpen());
    // The point is on the ribbon, not on the menu, and the press alone closes it, with no release.
    SendMouse(ribbonWidget, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(600, 10));
    EXPECT_FALSE(menu->IsOpen());

    frame.DestroyWindow();
    QtTestEnvironment::Host().ProcessEvents(std::chrono::milliseconds(20));
    // The source is set for the whole process, so it is taken back for the tests that run after
    // this one.
    MultiMonitor::SetWorkAreaSource(nullptr);
    EXPECT_EQ(QtWarningLog::All(), "");
}

} // namespace
