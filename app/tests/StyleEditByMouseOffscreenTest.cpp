// Style editing reached with the mouse alone in the real program shown by
// Qt offscreen: the theme gallery's right-button menu, and with
// "--extended" the style galleries of the module tabs (an item picked, the
// item's right-button menu), the colour galleries of the style tabs, the
// name box typed into, and "Odrzuć" and "Zapisz" clicked on the ribbon.
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/AppMediator.h"
#include "app/tests/GridWindowTestSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/OrdersSheetTestSupport.h"
#include "app/tests/PaintedTexts.h"
#include "app/tests/StyleEditOffscreenSupport.h"
#include "commands/CmdTargetGeneral.h"
#include "commands/CmdTargetSessionStatistics.h"
#include "orderssheet/OSComplexPaneContainer.h"
#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersSheetTableCtrl.h"
#include "platform/controls/TableCtrl.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/CommandBar.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/GalleryView.h"
#include "platform/kit/ImageManager.h"
#include "platform/kit/InplaceEdit.h"
#include "platform/kit/PaintManager.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/core/StyleTextField.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/IChartLineSeries.h"
#include "platform/modules/grids/GridWnd.h"
#include "platform/modules/indicators/ETAPointers.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MenuPopupWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WndFrame.h"
#include "platform/util/TextHelper.h"
#include "ribbon/ApplicationThemes.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "sessionstatistics/OverallWnd.h"
#include "sessionstatistics/SessionStatisticsModule.h"
#include "sessionstatistics/SessionStatisticsTabWnd.h"
#include "sessionstatistics/SessionStatisticsWindow.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "styles/CmdTargetEditDetailsStyle.h"
#include "styles/CmdTargetEditFormationStyle.h"
#include "styles/CmdTargetEditOffersStyle.h"
#include "styles/CmdTargetEditSessionStatisticsStyle.h"
#include "styles/CmdTargetEditTableStyle.h"
#include "styles/CmdTargetEditTextFieldStyle.h"
#include "styles/CmdTargetEditTransactionsMonitorStyle.h"
#include "styles/CmdTargetEditTransactionsStyle.h"
#include "styles/CmdTargetOrdersSheetStyle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>

using namespace std::chrono_literals;

namespace {

using StyleEditByMouseOffscreenTest = StyleEditOffscreenFixture;

void Settle(QtUIHost& ui)
{
    OffscreenUI::DrainPosted(ui);
    ui.GetLoop().RunIdle();
    ui.ProcessEvents(60ms);
    ui.GetLoop().RunIdle();
}

ValmoroRibbonBar& Ribbon(MainFrame& frame) { return *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar(); }

// The middle of `rect` (client coordinates of `window`) in the frame's
// client coordinates.
CPoint InFrame(const MainFrame& frame, const Wnd& window, const CRect& rect)
{
    CPoint point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    window.ClientToScreen(point);
    frame.ScreenToClient(point);
    return point;
}

CPoint Middle(const CRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// Clicks the ribbon tab that holds the control `id`, as a user does.
bool ClickTabOf(QtUIHost& ui, MainFrame& frame, unsigned id)
{
    ValmoroRibbonBar& ribbon = Ribbon(frame);
    for (int i = 0; i < ribbon.GetTabCount(); ++i) {
        RibbonTab* tab = ribbon.GetTab(i);
        if (!tab->IsVisible())
            continue;
        // A tab's groups are made when it is first shown.
        bool holds = false;
        RibbonTab* selected = ribbon.GetSelectedTab();
        ribbon.SetCurrentTab(tab);
        for (int g = 0; g < tab->GetGroupCount() && !holds; ++g)
            for (int c = 0; c < tab->GetGroup(g)->GetControls().GetCount(); ++c)
                holds = holds || tab->GetGroup(g)->GetControls().GetAt(c)->GetID() == id;
        ribbon.SetCurrentTab(selected);
        Settle(ui);
        if (!holds)
            continue;
        if (!QtTestInput::ClickAt(frame, InFrame(frame, ribbon, ribbon.GetTabRect(tab))))
            return false;
        Settle(ui);
        return ribbon.GetSelectedTab() == tab;
    }
    return false;
}

const ControlPlace* PlaceOf(const CommandBar& bar, unsigned id)
{
    const auto& places = bar.GetControlPlaces();
    const auto found = std::ranges::find_if(places, [id](const ControlPlace& place) {
        return place.control->GetID() == id && place.control->IsVisible();
    });
    return found == places.end() ? nullptr : &*found;
}

// Clicks the control `id` on the selected ribbon tab.
// A control the ribbon scrolled out of view is brought in with its arrows.
bool ClickRibbonControl(QtUIHost& ui, MainFrame& frame, unsigned id)
{
    ValmoroRibbonBar& ribbon = Ribbon(frame);
    Settle(ui);
    const ControlPlace* place = PlaceOf(ribbon, id);
    for (int i = 0; i < 10 && place; ++i) {
        const bool right = place->rect.right > ribbon.GetClientRect().right;
        const CRect arrow = ribbon.GetGroupsScrollButton(right);
        if ((!right && place->rect.left >= 0) || arrow.IsRectEmpty())
            break;
        if (!QtTestInput::ClickAt(frame, InFrame(frame, ribbon, arrow)))
            return false;
        Settle(ui);
        place = PlaceOf(ribbon, id);
    }
    if (!place || !QtTestInput::ClickAt(frame, InFrame(frame, ribbon, place->rect)))
        return false;
    Settle(ui);
    return true;
}

Control* RibbonControl(MainFrame& frame, unsigned id)
{
    const ControlPlace* place = PlaceOf(Ribbon(frame), id);
    return place ? place->control : nullptr;
}

// The gallery of an open popup and where its item `index` is drawn.
struct PopupGallery {
    PopupBar* popup = nullptr;
    ControlGallery* gallery = nullptr;
    CRect place;

    int Count() const { return gallery && gallery->GetItems() ? gallery->GetItems()->GetItemCount() : 0; }
    int IndexOf(const std::wstring& caption) const
    {
        for (int i = 0; i < Count(); ++i)
            if (gallery->GetItems()->GetItem(i)->GetCaption() == caption)
                return i;
        return -1;
    }
    CPoint ItemPoint(int index) const
    {
        GalleryView view(*gallery, place);
        view.EnsureVisible(index);
        return Middle(view.GetCells().at(static_cast<std::size_t>(index)));
    }
};

PopupGallery OpenedGallery(MainFrame& frame, unsigned popupId)
{
    PopupGallery found;
    Control* control = RibbonControl(frame, popupId);
    found.popup = PopupBar::OfControl(control);
    if (!found.popup || !found.popup->IsOpen())
        return {};
    for (const ControlPlace& place : found.popup->GetControlPlaces())
        if (auto* gallery = dynamic_cast<ControlGallery*>(place.control)) {
            found.gallery = gallery;
            found.place = place.rect;
            break;
        }
    return found;
}

// Runs `rightClick` and, in the menu's loop, clicks the entry whose caption
// starts with `caption` (Escape when there is none); the captions shown.
// With `left`, the mouse goes off that window onto the menu first.
std::vector<std::wstring> ChooseFromMenu(QtUIHost& ui, const std::wstring& caption,
                                         const std::function<bool()>& rightClick, const std::string& screenshot,
                                         const Wnd* left = nullptr)
{
    std::vector<std::wstring> shown;
    ScriptTimerWnd script(ui.GetLoop(), {[&](Wnd&) {
        const std::vector<MenuPopupWnd*> levels = MenuTracker::OpenLevels();
        if (levels.empty())
            return;
        MenuPopupWnd& menu = *levels.front();
        for (const MenuItem& item : menu.GetItems())
            shown.push_back(item.caption);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(menu, screenshot));
        const auto found =
            std::ranges::find_if(shown, [&](const std::wstring& text) { return text.starts_with(caption); });
        if (found == shown.end() || caption.empty()) {
            menu.PostMessage(WM_KEYDOWN, VK_ESCAPE);
            return;
        }
        const CRect item = menu.GetItemRect(static_cast<int>(found - shown.begin()));
        if (left)
            QtTestInput::MoveMouseOut(*left);
        QtTestInput::ClickAt(menu, Middle(item));
    }});
    EXPECT_TRUE(script.Start(150));
    EXPECT_TRUE(rightClick());
    EXPECT_TRUE(script.Finished()) << "no menu opened";
    EXPECT_TRUE(MenuTracker::OpenLevels().empty());
    Settle(ui);
    return shown;
}

// Clicks the gallery popup `popupId` on its tab and, in the menu of the item
// `caption`, the entry `command`, the mouse going off the popup onto the
// menu when `leavePopup` says; the captions the menu showed.
std::vector<std::wstring> ChooseForItem(QtUIHost& ui, MainFrame& frame, unsigned popupId, const std::wstring& caption,
                                        const std::wstring& command, const std::string& screenshot,
                                        bool leavePopup = false)
{
    EXPECT_TRUE(ClickTabOf(ui, frame, popupId));
    PopupGallery shown = OpenedGallery(frame, popupId);
    if (!shown.gallery && ClickRibbonControl(ui, frame, popupId))
        shown = OpenedGallery(frame, popupId);
    const int item = shown.IndexOf(caption);
    EXPECT_GE(item, 0) << "no item " << std::string(caption.begin(), caption.end());
    if (item < 0)
        return {};
    return ChooseFromMenu(
        ui, command, [&] { return QtTestInput::RightClickAt(*shown.popup, shown.ItemPoint(item)); }, screenshot,
        leavePopup ? shown.popup : nullptr);
}

// Picks the item `which` gives of the colour gallery `id` of the style tab
// after hovering it (`whileHovered` sees the colour then); the colour picked.
COLORREF PickColourOf(QtUIHost& ui, MainFrame& frame, unsigned id,
                      const std::function<int(const PopupGallery&)>& which,
                      const std::function<void(COLORREF)>& whileHovered)
{
    EXPECT_TRUE(ClickRibbonControl(ui, frame, id));
    const PopupGallery colours = OpenedGallery(frame, id);
    const int index = which(colours);
    EXPECT_GT(colours.Count(), index);
    if (index < 0 || colours.Count() <= index)
        return 0;
    const auto colour = static_cast<COLORREF>(colours.gallery->GetItems()->GetItem(index)->GetID());
    EXPECT_TRUE(QtTestInput::MoveMouseTo(*colours.popup, colours.ItemPoint(index)));
    Settle(ui);
    whileHovered(colour);
    EXPECT_TRUE(QtTestInput::ClickAt(*colours.popup, colours.ItemPoint(index)));
    Settle(ui);
    return colour;
}

COLORREF PickColour(QtUIHost& ui, MainFrame& frame, unsigned id, int index,
                    const std::function<void(COLORREF)>& whileHovered)
{
    return PickColourOf(ui, frame, id, [index](const PopupGallery&) { return index; }, whileHovered);
}

// Opens the combo `id` of the style tab by its arrow and clicks the item
// `which` gives of the dropped list; the caption picked.
std::wstring PickListItemOf(QtUIHost& ui, MainFrame& frame, unsigned id,
                            const std::function<int(const PopupGallery&)>& which)
{
    Settle(ui);
    const ControlPlace* place = PlaceOf(Ribbon(frame), id);
    EXPECT_NE(place, nullptr) << id;
    if (!place)
        return {};
    const CRect arrow{place->rect.right - 8, place->rect.top, place->rect.right - 2, place->rect.bottom};
    EXPECT_TRUE(QtTestInput::ClickAt(frame, InFrame(frame, Ribbon(frame), arrow)));
    Settle(ui);
    const PopupGallery list = OpenedGallery(frame, id);
    const int index = which(list);
    EXPECT_GT(list.Count(), index) << "the list of " << id << " dropped down";
    if (index < 0 || list.Count() <= index)
        return {};
    const std::wstring caption = list.gallery->GetItems()->GetItem(index)->GetCaption();
    EXPECT_TRUE(QtTestInput::ClickAt(*list.popup, list.ItemPoint(index)));
    Settle(ui);
    return caption;
}

std::wstring PickListItem(QtUIHost& ui, MainFrame& frame, unsigned id, int index)
{
    return PickListItemOf(ui, frame, id, [index](const PopupGallery&) { return index; });
}

std::wstring PickListItem(QtUIHost& ui, MainFrame& frame, unsigned id, const std::wstring& caption)
{
    return PickListItemOf(ui, frame, id, [&caption](const PopupGallery& list) { return list.IndexOf(caption); });
}

// Right-clicks the current theme in the theme gallery and chooses its
// "Parametry stylu ..." entry; the captions the menu showed.
std::vector<std::wstring> EditStyleFromThemeMenu(QtUIHost& ui, MainFrame& frame, const ApplicationThemes& themes,
                                                 const std::string& screenshot)
{
    EXPECT_TRUE(ClickTabOf(ui, frame, 33612));
    EXPECT_TRUE(ClickRibbonControl(ui, frame, 33612));
    const PopupGallery shown = OpenedGallery(frame, 33612);
    EXPECT_NE(shown.gallery, nullptr) << "the theme gallery opened";
    if (!shown.gallery)
        return {};
    int current = 0;
    for (int i = 0; i < themes.GetCount(); ++i)
        if (themes.GetAt(i) == themes.GetCurrent())
            current = i;
    return ChooseFromMenu(
        ui, L"Parametry stylu",
        [&] { return QtTestInput::RightClickAt(*shown.popup, shown.ItemPoint(current)); }, screenshot);
}

// Types a name into the name box `nameBox` of the style tab and confirms
// it with Enter.
void TypeName(QtUIHost& ui, MainFrame& frame, unsigned nameBox, const std::wstring& name)
{
    ASSERT_TRUE(ClickRibbonControl(ui, frame, nameBox));
    QtTestInput::PressKeyInFocus(frame, VK_END);
    for (int i = 0; i < 40; ++i)
        QtTestInput::PressKeyInFocus(frame, VK_BACK, L"\b");
    QtTestInput::TypeTextInFocus(frame, name);
    QtTestInput::PressKeyInFocus(frame, VK_RETURN, L"\r");
    Settle(ui);
}

// Types a name into the name box `nameBox` of the style tab, confirms it
// and clicks `save`.
void SaveUnderName(QtUIHost& ui, MainFrame& frame, unsigned nameBox, unsigned save, const std::wstring& name)
{
    ASSERT_NO_FATAL_FAILURE(TypeName(ui, frame, nameBox, name));
    ASSERT_TRUE(ClickRibbonControl(ui, frame, save));
    EXPECT_FALSE(Handler().IsInEditMode());
}

// The controls of one style's editing: the module tab's gallery, the
// colour gallery of the style tab, its name box and Save.
struct EditControls {
    unsigned gallery;
    std::wstring item;
    unsigned colour;
    int colourIndex;
    unsigned nameBox;
    unsigned save;
};

// "Edytuj" on the gallery's item, a colour clicked, the style saved under
// `name`, and the program closed; the colour picked.
COLORREF EditSaveAndClose(QtUIHost& ui, MainFrame& frame, const EditControls& controls, const std::wstring& name)
{
    ChooseForItem(ui, frame, controls.gallery, controls.item, L"Edytuj", "style-menu-edit-again.png");
    EXPECT_TRUE(Handler().IsInEditMode());
    const COLORREF picked = PickColour(ui, frame, controls.colour, controls.colourIndex, [](COLORREF) {});
    SaveUnderName(ui, frame, controls.nameBox, controls.save, name);
    frame.SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
    return picked;
}

// The edited window shows its content only: its region is its client
// area, and the mouse over its caption's close button reaches the panel.
void ExpectContentOnly(MainFrame& frame, Wnd& window)
{
    ASSERT_TRUE(Handler().IsInEditMode());
    EXPECT_EQ(Handler().GetEditedWindow(), &window);
    EXPECT_EQ(WndFrame::GetWindowRgn(window), window.GetClientRect());
    const CRect frameRect = WndFrame::FrameRect(window);
    const CRect close = WndFrame::ButtonRect(frameRect, HTCLOSE);
    EXPECT_EQ(WndFrame::HitTest(window, Middle(close)), HTNOWHERE);
    EXPECT_NE(QtTestInput::WindowAt(frame, InFrame(frame, *window.GetParent(), close)), &window);
    EXPECT_EQ(WndFrame::ShownRect(window), [&] {
        CRect rect = window.GetWindowRect();
        window.GetParent()->ScreenToClient(rect);
        return rect;
    }());
}

// One grid window kind as the theme menu edits its default style: the key
// that opens a window, its consumer, the odd rows' font size and text
// colour controls, and "Zapisz".
struct GridKind {
    const char* name;
    unsigned key;
    GridConsumer* (*consumer)();
    StyleEditCmdTarget::TextFieldIds odd;
    unsigned save;
};

StyleEditCmdTarget::TextFieldIds OddRowsOf(const GridStyleCommands& commands)
{
    for (const GridSideCommands& side : commands.sides)
        if (side.key == 1)
            return side.Ids().parameters;
    return {};
}

std::vector<GridKind> GridKinds()
{
    return {
        {"details", VK_F5, [] { return static_cast<GridConsumer*>(GetDetailsConsumer()); },
         CmdTargetEditDetailsStyle::kOddSide.parameters, CmdTargetEditDetailsStyle::kIds.save},
        {"offers", VK_F6, [] { return static_cast<GridConsumer*>(GetOffersConsumer()); },
         OddRowsOf(CmdTargetEditOffersStyle::Commands()), CmdTargetEditOffersStyle::kIds.save},
        {"translist", VK_F7, [] { return static_cast<GridConsumer*>(GetTransListConsumer()); },
         OddRowsOf(CmdTargetEditTransactionsStyle::Commands()), CmdTargetEditTransactionsStyle::kIds.save},
        {"monitor", VK_F8, [] { return static_cast<GridConsumer*>(GetTransactionsMonitorConsumer()); },
         OddRowsOf(CmdTargetEditTransactionsMonitorStyle::Commands()), CmdTargetEditTransactionsMonitorStyle::kIds.save},
    };
}

// The index of the bluest colour of the colour gallery `id`.
int BluestItem(MainFrame& frame, unsigned id)
{
    const ControlGallery* gallery = RibbonListOf(frame, id);
    int best = -1;
    int bestScore = -1000;
    for (int i = 0; gallery && gallery->GetItems() && i < gallery->GetItems()->GetItemCount(); ++i) {
        const int colour = gallery->GetItems()->GetItem(i)->GetID();
        const int score = colour < 0 ? -1000 : GetBValue(colour) - GetRValue(colour) - GetGValue(colour);
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

// Whether the rows of the table (below its header) show a text in the font
// height and the colour.
bool RowsShow(TableCtrl& table, int fontHeight, COLORREF colour)
{
    return std::ranges::any_of(PaintTexts(table), [&](const PaintedText& text) {
        return text.rect.top >= table.GetHeaderHeight() && text.font.height == fontHeight && text.colour == colour;
    });
}

// A new chart of KRW made by the wizard, restored to a window of `size`
// in its panel; null when none opened.
ChartWnd* OpenRestoredChart(QtUIHost& ui, MainFrame& frame, CSize size)
{
    if (!OpenChart(ui, frame))
        return nullptr;
    ChartWnd& chart = *OnlyChart();
    chart.ShowWindow(SW_RESTORE);
    chart.MoveWindow(20, 30, size.cx, size.cy);
    Settle(ui);
    return &chart;
}

// A line drawn with the mouse across the chart's price pane, `y` pixels
// below its top; true when it was drawn and is the selected drawing.
bool DrawSelectedLine(QtUIHost& ui, ChartWnd& chart, int y)
{
    const CRect pane = ChartFormationFrame(chart.GetModel(), chart.GetClientRect()).PaneRect();
    GetChartConsumer()->FormationToTurnOn(Segment);
    const bool clicked = QtTestInput::ClickAt(chart, {pane.left + 40, pane.top + y}) &&
                         QtTestInput::ClickAt(chart, {pane.left + 160, pane.top + y + 30});
    Settle(ui);
    return clicked && ActiveObjectsContainer::GetActivateContext() == 3;
}

TableWnd* OnlyTable()
{
    const auto& tables = GetTableConsumer()->GetTables();
    return tables.size() == 1 ? tables.front() : nullptr;
}

// Where the ribbon shows each control of the selected tab.
std::vector<std::pair<unsigned, CRect>> ShownPlaces(MainFrame& frame)
{
    std::vector<std::pair<unsigned, CRect>> places;
    for (const ControlPlace& place : Ribbon(frame).GetControlPlaces())
        places.emplace_back(place.control->GetID(), place.rect);
    return places;
}

// Each of `dropDowns` drops down by its arrow and closes by Escape, and the
// tab keeps its layout.
void ExpectDropDownsKeepTheLayout(QtUIHost& ui, MainFrame& frame, const std::vector<unsigned>& dropDowns)
{
    const auto before = ShownPlaces(frame);
    for (const unsigned dropped : dropDowns) {
        const ControlPlace* place = PlaceOf(Ribbon(frame), dropped);
        ASSERT_NE(place, nullptr) << dropped;
        // A combo drops down by its arrow.
        const CRect arrow{place->rect.right - 8, place->rect.top, place->rect.right - 2, place->rect.bottom};
        ASSERT_TRUE(QtTestInput::ClickAt(frame, InFrame(frame, Ribbon(frame), arrow)));
        Settle(ui);
        const PopupGallery opened = OpenedGallery(frame, dropped);
        ASSERT_NE(opened.popup, nullptr) << dropped << " dropped down";
        QtTestInput::PressKeyInFocus(frame, VK_ESCAPE);
        Settle(ui);
        ui.ProcessEvents(100ms);
        EXPECT_FALSE(opened.popup->IsOpen());
    }
    EXPECT_TRUE(Handler().IsInEditMode());
    const auto after = ShownPlaces(frame);
    EXPECT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < std::min(after.size(), before.size()); ++i)
        EXPECT_TRUE(after[i] == before[i]) << "laid out again: " << before[i].first << " at "
                                           << before[i].second.left << "-" << before[i].second.right << " then "
                                           << after[i].first << " at " << after[i].second.left << "-"
                                           << after[i].second.right;
}

// A style tab 1,600 pixels wide: the tab of `dropDowns` is clicked, every
// colour of `iconOnlyColours` shows its icon alone, and the tab keeps its
// layout after each of `dropDowns` dropped down and closed by Escape.
void ExpectColoursAndLaidOutOnce(QtUIHost& ui, MainFrame& frame, const std::vector<unsigned>& iconOnlyColours,
                                 const std::vector<unsigned>& dropDowns, const std::string& screenshot)
{
    SCOPED_TRACE(screenshot);
    ASSERT_TRUE(ClickTabOf(ui, frame, dropDowns.front()));
    const CRect rect = frame.GetWindowRect();
    frame.MoveWindow(rect.left, rect.top, 1600, rect.Height());
    Settle(ui);
    ui.ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, screenshot));
    for (unsigned id : iconOnlyColours) {
        const ControlPlace* place = PlaceOf(Ribbon(frame), id);
        ASSERT_NE(place, nullptr) << id;
        EXPECT_TRUE(place->control->GetCaption().empty()) << id;
    }
    ExpectDropDownsKeepTheLayout(ui, frame, dropDowns);
}

std::vector<unsigned> IdsFrom(unsigned first, unsigned count)
{
    std::vector<unsigned> ids;
    for (unsigned i = 0; i < count; ++i)
        ids.push_back(first + i);
    return ids;
}

std::shared_ptr<StyleBase> NamedStyle(StyleType type, const std::wstring& name)
{
    for (const auto& style : StylesContainer::Instance().GetAllStylesOfKind(type))
        if (style->GetName() == name)
            return style;
    return nullptr;
}

// The line type is picked from its list: a click on the box's face drops
// the list down, which Esc closes. In a box that takes typing (the header's
// font size) Esc drops the typing. Either way style-edit mode goes on.
void ExpectEscInTheBoxesEndsOnlyTheBox(QtUIHost& ui, MainFrame& frame)
{
    ASSERT_TRUE(ClickRibbonControl(ui, frame, 33320));
    const PopupBar* lines = PopupBar::OfControl(RibbonControl(frame, 33320));
    ASSERT_TRUE(lines && lines->IsOpen()) << "the line types drop down";
    EXPECT_EQ(dynamic_cast<InplaceEdit*>(Wnd::GetFocus()), nullptr) << "no typing into a line type";
    ASSERT_TRUE(QtTestInput::PressChordInFocus(frame, VK_ESCAPE, 0));
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return !lines->IsOpen(); }, 5s));
    Settle(ui);
    EXPECT_TRUE(Handler().IsInEditMode());

    // Pressed on its field, left of the arrow.
    ValmoroRibbonBar& ribbon = Ribbon(frame);
    const ControlPlace* size = PlaceOf(ribbon, 33311);
    ASSERT_NE(size, nullptr);
    CRect field = PaintManager::FieldRect(*size->control, size->rect);
    field.right -= 20;
    ASSERT_TRUE(QtTestInput::ClickAt(frame, InFrame(frame, ribbon, field)));
    Settle(ui);
    ASSERT_NE(dynamic_cast<InplaceEdit*>(Wnd::GetFocus()), nullptr) << "the size takes typing";
    ASSERT_TRUE(QtTestInput::PressChordInFocus(frame, VK_ESCAPE, 0));
    Settle(ui);
    EXPECT_EQ(dynamic_cast<InplaceEdit*>(Wnd::GetFocus()), nullptr);
    EXPECT_TRUE(Handler().IsInEditMode()) << "Esc in the box ends the typing only";
}

} // namespace

// Without "--extended": a right click on a theme other than the current one
// and "Parametry stylu tabeli" switch the theme and edit the tables' default
// style; the window shows its content only; "Odrzuć" clicked leaves with the
// style and the ribbon as they were and the chosen theme kept; dismissing
// the menu changes nothing.
TEST_F(StyleEditByMouseOffscreenTest, TheThemesMenuEditsTheActiveWindowsStyleAfterSwitchingTheme)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    MainFrame& frame = *run.frame;
    frame.SetFocus();
    PostKeyToFocus(VK_F3);
    ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s));
    TableWnd& table = *OnlyTable();
    table.ShowWindow(SW_RESTORE);
    table.MoveWindow(20, 30, 460, 300);
    Settle(ui);
    const ApplicationThemes& themes = run.themes.GetThemes();
    ASSERT_GE(themes.GetCount(), 3);
    const ApplicationTheme* first = themes.GetCurrent();

    ASSERT_TRUE(ClickTabOf(ui, frame, 33612));
    const std::vector<std::wstring> tabsBefore = VisibleTabCaptions(frame);
    // Dismissed: no theme changes, no mode.
    ASSERT_TRUE(ClickRibbonControl(ui, frame, 33612));
    PopupGallery shown = OpenedGallery(frame, 33612);
    ASSERT_NE(shown.gallery, nullptr) << "the theme gallery opened";
    const int other = first == themes.GetAt(1) ? 2 : 1;
    std::vector<std::wstring> captions = ChooseFromMenu(
        ui, L"", [&] { return QtTestInput::RightClickAt(*shown.popup, shown.ItemPoint(other)); }, "theme-menu.png");
    EXPECT_EQ(captions, std::vector<std::wstring>{L"Parametry stylu tabeli"});
    EXPECT_EQ(themes.GetCurrent(), first);
    EXPECT_FALSE(Handler().IsInEditMode());

    // Dismissing the menu leaves the gallery open.
    EXPECT_TRUE(shown.popup->IsOpen());
    if (!shown.popup->IsOpen()) {
        ASSERT_TRUE(ClickRibbonControl(ui, frame, 33612));
    }
    shown = OpenedGallery(frame, 33612);
    ASSERT_NE(shown.gallery, nullptr);
    captions = ChooseFromMenu(
        ui, L"Parametry stylu",
        [&] { return QtTestInput::RightClickAt(*shown.popup, shown.ItemPoint(other)); }, "theme-menu-table.png");
    EXPECT_EQ(themes.GetCurrent(), themes.GetAt(other)) << "the clicked theme applied first";
    ASSERT_NO_FATAL_FAILURE(ExpectContentOnly(frame, table));
    const auto edited = Target() ? Target()->GetEditedStyle() : nullptr;
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited, GetTableConsumer()->DefaultStyle());
    EXPECT_NE(frame.GetWindowText().find(L"Podgląd i edycja stylu tabeli"), std::wstring::npos);
    EXPECT_EQ(VisibleTabCaptions(frame), (std::vector<std::wstring>{L"Ustawienia ogólne", L"Parametry"}));
    EXPECT_FALSE(shown.popup->IsOpen());
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "style-edit-by-theme-menu.png"));
    // The window changing its own size stays in the middle, clipped anew.
    CRect rect = table.GetWindowRect();
    table.GetParent()->ScreenToClient(rect);
    table.MoveWindow(rect.left, rect.top, 400, 250);
    Settle(ui);
    rect = table.GetWindowRect();
    table.GetParent()->ScreenToClient(rect);
    const CRect area = table.GetParent()->GetClientRect();
    EXPECT_LE(std::abs((rect.left + rect.right) - (area.left + area.right)), 1);
    EXPECT_LE(std::abs((rect.top + rect.bottom) - (area.top + area.bottom)), 1);
    EXPECT_EQ(WndFrame::GetWindowRgn(table), table.GetClientRect());

    // A colour clicked, then "Odrzuć": the style as the theme gave it.
    const int cursor = edited->GetValue(StyleTable::Cursor);
    const COLORREF colour = PickColour(ui, frame, 33111, 3, [](COLORREF) {});
    ASSERT_NE(static_cast<int>(colour), cursor);
    EXPECT_EQ(static_cast<COLORREF>(edited->GetValue(StyleTable::Cursor)), colour);
    ASSERT_TRUE(ClickRibbonControl(ui, frame, 33115));
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(edited->GetValue(StyleTable::Cursor), cursor) << "discarded";
    EXPECT_EQ(themes.GetCurrent(), themes.GetAt(other)) << "the theme chosen from the menu stays";
    EXPECT_EQ(VisibleTabCaptions(frame), tabsBefore) << "the ribbon as before";
    EXPECT_EQ(WndFrame::GetWindowRgn(table), std::nullopt);
    EXPECT_TRUE(table.IsWindowEnabled());
}

// Without "--extended": the tables' default style edited from the theme
// menu (a grid line, the cursor colour, the font size) and saved is what the
// table draws with after a restart.
TEST_F(StyleEditByMouseOffscreenTest, TheTablesDefaultStyleEditedFromTheThemeMenuIsKeptOverARestart)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    COLORREF cursor = 0;
    int horizontal = 0;
    std::wstring size;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive(), nullptr);
        MainFrame& frame = *run.frame;
        frame.SetFocus();
        PostKeyToFocus(VK_F3);
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s));
        TableWnd& table = *OnlyTable();
        table.ShowWindow(SW_RESTORE);
        table.MoveWindow(20, 30, 460, 300);
        Settle(ui);
        EditStyleFromThemeMenu(ui, frame, run.themes.GetThemes(), "theme-menu-table-kept.png");
        ASSERT_TRUE(Handler().IsInEditMode());
        const std::shared_ptr<StyleBase> edited = Target()->GetEditedStyle();
        ASSERT_EQ(edited, GetTableConsumer()->DefaultStyle());

        ASSERT_TRUE(ClickTabOf(ui, frame, 33102));
        horizontal = edited->GetValue(StyleTable::HorizontalGrid) == 0 ? 1 : 0;
        ASSERT_TRUE(ClickRibbonControl(ui, frame, 33102));
        EXPECT_EQ(edited->GetValue(StyleTable::HorizontalGrid), horizontal);
        ASSERT_TRUE(ClickTabOf(ui, frame, 33111));
        cursor = PickColour(ui, frame, 33111, 3, [](COLORREF) {});
        ASSERT_TRUE(ClickTabOf(ui, frame, 33122));
        size = PickListItem(ui, frame, 33122, 6);
        ASSERT_FALSE(size.empty());
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "style-edit-table-default-kept.png"));
        ASSERT_TRUE(ClickTabOf(ui, frame, 33117));
        ASSERT_TRUE(ClickRibbonControl(ui, frame, 33117));
        EXPECT_FALSE(Handler().IsInEditMode());
        frame.SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive(), nullptr);
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s));
        TableWnd& table = *OnlyTable();
        const std::shared_ptr<StyleTable> style = table.GetStyle();
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(table.GetSettings().styleId, 0) << "the table still follows the default";
        EXPECT_EQ(static_cast<COLORREF>(table.Look().cursor), cursor) << "the saved colour is drawn";
        EXPECT_EQ(style->GetValue(StyleTable::HorizontalGrid), horizontal);
        const auto font = style->GetRelatedStyle(StyleTable::OddElements)->GetGdiObject(StyleTextField::FontParam);
        ASSERT_TRUE(font.has_value());
        EXPECT_EQ(std::get<Font>(*font).height, StyleEditCmdHelper::PointsToFontHeight(std::stoi(size)));
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-table-default-after-restart.png"));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// Without "--extended", the style tabs of the offers and the transaction
// list, edited from the theme menu, show the six colours of every side as
// their icons (the sides stand many to a tab), and keep their layout after
// the first drop-down.
TEST_F(StyleEditByMouseOffscreenTest, TheGridStyleTabsShowTheirColourIconsAndAreLaidOutOnce)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    MainFrame& frame = *run.frame;
    const struct {
        unsigned key;
        GridConsumer& consumer;
        std::vector<std::vector<unsigned>> tabs;
        std::string name;
    } windows[] = {
        {VK_F6, *GetOffersConsumer(), {IdsFrom(33185, 6), IdsFrom(33210, 6)}, "offers"},
        {VK_F7, *GetTransListConsumer(), {IdsFrom(33248, 6), IdsFrom(33268, 6), IdsFrom(33288, 6)}, "translist"},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        GridWnd* grid = OpenGridWindowWithKey(ui, run, window.key, window.consumer);
        ASSERT_NE(grid, nullptr);
        Settle(ui);
        EditStyleFromThemeMenu(ui, frame, run.themes.GetThemes(), "theme-menu-" + window.name + ".png");
        ASSERT_TRUE(Handler().IsInEditMode());
        int n = 0;
        for (const std::vector<unsigned>& colours : window.tabs) {
            std::vector<unsigned> both = colours;
            // The other side of the tab, ten ids on.
            if (colours.front() != 33185)
                for (unsigned id : colours)
                    both.push_back(id + 10);
            // The side's font name and size, then its first colour.
            ExpectColoursAndLaidOutOnce(ui, frame, both,
                                        {colours.front() - 2, colours.front() - 1, colours.front()},
                                        "style-tab-" + window.name + "-" + std::to_string(n++) + ".png");
        }
        const unsigned discard = window.key == VK_F6 ? 33201u : 33239u;
        ASSERT_TRUE(ClickTabOf(ui, frame, discard));
        ASSERT_TRUE(ClickRibbonControl(ui, frame, discard));
        ASSERT_FALSE(Handler().IsInEditMode());
        grid->SendMessage(WM_CLOSE);
        Settle(ui);
    }
}

// The chart window's style tab, with and without "--extended", keeps its
// layout after its font, colour and line drop-downs. Its colours have their
// captions: 1,600 pixels are too narrow for the tab as it stands, so the
// header's colours go on over two rows and "Wskaźnik" under "Tło", which
// keeps every caption without "--extended"; with it, whose style group is
// wider, all but one axis colour. At 1,920 pixels every caption stays in
// both.
TEST_F(StyleEditByMouseOffscreenTest, TheChartWindowStyleTabIsLaidOutOnce)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended);
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(extended ? run.StartActive({L"--extended"}) : run.StartActive(), nullptr);
        MainFrame& frame = *run.frame;
        ASSERT_TRUE(OpenChart(ui, frame));
        Settle(ui);
        EditStyleFromThemeMenu(ui, frame, run.themes.GetThemes(), "theme-menu-chart-window.png");
        ASSERT_TRUE(Handler().IsInEditMode());
        ExpectColoursAndLaidOutOnce(ui, frame, {}, {33310, 33311, 33312, 33320, 33321},
                                    extended ? "style-tab-chart-window-extended.png" : "style-tab-chart-window.png");
        const std::vector<unsigned> all{33312, 33313, 33314, 33319, 33330, 33323, 33464,
                                        33332, 33333, 33334, 33335, 33336, 33339, 33340};
        const auto expectCaptioned = [&frame](const std::vector<unsigned>& ids) {
            for (const unsigned id : ids) {
                const ControlPlace* place = PlaceOf(Ribbon(frame), id);
                ASSERT_NE(place, nullptr) << id;
                EXPECT_FALSE(place->iconOnly) << id << " keeps its caption";
                EXPECT_LE(place->rect.right, Ribbon(frame).GetClientRect().right) << id;
            }
        };
        expectCaptioned(extended ? std::vector<unsigned>{33312, 33313, 33314, 33319, 33330, 33323, 33464, 33332,
                                                         33333, 33335, 33336, 33339, 33340}
                                 : all);
        const ControlPlace* headerColour = PlaceOf(Ribbon(frame), 33314);
        ASSERT_NE(headerColour, nullptr);
        EXPECT_GT(headerColour->rect.top, PlaceOf(Ribbon(frame), 33312)->rect.top) << "the header's colours wrap";
        const CRect rect = frame.GetWindowRect();
        frame.MoveWindow(rect.left, rect.top, 1920, rect.Height());
        Settle(ui);
        expectCaptioned(all);
        EXPECT_EQ(PlaceOf(Ribbon(frame), 33314)->rect.top, PlaceOf(Ribbon(frame), 33312)->rect.top)
            << "wide enough, the colours stand in their row";
        // At 1,280 pixels the whole tab still shows: the header's size box
        // gives its caption before the colours give theirs (without
        // "--extended" every colour but one keeps it), and takes typing and
        // drops down without it.
        frame.MoveWindow(rect.left, rect.top, 1280, rect.Height());
        Settle(ui);
        ui.ProcessEvents(100ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, extended ? "style-tab-chart-window-extended-1280.png"
                                                                : "style-tab-chart-window-1280.png"));
        for (const ControlPlace& place : Ribbon(frame).GetControlPlaces())
            EXPECT_LE(place.rect.right, Ribbon(frame).GetClientRect().right) << place.control->GetID();
        EXPECT_TRUE(PlaceOf(Ribbon(frame), 33311)->iconOnly);
        if (!extended)
            expectCaptioned({33312, 33313, 33314, 33319, 33330, 33332, 33333, 33335, 33336});
        ExpectDropDownsKeepTheLayout(ui, frame, {33311, 33312});
        if (!extended)
            ExpectEscInTheBoxesEndsOnlyTheBox(ui, frame);
        ASSERT_TRUE(ClickRibbonControl(ui, frame, 33339));
        frame.SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// Without "--extended", on a new chart no element is active, and clicks off
// the series (the axes) keep it so: the theme menu edits the chart window's
// style, and the background saved there is the chart's after a restart. A
// click on the price series makes it the active element.
TEST_F(StyleEditByMouseOffscreenTest, TheChartWindowStyleIsEditedFromTheThemeMenuAndKeptOverARestart)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    COLORREF saved = 0;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive(), nullptr);
        MainFrame& frame = *run.frame;
        ChartWnd* opened = OpenRestoredChart(ui, frame, {520, 330});
        ASSERT_NE(opened, nullptr);
        ChartWnd& chart = *opened;
        EXPECT_EQ(ActiveObjectsContainer::GetActivateContext(), 0) << "a new chart has no active element";
        const ChartLayout layout = ChartLayout::Make(chart.GetClientRect(), chart.GetModel());
        ASSERT_TRUE(ClickPricesOf(chart, [&](CPoint point) {
            const bool clicked = QtTestInput::ClickAt(chart, point);
            Settle(ui);
            return clicked;
        }));
        EXPECT_EQ(ActiveObjectsContainer::GetActivateContext(), 2) << "a click on the series";
        for (const CPoint point : {Middle(layout.valueAxis), Middle(layout.timeAxis)}) {
            ASSERT_TRUE(QtTestInput::ClickAt(chart, point));
            Settle(ui);
            EXPECT_EQ(ActiveObjectsContainer::GetActivateContext(), 0) << "a click off the series";
        }

        EditStyleFromThemeMenu(ui, frame, run.themes.GetThemes(), "theme-menu-chart-window.png");
        ASSERT_TRUE(Handler().IsInEditMode());
        const std::shared_ptr<StyleBase> edited = Target()->GetEditedStyle();
        ASSERT_TRUE(edited->IsKindOf(StyleChartWindow::Type));
        EXPECT_EQ(edited, GetChartConsumer()->DefaultStyle());
        ASSERT_TRUE(ClickTabOf(ui, frame, 33323));
        saved = PickColour(ui, frame, 33323, 4, [](COLORREF) {});
        EXPECT_EQ(chart.GetPaintLook().back, saved);
        ASSERT_TRUE(ClickRibbonControl(ui, frame, 33340));
        EXPECT_FALSE(Handler().IsInEditMode());
        frame.SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive(), nullptr);
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyChart() != nullptr; }, 10s));
        ui.ProcessEventsUntil([saved] { return OnlyChart()->GetPaintLook().back == saved; }, 10s);
        EXPECT_EQ(OnlyChart()->GetPaintLook().back, saved) << "the saved background is drawn";
        EXPECT_EQ(OnlyChart()->GetState().styleId, 0) << "the chart still follows the default";
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-chart-default-after-restart.png"));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// Without "--extended", with a drawing selected the theme menu edits the
// style the drawings draw with: a colour hovered shows on the selected line,
// and after "Zapisz" a new line is drawn in it too.
TEST_F(StyleEditByMouseOffscreenTest, TheDrawingStyleOfTheThemeMenuIsTheOneTheDrawingsDrawWith)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    MainFrame& frame = *run.frame;
    ChartWnd* opened = OpenRestoredChart(ui, frame, {520, 330});
    ASSERT_NE(opened, nullptr);
    ChartWnd& chart = *opened;
    const auto drawnColour = [] {
        const auto style = ActiveObjectsContainer::GetStyle(3);
        return style ? std::get<Pen>(*style->GetGdiObject(StyleFormation::BaseLine)).color : COLORREF(0);
    };
    ASSERT_TRUE(DrawSelectedLine(ui, chart, 40)) << "the line drawn is selected";

    EditStyleFromThemeMenu(ui, frame, run.themes.GetThemes(), "theme-menu-drawing.png");
    ASSERT_TRUE(Handler().IsInEditMode());
    EXPECT_NE(frame.GetWindowText().find(L"Podgląd i edycja stylu formacji"), std::wstring::npos);
    const std::shared_ptr<StyleBase> edited = Target()->GetEditedStyle();
    EXPECT_EQ(edited, chart.GetWindowStyle()->GetRelatedStyle(StyleChartWindow::FormationStyle));
    const COLORREF before = drawnColour();
    const COLORREF picked = PickColour(ui, frame, 33640, 3, [&](COLORREF hovered) {
        EXPECT_EQ(drawnColour(), hovered) << "the hovered colour on the selected line";
    });
    ASSERT_NE(picked, before);
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "style-edit-drawing-by-theme-menu.png"));
    ASSERT_TRUE(ClickRibbonControl(ui, frame, 33655));
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(drawnColour(), picked);

    EXPECT_TRUE(DrawSelectedLine(ui, chart, 120));
    ASSERT_EQ(chart.GetFormations().All().size(), 2u);
    EXPECT_EQ(drawnColour(), picked) << "a new line drawn in the saved style";
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(chart, "drawing-style-saved-new-line.png"));
}

// With "--extended", a drawing style hovered in the drawing tab's "Styl"
// gallery shows on the selected line only while it is hovered: with the
// pointer off the items and the popup still open, the line has its own
// style again; a click keeps the clicked one.
TEST_F(StyleEditByMouseOffscreenTest, AHoveredDrawingStyleIsPreviewedOnlyWhileItIsHovered)
{
    auto named = std::make_shared<StyleFormation>();
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
    MainFrame& frame = *run.frame;
    ASSERT_TRUE(OpenChart(ui, frame));
    named->SetName(L"Linia testowa");
    const int namedId = StylesContainer::Instance().AddStyle(named);
    ChartWnd& chart = *OnlyChart();
    chart.ShowWindow(SW_RESTORE);
    chart.MoveWindow(20, 30, 520, 330);
    Settle(ui);
    ASSERT_TRUE(DrawSelectedLine(ui, chart, 40)) << "the line drawn is selected";
    const int own = chart.GetActiveFormationStyleId();
    ASSERT_NE(own, namedId);

    ASSERT_TRUE(ClickTabOf(ui, frame, 33572));
    ASSERT_TRUE(ClickRibbonControl(ui, frame, 33572));
    const PopupGallery shown = OpenedGallery(frame, 33572);
    ASSERT_NE(shown.gallery, nullptr) << "the drawing styles opened";
    const int item = shown.IndexOf(L"Linia testowa");
    ASSERT_GE(item, 0);
    const CPoint onItem = shown.ItemPoint(item);
    ASSERT_TRUE(QtTestInput::MoveMouseTo(*shown.popup, onItem));
    Settle(ui);
    EXPECT_EQ(chart.GetActiveFormationStyleId(), namedId) << "previewed while hovered";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "drawing-style-gallery-hovered.png"));

    // A point of the popup on none of its items.
    const GalleryView view(*shown.gallery, shown.place);
    const CRect client = shown.popup->GetClientRect();
    CPoint off{-1, -1};
    for (int y = client.bottom - 2; y > client.top && off.x < 0; y -= 2)
        for (int x = client.right - 2; x > client.left && off.x < 0; x -= 2)
            if (std::ranges::none_of(view.GetCells(), [&](const CRect& cell) { return cell.PtInRect({x, y}); }))
                off = {x, y};
    ASSERT_GE(off.x, 0);
    ASSERT_TRUE(QtTestInput::MoveMouseTo(*shown.popup, off));
    Settle(ui);
    EXPECT_TRUE(shown.popup->IsOpen());
    EXPECT_EQ(chart.GetActiveFormationStyleId(), own) << "no item hovered, no preview";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "drawing-style-gallery-off-items.png"));

    ASSERT_TRUE(QtTestInput::MoveMouseTo(*shown.popup, onItem));
    Settle(ui);
    EXPECT_EQ(chart.GetActiveFormationStyleId(), namedId) << "hovered again";
    ASSERT_TRUE(QtTestInput::ClickAt(*shown.popup, onItem));
    Settle(ui);
    EXPECT_FALSE(shown.popup->IsOpen());
    EXPECT_EQ(chart.GetActiveFormationStyleId(), namedId) << "the click keeps it";
}

// With "--extended", "Edytuj" on a drawing style the selected line does not
// use ("Domyślny-2", made by "Duplikuj"): the line takes that style, the
// gallery checks it, and a colour hovered in its style edit shows on the line.
TEST_F(StyleEditByMouseOffscreenTest, EdytujOnADrawingStyleGivesItToTheSelectedLineAndPreviewsTheEdits)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
    MainFrame& frame = *run.frame;
    ChartWnd* opened = OpenRestoredChart(ui, frame, {520, 330});
    ASSERT_NE(opened, nullptr);
    ChartWnd& chart = *opened;
    ASSERT_TRUE(DrawSelectedLine(ui, chart, 40)) << "the line drawn is selected";
    ASSERT_EQ(chart.GetActiveFormationStyleId(), 0) << "the line draws in the default style";

    ChooseForItem(ui, frame, 33572, L"Domyślny", L"Duplikuj", "drawing-style-menu-duplicate.png");
    const auto copy = NamedStyle(StyleFormation::Type, L"Domyślny-2");
    ASSERT_NE(copy, nullptr) << "duplicated";
    ChooseForItem(ui, frame, 33572, L"Domyślny-2", L"Edytuj", "drawing-style-menu-edit.png", true);
    ASSERT_TRUE(Handler().IsInEditMode());
    EXPECT_EQ(Target()->GetEditedStyle(), copy);
    EXPECT_EQ(chart.GetActiveFormationStyleId(), copy->GetId()) << "the line takes the style edited";
    EXPECT_EQ(ActiveObjectsContainer::GetActiveElementStyleId(3), copy->GetId()) << "the gallery checks it";

    const auto drawnColour = [] {
        const auto style = ActiveObjectsContainer::GetStyle(3);
        return style ? std::get<Pen>(*style->GetGdiObject(StyleFormation::BaseLine)).color : COLORREF(0);
    };
    const COLORREF before = drawnColour();
    const auto another = [before](const PopupGallery& colours) {
        for (int i = 0; i < colours.Count(); ++i) {
            const GalleryItem& item = *colours.gallery->GetItems()->GetItem(i);
            if (!item.IsLabel() && item.IsEnabled() && item.GetID() >= 0 && COLORREF(item.GetID()) != before)
                return i;
        }
        return -1;
    };
    const COLORREF picked = PickColourOf(ui, frame, 33640, another, [&](COLORREF hovered) {
        EXPECT_EQ(drawnColour(), hovered) << "the hovered colour on the selected line";
    });
    EXPECT_NE(picked, before);
    EXPECT_EQ(drawnColour(), picked);
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "drawing-style-edytuj-previewed.png"));

    // Each list of the tab drops down under its own box.
    for (const unsigned id : {33642u, 33644u, 33643u, 33645u, 33647u, 33648u}) {
        const ControlPlace* place = PlaceOf(Ribbon(frame), id);
        ASSERT_NE(place, nullptr) << id;
        CRect box = PaintManager::FieldRect(*place->control, place->rect);
        const CRect arrow{box.right - 8, box.top, box.right - 2, box.bottom};
        ASSERT_TRUE(QtTestInput::ClickAt(frame, InFrame(frame, Ribbon(frame), arrow)));
        Settle(ui);
        const PopupGallery list = OpenedGallery(frame, id);
        ASSERT_NE(list.popup, nullptr) << id << " dropped down";
        Ribbon(frame).ClientToScreen(box);
        EXPECT_EQ(list.popup->GetWindowRect().left, box.left) << id << "'s list under its box";
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "drawing-style-list-" + std::to_string(id) + ".png"));
        QtTestInput::PressKeyInFocus(frame, VK_ESCAPE);
        Settle(ui);
        ASSERT_TRUE(ui.ProcessEventsUntil([&] { return !list.popup->IsOpen(); }, 5s));
    }
    ASSERT_TRUE(ClickRibbonControl(ui, frame, CmdTargetEditFormationStyle::kIds.discard));
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(chart.GetActiveFormationStyleId(), copy->GetId()) << "the line keeps the style";
}

// With "--extended", the Panel tab's "Styl" restyles the selected pane
// alone, and the series tab's "Styl" gives the selected indicator a style
// drawn on it alone.
TEST_F(StyleEditByMouseOffscreenTest, APaneAndAnIndicatorTakeTheStylesPickedOnTheirTabs)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
    MainFrame& frame = *run.frame;
    ASSERT_TRUE(OpenChart(ui, frame));
    ChartWnd& chart = *OnlyChart();
    chart.ShowWindow(SW_RESTORE);
    chart.MoveWindow(20, 30, 620, 400);
    ASSERT_TRUE(ActiveObjectsContainer::AddPointer(TA_RSI));
    Settle(ui);
    auto paneStyle = std::make_shared<StyleChartWindow>();
    paneStyle->SetName(L"Panel testowy");
    paneStyle->SetValue(StyleChartWindow::Background, 0x0A0B0C);
    StylesContainer::Instance().AddStyle(paneStyle);
    auto seriesStyle = std::make_shared<StyleChartElement>();
    seriesStyle->SetName(L"Seria testowa");
    seriesStyle->SetValue(StyleChartElement::LineColor, static_cast<int>(RGB(255, 0, 0)));
    StylesContainer::Instance().AddStyle(seriesStyle);
    const auto pickItem = [&](unsigned popup, const std::wstring& caption) {
        ASSERT_TRUE(ClickTabOf(ui, frame, popup));
        ASSERT_TRUE(ClickRibbonControl(ui, frame, popup));
        const PopupGallery shown = OpenedGallery(frame, popup);
        const int item = shown.IndexOf(caption);
        ASSERT_GE(item, 0) << popup;
        ASSERT_TRUE(QtTestInput::ClickAt(*shown.popup, shown.ItemPoint(item)));
        Settle(ui);
    };

    const ChartLayout layout = ChartLayout::Make(chart.GetClientRect(), chart.GetModel());
    ASSERT_EQ(layout.panes.size(), 1u);
    ASSERT_TRUE(QtTestInput::ClickAt(chart, Middle(layout.panes[0])));
    Settle(ui);
    ASSERT_EQ(chart.GetSelectedView(), 1);
    const COLORREF window = chart.GetPaintLook().back;
    pickItem(33082, L"Panel testowy");
    EXPECT_EQ(chart.GetSelectedPaneLook().back, 0x0A0B0Cu) << "the selected pane";
    EXPECT_EQ(chart.GetPaintLook().back, window) << "the window and its price pane keep theirs";

    const IChartLineSeries* rsi = chart.GetModel().LineSeries().front().get();
    pickItem(32879, L"Seria testowa");
    const ChartPainter::Frame painted = chart.GetPaintFrame();
    ASSERT_EQ(painted.lineColors.count(rsi), 1u);
    EXPECT_EQ(painted.lineColors.at(rsi), RGB(255, 0, 0)) << "the indicator draws in its style";
    EXPECT_EQ(chart.GetState().seriesStyleId, 0) << "the prices keep theirs";
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(chart, "chart-pane-and-indicator-styles.png"));
}

// On a chart whose series is selected the theme menu edits the series
// style; its preview-type gallery shows the four chart types in one row,
// each named by its tooltip, and a click on one draws the chart so until
// "Odrzuć" puts the chart's own type back.
TEST_F(StyleEditByMouseOffscreenTest, TheSeriesStylesPreviewTypeIsClickedOnTheRibbon)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    MainFrame& frame = *run.frame;
    ASSERT_TRUE(OpenChart(ui, frame));
    Settle(ui);
    ASSERT_TRUE(ClickPricesOf(*OnlyChart(), [&](CPoint point) {
        const bool clicked = QtTestInput::ClickAt(*OnlyChart(), point);
        Settle(ui);
        return clicked;
    }));
    const int before = ActiveObjectsContainer::GetChartType();
    ASSERT_TRUE(ClickTabOf(ui, frame, 33612));
    ASSERT_TRUE(ClickRibbonControl(ui, frame, 33612));
    const PopupGallery themes = OpenedGallery(frame, 33612);
    ASSERT_NE(themes.gallery, nullptr);
    ChooseFromMenu(
        ui, L"Parametry stylu", [&] { return QtTestInput::RightClickAt(*themes.popup, themes.ItemPoint(0)); },
        "theme-menu-chart.png");
    ASSERT_TRUE(Handler().IsInEditMode());
    ASSERT_TRUE(Target()->GetEditedStyle()->IsKindOf(StyleChartElement::Type));

    ValmoroRibbonBar& ribbon = Ribbon(frame);
    Settle(ui);
    const ControlPlace* place = PlaceOf(ribbon, 33346);
    ASSERT_NE(place, nullptr);
    auto& gallery = dynamic_cast<ControlGallery&>(*place->control);
    const GalleryView view(gallery, place->rect, GalleryView::kButtonsWidth);
    ASSERT_EQ(view.GetCells().size(), 4u);
    EXPECT_EQ(view.GetCells().back().top, view.GetCells().front().top) << "one row";
    EXPECT_EQ(view.GetCells().front().top, view.GetItemsRect().top);
    EXPECT_EQ(view.GetItemsRect().top, place->rect.top + 1) << "the top margin";
    const CPoint line = Middle(view.GetCells().front());
    EXPECT_EQ(QtTestInput::ToolTipAt(ribbon, line), L"Wykres liniowy");
    ASSERT_TRUE(QtTestInput::ClickAt(frame, InFrame(frame, ribbon, view.GetCells().front())));
    Settle(ui);
    EXPECT_EQ(ActiveObjectsContainer::GetChartType(), gallery.GetItems()->GetItem(0)->GetID());
    EXPECT_NE(ActiveObjectsContainer::GetChartType(), before);
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "style-edit-series-preview-type.png"));
    ASSERT_TRUE(ClickRibbonControl(ui, frame, 33358));
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(ActiveObjectsContainer::GetChartType(), before);
}

// With "--extended", a quote table's style by mouse: the tab's "Styl"
// gallery lists the styles and a click binds the table to one; that item's
// "Edytuj" edits it, a colour hovered previews and clicked commits,
// "Odrzuć" puts it back; edited again under a new name typed into the name
// box and "Zapisz" keeps it over a restart.
TEST_F(StyleEditByMouseOffscreenTest, AQuoteTableStyleIsPickedEditedDiscardedAndSavedUnderANewNameByMouse)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    constexpr COLORREF kCursor = RGB(1, 2, 3);
    COLORREF saved = 0;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
        MainFrame& frame = *run.frame;
        auto named = std::make_shared<StyleTable>();
        named->SetName(L"Tabela testowa");
        named->SetValue(StyleTable::Cursor, static_cast<int>(kCursor));
        const int namedId = StylesContainer::Instance().AddStyle(named);
        frame.SetFocus();
        PostKeyToFocus(VK_F3);
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s));
        TableWnd& table = *OnlyTable();
        table.ShowWindow(SW_RESTORE);
        table.MoveWindow(10, 10, 460, 300);
        Settle(ui);

        ASSERT_TRUE(ClickTabOf(ui, frame, 33069));
        ASSERT_TRUE(ClickRibbonControl(ui, frame, 33069));
        const PopupGallery shown = OpenedGallery(frame, 33069);
        ASSERT_NE(shown.gallery, nullptr) << "the style gallery opened";
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*shown.popup, "table-style-gallery.png"));
        const int item = shown.IndexOf(L"Tabela testowa");
        ASSERT_GE(item, 0) << "the named styles are listed";
        EXPECT_EQ(shown.IndexOf(L"Domyślny"), 0);
        ASSERT_TRUE(QtTestInput::ClickAt(*shown.popup, shown.ItemPoint(item)));
        Settle(ui);
        EXPECT_EQ(table.GetSettings().styleId, namedId) << "the click bound the table to the style";

        EXPECT_EQ(ChooseForItem(ui, frame, 33069, L"Tabela testowa", L"Edytuj", "table-style-menu.png"),
                  (std::vector<std::wstring>{L"Edytuj", L"Duplikuj", L"Usuń"}));
        ASSERT_NO_FATAL_FAILURE(ExpectContentOnly(frame, table));
        EXPECT_EQ(Target()->GetEditedStyle(), named);
        EXPECT_EQ(VisibleTabCaptions(frame), (std::vector<std::wstring>{L"Ustawienia ogólne", L"Parametry"}));

        // "Kolor kursora": hovered previews, clicked commits, "Odrzuć" drops.
        const COLORREF colour = PickColour(ui, frame, 33111, 3, [&](COLORREF hovered) {
            EXPECT_EQ(static_cast<COLORREF>(named->GetValue(StyleTable::Cursor)), hovered) << "previewed";
        });
        EXPECT_EQ(static_cast<COLORREF>(named->GetValue(StyleTable::Cursor)), colour);
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "style-edit-table-by-mouse.png"));
        ASSERT_TRUE(ClickRibbonControl(ui, frame, 33115));
        EXPECT_FALSE(Handler().IsInEditMode());
        EXPECT_EQ(static_cast<COLORREF>(named->GetValue(StyleTable::Cursor)), kCursor) << "discarded";

        // Again, under a new name, and saved.
        saved = EditSaveAndClose(ui, frame, {33069, L"Tabela testowa", 33111, 4, 33114, 33117}, L"Moja tabela");
        EXPECT_EQ(named->GetName(), L"Moja tabela");
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        const auto kept = NamedStyle(StyleTable::Type, L"Moja tabela");
        ASSERT_NE(kept, nullptr) << "saved under the new name";
        EXPECT_EQ(static_cast<COLORREF>(kept->GetValue(StyleTable::Cursor)), saved);
        EXPECT_EQ(NamedStyle(StyleTable::Type, L"Tabela testowa"), nullptr);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// With "--extended", before any module default was kept: "Domyślny" typed
// into the name box, also with blanks around it or in other letters' case,
// is refused with the message a taken name gets, so the style keeps its
// name and, after "Zapisz" and a restart, is still listed in the tab's
// "Styl" gallery beside the one default.
TEST_F(StyleEditByMouseOffscreenTest, TheDefaultsNameIsRefusedForAUsersStyle)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    std::vector<std::wstring> messages;
    SetMessageBoxHook([&](const std::wstring& text, const std::wstring&, unsigned) {
        messages.push_back(text);
        return static_cast<int>(IDOK);
    });
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
        MainFrame& frame = *run.frame;
        auto named = std::make_shared<StyleTable>();
        named->SetName(L"Tabela testowa");
        StylesContainer::Instance().AddStyle(named);
        frame.SetFocus();
        PostKeyToFocus(VK_F3);
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s));
        Settle(ui);
        ChooseForItem(ui, frame, 33069, L"Tabela testowa", L"Edytuj", "table-style-menu-default-name.png");
        ASSERT_TRUE(Handler().IsInEditMode());
        std::vector<std::wstring> refusals;
        for (const std::wstring name : {L"Domyślny", L"Domyślny ", L" DOMYŚLNY"}) {
            ASSERT_NO_FATAL_FAILURE(TypeName(ui, frame, 33114, name));
            EXPECT_EQ(named->GetName(), L"Tabela testowa") << std::string(name.begin(), name.end());
            refusals.push_back(L"Styl o nazwie \"" + name + L"\" już istnieje. Podaj inną nazwę.");
        }
        EXPECT_EQ(messages, refusals);
        ASSERT_TRUE(ClickRibbonControl(ui, frame, 33117));
        EXPECT_FALSE(Handler().IsInEditMode());
        frame.SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    SetMessageBoxHook({});
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
    ASSERT_NE(NamedStyle(StyleTable::Type, L"Tabela testowa"), nullptr);
    ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s));
    ASSERT_TRUE(ClickTabOf(ui, *run.frame, 33069));
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 33069));
    const PopupGallery shown = OpenedGallery(*run.frame, 33069);
    ASSERT_NE(shown.gallery, nullptr);
    EXPECT_EQ(shown.IndexOf(L"Domyślny"), 0);
    EXPECT_GT(shown.IndexOf(L"Tabela testowa"), 0) << "the user's style is listed";
    std::vector<std::wstring> captions;
    for (int i = 0; i < shown.Count(); ++i)
        captions.push_back(TextHelper::Trim(shown.gallery->GetItems()->GetItem(i)->GetCaption()));
    EXPECT_EQ(std::ranges::count(captions, L"Domyślny"), 1) << "one default";
    shown.popup->ClosePopup();
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// With "--extended", a user's style renamed in the name box (typed and
// confirmed with Enter) and then discarded by "Odrzuć" on the ribbon keeps
// its old name, also after a restart.
TEST_F(StyleEditByMouseOffscreenTest, ANameConfirmedInTheNameBoxIsDiscardedWithTheRestOfTheEdit)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
        MainFrame& frame = *run.frame;
        auto named = std::make_shared<StyleTable>();
        named->SetName(L"Tabela testowa");
        StylesContainer::Instance().AddStyle(named);
        frame.SetFocus();
        PostKeyToFocus(VK_F3);
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s));
        Settle(ui);
        ChooseForItem(ui, frame, 33069, L"Tabela testowa", L"Edytuj", "table-style-menu-rename.png");
        ASSERT_TRUE(Handler().IsInEditMode());
        ASSERT_NO_FATAL_FAILURE(TypeName(ui, frame, 33114, L"Nowa nazwa"));
        EXPECT_EQ(named->GetName(), L"Nowa nazwa") << "the name box took the name";
        ASSERT_TRUE(ClickRibbonControl(ui, frame, 33115));
        EXPECT_FALSE(Handler().IsInEditMode());
        EXPECT_EQ(named->GetName(), L"Tabela testowa") << "discarded with the rest";
        frame.SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    EXPECT_NE(NamedStyle(StyleTable::Type, L"Tabela testowa"), nullptr);
    EXPECT_EQ(NamedStyle(StyleTable::Type, L"Nowa nazwa"), nullptr);
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// With "--extended", the Instrument tab's "Styl": "Edytuj" on a text-field
// style picks it for the selected instrument (the gallery checks it), and
// the colour saved in style-edit mode is the one the instrument's row shows.
TEST_F(StyleEditByMouseOffscreenTest, TheInstrumentStylesEdytujPicksTheStyleAndTheSavedColourShowsOnTheRow)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
    MainFrame& frame = *run.frame;
    auto named = std::make_shared<StyleTextField>();
    named->SetName(L"Instrument testowy");
    const int namedId = StylesContainer::Instance().AddStyle(named);
    frame.SetFocus();
    PostKeyToFocus(VK_F3);
    ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s));
    TableWnd& table = *OnlyTable();
    Settle(ui);
    const unsigned instrument = static_cast<unsigned>(table.GetTable().GetItemData(0));
    table.SelectInstrument(instrument);
    const auto key = TableDisplayParams::KeyOf(TableDisplayParams::Instrument, instrument, 0);
    for (const auto& [id, caption] : {std::pair{32816u, L"Styl kolumny"}, std::pair{32801u, L"Styl instrumentu"}}) {
        ASSERT_TRUE(ClickTabOf(ui, frame, id));
        const ControlPlace* place = PlaceOf(Ribbon(frame), id);
        ASSERT_NE(place, nullptr) << id;
        EXPECT_EQ(place->control->GetCaption(), caption);
    }

    EXPECT_EQ(ChooseForItem(ui, frame, 32801, L"Instrument testowy", L"Edytuj", "instrument-style-menu.png"),
              (std::vector<std::wstring>{L"Edytuj", L"Duplikuj", L"Usuń"}));
    ASSERT_TRUE(Handler().IsInEditMode());
    EXPECT_EQ(table.GetSettings().display.LinkedStyle(key), namedId) << "executed before the editing";
    const COLORREF picked = PickColour(ui, frame, CmdTargetEditTextFieldStyle::kParameters.background, 4, [](COLORREF) {});
    ASSERT_TRUE(ClickRibbonControl(ui, frame, CmdTargetEditTextFieldStyle::kIds.save));
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(static_cast<COLORREF>(named->GetValue(StyleTextField::BkColor)), picked);
    const TableDisplayParams::Resolved shown = table.GetSettings().display.Resolve(instrument, 0, true);
    EXPECT_EQ(static_cast<COLORREF>(shown.colours[1]), picked) << "the row shows the saved background";
    EXPECT_EQ(GetTableConsumer()->GetTableFieldStyleId(3), namedId) << "the gallery checks the style";
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "instrument-style-edited.png"));
    StylesContainer::Instance().RemoveStyle(named);
}

// With "--extended", a chart's style by mouse: the "Styl" gallery of
// "Opcje wyświetlania" shows its icon, lists "Domyślny", duplicates it by
// its menu, and the copy's "Edytuj" edits it: a background colour clicked,
// "Odrzuć", then a new name and "Zapisz", there after a restart.
TEST_F(StyleEditByMouseOffscreenTest, AChartStyleIsDuplicatedEditedDiscardedAndSavedUnderANewNameByMouse)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    COLORREF saved = 0;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
        MainFrame& frame = *run.frame;
        ChartWnd* opened = OpenRestoredChart(ui, frame, {520, 330});
        ASSERT_NE(opened, nullptr);
        ChartWnd& chart = *opened;
        ASSERT_TRUE(ClickTabOf(ui, frame, 33080));
        RibbonsFactory* factory = frame.GetFrameBars().GetRibbonsFactory();
        for (unsigned id : {33080u})
            EXPECT_TRUE(factory->GetCommandBars()->GetImageManager().GetIconImage(id, 16).has_value()) << id;
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(Ribbon(frame), "chart-tab-style-button.png"));

        ASSERT_TRUE(ClickRibbonControl(ui, frame, 33080));
        const PopupGallery shown = OpenedGallery(frame, 33080);
        ASSERT_NE(shown.gallery, nullptr);
        EXPECT_EQ(shown.IndexOf(L"Domyślny"), 0);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*shown.popup, "chart-style-gallery.png"));
        ChooseForItem(ui, frame, 33080, L"Domyślny", L"Duplikuj", "chart-style-menu.png");
        const auto copy = NamedStyle(StyleChartWindow::Type, L"Domyślny-2");
        ASSERT_NE(copy, nullptr) << "duplicated";
        // A click on the copy binds the chart to it.
        PopupGallery again = OpenedGallery(frame, 33080);
        if (!again.gallery && ClickRibbonControl(ui, frame, 33080))
            again = OpenedGallery(frame, 33080);
        const int copyItem = again.IndexOf(L"Domyślny-2");
        ASSERT_GE(copyItem, 0);
        ASSERT_TRUE(QtTestInput::ClickAt(*again.popup, again.ItemPoint(copyItem)));
        Settle(ui);
        EXPECT_EQ(chart.GetState().styleId, copy->GetId()) << "the click bound the chart to the style";

        ChooseForItem(ui, frame, 33080, L"Domyślny-2", L"Edytuj", "chart-style-menu-edit.png");
        ASSERT_NO_FATAL_FAILURE(ExpectContentOnly(frame, chart));
        EXPECT_EQ(Target()->GetEditedStyle(), copy);
        EXPECT_EQ(chart.GetState().styleId, copy->GetId()) << "the window shows the style it edits";
        const int background = copy->GetValue(StyleChartWindow::Background);

        const COLORREF colour = PickColour(ui, frame, 33323, 4, [&](COLORREF hovered) {
            EXPECT_EQ(static_cast<COLORREF>(copy->GetValue(StyleChartWindow::Background)), hovered) << "previewed";
        });
        EXPECT_EQ(chart.GetPaintLook().back, colour);
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "style-edit-chart-by-mouse.png"));
        ASSERT_TRUE(ClickRibbonControl(ui, frame, 33339));
        EXPECT_FALSE(Handler().IsInEditMode());
        EXPECT_EQ(copy->GetValue(StyleChartWindow::Background), background) << "discarded";

        saved = EditSaveAndClose(ui, frame, {33080, L"Domyślny-2", 33323, 5, 33337, 33340}, L"Mój wykres");
        EXPECT_EQ(copy->GetName(), L"Mój wykres");
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        const auto kept = NamedStyle(StyleChartWindow::Type, L"Mój wykres");
        ASSERT_NE(kept, nullptr) << "saved under the new name";
        EXPECT_EQ(static_cast<COLORREF>(kept->GetValue(StyleChartWindow::Background)), saved);
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyChart() != nullptr; }, 10s));
        ui.ProcessEventsUntil([saved] { return OnlyChart()->GetPaintLook().back == saved; }, 10s);
        EXPECT_EQ(OnlyChart()->GetPaintLook().back, saved) << "the chart still bound to it";
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// Without "--extended": each grid kind's default style edited from the theme
// menu (the odd rows 14 pt and blue) and saved; after a restart every new
// details, offers, transaction-list and monitor window opened by F5 to F8
// draws that look from its first paint, as the restored ones do.
TEST_F(StyleEditByMouseOffscreenTest, EveryNewGridWindowDrawsTheSavedDefaultFromItsFirstPaint)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    const int fontHeight = StyleEditCmdHelper::PointsToFontHeight(14);
    std::vector<COLORREF> blues;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive(), nullptr);
        MainFrame& frame = *run.frame;
        for (const GridKind& kind : GridKinds()) {
            SCOPED_TRACE(kind.name);
            ASSERT_NE(OpenGridWindowWithKey(ui, run, kind.key, *kind.consumer()), nullptr);
            Settle(ui);
            EditStyleFromThemeMenu(ui, frame, run.themes.GetThemes(), std::string("theme-menu-") + kind.name + ".png");
            ASSERT_TRUE(Handler().IsInEditMode());
            ASSERT_EQ(Target()->GetEditedStyle(), kind.consumer()->DefaultStyle());
            ASSERT_TRUE(ClickTabOf(ui, frame, kind.odd.fontSize));
            EXPECT_EQ(PickListItem(ui, frame, kind.odd.fontSize, L"14"), L"14");
            ASSERT_TRUE(ClickTabOf(ui, frame, kind.odd.text));
            blues.push_back(PickColour(ui, frame, kind.odd.text, BluestItem(frame, kind.odd.text), [](COLORREF) {}));
            ASSERT_TRUE(ClickTabOf(ui, frame, kind.save));
            ASSERT_TRUE(ClickRibbonControl(ui, frame, kind.save));
            EXPECT_FALSE(Handler().IsInEditMode());
        }
        frame.SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive(), nullptr);
        const std::vector<GridKind> kinds = GridKinds();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const GridKind& kind = kinds[i];
            SCOPED_TRACE(kind.name);
            ASSERT_EQ(kind.consumer()->GetWindows().size(), 1u) << "restored";
            GridWnd* window = OpenGridWindowWithKey(ui, run, kind.key, *kind.consumer());
            ASSERT_NE(window, nullptr);
            ASSERT_EQ(window->GetCommittedStyleId(), GridWnd::kDefaultStyleId);
            // The first paint that shows rows shows them in the saved look.
            TableCtrl& table = window->GetTable();
            ASSERT_TRUE(ui.ProcessEventsUntil(
                [&] {
                    return std::ranges::any_of(PaintTexts(table), [&](const PaintedText& text) {
                        return text.rect.top >= table.GetHeaderHeight();
                    });
                },
                15s));
            EXPECT_TRUE(RowsShow(table, fontHeight, blues.at(i))) << "the saved 14 pt blue rows";
            EXPECT_TRUE(RowsShow(kind.consumer()->GetWindows().front()->GetTable(), fontHeight, blues.at(i)))
                << "the restored window";
        }
        Settle(ui);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "grid-new-windows-saved-default.png"));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// Without "--extended": "Rozmiar czcionki nagłówka" 14 saved for the chart
// window style; the header's band is as high as the font's line, so its
// lower part (the commas' tails) is drawn, not cut at the old 16 pixels.
TEST_F(StyleEditByMouseOffscreenTest, TheChartHeaderBandTakesTheHeightOfALargerHeaderFont)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    MainFrame& frame = *run.frame;
    ChartWnd* opened = OpenRestoredChart(ui, frame, {900, 400});
    ASSERT_NE(opened, nullptr);
    ChartWnd& chart = *opened;
    EditStyleFromThemeMenu(ui, frame, run.themes.GetThemes(), "theme-menu-chart-header.png");
    ASSERT_TRUE(Handler().IsInEditMode());
    ASSERT_TRUE(ClickTabOf(ui, frame, 33311));
    EXPECT_EQ(PickListItem(ui, frame, 33311, L"14"), L"14");
    ASSERT_TRUE(ClickRibbonControl(ui, frame, 33340));
    EXPECT_FALSE(Handler().IsInEditMode());
    Settle(ui);
    const ChartPainter::Look& look = chart.GetPaintLook();
    ASSERT_EQ(look.titleFont.height, StyleEditCmdHelper::PointsToFontHeight(14));
    const ChartLayout layout = ChartLayout::Make(chart.GetClientRect(), chart.GetModel());
    // Below the old band's 16 pixels and above the prices.
    const CRect below{layout.prices.left, layout.prices.top + 20, layout.prices.right, layout.prices.top + 34};
    EXPECT_GT(CountNear(GrabWindow(chart), below, look.titleText), 10) << "the header's lower part";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "chart-header-14pt.png"));
    frame.SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// Whether the text is drawn in a font of `height`, whole in its row, inside
// the pane.
bool WholeInPane(const PaintedText& text, const CRect& pane, int height)
{
    return text.font.height == height && text.FitsItsRect() &&
           text.rect.bottom <= pane.bottom && text.rect.right <= pane.right;
}

// The bottom pane's texts with totals as large as a late session's: hundreds
// of instruments, hundreds of millions of turnover, thousands of
// transactions (the next data the window takes puts the real ones back).
std::vector<PaintedText> PaintLateSessionTotals(OverallWnd& pane)
{
    const double values[3][3] = {{141, 157, 12}, {157e6, 141e6, 2.3e6}, {6461, 5893, 318}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& [rising, falling, unchanged] = values[i];
        pane.GetItems()[i]->SetValues(rising, falling, unchanged, rising + falling + unchanged);
    }
    return PaintTexts(pane);
}

// The statistics' bottom pane painted in a font of `height`: each title and
// total is drawn in that font, whole in its row, and the rows inside the
// pane. The window lays itself out again on its next layout tick after a
// change.
void ExpectStatisticsBottomPaneWhole(QtUIHost& ui, OverallWnd& pane, int height)
{
    ui.ProcessEventsUntil(
        [&] {
            return std::ranges::all_of(PaintLateSessionTotals(pane), [&](const PaintedText& text) {
                return WholeInPane(text, pane.GetClientRect(), height);
            });
        },
        5s);
    const CRect client = pane.GetClientRect();
    const std::vector<PaintedText> texts = PaintLateSessionTotals(pane);
    EXPECT_EQ(texts.size(), 12u) << "three titles and nine values";
    for (const PaintedText& text : texts) {
        const std::string shown(text.text.begin(), text.text.end());
        EXPECT_EQ(text.font.height, height) << shown;
        EXPECT_TRUE(text.FitsItsRect()) << shown << " cut: " << text.extent.cx << "x" << text.extent.cy << " in "
                                        << text.rect.Width() << "x" << text.rect.Height();
        EXPECT_LE(text.rect.bottom, client.bottom) << shown;
        EXPECT_LE(text.rect.right, client.right) << shown;
    }
}

// A main window whose panel holds the statistics window at the sizes the
// test picks: a smaller panel caps its fonts.
void HoldTheStatisticsAtTheseSizes(MainFrame& frame)
{
    frame.ShowWindow(SW_RESTORE);
    const CRect rect = frame.GetWindowRect();
    frame.MoveWindow(rect.left, rect.top, 1600, 1000);
}

// The session statistics' bottom pane at a larger font, as a user sets it:
// F9, the theme menu's "Parametry stylu statystyki sesji", the size list of
// "Wykresy" picked by the mouse (hovered first: the preview) and "Zapisz";
// after a restart the restored window, its tab's font buttons (larger,
// smaller, back to the style), then the list by its keys and Escape. The
// pane takes the height and the width its texts need each time.
TEST_F(StyleEditByMouseOffscreenTest, TheStatisticsBottomPaneTakesWhatALargerFontNeeds)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    const auto statistics = [] {
        return dynamic_cast<SessionStatisticsModule*>(AppMediator::Instance()->GetSessionStatisticsModule());
    };
    const auto overallPoints = [](const StyleBase& style) {
        return StyleEditCmdHelper::FontHeightToPoints(
            std::get<Font>(*style.GetGdiObject(StyleSessionStatistics::OverallFont)).height);
    };
    const auto heightOf = [](int points) { return StyleEditCmdHelper::PointsToFontHeight(points); };
    const unsigned size = 33459;
    const unsigned save = CmdTargetEditSessionStatisticsStyle::kIds.save;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive(), nullptr);
        MainFrame& frame = *run.frame;
        HoldTheStatisticsAtTheseSizes(frame);
        SessionStatisticsModule* module = statistics();
        ASSERT_NE(module, nullptr);
        frame.GetActivePanelView()->SetFocus();
        PostKeyToFocus(VK_F1 + 8);
        ASSERT_TRUE(ui.ProcessEventsUntil([&] { return module->IsWindowVisible(); }, 5s)) << "F9";
        SessionStatisticsWindow* window = module->GetStatisticsWindow();
        ASSERT_NE(window, nullptr);
        Settle(ui);
        EditStyleFromThemeMenu(ui, frame, run.themes.GetThemes(), "theme-menu-statistics.png");
        ASSERT_TRUE(Handler().IsInEditMode());
        ASSERT_TRUE(ClickTabOf(ui, frame, size));
        // 14 hovered first: the preview.
        const auto hoveredFourteen = [&](const PopupGallery& list) {
            const int fourteen = list.IndexOf(L"14");
            if (fourteen >= 0) {
                EXPECT_TRUE(QtTestInput::MoveMouseTo(*list.popup, list.ItemPoint(fourteen)));
                SCOPED_TRACE("14 hovered");
                ExpectStatisticsBottomPaneWhole(ui, window->GetOverallPane(), heightOf(14));
            }
            return fourteen;
        };
        EXPECT_EQ(PickListItemOf(ui, frame, size, hoveredFourteen), L"14");
        EXPECT_EQ(overallPoints(*Target()->GetEditedStyle()), 14);
        ASSERT_TRUE(ClickTabOf(ui, frame, save));
        ASSERT_TRUE(ClickRibbonControl(ui, frame, save));
        EXPECT_FALSE(Handler().IsInEditMode());
        {
            SCOPED_TRACE("14 saved");
            ExpectStatisticsBottomPaneWhole(ui, window->GetOverallPane(), heightOf(14));
        }
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "statistics-bottom-pane-14pt.png"));
        frame.SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive(), nullptr);
        MainFrame& frame = *run.frame;
        HoldTheStatisticsAtTheseSizes(frame);
        SessionStatisticsModule* module = statistics();
        ASSERT_NE(module, nullptr);
        ASSERT_TRUE(ui.ProcessEventsUntil([&] { return module->IsWindowVisible(); }, 5s)) << "restored";
        SessionStatisticsWindow* window = module->GetStatisticsWindow();
        EXPECT_EQ(overallPoints(*module->Style()), 14);
        {
            SCOPED_TRACE("the restored window");
            ExpectStatisticsBottomPaneWhole(ui, window->GetOverallPane(), heightOf(14));
        }
        // The statistics tab's font buttons: larger, then back.
        ASSERT_TRUE(ClickTabOf(ui, frame, CmdTargetSessionStatistics::kFontLarger));
        ASSERT_TRUE(ClickRibbonControl(ui, frame, CmdTargetSessionStatistics::kFontLarger));
        const int larger = std::get<Font>(*module->Style()->GetGdiObject(StyleSessionStatistics::OverallFont)).height;
        EXPECT_LT(larger, heightOf(14));
        {
            SCOPED_TRACE("\"Powiększ czcionkę\"");
            ExpectStatisticsBottomPaneWhole(ui, window->GetOverallPane(), larger);
        }
        ASSERT_TRUE(ClickRibbonControl(ui, frame, CmdTargetSessionStatistics::kFontSmaller));
        EXPECT_EQ(overallPoints(*module->Style()), 14);
        // The window's own font, as the lists' are, until "Przywróć czcionkę"
        // gives it back to the style.
        EXPECT_TRUE(module->Style()->IsChangedParameter(StyleSessionStatistics::OverallFont));
        ASSERT_TRUE(ClickRibbonControl(ui, frame, CmdTargetSessionStatistics::kFontRestore));
        EXPECT_FALSE(module->Style()->IsChangedParameter(StyleSessionStatistics::OverallFont));
        EXPECT_EQ(overallPoints(*module->Style()), 14);
        // By keys in the size field: F4, then Alt+Down, drop the list down
        // on the size the style has; Down goes on to the next, Enter picks it.
        window->ForceActivate();
        EditStyleFromThemeMenu(ui, frame, run.themes.GetThemes(), "theme-menu-statistics-again.png");
        ASSERT_TRUE(Handler().IsInEditMode());
        ASSERT_TRUE(ClickTabOf(ui, frame, size));
        struct KeyPick {
            const char* keys;
            unsigned key;
            unsigned modifiers;
            int points;
        };
        const KeyPick picks[] = {{"F4", VK_F4, 0, 16}, {"Alt+Down", VK_DOWN, QtTestInput::kAlt, 18}};
        for (const KeyPick& pick : picks) {
            SCOPED_TRACE(pick.keys);
            const ControlPlace* place = PlaceOf(Ribbon(frame), size);
            ASSERT_NE(place, nullptr);
            // Left of the arrow: the field, right of its caption.
            const CRect field{place->rect.right - 30, place->rect.top, place->rect.right - 20, place->rect.bottom};
            ASSERT_TRUE(QtTestInput::ClickAt(frame, InFrame(frame, Ribbon(frame), field)));
            Settle(ui);
            ASSERT_NE(dynamic_cast<InplaceEdit*>(Wnd::GetFocus()), nullptr) << "the field is typed into";
            ASSERT_TRUE(QtTestInput::PressChordInFocus(frame, pick.key, pick.modifiers));
            Settle(ui);
            ASSERT_NE(OpenedGallery(frame, size).gallery, nullptr) << "the list dropped down";
            ASSERT_TRUE(QtTestInput::PressKeyInFocus(frame, VK_DOWN));
            Settle(ui);
            {
                SCOPED_TRACE("under the keyboard");
                ExpectStatisticsBottomPaneWhole(ui, window->GetOverallPane(), heightOf(pick.points));
            }
            ASSERT_TRUE(QtTestInput::PressKeyInFocus(frame, VK_RETURN, L"\r"));
            Settle(ui);
            EXPECT_EQ(overallPoints(*Target()->GetEditedStyle()), pick.points);
            {
                SCOPED_TRACE("picked");
                ExpectStatisticsBottomPaneWhole(ui, window->GetOverallPane(), heightOf(pick.points));
            }
        }
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "statistics-bottom-pane-18pt.png"));
        // Escape discards: back to 14, and the pane to what 14 needs.
        ASSERT_TRUE(QtTestInput::PressKeyInFocus(frame, VK_ESCAPE));
        Settle(ui);
        EXPECT_FALSE(Handler().IsInEditMode());
        EXPECT_EQ(overallPoints(*module->Style()), 14);
        {
            SCOPED_TRACE("back to 14");
            ExpectStatisticsBottomPaneWhole(ui, window->GetOverallPane(), heightOf(14));
        }
        frame.SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

namespace {

// The texts of the table's rows wholly in sight that the table cuts: a
// number marked "###", a text wider than its cell, or a cell lower than
// its font's characters; `shown` counts the texts of those rows.
std::vector<std::wstring> CutInWholeRows(TableCtrl& table, int& shown)
{
    std::vector<std::wstring> cut;
    const CRect client = table.GetClientRect();
    for (const PaintedText& text : PaintTexts(table)) {
        if (text.rect.top < table.GetHeaderHeight() || text.rect.bottom > client.bottom)
            continue;
        ++shown;
        if (text.IsMark() || text.extent.cx > text.rect.Width() || text.rect.Height() < std::abs(text.font.height))
            cut.push_back(text.text + L" in " + std::to_wstring(text.rect.Width()) + L"x" +
                          std::to_wstring(text.rect.Height()) + L" at " + std::to_wstring(text.rect.left));
    }
    return cut;
}

// Whether the window lies within its parent's client area.
bool WithinPanel(const Wnd& window)
{
    CRect rect = window.GetWindowRect();
    window.GetParent()->ScreenToClient(rect);
    const CRect panel = window.GetParent()->GetClientRect();
    return rect.left >= 0 && rect.top >= 0 && rect.right <= panel.right && rect.bottom <= panel.bottom;
}

// A grid-like window at the largest size its style's lists offer: how it
// is opened, its font size lists, "Zapisz" of its style tabs, and its tables.
struct LargestSizeKind {
    const char* name;
    std::function<Wnd*(QtUIHost&, OffscreenProgramRun&)> open;
    std::vector<unsigned> sizes;
    unsigned save;
    std::function<std::vector<TableCtrl*>(Wnd&)> tables;
};

std::vector<LargestSizeKind> LargestSizeKinds()
{
    std::vector<LargestSizeKind> kinds{
        {"table",
         [](QtUIHost& ui, OffscreenProgramRun& run) -> Wnd* {
             run.frame->GetActivePanelView()->SetFocus();
             PostKeyToFocus(VK_F3);
             ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s);
             return OnlyTable();
         },
         {CmdTargetEditTableStyle::kOddSide.parameters.fontSize, CmdTargetEditTableStyle::kEvenSide.parameters.fontSize},
         CmdTargetEditTableStyle::kIds.save,
         [](Wnd& window) { return std::vector<TableCtrl*>{&static_cast<TableWnd&>(window).GetTable()}; }},
        {"orders sheet",
         [](QtUIHost& ui, OffscreenProgramRun&) -> Wnd* {
             OrderSheetMainDlg* sheet = OrdersSheetTestSupport::OpenFirstSheet(ui);
             if (sheet)
                 sheet->ForceActivate();
             return sheet;
         },
         {195, 197, 500},
         CmdTargetOrdersSheetStyle::kIds.save,
         [](Wnd& window) {
             OrdersSheetPaneManager& panes = static_cast<OrderSheetMainDlg&>(window).GetPaneManager();
             auto* complex = dynamic_cast<OSComplexPaneContainer*>(panes.GetUpperPane());
             TableCtrl* row = &complex->GetPane().GetRowTable();
             return std::vector<TableCtrl*>{panes.GetUpperPane()->GetTableCtrl(), row,
                                            panes.GetLowerPane()->GetTableCtrl()};
         }},
        {"statistics",
         [](QtUIHost& ui, OffscreenProgramRun& run) -> Wnd* {
             run.frame->GetActivePanelView()->SetFocus();
             PostKeyToFocus(VK_F1 + 8);
             auto* module =
                 dynamic_cast<SessionStatisticsModule*>(AppMediator::Instance()->GetSessionStatisticsModule());
             ui.ProcessEventsUntil([&] { return module && module->IsWindowVisible(); }, 10s);
             return module ? module->GetStatisticsWindow() : nullptr;
         },
         {33406, 33416, 33436, 33426, 33459},
         CmdTargetEditSessionStatisticsStyle::kIds.save,
         [](Wnd& window) {
             SessionStatisticsTabWnd& lists = static_cast<SessionStatisticsWindow&>(window).GetListsPane();
             TableCtrl* selected = lists.GetSelectedTable();
             return selected ? std::vector<TableCtrl*>{selected} : std::vector<TableCtrl*>{};
         }},
    };
    for (const GridKind& grid : GridKinds())
        kinds.push_back({grid.name,
                         [grid](QtUIHost& ui, OffscreenProgramRun& run) -> Wnd* {
                             return OpenGridWindowWithKey(ui, run, grid.key, *grid.consumer());
                         },
                         {grid.odd.fontSize},
                         grid.save,
                         [](Wnd& window) { return std::vector<TableCtrl*>{&static_cast<GridWnd&>(window).GetTable()}; }});
    return kinds;
}

} // namespace

// Without "--extended": each grid-like window's default style edited from
// the theme menu with the largest size its font size lists offer (150) and
// saved. Every window stays within its panel, its rows fit their panes and
// no number or word is cut; the statistics' bottom pane too.
TEST_F(StyleEditByMouseOffscreenTest, AtTheLargestSizeTheListsOfferEveryGridWindowStaysWholeInItsPanel)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    MainFrame& frame = *run.frame;
    for (const LargestSizeKind& kind : LargestSizeKinds()) {
        SCOPED_TRACE(kind.name);
        Wnd* window = kind.open(ui, run);
        ASSERT_NE(window, nullptr);
        Settle(ui);
        EditStyleFromThemeMenu(ui, frame, run.themes.GetThemes(), std::string("theme-menu-largest-") + kind.name + ".png");
        ASSERT_TRUE(Handler().IsInEditMode());
        for (const unsigned size : kind.sizes) {
            ASSERT_TRUE(ClickTabOf(ui, frame, size)) << size;
            EXPECT_EQ(PickListItem(ui, frame, size, L"150"), L"150") << size;
        }
        ASSERT_TRUE(ClickTabOf(ui, frame, kind.save));
        ASSERT_TRUE(ClickRibbonControl(ui, frame, kind.save));
        ASSERT_FALSE(Handler().IsInEditMode());
        // Laid out again on the windows' own timers.
        ui.ProcessEventsUntil([&] { return WithinPanel(*window); }, 5s);
        ui.ProcessEvents(500ms);
        EXPECT_TRUE(WithinPanel(*window)) << "grew past its panel";
        for (TableCtrl* table : kind.tables(*window)) {
            int shown = 0;
            EXPECT_EQ(CutInWholeRows(*table, shown), std::vector<std::wstring>{});
            EXPECT_GT(shown, 0) << "a row in sight";
        }
        if (auto* statistics = dynamic_cast<SessionStatisticsWindow*>(window)) {
            const CRect pane = statistics->GetOverallPane().GetClientRect();
            for (const PaintedText& text : PaintTexts(statistics->GetOverallPane()))
                EXPECT_TRUE(text.FitsItsRect() && text.rect.bottom <= pane.bottom && text.rect.right <= pane.right)
                    << std::string(text.text.begin(), text.text.end());
        }
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, std::string("largest-size-") + kind.name + ".png"));
        window->SendMessage(WM_CLOSE);
        Settle(ui);
    }
}

// Without "--extended": the chart window style's header and axis size boxes
// show the size the style holds after each pick from their lists, also
// after the largest (150), which the chart draws at the largest size it
// keeps: the box reads that size, not the one picked before.
TEST_F(StyleEditByMouseOffscreenTest, TheChartsSizeBoxesShowTheSizeInForce)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    MainFrame& frame = *run.frame;
    ChartWnd* chart = OpenRestoredChart(ui, frame, {900, 400});
    ASSERT_NE(chart, nullptr);
    EditStyleFromThemeMenu(ui, frame, run.themes.GetThemes(), "theme-menu-chart-size-boxes.png");
    ASSERT_TRUE(Handler().IsInEditMode());
    const auto boxText = [](unsigned id) {
        const auto combos = StyleEditCmdHelper::FindCommandCombos(id);
        return combos.empty() ? std::wstring() : combos.front()->GetEditText();
    };
    const std::pair<unsigned, int> boxes[] = {{33311, StyleChartWindow::HeaderFont}, {33329, StyleChartWindow::AxisFont}};
    for (const auto& [box, parameter] : boxes) {
        SCOPED_TRACE(box);
        ASSERT_TRUE(ClickTabOf(ui, frame, box));
        for (const std::wstring picked : {L"14", L"150"}) {
            EXPECT_EQ(PickListItem(ui, frame, box, picked), picked);
            Settle(ui);
            const int held = std::get<Font>(*Target()->GetEditedStyle()->GetGdiObject(parameter)).height;
            EXPECT_EQ(boxText(box), std::to_wstring(StyleEditCmdHelper::FontHeightToPoints(held)))
                << "picked " << std::string(picked.begin(), picked.end());
        }
    }
    EXPECT_EQ(chart->GetPaintLook().titleFont.height,
              std::get<Font>(*Target()->GetEditedStyle()->GetGdiObject(StyleChartWindow::HeaderFont)).height)
        << "the header is drawn at the size the box shows";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "chart-size-boxes-largest.png"));
    ASSERT_TRUE(ClickRibbonControl(ui, frame, 33339));
    EXPECT_FALSE(Handler().IsInEditMode());
}
