/*
 * Ties argument values, alert rules, grids and notifications together. Producers hand values to
 * the worker thread, which stores them in the registry and runs the linked alerts; an alert that
 * fires comes back through GenerateAlert, which records it and notifies. Commands from the windows
 * start from the selected grid row and branch on its kind, local alerts going to the alert list
 * and cloud ones to the cloud link. The list and its grid are separate, so commands that add or
 * remove alerts update both. Changes made off the UI thread reach the views through a message
 * posted to the main frame.
 */
#include "alerts/AlertModule.h"

#include "alerts/AlertLog.h"
#include "alerts/AlertTexts.h"
#include "alerts/AlertsGeneralSettingsGroup.h"
#include "alerts/AlertsModuleWorkerThread.h"
#include "alerts/BLAlert.h"
#include "alerts/CloudAlertNotificationPopup.h"
#include "alerts/GeneratedAlertsSoundThread.h"
#include "alerts/IAlertCloudLink.h"
#include "alerts/IAlertDefinitionWindow.h"
#include "alerts/IAlertMailSender.h"
#include "alerts/IAlertModuleHost.h"
#include "alerts/IAlertSoundPlayer.h"
#include "alerts/IAlertsManagerWindow.h"
#include "alerts/MailSenderThread.h"
#include "platform/controls/ITableHandler.h"
#include "platform/core/AlertExprArgList.h"
#include "platform/core/GeneratedAlertInfo.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/threading/SafeAutoLock.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "platform/util/UniqueMessage.h"

#include <atomic>

namespace {

// The two differ when the worker cannot start: instance goes back to null so that callers find no
// module, while liveModule keeps the address until the destructor.
std::atomic<AlertModule*> instance{nullptr};
std::atomic<AlertModule*> liveModule{nullptr};

constexpr wchar_t kStateFileName[] = L"logAlertsState.txt";
constexpr wchar_t kStateFolderName[] = L"AlertsModule";

} // namespace

AlertModule* AlertModule::Instance()
{
    return instance.load();
}

AlertModule* AlertModule::Live(AlertModule* module)
{
    // Only addresses are compared and the argument is not dereferenced, so a pointer kept after
    // the module's end may be passed here.
    return module != nullptr && module == liveModule.load() ? module : nullptr;
}

AlertModule::AlertModule(AlertModuleSeams seams)
    : AlertModuleBase(std::move(seams.windows)),
      m_alertsList(this),
      m_routes(m_arguments, m_alertsList),
      m_soundPlayer(std::move(seams.soundPlayer)),
      m_host(seams.host),
      m_cloud(std::move(seams.cloud))
{
    m_listGrid.SetModule(this);
    m_history.SetModule(this);
    liveModule.store(this);
    instance.store(this);
    m_workerThread = std::make_shared<AlertsModuleWorkerThread>(this);
    const bool workerStarted = m_workerThread->CreateInternal(0, 0);
    // The callback reads the settings when a sound is wanted, not now, so a sound file changed
    // later is used without making the player again. Until the settings group exists it gets
    // default values.
    if (!m_soundPlayer)
        m_soundPlayer = std::make_shared<GeneratedAlertsSoundThread>([this](int side) {
            const AlertSettingsValues values = GetSettingsValues();
            return side == AlertCommon::edatBuy ? values.buySound : values.sellSound;
        });
    // From here the object exists without mail sender and settings group, even if a sender was
    // given. That is why their users test for null and GetSettingsValues falls back to defaults.
    // The worker object itself stays, so the forwarding methods can still call it.
    if (!workerStarted) {
        instance.store(nullptr);
        PluginBase::LogError(kAlertsLogSource, L"AlertModule::AlertModule", __LINE__,
                             L"Moduł alertów: nie udało sie zainicjalizować wątku roboczego");
        return;
    }
    m_mailSender = seams.mailSender ? std::move(seams.mailSender) : std::make_shared<MailSenderThread>();
    m_settingsGroup = std::make_shared<AlertsGeneralSettingsGroup>(this);
    ApplyMailSettings();
}

AlertModule::~AlertModule()
{
    Shutdown();
    AlertModule* self = this;
    // Cleared only if it still points to this module. A failed exchange writes the value it found
    // into self, hence the assignment before the second one.
    instance.compare_exchange_strong(self, nullptr);
    self = this;
    liveModule.compare_exchange_strong(self, nullptr);
}

bool AlertModule::OnUpdateArgRequestId(unsigned oldId, unsigned newId)
{
    return m_workerThread->OnUpdateArgRequestId(oldId, newId);
}

bool AlertModule::OnUpdateArgValue(const AlertExprArgDesc& description, const AlertExprArgValue& value)
{
    // Only hands the value over: the worker applies it later on its own thread, so a true result
    // does not mean that alerts have been evaluated.
    return m_workerThread->OnUpdateArgValue(description, value);
}

bool AlertModule::OnUpdateArgListValues(std::shared_ptr<AlertExprArgList> values)
{
    return m_workerThread->OnUpdateArgListValues(std::move(values));
}

bool AlertModule::OnArgDestroyed(const AlertExprArgDesc& description)
{
    return m_workerThread->OnArgDestroyed(description);
}

void AlertModule::GatherAssociatedAlertsInfo(const AlertExprArgDesc& description, std::set<BasicAlertInfo>& alerts)
{
    m_alertsList.GatherAssociatedAlertsInfo(description, alerts);
}

void AlertModule::SerialiseAlerts(Settings& node)
{
    m_alertsList.Serialise(node);
}

void AlertModule::UnserialiseAlerts(const Settings& node)
{
    // The present alerts and rows go before the read, so loading replaces and does not merge. When
    // the read reports failure no rows are added.
    RemoveAllAlerts();
    if (!m_alertsList.Unserialise(node))
        return;
    for (const int id : m_alertsList.GetAlertIds())
        m_listGrid.AddRow(id);
}

// The list's lock first, as the evaluation takes it anyway: it guards the
// routes, and the registry's lock comes after it.
void AlertModule::ApplyArgValue(const AlertExprArgValue& value, const AlertExprArgDesc& description)
{
    SAFE_AUTO_LOCK(m_alertsList.GetLock(), L"AlertModule::ApplyArgValue");
    ApplyHeldArgValue(value, description);
}

// Every value is stored; the list is evaluated only when all were accepted.
void AlertModule::ApplyArgListValues(const std::shared_ptr<AlertExprArgList>& values)
{
    if (!values || values->ArgumentsCount() == 0)
        return;
    bool allAccepted = true;
    for (std::size_t i = 0; i < values->ArgumentsCount(); ++i) {
        const AlertExprArgValue& value = values->ArgValue(i);
        // The update stands left of && so that it runs even after a refusal. With three values of
        // which the second is refused, the third is still stored, but no alert is evaluated.
        allAccepted = m_arguments.UpdateArgument(values->ArgDescription(i), value.GetPrecision(), value.GetValue()) &&
                      allAccepted;
    }
    if (!allAccepted)
        return;
    // The first value's time stands for the whole list. It is set before the evaluation because
    // GenerateAlert stamps firings with it.
    m_lastUpdateTime = values->ArgValue(0).GetTime();
    m_alertsList.ExecuteLinkedAlerts(m_lastUpdateTime, *values);
}

void AlertModule::ApplyArgDestroyed(const AlertExprArgDesc& description)
{
    m_alertsList.DeactivateArgUsage(description);
    if (const auto definition = DefinitionWindow())
        definition->PostDeactivateArgUsageMsg(description);
    // The rows are refreshed only while a manager window exists, and the view itself is brought up
    // to date by the UI thread after the posted message.
    if (ManagerWindow()) {
        m_listGrid.RefreshAllRows();
        m_listGrid.MarkChanged();
        AskForGridSync();
    }
}

void AlertModule::GenerateAlert(BLAlert& alert, AlertCommon::EDirectAlertType side)
{
    const AlertExprArgDesc& associated = alert.GetAssociatedArg();
    // Value and precision are those of the associated argument as the registry holds them now,
    // even when a value of another argument made the alert fire.
    const double value = m_arguments.ArgumentValue(associated);
    const int precision = m_arguments.ArgumentPrecision(associated);
    // Describe builds a text, so it is skipped in editions that would drop the line.
    if (AlertLog::IsEnabled())
        AlertLog::AddLog(AlertLog::Generated, alert.Describe(true, side, m_lastUpdateTime));
    GeneratedAlertInfo info(alert.GetProps().Name, side, alert.GetId(), m_lastUpdateTime);
    // The alert list holds the firing alert under its id (its lock is held).
    if (m_history.AddRow(alert.GetId(), alert.HistoryName(), alert.HistoryArgumentName(), precision,
                         m_lastUpdateTime, side, value))
        AskForGridSync();
    // The snapshots go in before the host is told, since the display plug-ins receive this same
    // info object.
    alert.InsertSnapshots(info);
    if (m_host)
        m_host->NotifyAlertGenerated(info);
    // Window, mail and sound are independent choices: one alert may use several, or none and still
    // leave its history row.
    const AlertProps& props = alert.GetProps();
    if (props.Window)
        m_notification.Show(m_host, {props.Name, associated.GetArgumentName(), FormatAlertValue(precision, value),
                                     side, LatestAlertNotification::Local});
    if (props.Mail && m_mailSender)
        m_mailSender->Send(GetSettingsValues().destinationAddress,
                           FormatAlertMailSubject(side, alert, precision, value),
                           FormatAlertMailBody(m_lastUpdateTime, side, alert, precision, value));
    if (props.Sound && m_soundPlayer)
        m_soundPlayer->Play(side);
}

bool AlertModule::NotifyCloudAlertEvent(int serverId, int eventSide, double price)
{
    const auto cloudAlert = m_cloud ? m_cloud->FindAlert(serverId) : std::nullopt;
    if (!cloudAlert)
        return false;
    // Side 0 from the service becomes buy and every other number sell.
    const int side = eventSide == 0 ? AlertCommon::edatBuy : AlertCommon::edatSell;
    if (cloudAlert->notificationBits & IAlertCloudLink::kNotifyWindow)
        // The symbol, as a local alert's popup names it: the long name is
        // cut to its first word in the popup's large type.
        m_notification.Show(m_host, {cloudAlert->name,
                                     cloudAlert->symbol.empty() ? cloudAlert->instrument : cloudAlert->symbol,
                                     FormatAlertValue(cloudAlert->precision, price), side,
                                     LatestAlertNotification::Cloud});
    if ((cloudAlert->notificationBits & IAlertCloudLink::kNotifySound) && m_soundPlayer)
        m_soundPlayer->Play(side);
    // True means that the cloud alert is known, even if its bits ask for neither window nor sound.
    return true;
}

void AlertModule::ClearAllState()
{
    ClearHistory();
    RemoveAllAlerts();
    {
        // The block ends the list's lock before the registry is cleared. The routes go first
        // because they hold on to registry entries.
        SAFE_AUTO_LOCK(m_alertsList.GetLock(), L"AlertModule::ClearAllState");
        m_routes.Clear();
    }
    m_arguments.Clear();
    m_workerThread->Clear();
}

void AlertModule::Shutdown()
{
    // Makes a second call harmless: the destructor calls this again after an explicit shutdown.
    if (m_shutDown)
        return;
    m_shutDown = true;
    // The worker first: an alert it fires meanwhile would start the mail
    // thread again after its stop.
    m_workerThread->Stop();
    if (m_mailSender)
        m_mailSender->Stop();
    if (m_soundPlayer)
        m_soundPlayer->Stop();
    m_alertsList.Clear();
    CloudAlertNotificationPopup::CloseAllPopups();
    // The windows go before the grids drop their view references, and both come after the threads
    // have been stopped.
    DestroyWindows();
    m_listGrid.ResetGridViewRef();
    m_history.ResetGridViewRef();
}

void AlertModule::ApplyMailSettings()
{
    if (!m_mailSender)
        return;
    const AlertSettingsValues values = GetSettingsValues();
    // The encryption setting becomes two flags: SSL/TLS sets the first, STARTTLS the second, and
    // any other value leaves both false.
    m_mailSender->SetupSender(values.host, values.user, values.password, values.port,
                              values.encryption == AlertSettingsValues::EncryptionSslTls,
                              values.encryption == AlertSettingsValues::EncryptionStartTls);
}

AlertSettingsValues AlertModule::GetSettingsValues() const
{
    return m_settingsGroup ? m_settingsGroup->GetValues() : AlertSettingsValues{};
}

void AlertModule::SyncGridViews()
{
    m_history.SyncView();
    // The history syncs its view at each call; the defined-alerts grid is redrawn only if
    // something marked it changed.
    if (m_listGrid.TakeChanged())
        MarkDefinedGridForRedraw();
}

bool AlertModule::PostToMainFrame(unsigned message) const
{
    return m_host && m_host->PostToMainFrame(message);
}

void AlertModule::AskForGridSync() const
{
    static const UniqueMessage message(kSyncGridsMessageName);
    PostToMainFrame(message);
}

void AlertModule::OnChangeRequestStored()
{
    m_workerThread->OnChangeRequestStored();
}

bool AlertModule::CloudAlertNameExists(const std::wstring& name) const
{
    return m_cloud && m_cloud->FindAlert(name).has_value();
}

bool AlertModule::IsDefinedAlertsTabActive() const
{
    const auto manager = ManagerWindow();
    return manager && manager->IsDefinedAlertsTabActive();
}

int AlertModule::SelectedRowIndex() const
{
    const auto manager = ManagerWindow();
    // Without a manager window the index is -1, which SelectedRow passes on to GetRow; its callers
    // then test the row for null.
    return manager ? manager->GetSelectedAlertRow() : -1;
}

std::shared_ptr<IAlertListRow> AlertModule::SelectedRow() const
{
    return m_listGrid.GetRow(SelectedRowIndex());
}

std::shared_ptr<IAlertListRow> AlertModule::SelectedLocalRow() const
{
    auto row = SelectedRow();
    return row && row->GetKind() == IAlertListRow::kLocal ? row : nullptr;
}

void AlertModule::MarkDefinedGridForRedraw()
{
    if (ITableHandler* handler = m_listGrid.GetViewHandler())
        handler->SetNeedsRedraw();
}

void AlertModule::NewAlert()
{
    EnsureAlertDefinitionDlg();
    const auto definition = DefinitionWindow();
    // A definition window already on screen is left alone, so the alert being defined there is not
    // replaced.
    if (!definition || definition->IsShown())
        return;
    // The alert is not in the list yet: its id and grid row come with StoreAlert, and dropping it
    // before then leaves nothing to undo.
    auto alert = std::make_shared<BLAlert>();
    alert->IsNew = true;
    alert->GetProps().Name = m_alertsList.GenerateNewAlertName();
    definition->SetAlert(alert);
    definition->Show();
}

bool AlertModule::CanEditSelectedAlert() const
{
    const auto row = SelectedRow();
    if (!row)
        return false;
    if (row->GetKind() == IAlertListRow::kCloud) {
        const auto cloudAlert = m_cloud ? m_cloud->FindAlert(row->GetAlertId()) : std::nullopt;
        // A cloud alert can be edited only when its instrument was found and status2 is neither 1
        // nor 2.
        return cloudAlert && cloudAlert->instrumentFound && cloudAlert->status2 != 1 && cloudAlert->status2 != 2;
    }
    const auto copy = m_alertsList.CloneAlert(row->GetAlertId());
    return copy && copy->HasValidArgumentNames();
}

void AlertModule::EditSelectedAlert()
{
    if (!CanEditSelectedAlert())
        return;
    EnsureAlertDefinitionDlg();
    const auto row = SelectedRow();
    if (row->GetKind() == IAlertListRow::kCloud) {
        if (m_cloud)
            m_cloud->EditAlert(row->GetAlertId());
        return;
    }
    const auto definition = DefinitionWindow();
    if (!definition || definition->IsShown())
        return;
    // The window works on a copy, so the listed alert goes on being evaluated unchanged until
    // StoreAlert puts the edited one in.
    auto copy = m_alertsList.CloneAlert(row->GetAlertId());
    if (!copy)
        return;
    copy->IsNew = false;
    definition->SetAlert(copy);
    definition->Show();
}

void AlertModule::StoreAlert(const std::shared_ptr<BLAlert>& alert)
{
    if (!alert)
        return;
    // Read before the insertion: -1 marks an alert the list has not taken yet, and the new row
    // needs the id it has afterwards.
    const bool isNew = alert->GetId() == -1;
    alert->SetExecuteAllowed(true);
    m_alertsList.InsertAlert(alert);
    if (isNew)
        m_listGrid.AddRow(alert->GetId());
    else
        m_listGrid.RefreshAllRows();
    MarkDefinedGridForRedraw();
}

void AlertModule::DeleteSelectedAlert()
{
    const auto row = SelectedRow();
    if (!row)
        return;
    if (row->GetKind() == IAlertListRow::kCloud) {
        if (!IsDefinedAlertsTabActive() || !m_cloud)
            return;
        // The cloud alert is looked up by the name in the row's first column, but deleted by its
        // server id.
        const auto cloudAlert = m_cloud->FindAlert(row->GetCellText(0));
        if (!cloudAlert)
            return;
        m_cloud->DeleteAlert(cloudAlert->serverId);
        RefreshCloudAlerts();
        return;
    }
    RemoveAlert(row->GetAlertId());
}

void AlertModule::RemoveAlert(int id)
{
    // The grid decides: an id without a row ends here, with history and list untouched.
    const int index = m_listGrid.GetRowIdxForAlert(id);
    if (index == -1)
        return;
    m_history.RemoveAlertRows(id, false);
    m_listGrid.RemoveRow(index);
    MarkDefinedGridForRedraw();
    m_alertsList.RemoveAlert(id);
}

void AlertModule::RemoveAlertByName(const std::wstring& name)
{
    // Looks among local rows only, so a cloud alert of the same name stays.
    const auto row = m_listGrid.GetRow(m_listGrid.GetRowIdxForAlert(IAlertListRow::kLocal, name));
    if (row)
        RemoveAlert(row->GetAlertId());
}

void AlertModule::RemoveAllAlerts()
{
    m_listGrid.RemoveAllRows();
    m_history.RemoveAllRows();
    AlertLog::AddLog(AlertLog::Removed, L" Usunięcie wszystkich alertów.");
    m_alertsList.Clear();
}

void AlertModule::ClearHistory()
{
    m_history.RemoveAllRows();
    // The received cloud events are cleared too, apart from the local history rows.
    if (m_cloud)
        m_cloud->ClearReceivedEvents();
}

bool AlertModule::GetSelectedAlertBoolParam(int number) const
{
    const auto row = SelectedLocalRow();
    return row && m_alertsList.GetAlertBoolParam(number, row->GetAlertId());
}

void AlertModule::ToggleSelectedAlertBoolParam(int number)
{
    const auto row = SelectedLocalRow();
    if (!row)
        return;
    m_alertsList.ToggleAlertBoolParam(number, row->GetAlertId());
    row->Refresh();
    MarkDefinedGridForRedraw();
}

std::wstring AlertModule::GetSelectedLocalAlertName() const
{
    const auto row = SelectedLocalRow();
    return row ? m_alertsList.GetAlertStringParam(row->GetAlertId(), AlertsListManager::ParamName) : std::wstring();
}

bool AlertModule::RenameSelectedAlert(const std::wstring& name)
{
    const auto row = SelectedLocalRow();
    // Every check comes before the change, so a refused name leaves alert and row as they were.
    // Cloud rows are refused as well.
    if (!row || name.empty() || !m_alertsList.AlertNameAvailable(name))
        return false;
    m_alertsList.SetAlertStringParam(row->GetAlertId(), name);
    row->Refresh();
    MarkDefinedGridForRedraw();
    return true;
}

std::wstring AlertModule::GetSelectedRowAlertName() const
{
    const auto row = SelectedRow();
    return row ? row->GetCellText(0) : std::wstring();
}

int AlertModule::GetSelectedRowKind() const
{
    const auto row = SelectedRow();
    return row ? row->GetKind() : 0;
}

void AlertModule::SelectDefinedAlertRow(const std::wstring& name, int kind)
{
    if (const auto manager = ManagerWindow())
        manager->SelectDefinedAlertRow(name, kind);
}

int AlertModule::GetSelectedRowAlertId() const
{
    const auto row = SelectedRow();
    return row ? row->GetAlertId() : -1;
}

std::wstring AlertModule::GetAlertStringParam(int number, int id) const
{
    return m_alertsList.GetAlertStringParam(id, number);
}

bool AlertModule::AlertNameAvailable(const std::wstring& name) const
{
    return m_alertsList.AlertNameAvailable(name);
}

std::wstring AlertModule::GenerateNewAlertName() const
{
    return m_alertsList.GenerateNewAlertName();
}

bool AlertModule::ShowAlertsManager(bool show)
{
    auto manager = ManagerWindow();
    if (!manager) {
        // Hiding a window that does not exist must not create it.
        if (!show)
            return false;
        manager = EnsureManagerWindow(ActivePanelView());
        if (!manager)
            return false;
    }
    if (manager->IsVisible() != show)
        manager->Show(show);
    // Returns the state reached, not the one asked for.
    return manager->IsVisible();
}

void AlertModule::BringAlertWindowsToTop()
{
    // The manager is raised first so that the definition window, raised after it, ends up on top.
    if (const auto manager = ManagerWindow(); manager && manager->IsVisible())
        manager->GetWnd()->BringWindowToTop();
    if (const auto definition = GetActiveDefinitionDlg(); definition && definition->HasWindow() && definition->IsShown())
        definition->BringToTop();
}

void AlertModule::RefreshCloudAlerts()
{
    // Without a cloud link the grid keeps the rows it has.
    if (m_cloud)
        m_listGrid.RefreshCloudAlerts(m_cloud->MakeAlertRows());
}

void AlertModule::ReleaseAlertsInfoDlg()
{
    SetManagerWindow(nullptr);
    m_listGrid.ResetGridViewRef();
    m_history.ResetGridViewRef();
}

void AlertModule::LogAlertsState()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (!mediator)
        return;
    const std::wstring folder = mediator->GetUserAppDataPath(kStateFolderName);
    if (folder.empty())
        return;
    std::wstring text = L"AlertsListManager\n";
    m_alertsList.LogAlertsState(text);
    // The whole text is built in memory first, so the file is written in one step.
    OFiles::WriteFileAtomic(OPath::Combine(folder, kStateFileName), TextHelper::ToUtf8(text));
}
