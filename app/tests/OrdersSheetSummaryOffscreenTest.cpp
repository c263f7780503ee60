// The summary column of an orders sheet shown by Qt offscreen: the sell
// summary, the chart and the buy summary over a book's summary values, and
// the band popup of its ribbon.
#include "app/tests/OffscreenTestSupport.h"
#include "orderssheet/OrderSheetDlgContainer.h"
#include "orderssheet/OrdersSheetChartContainer.h"
#include "orderssheet/OrdersSheetSummSettContainer.h"
#include "orderssheet/SummaryInfoDlg.h"
#include "orderssheet/tests/FakePaneOwner.h"
#include "orderssheet/tests/SheetTestSupport.h"
#include "platform/qt/QtTestInput.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/InputState.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <chrono>

// Feeds fixed numbers straight into the two summary panes and the chart. FakePaneOwner stands in
// for the sheet and supplies the settings that the panes and the chart share.
TEST(OrdersSheetSummaryOffscreenTest, TheSummaryColumnShowsBothSidesAndTheirShares)
{
    OffscreenUI ui;
    Wnd sheet;
    ASSERT_TRUE(sheet.Create(L"Arkusz zleceń", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {40, 40, 168, 940}));
    FakePaneOwner owner(sheet);
    owner.settings.GetTableSettings().SetPrecisions(1, 1, {2, 2});
    owner.settings.GetTableSettings().SetPrecisions(3, 1, {0, 0});
    owner.settings.GetTableSettings().SetPrecisions(4, 1, {2, 2});
    // The band is held as a fraction: 0.25 comes back as "25,00%" in the buy heading checked
    // below.
    owner.settings.border = {0.25f, OSBorderSettings::kAroundPrice};

    OrderSheetDlgContainer sell(0, &owner);
    OrderSheetDlgContainer buy(1, &owner);
    OrdersSheetChartContainer chart;
    ASSERT_TRUE(sell.CreateInParent(sheet));
    ASSERT_TRUE(buy.CreateInParent(sheet));
    ASSERT_TRUE(chart.CreateInSheet(sheet));
    chart.SetSettings(&owner.settings);
    const int height = sheet.GetClientRect().Height();
    // The chart takes 30 percent rounded down and the buy pane takes what is left, so the three
    // fill the client height exactly. A height of 901 gives a chart of 270, a sell pane of 315 and
    // a buy pane of 316.
    const int chartHeight = static_cast<int>(height * 0.3);
    const int paneHeight = (height - chartHeight) / 2;
    sell.MoveWindow(0, 0, 128, paneHeight);
    chart.MoveWindow(0, paneHeight, 128, chartHeight);
    buy.MoveWindow(0, paneHeight + chartHeight, 128, height - paneHeight - chartHeight);
    sell.ShowWindow(SW_SHOWNORMAL);
    buy.ShowWindow(SW_SHOWNORMAL);

    // 42 sell orders worth 1.28 million, 17 of them in the band; 35 buy
    // orders worth 0.96 million, 20 in the band, 2 market orders.
    const TableDataSetOrdersSheet::SummaryValues sellValues{1284500.0, 42, 0, 17, 402310.5, 0.0};
    const TableDataSetOrdersSheet::SummaryValues buyValues{961200.0, 35, 2, 20, 512000.0, 0.0};
    // Both parts must be fed, because two shown groups are expected below.
    for (const int part : {OrderSheetDlgContainer::kTotalsPart, OrderSheetDlgContainer::kRealPart}) {
        sell.UpdateSummary(part, sellValues);
        buy.UpdateSummary(part, buyValues);
    }
    // Sell values come first and buy values second. The bars keep that order: point 0 is the sell
    // side and point 1 the buy side.
    chart.SetSummaryValues(sellValues, buyValues);
    EXPECT_EQ(sell.GetShownGroups(), 2);
    EXPECT_EQ(sell.GetSummary()->GetGroup(true).GetWindowText(), L"Podaż");
    EXPECT_EQ(buy.GetSummary()->GetGroup(true).GetWindowText(), L"Popyt 25,00%");

    // The condition stays false, so this runs the event loop for the whole 300 ms and lets the
    // windows paint before the screenshot.
    ui.Host().ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(300));
    ASSERT_TRUE(OffscreenUI::SaveScreenshot(sheet, "orders-sheet-summary.png"));

    // The sell totals bar (red) stands above the chart's middle, the buy one (blue) below.
    const CRect up = chart.GetChart().GetPointRect(0, 0);
    const CRect down = chart.GetChart().GetPointRect(1, 0);
    // Client y grows downwards, so the smaller top is the higher bar. The height checks keep an
    // empty bar from passing.
    EXPECT_LT(up.top, down.top);
    EXPECT_GT(up.Height(), 0);
    EXPECT_GT(down.Height(), 0);
}

// A tooltip already on screen has to change its text when the values change under a resting mouse.
TEST(OrdersSheetSummaryOffscreenTest, AShownTooltipFollowsNewValues)
{
    OffscreenUI ui;
    Wnd sheet;
    ASSERT_TRUE(sheet.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {40, 40, 168, 300}));
    OrdersSheetSettings settings;
    OrdersSheetChartContainer chart;
    ASSERT_TRUE(chart.CreateInSheet(sheet));
    chart.SetSettings(&settings);
    chart.MoveWindow(0, 0, 128, 200);
    chart.SetSummaryValues({300.0, 3, 0, 1, 100.0, 0.0}, {100.0, 1, 0, 1, 100.0, 0.0});

    // Activation and focus events of the new window would close a tooltip.
    ui.Host().ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(300));
    OrdersSheetSummaryChartCtrl& control = chart.GetChart();
    const CRect bar = control.GetPointRect(0, 0);
    // The point lies in the middle of the bar's width and three pixels above its lower edge, so it
    // hits the bar even when the bar is low.
    const CPoint over{(bar.left + bar.right) / 2, bar.bottom - 3};
    EXPECT_EQ(QtTestInput::ToolTipAt(control, over), L"Podaż - liczba zleceń:\n3");
    // The mouse rests there, as the window system last said.
    InputState::Route(Msg{control.GetSafeHwnd(), WM_MOUSEMOVE, 0, MakeLParam(over.x, over.y)}, false);

    // Only the sell total and count change, so the tooltip's second line has to go from 3 to 7.
    chart.SetSummaryValues({700.0, 7, 0, 1, 100.0, 0.0}, {100.0, 1, 0, 1, 100.0, 0.0});
    // The test sends no further mouse move, so the new text has to come from the change of values.
    // The wait ends as soon as the text matches.
    EXPECT_TRUE(ui.Host().ProcessEventsUntil([] { return QtTestInput::ShownToolTipText() == L"Podaż - liczba zleceń:\n7"; },
                                             std::chrono::seconds(5)));
}

// The popup reads its band from the sheet that the callback returns, here a fake one with a known
// band.
TEST(OrdersSheetSummaryOffscreenTest, TheBandPopupShowsTheSheetsBand)
{
    OffscreenUI ui;
    Wnd dropDown;
    ASSERT_TRUE(dropDown.Create(L"", WS_POPUP | WS_VISIBLE, {100, 100, 100 + 250, 100 + 110}));
    FakeSheetWindow sheet(1);
    // The fraction 0.125 has to appear in the edit box as the percentage "12,50", and kAroundPrice
    // has to check the matching choice.
    sheet.border = {0.125f, OSBorderSettings::kAroundPrice};
    // The callback holds a reference to the sheet, which is declared earlier and so outlives the
    // container.
    OrdersSheetSummSettContainer manager([&sheet] { return &sheet; });
    ASSERT_TRUE(manager.CreateWindowObj(&dropDown));
    manager.UpdateWindowObjData();
    OrdersSheetSummarySettingsDlg& popup = *manager.GetDialog();
    // The first size of the drop-down is provisional. It is fitted to the popup's own size here so
    // that the screenshot shows the popup whole.
    const CRect size = popup.GetWindowRect();
    dropDown.MoveWindow(100, 100, size.Width(), size.Height());
    EXPECT_EQ(popup.GetEdit().GetWindowText(), L"12,50");
    EXPECT_EQ(popup.GetAroundPrice().GetCheck(), 1);
    // Each choice shows its whole text before the box beside it.
    const auto placeOf = [&popup](Wnd& control) {
        // The window rectangle is in screen coordinates. Converting it to the popup's client area
        // puts both controls in one system for the comparison below.
        CRect place = control.GetWindowRect();
        popup.ScreenToClient(place);
        return place;
    };
    for (ButtonCtrl* choice : {&popup.GetStaticLimits(), &popup.GetAroundPrice()})
        EXPECT_GE(placeOf(*choice).Width(), choice->GetMarkedTextWidth()) << choice->GetWindowText();
    // The edges may touch but not overlap.
    EXPECT_LE(placeOf(popup.GetAroundPrice()).right, placeOf(popup.GetEdit()).left);

    ui.Host().ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(200));
    ASSERT_TRUE(OffscreenUI::SaveScreenshot(dropDown, "orders-sheet-band-popup.png"));
}
