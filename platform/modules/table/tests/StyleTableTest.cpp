#include "platform/core/Settings.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/table/tests/TableTestSupport.h"
#include "platform/ui/FixedPitchGraphics.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Keeps the colours a row was painted with.
class RecordingGraphics : public FixedPitchGraphics {
public:
    void FillSolidRect(const CRect&, COLORREF colour) override { fills.push_back(colour); }
    void SetTextColor(COLORREF colour) override { texts.push_back(colour); }
    void DrawLine(CPoint, CPoint, const Pen& pen) override { lines.push_back(pen.color); }
    CRect GetClipBox() const override { return {0, 0, 2000, 2000}; }
    bool Painted(COLORREF colour) const
    {
        for (const auto* list : {&fills, &texts, &lines})
            if (std::ranges::find(*list, colour) != list->end())
                return true;
        return false;
    }
    std::vector<COLORREF> fills, texts, lines;
};

TEST(StyleTableTest, DefaultsAreTheTablesOldLookAndChangesRoundTrip)
{
    const auto style = std::dynamic_pointer_cast<StyleTable>(StyleBase::CreateStyleFromTypeName(StyleTable::kTypeName));
    ASSERT_NE(style, nullptr);
    const TableDisplayDefaults& old = TableDisplayDefaults::Get();
    EXPECT_EQ(style->GetValue(StyleTable::OddBack), static_cast<int>(old.oddBack));
    EXPECT_EQ(style->GetValue(StyleTable::Cursor), static_cast<int>(old.cursor));
    EXPECT_EQ(style->GetValue(StyleTable::FontSize), old.fontSize);
    EXPECT_EQ(style->Values().fontFace, old.fontFace);

    style->SetValue(StyleTable::TextDown, 0x112233);
    style->SetValue(StyleTable::FontSize, 500); // clamped, a damaged size must not blow the rows up
    Font font;
    font.faceName = L"Arial";
    font.height = -11;
    style->SetGdiObject(StyleTable::FontParameter, font);
    Settings node;
    StyleBase::SafeSerialize(style, node);
    const auto loaded = std::dynamic_pointer_cast<StyleTable>(StyleBase::LoadStyle(node));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetValue(StyleTable::TextDown), 0x112233);
    EXPECT_EQ(loaded->GetValue(StyleTable::FontSize), 11);
    EXPECT_EQ(loaded->Values().fontFace, L"Arial");
    EXPECT_TRUE(loaded->IsChangedParameter(StyleTable::TextDown));
    EXPECT_FALSE(loaded->IsChangedParameter(StyleTable::OddBack));
}

using StyleTableWndTest = TableFixture;

// The active table paints with a named style while it is previewed and
// after it is applied; the window file keeps the choice.
TEST_F(StyleTableWndTest, TablePaintsWithTheChosenStyle)
{
    TableWnd& table = OpenTable();
    m_consumer.OnTableActivated(&table);
    struct Case {
        int parameter;
        int row;
    };
    const Case cases[] = {{StyleTable::OddBack, 0},
                          {StyleTable::EvenBack, 1},
                          {StyleTable::Text, 0},
                          {StyleTable::GridLine, 1}};
    std::vector<std::shared_ptr<StyleBase>> added;
    for (const Case& c : cases) {
        auto named = std::make_shared<StyleTable>();
        named->SetValue(c.parameter, 0x0A0B0C);
        added.push_back(named);
        const int id = StylesContainer::Instance().AddStyle(named);
        const auto paint = [&] {
            RecordingGraphics graphics;
            table.GetHandler().DrawRow(graphics, c.row, {0, 0, 900, 18});
            return graphics.Painted(0x0A0B0C);
        };
        EXPECT_FALSE(paint()) << c.parameter;
        EXPECT_TRUE(m_consumer.PreviewActiveStyle(id));
        EXPECT_TRUE(paint()) << c.parameter;
        m_consumer.CancelActivePreviewStyle();
        EXPECT_FALSE(paint()) << c.parameter;
        m_consumer.PreviewActiveStyle(id);
        m_consumer.ApplyActivePreviewStyle();
        EXPECT_EQ(m_consumer.GetActiveStyleId(), id);
        EXPECT_TRUE(paint()) << c.parameter;

        Settings node;
        table.GetSettings().Save(node);
        TableSettings read;
        std::wstring error;
        ASSERT_TRUE(read.Load(node, error));
        EXPECT_EQ(read.styleId, id);
        m_consumer.PreviewActiveStyle(0);
        m_consumer.ApplyActivePreviewStyle();
    }
    // A removed named style leaves the module's own.
    table.GetSettings().styleId = added.front()->GetId();
    StylesContainer::Instance().RemoveStyle(added.front());
    EXPECT_EQ(&table.Look(), &std::dynamic_pointer_cast<StyleTable>(m_consumer.DefaultStyle())->Values());
    for (const auto& style : added)
        StylesContainer::Instance().RemoveStyle(style);
}

} // namespace
