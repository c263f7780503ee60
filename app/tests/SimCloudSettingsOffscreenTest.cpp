/*
 * Drives a modal settings dialog by script and checks what it writes into the settings manager.
 * The script's first step fills in the address, login and password; the second takes a picture and
 * presses OK. The timer must be started before the dialog is shown, as the call that shows it
 * returns only after the dialog has closed. The storage root points to a test folder meanwhile and
 * is reset at the end.
 */
#include "OffscreenTestSupport.h"
#include "SimulatedProvider.h"

#include "platform/core/Settings.h"
#include "platform/core/SettingsManager.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr unsigned kIdCloudAddress = 1004;
constexpr unsigned kIdCloudLogin = 1005;
constexpr unsigned kIdCloudPassword = 1006;
constexpr unsigned kIdOk = 1;

// The simulated provider's settings dialog with the cloud account: typed,
// shown, saved with the password encrypted.
TEST(SimCloudSettingsOffscreenTest, CloudAccountIsEditedAndThePasswordStoredEncrypted)
{
    const auto folder = UniqueTestFolder("simcloudsettings");
    std::filesystem::remove_all(folder);
    // Set before the provider and the settings manager are made, so that their files go to the
    // test folder.
    OPath::SetTestRoot(OPath::FromFsPath(folder));
    {
        SimulatedProvider simulated;
        ASSERT_NE(simulated.Get(), nullptr);
        SettingsManager settings(L"Ortelan OnLine");
        ASSERT_TRUE(simulated.Get()->SetSettingsManager(&settings));
        OffscreenUI offscreen;
        Wnd frame;
        ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 1000, 700}));
        const auto type = [](Wnd& dialog, unsigned id, const std::wstring& text) {
            Wnd* edit = dialog.GetDlgItem(id);
            ASSERT_NE(edit, nullptr);
            edit->SetWindowText(text);
        };
        ScriptTimerWnd script(offscreen.Host().GetLoop(),
                              {[&](Wnd& dialog) {
                                   type(dialog, kIdCloudAddress, L"https://127.0.0.1:8443/rest/");
                                   type(dialog, kIdCloudLogin, L"jan");
                                   type(dialog, kIdCloudPassword, L"tajne hasło");
                               },
                               [&](Wnd& dialog) {
                                   EXPECT_TRUE(OffscreenUI::SaveScreenshot(dialog, "sim-settings-cloud.png"));
                                   // Posted, so this step returns before the dialog handles OK and
                                   // closes.
                                   dialog.PostMessage(WM_COMMAND, kIdOk);
                               }});
        ASSERT_TRUE(script.Start(150));
        EXPECT_TRUE(simulated.Get()->ShowSettingsDialog(&frame));
        // A dialog closed early would leave steps undone, and the values below would then mean
        // nothing.
        EXPECT_TRUE(script.Finished());

        const Settings& cloud = settings.GetSettings(L"Cloud", false);
        EXPECT_EQ(static_cast<std::wstring>(cloud[L"Address"]), L"https://127.0.0.1:8443/rest/");
        EXPECT_EQ(static_cast<std::wstring>(cloud[L"Login"]), L"jan");
        const std::wstring stored = static_cast<std::wstring>(cloud[L"Password"]);
        // Not even the first word of the typed password may be readable in the stored text;
        // decrypting it must give back the whole, with its space and Polish letter.
        EXPECT_EQ(stored.find(L"tajne"), std::wstring::npos);
        EXPECT_EQ(Settings::DecryptValue(stored), L"tajne hasło");
    }
    OPath::SetTestRoot(L"");
    std::filesystem::remove_all(folder);
}

} // namespace
