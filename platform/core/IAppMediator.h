#pragma once
#include <exception>
#include <set>
#include <string>
#include <thread>
#include <vector>

class DSProp;
class ProviderBase;
struct UserSettings;

// The application's services for every module library and plug-in, reached
// through PluginBase::GetAppMediator. The slot order is a contract with the
// libraries: operations are declared in slot order and new ones go into their
// slot's place. Unless a comment says otherwise an operation touches windows
// and must be called on the UI thread.
class IAppMediator {
public:
    virtual ~IAppMediator() = default;                                         // slot 0

    virtual int GetEditionCode() const = 0;                                    // slot 3
    // The loaded provider of that name (any case) while it runs, else null.
    virtual ProviderBase* GetRunningProvider(const std::wstring& name) const = 0; // slot 6
    // Appends every loaded provider in load order; answers the current one.
    virtual ProviderBase* GetProviders(std::vector<ProviderBase*>& providers) const = 0; // slot 7
    // The product name, e.g. "Valmoro 4 ORBIS".
    virtual std::wstring GetAppName() const = 0;                               // slot 8

    // Logging, from any thread. `source` is the application's or the module's
    // name, `function` "Class::Method".
    virtual void SaveAdditionalLogBuffer() = 0;                                // slot 9
    virtual void AddLogToBuffer(const std::wstring& source, const std::wstring& function, int line,
                                const std::wstring& text) = 0;                  // slot 10
    virtual void LogInfo(const std::wstring& source, const std::wstring& function, int line,
                         const std::wstring& text) = 0;                         // slot 11
    virtual void LogWarning(const std::wstring& source, const std::wstring& function, int line,
                            const std::wstring& text) = 0;                      // slot 12
    virtual void LogError(const std::wstring& source, const std::wstring& function, int line,
                          const std::wstring& text) = 0;                        // slot 13
    virtual void LogErrorEx(const std::wstring& source, const std::wstring& function, int line,
                            const std::exception& error) = 0;                   // slot 14

    // User messages; off the UI thread they are queued for it.
    virtual void ShowInfo(const std::wstring& caption, const std::wstring& text) = 0;    // slot 15
    virtual void ShowWarning(const std::wstring& caption, const std::wstring& text) = 0; // slot 16
    virtual void ShowError(const std::wstring& caption, const std::wstring& text) = 0;   // slot 17
    // A modal question; -1 off the UI thread.
    virtual int ShowMessage(const std::wstring& caption, const std::wstring& text, int type) = 0; // slot 18

    // Rebuilds the series catalogue from the built-in series and the providers'.
    virtual void InitSetAllSeries() = 0;                                       // slot 19
    // A provider's instrument list changed; from any thread.
    virtual void NotifyProviderAssetsChanged(ProviderBase* provider) = 0;      // slot 20
    // Repaints the status bar; from any thread.
    virtual void RefreshStatusBar() = 0;                                       // slot 25
    // Copies the series catalogue; from any thread.
    virtual void GetAllSeries(std::set<DSProp>& series) const = 0;             // slot 26
    virtual void GetProviderNames(std::vector<std::wstring>& names) const = 0; // slot 27

    // The sub-folder of the product's application-data folder, created when missing.
    virtual std::wstring GetUserAppDataPath(const std::wstring& subFolder) const = 0; // slot 34
    virtual std::wstring GetUserDocumentsFolder() const = 0;                   // slot 35
    virtual ProviderBase* GetCurrentProvider() const = 0;                      // slot 40

    virtual std::thread::id GetMainThreadId() const = 0;                       // slot 52

    // Progress of long operations; from any thread.
    virtual void AddOperationsToDoToProgress(int count) = 0;                   // slot 56
    virtual void SetOperationsDidToProgress(int count) = 0;                    // slot 57
    // A provider's last market time changed; from any thread.
    virtual void NotifyLastTimeChanged(ProviderBase* provider) = 0;            // slot 58
    // Shows or hides a provider's status-bar pane; from any thread.
    virtual void ShowProviderStatusPane(ProviderBase* provider, bool show) = 0; // slot 59
    // "InstallSettings": the folder of installed default settings beside the program.
    virtual std::wstring GetInstallSettingsFolderName() const = 0;             // slot 60

    // Hands the value to the current provider (its slot 51).
    virtual void CallCurrentProviderSlot51(long value) = 0;                    // slot 77
    // The current provider fills the user's data-service login (its slot 52).
    virtual void GetUserSettings(UserSettings& settings) const = 0;            // slot 78
};
