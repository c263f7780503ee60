// Module windows as a trader arranges them in the running program: framed
// windows side by side, each new one in front and active with the ribbon
// following it, moved and maximised by their frames, F9 and Ctrl+Tab, and
// the layout coming back with the next start (old panel files: maximised).
#include "app/AboutDlg.h"
#include "app/AppMediator.h"
#include "app/IMessagePopupManager.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/GridWindowTestSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "app/tests/RibbonGalleryTestSupport.h"
#include "cloud/CloudAlertManager.h"
#include "cloud/CloudManager.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsIterator.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonTab.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartInspectorWnd.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/grids/GridWnd.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/qt/QtTestInput.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WndFrame.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "ribbon/ImageControlGalleryItem.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "sessionstatistics/ISessionStatisticsModule.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// The new panel command (the "+" under the panels' tabs).
constexpr unsigned kNewPanel = 32916;

class PanelWindowsOffscreenTest : public SimulatedProgramFixture {
protected:
    // The panel files of the last session.
    std::vector<fs::path> PanelFiles() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_root / "user"))
            if (entry.path().extension() == ".v4s")
                files.push_back(entry.path());
        return files;
    }
};

bool IsContextTabShown(MainFrame& frame, const std::wstring& caption)
{
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    for (int i = 0; i < ribbon.GetTabCount(); ++i) {
        if (ribbon.GetTab(i)->GetCaption() == caption && ribbon.GetTab(i)->IsVisible())
            return true;
    }
    return false;
}

// Opens the module's window with its function key and lets it settle in the panel.
GridWnd* OpenWithKey(QtUIHost& ui, OffscreenProgramRun& run, unsigned key, GridConsumer& consumer)
{
    GridWnd* window = OpenGridWindowWithKey(ui, run, key, consumer);
    ui.ProcessEvents(200ms);
    return window;
}

// The program started, with details and then offers (in front) opened in
// its panel; both null when any step failed.
std::pair<GridWnd*, GridWnd*> StartWithDetailsAndOffers(QtUIHost& ui, OffscreenProgramRun& run)
{
    if (!run.StartActive())
        return {};
    GridWnd* details = OpenWithKey(ui, run, VK_F5, *GetDetailsConsumer());
    GridWnd* offers = details ? OpenWithKey(ui, run, VK_F6, *GetOffersConsumer()) : nullptr;
    return offers ? std::pair{details, offers} : std::pair<GridWnd*, GridWnd*>{};
}

// The frame's mouse messages as its widget sends them, through the loop
// so that the panel sees them first.
void FrameMouse(QtUIHost& ui, Wnd& window, unsigned message, CPoint inView)
{
    CPoint screen = inView;
    window.GetParent()->ClientToScreen(screen);
    const auto hit = static_cast<WParam>(WndFrame::HitTest(window, inView));
    ui.GetLoop().Dispatch({window.GetSafeHwnd(), message, hit, MakeLParam(screen.x, screen.y)});
}

CPoint CaptionPoint(const Wnd& window)
{
    const CRect caption = WndFrame::CaptionRect(WndFrame::FrameRect(window));
    return {caption.left + 20, caption.top + caption.Height() / 2};
}

// The point of a window's caption in the main window, where a real click on
// it lands.
CPoint CaptionInFrame(const MainFrame& frame, const Wnd& window)
{
    CPoint point = CaptionPoint(window);
    window.GetParent()->ClientToScreen(point);
    frame.ScreenToClient(point);
    return point;
}

CRect InView(const Wnd& window)
{
    CRect rect = window.GetWindowRect();
    window.GetParent()->ScreenToClient(rect);
    return rect;
}

// The middle of a screen's tab, in the main window.
CPoint TabCentre(const MainFrame& frame, std::size_t index)
{
    const TabClientWnd& tabs = frame.GetTabClient();
    CRect tab = tabs.GetTabRects()[index];
    tabs.ClientToScreen(tab);
    frame.ScreenToClient(tab);
    return {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
}

// A screen's tab renamed by the keyboard, as the user does it: a double
// click on its tab, the name typed, Enter.
void RenameScreen(QtUIHost& ui, MainFrame& frame, std::size_t index, const std::wstring& name)
{
    const TabClientWnd& tabs = frame.GetTabClient();
    ASSERT_TRUE(QtTestInput::DoubleClickAt(frame, TabCentre(frame, index)));
    OffscreenUI::DrainPosted(ui);
    ASSERT_EQ(tabs.GetRenameIndex(), static_cast<int>(index));
    ASSERT_TRUE(QtTestInput::PressKeyInFocus(frame, VK_END));
    for (std::size_t i = 0; i < 12; ++i)
        ASSERT_TRUE(QtTestInput::PressKeyInFocus(frame, VK_BACK));
    ASSERT_TRUE(QtTestInput::TypeTextInFocus(frame, name));
    ASSERT_TRUE(QtTestInput::PressKeyInFocus(frame, VK_RETURN));
    OffscreenUI::DrainPosted(ui);
    ASSERT_EQ(tabs.GetRenameIndex(), -1);
}

// Counts the paints a window's widget (or another widget) gets, and
// collects what they painted, in the widget's own coordinates.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const Wnd& window) : PaintCounter(QtWndPeer::WidgetOf(window)) {}
    explicit PaintCounter(QWidget* widget) : m_widget(widget)
    {
        if (m_widget)
            m_widget->installEventFilter(this);
    }
    ~PaintCounter() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    int count = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        ++count;
        painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};

// The whole main window painted again, as after an expose.
void RepaintWhole(const MainFrame& frame, std::initializer_list<PaintCounter*> counters)
{
    for (PaintCounter* counter : counters)
        counter->count = 0;
    QtWndPeer::WidgetOf(frame)->grab();
}

} // namespace

TEST_F(PanelWindowsOffscreenTest, NewWindowsOpenFramedInFrontAndTheNextStartRestoresTheirPlaces)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    CRect movedDetails;
    {
        OffscreenProgramRun run(ui, m_options);
        Wnd* view = run.StartActive();
        ASSERT_NE(view, nullptr);

        struct Opened {
            unsigned key;
            GridConsumer* consumer;
            const wchar_t* tab;
        };
        const Opened keys[] = {{VK_F5, GetDetailsConsumer(), L"Szczegóły"},
                               {VK_F6, GetOffersConsumer(), L"Oferty"},
                               {VK_F7, GetTransListConsumer(), L"Transakcje"}};
        std::vector<GridWnd*> windows;
        for (const Opened& open : keys) {
            GridWnd* window = OpenWithKey(ui, run, open.key, *open.consumer);
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(WndFrame::IsFramed(*window));
            EXPECT_FALSE(window->IsZoomed());
            EXPECT_EQ(view->GetTopWindow(), window) << "a new window opens in front";
            EXPECT_EQ(run.frame->GetActiveModuleWnd(), window) << "and is the active one";
            EXPECT_TRUE(IsContextTabShown(*run.frame, open.tab));
            for (GridWnd* earlier : windows)
                EXPECT_FALSE(WndFrame::FrameRect(*earlier).Meets(WndFrame::FrameRect(*window)))
                    << "side by side";
            windows.push_back(window);
        }
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "panel-three-windows.png"));

        // A press on the first window's caption brings it forward and the
        // ribbon follows; dragging the caption moves it.
        GridWnd& details = *windows[0];
        const CPoint grip = CaptionPoint(details);
        const CRect before = InView(details);
        FrameMouse(ui, details, WM_NCLBUTTONDOWN, grip);
        FrameMouse(ui, details, WM_NCMOUSEMOVE, {grip.x + 40, grip.y + 30});
        FrameMouse(ui, details, WM_NCLBUTTONUP, {grip.x + 40, grip.y + 30});
        ui.ProcessEvents(200ms);
        EXPECT_EQ(view->GetTopWindow(), &details);
        EXPECT_EQ(run.frame->GetActiveModuleWnd(), &details);
        EXPECT_TRUE(IsContextTabShown(*run.frame, L"Szczegóły"));
        EXPECT_FALSE(IsContextTabShown(*run.frame, L"Transakcje"));
        movedDetails = InView(details);
        EXPECT_EQ(movedDetails.left, before.left + 40);
        EXPECT_EQ(movedDetails.top, before.top + 30);

        // A click inside the list's content makes it the active one too.
        GridWnd& list = *windows[2];
        ui.GetLoop().Dispatch({list.GetTable().GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(30, 30)});
        ui.GetLoop().Dispatch({list.GetTable().GetSafeHwnd(), WM_LBUTTONUP, 0, MakeLParam(30, 30)});
        ui.ProcessEvents(200ms);
        EXPECT_EQ(view->GetTopWindow(), &list);
        EXPECT_TRUE(IsContextTabShown(*run.frame, L"Transakcje"));
        EXPECT_FALSE(IsContextTabShown(*run.frame, L"Szczegóły"));

        // Double-click on the offers' caption: maximised over the panel.
        GridWnd& offers = *windows[1];
        for (const unsigned message : {WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK, WM_NCLBUTTONUP})
            FrameMouse(ui, offers, message, CaptionPoint(offers));
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(offers.IsZoomed());
        EXPECT_EQ(WndFrame::FrameRect(offers), view->GetClientRect());
        EXPECT_EQ(view->GetTopWindow(), &offers);
        // Back in front: the moved details window, active.
        FrameMouse(ui, details, WM_NCLBUTTONDOWN, CaptionPoint(details));
        FrameMouse(ui, details, WM_NCLBUTTONUP, CaptionPoint(details));
        ui.ProcessEvents(200ms);
        ASSERT_EQ(view->GetTopWindow(), &details);

        // F9: the session statistics.
        ISessionStatisticsModule* statistics = AppMediator::Instance()->GetSessionStatisticsModule();
        ASSERT_NE(statistics, nullptr);
        EXPECT_FALSE(statistics->IsWindowVisible());
        run.frame->GetActivePanelView()->SetFocus();
        PostKeyToFocus(VK_F1 + 8);
        ui.ProcessEventsUntil([&] { return statistics->IsWindowVisible(); }, 5s);
        EXPECT_TRUE(statistics->IsWindowVisible());
        PostKeyToFocus(VK_F1 + 8);
        ui.ProcessEventsUntil([&] { return !statistics->IsWindowVisible(); }, 5s);
        EXPECT_FALSE(statistics->IsWindowVisible());
        details.BringWindowToTop();

        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        Wnd* view = run.frame->GetActivePanelView();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(GetDetailsConsumer()->GetWindows().size(), 1u);
        ASSERT_EQ(GetOffersConsumer()->GetWindows().size(), 1u);
        ASSERT_EQ(GetTransListConsumer()->GetWindows().size(), 1u);
        GridWnd& details = *GetDetailsConsumer()->GetWindows()[0];
        EXPECT_EQ(InView(details), movedDetails);
        EXPECT_TRUE(GetOffersConsumer()->GetWindows()[0]->IsZoomed());
        EXPECT_FALSE(GetTransListConsumer()->GetWindows()[0]->IsZoomed());
        EXPECT_EQ(view->GetTopWindow(), &details) << "the z-order comes back";
        EXPECT_EQ(run.frame->GetActiveModuleWnd(), &details) << "the window in front is the active one";
        EXPECT_TRUE(IsContextTabShown(*run.frame, L"Szczegóły"));
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "panel-three-windows-restored.png"));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }

    // A panel file written before windows had places: they open maximised.
    int panelFiles = 0;
    for (const fs::path& file : PanelFiles()) {
        Settings saved;
        // The desktop file itself has another root.
        if (!saved.LoadFromFile(OPath::FromFsPath(file), L"Panel"))
            continue;
        ++panelFiles;
        Settings old;
        SettingsIterator it = saved.IteratorUnnamed();
        while (it.Iterate()) {
            Settings& entry = old.AddUnnamed();
            entry[L"ModuleName"] = std::wstring(it.Current()[L"ModuleName"]);
            entry[L"WindowName"] = std::wstring(it.Current()[L"WindowName"]);
        }
        ASSERT_TRUE(old.SaveToFile(OPath::FromFsPath(file), L"Panel"));
    }
    ASSERT_EQ(panelFiles, 1);
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        Wnd* view = run.frame->GetActivePanelView();
        ASSERT_EQ(GetDetailsConsumer()->GetWindows().size(), 1u);
        GridWnd& details = *GetDetailsConsumer()->GetWindows()[0];
        EXPECT_TRUE(details.IsZoomed());
        EXPECT_EQ(WndFrame::FrameRect(details), view->GetClientRect());
        // Restored, it takes a free place of its own.
        details.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
        EXPECT_FALSE(details.IsZoomed());
        EXPECT_LT(WndFrame::FrameRect(details).Width(), view->GetClientRect().Width());
    }
}

TEST_F(PanelWindowsOffscreenTest, CtrlTabStepsThroughThePanelsAndTheStripScrollsToTheShownTab)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    constexpr int kPanels = 60;
    for (int i = 1; i < kPanels; ++i)
        run.frame->SendMessage(WM_COMMAND, kNewPanel);
    TabClientWnd& tabs = run.frame->GetTabClient();
    ASSERT_EQ(static_cast<int>(tabs.GetItems().size()), kPanels);
    PanelFrame* last = tabs.GetItems().back();
    EXPECT_EQ(tabs.GetActiveItem(), last) << "the newest panel is shown";
    const CRect strip = tabs.GetClientRect();
    const CRect lastTab = tabs.GetTabRects()[static_cast<std::size_t>(kPanels - 1)];
    EXPECT_GT(tabs.GetScroll(), 0) << "the strip scrolled to the new tab";
    EXPECT_GE(lastTab.left, strip.left);
    EXPECT_LE(lastTab.right, strip.right);

    const auto ctrlTab = [&](bool shift) {
        Wnd* focus = run.frame->GetActivePanelView();
        focus->SetFocus();
        focus->PostMessage(WM_KEYDOWN, VK_CONTROL);
        if (shift)
            focus->PostMessage(WM_KEYDOWN, VK_SHIFT);
        focus->PostMessage(WM_KEYDOWN, VK_TAB);
        focus->PostMessage(WM_KEYUP, VK_TAB);
        if (shift)
            focus->PostMessage(WM_KEYUP, VK_SHIFT);
        focus->PostMessage(WM_KEYUP, VK_CONTROL);
        ui.ProcessEvents(100ms);
    };
    ctrlTab(false);
    EXPECT_EQ(tabs.GetActiveItem(), tabs.GetItems().front()) << "round to the first";
    EXPECT_EQ(tabs.GetScroll(), 0);
    ctrlTab(true);
    EXPECT_EQ(tabs.GetActiveItem(), last);

    // The wheel scrolls the strip back to its start and forward again.
    CPoint centre{strip.Width() / 2, strip.Height() / 2};
    tabs.ClientToScreen(centre);
    tabs.SendMessage(WM_MOUSEWHEEL, MakeWParam(0, 120 * 100), MakeLParam(centre.x, centre.y));
    EXPECT_EQ(tabs.GetScroll(), 0);
    ui.ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "panel-tabs-scrolled.png"));
}

// The panels lie one on another, each filling the client area: only the one
// on top is painted, not those under it with all their windows; the one
// whose tab is clicked comes on top and is painted instead.
TEST_F(PanelWindowsOffscreenTest, OnlyThePanelOnTopIsPainted)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    run.frame->SendMessage(WM_COMMAND, kNewPanel);
    ui.ProcessEvents(100ms);
    TabClientWnd& tabs = run.frame->GetTabClient();
    ASSERT_EQ(tabs.GetItems().size(), 2u);
    PanelFrame& first = *tabs.GetItems().front();
    PanelFrame& second = *tabs.GetItems().back();
    ASSERT_EQ(tabs.GetActiveItem(), &second);
    PaintCounter firstPaints(*first.GetActiveView());
    PaintCounter secondPaints(*second.GetActiveView());
    RepaintWhole(*run.frame, {&firstPaints, &secondPaints});
    EXPECT_EQ(firstPaints.count, 0) << "the panel underneath";
    EXPECT_GT(secondPaints.count, 0);

    ASSERT_TRUE(QtTestInput::ClickAt(*run.frame, TabCentre(*run.frame, 0)));
    OffscreenUI::DrainPosted(ui);
    ASSERT_EQ(tabs.GetActiveItem(), &first);
    RepaintWhole(*run.frame, {&firstPaints, &secondPaints});
    EXPECT_GT(firstPaints.count, 0);
    EXPECT_EQ(secondPaints.count, 0) << "the panel underneath";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "panel-on-top.png"));
}

// A window maximised by a double click on its caption covers the others of
// its panel: they are not painted under it, and are again once it is
// restored.
TEST_F(PanelWindowsOffscreenTest, WindowsUnderAMaximisedOneAreNotPainted)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    GridWnd* details = OpenWithKey(ui, run, VK_F5, *GetDetailsConsumer());
    GridWnd* offers = OpenWithKey(ui, run, VK_F6, *GetOffersConsumer());
    ASSERT_NE(details, nullptr);
    ASSERT_NE(offers, nullptr);
    // Each window's rows, painted by its table.
    PaintCounter detailsPaints(details->GetTable());
    PaintCounter offersPaints(offers->GetTable());
    RepaintWhole(*run.frame, {&detailsPaints, &offersPaints});
    EXPECT_GT(detailsPaints.count, 0) << "side by side, both show";
    EXPECT_GT(offersPaints.count, 0);

    ASSERT_TRUE(QtTestInput::DoubleClickAt(*run.frame, CaptionInFrame(*run.frame, *offers)));
    OffscreenUI::DrainPosted(ui);
    ui.ProcessEvents(100ms);
    ASSERT_TRUE(offers->IsZoomed());
    RepaintWhole(*run.frame, {&detailsPaints, &offersPaints});
    EXPECT_EQ(detailsPaints.count, 0) << "under the maximised window";
    EXPECT_GT(offersPaints.count, 0);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "panel-maximised-window.png"));

    ASSERT_TRUE(QtTestInput::DoubleClickAt(*run.frame, CaptionInFrame(*run.frame, *offers)));
    OffscreenUI::DrainPosted(ui);
    ui.ProcessEvents(100ms);
    ASSERT_FALSE(offers->IsZoomed());
    RepaintWhole(*run.frame, {&detailsPaints, &offersPaints});
    EXPECT_GT(detailsPaints.count, 0) << "restored, the other shows again";
}

// "Przenieś na" of the main tab lists the other panels; the one picked
// takes the active window, which shows there when that panel is shown.
TEST_F(PanelWindowsOffscreenTest, PrzeniesNaMovesTheActiveWindowIntoThePanelPickedInItsGallery)
{
    constexpr unsigned kMoveTo = 33599;
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    Wnd* first = run.StartActive();
    ASSERT_NE(first, nullptr);
    run.frame->SendMessage(WM_COMMAND, kNewPanel);
    Wnd* second = run.frame->GetActivePanelView();
    ASSERT_NE(second, first);
    // A long name, shown whole between the item's insets.
    const std::wstring name = L"Akcje (1) i kontrakty";
    ASSERT_NO_FATAL_FAILURE(RenameScreen(ui, *run.frame, 1, name));
    TabClientWnd& tabs = run.frame->GetTabClient();
    run.frame->ActivatePanel(*tabs.GetItems().front());
    ui.ProcessEvents(100ms);
    ASSERT_EQ(run.frame->GetActivePanelView(), first);
    GridWnd* details = OpenWithKey(ui, run, VK_F5, *GetDetailsConsumer());
    ASSERT_NE(details, nullptr);
    ASSERT_EQ(run.frame->GetActiveModuleWnd(), details);

    ControlGallery* gallery = OpenRibbonGallery(ui, *run.frame, kMoveTo, "panel-move-to-gallery.png");
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->GetItems()->GetItemCount(), 1) << "every panel but the shown one";
    const GalleryItem& item = *gallery->GetItems()->GetItem(0);
    EXPECT_EQ(item.GetCaption(), name);
    const std::unique_ptr<Graphics> measure = ScreenGraphics::Create();
    measure->SetFont(PaintManager::Get().GetPalette().font);
    EXPECT_GE(item.GetSize().cx, measure->GetTextExtent(name).cx + 8) << "the caption and the item's insets";
    gallery->SetSelectedItem(0);
    gallery->OnExecute();
    ui.ProcessEvents(100ms);

    EXPECT_EQ(details->GetParent(), second);
    EXPECT_EQ(first->GetTopWindow(), nullptr) << "nothing left in the first panel";
    // The cloud alert definition window stays over whichever panel is shown.
    CloudAlertManager& cloud = CloudManager::Instance().GetAlertManager();
    cloud.ShowAlertDefinitionDialog(true, nullptr);
    ASSERT_TRUE(cloud.IsAlertDefinitionDialogVisible());
    run.frame->ActivatePanel(*tabs.GetItems().back());
    ui.ProcessEvents(200ms);
    EXPECT_EQ(run.frame->GetActivePanelView(), second);
    EXPECT_TRUE(details->IsWindowVisible());
    EXPECT_TRUE(cloud.IsAlertDefinitionDialogVisible());
    cloud.ShowAlertDefinitionDialog(false, nullptr);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "panel-moved-window.png"));
}

// "Przenieś na" clicked for the front one of two windows: the window left
// behind in the shown panel is the active one, with its tab on the ribbon
// and the keyboard: Ctrl+S saves it.
TEST_F(PanelWindowsOffscreenTest, AfterPrzeniesNaTheWindowLeftBehindIsTheActiveOne)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    const auto [details, offers] = StartWithDetailsAndOffers(ui, run);
    ASSERT_TRUE(details && offers);
    ASSERT_EQ(run.frame->GetActiveModuleWnd(), offers);
    // Another panel, not shown.
    Wnd* second = run.frame->OpenNewPanel(L"Drugi", false);
    ASSERT_NE(second, nullptr);

    ControlGallery* gallery = OpenRibbonGallery(ui, *run.frame, 33599, "panel-move-to-left-behind.png");
    ASSERT_NE(gallery, nullptr);
    ASSERT_TRUE(ClickOpenGalleryItem(ui, *gallery, 0));
    ui.ProcessEvents(100ms);
    ASSERT_EQ(offers->GetParent(), second);

    EXPECT_EQ(run.frame->GetActiveModuleWnd(), details) << "the window left in front is the active one";
    const std::list<RibbonTab*>* tabs =
        run.frame->GetFrameBars().GetRibbonsFactory()->FindModuleTabs(details->GetModule());
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(std::ranges::any_of(*tabs, [](const RibbonTab* tab) { return tab->IsVisible(); }))
        << "its tab is on the ribbon";
    std::vector<FileDialog::Request> asked;
    FileDialog::SetShower([&](const FileDialog::Request& request) {
        asked.push_back(request);
        return FileDialog::Answer{false, {}, 0};
    });
    ASSERT_TRUE(QtTestInput::PressChordInFocus(*run.frame, 'S', QtTestInput::kControl));
    OffscreenUI::DrainPosted(ui);
    FileDialog::SetShower({});
    EXPECT_EQ(asked.size(), 1u) << "Ctrl+S saves the window left behind";
}

// "Inspektor" opens the chart inspector in the shown panel, in front of its
// module windows also when one comes forward; "Alert w Chmurze" (a command
// the ribbon keeps disabled) toggles the cloud alert definition window.
// Both float over whichever panel is current: a panel switch moves the
// inspector into the new panel's view.
TEST_F(PanelWindowsOffscreenTest, TheInspectorAndTheCloudAlertWindowFloatOverTheCurrentPanel)
{
    constexpr unsigned kInspector = 32770;
    constexpr unsigned kCloudAlert = 1456;
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    Wnd* first = run.StartActive();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(OpenWithKey(ui, run, VK_F5, *GetDetailsConsumer()), nullptr);

    run.frame->SendMessage(WM_COMMAND, kInspector);
    ChartInspectorWnd* inspector = GetChartConsumer()->GetInspectorWindow();
    ASSERT_NE(inspector, nullptr);
    EXPECT_TRUE(GetChartConsumer()->IsInspectorTurnOn());
    EXPECT_EQ(inspector->GetParent(), first);
    EXPECT_EQ(inspector->GetWindowText(), L"Inspektor");
    GridWnd* offers = OpenWithKey(ui, run, VK_F6, *GetOffersConsumer());
    ASSERT_NE(offers, nullptr);
    EXPECT_EQ(first->GetTopWindow(), inspector);
    EXPECT_EQ(first->GetChildren()[1], offers);

    CloudAlertManager& cloud = CloudManager::Instance().GetAlertManager();
    run.frame->SendMessage(WM_COMMAND, kCloudAlert);
    ui.ProcessEvents(100ms);
    EXPECT_TRUE(cloud.IsAlertDefinitionDialogVisible());

    run.frame->SendMessage(WM_COMMAND, kNewPanel);
    ui.ProcessEvents(200ms);
    Wnd* second = run.frame->GetActivePanelView();
    ASSERT_NE(second, first);
    EXPECT_EQ(inspector->GetParent(), second);
    EXPECT_EQ(second->GetTopWindow(), inspector);
    const CRect placed = WndFrame::FrameRect(*inspector);
    EXPECT_TRUE(second->GetClientRect().PtInRect({placed.left, placed.top}));
    EXPECT_TRUE(cloud.IsAlertDefinitionDialogVisible());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "panel-shared-windows.png"));

    run.frame->SendMessage(WM_COMMAND, kCloudAlert);
    ui.ProcessEvents(100ms);
    EXPECT_FALSE(cloud.IsAlertDefinitionDialogVisible());
    run.frame->SendMessage(WM_COMMAND, kInspector);
    EXPECT_EQ(GetChartConsumer()->GetInspectorWindow(), nullptr);
    EXPECT_FALSE(GetChartConsumer()->IsInspectorTurnOn());
}

// Closing through the frame's close button and through a posted SC_CLOSE
// both go through the UI loop, as in the running program; the window is
// gone and the ribbon moves on to the one that is in front after it.
TEST_F(PanelWindowsOffscreenTest, APostedCloseCommandClosesTheWindowAndTheRibbonMovesOn)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    GridWnd* details = OpenWithKey(ui, run, VK_F5, *GetDetailsConsumer());
    GridWnd* offers = OpenWithKey(ui, run, VK_F6, *GetOffersConsumer());
    GridWnd* list = OpenWithKey(ui, run, VK_F7, *GetTransListConsumer());
    ASSERT_TRUE(details && offers && list);
    const WndHandle detailsHandle = details->GetSafeHwnd();
    ASSERT_TRUE(details->PostMessage(WM_SYSCOMMAND, SC_CLOSE));
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return !Wnd::IsWindow(detailsHandle); }, 5s));
    EXPECT_TRUE(GetDetailsConsumer()->GetWindows().empty());
    EXPECT_EQ(run.frame->GetActiveModuleWnd(), list) << "the active window stays";

    // The close button of the window in front: the one behind takes over.
    const WndHandle listHandle = list->GetSafeHwnd();
    const CRect button = WndFrame::ButtonRect(WndFrame::FrameRect(*list), HTCLOSE);
    const CPoint close{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    FrameMouse(ui, *list, WM_NCLBUTTONDOWN, close);
    FrameMouse(ui, *list, WM_NCLBUTTONUP, close);
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return !Wnd::IsWindow(listHandle); }, 5s));
    ui.ProcessEvents(200ms);
    Wnd* view = run.frame->GetActivePanelView();
    EXPECT_EQ(view->GetTopWindow(), offers);
    EXPECT_EQ(run.frame->GetActiveModuleWnd(), offers);
    EXPECT_TRUE(IsContextTabShown(*run.frame, L"Oferty"));
    EXPECT_FALSE(IsContextTabShown(*run.frame, L"Transakcje"));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "panel-after-close.png"));
}

// The window that comes to the front when the one over it is closed by its
// close button has its whole caption drawn in the active colour again, not
// only the stretch the closed one covered.
TEST_F(PanelWindowsOffscreenTest, TheWindowInFrontAfterAClosedOneHasItsWholeCaptionRedrawnActive)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    const auto [details, offers] = StartWithDetailsAndOffers(ui, run);
    ASSERT_TRUE(details && offers);
    ASSERT_FALSE(WndFrame::IsActive(*details));
    QtWndWidget* widget = QtWndPeer::WidgetOf(*details);
    ASSERT_NE(widget, nullptr);
    PaintCounter frame(widget->parentWidget());
    ui.ProcessEvents(200ms);
    frame.painted = {};

    const WndHandle offersHandle = offers->GetSafeHwnd();
    const CRect button = WndFrame::ButtonRect(WndFrame::FrameRect(*offers), HTCLOSE);
    CPoint close{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    offers->GetParent()->ClientToScreen(close);
    run.frame->ScreenToClient(close);
    ASSERT_TRUE(QtTestInput::ClickAt(*run.frame, close));
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return !Wnd::IsWindow(offersHandle); }, 5s));
    ui.ProcessEvents(200ms);
    ASSERT_TRUE(WndFrame::IsActive(*details));
    const CRect placed = WndFrame::FrameRect(*details);
    const CRect caption = WndFrame::CaptionRect(placed);
    const QRect captionInFrame(caption.left - placed.left, caption.top - placed.top, caption.Width(), caption.Height());
    EXPECT_TRUE((QRegion(captionInFrame) - frame.painted).isEmpty()) << "the whole caption is drawn again";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "panel-front-after-close.png"));
}

// The frame's keys as a trader presses them over a module window: Ctrl+S
// asks where to save the window, Ctrl+Shift+S the desktop, each in its own
// folder under Documents; F1 asks for the help page; F10 and a plain S open
// nothing.
TEST_F(PanelWindowsOffscreenTest, FrameKeysSaveTheWindowAndTheDesktopAndAskForHelp)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    GridWnd* details = OpenWithKey(ui, run, VK_F5, *GetDetailsConsumer());
    ASSERT_NE(details, nullptr);
    std::vector<FileDialog::Request> asked;
    const fs::path saved = m_root / "saved";
    fs::create_directories(saved);
    FileDialog::SetShower([&](const FileDialog::Request& request) {
        asked.push_back(request);
        const char* name = asked.size() == 1 ? "okno.v4d" : "pulpit.v4s";
        return FileDialog::Answer{true, OPath::FromFsPath(saved / name), 0};
    });
    const auto press = [&](std::vector<unsigned> held, unsigned key) {
        details->SetFocus();
        for (unsigned modifier : held)
            Wnd::GetFocus()->PostMessage(WM_KEYDOWN, modifier);
        PostKeyToFocus(key);
        for (unsigned modifier : held)
            Wnd::GetFocus()->PostMessage(WM_KEYUP, modifier);
        OffscreenUI::DrainPosted(ui);
        ui.ProcessEvents(100ms);
    };
    const std::wstring product = OPath::Combine(OPath::GetDocumentsFolder(), OPath::GetProductName());

    press({VK_CONTROL}, 'S');
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].folder, OPath::Combine(product, L"Okna"));
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return fs::exists(saved / "okno.v4d"); }, 5s));

    press({VK_CONTROL, VK_SHIFT}, 'S');
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[1].open);
    EXPECT_EQ(asked[1].folder, OPath::Combine(product, L"Pulpity"));
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return fs::exists(saved / "pulpit.v4s"); }, 5s));

    press({}, 'S');
    press({}, VK_F1 + 9);
    EXPECT_EQ(asked.size(), 2u) << "a letter and F10 ask nothing";
    FileDialog::SetShower({});

    // This installation names no help page: F1 says so in the log.
    press({}, VK_F1);
    std::string log;
    ASSERT_TRUE(OFiles::ReadFile(OPath::Combine(OPath::GetProductAppDataFolder(), L"Log.txt"), log));
    EXPECT_NE(log.find("Nie ustawiono adresu pomocy"), std::string::npos);
}

namespace {

// Keeps what the program tells the user instead of showing it.
class ToldUser : public IMessagePopupManager {
public:
    void ShowPopup(Wnd*, CPoint, const std::wstring& caption, const std::wstring& text) override
    {
        told.push_back(caption + L": " + text);
    }
    void CloseAll() override {}
    std::vector<std::wstring> told;
};

} // namespace

// The version-5 exports of the application menu write the windows of the
// module libraries: the active window alone with its version-5 file type
// offered, and the desktop with every window of its screens. A window that
// cannot be written is said to the user.
TEST_F(PanelWindowsOffscreenTest, TheVersion5ExportsOfTheMenuWriteTheModuleWindows)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    Wnd* view = run.StartActive();
    ASSERT_NE(view, nullptr);
    auto told = std::make_shared<ToldUser>();
    AppMediator::Instance()->SetMessagePopupManager(told);
    ASSERT_NE(GetTableConsumer()->ShowNewTable(view, L"Tabela 1", 0), nullptr);
    GridWnd* details = OpenWithKey(ui, run, VK_F5, *GetDetailsConsumer());
    ASSERT_NE(details, nullptr);
    const fs::path saved = m_root / "saved";
    fs::create_directories(saved);
    std::vector<FileDialog::Request> asked;
    fs::path answer;
    FileDialog::SetShower([&](const FileDialog::Request& request) {
        asked.push_back(request);
        return FileDialog::Answer{true, OPath::FromFsPath(answer), 0};
    });

    answer = saved / "okno.v5d";
    ASSERT_TRUE(ClickApplicationMenuItem(ui, *run.frame, 33959));
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_FALSE(asked[0].filters.empty());
    EXPECT_EQ(asked[0].filters[0].patterns, std::vector<std::wstring>{L"*.v5d"});
    Settings window;
    ASSERT_TRUE(window.LoadFromFile(OPath::FromFsPath(answer), L"Details"));
    EXPECT_TRUE(window.Exists(L"WindowState"));
    EXPECT_TRUE(window.Exists(L"WindowRect"));

    answer = saved / "pulpit.v5s";
    ASSERT_TRUE(ClickApplicationMenuItem(ui, *run.frame, 33960));
    ASSERT_EQ(asked.size(), 2u);
    Settings panel;
    ASSERT_TRUE(panel.LoadFromFile(OPath::FromFsPath(saved / "pulpit" / "Ekran 1.v5p"), L"Panel"));
    std::vector<std::wstring> modules;
    SettingsIterator entries = panel.IteratorUnnamed();
    while (entries.Iterate())
        modules.push_back(std::wstring(entries.Current()[L"ModuleName"]));
    std::sort(modules.begin(), modules.end());
    EXPECT_EQ(modules, (std::vector<std::wstring>{L"Details", L"Tables"}));
    EXPECT_TRUE(fs::exists(saved / "pulpit" / "Ekran 1" / "Tables" / "Tabela 1.v5t"));
    EXPECT_TRUE(told->told.empty()) << TextHelper::ToUtf8(told->told.front());

    // A file that cannot be written (its name longer than any file system
    // takes): the user hears of it.
    answer = saved / (std::string(300, 'x') + ".v5d");
    details->SetFocus();
    ASSERT_TRUE(ClickApplicationMenuItem(ui, *run.frame, 33959));
    ASSERT_EQ(told->told.size(), 1u);
    EXPECT_NE(told->told.front().find(L"Nie udało się zapisać okna"), std::wstring::npos)
        << TextHelper::ToUtf8(told->told.front());
    FileDialog::SetShower({});
}

// "Przełącz okna" lists every open window with its module's picture.
TEST_F(PanelWindowsOffscreenTest, SwitchWindowsShowsEachWindowsPicture)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    Wnd* view = run.StartActive();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(GetTableConsumer()->ShowNewTable(view, L"Tabela 1", 0), nullptr);
    ASSERT_NE(OpenWithKey(ui, run, VK_F5, *GetDetailsConsumer()), nullptr);
    ASSERT_NE(OpenWithKey(ui, run, VK_F6, *GetOffersConsumer()), nullptr);
    ASSERT_NE(OpenWithKey(ui, run, VK_F7, *GetTransListConsumer()), nullptr);
    ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 33598));
    ControlGallery* gallery = run.frame->GetFrameBars().GetRibbonsFactory()->FindGallery(33598);
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->GetItems()->GetItemCount(), 4);
    for (int i = 0; i < gallery->GetItems()->GetItemCount(); ++i) {
        const auto* item = dynamic_cast<const ImageControlGalleryItem*>(gallery->GetItems()->GetItem(i));
        ASSERT_NE(item, nullptr);
        EXPECT_NE(item->GetImage(), nullptr) << TextHelper::ToUtf8(item->GetCaption());
    }
    if (PopupBar* bar = PopupBar::OfControl(ribbon.FindTab(109)->GetGroup(3)->GetControls().Find(33598))) {
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*bar, "switch-windows-pictures.png"));
    }
}

// "O programie..." closed by a click leaves the keyboard to the program:
// the function keys open windows at once, and a screen renamed afterwards
// gives the keys back to the program, never to the hidden box.
TEST_F(PanelWindowsOffscreenTest, TheClosedAboutBoxLeavesTheKeysToTheProgram)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    ASSERT_TRUE(ClickApplicationMenuItem(ui, *run.frame, 57664));
    Wnd* about = run.app.GetAboutDlg();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(about->IsWindowVisible());
    ASSERT_EQ(Wnd::GetFocus(), about);
    ASSERT_TRUE(QtTestInput::ClickAt(*about, {40, 40}));
    OffscreenUI::DrainPosted(ui);
    ASSERT_FALSE(about->IsWindowVisible());
    ASSERT_NE(Wnd::GetFocus(), nullptr);
    EXPECT_TRUE(Wnd::GetFocus()->IsWindowVisible()) << "a hidden window keeps no keys";

    const auto opensWithKey = [&](unsigned key) {
        const ModuleWndBase* before = run.frame->GetActiveModuleWnd();
        if (!QtTestInput::PressKeyInFocus(*run.frame, key))
            return false;
        OffscreenUI::DrainPosted(ui);
        return ui.ProcessEventsUntil([&] { return run.frame->GetActiveModuleWnd() != before; }, 10s);
    };
    EXPECT_TRUE(opensWithKey(VK_F3)) << "F3 opens a table";
    ASSERT_NO_FATAL_FAILURE(RenameScreen(ui, *run.frame, 0, L"Akcje"));
    EXPECT_NE(Wnd::GetFocus(), about);
    EXPECT_TRUE(opensWithKey(VK_F5)) << "F5 opens the details after the rename";
}

// The session statistics put away by F9 are no window the user works in:
// their screen shown again by Ctrl+Tab makes no hidden window active, and
// the "Statystyka sesji" tab stays away.
TEST_F(PanelWindowsOffscreenTest, AWindowHiddenByF9IsNotActiveWhenItsScreenComesBack)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    ISessionStatisticsModule* statistics = AppMediator::Instance()->GetSessionStatisticsModule();
    ASSERT_NE(statistics, nullptr);
    const auto press = [&](unsigned key, unsigned modifiers) {
        const bool sent = QtTestInput::PressChordInFocus(*run.frame, key, modifiers);
        OffscreenUI::DrainPosted(ui);
        return sent;
    };
    run.frame->GetActivePanelView()->SetFocus();
    ASSERT_TRUE(press(VK_F1 + 8, 0));
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return statistics->IsWindowVisible(); }, 5s));
    ASSERT_TRUE(IsContextTabShown(*run.frame, L"Statystyka sesji"));
    ASSERT_TRUE(press(VK_F1 + 8, 0));
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return !statistics->IsWindowVisible(); }, 5s));

    TabClientWnd& tabs = run.frame->GetTabClient();
    PanelFrame* first = tabs.GetActiveItem();
    ASSERT_NE(run.frame->OpenNewPanel(L"Drugi"), nullptr);
    ui.ProcessEvents(100ms);
    ASSERT_NE(tabs.GetActiveItem(), first);
    ASSERT_TRUE(press(VK_TAB, QtTestInput::kControl));
    ASSERT_EQ(tabs.GetActiveItem(), first);
    ui.ProcessEvents(100ms);
    const ModuleWndBase* active = run.frame->GetActiveModuleWnd();
    EXPECT_TRUE(!active || active->Visible()) << active->GetWindowName() << " is active while hidden";
    EXPECT_FALSE(IsContextTabShown(*run.frame, L"Statystyka sesji"));
    EXPECT_FALSE(statistics->IsWindowVisible());
}

// The application menu says under each item's caption what it does.
TEST_F(PanelWindowsOffscreenTest, TheApplicationMenuDescribesEveryItem)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    CRect button = ribbon.GetSystemButtonRect();
    ribbon.ClientToScreen(button);
    run.frame->ScreenToClient(button);
    ASSERT_TRUE(QtTestInput::ClickAt(*run.frame, {button.left + button.Width() / 2, button.top + button.Height() / 2}));
    ui.ProcessEvents(200ms);
    PopupBar* menu = PopupBar::OfControl(ribbon.GetSystemButton());
    ASSERT_TRUE(menu && menu->IsWindowVisible());
    int items = 0;
    for (const ControlPlace& place : menu->GetControlPlaces()) {
        ++items;
        EXPECT_FALSE(place.control->GetDescription().empty()) << place.control->GetID();
        EXPECT_GE(place.rect.Height(), 40) << "room for the caption over its description";
    }
    EXPECT_EQ(items, 14);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*menu, "application-menu-descriptions.png"));

    // "Styl" of the main tab tells what it changes.
    ASSERT_TRUE(QtTestInput::PressKey(*menu, VK_ESCAPE));
    OffscreenUI::DrainPosted(ui);
    const std::optional<CRect> style = RibbonControlRect(ui, *run.frame, 33612);
    ASSERT_TRUE(style);
    EXPECT_EQ(QtTestInput::ToolTipAt(ribbon, {(style->left + style->right) / 2, (style->top + style->bottom) / 2}),
              L"<table bgcolor=\"#f0f0f0\" cellpadding=\"3\"><tr><td><b>Styl główny aplikacji</b><br>Umożliwia zmianę stylu głównego programu.</td></tr></table>");
}

// "Konfiguruj źródła danych" › "Ortelan Demo": the settings of that
// provider, named whole in a window wide enough for its caption; Esc leaves.
TEST_F(PanelWindowsOffscreenTest, EachProvidersSettingsNameTheirOwnProviderWhole)
{
    LinkSimulatedProvider("SimProviderDemo.so");
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    ASSERT_TRUE(ClickApplicationMenuItem(ui, *run.frame, 32769));
    ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    PopupBar* menu = PopupBar::OfControl(ribbon.GetSystemButton());
    ASSERT_NE(menu, nullptr);
    PopupBar* page = PopupBar::OfControl(menu->GetControls().Find(32769));
    ASSERT_TRUE(page && page->IsWindowVisible());
    std::optional<CRect> demo;
    for (const ControlPlace& place : page->GetControlPlaces())
        if (place.control->GetCaption() == L"Ortelan Demo")
            demo = place.rect;
    ASSERT_TRUE(demo);

    std::wstring caption;
    int width = 0;
    int titleWidth = 0;
    ScriptTimerWnd script(ui.GetLoop(), {[&](Wnd& modal) {
                                             caption = modal.GetWindowText();
                                             width = modal.GetWindowRect().Width();
                                             const std::unique_ptr<Graphics> measure = ScreenGraphics::Create();
                                             measure->SetFont(Font{L"MS Shell Dlg", -13, Font::Bold});
                                             titleWidth = measure->GetTextExtent(caption).cx;
                                             EXPECT_TRUE(OffscreenUI::SaveScreenshot(modal, "demo-provider-settings.png"));
                                             EXPECT_TRUE(QtTestInput::PressKeyInFocus(modal, VK_ESCAPE));
                                         }});
    ASSERT_TRUE(script.Start(150));
    ASSERT_TRUE(QtTestInput::ClickAt(*page, {(demo->left + demo->right) / 2, (demo->top + demo->bottom) / 2}));
    OffscreenUI::DrainPosted(ui);
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return script.Finished(); }, 10s));
    EXPECT_EQ(caption, L"Ortelan Demo — ustawienia symulacji");
    EXPECT_GE(width, titleWidth + 100) << "room for the whole caption beside the title bar's buttons";
    EXPECT_EQ(ui.GetLoop().GetModalWindow(), nullptr) << "Esc closed it";
}
