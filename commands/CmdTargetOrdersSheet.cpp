/*
 * Turns ribbon commands and gallery notifications into changes on an orders sheet window that the
 * host supplies. Constant tables map a command id to a panel, colour, colouring mode or font step,
 * so one handler serves many buttons and returns false for an id its table lacks. Galleries work
 * as a preview: change shows the hot item, then cancel or apply ends it, and for colours m_before
 * and m_moreColours carry state between those calls. The host is asked for the sheet on each call,
 * and a null sheet is tolerated throughout. Most changes to the settings need a redraw afterwards
 * to show.
 */
#include "commands/CmdTargetOrdersSheet.h"

#include "commands/DisplayOptions.h"
#include "commands/IOrdersSheetCommandHost.h"
#include "orderssheet/IOrdersSheetCommandWindow.h"
#include "orderssheet/IOrdersSheetMenuCmdDestination.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "platform/core/StyleBase.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/GalleryItem.h"
#include "platform/res/ResourceManager.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/RibbonHelpers.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Window = IOrdersSheetCommandWindow;
using Field = CmdTargetOrdersSheet::Target;

// Written in place of a colour when the default item is picked. It is the largest int, and a plain
// RGB COLORREF goes no higher than 0x00FFFFFF, so the two cannot be confused.
constexpr int kStyleValue = 0x7FFFFFFF;
// The font restore buttons reset this parameter, while the larger and smaller buttons write the
// next one.
constexpr int kFontParameter = 11;
// OnFont writes 1 here for a step up and 0 for a step down, so the value it passes is a direction
// and not a size.
constexpr int kFontSizeParameter = 12;

// Ties a gallery's command id to the pair that the window's display option calls take. A new row
// also needs its own five entries in the message map, or no notification reaches it.
struct ColourRow {
    unsigned id;
    int target;
    int parameter;
};
// Each gallery sets one parameter of one display target. The column tab's
// new-order buttons 372 and 373 set the new-order colours of the focused
// column, which the cells of new orders paint with.
constexpr std::array<ColourRow, 36> kColours{{
    {770, Field::OddField, 2},       {772, Field::OddField, 4},       {774, Field::OddField, 6},
    {776, Field::OddField, 3},       {778, Field::OddField, 5},       {779, Field::OddField, 7},
    {310, Field::OddField, 8},       {309, Field::OddField, 9},       {771, Field::EvenField, 2},
    {773, Field::EvenField, 4},      {775, Field::EvenField, 6},      {777, Field::EvenField, 3},
    {769, Field::EvenField, 5},      {780, Field::EvenField, 7},      {307, Field::EvenField, 8},
    {308, Field::EvenField, 9},      {909, Field::FocusedColumn, 2},  {910, Field::FocusedColumn, 4},
    {912, Field::FocusedColumn, 6},  {914, Field::FocusedColumn, 3},  {916, Field::FocusedColumn, 5},
    {918, Field::FocusedColumn, 7},  {372, Field::FocusedColumn, 8},  {373, Field::FocusedColumn, 9},
    {920, Field::FocusedRow, 2},     {921, Field::FocusedRow, 4},     {922, Field::FocusedRow, 6},
    {924, Field::FocusedRow, 3},     {927, Field::FocusedRow, 5},     {929, Field::FocusedRow, 7},
    {931, Field::CurrentPriceRow, 2}, {932, Field::CurrentPriceRow, 4}, {934, Field::CurrentPriceRow, 6},
    {936, Field::CurrentPriceRow, 3}, {938, Field::CurrentPriceRow, 5}, {940, Field::CurrentPriceRow, 7},
}};

// Returns null for an id outside the table. The pointer leads into a constant array, so it stays
// valid for the whole run; 373, for example, gives the focused column and parameter 9.
const ColourRow* FindColour(unsigned id)
{
    const auto found = std::ranges::find(kColours, id, &ColourRow::id);
    return found == kColours.end() ? nullptr : &*found;
}

// These two targets mean something only while a cell has the focus. The odd, even and
// current-price fields can be changed without one.
bool NeedsFocusedCell(int target) { return target == Field::FocusedColumn || target == Field::FocusedRow; }

// The sheet's panel switches: the pane manager toggles, the settings say.
struct PanelRow {
    // The id must also stand in the message map, once for the command and once for the update.
    unsigned id;
    // Called with null by OnPanel, which leaves the choice of the new state to the destination.
    void (IOrdersSheetMenuCmdDestination::*toggle)(const bool*);
    // Read by OnUpdatePanel for the check mark; the handlers here never write it.
    bool OrdersSheetSettings::*shown;
};
// Each row pairs a toggle with the setting that mirrors it. If the two did not belong together, a
// click would switch one panel and the check mark would follow another.
constexpr std::array<PanelRow, 7> kPanels{{
    {443, &IOrdersSheetMenuCmdDestination::SetColumnsLock, &OrdersSheetSettings::columnsLock},
    {444, &IOrdersSheetMenuCmdDestination::SetSummWndVisibility, &OrdersSheetSettings::summWndVisibility},
    {447, &IOrdersSheetMenuCmdDestination::SetVScrollVisibility, &OrdersSheetSettings::vScrollVisibility},
    {449, &IOrdersSheetMenuCmdDestination::SetOrdersWndVisibility, &OrdersSheetSettings::ordersWndVisibility},
    {451, &IOrdersSheetMenuCmdDestination::SetCursorVisibility, &OrdersSheetSettings::cursorVisibility},
    {466, &IOrdersSheetMenuCmdDestination::SetRowCurrValueVisibility, &OrdersSheetSettings::rowCurrValueVisibility},
    {473, &IOrdersSheetMenuCmdDestination::SetChartVisibility, &OrdersSheetSettings::chartVisibility},
}};
// The one panel button that OnUpdatePanel enables explicitly.
constexpr unsigned kChartButton = 473;

// The message map routes the whole range 239 to 241 to OnColouringMode, so this table has to cover
// all three ids.
constexpr std::array<std::pair<unsigned, int>, 3> kColouringModes{{
    {239, OrdersSheetSettings::kColorAuto}, {240, OrdersSheetSettings::kColorByColumns},
    {241, OrdersSheetSettings::kColorByRows}}};

// Larger and Smaller change the size relative to the present one; Restore resets a parameter
// instead, which is why OnFont treats it on a separate path.
enum class FontStep { Larger, Smaller, Restore };
// One font button: which display target it works on and what it does there.
struct FontRow {
    unsigned id;
    int target; // OddField stands for both the odd and the even field
    FontStep step;
};
// Four targets with three steps each. The ids follow no pattern, 1292 being the larger button of
// the focused column, so they have to be looked up and cannot be computed.
constexpr std::array<FontRow, 12> kFonts{{
    {943, Field::OddField, FontStep::Larger},        {948, Field::OddField, FontStep::Smaller},
    {952, Field::OddField, FontStep::Restore},       {1292, Field::FocusedColumn, FontStep::Larger},
    {949, Field::FocusedColumn, FontStep::Smaller},  {953, Field::FocusedColumn, FontStep::Restore},
    {946, Field::FocusedRow, FontStep::Larger},      {950, Field::FocusedRow, FontStep::Smaller},
    {954, Field::FocusedRow, FontStep::Restore},     {947, Field::CurrentPriceRow, FontStep::Larger},
    {951, Field::CurrentPriceRow, FontStep::Smaller}, {955, Field::CurrentPriceRow, FontStep::Restore},
}};

// What the restores of the order rows and the current-price row put back.
constexpr int kRowParameters[] = {3, 5, 7, 2, 4, 6, 11, 1, 12};
// Parameter 12 is absent here, unlike in the list above, because ResetCurrentPriceRow resets it on
// its own after a first redraw.
constexpr int kCurrentPriceParameters[] = {3, 5, 7, 2, 4, 6, 1, 11};

// The focused cell's column record; null without a focused cell.
OrdersSheetColumnProperties* FocusedColumnOf(Window& window)
{
    // Taken once, so the test and the column lookup below use the same cell.
    const Window::FocusedCell cell = window.GetFocusedCell();
    if (!cell.IsSet())
        return nullptr;
    // The record is found by the table's present mode together with the column index, so it has to
    // be looked up again after a change of mode and should not be kept.
    OrdersSheetTableSettings& table = window.GetSheetSettings().GetTableSettings();
    // A column that GetColumnAt refuses with std::invalid_argument counts as no focused column.
    // Callers therefore have a single null case to handle, and other exceptions pass through.
    try {
        return &table.GetColumnAt(table.GetMode(), cell.column);
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

// Parameter `parameter` of the display target takes the stored style's value again.
void ResetParameter(Window& window, int target, int parameter)
{
    // The three kinds of target keep their styles in different places: the column in its own
    // record, the row in the rows style set, the remaining fields in the sheet settings. No branch
    // redraws, so the caller has to.
    switch (target) {
    case Field::FocusedColumn:
        // With no focused column there is nothing to reset, and the call ends quietly.
        if (OrdersSheetColumnProperties* column = FocusedColumnOf(window))
            column->GetStyle().ResetStyleParameter(parameter);
        break;
    case Field::FocusedRow:
        // A row is identified by the cell's table and the focused row's key together. Without a
        // focused cell nothing is reset.
        if (const Window::FocusedCell cell = window.GetFocusedCell(); cell.IsSet())
            window.GetSheetSettings().GetRowsStyleSet().ResetRowStyleParameter(cell.table, window.GetFocusedRowKey(),
                                                                               parameter);
        break;
    default:
        // Reached for the odd, even and current-price fields, whose target number is passed on
        // unchanged.
        window.GetSheetSettings().ResetRowStyleParameter(target, parameter);
        break;
    }
}

// Resets each listed parameter in all rows, without a redraw. OnRestoreRows redraws itself, and
// OnRestoreAll relies on the redraw in ResetCurrentPriceRow.
void ResetAllRowStyles(Window& window)
{
    for (const int parameter : kRowParameters)
        window.GetSheetSettings().GetRowsStyleSet().ResetParameterInAllRows(parameter);
}

// Unlike ResetAllRowStyles this redraws by itself, so callers need not add a redraw of their own.
void ResetCurrentPriceRow(Window& window)
{
    for (const int parameter : kCurrentPriceParameters)
        window.GetSheetSettings().ResetRowStyleParameter(Field::CurrentPriceRow, parameter);
    window.RedrawAllPanes();
    // The font size is reset only after the panes were drawn with the other parameters restored,
    // and the second redraw then shows it.
    window.GetSheetSettings().ResetRowStyleParameter(Field::CurrentPriceRow, kFontSizeParameter);
    window.RedrawAllPanes();
}

// Shortens the texts of the confirmation question in OnRestoreAll.
std::wstring StringOf(unsigned id) { return ResourceManager::Instance().LoadString(id); }

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetOrdersSheet, CmdTargetBase)
    // Panels and mode.
    E::Command<&ThisClass::OnPanel>(443),
    E::UpdateCommandUI<&ThisClass::OnUpdatePanel>(443),
    E::Command<&ThisClass::OnPanel>(444),
    E::UpdateCommandUI<&ThisClass::OnUpdatePanel>(444),
    E::Command<&ThisClass::OnPanel>(447),
    E::UpdateCommandUI<&ThisClass::OnUpdatePanel>(447),
    E::Command<&ThisClass::OnPanel>(449),
    E::UpdateCommandUI<&ThisClass::OnUpdatePanel>(449),
    E::Command<&ThisClass::OnPanel>(451),
    E::UpdateCommandUI<&ThisClass::OnUpdatePanel>(451),
    E::Command<&ThisClass::OnPanel>(466),
    E::UpdateCommandUI<&ThisClass::OnUpdatePanel>(466),
    E::Command<&ThisClass::OnPanel>(473),
    E::UpdateCommandUI<&ThisClass::OnUpdatePanel>(473),
    E::Command<&ThisClass::OnMode>(kModeButton),
    E::UpdateCommandUI<&ThisClass::OnUpdateMode>(kModeButton),
    E::CommandRange<&ThisClass::OnColouringMode>(239, 241),
    // Sheet style.
    E::Command<&ThisClass::OnSheetStyle>(458),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(458),
    E::UpdateCommandUI<&ThisClass::OnUpdateSheetStyleGallery>(kSheetStyleGallery),
    E::Notify<&ThisClass::OnSheetStyleFill>(kNotifyStyleFill, kSheetStyleGallery),
    E::Notify<&ThisClass::OnSheetStyleChange>(kNotifyPreviewChange, kSheetStyleGallery),
    E::Notify<&ThisClass::OnSheetStyleCancel>(kNotifyPreviewCancel, kSheetStyleGallery),
    E::Notify<&ThisClass::OnSheetStyleApply>(kNotifyPreviewApply, kSheetStyleGallery),
    // Focused column (462) and row (460) style galleries.
    E::UpdateCommandUI<&ThisClass::OnUpdateCellStyleGallery>(kColumnStyleGallery),
    E::NotifyRange<&ThisClass::OnCellStyleFill>(kNotifyStyleFill, kColumnStyleGallery, kColumnStyleGallery),
    E::NotifyRange<&ThisClass::OnCellStyleChange>(kNotifyPreviewChange, kColumnStyleGallery, kColumnStyleGallery),
    E::NotifyRange<&ThisClass::OnCellStyleCancel>(kNotifyPreviewCancel, kColumnStyleGallery, kColumnStyleGallery),
    E::NotifyRange<&ThisClass::OnCellStyleApply>(kNotifyPreviewApply, kColumnStyleGallery, kColumnStyleGallery),
    E::UpdateCommandUI<&ThisClass::OnUpdateCellStyleGallery>(kRowStyleGallery),
    E::NotifyRange<&ThisClass::OnCellStyleFill>(kNotifyStyleFill, kRowStyleGallery, kRowStyleGallery),
    E::NotifyRange<&ThisClass::OnCellStyleChange>(kNotifyPreviewChange, kRowStyleGallery, kRowStyleGallery),
    E::NotifyRange<&ThisClass::OnCellStyleCancel>(kNotifyPreviewCancel, kRowStyleGallery, kRowStyleGallery),
    E::NotifyRange<&ThisClass::OnCellStyleApply>(kNotifyPreviewApply, kRowStyleGallery, kRowStyleGallery),
    // Colour galleries.
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(770),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 770, 770),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 770, 770),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 770, 770),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 770, 770),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(772),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 772, 772),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 772, 772),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 772, 772),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 772, 772),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(774),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 774, 774),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 774, 774),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 774, 774),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 774, 774),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(776),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 776, 776),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 776, 776),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 776, 776),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 776, 776),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(778),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 778, 778),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 778, 778),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 778, 778),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 778, 778),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(779),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 779, 779),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 779, 779),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 779, 779),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 779, 779),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(310),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 310, 310),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 310, 310),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 310, 310),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 310, 310),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(309),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 309, 309),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 309, 309),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 309, 309),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 309, 309),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(771),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 771, 771),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 771, 771),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 771, 771),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 771, 771),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(773),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 773, 773),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 773, 773),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 773, 773),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 773, 773),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(775),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 775, 775),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 775, 775),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 775, 775),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 775, 775),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(777),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 777, 777),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 777, 777),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 777, 777),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 777, 777),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(769),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 769, 769),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 769, 769),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 769, 769),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 769, 769),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(780),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 780, 780),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 780, 780),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 780, 780),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 780, 780),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(307),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 307, 307),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 307, 307),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 307, 307),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 307, 307),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(308),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 308, 308),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 308, 308),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 308, 308),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 308, 308),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(909),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 909, 909),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 909, 909),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 909, 909),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 909, 909),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(910),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 910, 910),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 910, 910),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 910, 910),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 910, 910),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(912),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 912, 912),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 912, 912),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 912, 912),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 912, 912),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(914),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 914, 914),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 914, 914),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 914, 914),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 914, 914),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(916),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 916, 916),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 916, 916),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 916, 916),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 916, 916),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(918),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 918, 918),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 918, 918),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 918, 918),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 918, 918),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(372),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 372, 372),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 372, 372),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 372, 372),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 372, 372),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(373),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 373, 373),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 373, 373),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 373, 373),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 373, 373),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(920),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 920, 920),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 920, 920),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 920, 920),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 920, 920),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(921),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 921, 921),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 921, 921),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 921, 921),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 921, 921),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(922),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 922, 922),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 922, 922),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 922, 922),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 922, 922),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(924),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 924, 924),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 924, 924),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 924, 924),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 924, 924),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(927),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 927, 927),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 927, 927),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 927, 927),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 927, 927),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(929),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 929, 929),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 929, 929),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 929, 929),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 929, 929),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(931),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 931, 931),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 931, 931),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 931, 931),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 931, 931),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(932),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 932, 932),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 932, 932),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 932, 932),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 932, 932),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(934),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 934, 934),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 934, 934),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 934, 934),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 934, 934),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(936),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 936, 936),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 936, 936),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 936, 936),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 936, 936),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(938),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 938, 938),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 938, 938),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 938, 938),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 938, 938),
    E::UpdateCommandUI<&ThisClass::OnUpdateColour>(940),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 940, 940),
    E::NotifyRange<&ThisClass::OnColourChange>(kNotifyPreviewChange, 940, 940),
    E::NotifyRange<&ThisClass::OnColourCancel>(kNotifyPreviewCancel, 940, 940),
    E::NotifyRange<&ThisClass::OnColourApply>(kNotifyPreviewApply, 940, 940),
    // Fonts.
    E::Command<&ThisClass::OnFont>(943),
    E::UpdateCommandUI<&ThisClass::OnUpdateFont>(943),
    E::Command<&ThisClass::OnFont>(948),
    E::UpdateCommandUI<&ThisClass::OnUpdateFont>(948),
    E::Command<&ThisClass::OnFont>(952),
    E::UpdateCommandUI<&ThisClass::OnUpdateFont>(952),
    E::Command<&ThisClass::OnFont>(1292),
    E::UpdateCommandUI<&ThisClass::OnUpdateFont>(1292),
    E::Command<&ThisClass::OnFont>(949),
    E::UpdateCommandUI<&ThisClass::OnUpdateFont>(949),
    E::Command<&ThisClass::OnFont>(953),
    E::UpdateCommandUI<&ThisClass::OnUpdateFont>(953),
    E::Command<&ThisClass::OnFont>(946),
    E::UpdateCommandUI<&ThisClass::OnUpdateFont>(946),
    E::Command<&ThisClass::OnFont>(950),
    E::UpdateCommandUI<&ThisClass::OnUpdateFont>(950),
    E::Command<&ThisClass::OnFont>(954),
    E::UpdateCommandUI<&ThisClass::OnUpdateFont>(954),
    E::Command<&ThisClass::OnFont>(947),
    E::UpdateCommandUI<&ThisClass::OnUpdateFont>(947),
    E::Command<&ThisClass::OnFont>(951),
    E::UpdateCommandUI<&ThisClass::OnUpdateFont>(951),
    E::Command<&ThisClass::OnFont>(955),
    E::UpdateCommandUI<&ThisClass::OnUpdateFont>(955),
    // Restores.
    E::Command<&ThisClass::OnRestoreDisplay>(33787),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(33787),
    E::Command<&ThisClass::OnRestoreAll>(355),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(355),
    E::Command<&ThisClass::OnRestoreColumns>(1430),
    E::Command<&ThisClass::OnRestoreRows>(1431),
    E::Command<&ThisClass::OnRestoreCurrentPriceRow>(1432),
    // Popups and links.
    E::UpdateCommandUI<&ThisClass::EnableAlways>(452),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(455),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kVisibleColumnsGallery),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(33794),
    E::Command<&ThisClass::DoNothing>(33794),
    E::UpdateCommandUI<&ThisClass::EnableWhenTableOpen>(33682),
    // The labels "Nowe zlecenie:" and "Widoczne panele:" read as text, not as disabled buttons.
    E::UpdateCommandUI<&ThisClass::EnableAlways>(33571),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(486),
END_MESSAGE_MAP()
// clang-format on

CmdTargetOrdersSheet::CmdTargetOrdersSheet(std::shared_ptr<IOrdersSheetCommandHost> host) : m_host(std::move(host)) {}

// Gives other code the same mapping that the colour handlers use. When the id is unknown it
// returns false and leaves both outputs as they were, so the caller must test the result before
// reading them.
bool CmdTargetOrdersSheet::ColourOf(unsigned id, int& target, int& parameter)
{
    const ColourRow* row = FindColour(id);
    if (!row)
        return false;
    // For id 934 this gives the current-price row, and the next line gives parameter 6.
    target = row->target;
    parameter = row->parameter;
    return true;
}

// May be null. The panel, mode and style gallery handlers work on this sheet, while the colour,
// font and restore handlers work on ActiveSheet(). All steps of one preview have to use the same
// getter, otherwise a cancel could reach a different window from the one that was changed.
IOrdersSheetCommandWindow* CmdTargetOrdersSheet::ManagerSheet() const { return m_host->GetManagerSheet(); }

// May be null, like ManagerSheet(), so each handler tests it before use.
IOrdersSheetCommandWindow* CmdTargetOrdersSheet::ActiveSheet() const { return m_host->GetActiveSheet(); }

// Returns the active sheet only while one of its cells has the focus. A null result thus covers
// both a missing sheet and a missing focus.
IOrdersSheetCommandWindow* CmdTargetOrdersSheet::FocusedSheet() const
{
    Window* window = ActiveSheet();
    return window && window->GetFocusedCell().IsSet() ? window : nullptr;
}

// Shared by the colour and font buttons whose target passes NeedsFocusedCell.
void CmdTargetOrdersSheet::EnableWithFocusedCell(CmdUI* ui) { ui->Enable(FocusedSheet() != nullptr); }

// ---- panels and mode ------------------------------------------------------------

bool CmdTargetOrdersSheet::OnPanel(unsigned id)
{
    // The projection compares the id member alone, so the handler needs no switch over the seven
    // buttons.
    const auto row = std::ranges::find(kPanels, id, &PanelRow::id);
    if (row == kPanels.end())
        return false;
    // Calls the member function stored in the row on the window's command destination; for 447
    // that is SetVScrollVisibility. A missing sheet still returns true, since false is kept for an
    // id outside the table.
    if (Window* window = ManagerSheet())
        (window->GetCmdDestination().*row->toggle)(nullptr);
    return true;
}

bool CmdTargetOrdersSheet::OnUpdatePanel(CmdUI* ui)
{
    const auto row = std::ranges::find(kPanels, ui->GetID(), &PanelRow::id);
    if (row == kPanels.end())
        return false;
    Window* window = ManagerSheet();
    // Without a sheet the button's enabled state and check mark are left as they are.
    if (!window)
        return true;
    // The other panel buttons get only their check mark from this handler; their enabled state is
    // not touched.
    if (row->id == kChartButton)
        ui->Enable(true);
    // Reads the setting through the row's member pointer, so the mark shows the sheet's present
    // state however it was changed.
    ui->SetCheck(window->GetSheetSettings().*row->shown ? 1 : 0);
    return true;
}

// Passes null as the panel switches do, naming no mode; the new caption comes later from
// OnUpdateMode.
void CmdTargetOrdersSheet::OnMode()
{
    if (Window* window = ManagerSheet())
        window->GetCmdDestination().SetMode(nullptr);
}

// Leaves the CmdUI unused and changes the ribbon control directly, because the caption has to
// follow the mode.
void CmdTargetOrdersSheet::OnUpdateMode(CmdUI*)
{
    Window* window = ManagerSheet();
    Control* button = FindRibbonControl(kContentGroup, kModeButton);
    // Both the sheet and the button must exist; otherwise the old text stays.
    if (!window || !button)
        return;
    // The button offers the other mode.
    constexpr unsigned kOffersModeText = 488;
    constexpr unsigned kOrdersModeText = 489;
    // While the sheet is in orders mode the test is true and text 488, the offers one, is chosen;
    // in any other mode it is 489.
    const bool ordersMode = window->GetSheetSettings().GetTableSettings().GetMode() == OrdersSheetTableSettings::kOrdersMode;
    RegisterControlToolTipForId(button, ordersMode ? kOffersModeText : kOrdersModeText);
    // The caption is copied from the tooltip, so the tooltip has to be registered first or the
    // button would show the previous text.
    button->SetCaption(button->GetTooltip());
}

// Sets the mode directly rather than toggling it, so picking the same mode twice changes nothing
// further.
bool CmdTargetOrdersSheet::OnColouringMode(unsigned id)
{
    const auto row = std::ranges::find(kColouringModes, id, &std::pair<unsigned, int>::first);
    if (row == kColouringModes.end())
        return false;
    if (Window* window = ManagerSheet()) {
        // Id 240, for example, stores kColorByColumns. This is a plain assignment to a settings
        // field, so the redraw after it is what makes the new mode visible.
        window->GetSheetSettings().colorMode = row->second;
        window->RedrawAllPanes();
    }
    return true;
}

// ---- sheet style ------------------------------------------------------------------

void CmdTargetOrdersSheet::OnSheetStyle()
{
    Window* window = ActiveSheet();
    // Zero stands for no bound style when there is no active sheet. The editor is opened in that
    // case too, and BoundStyle receives the host's default sheet style beside the id.
    const int bound = window ? window->GetSheetSettings().originStyleId : 0;
    m_host->EditStyle(DisplayOptions::EditStyleTitle(L"okna pełnego arkusza zleceń"),
                      DisplayOptions::BoundStyle(bound, m_host->GetDefaultSheetStyle()));
}

void CmdTargetOrdersSheet::OnUpdateSheetStyleGallery(CmdUI* ui)
{
    Window* window = ManagerSheet();
    // The gallery may be missing from the ribbon, so both pointers are tested before the sheet's
    // style is marked.
    if (ControlGallery* gallery = FindRibbonGallery(kSheetStyleGallery); gallery && window)
        gallery->SetCheckedItem(window->GetSheetSettings().originStyleId);
    // Enabled even without a sheet; the notification handlers below deal with that case
    // themselves.
    ui->Enable(true);
}

void CmdTargetOrdersSheet::OnSheetStyleFill(NotifyHeader*, LResult* result)
{
    Window* window = ManagerSheet();
    // With no sheet there is no style to mark, so the request is answered with zero.
    if (!window) {
        // The result pointer is optional here and is tested before each write.
        if (result)
            *result = 0;
        return;
    }
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    // The default entry is the host's sheet style, in contrast to OnCellStyleFill, which offers
    // the focused cell's style.
    info.defaultStyle = m_host->GetDefaultSheetStyle();
    info.checkedStyleId = window->GetSheetSettings().originStyleId;
    // Set for the sheet gallery only; the column and row galleries leave this member at its
    // initial value.
    info.editDefaultAllowed = true;
    // The info is moved from and must not be used afterwards. m_fillAnswer is a member and so
    // outlives the call, and the column and row galleries pass the same object.
    StylePreviewGalleryHelper::AnswerFillRequest(std::move(info), m_fillAnswer, result);
}

// Runs as the hot item changes and shows that style on the sheet until OnSheetStyleCancel or
// OnSheetStyleApply follows.
void CmdTargetOrdersSheet::OnSheetStyleChange(NotifyHeader* header, LResult*)
{
    Window* window = ManagerSheet();
    if (!window)
        return;
    // Without a hot item only the preview ends; the style stays.
    const GalleryItem* item = HotItemOf(header);
    // The flag tells whether there is an item: an item with id 7 gives SetStyle(7, true), and no
    // item gives SetStyle(0, false).
    window->GetSheetSettings().SetStyle(item ? item->GetID() : 0, item != nullptr);
    window->RedrawAllPanes();
}

void CmdTargetOrdersSheet::OnSheetStyleCancel(NotifyHeader*, LResult*)
{
    // Sent with a false flag on cancel, where a change without a hot item sends 0.
    constexpr int kBackToKeptStyle = -3;
    if (Window* window = ManagerSheet()) {
        window->GetSheetSettings().SetStyle(kBackToKeptStyle, false);
        window->RedrawAllPanes();
    }
}

void CmdTargetOrdersSheet::OnSheetStyleApply(NotifyHeader*, LResult*)
{
    if (Window* window = ManagerSheet()) {
        // The header is not read here, because the hot item was already handled by
        // OnSheetStyleChange.
        window->GetSheetSettings().RestoreOriginStyle();
        window->RedrawAllPanes();
    }
}

// ---- focused column and row styles ----------------------------------------------

void CmdTargetOrdersSheet::OnUpdateCellStyleGallery(CmdUI* ui)
{
    // One handler serves both galleries, and the id decides whether the column's or the row's
    // style is marked.
    const unsigned id = ui->GetID();
    Window* window = ManagerSheet();
    // Needs a focused cell on the manager's sheet, whereas the colour and font buttons ask the
    // active sheet.
    ui->Enable(window && window->GetFocusedCell().IsSet());
    // The checked item is set even when the gallery was just disabled, as only the sheet and the
    // gallery are tested here.
    if (ControlGallery* gallery = FindRibbonGallery(id); gallery && window)
        gallery->SetCheckedItem(id == kColumnStyleGallery ? window->GetFocusedColumnStyleId()
                                                          : window->GetFocusedRowStyleId());
}

void CmdTargetOrdersSheet::OnCellStyleFill(unsigned id, NotifyHeader*, LResult* result)
{
    Window* window = ManagerSheet();
    // Cleared before the early return, so a request without a sheet is answered with zero;
    // otherwise the helper receives the pointer as well.
    if (result)
        *result = 0;
    if (!window)
        return;
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    // The focused cell's own style is the default entry for both galleries; only the checked id
    // differs between them.
    info.defaultStyle = window->GetFocusedCellStyle();
    info.checkedStyleId =
        id == kColumnStyleGallery ? window->GetFocusedColumnStyleId() : window->GetFocusedRowStyleId();
    StylePreviewGalleryHelper::AnswerFillRequest(std::move(info), m_fillAnswer, result);
}

void CmdTargetOrdersSheet::OnCellStyleChange(unsigned id, NotifyHeader* header, LResult*)
{
    Window* window = ManagerSheet();
    if (!window)
        return;
    // Without a hot item the kept style comes back.
    const GalleryItem* item = HotItemOf(header);
    // Zero goes together with a false flag below, so it is not taken for a picked style.
    const int styleId = item ? item->GetID() : 0;
    // The row branch takes every other id, which is enough because the message map sends only the
    // two gallery ids here.
    if (id == kColumnStyleGallery)
        window->SetFocusedColumnStyle(styleId, item != nullptr);
    else
        window->SetFocusedRowStyle(styleId, item != nullptr);
    // Redraws all panes and not just the focused cell, since a column or row style covers many
    // cells.
    window->RedrawAllPanes();
}

// Cancel and apply differ only in the flag, so the choice between column and row is made in one
// place.
void CmdTargetOrdersSheet::OnCellStyleCancel(unsigned id, NotifyHeader*, LResult*) { EndCellStylePreview(id, false); }

void CmdTargetOrdersSheet::OnCellStyleApply(unsigned id, NotifyHeader*, LResult*) { EndCellStylePreview(id, true); }

// Ends a preview begun by OnCellStyleChange. The row is handled through the window, the column
// through its record in the table settings.
void CmdTargetOrdersSheet::EndCellStylePreview(unsigned id, bool apply)
{
    Window* window = ManagerSheet();
    if (!window)
        return;
    // Cancelling a row preview makes the same call as a change without a hot item, zero with a
    // false flag.
    if (id == kRowStyleGallery) {
        if (apply)
            window->ResetFocusedRowStyle();
        else
            window->SetFocusedRowStyle(0, false);
    } else if (OrdersSheetColumnProperties* column = FocusedColumnOf(*window)) {
        // Applying turns on the column's own style; cancelling calls SetStyle(0, false) on it.
        // When FocusedColumnOf returns null neither happens.
        if (apply)
            column->GetStyle().EnableOwnStyle();
        else
            column->GetStyle().SetStyle(0, false);
    }
    // Runs in each case, even if no focused column was found, so no trace of the preview stays on
    // the panes.
    window->RedrawAllPanes();
}

// ---- colours ---------------------------------------------------------------------

bool CmdTargetOrdersSheet::OnUpdateColour(CmdUI* ui)
{
    // The lookup uses the same table as the notification handlers, so a gallery that is enabled
    // here also has a target to write to.
    const ColourRow* row = FindColour(ui->GetID());
    if (!row)
        return false;
    // A gallery for the focused column or row is disabled while no cell has the focus; the others
    // stay enabled even without a sheet.
    if (NeedsFocusedCell(row->target))
        EnableWithFocusedCell(ui);
    else
        EnableAlways(ui);
    return true;
}

bool CmdTargetOrdersSheet::OnColourQuery(unsigned id, NotifyHeader*, LResult* result)
{
    const ColourRow* row = FindColour(id);
    if (!row)
        return false;
    // Stays zero if the sheet, its style or the related field is missing, so the gallery gets an
    // answer in those cases too.
    LResult value = 0;
    if (Window* window = ActiveSheet()) {
        // Focused targets are asked of the window; the other fields are read from the sheet's
        // style. For id 934, the current-price row with parameter 6, the key becomes 2 and
        // GetValue(6) is returned.
        if (NeedsFocusedCell(row->target)) {
            value = window->GetDisplayOptionValue(row->target, row->parameter);
        } else if (const auto style = window->GetStyle()) {
            // The sheet style's text fields: odd, even, current-price row.
            const int key = row->target == Field::CurrentPriceRow ? 2 : row->target;
            // The odd and even targets serve directly as keys, while the current-price row is
            // translated to 2 first. A null field leaves the value at zero.
            if (const auto field = style->GetRelatedStyle(key))
                value = field->GetValue(row->parameter);
        }
    }
    if (result)
        *result = value;
    return true;
}

// Previews the hot colour by writing it straight to the window. What is needed to undo it is saved
// first, and nothing is final until OnColourApply.
bool CmdTargetOrdersSheet::OnColourChange(unsigned id, NotifyHeader* header, LResult*)
{
    const ColourRow* row = FindColour(id);
    if (!row)
        return false;
    Window* window = ActiveSheet();
    const GalleryItem* item = HotItemOf(header);
    // Without a hot item the last preview stays in place; OnColourCancel is the one that takes it
    // back.
    if (!window || !item)
        return true;
    // Moving on to another item drops an earlier request for the dialog, so only the last hovered
    // item decides whether it opens.
    m_moreColours.reset();
    const Colour colour{row->target, row->parameter};
    // Only the first change for a given colour saves the value. Hovering over red and then blue on
    // a blank starting value of green keeps green, whereas saving each time would keep red. Moving
    // to another target or parameter starts a new record.
    if (!m_before || m_before->colour.target != colour.target || m_before->colour.parameter != colour.parameter)
        m_before = Before{colour, window->GetDisplayOptionValue(colour.target, colour.parameter)};
    // The item id serves two purposes: a few reserved ids select an action, and any other id is
    // itself the colour to write.
    switch (item->GetID()) {
    case DisplayOptions::kMoreColoursItem:
        // The dialog opens only when this item is picked.
        m_moreColours = colour;
        // No colour is written for this item; the target has been noted for OnColourApply.
        window->ApplyStyleChange(true);
        break;
    case DisplayOptions::kDefaultColourItem:
        // The setter takes the parameter before the target, while GetDisplayOptionValue takes the
        // target first. Both are ints, so the compiler would not notice a swap.
        window->SetDisplayOptionValue(colour.parameter, colour.target, kStyleValue);
        break;
    case -1: // an inert item
        break;
    default:
        window->SetDisplayOptionValue(colour.parameter, colour.target, item->GetID());
        break;
    }
    return true;
}

// Undoes the preview in two steps, first to the stored style's value and then, where that differs,
// to the value saved before the first hover.
bool CmdTargetOrdersSheet::OnColourCancel(unsigned id, NotifyHeader*, LResult*)
{
    const ColourRow* row = FindColour(id);
    if (!row)
        return false;
    // Takes the saved value and clears the member at once, so a return for lack of a sheet leaves
    // no old value for the next preview.
    const auto before = std::exchange(m_before, std::nullopt);
    Window* window = ActiveSheet();
    if (!window)
        return true;
    // The reset comes first so that the comparison below sees the stored style's value. If that is
    // red and the user had blue, blue is written back; if the user had red as well, the reset is
    // enough and no separate value is set.
    ResetParameter(*window, row->target, row->parameter);
    // The colour the user had set before hovering comes back too, not only
    // the stored style's.
    if (before && before->colour.target == row->target && before->colour.parameter == row->parameter &&
        window->GetDisplayOptionValue(row->target, row->parameter) != before->value)
        window->SetDisplayOptionValue(row->parameter, row->target, before->value);
    // The reset itself does not redraw, so this is needed even when no saved value was written
    // back.
    window->RedrawAllPanes();
    return true;
}

// Keeps the previewed colour, or opens the colour dialog if the more-colours item was the last one
// hovered.
bool CmdTargetOrdersSheet::OnColourApply(unsigned id, NotifyHeader*, LResult*)
{
    if (!FindColour(id))
        return false;
    // From here on the previewed colour counts as kept, and a later preview must record its
    // starting value afresh.
    m_before.reset();
    // Cleared before the dialog opens and before the sheet is tested, so one request cannot open
    // the dialog twice.
    const auto pending = std::exchange(m_moreColours, std::nullopt);
    Window* window = ActiveSheet();
    if (!window)
        return true;
    // The target and parameter come from the recorded request; the id serves only for the table
    // check above.
    if (pending) {
        // The present colour is what the dialog starts from, converted from the option's int.
        const auto current = static_cast<COLORREF>(window->GetDisplayOptionValue(pending->target, pending->parameter));
        // An empty answer leaves the colour as it was, and the style change below is applied all
        // the same.
        if (const auto chosen = m_host->ChooseColour(current))
            window->SetDisplayOptionValue(pending->parameter, pending->target, static_cast<int>(*chosen));
    }
    // Runs for list colours and dialog colours alike, after the dialog's colour has been written.
    window->ApplyStyleChange(true);
    return true;
}

// ---- fonts and restores ----------------------------------------------------------

bool CmdTargetOrdersSheet::OnFont(unsigned id)
{
    // For id 949 the row names the focused column and a step down.
    const auto row = std::ranges::find(kFonts, id, &FontRow::id);
    if (row == kFonts.end())
        return false;
    Window* window = ActiveSheet();
    if (!window)
        return true;
    // Says nothing about a restore, for which it is false as well; both paths below therefore test
    // for Restore before using it.
    const bool larger = row->step == FontStep::Larger;
    // These targets exist without a focused cell and are set through the window's display options.
    // The focused column and row are handled further down.
    if (row->target == Field::OddField || row->target == Field::CurrentPriceRow) {
        // The order rows' buttons change the current-price row too: id 943 sends a step up to the
        // odd, even and current-price fields, whereas 947 sends it to the current-price row alone.
        const auto fields = row->target == Field::OddField
                                ? std::vector<int>{Field::OddField, Field::EvenField, Field::CurrentPriceRow}
                                : std::vector<int>{Field::CurrentPriceRow};
        for (const int field : fields) {
            if (row->step == FontStep::Restore) {
                // A restore resets the font parameter and redraws for each field, without
                // recalculating the row heights.
                window->GetSheetSettings().ResetRowStyleParameter(field, kFontParameter);
                window->RedrawAllPanes();
            } else {
                window->SetDisplayOptionValue(kFontSizeParameter, field, larger ? 1 : 0);
                // The order rows' fonts set the rows' height; the price row's does not.
                if (field != Field::CurrentPriceRow) {
                    // The heights are updated before the redraw so that the panes are painted with
                    // the new ones.
                    window->UpdateRowHeights();
                    window->RedrawAllPanes();
                }
            }
        }
        return true;
    }
    // The command can arrive with no focused cell; then no style is changed and only the redraw
    // below is done.
    if (window->GetFocusedCell().IsSet()) {
        if (row->step == FontStep::Restore) {
            // ResetParameter picks the column's record or the row's style set from the target.
            ResetParameter(*window, row->target, kFontParameter);
        } else {
            // The size is changed directly in the focused column's or row's style and not through
            // SetDisplayOptionValue, so the row heights have to be updated here as well.
            ChangeStyleFontSize(larger, row->target == Field::FocusedColumn ? window->GetFocusedColumnStyle()
                                                                           : window->GetFocusedRowStyle());
            window->UpdateRowHeights();
        }
    }
    // Shared by the step and the restore, neither of which redraws on this path.
    window->RedrawAllPanes();
    return true;
}

bool CmdTargetOrdersSheet::OnUpdateFont(CmdUI* ui)
{
    const auto row = std::ranges::find(kFonts, ui->GetID(), &FontRow::id);
    if (row == kFonts.end())
        return false;
    // The same rule as for the colours: the column's and row's buttons need a focused cell, the
    // order rows' and price row's do not.
    if (NeedsFocusedCell(row->target))
        EnableWithFocusedCell(ui);
    else
        EnableAlways(ui);
    return true;
}

// Restores the display parameters at once, without the question that OnRestoreAll asks. Row and
// column styles are not reset separately here.
void CmdTargetOrdersSheet::OnRestoreDisplay()
{
    if (Window* window = ActiveSheet())
        window->RestoreAllDisplayParameters();
}

void CmdTargetOrdersSheet::OnRestoreAll()
{
    // The sheet is tested first, so the user is not asked about a restore that has no sheet to
    // work on. Any answer but yes changes nothing.
    Window* window = ActiveSheet();
    if (!window || !m_host->AskYesNo(StringOf(283), StringOf(410)))
        return;
    window->RestoreAllDisplayParameters();
    // Neither this nor the column reset after it redraws by itself.
    ResetAllRowStyles(*window);
    window->GetSheetSettings().GetTableSettings().ResetAllColumnStyles();
    // Comes last because it redraws all panes, which also shows the row and column resets made
    // just before.
    ResetCurrentPriceRow(*window);
}

void CmdTargetOrdersSheet::OnRestoreColumns()
{
    if (Window* window = ActiveSheet()) {
        // Covers all columns and needs no focused cell, in contrast to the column's restore button
        // in OnFont.
        window->GetSheetSettings().GetTableSettings().ResetAllColumnStyles();
        window->RedrawAllPanes();
    }
}

void CmdTargetOrdersSheet::OnRestoreRows()
{
    if (Window* window = ActiveSheet()) {
        // The helper leaves the drawing to its caller, hence the redraw that follows.
        ResetAllRowStyles(*window);
        window->RedrawAllPanes();
    }
}

// Adds no redraw, since ResetCurrentPriceRow already draws the panes after its last reset.
void CmdTargetOrdersSheet::OnRestoreCurrentPriceRow()
{
    if (Window* window = ActiveSheet())
        ResetCurrentPriceRow(*window);
}
