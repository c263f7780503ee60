#pragma once
#include "alerts/AlertModuleBase.h"
#include "alerts/AlertSettingsValues.h"
#include "alerts/AlertsListManager.h"
#include "alerts/ArgumentRoutes.h"
#include "alerts/ArgumentsListManager.h"
#include "alerts/LatestAlertNotification.h"
#include "platform/core/AlertExprArgValue.h"
#include "platform/core/IAlertModule.h"
#include "platform/core/NDateTime.h"

#include <memory>
#include <string>

class AlertsGeneralSettingsGroup;
class AlertsModuleWorkerThread;
class BLAlert;
class IAlertCloudLink;
class IAlertListRow;
class IAlertMailSender;
class IAlertModuleHost;
class IAlertSoundPlayer;
class IAlertWindowFactory;

// What the alerts module is given of its surroundings. Every part may be left
// out: without a host fired alerts reach no display plug-in and no message
// reaches the main frame, without windows the window commands do nothing,
// without the cloud link there are no cloud alerts, and without a mail sender
// or sound player the module makes its own mail and sound threads.
struct AlertModuleSeams {
    IAlertModuleHost* host = nullptr;
    std::shared_ptr<IAlertWindowFactory> windows;
    std::shared_ptr<IAlertCloudLink> cloud;
    std::shared_ptr<IAlertMailSender> mailSender;
    std::shared_ptr<IAlertSoundPlayer> soundPlayer;
};

// The local alerts module, one per process: the receiver of alert arguments
// (IAlertModule), the owner of the alert list, the argument registry, the
// worker thread, the notifications and the general settings, and the place
// where alerts fire.
class AlertModule : public AlertModuleBase, public IAlertModule {
public:
    // Asks the main frame's UI thread to bring the alert grids' views up to
    // date (SyncGridViews): the worker thread never touches a window.
    static constexpr wchar_t kSyncGridsMessageName[] = L"AlertModule_SyncAlertGrids_message";

    explicit AlertModule(AlertModuleSeams seams = {});
    ~AlertModule() override;
    AlertModule(const AlertModule&) = delete;
    AlertModule& operator=(const AlertModule&) = delete;

    // The module of the process; null before it is made, after it goes, and
    // when its worker thread could not start.
    static AlertModule* Instance();
    // `module` while it exists, else null: alerts and expressions (copies
    // held by windows among them) may outlive the module.
    static AlertModule* Live(AlertModule* module);

    // IAlertModule.
    bool OnUpdateArgRequestId(unsigned oldId, unsigned newId) override;
    bool OnUpdateArgValue(const AlertExprArgDesc& description, const AlertExprArgValue& value) override;
    bool OnUpdateArgListValues(std::shared_ptr<AlertExprArgList> values) override;
    bool OnArgDestroyed(const AlertExprArgDesc& description) override;
    void GatherAssociatedAlertsInfo(const AlertExprArgDesc& description, std::set<BasicAlertInfo>& alerts) override;

    void SerialiseAlerts(Settings& node) override;
    void UnserialiseAlerts(const Settings& node) override;

    // The worker thread's side. ApplyArgValue takes the alert list's lock;
    // the worker, which holds it over a block of values, calls
    // ApplyHeldArgValue.
    void ApplyArgValue(const AlertExprArgValue& value, const AlertExprArgDesc& description);
    // Every value comes here: inlined into the worker's walk of its queue.
    void ApplyHeldArgValue(const AlertExprArgValue& value, const AlertExprArgDesc& description)
    {
        ArgumentRoutes::Route* route = m_routes.Store(description, value.GetPrecision(), value.GetValue());
        if (!route)
            return;
        m_lastUpdateTime = value.GetTime();
        if (const auto* alerts = m_routes.LinkedAlerts(*route))
            route->gates.Run(m_alertsList, *alerts, description, value.GetTime(), value.GetValue(),
                             route->argument.get());
    }
    // For the worker: what the values queued next will read.
    void PrefetchArgValue(const AlertExprArgDesc& description, bool near) const
    {
        if (near)
            m_routes.PrefetchEntry(description);
        else
            m_routes.PrefetchRoute(description);
    }
    void ApplyArgListValues(const std::shared_ptr<AlertExprArgList>& values);
    void ApplyArgDestroyed(const AlertExprArgDesc& description);
    // Logs the firing, adds the history row, records the arguments' values,
    // tells the display plug-ins and notifies as the alert's properties say.
    void GenerateAlert(BLAlert& alert, AlertCommon::EDirectAlertType side);
    // A cloud alert event that asks for a local notification; false when the
    // cloud alert is not known. `eventSide` is the side as the service sends it.
    bool NotifyCloudAlertEvent(int serverId, int eventSide, double price);

    // State.
    void ClearAllState();
    void Shutdown();
    void ApplyMailSettings();
    std::shared_ptr<AlertsGeneralSettingsGroup> GetGeneralSettings() const { return m_settingsGroup; }
    AlertSettingsValues GetSettingsValues() const;
    AlertsListManager& GetAlertsList() { return m_alertsList; }
    const AlertsListManager& GetAlertsList() const { return m_alertsList; }
    ArgumentsListManager& GetArgumentsList() { return m_arguments; }
    LatestAlertNotification& GetLatestNotification() { return m_notification; }

    // UI thread: shows in the grids' views what changed off the UI thread.
    void SyncGridViews();
    // The change request hand-over (message 1624).
    bool PostToMainFrame(unsigned message) const;
    void OnChangeRequestStored();
    bool CloudAlertNameExists(const std::wstring& name) const;
    bool IsDefinedAlertsTabActive() const;

    // Commands (UI thread). The ones on the selected row do nothing while the
    // manager window does not exist or no row is selected, and treat a local
    // row and a cloud row each by its own kind.
    void NewAlert();
    bool CanEditSelectedAlert() const;
    void EditSelectedAlert();
    void StoreAlert(const std::shared_ptr<BLAlert>& alert);
    void DeleteSelectedAlert();
    void RemoveAlert(int id);
    void RemoveAlertByName(const std::wstring& name);
    void RemoveAllAlerts();
    void ClearHistory();
    bool GetSelectedAlertBoolParam(int number) const;
    void ToggleSelectedAlertBoolParam(int number);
    std::wstring GetSelectedLocalAlertName() const;
    // False (nothing renamed) for an empty name or one another alert has.
    bool RenameSelectedAlert(const std::wstring& name);
    std::wstring GetSelectedRowAlertName() const;
    // The kind of the selected row (IAlertListRow), 0 when none.
    int GetSelectedRowKind() const;
    // Selects that row of the defined-alerts grid again when the manager
    // window exists (IAlertsManagerWindow::SelectDefinedAlertRow).
    void SelectDefinedAlertRow(const std::wstring& name, int kind);
    // The alert id of the selected row (local or cloud); -1 when none.
    int GetSelectedRowAlertId() const;
    std::wstring GetAlertStringParam(int number, int id) const;
    bool AlertNameAvailable(const std::wstring& name) const;
    std::wstring GenerateNewAlertName() const;
    bool ShowAlertsManager(bool show);
    // An argument is being dragged: the open manager and, over it, the
    // shown definition window come in front of their siblings. Neither is
    // opened here.
    void BringAlertWindowsToTop();
    // Lists the cloud's definitions anew (also those that came before the
    // manager window opened).
    void RefreshCloudAlerts();
    void ReleaseAlertsInfoDlg();
    // Writes "logAlertsState.txt" in the user's folder "AlertsModule".
    void LogAlertsState();

private:
    // The selected row of the defined-alerts grid; null when none.
    std::shared_ptr<IAlertListRow> SelectedRow() const;
    std::shared_ptr<IAlertListRow> SelectedLocalRow() const;
    int SelectedRowIndex() const;
    void MarkDefinedGridForRedraw();
    void AskForGridSync() const;

    AlertsListManager m_alertsList;
    ArgumentsListManager m_arguments;
    // The worker writes these for every value, and the producers read the
    // worker's pointer for every value: each on lines of their own, so that
    // neither side's cache keeps taking the line from the other's.
    alignas(64) ArgumentRoutes m_routes;   // under the alert list's lock
    NDateTime m_lastUpdateTime;            // worker thread
    alignas(64) std::shared_ptr<AlertsModuleWorkerThread> m_workerThread;
    std::shared_ptr<IAlertSoundPlayer> m_soundPlayer;
    std::shared_ptr<IAlertMailSender> m_mailSender;
    std::shared_ptr<AlertsGeneralSettingsGroup> m_settingsGroup;
    IAlertModuleHost* m_host;
    std::shared_ptr<IAlertCloudLink> m_cloud;
    LatestAlertNotification m_notification;
    bool m_shutDown = false;
};
