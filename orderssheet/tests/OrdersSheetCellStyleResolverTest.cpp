/*
 * Checks which colours OrdersSheetCellStyleResolver gives a cell when the sheet, a column and a
 * row can each offer a style. SetUp fills a fake settings object with different colours per
 * source, so the number a cell resolves to shows which source won. The styles container and the
 * style environment are process-wide, so the fixture releases and resets them before and after
 * use. One test sends a table of cases through a new resolver each time; the other keeps a single
 * resolver and watches its cache across two BeginPass calls.
 */
#include "orderssheet/IOrdersSheetStyleSettings.h"
#include "orderssheet/OrdersSheetCellStyleResolver.h"
#include "orderssheet/OrdersSheetColumnStyle.h"
#include "orderssheet/OrdersSheetRowsStyleSet.h"
#include "orderssheet/OrdersSheetStyleEnvironment.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kText = StyleTextField::TextColor;
constexpr int kBk = StyleTextField::BkColor;

class FakeSheetSettings : public IOrdersSheetStyleSettings {
public:
    int GetOriginStyleId() const override { return originId; }
    std::shared_ptr<StyleBase> GetStyle() const override { return style; }
    int GetColorMode() const override { return colorMode; }
    // The mode is ignored, so every table mode sees the same three columns; at() throws for a
    // position outside 0 to 2 instead of reading past the vector.
    OrdersSheetColumnStyle& GetColumnStyleAt(int /*mode*/, int position) override { return columns.at(position); }
    OrdersSheetRowsStyleSet& GetRowsStyleSet() override { return rows; }

    int originId = 0;
    std::shared_ptr<StyleBase> style = StyleOrdersSheet::CreateInstance();
    int colorMode = 1;
    std::vector<OrdersSheetColumnStyle> columns = std::vector<OrdersSheetColumnStyle>(3);
    OrdersSheetRowsStyleSet rows;
};

std::shared_ptr<StyleBase> TextStyle(int text, int background)
{
    auto style = StyleTextField::CreateInstance();
    style->SetValue(kText, text);
    style->SetValue(kBk, background);
    return style;
}

class ResolverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StylesContainer::Instance().Release();
        OrdersSheetStyleEnvironment::Reset();
        // Replaces the whole object, so own styles, column bindings and colour modes changed by an
        // earlier case do not leak into the next one.
        settings = FakeSheetSettings();
        SetColors(*settings.style, 0x10, 0x20, 0x30);
        // The named style the sheet follows, shown while a style is edited.
        auto edited = StyleOrdersSheet::CreateInstance();
        SetColors(*edited, 0x40, 0x50, 0x60);
        settings.originId = StylesContainer::Instance().AddStyle(edited);

        auto red = TextStyle(0x0000FF, 0x000001);
        StylesContainer::Instance().AddStyle(red);
        // Column 2 is bound to a named style.
        settings.columns[2].SetStyle(red->GetId(), false);
        // Commits the style chosen just above. In spite of the method's name the column keeps the
        // id of the named style and does not switch to an own style.
        settings.columns[2].EnableOwnStyle();
        // Row "named" has a named style of its own; row "text" only its text colour.
        auto green = TextStyle(0x00FF00, 0x000002);
        StylesContainer::Instance().AddStyle(green);
        settings.rows.SetRowStyle(0, L"named", green->GetId(), false);
        settings.rows.CommitRowStyle(0, L"named");
        // No background is set here, so a cell of this row has to take its background from
        // elsewhere, for example 0x21 from the even rows.
        settings.rows.GetOrCreateRowOwnStyle(0, L"text")->SetValue(kText, 0x77);
    }
    void TearDown() override
    {
        StylesContainer::Instance().Release();
        OrdersSheetStyleEnvironment::Reset();
    }

    // Odd rows (own style 0) text t0, background t0 + 1; even rows t1; the
    // current-value row t2.
    static void SetColors(StyleBase& sheet, int t0, int t1, int t2)
    {
        int text = t0;
        // The order of the list matters, because text moves on after each key: with 0x10, 0x20,
        // 0x30 the odd rows get 0x10/0x11, the even rows 0x20/0x21 and the current-value row
        // 0x30/0x31.
        for (int key : {StyleOrdersSheet::OddRowStyle, StyleOrdersSheet::EvenRowStyle, StyleOrdersSheet::RowCurrValueStyle}) {
            sheet.GetOwnStyle(key)->SetValue(kText, text);
            sheet.GetOwnStyle(key)->SetValue(kBk, text + 1);
            text = key == StyleOrdersSheet::OddRowStyle ? t1 : t2;
        }
    }

    FakeSheetSettings settings;
};

} // namespace

TEST_F(ResolverTest, CellStylesComeFromRowColumnAndAlternatingStyles)
{
    // A colorMode of 1 alternates by rows, 0 by columns, and 2 takes the mode from the sheet's own
    // style. Row -1 is the current-value row.
    struct Case {
        const char* what;
        int colorMode;
        int row;
        int column;
        const wchar_t* key;
        int text;
        int background;
        // Runs after SetUp and before the resolver is made, so its changes apply to its own case
        // alone.
        std::function<void(FakeSheetSettings&)> prepare = nullptr;
    };
    const Case cases[] = {
        {"rows alternate from the first row", 1, 0, 0, L"", 0x10, 0x11},
        {"second row", 1, 1, 0, L"", 0x20, 0x21},
        {"columns alternate", 0, 0, 1, L"", 0x20, 0x21},
        {"only the changed text colour comes from the row", 1, 1, 0, L"text", 0x77, 0x21},
        {"by rows the row's named style wins", 1, 0, 2, L"named", 0x00FF00, 0x000002},
        {"by columns the column's named style wins", 0, 0, 2, L"named", 0x0000FF, 0x000001},
        {"a named column over plain rows", 1, 0, 2, L"", 0x0000FF, 0x000001},
        {"the current-value row ignores the others", 1, -1, 2, L"named", 0x30, 0x31},
        {"settings follow the style's colour mode: columns", 2, 0, 1, L"", 0x20, 0x21,
         [](FakeSheetSettings& s) { s.style->SetValue(StyleOrdersSheet::ColorMode, StyleOrdersSheet::ByColumns); }},
        {"settings follow the style's colour mode: rows", 2, 1, 0, L"", 0x20, 0x21},
        {"a column's own change counts outside style editing", 1, 0, 0, L"", 0x99, 0x11,
         [](FakeSheetSettings& s) { s.columns[0].GetOrCreateOwnStyle()->SetValue(kText, 0x99); s.columns[0].SetStyleId(StyleBase::OWN_STYLE_ID); }},
        {"while a style is edited its rows show and column changes do not", 1, 1, 0, L"", 0x50, 0x51,
         [](FakeSheetSettings& s) {
             s.columns[0].GetOrCreateOwnStyle()->SetValue(kText, 0x99);
             s.columns[0].SetStyleId(StyleBase::OWN_STYLE_ID);
             // The query is global state; the Reset in TearDown removes it, otherwise later cases
             // would resolve as if a style were still being edited.
             OrdersSheetStyleEnvironment::SetStyleEditModeQuery([] { return true; });
         }},
    };
    for (const Case& c : cases) {
        // The framework calls SetUp and TearDown once per test, so the loop repeats them to start
        // each case from the same settings and styles.
        SetUp();
        settings.colorMode = c.colorMode;
        if (c.prepare)
            c.prepare(settings);
        OrdersSheetCellStyleResolver resolver(settings);
        resolver.BeginPass();
        const auto style = resolver.ResolveCell(1, c.column, 0, c.row, c.key, false);
        ASSERT_TRUE(style) << c.what;
        EXPECT_EQ(style->GetValue(kText), c.text) << c.what;
        EXPECT_EQ(style->GetValue(kBk), c.background) << c.what;
        TearDown();
    }
}

TEST_F(ResolverTest, PlainStylesAreCachedWithinOnePassOnly)
{
    OrdersSheetCellStyleResolver resolver(settings);
    resolver.BeginPass();
    EXPECT_EQ(resolver.ResolveCell(1, 0, 0, 0, L"", false)->GetValue(kText), 0x10);
    settings.style->GetOwnStyle(StyleOrdersSheet::OddRowStyle)->SetValue(kText, 0x11);
    // Row 2 has the parity of row 0, so the style stored for row 0 answers and the 0x11 just
    // written stays unseen.
    EXPECT_EQ(resolver.ResolveCell(1, 0, 0, 2, L"", false)->GetValue(kText), 0x10) << "from the cache";
    // The current-value row is never cached as a plain odd row.
    EXPECT_EQ(resolver.ResolveCell(1, 0, 0, -1, L"", false)->GetValue(kText), 0x30);
    EXPECT_EQ(resolver.ResolveCell(1, 0, 0, 1, L"", false)->GetValue(kText), 0x20);
    EXPECT_EQ(resolver.ResolveCell(1, 0, 0, 3, L"", false)->GetValue(kText), 0x20);

    // A new pass drops the stored styles, so the same row 2 now reads 0x11.
    resolver.BeginPass();
    EXPECT_EQ(resolver.ResolveCell(1, 0, 0, 2, L"", false)->GetValue(kText), 0x11);
}
