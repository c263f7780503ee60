/*
 * Drives whole table windows through the consumer and checks what the user, the alerts module and
 * linked windows would get. Values pushed into the provider reach the rows when ApplyLiveChanges
 * runs, so tests call it between a push and a check. Commands given to the consumer act on its
 * current table, which is the one opened last unless a test changes that. Rows are then read back
 * as tickers in display order, and sorting, hiding and dropping are judged by that list. Later
 * tests cover links from a table to other windows, and the styles that lie under a table's own
 * values.
 */
#include "platform/modules/table/tests/TableTestSupport.h"

#include "platform/core/AlertExprArgValue.h"
#include "platform/core/DDDataSeriesAsset.h"
#include "platform/core/DataForConnectedWindow.h"
#include "platform/core/DragDropManager.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/OPath.h"
#include "platform/util/WarsawClock.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using ::testing::_;
using ::testing::Truly;

namespace {

// Reads the lines from top to bottom: a line's item data is an instrument id, which the model
// turns into an asset. Hidden instruments are therefore absent, and a sort shows as a changed
// order. The result of Find is used directly, so each line's id must be known to the model.
std::vector<std::wstring> Rows(TableWnd& table)
{
    std::vector<std::wstring> tickers;
    for (int line = 0; line < table.GetTable().GetItemCount(); ++line)
        tickers.push_back(table.GetModel().Find(static_cast<unsigned>(table.GetTable().GetItemData(line)))->asset.GetShortName());
    return tickers;
}

using TableWndTest = TableFixture;

TEST_F(TableWndTest, LiveValuesReachTheCellsAndTheRegisteredAlertArguments)
{
    TableWnd& table = OpenTable();
    ASSERT_EQ(Rows(table), (std::vector<std::wstring>{L"AAA", L"BBB", L"CCC"}));
    const AlertExprArgDesc price = m_consumer.DescribeArgument(AssetOf(1), dsiPrice);
    ASSERT_TRUE(m_consumer.RegisterArgument(price));

    // One value of a registered argument goes as one value, nothing else is
    // sent; it is stamped in Warsaw time, as every window shows time.
    EXPECT_CALL(m_alerts, OnUpdateArgValue(price, Truly([](const AlertExprArgValue& value) {
                                               // The clock is read when the call arrives, so the
                                               // five seconds only have to cover the time between
                                               // stamping and matching.
                                               const std::int64_t warsaw = WarsawClock::NowMilliseconds();
                                               return value.GetValue() == 48.5 && value.GetPrecision() == 2 &&
                                                      std::llabs(value.GetTime().GetMilliseconds() - warsaw) < 5000;
                                           })));
    EXPECT_CALL(m_alerts, OnUpdateArgListValues(_)).Times(0);
    m_provider.Push(AssetOf(1), dsiPrice, 48.5);
    // AAA's price is not registered. Since an expectation exists for this method, a call with
    // another argument would fail the test as unexpected.
    m_provider.Push(AssetOf(0), dsiPrice, 10.0);
    table.ApplyLiveChanges();
    // The first number is the instrument id, so 2 is BBB, the asset pushed as AssetOf(1).
    EXPECT_EQ(table.GetModel().GetText(2, dsiPrice, 0, table.GetSettings()), L"48,50");

    m_consumer.UnregisterArgument(price);
    // The mock tries its newest expectation first, so from here on a value sent for any argument
    // fails the test.
    EXPECT_CALL(m_alerts, OnUpdateArgValue(_, _)).Times(0);
    m_provider.Push(AssetOf(1), dsiPrice, 49.0);
    table.ApplyLiveChanges();
    table.DestroyWindow();
    EXPECT_TRUE(m_provider.receivers.empty()) << "a closed table stops its feed";
}

// The argument is written out before the table closes and read back after it reopens, so it can
// only work if it refers to the instrument and series and not to the window.
TEST_F(TableWndTest, AnArgumentTakenFromACellStillWorksAfterTheTableIsSavedAndReopened)
{
    const std::filesystem::path folder = UniqueTestFolder("table");
    std::filesystem::create_directories(folder);
    const std::wstring file = OPath::FromFsPath(folder / "Tabela 1.v4t");
    TableWnd& table = OpenTable();
    table.SelectInstrument(3);
    table.SetCurrentColumn(2); // "Kurs"
    const auto dragged = table.MakeDragObject();
    ASSERT_TRUE(dragged);
    // The alerts keep the description in their own files.
    Settings stored;
    dragged->GetAlertArgDescription().Serialize(stored);
    ASSERT_TRUE(m_consumer.SaveWindowToFile(&table, file, 0, false));
    // The reference table is dead after this call; the reopened window is reached through
    // GetTables below.
    table.DestroyWindow();
    ASSERT_TRUE(m_consumer.GetTables().empty());

    ASSERT_TRUE(m_consumer.OpenWindowFromFile(&m_panel, file, 0));
    ASSERT_EQ(m_consumer.GetTables().size(), 1u);
    AlertExprArgDesc read;
    std::vector<Asset> sorted = m_provider.m_assets;
    // The instrument is looked up again among the provider's assets, and has to come out as CCC.
    ASSERT_TRUE(read.Unserialize(stored, Asset(), sorted));
    EXPECT_EQ(read.GetAsset().GetShortName(), L"CCC");
    ASSERT_TRUE(m_consumer.RegisterArgument(read));
    EXPECT_CALL(m_alerts, OnUpdateArgValue(read, _));
    m_provider.Push(AssetOf(2), dsiPrice, 7.25);
    m_consumer.GetTables().front()->ApplyLiveChanges();
    std::filesystem::remove_all(folder);
}

// The arguments' source id follows the current provider; each change is
// told to the alerts module once, and one provider keeps one id.
TEST_F(TableWndTest, ArgumentSourceIdFollowsTheCurrentProviderAndItsChangesAreTold)
{
    // The id depends on the provider's name alone, so it can be asked for without a consumer or a
    // current provider.
    const unsigned first = TableConsumer::ArgumentSourceIdOf(L"Testowy");
    const unsigned second = TableConsumer::ArgumentSourceIdOf(L"Ortelan OnLine");
    EXPECT_NE(first, TableConsumer::kNoProviderSourceId);
    EXPECT_NE(first, second);
    EXPECT_EQ(TableConsumer::ArgumentSourceIdOf(L"TESTOWY"), first) << "names compare without case";
    EXPECT_EQ(TableConsumer::ArgumentSourceIdOf(L""), TableConsumer::kNoProviderSourceId);

    ::testing::InSequence order;
    EXPECT_CALL(m_alerts, OnUpdateArgRequestId(TableConsumer::kNoProviderSourceId, first));
    EXPECT_CALL(m_alerts, OnUpdateArgRequestId(first, second));
    m_consumer.OnCurrentProviderChanged(L"Testowy");
    // Naming the same provider again must stay silent: a call with first and first would match
    // neither expectation and fail.
    m_consumer.OnCurrentProviderChanged(L"Testowy");
    EXPECT_EQ(m_consumer.DescribeArgument(AssetOf(0), dsiPrice).GetBaseArgumentSourceID(), first);
    m_consumer.OnCurrentProviderChanged(L"Ortelan OnLine");
    // A description takes the source id current at the time it is made, so this one differs from
    // the one made before the switch.
    const AlertExprArgDesc moved = m_consumer.DescribeArgument(AssetOf(0), dsiPrice);
    EXPECT_EQ(moved.GetBaseArgumentSourceID(), second);
    EXPECT_TRUE(m_consumer.RegisterArgument(moved));
}

// A border drag not yet let go is kept when the table is asked to finish
// its column edit; the drag ends there.
TEST_F(TableWndTest, AColumnBorderStillBeingDraggedIsKeptByTheColumnsEditRefresh)
{
    TableWnd& table = OpenTable();
    TableCtrl& control = table.GetTable();
    // The first column starts at the left edge, so its width is also the x of its right border,
    // where the press must land.
    const int border = control.GetColumnWidth(0);
    control.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(border, 10));
    control.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(border + 30, 10));
    // A reference, not a copy: the last check reads the same column after the refresh has written
    // the new width into it.
    const auto& column = table.GetSettings().columns[static_cast<std::size_t>(control.GetColumnId(0))];
    ASSERT_NE(column.width, border + 30) << "the settings wait for the button's release";
    m_consumer.RefreshCurrentTableAfterColumnsEdit();
    EXPECT_EQ(column.width, border + 30);
    // Ending the drag must also give the mouse back, or later mouse input would still go to the
    // control.
    EXPECT_NE(Wnd::GetCapture(), &control);
}

TEST_F(TableWndTest, ArgumentsOfOtherSourcesOrWithoutASeriesAreRefused)
{
    AlertExprArgDesc other(L"SessionStatistics", 1, L"a", L"b");
    // The module name is right but the rest does not name a series, so registering it fails, just
    // as an argument of another module is not supported.
    AlertExprArgDesc notSeries(TableConsumer::kModuleName, 1, L"a", L"b");
    EXPECT_FALSE(m_consumer.IsArgumentSupported(other));
    EXPECT_FALSE(m_consumer.RegisterArgument(notSeries));
    EXPECT_FALSE(m_consumer.DescribeArgument(AssetOf(0), TableFieldType::kName).IsValid()) << "a name is no value";
}

// Follows one table through a chain of commands, so each step starts from the order and the counts
// the step before left behind.
TEST_F(TableWndTest, InstrumentsMoveHideAndTakeOfferLines)
{
    TableWnd& table = OpenTable();
    table.SelectInstrument(3);
    m_consumer.MoveInstrumentToBegin();
    EXPECT_EQ(Rows(table), (std::vector<std::wstring>{L"CCC", L"AAA", L"BBB"}));
    EXPECT_TRUE(m_consumer.IsCurrentInstrumentPinned());
    // This takes the pin away but does not move the row back: CCC is still first in the next list.
    m_consumer.ResetPositions(0);
    EXPECT_FALSE(m_consumer.HasPinnedInstruments());

    // Instruments are named by id, not by line: 1 is AAA, though it stands on the second line by
    // now.
    m_consumer.ShowInstrument(1, false);
    EXPECT_EQ(Rows(table), (std::vector<std::wstring>{L"CCC", L"BBB"}));
    EXPECT_EQ(m_consumer.GetHiddenInstruments(), (std::vector<std::pair<unsigned, std::wstring>>{{1, L"AAA"}}));
    m_consumer.ShowInstrument(1, true);
    EXPECT_FALSE(m_consumer.HasHiddenInstruments());

    // Instrument 0 stands for all of them. Read back, it gives the count they share, or 0 when
    // they differ, as after the change to instrument 3 below.
    m_consumer.SetOfferLines(0, 4);
    EXPECT_EQ(m_consumer.GetOfferLines(0), 4);
    m_consumer.SetOfferLines(3, 2);
    EXPECT_EQ(m_consumer.GetOfferLines(3), 2);
    EXPECT_EQ(m_consumer.GetOfferLines(0), 0) << "the instruments no longer agree";
    EXPECT_EQ(table.GetTable().GetItemHeight(0), 2 * table.GetHandler().LineHeight());
}

// BBB gets no price. Ascending gives CCC 10, AAA 30, BBB; descending swaps only the two priced
// rows, so it is not the ascending list reversed.
TEST_F(TableWndTest, SortingByAFieldKeepsRowsWithoutAValueLast)
{
    TableWnd& table = OpenTable();
    m_provider.Push(AssetOf(0), dsiPrice, 30.0);
    m_provider.Push(AssetOf(2), dsiPrice, 10.0);
    table.ApplyLiveChanges();
    table.SortBy(dsiPrice, true);
    EXPECT_EQ(Rows(table), (std::vector<std::wstring>{L"CCC", L"AAA", L"BBB"}));
    table.SortBy(dsiPrice, false);
    EXPECT_EQ(Rows(table), (std::vector<std::wstring>{L"AAA", L"CCC", L"BBB"}));
    ASSERT_TRUE(m_consumer.GetSortableTableField());
    EXPECT_EQ(m_consumer.GetSortableTableField()->GetField(), dsiPrice);
}

// Header clicks sort as the table's own sort does, rows without a value
// last both ways, and the ticks that follow keep that order.
TEST_F(TableWndTest, HeaderClicksKeepRowsWithoutAValueLastAndTicksKeepTheOrder)
{
    TableWnd& table = OpenTable();
    m_provider.Push(AssetOf(0), dsiPrice, 30.0);
    m_provider.Push(AssetOf(2), dsiPrice, 10.0);
    table.ApplyLiveChanges();
    const auto& columns = table.GetSettings().columns;
    const auto price = std::ranges::find(columns, dsiPrice, &TableSettings::Column::field);
    ASSERT_NE(price, columns.end());
    // The control sorts by column position and the settings by field, so the price field is first
    // turned into its index.
    const int column = static_cast<int>(price - columns.begin());
    table.GetSettings().autoSort = true;
    table.GetTable().SortBy(column, true);
    EXPECT_EQ(Rows(table), (std::vector<std::wstring>{L"CCC", L"AAA", L"BBB"}));
    table.GetTable().SortBy(column, false);
    EXPECT_EQ(Rows(table), (std::vector<std::wstring>{L"AAA", L"CCC", L"BBB"}));
    // The click went to the control, so this shows that the direction also reached the table's
    // settings.
    EXPECT_FALSE(table.GetSettings().sortAscending);
    // 31 against 10 leaves the descending order as it was; a resort on this tick must still keep
    // BBB, which has no price, at the end.
    m_provider.Push(AssetOf(0), dsiPrice, 31.0);
    table.ApplyLiveChanges();
    EXPECT_EQ(Rows(table), (std::vector<std::wstring>{L"AAA", L"CCC", L"BBB"}));
}

TEST_F(TableWndTest, WithAutosortASortedTableStaysSortedAsTicksArrive)
{
    TableWnd& table = OpenTable();
    m_provider.Push(AssetOf(0), dsiPrice, 30.0);
    m_provider.Push(AssetOf(1), dsiPrice, 20.0);
    m_provider.Push(AssetOf(2), dsiPrice, 10.0);
    table.ApplyLiveChanges();
    table.SortBy(dsiPrice, true);
    // Autosort is turned on after the sort, so the first order comes from SortBy and the following
    // ones from ApplyLiveChanges.
    table.GetSettings().autoSort = true;
    ASSERT_EQ(Rows(table), (std::vector<std::wstring>{L"CCC", L"BBB", L"AAA"}));
    // AAA falls from 30 to 5, below CCC at 10 and BBB at 20, and so moves from last to first.
    m_provider.Push(AssetOf(0), dsiPrice, 5.0);
    table.ApplyLiveChanges();
    EXPECT_EQ(Rows(table), (std::vector<std::wstring>{L"AAA", L"CCC", L"BBB"}));
    // Two values wait for one ApplyLiveChanges: BBB at 1, AAA at 5 and CCC at 50 must be put in
    // order together.
    m_provider.Push(AssetOf(2), dsiPrice, 50.0);
    m_provider.Push(AssetOf(1), dsiPrice, 1.0);
    table.ApplyLiveChanges();
    EXPECT_EQ(Rows(table), (std::vector<std::wstring>{L"BBB", L"AAA", L"CCC"}));
}

// A table opened with a sort but without "Autosortowanie" (a restored
// desktop) sorts once its rows have their values, under the sort arrow,
// and keeps that order as the ticks follow.
TEST_F(TableWndTest, ASortWithoutAutosortIsDoneOnceTheRowsHaveTheirValues)
{
    TableSettings settings;
    settings.columns = TableSettings::DefaultColumns();
    for (const wchar_t* ticker : {L"AAA", L"BBB", L"CCC"})
        settings.AddInstrument(L"Testowy", ticker);
    // Only the field is set; the direction stays at its default, which the check further down
    // shows to be ascending.
    settings.sortField = dsiPrice;
    TableWnd* table = m_consumer.OpenTable(m_panel, settings, {});
    ASSERT_NE(table, nullptr);
    const auto& columns = table->GetSettings().columns;
    const auto price = std::ranges::find(columns, dsiPrice, &TableSettings::Column::field);
    ASSERT_NE(price, columns.end());
    // The arrow stands on the price column before any value has come.
    EXPECT_EQ(table->GetTable().GetSortColumnId(), static_cast<int>(price - columns.begin()));

    m_provider.Push(AssetOf(0), dsiPrice, 30.0);
    m_provider.Push(AssetOf(1), dsiPrice, 20.0);
    table->ApplyLiveChanges();
    // CCC's value is the last one missing. With 10, 20 and 30 present the order becomes CCC, BBB,
    // AAA.
    m_provider.Push(AssetOf(2), dsiPrice, 10.0);
    table->ApplyLiveChanges();
    EXPECT_EQ(Rows(*table), (std::vector<std::wstring>{L"CCC", L"BBB", L"AAA"}));
    EXPECT_TRUE(table->GetTable().IsSortAscending());

    // At 5 AAA would come first if the table were sorted again, so its place at the end shows that
    // the one sort is over.
    m_provider.Push(AssetOf(0), dsiPrice, 5.0);
    table->ApplyLiveChanges();
    EXPECT_EQ(Rows(*table), (std::vector<std::wstring>{L"CCC", L"BBB", L"AAA"})) << "sorted once, not kept sorted";
}

TEST_F(TableWndTest, ColumnsAreAddedHiddenMovedButTheNameStays)
{
    TableWnd& table = OpenTable();
    const std::size_t columns = table.GetSettings().columns.size();
    // Column 0 holds the instrument's name, which can be neither removed nor moved further left.
    table.SetCurrentColumn(0);
    EXPECT_FALSE(m_consumer.CanRemoveColumn());
    EXPECT_FALSE(m_consumer.CanMoveColumnToLeft());
    m_consumer.AddColumn(false);
    EXPECT_EQ(table.GetSettings().columns.size(), columns + 1);
    // The new column goes in right after the cursor's column and takes the cursor, so the hide
    // below acts on it.
    EXPECT_EQ(table.GetCurrentColumn(), 1);
    const int added = table.GetSettings().columns[1].field;
    m_consumer.HideSelectedColumn();
    EXPECT_EQ(m_consumer.GetHiddenColumns().front().first, static_cast<unsigned>(added));
    // A hidden column keeps its place in the settings and has width 0 in the control, so the
    // indexes on both sides still match.
    EXPECT_EQ(table.GetTable().GetColumnWidth(1), 0);
    EXPECT_EQ(table.GetCurrentColumn(), 2) << "the cursor left the hidden column";
    m_consumer.ShowColumn(static_cast<unsigned>(added), true);
    table.SetCurrentColumn(1);
    m_consumer.MoveColumnToLeft();
    // The name column cannot be removed, yet another column may be moved in front of it.
    EXPECT_EQ(table.GetSettings().columns[0].field, added);
    m_consumer.SetColumnHeader(L"Moja");
    EXPECT_EQ(m_consumer.GetColumnHeader(), L"Moja");
    // The cursor went along with the moved column. Were it still on the name, the removal would be
    // refused and the count would stay one too high.
    m_consumer.RemoveColumn();
    EXPECT_EQ(table.GetSettings().columns.size(), columns);
}

TEST_F(TableWndTest, AnInstrumentDroppedOnATableJoinsItAndAnArgumentAloneIsRefused)
{
    // The loop has to exist before the messages below can be dispatched through it.
    UILoop loop(UILoop::TimeSource::Manual);
    TableSettings empty;
    empty.columns = TableSettings::DefaultColumns();
    // The settings hold no instruments; AAA comes in through the list of assets and gets id 1.
    TableWnd* table = m_consumer.OpenTable(m_panel, empty, {AssetOf(0)});
    ASSERT_NE(table, nullptr);
    CPoint point{100, 100};
    // The drag manager works in screen coordinates, while the mouse message further down carries
    // client ones.
    table->ClientToScreen(point);

    auto argument = std::make_unique<DDBaseDataObject>();
    argument->SetupAlertArg(L"SessionStatistics", 1, L"a", L"b");
    ASSERT_TRUE(DragDropManager::Instance().PrepareDrop(std::move(argument)));
    EXPECT_FALSE(DragDropManager::Instance().CanDropAt(point));
    EXPECT_FALSE(DragDropManager::Instance().DropAt(point));
    // A refused drop ends the drag too. If it did not, the next PrepareDrop would fail, as one
    // object is carried at a time.
    EXPECT_FALSE(DragDropManager::Instance().IsDragging());

    ASSERT_TRUE(DragDropManager::Instance().PrepareDrop(std::make_unique<DDDataSeriesAsset>(AssetOf(1), L"")));
    EXPECT_FALSE(DragDropManager::Instance().PrepareDrop(std::make_unique<DDDataSeriesAsset>(AssetOf(2), L"")))
        << "one drag at a time";
    // The button goes up over the table.
    CPoint client{100, 100};
    // The release goes through the loop and not to DropAt, so this covers the way from a mouse
    // message to the drop.
    loop.Dispatch(Msg{table->GetSafeHwnd(), WM_LBUTTONUP, 0, MakeLParam(client.x, client.y)});
    EXPECT_EQ(Rows(*table), (std::vector<std::wstring>{L"AAA", L"BBB"}));
    // The dropped BBB takes the next free id, 2, and becomes the selected instrument.
    EXPECT_EQ(table->GetSelectedInstrument(), 2u);

    // Escape cancels a drag.
    ASSERT_TRUE(DragDropManager::Instance().PrepareDrop(std::make_unique<DDDataSeriesAsset>(AssetOf(2), L"")));
    loop.Dispatch(Msg{table->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0});
    EXPECT_FALSE(DragDropManager::Instance().IsDragging());
}

} // namespace

namespace {

// A module window that takes instruments, as a chart does.
class InstrumentWindow : public Wnd, public DragAndDropDataProcess {
public:
    // Takes ownership, so the object is gone on return and only its ticker is kept. An object that
    // is not an instrument is noted as a question mark and refused.
    bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint) override
    {
        const auto* asset = dynamic_cast<const DDDataSeriesAsset*>(object.get());
        shown.push_back(asset ? asset->GetAsset().GetShortName() : L"?");
        return asset != nullptr;
    }
    // One entry for each object received, in order of arrival, so a repeated send is visible and
    // not only the latest instrument.
    std::vector<std::wstring> shown;
};

TEST_F(TableWndTest, ALinkedWindowFollowsTheSelectedInstrumentUntilUnlinked)
{
    InstrumentWindow chart;
    ASSERT_TRUE(chart.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, &m_panel));
    TableWnd& second = OpenTable();
    second.GetSettings().name = L"b";
    TableWnd& first = OpenTable();
    first.GetSettings().name = L"A";

    first.SelectInstrument(1);
    // The message carries the window's handle and then its number, 7. Linking sends the selected
    // instrument at once, which puts AAA first in the chart's list.
    first.SendMessage(TableWnd::kLinkMessage, static_cast<WParam>(chart.GetSafeHwnd()), 7);
    std::vector<std::shared_ptr<DataForConnectedWindow>> data;
    m_consumer.GetInfoForConnectedWindow(chart.GetSafeHwnd(), data);
    ASSERT_EQ(data.size(), 2u);
    // The tables may be reported in any order, so they are sorted before the checks by position; A
    // is the linked one.
    std::ranges::sort(data, [](const auto& a, const auto& b) { return *a < *b; });
    EXPECT_EQ(data[0]->GetTableLabel(), L"A");
    EXPECT_TRUE(data[0]->IsConnected());
    EXPECT_FALSE(data[1]->IsConnected());

    first.SelectInstrument(2);
    first.OnRowSelected();
    first.SelectInstrument(3);
    first.OnRowSelected();
    // The selection is the same as in the call before, so nothing may be sent and CCC must appear
    // once.
    first.OnRowSelected();
    EXPECT_EQ(chart.shown, (std::vector<std::wstring>{L"AAA", L"BBB", L"CCC"})) << "the first on linking, then each change once";

    first.SendMessage(TableWnd::kUnlinkMessage, static_cast<WParam>(chart.GetSafeHwnd()), 7);
    first.SelectInstrument(2);
    first.OnRowSelected();
    EXPECT_EQ(chart.shown.size(), 3u);
    EXPECT_TRUE(first.GetSettings().linkedWindowIds.empty()) << "an unlinked table keeps no window number";
    // The chart is a local object and ends before TearDown destroys the panel, so its window is
    // closed here while the object still exists.
    chart.DestroyWindow();
}

// One table drives every window linked to it: linking another keeps the
// first, unlinking one leaves the others driven, and the table's file keeps
// every number (a file of one link, "LinkedWindowId", still reads).
TEST_F(TableWndTest, ATableDrivesEveryWindowLinkedToIt)
{
    InstrumentWindow details, offers, trades;
    for (InstrumentWindow* window : {&details, &offers, &trades})
        ASSERT_TRUE(window->Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, &m_panel));
    TableWnd& table = OpenTable();
    table.SelectInstrument(1);
    table.SendMessage(TableWnd::kLinkMessage, static_cast<WParam>(details.GetSafeHwnd()), 4);
    table.SendMessage(TableWnd::kLinkMessage, static_cast<WParam>(offers.GetSafeHwnd()), 5);
    table.SendMessage(TableWnd::kLinkMessage, static_cast<WParam>(trades.GetSafeHwnd()), 6);
    for (const InstrumentWindow* window : {&details, &offers, &trades})
        EXPECT_TRUE(table.IsLinkedTo(window->GetSafeHwnd()));
    // The numbers stand in the order of linking, and the first one matters for a file read as
    // having a single link, below.
    EXPECT_EQ(table.GetSettings().linkedWindowIds, (std::vector<unsigned>{4, 5, 6}));

    table.SelectInstrument(2);
    table.OnRowSelected();
    for (const InstrumentWindow* window : {&details, &offers, &trades})
        EXPECT_EQ(window->shown, (std::vector<std::wstring>{L"AAA", L"BBB"}));

    // Only number 5 leaves the list, so 4 and 6 remain and the other two windows go on receiving.
    table.SendMessage(TableWnd::kUnlinkMessage, static_cast<WParam>(offers.GetSafeHwnd()), 5);
    table.SelectInstrument(3);
    table.OnRowSelected();
    EXPECT_EQ(details.shown.back(), L"CCC");
    EXPECT_EQ(trades.shown.back(), L"CCC");
    EXPECT_EQ(offers.shown.back(), L"BBB") << "unlinked, it keeps its instrument";
    EXPECT_EQ(table.GetSettings().linkedWindowIds, (std::vector<unsigned>{4, 6}));

    Settings node;
    table.GetSettings().Save(node);
    TableSettings read;
    std::wstring error;
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_EQ(read.linkedWindowIds, (std::vector<unsigned>{4, 6}));
    // Without the list node, what is left is the single number that Save also writes, the first
    // link, 4.
    node.DetachNamedNode(L"LinkedWindows");
    // The same object is loaded again, so this also shows that Load replaces the earlier {4, 6}
    // and does not add to it.
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_EQ(read.linkedWindowIds, std::vector<unsigned>{4}) << "a file of one link";
    for (InstrumentWindow* window : {&details, &offers, &trades})
        window->DestroyWindow();
}

// A desktop read again: the table's file names the window by its number,
// and the list of module windows the shell hands over gives its new handle.
TEST_F(TableWndTest, TheWindowListRelinksATableByTheWindowNumberItsFileKept)
{
    InstrumentWindow chart, other;
    ASSERT_TRUE(chart.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, &m_panel));
    ASSERT_TRUE(other.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, &m_panel));
    TableWnd& linked = OpenTable();
    linked.SelectInstrument(1);
    linked.SendMessage(TableWnd::kLinkMessage, static_cast<WParam>(other.GetSafeHwnd()), 9);
    TableWnd& saved = OpenTable();
    // Only the number is set and no window is linked, which is the state after a table has been
    // read from a file.
    saved.GetSettings().linkedWindowIds = {7};
    saved.SelectInstrument(2);
    TableWnd& unknown = OpenTable();
    unknown.GetSettings().linkedWindowIds = {8};

    // Tables and windows are matched by the last argument: 7 joins saved to chart, 9 belongs to a
    // link already live, and nothing here carries 8.
    m_consumer.UpdateConnectedWindowData(
        {std::make_shared<DataForConnectedWindow>(other.GetSafeHwnd(), L"Wykres KGHM", false, 9),
         std::make_shared<DataForConnectedWindow>(chart.GetSafeHwnd(), L"Wykres KRW", false, 7)});
    EXPECT_TRUE(saved.IsLinkedTo(chart.GetSafeHwnd()));
    // A link restored this way sends no instrument, unlike the link message, which sends one at
    // once. The chart is driven from the next selection on.
    EXPECT_TRUE(chart.shown.empty()) << "the window keeps its own instrument";
    saved.SelectInstrument(3);
    saved.OnRowSelected();
    EXPECT_EQ(chart.shown, (std::vector<std::wstring>{L"CCC"}));
    EXPECT_TRUE(linked.IsLinkedTo(other.GetSafeHwnd())) << "a live link stays";
    EXPECT_FALSE(unknown.IsLinkedTo(chart.GetSafeHwnd()) || unknown.IsLinkedTo(other.GetSafeHwnd()));
    EXPECT_EQ(unknown.GetSettings().linkedWindowIds, std::vector<unsigned>{8}) << "kept for a window that comes later";

    // Restoring the link must leave the number in the settings, or the next save would lose it.
    Settings node;
    saved.GetSettings().Save(node);
    TableSettings read;
    std::wstring error;
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_EQ(read.linkedWindowIds, std::vector<unsigned>{7});
    chart.DestroyWindow();
    other.DestroyWindow();
}

} // namespace

namespace {

TEST_F(TableWndTest, AnInstrumentItsProviderListsLaterStartsTakingValues)
{
    TableSettings settings;
    settings.columns = TableSettings::DefaultColumns();
    settings.AddInstrument(L"Testowy", L"DDD");
    TableWnd* table = m_consumer.OpenTable(m_panel, settings, {});
    ASSERT_NE(table, nullptr);
    // The provider does not list DDD yet, so there is no asset to register a receiver for.
    EXPECT_TRUE(m_provider.receivers.empty());
    EXPECT_EQ(table->GetTable().GetItemCount(), 1) << "the row stays, named by its ticker";

    m_provider.m_assets.emplace_back(&m_provider, L"DDD", L"SPÓŁKA DDD", AssetParams(1));
    // This is where the waiting row finds its asset and registers; the value pushed next would
    // otherwise have no receiver.
    m_consumer.RefreshAfterInstrumentsChanged();
    m_provider.Push(AssetOf(3), dsiPrice, 3.5);
    table->ApplyLiveChanges();
    // DDD is the fourth asset of the provider but the first instrument of this table, hence id 1.
    EXPECT_EQ(table->GetModel().GetText(1, dsiPrice, 0, table->GetSettings()), L"3,50");
}

} // namespace

TEST_F(TableWndTest, TheTablesOwnValuesLieOverItsStyleAndGoIntoAShownCopy)
{
    TableWnd& table = OpenTable();
    // Held so that the style can be compared at the end with what the table shows over it.
    const std::shared_ptr<StyleBase> named = table.GetStyle();
    const bool styleVertical = table.Look().verticalGrid;
    // The opposite of the style's own value is set, so the change is visible whichever way the
    // default stands.
    m_consumer.ChangeTdsParams(TableStyleOverrides::kPart, StyleTable::VerticalGrid, styleVertical ? 0 : 1);
    EXPECT_NE(table.Look().verticalGrid, styleVertical) << "a pending value shows at once";
    m_consumer.CancelTdsParams();
    EXPECT_EQ(table.Look().verticalGrid, styleVertical);

    const std::uint32_t red = RGB(200, 0, 0);
    // One set of calls serves two stores: kPart addresses the values laid over the whole style,
    // the other parts address the display parameters. A single Apply settles both.
    m_consumer.ChangeTdsParams(TableStyleOverrides::kPart, TableStyleOverrides::GridColour, red);
    m_consumer.ChangeTdsParams(TableDisplayParams::OddRows, StyleTextField::BkColor, red);
    // The table tab's font steps on the even rows.
    for (int step = 0; step < 3; ++step)
        m_consumer.ChangeTdsParams(TableDisplayParams::EvenRows, TableDisplayParams::kFontSize,
                                   TableDisplayParams::kFontLarger);
    m_consumer.ApplyTdsParams();
    EXPECT_EQ(m_consumer.GetTdsParams(TableStyleOverrides::kPart, TableStyleOverrides::GridColour), red);
    const auto shown = std::dynamic_pointer_cast<StyleTable>(m_consumer.GetShownTableStyle());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Values().grid.color, red);
    EXPECT_EQ(shown->Values().odd.back, red);
    const int evenHeight = std::dynamic_pointer_cast<StyleTable>(named)->Values().even.font.height;
    // The expected height is worked out by Stepped from the style's own even-row height and three
    // steps, so it holds for any default font and also where steps are limited.
    EXPECT_EQ(shown->Values().even.font.height, TableDisplayParams::Stepped(Font{L"x", evenHeight}, 3).height)
        << "a style made from the table holds the fonts it shows";
    EXPECT_NE(std::dynamic_pointer_cast<StyleTable>(named)->Values().odd.back, red) << "the style itself is untouched";

    m_consumer.ResetTdsParams(1);
    // After the reset the grid colour comes from the style again, as no own value covers it.
    EXPECT_TRUE(table.GetSettings().overrides.IsEmpty());
    EXPECT_NE(table.Look().grid.color, red);
}

// A theme's table style becomes the default of the tables without a named
// style; the module tells the theme which style its first table uses.
TEST_F(TableWndTest, TheThemesStyleBecomesTheTablesDefaultAndTheFirstNamedStyleIsTold)
{
    TableWnd& first = OpenTable();
    TableWnd& second = OpenTable();
    // Neither table has a named style yet, which is reported as 0.
    EXPECT_EQ(m_consumer.GetFirstNamedWindowStyleId(), 0);

    auto themed = std::make_shared<StyleTable>();
    themed->SetName(L"Motyw");
    themed->SetValue(StyleTable::Cursor, RGB(1, 2, 3));
    const int id = StylesContainer::Instance().AddStyle(themed);
    m_consumer.SetModuleStyle(id);
    EXPECT_EQ(first.GetStyle(), themed);
    EXPECT_EQ(second.Look().cursor, RGB(1, 2, 3));
    // No style has this id. The tables must let go of the themed one and still end up with a
    // style, not with null.
    m_consumer.SetModuleStyle(-77);
    EXPECT_NE(first.GetStyle(), themed) << "an unknown id gives a new default";
    EXPECT_NE(first.GetStyle(), nullptr);

    second.GetSettings().styleId = id;
    EXPECT_EQ(m_consumer.GetFirstNamedWindowStyleId(), id);
    // The first table now has a look of its own but no named style. The search passes over it and
    // finds the second table's id.
    first.GetSettings().display.Change(TableDisplayParams::KeyOf(TableDisplayParams::OddRows, 0, 0),
                                       StyleTextField::BkColor, RGB(9, 9, 9));
    EXPECT_EQ(m_consumer.GetFirstNamedWindowStyleId(), id) << "a named style after an own one still counts";
    second.GetSettings().styleId = 0;
    // With no named style left, the first table's own colours decide the answer.
    EXPECT_EQ(m_consumer.GetFirstNamedWindowStyleId(), StyleBase::OWN_STYLE_ID);
    // The container is shared by the whole program, so a style left in it would still be there for
    // later tests.
    StylesContainer::Instance().RemoveStyle(themed);
}
