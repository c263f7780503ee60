// Style-edit mode in the real program shown by Qt offscreen, for a chart,
// a quote table and the orders sheet: "Styl" shows the window alone and
// centred with the style-edit tabs and the panel tabs locked; Discard puts
// the first state back, Save keeps the style over a restart, and Escape and
// closing leave the mode cleanly. The quote table, details and text-field
// styles are edited from their tabs' controls: previews, commits, a new
// name, Save over a restart and Discard.
#include "app/AppMediator.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/MenuClickTestSupport.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/OrdersSheetTestSupport.h"
#include "app/tests/RibbonGalleryTestSupport.h"
#include "app/tests/StyleEditOffscreenSupport.h"
#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersSheetChartContainer.h"
#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/CommandBar.h"
#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/details/StyleDetails.h"
#include "platform/modules/grids/GridWnd.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndFrame.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "styles/StyleEditCmdHelper.h"
#include "styles/StyleEditCmdTarget.h"
#include "styles/CmdTargetEditTableStyle.h"
#include "styles/StyleEditModeHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

using StyleEditOffscreenTest = StyleEditOffscreenFixture;

// Gives the table only when there is exactly one; none and several both give null. That makes it a
// condition to wait on, and callers use the pointer only after the wait has succeeded.
TableWnd* OnlyTable()
{
    const auto& tables = GetTableConsumer()->GetTables();
    return tables.size() == 1 ? tables.front() : nullptr;
}

// Posted keys go to the window with the focus, so the frame is told that the application is active
// and takes the focus before a key is posted.
void Activate(MainFrame& frame)
{
    frame.SendMessage(WM_ACTIVATEAPP, 1);
    frame.SetFocus();
}

// F3 is only queued here. The table comes up while the wait pumps events, and after 10 seconds
// without one the caller gets false.
bool OpenTable(QtUIHost& ui, MainFrame& frame)
{
    Activate(frame);
    PostKeyToFocus(VK_F3);
    return ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s);
}

// The window's rectangle in its parent's client coordinates.
CRect InParent(const Wnd& window)
{
    // Screen coordinates are turned into the parent's, so a later comparison does not depend on
    // where the frame stands. With the parent's client origin at (100, 80), a window at (120, 110)
    // on the screen is at (20, 30) here.
    CRect rect = window.GetWindowRect();
    window.GetParent()->ScreenToClient(rect);
    return rect;
}

// Walks the groups in order and the controls inside each, so the last entries are the last
// controls on the tab. Without a selected tab the loop condition stops at once and the list is
// empty.
std::vector<std::wstring> SelectedTabControls(MainFrame& frame)
{
    std::vector<std::wstring> captions;
    RibbonTab* tab = frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar()->GetSelectedTab();
    for (int g = 0; tab && g < tab->GetGroupCount(); ++g)
        for (int c = 0; c < tab->GetGroup(g)->GetControls().GetCount(); ++c)
            captions.push_back(tab->GetGroup(g)->GetControls().GetAt(c)->GetCaption());
    return captions;
}

// What every entry shows: the window alone, its content only and centred in
// its panel, disabled, the panel tabs locked and only the style's tabs on
// the ribbon.
void ExpectEditing(MainFrame& frame, Wnd& window, const std::vector<std::wstring>& tabs, const std::wstring& noun)
{
    // These two are ASSERTs because the rest makes no sense without the mode or for another
    // window. They end this helper only; the calling test goes on, marked as failed.
    ASSERT_TRUE(Handler().IsInEditMode());
    ASSERT_EQ(Handler().GetEditedWindow(), &window);
    const CRect area = window.GetParent()->GetClientRect();
    const CRect rect = InParent(window);
    EXPECT_TRUE(WndFrame::IsFramed(window));
    EXPECT_EQ(WndFrame::ShownRect(window), rect) << "the frame cut away";
    // Compares the sums of the edges, which are twice the centres, and so needs no halving. In a
    // panel from 0 to 1000 a window 521 wide can stand at 239 to 760: the sums are 999 and 1000,
    // and the difference of 1 allowed here is that odd pixel.
    EXPECT_LE(std::abs((rect.left + rect.right) - (area.left + area.right)), 1);
    EXPECT_LE(std::abs((rect.top + rect.bottom) - (area.top + area.bottom)), 1);
    EXPECT_FALSE(window.IsWindowEnabled());
    for (Wnd* sibling : window.GetParent()->GetChildren()) {
        if (sibling != &window) {
            EXPECT_FALSE(sibling->IsWindowVisible());
        }
    }
    EXPECT_TRUE(frame.GetTabClient().IsLocked());
    EXPECT_EQ(VisibleTabCaptions(frame), tabs);
    const std::vector<std::wstring> controls = SelectedTabControls(frame);
    // Taking the last two below needs at least two entries; a shorter list would put the iterator
    // before the beginning.
    ASSERT_GE(controls.size(), 2u);
    EXPECT_EQ(std::vector<std::wstring>(controls.end() - 2, controls.end()),
              (std::vector<std::wstring>{L"Odrzuć", L"Zapisz"}));
    EXPECT_EQ(frame.GetWindowText().find(L"Podgląd i edycja stylu " + noun) != std::wstring::npos, true)
        << std::string(frame.GetWindowText().begin(), frame.GetWindowText().end());
}

// The counterpart of ExpectEditing. The caller's rectangle has to come from InParent before the
// mode was entered, since the window is moved to the centre meanwhile. Hidden neighbours are not
// looked at here; the chart test checks its table itself.
void ExpectLeft(MainFrame& frame, Wnd& window, const CRect& before)
{
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(Handler().GetCommandTarget(), nullptr);
    EXPECT_EQ(InParent(window), before);
    EXPECT_TRUE(window.IsWindowEnabled());
    EXPECT_FALSE(frame.GetTabClient().IsLocked());
    EXPECT_EQ(frame.GetWindowText().find(L"Podgląd"), std::wstring::npos);
}

} // namespace

// A chart beside a table: "Styl" (33080) edits the chart window's style;
// a change Discard drops, a change Save keeps over a restart; Escape leaves.
TEST_F(StyleEditOffscreenTest, AChartsStyleIsEditedAloneDiscardedSavedAndLeftByEscape)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    constexpr COLORREF kSaved = RGB(20, 60, 120);
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        // The table gives the chart a neighbour in the panel, which editing must hide and leaving
        // must show again.
        ASSERT_TRUE(OpenTable(ui, *run.frame));
        ASSERT_TRUE(OpenChart(ui, *run.frame));
        ChartWnd& chart = *OnlyChart();
        // Not filling the panel, so that the centring shows.
        chart.ShowWindow(SW_RESTORE);
        chart.MoveWindow(20, 30, 520, 330);
        OffscreenUI::DrainPosted(ui);
        const CRect before = InParent(chart);
        // The same shared object is kept through the test, so after Discard it shows whether the
        // style itself got its value back, not just a copy.
        const std::shared_ptr<StyleBase> style = ActiveObjectsContainer::GetActiveStyle(ChartWnd::kWindowStyleKind);
        ASSERT_NE(style, nullptr);
        const int background = style->GetValue(StyleChartWindow::Background);

        run.frame->SendMessage(WM_COMMAND, 33080);
        OffscreenUI::DrainPosted(ui);
        ExpectEditing(*run.frame, chart, {L"Styl okna wykresu", L"Pozostałe parametry"}, L"okna wykresu");
        // The second "Styl" while editing changes nothing.
        const auto firstTarget = Handler().GetCommandTarget();
        // Holding the first target keeps it alive, so a new one could not appear at the same
        // address and pass for it.
        Handler().EditStyle(L"x", style);
        EXPECT_EQ(Handler().GetCommandTarget(), firstTarget);
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-chart.png"));
        // 1,600 pixels wide, "Odrzuć" and "Zapisz" keep their captions.
        const CRect frameRect = run.frame->GetWindowRect();
        run.frame->MoveWindow(frameRect.left, frameRect.top, 1600, frameRect.Height());
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-chart-1600.png"));
        for (const ControlPlace& place : run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar()->GetControlPlaces())
            if (place.control->GetID() == 33339 || place.control->GetID() == 33340) {
                EXPECT_FALSE(place.iconOnly) << place.control->GetCaption();
            }
        // With the old size back, ExpectLeft compares the chart's place in the same panel as when
        // it was first measured.
        run.frame->MoveWindow(frameRect);
        ui.ProcessEvents(100ms);

        // A committed change, then Discard: the first state comes back.
        Target()->GetEditedStyle()->SetValue(StyleChartWindow::Background, RGB(200, 0, 0));
        // The value is set straight on the edited style and PrepareEditedStyle follows it, so this
        // commit goes past the ribbon controls; the tests further down use those.
        Target()->PrepareEditedStyle();
        run.frame->SendMessage(WM_COMMAND, 33339);
        OffscreenUI::DrainPosted(ui);
        ExpectLeft(*run.frame, chart, before);
        EXPECT_EQ(style->GetValue(StyleChartWindow::Background), background);
        EXPECT_TRUE(OnlyTable()->IsWindowVisible());

        // Escape discards too.
        run.frame->SendMessage(WM_COMMAND, 33080);
        ASSERT_TRUE(Handler().IsInEditMode());
        Target()->GetEditedStyle()->SetValue(StyleChartWindow::Background, RGB(0, 200, 0));
        Target()->PrepareEditedStyle();
        // The key goes to the focused window, and the edited one is disabled, so the frame takes
        // the focus. Escape is posted, which is why the end of the mode is waited for and not
        // checked at once.
        run.frame->SetFocus();
        PostKeyToFocus(VK_ESCAPE);
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return !Handler().IsInEditMode(); }, 5s));
        ExpectLeft(*run.frame, chart, before);
        EXPECT_EQ(style->GetValue(StyleChartWindow::Background), background);

        // Save keeps it.
        run.frame->SendMessage(WM_COMMAND, 33080);
        ASSERT_TRUE(Handler().IsInEditMode());
        Target()->GetEditedStyle()->SetValue(StyleChartWindow::Background, static_cast<int>(kSaved));
        Target()->PrepareEditedStyle();
        run.frame->SendMessage(WM_COMMAND, 33340);
        OffscreenUI::DrainPosted(ui);
        ExpectLeft(*run.frame, chart, before);
        // Asks for the active style again, so the check holds whether Save kept the object or put
        // another in its place.
        EXPECT_EQ(ActiveObjectsContainer::GetActiveStyle(ChartWnd::kWindowStyleKind)->GetValue(StyleChartWindow::Background),
                  static_cast<int>(kSaved));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        // This run opens no chart, so the one waited for has to be restored from the first run.
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyChart() != nullptr; }, 10s));
        OffscreenUI::DrainPosted(ui);
        // Reads the colours the chart paints with, which shows that the stored style also reached
        // the window.
        EXPECT_EQ(OnlyChart()->GetPaintLook().back, kSaved);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// A quote table's style through the module library's slot 62: its tabs, the
// table alone and centred; closing the panel, and then the program, while
// editing leaves the mode first.
TEST_F(StyleEditOffscreenTest, AQuoteTablesStyleIsEditedAndClosingLeavesTheModeFirst)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(OpenTable(ui, *run.frame));
    TableWnd& table = *OnlyTable();
    table.ShowWindow(SW_RESTORE);
    // Placed near the corner of the panel, so that the move to the centre and back can be seen.
    table.MoveWindow(10, 10, 460, 300);
    const CRect before = InParent(table);
    AppMediator::Instance()->EditTableStyle(table.GetStyle());
    OffscreenUI::DrainPosted(ui);
    ExpectEditing(*run.frame, table, {L"Ustawienia ogólne", L"Parametry"}, L"tabeli");
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-table.png"));
    Target()->GetEditedStyle()->SetValue(StyleTable::RowHighlight, RGB(255, 0, 0));
    run.frame->SendMessage(WM_COMMAND, 33115);
    ExpectLeft(*run.frame, table, before);

    AppMediator::Instance()->EditTableStyle(table.GetStyle());
    ASSERT_TRUE(Handler().IsInEditMode());
    // SendMessage returns after the close was handled, so the mode must already be over on the
    // next line, before the loop runs to its end.
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(ui.Run(), 0);
}

// The orders sheet's "Styl" (458) edits the module's default sheet style.
TEST_F(StyleEditOffscreenTest, TheOrdersSheetsStyleIsEditedAndDiscarded)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    OrderSheetMainDlg* sheet = OrdersSheetTestSupport::OpenActiveSheet(ui);
    ASSERT_NE(sheet, nullptr);
    const CRect before = InParent(*sheet);
    run.frame->SendMessage(WM_COMMAND, 458);
    OffscreenUI::DrainPosted(ui);
    ExpectEditing(*run.frame, *sheet, {L"Ustawienia ogólne", L"Kolumny i Wiersze", L"Wiersz aktualnej ceny",
                                       L"Kolory podsumowania"},
                  L"okna pełnego arkusza zleceń");
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-orders-sheet.png"));
    // Each kind of style has its own Discard command: 33339 for the chart window, 33115 for the
    // table and 232 for the sheet.
    run.frame->SendMessage(WM_COMMAND, 232);
    ExpectLeft(*run.frame, *sheet, before);
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

namespace {

// Started with "--extended": the name boxes and side choosers are made.
bool Start(OffscreenProgramRun& run) { return run.app.InitInstance({L"--extended"}) && run.frame; }

// Takes the first details window, however many there are, and null if none came within 10 seconds.
// The wait's own result is dropped because the list is read again.
GridWnd* OpenDetails(QtUIHost& ui, MainFrame& frame)
{
    Activate(frame);
    PostKeyToFocus(VK_F5);
    ui.ProcessEventsUntil([] { return !GetDetailsConsumer()->GetWindows().empty(); }, 10s);
    return GetDetailsConsumer()->GetWindows().empty() ? nullptr : GetDetailsConsumer()->GetWindows().front();
}

// What a ribbon control sends the frame: a gallery of the command with
// the item of that id highlighted (none for -1), or the control itself.
class Ribbon {
public:
    explicit Ribbon(MainFrame& frame) : m_frame(frame) {}

    // Looks for the item by id, the last match winning. For -1 the loop does not run and the index
    // stays -1, which means no selection; for another id an index of -1 means the item is missing
    // and fails the ASSERT.
    void Gallery(unsigned id, int code, int itemId)
    {
        ControlGallery* gallery = FindGallery(id);
        ASSERT_NE(gallery, nullptr) << id;
        int index = -1;
        for (int i = 0; itemId != -1 && i < gallery->GetItems()->GetItemCount(); ++i)
            if (gallery->GetItems()->GetItem(i)->GetID() == itemId)
                index = i;
        ASSERT_TRUE(itemId == -1 || index >= 0) << id;
        // The notice names the control but no item, so the selection must be in place before it
        // goes out.
        gallery->SetSelectedItem(index);
        Notify(id, code, gallery);
    }
    // The first item of the list (fonts have no ids).
    std::wstring FirstItem(unsigned id, int code)
    {
        // An empty string stands for a missing or empty list, because ASSERT cannot be used in a
        // function that returns a value; the caller asserts on the text.
        ControlGallery* gallery = FindGallery(id);
        if (!gallery || gallery->GetItems()->GetItemCount() == 0)
            return {};
        gallery->SetSelectedItem(0);
        Notify(id, code, gallery);
        return gallery->GetItems()->GetItem(0)->GetCaption();
    }
    void Name(unsigned group, unsigned id, const std::wstring& name)
    {
        auto* box = dynamic_cast<RibbonEditExControl*>(FindRibbonControl(group, id));
        ASSERT_NE(box, nullptr);
        box->SetEditText(name);
        Notify(id, kitNotifyExecute, box);
    }
    void Command(unsigned id) { m_frame.SendMessage(WM_COMMAND, id); }

private:
    // A gallery of the command, or the drop-down list of its combo box.
    ControlGallery* FindGallery(unsigned id) const
    {
        // A gallery placed on the ribbon comes first; failing that, the first combo box of the
        // command is asked for its drop-down bar, whose first control is taken as the list. No
        // combo, no bar or another kind of control gives null.
        if (ControlGallery* gallery = m_frame.GetFrameBars().GetRibbonsFactory()->FindGallery(id))
            return gallery;
        const std::vector<ControlComboBox*> combos = StyleEditCmdHelper::FindCommandCombos(id);
        const CommandBar* list = combos.empty() ? nullptr : combos.front()->GetCommandBar();
        return list ? dynamic_cast<ControlGallery*>(list->GetControls().GetAt(0)) : nullptr;
    }
    // Sent and not posted: the header is a local, and the frame has to read it through the pointer
    // before this call ends.
    void Notify(unsigned id, int code, Control* control)
    {
        ControlNotifyHeader header;
        header.idFrom = id;
        header.code = code;
        header.control = control;
        m_frame.SendMessage(WM_NOTIFY, id, reinterpret_cast<LParam>(&header));
    }
    MainFrame& m_frame;
};

// Red is 255 both as a colour and as a number, so the same constant finds the item in a colour
// gallery by id and checks the colour shown.
constexpr COLORREF kPicked = RGB(255, 0, 0);

// A named copy of the table's default style, added to the styles; the table
// draws with it.
std::shared_ptr<StyleTable> GiveANamedStyle(TableWnd& table, const std::wstring& name)
{
    // The returned pointer is the object that was added to the container, so a test can read a new
    // name from it later. AddStyle gives the id that PreviewStyle takes, and ApplyPreviewStyle
    // makes the previewed style the table's own.
    auto named = std::dynamic_pointer_cast<StyleTable>(table.GetStyle()->DefaultStyle());
    named->SetName(name);
    table.PreviewStyle(StylesContainer::Instance().AddStyle(named));
    table.ApplyPreviewStyle();
    return named;
}

} // namespace

// The table's odd rows and grid from the tabs: a hover shows at once and
// leaving restores; picks commit; the style is renamed and saved, and the
// table shows it again after a restart.
TEST_F(StyleEditOffscreenTest, AQuoteTableStyleIsPreviewedCommittedRenamedAndSavedOverARestart)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(Start(run));
        ASSERT_TRUE(OpenTable(ui, *run.frame));
        TableWnd& table = *OnlyTable();
        const std::shared_ptr<StyleTable> named = GiveANamedStyle(table, L"Do edycji");
        const COLORREF oddBack = table.Look().odd.back;

        AppMediator::Instance()->EditTableStyle(table.GetStyle());
        OffscreenUI::DrainPosted(ui);
        ASSERT_TRUE(Handler().IsInEditMode());
        Ribbon ribbon(*run.frame);
        ribbon.Gallery(33126, kitNotifyStylePreview, static_cast<int>(kPicked));
        EXPECT_EQ(table.Look().odd.back, kPicked) << "the hovered colour shows";
        ribbon.Gallery(33126, kitNotifyStylePreview, -1);
        EXPECT_EQ(table.Look().odd.back, oddBack) << "leaving the colours shows the committed one";
        ribbon.Gallery(33126, kitNotifyExecute, static_cast<int>(kPicked));
        ribbon.Gallery(33107, kitNotifyExecute, 3);
        ribbon.Gallery(33105, kitNotifyExecute, static_cast<int>(kPicked));
        // Taken after the gallery picks and right before the commands, so the check needs only a
        // change and no fixed value.
        const bool vertical = table.Look().verticalGrid;
        ribbon.Command(33104);
        ribbon.Command(32832);
        EXPECT_EQ(table.Look().odd.back, kPicked);
        EXPECT_EQ(table.Look().grid.width, 3);
        EXPECT_NE(table.Look().verticalGrid, vertical);
        ribbon.Name(78, 33114, L"Czerwone wiersze");
        EXPECT_EQ(named->GetName(), L"Czerwone wiersze");
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-table-edited.png"));
        RibbonsFactory& factory = *run.frame->GetFrameBars().GetRibbonsFactory();
        // The tab switch serves the second screenshot; Save below is sent by id and needs no
        // particular tab.
        factory.GetRibbonBar()->SetCurrentTab(factory.FindTab(33142));
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-table-parameters.png"));

        ribbon.Command(33117);
        OffscreenUI::DrainPosted(ui);
        EXPECT_FALSE(Handler().IsInEditMode());
        EXPECT_EQ(table.Look().odd.back, kPicked);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        // Started with the same options as the first run, which is how it finds the style saved
        // there.
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(Start(run));
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s));
        // The id is looked up by name and not carried over from the first run; the window's own id
        // must then agree with it.
        const int id = StylesContainer::Instance().FindStyle(L"Czerwone wiersze");
        ASSERT_GT(id, 0) << "the renamed style was saved";
        EXPECT_EQ(OnlyTable()->GetStyleId(), id);
        EXPECT_EQ(OnlyTable()->Look().odd.back, kPicked);
        EXPECT_EQ(OnlyTable()->Look().grid.width, 3);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// "Zmień nazwę" from a style's menu in "Skopiuj z...", by the mouse: the
// gallery's drop-down closes, and the name box that opens takes the name
// typed and Enter.
TEST_F(StyleEditOffscreenTest, RenamingAStyleInTheCopyFromGalleryClosesItAndTakesTheTypedName)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(Start(run));
    ASSERT_TRUE(OpenTable(ui, *run.frame));
    TableWnd& table = *OnlyTable();
    const std::shared_ptr<StyleTable> named = GiveANamedStyle(table, L"Do zmiany");
    AppMediator::Instance()->EditTableStyle(table.GetStyle());
    OffscreenUI::DrainPosted(ui);
    ASSERT_TRUE(Handler().IsInEditMode());

    ControlGallery* gallery = OpenRibbonGallery(ui, *run.frame, CmdTargetEditTableStyle::kIds.copyFrom,
                                                "style-edit-copy-from.png");
    ASSERT_NE(gallery, nullptr);
    int index = -1;
    for (int i = 0; i < gallery->GetItems()->GetItemCount(); ++i)
        if (gallery->GetItems()->GetItem(i)->GetCaption() == L"Do zmiany")
            index = i;
    const auto [bar, item] = OpenGalleryItemPlace(*gallery, index);
    ASSERT_NE(bar, nullptr) << "the style is listed";
    // Started before the right click, so that it is already waiting when the menu opens; Clicked
    // then tells whether the entry was found and pressed.
    MenuItemClicker rename(L"Zmień nazwę", *run.frame);
    ASSERT_TRUE(rename.Start());
    ASSERT_TRUE(QtTestInput::MoveMouseTo(*bar, item));
    ASSERT_TRUE(QtTestInput::RightClickAt(*bar, item));
    ASSERT_TRUE(rename.Clicked());
    OffscreenUI::DrainPosted(ui);
    EXPECT_EQ(PopupBar::GetOpenChain(), nullptr) << "the gallery's drop-down closed";

    // The box is reached through the focus and not by its id, which also checks that the keyboard
    // is with it. Its text is the old name.
    Wnd* box = Wnd::GetFocus();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetWindowText(), L"Do zmiany");
    // The typed text must replace the old name, which needs it selected when the box opens;
    // otherwise the result would hold both names.
    ASSERT_TRUE(QtTestInput::TypeTextInFocus(*box, L"Nowa nazwa"));
    ASSERT_TRUE(QtTestInput::PressKeyInFocus(*box, VK_RETURN));
    OffscreenUI::DrainPosted(ui);
    EXPECT_EQ(named->GetName(), L"Nowa nazwa");
}

// The table's default style keeps its name: the name box is disabled, and
// letters typed after a click on it reach neither the box nor the edited
// table (whose search would move its row cursor to the instrument typed).
TEST_F(StyleEditOffscreenTest, KeysTypedIntoTheDisabledNameBoxDoNotReachTheEditedTable)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(Start(run));
    ASSERT_TRUE(OpenTable(ui, *run.frame));
    TableWnd& table = *OnlyTable();
    const unsigned selected = table.GetSelectedInstrument();
    AppMediator::Instance()->EditTableStyle(table.GetStyle());
    OffscreenUI::DrainPosted(ui);
    ASSERT_TRUE(Handler().IsInEditMode());
    ui.ProcessEvents(200ms);
    // An idle pass follows the events, so the box's enabled state is read after any update made in
    // idle time.
    ui.GetLoop().RunIdle();
    auto* box = dynamic_cast<RibbonEditExControl*>(FindRibbonControl(78, 33114));
    ASSERT_NE(box, nullptr);
    // The precondition of the whole test: with an enabled box the letters would rightly go into
    // it.
    ASSERT_FALSE(box->GetEnabled()) << "the default style's name is not edited";
    const std::wstring shown = box->GetEditText();

    ValmoroRibbonBar& bar = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    const auto& places = bar.GetControlPlaces();
    const auto place = std::ranges::find(places, static_cast<Control*>(box), &ControlPlace::control);
    // An end iterator must not be dereferenced, and it is what the search gives when the box has
    // no place on the ribbon.
    ASSERT_NE(place, places.end());
    CPoint point{(place->rect.left + place->rect.right) / 2, (place->rect.top + place->rect.bottom) / 2};
    // The place is in the ribbon bar's coordinates and the click wants the frame's, so the point
    // goes by way of the screen.
    bar.ClientToScreen(point);
    run.frame->ScreenToClient(point);
    ASSERT_TRUE(QtTestInput::ClickAt(*run.frame, point));
    ui.ProcessEvents(100ms);
    // The text goes to the frame's window as from the keyboard, not to the box by name, so the
    // program itself decides where it ends up.
    ASSERT_TRUE(QtTestInput::TypeText(*run.frame, L"Gruby"));
    ui.ProcessEvents(200ms);
    EXPECT_EQ(table.GetSelectedInstrument(), selected) << "the typed letters moved the table's cursor";
    EXPECT_FALSE(table.IsSearchVisible());
    EXPECT_EQ(box->GetEditText(), shown);
    EXPECT_TRUE(Handler().IsInEditMode());
    run.frame->SendMessage(WM_COMMAND, 33115);
    EXPECT_FALSE(Handler().IsInEditMode());
    // The focus is expected on a child of the table, so its parent is compared; the null check
    // comes first as no window may have the focus.
    Wnd* focus = Wnd::GetFocus();
    EXPECT_TRUE(focus && focus->GetParent() == &table) << "the rows take the keys again";
}

// A details style's colouring and even rows, then Discard: the window
// shows the style from before editing.
TEST_F(StyleEditOffscreenTest, ADetailsStyleIsEditedFromItsTabsAndDiscarded)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(Start(run));
    GridWnd* details = OpenDetails(ui, *run.frame);
    ASSERT_NE(details, nullptr);
    ui.ProcessEvents(800ms);
    const std::shared_ptr<StyleBase> style = details->GetStyle();
    ASSERT_NE(style, nullptr);
    const int colouring = style->GetValue(StyleDetails::Colouring);
    const int evenBack = style->GetRelatedStyle(StyleDetails::EvenElements)->GetValue(StyleTextField::BkColor);

    Handler().EditStyle(StyleEditModeHandler::FormatTitle(L"okna szczegółów"), style);
    OffscreenUI::DrainPosted(ui);
    ASSERT_TRUE(Handler().IsInEditMode());
    Ribbon ribbon(*run.frame);
    // Chooses by the present value so that something changes: a style at 0 gets 32951, one at
    // another value gets 32952.
    ribbon.Command(colouring == 0 ? 32951 : 32952);
    EXPECT_NE(style->GetValue(StyleDetails::Colouring), colouring);
    ribbon.Gallery(33175, kitNotifyExecute, static_cast<int>(kPicked));
    EXPECT_EQ(style->GetRelatedStyle(StyleDetails::EvenElements)->GetValue(StyleTextField::BkColor),
              static_cast<int>(kPicked));
    ui.ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-details-edited.png"));

    ribbon.Command(33153);
    // No events are pumped after the command, so Discard has to be complete when the message
    // returns.
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(style->GetValue(StyleDetails::Colouring), colouring);
    EXPECT_EQ(style->GetRelatedStyle(StyleDetails::EvenElements)->GetValue(StyleTextField::BkColor), evenBack);
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// A text-field style the table's odd rows use: its font face and colours
// from tab 33084 show in the table; Discard puts them back, and a saved
// change stays.
TEST_F(StyleEditOffscreenTest, ATextFieldStyleIsEditedInTheTableThatUsesIt)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(Start(run));
    ASSERT_TRUE(OpenTable(ui, *run.frame));
    TableWnd& table = *OnlyTable();
    auto field = std::make_shared<StyleTextField>();
    field->SetName(L"Pole tabeli");
    StylesContainer::Instance().AddStyle(field);
    table.GetStyle()->SetRelatedStyle(StyleTable::OddElements, field);
    // Read after the link, so they are the field's values and what Discard must return to.
    const COLORREF text = table.Look().odd.text;
    const Font font = table.Look().odd.font;

    Handler().EditStyle(StyleEditModeHandler::FormatTitle(L"pola"), field);
    OffscreenUI::DrainPosted(ui);
    ASSERT_TRUE(Handler().IsInEditMode());
    Ribbon ribbon(*run.frame);
    ribbon.Gallery(33089, kitNotifyExecute, static_cast<int>(kPicked));
    EXPECT_EQ(table.Look().odd.text, kPicked);
    // Only a preview: the face is neither committed nor left before Discard, which must drop it
    // along with the committed size.
    const std::wstring face = ribbon.FirstItem(33086, kitNotifyStylePreview);
    ASSERT_FALSE(face.empty());
    EXPECT_EQ(table.Look().odd.font.faceName, face) << "the hovered face shows";
    ribbon.Gallery(33088, kitNotifyExecute, 20);
    // 20 is the item's id and a size in points; the look keeps a height, so the same conversion is
    // applied to compare them.
    EXPECT_EQ(table.Look().odd.font.height, StyleEditCmdHelper::PointsToFontHeight(20));
    ui.ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-text-field-edited.png"));
    ribbon.Command(33097);
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(table.Look().odd.text, text);
    EXPECT_EQ(table.Look().odd.font, font);

    // The mode can be entered again on the same style right after Discard; this time the
    // background is changed and saved by 33098 instead of being dropped by 33097.
    Handler().EditStyle(StyleEditModeHandler::FormatTitle(L"pola"), field);
    ribbon.Gallery(33094, kitNotifyExecute, static_cast<int>(kPicked));
    ribbon.Command(33098);
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(table.Look().odd.back, kPicked);
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}
