// The level popups of the drawing tools shown by Qt offscreen, each dropped
// down from a ribbon popup button over the active chart's selected drawing.
#include "app/ThemeColors.h"
#include "app/tests/OffscreenTestSupport.h"
#include "charttools/FormationFiboLevelsWindowManager.h"
#include "charttools/FormationFiboTimzoneLevelsWindowManager.h"
#include "charttools/FormationGannFanLevelsWindowManager.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/testing/ActiveChartFixture.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/VirtualKeys.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The central object as the program's: the popups take their colours from
// the current skin.
class ThemedMediator : public MockAppMediator {
public:
    std::uint32_t GetThemeColor(int index) const override { return ThemeColors::Get(index); }
};

// Puts a ribbon button on a command bar in a bare frame, with the chart of the base fixture as the
// active module window. DropDown adds the button and opens its popup, and DropDownAgain reopens
// the same one after it was closed.
class FormationLevelsPopupsOffscreenTest : public ActiveChartFixture {
protected:
    void SetUp() override
    {
        ActiveChartFixture::SetUp();
        // The base SetUp has to come first, since it provides m_chart. Init then puts the themed
        // mediator in place, before any window or popup here asks for a colour or for the active
        // chart.
        ON_CALL(m_themed, GetActiveModuleWnd()).WillByDefault(::testing::Return(m_chart));
        PluginBase::Init(&m_themed);
        ASSERT_TRUE(m_frame.Create(L"Valmoro", WS_VISIBLE, {50, 40, 650, 240}));
        m_toolbar = m_bars.Add<CommandBar>(L"Formacje", BarPosition::Top);
        m_bars.RecalcLayout(m_frame.GetClientRect());
    }
    void TearDown() override
    {
        // An open popup hangs on a button of the frame's bar, so it is closed before the frame is
        // destroyed.
        PopupBar::CloseOpenChain();
        m_frame.DestroyWindow();
        ActiveChartFixture::TearDown();
    }
    // Drops the manager's popup down from a button of the bar, as the
    // drawing's tab does; the popup bar, or null.
    PopupBar* DropDown(std::shared_ptr<PopupWindowManager> manager, unsigned id)
    {
        // The bar takes ownership of the button and the button gets the manager. m_button only
        // points to it, for the later calls of DropDownAgain. The cast is sound because the
        // control added is the one created here.
        m_button = static_cast<RibbonControlPopupEx*>(
            m_toolbar->GetControls().Add(std::make_unique<RibbonControlPopupEx>(std::move(manager)), id));
        m_button->SetCaption(L"Poziomy");
        m_ui.ProcessEvents(50ms);
        return DropDownAgain();
    }
    PopupBar* DropDownAgain()
    {
        // The bar's frame handles no command: the idle pass may have
        // disabled the button meanwhile.
        m_button->SetEnabled(true);
        if (!m_toolbar->OpenPopup(m_button))
            return nullptr;
        m_ui.ProcessEvents(150ms);
        return PopupBar::OfControl(m_button);
    }

    ::testing::NiceMock<ThemedMediator> m_themed;
    // The order of these members matters: m_ui is taken from m_offscreen, and m_bars is built on
    // m_frame. Destruction runs the other way, so the bars go before their frame and the frame
    // before the offscreen host.
    OffscreenUI m_offscreen;
    QtUIHost& m_ui = m_offscreen.Host();
    Wnd m_frame;
    CommandBars m_bars{&m_frame};
    CommandBar* m_toolbar = nullptr;
    RibbonControlPopupEx* m_button = nullptr;
};

}   // namespace

// Follows the popup's height through two added rows and one removed, then closes it once by Esc
// and once by Enter. Heights are compared with the one measured at nine rows, so no pixel size is
// written into the test.
TEST_F(FormationLevelsPopupsOffscreenTest, TheLevelsPopupGrowsWithItsRowsWhileShown)
{
    m_chart->GetFormations().Add(Formation::Create(FiboRetracement), true);
    auto manager = std::make_shared<FormationFiboLevelsWindowManager>();
    PopupBar* popup = DropDown(manager, 33495);
    ASSERT_NE(popup, nullptr);
    FormationFiboLevelsDlg& dlg = *manager->GetDialog();
    ASSERT_EQ(dlg.GetRowCount(), 9u);
    EXPECT_EQ(popup->GetWindowRect().Height(), dlg.GetWindowRect().Height()) << "the drop-down fits its rows";
    dlg.SelectRow(3, false);
    m_ui.ProcessEvents(150ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*popup, "formation-fibo-levels.png"));

    const int height = popup->GetWindowRect().Height();
    dlg.SendMessage(WM_COMMAND, MakeWParam(FormationFiboLevelsDlg::kAddId, BN_CLICKED));
    dlg.SendMessage(WM_COMMAND, MakeWParam(FormationFiboLevelsDlg::kAddId, BN_CLICKED));
    m_ui.ProcessEvents(150ms);
    // Two rows were added to nine, so the popup must be taller by exactly two row pitches, and the
    // last row now has index 10.
    EXPECT_EQ(popup->GetWindowRect().Height(), height + 2 * dlg.GetRowPitch());
    // The focus goes to the newest row before the removal. One row fewer leaves ten, one pitch
    // above the starting height.
    dlg.GetRow(10).GetEdit().SetFocus();
    m_ui.ProcessEvents(150ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*popup, "formation-fibo-levels-grown.png"));
    dlg.SendMessage(WM_COMMAND, MakeWParam(FormationFiboLevelsDlg::kRemoveId, BN_CLICKED));
    m_ui.ProcessEvents(100ms);
    EXPECT_EQ(popup->GetWindowRect().Height(), height + dlg.GetRowPitch());

    // Esc in a row's edit closes without taking anything; Enter confirms.
    Msg escape{dlg.GetRow(2).GetEdit().GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(dlg.PreTranslateMessage(escape));
    EXPECT_FALSE(popup->IsOpen());
    ASSERT_EQ(DropDownAgain(), popup);
    ASSERT_NE(manager->GetDialog(), nullptr);
    // The ten rows shown before Esc were never confirmed, so the reopened popup is back at nine.
    // The dialog is taken from the manager again here instead of through the earlier reference.
    EXPECT_EQ(manager->GetDialog()->GetRowCount(), 9u) << "the drawing's levels again";
    Msg enter{manager->GetDialog()->GetRow(0).GetEdit().GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(manager->GetDialog()->PreTranslateMessage(enter));
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(FormationLevelsPopupsOffscreenTest, TheTimeZonesPopupShowsACheckBoxPerZone)
{
    m_chart->GetFormations().Add(Formation::Create(FiboTimeZones), true);
    auto zones = std::make_shared<FormationFiboTimzoneLevelsWindowManager>();
    PopupBar* popup = DropDown(zones, 33497);
    ASSERT_NE(popup, nullptr);
    // Unchecks the first zone before the picture, so that it shows both states of the check boxes.
    zones->GetDialog()->SetChecked(0, false);
    m_ui.ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*popup, "formation-fibo-timezones.png"));
}

TEST_F(FormationLevelsPopupsOffscreenTest, TheGannFanPopupShowsACheckBoxPerLine)
{
    m_chart->GetFormations().Add(Formation::Create(GannFan), true);
    auto gann = std::make_shared<FormationGannFanLevelsWindowManager>();
    PopupBar* popup = DropDown(gann, 33566);
    ASSERT_NE(popup, nullptr);
    // Read before anything is clicked, so it checks the state that the popup took from the newly
    // created drawing.
    EXPECT_TRUE(gann->GetDialog()->IsChecked(4));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*popup, "formation-gann-fan.png"));
}
