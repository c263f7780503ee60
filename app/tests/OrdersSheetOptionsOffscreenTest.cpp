/*
 * Shows the general settings dialog offscreen with only the orders sheet's settings group
 * registered, and looks for the caption of its template row among the grid rows that are visible.
 * The group comes from the sheet manager, passes through the registry, and the dialog is built on
 * that registry. The path root points at a fresh test folder throughout and is reset at the end.
 */
#include "app/GeneralSettingsDlg.h"
#include "app/GeneralSettingsManager.h"
#include "app/tests/OffscreenTestSupport.h"
#include "orderssheet/OrdersSheetManager.h"
#include "platform/kit/PropertyGrid.h"
#include "platform/kit/PropertyGridItem.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/DialogStyles.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

// The orders sheet's group in the options dialog: "Arkusz zleceń" with its
// one parameter, the template file, read from the installed factory file.
TEST(OrdersSheetOptionsOffscreenTest, TheGroupOffersTheSheetTemplate)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    const std::filesystem::path root = UniqueTestFolder("orderssheet-options");
    OPath::SetTestRoot(OPath::FromFsPath(root));
    {
        // Locals go in reverse order: the dialog first, then the frame and the registry, and last
        // the manager whose group was registered.
        OrdersSheetManager sheets;
        GeneralSettingsManager registry;
        registry.RegisterGroup(sheets.GetSettingsGroup());
        Wnd frame;
        ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 1000, 700}));
        GeneralSettingsDlg dialog(registry, &frame);
        ASSERT_TRUE(dialog.Create(GeneralSettingsDlg::IDD, &frame));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QtUIHost::WaitUntilPainted(dialog, std::chrono::seconds(20)));
        std::vector<std::wstring> captions;
        for (const PropertyGridItem* row : dialog.GetPropertyGrid().GetVisibleRows())
            captions.push_back(row->GetCaption());
        EXPECT_NE(std::find(captions.begin(), captions.end(), L"Szablon arkusza"), captions.end());
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(dialog, "orderssheet-options.png"));
        dialog.DestroyWindow();
        (void)ui;
    }
    // The inner scope has closed by now, so the dialog and the manager are gone before the root is
    // reset and the folder deleted.
    OPath::SetTestRoot({});
    std::filesystem::remove_all(root);
}
