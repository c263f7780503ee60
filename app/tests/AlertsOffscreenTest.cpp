// The alert windows in the running program: the manager from the general
// tab, an alert defined in the definition window, fired by the simulated
// market with a popup sliding up, a history row and a mail at the test's
// SMTP server, the manager's window file written and opened again.
#include "alerts/AlertDefinitionDlg.h"
#include "alerts/AlertModule.h"
#include "alerts/AlertOperatorComboBox.h"
#include "alerts/AlertSubexpressionsReportControl.h"
#include "alerts/AlertsGeneralSettingsGroup.h"
#include "alerts/AlertsInfoDlg.h"
#include "alerts/BLAlert.h"
#include "alerts/CloudAlertNotificationPopup.h"
#include "app/AppMediator.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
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
#include "platform/net/MailSender.h"
#include "platform/net/testing/SmtpSink.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ImageManager.h"
#include "platform/kit/RibbonTab.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "ribbon/RibbonAlertsTabs.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// What a quote table does for an alert on a price: every trade of the
// instrument goes to the alerts module as the argument's value.
class TradesToAlerts : public IQuotesReceiver {
public:
    explicit TradesToAlerts(AlertExprArgDesc argument) : m_argument(std::move(argument)) {}
    void OnCurrentState(const Asset&, const CurrentState&) override {}
    void OnTrade(const Asset&, const TradeRecord& trade) override
    {
        if (AlertModule* alerts = AlertModule::Instance())
            alerts->OnUpdateArgValue(m_argument, AlertExprArgValue(trade.time, trade.price, 2));
    }

private:
    AlertExprArgDesc m_argument;
};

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
    AlertDefinitionDlg* definition = StartWithNewDefinition(run);
    ASSERT_NE(definition, nullptr);
    AlertModule* alerts = AlertModule::Instance();
    const std::optional<AlertExprArgDesc> price = PriceOfFirstInstrument(*AppMediator::Instance()->GetCurrentProvider());
    ASSERT_TRUE(price);
    AlertDefinitionModel& model = definition->GetModel();
    const auto row = model.Side(AlertDefinitionModel::kBuySide).GetRows().front().GetId();
    ASSERT_TRUE(model.DropArgument(AlertDefinitionModel::kBuySide, row, SubExpressionRecord::Left, *price));
    ASSERT_TRUE(model.TypeConstant(AlertDefinitionModel::kBuySide, row, L"1000000"));
    definition->SendMessage(WM_COMMAND, MakeWParam(12, BN_CLICKED));
    const std::vector<int> ids = alerts->GetAlertsList().GetAlertIds();
    ASSERT_EQ(ids.size(), 1u);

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
