/*
 * Sends numeric command ids to the orders sheet's target and compares what reaches a fake sheet,
 * which logs its calls as strings. The target gets the sheet from a fake host, which also records
 * questions and edited styles and supplies a dialog's answer or colour. Tables pair ids with their
 * expected calls, states or colour parameters. The gallery tests follow a preview from hover to
 * apply or cancel, steps that depend on what the target remembers in between. The last test puts
 * the real host over an OrdersSheetManager in place of the fake.
 */
#include "commands/CmdTargetOrdersSheet.h"
#include "commands/OrdersSheetCommandHost.h"
#include "commands/tests/FakeOrdersSheet.h"
#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/OrdersSheetStyleEnvironment.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlNotify.h"
#include "platform/ui/CmdUI.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;
using T = CmdTargetOrdersSheet;

// A gallery whose hot item is `id`; none for no hot item.
struct Gallery {
    explicit Gallery(std::optional<int> id = std::nullopt)
    {
        gallery.SetItems(std::make_shared<ControlGalleryItems>(1));
        if (id) {
            gallery.GetItems()->AddItem(L"", *id);
            gallery.SetSelectedItem(0);
        }
        // Points at this object's own member, so a copied Gallery would still refer to the first
        // one's control.
        header.control = &gallery;
    }
    ControlGallery gallery;
    ControlNotifyHeader header;
};

class CmdTargetOrdersSheetTest : public ::testing::Test {
protected:
    CmdTargetOrdersSheetTest()
    {
        host->managerSheet = &sheet;
        host->activeSheet = &sheet;
    }
    bool Run(unsigned id) { return target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    CmdUI Update(unsigned id)
    {
        CmdUI ui(id);
        EXPECT_TRUE(ui.DoUpdate(target, true)) << id;
        return ui;
    }
    // The result starts at -1 so that an answer of 0, as given without a sheet, can be told from
    // no answer at all. Without a gallery the header is null, as in the fill and cancel
    // notifications.
    LResult Notify(unsigned id, int code, Gallery* gallery = nullptr, bool* handled = nullptr)
    {
        LResult result = -1;
        NotifyExtra extra{gallery ? &gallery->header : nullptr, &result};
        const bool answered = target.OnCmdMsg(id, NotifyCode(code), &extra, nullptr);
        if (handled)
            *handled = answered;
        return result;
    }
    // Hands back the logged calls and empties the log, so the next expectation sees only what
    // happened since.
    Calls Take() { return std::exchange(sheet.calls, {}); }
    void NoSheet()
    {
        host->managerSheet = nullptr;
        host->activeSheet = nullptr;
    }

    FakeOrdersSheet sheet;
    std::shared_ptr<FakeOrdersSheetHost> host = std::make_shared<FakeOrdersSheetHost>();
    CmdTargetOrdersSheet target{host};
};

// Every command id and the calls it makes on a sheet with a focused cell.
struct CommandCase {
    unsigned id;
    Calls calls;
};
// A set entry reads parameter, target, value: set 12 0 1 writes 1 to parameter 12 of target 0. So
// 943 writes 1 to targets 0, 1 and 4, with new heights and a redraw after the first two, and 948
// does the same with 0. An empty list means the command is handled without a logged call on the
// sheet.
const CommandCase kCommands[] = {
    {443, {"SetColumnsLock"}},
    {444, {"SetSummWndVisibility"}},
    {447, {"SetVScrollVisibility"}},
    {449, {"SetOrdersWndVisibility"}},
    {451, {"SetCursorVisibility"}},
    {466, {"SetRowCurrValueVisibility"}},
    {473, {"SetChartVisibility"}},
    {456, {"SetMode"}},
    {239, {"redraw"}},
    {240, {"redraw"}},
    {241, {"redraw"}},
    {943, {"set 12 0 1", "heights", "redraw", "set 12 1 1", "heights", "redraw", "set 12 4 1"}},
    {948, {"set 12 0 0", "heights", "redraw", "set 12 1 0", "heights", "redraw", "set 12 4 0"}},
    {952, {"redraw", "redraw", "redraw"}},
    {1292, {"heights", "redraw"}},
    {949, {"heights", "redraw"}},
    {953, {"redraw"}},
    {946, {"heights", "redraw"}},
    {950, {"heights", "redraw"}},
    {954, {"redraw"}},
    {947, {"set 12 4 1"}},
    {951, {"set 12 4 0"}},
    {955, {"redraw"}},
    {33787, {"restoreAll"}},
    {355, {"restoreAll", "redraw", "redraw"}},
    {1430, {"redraw"}},
    {1431, {"redraw"}},
    {1432, {"redraw", "redraw"}},
    {33794, {}},
    {458, {}},
};

TEST_F(CmdTargetOrdersSheetTest, EveryCommandActsOnTheSheet)
{
    for (const CommandCase& c : kCommands) {
        EXPECT_TRUE(Run(c.id)) << c.id;
        EXPECT_EQ(Take(), c.calls) << c.id;
    }
    EXPECT_EQ(host->edited, std::vector<std::wstring>{L"Podgląd i edycja stylu okna pełnego arkusza zleceń"});
    // One question for the whole run: 355 asks before it restores, while 33787 restores without
    // asking.
    ASSERT_EQ(host->questions.size(), 1u);
    EXPECT_EQ(host->questions[0], L"Przywróć wszystkie|Czy chcesz przywrócić domyślne ustawienia wszystkich kolumn\n"
                                  L"i wierszy zleceń w arkuszu?");
}

// A command must return true even with no sheet, and 355 has to look for one before it asks its
// question.
TEST_F(CmdTargetOrdersSheetTest, WithoutASheetCommandsAreTakenAndDoNothing)
{
    NoSheet();
    for (const CommandCase& c : kCommands)
        EXPECT_TRUE(Run(c.id)) << c.id;
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(host->questions.empty()) << "nothing to restore, nothing asked";
}

TEST_F(CmdTargetOrdersSheetTest, ColouringModesSetTheSheetsMode)
{
    // The ids do not follow the order of the modes: 240 gives 0, 241 gives 1 and 239 gives 2.
    for (const auto& [id, mode] : {std::pair{240u, 0}, {241u, 1}, {239u, 2}}) {
        ASSERT_TRUE(Run(id));
        EXPECT_EQ(sheet.settings.colorMode, mode) << id;
    }
}

TEST_F(CmdTargetOrdersSheetTest, FocusedFontsStepTheFocusedStylesOnlyWithAFocusedCell)
{
    // Font heights can be negative, and then a larger font has a smaller number. The absolute
    // value lets the comparisons below mean larger and smaller.
    const auto height = [](const std::shared_ptr<StyleBase>& style) {
        return std::abs(std::get<Font>(*style->GetGdiObject(0)).height);
    };
    const int column = height(sheet.columnStyle);
    ASSERT_TRUE(Run(1292));
    EXPECT_GT(height(sheet.columnStyle), column);
    const int row = height(sheet.rowStyle);
    ASSERT_TRUE(Run(950));
    EXPECT_LT(height(sheet.rowStyle), row);
    Take();
    sheet.focus = {};
    const int unfocused = height(sheet.columnStyle);
    ASSERT_TRUE(Run(1292));
    EXPECT_EQ(height(sheet.columnStyle), unfocused);
    EXPECT_EQ(Take(), Calls{"redraw"}) << "only the redraw";
}

TEST_F(CmdTargetOrdersSheetTest, RestoreAllAnsweredNoChangesNothing)
{
    // The answer is needed before anything is done, so a No must leave out the redraws as well as
    // the restore.
    host->answerYes = false;
    ASSERT_TRUE(Run(355));
    EXPECT_TRUE(Take().empty());
}

// Three columns and one row on each side get a style of their own with a colour marked as changed.
// The command must bring all five back to the fallback's colour and clear the mark.
TEST_F(CmdTargetOrdersSheetTest, RestoreAllResetsEveryColumnAndRowNotOnlyTheFocusedOnes)
{
    // Without named styles the rows and columns fall back to the focused cell's sheet style.
    const auto fallback = StyleTextField::CreateInstance();
    // The fallbacks are static settings and would outlast this test; the lambdas keep the style
    // alive through their shared pointer until Reset at the end.
    OrdersSheetStyleEnvironment::SetFocusedRowFallback([fallback] { return fallback; });
    OrdersSheetStyleEnvironment::SetFocusedCellFallback([fallback] { return fallback; });
    auto& table = sheet.settings.GetTableSettings();
    auto& rows = sheet.settings.GetRowsStyleSet();
    std::vector<std::shared_ptr<StyleBase>> own;
    for (const int position : {0, 4})
        own.push_back(table.GetColumnAt(1, position).GetStyle().GetOrCreateOwnStyle());
    own.push_back(table.GetColumnAt(2, 6).GetStyle().GetOrCreateOwnStyle());
    for (const int side : {0, 1})
        own.push_back(rows.GetOrCreateRowOwnStyle(side, L"R" + std::to_wstring(side)));
    for (const auto& style : own) {
        style->SetValue(StyleTextField::TextColor, 0x0000FF);
        style->SetChangedParameter(StyleTextField::TextColor, true);
    }
    const auto current = sheet.settings.GetStyle()->GetRelatedStyle(StyleOrdersSheet::RowCurrValueStyle);
    current->SetValue(StyleTextField::BkColor, 0x00FF00);
    // Read before the command runs. The style in use has just been altered, and the restore must
    // bring this colour back from the stored sheet style, not from the fallback.
    const int storedBk = sheet.settings.GetOriginStyleOrDefault()
                             ->GetRelatedStyle(StyleOrdersSheet::RowCurrValueStyle)
                             ->GetValue(StyleTextField::BkColor);
    ASSERT_TRUE(Run(355));
    for (const auto& style : own) {
        EXPECT_EQ(style->GetValue(StyleTextField::TextColor), fallback->GetValue(StyleTextField::TextColor));
        EXPECT_FALSE(style->IsChangedParameter(StyleTextField::TextColor));
    }
    EXPECT_EQ(current->GetValue(StyleTextField::BkColor), storedBk);
    OrdersSheetStyleEnvironment::Reset();
}

// Updates with and without a focused cell: enabled and check (a handled update enables
// unless it says otherwise).
struct UpdateCase {
    unsigned id;
    std::optional<bool> focused;
    std::optional<bool> unfocused;
    std::optional<int> check;
};

TEST_F(CmdTargetOrdersSheetTest, UpdatesEnableAndCheckAsTheSheetSays)
{
    // The flags alternate, so a handler that reads its neighbour's flag gives the wrong check
    // mark.
    sheet.settings.columnsLock = true;
    sheet.settings.summWndVisibility = false;
    sheet.settings.vScrollVisibility = true;
    sheet.settings.ordersWndVisibility = false;
    sheet.settings.cursorVisibility = true;
    sheet.settings.rowCurrValueVisibility = false;
    sheet.settings.chartVisibility = true;
    const UpdateCase cases[] = {
        {443, true, true, 1},     {444, true, true, 0},     {447, true, true, 1},     {449, true, true, 0},
        {451, true, true, 1},     {466, true, true, 0},     {473, true, true, 1},     {456, true, true, {}},
        {458, true, true, {}},    {490, true, true, {}},    {462, true, false, {}},   {460, true, false, {}},
        {770, true, true, {}},    {769, true, true, {}},    {310, true, true, {}},    {307, true, true, {}},
        {909, true, false, {}},   {918, true, false, {}},   {372, true, false, {}},   {373, true, false, {}},
        {920, true, false, {}},   {929, true, false, {}},   {931, true, true, {}},    {940, true, true, {}},
        {943, true, true, {}},    {948, true, true, {}},    {952, true, true, {}},    {1292, true, false, {}},
        {949, true, false, {}},   {953, true, false, {}},   {946, true, false, {}},   {950, true, false, {}},
        {954, true, false, {}},   {947, true, true, {}},    {951, true, true, {}},    {955, true, true, {}},
        {33787, true, true, {}},  {355, true, true, {}},    {452, true, true, {}},    {455, true, true, {}},
        {463, true, true, {}},    {33794, true, true, {}},  {33682, false, false, {}},
    };
    for (const UpdateCase& c : cases) {
        sheet.focus = {3, 1, 0};
        const CmdUI focused = Update(c.id);
        EXPECT_EQ(focused.GetEnabled(), c.focused) << c.id;
        // An id without an expected check must leave it unset, since the empty optional is
        // compared too.
        EXPECT_EQ(focused.GetCheck(), c.check) << c.id;
        sheet.focus = {};
        EXPECT_EQ(Update(c.id).GetEnabled(), c.unfocused) << c.id;
    }
    // Without a sheet the panel buttons are left alone; the focused ones go off.
    NoSheet();
    for (const unsigned id : {443u, 473u})
        EXPECT_FALSE(Update(id).GetCheck().has_value()) << id;
    for (const unsigned id : {909u, 920u, 372u, 1292u, 462u})
        EXPECT_EQ(Update(id).GetEnabled(), false) << id;
}

// Every colour gallery: its display target and parameter.
struct ColourCase {
    unsigned id;
    int target;
    int parameter;
};
// Parameters 2 to 7 occur for all five targets, 8 and 9 only for targets 0 to 2. The ids do not
// run in the order of the parameters, so the mapping cannot be worked out by a fixed offset.
const ColourCase kColours[] = {
    {770, 0, 2}, {772, 0, 4}, {774, 0, 6}, {776, 0, 3}, {778, 0, 5}, {779, 0, 7}, {310, 0, 8}, {309, 0, 9},
    {771, 1, 2}, {773, 1, 4}, {775, 1, 6}, {777, 1, 3}, {769, 1, 5}, {780, 1, 7}, {307, 1, 8}, {308, 1, 9},
    {909, 2, 2}, {910, 2, 4}, {912, 2, 6}, {914, 2, 3}, {916, 2, 5}, {918, 2, 7}, {372, 2, 8}, {373, 2, 9},
    {920, 3, 2}, {921, 3, 4}, {922, 3, 6}, {924, 3, 3}, {927, 3, 5}, {929, 3, 7}, {931, 4, 2}, {932, 4, 4},
    {934, 4, 6}, {936, 4, 3}, {938, 4, 5}, {940, 4, 7},
};

TEST_F(CmdTargetOrdersSheetTest, EachColourGalleryShowsItsOwnParameterOfItsOwnTarget)
{
    const auto style = sheet.settings.GetStyle();
    for (const ColourCase& c : kColours) {
        // Gives each gallery a value of its own: 912 has target 2 and parameter 6 and gets 206, so
        // an answer taken from the wrong place shows.
        const int value = c.target * 100 + c.parameter;
        // Targets 2 and 3 are answered by the sheet itself, the others by its style, where target
        // 4 is related style 2. Thus 940 must read 407 from related style 2.
        if (c.target == 2 || c.target == 3)
            sheet.values[{c.target, c.parameter}] = value;
        else
            style->GetRelatedStyle(c.target == 4 ? 2 : c.target)->SetValue(c.parameter, value);
    }
    for (const ColourCase& c : kColours) {
        int target = -1;
        int parameter = -1;
        ASSERT_TRUE(T::ColourOf(c.id, target, parameter)) << c.id;
        EXPECT_EQ(std::pair(target, parameter), std::pair(c.target, c.parameter)) << c.id;
        EXPECT_EQ(Notify(c.id, T::kNotifyColourQuery), c.target * 100 + c.parameter) << c.id;
    }
    NoSheet();
    EXPECT_EQ(Notify(770, T::kNotifyColourQuery), 0);
}

// The hover does the writing, and the apply adds only its own entry. For 912 the log is set 6 2
// 255, then apply, because 0x0000FF is red held in the low byte.
TEST_F(CmdTargetOrdersSheetTest, AHoveredColourIsWrittenAtOnceAndTheApplyRedraws)
{
    for (const ColourCase& c : kColours) {
        Gallery red(0x0000FF);
        Notify(c.id, T::kNotifyPreviewChange, &red);
        Notify(c.id, T::kNotifyPreviewApply, &red);
        const std::string set = "set " + std::to_string(c.parameter) + " " + std::to_string(c.target) + " 255";
        EXPECT_EQ(Take(), (Calls{set, "apply"})) << c.id;
        Gallery byDefault(-2);
        Notify(c.id, T::kNotifyPreviewChange, &byDefault);
        // Item id -2 is no colour: the sheet receives 2147483647, the largest 32-bit int, in its
        // place.
        EXPECT_EQ(Take(), Calls{"set " + std::to_string(c.parameter) + " " + std::to_string(c.target) + " 2147483647"})
            << "'Domyślny' takes the style's value " << c.id;
    }
}

TEST_F(CmdTargetOrdersSheetTest, NewOrderColoursOfTheColumnTabSetTheFocusedColumnsNewOrderParameters)
{
    Gallery green(0x00FF00);
    Notify(372, T::kNotifyPreviewChange, &green);
    Notify(373, T::kNotifyPreviewChange, &green);
    EXPECT_EQ(sheet.GetDisplayOptionValue(2, StyleTextField::NewTextColor), 0x00FF00);
    EXPECT_EQ(sheet.GetDisplayOptionValue(2, StyleTextField::NewBkColor), 0x00FF00);
    // Cancel puts the column's new-order colour back from its style.
    auto& column = sheet.settings.GetTableSettings().GetColumnAt(1, sheet.focus.column);
    column.GetStyle().GetOrCreateOwnStyle()->SetValue(StyleTextField::NewTextColor, 0x123456);
    column.GetStyle().GetOrCreateOwnStyle()->SetChangedParameter(StyleTextField::NewTextColor, true);
    Take();
    Notify(372, T::kNotifyPreviewCancel, &green);
    EXPECT_EQ(Take().back(), "redraw");
}

// The colour to restore must be kept from the first hover alone. Red has already replaced 0x445566
// when blue is hovered, so keeping the current colour again at that point would bring back red.
TEST_F(CmdTargetOrdersSheetTest, CancellingAHoverPutsBackTheColourTheSheetHad)
{
    sheet.values[{2, 3}] = 0x445566;
    Gallery red(0x0000FF);
    Notify(914, T::kNotifyPreviewChange, &red);
    Gallery blue(0xFF0000);
    Notify(914, T::kNotifyPreviewChange, &blue);
    Take();
    Notify(914, T::kNotifyPreviewCancel);
    EXPECT_EQ(sheet.GetDisplayOptionValue(2, 3), 0x445566);
    EXPECT_EQ(Take().back(), "redraw");
}

TEST_F(CmdTargetOrdersSheetTest, MoreColoursOpensTheDialogOnlyWhenPicked)
{
    // Item id -3 leads to the colour dialog, but not while hovering: the hover logs apply and no
    // set.
    Gallery more(-3);
    Notify(776, T::kNotifyPreviewChange, &more);
    EXPECT_EQ(Take(), Calls{"apply"});
    // Leaving the hot item keeps the pending pick.
    Gallery none;
    Notify(776, T::kNotifyPreviewChange, &none);
    host->colour = RGB(1, 2, 3);
    Notify(776, T::kNotifyPreviewApply, &more);
    // Gallery 776 is target 0, parameter 3, and RGB(1, 2, 3) packs to 1 + 512 + 196608 = 197121,
    // so the expected call is set 3 0 197121.
    EXPECT_EQ(Take(), (Calls{"set 3 0 " + std::to_string(RGB(1, 2, 3)), "apply"}));
    // A cancelled dialog changes nothing but still redraws.
    Notify(931, T::kNotifyPreviewChange, &more);
    host->colour.reset();
    Take();
    Notify(931, T::kNotifyPreviewApply, &more);
    EXPECT_EQ(Take(), Calls{"apply"});
}

// Hovering shows a style as a preview; an emptied hot item and a cancel both go back to style 0,
// and an apply has a call of its own. Every step ends in a redraw, which gives ten entries for
// five notifications.
TEST_F(CmdTargetOrdersSheetTest, FocusedStyleGalleriesPreviewCancelAndApply)
{
    Gallery style(42);
    Gallery none;
    const auto fill = Notify(T::kColumnStyleGallery, T::kNotifyStyleFill);
    // The LResult carries the address of a record. Without a sheet it is 0, a null pointer, so it
    // has to be tested before use.
    const auto* info = reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(fill);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->defaultStyle, sheet.cellStyle);
    EXPECT_EQ(info->checkedStyleId, 7);
    EXPECT_FALSE(info->editDefaultAllowed);
    EXPECT_EQ(reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(
                  Notify(T::kRowStyleGallery, T::kNotifyStyleFill))
                  ->checkedStyleId,
              8);

    Notify(T::kColumnStyleGallery, T::kNotifyPreviewChange, &style);
    Notify(T::kColumnStyleGallery, T::kNotifyPreviewChange, &none);
    Notify(T::kRowStyleGallery, T::kNotifyPreviewChange, &style);
    Notify(T::kRowStyleGallery, T::kNotifyPreviewCancel);
    Notify(T::kRowStyleGallery, T::kNotifyPreviewApply);
    EXPECT_EQ(Take(), (Calls{"column 42 preview", "redraw", "column 0", "redraw", "row 42 preview", "redraw", "row 0",
                             "redraw", "rowApply", "redraw"}));
    NoSheet();
    EXPECT_EQ(Notify(T::kColumnStyleGallery, T::kNotifyStyleFill), 0) << "no record without a sheet";
}

TEST_F(CmdTargetOrdersSheetTest, SheetStyleGalleryPreviewsTheStyleAndCancelBringsItBack)
{
    host->defaultStyle = StyleOrdersSheet::CreateInstance();
    const auto* info = reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(
        Notify(T::kSheetStyleGallery, T::kNotifyStyleFill));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->defaultStyle, host->defaultStyle);
    EXPECT_TRUE(info->editDefaultAllowed);

    // Fetches the style anew on each call, because a preview or a cancel may put another style
    // object into the settings.
    const auto odd = [&] {
        return sheet.settings.GetStyle()->GetRelatedStyle(0)->GetValue(StyleTextField::TextColor);
    };
    sheet.settings.GetStyle()->GetRelatedStyle(0)->SetValue(StyleTextField::TextColor, 0x010203);
    Gallery kept(0);
    Notify(T::kSheetStyleGallery, T::kNotifyPreviewChange, &kept);
    EXPECT_TRUE(sheet.settings.IsPreviewingStyle());
    // Changes the colour during the preview so that the cancel has something to undo; otherwise
    // the check below could pass with nothing restored.
    sheet.settings.GetStyle()->GetRelatedStyle(0)->SetValue(StyleTextField::TextColor, 0x0A0B0C);
    Notify(T::kSheetStyleGallery, T::kNotifyPreviewCancel);
    EXPECT_FALSE(sheet.settings.IsPreviewingStyle());
    EXPECT_EQ(odd(), 0x010203) << "the style kept aside is back";
    // Applying "no style" stores 0.
    sheet.settings.originStyleId = 5;
    Notify(T::kSheetStyleGallery, T::kNotifyPreviewChange, &kept);
    Notify(T::kSheetStyleGallery, T::kNotifyPreviewApply);
    EXPECT_EQ(sheet.settings.originStyleId, 0);
    // One redraw each for the change, the cancel, the second change and the apply; the fill at the
    // start logs nothing.
    EXPECT_EQ(Take(), (Calls{"redraw", "redraw", "redraw", "redraw"}));
}

} // namespace

namespace {

// Each command works on the window the manager holds at that moment, so one target follows the
// change from the second sheet to none without being rebuilt.
TEST(OrdersSheetCommandHostTest, PanelCommandsActOnTheSheetActivatedLast)
{
    OrdersSheetManager manager;
    FakeOrdersSheet first;
    FakeOrdersSheet second;
    CmdTargetOrdersSheet target(std::make_shared<OrdersSheetCommandHost>(&manager, nullptr));
    const auto run = [&](unsigned id) { return target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); };
    manager.SetLastWindow(&first);
    manager.SetLastWindow(&second);
    ASSERT_TRUE(run(443));
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls, Calls{"SetColumnsLock"});
    // Deactivated: nothing to act on.
    manager.SetLastWindow(nullptr);
    ASSERT_TRUE(run(444));
    EXPECT_EQ(second.calls.size(), 1u);
}

} // namespace
