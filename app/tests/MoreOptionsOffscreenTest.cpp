// The "Więcej opcji" popups in the real program shown by Qt offscreen,
// started with "--extended": each module window's button drops its popup
// over the window; on the quote table a hovered colour shows at once,
// leaving puts the old one back, a pick keeps it, and "Utwórz styl" makes a
// style the table then follows and the style galleries list; in every popup
// the keys reach each control, a colour swatch and its picker included.
#include "app/tests/ChartClickSupport.h"
#include "app/tests/KeyboardSweep.h"
#include "app/tests/OffscreenProgramRun.h"
#include "platform/qt/QtTestInput.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/OrdersSheetTestSupport.h"
#include "app/tests/PaintedTexts.h"
#include "app/AppMediator.h"
#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseChartParamsRules.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"
#include "moreoptions/SaveDisplayStyleToStylePopupDlg.h"
#include "orderssheet/OrdersSheetSummSettContainer.h"
#include "orderssheet/OrdersSheetSummarySettingsDlg.h"
#include "platform/controls/Separator.h"
#include "platform/core/Asset.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "platform/ui/tests/MockGraphics.h"
#include "ribbon/ButtonColor.h"
#include "ribbon/ColorPalette.h"
#include "sessionstatistics/ISessionStatisticsModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>

using namespace std::chrono_literals;

namespace {

class MoreOptionsOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
};

// Shows the first visible tab that has the control; the control or null.
RibbonControlPopupEx* ShowTabWith(QtUIHost& ui, MainFrame& frame, unsigned id)
{
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    for (int i = 0; i < ribbon.GetTabCount(); ++i) {
        RibbonTab* tab = ribbon.GetTab(i);
        if (!tab->IsVisible())
            continue;
        ribbon.SetCurrentTab(tab);
        ui.GetLoop().RunIdle();
        for (int g = 0; g < tab->GetGroupCount(); ++g)
            if (auto* control = dynamic_cast<RibbonControlPopupEx*>(tab->GetGroup(g)->GetControls().Find(id))) {
                // Painted, the ribbon knows where the button is.
                ui.ProcessEvents(150ms);
                return control;
            }
    }
    return nullptr;
}

// Drops down the "Więcej opcji" of `id` and saves the frame with the popup
// over it; the popup, or null when it did not open.
MoreOptionsPopupBarDlgBase* DropDown(QtUIHost& ui, MainFrame& frame, unsigned id, const std::string& file)
{
    RibbonControlPopupEx* button = ShowTabWith(ui, frame, id);
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    EXPECT_NE(button, nullptr) << "no tab shows " << id;
    if (!button || !ribbon.OpenPopup(button)) {
        ADD_FAILURE() << "the popup of " << id << " does not open";
        return nullptr;
    }
    ui.ProcessEvents(200ms);
    auto* manager = dynamic_cast<MoreOptionsPopupManagerBase*>(button->GetPopupWindowManager());
    const PopupBar* bar = PopupBar::OfControl(button);
    EXPECT_NE(manager, nullptr);
    EXPECT_NE(bar, nullptr);
    if (!manager || !bar || !manager->GetDialog())
        return nullptr;
    EXPECT_TRUE(QtUIHost::SaveScreenshotPng(frame, {bar}, OPath::FromFsPath(OffscreenUI::OutputFolder() / file)));
    // The whole popup too: over the window it may reach past the screen's edge.
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*bar, "popup-" + file));
    return manager->GetDialog();
}

void Close(QtUIHost& ui, MoreOptionsPopupBarDlgBase& popup)
{
    popup.SendMessage(WM_COMMAND, MakeWParam(MoreOptionsPopupBarDlgBase::kCloseId, BN_CLICKED));
    ui.ProcessEvents(100ms);
}

// Defined below: a colour swatch of the popup picked by keys alone.
void ExpectASwatchPickedByKeys(QtUIHost& ui, MainFrame& frame, MoreOptionsPopupBarDlgBase& popup,
                               const std::string& name);

// Presses the key in the active program and waits until `opened` holds.
template <class Opened>
bool OpenWithKey(QtUIHost& ui, MainFrame& frame, unsigned key, Opened opened)
{
    // Offscreen the program is never made the active application.
    frame.SendMessage(WM_ACTIVATEAPP, 1);
    frame.GetActivePanelView()->SetFocus();
    PostKeyToFocus(key);
    return ui.ProcessEventsUntil(opened, 10s);
}

} // namespace

TEST_F(MoreOptionsOffscreenTest, EveryGridWindowsButtonDropsItsPopup)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.app.InitInstance({L"--extended"}) && run.frame);
    struct Window {
        unsigned key;
        GridConsumer* consumer;
        unsigned button;
        const char* file;
    };
    for (const Window& window : {Window{VK_F5, GetDetailsConsumer(), 33848, "more-options-details.png"},
                                 Window{VK_F6, GetOffersConsumer(), 33860, "more-options-offers.png"},
                                 Window{VK_F7, GetTransListConsumer(), 33886, "more-options-translist.png"},
                                 Window{VK_F8, GetTransactionsMonitorConsumer(), 33909, "more-options-monitor.png"}}) {
        const std::size_t before = window.consumer->GetWindows().size();
        ASSERT_TRUE(OpenWithKey(ui, *run.frame, window.key, [&] {
            return window.consumer->GetWindows().size() > before;
        })) << window.file;
        ui.ProcessEvents(300ms);
        MoreOptionsPopupBarDlgBase* popup = DropDown(ui, *run.frame, window.button, window.file);
        ASSERT_NE(popup, nullptr) << window.file;
        EXPECT_TRUE(popup->GetDlgItem(MoreOptionsPopupBarDlgBase::kCreateStyleId)->IsWindowVisible());
        Close(ui, *popup);
    }
}

TEST_F(MoreOptionsOffscreenTest, TheTablesPopupPreviewsKeepsAndMakesAStyle)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.app.InitInstance({L"--extended"}) && run.frame);
    ASSERT_TRUE(OpenWithKey(ui, *run.frame, VK_F3, [] { return GetTableConsumer()->GetTables().size() == 1; }));
    TableWnd& table = *GetTableConsumer()->GetTables().front();
    ui.ProcessEvents(300ms);
    // The button reads as on every other module's tab, and the line-type
    // list stands as high as the width list beside it.
    ASSERT_NE(ShowTabWith(ui, *run.frame, 33785), nullptr);
    EXPECT_EQ(ShowTabWith(ui, *run.frame, 33785)->GetCaption(), L"Więcej opcji");
    MoreOptionsPopupBarDlgBase* popup = DropDown(ui, *run.frame, 33785, "more-options-table.png");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetDlgItem(1161)->GetWindowRect().Height(), popup->GetDlgItem(1164)->GetWindowRect().Height());

    const COLORREF before = table.Look().grid.color;
    const COLORREF red = RGB(220, 0, 0);
    static_cast<ButtonCtrl*>(popup->GetDlgItem(1168))->Click();
    ASSERT_TRUE(Wnd::IsWindow(popup->GetColorPicker().GetSafeHwnd()));
    popup->OnColorHover(red);
    EXPECT_EQ(table.Look().grid.color, red) << "the hovered colour shows at once";
    popup->OnHoverEnded();
    EXPECT_EQ(table.Look().grid.color, before) << "leaving the picker puts it back";
    popup->OnColorHover(red);
    popup->OnColorPicked();
    popup->GetColorPicker().DestroyWindow();
    EXPECT_EQ(table.Look().grid.color, red) << "a pick keeps it";
    static_cast<ButtonCtrl*>(popup->GetDlgItem(1148))->Click();
    EXPECT_TRUE(table.Look().verticalGrid);
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "more-options-table-changed.png"));

    // A field's list closed with Enter, then Enter on the field: the popup
    // keeps its controls.
    ComboBoxCtrl* field = nullptr;
    for (Wnd* child : popup->GetChildren())
        if (auto* combo = dynamic_cast<ComboBoxCtrl*>(child); combo && !field && combo->IsWindowVisible() &&
                                                               combo->IsWindowEnabled())
            field = combo;
    ASSERT_NE(field, nullptr);
    CRect place = field->GetWindowRect();
    popup->ScreenToClient(place);
    ASSERT_TRUE(QtTestInput::ClickAt(*popup, {place.left + 6, (place.top + place.bottom) / 2}));
    OffscreenUI::DrainPosted(ui);
    for (const unsigned key : {VK_RETURN, VK_RETURN})
        ASSERT_TRUE(QtTestInput::PressKeyInFocus(*popup, key));
    OffscreenUI::DrainPosted(ui);
    EXPECT_TRUE(popup->IsWindowVisible() && field->IsWindowVisible()) << "Enter keeps the popup whole";
    ui.ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*popup->GetParent(), "more-options-after-enter.png"));

    static_cast<ButtonCtrl*>(popup->GetDlgItem(MoreOptionsPopupBarDlgBase::kCreateStyleId))->Click();
    SaveDisplayStyleToStylePopupDlg& name = popup->GetSaveStylePopup();
    ASSERT_TRUE(Wnd::IsWindow(name.GetSafeHwnd()));
    name.GetNameEdit().SetWindowText(L"Czerwona siatka");
    ui.ProcessEvents(100ms);
    EXPECT_TRUE(QtUIHost::SaveScreenshotPng(*run.frame, {popup->GetParent(), &name},
                                            OPath::FromFsPath(OffscreenUI::OutputFolder() / "more-options-name.png")));
    name.OnOK();
    std::shared_ptr<StyleBase> made;
    for (const auto& style : StylesContainer::Instance().GetAllStylesOfKind(StyleTable::Type))
        if (style->GetName() == L"Czerwona siatka")
            made = style;
    ASSERT_NE(made, nullptr) << "the style galleries list the styles of the kind";
    EXPECT_EQ(table.GetStyleId(), made->GetId());
    EXPECT_EQ(table.Look().grid.color, red) << "the new style holds what the table showed";
    EXPECT_TRUE(table.Look().verticalGrid);
    EXPECT_TRUE(table.GetSettings().overrides.IsEmpty());
}

TEST_F(MoreOptionsOffscreenTest, ChartSheetAndStatisticsButtonsDropTheirPopups)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.app.InitInstance({L"--extended"}) && run.frame);
    std::vector<ProviderBase*> providers;
    AppMediator::Instance()->GetProviders(providers);
    ASSERT_FALSE(providers.empty());
    std::vector<Asset> assets;
    providers.front()->GetAssets(assets);
    ASSERT_FALSE(assets.empty());

    // "Wykres" of KRW, through the chart parameters dialog.
    BLChooseAssetChartParams::SetLastChosenState(
        {EInterval(5), 1, ChooseChartParamsRules::IdRadioSessions, ectCandle, etatLinear});
    ScriptTimerWnd script(ui.GetLoop(), {[](Wnd&) {
                                             PostTextToFocus(L"KRW");
                                             PostKeyToFocus(VK_RETURN);
                                         },
                                         [](Wnd&) { PostKeyToFocus(VK_RETURN); }});
    ASSERT_TRUE(script.Start(150));
    run.frame->SendMessage(WM_COMMAND, 32990);
    ASSERT_TRUE(script.Finished());
    ChartWnd* chart = nullptr;
    GetChartConsumer()->ListAllRunningCharts([&](ModuleWndBase* window) { chart = dynamic_cast<ChartWnd*>(window); });
    ASSERT_NE(chart, nullptr);
    ui.ProcessEventsUntil([&] { return chart->GetModel().Bars().size() > 40; }, 10s);
    for (const auto& [button, file] :
         {std::pair{1336u, "more-options-chart.png"}, std::pair{1344u, "more-options-pane.png"}}) {
        MoreOptionsPopupBarDlgBase* popup = DropDown(ui, *run.frame, button, file);
        ASSERT_NE(popup, nullptr) << file;
        ExpectASwatchPickedByKeys(ui, *run.frame, *popup, file);
        Close(ui, *popup);
    }
    // The prices clicked: the series tab.
    ASSERT_TRUE(ClickPricesOf(*chart, [&](CPoint point) {
        const bool clicked = QtTestInput::ClickAt(*chart, point);
        OffscreenUI::DrainPosted(ui);
        return clicked;
    }));
    MoreOptionsPopupBarDlgBase* series = DropDown(ui, *run.frame, 1353, "more-options-series.png");
    ASSERT_NE(series, nullptr);
    ExpectASwatchPickedByKeys(ui, *run.frame, *series, "series");
    Close(ui, *series);
    const std::vector<PriceBar>& bars = chart->GetModel().Bars();
    auto line = Formation::Create(Segment);
    line->Points() = {{static_cast<double>(bars[bars.size() - 30].time.GetMilliseconds()), bars[bars.size() - 30].low},
                      {static_cast<double>(bars.back().time.GetMilliseconds()), bars.back().high}};
    chart->GetFormations().Add(std::move(line), true);
    chart->FormationsChanged();
    OffscreenUI::DrainPosted(ui);
    MoreOptionsPopupBarDlgBase* drawing = DropDown(ui, *run.frame, 1355, "more-options-drawing.png");
    ASSERT_NE(drawing, nullptr);
    ExpectASwatchPickedByKeys(ui, *run.frame, *drawing, "drawing");
    Close(ui, *drawing);

    AppMediator::Instance()->SetCurrentAsset(std::make_shared<Asset>(assets.front()));
    ASSERT_TRUE(AppMediator::Instance()->OpenNewModuleWindow(104));
    ui.ProcessEvents(1s);
    MoreOptionsPopupBarDlgBase* sheet = DropDown(ui, *run.frame, 33794, "more-options-orderssheet.png");
    ASSERT_NE(sheet, nullptr);
    Close(ui, *sheet);

    ISessionStatisticsModule* statistics = AppMediator::Instance()->GetSessionStatisticsModule();
    ASSERT_NE(statistics, nullptr);
    statistics->ToggleWindow();
    ui.ProcessEvents(500ms);
    if (Wnd* window = statistics->GetWindow())
        window->SetFocus();
    OffscreenUI::DrainPosted(ui);
    MoreOptionsPopupBarDlgBase* statisticsPopup = DropDown(ui, *run.frame, 33917, "more-options-statistics.png");
    ASSERT_NE(statisticsPopup, nullptr);
    ExpectASwatchPickedByKeys(ui, *run.frame, *statisticsPopup, "statistics");
    Close(ui, *statisticsPopup);
}

namespace {

// The highlights a table paints as gradients: their top colours.
class GradientsRecorder : public MockGraphics {
public:
    GradientsRecorder()
    {
        using ::testing::_;
        ON_CALL(*this, FillGradient(_, _, _, _)).WillByDefault([this](const CRect&, COLORREF from, COLORREF, Gradient) {
            tops.push_back(from);
        });
        ON_CALL(*this, GetClipBox()).WillByDefault(::testing::Return(CRect{0, 0, 4000, 4000}));
        ON_CALL(*this, GetTextExtent(_)).WillByDefault(::testing::Return(CSize{10, 12}));
    }
    std::vector<COLORREF> tops;
};

// How far a colour is from white, summed over its channels.
int DarknessOf(COLORREF colour) { return 765 - GetRValue(colour) - GetGValue(colour) - GetBValue(colour); }

} // namespace

namespace {

// Drops the popup of the ribbon's button `id` down with a mouse click on
// the button; the popup, or null when it did not open.
MoreOptionsPopupBarDlgBase* ClickDropDown(QtUIHost& ui, MainFrame& frame, unsigned id)
{
    if (!ClickRibbonControl(ui, frame, id))
        return nullptr;
    auto* button = dynamic_cast<RibbonControlPopupEx*>(ShowRibbonControl(ui, frame, id));
    auto* manager = button ? dynamic_cast<MoreOptionsPopupManagerBase*>(button->GetPopupWindowManager()) : nullptr;
    if (!manager || !ui.ProcessEventsUntil([&] { return manager->GetDialog() && PopupBar::OfControl(button); }, 5s))
        return nullptr;
    ui.ProcessEvents(200ms);
    return manager->GetDialog();
}

// How many pixels of the row `y` between `left` and `right` of the picture
// have the separators' line colour.
int LinePixels(const Image& image, int y, int left, int right)
{
    int found = 0;
    for (int x = left; x < right; ++x) {
        const std::uint32_t pixel = image.GetPixel(x, y);
        const COLORREF colour = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        found += colour == Separator::kLineColor ? 1 : 0;
    }
    return found;
}

// Where the popup draws the separator `id`'s lines: the pixels in the line
// colour on its middle row right of its caption, and on its bottom row.
struct SeparatorRows {
    int middle = 0;
    int bottom = 0;
    int width = 0;
};

SeparatorRows ShownSeparatorRows(MoreOptionsPopupBarDlgBase& popup, unsigned id)
{
    CRect place = popup.GetDlgItem(id)->GetWindowRect();
    popup.ScreenToClient(place);
    const CRect client = popup.GetClientRect();
    QtImageSurface surface(client.Width(), client.Height());
    EXPECT_TRUE(surface.PaintWindow(popup));
    const Image image = surface.GetImage(client.Width(), client.Height());
    const int half = place.left + place.Width() / 2;
    return {LinePixels(image, (place.top + place.bottom) / 2, half, place.right),
            LinePixels(image, place.bottom - 1, place.left, place.right), place.Width()};
}

} // namespace

// The offers' popup, dropped down by a click on its button, underlines its
// three headings across the popup; its footer line and the headings of the
// other popups (the details' here) run through their middle after the
// caption.
TEST_F(MoreOptionsOffscreenTest, TheOffersHeadingsAreUnderlinedOtherSeparatorsRunThroughTheirMiddle)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    struct Popup {
        unsigned key;
        GridConsumer* consumer;
        unsigned button;
        std::vector<unsigned> underlined;
        std::vector<unsigned> crossed;
    };
    for (const Popup& window : {Popup{VK_F6, GetOffersConsumer(), 33860, {1145, 1147, 1151}, {1281}},
                                Popup{VK_F5, GetDetailsConsumer(), 33848, {}, {1145, 1281}}}) {
        const std::size_t before = window.consumer->GetWindows().size();
        ASSERT_TRUE(OpenWithKey(ui, *run.frame, window.key, [&] {
            return window.consumer->GetWindows().size() > before;
        })) << window.button;
        ui.ProcessEvents(300ms);
        MoreOptionsPopupBarDlgBase* popup = ClickDropDown(ui, *run.frame, window.button);
        ASSERT_NE(popup, nullptr) << "a click on " << window.button << " drops its popup down";
        for (const bool underlined : {true, false})
            for (unsigned id : underlined ? window.underlined : window.crossed) {
                auto* separator = dynamic_cast<Separator*>(popup->GetDlgItem(id));
                ASSERT_NE(separator, nullptr) << id;
                EXPECT_EQ(separator->GetLinePos(), underlined ? Separator::kLineBottom : Separator::kLineMiddle)
                    << id;
                const SeparatorRows rows = ShownSeparatorRows(*popup, id);
                // Under the caption the bottom line runs across the whole
                // width; a middle line fills the right half and leaves the
                // bottom row alone.
                EXPECT_GE(rows.bottom, underlined ? rows.width * 9 / 10 : 0) << id;
                EXPECT_LE(rows.bottom, underlined ? rows.width : rows.width / 10) << id;
                EXPECT_GE(rows.middle, underlined ? 0 : rows.width / 2 * 9 / 10) << id;
                EXPECT_LE(rows.middle, underlined ? rows.width / 10 : rows.width) << id;
            }
        Close(ui, *popup);
    }
}

// "Stosuj gradient" and "Animuj" of the table's popup: a changed cell's
// highlight is painted as a gradient, and it fades towards the background
// while its flash runs out.
TEST_F(MoreOptionsOffscreenTest, TheTablesPopupPaintsChangesAsFadingGradients)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(OpenWithKey(ui, *run.frame, VK_F3, [] { return GetTableConsumer()->GetTables().size() == 1; }));
    TableWnd& table = *GetTableConsumer()->GetTables().front();
    ui.ProcessEvents(300ms);
    MoreOptionsPopupBarDlgBase* popup = DropDown(ui, *run.frame, 33785, "more-options-table-gradient.png");
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(table.Look().gradient);
    const auto paintFlashing = [&] {
        ::testing::NiceMock<GradientsRecorder> graphics;
        EXPECT_TRUE(ui.ProcessEventsUntil([&] { return table.GetModel().HasFlashes(); }, 20s));
        table.GetTable().Paint(graphics);
        return graphics.tops;
    };
    EXPECT_TRUE(paintFlashing().empty()) << "flat highlights before";

    static_cast<ButtonCtrl*>(popup->GetDlgItem(1162))->Click();   // "Stosuj gradient"
    EXPECT_TRUE(table.Look().gradient);
    const std::vector<COLORREF> gradients = paintFlashing();
    ASSERT_FALSE(gradients.empty());
    // Without the animation a highlight keeps the colour of its kind.
    const std::set<COLORREF> steady(gradients.begin(), gradients.end());
    EXPECT_LE(steady.size(), 2u) << "a rise and a fall";

    static_cast<ButtonCtrl*>(popup->GetDlgItem(1165))->Click();   // "Animuj"
    EXPECT_TRUE(table.Look().animate);
    // A flash painted after it began has paled towards the background.
    EXPECT_TRUE(ui.ProcessEventsUntil([&] {
        const std::vector<COLORREF> tops = paintFlashing();
        return std::ranges::any_of(tops, [&](COLORREF top) {
            return !steady.contains(top) && std::ranges::all_of(steady, [&](COLORREF full) {
                return DarknessOf(top) < DarknessOf(full);
            });
        });
    }, 20s)) << "fading highlights";
    ui.ProcessEvents(150ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "more-options-table-gradient-fading.png"));
    Close(ui, *popup);
}

namespace {

// A key as the window system gives it to the program, and its handling.
void PressKey(QtUIHost& ui, MainFrame& frame, unsigned key, unsigned modifiers = 0)
{
    ASSERT_TRUE(QtTestInput::PressChordInFocus(frame, key, modifiers));
    OffscreenUI::DrainPosted(ui);
}

// From the stop the popup focused as it dropped down, Tab visits every stop
// in order and comes back to it; Shift+Tab the same in reverse.
void ExpectTabRing(QtUIHost& ui, MainFrame& frame, const Wnd& popup, const std::string& name)
{
    const std::vector<Wnd*> stops = KeyboardSweep::TabStops(popup);
    ASSERT_GE(stops.size(), 3u) << name;
    EXPECT_EQ(KeyboardSweep::FocusedStop(stops), stops.front())
        << name << ": the first control has the keys as the popup opens";
    if (KeyboardSweep::FocusedStop(stops) != stops.front())
        stops.front()->SetFocus();
    const std::size_t count = stops.size();
    for (const bool backwards : {false, true})
        for (std::size_t step = 1; step <= count; ++step) {
            PressKey(ui, frame, VK_TAB, backwards ? QtTestInput::kShift : 0);
            const Wnd* expected = stops[backwards ? (count - step) % count : step % count];
            ASSERT_EQ(KeyboardSweep::FocusedStop(stops), expected)
                << name << (backwards ? ", Shift+Tab " : ", Tab ") << step << ": at "
                << KeyboardSweep::NameOf(KeyboardSweep::FocusedStop(stops)) << ", not " << KeyboardSweep::NameOf(expected);
        }
}

// The window's pixels as Qt shows it.
std::vector<std::uint32_t> Painted(const Wnd& window)
{
    const Image image = GrabWindow(window);
    return {image.Bits(), image.Bits() + static_cast<std::ptrdiff_t>(image.GetWidth()) * image.GetHeight()};
}

// A colour swatch of the popup by keys alone: Tab reaches it and a dotted
// frame shows it has the keys, Space opens the picker, the arrows preview,
// Enter picks; then Space, an arrow and Esc close the picker only, the
// picked colour kept. The keys stay on the swatch throughout.
void ExpectASwatchPickedByKeys(QtUIHost& ui, MainFrame& frame, MoreOptionsPopupBarDlgBase& popup,
                               const std::string& name)
{
    const std::vector<Wnd*> stops = KeyboardSweep::TabStops(popup);
    const auto found = std::ranges::find_if(stops, [](Wnd* stop) { return dynamic_cast<ButtonColor*>(stop); });
    ASSERT_NE(found, stops.end()) << name << ": no swatch";
    auto& swatch = static_cast<ButtonColor&>(**found);
    for (std::size_t i = 0; i < stops.size() && KeyboardSweep::FocusedStop(stops) != &swatch; ++i)
        PressKey(ui, frame, VK_TAB);
    ASSERT_EQ(Wnd::GetFocus(), &swatch) << name << ": Tab reaches the swatch";
    const std::vector<std::uint32_t> focused = Painted(swatch);
    PressKey(ui, frame, VK_TAB);
    EXPECT_NE(Painted(swatch), focused) << name << ": the swatch with the keys looks as without them";
    PressKey(ui, frame, VK_TAB, QtTestInput::kShift);
    ASSERT_EQ(Wnd::GetFocus(), &swatch) << name;

    ColorPickerPopupWindow& picker = popup.GetColorPicker();
    const COLORREF before = swatch.GetColor();
    PressKey(ui, frame, VK_SPACE);
    ASSERT_TRUE(Wnd::IsWindow(picker.GetSafeHwnd())) << name << ": Space opens the picker";
    for (const unsigned key : {VK_RIGHT, VK_DOWN, VK_RIGHT})
        PressKey(ui, frame, key);
    const COLORREF previewed = picker.GetPreviewedColor();
    EXPECT_NE(previewed, kColorInert) << name << ": the arrows preview a colour";
    EXPECT_NE(previewed, before) << name;
    PressKey(ui, frame, VK_RETURN);
    EXPECT_FALSE(Wnd::IsWindow(picker.GetSafeHwnd())) << name << ": Enter picks";
    EXPECT_EQ(swatch.GetColor(), previewed) << name;
    EXPECT_EQ(Wnd::GetFocus(), &swatch) << name;

    PressKey(ui, frame, VK_SPACE);
    ASSERT_TRUE(Wnd::IsWindow(picker.GetSafeHwnd())) << name;
    PressKey(ui, frame, VK_LEFT);
    EXPECT_NE(picker.GetPreviewedColor(), kColorInert) << name;
    PressKey(ui, frame, VK_ESCAPE);
    EXPECT_FALSE(Wnd::IsWindow(picker.GetSafeHwnd())) << name << ": Esc closes the picker";
    EXPECT_TRUE(popup.IsWindowVisible()) << name << ": and only the picker";
    EXPECT_EQ(swatch.GetColor(), previewed) << name << ": Esc keeps the colour picked";
    EXPECT_EQ(Wnd::GetFocus(), &swatch) << name;
}

} // namespace

// Every "Więcej opcji" popup with radio buttons by keys alone: the first
// control ("Pionowa") has the keys as it drops down, Space turns it over,
// Tab and Shift+Tab go round every control past the radio buttons, and Esc
// closes the popup. The orders sheet's band popup the same way: Down picks
// "odległość od kursu", Tab reaches the per cent and ✓, Enter takes it.
TEST_F(MoreOptionsOffscreenTest, EveryPopupWithRadioButtonsIsUsedByKeysAlone)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.app.InitInstance({L"--extended"}) && run.frame);
    const auto windowsOf = [](GridConsumer* consumer) { return consumer->GetWindows().size(); };
    struct Popup {
        const char* name;
        std::function<bool()> open;
        unsigned button;
    };
    const auto byKey = [&](unsigned key, std::function<std::size_t()> count) {
        return [&ui, &run, key, count] {
            const std::size_t before = count();
            return OpenWithKey(ui, *run.frame, key, [&] { return count() > before; });
        };
    };
    const Popup popups[] = {
        {"table", byKey(VK_F3, [] { return GetTableConsumer()->GetTables().size(); }), 33785},
        {"details", byKey(VK_F5, [&] { return windowsOf(GetDetailsConsumer()); }), 33848},
        {"offers", byKey(VK_F6, [&] { return windowsOf(GetOffersConsumer()); }), 33860},
        {"translist", byKey(VK_F7, [&] { return windowsOf(GetTransListConsumer()); }), 33886},
        {"monitor", byKey(VK_F8, [&] { return windowsOf(GetTransactionsMonitorConsumer()); }), 33909},
        {"orderssheet", [&] { return OrdersSheetTestSupport::OpenFirstSheet(ui) != nullptr; }, 33794},
    };
    for (const Popup& popup : popups) {
        ASSERT_TRUE(popup.open()) << popup.name;
        ui.ProcessEvents(300ms);
        MoreOptionsPopupBarDlgBase* dialog =
            DropDown(ui, *run.frame, popup.button, std::string("more-options-keys-") + popup.name + ".png");
        ASSERT_NE(dialog, nullptr) << popup.name;
        auto& vertical = dynamic_cast<ButtonCtrl&>(*dialog->GetDlgItem(1148));
        const int before = vertical.GetCheck();
        PressKey(ui, *run.frame, VK_SPACE);
        EXPECT_NE(vertical.GetCheck(), before) << popup.name << ": Space on \"Pionowa\"";
        ExpectTabRing(ui, *run.frame, *dialog, popup.name);
        ExpectASwatchPickedByKeys(ui, *run.frame, *dialog, popup.name);
        PressKey(ui, *run.frame, VK_ESCAPE);
        const PopupBar* bar = PopupBar::OfControl(ShowTabWith(ui, *run.frame, popup.button));
        EXPECT_FALSE(bar && bar->IsOpen()) << popup.name << ": Esc closes the popup";
    }

    // "Parametry podsumowania" of the sheet opened last.
    const auto dropBand = [&]() -> OrdersSheetSummarySettingsDlg* {
        RibbonControlPopupEx* button = ShowTabWith(ui, *run.frame, 452);
        ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
        if (!button || !ribbon.OpenPopup(button))
            return nullptr;
        ui.ProcessEvents(200ms);
        auto* manager = dynamic_cast<OrdersSheetSummSettContainer*>(button->GetPopupWindowManager());
        return manager ? manager->GetDialog() : nullptr;
    };
    OrdersSheetSummarySettingsDlg* band = dropBand();
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->GetStaticLimits().GetCheck(), BST_CHECKED);
    EXPECT_EQ(Wnd::GetFocus(), &band->GetStaticLimits()) << "the chosen kind has the keys";
    ExpectTabRing(ui, *run.frame, *band, "band");
    PressKey(ui, *run.frame, VK_DOWN);
    EXPECT_EQ(band->GetAroundPrice().GetCheck(), BST_CHECKED);
    PressKey(ui, *run.frame, VK_TAB);
    EXPECT_EQ(Wnd::GetFocus(), &band->GetEdit());
    ASSERT_TRUE(QtTestInput::TypeTextInFocus(*run.frame, L"30"));
    PressKey(ui, *run.frame, VK_TAB);
    EXPECT_EQ(Wnd::GetFocus(), band->GetDlgItem(OrdersSheetSummarySettingsDlg::kOkId));
    PressKey(ui, *run.frame, VK_RETURN);
    EXPECT_FALSE(PopupBar::OfControl(ShowTabWith(ui, *run.frame, 452)) &&
                 PopupBar::OfControl(ShowTabWith(ui, *run.frame, 452))->IsOpen());
    band = dropBand();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetAroundPrice().GetCheck(), BST_CHECKED) << "the sheet took the band";
    EXPECT_EQ(band->GetEdit().GetWindowText(), L"30,00");
    PressKey(ui, *run.frame, VK_ESCAPE);
}
