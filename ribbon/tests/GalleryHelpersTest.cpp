/*
 * Runs the gallery helpers for connected tables and for moving a window to another panel against a
 * fake host, and the line chart type handler against a fake chart. Sizing a gallery makes its
 * helper read the host's active window and lists and build the items. Picking an item then sends
 * messages to table windows or calls the module window, and the fakes write these down. The fake
 * host measures text at a fixed size, so expected item sizes can be worked out by hand.
 */
#include "platform/core/ModuleWndBase.h"
#include "platform/kit/ControlGallery.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/Wnd.h"
#include "ribbon/ConnectedTableGaleryHalper.h"
#include "ribbon/ConnectedTableGalleryItem.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/IActiveChartObjects.h"
#include "ribbon/IGalleryHelpersHost.h"
#include "ribbon/LinearChartTypeGaleryHandler.h"
#include "ribbon/MoveWindowToPanelGalleryHelper.h"
#include "ribbon/MoveWindowToPanelGalleryItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A window that writes down the messages it is sent.
class RecordingWnd : public Wnd {
public:
    // Creating the window in the constructor body is fine for the recording, because the message
    // list is already constructed by then.
    RecordingWnd() { Create(L"", WS_VISIBLE, {0, 0, 10, 10}); }
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        // Keeps only the application range 0x8000 to 0xBFFF, so that creation, painting and other
        // system messages do not spoil the exact comparisons. Everything still goes on to the base
        // class.
        if (message >= 0x8000 && message < 0xC000)
            received.push_back({message, wParam, lParam});
        return Wnd::WindowProc(message, wParam, lParam);
    }
    struct Received {
        unsigned message;
        WParam wParam;
        LParam lParam;
        // Lets whole vectors of messages be compared in one expectation.
        bool operator==(const Received&) const = default;
    };
    std::vector<Received> received;
};

class FakeModuleWnd : public ModuleWndBase {
public:
    Wnd* GetWnd() override { return &window; }
    IGenericModule* GetModule() const override { return nullptr; }
    std::wstring GetWindowName() const override { return L"Notowania"; }
    bool Visible() const override { return true; }
    void ForceActivate() override {}
    void MoveToPanelView(Wnd* panelView) override { movedTo.push_back(panelView); }

    RecordingWnd window;
    std::vector<Wnd*> movedTo;
};

// The frame, the table consumer and the fonts as the helpers see them:
// every character 7 pixels wide and 13 high.
class FakeHost : public IGalleryHelpersHost {
public:
    ModuleWndBase* GetActiveModuleWnd() const override { return active; }
    unsigned GetCurrentWindowId(const ModuleWndBase&) const override { return 7; }
    std::vector<ConnectedTable> GetConnectedTables(WndHandle moduleWindow) const override
    {
        askedFor = moduleWindow;
        return tables;
    }
    std::vector<PanelEntry> GetOtherPanels() const override { return panels; }
    // A text of 11 characters measures 77 x 13, whatever the characters are.
    CSize MeasureText(const std::wstring& text) const override { return {7 * static_cast<int>(text.size()), 13}; }

    FakeModuleWnd* active = nullptr;
    std::vector<ConnectedTable> tables;
    std::vector<PanelEntry> panels;
    // Mutable because the query that stores it is const. It shows which window the helper asked
    // about.
    mutable WndHandle askedFor{};
};

struct HelperFixture : testing::Test {
    // Declared before the windows, so it is destroyed after them.
    UILoop loop{UILoop::TimeSource::Manual};
    FakeHost host;
    FakeModuleWnd module;
    RecordingWnd tableA, tableB, tableC;
    int commands = 0;

    // The item list has to be set before sizing, since the helper fills that list.
    void Open(DynamicGallery& gallery)
    {
        gallery.SetItems(std::make_shared<ControlGalleryItems>(33590));
        gallery.SetExecuteHandler([this](ControlGallery&) { ++commands; });
        gallery.CalcDynamicSize();
    }
    void Pick(DynamicGallery& gallery, int index)
    {
        gallery.SetSelectedItem(index);
        gallery.OnExecute();
        // Delivers whatever was posted during the pick, so the recorded messages are complete when
        // the test reads them.
        loop.PumpUntilIdle();
    }
    const ConnectedTableGalleryItem& TableItem(const DynamicGallery& gallery, int index)
    {
        // A cast to a reference throws on an item of the wrong type, which fails the test instead
        // of reading a wrong object.
        return dynamic_cast<const ConnectedTableGalleryItem&>(*gallery.GetItems()->GetItem(index));
    }
};

TEST_F(HelperFixture, TablesLineUpTheirLabelsWithOnlyTheLinkedOneShowingTheIcon)
{
    host.active = &module;
    host.tables = {{tableA.GetSafeHwnd(), L"WIG20", false},
                   {tableB.GetSafeHwnd(), L"Moje spółki", true},
                   {tableC.GetSafeHwnd(), L"mWIG40", false}};
    DynamicGallery gallery(std::make_shared<ConnectedTableGaleryHalper>(host));
    Open(gallery);
    EXPECT_EQ(host.askedFor, module.window.GetSafeHwnd());
    ASSERT_EQ(gallery.GetItems()->GetItemCount(), 3);
    const auto& linked = TableItem(gallery, 1);
    ASSERT_NE(linked.GetImage(), nullptr);
    EXPECT_EQ(TableItem(gallery, 0).GetImage(), nullptr);
    const int offset = linked.GetTextOffset();
    for (int i = 0; i < 3; ++i) {
        const auto& item = TableItem(gallery, i);
        EXPECT_EQ(item.GetTextOffset(), offset) << "labels start at the same x";
        // Each row carries the table linked now, not its own, so a pick knows which link to take
        // away.
        EXPECT_EQ(item.GetLink().connectedTable, tableB.GetSafeHwnd());
        EXPECT_EQ(item.GetLink().moduleWindow, module.window.GetSafeHwnd());
        EXPECT_EQ(item.GetLink().windowId, 7u);
    }
    const int icon = linked.GetImage()->GetWidth();
    ASSERT_GT(icon, 0) << "the table icon";
    EXPECT_EQ(offset, icon + 6);
    // The longest label, the 11 characters of the linked table, sets the width of the rows: the
    // icon, 12 pixels of spacing and 77 of text. The height is twice the larger of text and icon.
    const CSize item{icon + 12 + 7 * 11, 2 * std::max(13, linked.GetImage()->GetHeight())};
    EXPECT_EQ(linked.GetSize(), item);
    EXPECT_EQ(gallery.GetSize(), (CSize{item.cx, 3 * item.cy}));
    EXPECT_FALSE(gallery.IsShowScrollBar());
}

TEST_F(HelperFixture, PickingATableUnlinksTheOldOneFirstAndTheLinkedOneOnlyUnlinks)
{
    host.active = &module;
    host.tables = {{tableA.GetSafeHwnd(), L"WIG20", false}, {tableB.GetSafeHwnd(), L"Moje", true}};
    DynamicGallery gallery(std::make_shared<ConnectedTableGaleryHalper>(host));
    Open(gallery);
    const auto wParam = static_cast<WParam>(module.window.GetSafeHwnd());
    Pick(gallery, 0);
    // Message 0x8005 removes the link and 0x8004 makes one. Both carry the module window's handle
    // and its id 7, so the table knows whose link is meant.
    EXPECT_EQ(tableB.received, (std::vector<RecordingWnd::Received>{{0x8005, wParam, 7}}));
    EXPECT_EQ(tableA.received, (std::vector<RecordingWnd::Received>{{0x8004, wParam, 7}}));
    EXPECT_EQ(commands, 1) << "the helper, then the kit's command";

    tableA.received.clear();
    tableB.received.clear();
    // The gallery has not been filled again, so its items still hold the second table as linked.
    // Picking that one removes the link and makes no new one.
    Pick(gallery, 1);
    EXPECT_EQ(tableB.received, (std::vector<RecordingWnd::Received>{{0x8005, wParam, 7}}));
    EXPECT_TRUE(tableA.received.empty());
}

TEST_F(HelperFixture, GalleriesWithoutModuleWindowOrEntriesAreEmptiedAndSizedToNothing)
{
    host.active = &module;
    host.tables = {{tableA.GetSafeHwnd(), L"WIG20", false}};
    host.panels = {{&tableA, L"Panel 2"}};
    DynamicGallery tables(std::make_shared<ConnectedTableGaleryHalper>(host));
    DynamicGallery panels(std::make_shared<MoveWindowToPanelGalleryHelper>(host));
    Open(tables);
    Open(panels);
    // Both galleries need an entry first, otherwise the later checks for emptiness would prove
    // nothing.
    ASSERT_EQ(tables.GetItems()->GetItemCount(), 1);
    ASSERT_EQ(panels.GetItems()->GetItemCount(), 1);

    host.active = nullptr;
    host.panels.clear();
    tables.CalcDynamicSize();
    panels.CalcDynamicSize();
    for (const DynamicGallery* gallery : {&tables, &panels}) {
        EXPECT_EQ(gallery->GetItems()->GetItemCount(), 0) << "nothing left of the previous window";
        EXPECT_EQ(gallery->GetSize(), (CSize{0, 0}));
    }
    // The module object still exists and the host still lists a table, so only the dead window can
    // be the reason for an empty gallery.
    module.window.DestroyWindow();
    host.active = &module;
    tables.CalcDynamicSize();
    EXPECT_EQ(tables.GetItems()->GetItemCount(), 0) << "a destroyed window is not live";
}

TEST_F(HelperFixture, PanelsAreSortedByCaptionThenWindowAndAPickMovesTheActiveWindow)
{
    host.active = &module;
    // Given out of order and with two equal captions, so that the window pointer has to decide
    // between those two.
    host.panels = {{&tableC, L"Zakupy"}, {&tableB, L"Analiza"}, {&tableA, L"Analiza"}};
    DynamicGallery gallery(std::make_shared<MoveWindowToPanelGalleryHelper>(host));
    Open(gallery);
    ASSERT_EQ(gallery.GetItems()->GetItemCount(), 3);
    const auto view = [&](int i) {
        return dynamic_cast<const MoveWindowToPanelGalleryItem&>(*gallery.GetItems()->GetItem(i)).GetView();
    };
    // std::less gives a total order even for pointers to unrelated objects, which the built-in
    // operator does not promise.
    Wnd* firstAnaliza = std::less<Wnd*>()(&tableA, &tableB) ? &tableA : &tableB;
    EXPECT_EQ(view(0), firstAnaliza);
    EXPECT_EQ(view(2), &tableC);
    EXPECT_EQ(gallery.GetItems()->GetItem(2)->GetCaption(), L"Zakupy");
    // The longest caption and the item's text insets on both sides.
    EXPECT_EQ(gallery.GetItems()->GetItem(0)->GetSize(), (CSize{7 * 7 + 2 * 4, 26}));
    EXPECT_EQ(gallery.GetSize(), (CSize{7 * 7 + 2 * 4, 3 * 26}));

    Pick(gallery, 2);
    EXPECT_EQ(module.movedTo, (std::vector<Wnd*>{&tableC}));
    // Cleared after the gallery was filled: the active window is looked up at the pick, not
    // remembered from the filling.
    host.active = nullptr;
    Pick(gallery, 1);
    EXPECT_EQ(module.movedTo.size(), 1u) << "no active window, no move";
}

class FakeChart : public IActiveChartObjects {
public:
    void SetChartType(int type) override { this->type = type; }
    int GetChartType() const override { return type; }
    int type = 3;
};

TEST(LinearChartTypeGaleryHandler, SetsOnlyTheLineTypesOfTheActiveChart)
{
    FakeChart chart;
    FakeChart* active = &chart;
    // The handler asks for the chart at each call, so clearing the variable later takes effect at
    // once. The cast gives the lambda the interface pointer as its return type.
    LinearChartTypeGaleryHandler handler([&] { return static_cast<IActiveChartObjects*>(active); });
    for (const int type : {0, 6, 7}) {
        handler.SetChartType(type);
        EXPECT_EQ(handler.GetChartType(), type);
    }
    // The loop above ended with 7, so a rejected type must leave 7 in place. Even 3, the type the
    // chart started with, is refused.
    for (const int type : {3, 1, 4, 5, -1}) {
        handler.SetChartType(type);
        EXPECT_EQ(chart.type, 7) << type;
    }
    active = nullptr;
    handler.SetChartType(0);
    // Without a chart, setting does nothing and reading gives -1, which is itself not a type that
    // can be set.
    EXPECT_EQ(handler.GetChartType(), -1);
}

} // namespace
