/*
 * Checks the chart galleries against the active chart supplied by the fixture. A gallery is built
 * over its helper, filled by CalcDynamicSize or by hand, and clicked through Click where a test
 * needs it; the marks are then compared with the chart's state. m_chart and the static calls of
 * ActiveObjectsContainer reach the same chart. Marks are a snapshot of the last fill, so a test
 * that changes the chart fills again before reading them.
 */
#include "charttools/ActiveChartObjects.h"
#include "charttools/AttachFormationToSerieHelper.h"
#include "charttools/ChartTransactionSeriesGaleryHelper.h"
#include "charttools/ChartTypeGalleryHelper.h"
#include "charttools/FormationSymbolsGalleryHelper.h"
#include "charttools/PointersControlGallery.h"
#include "charttools/RevertHiddenSeriesHelper.h"
#include "charttools/SerieCbGalleryItem.h"
#include "charttools/ShowColumnsInTransListHelper.h"
#include "charttools/VolumeChartTypeGalleryHandler.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryItem.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationSymbolsContainer.h"
#include "platform/modules/chart/testing/ActiveChartFixture.h"
#include "platform/modules/indicators/ETAPointers.h"
#include "ribbon/CheckBoxGalleryControl.h"
#include "ribbon/DynamicGallery.h"

#include <map>

namespace {

CheckBoxGalleryControlItem& ItemOf(DynamicGallery& gallery, int index)
{
    // The cast is to a reference, so an item of another type throws std::bad_cast and fails the
    // test instead of giving a null pointer.
    return dynamic_cast<CheckBoxGalleryControlItem&>(*gallery.GetItems()->GetItem(index));
}

// A click as the gallery makes it: the mark flips, then the helper hears.
void Click(DynamicGallery& gallery, int index)
{
    CheckBoxGalleryControlItem& item = ItemOf(gallery, index);
    // This order matters: the helpers read IsChecked as the state after the click.
    item.OnClick();
    gallery.GetHelper()->OnItemExecuted(gallery, item);
}

using ChartGalleriesTest = ActiveChartFixture;

}   // namespace

TEST_F(ChartGalleriesTest, HiddenSeriesAreListedUncheckedAndComeBackWhenTicked)
{
    CheckBoxGalleryControl gallery(std::make_shared<RevertHiddenSeriesHelper>());
    gallery.CalcDynamicSize();
    EXPECT_EQ(gallery.GetItems()->GetItemCount(), 0);
    EXPECT_EQ(gallery.GetSize().cy, 0) << "an empty list has no height";

    ASSERT_TRUE(ActiveObjectsContainer::AddPointer(TA_RSI));
    // The last series is the RSI just added; it is selected because the next call removes whatever
    // is selected.
    m_chart->SelectSeries(m_chart->GetSeries(false).back().GetId());
    ActiveObjectsContainer::RemoveSelectedSeries();
    gallery.CalcDynamicSize();
    ASSERT_EQ(gallery.GetItems()->GetItemCount(), 1);
    const auto& item = dynamic_cast<SerieCbGalleryItem&>(ItemOf(gallery, 0));
    EXPECT_FALSE(item.IsChecked());
    EXPECT_FALSE(item.GetRightText().empty()) << "its description at the right";
    // The item was filled unticked, so the first click ticks it and the series leaves the hidden
    // list.
    Click(gallery, 0);
    EXPECT_EQ(ActiveObjectsContainer::GetHiddenSeriesCount(), 0);
    // There is no refill between the two clicks, so index 0 is still the same item, now ticked. A
    // fill here would find no hidden series and leave nothing to click.
    Click(gallery, 0);
    EXPECT_EQ(ActiveObjectsContainer::GetHiddenSeriesCount(), 1) << "unticked: hidden again";
}

TEST_F(ChartGalleriesTest, TheLastVisibleRecordsColumnStays)
{
    ActiveObjectsContainer::ShowHideRecordsView();
    CheckBoxGalleryControl gallery(std::make_shared<ChartTransactionSeriesGaleryHelper>(), 1364, 1365);
    gallery.CalcDynamicSize();
    ASSERT_EQ(gallery.GetItems()->GetItemCount(), 3);
    EXPECT_EQ(gallery.GetSize().cy, 3 * gallery.GetItems()->GetItem(0)->GetSize().cy);
    // The first two clicks hide columns 0 and 1. The third would leave none, so its mark comes
    // back and the chart still shows column 2.
    Click(gallery, 0);
    Click(gallery, 1);
    Click(gallery, 2);   // the last one
    EXPECT_TRUE(ItemOf(gallery, 2).IsChecked());
    EXPECT_EQ(m_chart->GetRecordsColumns(), (std::vector<bool>{false, false, true}));
}

TEST_F(ChartGalleriesTest, TransactionListColumnsKeepOneVisible)
{
    // Only column 0 starts visible, which makes it the last visible one for the first click.
    std::map<int, bool> visible{{0, true}, {1, false}, {2, false}, {3, false}};
    std::vector<std::pair<int, bool>> shown;
    // The show callback just records its calls and leaves the map alone, so the test sees exactly
    // what the helper asked for.
    auto helper = std::make_shared<ShowColumnsInTransListHelper>(ShowColumnsInTransListHelper::Columns{
        [&](int column) { return visible[column]; }, [&](int column, bool on) { shown.emplace_back(column, on); }});
    CheckBoxGalleryControl gallery(helper);
    // Without the registered gallery the fill does nothing; fill its items
    // the way it would.
    gallery.SetItems(std::make_shared<ControlGalleryItems>(ShowColumnsInTransListHelper::kGalleryId));
    for (int column = 0; column < 4; ++column)
        gallery.GetItems()->AddItem(std::make_unique<CheckBoxGalleryControlItem>(L"", column, visible[column]));
    // The click unticks column 0, the helper counts no ticked item and ticks it again. The empty
    // record shows that the refusal happens before the callback.
    Click(gallery, 0);
    EXPECT_TRUE(ItemOf(gallery, 0).IsChecked());
    EXPECT_TRUE(shown.empty());
    // Columns 0 and 2 are now ticked, so the change goes through as one call with column 2 and
    // true.
    Click(gallery, 2);
    EXPECT_EQ(shown, (std::vector<std::pair<int, bool>>{{2, true}}));
}

TEST_F(ChartGalleriesTest, ChartTypeGalleriesCheckTheTypeAndTakeOnlyTheirOwn)
{
    auto line = std::make_shared<LinearChartTypeGaleryHandler>(&ActiveChartObjects::IfActive);
    auto column = std::make_shared<VolumeChartTypeGalleryHandler>(&ActiveChartObjects::IfActive);
    DynamicGallery gallery(std::make_shared<ChartTypeGalleryHelper>(
        std::vector<std::pair<int, int>>{{0, 593}, {7, 594}, {6, 595}}, line));
    // The type is set before the fill, which is when the gallery takes its checked item.
    ActiveObjectsContainer::SetChartType(ectPoints);
    gallery.CalcDynamicSize();
    ASSERT_EQ(gallery.GetItems()->GetItemCount(), 3);
    // The checked item is given by its id and not its position: 6 is the third entry, at index 2.
    EXPECT_EQ(gallery.GetCheckedItem(), 6);
    EXPECT_EQ(gallery.GetSize().cy, 3 * gallery.GetItems()->GetItem(0)->GetSize().cy) << "one column";

    // Each handler filters by its own set of types, so a refused call must leave the chart as the
    // previous step left it.
    column->SetChartType(ectLine);
    EXPECT_EQ(m_chart->GetModel().ChartType(), ectPoints) << "not a column type";
    column->SetChartType(ectColumnBase);
    EXPECT_EQ(m_chart->GetModel().ChartType(), ectColumnBase);
    line->SetChartType(ectCandle);
    EXPECT_EQ(m_chart->GetModel().ChartType(), ectColumnBase) << "not a line type";
    // Reading is not filtered by the set: the column handler inherits it from the line handler and
    // returns the chart's type.
    EXPECT_EQ(column->GetChartType(), ectColumnBase);
}

TEST(FormationSymbolsTest, TheIteratorStartsAtTheEndUntilFirstAndWalksInIdOrder)
{
    FormationSymbolsContainer& symbols = *GetFormationSymbolsContainerInstance();
    FormationSymbolsContainer::Iterator fresh(symbols);
    EXPECT_FALSE(fresh.IsNotEnd()) << "a new iterator stands at the end";
    // Moving on from the end must leave the iterator there, so a loop tested with IsNotEnd cannot
    // run past it.
    fresh.Next();
    EXPECT_FALSE(fresh.IsNotEnd()) << "no move at the end";
    std::vector<int> ids;
    for (auto symbol = symbols.Begin(); symbol.IsNotEnd(); symbol.Next()) {
        ids.push_back(symbol.Key());
        ASSERT_NE(symbol.Value(), nullptr);
        EXPECT_EQ(symbol.Value()->GetWidth(), FormationSymbolsContainer::kSymbolSize);
    }
    // Comparing the whole vector checks the order and the absence of gaps and repeats as well as
    // the count.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(FormationSymbolsTest, TheGalleryIsOneRowOfSymbolsAtLeast32Square)
{
    DynamicGallery gallery(std::make_shared<FormationSymbolsGalleryHelper>());
    // Set before the fill, since the current symbol becomes the checked item.
    GetFormationSymbolsContainerInstance()->CurrentSymbolId(FormationSymbolsContainer::Star);
    gallery.CalcDynamicSize();
    ASSERT_EQ(gallery.GetItems()->GetItemCount(), 8);
    EXPECT_EQ(gallery.GetItems()->GetItem(0)->GetSize(), (CSize{32, 32})) << "16 x 16 pictures";
    // Eight items of 32 in one row give 256 x 32; the 16 x 16 pictures alone would give half of
    // each.
    EXPECT_EQ(gallery.GetSize(), (CSize{8 * 32, 32}));
    EXPECT_EQ(gallery.GetCheckedItem(), FormationSymbolsContainer::Star);
}

// A press that the pointer drags away is no pick: the release adds nothing;
// a press released in place, or the keyboard's pick, adds the indicator.
TEST_F(ChartGalleriesTest, AnIndicatorPressDraggedAwayAddsNothing)
{
    PointersControlGallery gallery;
    gallery.SetItems(std::make_shared<ControlGalleryItems>(33931));
    // The data must hold an int, because OnExecute reads it with get_if<int> and adds nothing for
    // another type.
    gallery.GetItems()->AddItem(L"RSI", 0)->SetData(static_cast<int>(TA_RSI));
    gallery.SetSelectedItem(0);
    const auto seriesCount = [&] { return m_chart->GetSeries(false).size(); };
    const std::size_t before = seriesCount();

    gallery.OnItemPressed({100, 100});
    gallery.OnPressedMove({102, 101});   // within the drag distance
    // One past the drag distance, straight down, turns the press into a drag, so the OnExecute
    // that follows picks nothing.
    gallery.OnPressedMove({100, 100 + DragDropObjectGenerator::kDragDistance + 1});
    gallery.OnExecute();
    EXPECT_EQ(seriesCount(), before);

    // A new press starts afresh: the earlier drag must not spoil it, and a move of 3 each way
    // still counts as released in place.
    gallery.OnItemPressed({100, 100});
    gallery.OnPressedMove({103, 97});
    gallery.OnExecute();
    EXPECT_EQ(seriesCount(), before + 1);
    // With no press before it the selected item is taken, and the same indicator is added a second
    // time.
    gallery.OnExecute();   // Enter: no press at all
    EXPECT_EQ(seriesCount(), before + 2);
}

// The binding list names the chart's series with the selected drawing's
// one ticked; a click binds the drawing, even on the ticked series.
TEST_F(ChartGalleriesTest, TheBindingListTicksTheDrawingsSeriesAndBindsTheClickedOne)
{
    CheckBoxGalleryControl gallery(std::make_shared<AttachFormationToSerieHelper>(), 848, 850);
    gallery.CalcDynamicSize();
    EXPECT_EQ(gallery.GetItems()->GetItemCount(), 0) << "no drawing selected";

    ASSERT_TRUE(ActiveObjectsContainer::AddPointer(TA_RSI));
    auto line = Formation::Create(Segment);
    // The raw pointer is taken before the move, as line is null afterwards; the chart's collection
    // then owns the drawing.
    Formation* drawing = line.get();
    m_chart->GetFormations().Add(std::move(line), true);
    gallery.CalcDynamicSize();
    ASSERT_EQ(gallery.GetItems()->GetItemCount(), 2);
    EXPECT_TRUE(ItemOf(gallery, 0).IsChecked()) << "the prices by default";
    EXPECT_FALSE(ItemOf(gallery, 1).IsChecked());

    // Index 1 is the RSI, the last of the two series, so its id becomes the binding.
    Click(gallery, 1);
    EXPECT_EQ(drawing->BoundSeriesId(), m_chart->GetSeries(false).back().GetId());
    gallery.CalcDynamicSize();
    EXPECT_FALSE(ItemOf(gallery, 0).IsChecked());
    EXPECT_TRUE(ItemOf(gallery, 1).IsChecked());
    // The item is ticked after the refill, so this click unticks it; the helper binds to the
    // clicked series whatever the mark says.
    Click(gallery, 1);
    EXPECT_EQ(drawing->BoundSeriesId(), m_chart->GetSeries(false).back().GetId()) << "unticking keeps the binding";
}
