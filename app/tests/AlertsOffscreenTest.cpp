// The alert windows in the running program: the manager from the general
// tab, an alert defined in the definition window, fired by the simulated
// market with a popup sliding up, a history row and a mail at the test's
// SMTP server, the manager's window file written and opened again.
#include "alerts/AddExpressionButton.h"
#include "alerts/AlertDefinitionDlg.h"
#include "alerts/DirectAlertPanelDlg.h"
#include "alerts/AlertModule.h"
#include "alerts/AlertOperatorComboBox.h"
#include "alerts/AlertPropertiesDlg.h"
#include "alerts/AlertSubexpressionsReportControl.h"
#include "alerts/AlertsGeneralSettingsGroup.h"
#include "alerts/AlertsInfoDlg.h"
#include "alerts/BLAlert.h"
#include "alerts/CloudAlertNotificationPopup.h"
#include "alerts/MailSenderThread.h"
#include "app/AppMediator.h"
#include "app/PopupControlEx.h"
#include "platform/kit/RichText.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/MenuClickTestSupport.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/QuickAddTestSupport.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "app/tests/RibbonGalleryTestSupport.h"
#include "app/tests/TradesToAlerts.h"
#include "cloud/CloudAlertData.h"
#include "cloud/CloudAlertManager.h"
#include "cloud/CloudManager.h"
#include "commands/CmdTargetGeneral.h"
#include "platform/core/AlertExprArgValue.h"
#include "platform/core/Asset.h"
#include "platform/core/IQuotesReceiver.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/core/TradeRecord.h"
#include "platform/kit/PngDecoder.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableFieldType.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/controls/TableCtrl.h"
#include "ribbon/CheckBoxStaticCtrl.h"
#include "platform/net/MailSender.h"
#include "platform/net/testing/SmtpSink.h"
#include "platform/qt/QtTestInput.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ImageManager.h"
#include "platform/kit/RibbonTab.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/InputState.h"
#include "platform/ui/MenuPopupWnd.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "platform/kit/MenuCaption.h"
#include "ribbon/ImageControlGalleryItem.h"
#include "ribbon/RibbonAlertsTabs.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class AlertsOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
        fs::create_directories(m_root / "program" / "Consumers");
        fs::create_symlink(fs::path(VALMORO_TEST_PLUGINS_DIR) / "Consumers" / "TestArgumentSource.so",
                           m_root / "program" / "Consumers" / "TestArgumentSource.so");
        // The test's server speaks no TLS.
        MailSender::AllowPlainLoopbackLogin(true);
    }
    void TearDown() override
    {
        MailSender::AllowPlainLoopbackLogin(false);
        ProgramFolderFixture::TearDown();
    }

    bool WaitFor(const std::function<bool()>& done, std::chrono::seconds bound = 20s)
    {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (!done() && std::chrono::steady_clock::now() < end)
            ui.Host().ProcessEvents(20ms);
        return done();
    }

    // The mail settings point at the test's server.
    void UseMailServer(AlertModule& alerts, const SmtpSink& sink)
    {
        Settings node;
        node[L"destinationAddress"] = L"inwestor@example.com";
        node[L"smtpServerParameters"][L"Host"] = L"127.0.0.1";
        node[L"smtpServerParameters"][L"port"] = sink.GetPort();
        node[L"smtpServerParameters"][L"user"] = L"valmoro";
        node[L"smtpServerParameters"][L"password"] = Settings::CryptValue(L"tajne");
        node[L"windowTime"] = 5u;
        alerts.GetGeneralSettings()->ReadValues(node);
        alerts.ApplyMailSettings();
    }

    // "Nowy alert" of the general tab: its definition window, null when it
    // did not open.
    AlertDefinitionDlg* OpenNewAlertDefinition(OffscreenProgramRun& run, AlertModule& alerts)
    {
        run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kNewAlert);
        if (!WaitFor([&] { return alerts.GetActiveDefinitionDlg() != nullptr; }))
            return nullptr;
        return dynamic_cast<AlertDefinitionDlg*>(alerts.GetActiveDefinitionDlg().get());
    }

    // The started program with the shown definition window of a new alert;
    // null when either failed.
    AlertDefinitionDlg* StartWithNewDefinition(OffscreenProgramRun& run)
    {
        AlertModule* alerts = run.Start() ? AlertModule::Instance() : nullptr;
        if (!alerts)
            return nullptr;
        run.frame->SendMessage(WM_ACTIVATEAPP, 1);
        AlertDefinitionDlg* definition = OpenNewAlertDefinition(run, *alerts);
        ui.Host().ProcessEvents(100ms);
        return definition;
    }

    // The started program, active, with a quote table opened by F3; null
    // when either failed.
    TableWnd* StartWithTable(OffscreenProgramRun& run)
    {
        Wnd* view = run.StartActive();
        if (!view)
            return nullptr;
        view->SetFocus();
        PostKeyToFocus(VK_F3);
        if (!WaitFor([] { return GetTableConsumer()->GetTables().size() == 1; }))
            return nullptr;
        return GetTableConsumer()->GetTables().front();
    }

    // The started program with one alert stored from its definition window
    // (bought at a price never reached); the alert's id, -1 when any step
    // failed.
    int StartWithOneAlert(OffscreenProgramRun& run);
    // Fills a new alert's definition (bought at a price never reached) and
    // confirms it; false when a step failed.
    bool StoreDefinition(AlertDefinitionDlg& definition);

    OffscreenUI ui;
};

// The price of the provider's first instrument, as a quote table offers it;
// empty when the provider lists none.
std::optional<AlertExprArgDesc> PriceOfFirstInstrument(ProviderBase& provider)
{
    std::vector<Asset> assets;
    provider.GetAssets(assets);
    if (assets.empty())
        return std::nullopt;
    AlertExprArgDesc price(L"TestArgumentSource", 7, assets.front().GetShortName(), L"Kurs");
    price.SetAsset(assets.front());
    return price;
}

// The price of the provider's first instrument above 0,01, told by mail
// only, confirmed in the open definition; the price, or empty when the
// definition did not take it.
std::optional<AlertExprArgDesc> ConfirmMailOnlyAlertOnFirstPrice(AlertDefinitionDlg& definition, ProviderBase& provider)
{
    const std::optional<AlertExprArgDesc> price = PriceOfFirstInstrument(provider);
    if (!price)
        return std::nullopt;
    AlertDefinitionModel& model = definition.GetModel();
    const auto row = model.Side(AlertDefinitionModel::kBuySide).GetRows().front().GetId();
    if (!model.DropArgument(AlertDefinitionModel::kBuySide, row, SubExpressionRecord::Left, *price) ||
        !model.TypeConstant(AlertDefinitionModel::kBuySide, row, L"0,01"))
        return std::nullopt;
    model.Props().Mail = true;
    model.Props().Window = model.Props().Sound = false;
    definition.RefreshFromModel();
    definition.SendMessage(WM_COMMAND, MakeWParam(12, BN_CLICKED));
    return price;
}

// The program's message popups on screen.
std::vector<const Wnd*> ShownNotices()
{
    std::vector<const Wnd*> notices;
    for (WndHandle handle : Wnd::GetTopLevelWindows())
        if (auto* notice = dynamic_cast<PopupControlEx*>(Wnd::FromHandle(handle)); notice && notice->IsWindowVisible())
            notices.push_back(notice);
    return notices;
}

int AlertsOffscreenTest::StartWithOneAlert(OffscreenProgramRun& run)
{
    AlertDefinitionDlg* definition = StartWithNewDefinition(run);
    if (!definition || !StoreDefinition(*definition))
        return -1;
    const std::vector<int> ids = AlertModule::Instance()->GetAlertsList().GetAlertIds();
    return ids.size() == 1 ? ids.front() : -1;
}

bool AlertsOffscreenTest::StoreDefinition(AlertDefinitionDlg& definition)
{
    const std::optional<AlertExprArgDesc> price = PriceOfFirstInstrument(*AppMediator::Instance()->GetCurrentProvider());
    if (!price)
        return false;
    AlertDefinitionModel& model = definition.GetModel();
    const auto row = model.Side(AlertDefinitionModel::kBuySide).GetRows().front().GetId();
    if (!model.DropArgument(AlertDefinitionModel::kBuySide, row, SubExpressionRecord::Left, *price) ||
        !model.TypeConstant(AlertDefinitionModel::kBuySide, row, L"1000000"))
        return false;
    definition.SendMessage(WM_COMMAND, MakeWParam(12, BN_CLICKED));
    return true;
}

TEST_F(AlertsOffscreenTest, DefinedAlertFiresOnTheSimulatedMarket)
{
    SmtpSink sink("valmoro", "tajne");
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    AlertModule* alerts = AlertModule::Instance();
    ASSERT_NE(alerts, nullptr);
    UseMailServer(*alerts, sink);

    // "Menadżer alertów" of the general tab, in the active program.
    run.frame->SendMessage(WM_ACTIVATEAPP, 1);
    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kAlertsManager);
    ASSERT_TRUE(WaitFor([&] { return alerts->GetVisibleAlertsInfoDlg() != nullptr; }));
    auto* manager = dynamic_cast<AlertsInfoDlg*>(alerts->GetVisibleAlertsInfoDlg().get());
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsDefinedAlertsTabActive());

    // The instrument and its price, as a quote table offers them.
    ProviderBase* provider = AppMediator::Instance()->GetCurrentProvider();
    ASSERT_NE(provider, nullptr);
    const std::optional<AlertExprArgDesc> firstPrice = PriceOfFirstInstrument(*provider);
    ASSERT_TRUE(firstPrice);
    const AlertExprArgDesc& price = *firstPrice;
    const Asset asset = price.GetAsset();

    // "Nowy alert": two sides, sound, popup and mail.
    AlertDefinitionDlg* definition = OpenNewAlertDefinition(run, *alerts);
    ASSERT_NE(definition, nullptr);
    AlertDefinitionModel& model = definition->GetModel();
    const auto buyRow = model.Side(AlertDefinitionModel::kBuySide).GetRows().front().GetId();
    const auto sellRow = model.Side(AlertDefinitionModel::kSellSide).GetRows().front().GetId();
    ASSERT_TRUE(model.DropArgument(AlertDefinitionModel::kBuySide, buyRow, SubExpressionRecord::Left, price));
    ASSERT_TRUE(model.TypeConstant(AlertDefinitionModel::kBuySide, buyRow, L"0,01"));
    ASSERT_TRUE(model.DropArgument(AlertDefinitionModel::kSellSide, sellRow, SubExpressionRecord::Left, price));
    ASSERT_TRUE(model.TypeConstant(AlertDefinitionModel::kSellSide, sellRow, L"0"));
    model.Props().Sound = model.Props().Window = model.Props().Mail = true;
    definition->RefreshFromModel();
    ui.Host().ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*definition, "alerts-definition.png"));
    definition->SendMessage(WM_COMMAND, MakeWParam(12, BN_CLICKED));
    EXPECT_FALSE(definition->IsShown()) << "OK stored the alert";
    ASSERT_EQ(alerts->GetAlertsList().GetAlertIds().size(), 1u);

    // The market trades; the alert fires once on the buy side.
    TradesToAlerts bridge(price);
    ASSERT_TRUE(provider->RegisterReceiver(&bridge, asset));
    ASSERT_TRUE(WaitFor([] { return !CloudAlertNotificationPopup::GetOpenPopups().empty(); }, 60s));
    ui.Host().ProcessEvents(60ms);
    const auto* popup = CloudAlertNotificationPopup::GetOpenPopups().front();
    EXPECT_GT(popup->GetSlideStepsLeft(), 0) << "still sliding up";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*popup, "alerts-popup-sliding.png"));
    ASSERT_TRUE(WaitFor([&] { return alerts->GetAlertsHistory().GetRowCount() > 0; }));
    EXPECT_TRUE(sink.WaitForMails(1));
    provider->UnregisterReceiver(&bridge, asset);
    ASSERT_FALSE(sink.GetMails().empty());
    EXPECT_EQ(sink.GetMails().front().recipients, std::vector<std::string>{"inwestor@example.com"});

    // The selected alert's tab "Alerty" with its name as the caption.
    manager->GetDefinedTable().SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(20, 30));
    ui.Host().ProcessEvents(300ms);
    const RibbonTab* alertsTab = GetGlobalRibbonsFactory()->GetRibbonBar()->FindTab(RibbonAlertsTabs::kTabId);
    ASSERT_NE(alertsTab, nullptr);
    EXPECT_TRUE(alertsTab->IsVisible());
    EXPECT_EQ(alertsTab->GetCaption(), L"Alert (1)");
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "alerts-manager.png"));
    GetGlobalRibbonsFactory()->GetRibbonBar()->SetCurrentTab(const_cast<RibbonTab*>(alertsTab));
    ui.Host().ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "alerts-ribbon-tab.png"));
    // A narrow window: the parameters group gives up its buttons' captions
    // from the last; wide again, they come back.
    const auto placedWidth = [](unsigned id) {
        for (const ControlPlace& place : GetGlobalRibbonsFactory()->GetRibbonBar()->GetControlPlaces())
            if (place.control->GetID() == id)
                return place.rect.Width();
        return -1;
    };
    const int synchronous = placedWidth(RibbonAlertsTabs::kSynchronous);
    const int nameEdit = placedWidth(RibbonAlertsTabs::kName);
    const CRect wide = run.frame->GetWindowRect();
    run.frame->MoveWindow(wide.left, wide.top, 330, wide.Height());
    ui.Host().ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "alerts-ribbon-tab-narrow.png"));
    EXPECT_LT(placedWidth(RibbonAlertsTabs::kSynchronous), synchronous);
    EXPECT_EQ(placedWidth(RibbonAlertsTabs::kName), nameEdit) << "an edit keeps its size";
    EXPECT_GT(placedWidth(RibbonAlertsTabs::kActive), 0);
    run.frame->MoveWindow(wide);
    ui.Host().ProcessEvents(300ms);
    EXPECT_EQ(placedWidth(RibbonAlertsTabs::kSynchronous), synchronous);
    manager->GetTabs().SetCurSel(0);
    ui.Host().ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*manager, "alerts-manager-history.png"));
    EXPECT_FALSE(manager->IsDefinedAlertsTabActive());
    // The manager and its tab found every text they asked for.
    std::string log;
    ASSERT_TRUE(OFiles::ReadFile(OPath::Combine(OPath::GetProductAppDataFolder(), L"Log.txt"), log));
    EXPECT_EQ(log.find("Brak zasobu: tekst 33372"), std::string::npos) << log;

    // The window file brings the page and widths back.
    const std::wstring file = OPath::Combine(OPath::FromFsPath(m_root), L"Menadżer alertów.v4AM");
    ASSERT_TRUE(alerts->SaveWindowToFile(manager, file, 0, false));
    manager->GetTabs().SetCurSel(1);
    ASSERT_TRUE(alerts->OpenWindowFromFile(manager->GetParent(), file, 1));
    EXPECT_FALSE(manager->IsDefinedAlertsTabActive());
}

// A mail server that refuses the login: the alert's mails fail, each in the
// log, and the user is told once, in the program's message popup, why.
TEST_F(AlertsOffscreenTest, FailingAlertMailsAreToldOnceInTheProgramsPopup)
{
    SmtpSink sink("valmoro", "inne-hasło");
    OffscreenProgramRun run(ui.Host(), m_options);
    AlertDefinitionDlg* definition = StartWithNewDefinition(run);
    ASSERT_NE(definition, nullptr);
    AlertModule& alerts = *AlertModule::Instance();
    UseMailServer(alerts, sink);
    ProviderBase* provider = AppMediator::Instance()->GetCurrentProvider();
    const std::optional<AlertExprArgDesc> price = ConfirmMailOnlyAlertOnFirstPrice(*definition, *provider);
    ASSERT_TRUE(price);

    const auto failedMails = [] {
        std::string log;
        OFiles::ReadFile(OPath::Combine(OPath::GetProductAppDataFolder(), L"Log.txt"), log);
        std::size_t count = 0;
        for (std::size_t at = log.find("serwer odrzucił użytkownika lub hasło"); at != std::string::npos;
             at = log.find("serwer odrzucił użytkownika lub hasło", at + 1))
            ++count;
        return count;
    };
    TradesToAlerts bridge(*price);
    ASSERT_TRUE(provider->RegisterReceiver(&bridge, price->GetAsset()));
    ASSERT_TRUE(WaitFor([&] { return !ShownNotices().empty(); }, 60s));
    EXPECT_GE(failedMails(), 1u) << "each failed mail is in the log";
    provider->UnregisterReceiver(&bridge, price->GetAsset());
    ui.Host().ProcessEvents(300ms);
    const std::vector<const Wnd*> notices = ShownNotices();
    EXPECT_EQ(notices.size(), 1u) << "told once";
    EXPECT_TRUE(QtUIHost::SaveScreenshotPng(*run.frame, notices,
                                            OPath::FromFsPath(OffscreenUI::OutputFolder() / "alerts-mail-failing.png")));
    EXPECT_TRUE(sink.GetMails().empty());
}

// An alert mails on every trade and the mail server takes the connection
// and never answers: closing the main window ends within the mail thread's
// grace, not when the mail would time out, and the log says what was not sent.
TEST_F(AlertsOffscreenTest, ClosingWhileTheMailServerHoldsAMailEndsWithinTheGrace)
{
    SmtpSink::Options silent;
    silent.silent = true;
    SmtpSink sink("valmoro", "tajne", silent);
    OffscreenProgramRun run(ui.Host(), m_options);
    AlertDefinitionDlg* definition = StartWithNewDefinition(run);
    ASSERT_NE(definition, nullptr);
    UseMailServer(*AlertModule::Instance(), sink);
    ProviderBase* provider = AppMediator::Instance()->GetCurrentProvider();
    const std::optional<AlertExprArgDesc> price = ConfirmMailOnlyAlertOnFirstPrice(*definition, *provider);
    ASSERT_TRUE(price);

    TradesToAlerts bridge(*price);
    ASSERT_TRUE(provider->RegisterReceiver(&bridge, price->GetAsset()));
    ASSERT_TRUE(WaitFor([&] { return sink.GetStalls() > 0; }, 60s));
    provider->UnregisterReceiver(&bridge, price->GetAsset());

    const auto start = std::chrono::steady_clock::now();
    run.frame->SendMessage(WM_CLOSE);
    const auto held = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(Wnd::IsWindow(run.frame->GetSafeHwnd()));
    EXPECT_LT(held, MailSenderThread::kStopGrace + 5s) << "the close waited for the mail server";
    std::string log;
    ASSERT_TRUE(OFiles::ReadFile(OPath::Combine(OPath::GetProductAppDataFolder(), L"Log.txt"), log));
    EXPECT_NE(log.find("Mail z alertem porzucony przy zatrzymaniu wysyłki"), std::string::npos) << log;
    EXPECT_NE(log.find("Przy zatrzymaniu wysyłki nie wysłano maili z alertami: "), std::string::npos);
}

TEST_F(AlertsOffscreenTest, HeaderAddButtonAddsARowOnlyWhenReleasedOverIt)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    AlertDefinitionDlg* definition = StartWithNewDefinition(run);
    ASSERT_NE(definition, nullptr);
    const auto buyRows = [&] { return definition->GetModel().Side(AlertDefinitionModel::kBuySide).GetRows().size(); };
    const std::size_t rows = buyRows();
    AlertDefinitionReportControl& report = definition->GetDefinitionReport();
    const CRect add = report.GetAddButtonRect(0);
    const int x = add.right - 20;
    const int y = (add.top + add.bottom) / 2;

    // Pressed, then slid off and released elsewhere: a change of mind.
    report.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(x, y));
    EXPECT_EQ(buyRows(), rows) << "the press alone adds nothing";
    report.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(x, add.bottom + 60));
    report.SendMessage(WM_LBUTTONUP, 0, MakeLParam(x, add.bottom + 60));
    EXPECT_EQ(buyRows(), rows);

    // Pressed and released over it: one row more.
    report.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(x, y));
    report.SendMessage(WM_LBUTTONUP, 0, MakeLParam(x, y));
    EXPECT_EQ(buyRows(), rows + 1);
    ui.Host().ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*definition, "alerts-definition-added-row.png"));
    AlertSubexpressionsReportControl& operands = definition->GetSideReport(AlertDefinitionModel::kBuySide);

    // With two rows the join choices show, each as wide as its whole text,
    // side by side inside the side's panel.
    Wnd& panel = *operands.GetParent();
    const auto placeOf = [&panel](unsigned id) {
        CRect place = panel.GetDlgItem(id)->GetWindowRect();
        panel.ScreenToClient(place);
        return place;
    };
    for (unsigned id : {987u, 979u}) {
        auto* choice = dynamic_cast<ButtonCtrl*>(panel.GetDlgItem(id));
        ASSERT_NE(choice, nullptr);
        EXPECT_TRUE(choice->IsWindowVisible()) << id;
        EXPECT_GE(placeOf(id).Width(), choice->GetMarkedTextWidth()) << id;
    }
    EXPECT_LE(placeOf(987).right, placeOf(979).left);
    EXPECT_LE(placeOf(979).right, panel.GetClientRect().right);

    // The operand cells say what they take.
    CRect area;
    const CRect left = operands.GetItemRect(0, AlertSubexpressionsReportControl::LeftName);
    EXPECT_EQ(operands.GetToolTipText({left.left + 4, left.top + 4}, area).rfind(L"W to miejsce przeciągnij", 0), 0u);
    EXPECT_EQ(area, left);
    const CRect right = operands.GetItemRect(0, AlertSubexpressionsReportControl::RightValue);
    EXPECT_EQ(operands.GetToolTipText({right.left + 4, right.top + 4}, area).rfind(L"W tym miejscu wpisz wartość", 0),
              0u);

    // A press selects its row, whose remove button shows its selected
    // picture; typing into a value cell keeps the row selected, the focus
    // going elsewhere clears it.
    const CRect secondName = operands.GetItemRect(1, AlertSubexpressionsReportControl::LeftName);
    operands.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(secondName.left + 4, secondName.top + 4));
    operands.SendMessage(WM_LBUTTONUP, 0, MakeLParam(secondName.left + 4, secondName.top + 4));
    EXPECT_EQ(operands.GetSelectedRow(), 1);
    ui.Host().ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*definition, "alerts-definition-selected-row.png"));
    operands.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(right.left + 4, right.top + 4));
    EXPECT_TRUE(operands.IsEditing());
    EXPECT_EQ(operands.GetSelectedRow(), 0) << "the edited row";
    operands.EndEdit(true);
    definition->GetSideReport(AlertDefinitionModel::kSellSide).SetFocus();
    EXPECT_EQ(operands.GetSelectedRow(), -1);
}

// Each expression row chooses its operator in a drop-down box over its
// operator cell; the box shows the row's operator.
TEST_F(AlertsOffscreenTest, EachExpressionRowChoosesItsOperatorInItsBox)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    AlertDefinitionDlg* definition = StartWithNewDefinition(run);
    ASSERT_NE(definition, nullptr);
    AlertSubexpressionsReportControl& sell = definition->GetSideReport(AlertDefinitionModel::kSellSide);
    const auto sellOperator = [&] {
        return definition->GetModel().Side(AlertDefinitionModel::kSellSide).GetRows().front().GetOperator();
    };
    AlertOperatorComboBox* box = sell.GetOperatorBox(0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCount(), 6);
    EXPECT_EQ(box->GetWindowText(), L" <");
    const CRect cell = sell.GetItemRect(0, AlertSubexpressionsReportControl::Operator);
    CRect place = box->GetWindowRect();
    sell.ScreenToClient(place);
    EXPECT_EQ(place.left, cell.left - 3);
    EXPECT_EQ(place.right, cell.right + 1);

    box->SetFocus();
    box->SendMessage(WM_KEYDOWN, VK_F4);
    ASSERT_TRUE(box->GetDroppedState());
    box->SendMessage(WM_KEYDOWN, VK_DOWN);
    box->SendMessage(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(sellOperator(), 3u) << "\"<=\" chosen from the list";
    EXPECT_EQ(Wnd::GetFocus(), &sell) << "the focus goes back to the rows";
    box->SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(sellOperator(), 4u) << "an arrow on the closed box chooses too";
    ui.Host().ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*definition, "alerts-definition-operator-box.png"));
}

// "Informuj o:" changes by the arrows only: a typed letter would pick
// another instrument's line unseen, and the alert would report it.
TEST_F(AlertsOffscreenTest, InformAboutTakesNoLetters)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    AlertDefinitionDlg* definition = StartWithNewDefinition(run);
    ASSERT_NE(definition, nullptr);
    AlertDefinitionModel& model = definition->GetModel();
    const AlertExprArgDesc alior(L"TestArgumentSource", 7, L"ALIOR", L"Kurs");
    const AlertExprArgDesc kghm(L"TestArgumentSource", 7, L"KGHM", L"Kurs");
    const auto first = model.Side(AlertDefinitionModel::kBuySide).GetRows().front().GetId();
    ASSERT_TRUE(model.DropArgument(AlertDefinitionModel::kBuySide, first, SubExpressionRecord::Left, alior));
    const auto second = model.AddRow(AlertDefinitionModel::kBuySide);
    ASSERT_TRUE(model.DropArgument(AlertDefinitionModel::kBuySide, second, SubExpressionRecord::Left, kghm));
    definition->RefreshFromModel();
    AssociatedAlertComboBox& combo = definition->GetPropertiesPanel().GetAssociatedCombo();
    ASSERT_EQ(combo.GetCount(), 2);
    ASSERT_EQ(model.GetAssociatedArg(), alior);
    combo.SetFocus();

    for (const unsigned key : {unsigned{'K'}, unsigned{'A'}, unsigned{VK_F4}}) {
        ASSERT_TRUE(QtTestInput::PressKey(combo, key));
        EXPECT_EQ(model.GetAssociatedArg(), alior) << key;
        EXPECT_EQ(combo.GetCurSel(), 0) << key;
        EXPECT_FALSE(combo.GetDroppedState()) << key;
    }
    ASSERT_TRUE(QtTestInput::PressKey(combo, VK_DOWN));
    EXPECT_EQ(model.GetAssociatedArg(), kghm) << "the arrows choose";
    ASSERT_TRUE(QtTestInput::PressKey(combo, VK_HOME));
    EXPECT_EQ(model.GetAssociatedArg(), alior);

    // A dropped argument no row uses: the box shows its first line.
    CRect place = combo.GetWindowRect();
    Wnd& panel = definition->GetPropertiesPanel();
    panel.ScreenToClient(place);
    const CPoint centre{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    ASSERT_TRUE(definition->GetPropertiesPanel().DropArgumentAt(centre, AlertExprArgDesc(L"TestArgumentSource", 7, L"WIG", L"Kurs")));
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(model.GetAssociatedArg().GetArgumentName(), L"WIG");
}

// The manager's grids keep one selection, the highlight and the focus
// frame together, across a refresh of the cloud's list and new history
// lines; the commands of the selected row go on working.
TEST_F(AlertsOffscreenTest, GridSelectionsOutliveRefreshesAndFirings)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    run.frame->SendMessage(WM_ACTIVATEAPP, 1);
    AlertModule* alerts = AlertModule::Instance();
    ASSERT_NE(alerts, nullptr);
    std::vector<int> ids;
    for (const wchar_t* name : {L"Pierwszy", L"Drugi"}) {
        auto alert = std::make_shared<BLAlert>();
        alert->GetProps().Name = name;
        alerts->StoreAlert(alert);
        ids.push_back(alert->GetId());
    }
    const auto cloudDefinition = [](const wchar_t* name, int id) {
        auto definition = std::make_shared<CloudAlertData>();
        definition->name = name;
        definition->instrument = L"KGH";
        definition->serverId = id;
        return definition;
    };
    CloudAlertManager& cloud = CloudManager::Instance().GetAlertManager();
    cloud.OnReceivedCloudAlerts({cloudDefinition(L"Z chmury", 41)});
    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kAlertsManager);
    ASSERT_TRUE(WaitFor([&] { return alerts->GetVisibleAlertsInfoDlg() != nullptr; }));
    auto* manager = dynamic_cast<AlertsInfoDlg*>(alerts->GetVisibleAlertsInfoDlg().get());
    ASSERT_NE(manager, nullptr);
    ui.Host().ProcessEvents(200ms);
    const auto lineCentre = [](TableCtrl& table, int line) {
        const int height = table.GetItemHeight(0);
        return CPoint{30, table.GetHeaderHeight() + line * height + height / 2};
    };

    // "Drugi" clicked; the service's list comes again with one more.
    TableCtrl& defined = manager->GetDefinedTable();
    ASSERT_TRUE(QtTestInput::ClickAt(defined, lineCentre(defined, 1)));
    ASSERT_EQ(manager->GetSelectedDefinedAlertName(), L"Drugi");
    cloud.OnReceivedCloudAlerts({cloudDefinition(L"Z chmury", 41), cloudDefinition(L"Nowy z chmury", 42)});
    ASSERT_EQ(alerts->GetAlertsListGrid().GetRowCount(), 4u);
    ui.Host().ProcessEvents(300ms);
    EXPECT_EQ(manager->GetSelectedAlertRow(), 1);
    EXPECT_EQ(defined.GetSelectedItem(), 1);
    EXPECT_EQ(manager->GetSelectedDefinedAlertName(), L"Drugi");
    const RibbonTab* alertsTab = GetGlobalRibbonsFactory()->GetRibbonBar()->FindTab(RibbonAlertsTabs::kTabId);
    ASSERT_NE(alertsTab, nullptr);
    EXPECT_EQ(alertsTab->GetCaption(), L"Drugi ");
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*manager, "alerts-manager-refreshed-selection.png"));
    // A cloud alert's name with "&" shows as it is: no access key.
    cloud.OnReceivedCloudAlerts({cloudDefinition(L"Z chmury", 41), cloudDefinition(L"Chmura B <&>", 42)});
    ui.Host().ProcessEvents(300ms);
    ASSERT_TRUE(QtTestInput::ClickAt(defined, lineCentre(defined, 3)));
    ASSERT_EQ(manager->GetSelectedDefinedAlertName(), L"Chmura B <&>");
    const MenuCaption shown = MenuCaption::Parse(alertsTab->GetCaption());
    EXPECT_EQ(shown.text, L"Chmura B <&>");
    EXPECT_EQ(shown.accessKey, 0);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "alerts-tab-caption-ampersand.png"));
    ASSERT_TRUE(QtTestInput::ClickAt(defined, lineCentre(defined, 1)));
    ASSERT_EQ(manager->GetSelectedDefinedAlertName(), L"Drugi");
    // Delete on the grid deletes it.
    ASSERT_TRUE(QtTestInput::PressKey(defined, VK_DELETE));
    EXPECT_EQ(alerts->GetAlertsList().GetAlertIds(), std::vector<int>{ids.front()});

    // The history: the first line clicked, two alerts fire; the highlight
    // and the frame go with the row, and the arrows go on from it.
    for (const int id : ids)
        alerts->GetAlertsHistory().AddRow(id, 2, NDateTime::Now(), 1, 10.0 + id);
    alerts->SyncGridViews();
    manager->GetTabs().SetCurSel(0);
    ui.Host().ProcessEvents(200ms);
    TableCtrl& history = manager->GetHistoryTable();
    ASSERT_TRUE(QtTestInput::ClickAt(history, lineCentre(history, 0)));
    ASSERT_EQ(history.GetHandler()->GetCurrentRow(), 0);
    alerts->GetAlertsHistory().AddRow(ids.front(), 2, NDateTime::Now(), 0, 9.0);
    alerts->SyncGridViews();
    EXPECT_EQ(history.GetSelectedItem(), 1);
    EXPECT_EQ(history.GetHandler()->GetCurrentRow(), 1);
    ASSERT_TRUE(QtTestInput::PressKey(history, VK_DOWN));
    EXPECT_EQ(history.GetSelectedItem(), 2);
    EXPECT_EQ(history.GetHandler()->GetCurrentRow(), 2);
    ui.Host().ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*manager, "alerts-history-selection-after-firing.png"));
    cloud.ClearAll();
}

// Each side adds a row by its own flat button, the plus and the blue
// "dodaj nowe wyrażenie"; the side groups' headers are check boxes that
// open and close them.
TEST_F(AlertsOffscreenTest, EachSideAddsARowByItsFlatButtonAndClosesByItsCheckBox)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    AlertDefinitionDlg* definition = StartWithNewDefinition(run);
    ASSERT_NE(definition, nullptr);
    auto* sell = dynamic_cast<DirectAlertPanelDlg*>(definition->GetSideReport(AlertDefinitionModel::kSellSide).GetParent());
    ASSERT_NE(sell, nullptr);
    auto* add = dynamic_cast<AddExpressionButton*>(sell->GetDlgItem(1389));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add, &sell->GetAddButton());
    const auto sellRows = [&] { return definition->GetModel().Side(AlertDefinitionModel::kSellSide).GetRows().size(); };
    const std::size_t rows = sellRows();
    const CRect face = add->GetClientRect();
    // Pressed, slid off and released beside it: a change of mind.
    ASSERT_TRUE(QtTestInput::DragTo(*add, {face.right / 2, face.bottom / 2}, {face.right + 30, face.bottom + 40}));
    EXPECT_EQ(sellRows(), rows) << "released away from the button";
    ASSERT_TRUE(QtTestInput::ClickAt(*add, {face.right / 2, face.bottom / 2}));
    EXPECT_EQ(sellRows(), rows + 1);
    ui.Host().ProcessEvents(100ms);
    ASSERT_TRUE(OffscreenUI::SaveScreenshot(*add, "alerts-add-expression-button.png"));
    {
        // Its text is the definition window's blue on the dialog's face.
        std::string png;
        ASSERT_TRUE(OFiles::ReadFile(OPath::FromFsPath(OffscreenUI::OutputFolder() / "alerts-add-expression-button.png"), png));
        const Image shot = PngDecoder::Decode(png, "screenshot");
        ASSERT_FALSE(shot.IsNull());
        bool blue = false;
        for (int x = AddExpressionButton::kTextLeft; x < shot.GetWidth() && !blue; ++x)
            for (int y = 0; y < shot.GetHeight() && !blue; ++y) {
                const std::uint32_t argb = shot.GetPixel(x, y);
                const int red = (argb >> 16) & 0xFF, green = (argb >> 8) & 0xFF, bluePart = argb & 0xFF;
                blue = bluePart < 160 && bluePart > red + 40 && green > red;
            }
        EXPECT_TRUE(blue) << "no text in RGB(16, 64, 100)";
    }

    // The sell group's check box closes it and the window grows shorter.
    AlertDefinitionReportControl& report = definition->GetDefinitionReport();
    const int height = definition->GetWindowRect().Height();
    const CRect sellHeader = report.GetRowRect(2);
    ASSERT_TRUE(QtTestInput::ClickAt(report, {sellHeader.left + 12, (sellHeader.top + sellHeader.bottom) / 2}));
    EXPECT_FALSE(report.IsExpanded(1)) << "the sell group";
    EXPECT_LT(definition->GetWindowRect().Height(), height);
    ui.Host().ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*definition, "alerts-definition-sell-closed.png"));
}

// "Właściwości alertu" closed by a click on its group and opened again:
// the panel comes back whole, and so it is in the next new alert's window.
TEST_F(AlertsOffscreenTest, ThePropertiesClosedAndOpenedAgainShowWhole)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    AlertDefinitionDlg* definition = StartWithNewDefinition(run);
    ASSERT_NE(definition, nullptr);
    AlertDefinitionReportControl& report = definition->GetDefinitionReport();
    AlertPropertiesDlg& properties = definition->GetPropertiesPanel();
    const int panelHeight = properties.GetWindowRect().Height();
    const int windowHeight = definition->GetWindowRect().Height();
    ASSERT_GT(panelHeight, 0);
    const auto clickHeader = [&] {
        const CRect header = report.GetRowRect(4);
        ASSERT_TRUE(QtTestInput::ClickAt(report, {header.left + 12, (header.top + header.bottom) / 2}));
        OffscreenUI::DrainPosted(ui.Host());
    };
    clickHeader();
    ASSERT_FALSE(report.IsExpanded(2));
    EXPECT_FALSE(properties.IsWindowVisible());
    EXPECT_EQ(definition->GetWindowRect().Height(), windowHeight - panelHeight);
    clickHeader();
    EXPECT_TRUE(report.IsExpanded(2));
    EXPECT_TRUE(properties.IsWindowVisible());
    EXPECT_EQ(properties.GetWindowRect().Height(), panelHeight) << "the panel came back whole";
    EXPECT_EQ(definition->GetWindowRect().Height(), windowHeight);
    ui.Host().ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*definition, "alerts-definition-properties-again.png"));

    // Closed, then "Anuluj" and a new alert: its properties show whole.
    clickHeader();
    ASSERT_TRUE(QtTestInput::PressChordInFocus(*definition, VK_ESCAPE, 0));
    OffscreenUI::DrainPosted(ui.Host());
    ASSERT_FALSE(definition->IsShown());
    AlertDefinitionDlg* again = OpenNewAlertDefinition(run, *AlertModule::Instance());
    ASSERT_NE(again, nullptr);
    ui.Host().ProcessEvents(100ms);
    AlertDefinitionReportControl& shown = again->GetDefinitionReport();
    if (!shown.IsExpanded(2)) {
        const CRect header = shown.GetRowRect(4);
        ASSERT_TRUE(QtTestInput::ClickAt(shown, {header.left + 12, (header.top + header.bottom) / 2}));
        OffscreenUI::DrainPosted(ui.Host());
    }
    EXPECT_TRUE(again->GetPropertiesPanel().IsWindowVisible());
    EXPECT_EQ(again->GetPropertiesPanel().GetWindowRect().Height(), panelHeight);
}

// "Definicja alertu" by keys alone: the focus starts on the buy side's
// rows, a number typed there is the row's value, Tab and Shift+Tab go
// through both sides, the properties and the buttons, Space sets the check
// boxes, Enter anywhere is OK; a second window goes with Esc. The argument
// comes by dragging, as only a drag brings one.
TEST_F(AlertsOffscreenTest, TheDefinitionIsFilledAndConfirmedByKeysAlone)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    AlertDefinitionDlg* definition = StartWithNewDefinition(run);
    ASSERT_NE(definition, nullptr);
    const std::optional<AlertExprArgDesc> price = PriceOfFirstInstrument(*AppMediator::Instance()->GetCurrentProvider());
    ASSERT_TRUE(price);
    AlertDefinitionModel& model = definition->GetModel();
    const auto buyRow = model.Side(AlertDefinitionModel::kBuySide).GetRows().front().GetId();
    ASSERT_TRUE(model.DropArgument(AlertDefinitionModel::kBuySide, buyRow, SubExpressionRecord::Left, *price));
    definition->RefreshFromModel();

    AlertSubexpressionsReportControl& buy = definition->GetSideReport(AlertDefinitionModel::kBuySide);
    Wnd& sellPanel = *definition->GetSideReport(AlertDefinitionModel::kSellSide).GetParent();
    AlertPropertiesDlg& properties = definition->GetPropertiesPanel();
    ASSERT_EQ(Wnd::GetFocus(), &buy) << "the keys start on the buy side's rows";
    const auto key = [&](unsigned virtualKey, unsigned modifiers = 0) {
        EXPECT_TRUE(QtTestInput::PressChordInFocus(*definition, virtualKey, modifiers));
        OffscreenUI::DrainPosted(ui.Host());
    };
    // Tab until `target` has the focus: false when a whole round missed it.
    std::vector<Wnd*> round;
    const auto tabTo = [&](const Wnd* target) {
        for (int i = 0; i < 40 && Wnd::GetFocus() != target; ++i) {
            key(VK_TAB);
            round.push_back(Wnd::GetFocus());
        }
        return Wnd::GetFocus() == target;
    };
    // The side's box stands above its rows, and comes before them in the
    // Tab order; in a row the operator comes before the value.
    key(VK_TAB, QtTestInput::kShift);
    EXPECT_EQ(Wnd::GetFocus(), buy.GetOperatorBox(0));
    key(VK_TAB, QtTestInput::kShift);
    EXPECT_EQ(Wnd::GetFocus(), buy.GetParent()->GetDlgItem(CheckBoxStaticCtrl::kCheckBoxId));
    key(VK_TAB);
    EXPECT_EQ(Wnd::GetFocus(), buy.GetOperatorBox(0));
    key(VK_TAB);
    ASSERT_EQ(Wnd::GetFocus(), &buy);

    ASSERT_TRUE(QtTestInput::TypeTextInFocus(*definition, L"250"));
    key(VK_RETURN);
    EXPECT_EQ(model.Side(AlertDefinitionModel::kBuySide).GetRows().front().ValueText(SubExpressionRecord::Right), L"250");
    EXPECT_TRUE(definition->IsShown()) << "Enter in the value cell ends the typing only";
    EXPECT_EQ(Wnd::GetFocus(), &buy);
    const unsigned op = model.Side(AlertDefinitionModel::kBuySide).GetRows().front().GetOperator();
    ASSERT_TRUE(tabTo(buy.GetOperatorBox(0)));
    key(VK_DOWN);
    EXPECT_NE(model.Side(AlertDefinitionModel::kBuySide).GetRows().front().GetOperator(), op);

    // The sell side off by its check box.
    Wnd* sellCheck = nullptr;
    for (Wnd* child : sellPanel.GetChildren())
        if (auto* box = dynamic_cast<ButtonCtrl*>(child); box && box->GetButtonKind() == BS_AUTOCHECKBOX)
            sellCheck = box;
    ASSERT_NE(sellCheck, nullptr);
    ASSERT_TRUE(tabTo(sellCheck));
    const bool sellOn = model.Side(AlertDefinitionModel::kSellSide).IsChecked();
    key(VK_SPACE);
    EXPECT_NE(model.Side(AlertDefinitionModel::kSellSide).IsChecked(), sellOn);
    if (sellOn == model.Side(AlertDefinitionModel::kSellSide).IsChecked())
        return;
    if (!sellOn)
        key(VK_SPACE);
    EXPECT_FALSE(model.Side(AlertDefinitionModel::kSellSide).IsChecked());

    ASSERT_TRUE(tabTo(properties.GetDlgItem(965)));
    ASSERT_TRUE(QtTestInput::TypeTextInFocus(*definition, L"Kupno KRW"));
    ASSERT_TRUE(tabTo(properties.GetDlgItem(970)));
    key(VK_SPACE);
    key(VK_TAB, QtTestInput::kShift);
    EXPECT_EQ(Wnd::GetFocus(), properties.GetDlgItem(968)) << "Shift+Tab goes back";
    // On round the ring: OK, Anuluj and the buy side's rows again.
    ASSERT_TRUE(tabTo(&buy));
    for (unsigned id : {12u, 2u})
        EXPECT_NE(std::find(round.begin(), round.end(), definition->GetDlgItem(id)), round.end()) << id;
    ASSERT_TRUE(tabTo(properties.GetDlgItem(965)));
    ui.Host().ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*definition, "alerts-definition-by-keys.png"));

    key(VK_RETURN);
    EXPECT_FALSE(definition->IsShown()) << "Enter in the name is OK";
    const std::vector<int> ids = AlertModule::Instance()->GetAlertsList().GetAlertIds();
    ASSERT_EQ(ids.size(), 1u);
    const std::shared_ptr<BLAlert> alert = AlertModule::Instance()->GetAlertsList().CloneAlert(ids.front());
    EXPECT_EQ(alert->GetProps().Name, L"Kupno KRW");
    EXPECT_TRUE(alert->GetProps().Sound);
    EXPECT_TRUE(alert->GetBuySide().IsEnabled());
    EXPECT_FALSE(alert->GetSellSide().IsEnabled());
    EXPECT_EQ(alert->GetBuySide().GetExpressionsCount(), 1u);

    // A new one left with Esc stores nothing.
    AlertDefinitionDlg* again = OpenNewAlertDefinition(run, *AlertModule::Instance());
    ASSERT_NE(again, nullptr);
    ui.Host().ProcessEvents(100ms);
    ASSERT_TRUE(again->IsShown());
    EXPECT_TRUE(QtTestInput::PressChordInFocus(*again, VK_ESCAPE, 0));
    OffscreenUI::DrainPosted(ui.Host());
    EXPECT_FALSE(again->IsShown()) << "Esc is Anuluj";
    EXPECT_EQ(AlertModule::Instance()->GetAlertsList().GetAlertIds().size(), 1u);
}

// The expression rows by Tab, as they read: each row's operator, then its
// value, where a number typed is kept when Tab goes on; Shift+Tab goes back
// the same way through the rows of both sides, from outside them too.
TEST_F(AlertsOffscreenTest, TabAndShiftTabGoThroughEachRowsOperatorAndValue)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    AlertDefinitionDlg* definition = StartWithNewDefinition(run);
    ASSERT_NE(definition, nullptr);
    AlertDefinitionModel& model = definition->GetModel();
    auto* buyPanel = dynamic_cast<DirectAlertPanelDlg*>(definition->GetSideReport(AlertDefinitionModel::kBuySide).GetParent());
    auto* sellPanel = dynamic_cast<DirectAlertPanelDlg*>(definition->GetSideReport(AlertDefinitionModel::kSellSide).GetParent());
    ASSERT_TRUE(buyPanel && sellPanel);
    ASSERT_TRUE(QtTestInput::ClickAt(buyPanel->GetAddButton(), {5, 5}));
    OffscreenUI::DrainPosted(ui.Host());
    ASSERT_EQ(model.Side(AlertDefinitionModel::kBuySide).GetRows().size(), 2u);
    ui.Host().ProcessEvents(100ms);
    AlertSubexpressionsReportControl& buy = buyPanel->GetReport();
    AlertSubexpressionsReportControl& sell = sellPanel->GetReport();
    const auto key = [&](unsigned modifiers) {
        EXPECT_TRUE(QtTestInput::PressChordInFocus(*definition, VK_TAB, modifiers));
        OffscreenUI::DrainPosted(ui.Host());
    };
    // Where the keys are: a window, and the row chosen when it is the rows.
    struct Place {
        const Wnd* window;
        int row;
        bool operator==(const Place&) const = default;
    };
    const auto at = [&] {
        const Wnd* focus = Wnd::GetFocus();
        const auto* rows = dynamic_cast<const AlertSubexpressionsReportControl*>(focus);
        return Place{focus, rows ? rows->GetSelectedRow() : -1};
    };
    const std::vector<Place> ring = {{buyPanel->GetDlgItem(CheckBoxStaticCtrl::kCheckBoxId), -1},
                                     {buy.GetOperatorBox(0), -1},
                                     {&buy, 0},
                                     {buy.GetOperatorBox(1), -1},
                                     {&buy, 1}};
    ASSERT_TRUE(ring[3].window) << "the second row has its box";
    buyPanel->GetDlgItem(CheckBoxStaticCtrl::kCheckBoxId)->SetFocus();
    for (std::size_t i = 1; i < ring.size(); ++i) {
        key(0);
        EXPECT_EQ(at(), ring[i]) << "Tab " << i;
        if (i == 2) {
            ASSERT_TRUE(QtTestInput::TypeTextInFocus(*definition, L"12"));
        }
    }
    EXPECT_EQ(model.Side(AlertDefinitionModel::kBuySide).GetRows().front().ValueText(SubExpressionRecord::Right), L"12")
        << "Tab went on with the number typed";
    for (std::size_t i = ring.size() - 1; i-- > 0;) {
        key(QtTestInput::kShift);
        EXPECT_EQ(at(), ring[i]) << "Shift+Tab back to " << i;
    }

    // The sell side from its add button back: the value, the operator, the box.
    sellPanel->GetAddButton().SetFocus();
    key(QtTestInput::kShift);
    EXPECT_EQ(at(), (Place{&sell, 0}));
    key(QtTestInput::kShift);
    EXPECT_EQ(at(), (Place{sell.GetOperatorBox(0), -1}));
    key(QtTestInput::kShift);
    EXPECT_EQ(at(), (Place{sellPanel->GetDlgItem(CheckBoxStaticCtrl::kCheckBoxId), -1}));
}

// A side's check box pressed with Space turns the side on and off as a
// click does: the side follows the tick, and a value committed afterwards
// (which shows the sides again) keeps it.
TEST_F(AlertsOffscreenTest, ASideCheckBoxKeyedWithSpaceTurnsTheSideOnAndOff)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    AlertDefinitionDlg* definition = StartWithNewDefinition(run);
    ASSERT_NE(definition, nullptr);
    AlertDefinitionModel& model = definition->GetModel();
    AlertSubexpressionsReportControl& buyRows = definition->GetSideReport(AlertDefinitionModel::kBuySide);
    for (const int side : {AlertDefinitionModel::kSellSide, AlertDefinitionModel::kBuySide}) {
        Wnd& panel = *definition->GetSideReport(side).GetParent();
        auto* box = dynamic_cast<ButtonCtrl*>(panel.GetDlgItem(CheckBoxStaticCtrl::kCheckBoxId));
        ASSERT_NE(box, nullptr) << side;
        const bool before = model.Side(side).IsChecked();
        ASSERT_EQ(box->GetCheck() == BST_CHECKED, before) << side;
        box->SetFocus();
        ASSERT_TRUE(QtTestInput::PressChordInFocus(*definition, VK_SPACE, 0));
        OffscreenUI::DrainPosted(ui.Host());
        EXPECT_EQ(box->GetCheck() == BST_CHECKED, !before) << side;
        EXPECT_EQ(model.Side(side).IsChecked(), !before) << side << ": the side follows its tick";

        // A value typed into the buy row and committed with Enter.
        buyRows.SetFocus();
        ASSERT_TRUE(QtTestInput::TypeTextInFocus(*definition, L"7"));
        ASSERT_TRUE(QtTestInput::PressChordInFocus(*definition, VK_RETURN, 0));
        OffscreenUI::DrainPosted(ui.Host());
        ASSERT_EQ(model.Side(AlertDefinitionModel::kBuySide).GetRows().front().ValueText(SubExpressionRecord::Right),
                  L"7");
        EXPECT_EQ(box->GetCheck() == BST_CHECKED, !before) << side << ": the committed value keeps the tick";
        EXPECT_EQ(model.Side(side).IsChecked(), !before) << side;
    }
}

// "tylko raz" clicked, then "dodaj nowe wyrażenie" clicked while it still
// has the focus: the new row changes the rows only, the properties stay as
// the user left them, either way.
TEST_F(AlertsOffscreenTest, AddingAnExpressionKeepsThePropertiesAsTheUserLeftThem)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    AlertDefinitionDlg* definition = StartWithNewDefinition(run);
    ASSERT_NE(definition, nullptr);
    AlertDefinitionModel& model = definition->GetModel();
    auto* onlyOnce = dynamic_cast<ButtonCtrl*>(definition->GetPropertiesPanel().GetDlgItem(966));
    ASSERT_NE(onlyOnce, nullptr);
    auto* sell = dynamic_cast<DirectAlertPanelDlg*>(definition->GetSideReport(AlertDefinitionModel::kSellSide).GetParent());
    ASSERT_NE(sell, nullptr);
    const auto centre = [](const Wnd& window) {
        const CRect face = window.GetClientRect();
        return CPoint{face.right / 2, face.bottom / 2};
    };
    const auto sellRows = [&] { return model.Side(AlertDefinitionModel::kSellSide).GetRows().size(); };
    const bool before = onlyOnce->GetCheck() == BST_CHECKED;
    for (const bool checked : {!before, before}) {
        ASSERT_TRUE(QtTestInput::ClickAt(*onlyOnce, centre(*onlyOnce)));
        ASSERT_EQ(onlyOnce->GetCheck() == BST_CHECKED, checked);
        ASSERT_EQ(Wnd::GetFocus(), onlyOnce);
        const std::size_t rows = sellRows();
        ASSERT_TRUE(QtTestInput::ClickAt(sell->GetAddButton(), centre(sell->GetAddButton())));
        OffscreenUI::DrainPosted(ui.Host());
        ASSERT_EQ(sellRows(), rows + 1);
        EXPECT_EQ(onlyOnce->GetCheck() == BST_CHECKED, checked) << "the new row turned \"tylko raz\" over";
        EXPECT_EQ(model.Props().OnlyOnce, checked);
    }
}

// "Definicja alertu" by keys after a table cell was dragged into it while
// the user worked in the main window: the window takes the keyboard with
// the drop, a number typed goes into the filled row's value. Back in the
// table and then into the window again, the keyboard follows, and Tab
// reaches the other side's rows, which take a typed number too.
TEST_F(AlertsOffscreenTest, ADropGivesTheDefinitionTheKeyboard)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    TableWnd* opened = StartWithTable(run);
    ASSERT_NE(opened, nullptr);
    TableWnd& table = *opened;
    table.MoveWindow({0, 0, 560, 400});
    AlertDefinitionDlg* definition = OpenNewAlertDefinition(run, *AlertModule::Instance());
    ASSERT_NE(definition, nullptr);
    ui.Host().ProcessEvents(200ms);
    AlertDefinitionModel& model = definition->GetModel();
    // The user works in the table: the main window active, a row chosen.
    const auto workInTable = [&] {
        run.frame->BringWindowToTop();
        TableCtrl& list = table.GetTable();
        const bool clicked =
            QtTestInput::ClickAt(list, {list.GetListRect().left + 30, list.GetListRect().top + list.GetItemHeight(0) / 2});
        return clicked && WaitFor([&] { return QtTestInput::ActiveWindow() == run.frame.get(); }) &&
               Wnd::GetFocus() == &list;
    };
    ASSERT_TRUE(workInTable());

    // The price cell ("Kurs", the third column) dragged onto the buy row's
    // left operand.
    TableCtrl& rows = table.GetTable();
    const CPoint price{rows.GetListRect().left + rows.GetColumnWidth(0) + rows.GetColumnWidth(1) + 10,
                       rows.GetListRect().top + rows.GetItemHeight(0) / 2};
    AlertSubexpressionsReportControl& buy = definition->GetSideReport(AlertDefinitionModel::kBuySide);
    CRect operand = buy.GetItemRect(0, AlertSubexpressionsReportControl::LeftName);
    buy.ClientToScreen(operand);
    CPoint onOperand{(operand.left + operand.right) / 2, (operand.top + operand.bottom) / 2};
    rows.ScreenToClient(onOperand);
    ASSERT_TRUE(QtTestInput::DragTo(rows, price, onOperand));
    OffscreenUI::DrainPosted(ui.Host());
    ASSERT_TRUE(model.Side(AlertDefinitionModel::kBuySide).GetRows().front().IsOperandSet(SubExpressionRecord::Left));
    ASSERT_TRUE(WaitFor([&] { return QtTestInput::ActiveWindow() == definition; }))
        << "the keyboard stayed with the main window";
    EXPECT_EQ(Wnd::GetFocus(), &buy);
    ASSERT_TRUE(QtTestInput::TypeTextInFocus(*QtTestInput::ActiveWindow(), L"25"));
    ASSERT_TRUE(QtTestInput::PressChordInFocus(*QtTestInput::ActiveWindow(), VK_RETURN, 0));
    OffscreenUI::DrainPosted(ui.Host());
    EXPECT_EQ(model.Side(AlertDefinitionModel::kBuySide).GetRows().front().ValueText(SubExpressionRecord::Right), L"25");

    // Back to the table, then the window made active again, as a click on
    // it does: the keys go on in the window where they were.
    ASSERT_TRUE(workInTable());
    InputState::Activate(*definition);
    ASSERT_TRUE(WaitFor([&] { return QtTestInput::ActiveWindow() == definition; }));
    EXPECT_EQ(Wnd::GetFocus(), &buy) << "the keyboard came back where it was in the window";
    AlertSubexpressionsReportControl& sell = definition->GetSideReport(AlertDefinitionModel::kSellSide);
    for (int i = 0; i < 40 && Wnd::GetFocus() != &sell; ++i) {
        ASSERT_TRUE(QtTestInput::PressChordInFocus(*QtTestInput::ActiveWindow(), VK_TAB, 0));
        OffscreenUI::DrainPosted(ui.Host());
        Wnd* focus = Wnd::GetFocus();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->GetTopLevelParent(), definition) << "Tab left the window";
    }
    ASSERT_EQ(Wnd::GetFocus(), &sell) << "Tab never reached the sell side's rows";
    ASSERT_TRUE(QtTestInput::TypeTextInFocus(*QtTestInput::ActiveWindow(), L"3"));
    ASSERT_TRUE(QtTestInput::PressChordInFocus(*QtTestInput::ActiveWindow(), VK_RETURN, 0));
    OffscreenUI::DrainPosted(ui.Host());
    EXPECT_EQ(model.Side(AlertDefinitionModel::kSellSide).GetRows().front().ValueText(SubExpressionRecord::Right), L"3");
    ui.Host().ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*definition, "alerts-definition-after-drop-by-keys.png"));
}

// A minimised manager is among "Przełącz okna", and picking it there opens
// it again in front of the windows that covered it.
TEST_F(AlertsOffscreenTest, AMinimisedManagerIsSwitchedToAndComesToTheFront)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    AlertModule* alerts = AlertModule::Instance();
    ASSERT_NE(alerts, nullptr);
    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kAlertsManager);
    ASSERT_TRUE(WaitFor([&] { return alerts->GetVisibleAlertsInfoDlg() != nullptr; }));
    Wnd* manager = alerts->GetVisibleAlertsInfoDlg()->GetWnd();
    manager->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    ASSERT_TRUE(manager->IsIconic());
    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kSessionStatistics);
    ui.Host().ProcessEvents(200ms);
    ASSERT_NE(manager->GetParent()->GetTopWindow(), manager);

    ControlGallery* gallery =
        OpenRibbonGallery(ui.Host(), *run.frame, CmdTargetGeneral::kSwitchWindows, "switch-windows-with-manager.png");
    ASSERT_NE(gallery, nullptr);
    int found = -1;
    for (int i = 0; i < gallery->GetItems()->GetItemCount(); ++i)
        if (gallery->GetItems()->GetItem(i)->GetCaption() == L"Menadżer alertów")
            found = i;
    ASSERT_NE(found, -1) << "the minimised manager is not listed";
    gallery->SetSelectedItem(found);
    gallery->OnExecute();
    ui.Host().ProcessEvents(200ms);
    EXPECT_FALSE(manager->IsIconic());
    EXPECT_TRUE(manager->IsWindowVisible());
    EXPECT_EQ(manager->GetParent()->GetTopWindow(), manager);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "switched-to-manager.png"));

    // Hidden by its own command while minimised, shown again: open, in front.
    manager->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kAlertsManager);
    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kAlertsManager);
    EXPECT_TRUE(manager->IsWindowVisible());
    EXPECT_FALSE(manager->IsIconic());
    EXPECT_EQ(manager->GetParent()->GetTopWindow(), manager);
}

// "Przełącz okna" lists the alerts manager with a picture of its own, of
// the size of the other windows' pictures beside it.
TEST_F(AlertsOffscreenTest, TheManagerIsListedWithItsPictureInPrzelaczOkna)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    AlertModule* alerts = AlertModule::Instance();
    ASSERT_NE(alerts, nullptr);
    ASSERT_TRUE(ClickRibbonControl(ui.Host(), *run.frame, CmdTargetGeneral::kAlertsManager));
    ASSERT_TRUE(WaitFor([&] { return alerts->GetVisibleAlertsInfoDlg() != nullptr; }));
    ASSERT_TRUE(ClickRibbonControl(ui.Host(), *run.frame, CmdTargetGeneral::kSessionStatistics));
    ui.Host().ProcessEvents(200ms);

    ControlGallery* gallery =
        OpenRibbonGallery(ui.Host(), *run.frame, CmdTargetGeneral::kSwitchWindows, "switch-windows-pictures.png");
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->GetItems()->GetItemCount(), 2);
    std::vector<std::shared_ptr<const Image>> pictures;
    for (int i = 0; i < gallery->GetItems()->GetItemCount(); ++i) {
        const auto* item = dynamic_cast<const ImageControlGalleryItem*>(gallery->GetItems()->GetItem(i));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->GetImage() && !item->GetImage()->IsNull()) << TextHelper::ToUtf8(item->GetCaption());
        pictures.push_back(item->GetImage());
    }
    EXPECT_EQ(pictures[0]->GetWidth(), pictures[1]->GetWidth());
    EXPECT_EQ(pictures[0]->GetHeight(), pictures[1]->GetHeight());
    int drawn = 0;
    for (const auto& picture : pictures)
        for (int y = 0; y < picture->GetHeight(); ++y)
            for (int x = 0; x < picture->GetWidth(); ++x)
                drawn += (picture->GetPixel(x, y) >> 24) > 0x80 ? 1 : 0;
    EXPECT_GT(drawn, 2 * 40) << "drawn pictures, not empty ones";
}

// The second simulated market made current by the user in the quick-add
// window: the alerts on the quote tables' arguments follow the tables to the
// new source, each stored again under a new id and a new line of the
// defined-alerts grid.
TEST_F(AlertsOffscreenTest, AlertsFollowTheTablesArgumentsToANewCurrentProvider)
{
    LinkSimulatedProvider("SimProviderDemo.so");
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_NE(StartWithTable(run), nullptr);
    AlertModule* alerts = AlertModule::Instance();
    ASSERT_NE(alerts, nullptr);
    std::vector<ProviderBase*> providers;
    ProviderBase* current = AppMediator::Instance()->GetProviders(providers);
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(providers.size(), 2u);
    ProviderBase* other = providers.front() == current ? providers.back() : providers.front();
    std::vector<Asset> assets;
    current->GetAssets(assets);
    ASSERT_FALSE(assets.empty());
    int fieldCount = 0;
    const int* fields = TableFieldType::KnownFields(fieldCount);
    const int* series = std::find_if(fields, fields + fieldCount, [](int field) { return field > 0; });
    ASSERT_NE(series, fields + fieldCount);
    const AlertExprArgDesc price = GetTableConsumer()->DescribeArgument(assets.front(), *series);
    ASSERT_EQ(price.GetBaseArgumentSourceID(), TableConsumer::ArgumentSourceIdOf(current->GetModuleName()));

    AlertDefinitionDlg* definition = OpenNewAlertDefinition(run, *alerts);
    ASSERT_NE(definition, nullptr);
    AlertDefinitionModel& model = definition->GetModel();
    const auto row = model.Side(AlertDefinitionModel::kBuySide).GetRows().front().GetId();
    ASSERT_TRUE(model.DropArgument(AlertDefinitionModel::kBuySide, row, SubExpressionRecord::Left, price));
    ASSERT_TRUE(model.TypeConstant(AlertDefinitionModel::kBuySide, row, L"1000000"));
    definition->RefreshFromModel();
    definition->SendMessage(WM_COMMAND, MakeWParam(12, BN_CLICKED));
    const std::vector<int> before = alerts->GetAlertsList().GetAlertIds();
    ASSERT_EQ(before.size(), 1u);
    const std::wstring name = alerts->GetAlertsList().CloneAlert(before.front())->GetProps().Name;

    // "Dodaj" of the table's "Instrument" tab opens the quick-add window; its
    // provider button's menu lists both providers and the other is clicked;
    // an instrument typed, Enter adds it to the table and makes its provider
    // the current one.
    ui.Host().ProcessEvents(200ms);
    constexpr unsigned kAddInstrument = 32795;
    ASSERT_TRUE(ClickRibbonControl(ui.Host(), *run.frame, kAddInstrument));
    QuickAddInstrumentDlg* quickAdd = QuickAddInstrumentDlg::InstanceIfMade();
    ASSERT_TRUE(quickAdd && quickAdd->IsWindowVisible());
    ASSERT_TRUE(WaitFor([&] { return QuickAddHasFocus(); }));
    MenuItemClicker pick(other->GetName(), *quickAdd);
    ASSERT_TRUE(pick.Start());
    Wnd* providerButton = quickAdd->GetDlgItem(QuickAddInstrumentDlg::kProviderButtonId);
    ASSERT_NE(providerButton, nullptr);
    const CRect face = providerButton->GetClientRect();
    ASSERT_TRUE(QtTestInput::ClickAt(*providerButton, {face.right / 2, face.bottom / 2}));
    EXPECT_TRUE(pick.Clicked());
    EXPECT_TRUE(pick.StayedShown()) << "the quick-add window went away under its own menu";
    ASSERT_EQ(quickAdd->GetProvider(), other);
    ASSERT_TRUE(QtTestInput::TypeTextInFocus(*quickAdd, L"KRW"));
    ASSERT_TRUE(QtTestInput::PressKeyInFocus(*quickAdd, VK_RETURN));
    EXPECT_EQ(AppMediator::Instance()->GetCurrentProvider(), other);
    const unsigned newSource = TableConsumer::ArgumentSourceIdOf(other->GetModuleName());
    ASSERT_TRUE(WaitFor([&] {
        const std::vector<int> ids = alerts->GetAlertsList().GetAlertIds();
        return ids.size() == 1 && ids.front() != before.front();
    })) << "the alert was not stored again";
    const std::shared_ptr<BLAlert> moved = alerts->GetAlertsList().CloneAlert(alerts->GetAlertsList().GetAlertIds().front());
    EXPECT_EQ(moved->GetProps().Name, name);
    EXPECT_EQ(moved->GetAssociatedArg().GetBaseArgumentSourceID(), newSource);
    ASSERT_EQ(alerts->GetAlertsListGrid().GetRowCount(), 1u);
    EXPECT_EQ(alerts->GetAlertsListGrid().GetRow(0)->GetAlertId(), moved->GetId());
    EXPECT_EQ(GetTableConsumer()->DescribeArgument(assets.front(), *series).GetBaseArgumentSourceID(), newSource)
        << "the tables send their values under the new source";
}

TEST_F(AlertsOffscreenTest, CloudDefinitionsReceivedBeforeTheManagerOpensAreListed)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    AlertModule* alerts = AlertModule::Instance();
    ASSERT_NE(alerts, nullptr);
    ASSERT_EQ(alerts->GetVisibleAlertsInfoDlg(), nullptr);
    auto definition = std::make_shared<CloudAlertData>();
    definition->name = L"Z chmury";
    definition->instrument = L"KGH";
    definition->serverId = 41;
    CloudAlertManager& cloud = CloudManager::Instance().GetAlertManager();
    cloud.OnReceivedCloudAlerts({definition});

    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kAlertsManager);
    ASSERT_TRUE(WaitFor([&] { return alerts->GetVisibleAlertsInfoDlg() != nullptr; }));
    auto* manager = dynamic_cast<AlertsInfoDlg*>(alerts->GetVisibleAlertsInfoDlg().get());
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(alerts->GetAlertsListGrid().GetRowCount(), 1u);
    EXPECT_EQ(alerts->GetAlertsListGrid().GetRow(0)->GetCellText(0), L"Z chmury");
    ui.Host().ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*manager, "alerts-manager-cloud.png"));
    cloud.ClearAll();
}

// The "Alerty" tab in the running program: every button shows its picture
// and the notification boxes stand apart.
TEST_F(AlertsOffscreenTest, TheAlertsTabShowsItsPicturesAndItsBoxesApart)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_NE(StartWithOneAlert(run), -1);
    AlertModule* alerts = AlertModule::Instance();

    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kAlertsManager);
    ASSERT_TRUE(WaitFor([&] { return alerts->GetVisibleAlertsInfoDlg() != nullptr; }));
    auto* manager = dynamic_cast<AlertsInfoDlg*>(alerts->GetVisibleAlertsInfoDlg().get());
    ASSERT_NE(manager, nullptr);
    manager->GetDefinedTable().SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(20, 30));
    ui.Host().ProcessEvents(300ms);
    ValmoroRibbonBar& ribbon = *GetGlobalRibbonsFactory()->GetRibbonBar();
    RibbonTab* alertsTab = ribbon.FindTab(RibbonAlertsTabs::kTabId);
    ASSERT_NE(alertsTab, nullptr);
    ribbon.SetCurrentTab(alertsTab);
    ui.Host().ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "alerts-tab-pictures.png"));

    ImageManager& images = ribbon.GetCommandBars()->GetImageManager();
    for (unsigned id : {RibbonAlertsTabs::kActive, RibbonAlertsTabs::kOnlyOnce, RibbonAlertsTabs::kSynchronous,
                        RibbonAlertsTabs::kDeleteAlert, RibbonAlertsTabs::kEditAlert, RibbonAlertsTabs::kDeleteAll,
                        RibbonAlertsTabs::kClearHistory})
        EXPECT_TRUE(images.GetIconImage(id, 16).has_value()) << id;
    for (unsigned id : {RibbonAlertsTabs::kActive, RibbonAlertsTabs::kOnlyOnce, RibbonAlertsTabs::kSynchronous,
                        RibbonAlertsTabs::kDeleteAlert})
        EXPECT_TRUE(images.GetIconImage(id, 32).has_value()) << id;

    // Where a control of the tab stands.
    const auto placed = [&](unsigned id) {
        for (const ControlPlace& place : ribbon.GetControlPlaces())
            if (place.control->GetID() == id)
                return place.rect;
        return CRect{};
    };
    EXPECT_LE(placed(RibbonAlertsTabs::kNotifySound).right, placed(RibbonAlertsTabs::kNotifyWindow).left)
        << "\"Dźwięk\" ends before \"Okno\" begins";
}

// "Aktywny" and "Tylko raz" clicked on the "Alerty" tab: the selected
// alert's flag changes, and the button shows the new state at once.
TEST_F(AlertsOffscreenTest, TheAlertsTabFlagsFollowAClickAtOnce)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    const int id = StartWithOneAlert(run);
    ASSERT_NE(id, -1);
    AlertModule* alerts = AlertModule::Instance();

    // "Menadżer alertów" clicked, then the alert's line.
    ASSERT_TRUE(ClickRibbonControl(ui.Host(), *run.frame, CmdTargetGeneral::kAlertsManager));
    ASSERT_TRUE(WaitFor([&] { return alerts->GetVisibleAlertsInfoDlg() != nullptr; }));
    auto* manager = dynamic_cast<AlertsInfoDlg*>(alerts->GetVisibleAlertsInfoDlg().get());
    ASSERT_NE(manager, nullptr);
    ui.Host().ProcessEvents(200ms);
    TableCtrl& defined = manager->GetDefinedTable();
    const int height = defined.GetItemHeight(0);
    ASSERT_TRUE(QtTestInput::ClickAt(defined, {30, defined.GetHeaderHeight() + height / 2}));
    ASSERT_EQ(manager->GetSelectedAlertRow(), 0);

    const auto alert = [&] { return alerts->GetAlertsList().CloneAlert(id); };
    ValmoroRibbonBar& ribbon = *GetGlobalRibbonsFactory()->GetRibbonBar();
    // A click on the button as the user gives it, with nothing after it but
    // the events it caused; then whether the screen shows the button as its
    // state is.
    const auto click = [&](unsigned button) {
        const std::optional<CRect> place = RibbonControlRect(ui.Host(), *run.frame, button);
        if (!place || !QtTestInput::ClickAt(ribbon, {(place->left + place->right) / 2, place->top + 8}))
            return false;
        ui.Host().ProcessEvents(50ms);
        return true;
    };
    const auto shownChecked = [&](unsigned button) {
        const Control* control = nullptr;
        CRect area;
        for (const ControlPlace& place : ribbon.GetControlPlaces())
            if (place.control && place.control->GetID() == button) {
                control = place.control;
                area = place.rect;
            }
        if (!control)
            return -1;
        ribbon.ClientToScreen(area);
        run.frame->ScreenToClient(area);
        return QtTestInput::CountStalePixels(*run.frame, area) == 0 ? control->GetChecked() : -1;
    };
    ASSERT_TRUE(alert()->IsActive());
    ASSERT_FALSE(alert()->GetProps().OnlyOnce);
    ASSERT_TRUE(RibbonControlRect(ui.Host(), *run.frame, RibbonAlertsTabs::kActive));
    ASSERT_EQ(shownChecked(RibbonAlertsTabs::kActive), 1);
    for (const bool active : {false, true}) {
        ASSERT_TRUE(click(RibbonAlertsTabs::kActive));
        EXPECT_EQ(alert()->IsActive(), active);
        EXPECT_EQ(shownChecked(RibbonAlertsTabs::kActive), active ? 1 : 0);
    }
    ASSERT_TRUE(click(RibbonAlertsTabs::kOnlyOnce));
    EXPECT_TRUE(alert()->GetProps().OnlyOnce);
    EXPECT_EQ(shownChecked(RibbonAlertsTabs::kOnlyOnce), 1);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "alerts-tab-flags-clicked.png"));
}

} // namespace

// An alert defined in one run is saved as the program ends and is there,
// with its name and notifications, at the next start.
TEST_F(AlertsOffscreenTest, DefinedAlertsSurviveARestartOfTheProgram)
{
    std::wstring name;
    {
        OffscreenProgramRun run(ui.Host(), m_options);
        ASSERT_TRUE(run.Start());
        AlertModule* alerts = AlertModule::Instance();
        ASSERT_NE(alerts, nullptr);
        ProviderBase* provider = AppMediator::Instance()->GetCurrentProvider();
        ASSERT_NE(provider, nullptr);
        const std::optional<AlertExprArgDesc> price = PriceOfFirstInstrument(*provider);
        ASSERT_TRUE(price);

        run.frame->SendMessage(WM_ACTIVATEAPP, 1);
        AlertDefinitionDlg* definition = OpenNewAlertDefinition(run, *alerts);
        ASSERT_NE(definition, nullptr);
        AlertDefinitionModel& model = definition->GetModel();
        const auto buyRow = model.Side(AlertDefinitionModel::kBuySide).GetRows().front().GetId();
        ASSERT_TRUE(model.DropArgument(AlertDefinitionModel::kBuySide, buyRow, SubExpressionRecord::Left, *price));
        ASSERT_TRUE(model.TypeConstant(AlertDefinitionModel::kBuySide, buyRow, L"1000000"));
        model.Props().Sound = model.Props().Window = true;
        definition->RefreshFromModel();
        definition->SendMessage(WM_COMMAND, MakeWParam(12, BN_CLICKED));
        const std::vector<int> ids = alerts->GetAlertsList().GetAlertIds();
        ASSERT_EQ(ids.size(), 1u);
        name = alerts->GetAlertsList().CloneAlert(ids.front())->GetProps().Name;
        EXPECT_FALSE(name.empty());

        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Host().Run(), 0);
    }
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    AlertModule* alerts = AlertModule::Instance();
    ASSERT_NE(alerts, nullptr);
    const std::vector<int> ids = alerts->GetAlertsList().GetAlertIds();
    ASSERT_EQ(ids.size(), 1u);
    const std::shared_ptr<BLAlert> alert = alerts->GetAlertsList().CloneAlert(ids.front());
    EXPECT_EQ(alert->GetProps().Name, name);
    EXPECT_TRUE(alert->GetProps().Sound);
    EXPECT_TRUE(alert->GetProps().Window);
    EXPECT_FALSE(alert->GetProps().Mail);
}

namespace {

std::vector<std::wstring> AlertNames()
{
    std::vector<std::wstring> names;
    if (AlertModule* alerts = AlertModule::Instance())
        for (int id : alerts->GetAlertsList().GetAlertIds())
            names.push_back(alerts->GetAlertsList().CloneAlert(id)->GetProps().Name);
    return names;
}

// The texts of the program's message popups on screen.
std::wstring ToldInPopups()
{
    std::wstring told;
    for (const Wnd* notice : ShownNotices())
        for (const auto& item : static_cast<const PopupControlEx*>(notice)->GetItems())
            if (item->GetRichText())
                told += item->GetRichText()->GetPlainText() + L"\n";
    return told;
}

} // namespace

// A bad byte that spoils a part of an alert's condition other than its
// threshold: the name of the comparison's operator (">=" would read as the
// default ">") or the alert's instrument (never found again, so the alert
// could never fire). Each such alert comes back switched off, its readable
// parts kept for mending, and the start's popup names it and what did not
// read; it is saved so, and the next start arms nothing either.
TEST_F(AlertsOffscreenTest, AnAlertWhoseOperatorOrInstrumentDoesNotReadIsSwitchedOffAndNamed)
{
    std::vector<std::wstring> names;
    std::wstring instrument;
    {
        OffscreenProgramRun run(ui.Host(), m_options);
        AlertDefinitionDlg* definition = StartWithNewDefinition(run);
        ASSERT_NE(definition, nullptr);
        const std::optional<AlertExprArgDesc> price =
            PriceOfFirstInstrument(*AppMediator::Instance()->GetCurrentProvider());
        ASSERT_TRUE(price);
        instrument = price->GetAsset().GetShortName();
        ASSERT_GE(instrument.size(), 3u);
        for (const wchar_t* threshold : {L"1000000", L"2000000"}) {
            if (threshold[0] == L'2')
                definition = OpenNewAlertDefinition(run, *AlertModule::Instance());
            ASSERT_NE(definition, nullptr);
            AlertDefinitionModel& model = definition->GetModel();
            const auto row = model.Side(AlertDefinitionModel::kBuySide).GetRows().front().GetId();
            ASSERT_TRUE(model.DropArgument(AlertDefinitionModel::kBuySide, row, SubExpressionRecord::Left, *price));
            ASSERT_TRUE(model.TypeConstant(AlertDefinitionModel::kBuySide, row, threshold));
            model.SetOperator(AlertDefinitionModel::kBuySide, row, SimpleExpr::GreaterEqual);
            definition->RefreshFromModel();
            definition->SendMessage(WM_COMMAND, MakeWParam(12, BN_CLICKED));
        }
        names = AlertNames();
        ASSERT_EQ(names.size(), 2u);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Host().Run(), 0);
    }
    const std::wstring session = OPath::Combine(OPath::GetProductAppDataFolder(), L"LastSession.v4s");
    std::string bytes;
    ASSERT_TRUE(OFiles::ReadFile(session, bytes));
    // The first alert's operator loses its name; the second alert's
    // instrument a letter.
    const std::size_t compare = bytes.find("name=\"CompareOperator\"", bytes.find("name=\"AllAlerts\""));
    ASSERT_NE(compare, std::string::npos);
    bytes.replace(compare, 4, "n\xE1me");
    const std::string instrumentValue = "value=\"" + TextHelper::ToUtf8(instrument) + "\"";
    const std::size_t second = bytes.find(
        instrumentValue, bytes.find("name=\"Instrument\"", bytes.find("value=\"" + TextHelper::ToUtf8(names[0]) + "\"")));
    ASSERT_NE(second, std::string::npos);
    bytes[second + 8] = '\xE1';
    const std::wstring spoilt = instrument.substr(0, 1) + L"\xFFFD" + instrument.substr(2);
    ASSERT_TRUE(OFiles::WriteFileAtomic(session, bytes));

    const auto expectSwitchedOffAndKept = [&] {
        AlertsListManager& list = AlertModule::Instance()->GetAlertsList();
        const std::vector<int> ids = list.GetAlertIds();
        ASSERT_EQ(ids.size(), 2u);
        for (int id : ids) {
            const std::shared_ptr<BLAlert> alert = list.CloneAlert(id);
            EXPECT_FALSE(alert->IsActive()) << TextHelper::ToUtf8(alert->GetProps().Name);
            ASSERT_EQ(alert->GetBuySide().GetExpressionsCount(), 1u);
            const SimpleExpr& expression = alert->GetBuySide().GetExpression(0);
            EXPECT_EQ(expression.GetConstant(SimpleExpr::Right).GetValue(), id == ids[0] ? 1000000 : 2000000);
        }
        EXPECT_EQ(list.CloneAlert(ids[1])->GetBuySide().GetExpression(0).GetArgument(SimpleExpr::Left).GetAsset().GetShortName(),
                  spoilt);
    };
    {
        OffscreenProgramRun run(ui.Host(), m_options);
        ASSERT_TRUE(run.Start());
        EXPECT_EQ(AlertNames(), names);
        const std::wstring told = L"Nie udało się odczytać warunku alertów: „" + names[0] +
                                  L"” (alert kupna, warunek 1: operator porównania), „" + names[1] +
                                  L"” (alert kupna, warunek 1: instrument „" + spoilt + L"”). Wyłączono je (Aktywny)";
        ASSERT_TRUE(WaitFor([&] { return ToldInPopups().find(told) != std::wstring::npos; }))
            << TextHelper::ToUtf8(ToldInPopups());
        // The file's own account names the node that lost its name.
        EXPECT_NE(ToldInPopups().find(L"(węzeł bez nazwy): nieznany atrybut „n\xFFFDme=\"CompareOperator\"”"),
                  std::wstring::npos)
            << TextHelper::ToUtf8(ToldInPopups());
        EXPECT_TRUE(QtUIHost::SaveScreenshotPng(*run.frame, ShownNotices(),
                                                OPath::FromFsPath(OffscreenUI::OutputFolder() /
                                                                  "alerts-condition-spoilt.png")));
        expectSwitchedOffAndKept();
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Host().Run(), 0);
    }
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    expectSwitchedOffAndKept();
    ui.Host().ProcessEvents(300ms);
    EXPECT_EQ(ToldInPopups().find(L"Nie udało się odczytać"), std::wstring::npos) << "saved readable and switched off";
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Host().Run(), 0);
}

// A spoilt last session file gives back the alerts that still read: a bad
// byte in a screen's name costs only that name, a cut the alerts after it,
// and the user is told which alerts came back and which were lost. The next
// save keeps those that came back.
TEST_F(AlertsOffscreenTest, AlertsOfASpoiltLastSessionComeBackAsFarAsTheyRead)
{
    std::vector<std::wstring> names;
    {
        OffscreenProgramRun run(ui.Host(), m_options);
        AlertDefinitionDlg* definition = StartWithNewDefinition(run);
        ASSERT_NE(definition, nullptr);
        ASSERT_TRUE(StoreDefinition(*definition));
        definition = OpenNewAlertDefinition(run, *AlertModule::Instance());
        ASSERT_NE(definition, nullptr);
        ASSERT_TRUE(StoreDefinition(*definition));
        names = AlertNames();
        ASSERT_EQ(names.size(), 2u);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Host().Run(), 0);
    }
    const std::wstring session = OPath::Combine(OPath::GetProductAppDataFolder(), L"LastSession.v4s");
    std::string saved;
    ASSERT_TRUE(OFiles::ReadFile(session, saved));
    const std::string secondName = "value=\"" + TextHelper::ToUtf8(names[1]) + "\" />";
    const std::size_t second = saved.find(secondName, saved.find("name=\"AllAlerts\""));
    ASSERT_NE(second, std::string::npos) << saved;
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::wstring> alerts;
        std::wstring told;
    } cases[] = {
        {"a bad byte in a screen name",
         [&] {
             std::string bytes = saved;
             const std::size_t screen = bytes.find("value=\"Ekran 1\"");
             return screen == std::string::npos ? std::string() : bytes.replace(screen, 15, "value=\"Ekran \xC3\x28 1\"");
         }(),
         names, L"Wczytane alerty: „" + names[0] + L"”, „" + names[1] + L"”."},
        {"cut in the second alert", saved.substr(0, second + secondName.size()), {names[0]},
         L"Alerty zapisane w pliku za miejscem, w którym się urywa (od alertu „" + names[1] +
             L"”, zapisanego tylko w części), nie zostały wczytane. Wczytane alerty: „" + names[0] + L"”."},
        {"empty", std::string(), {},
         L"ustawienia modułów (alerty, arkusz zleceń) zapisane w pliku sesji nie zostały wczytane."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        ASSERT_TRUE(OFiles::WriteFileAtomic(session, each.bytes));
        {
            OffscreenProgramRun run(ui.Host(), m_options);
            ASSERT_TRUE(run.Start());
            EXPECT_EQ(AlertNames(), each.alerts);
            ASSERT_TRUE(WaitFor([&] { return ToldInPopups().find(each.told) != std::wstring::npos; }))
                << ToldInPopups();
            const std::string picture = std::string("spoilt-session-") + std::to_string(&each - cases) + ".png";
            EXPECT_TRUE(QtUIHost::SaveScreenshotPng(*run.frame, ShownNotices(),
                                                    OPath::FromFsPath(OffscreenUI::OutputFolder() / picture)));
            run.frame->SendMessage(WM_CLOSE);
            EXPECT_EQ(ui.Host().Run(), 0);
        }
        OffscreenProgramRun run(ui.Host(), m_options);
        ASSERT_TRUE(run.Start());
        EXPECT_EQ(AlertNames(), each.alerts) << "after the save";
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Host().Run(), 0);
    }
}
