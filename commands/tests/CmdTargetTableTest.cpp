#include "commands/CmdTargetTable.h"
#include "commands/TableGalleryHelpers.h"
#include "platform/kit/ControlNotify.h"
#include "platform/modules/table/tests/TableTestSupport.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/CheckBoxGalleryControl.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class CmdTargetTableTest : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        m_table = &OpenTable();
    }
    std::optional<bool> Enabled(unsigned id)
    {
        CmdUI ui(id);
        ui.DoUpdate(m_target, true);
        return ui.GetEnabled();
    }
    std::optional<int> Checked(unsigned id)
    {
        CmdUI ui(id);
        ui.DoUpdate(m_target, true);
        return ui.GetCheck();
    }
    bool Run(unsigned id) { return m_target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    bool Notify(unsigned id, int code, LResult* result)
    {
        ControlNotifyHeader header;
        header.idFrom = id;
        header.code = code;
        NotifyExtra extra{&header, result};
        return m_target.OnCmdMsg(id, NotifyCode(code), &extra, nullptr);
    }

    TableWnd* m_table = nullptr;
    CmdTargetTable m_target{&m_consumer};
};

TEST(CmdTargetTableColoursTest, EachColourIdAddressesItsPartAndParameter)
{
    struct Case {
        unsigned id;
        int part;
        int parameter;
    } cases[] = {{33699, 0, 2}, {33703, 0, 5}, {33707, 1, 6}, {33708, 1, 3}, {33726, 3, 2},
                 {33747, 2, 7}, {33776, 4, 3}, {33760, 4, 6}, {33781, 5, 7}, {33767, 5, 2}};
    for (const Case& c : cases) {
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
    for (const auto& instrument : m_table->GetSettings().instruments)
        EXPECT_EQ(instrument.offerLines, 4);
    EXPECT_EQ(Checked(33043), 1);
    EXPECT_TRUE(Run(33057)); // Alt menu "2"
    EXPECT_EQ(m_table->GetSettings().FindInstrument(2)->offerLines, 2);
    EXPECT_EQ(m_table->GetSettings().FindInstrument(1)->offerLines, 4);
    EXPECT_EQ(Checked(33057), 1);
    EXPECT_EQ(Checked(33059), 0);
}

TEST_F(CmdTargetTableTest, TheInstrumentTabTurnsTheRowCursorOnAndTheCellTabsOff)
{
    m_target.OnTabSelected(13);
    EXPECT_FALSE(m_consumer.IsRowCursor());
    m_target.OnTabSelected(11);
    EXPECT_TRUE(m_consumer.IsRowCursor());
    m_target.OnTabSelected(14);
    EXPECT_FALSE(m_consumer.IsRowCursor());
    EXPECT_TRUE(Run(32782));
    EXPECT_EQ(Checked(32782), 1);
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
    m_consumer.ChangeTdsParams(1, 6, 0x0000FF);
    m_consumer.ApplyTdsParams();
    LResult result = 0;
    EXPECT_TRUE(Notify(33707, CmdTargetBase::kNotifyColourQuery, &result));
    EXPECT_EQ(result, 0x0000FF);
    EXPECT_TRUE(Run(33716));
    EXPECT_EQ(m_consumer.GetTdsParams(0, 12), 1u);
    EXPECT_EQ(m_consumer.GetTdsParams(1, 12), 1u) << "both row parts";
}

TEST_F(CmdTargetTableTest, RestoreAllAsksAndNoKeepsTheColours)
{
    m_consumer.ChangeTdsParams(0, 3, 0x00FF00);
    m_consumer.ApplyTdsParams();
    CmdTargetTable::SetQuestion([](const std::wstring&, const std::wstring&) { return false; });
    EXPECT_TRUE(Run(33786));
    EXPECT_EQ(m_consumer.GetTdsParams(0, 3), 0x00FF00u);
    CmdTargetTable::SetQuestion([](const std::wstring&, const std::wstring&) { return true; });
    EXPECT_TRUE(Run(33786));
    EXPECT_EQ(m_consumer.GetTdsParams(0, 3), TableDisplayParams::kStyleValue);
    CmdTargetTable::SetQuestion({});
}

TEST(TableGalleriesTest, HiddenEntriesAreListedByCodeUnitsAndTenRowsShow)
{
    std::vector<std::pair<unsigned, std::wstring>> entries{{1, L"b"}, {2, L"A"}, {3, L"a"}};
    ShowHiddenGalleryHelper::SortByName(entries);
    EXPECT_EQ(entries, (std::vector<std::pair<unsigned, std::wstring>>{{2, L"A"}, {3, L"a"}, {1, L"b"}}));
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
    EXPECT_EQ(gallery.GetCheckedItem(), -1);
    m_table->SortBy(dsiPrice, true);
    helper.OnUpdateCommandUI(gallery, ui);
    ASSERT_GE(gallery.GetCheckedItem(), 0);
    EXPECT_EQ(helper.GetFields()[static_cast<std::size_t>(gallery.GetCheckedItem())].GetField(), dsiPrice);
}

} // namespace
