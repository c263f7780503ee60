/*
 * Checks, popup by popup, which module calls a control leads to, and what a popup shows after a
 * refresh. Each test makes a dialog on a recording module, plays clicks and combo choices on it,
 * and compares the module's log, a text such as "change 6 4 1 | apply | redraw", where the numbers
 * are group, parameter and value. Colour buttons take a longer path: the click opens a picker, a
 * hover previews a colour, and then either a pick keeps it or the end of the hover takes it back.
 * Taking the log also starts a new one, so each comparison covers only the steps since the last.
 */
#include "moreoptions/MoreChartOptionsPopupDlg.h"
#include "moreoptions/MoreDetailsOptionsPopupDlg.h"
#include "moreoptions/MoreFormationOptionsPopupDlg.h"
#include "moreoptions/MoreOffersOptionsPopupDlg.h"
#include "moreoptions/MoreOrdersSheetOptionsPopupDlg.h"
#include "moreoptions/MoreSerieOptionsPopupDlg.h"
#include "moreoptions/MoreSessionstatisticsOptionsPopupDlg.h"
#include "moreoptions/MoreTableOptionsPopupDlg.h"
#include "moreoptions/MoreTransListOptionsPopupDlg.h"
#include "moreoptions/MoreTransactionsMonitorOptionsPopupDlg.h"
#include "moreoptions/tests/RecordingModule.h"
#include "platform/core/StyleTextField.h"
#include "platform/modules/details/StyleDetails.h"
#include "platform/modules/offers/StyleOffers.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/table/TableStyleOverrides.h"
#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "platform/modules/translist/StyleTransactionList.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "ribbon/ButtonColor.h"
#include "ribbon/ColorPalette.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// An orders sheet that also writes down the calls of its own values.
class RecordingSheet : public RecordingModule<OrdersSheetOptionsModule> {
public:
    // Answers from `overrides`, which a test fills by hand; no entry means that the window has no
    // value of its own. The popup uses this to decide what to put back after a preview.
    std::optional<int> GetOverride(int parameter) const override
    {
        const auto found = overrides.find(parameter);
        return found == overrides.end() ? std::nullopt : std::optional<int>(found->second);
    }
    // Only logs: the entry in `overrides` stays, so a later GetOverride still reports it.
    void ResetOverride(int parameter) override { Log("reset " + std::to_string(parameter)); }
    void CommitPreviewColor() override { Log("commit"); }

    std::map<int, int> overrides;
};

using ChartModule = RecordingModule<ChartOptionsModule>;

// What a user does to a control: click it, or choose an item of a combo.
struct Step {
    unsigned id;
    // Below zero means a click. Zero is a real choice, the combo's first item, so it cannot serve
    // as the mark for a click.
    int item = -1;
};

// A control and the calls it makes.
struct Case {
    // A case may depend on those before it, as they run in order on one dialog: a check box
    // clicked twice writes 1 and then 0.
    Step step;
    std::string calls;
};

// Common ground of the popup tests: a visible parent window, extended mode switched on, and
// helpers that make a popup and play steps on it. The loop is declared before the parent, so it is
// destroyed after it.
struct PopupsTest : testing::Test {
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd parent;

    void SetUp() override
    {
        MoreOptionsPopupBarDlgBase::SetExtendedMode(true);
        ASSERT_TRUE(parent.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 900, 700}));
    }
    void TearDown() override { MoreOptionsPopupBarDlgBase::SetExtendedMode(false); }

    // The popup made over the parent, its module kept by the test.
    template <class Dialog, class Module = RecordingModule<>>
    std::unique_ptr<Dialog> Make(Module*& module)
    {
        // The dialog takes the module over, so the plain pointer is read before the move. It stays
        // good only as long as the returned dialog lives.
        auto owned = std::make_unique<Module>();
        module = owned.get();
        auto dialog = std::make_unique<Dialog>(&parent, nullptr, std::move(owned));
        // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(dialog->Create(Dialog::kTemplateId, &parent));
        return dialog;
    }

    // Plays one step the way a user's action reaches the dialog. A click goes through the button
    // itself; a combo choice needs both the new selection and its notification.
    static void Do(Dialog& dialog, const Step& step)
    {
        if (step.item < 0) {
            static_cast<ButtonCtrl*>(dialog.GetDlgItem(step.id))->Click();
            return;
        }
        // The selection is set before the message goes out, so that the handler finds the new
        // item. Setting it from code sends no CBN_SELCHANGE, which is why the message is sent by
        // hand.
        static_cast<ComboBoxCtrl*>(dialog.GetDlgItem(step.id))->SetCurSel(step.item);
        dialog.SendMessage(WM_COMMAND, MakeWParam(step.id, CBN_SELCHANGE), 0);
    }

    template <class Module>
    static void ExpectCases(Dialog& dialog, Module& module, std::initializer_list<Case> cases)
    {
        for (const Case& c : cases) {
            // Drops what earlier steps or the creation of the dialog logged, so that the
            // comparison sees this step's calls alone.
            module.Take();
            Do(dialog, c.step);
            EXPECT_EQ(module.Take(), c.calls) << "control " << c.step.id;
        }
    }
};

// Gives a colour as the log writes it, a decimal int. Red is the lowest byte of a COLORREF, so
// kRed, RGB(200, 0, 0), prints as 200, while RGB(0, 9, 0) is 9 * 256 = 2304.
std::string Colour(COLORREF colour)
{
    return std::to_string(static_cast<int>(colour));
}

constexpr COLORREF kRed = RGB(200, 0, 0);
// The value that stands for "automatic" in the log; choosing the default colour previews it.
const std::string kAuto = std::to_string(IMoreOptionsModule::kAutomatic);

// ---- controls -> (group, parameter, value) ----

TEST_F(PopupsTest, QuoteTableControlsWriteTheirTableParameters)
{
    RecordingModule<>* module = nullptr;
    auto dialog = Make<MoreTableOptionsPopupDlg>(module);
    // The line type combo writes its index as it is, item 3 as 3. The width combo writes index
    // plus one, item 2 as 3, since widths start at 1. The radios 1159, 1157 and 1150 share
    // parameter 5 and write 0, 1 and 2. Control 1148 comes twice to show that a second click turns
    // the grid off again.
    ExpectCases(*dialog, *module,
                {{{1148}, "change 6 4 1 | apply | redraw"},
                 {{1153}, "change 6 3 1 | apply | redraw"},
                 {{1161, 3}, "change 6 12 3 | apply | redraw"},
                 {{1164, 2}, "change 6 14 3 | apply | redraw"},
                 {{1159}, "change 6 5 0 | apply | redraw"},
                 {{1157}, "change 6 5 1 | apply | redraw"},
                 {{1150}, "change 6 5 2 | apply | redraw"},
                 {{1162}, "change 6 6 1 | apply | redraw"},
                 {{1165}, "change 6 7 1 | apply | redraw"},
                 {{1167}, "change 6 8 1 | apply | redraw"},
                 // The colouring mode changes the rows' heights.
                 {{1172}, "change 6 11 0 | apply | heights | redraw"},
                 {{1173}, "change 6 11 1 | apply | heights | redraw"},
                 {{1148}, "change 6 4 0 | apply | redraw"},
                 {{MoreOptionsPopupBarDlgBase::kRestoreId}, "restore | redraw"}});
}

// The same control ids serve several popups, but the group and parameter numbers differ: 1148
// writes parameter 4 of group 2 for the details, and parameter 8 of group 6 for the transaction
// list. A wrong group would change another part of the style, so the numbers are spelt out here.
TEST_F(PopupsTest, GridModulePopupsWriteTheirGroups)
{
    RecordingModule<>* details = nullptr;
    auto detailsDialog = Make<MoreDetailsOptionsPopupDlg>(details);
    ExpectCases(*detailsDialog, *details,
                {{{1148}, "change 2 4 1 | apply | redraw"},
                 {{1153}, "change 2 3 1 | apply | redraw"},
                 {{1161, 1}, "change 2 6 1 | apply | redraw"},
                 {{1164, 6}, "change 2 8 7 | apply | redraw"},
                 {{1173}, "change 2 5 1 | apply | redraw"},
                 {{1172}, "change 2 5 0 | apply | redraw"}});

    RecordingModule<>* monitor = nullptr;
    auto monitorDialog = Make<MoreTransactionsMonitorOptionsPopupDlg>(monitor);
    ExpectCases(*monitorDialog, *monitor,
                {{{1148}, "change 2 4 1 | apply | redraw"}, {{1173}, "change 2 5 1 | apply | redraw"}});

    RecordingModule<>* list = nullptr;
    auto listDialog = Make<MoreTransListOptionsPopupDlg>(list);
    ExpectCases(*listDialog, *list,
                {{{1148}, "change 6 8 1 | apply | redraw"},
                 {{1153}, "change 6 7 1 | apply | redraw"},
                 {{1161, 4}, "change 6 10 4 | apply | redraw"},
                 {{1164, 0}, "change 6 12 1 | apply | redraw"},
                 {{1179}, "change 6 9 2 | apply | redraw"}});

    // The offers popup writes to two groups: the grid controls to group 3, the last three buttons
    // to parameter 12 of group 2.
    RecordingModule<>* offers = nullptr;
    auto offersDialog = Make<MoreOffersOptionsPopupDlg>(offers);
    ExpectCases(*offersDialog, *offers,
                {{{1148}, "change 3 5 1 | apply | redraw"},
                 {{1153}, "change 3 4 1 | apply | redraw"},
                 {{1161, 2}, "change 3 7 2 | apply | redraw"},
                 {{1164, 1}, "change 3 9 2 | apply | redraw"},
                 {{1173}, "change 3 6 1 | apply | redraw"},
                 {{1197}, "change 2 12 2147483646 | apply | redraw"},
                 {{1200}, "change 2 12 2147483645 | apply | redraw"},
                 {{1203}, "change 2 12 " + kAuto + " | apply | redraw"}});
}

// The grid popups write where each window kind keeps its style's values:
// the style part, with the grid lines and colouring at the style's numbers
// and the grid pen's line type, colour and width after them; the offers'
// price row is the part of its text-field key. The table's pen parts are
// those of its style overrides.
TEST_F(PopupsTest, GridPopupsWriteTheNumbersTheirWindowsStylesUse)
{
    // Builds the log text of a change that is applied at once, as check boxes, radios and combos
    // make it.
    const auto change = [](int part, int parameter, int value) {
        return "change " + std::to_string(part) + " " + std::to_string(parameter) + " " + std::to_string(value) +
               " | apply | redraw";
    };
    // Opens the picker of a colour button, previews red and returns the calls made by the preview
    // alone. The hover is then ended and the picker destroyed, because a click on a colour button
    // does nothing while a picker is still open. What ending the hover logs is dropped by the next
    // Take.
    const auto hover = [](MoreOptionsPopupBarDlgBase& dialog, RecordingModule<>& module, unsigned id) {
        module.Take();
        Do(dialog, {id});
        dialog.OnColorHover(kRed);
        const std::string calls = module.Take();
        dialog.OnHoverEnded();
        dialog.GetColorPicker().DestroyWindow();
        return calls;
    };
    // Compares a popup with the layout its window's style class gives, so that a number changed in
    // one place only makes the test fail. The combos follow the usual rule: item 2 is line type 2,
    // but width 3.
    const auto check = [&](auto& dialog, RecordingModule<>& module, const GridStyleLayout& layout) {
        const int part = layout.StylePart();
        ExpectCases(dialog, module,
                    {{{1148}, change(part, layout.verticalGrid, 1)},
                     {{1153}, change(part, layout.horizontalGrid, 1)},
                     {{1161, 2}, change(part, layout.PenType(), 2)},
                     {{1164, 2}, change(part, layout.PenWidth(), 3)},
                     {{1173}, change(part, layout.colouring, GridStyleLayout::kColumns)},
                     {{1172}, change(part, layout.colouring, GridStyleLayout::kRows)}});
        // A hover previews without "apply"; only a pick would add it.
        EXPECT_EQ(hover(dialog, module, 1168),
                  "change " + std::to_string(part) + " " + std::to_string(layout.PenColour()) + " " + Colour(kRed) +
                      " | redraw");
    };
    RecordingModule<>* details = nullptr;
    auto detailsDialog = Make<MoreDetailsOptionsPopupDlg>(details);
    check(*detailsDialog, *details, StyleDetails::StyleLayout());
    RecordingModule<>* monitor = nullptr;
    auto monitorDialog = Make<MoreTransactionsMonitorOptionsPopupDlg>(monitor);
    check(*monitorDialog, *monitor, StyleTransactionsMonitor::StyleLayout());
    RecordingModule<>* list = nullptr;
    auto listDialog = Make<MoreTransListOptionsPopupDlg>(list);
    check(*listDialog, *list, StyleTransactionList::StyleLayout());
    // The transaction list has a third colouring radio, by trends, which the common check does not
    // cover.
    ExpectCases(*listDialog, *list,
                {{{1179}, change(StyleTransactionList::StyleLayout().StylePart(), StyleTransactionList::Colouring,
                                 GridStyleLayout::kTrends)}});
    RecordingModule<>* offers = nullptr;
    auto offersDialog = Make<MoreOffersOptionsPopupDlg>(offers);
    check(*offersDialog, *offers, StyleOffers::StyleLayout());
    // The price row is a text field with its own part, worked out from its key, and not the style
    // part that the grid controls write to.
    const int priceRow = GridStyleLayout::PartOfKey(StyleOffers::PriceRow);
    const std::pair<unsigned, int> priceColours[] = {
        {1285, StyleTextField::TextColor},     {1288, StyleTextField::RiseTextColor}, {1171, StyleTextField::FallTextColor},
        {1177, StyleTextField::BkColor},       {1187, StyleTextField::RiseBkColor},   {1193, StyleTextField::FallBkColor}};
    // Six buttons, three for the text and three for the background, each with a neutral, a rising
    // and a falling colour. The picker is closed after each one, so that the next can open.
    for (const auto& [id, parameter] : priceColours)
        EXPECT_EQ(hover(*offersDialog, *offers, id),
                  "change " + std::to_string(priceRow) + " " + std::to_string(parameter) + " " + Colour(kRed) +
                      " | redraw")
            << id;

    using O = TableStyleOverrides;
    // The table takes its part from the overrides. The two grid switches keep the style's own
    // numbers within that part, while line type, width and colour use numbers of the overrides.
    RecordingModule<>* table = nullptr;
    auto tableDialog = Make<MoreTableOptionsPopupDlg>(table);
    ExpectCases(*tableDialog, *table,
                {{{1148}, change(O::kPart, StyleTable::VerticalGrid, 1)},
                 {{1153}, change(O::kPart, StyleTable::HorizontalGrid, 1)},
                 {{1161, 2}, change(O::kPart, O::LineType, 2)},
                 {{1164, 2}, change(O::kPart, O::LineWidth, 3)}});
    EXPECT_EQ(hover(*tableDialog, *table, 1168),
              "change " + std::to_string(O::kPart) + " " + std::to_string(O::GridColour) + " " + Colour(kRed) +
                  " | redraw");
}

// The group written is the popup's context, 0 for a popup made without one. The buttons that write
// parameters 32 and 33 log a change and a redraw but no "apply", unlike the check boxes and combos
// of the same popup.
TEST_F(PopupsTest, ChartPopupsWriteTheirContextAndHoldFontStepsWithoutApplying)
{
    ChartModule* chart = nullptr;
    auto chartDialog = Make<MoreChartOptionsPopupDlg, ChartModule>(chart);
    ExpectCases(*chartDialog, *chart,
                {{{1148}, "change 0 5 1 | apply | redraw"},
                 {{1153}, "change 0 4 1 | apply | redraw"},
                 {{1208}, "change 0 7 1 | apply | redraw"},
                 {{1161, 2}, "change 0 34 2 | apply | redraw"},
                 {{1164, 3}, "change 0 36 4 | apply | redraw"},
                 {{1213}, "change 0 33 2147483646 | redraw"},
                 {{1216}, "change 0 33 2147483645 | redraw"},
                 {{1219}, "change 0 33 " + kAuto + " | redraw"},
                 {{1231}, "change 0 32 2147483646 | redraw"},
                 {{1237}, "change 0 32 " + kAuto + " | redraw"}});

    // Widths again are index plus one: item 2 of 1249 gives 3 and item 0 of 1166 gives 1. The
    // other two combos write the bare index. Button 1227 holds its change without applying, like
    // the font steps of the chart.
    ChartModule* formation = nullptr;
    auto formationDialog = Make<MoreFormationOptionsPopupDlg, ChartModule>(formation);
    ExpectCases(*formationDialog, *formation,
                {{{1246, 1}, "change 0 13 1 | apply | redraw"},
                 {{1249, 2}, "change 0 12 3 | apply | redraw"},
                 {{1163, 3}, "change 0 16 3 | apply | redraw"},
                 {{1166, 0}, "change 0 15 1 | apply | redraw"},
                 {{1227}, "change 0 10 2147483646 | redraw"}});

    // The element width writes a number of its own and not the index: item 6 gives 75.
    RecordingModule<>* serie = nullptr;
    auto serieDialog = Make<MoreSerieOptionsPopupDlg>(serie);
    ExpectCases(*serieDialog, *serie,
                {{{1262}, "change 0 0 1 | apply | redraw"},
                 {{1294, 4}, "change 0 5 4 | apply | redraw"},
                 {{MoreSerieOptionsPopupDlg::kElementWidthId, 6}, "change 0 1 75 | apply | redraw"}});
}

// Reading stops at the first character that is no digit, so "12x" gives 12. The result is then
// held within 1 to 100: "250" becomes 100, and "0" becomes 1. Text without leading digits, the
// empty string included, also ends at 1.
TEST_F(PopupsTest, ElementWidthTakesLeadingDigitsWithinOneToAHundred)
{
    const std::pair<std::wstring, int> cases[] = {{L"250", 100}, {L"0", 1},    {L"abc", 1},
                                                  {L"75", 75},   {L"12x", 12}, {L"", 1}};
    for (const auto& [text, width] : cases)
        EXPECT_EQ(MoreSerieOptionsPopupDlg::ElementWidth(text), width) << text;
}

// Both contexts are tried, since a manager that dropped its context would still pass with 0 if
// that is the popup's default.
TEST_F(PopupsTest, TheChartManagerHandsItsContextToEachNewPopup)
{
    for (int context : {0, 1}) {
        MoreChartOptionsPopupManager manager(context);
        ASSERT_TRUE(manager.CreateWindowObj(&parent));
        auto* dialog = static_cast<MoreChartOptionsPopupDlg*>(manager.GetDialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetContext(), context);
    }
}

// Several highlight flags share one value. It starts as 4 | 1 = 5, so 1162, which stands for bit
// 4, is checked, and 1165, for bit 2, is not. Clicking 1165 gives 5 | 2 = 7; clicking 1162 then
// clears its bit, 7 - 4 = 3. Bit 1 belongs to neither control and must survive both clicks.
TEST_F(PopupsTest, StatisticsHighlightFlagsChangeOnlyTheirBit)
{
    RecordingModule<>* module = nullptr;
    auto dialog = Make<MoreSessionstatisticsOptionsPopupDlg>(module);
    module->values[{0, 4}] = 4 | 1;
    // The values were put into the module behind the dialog's back, so the controls show them only
    // after a refresh. The clicks below toggle from that state.
    dialog->RefreshFromModel();
    EXPECT_EQ(static_cast<ButtonCtrl*>(dialog->GetDlgItem(1162))->GetCheck(), BST_CHECKED);
    EXPECT_EQ(static_cast<ButtonCtrl*>(dialog->GetDlgItem(1165))->GetCheck(), BST_UNCHECKED);
    ExpectCases(*dialog, *module,
                {{{1165}, "change 0 4 7 | apply | redraw"},
                 {{1162}, "change 0 4 3 | apply | redraw"},
                 {{1148}, "change 0 8 1 | apply | redraw"},
                 {{1161, 1}, "change 0 16 1 | apply | redraw"},
                 {{1164, 1}, "change 0 18 2 | apply | redraw"}});
}

// ---- refresh ----

TEST_F(PopupsTest, RefreshChecksTheRadioOfTheValueOrTheLastOfItsGroup)
{
    // Runs the mapping of the controls backwards, from stored values to what is shown. Value 2 of
    // parameter 5 checks 1150 and must leave its two neighbours unchecked. Line type 3 selects
    // item 3, and width 4 also selects item 3, because the widths start at 1.
    RecordingModule<>* table = nullptr;
    auto tableDialog = Make<MoreTableOptionsPopupDlg>(table);
    table->values[{6, 5}] = 2;
    table->values[{6, 12}] = 3;
    table->values[{6, 14}] = 4;
    table->values[{6, 13}] = static_cast<int>(kRed);
    tableDialog->RefreshFromModel();
    const auto checked = [](Dialog& dialog, unsigned id) {
        return static_cast<ButtonCtrl*>(dialog.GetDlgItem(id))->GetCheck() == BST_CHECKED;
    };
    EXPECT_TRUE(checked(*tableDialog, 1150)) << "Brak";
    EXPECT_FALSE(checked(*tableDialog, 1159));
    EXPECT_FALSE(checked(*tableDialog, 1157));
    EXPECT_TRUE(checked(*tableDialog, 1172));
    EXPECT_EQ(static_cast<ComboBoxCtrl*>(tableDialog->GetDlgItem(1161))->GetCurSel(), 3);
    EXPECT_EQ(static_cast<ComboBoxCtrl*>(tableDialog->GetDlgItem(1164))->GetCurSel(), 3);
    EXPECT_EQ(static_cast<ButtonColor*>(tableDialog->GetDlgItem(1168))->GetColor(), kRed);

    RecordingSheet* sheet = nullptr;
    auto sheetDialog = Make<MoreOrdersSheetOptionsPopupDlg, RecordingSheet>(sheet);
    // No radio stands for 5, so the last one of the group, 1173, is checked and the group never
    // shows an empty choice.
    sheet->values[{0, 7}] = 5;
    // The same control id has another meaning here: in the sheet 1150 is checked for 0, while in
    // the quote table it stands for 2.
    sheet->values[{0, 23}] = 0;
    sheetDialog->RefreshFromModel();
    EXPECT_TRUE(checked(*sheetDialog, 1173)) << "a stored mode other than 1 shows columns";
    EXPECT_TRUE(checked(*sheetDialog, 1150)) << "Komórki";
    EXPECT_FALSE(checked(*sheetDialog, 1159));
}

// ---- colour preview, pick and end of hover ----

TEST_F(PopupsTest, ColourHoverPreviewsPickAppliesAndLeavingRestores)
{
    RecordingModule<>* module = nullptr;
    auto dialog = Make<MoreTableOptionsPopupDlg>(module);
    module->values[{6, 10}] = static_cast<int>(RGB(1, 2, 3));
    // A click on a colour button only opens the picker, at the colour the module holds; the log
    // stays empty until a colour is hovered.
    Do(*dialog, {1289});
    ASSERT_TRUE(Wnd::IsWindow(dialog->GetColorPicker().GetSafeHwnd()));
    EXPECT_EQ(dialog->GetColorPicker().GetCurrentColor(), RGB(1, 2, 3)) << "the picker starts at the module's colour";
    EXPECT_EQ(module->Take(), "");
    // A hover changes the value and redraws but does not apply, so that the change can still be
    // cancelled.
    dialog->OnColorHover(kRed);
    EXPECT_EQ(module->Take(), "change 6 10 " + Colour(kRed) + " | redraw");
    dialog->OnColorHover(kColorDefault);
    EXPECT_EQ(module->Take(), "change 6 10 " + kAuto + " | redraw") << "Domyślny previews the style's value";
    // Leaving without a pick cancels the previews, and the redraw brings the old look back.
    dialog->OnHoverEnded();
    EXPECT_EQ(module->Take(), "cancel | redraw");
    // A second click while the picker is open does nothing.
    Do(*dialog, {1168});
    // The picker still serves 1289, so later hovers go on writing parameter 10 and not the one of
    // 1168.
    EXPECT_EQ(dialog->GetCurrentColour()->id, 1289u);
    dialog->OnColorHover(kRed);
    dialog->OnColorPicked();
    // The first change and redraw come from the hover. The pick itself adds only the apply and the
    // redraw, as the value is already in the module.
    EXPECT_EQ(module->Take(), "change 6 10 " + Colour(kRed) + " | redraw | apply | redraw");
    EXPECT_EQ(static_cast<ButtonColor*>(dialog->GetDlgItem(1289))->GetColor(), kRed);
    // After the pick the picker's later end of hover touches nothing.
    dialog->OnHoverEnded();
    EXPECT_EQ(module->Take(), "");
}

// The default is a choice and not a colour that can be painted. The module gets the automatic
// value for it, while the button goes on showing the last real colour, here red.
TEST_F(PopupsTest, ASwatchNeverShowsTheDefaultOrNoColour)
{
    RecordingModule<>* module = nullptr;
    auto dialog = Make<MoreDetailsOptionsPopupDlg>(module);
    module->values[{2, 7}] = static_cast<int>(kRed);
    dialog->RefreshFromModel();
    Do(*dialog, {1168});
    dialog->OnColorHover(kColorDefault);
    dialog->OnColorPicked();
    EXPECT_EQ(module->Take(), "change 2 7 " + kAuto + " | redraw | apply | redraw");
    EXPECT_EQ(static_cast<ButtonColor*>(dialog->GetDlgItem(1168))->GetColor(), kRed)
        << "the module holds the automatic value; the swatch keeps a real colour";
    // A pick without a hover applies nothing new and paints nothing odd.
    Do(*dialog, {1168});
    // Closing the picker lets the next click open a new one, so the pick below comes from a picker
    // over which nothing was hovered.
    dialog->GetColorPicker().DestroyWindow();
    Do(*dialog, {1168});
    dialog->OnColorPicked();
    EXPECT_EQ(static_cast<ButtonColor*>(dialog->GetDlgItem(1168))->GetColor(), kRed);
}

// The sheet has no cancel in this path: a preview is written straight into the window, and the
// popup itself undoes it. There are three ways back, depending on the value: drop the own pen,
// write the former own colour again, or set the cursor to automatic.
TEST_F(PopupsTest, OrdersSheetHoverEndPutsBackWhatTheWindowHad)
{
    RecordingSheet* sheet = nullptr;
    auto dialog = Make<MoreOrdersSheetOptionsPopupDlg, RecordingSheet>(sheet);
    const std::string red = Colour(kRed);

    // No own grid pen before: leaving drops the whole override pen.
    Do(*dialog, {1168});
    dialog->OnColorHover(kRed);
    dialog->OnColorHover(RGB(0, 0, 9));
    dialog->OnHoverEnded();
    // However many colours were hovered, one reset and one redraw at the end undo them all. The
    // reset names 29, the pen as a whole, and not 26, the colour that was previewed.
    EXPECT_EQ(sheet->Take(), "change 0 26 " + red + " | change 0 26 " + Colour(RGB(0, 0, 9)) + " | reset 29 | redraw");
    dialog->GetColorPicker().DestroyWindow();

    // An own row highlight colour before: it comes back.
    sheet->overrides[24] = 0x010101;
    // The former own colour 0x010101 is 65536 + 256 + 1 = 65793, the number that the log must show
    // when the hover ends.
    Do(*dialog, {1287});
    dialog->OnColorHover(kRed);
    dialog->OnHoverEnded();
    EXPECT_EQ(sheet->Take(), "change 0 24 " + red + " | change 0 24 65793 | redraw");
    dialog->GetColorPicker().DestroyWindow();

    // The cursor: a pick commits the preview; a later preview's end removes
    // only that preview.
    Do(*dialog, {1289});
    dialog->OnColorHover(kRed);
    dialog->OnColorPicked();
    // The cursor colour is kept by a commit, not by "apply" as in the other popups' picks.
    EXPECT_EQ(sheet->Take(), "change 0 6 " + red + " | commit | redraw");
    dialog->GetColorPicker().DestroyWindow();
    Do(*dialog, {1289});
    dialog->OnColorHover(RGB(0, 9, 0));
    dialog->OnHoverEnded();
    // The end of a cursor preview sets the automatic value and asks for no redraw. The colour
    // committed before is not written again.
    EXPECT_EQ(sheet->Take(), "change 0 6 " + Colour(RGB(0, 9, 0)) + " | change 0 6 " + kAuto);
}

// Hovering the default already takes the red preview back, just as leaving would, with the reset
// of the whole pen. Picking it then resets only 26, the colour, so the two steps leave different
// logs.
TEST_F(PopupsTest, OrdersSheetDefaultEndsThePreviewAndPickingItDropsTheOwnColour)
{
    RecordingSheet* sheet = nullptr;
    auto dialog = Make<MoreOrdersSheetOptionsPopupDlg, RecordingSheet>(sheet);
    Do(*dialog, {1168});
    dialog->OnColorHover(kRed);
    dialog->OnColorHover(kColorDefault);
    EXPECT_EQ(sheet->Take(), "change 0 26 " + Colour(kRed) + " | reset 29 | redraw");
    dialog->OnColorPicked();
    EXPECT_EQ(sheet->Take(), "reset 26 | redraw");
    for (const std::string& call : sheet->calls)
        EXPECT_EQ(call.find("4294967294"), std::string::npos);
}

// Each path into the module has to ask whether the window exists before it does anything: clicks,
// the picker's events, a refresh and the making of a style. The picker's events are sent although
// no picker was opened, and must do no harm.
TEST_F(PopupsTest, WithoutAWindowEveryActionDoesNothing)
{
    RecordingModule<>* module = nullptr;
    auto dialog = Make<MoreSessionstatisticsOptionsPopupDlg>(module);
    // Switched off only after the dialog was made, as when a window closes while its popup is
    // still open.
    module->exists = false;
    for (unsigned id : {1148u, 1162u, 1168u, 1287u, 1184u, MoreOptionsPopupBarDlgBase::kRestoreId})
        Do(*dialog, {id});
    dialog->OnColorHover(kRed);
    dialog->OnColorPicked();
    dialog->OnHoverEnded();
    dialog->RefreshFromModel();
    dialog->CreateStyleFromParams(L"Nowy");
    EXPECT_EQ(module->Take(), "");
    // The colour buttons among the ids must not even open a picker, since there would be no window
    // to preview on.
    EXPECT_FALSE(Wnd::IsWindow(dialog->GetColorPicker().GetSafeHwnd()));
    EXPECT_FALSE(dialog->WhyNoStyle().empty());
}

} // namespace
