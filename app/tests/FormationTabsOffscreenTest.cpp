// The context tab of a drawing selected on a chart in the real program
// shown by Qt offscreen: a line, a Fibonacci retracement and a regression
// channel, each with its own tab captioned with its kind.
#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseChartParamsRules.h"
#include "app/tests/OffscreenChartSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "charttools/FormationCommandRoutines.h"
#include "charttools/FormationFiboLevelsWindowManager.h"
#include "platform/kit/PopupBar.h"
#include "platform/ui/DialogStyles.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/modules/chart/FiboLevelsContainer.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/RibbonHelpers.h"
#include "styles/StylePreviewGalleryHelper.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationTypeNamesHelper.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/ui/tests/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The program reads its folder when it starts, so the simulated provider and the style folder are
// linked here, before a test body creates its OffscreenProgramRun.
class FormationTabsOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
};

ChartWnd* OpenKrwChart(QtUIHost& ui, OffscreenProgramRun& run) { return OpenChartThroughWykres(ui, *run.frame, L"KRW"); }

// A drawing over the chart's bars from `first` to `last` (counted from
// the end), selected as when the user has just drawn it.
void DrawAndSelect(ChartWnd& chart, FormationType type, std::size_t first, std::size_t last)
{
    const std::vector<PriceBar>& bars = chart.GetModel().Bars();
    // Stops the unsigned index below from wrapping on a short series. With 100 bars, `first` 30
    // and `last` 5 give indexes 69 and 94; `last` is expected to be no larger than `first`, so one
    // check covers both.
    ASSERT_GT(bars.size(), first);
    const PriceBar& from = bars[bars.size() - 1 - first];
    const PriceBar& to = bars[bars.size() - 1 - last];
    auto formation = Formation::Create(type);
    // Points are pairs of time in milliseconds and price. Each type gets the same two points, from
    // the low of the earlier bar to the high of the later one.
    formation->Points() = {{static_cast<double>(from.time.GetMilliseconds()), from.low},
                           {static_cast<double>(to.time.GetMilliseconds()), to.high}};
    // Ownership moves to the chart's formations here, so the local pointer must not be used
    // afterwards. The change is announced only once the drawing is in the collection.
    chart.GetFormations().Add(std::move(formation), true);
    chart.FormationsChanged();
}

}   // namespace

TEST_F(FormationTabsOffscreenTest, ASelectedDrawingShowsItsTab)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ChartWnd* chart = OpenKrwChart(ui, run);
    ASSERT_NE(chart, nullptr);
    struct Shot {
        FormationType type;
        const char* file;
    };
    // The drawings pile up on one chart, since nothing removes the previous one. Each pass
    // therefore also checks that the tab follows the newest selection.
    for (const Shot& shot : {Shot{Segment, "formation-tab-line.png"},
                             Shot{FiboRetracement, "formation-tab-fibo.png"},
                             Shot{RegressionChannel, "formation-tab-regression.png"},
                             Shot{Fan, "formation-tab-fan.png"}}) {
        // An ASSERT inside the helper only returns from the helper; this wrapper ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(DrawAndSelect(*chart, shot.type, 30, 5));
        // Messages posted by the change are handled before the tab is looked for by its caption.
        OffscreenUI::DrainPosted(ui);
        ASSERT_TRUE(SelectContextTab(ui, *run.frame, FormationTypeNamesHelper::FormationTypeName(shot.type)))
            << shot.file;
        // Idle work and a short run of events come before the picture, so that it shows the tab
        // after pending updates.
        ui.GetLoop().RunIdle();
        ui.ProcessEvents(std::chrono::milliseconds(100));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, shot.file));
    }
}

// Started with "--extended", every drawing tab has its own style gallery.
TEST_F(FormationTabsOffscreenTest, ExtendedModeGivesEachTabItsStyleGallery)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    // InitInstance is called directly to pass the switch, so the frame has to be checked here by
    // hand.
    ASSERT_TRUE(run.app.InitInstance({L"--extended"}) && run.frame);
    ChartWnd* chart = OpenKrwChart(ui, run);
    ASSERT_NE(chart, nullptr);
    RibbonsFactory* factory = run.frame->GetFrameBars().GetRibbonsFactory();
    // The galleries are counted after both tabs have been opened: two types visited, two galleries
    // expected under the same id.
    for (FormationType type : {Segment, GannFan}) {
        ASSERT_NO_FATAL_FAILURE(DrawAndSelect(*chart, type, 20, 2));
        OffscreenUI::DrainPosted(ui);
        ASSERT_TRUE(SelectContextTab(ui, *run.frame, FormationTypeNamesHelper::FormationTypeName(type)));
    }
    EXPECT_EQ(factory->FindGalleries(33574).size(), 2u);
    for (ControlGallery* gallery : factory->FindGalleries(33574)) {
        auto* dynamic = dynamic_cast<DynamicGallery*>(gallery);
        ASSERT_NE(dynamic, nullptr);
        auto* helper = dynamic_cast<StylePreviewGalleryHelper*>(dynamic->GetHelper().get());
        ASSERT_NE(helper, nullptr);
        EXPECT_EQ(helper->GetStyleType(), StyleFormation::Type) << "the gallery lists the drawings' styles";
    }
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "formation-tab-gann-extended.png"));
    // The style button found its texts: the tooltip says what it does.
    const std::optional<CRect> style = RibbonControlRect(ui, *run.frame, 33572);
    // The rectangle is optional and is dereferenced below for the middle of the button, where the
    // tooltip is asked for.
    ASSERT_TRUE(style);
    ValmoroRibbonBar& ribbon = *factory->GetRibbonBar();
    EXPECT_EQ(QtTestInput::ToolTipAt(ribbon, {(style->left + style->right) / 2, (style->top + style->bottom) / 2}),
              L"<table bgcolor=\"#f0f0f0\" cellpadding=\"3\"><tr><td><b>Styl formacji</b><br>Umożliwia zmianę stylu formacji.</td></tr></table>");
    std::string log;
    // The read is asserted first, because an empty text would also pass the search for the
    // missing-resource message.
    ASSERT_TRUE(OFiles::ReadFile(OPath::Combine(OPath::GetProductAppDataFolder(), L"Log.txt"), log));
    EXPECT_EQ(log.find("Brak zasobu"), std::string::npos) << log;
}

// The levels popup dropped from the retracement's tab: a level removed and
// confirmed with Enter is gone from the drawing.
TEST_F(FormationTabsOffscreenTest, TheTabsLevelsPopupChangesTheDrawingsLevels)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ChartWnd* chart = OpenKrwChart(ui, run);
    ASSERT_NE(chart, nullptr);
    ASSERT_NO_FATAL_FAILURE(DrawAndSelect(*chart, FiboRetracement, 30, 5));
    OffscreenUI::DrainPosted(ui);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, FormationTypeNamesHelper::FormationTypeName(FiboRetracement)));
    // The cast gives null both for a control that was not found and for one of another type, so
    // one check covers both.
    auto* button = dynamic_cast<RibbonControlPopupEx*>(FindRibbonControl(267, 33495));
    ASSERT_NE(button, nullptr);
    ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    ASSERT_TRUE(ribbon.OpenPopup(button));
    // The popup gets time to build its dialog, which is asked for right after.
    ui.ProcessEvents(150ms);
    auto* manager = dynamic_cast<FormationFiboLevelsWindowManager*>(button->GetPopupWindowManager());
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetDialog(), nullptr);
    FormationFiboLevelsDlg& dlg = *manager->GetDialog();
    // Nine rows have indexes 0 to 8, so the row selected next is the last one.
    ASSERT_EQ(dlg.GetRowCount(), 9u);
    dlg.SelectRow(8, false);
    // Sends the notification a click on the remove button would send, straight to the dialog.
    dlg.SendMessage(WM_COMMAND, MakeWParam(FormationFiboLevelsDlg::kRemoveId, BN_CLICKED));
    ui.ProcessEvents(100ms);
    // Removing a level must leave the popup open, as Enter is still to confirm the change. The
    // pointer is also needed for the picture.
    ASSERT_NE(PopupBar::OfControl(button), nullptr);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*PopupBar::OfControl(button), "formation-fibo-levels-on-ribbon.png"));

    // Enter is handed to the dialog by hand, addressed to the edit field of the first row; a true
    // result means that the dialog consumed it.
    Msg enter{dlg.GetRow(0).GetEdit().GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(dlg.PreTranslateMessage(enter));
    OffscreenUI::DrainPosted(ui);
    // The levels are read from the active drawing and not from the dialog, so the count of 8, one
    // less than the 9 rows, proves that the change reached the drawing.
    const auto levels = GetActiveFormationFiboLevels();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->Size(), 8u);
}
