/*
 * Checks a table style from its stored values to the colours a row is painted with. The first
 * tests work on style objects alone: they set values, write them to a Settings node, load them
 * back and compare what Values() gives. The fixture tests open a table, make it the active one and
 * drive it through the consumer, then draw rows into graphics objects that record colours or
 * texts. Named styles go into the one StylesContainer instance that the tests share, so a test
 * that adds a style removes it again at its end.
 */
#include "platform/core/Settings.h"
#include "platform/core/StylesContainer.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StyleValueRange.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/table/TableStyleOverrides.h"
#include "platform/modules/table/tests/TableTestSupport.h"
#include "platform/ui/CellText.h"
#include "platform/ui/FixedPitchGraphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps the colours a row was painted with.
class RecordingGraphics : public FixedPitchGraphics {
public:
    void FillSolidRect(const CRect&, COLORREF colour) override { fills.push_back(colour); }
    void SetTextColor(COLORREF colour) override { texts.push_back(colour); }
    void DrawLine(CPoint, CPoint, const Pen& pen) override { lines.push_back(pen.color); }
    // Larger than the rows drawn here, so clipping gives no reason to leave a cell out.
    CRect GetClipBox() const override { return {0, 0, 2000, 2000}; }
    bool Painted(COLORREF colour) const
    {
        // Fills, texts and lines are searched together, so a match doesn't tell which of them used
        // the colour. A test has to pick a colour the row doesn't show otherwise.
        for (const auto* list : {&fills, &texts, &lines})
            if (std::ranges::find(*list, colour) != list->end())
                return true;
        return false;
    }
    std::vector<COLORREF> fills, texts, lines;
};

// Keeps each text drawn with the width it was given.
class TextRecordingGraphics : public FixedPitchGraphics {
public:
    int DrawText(const std::wstring& text, CRect& rect, unsigned format) override
    {
        // The width is taken before the base call, which gets the rectangle by reference and could
        // change it.
        drawn.emplace_back(text, rect.Width());
        return FixedPitchGraphics::DrawText(text, rect, format);
    }
    CRect GetClipBox() const override { return {0, 0, 2000, 2000}; }
    std::vector<std::pair<std::wstring, int>> drawn;
};

TEST(StyleTableTest, DefaultsAreTheTablesOldLookAndChangesRoundTrip)
{
    const auto style = std::dynamic_pointer_cast<StyleTable>(StyleBase::CreateStyleFromTypeName(StyleTable::kTypeName));
    ASSERT_NE(style, nullptr);
    const TableDisplayDefaults& old = TableDisplayDefaults::Get();
    EXPECT_EQ(style->Values().odd.back, old.odd.back);
    EXPECT_EQ(style->Values().even.back, old.even.back);
    EXPECT_EQ(style->Values().grid, old.grid);
    EXPECT_EQ(style->GetValue(StyleTable::Cursor), old.cursor);
    EXPECT_EQ(style->Values().odd.font, old.odd.font);
    // A related text field exists from the start but counts as unmodified until a value is set in
    // it.
    EXPECT_FALSE(style->GetRelatedStyle(StyleTable::OddElements)->IsStyleModified());

    // The value 2 reads back below as HighlightNone.
    style->SetValue(StyleTable::ChangeHighlight, 2);
    style->SetValue(StyleTable::AlternateColouring, 1);
    style->SetValue(StyleTable::Cursor, TableDisplayDefaults::kTransparent);
    style->SetGdiObject(StyleTable::GridPen, Pen{Pen::Dash, 3, 0x445566});
    // The fall colour goes to the even field and the font to the odd one. After loading, the odd
    // fall colour must still be the default, which shows that the two fields are stored apart.
    style->GetRelatedStyle(StyleTable::EvenElements)->SetValue(StyleTextField::FallTextColor, 0x112233);
    style->GetRelatedStyle(StyleTable::OddElements)->SetGdiObject(StyleTextField::FontParam, Font{L"Arial", -15});
    Settings node;
    StyleBase::SafeSerialize(style, node);
    const auto loaded = std::dynamic_pointer_cast<StyleTable>(StyleBase::LoadStyle(node));
    ASSERT_NE(loaded, nullptr);
    const TableDisplayDefaults& look = loaded->Values();
    EXPECT_EQ(look.highlight, TableDisplayDefaults::HighlightNone);
    EXPECT_TRUE(look.alternateColumns);
    EXPECT_EQ(look.cursor, TableDisplayDefaults::kTransparent);
    EXPECT_EQ(look.grid, (Pen{Pen::Dash, 3, 0x445566}));
    EXPECT_EQ(look.even.textDown, 0x112233u);
    EXPECT_EQ(look.odd.textDown, old.odd.textDown);
    EXPECT_EQ(look.odd.font.faceName, L"Arial");
    // Which parameters were changed survives the round trip too: loading must not mark the
    // untouched row highlight as changed.
    EXPECT_TRUE(loaded->IsChangedParameter(StyleTable::ChangeHighlight));
    EXPECT_FALSE(loaded->IsChangedParameter(StyleTable::RowHighlight));
}

// A style stored in the earlier numbering (one font and set of colours as
// values 2 to 12) is read into the text fields, grid and cursor; values out
// of range are refused when read and when set.
TEST(StyleTableTest, AStyleInTheEarlierNumberingIsReadIntoTheNewOne)
{
    Settings node;
    node[L"StyleType"] = std::wstring(StyleTable::kTypeName);
    node[L"Name"] = std::wstring(L"Dawny");
    node[L"FontFace"] = std::wstring(L"Verdana");
    const int earlier[][2] = {{2, 0x010101}, {3, 0x020202}, {4, 0x030303}, {5, 0x040404}, {6, 0x050505},
                              {7, 0x060606}, {8, 0x070707}, {9, 0x080808}, {10, 0x090909}, {11, 500},
                              {12, 12}};
    // Values are stored under "V" and the parameter's number, so 2 becomes "V2".
    for (const auto& [parameter, value] : earlier)
        node[L"V" + std::to_wstring(parameter)] = value;
    const auto style = std::dynamic_pointer_cast<StyleTable>(StyleBase::LoadStyle(node));
    ASSERT_NE(style, nullptr);
    const TableDisplayDefaults& look = style->Values();
    // The earlier style had one font and one set of text and flash colours, so both fields receive
    // the same ones. Only the backgrounds differ: value 5 goes to the odd field and value 6 to the
    // even one.
    for (const auto* field : {&look.odd, &look.even}) {
        EXPECT_EQ(field->text, 0x010101u);
        EXPECT_EQ(field->textUp, 0x020202u);
        EXPECT_EQ(field->textDown, 0x030303u);
        EXPECT_EQ(field->backUp, 0x060606u);
        EXPECT_EQ(field->backDown, 0x070707u);
        // The stored size 12 gives the height -16, since 12 points are 12 * 96 / 72 = 16 pixels at
        // 96 dpi.
        EXPECT_EQ(field->font, (Font{L"Verdana", -16}));
    }
    EXPECT_EQ(look.odd.back, 0x040404u);
    EXPECT_EQ(look.even.back, 0x050505u);
    EXPECT_EQ(look.grid.color, 0x080808u);
    EXPECT_EQ(look.cursor, 0x090909);
    EXPECT_EQ(look.flashMs, 500);
    // The two numberings overlap, so a number alone doesn't say what it holds. Read as a new one,
    // "V3" would put the colour 0x020202 into the horizontal grid; the default there shows that it
    // was converted instead.
    EXPECT_EQ(look.horizontalGrid, TableDisplayDefaults::Get().horizontalGrid) << "not the earlier value 3";
    EXPECT_EQ(look.highlight, TableDisplayDefaults::Get().highlight) << "not the earlier value 5";

    // Written again, it reads back the same in the new numbering.
    Settings again;
    // The second save is in the new numbering, and loading it must not convert the values once
    // more.
    StyleBase::SafeSerialize(style, again);
    const auto reread = std::dynamic_pointer_cast<StyleTable>(StyleBase::LoadStyle(again));
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->Values().even.back, 0x050505u);
    EXPECT_EQ(reread->Values().grid.color, 0x080808u);

    // The node now uses the new numbering, so 5 is the change highlight and 9 the row highlight.
    // Both bad values fall back to the defaults, while the pen width of 50 is cut to the greatest
    // one allowed.
    again[L"V5"] = 3;          // no such highlighting
    again[L"V9"] = -7;         // a damaged colour
    again[L"GridPenWidth"] = 50;
    const auto damaged = std::dynamic_pointer_cast<StyleTable>(StyleBase::LoadStyle(again));
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->Values().highlight, TableDisplayDefaults::Get().highlight);
    EXPECT_EQ(damaged->Values().rowHighlight, TableDisplayDefaults::Get().rowHighlight);
    EXPECT_EQ(damaged->Values().grid.width, StyleValueRange::kMaxPenWidth);
    // The setter refuses values out of range and keeps what was there: colouring by column stays
    // off and the cursor keeps the colour read from the earlier style.
    damaged->SetValue(StyleTable::AlternateColouring, 2);
    damaged->SetValue(StyleTable::Cursor, -5);
    EXPECT_FALSE(damaged->Values().alternateColumns);
    EXPECT_EQ(damaged->Values().cursor, 0x090909);
}

// "Utwórz styl" takes the table's style with the rows' display parameters
// written into a copy; a named text field the style relates to stays.
TEST(StyleTableTest, WithRowParamsWritesTheRowsIntoACopy)
{
    const auto style = std::make_shared<StyleTable>();
    auto named = std::make_shared<StyleTextField>();
    named->SetValue(StyleTextField::BkColor, 0x303030);
    style->SetRelatedStyle(StyleTable::EvenElements, named);
    TableDisplayParams params;
    // With no parameters to write, the same object comes back and no copy is made, so a caller
    // can't count on owning the result.
    EXPECT_EQ(style->WithRowParams(params), style);

    const auto key = [](int part) { return TableDisplayParams::KeyOf(part, 0, 0); };
    params.Change(key(TableDisplayParams::EvenRows), StyleTextField::TextColor, 0x0A0B0C);
    // Repeated steps add up and don't replace each other. The three together take 4 from the
    // height, which is negative, so the text grows.
    params.Change(key(TableDisplayParams::OddRows), TableDisplayParams::kFontSize, TableDisplayParams::kFontLarger);
    params.Change(key(TableDisplayParams::OddRows), TableDisplayParams::kFontSize, TableDisplayParams::kFontLarger);
    params.Change(key(TableDisplayParams::OddRows), TableDisplayParams::kFontSize, TableDisplayParams::kFontLarger);
    const auto shown = std::dynamic_pointer_cast<StyleTable>(style->WithRowParams(params));
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, style);
    EXPECT_EQ(shown->Values().even.text, 0x0A0B0Cu);
    // The copy of the even field starts from the named one and not from the defaults: the
    // background 0x303030 stays beside the new text colour.
    EXPECT_EQ(shown->Values().even.back, 0x303030u);
    EXPECT_EQ(shown->Values().odd.font.height, style->Values().odd.font.height - 4);
    EXPECT_NE(named->GetValue(StyleTextField::TextColor), 0x0A0B0C) << "the named field is not written";
    EXPECT_NE(style->Values().even.text, 0x0A0B0Cu);
}

using StyleTableWndTest = TableFixture;

// With a large font the lines grow with it, and a price too wide for its
// column is marked as not fitting, never shown with its first digits cut;
// the table widens the column to the price.
TEST_F(StyleTableWndTest, ALargeFontGrowsTheLinesAndANumberIsNeverCut)
{
    TableWnd& table = OpenTable();
    // Previewing and applying a style through the consumer act on the active table, so the table
    // is made active first.
    m_consumer.OnTableActivated(&table);
    m_provider.Push(AssetOf(0), dsiPrice, 1286.0);
    // Pushed values reach the model when the live timer's work is done; calling it here saves
    // waiting for the timer.
    table.ApplyLiveChanges();
    auto style = std::make_shared<StyleTable>();
    // Both fields get the large font, so the result doesn't depend on whether a row is odd or
    // even.
    for (const int key : {StyleTable::OddElements, StyleTable::EvenElements})
        style->GetRelatedStyle(key)->SetGdiObject(StyleTextField::FontParam, Font{L"Tahoma", -40});
    const int id = StylesContainer::Instance().AddStyle(style);
    m_consumer.PreviewActiveStyle(id);
    m_consumer.ApplyActivePreviewStyle();
    table.GetHandler().OnPaintStart();
    // A font 40 pixels high needs a row of at least 40 * 3 / 2 = 60 pixels, the height of the
    // rectangle drawn into below.
    EXPECT_GE(table.GetHandler().GetRowHeight(0), 40 * 3 / 2);

    TextRecordingGraphics graphics;
    // Drawing the row straight through the handler leaves the columns at their widths, so the
    // price doesn't fit and has to be marked.
    table.GetHandler().DrawRow(graphics, 0, {0, 0, 900, 60});
    bool marked = false;
    for (const auto& [text, width] : graphics.drawn) {
        if (text.find_first_not_of(L'#') == std::wstring::npos) {
            marked = true;
        } else if (CellText::IsNumber(text)) {
            // A number that is drawn as digits must fit whole into the width it was given.
            EXPECT_LE(graphics.GetTextExtent(text).cx, width) << text;
        }
    }
    EXPECT_TRUE(marked) << "the price is wider than its column";

    // Painted by the table, the price column widens to the price; the width
    // the user gave it stays what the window file keeps.
    TableCtrl& control = table.GetTable();
    // The price column's place in the settings is also its index in the control, so it serves for
    // both below.
    const int price = static_cast<int>(std::ranges::find(table.GetSettings().columns, dsiPrice, &TableSettings::Column::field) -
                                       table.GetSettings().columns.begin());
    ASSERT_LT(price, control.GetColumnCount());
    control.MoveWindow(0, 0, 1600, 400);
    TextRecordingGraphics first;
    // Two paints are needed: the first finds that the price needs more room, and the second draws
    // at the widened widths. Only the second one's texts are checked for marks.
    control.Paint(first);
    TextRecordingGraphics again;
    control.Paint(again);
    // The control keeps two widths: the shown one grows with the content, and the user's one stays
    // equal to the settings, so widening is not saved as the user's choice.
    EXPECT_GT(control.GetColumnWidth(price), control.GetColumnUserWidth(price));
    EXPECT_EQ(control.GetColumnUserWidth(price), table.GetSettings().columns[static_cast<std::size_t>(price)].width);
    for (const auto& [text, width] : again.drawn)
        EXPECT_NE(text.front(), L'#') << "nothing is marked at the widened widths";

    StylesContainer::Instance().RemoveStyle(style);
}

// The active table paints with a named style while it is previewed and
// after it is applied; the window file keeps the choice.
TEST_F(StyleTableWndTest, TablePaintsWithTheChosenStyle)
{
    TableWnd& table = OpenTable();
    m_consumer.OnTableActivated(&table);
    struct Case {
        std::function<void(StyleTable&)> set;
        int row;
        COLORREF painted;
    };
    const auto field = [](int key, int parameter) {
        // Key and parameter are captured by value, because the returned function outlives this
        // call.
        return [key, parameter](StyleTable& style) { style.GetRelatedStyle(key)->SetValue(parameter, 0x0A0B0C); };
    };
    // Rows count from 0, so row 0 takes the odd field and row 1 the even one.
    const Case cases[] = {
        {field(StyleTable::OddElements, StyleTextField::BkColor), 0, 0x0A0B0C},
        {field(StyleTable::EvenElements, StyleTextField::BkColor), 1, 0x0A0B0C},
        {field(StyleTable::OddElements, StyleTextField::TextColor), 0, 0x0A0B0C},
        {[](StyleTable& style) { style.SetGdiObject(StyleTable::GridPen, Pen{Pen::Solid, 1, 0x0A0B0C}); }, 1, 0x0A0B0C},
        {[](StyleTable& style) {
             style.SetGdiObject(StyleTable::GridPen, Pen{Pen::Solid, 1, 0x0D0E0F});
             // With the horizontal lines off, the pen's colour can only come from a vertical line.
             style.SetValue(StyleTable::HorizontalGrid, 0);
             style.SetValue(StyleTable::VerticalGrid, 1);
         },
         0, 0x0D0E0F},
        {[](StyleTable& style) {
             // Colouring by column puts even cells into row 0 as well, so the even background
             // shows up there.
             style.SetValue(StyleTable::AlternateColouring, 1);
             style.GetRelatedStyle(StyleTable::EvenElements)->SetValue(StyleTextField::BkColor, 0x0A0B0C);
         },
         0, 0x0A0B0C},
    };
    std::vector<std::shared_ptr<StyleBase>> added;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        auto named = std::make_shared<StyleTable>();
        c.set(*named);
        added.push_back(named);
        const int id = StylesContainer::Instance().AddStyle(named);
        const auto paint = [&] {
            // A new recorder for each call, so that colours of an earlier paint can't count.
            RecordingGraphics graphics;
            table.GetHandler().DrawRow(graphics, c.row, {0, 0, 900, 18});
            return graphics.Painted(c.painted);
        };
        // Shows that the colour is not in the row beforehand, without which finding it later would
        // prove nothing.
        EXPECT_FALSE(paint()) << i;
        EXPECT_TRUE(m_consumer.PreviewActiveStyle(id));
        EXPECT_TRUE(paint()) << i;
        m_consumer.CancelActivePreviewStyle();
        EXPECT_FALSE(paint()) << i;
        // Cancelling dropped the preview, so the style is previewed again before it can be
        // applied.
        m_consumer.PreviewActiveStyle(id);
        m_consumer.ApplyActivePreviewStyle();
        EXPECT_EQ(m_consumer.GetActiveStyleId(), id);
        EXPECT_TRUE(paint()) << i;

        Settings node;
        table.GetSettings().Save(node);
        TableSettings read;
        std::wstring error;
        ASSERT_TRUE(read.Load(node, error));
        EXPECT_EQ(read.styleId, id);
        // Id 0 is no named style: applying it gives the table back the module's own look, from
        // which the next case starts.
        m_consumer.PreviewActiveStyle(0);
        m_consumer.ApplyActivePreviewStyle();
    }
    // A removed named style leaves the module's own.
    table.GetSettings().styleId = added.front()->GetId();
    StylesContainer::Instance().RemoveStyle(added.front());
    const auto own = std::dynamic_pointer_cast<StyleTable>(m_consumer.DefaultStyle());
    EXPECT_EQ(table.GetStyle(), own);
    EXPECT_EQ(table.Look().grid, own->Values().grid);
    for (const auto& style : added)
        StylesContainer::Instance().RemoveStyle(style);
}

// The ribbon's odd and even colours follow "Koloruj kolumny": the first row's
// second column is an even one once columns are coloured.
TEST_F(StyleTableWndTest, OddAndEvenColoursAlternateByColumnOnceColumnsAreColoured)
{
    TableWnd& table = OpenTable();
    m_consumer.OnTableActivated(&table);
    constexpr COLORREF kEven = 0x0A0B0C;
    m_consumer.ChangeTdsParams(TableDisplayParams::EvenRows, StyleTextField::BkColor, kEven);
    m_consumer.ApplyTdsParams();
    const auto paintsEven = [&](int row) {
        RecordingGraphics graphics;
        table.GetHandler().DrawRow(graphics, row, {0, 0, 900, 18});
        // Counts a single cell of the row, so a row with odd and even columns mixed is found as
        // well.
        return graphics.Painted(kEven);
    };
    EXPECT_FALSE(paintsEven(0));
    EXPECT_TRUE(paintsEven(1));
    // A parameter of the style itself goes through the same call as the rows' colours, under a
    // part of its own instead of a row kind.
    m_consumer.ChangeTdsParams(TableStyleOverrides::kPart, StyleTable::AlternateColouring, 1);
    m_consumer.ApplyTdsParams();
    ASSERT_TRUE(table.Look().alternateColumns);
    // Now each row has odd and even columns: row 0 gains the colour, and row 1 keeps it in some of
    // its cells.
    EXPECT_TRUE(paintsEven(0));
    EXPECT_TRUE(paintsEven(1));
}

} // namespace
