/*
 * Drives the table command target by numeric command id and checks what changes in the table
 * settings, the display parameters and the button states. A command goes in as a plain message, a
 * gallery or colour button as a notification whose answer comes back through a result pointer, and
 * the enabled or checked state is asked with an update object. Commands work on whatever
 * instrument and column are current, so tests pick those before sending. Cursor mode, selection
 * and settings persist between steps of a test, which makes the order of its lines matter. A few
 * tests call the colour lookup or the gallery helpers directly.
 */
#include "commands/CmdTargetTable.h"
#include "commands/TableGalleryHelpers.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/RibbonBar.h"
#include "platform/modules/table/tests/TableTestSupport.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/CheckBoxGalleryControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <optional>

namespace {

class CmdTargetTableTest : public TableFixture {
protected:
    // The base set-up comes first, then one table is opened, so every test on this fixture starts
    // with m_table pointing at an open table that the fixture refers to but does not own.
    void SetUp() override
    {
        TableFixture::SetUp();
        m_table = &OpenTable();
    }
    // An empty optional equals neither true nor false, so comparing with false demands an explicit
    // "disabled" answer and not merely a missing one. Each call uses a fresh CmdUI, so no state
    // carries over from an earlier query.
    std::optional<bool> Enabled(unsigned id)
    {
        CmdUI ui(id);
        ui.DoUpdate(m_target, true);
        return ui.GetEnabled();
    }
    // Same path as Enabled, but reads the check mark: the tests expect 1 for on and 0 for off, and
    // an empty optional matches neither.
    std::optional<int> Checked(unsigned id)
    {
        CmdUI ui(id);
        ui.DoUpdate(m_target, true);
        return ui.GetCheck();
    }
    bool Run(unsigned id) { return m_target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // The header and the extra block live on the stack, so they are valid only while OnCmdMsg
    // runs. The handler writes its answer through result, which belongs to the caller. The header
    // carries no control here; the style gallery test builds its own header for that.
    bool Notify(unsigned id, int code, LResult* result)
    {
        ControlNotifyHeader header;
        header.idFrom = id;
        header.code = code;
        NotifyExtra extra{&header, result};
        return m_target.OnCmdMsg(id, NotifyCode(code), &extra, nullptr);
    }

    TableWnd* m_table = nullptr;
    // m_consumer comes from the base class and is therefore constructed before this member and
    // destroyed after it, so the pointer stays valid for the target's whole life.
    CmdTargetTable m_target{&m_consumer};
};

TEST(CmdTargetTableColoursTest, EachColourIdAddressesItsPartAndParameter)
{
    // For example, id 33707 must give part 1 and parameter 6, the same pair the colour query test
    // later changes and reads back through that id.
    struct Case {
        unsigned id;
        int part;
        int parameter;
    } cases[] = {{33699, 0, 2}, {33703, 0, 5}, {33707, 1, 6}, {33708, 1, 3}, {33726, 3, 2},
                 {33747, 2, 7}, {33776, 4, 3}, {33760, 4, 6}, {33781, 5, 7}, {33767, 5, 2}};
    for (const Case& c : cases) {
        // No case expects -1, so an output the lookup forgot to write shows up as a mismatch.
        int part = -1;
        int parameter = -1;
        ASSERT_TRUE(CmdTargetTable::ColourOf(c.id, part, parameter)) << c.id;
        EXPECT_EQ(part, c.part) << c.id;
        EXPECT_EQ(parameter, c.parameter) << c.id;
    }
    int part = 0;
    int parameter = 0;
    EXPECT_FALSE(CmdTargetTable::ColourOf(33716, part, parameter)) << "a font button";
}

TEST_F(CmdTargetTableTest, WithoutASelectedInstrumentItsCommandsAreOff)
{
    m_table->GetTable().ClearSelection();
    // Instrument 0 stands for no selection. The assertion stops the test early, since the "off"
    // checks would mean nothing with an instrument still selected.
    ASSERT_EQ(m_consumer.GetSelectedInstrument(), 0u);
    for (const unsigned id : {32798u, 32804u, 32805u, 32806u, 32807u, 32840u, 32842u, 32933u, 32808u})
        EXPECT_EQ(Enabled(id), false) << id;
    m_table->SelectInstrument(2);
    for (const unsigned id : {32798u, 32804u, 32805u, 32806u, 32807u, 32840u, 32842u, 32933u, 32808u})
        EXPECT_EQ(Enabled(id), true) << id;
    EXPECT_TRUE(Run(32798));
    EXPECT_EQ(m_table->GetTable().GetItemCount(), 2);
}

TEST_F(CmdTargetTableTest, LineCountMenusSetEveryInstrumentOrTheSelectedOne)
{
    m_table->SelectInstrument(2);
    EXPECT_TRUE(Run(33043)); // Ctrl menu "4"
    // Every instrument gets 4 first, so the later change to 2 on instrument 2 alone can be told
    // apart from instrument 1, which must keep its 4.
    for (const auto& instrument : m_table->GetSettings().instruments)
        EXPECT_EQ(instrument.offerLines, 4);
    EXPECT_EQ(Checked(33043), 1);
    EXPECT_TRUE(Run(33057)); // Alt menu "2"
    EXPECT_EQ(m_table->GetSettings().FindInstrument(2)->offerLines, 2);
    EXPECT_EQ(m_table->GetSettings().FindInstrument(1)->offerLines, 4);
    EXPECT_EQ(Checked(33057), 1);
    // The selected instrument now has 2 lines, so only the entry for 2 may be marked, not this
    // other entry of the menu.
    EXPECT_EQ(Checked(33059), 0);
}

// Hands what the ribbon sends to the table's target, as the frame's routing does.
class RoutingFrame : public Wnd {
public:
    // Keeps only a reference, so the target has to outlive the frame.
    explicit RoutingFrame(CmdTarget& target) : m_target(target) {}

protected:
    // The lParam is the address of the notification header. The result pointer is passed on
    // unchanged, so the target's answer lands directly with the sender.
    bool OnNotify(WParam, LParam lParam, LResult* result) override
    {
        auto* header = reinterpret_cast<NotifyHeader*>(lParam);
        NotifyExtra extra{header, result};
        return m_target.OnCmdMsg(header->idFrom, NotifyCode(header->code), &extra, nullptr);
    }

private:
    CmdTarget& m_target;
};

TEST_F(CmdTargetTableTest, TheInstrumentTabTurnsTheRowCursorOnAndTheCellTabsOff)
{
    RoutingFrame frame(m_target);
    ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {0, 0, 800, 600}));
    // Declared after the frame it points to, so it is destroyed first.
    CommandBars bars{&frame};
    RibbonBar* ribbon = bars.Add<RibbonBar>(L"Wstążka", BarPosition::Top);
    ASSERT_NE(ribbon, nullptr);
    RibbonTab* instrument = ribbon->AddTab(L"Instrument", 11);
    RibbonTab* column = ribbon->AddTab(L"Kolumna", 13);
    RibbonTab* cell = ribbon->AddTab(L"Komórka", 14);
    // The row cursor is on at the start, so this step switches it off and the next check proves
    // that the instrument tab brought it back.
    column->Select();
    EXPECT_FALSE(m_consumer.IsRowCursor());
    instrument->Select();
    EXPECT_TRUE(m_consumer.IsRowCursor());
    cell->Select();
    EXPECT_FALSE(m_consumer.IsRowCursor());
    // The tabs showed their cursors; the user's setting is untouched.
    EXPECT_TRUE(m_table->GetSettings().rowCursor);
    // The cell tab has just switched the shown cursor off, yet the button stays checked: its mark
    // follows the saved setting. Running the command then flips the setting itself.
    EXPECT_EQ(Checked(32782), 1);
    EXPECT_TRUE(Run(32782));
    EXPECT_EQ(Checked(32782), 0);
    EXPECT_FALSE(m_table->GetSettings().rowCursor);
}

TEST_F(CmdTargetTableTest, PrecisionColouringAndTogglesChangeTheTable)
{
    EXPECT_TRUE(Run(33055));
    EXPECT_EQ(m_table->GetSettings().pricePrecision, 4);
    EXPECT_EQ(Checked(33055), 1);
    EXPECT_EQ(Checked(33052), 0);
    EXPECT_TRUE(Run(32834));
    EXPECT_EQ(m_table->GetSettings().colouring, 2);
    EXPECT_TRUE(Run(32773));
    EXPECT_FALSE(m_table->GetSettings().referenceTrend);
    EXPECT_TRUE(Run(32922));
    EXPECT_TRUE(m_table->GetTable().AreColumnsLocked());
    EXPECT_TRUE(Run(33039));
    EXPECT_EQ(Checked(33039), 1);
}

TEST_F(CmdTargetTableTest, ColoursPreviewAndApplyAndTheQueryAnswersThePart)
{
    m_table->SelectInstrument(1);
    // Part 1, parameter 6 is the pair behind id 33707, so the query below must return exactly this
    // value. The change is applied first, so it no longer counts as a preview.
    m_consumer.ChangeTdsParams(1, 6, 0x0000FF);
    m_consumer.ApplyTdsParams();
    LResult result = 0;
    EXPECT_TRUE(Notify(33707, CmdTargetBase::kNotifyColourQuery, &result));
    EXPECT_EQ(result, 0x0000FF);
    // This id has no colour pair. As a plain command it sets parameter 12 on parts 0 and 1
    // together.
    EXPECT_TRUE(Run(33716));
    EXPECT_EQ(m_consumer.GetTdsParams(0, 12), 1u);
    EXPECT_EQ(m_consumer.GetTdsParams(1, 12), 1u) << "both row parts";
}

TEST_F(CmdTargetTableTest, RestoreAllAsksAndNoKeepsTheColours)
{
    m_consumer.ChangeTdsParams(0, 3, 0x00FF00);
    m_consumer.ApplyTdsParams();
    // The question is a static hook, so it replaces the real prompt for all targets until it is
    // reset at the end of the test. Returning false plays the user answering no.
    CmdTargetTable::SetQuestion([](const std::wstring&, const std::wstring&) { return false; });
    // Still returns true after a refusal: the command was handled, it just changed nothing.
    EXPECT_TRUE(Run(33786));
    EXPECT_EQ(m_consumer.GetTdsParams(0, 3), 0x00FF00u);
    CmdTargetTable::SetQuestion([](const std::wstring&, const std::wstring&) { return true; });
    EXPECT_TRUE(Run(33786));
    // After a yes the own colour is gone and the parameter reads as the marker value kStyleValue.
    EXPECT_EQ(m_consumer.GetTdsParams(0, 3), TableDisplayParams::kStyleValue);
    CmdTargetTable::SetQuestion({});
}

TEST(TableGalleriesTest, HiddenEntriesAreListedByCodeUnitsAndTenRowsShow)
{
    std::vector<std::pair<unsigned, std::wstring>> entries{{1, L"b"}, {2, L"A"}, {3, L"a"}};
    ShowHiddenGalleryHelper::SortByName(entries);
    // Code units put "A" (65) before "a" (97) before "b" (98), so upper case sorts ahead of lower
    // case whatever the locale.
    EXPECT_EQ(entries, (std::vector<std::pair<unsigned, std::wstring>>{{2, L"A"}, {3, L"a"}, {1, L"b"}}));
    // Ten rows give a height of 240, or 24 each. With eleven entries and a limit of ten the height
    // stays 240 and the width grows by the scroll bar; with no entries the height is 0.
    EXPECT_EQ(TableGalleries::GallerySize(10, 10), (CSize{192, 240}));
    EXPECT_EQ(TableGalleries::GallerySize(11, 10), (CSize{192 + TableGalleries::kScrollBarWidth, 240}));
    EXPECT_EQ(TableGalleries::GallerySize(0, 20), (CSize{192, 0}));
}

TEST_F(CmdTargetTableTest, TheSortGalleryListsTheColumnsAndChecksTheSortField)
{
    SortGalleryHelper helper(&m_consumer);
    DynamicGallery gallery(nullptr);
    helper.FillItems(gallery);
    ASSERT_EQ(helper.GetFields().size(), m_table->GetSettings().columns.size());
    CmdUI ui(32857);
    helper.OnUpdateCommandUI(gallery, ui);
    // -1 means that no entry is checked, as the table is not sorted yet.
    EXPECT_EQ(gallery.GetCheckedItem(), -1);
    m_table->SortBy(dsiPrice, true);
    helper.OnUpdateCommandUI(gallery, ui);
    ASSERT_GE(gallery.GetCheckedItem(), 0);
    // Gallery items and GetFields share one order, so the checked index leads straight to the
    // field. The assertion above keeps a -1 from being cast to a huge index.
    EXPECT_EQ(helper.GetFields()[static_cast<std::size_t>(gallery.GetCheckedItem())].GetField(), dsiPrice);
}

} // namespace

TEST_F(CmdTargetTableTest, CustomiseOpensTheCellContentWindowWithTheCellCursor)
{
    ASSERT_TRUE(m_consumer.IsRowCursor());
    EXPECT_EQ(Enabled(32823), true);
    EXPECT_EQ(Checked(32823), 0);
    ASSERT_TRUE(Run(32823));
    EXPECT_TRUE(m_consumer.IsConfigTypeFieldsWndVisible());
    EXPECT_TRUE(m_table->GetSettings().fieldTypeWindowVisible);
    EXPECT_FALSE(m_consumer.IsRowCursor()) << "the window needs the cell cursor";
    EXPECT_EQ(Checked(32823), 1);
    EXPECT_EQ(Enabled(32782), false) << "no row cursor while it is open";
    // Calls the tab handler directly, without a ribbon. With the window closed this tab turns the
    // row cursor on; the open window takes precedence.
    m_target.OnTabSelected(11);
    EXPECT_FALSE(m_consumer.IsRowCursor()) << "the instrument tab keeps the cell cursor";

    // The same command closes the window. The saved rowCursor setting was never touched, so the
    // shown cursor can be restored from it.
    ASSERT_TRUE(Run(32823));
    EXPECT_FALSE(m_consumer.IsConfigTypeFieldsWndVisible());
    EXPECT_FALSE(m_table->GetSettings().fieldTypeWindowVisible);
    EXPECT_EQ(Enabled(32782), true);
    EXPECT_TRUE(m_consumer.IsRowCursor()) << "the user's row cursor comes back";
    EXPECT_TRUE(m_table->GetSettings().rowCursor);
}

TEST_F(CmdTargetTableTest, TheCellContentWindowSetsTheCurrentColumnsField)
{
    ASSERT_TRUE(Run(32823));
    m_table->SetCurrentColumn(2);
    std::vector<TableSettings::Column>& columns = m_table->GetSettings().columns;
    const int before = columns[2].field;
    int count = 0;
    const int* fields = TableFieldType::KnownFields(count);
    // Looks for a known field that no column shows, because a field already shown elsewhere is
    // refused.
    const int* unused = std::find_if(fields, fields + count, [&](int f) { return !m_table->GetSettings().FindColumn(f); });
    // Reaching the end pointer means no field is free, and dereferencing it below would be
    // invalid.
    ASSERT_NE(unused, fields + count);
    // A custom header is planted so that its clearing can be seen once the field changes.
    columns[2].header = L"Stary";

    EXPECT_FALSE(m_table->SetCurrentColumnField(columns[0].field)) << "another column shows it";
    EXPECT_EQ(columns[2].field, before);
    EXPECT_TRUE(m_table->SetCurrentColumnField(*unused));
    EXPECT_EQ(columns[2].field, *unused);
    EXPECT_TRUE(columns[2].header.empty()) << "the new field's own label";
    EXPECT_EQ(m_table->GetCurrentColumn(), 2);
}

TEST_F(CmdTargetTableTest, AnOpenCellContentWindowIsSavedAndReopensWithTheTable)
{
    ASSERT_TRUE(Run(32823));
    Settings node;
    m_table->GetSettings().Save(node);
    TableSettings read;
    std::wstring error;
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_TRUE(read.fieldTypeWindowVisible);
    // Opened from the loaded settings alone; the window must show without its command being run.
    TableWnd* reopened = m_consumer.OpenTable(m_panel, read, {});
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->IsFieldTypesVisible());
}

TEST_F(CmdTargetTableTest, NotesAreAddedRemovedAndEnableTheirButtons)
{
    m_table->SelectInstrument(2);
    m_table->SetCurrentColumn(2);
    const int field = m_table->GetSettings().columns[2].field;
    // The rows build on each other: the note set in the third is still there in the fourth, and
    // the fifth clears it by setting an empty text.
    struct State {
        bool rowCursor;
        const wchar_t* note;
        bool add, remove, removeAll;
    } states[] = {
        {true, L"", false, false, false},        // notes need the cell cursor
        {false, L"", true, false, false},
        {false, L"Dywidenda", true, true, true},
        {true, L"Dywidenda", false, true, true}, // a note stays removable
        {false, L"", true, false, false},        // an empty text removes it
    };
    for (const State& s : states) {
        m_consumer.SetRowCursor(s.rowCursor);
        m_table->SetSelectedCellNote(s.note);
        EXPECT_EQ(Enabled(32791), s.add) << s.note << s.rowCursor;
        EXPECT_EQ(Enabled(32921), s.remove) << s.note << s.rowCursor;
        EXPECT_EQ(Enabled(32793), s.removeAll) << s.note << s.rowCursor;
    }

    m_table->SetSelectedCellNote(L"Dywidenda");
    ASSERT_TRUE(Run(32921));
    // Notes are keyed by field, not by column position.
    EXPECT_FALSE(m_table->GetSettings().FindInstrument(2)->notes.contains(field));
    m_table->SetSelectedCellNote(L"Jedna");
    // A second instrument gets a note too, so the next command has to clear the whole table and
    // not just the selected cell.
    m_table->SelectInstrument(1);
    m_table->SetCurrentColumn(2);
    m_table->SetSelectedCellNote(L"Druga");
    ASSERT_TRUE(Run(32793));
    EXPECT_FALSE(m_table->GetSettings().HasNotes());

    // The last pass of the loop left the cell cursor on, so the missing selection is what disables
    // the button here.
    m_table->GetTable().ClearSelection();
    EXPECT_EQ(Enabled(32791), false) << "no instrument, no note cell";
}

TEST_F(CmdTargetTableTest, NotesAreSavedWithTheTableAndGoWithTheirColumn)
{
    TableSettings& settings = m_table->GetSettings();
    const int kept = settings.columns[2].field;
    const int removed = settings.columns[3].field;
    settings.FindInstrument(1)->notes = {{kept, L"Zostaje"}, {removed, L"Znika"}};

    Settings node;
    settings.Save(node);
    TableSettings read;
    std::wstring error;
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_EQ(read.FindInstrument(1)->notes, settings.FindInstrument(1)->notes);

    // A note of a field no column shows is dropped on reading.
    read.columns.erase(read.columns.begin() + 3);
    // The column is gone but its note is still in the map when saved, so the loading step is what
    // has to drop it.
    Settings fewer;
    read.Save(fewer);
    ASSERT_TRUE(read.Load(fewer, error)) << error;
    EXPECT_EQ(read.FindInstrument(1)->notes, (std::map<int, std::wstring>{{kept, L"Zostaje"}}));

    // Removing a column removes its notes.
    m_table->SetCurrentColumn(3);
    // Works on the current column, which is the one showing the removed field; the other note must
    // survive.
    m_table->RemoveColumn();
    EXPECT_EQ(settings.FindInstrument(1)->notes, (std::map<int, std::wstring>{{kept, L"Zostaje"}}));
}

TEST_F(CmdTargetTableTest, MergeJoinsACellWithTheNextShownColumnAndSplitUndoesIt)
{
    TableSettings& settings = m_table->GetSettings();
    m_table->SelectInstrument(1);
    const int first = settings.columns[2].field;
    const int skipped = settings.columns[3].field;
    const int next = settings.columns[4].field;
    // Hiding the column between them makes column 4 the neighbour of column 2.
    settings.columns[3].hidden = true;
    m_table->SetCurrentColumn(2);
    EXPECT_EQ(Enabled(32887), true);
    EXPECT_EQ(Enabled(33033), false);

    ASSERT_TRUE(Run(32887));
    // Only the left field is stored. The right half is worked out by NextShownField, so it depends
    // on which columns are hidden.
    EXPECT_EQ(settings.FindInstrument(1)->merged, (std::set<int>{first}));
    EXPECT_EQ(settings.NextShownField(first), next) << "the hidden column is skipped";
    EXPECT_NE(next, skipped);
    // Either half of the merged cell splits it; only the selected instrument is merged.
    for (const int column : {2, 4}) {
        m_table->SetCurrentColumn(column);
        EXPECT_EQ(Enabled(32887), false) << column;
        EXPECT_EQ(Enabled(33033), true) << column;
    }
    m_table->SelectInstrument(2);
    EXPECT_EQ(Enabled(33033), false);
    m_table->SelectInstrument(1);
    ASSERT_TRUE(Run(33033));
    EXPECT_TRUE(settings.FindInstrument(1)->merged.empty());

    // The last column has nothing to merge with.
    m_table->SetCurrentColumn(static_cast<int>(settings.columns.size()) - 1);
    EXPECT_EQ(Enabled(32887), false);

    // Merges are kept in the window file.
    settings.FindInstrument(2)->merged = {first};
    Settings node;
    settings.Save(node);
    TableSettings read;
    std::wstring error;
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_EQ(read.FindInstrument(2)->merged, (std::set<int>{first}));
}

TEST_F(CmdTargetTableTest, StyleGalleriesAnswerTheirKindAndPreviewAStylesColoursOnThePart)
{
    struct Case {
        unsigned id;
        bool tableStyle;
    } cases[] = {{33069, true}, {32840, false}, {32841, false}, {32842, false}, {32933, false}};
    for (const Case& c : cases) {
        LResult result = 0;
        ASSERT_TRUE(Notify(c.id, CmdTargetBase::kNotifyStyleFill, &result)) << c.id;
        // The answer is a pointer carried in the integer result, so it has to be cast back before
        // use.
        const auto* info = reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(result);
        ASSERT_NE(info, nullptr) << c.id;
        EXPECT_EQ(info->editDefaultAllowed, c.tableStyle) << c.id;
        ASSERT_NE(info->defaultStyle, nullptr) << c.id;
        // Only the first id, the table style gallery, offers a default that is not a text field
        // style; the rest must offer one.
        EXPECT_EQ(info->defaultStyle->GetType() == StyleTextField::Type, !c.tableStyle) << c.id;
    }

    auto style = std::make_shared<StyleTextField>();
    style->SetValue(StyleTextField::TextColor, 0x123456);
    style->SetValue(StyleTextField::FallBkColor, 0x654321);
    // The returned id links the gallery item below to this style. The container is shared through
    // Instance(), so the style is removed at the end of the test.
    const int styleId = StylesContainer::Instance().AddStyle(style);
    m_table->SelectInstrument(2);
    m_table->SetCurrentColumn(2);
    // Read before any preview, as the value a cancel has to bring back.
    const std::uint32_t before = m_consumer.GetTdsParams(TableDisplayParams::Instrument, StyleTextField::TextColor);

    ControlGallery gallery;
    gallery.SetItems(std::make_shared<ControlGalleryItems>(1));
    gallery.GetItems()->AddItem(L"", styleId);
    gallery.SetSelectedItem(0);
    // Unlike the fixture's Notify, this header also points to the gallery, whose selected item
    // tells which style is meant.
    const auto send = [&](int code) {
        ControlNotifyHeader header;
        header.idFrom = 32840;
        header.code = code;
        header.control = &gallery;
        LResult result = 0;
        NotifyExtra extra{&header, &result};
        return m_target.OnCmdMsg(32840, NotifyCode(code), &extra, nullptr);
    };
    ASSERT_TRUE(send(CmdTargetBase::kNotifyPreviewChange));
    EXPECT_EQ(m_consumer.GetTdsParams(TableDisplayParams::Instrument, StyleTextField::TextColor), 0x123456u);
    EXPECT_EQ(m_consumer.GetTdsParams(TableDisplayParams::Instrument, StyleTextField::FallBkColor), 0x654321u);
    ASSERT_TRUE(send(CmdTargetBase::kNotifyPreviewCancel));
    EXPECT_EQ(m_consumer.GetTdsParams(TableDisplayParams::Instrument, StyleTextField::TextColor), before);
    ASSERT_TRUE(send(CmdTargetBase::kNotifyPreviewChange));
    ASSERT_TRUE(send(CmdTargetBase::kNotifyPreviewApply));
    // With the preview already applied there is nothing left to undo, so the style's colour
    // 0x123456 must remain.
    m_consumer.CancelTdsParams();
    EXPECT_EQ(m_consumer.GetTdsParams(TableDisplayParams::Instrument, StyleTextField::TextColor), 0x123456u)
        << "applied colours outlive a later cancel";
    StylesContainer::Instance().RemoveStyle(style);
}
