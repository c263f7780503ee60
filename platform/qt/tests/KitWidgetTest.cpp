/*
 * Tests a ribbon and a status bar as a user meets them: clicks go to the ribbon's Qt widget,
 * commands arrive at the frame's message map, and pictures of the windows are checked for palette
 * colours. A button's enabled and checked state comes from the idle pass, which asks the frame's
 * update handlers, so tests let events or the idle pass run between changing a flag and looking at
 * the button. Places of controls come from painting: after a tab is selected, a test waits for
 * PaintedControl before it uses CentreOf. A last test checks which font families the program's
 * face names turn into.
 */
#include "platform/kit/CommandBars.h"
#include "platform/kit/PaintManager.h"
#include "platform/kit/ProgressCtrl.h"
#include "platform/kit/RibbonBar.h"
#include "platform/kit/StatusBar.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtTestInput.h"
#include "platform/qt/QtUIHost.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include "QtTestSupport.h"

#include <QFontInfo>
#include <QImage>

#include <array>
#include <cmath>
#include <vector>

namespace {

// The command range of the frame's map runs from kPaste to kTile, so kCascade, one past it, has no
// handler, and kLock has handlers of its own. A new button whose clicks should be recorded needs
// an id inside that range.
constexpr unsigned kPaste = 201, kCut = 202, kCopy = 203, kNewPanel = 301, kClosePanel = 302, kRename = 303,
                   kTile = 304, kCascade = 305, kLock = 306;
constexpr int kStrip = 9001;
// In the order of the pictures in the strip, eight of each; kLock has no picture.
constexpr std::array<unsigned, 8> kIconIds = {kPaste, kCut, kCopy, kNewPanel, kClosePanel, kRename, kTile, kCascade};

// A strip of round icons of the given size, one colour each.
Image MakeStrip(int size)
{
    static constexpr std::array<std::uint32_t, 8> colours = {0xFF3D8FD6, 0xFFD6603D, 0xFF4CAF50, 0xFF2EAEB8,
                                                             0xFFD04A4A, 0xFFD9B32B, 0xFF935CC8, 0xFFE07A2A};
    // The pictures stand side by side in one row: for size 32 the strip is 256 by 32.
    Image strip(size * static_cast<int>(colours.size()), size);
    const double radius = size / 2.0 - 1;
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Measured from the middle of the pixel to the middle of the icon, so that the
                // circle comes out symmetric.
                const double distance = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0);
                // Gives the circle an edge one pixel wide that fades out. At size 32 the radius is
                // 15: a pixel at distance 14.5 is covered whole, at 15 by half, at 15.5 not at
                // all.
                const double cover = std::clamp(radius - distance + 0.5, 0.0, 1.0);
                const auto alpha = static_cast<std::uint32_t>(cover * 255) << 24;
                // The table's own alpha is masked off and the cover takes its place, half cover
                // giving 127. The colour channels are not multiplied by it.
                strip.SetPixel(static_cast<int>(i) * size + x, y, (colours[i] & 0xFFFFFF) | alpha);
            }
    return strip;
}

// A frame with a ribbon on top and a status bar at the bottom; keeps the
// commands it handles, all but kCascade, which the idle pass disables;
// kLock toggles a flag its button shows checked, and is disabled while
// `lockFixed`.
class KitFrame : public Wnd {
public:
    void OnCommandId(unsigned id) { commands.push_back(id); }
    void OnLock() { locked = !locked; }
    // The one way the flag reaches the button: a change of `locked` shows after the next idle pass
    // has called this.
    void OnUpdateLock(CmdUI* ui)
    {
        ui->SetCheck(locked ? 1 : 0);
        ui->Enable(!lockFixed);
    }
    DECLARE_MESSAGE_MAP()

public:

    CommandBars bars{this};
    StatusBar statusBar;
    ProgressCtrl progress;
    RibbonBar* ribbon = nullptr;
    std::vector<unsigned> commands;
    bool locked = false;
    bool lockFixed = false;

protected:
    void OnSize(unsigned /*type*/, int cx, int cy) override
    {
        // RecalcLayout returns what the bars leave free; the status bar goes along the bottom of
        // that.
        const CRect rest = bars.RecalcLayout({0, 0, cx, cy});
        // The frame gets its first size before SetUp has created the status bar, and then there is
        // nothing to move.
        if (statusBar.GetSafeHwnd() != WndHandle{})
            statusBar.MoveWindow({0, rest.bottom - StatusBar::Height, cx, rest.bottom});
    }
    bool OnEraseBkgnd(Graphics& graphics) override
    {
        graphics.FillSolidRect(GetClientRect(), RGB(0x18, 0x18, 0x18));
        return true;
    }
};

BEGIN_MESSAGE_MAP(KitFrame, Wnd)
E::CommandRange<&ThisClass::OnCommandId>(kPaste, kTile),
E::Command<&ThisClass::OnLock>(kLock),
E::UpdateCommandUI<&ThisClass::OnUpdateLock>(kLock),
END_MESSAGE_MAP()

RibbonTabGroup* AddGroup(RibbonTab* tab, const std::wstring& caption)
{
    // The tab takes ownership of the group; callers use the returned pointer to fill it.
    RibbonTabGroup* group = tab->AddGroup(std::make_unique<RibbonTabGroup>());
    group->SetCaption(caption);
    return group;
}

void AddButton(RibbonTabGroup* group, unsigned id, const std::wstring& caption, ControlStyle style)
{
    Control* control = group->GetControls().Add(ControlType::Button, id);
    control->SetCaption(caption);
    control->SetStyle(style);
}

// Each test gets a new frame with both tabs filled. `home` and `view` point to tabs the ribbon
// made, so they are of use only while it lives.
struct KitWidgetTest : testing::Test {
    KitFrame frame;
    RibbonTab* home = nullptr;
    RibbonTab* view = nullptr;

    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test's body from running, so the tests can rely on
        // the windows being there.
        ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 860, 420}));
        ImageManager& images = frame.bars.GetImageManager();
        images.SetStrip(kStrip, MakeStrip(32));
        images.SetStrip(kStrip + 1, MakeStrip(16));
        images.SetIcons(kStrip, kIconIds, 32);
        images.SetIcons(kStrip + 1, kIconIds, 16);

        frame.ribbon = frame.bars.Add<RibbonBar>(L"Wstążka", BarPosition::Top);
        ASSERT_TRUE(frame.ribbon);
        frame.ribbon->AddSystemButton(100)->SetCaption(L"Plik");
        // Added first, this tab is the one showing at the start; tests that need the other one
        // click it.
        home = frame.ribbon->AddTab(L"Narzędzia główne", 1);
        RibbonTabGroup* clipboard = AddGroup(home, L"Schowek");
        AddButton(clipboard, kPaste, L"Wklej", ControlStyle::Automatic);
        AddButton(clipboard, kCut, L"Wytnij", ControlStyle::IconAndCaption);
        AddButton(clipboard, kCopy, L"Kopiuj", ControlStyle::IconAndCaption);

        view = frame.ribbon->AddTab(L"Widok", 2);
        RibbonTabGroup* panels = AddGroup(view, L"Panele");
        AddButton(panels, kNewPanel, L"Nowy panel", ControlStyle::Automatic);
        AddButton(panels, kClosePanel, L"Zamknij panel", ControlStyle::Automatic);
        AddButton(panels, kRename, L"Zmień nazwę", ControlStyle::IconAndCaption);
        // The second group of its tab: tests reach kCascade and kLock through GetGroup(1), so a
        // group added before it would break them.
        RibbonTabGroup* windows = AddGroup(view, L"Okna");
        AddButton(windows, kTile, L"Sąsiadująco", ControlStyle::IconAndCaption);
        AddButton(windows, kCascade, L"Kaskadowo", ControlStyle::IconAndCaption);
        AddButton(windows, kLock, L"Blokuj", ControlStyle::IconAndCaption);

        const CRect client = frame.GetClientRect();
        // Placed by hand, since the frame already has its size and OnSize passes over a bar that
        // does not exist yet.
        ASSERT_TRUE(frame.statusBar.Create(L"", WS_CHILD | WS_VISIBLE,
                                           {0, client.bottom - StatusBar::Height, client.right, client.bottom}, &frame));
        frame.statusBar.AddIndicator(1)->SetText(L"Gotowy");
        StatusBarPane* clock = frame.statusBar.AddIndicator(2);
        clock->SetWidth(90);
        clock->SetText(L"12:34:56");
        StatusBarPane* progressPane = frame.statusBar.AddIndicator(3);
        progressPane->SetWidth(160);
        // Created without a size as a child of the status bar, then handed to the pane it belongs
        // to.
        ASSERT_TRUE(frame.progress.Create(L"", WS_CHILD | WS_VISIBLE, {}, &frame.statusBar));
        progressPane->SetControl(&frame.progress);
        // Neither empty nor full, so that one picture shows the fill colour near the left end and
        // the background near the right.
        frame.progress.SetPos(60);
        frame.bars.RecalcLayout(client);
    }

    QWidget* RibbonWidget() const { return QtWndPeer::WidgetOf(*frame.ribbon); }

    // Takes a point in the ribbon's own coordinates. Press and release go to the same point, which
    // is what makes a click.
    void Click(QPoint at) const
    {
        SendMouse(RibbonWidget(), QEvent::MouseButtonPress, Qt::LeftButton, at);
        SendMouse(RibbonWidget(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
    }

    // Waits until the ribbon has painted the controls of the selected tab.
    bool PaintedControl(unsigned id) const
    {
        return QtTestEnvironment::PumpUntil([&] {
            for (const ControlPlace& place : frame.ribbon->GetControlPlaces())
                if (place.control->GetID() == id)
                    return true;
            return false;
        });
    }

    // Gives the middle of the control in the ribbon's coordinates, or (-1, -1) when it has no
    // place there, for instance because its tab is not showing.
    QPoint CentreOf(unsigned id) const
    {
        for (const ControlPlace& place : frame.ribbon->GetControlPlaces())
            if (place.control->GetID() == id)
                return {(place.rect.left + place.rect.right) / 2, (place.rect.top + place.rect.bottom) / 2};
        return {-1, -1};
    }
};

TEST_F(KitWidgetTest, ClickingATabSelectsItAndClickingAButtonSendsItsCommand)
{
    ASSERT_TRUE(PaintedControl(kPaste));
    const CRect tab = frame.ribbon->GetTabRect(view);
    Click({(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    EXPECT_EQ(frame.ribbon->GetSelectedTab(), view);
    ASSERT_TRUE(PaintedControl(kNewPanel));
    // The click on kCascade below proves something only once the idle pass has disabled that
    // button.
    ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return !view->GetGroup(1)->GetControls().Find(kCascade)->GetEnabled(); }));

    Click(CentreOf(kNewPanel));
    Click(CentreOf(kCascade));
    ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return !frame.commands.empty(); }));
    // Goes on a little after the first command, so that one sent by the disabled button would have
    // time to arrive and be counted.
    QtTestEnvironment::Host().ProcessEvents(std::chrono::milliseconds(20));
    EXPECT_EQ(frame.commands, std::vector<unsigned>{kNewPanel}) << "a disabled button sends nothing";

    // A press that is released elsewhere is no click.
    SendMouse(RibbonWidget(), QEvent::MouseButtonPress, Qt::LeftButton, CentreOf(kRename));
    // Both ids are in the handled range, so a command from either button would show up as a second
    // entry.
    SendMouse(RibbonWidget(), QEvent::MouseButtonRelease, Qt::LeftButton, CentreOf(kTile));
    QtTestEnvironment::Host().ProcessEvents(std::chrono::milliseconds(20));
    EXPECT_EQ(frame.commands.size(), 1u);

    const std::wstring folder = OPath::FromFsPath(VALMORO_TEST_OUTPUT_DIR);
    ASSERT_TRUE(OFiles::CreateFolders(folder));
    const std::wstring path = OPath::Combine(folder, L"ribbon-and-status-bar.png");
    ASSERT_TRUE(QtUIHost::SaveScreenshotPng(frame, path));
    const QImage shot(QString::fromStdWString(path));
    ASSERT_FALSE(shot.isNull());
    const KitPalette& palette = PaintManager::Get().GetPalette();
    // The ribbon starts at the frame's upper left corner, so its tab rectangle is used in the
    // frame's picture as it is.
    const CRect selected = frame.ribbon->GetTabRect(view);
    EXPECT_EQ(shot.pixelColor(selected.left + 2, selected.top + 2), QtConvert::ToQColor(palette.groupsBack))
        << "the selected tab joins the group area";
    const CRect pane = frame.statusBar.GetPaneRect(frame.statusBar.FindPane(3));
    // The pane's rectangle is relative to the status bar; the difference of the two screen
    // positions moves it down into the frame's picture. Across no shift is needed, as the bar
    // starts at the frame's left edge.
    const int statusTop = frame.statusBar.GetWindowRect().top - frame.GetWindowRect().top;
    EXPECT_EQ(shot.pixelColor(pane.left + 10, statusTop + pane.top + 11), QtConvert::ToQColor(palette.progressFill));
    EXPECT_EQ(shot.pixelColor(pane.right - 10, statusTop + pane.top + 11), QtConvert::ToQColor(palette.progressBack));
}

// A check button shows its flag as soon as its command ran, whether a click
// or a key (a command posted to the frame) ran it: no later input repaints.
TEST_F(KitWidgetTest, ACheckButtonShowsItsNewStateAtOnce)
{
    Click([&] {
        const CRect tab = frame.ribbon->GetTabRect(view);
        return QPoint((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    }());
    ASSERT_TRUE(PaintedControl(kLock));
    const Control* lock = view->GetGroup(1)->GetControls().Find(kLock);
    // Takes the button's place from the ribbon's coordinates through the screen's to the frame's,
    // in which the stale pixels are counted. It is looked up anew at each call, and is an empty
    // rectangle if the button has no place.
    const auto placeOfLock = [&] {
        for (const ControlPlace& place : frame.ribbon->GetControlPlaces())
            if (place.control == lock) {
                CRect area = place.rect;
                frame.ribbon->ClientToScreen(area);
                frame.ScreenToClient(area);
                return area;
            }
        return CRect();
    };
    QtTestEnvironment::Host().ProcessEvents(std::chrono::milliseconds(50));
    // The starting point: with nothing stale before the click, stale pixels counted after it come
    // from the change of state.
    ASSERT_EQ(QtTestInput::CountStalePixels(frame, placeOfLock()), 0);

    Click(CentreOf(kLock));
    QtTestEnvironment::Host().ProcessEvents(std::chrono::milliseconds(50));
    EXPECT_TRUE(frame.locked);
    EXPECT_EQ(lock->GetChecked(), 1);
    EXPECT_EQ(QtTestInput::CountStalePixels(frame, placeOfLock()), 0) << "the screen shows the button checked";

    frame.PostMessage(WM_COMMAND, kLock);
    QtTestEnvironment::Host().ProcessEvents(std::chrono::milliseconds(50));
    EXPECT_FALSE(frame.locked);
    EXPECT_EQ(lock->GetChecked(), 0);
    EXPECT_EQ(QtTestInput::CountStalePixels(frame, placeOfLock()), 0) << "the screen shows the button unchecked";
}

// A disabled button still shows that it is on, as a cloud alert's
// "Aktywny" does; a click changes nothing.
TEST_F(KitWidgetTest, ADisabledButtonStillShowsItIsChecked)
{
    const CRect tab = frame.ribbon->GetTabRect(view);
    Click({(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    ASSERT_TRUE(PaintedControl(kLock));
    // Set directly and not by a command, so the button learns of it from the idle pass, which is
    // run by hand on the next line.
    frame.locked = frame.lockFixed = true;
    UILoop::Current()->RunIdle();
    const Control* lock = view->GetGroup(1)->GetControls().Find(kLock);
    ASSERT_FALSE(lock->GetEnabled());
    ASSERT_EQ(lock->GetChecked(), 1);
    Click(CentreOf(kLock));
    QtTestEnvironment::Host().ProcessEvents(std::chrono::milliseconds(50));
    // Had the click sent its command, OnLock would have turned the flag to false.
    EXPECT_TRUE(frame.locked);

    const std::wstring path = OPath::Combine(OPath::FromFsPath(VALMORO_TEST_OUTPUT_DIR), L"ribbon-disabled-checked.png");
    ASSERT_TRUE(OFiles::CreateFolders(OPath::FromFsPath(VALMORO_TEST_OUTPUT_DIR)));
    // A picture of the ribbon alone, so the places of its controls are positions in the picture
    // without any shift.
    ASSERT_TRUE(QtUIHost::SaveScreenshotPng(*frame.ribbon, path));
    const QImage shot(QString::fromStdWString(path));
    ASSERT_FALSE(shot.isNull());
    for (const ControlPlace& place : frame.ribbon->GetControlPlaces()) {
        if (place.control == lock) {
            EXPECT_EQ(shot.pixelColor(place.rect.left + 1, place.rect.top + 1),
                      QtConvert::ToQColor(PaintManager::Get().GetPalette().controlCheckedBack));
        }
    }
}

// The lower-case "arial" shows that case does not matter, and "DejaVu Sans" that a face with no
// substitute keeps its name. QFontInfo tells the family Qt really uses, not the one asked for, so
// the last check needs the Liberation fonts installed.
TEST(QtConvertTest, FacesTheProgramNamesUseLiberationFonts)
{
    EXPECT_EQ(QtConvert::FontFamily(L"MS Shell Dlg"), "Liberation Sans");
    EXPECT_EQ(QtConvert::FontFamily(L"arial"), "Liberation Sans");
    EXPECT_EQ(QtConvert::FontFamily(L"Courier New"), "Liberation Mono");
    EXPECT_EQ(QtConvert::FontFamily(L"DejaVu Sans"), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(QtConvert::ToQFont(Font{})).family(), "Liberation Sans");
}

} // namespace
