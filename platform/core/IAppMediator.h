#pragma once
#include "platform/core/ApplicationState.h"
#include "platform/util/AppVersionNumber.h"
#include "platform/util/Geometry.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

class Asset;
class CmdTarget;
class ConsumerBase;
class DataVersionUpdater;
class DSProp;
class IAlertArgumentSource;
class IAlertModule;
class IGlobalSettings;
class Image;
class IPrintSource;
class ISessionStatisticsModule;
class IStrategyDataProvidersIterator;
class ModuleWndBase;
class ProviderBase;
class PtrParams;
class PtrsATManager;
class Settings;
class StyleBase;
class UpdateRibbonContext;
class Wnd;
struct UserSettings;

// The application's services for every module library and plug-in, reached
// through PluginBase::GetAppMediator. The slot order is a contract with the
// libraries: operations are declared in slot order and new ones go into their
// slot's place. Unless a comment says otherwise an operation touches windows
// or modules and must be called on the UI thread.
//
// The operations of the first slice are pure; the later ones answer "nothing"
// here, so that a test's fake implements only what it uses.
class IAppMediator {
public:
    virtual ~IAppMediator() = default;                                         // slot 0

    // Lets the user edit an indicator's parameters with the chart library's
    // editor; on OK the new values are written into `params`.
    virtual void EditPtrParams(const std::shared_ptr<PtrParams>& /*params*/) {} // slot 1
    // Refills the ribbon gallery of user-defined indicators.
    virtual void RefreshUdiGallery() {}                                        // slot 2
    virtual int GetEditionCode() const = 0;                                    // slot 3
    virtual AppVersionNumber GetAppVersionNumber() const { return {}; }        // slot 4
    // Lets the user choose an instrument; true with `asset` filled.
    virtual bool ChooseAsset(Asset& /*asset*/) { return false; }               // slot 5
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
    // Shows the quick-add window at `point` for an orders-sheet window,
    // which hears the choice as message 0x464.
    virtual void ShowQuickAddInstrumentForOrdersSheet(CPoint /*point*/, int /*placement*/,
                                                      Wnd* /*sheetWindow*/) {} // slot 21
    // Shows the quick-add window at the mouse cursor for a consumer's window.
    virtual void ShowQuickAddInstrumentAtCursor(ConsumerBase* /*consumer*/, Wnd* /*target*/) {} // slot 22
    // The instrument last chosen in the quick-add window.
    virtual void GetQuickAddSelectedAsset(Asset& /*asset*/) const {}           // slot 23
    // Gives the window the application's small and big icons.
    virtual void SetAppIcons(Wnd* /*window*/) {}                               // slot 24
    // Repaints the status bar; from any thread.
    virtual void RefreshStatusBar() = 0;                                       // slot 25
    // Copies the series catalogue; from any thread.
    virtual void GetAllSeries(std::set<DSProp>& series) const = 0;             // slot 26
    virtual void GetProviderNames(std::vector<std::wstring>& names) const = 0; // slot 27
    // The main frame's active module window, null for none.
    virtual ModuleWndBase* GetActiveModuleWnd() const { return nullptr; }      // slot 28
    // A module window reports its activation; `keepTabContext` goes into the
    // ribbon request the frame builds.
    virtual void SetModuleWndActive(ModuleWndBase* /*window*/, bool /*active*/, bool /*keepTabContext*/) {} // slot 29
    // Off the UI thread nothing.
    virtual void UpdateRibbonCaption() {}                                      // slot 30
    // Switches the ribbon's context tabs: at once on the UI thread when asked,
    // else later by a message to the frame. From any thread.
    virtual void UpdateRibbonContext(bool /*atOnce*/, const ::UpdateRibbonContext& /*context*/) {} // slot 31
    // A colour of the application theme (a COLORREF).
    virtual std::uint32_t GetThemeColor(int /*index*/) const { return 0; }     // slot 32
    virtual void BringAlertWindowToTop() {}                                    // slot 33

    // The sub-folder of the product's application-data folder, created when missing.
    virtual std::wstring GetUserAppDataPath(const std::wstring& subFolder) const = 0; // slot 34
    virtual std::wstring GetUserDocumentsFolder() const = 0;                   // slot 35
    // The program's modules; null once they are released at shutdown.
    virtual IAlertModule* GetAlertModule() const { return nullptr; }           // slot 36
    virtual IAlertArgumentSource* GetAlertArgumentSource(const std::wstring& /*moduleName*/) const
    {
        return nullptr;
    }                                                                          // slot 37
    virtual ISessionStatisticsModule* GetSessionStatisticsModule() const { return nullptr; } // slot 38
    virtual IGlobalSettings* GetGlobalSettings() const { return nullptr; }     // slot 39
    virtual ProviderBase* GetCurrentProvider() const = 0;                      // slot 40
    // Asks the user for chart parameters and opens a chart of the instrument.
    virtual void OpenNewChartForAsset(const Asset& /*asset*/) {}               // slot 41
    // The ribbon command target of a built-in consumer; null for a plug-in.
    virtual CmdTarget* GetConsumerCmdTarget(ConsumerBase* /*consumer*/) const { return nullptr; } // slot 42
    virtual bool IsLastActivePanelView(const Wnd* /*window*/) const { return false; } // slot 43
    virtual Wnd* GetLastActivePanelView() const { return nullptr; }            // slot 44
    // The parent of new module windows.
    virtual Wnd* GetActivePanelView() const { return nullptr; }                // slot 45

    // The current instrument; set only while tracking is on.
    virtual void SetCurrentAsset(const std::shared_ptr<Asset>& /*asset*/) {}   // slot 46
    virtual std::shared_ptr<Asset> GetCurrentAsset() const { return {}; }      // slot 47
    virtual void ResetCurrentAsset() {}                                        // slot 48
    // The current instrument while a module window is active, else an empty one.
    virtual std::shared_ptr<Asset> GetCurrentAssetOfActiveWnd() const { return {}; } // slot 49
    virtual void StopCurrentAssetTracking() {}                                 // slot 50
    virtual void StartCurrentAssetTracking() {}                                // slot 51

    virtual std::thread::id GetMainThreadId() const = 0;                       // slot 52

    virtual void UpdateStyleEditedWindowPosition(Wnd* /*window*/) {}          // slot 53
    // The message id sent before style-edit mode is entered.
    virtual unsigned GetStyleEditModeMessage() const { return 0; }             // slot 54
    virtual void NotifyOptionalHandler(long /*first*/, long /*second*/) {}     // slot 55

    // Progress of long operations; from any thread.
    virtual void AddOperationsToDoToProgress(int count) = 0;                   // slot 56
    virtual void SetOperationsDidToProgress(int count) = 0;                    // slot 57
    // A provider's last market time changed; from any thread.
    virtual void NotifyLastTimeChanged(ProviderBase* provider) = 0;            // slot 58
    // Shows or hides a provider's status-bar pane; from any thread.
    virtual void ShowProviderStatusPane(ProviderBase* provider, bool show) = 0; // slot 59
    // "InstallSettings": the folder of installed default settings beside the program.
    virtual std::wstring GetInstallSettingsFolderName() const = 0;             // slot 60

    // Opens a new window of a module kind (101 details ... 106 table); false
    // for a kind it does not know.
    virtual bool OpenNewModuleWindow(int /*kind*/) { return false; }           // slot 61
    // Style-edit mode for a style of a table, a formation or a chart window.
    virtual void EditTableStyle(const std::shared_ptr<StyleBase>& /*style*/) {}       // slot 62
    virtual void EditFormationStyle(const std::shared_ptr<StyleBase>& /*style*/) {}   // slot 63
    virtual void EditChartWindowStyle(const std::shared_ptr<StyleBase>& /*style*/) {} // slot 64
    // Images of the program's resources; false leaves `bitmap` untouched.
    virtual bool LoadModuleKindImage(int /*kind*/, Image& /*bitmap*/) { return false; } // slot 65
    virtual bool LoadImagePair704(int /*index*/, Image& /*bitmap*/) { return false; }   // slot 66
    virtual bool LoadImageSet854(int /*index*/, Image& /*bitmap*/) { return false; }    // slot 67
    virtual bool LoadImagePair667(int /*index*/, Image& /*bitmap*/) { return false; }   // slot 68
    // The captions of the panels the active module window may move to.
    virtual void GetOtherPanelNames(std::vector<std::wstring>& /*names*/) const {} // slot 69
    virtual void MoveActiveModuleWndToPanel(const std::wstring& /*caption*/) {} // slot 70
    virtual void ShowPrintDialog(const std::shared_ptr<IPrintSource>& /*source*/) {} // slot 71
    virtual void GetDefaultTableStyle(std::shared_ptr<StyleBase>& /*style*/) const {} // slot 72
    virtual void SetApplicationState(const ApplicationState& /*state*/) {}     // slot 73
    virtual ApplicationState GetApplicationState() const { return {}; }        // slot 74
    virtual void RedrawFilesGeneratorAfterStyleChange() {}                     // slot 75
    // True once a desktop has been loaded into the main frame.
    virtual bool IsMainFrameReady() const { return false; }                    // slot 76

    // Hands the value to the current provider (its slot 51).
    virtual void CallCurrentProviderSlot51(long value) = 0;                    // slot 77
    // The current provider fills the user's data-service login (its slot 52).
    virtual void GetUserSettings(UserSettings& settings) const = 0;            // slot 78

    // Calls `callback` with every chart window that runs.
    virtual void ListAllRunningCharts(const std::function<void(ModuleWndBase*)>& /*callback*/) {} // slot 79
    virtual void CreateStrategyDataProvidersIterator(std::shared_ptr<IStrategyDataProvidersIterator>& /*iterator*/,
                                                     const std::wstring& /*name*/) {} // slot 80
    // The visible panel whose caption equals `name`, else null.
    virtual Wnd* FindPanelViewByName(const std::wstring& /*name*/) const { return nullptr; } // slot 81
    // True when the formula language reserves the script name.
    virtual bool IsScriptFileNameReserved(const std::wstring& /*name*/) const { return false; } // slot 82
    virtual void ReinstallCrashHandler(const std::wstring& /*user*/, const std::wstring& /*code*/) {} // slot 83
    virtual void RemoveAlertByName(const std::wstring& /*name*/) {}           // slot 84
    // The cloud server's new address, as the plug-ins receive it.
    virtual void SetCloudServerNewIp(const std::string& /*address*/) {}       // slot 85
    // Lets a provider adjust its settings after the program was updated; true
    // when the node changed.
    virtual bool UpdateSettingsForDataVersion(Settings& /*providerNode*/, const std::wstring& /*providerName*/)
    {
        return false;
    }                                                                          // slot 86
    virtual PtrsATManager* GetPtrsATManager() const { return nullptr; }        // slot 87
    // Made on first use and kept.
    virtual std::shared_ptr<DataVersionUpdater> GetDataVersionUpdater() { return {}; } // slot 88
    virtual bool IsEditionCodeNotFour() const { return false; }                // slot 89
    virtual int CheckUnserializationRequestChange(int /*value*/) { return 0; } // slot 90
};
