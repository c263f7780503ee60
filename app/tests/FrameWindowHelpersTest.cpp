/*
 * Checks what the main frame does around its panels: screenshots, the layout for printing,
 * bringing module windows into view, the news panel and some window messages. Most tests start a
 * session to get a first panel, act through a command, a message or a frame method, and then read
 * back rectangles, styles, focus or files. Rectangles come in screen coordinates and are converted
 * to the parent's before they are compared. The print function is shared by the whole process, so
 * a test that replaces it relies on the fixture to take it out again.
 */
#include "app/FrameNewsPanel.h"
#include "app/FrameScreenshot.h"
#include "app/FrameWindowHelpers.h"
#include "commands/IMainTabsHost.h"
#include "platform/res/DialogTemplate.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MinMaxInfo.h"
#include "app/VersionInfoView.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsIterator.h"
#include "app/tests/FrameTestSupport.h"
#include "platform/core/NDateTime.h"
#include "platform/kit/PngDecoder.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowPrinter.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class FrameHelpersTest : public FrameTest {
protected:
    void TearDown() override
    {
        // A test's print function may hold references to that test's locals, so it is removed
        // before the frame is torn down.
        WindowPrinter::SetPrintFunction(nullptr);
        FrameTest::TearDown();
    }
    std::vector<fs::path> Screenshots() const
    {
        std::vector<fs::path> files;
        const fs::path folder = OPath::ToFsPath(FrameScreenshot::GetFolder());
        // This iterator throws when the folder does not exist, so the folder must be there even if
        // no picture was written. The order of the entries is not defined.
        for (const auto& entry : fs::directory_iterator(folder))
            files.push_back(entry.path());
        return files;
    }
};

} // namespace

TEST(FrameScreenshotTest, FileNameIsTheLocalTimeWithHyphensForColons)
{
    // Parts are padded to a fixed width, month 3 to 03 and 7 milliseconds to 007, so names sort by
    // time.
    EXPECT_EQ(FrameScreenshot::FileName(NDateTime(2026, 3, 9, 10, 15, 30, 7)), L"2026-03-09 10-15-30.007.png");
}

TEST_F(FrameHelpersTest, ScreenshotCommandWritesWhatTheWindowShowsIntoTheScreenshotsFolder)
{
    const Wnd* printed = nullptr;
    // Replaces the printing with a 4 by 3 picture whose last pixel differs from the others in
    // every byte, so a swapped axis, a shifted row or a lost top byte would show in the decoded
    // file.
    WindowPrinter::SetPrintFunction([&](const Wnd& window, Image& image) {
        printed = &window;
        image = Image(4, 3, 0xFF112233);
        image.SetPixel(3, 2, 0x80FF0000);
        return true;
    });
    // SendMessage returns after the command has been handled, so the file can be looked for at
    // once.
    frame->SendMessage(WM_COMMAND, 33931);
    EXPECT_EQ(printed, frame.get());
    const std::vector<fs::path> files = Screenshots();
    ASSERT_EQ(files.size(), 1u);
    // The path must end in the product's folder, then Screenshots, then the file.
    EXPECT_EQ(files[0].parent_path().filename(), "Screenshots");
    EXPECT_EQ(files[0].parent_path().parent_path().filename(), OPath::ToFsPath(OPath::GetProductName()));
    EXPECT_EQ(files[0].extension(), ".png");
    std::string bytes;
    ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(files[0]), bytes));
    const Image read = PngDecoder::Decode(bytes, "screenshot");
    ASSERT_EQ(read.GetWidth(), 4);
    ASSERT_EQ(read.GetHeight(), 3);
    EXPECT_EQ(read.GetPixel(0, 0), 0xFF112233u);
    EXPECT_EQ(read.GetPixel(3, 2), 0x80FF0000u);
}

TEST_F(FrameHelpersTest, ScreenshotThatCannotBePrintedWritesNothing)
{
    // Two ways to fail: first with no print function set by the test, then with one that reports
    // failure. Neither may leave a file, and the log has to mention the screenshot.
    frame->SaveScreenshot();
    WindowPrinter::SetPrintFunction([](const Wnd&, Image&) { return false; });
    frame->SaveScreenshot();
    EXPECT_TRUE(Screenshots().empty());
    EXPECT_NE(ReadLog().find("zrzutu ekranu"), std::string::npos);
}

TEST_F(FrameHelpersTest, PrintLayoutDisablesThePanelAndTabsAndKeepsTheFrameLargeEnough)
{
    frame->StartSession();
    // The frame starts 800 wide and 600 high, too narrow for a print area of 1000 but high enough
    // for one of 300.
    frame->MoveWindow(CRect{100, 50, 900, 650});
    Wnd* view = frame->GetLastActivePanelView();
    ASSERT_NE(view, nullptr);
    ChartLikeWnd* chart = AddChart(&frame->module, view, L"Wykres");
    // What the frame adds around the view: its outer size less the view's client size. The print
    // size is meant for the view, so the frame's smallest size is the print size plus this.
    const CSize extra{frame->GetWindowRect().Width() - view->GetClientRect().Width(),
                      frame->GetWindowRect().Height() - view->GetClientRect().Height()};

    frame->EnterPrintLayout({1000, 300});
    EXPECT_TRUE(frame->GetPrintLayout().IsMinTrackSizeSet());
    EXPECT_EQ(frame->GetPrintLayout().GetMinTrackSize(), (CSize{1000 + extra.cx, 300 + extra.cy}));
    // Wider to fit, as high as it was, in the same place.
    EXPECT_EQ(frame->GetWindowRect(), (CRect{100, 50, 100 + 1000 + extra.cx, 650}));
    EXPECT_FALSE(chart->IsWindowEnabled());
    EXPECT_FALSE(frame->GetTabClient().IsWindowEnabled());

    frame->LeavePrintLayout();
    EXPECT_FALSE(frame->GetPrintLayout().IsMinTrackSizeSet());
    EXPECT_TRUE(chart->IsWindowEnabled());
    EXPECT_TRUE(frame->GetTabClient().IsWindowEnabled());
    EXPECT_EQ(frame->GetWindowRect(), (CRect{100, 50, 900, 650})) << "the frame's own size is back";

    // A size the user chose while printing stays; a frame large enough keeps its size.
    frame->EnterPrintLayout({1000, 300});
    // The user makes the frame 1200 by 650. That is no longer the size set on entering, so leaving
    // must not bring the old one back.
    frame->MoveWindow(CRect{100, 50, 1300, 700});
    frame->LeavePrintLayout();
    EXPECT_EQ(frame->GetWindowRect(), (CRect{100, 50, 1300, 700}));
    // At 1200 the frame is already wide enough, so entering changes nothing and there is nothing
    // to restore.
    frame->EnterPrintLayout({1000, 300});
    frame->LeavePrintLayout();
    EXPECT_EQ(frame->GetWindowRect(), (CRect{100, 50, 1300, 700}));
}

TEST_F(FrameHelpersTest, ShowModuleWndActivatesItsPanelAndBringsItBackIntoView)
{
    frame->StartSession();
    Wnd* firstView = frame->GetActivePanelView();
    // This window lies wholly left of the view, from -400 to -150, and is 250 wide and 200 high.
    ChartLikeWnd* lost = AddChart(&frame->module, firstView, L"Zgubiony", {-400, 20, -150, 220});
    ChartLikeWnd* other = AddChart(&frame->module, firstView, L"Inny", {30, 30, 80, 80});
    other->BringWindowToTop();
    lost->ShowWindow(SW_HIDE);
    // A second panel becomes active, so showing the window also has to switch back to the first.
    frame->OpenNewPanel();
    ASSERT_NE(frame->GetActivePanelView(), firstView);

    // A pick in the open-windows gallery.
    IMainTabsHost::Get().ShowModuleWnd(lost->GetSafeHwnd());
    EXPECT_EQ(frame->GetActivePanelView(), firstView);
    EXPECT_NE(lost->GetStyle() & WS_VISIBLE, 0u);
    CRect placed = lost->GetWindowRect();
    firstView->ScreenToClient(placed);
    // The size is kept and the corner moves to 15, 15: 15 + 250 = 265 and 15 + 200 = 215.
    EXPECT_EQ(placed, (CRect{15, 15, 265, 215}));
    EXPECT_EQ(firstView->GetTopWindow(), lost);
    EXPECT_EQ(Wnd::GetFocus(), lost);

    // A window partly in view stays where it is.
    other->MoveWindow(CRect{-20, 40, 30, 90});
    frame->ShowModuleWnd(other);
    CRect kept = other->GetWindowRect();
    firstView->ScreenToClient(kept);
    EXPECT_EQ(kept, (CRect{-20, 40, 30, 90}));
}

TEST_F(FrameHelpersTest, ShowModuleWndIgnoresWindowsOutsidePanelViews)
{
    frame->StartSession();
    Wnd loose;
    // Three cases are refused: a null pointer, an object without a window, and below a child of
    // the frame itself that is in no panel view.
    frame->ShowModuleWnd(nullptr);
    frame->ShowModuleWnd(&loose);
    ASSERT_TRUE(loose.Create(L"", WS_CHILD, {400, 400, 500, 500}, frame.get()));
    frame->ShowModuleWnd(&loose);
    // The refused window is neither shown nor moved.
    EXPECT_EQ(loose.GetStyle() & WS_VISIBLE, 0u);
    CRect rect = loose.GetWindowRect();
    frame->ScreenToClient(rect);
    EXPECT_EQ(rect, (CRect{400, 400, 500, 500}));
}

TEST_F(FrameHelpersTest, NewsPanelIsFoundActivatedSavedAndClosedByItsView)
{
    frame->StartSession();
    frame->OpenNewPanel();
    PanelFrame* newsPanel = Panel(1);
    VersionInfoView news(*frame);
    // The news view is made a child of the second panel's view, which is where the search through
    // that panel's document has to find it.
    ASSERT_TRUE(news.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, newsPanel->GetActiveView()));
    EXPECT_EQ(FrameNewsPanel::FindNewsView(newsPanel->GetDocument()), &news);
    EXPECT_EQ(FrameNewsPanel::FindNewsView(Panel(0)->GetDocument()), nullptr);
    EXPECT_TRUE(frame->IsNewsPanelActive());

    frame->ActivatePanel(*Panel(0));
    EXPECT_FALSE(frame->IsNewsPanelActive());
    frame->ActivateNewsPanel();
    EXPECT_TRUE(frame->IsNewsPanelActive());

    // Only the news panel's entry is marked in the saved desktop.
    ASSERT_TRUE(frame->SaveCurrentSession(frame->GetLastSessionPath(), false));
    Settings saved;
    ASSERT_TRUE(saved.LoadFromFile(frame->GetLastSessionPath(), L"LastSession"));
    std::vector<bool> marked;
    // The desktop holds one unnamed entry for each panel, in panel order, so the second flag
    // belongs to the news panel.
    SettingsIterator it = saved[L"Desktop"].IteratorUnnamed();
    while (it.Iterate())
        marked.push_back(it.Current().Exists(L"VersInfo") && std::wstring(it.Current()[L"VersInfo"]) == L"1");
    EXPECT_EQ(marked, (std::vector<bool>{false, true}));

    frame->CloseNewsPanel();
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ekran 1"}));
    EXPECT_FALSE(frame->IsNewsPanelActive());
    // With no news panel left, closing again must do nothing; in particular it must not take the
    // remaining panel.
    frame->CloseNewsPanel();
    EXPECT_EQ(frame->GetPanelCount(), 1);
}

TEST_F(FrameHelpersTest, APressOnAModuleWindowsFrameActivatesItTheViewPassesTheFocusAndPanelsKeepTheirLargestSize)
{
    frame->StartSession();
    PanelFrame* panel = Panel(0);
    ChartLikeWnd* chart = AddChart(&frame->module, panel->GetActiveView(), L"Wykres");
    // Creating the window may already have activated it, so the test compares with this count and
    // not with zero.
    const int before = chart->activations;
    // Hit-test codes as Windows passes them in wParam of WM_NCLBUTTONDOWN.
    constexpr WParam kCaption = 2;
    constexpr WParam kCloseButton = 20;
    loop.Dispatch({chart->GetSafeHwnd(), WM_NCLBUTTONDOWN, kCaption, 0});
    EXPECT_EQ(chart->activations, before + 1);
    loop.Dispatch({chart->GetSafeHwnd(), WM_NCLBUTTONDOWN, kCloseButton, 0});
    EXPECT_EQ(chart->activations, before + 1) << "the close button closes, it does not activate";

    // The panel's view passes the keyboard on to the active module window.
    frame->SendMessage(WM_ACTIVATEAPP, 1);
    frame->SetActiveModuleWnd(true, chart, false);
    ASSERT_EQ(frame->GetActiveModuleWnd(), chart);
    panel->GetActiveView()->SetFocus();
    EXPECT_EQ(Wnd::GetFocus(), chart);

    // The message carries a pointer to this structure in its LParam; the panel has to remember the
    // largest track size it finds there.
    MINMAXINFO info;
    info.ptMaxTrackSize = {1936, 1096};
    panel->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LParam>(&info));
    EXPECT_EQ(panel->GetMaxTrackSize(), (CSize{1936, 1096}));
}

namespace {

// Only notes the cancel. The base OnCancel is not called, so the dialog stays until the test
// destroys it.
class CancelledDialog : public Dialog {
public:
    bool cancelled = false;

protected:
    void OnCancel() override { cancelled = true; }
};

} // namespace

TEST_F(FrameHelpersTest, ACloseRequestCancelsADialogInFrontAndMinimisesOtherPopups)
{
    DialogTemplate shape;
    shape.cx = 100;
    shape.cy = 50;
    shape.styles = {"WS_POPUP", "WS_VISIBLE"};
    CancelledDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(shape, frame.get()));
    // The request is addressed to the frame, yet it must act on whatever popup stands in front of
    // it. It goes to PreTranslateMessage directly, without a loop.
    Msg close{frame->GetSafeHwnd(), WM_CLOSE, 0, 0};
    frame->PreTranslateMessage(close);
    EXPECT_TRUE(dialog.cancelled);
    // The dialog has to go before the second half, so that the plain popup is the one in front.
    dialog.DestroyWindow();

    Wnd popup;
    ASSERT_TRUE(popup.Create(L"", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}, frame.get()));
    frame->PreTranslateMessage(close);
    EXPECT_TRUE(popup.IsIconic());
}
