#pragma once
#include "cloud/CloudAlertEventData.h"
#include "platform/core/AlertEventGenerate.h"
#include "platform/core/IGenericModule.h"
#include "platform/threading/SafeCriticalSection.h"
#include "platform/ui/Msg.h"
#include "platform/util/Geometry.h"

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CloudAlertData;
class CloudAlertDefinitionDlg;
class CloudMessageManager;
class IAlertListRow;
class ICloudAlertsView;

// What the program knows of the user's cloud alerts: the definitions of the
// last list answer, the fired alerts on their way to the history grid and
// the records from the online feed that wait for the main thread. It also
// answers the alerts manager window's commands on the selected cloud alert.
// Everything runs on the UI thread except AddNewCloudAlertEvent.
class CloudAlertManager : public IGenericModule {
public:
    explicit CloudAlertManager(std::shared_ptr<ICloudAlertsView> view);
    ~CloudAlertManager() override;

    // The request builders used for changes; set once by the cloud manager.
    void SetMessageManager(CloudMessageManager* manager) { m_messages = manager; }
    // How long a fired alert of an unknown definition is kept for another try.
    void SetMaxPendingEventAge(std::chrono::milliseconds age) { m_maxPendingAge = age; }

    std::wstring GetFileExtension() const override { return L".v4CAM"; }
    std::wstring GetModuleName() const override { return L"CloudAlertModule"; }
    bool SaveWindowToFile(Wnd*, const std::wstring&, int, bool) override { return true; }
    bool SaveWindowToV5File(Wnd*, const std::wstring&, int, bool) override { return false; }
    bool OpenWindowFromFile(Wnd*, const std::wstring&, int) override { return true; }

    std::shared_ptr<CloudAlertData> CheckIfAlertExist(int serverId) const;
    std::shared_ptr<CloudAlertData> CheckIfAlertExist(const std::wstring& name) const;
    std::size_t GetCloudAlertsCount() const;

    // The definitions of a list answer replace the held ones.
    void OnReceivedCloudAlerts(std::vector<std::shared_ptr<CloudAlertData>> definitions);
    // The events of an events answer become the history grid's cloud rows.
    void ShowReceivedEvents(const std::vector<CloudAlertEventData>& events);
    // The online feed's thread: keeps a copy of the record.
    void AddNewCloudAlertEvent(const AlertEventGenerate& record);
    void ReorderNewCloudAlertsEvents();
    void ClearAll();
    // Empties the events on their way to the history grid.
    void ClearReceivedEvents();
    std::size_t GetPendingEventCount() const;

    // The rows of the defined-alerts grid for the held definitions.
    std::vector<std::shared_ptr<IAlertListRow>> MakeAlertRows() const;

    CloudMessageManager* GetMessageManager() const { return m_messages; }

    // Opens the definition window (made on first show, over the active
    // panel) on a copy of `definition`, or on a new alert; a window already
    // open is refilled.
    void ShowAlertDefinitionDialog(bool show, const std::shared_ptr<CloudAlertData>& definition);
    bool IsAlertDefinitionDialogVisible() const;
    // The open definition window, if any.
    CloudAlertDefinitionDlg* GetAlertDefinitionDialog() const { return m_dialog.get(); }
    void ResetAlertDefinitionDialog();
    // The window is going: its place is kept for the next opening.
    void CloseAlertDefinitionDialog(CloudAlertDefinitionDlg& dialog);

    // Commands on the cloud alert selected in the alerts manager window.
    bool GetSelectedAlertName(std::wstring& name) const;
    bool RenameSelectedAlert(const std::wstring& newName, bool showMessage);
    bool SetSelectedAlertOption(int option, bool value);
    bool RemoveAllAlerts();
    // Marks one definition deleted and asks the service to delete it.
    void DeleteAlert(int serverId);

private:
    struct PendingEvent {
        AlertEventGenerate record;
        std::chrono::steady_clock::time_point arrived;
    };

    std::shared_ptr<CloudAlertData> SelectedAlert() const;
    std::vector<std::shared_ptr<IAlertListRow>> MakeAlertRowsLocked() const;

    std::shared_ptr<ICloudAlertsView> m_view;
    CloudMessageManager* m_messages = nullptr;
    mutable SafeCriticalSection m_lock;   // "CloudAlert_Lock"
    std::vector<std::shared_ptr<CloudAlertData>> m_definitions;
    std::vector<CloudAlertEventData> m_events;
    std::deque<PendingEvent> m_newEvents;
    std::chrono::milliseconds m_maxPendingAge{std::chrono::minutes(10)};
    std::shared_ptr<CloudAlertDefinitionDlg> m_dialog;
    // The window's last place, in its parent's client coordinates.
    std::optional<CRect> m_dialogRect;
    // The window the dialog was made in, whose client coordinates the
    // remembered rectangle is kept in; none: screen coordinates.
    WndHandle m_dialogParent{};
};
