/*
 * Builds a complete two-pane sheet in an offscreen Qt window and saves it as a PNG for a person to
 * look at. Orders go through the receiver into the processing thread object, which is run by hand
 * and fills the two data sets; the panes then refresh from those. Only the theoretical opening
 * price text, the painting and the saving are checked, not the pixels.
 */
#include "orderssheet/OSComplexPaneContainer.h"
#include "orderssheet/OrderSheetTableContainer.h"
#include "orderssheet/OrdersDataProcessThread.h"
#include "orderssheet/OrdersSheetAssetInstance.h"
#include "orderssheet/tests/FakePaneOwner.h"
#include "orderssheet/tests/SheetTestSupport.h"
#include "platform/core/Asset.h"
#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path OutputFolder()
{
    const std::filesystem::path output = VALMORO_TEST_OUTPUT_DIR;
    // Creates missing parent folders too, accepts a folder that already exists and throws when one
    // cannot be made.
    std::filesystem::create_directories(output);
    return output;
}

// The sheet's two table panes over a small book before the first trade
// (the theoretical opening price in brackets), with market and PEG
// orders, fresh change marks and a focused cell: a picture to look at.
TEST(OrdersSheetPanesScreenshotTest, ThePanesDrawOneLadder)
{
    // Has to happen before QtUIHost is built, because Qt chooses its platform plugin when the
    // application object starts; the offscreen plugin needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "tests_orderssheet";
    char* argv[] = {name, nullptr};
    QtUIHost ui(argc, argv);

    SheetTestProvider provider;
    FakePaneOwner owner({40, 40, 880, 560});
    auto asset = std::make_shared<Asset>(&provider, L"KGHM", L"KGHM Polska Miedź");
    OrdersSheetAssetInstance instance(owner.settings, asset);
    // Nothing is posted to windows, so the panes refresh only where the test asks them to.
    instance.SetPoster([](WndHandle, unsigned) {});
    auto* window = new FakeSheetWindow(static_cast<std::uint64_t>(owner.window.GetSafeHwnd()));
    window->border = {0.02f, OSBorderSettings::kAroundPrice};
    instance.AddWindow(window);
    OrdersDataProcessThread thread;
    thread.SetDataSets(&instance.GetDataSet(0), &instance.GetDataSet(1), *asset, &instance);
    auto receiver = thread.GetReceiver();
    receiver->OnSetCountItems(0);
    CurrentState state;
    state.Set(DSProp(dsiTheoreticalOpen, L""), ValueCS(101.30));
    receiver->OnSetExtraData(&state);
    const auto send = [&](const DataSheetItemBase& item) { receiver->OnSetNewItem(&item); };
    // Seven price levels from 101.40 to 101.70, each used twice, with volumes growing from 100 to
    // 581.
    for (int i = 0; i < 14; ++i)
        send(Order(0, "202601050900" + std::to_string(10 + i), 101.40 + 0.05 * (i % 7), 100 + 37 * i));
    send(Order(0, "20260105090500", -100.0, 250, {}, -100.0));
    send(Order(1, "20260105090600", -20.0, 40, {}, -20.0));
    // Five levels from 101.25 down to 101.05, each used twice. Order 3 gets 80 + 1234567 + 33 =
    // 1234680, one wide number among narrow ones.
    for (int i = 0; i < 10; ++i)
        send(Order(1, "202601050910" + std::to_string(10 + i), 101.25 - 0.05 * (i % 5), 80 + 1234567 * (i == 3) + 11 * i));
    DataSheetItemBase peg(1, "20260105092000", "", 101.10, 101.10, 500);
    peg.SetPEG(1);
    send(peg);
    owner.settings.GetTableSettings().SetPrecisions(1, 1, {2, 2});
    owner.settings.GetTableSettings().SetPrecisions(4, 1, {2, 2});
    owner.settings.GetTableSettings().SetPrecisions(9, 1, {2, 2});

    OSComplexPaneContainer sell(&owner);
    OrderSheetTableContainer buy(&owner);
    sell.SetPartnerContainer(&buy);
    buy.SetPartnerContainer(&sell);
    ASSERT_TRUE(sell.CreateInPane(&owner.window));
    ASSERT_TRUE(buy.CreateInPane(&owner.window));
    sell.GetContentWindow()->MoveWindow(0, 0, 840, 290);
    buy.GetContentWindow()->MoveWindow(0, 290, 840, 230);
    sell.SetDataSet(&instance.GetDataSet(0));
    buy.SetDataSet(&instance.GetDataSet(1));
    // The recompute runs on the calling thread, so the new rows are in the data sets before the
    // panes read them.
    const auto publish = [&] {
        thread.RequestRecompute();
        thread.RunUpdateDataIfNeccesary();
        sell.RefreshRows();
        buy.RefreshRows();
    };
    ASSERT_TRUE(sell.Rebuild(nullptr));
    ASSERT_TRUE(buy.Rebuild(nullptr));
    // Two rebuilds go by here because change marks start with the third, which is the one after
    // the update below.
    publish();
    publish();
    // Carries the id of buy order 2, so it updates that order from a volume of 102 to 400 and
    // leaves its price at 101.15.
    const DataSheetItemBase bigger = Order(1, "20260105091012", 101.15, 400);
    receiver->OnUpdateItem(&bigger);
    send(Order(0, "20260105093000", 101.45, 75));
    publish();
    buy.SetFocusedCell(2, 1, true);
    buy.GetHandler().SetFocused(true);

    // The current-value row shows the theoretical opening price.
    FixedPitchGraphics measure;
    EXPECT_EQ(sell.GetRowHandler().GetCellText(owner.settings.GetTableSettings().GetColumnAt(1, 1), -1, 1, measure, 80),
              L"[101,30]");

    owner.window.ShowWindow(SW_SHOW);
    // The picture is taken only after a finished paint; giving up after ten seconds ends the test
    // here instead of saving an unpainted window.
    ASSERT_TRUE(QtUIHost::WaitUntilPainted(owner.window, std::chrono::seconds(10)));
    EXPECT_TRUE(QtUIHost::SaveScreenshotPng(owner.window, OPath::FromFsPath(OutputFolder() / "orders-sheet-panes.png")));
    owner.window.DestroyWindow();
}

} // namespace
