#pragma once
#include "alerts/BLAlertsHistory.h"
#include "alerts/BLAlertsListGrid.h"
#include "platform/core/IGenericModule.h"

#include <memory>
#include <mutex>
#include <string>

class AlertExprArgDesc;
class IAlertDefinitionWindow;
class IAlertWindowFactory;
class IAlertsManagerWindow;
class Settings;
class Wnd;

// The alerts module as the shell sees it: its name, the files of the alerts
// manager window, the module state "AllAlerts", the two grid models, the two
// alert windows, and the way to the sources of alert arguments.
class AlertModuleBase : public IGenericModule {
public:
    static constexpr wchar_t kModuleName[] = L"AlertModule";
    static constexpr wchar_t kStateNodeName[] = L"AllAlerts";

    explicit AlertModuleBase(std::shared_ptr<IAlertWindowFactory> windowFactory);
    ~AlertModuleBase() override;

    std::wstring GetFileExtension() const override { return L".v4AM"; }
    std::wstring GetModuleName() const override { return kModuleName; }
    bool SaveWindowToFile(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool SaveWindowToV5File(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int flag) override;
    void SerialisePanelState(Settings& node) override;
    void PostUnserialisePanelState(const Settings& node, int value) override;
    virtual void SerialiseAlerts(Settings& node) = 0;             // slot 17
    virtual void UnserialiseAlerts(const Settings& node) = 0;     // slot 18

    // The source module of an argument, found through the application by the
    // argument's source module name; no such module refuses and does nothing.
    static bool RegisterArgumentAtSource(const AlertExprArgDesc& description);
    static void UnregisterArgumentAtSource(const AlertExprArgDesc& description);
    static bool IsArgumentSourceAvailable(const AlertExprArgDesc& description);

    void EnsureAlertDefinitionDlg();
    // The definition window while it shows an alert, else null.
    std::shared_ptr<IAlertDefinitionWindow> GetActiveDefinitionDlg() const;
    void ReleaseAlertDefinitionDlg();
    // The manager window while it is visible, else null.
    std::shared_ptr<IAlertsManagerWindow> GetVisibleAlertsInfoDlg() const;

    BLAlertsListGrid& GetAlertsListGrid() { return m_listGrid; }
    BLAlertsHistory& GetAlertsHistory() { return m_history; }

protected:
    // The window pointers are read by the worker thread too.
    std::shared_ptr<IAlertDefinitionWindow> DefinitionWindow() const;
    std::shared_ptr<IAlertsManagerWindow> ManagerWindow() const;
    // The manager window when `window` is its window, else null.
    std::shared_ptr<IAlertsManagerWindow> ManagerWindowOf(Wnd* window) const;
    void SetManagerWindow(std::shared_ptr<IAlertsManagerWindow> window);
    // Makes the manager window when it does not exist; null without windows.
    std::shared_ptr<IAlertsManagerWindow> EnsureManagerWindow(Wnd* parent);
    void DestroyWindows();
    static Wnd* ActivePanelView();

    BLAlertsListGrid m_listGrid;
    BLAlertsHistory m_history;

private:
    std::shared_ptr<IAlertWindowFactory> m_windowFactory;
    mutable std::mutex m_windowsMutex;
    std::shared_ptr<IAlertDefinitionWindow> m_definitionDlg;
    std::shared_ptr<IAlertsManagerWindow> m_managerDlg;
};
