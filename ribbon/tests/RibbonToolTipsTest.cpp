/*
 * Checks how a control's tooltip text changes once the ribbon's tooltip management is installed.
 * Before that the bar answers with the plain title; afterwards it gives HTML with the title in
 * bold above the description. The same point is queried on both sides of the installation, so the
 * order of these steps matters.
 */
#include "platform/kit/CommandBar.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/Control.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "ribbon/RibbonToolTipsManagement.h"

#include <gtest/gtest.h>

namespace {

// A bar whose one control sits where the test says.
class PlacedBar : public CommandBar {
public:
    void Place(Control& control, const CRect& rect) { SetControlPlaces({ControlPlace{&control, rect}}); }

protected:
    // The control counts as shown whatever its state, so its rectangle alone decides whether a
    // point hits it.
    bool ShowsControl(const Control*) const override { return true; }
};

TEST(RibbonToolTips, AControlShowsItsTitleInBoldOverItsDescription)
{
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW, {0, 0, 400, 300}));
    CommandBars bars(&frame);
    auto toolTips = std::make_shared<RibbonToolTipsManagement>(&frame, bars);
    EXPECT_EQ(toolTips->GetToolTipContext(), &bars.GetToolTipContext());
    EXPECT_EQ(toolTips->GetOwnerWindow(), &frame);

    Control control(ControlType::Button);
    control.SetTooltip(L"Więcej opcji");
    control.SetDescription(L"Umożliwia zmianę <b><i>pozostałych</i></b>\nparametrów.");
    PlacedBar bar;
    bar.SetCommandBars(&bars);
    bar.Place(control, {10, 10, 60, 40});
    CRect area;
    EXPECT_EQ(bar.GetToolTipText({20, 20}, area), L"Więcej opcji") << "the kit's plain title before";
    RibbonToolTipsManagement::Install(toolTips);
    const std::wstring html = bar.GetToolTipText({20, 20}, area);
    // Markup in the description passes through unchanged, while its line break turns into a br
    // tag.
    EXPECT_NE(html.find(L"<b>Więcej opcji</b><br>Umożliwia zmianę <b><i>pozostałych</i></b><br>parametrów."),
              std::wstring::npos)
        << html;
    EXPECT_EQ(area, (CRect{10, 10, 60, 40}));
    // No control lies under this point, so there is no text.
    EXPECT_EQ(bar.GetToolTipText({100, 100}, area), L"");
    Control untitled(ControlType::Button);
    // Without a title or description the result is empty, not a pair of empty bold tags.
    EXPECT_EQ(toolTips->Format(untitled), L"");
}

} // namespace
