/*
 * Covers the summary panes beside the chart and the ribbon popup that sets the price band. For the
 * panes, MakeTexts builds the captions and numbers, UpdateSummary puts them into the group of
 * their part, and the pane's height decides how many groups are visible. Drops and mouse presses
 * on the panes and the chart are passed on to the sheet window. For the popup, text is parsed into
 * a fraction and given to the last used sheet through SetRealBorder. Fake sheets record those
 * calls and can refuse or fail them.
 */
#include "orderssheet/IOrdersSheetMenuCmdDestination.h"
#include "orderssheet/tests/FakePaneOwner.h"
#include "orderssheet/tests/NullCmdDestination.h"
#include "orderssheet/OrderSheetDlgContainer.h"
#include "orderssheet/OrdersSheetChartContainer.h"
#include "platform/core/DDBaseDataObject.h"
#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "orderssheet/OrdersSheetSummSettContainer.h"
#include "orderssheet/SummaryInfoDlg.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/Number2String.h"
#include "SheetTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using Values = TableDataSetOrdersSheet::SummaryValues;

// A sheet window whose pane manager stores the band as the real one does.
class BandSheet : public FakeSheetWindow, public NullCmdDestination {
public:
    BandSheet() : FakeSheetWindow(7) {}
    // The sheet is its own command destination, so what the popup sends ends up in SetRealBorder
    // below.
    IOrdersSheetMenuCmdDestination* GetMenuCmdDestination() override { return this; }
    void SetRealBorder(int kind, float value) override
    {
        // Counted before the possible throw, so a failed attempt is still visible to the tests.
        ++calls;
        if (fail)
            throw std::runtime_error("the sheet is gone");
        // Set rejects a bad value by throwing, and the band then stays as it was.
        border.Set(kind, value);
    }

    int calls = 0;
    bool fail = false;
};

// Stands in for the real formatter and puts the requested kind before the number, so a test sees
// which precision was asked for: kind 3 for counts, kind 4 for amounts and prices.
std::wstring KindAndNumber(int kind, double value) { return std::to_wstring(kind) + L":" + Number2String::Format(value, 2); }

// One row of the table below. Side 0 is supply and 1 is demand; part 1 is the band and 2 the
// totals.
struct TextsCase {
    const char* name;
    int side;
    int part;
    Values values;
    OSBorderSettings border;
    OrderSheetDlgContainer::Texts expected;
};

} // namespace

TEST(SummaryPanesTest, TextsOfEachPartAndSide)
{
    const OSBorderSettings around{0.25f, OSBorderSettings::kAroundPrice};
    const OSBorderSettings limits{0.25f, OSBorderSettings::kStaticLimits};
    // The values are, in order: total value, number of orders, market orders, priced orders in the
    // band, their value, and the limit price. For {1000, 4, 1, 2, 300, 51.5} the totals give 1000
    // / 4 = 250. The band counts 1 + 2 = 3 orders but averages 300 / 2 = 150. An average over no
    // orders is 0.
    const TextsCase cases[] = {
        {"sell totals", 0, 2, {1000.0, 4, 1, 2, 300.0, 51.5}, around, {L"Podaż", L"3:4.00", L"4:1000.00", L"4:250.00"}},
        {"buy totals", 1, 2, {90.0, 3, 0, 0, 0.0, 0.0}, around, {L"Popyt", L"3:3.00", L"4:90.00", L"4:30.00"}},
        {"empty side", 1, 2, {}, around, {L"Popyt", L"3:0.00", L"4:0.00", L"4:0.00"}},
        {"real around the price", 0, 1, {1000.0, 4, 1, 2, 300.0, 51.5}, around,
         {L"Podaż 25,00%", L"3:3.00", L"4:300.00", L"4:150.00"}},
        {"real up to the limit", 1, 1, {1000.0, 4, 1, 2, 300.0, 51.5}, limits,
         {L"Popyt do 4:51.50", L"3:3.00", L"4:300.00", L"4:150.00"}},
        // Market orders count in the number, never in the average.
        {"only market orders", 0, 1, {500.0, 2, 2, 0, 0.0, 10.0}, around,
         {L"Podaż 25,00%", L"3:2.00", L"4:0.00", L"4:0.00"}},
    };
    for (const TextsCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OrderSheetDlgContainer::MakeTexts(c.side, c.part, c.values, c.border, KindAndNumber), c.expected);
    }
}

class SummaryPaneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sheet.Create(L"", WS_VISIBLE, {0, 0, 600, 600}));
        // Counts (kind 3) are shown without decimals and amounts (kind 4) with two, which is why
        // the pane tests expect 4 but 1000,00.
        owner.settings.GetTableSettings().SetPrecisions(3, 1, {0, 0});
        owner.settings.GetTableSettings().SetPrecisions(4, 1, {2, 2});
        owner.settings.border = {0.25f, OSBorderSettings::kAroundPrice};
    }
    Wnd sheet;
    FakePaneOwner owner{sheet};
};

TEST_F(SummaryPaneFixture, AnUpdateFillsTheGroupOfItsPart)
{
    for (const int side : {0, 1}) {
        OrderSheetDlgContainer pane(side, &owner);
        ASSERT_TRUE(pane.CreateInParent(sheet));
        // A child counts as visible just when its parents are too, so the pane has to be shown
        // before the visibility checks at the end.
        pane.ShowWindow(SW_SHOWNORMAL);
        SummaryInfoDlg& summary = *pane.GetSummary();
        const Values values{1000.0, 4, 1, 2, 300.0, 51.5};
        // Both parts receive the same values, so differing texts can come from the part number
        // alone.
        pane.UpdateSummary(OrderSheetDlgContainer::kTotalsPart, values);
        pane.UpdateSummary(OrderSheetDlgContainer::kRealPart, values);

        // The totals face the chart: the sell summary's lower group, the buy summary's upper one.
        const bool totalsLower = side == 0;
        EXPECT_EQ(summary.GetGroup(totalsLower).GetWindowText(), side == 0 ? L"Podaż" : L"Popyt");
        EXPECT_EQ(summary.GetGroup(!totalsLower).GetWindowText(), side == 0 ? L"Podaż 25,00%" : L"Popyt 25,00%");
        // The controls of the upper and lower group have separate ids; picking them by side checks
        // that the totals landed in the group facing the chart.
        const auto& totals = totalsLower ? SummaryInfoDlg::kLowerValueIds : SummaryInfoDlg::kUpperValueIds;
        EXPECT_EQ(summary.GetStatic(totals[0]).GetWindowText(), L"4");
        EXPECT_EQ(summary.GetStatic(totals[1]).GetWindowText(), L"1000,00");
        EXPECT_EQ(summary.GetStatic(totals[2]).GetWindowText(), L"250,00");
        EXPECT_EQ(summary.GetStatic(totals[1]).GetFont().weight, Font::Bold);
        EXPECT_TRUE(summary.GetGroup(false).IsWindowVisible());
        EXPECT_TRUE(summary.GetGroup(true).IsWindowVisible());
    }
}

TEST_F(SummaryPaneFixture, TheHeightDecidesHowManyGroupsShow)
{
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        OrderSheetDlgContainer pane(side, &owner);
        ASSERT_TRUE(pane.CreateInParent(sheet));
        pane.ShowWindow(SW_SHOWNORMAL);
        // The height of the full summary is the unit for the limits below: under half of it
        // nothing is shown, from there one group, and with the full height both. It is read from
        // the pane, as it depends on the dialog's layout.
        const int d = pane.GetSummaryHeight();
        ASSERT_GT(d, 0);
        const int width = pane.GetClientRect().Width();

        pane.MoveWindow(0, 0, width, d / 2 - 1);
        EXPECT_FALSE(pane.GetHost().IsWindowVisible());

        const int oneGroup = d * 3 / 4;
        pane.MoveWindow(0, 0, width, oneGroup);
        EXPECT_TRUE(pane.GetHost().IsWindowVisible());
        EXPECT_EQ(pane.GetShownGroups(), 1);
        const CRect host = pane.GetHost().GetWindowRect();
        const CRect client = pane.GetWindowRect();
        // One group takes slightly more than half of the summary, cut down to whole pixels: a
        // height of 200 gives 102.
        EXPECT_EQ(host.Height(), static_cast<int>(d * 0.51));
        // Next to the chart: the sell pane's bottom edge, the buy pane's top edge.
        if (side == 0) {
            // Both rectangles come from GetWindowRect and so share screen coordinates; comparing
            // one with a client rectangle would fail.
            EXPECT_EQ(host.bottom, client.bottom);
        } else {
            EXPECT_EQ(host.top, client.top);
        }

        pane.MoveWindow(0, 0, width, d + 40);
        EXPECT_EQ(pane.GetShownGroups(), 2);
        // The 40 spare pixels must not stretch the host beyond the summary's own height.
        EXPECT_EQ(pane.GetHost().GetWindowRect().Height(), d);
    }
}

// The sheet window as the panes see it: it takes drops and hears clicks.
class DropSheet : public Wnd, public DragAndDropDataProcess {
public:
    // Takes ownership of the object, which is gone after the call, so its text is saved first. The
    // answer is false so that the caller can check that it is passed back and not replaced by a
    // default.
    bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint) override
    {
        dropped.push_back(object->GetText());
        return false;
    }
    std::vector<std::wstring> dropped;
    int activations = 0;

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        // Both parameters must be 1, so other activation messages aren't counted; each message
        // still goes on to the base class.
        if (message == 0x0086 && wParam == 1 && lParam == 1)   // WM_NCACTIVATE
            ++activations;
        return Wnd::WindowProc(message, wParam, lParam);
    }
};

TEST(SummaryPanesTest, DropsAndClicksOnThePanesReachTheSheet)
{
    DropSheet sheet;
    ASSERT_TRUE(sheet.Create(L"", WS_VISIBLE, {0, 0, 300, 600}));
    FakePaneOwner owner(sheet);
    OrderSheetDlgContainer pane(0, &owner);
    // The sheet window has to exist first, since both the pane and the chart are created as its
    // children.
    ASSERT_TRUE(pane.CreateInParent(sheet));
    OrdersSheetChartContainer chart;
    ASSERT_TRUE(chart.CreateInSheet(sheet));

    // The pane's summary and the chart are called through the same drop interface, so the loop
    // holds both to one behaviour.
    DragAndDropDataProcess* targets[] = {pane.GetSummary(), &chart};
    for (DragAndDropDataProcess* target : targets) {
        auto object = std::make_unique<DDBaseDataObject>();
        object->SetupAlertArg(L"Notowania", 1, L"KGHM", L"");
        // The sheet's answer comes back: it refused this one.
        EXPECT_FALSE(target->ProcessDroppedObject(std::move(object), {5, 5}));
    }
    EXPECT_EQ(sheet.dropped.size(), 2u);

    Msg press{pane.GetSummary()->GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0};
    // Called directly, as no message loop runs in the test. A left press on the summary and a
    // right press on the chart must each activate the sheet once, giving 2.
    pane.GetSummary()->PreTranslateMessage(press);
    Msg rightPress{chart.GetSafeHwnd(), WM_RBUTTONDOWN, 0, 0};
    chart.PreTranslateMessage(rightPress);
    EXPECT_EQ(sheet.activations, 2);
}

TEST(SummaryPanesTest, APaneNeedsItsOwner)
{
    // A null owner is refused in the constructor, before any window is created.
    EXPECT_THROW(OrderSheetDlgContainer(0, nullptr), std::invalid_argument);
}

TEST(SummaryPanesTest, BandPercentTexts)
{
    // Percent texts and the fractions they stand for, 12,5 becoming 0.125. Comma and dot both
    // separate decimals and outer spaces are ignored. An empty fraction means refused: signs,
    // exponents, a second separator, a lone separator and anything above 100.
    const struct {
        const wchar_t* text;
        std::optional<float> fraction;
    } cases[] = {
        {L"25", 0.25f},       {L"25.00", 0.25f}, {L"0", 0.0f},       {L"100", 1.0f},     {L"100.00", 1.0f},
        {L" 12,5 ", 0.125f},  {L"", {}},         {L"abc", {}},       {L"100.01", {}},    {L"101", {}},
        {L"-5", {}},          {L"1e2", {}},      {L"2.5.1", {}},     {L".", {}},         {L"99999999999999999999", {}},
    };
    for (const auto& c : cases) {
        // Narrowing character by character is enough for the trace, since all the texts are ASCII.
        SCOPED_TRACE(testing::Message() << std::string(c.text, c.text + std::wcslen(c.text)));
        const auto parsed = OrdersSheetSummarySettingsDlg::ParseBandPercent(c.text);
        // Fatal on purpose: both optionals are dereferenced below, so they must agree on having a
        // value.
        ASSERT_EQ(parsed.has_value(), c.fraction.has_value());
        if (parsed) {
            EXPECT_FLOAT_EQ(*parsed, *c.fraction);
        }
    }
}

TEST(SummaryPanesTest, TheBandIsSetWhollyOrNotAtAll)
{
    OSBorderSettings border{0.25f, OSBorderSettings::kStaticLimits};
    // NaN is listed because it compares false with everything: a check written as below 0 or above
    // 1 would let it through.
    for (const float bad : {-0.01f, 1.5f, std::nanf(""), INFINITY}) {
        // The rejected value comes with a different kind than the stored one, so storing the kind
        // before checking the value would show in the next line.
        EXPECT_THROW(border.Set(OSBorderSettings::kAroundPrice, bad), std::invalid_argument);
        EXPECT_EQ(border, (OSBorderSettings{0.25f, OSBorderSettings::kStaticLimits}));
    }
    // 1.0, a band of 100 percent, is the upper end of the range and still accepted.
    border.Set(OSBorderSettings::kAroundPrice, 1.0f);
    EXPECT_EQ(border, (OSBorderSettings{1.0f, OSBorderSettings::kAroundPrice}));
}

class BandPopupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.Create(L"", WS_VISIBLE, {0, 0, 400, 300}));
        // Set before UpdateWindowObjData, which is when the popup reads the sheet's band into its
        // controls.
        sheet.border = {0.25f, OSBorderSettings::kStaticLimits};
        ASSERT_TRUE(manager->CreateWindowObj(&parent));
        manager->UpdateWindowObjData();
        dlg = manager->GetDialog();
        ASSERT_NE(dlg, nullptr);
    }
    // SendMessage returns after the handler has run, so a test can check the outcome on the next
    // line.
    void Click(unsigned id) { dlg->SendMessage(WM_COMMAND, MakeWParam(id, BN_CLICKED), 0); }
    // The sent message alone doesn't move the radio buttons, so both are set by hand first,
    // exactly one of them on, and then the click is reported as the real button would.
    void Check(unsigned id)
    {
        dlg->GetStaticLimits().SetCheck(id == OrdersSheetSummarySettingsDlg::kStaticLimitsId);
        dlg->GetAroundPrice().SetCheck(id == OrdersSheetSummarySettingsDlg::kAroundPriceId);
        Click(id);
    }

    Wnd parent;
    BandSheet sheet;
    // The lambda below reads this member each time it is called, so a test can take the sheet away
    // after the popup has been created.
    IOrdersSheetWindow* last = &sheet;
    std::shared_ptr<OrdersSheetSummSettContainer> manager =
        std::make_shared<OrdersSheetSummSettContainer>([this] { return last; });
    RibbonControlPopupEx control{manager};
    OrdersSheetSummarySettingsDlg* dlg = nullptr;
};

TEST_F(BandPopupFixture, OpensOnTheSheetsBand)
{
    EXPECT_EQ(dlg->GetStaticLimits().GetCheck(), 1);
    EXPECT_EQ(dlg->GetAroundPrice().GetCheck(), 0);
    // The stored fraction 0.25 appears as a percentage with two decimals. It is shown for static
    // limits as well, but the edit is disabled there.
    EXPECT_EQ(dlg->GetEdit().GetWindowText(), L"25,00");
    EXPECT_FALSE(dlg->GetEdit().IsWindowEnabled());

    // Switching refreshes the edit from the stored band: what was typed goes.
    dlg->GetEdit().SetWindowText(L"40");
    Check(OrdersSheetSummarySettingsDlg::kAroundPriceId);
    EXPECT_EQ(dlg->GetEdit().GetWindowText(), L"25,00");
    EXPECT_TRUE(dlg->GetEdit().IsWindowEnabled());
}

TEST_F(BandPopupFixture, OkSetsTheBandShownOrTyped)
{
    // The text the popup wrote itself reads back.
    Click(OrdersSheetSummarySettingsDlg::kOkId);
    EXPECT_EQ(sheet.border, (OSBorderSettings{0.25f, OSBorderSettings::kStaticLimits}));

    Check(OrdersSheetSummarySettingsDlg::kAroundPriceId);
    dlg->GetEdit().SetWindowText(L"40");
    Click(OrdersSheetSummarySettingsDlg::kOkId);
    EXPECT_EQ(sheet.border, (OSBorderSettings{0.4f, OSBorderSettings::kAroundPrice}));
    // One call for each OK: the dialog still answers after the first one, which the second half of
    // the test depends on.
    EXPECT_EQ(sheet.calls, 2);
}

TEST_F(BandPopupFixture, AWrongValueKeepsThePopupAndTheBand)
{
    Check(OrdersSheetSummarySettingsDlg::kAroundPriceId);
    // Empty, above 100 and not a number: each must leave the error in the label and the sheet
    // uncalled.
    for (const wchar_t* text : {L"", L"250", L"x"}) {
        dlg->GetEdit().SetWindowText(text);
        Click(OrdersSheetSummarySettingsDlg::kOkId);
        EXPECT_EQ(dlg->GetLabel().GetWindowText(), OrdersSheetSummarySettingsDlg::kBadValue);
    }
    EXPECT_EQ(sheet.calls, 0);
    EXPECT_EQ(sheet.border, (OSBorderSettings{0.25f, OSBorderSettings::kStaticLimits}));
    // Refreshing the popup puts the normal caption back, so an old error doesn't greet the next
    // opening.
    manager->UpdateWindowObjData();
    EXPECT_EQ(dlg->GetLabel().GetWindowText(), OrdersSheetSummarySettingsDlg::kCaption);
}

TEST_F(BandPopupFixture, WithoutASheetOkOnlyCloses)
{
    last = nullptr;
    // The text is valid, so the missing call can be due to nothing but the missing sheet.
    dlg->GetEdit().SetWindowText(L"30");
    Click(OrdersSheetSummarySettingsDlg::kOkId);
    EXPECT_EQ(sheet.calls, 0);
}

TEST_F(BandPopupFixture, AFailingSheetDoesNotBreakTheClick)
{
    sheet.fail = true;
    // The sheet throws out of SetRealBorder, and the click handler has to keep that exception from
    // leaving the message call. The count of 1 shows the sheet was really reached.
    EXPECT_NO_THROW(Click(OrdersSheetSummarySettingsDlg::kOkId));
    EXPECT_EQ(sheet.calls, 1);
}

TEST(SummaryPanesTest, TheRibbonsPopupWorksOnTheModulesLastSheet)
{
    Wnd parent;
    ASSERT_TRUE(parent.Create(L"", WS_VISIBLE, {0, 0, 400, 300}));
    // Built without a sheet getter, so it falls back on the last window known to the
    // OrdersSheetManager module.
    auto manager = std::make_shared<OrdersSheetSummSettContainer>();
    RibbonControlPopupEx control{manager};
    ASSERT_TRUE(manager->CreateWindowObj(&parent));
    BandSheet sheet;
    sheet.border = {0.5f, OSBorderSettings::kAroundPrice};
    {
        // The inner scope ends the module's life before the second half of the test, while the
        // sheet itself lives on.
        OrdersSheetManager module;
        module.SetLastWindow(&sheet);
        manager->UpdateWindowObjData();
        EXPECT_EQ(manager->GetDialog()->GetEdit().GetWindowText(), L"50,00");
    }
    // Without the module there is no sheet to work on.
    manager->GetDialog()->GetEdit().SetWindowText(L"10");
    // The sheet still exists and 10 is a valid percentage, so a popup that had kept the sheet's
    // pointer from the earlier update would raise the count to 1.
    manager->GetDialog()->SendMessage(WM_COMMAND, MakeWParam(OrdersSheetSummarySettingsDlg::kOkId, BN_CLICKED), 0);
    EXPECT_EQ(sheet.calls, 0);
}
