/*
 * Checks the grid of defined alerts, the alert history, and the texts that rows and mails show.
 * The grid cases fill a real module with alerts and history rows, then read the lines back through
 * a fake table view or a real table control. Lines can be read only once a view is attached, and
 * the history cases let go of their local view with ResetGridViewRef before it is destroyed. The
 * formatting and highlight cases call their functions directly with border values.
 */
#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/AlertTexts.h"
#include "alerts/BLAlertsListRow.h"
#include "alerts/BLGeneratedAlertDescription.h"
#include "alerts/GeneratedAlertsGridHandler.h"
#include "alerts/RowHighlight.h"
#include "platform/controls/TableCtrl.h"
#include "platform/ui/FixedPitchGraphics.h"

#include <map>

namespace {

class AlertGridsTest : public AlertsTest {
protected:
    void SetUp() override
    {
        AlertsTest::SetUp();
        MakeModule();
    }
    // The id is read from the same object after StoreAlert, so a test can compare it with what the
    // grid reports for a row.
    int StoreAlert(const std::wstring& name)
    {
        auto alert = std::make_shared<BLAlert>();
        alert->GetProps().Name = name;
        module->StoreAlert(alert);
        return alert->GetId();
    }
};

BLGeneratedAlertDescription::SharedText Text(const wchar_t* text)
{
    return std::make_shared<const std::wstring>(text);
}

// The history row of a cloud alert event.
class CloudEventRow : public BLGeneratedAlertDescription {
public:
    // The id goes where a local row keeps its alert id, so a cloud event can carry the number of a
    // local alert. Only IsCloudEvent then tells the two apart.
    explicit CloudEventRow(int id) : BLGeneratedAlertDescription(Text(L""), 2, Text(L"chmura"), NDateTime(), 1, id, 0) {}
    bool IsCloudEvent() const override { return true; }
};

TEST_F(AlertGridsTest, DefinedGridRowsAndTheirLookups)
{
    BLAlertsListGrid& grid = module->GetAlertsListGrid();
    const int id = StoreAlert(L"Wspólna");
    EXPECT_EQ(grid.RowSourceAlertId(0), -1);   // no view yet, even with rows
    module->ShowAlertsManager(true);
    FakeTableView& view = windows->manager->listView;
    EXPECT_EQ(view.columns, (std::vector<std::wstring>{L"Nazwa", L"Walor"}));
    EXPECT_EQ(grid.RowSourceAlertId(0), id);
    // One past the last row and below zero both give -1, the same answer as having no view.
    EXPECT_EQ(grid.RowSourceAlertId(1), -1);
    EXPECT_EQ(grid.RowSourceAlertId(-1), -1);

    grid.RefreshCloudAlerts({std::make_shared<FakeCloudRow>(40, L"Wspólna")});
    EXPECT_EQ(grid.GetRowIdxForAlert(IAlertListRow::kCloud, L"Wspólna"), 1);
    EXPECT_EQ(grid.GetRowIdxForAlert(IAlertListRow::kLocal, L"Wspólna"), 0);
    EXPECT_EQ(grid.GetRowIdxForAlert(IAlertListRow::kCloud, L"wspólna"), -1);
    EXPECT_EQ(grid.GetRowIdxForAlert(40), -1);   // only local rows by id
    EXPECT_EQ(view.GetItemCount(), 2);

    // Refreshing the cloud rows keeps the selection on the same row, in
    // the window's handler as well as in the table.
    StoreAlert(L"Druga");
    windows->manager->selectedRow = view.selected = 1;   // the cloud row
    grid.RefreshCloudAlerts({std::make_shared<FakeCloudRow>(41, L"Inna"),
                             std::make_shared<FakeCloudRow>(40, L"Wspólna")});
    EXPECT_EQ(view.GetItemCount(), 4);
    EXPECT_EQ(view.selected, 3);
    EXPECT_EQ(windows->manager->selectedRow, 3);
}

TEST_F(AlertGridsTest, LocalRowShowsTheAlertAndItsInstrument)
{
    // Seventeen letters, one more than the shortened form keeps. The cell must still show them
    // all, as the cut applies only to instruments that are no longer listed.
    const auto listed = Arg(1, L"ABCDEFGHIJKLMNOPQ");
    auto alert = std::make_shared<BLAlert>();
    alert->GetProps().Name = L"Z nazwą";
    alert->SetAssociatedArg(listed);
    module->StoreAlert(alert);
    BLAlertsListRow row(module.get(), alert->GetId());
    row.Refresh();
    EXPECT_EQ(row.GetCellText(0), L"Z nazwą");
    EXPECT_EQ(row.GetCellText(1), L"ABCDEFGHIJKLMNOPQ");
    EXPECT_TRUE(row.IsEditable());
    EXPECT_TRUE(row.IsActive());
    EXPECT_EQ(row.GetCellText(2), L"");
    // No alert has this id. Refresh has to cope with that, and the row then reads as inactive and
    // not editable.
    BLAlertsListRow missing(module.get(), 99);
    missing.Refresh();
    EXPECT_FALSE(missing.IsActive());
    EXPECT_FALSE(missing.IsEditable());
}

TEST_F(AlertGridsTest, RemovingAnAlertsHistoryKeepsTheOtherLinesInOrder)
{
    BLAlertsHistory& history = module->GetAlertsHistory();
    FakeTableView view;
    history.SetAndInitGridView(&view);
    for (int id : {1, 2, 1, 3, 1})
        history.AddRow(id, 2, NDateTime(2024, 3, 1, 9), 0, id);
    history.RefreshCloudAlertsEvents({std::make_shared<CloudEventRow>(1)});
    ASSERT_EQ(view.GetItemCount(), 6);
    history.RemoveAlertRows(1, false);
    ASSERT_EQ(history.GetRowCount(), 3u);
    std::vector<int> shown;
    for (int line = 0; line < view.GetItemCount(); ++line)
        shown.push_back(view.RowAt<IGeneratedAlertListRow>(line)->GetAlertId());
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 2}));   // the cloud event 1 stays
    EXPECT_TRUE(view.RowAt<IGeneratedAlertListRow>(0)->IsCloudEvent());

    history.ResetGridViewRef();
    // Of the three rows left only the cloud event goes, and the local rows 3 and 2 stay.
    history.ClearCloudAlertsEvents();   // also without a view
    EXPECT_EQ(history.GetRowCount(), 2u);
}

// The same history on the real table control: its columns and lines.
TEST_F(AlertGridsTest, TheHistoryFillsARealTableControl)
{
    BLAlertsHistory& history = module->GetAlertsHistory();
    TableCtrl table;
    ASSERT_TRUE(table.Wnd::Create(L"", 0, {0, 0, 400, 200}));
    for (int id : {1, 2, 3})
        history.AddRow(id, 2, NDateTime(2024, 3, 1, 9), 0, id);
    // The rows were added before any table was attached, so attaching has to create the columns
    // and also fill in the lines that are already due.
    history.SetAndInitGridView(&table);
    EXPECT_GT(table.GetColumnCount(), 0);
    ASSERT_EQ(table.GetItemCount(), 3);
    history.RemoveAlertRows(2, false);
    ASSERT_EQ(table.GetItemCount(), 2);
    // The control carries each row as a plain number in its item data. The cast back must name the
    // interface type that the history stored, because a pointer to another base could have a
    // different address.
    for (int line = 0; line < table.GetItemCount(); ++line)
        EXPECT_NE(reinterpret_cast<const IGeneratedAlertListRow*>(table.GetItemData(line))->GetAlertId(), 2);
    history.ResetGridViewRef();
}

// Where each text of a row went.
class TextPlaces : public FixedPitchGraphics {
public:
    int DrawText(const std::wstring& text, CRect& rect, unsigned format) override
    {
        // The rectangle is copied before the base call, since that call gets it by reference and
        // may change it. A text drawn twice keeps only its last place.
        places[text] = rect;
        return FixedPitchGraphics::DrawText(text, rect, format);
    }
    std::map<std::wstring, CRect> places;
};

TEST_F(AlertGridsTest, EveryHistoryTextStaysUnderItsHeaderInARowWiderThanTheColumns)
{
    BLAlertsHistory& history = module->GetAlertsHistory();
    TableCtrl table;
    ASSERT_TRUE(table.Wnd::Create(L"", 0, {0, 0, 900, 200}));
    history.SetAndInitGridView(&table);
    history.RefreshCloudAlertsEvents({std::make_shared<CloudEventRow>(7)});
    ASSERT_EQ(table.GetItemCount(), 1);
    FakeGridOwner owner;
    owner.activeTab = 1;
    GeneratedAlertsGridHandler handler(owner, history);
    handler.SetTable(&table);
    const int columnsRight = table.GetTotalColumnsWidth();
    // The row drawn below is 900 wide. If the columns filled it, a text aligned to the row's edge
    // and one aligned to its column would end in the same place and the check would prove nothing.
    ASSERT_LT(columnsRight, 900);

    TextPlaces dc;
    handler.DrawRow(dc, 0, {0, 0, 900, 20});
    const auto row = reinterpret_cast<const IGeneratedAlertListRow*>(table.GetItemData(0));
    const auto time = dc.places.find(row->GetCellText(3));
    ASSERT_NE(time, dc.places.end());
    // The time is in column 3, the last one, so its rectangle must lie between the right edge of
    // all columns less that column's width and the right edge itself.
    EXPECT_LE(time->second.right, columnsRight) << "the time stands under \"Czas\"";
    EXPECT_GE(time->second.left, columnsRight - table.GetColumnWidth(3));
    history.ResetGridViewRef();
}

TEST_F(AlertGridsTest, HistoryRowTexts)
{
    const BLGeneratedAlertDescription row(Text(L"KGHM"), 2, Text(L"Miedź"), NDateTime(2024, 3, 1, 9, 5, 7), 1, 4, -100.0);
    EXPECT_EQ(row.GetCellText(0), L"Miedź");
    EXPECT_EQ(row.GetCellText(1), L"KGHM");
    EXPECT_EQ(row.GetCellText(2), L"PKC");
    EXPECT_EQ(row.GetCellText(3), L"09:05:07");
    // The value -100 reads as the marker PKC in the cell text and as a number with the row's two
    // decimals in the display text. Asking for one must not alter the other.
    EXPECT_EQ(row.GetDisplayText(2), L"-100,00");
    EXPECT_EQ(row.GetCellText(2), L"PKC");   // the marker stays
    EXPECT_EQ(row.GetCellAlignment(3), 2);
    EXPECT_EQ(row.GetCellAlignment(1), 0);
    EXPECT_TRUE(row.HasIcon(0));
    EXPECT_FALSE(row.HasIcon(1));
}

TEST(RowHighlight, EndsFiveSecondsAfterTheFirstPaintAcrossTheTickWrap)
{
    RowHighlight highlight;
    // This tick lies 4096 before the 32-bit counter wraps, so start + 5000 is 904 and start + 5001
    // is 905. Comparing the ticks directly would fail here, while the unsigned difference still
    // gives the elapsed time. The first call sets the start, and exactly 5000 is not over yet.
    const std::uint32_t start = 0xFFFFF000u;
    EXPECT_FALSE(highlight.IsOver(start));
    EXPECT_FALSE(highlight.IsOver(start + 5000));
    EXPECT_TRUE(highlight.IsOver(start + 5001));
}

TEST(AlertTexts, ValuesNamesAndOperators)
{
    EXPECT_EQ(FormatAlertValue(2, -100.0), L"PKC");
    EXPECT_EQ(FormatAlertValue(2, -20.0), L"PCR");
    // Only the exact values become markers: a millionth below -20 is printed as a number.
    EXPECT_EQ(FormatAlertValue(6, -20.000001), L"-20,000001");
    EXPECT_EQ(FormatArgumentNameText(L"ABCDEFGHIJKLMNOP", true), L"ABCDEFGHIJKLMNOP");
    // Sixteen letters are the most that an unlisted name keeps. It stays whole at 16, and at 17 it
    // is cut to 16 and followed by dots.
    EXPECT_EQ(FormatArgumentNameText(L"ABCDEFGHIJKLMNOP", false),
              L"ABCDEFGHIJKLMNOP  (Instrument nie jest już notowany na giełdzie)");
    EXPECT_EQ(FormatArgumentNameText(L"ABCDEFGHIJKLMNOPQ", false),
              L"ABCDEFGHIJKLMNOP...  (Instrument nie jest już notowany na giełdzie)");
    EXPECT_EQ(GetCompareOperatorText(5), L"<>");
    // Operators run from 0 to 5, and a number beyond them gives an empty text.
    EXPECT_EQ(GetCompareOperatorText(6), L"");
    EXPECT_EQ(FormatDateText(NDateTime(2024, 3, 1)), L"2024-03-01");
    EXPECT_EQ(FormatTimeText(NDateTime(2024, 3, 1)), L"00:00:00");
    // One second before the start of 1970, where a time counted from that date is negative. The
    // clock must still read 23:59:59.
    EXPECT_EQ(FormatTimeText(NDateTime(1969, 12, 31, 23, 59, 59)), L"23:59:59");
    EXPECT_EQ(FormatNumberG(40.25), L"40.25");
    // Six significant digits with a decimal point, whatever the size: 1234567 is rounded to
    // 1.23457e+06.
    EXPECT_EQ(FormatNumberG(1e-7), L"1e-07");
    EXPECT_EQ(FormatNumberG(1234567), L"1.23457e+06");
}

TEST_F(AlertGridsTest, MailTextsReadSellForAnySideButBuy)
{
    BLAlert alert;
    alert.GetProps().Name = L"X";
    alert.SetAssociatedArg(Arg(1));
    // Side 2 here and side 0 in the body below both read as a sale, as only side 1 is a purchase.
    // The body also prints -100 as a plain number, not as the marker PKC.
    EXPECT_EQ(FormatAlertMailSubject(2, alert, 2, 1.5), L"X(sprzedaż): KGHM Kurs = 1,50");
    EXPECT_EQ(FormatAlertMailBody(NDateTime(2024, 3, 1, 8, 0, 1), 0, alert, 0, -100.0),
              L"Wygenerowano alert sprzedaż\nAlert: X\nInstrument: KGHM\nKurs: -100\n"
              L"Czas wygenerowania: 2024-03-01  08:00:01\nWygenerowano w programie Valmoro4");
}

} // namespace
