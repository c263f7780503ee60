/*
 * Tests the status bar's fixed text and progress panes and the panes added for data providers. The
 * fixture creates a real frame and bar, then the text pane and the progress pane in that order, so
 * provider panes begin at index 2. A stub provider supplies a chosen state number, and the tests
 * follow it through the pane to an image id and to the drawing call on a mock.
 */
#include "ribbon/NotifyStatusBarPane.h"
#include "ribbon/ValmoroStatusBar.h"
#include "platform/ui/tests/MockGraphics.h"

#include "platform/core/ProviderBase.h"
#include "platform/ui/UILoop.h"

#include <gtest/gtest.h>

namespace {

// A provider reduced to its status state: the number given to the constructor is what the pane
// reads back, and the other overrides do nothing or return fixed answers.
class StateProvider : public ProviderBase {
public:
    explicit StateProvider(int state) : m_state(state) {}
    std::wstring GetModuleName() const override { return L"Test"; }
    void Release() override {}
    bool SetSettingsManager(ISettingsManager*) override { return true; }
    void GetAssetSeries(const Asset&, std::set<DSProp>&) const override {}
    void GetOwnSeries(std::set<DSProp>&) const override {}
    void GetAssets(std::vector<Asset>&) const override {}
    bool RegisterReceiver(IDataReceiver*, const Asset&) override { return false; }
    void UnregisterReceiver(IDataReceiver*, const Asset&) override {}
    int GetStatusState() const override { return m_state; }

private:
    int m_state;
};

struct StatusFixture : testing::Test {
    // Declared before the windows, so it is constructed first and destroyed after them.
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd frame;
    ValmoroStatusBar bar;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {0, 0, 600, 400}));
        ASSERT_TRUE(bar.Create(L"", WS_CHILD | WS_VISIBLE, {0, 378, 600, 400}, &frame));
        bar.CreateTextPane();
        bar.CreateProgressPane();
    }
};

TEST_F(StatusFixture, PanesStartHiddenAndProgressIsClamped)
{
    ASSERT_TRUE(bar.FindPane(ValmoroStatusBar::TextPaneId));
    ASSERT_TRUE(bar.FindPane(ValmoroStatusBar::ProgressPaneId));
    EXPECT_FALSE(bar.FindPane(ValmoroStatusBar::TextPaneId)->IsVisible());
    EXPECT_FALSE(bar.FindPane(ValmoroStatusBar::ProgressPaneId)->IsVisible());
    EXPECT_EQ(bar.FindPane(ValmoroStatusBar::ProgressPaneId)->GetWidth(), 150);

    // Values outside 0 to 100 are cut to the nearer end: 150 shows as 100 and -5 as 0, while 42
    // passes unchanged.
    for (const auto& [value, shown] : {std::pair{150, 100}, {-5, 0}, {42, 42}}) {
        bar.SetProgress(value);
        EXPECT_EQ(bar.GetProgressCtrl().GetPos(), shown) << value;
    }
}

TEST_F(StatusFixture, TextPaneShowsExactlyWhileItHasText)
{
    StatusBarPane* text = bar.FindPane(ValmoroStatusBar::TextPaneId);
    bar.SetStatusText(L"12:30:05");
    EXPECT_TRUE(text->IsVisible());
    EXPECT_EQ(text->GetText(), L"12:30:05");
    bar.SetStatusText(L"");
    EXPECT_FALSE(text->IsVisible());
}

TEST_F(StatusFixture, ProviderPanesTakeIdsFromFourAndDrawTheirState)
{
    StateProvider first(0), second(2), third(3);
    bar.AddProviderPane(&first);
    bar.AddProviderPane(nullptr);
    bar.AddProviderPane(&second);
    bar.AddProviderPane(&third);
    // Two fixed panes and three providers make five: the null provider adds no pane and uses up no
    // id, so the second provider gets 5 directly after the first one's 4.
    ASSERT_EQ(bar.GetPaneCount(), 5);
    EXPECT_EQ(bar.GetPane(2)->GetID(), 4u);
    EXPECT_EQ(bar.GetPane(3)->GetID(), 5u);
    EXPECT_EQ(bar.GetPane(4)->GetID(), 6u);

    EXPECT_EQ(static_cast<NotifyStatusBarPane*>(bar.GetPane(2))->GetStateImageId(), 231);
    EXPECT_EQ(static_cast<NotifyStatusBarPane*>(bar.GetPane(3))->GetStateImageId(), 229);
    EXPECT_EQ(static_cast<NotifyStatusBarPane*>(bar.GetPane(4))->GetStateImageId(), 0) << "state 3: empty";
    // The spare space is halved and rounded down: (20 - 16) / 2 = 2 gives left 102, and (22 - 15)
    // / 2 = 3 gives top 3.
    EXPECT_EQ(NotifyStatusBarPane::CenterImage({100, 0, 120, 22}, {16, 15}), (CRect{102, 3, 118, 18}));
}

TEST_F(StatusFixture, ProviderPaneDrawsItsStateImageCentred)
{
    StateProvider open(2);
    bar.AddProviderPane(&open);
    auto* pane = static_cast<NotifyStatusBarPane*>(bar.GetPane(2));
    ASSERT_TRUE(pane->LoadImages()) << "the three state images are built in";
    const Image* image = pane->GetStateImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 16);
    EXPECT_EQ(image->GetHeight(), 16);

    testing::NiceMock<MockGraphics> graphics;
    // The built-in image is 16 high, so the bottom edge is 3 + 16 = 19, and the source rectangle
    // covers the whole image unscaled.
    EXPECT_CALL(graphics, DrawImage(testing::Ref(*image), CRect{102, 3, 118, 19}, CRect{0, 0, 16, 16}, 255));
    pane->Draw(graphics, {100, 0, 120, 22});

    StateProvider unknown(3);
    NotifyStatusBarPane none(9, &bar, &unknown);
    ASSERT_TRUE(none.LoadImages());
    // A state without an image yields null although loading succeeded, so drawing has to cope with
    // a null image.
    EXPECT_EQ(none.GetStateImage(), nullptr);
    EXPECT_CALL(graphics, DrawImage).Times(0);
    none.Draw(graphics, {100, 0, 120, 22});
}

TEST_F(StatusFixture, PanesAreAlwaysEnabled)
{
    loop.PumpUntilIdle();
    // The text and progress panes are still hidden here, so this also shows that being hidden does
    // not disable a pane.
    for (int i = 0; i < bar.GetPaneCount(); ++i)
        EXPECT_TRUE(bar.GetPane(i)->IsEnabled());
}

} // namespace
