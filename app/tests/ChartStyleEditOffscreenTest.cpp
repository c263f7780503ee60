// The chart styles edited from their style-edit tabs in the real program
// shown by Qt offscreen, started with "--extended": the chart window's
// style previewed live from its galleries and saved over a restart; a
// series style with the chart type switched for the preview and put back
// after; a drawing style discarded back to its first state.
#include "app/AppMediator.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/StyleEditOffscreenSupport.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/RibbonTab.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/ui/UILoop.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "styles/StyleEditCmdHelper.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

using ChartStyleEditOffscreenTest = StyleEditOffscreenFixture;

// The frame is tested only after InitInstance has succeeded, and callers assert the result because
// they dereference run.frame straight away.
bool Start(OffscreenProgramRun& run) { return run.app.InitInstance({L"--extended"}) && run.frame; }

// The ribbon's gallery of the command with the item of `itemId` under the
// mouse (none: -1), told to the frame as the kit tells it.
void NotifyGallery(MainFrame& frame, unsigned id, int code, int itemId)
{
    // A failed assertion here leaves only this helper; the calling test runs on, so its next
    // expectation may fail as well.
    ControlGallery* gallery = RibbonListOf(frame, id);
    ASSERT_NE(gallery, nullptr) << id;
    int index = -1;
    // Items are matched by id, which for colours is the packed value: RGB(255, 0, 0) is 255 and
    // RGB(0, 0x20, 0x60) is 0x602000. Such values never reach -1, so no colour can be mistaken for
    // "none". With -1 the loop is skipped and index stays -1.
    for (int i = 0; itemId != -1 && i < gallery->GetItems()->GetItemCount(); ++i)
        if (gallery->GetItems()->GetItem(i)->GetID() == itemId)
            index = i;
    // Without this check an id absent from the gallery would be sent as index -1, just like the
    // mouse leaving, and the mistake would go unnoticed.
    ASSERT_TRUE(itemId == -1 || index >= 0) << itemId;
    // The notice carries the item's position in the gallery, not its id.
    SendListNotice(frame, *gallery, id, code, index);
}

void SelectTab(MainFrame& frame, unsigned tabId)
{
    // The tab is looked up by id in the frame's ribbon factory, so the frame must already be up.
    RibbonTab* tab = frame.GetFrameBars().GetRibbonsFactory()->FindTab(tabId);
    ASSERT_NE(tab, nullptr);
    tab->Select();
}

} // namespace

// Both runs share m_options and one UI host. The braces end the first program before the second
// starts, so what the second shows cannot come from objects of the first.
TEST_F(ChartStyleEditOffscreenTest, AChartWindowStyleIsPreviewedFromItsGalleriesAndSavedOverARestart)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    constexpr COLORREF kNavy = RGB(0x00, 0x20, 0x60);
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(Start(run));
        ASSERT_TRUE(OpenChart(ui, *run.frame));
        ChartWnd& chart = *OnlyChart();
        // Taken before editing starts, as the colour that must return when the preview ends.
        const COLORREF background = chart.GetPaintLook().back;
        run.frame->SendMessage(WM_COMMAND, 33080);
        // Posted messages are worked off before the edit mode is checked, here and after each
        // command that ends it.
        OffscreenUI::DrainPosted(ui);
        ASSERT_TRUE(Handler().IsInEditMode());
        const std::shared_ptr<StyleBase> style = Target()->GetEditedStyle();

        // Hovering the background colours repaints the chart; leaving them
        // shows the committed colour; a click keeps one.
        NotifyGallery(*run.frame, 33323, kitNotifyStylePreview, static_cast<int>(RGB(255, 0, 0)));
        EXPECT_EQ(chart.GetPaintLook().back, RGB(255, 0, 0));
        // Only a preview came before, so the old background must return; after the click below
        // navy has to stay.
        NotifyGallery(*run.frame, 33323, kitNotifyStylePreview, -1);
        EXPECT_EQ(chart.GetPaintLook().back, background);
        NotifyGallery(*run.frame, 33323, kitNotifyExecute, static_cast<int>(kNavy));
        EXPECT_EQ(chart.GetPaintLook().back, kNavy);
        // The grid's horizontal lines toggle off and on.
        const int horizontal = style->GetValue(StyleChartWindow::HorizontalGrid);
        // Comparing with the value read beforehand keeps the check free of the style's default:
        // the first command must change it, the second must bring it back.
        run.frame->SendMessage(WM_COMMAND, 33317);
        EXPECT_NE(style->GetValue(StyleChartWindow::HorizontalGrid), horizontal);
        run.frame->SendMessage(WM_COMMAND, 33317);
        EXPECT_EQ(style->GetValue(StyleChartWindow::HorizontalGrid), horizontal);
        // The fifth indicator colour, with its swatch.
        NotifyGallery(*run.frame, 33597, kitNotifyExecute, static_cast<int>(RGB(0, 176, 80)));
        // The offset counts from zero, so + 4 is the fifth colour. The style keeps it as a packed
        // int: RGB(0, 176, 80) is 176 * 256 + 80 * 65536 = 5287936.
        EXPECT_EQ(style->GetValue(StyleChartWindow::FirstIndicatorColor + 4), static_cast<int>(RGB(0, 176, 80)));
        // Gives pending painting time to finish before the picture is taken.
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-chart-window-tab.png"));
        SelectTab(*run.frame, 33632);
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-chart-other-parameters.png"));

        // Ends the edit by saving: the mode must be off while the chart stays navy.
        run.frame->SendMessage(WM_COMMAND, 33340);
        OffscreenUI::DrainPosted(ui);
        EXPECT_FALSE(Handler().IsInEditMode());
        EXPECT_EQ(chart.GetPaintLook().back, kNavy);
        // The close is sent before Run, so the loop is entered with the program already told to
        // end, and 0 is the expected exit code.
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(Start(run));
        // No chart is opened in this run; the one from the first run must come back by itself
        // within ten seconds.
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyChart() != nullptr; }, 10s));
        OffscreenUI::DrainPosted(ui);
        EXPECT_EQ(OnlyChart()->GetPaintLook().back, kNavy);
        // The style is fetched anew by its kind, since the pointer from the first run went with
        // its block. The background is checked on the chart's look, the indicator colour on the
        // stored value.
        const auto style = ActiveObjectsContainer::GetActiveStyle(ChartWnd::kWindowStyleKind);
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->GetValue(StyleChartWindow::FirstIndicatorColor + 4), static_cast<int>(RGB(0, 176, 80)));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// The chart type goes candle, line, candle, line while editing and ends as candle after the save,
// whereas the line colour set in the style stays.
TEST_F(ChartStyleEditOffscreenTest, ASeriesStyleIsJudgedInAnotherChartTypeWhichReturnsAfterSave)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(Start(run));
    ASSERT_TRUE(OpenChart(ui, *run.frame));
    // The starting type must differ from ectLine, or the switches below would prove nothing.
    ASSERT_EQ(ActiveObjectsContainer::GetChartType(), ectCandle);
    run.frame->SendMessage(WM_COMMAND, 32879);
    OffscreenUI::DrainPosted(ui);
    ASSERT_TRUE(Handler().IsInEditMode());
    const std::shared_ptr<StyleBase> style = Target()->GetEditedStyle();
    // LineColor below is a value of StyleChartElement, so the kind is made certain first.
    ASSERT_TRUE(style->IsKindOf(StyleChartElement::Type));

    // In this gallery the item ids are the chart types themselves.
    NotifyGallery(*run.frame, 33346, kitNotifyStylePreview, ectLine);
    EXPECT_EQ(ActiveObjectsContainer::GetChartType(), ectLine);
    NotifyGallery(*run.frame, 33346, kitNotifyStylePreview, -1);
    EXPECT_EQ(ActiveObjectsContainer::GetChartType(), ectCandle);
    // Even a clicked type lasts only as long as the edit, as the check after the save shows.
    NotifyGallery(*run.frame, 33346, kitNotifyExecute, ectLine);
    EXPECT_EQ(ActiveObjectsContainer::GetChartType(), ectLine);
    NotifyGallery(*run.frame, 33349, kitNotifyExecute, static_cast<int>(RGB(255, 192, 0)));
    EXPECT_EQ(style->GetValue(StyleChartElement::LineColor), static_cast<int>(RGB(255, 192, 0)));
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-chart-series.png"));

    run.frame->SendMessage(WM_COMMAND, 33359);
    OffscreenUI::DrainPosted(ui);
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(ActiveObjectsContainer::GetChartType(), ectCandle) << "the chart type from before editing";
    // The shared pointer taken at the start keeps the style readable after edit mode has ended.
    EXPECT_EQ(style->GetValue(StyleChartElement::LineColor), static_cast<int>(RGB(255, 192, 0)));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// The edit is started through the mediator with a style related to the chart window's style, not
// by a ribbon command.
TEST_F(ChartStyleEditOffscreenTest, ADrawingStyleIsEditedAndDiscardedBackToItsFirstState)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(Start(run));
    ASSERT_TRUE(OpenChart(ui, *run.frame));
    const auto window = ActiveObjectsContainer::GetActiveStyle(ChartWnd::kWindowStyleKind);
    ASSERT_NE(window, nullptr);
    const auto style = window->GetRelatedStyle(StyleChartWindow::FormationStyle);
    ASSERT_NE(style, nullptr);
    // A copy by value, so later changes to the style cannot alter the state compared against at
    // the end.
    const Pen before = std::get<Pen>(*style->GetGdiObject(StyleFormation::BaseLine));
    AppMediator::Instance()->EditFormationStyle(style);
    OffscreenUI::DrainPosted(ui);
    ASSERT_TRUE(Handler().IsInEditMode());

    NotifyGallery(*run.frame, 33640, kitNotifyExecute, static_cast<int>(RGB(192, 0, 0)));
    // The item id is the width itself: 3 gives a pen 3 wide.
    NotifyGallery(*run.frame, 33644, kitNotifyExecute, 3);
    // Read again because the earlier pen is a copy; colour and width come from two galleries but
    // must end up in the same pen.
    const Pen edited = std::get<Pen>(*style->GetGdiObject(StyleFormation::BaseLine));
    EXPECT_EQ(edited.color, RGB(192, 0, 0));
    EXPECT_EQ(edited.width, 3);
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-chart-drawing.png"));

    // Ends the edit by discarding. The whole pen is compared afterwards, so both the colour and
    // the width have to be back.
    run.frame->SendMessage(WM_COMMAND, 33654);
    OffscreenUI::DrainPosted(ui);
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(std::get<Pen>(*style->GetGdiObject(StyleFormation::BaseLine)), before);
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}
