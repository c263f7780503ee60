// Cloud alerts in the running program against the local service: the login
// typed in the simulated provider's settings starts the cloud work, the
// service's alerts are listed in the alerts manager, one is edited in the
// definition window and saved to the service, and a fired alert slides up
// as a popup. The options page "Alerty w Chmurze" shows the service's data.
#include "alerts/AlertModule.h"
#include "alerts/AlertsInfoDlg.h"
#include "alerts/BLAlertsListGrid.h"
#include "alerts/CloudAlertNotificationPopup.h"
#include "app/AppMediator.h"
#include "app/GeneralSettingsDlg.h"
#include "app/PopupControlEx.h"
#include "app/TaskPanelGroupWrapper.h"
#include "app/tests/CloudLoginTestSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "cloud/CloudAlertDefinitionDlg.h"
#include "cloud/CloudAlertManager.h"
#include "cloud/CloudHttpThread.h"
#include "cloud/CloudLog.h"
#include "cloud/CloudManager.h"
#include "cloud/CloudMessageManager.h"
#include "cloud/CloudSettings.h"
#include "cloud/CloudTexts.h"
#include "cloud/testing/CloudTestServer.h"
#include "commands/CmdTargetGeneral.h"
#include "platform/core/AppProfile.h"
#include "platform/core/Asset.h"
#include "platform/core/ProviderBase.h"
#include "platform/kit/MultiMonitor.h"
#include "platform/kit/PngDecoder.h"
#include "platform/net/CurlEasy.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/DialogControl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "ribbon/RibbonAlertsTabs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class CloudAlertsOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
    void TearDown() override
    {
        MultiMonitor::SetWorkAreaSource(nullptr);
        MultiMonitor::SetScreenSource(nullptr);
        CurlEasy::TrustTestAuthorityForLoopback(L"");
        ProgramFolderFixture::TearDown();
    }
    bool WaitFor(const std::function<bool()>& done, std::chrono::seconds bound = 20s)
    {
        return ui.Host().ProcessEventsUntil(done, bound);
    }
    // "Menadżer alertów" opened from the main tab, once it lists `rows` alerts;
    // null when it did not.
    AlertsInfoDlg* OpenAlertsManager(OffscreenProgramRun& run, std::size_t rows)
    {
        AlertModule* alerts = AlertModule::Instance();
        if (!alerts)
            return nullptr;
        run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kAlertsManager);
        if (!WaitFor([&] { return alerts->GetVisibleAlertsInfoDlg() != nullptr; }) ||
            !WaitFor([&] { return alerts->GetAlertsListGrid().GetRowCount() == rows; }))
            return nullptr;
        return dynamic_cast<AlertsInfoDlg*>(alerts->GetVisibleAlertsInfoDlg().get());
    }
    // The first row chosen with the mouse and "Edytuj" of the alerts tab;
    // its definition window, null when it did not open.
    CloudAlertDefinitionDlg* EditFirstAlert(OffscreenProgramRun& run, AlertsInfoDlg& manager)
    {
        manager.GetDefinedTable().SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(20, 30));
        manager.GetDefinedTable().SendMessage(WM_LBUTTONUP, 0, MakeLParam(20, 30));
        ui.Host().ProcessEvents(200ms);
        run.frame->SendMessage(WM_COMMAND, RibbonAlertsTabs::kEditAlert);
        CloudAlertManager& cloud = CloudManager::Instance().GetAlertManager();
        if (!WaitFor([&] { return cloud.GetAlertDefinitionDialog() != nullptr; }))
            return nullptr;
        return cloud.GetAlertDefinitionDialog();
    }
    // The buy side asked for at `value` (in the dialog's form, "12,3456").
    static void BuyAt(CloudAlertDefinitionDlg& dialog, const std::wstring& value)
    {
        CloudAlertKindSubDlg& buy = dialog.GetBuySubDlg();
        buy.SetSideChecked(true);
        buy.GetConditionCtrl().SetCurSel(1);
        buy.GetOperatorCtrl().SetCurSel(0);
        buy.GetValueCtrl().SetValueText(value);
    }
    static std::string ReadUserFile(const wchar_t* name)
    {
        std::string text;
        OFiles::ReadFile(OPath::Combine(OPath::GetProductAppDataFolder(), name), text);
        return text;
    }
    static std::size_t Count(const std::string& text, const std::string& part)
    {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++count;
        return count;
    }

    OffscreenUI ui;
};

TEST_F(CloudAlertsOffscreenTest, ServiceAlertsAreListedEditedAndFired)
{
    const std::string authority = (m_root / "authority.pem").string();
    CloudTestServer server(authority, "jan", "tajne");
    server.SetFeedWait(300ms);
    server.SetUser("17", "jan@example.pl", "600100200");
    ASSERT_NO_FATAL_FAILURE(CloudLoginTestSupport::TrustAuthority(authority));

    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    run.frame->SendMessage(WM_ACTIVATEAPP, 1);
    ProviderBase* provider = AppMediator::Instance()->GetCurrentProvider();
    ASSERT_NE(provider, nullptr);
    std::vector<Asset> assets;
    provider->GetAssets(assets);
    ASSERT_GE(assets.size(), 2u);
    const int edited = server.AddDefinition("Miedź w górę", TextHelper::ToUtf8(assets[0].GetIsin()));
    server.AddDefinition("Bank w dół", TextHelper::ToUtf8(assets[1].GetIsin()));

    ASSERT_NO_FATAL_FAILURE(CloudLoginTestSupport::EnterLogin(ui.Host(), run.frame.get(), server));
    CloudAlertManager& cloud = CloudManager::Instance().GetAlertManager();
    ASSERT_TRUE(WaitFor([&] { return cloud.GetCloudAlertsCount() == 2; }));

    // "Menadżer alertów" lists them.
    AlertModule* alerts = AlertModule::Instance();
    ASSERT_NE(alerts, nullptr);
    AlertsInfoDlg* manager = OpenAlertsManager(run, 2);
    ASSERT_NE(manager, nullptr);
    ui.Host().ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "cloud-alerts-manager.png"));
    // Names and instruments whole, the name beside the cloud mark.
    const auto wholeTexts = [](TableCtrl& table) {
        for (int column = 0; column < table.GetColumnCount(); ++column)
            EXPECT_GE(table.GetColumnWidth(column), table.GetHandler()->GetColumnWidthNeeded(table.GetColumnId(column)))
                << column;
    };
    wholeTexts(manager->GetDefinedTable());

    // The first row edited from the alerts tab's "Edytuj", the window
    // filling the screen as a trader keeps it (offscreen there is no screen
    // but the window).
    const CRect screen = run.frame->GetWindowRect();
    MultiMonitor::SetWorkAreaSource([screen](const CRect&) { return screen; });
    MultiMonitor::SetScreenSource([screen](const CRect&) { return screen; });
    CloudAlertDefinitionDlg* edit = EditFirstAlert(run, *manager);
    ASSERT_NE(edit, nullptr);
    CloudAlertDefinitionDlg& dialog = *edit;
    EXPECT_TRUE(dialog.IsEditing());
    const std::wstring name = dialog.GetPropSubDlg().GetAlertName();
    EXPECT_EQ(dialog.GetWindowText(), name + L" - edycja alertu w Chmurze");
    BuyAt(dialog, L"12,3456");
    CloudAlertKindSubDlg& buy = dialog.GetBuySubDlg();
    dialog.GetSellSubDlg().GetConditionCtrl().SetCurSel(6);
    dialog.GetSellSubDlg().SendMessage(WM_COMMAND,
                                       MakeWParam(CloudAlertKindSubDlg::kCondition, CBN_SELCHANGE));
    dialog.GetSellSubDlg().GetValueCtrl().SetValueText(L"-2,5");
    ui.Host().ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(dialog, "cloud-alert-definition.png"));
    {
        // The lists' faces are the dialog's light field colour under the dark skin too.
        std::string png;
        ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(OffscreenUI::OutputFolder() / "cloud-alert-definition.png"), png));
        const Image shot = PngDecoder::Decode(png, "screenshot");
        ASSERT_FALSE(shot.IsNull());
        CRect face = buy.GetConditionCtrl().GetWindowRect();
        dialog.ScreenToClient(face);
        const std::uint32_t argb = shot.GetPixel(face.left + 4, (face.top + face.bottom) / 2);
        EXPECT_EQ(RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF), DialogControl::Look::Window);
    }
    const int putsBefore = server.CountRequests("PUT", "/rest/alertdefinition/");
    const CRect placed = dialog.GetWindowRect();
    dialog.SendMessage(WM_COMMAND, MakeWParam(IDOK, BN_CLICKED));
    ASSERT_TRUE(WaitFor([&] { return server.CountRequests("PUT", "/rest/alertdefinition/") == putsBefore + 1; }));
    EXPECT_TRUE(WaitFor([&] { return cloud.GetAlertDefinitionDialog() == nullptr; }));
    const auto stored = server.GetDefinitions();
    const auto saved = std::find_if(stored.begin(), stored.end(), [&](const auto& d) { return d.name == TextHelper::ToUtf8(name); });
    ASSERT_NE(saved, stored.end());
    EXPECT_NE(saved->xml.find("<buy_value>12.345600</buy_value>"), std::string::npos) << saved->xml;
    EXPECT_NE(saved->xml.find("<sell_value>-2.500000</sell_value>"), std::string::npos) << saved->xml;

    // Edited again and left with Esc from a field of its conditions: the
    // window goes and nothing is sent.
    run.frame->SendMessage(WM_COMMAND, RibbonAlertsTabs::kEditAlert);
    ASSERT_TRUE(WaitFor([&] { return cloud.GetAlertDefinitionDialog() != nullptr; }));
    CloudAlertDefinitionDlg& again = *cloud.GetAlertDefinitionDialog();
    EXPECT_EQ(again.GetWindowRect(), placed) << "it opens where it was closed";
    again.GetBuySubDlg().GetValueCtrl().SetFocus();
    ASSERT_TRUE(QtTestInput::PressChordInFocus(again, VK_ESCAPE, 0));
    EXPECT_TRUE(WaitFor([&] { return cloud.GetAlertDefinitionDialog() == nullptr; })) << "Esc is Anuluj";
    EXPECT_EQ(server.CountRequests("PUT", "/rest/alertdefinition/"), putsBefore + 1);
    // And so at every opening, not a step further each time: "Edytuj"
    // clicked on the ribbon.
    ASSERT_TRUE(ClickRibbonControl(ui.Host(), *run.frame, RibbonAlertsTabs::kEditAlert));
    ASSERT_TRUE(WaitFor([&] { return cloud.GetAlertDefinitionDialog() != nullptr; }));
    EXPECT_EQ(cloud.GetAlertDefinitionDialog()->GetWindowRect(), placed) << "the third opening";
    ASSERT_TRUE(QtTestInput::PressChordInFocus(*cloud.GetAlertDefinitionDialog(), VK_ESCAPE, 0));
    EXPECT_TRUE(WaitFor([&] { return cloud.GetAlertDefinitionDialog() == nullptr; }));

    // "Alerty w Chmurze" in the options shows the service's data with its
    // login read only; restoring every group's defaults keeps it whole.
    {
        GeneralSettingsDlg options(AppMediator::Instance()->GetGeneralSettingsManager(), run.frame.get());
        ASSERT_TRUE(options.Create(GeneralSettingsDlg::IDD, run.frame.get()));
        options.ShowWindow(SW_SHOW);
        TaskPanelGroupWrapper* page = nullptr;
        for (const auto& wrapper : options.GetTaskPanel().GetWrappers())
            if (wrapper->GetName() == L"Alerty w Chmurze")
                page = wrapper.get();
        ASSERT_NE(page, nullptr);
        options.SendMessage(TaskPanel::NotifyMessage, TaskPanel::ItemClick,
                            reinterpret_cast<LParam>(&page->GetTaskPanelGroup()));
        ui.Host().ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(options, "cloud-alerts-options.png"));
        const int userPuts = server.CountRequests("PUT", "/rest/user");
        options.SendMessage(WM_COMMAND, MakeWParam(GeneralSettingsDlg::kRestoreDefaultsId, BN_CLICKED));
        EXPECT_TRUE(WaitFor([&] { return server.CountRequests("PUT", "/rest/user") == userPuts + 1; }))
            << "the service's own values go back unchanged";
        EXPECT_EQ(CloudManager::Instance().GetMessageManager().GetUserData().email, L"jan@example.pl");
        options.DestroyWindow();
    }

    // The service fires one: the popup slides up.
    server.FireAlert(edited, 12.5, 'B');
    ASSERT_TRUE(WaitFor([] { return !CloudAlertNotificationPopup::GetOpenPopups().empty(); }, 30s));
    ui.Host().ProcessEvents(60ms);
    const auto* popup = CloudAlertNotificationPopup::GetOpenPopups().front();
    EXPECT_GT(popup->GetSlideStepsLeft(), 0) << "still sliding up";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*popup, "cloud-alert-popup.png"));
    // It comes to rest above the notice "Alert został zmodyfikowany.", not
    // over it.
    ASSERT_TRUE(WaitFor([&] { return popup->GetSlideStepsLeft() == 0; }));
    const CRect rest = popup->GetWindowRect();
    std::vector<const Wnd*> shown{popup};
    for (WndHandle handle : Wnd::GetTopLevelWindows())
        if (auto* notice = dynamic_cast<PopupControlEx*>(Wnd::FromHandle(handle)); notice && notice->IsWindowVisible()) {
            shown.push_back(notice);
            const CRect place = notice->GetWindowRect();
            EXPECT_TRUE(place.right <= rest.left || rest.right <= place.left || place.bottom <= rest.top ||
                        rest.bottom <= place.top)
                << "a notice at " << place.left << "," << place.top << " under the popup at " << rest.left << ","
                << rest.top;
        }
    EXPECT_GT(shown.size(), 1u) << "the notice of the edit is shown";
    EXPECT_TRUE(QtUIHost::SaveScreenshotPng(
        *run.frame, shown, OPath::FromFsPath(OffscreenUI::OutputFolder() / "cloud-alert-popup-over-notice.png")));

    // "Wygenerowane" lists it with its time under "Czas", and the manager
    // found every text it asked for.
    ASSERT_TRUE(WaitFor([&] { return alerts->GetAlertsHistory().GetRowCount() > 0; }));
    const auto generated = alerts->GetAlertsHistory().GetRow(0);
    EXPECT_NE(generated->GetCellText(3).find(L':'), std::wstring::npos) << TextHelper::ToUtf8(generated->GetCellText(3));
    EXPECT_TRUE(generated->GetCellText(4).empty()) << "nothing past \"Czas\"";
    manager->GetTabs().SetCurSel(0);
    ui.Host().ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*manager, "cloud-alerts-generated.png"));
    wholeTexts(manager->GetHistoryTable());
    EXPECT_EQ(Count(ReadUserFile(L"Log.txt"), "Brak zasobu"), 0u);

    // A deleted alert leaves the list, and the alerts tab no longer names it.
    RibbonTab* alertsTab =
        run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar()->FindTab(RibbonAlertsTabs::kTabId);
    ASSERT_NE(alertsTab, nullptr);
    manager->SetActiveTab(AlertsInfoDlg::kDefinedTab);
    manager->GetDefinedTable().SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(20, 30));
    manager->GetDefinedTable().SendMessage(WM_LBUTTONUP, 0, MakeLParam(20, 30));
    const std::wstring selected = manager->GetSelectedDefinedAlertName();
    ASSERT_FALSE(selected.empty());
    ASSERT_TRUE(WaitFor([&] { return alertsTab->GetCaption() == selected; }));
    const int deletesBefore = server.CountRequests("DELETE", "/rest/alertdefinition/");
    run.frame->SendMessage(WM_COMMAND, RibbonAlertsTabs::kDeleteAlert);
    ASSERT_TRUE(WaitFor([&] { return server.CountRequests("DELETE", "/rest/alertdefinition/") == deletesBefore + 1; }));
    ASSERT_TRUE(WaitFor([&] { return alerts->GetAlertsListGrid().GetRowCount() == 1; }));
    EXPECT_TRUE(WaitFor([&] { return alertsTab->GetCaption() != selected; }, 2s)) << "the tab still names the deleted alert";
    ui.Host().ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "cloud-alert-deleted.png"));
}

// A token the service no longer takes, met by a change the user saves: the
// token is renewed with the login and the change goes out again with it and
// is saved; the user hears that it was saved, and no word of a wrong login.
TEST_F(CloudAlertsOffscreenTest, AChangeMetByAnExpiredTokenIsSavedWithoutAWordOfAWrongLogin)
{
    const std::string authority = (m_root / "authority.pem").string();
    CloudTestServer server(authority, "jan", "tajne");
    server.SetFeedWait(300ms);
    ASSERT_NO_FATAL_FAILURE(CloudLoginTestSupport::TrustAuthority(authority));
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    run.frame->SendMessage(WM_ACTIVATEAPP, 1);
    std::vector<Asset> assets;
    AppMediator::Instance()->GetCurrentProvider()->GetAssets(assets);
    ASSERT_FALSE(assets.empty());
    server.AddDefinition("Złoto w górę", TextHelper::ToUtf8(assets[0].GetIsin()));
    ASSERT_NO_FATAL_FAILURE(CloudLoginTestSupport::EnterLogin(ui.Host(), run.frame.get(), server));
    // This service's list, not one an earlier login left.
    CloudAlertManager& cloud = CloudManager::Instance().GetAlertManager();
    ASSERT_TRUE(WaitFor([&] { return cloud.CheckIfAlertExist(L"Złoto w górę") && cloud.GetCloudAlertsCount() == 1; }));
    AlertsInfoDlg* manager = OpenAlertsManager(run, 1);
    ASSERT_NE(manager, nullptr);
    CloudAlertDefinitionDlg* dialog = EditFirstAlert(run, *manager);
    ASSERT_NE(dialog, nullptr);
    BuyAt(*dialog, L"15,5");

    const std::string oldToken = server.GetToken();
    server.ExpireToken();
    dialog->SendMessage(WM_COMMAND, MakeWParam(IDOK, BN_CLICKED));
    ASSERT_TRUE(WaitFor([&] {
        const auto stored = server.GetDefinitions();
        return stored.size() == 1 && stored[0].xml.find("<buy_value>15.500000</buy_value>") != std::string::npos;
    }));
    EXPECT_NE(server.GetToken(), oldToken);
    const std::string saved = TextHelper::ToUtf8(L"Alert został zmodyfikowany.");
    ASSERT_TRUE(WaitFor([&] { return Count(ReadUserFile(L"Log.txt"), saved) == 1; }));
    ui.Host().ProcessEvents(300ms);
    const std::string log = ReadUserFile(L"Log.txt");
    EXPECT_EQ(Count(log, TextHelper::ToUtf8(CloudTexts::kUndefinedUser)), 0u);
    EXPECT_EQ(Count(log, TextHelper::ToUtf8(CloudTexts::kLoginRefused)), 0u);
}

// A list of alerts over the program's limit (16 MiB) is read once and told
// once; when the service says its alerts changed, the list is not fetched
// again: it would be as large again.
TEST_F(CloudAlertsOffscreenTest, AListTooLargeIsToldOnceAndNotFetchedAgain)
{
    const std::string authority = (m_root / "authority.pem").string();
    CloudTestServer server(authority, "jan", "tajne");
    server.SetFeedWait(300ms);
    server.SetFault("GET", "alertdefinition.xml", {200, std::string((std::size_t{16} << 20) + 1, 'x')});
    ASSERT_NO_FATAL_FAILURE(CloudLoginTestSupport::TrustAuthority(authority));
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    run.frame->SendMessage(WM_ACTIVATEAPP, 1);
    ASSERT_NO_FATAL_FAILURE(CloudLoginTestSupport::EnterLogin(ui.Host(), run.frame.get(), server));

    const std::string tooLarge = "Odpowiedź usługi Chmury była zbyt duża (ponad 16384 kB)";
    ASSERT_TRUE(WaitFor([&] { return Count(ReadUserFile(L"Log.txt"), tooLarge) == 1; }, 40s));
    for (std::size_t notice = 1; notice <= 2; ++notice) {
        server.NotifyModified();
        ASSERT_TRUE(WaitFor([&] { return Count(ReadUserFile(L"Log.txt"), "odpowiedź na nie była zbyt duża") == notice; }))
            << "notice " << notice;
    }
    EXPECT_EQ(server.CountRequests("GET", "/rest/alertdefinition.xml"), 1);
    EXPECT_EQ(Count(ReadUserFile(L"Log.txt"), tooLarge), 1u);
}

// A service that drops every connection, at the program's own pace: a
// first try and three repeats, one message, and no more tries while the
// 1 s poll goes on. The cloud log keeps each failure's status readable.
TEST_F(CloudAlertsOffscreenTest, AnOutageIsToldOnceAndTheTriesStop)
{
    const std::string authority = (m_root / "authority.pem").string();
    CloudTestServer server(authority, "jan", "tajne");
    server.SetFault("GET", "user.xml", {0, "", false, 0ms, -1, "", true});
    ASSERT_NO_FATAL_FAILURE(CloudLoginTestSupport::TrustAuthority(authority));
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    run.frame->SendMessage(WM_ACTIVATEAPP, 1);
    ASSERT_NO_FATAL_FAILURE(CloudLoginTestSupport::EnterLogin(ui.Host(), run.frame.get(), server));

    const auto paused = [] {
        const auto worker = CloudManager::Instance().GetMessageManager().Worker();
        return worker && worker->IsPaused();
    };
    // The first failure tells the user in one popup.
    const std::string lost = TextHelper::ToUtf8(CloudTexts::kNoConnection);
    ASSERT_TRUE(WaitFor([&] { return Count(ReadUserFile(L"Log.txt"), lost) > 0; }, 40s));
    ui.Host().ProcessEvents(300ms);
    std::vector<Wnd*> popups;
    for (WndHandle handle : Wnd::GetTopLevelWindows())
        if (auto* popup = dynamic_cast<PopupControlEx*>(Wnd::FromHandle(handle)); popup && popup->IsWindowVisible())
            popups.push_back(popup);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*popups.front(), "cloud-outage-message.png"));
    ASSERT_TRUE(WaitFor(paused, 40s));
    // Every failed try is a line of the cloud log.
    const auto tries = [] { return Count(ReadUserFile(CloudLog::kFileName), "catch kind:"); };
    EXPECT_EQ(tries(), 4u);
    // Polls come every second; the first pause after an outage lasts 15 s.
    ui.Host().ProcessEvents(8s);
    EXPECT_EQ(tries(), 4u) << "the poll starts no new round";
    const std::string log = ReadUserFile(L"Log.txt");
    EXPECT_EQ(Count(log, lost), 1u);
    EXPECT_EQ(Count(log, TextHelper::ToUtf8(CloudTexts::kServiceUnavailable)), 0u);

    const std::string cloudLog = ReadUserFile(CloudLog::kFileName);
    for (std::size_t at = cloudLog.find("catch kind:"); at != std::string::npos; at = cloudLog.find("catch kind:", at + 1)) {
        const std::string line = cloudLog.substr(at, cloudLog.find('\n', at) - at);
        EXPECT_NE(line.find(" status: "), std::string::npos) << line;
        EXPECT_EQ(line.find("......"), std::string::npos) << "cut: " << line;
    }
}

} // namespace
