/*
 * Covers the parts of the sheet settings that are not styles: layout round trip, column positions,
 * font size steps and the lookup of the default template. The layout tests work in memory through
 * a Settings tree. The template test works on real files, with OPath redirected to a temporary
 * folder that holds a copy of the shipped template. Each step there rewrites the current settings
 * file and asks the same group object again, so the lookup has to read the file afresh.
 */
#include "orderssheet/OrdersSheetGeneralSettingsGroup.h"
#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "platform/core/Settings.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(OrdersSheetSettingsTest, SheetRoundTripKeepsLayoutAndBand)
{
    OrdersSheetSettings written;
    written.border = {0.25f, OSBorderSettings::kAroundPrice};
    written.chartVisibility = false;
    written.colorMode = OrdersSheetSettings::kColorByRows;
    OrdersSheetTableSettings& table = written.GetTableSettings();
    table.GetColumnAt(2, 3).SetWidth(133);
    table.GetColumnAt(1, 4).SetVisible(false);
    // No mode is passed, so the move applies to the table's current mode, here mode 1. Kind 3
    // starts at position 2 and must be found at position 0 after loading.
    EXPECT_TRUE(table.MoveColumn(2, 0));
    Settings root;
    written.Serialize(root, false);

    OrdersSheetSettings read;
    read.Unserialize(root);
    EXPECT_EQ(read.border, written.border);
    EXPECT_FALSE(read.chartVisibility);
    EXPECT_EQ(read.colorMode, OrdersSheetSettings::kColorByRows);
    EXPECT_EQ(read.GetTableSettings().GetColumnAt(2, 3).GetWidth(), 133);
    EXPECT_EQ(read.GetTableSettings().GetColumnAt(1, 0).GetKind(), 3);
}

TEST(OrdersSheetSettingsTest, ColumnPositionsSkipTheHiddenSheetPrice)
{
    OrdersSheetTableSettings table;
    table.SetDefaults();
    // GetColumnAt passes over kind 2, so position 2 gives kind 3 and position 8 gives kind 9. Nine
    // positions remain, and position 9 throws.
    EXPECT_EQ(table.GetColumnAt(1, 2).GetKind(), 3);
    EXPECT_EQ(table.GetColumnAt(1, 8).GetKind(), 9);
    EXPECT_THROW(table.GetColumnAt(1, 9), std::invalid_argument);
    EXPECT_TRUE(table.MoveColumn(2, 0));
    EXPECT_EQ(table.GetColumnPosForKind(3, 1), 0);
    // Kind 2 still has a place in the stored order: with kind 3 moved to the front it is reported
    // at 3, although GetColumnAt does not return it.
    EXPECT_EQ(table.GetColumnPosForKind(2, 1), 3);
    // Kind comes first and mode second here, the reverse of GetColumnAt, where mode comes first.
    // An unknown kind gives "Error" and does not throw.
    EXPECT_EQ(OrdersSheetTableSettings::GetColumnKindName(1, 2), L"Liczba zleceń");
    EXPECT_EQ(OrdersSheetTableSettings::GetColumnKindName(12, 1), L"Error");
}

TEST(OrdersSheetSettingsTest, FontSteps)
{
    struct Case {
        int size;
        bool larger;
        int expected;
    };
    // Steps go to the neighbouring size and stay within 6 to 72. A size between two steps moves to
    // the nearer one in the asked direction, so 13 gives 14 or 12. Below the range, 5 gives 6 even
    // when shrinking; above it, 100 gives 72 when growing but 6 when shrinking.
    const Case cases[] = {{11, true, 12}, {11, false, 10}, {13, true, 14}, {13, false, 12},
                          {5, false, 6},  {100, true, 72}, {100, false, 6}, {72, true, 72}, {6, false, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(ChangeStyleFontSizeStep(c.size, c.larger), c.expected) << c.size << " " << c.larger;
}

class TemplateGroupTest : public ::testing::Test {
protected:
    // The program folder must have this exact layout, because the factory template is looked up
    // beneath it. Both OPath overrides are global and stay in force until the destructor clears
    // them.
    TemplateGroupTest() : folder(UniqueTestFolder("os-template"))
    {
        std::filesystem::create_directories(folder / "program" / "InstallSettings" / "Arkusz zlecen");
        std::filesystem::copy_file(ORDERSSHEET_SHIPPED_TEMPLATE,
                                   folder / "program" / "InstallSettings" / "Arkusz zlecen" / "base_Default.v4sOS");
        OPath::SetTestRoot((folder / "user").wstring());
        OPath::SetProgramFolderOverride((folder / "program").wstring());
    }
    ~TemplateGroupTest() override
    {
        // The overrides are cleared before the folder is deleted, so later tests in this process
        // do not resolve paths into a removed folder.
        OPath::SetProgramFolderOverride({});
        OPath::SetTestRoot({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(TemplateGroupTest, FirstLookupCopiesTheFactoryTemplateAndSavesIt)
{
    OrdersSheetManager manager;
    const auto group = manager.GetTemplateGroup();
    const auto defaults = group->GetDefaultObject();
    ASSERT_TRUE(defaults);
    OrdersSheetSettings settings;
    settings.LoadDefaultObject(*defaults);
    EXPECT_EQ(settings.border.fraction, 0.25f);
    EXPECT_EQ(settings.border.kind, OSBorderSettings::kStaticLimits);
    EXPECT_EQ(settings.GetTableSettings().GetColumnAt(2, 7).GetKind(), 7);
    // The folder of the current settings file is created first, since the steps below write that
    // file directly.
    std::filesystem::create_directories(std::filesystem::path(group->GetSettingsFilePath(true)).parent_path());

    // A current file without "DefaultObject" gets the factory's, saved at once.
    Settings bare;
    bare[L"TemplateObjectNodePath"] = std::wstring();
    ASSERT_TRUE(bare.SaveToFile(group->GetSettingsFilePath(true), OrdersSheetGeneralSettingsGroup::kRootName));
    ASSERT_TRUE(group->GetDefaultObject());
    // Reading the file back from disk shows that the lookup saved the factory object and did not
    // merely return it.
    Settings saved;
    ASSERT_TRUE(saved.LoadFromFile(group->GetSettingsFilePath(true), OrdersSheetGeneralSettingsGroup::kRootName));
    EXPECT_TRUE(saved[L"DefaultObject"].Exists(L"General"));

    // A "DefaultObject" without "General" falls back to the current node,
    // then to no template.
    Settings current;
    current[L"DefaultObject"][L"Other"] = 1;
    current[L"General"][L"Mode"] = 2u;
    ASSERT_TRUE(current.SaveToFile(group->GetSettingsFilePath(true), OrdersSheetGeneralSettingsGroup::kRootName));
    // The returned node contains "DefaultObject" itself, which shows that it is the whole current
    // node and not the child.
    EXPECT_TRUE(group->GetDefaultObject()->Exists(L"DefaultObject"));
    Settings neither;
    neither[L"DefaultObject"][L"Other"] = 1;
    ASSERT_TRUE(neither.SaveToFile(group->GetSettingsFilePath(true), OrdersSheetGeneralSettingsGroup::kRootName));
    EXPECT_FALSE(group->GetDefaultObject());
}

}   // namespace
