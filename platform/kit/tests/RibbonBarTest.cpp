#include "platform/kit/CommandBars.h"
#include "platform/kit/PaintManager.h"
#include "platform/kit/RibbonBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/tests/MockGraphics.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/UILoop.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned kBold = 100;
constexpr unsigned kItalic = 101;
constexpr unsigned kOther = 102;

// A frame that enables kBold, checks kItalic and handles nothing else.
class Frame : public Wnd {
public:
    void OnBold() {}
    void OnUpdateBold(CmdUI* ui) { ui->Enable(true); }
    void OnUpdateItalic(CmdUI* ui)
    {
        ui->Enable(true);
        ui->SetCheck(1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Frame, Wnd)
E::Command<&ThisClass::OnBold>(kBold),
E::UpdateCommandUI<&ThisClass::OnUpdateBold>(kBold),
E::UpdateCommandUI<&ThisClass::OnUpdateItalic>(kItalic),
END_MESSAGE_MAP()

struct RibbonFixture : testing::Test {
    UILoop loop{UILoop::TimeSource::Manual};
    Frame frame;
    CommandBars bars{&frame};
    RibbonBar* ribbon = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {0, 0, 800, 600}));
        ribbon = bars.Add<RibbonBar>(L"The Ribbon", BarPosition::Top);
        ASSERT_TRUE(ribbon);
    }
};

TEST_F(RibbonFixture, FirstTabAddedIsSelectedAndLaterOnesLeaveTheSelection)
{
    RibbonTab* first = ribbon->AddTab(L"Narzędzia główne", 1);
    RibbonTab* second = ribbon->AddTab(L"Wykres", 2);
    EXPECT_EQ(ribbon->GetSelectedTab(), first);
    EXPECT_EQ(ribbon->FindTab(2), second);
    EXPECT_EQ(ribbon->GetTabCount(), 2);

    second->Select();
    EXPECT_EQ(ribbon->GetSelectedTab(), second);
    second->SetVisible(false);
    EXPECT_EQ(ribbon->GetSelectedTab(), first) << "hiding the selected tab selects the first visible";
    second->Select();
    EXPECT_EQ(ribbon->GetSelectedTab(), first) << "a hidden tab is not selected";
}

TEST_F(RibbonFixture, IdleUpdatesTheControlsOfTheSelectedTabOnly)
{
    RibbonTab* home = ribbon->AddTab(L"Start", 1);
    RibbonTab* other = ribbon->AddTab(L"Inne", 2);
    Controls& controls = home->AddGroup(std::make_unique<RibbonTabGroup>())->GetControls();
    Control* bold = controls.Add(ControlType::Button, kBold);
    Control* italic = controls.Add(ControlType::CheckBox, kItalic);
    Control* orphan = controls.Add(ControlType::Button, kOther);
    Control* elsewhere = other->AddGroup(std::make_unique<RibbonTabGroup>())->GetControls().Add(ControlType::Button,
                                                                                                 kOther);

    loop.PumpUntilIdle();

    EXPECT_TRUE(bold->GetEnabled());
    EXPECT_EQ(italic->GetChecked(), 1);
    EXPECT_FALSE(orphan->GetEnabled()) << "no handler: disabled";
    EXPECT_TRUE(elsewhere->GetEnabled()) << "tabs not shown are not updated";
}

TEST_F(RibbonFixture, ContextHeaderCoversItsTabsAndTheCaptionRowIsTheFrameCaption)
{
    ribbon->AddTab(L"Start", 1);
    RibbonTab* chart = ribbon->AddTab(L"Wykres", 2);
    RibbonTab* panel = ribbon->AddTab(L"Panel", 3);
    chart->SetContextTab(ContextColor::Blue, L"Wykres WIG20");
    panel->SetContextTab(ContextColor::Blue, L"Wykres WIG20");

    const CRect panelRect = ribbon->GetTabRect(panel);
    const CPoint overPanelHeader{panelRect.left + 2, 5};
    EXPECT_EQ(ribbon->HitTestContextHeader(overPanelHeader), chart);
    EXPECT_EQ(ribbon->HitTestCaption(overPanelHeader), HTNOWHERE);
    EXPECT_EQ(ribbon->HitTestCaption({5, 5}), HTSYSMENU);
    EXPECT_EQ(ribbon->HitTestCaption({700, 5}), HTCAPTION);
    EXPECT_EQ(ribbon->HitTestTab({panelRect.left + 1, panelRect.top + 1}), panel);

    ribbon->SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(overPanelHeader.x, overPanelHeader.y));
    EXPECT_EQ(ribbon->GetSelectedTab(), chart);
}

TEST_F(RibbonFixture, MinimisedRibbonIsOnlyItsCaptionAndTabRows)
{
    const int full = ribbon->CalcDockingHeight();
    ribbon->SetRibbonMinimized(true);
    EXPECT_EQ(ribbon->CalcDockingHeight(), full - RibbonBar::GroupsHeight);
    const CRect rest = bars.RecalcLayout(frame.GetClientRect());
    EXPECT_EQ(rest.top, ribbon->CalcDockingHeight());
    EXPECT_EQ(ribbon->GetWindowRect().Height(), ribbon->CalcDockingHeight());
}

} // namespace

TEST(PaintManagerTest, ApplicationButtonShowsItsCaptionOrElseTheIconScaledIntoIt)
{
    using ::testing::_;
    using ::testing::NiceMock;
    const Image icon(256, 256, 0xFF0000FFu);
    const CRect button{0, 0, 54, 24};
    {
        NiceMock<MockGraphics> graphics;
        EXPECT_CALL(graphics, DrawImage(_, CRect{17, 2, 37, 22}, CRect{0, 0, 256, 256}, 255));
        EXPECT_CALL(graphics, DrawText(_, _, _)).Times(0);
        PaintManager::Get().DrawApplicationButton(graphics, L"", button, &icon);
    }
    {
        NiceMock<MockGraphics> graphics;
        EXPECT_CALL(graphics, DrawImage(_, _, _, _)).Times(0);
        EXPECT_CALL(graphics, DrawText(std::wstring(L"Plik"), _, _));
        PaintManager::Get().DrawApplicationButton(graphics, L"Plik", button, &icon);
    }
}
