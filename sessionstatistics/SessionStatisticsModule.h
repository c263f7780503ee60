#pragma once
#include "sessionstatistics/AssetStatisticsContainer.h"
#include "sessionstatistics/ISessionStatisticsModule.h"
#include "sessionstatistics/OverallStatisticsWrapper.h"
#include "sessionstatistics/SessionStatisticsViewData.h"
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/IAlertArgumentSource.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/IStatisticsSessionReceiver.h"
#include "platform/core/NDateTime.h"
#include "platform/core/ObjectWithStyle.h"
#include "platform/threading/SafeCriticalSection.h"

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class DataProcessingThread;
class SessionStatisticsWindow;
class IAlertModule;
class ProviderBase;
class Settings;

// The session statistics module: takes the online provider's snapshots on
// the provider's thread, and processes only the newest on its worker into
// the four top lists, the totals, the alert arguments' values and the view
// data the window shows. Snapshots flow only while the window is shown.
class SessionStatisticsModule : public ObjectWithStyle,
                                public IGenericModule,
                                public IStatisticsSessionReceiver,
                                public ISessionStatisticsModule,
                                public IAlertArgumentSource {
public:
    static constexpr wchar_t kModuleName[] = L"SessionStatistics";
    static constexpr wchar_t kFileExtension[] = L".v4SS";
    static constexpr wchar_t kV5FileExtension[] = L".v5SS";
    static constexpr wchar_t kProviderName[] = L"Ortelan OnLine";
    static constexpr wchar_t kSource[] = L"SessionStatisticsModule";

    // What the module reaches of the program; by default the central object.
    struct Services {
        std::function<ProviderBase*()> onlineProvider;   // the running "Ortelan OnLine", or null
        std::function<IAlertModule*()> alertModule;
        // Called on the worker after new view data is published; the window
        // posts it on to the UI thread (SetViewChangedHandler replaces it).
        std::function<void()> viewChanged;
        // The panel view a new window goes into, or null.
        std::function<Wnd*()> activePanelView;
    };

    SessionStatisticsModule();
    explicit SessionStatisticsModule(Services services);
    ~SessionStatisticsModule() override;
    SessionStatisticsModule(const SessionStatisticsModule&) = delete;
    SessionStatisticsModule& operator=(const SessionStatisticsModule&) = delete;

    // IGenericModule.
    std::wstring GetModuleName() const override { return kModuleName; }
    std::wstring GetFileExtension() const override { return kFileExtension; }
    bool SaveWindowToFile(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool SaveWindowToV5File(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int flag) override;
    int GetFirstNamedWindowStyleId() const override { return StyleId(); }
    void SetModuleStyle(int styleId) override;

    // The name under which the module offers alert arguments.
    std::wstring GetSourceModuleName() const { return kModuleName; }

    // ISessionStatisticsModule.
    void ToggleWindow() override;
    Wnd* GetWindow() const override;
    bool IsWindowVisible() const override;
    bool IsWindowActive() const override;
    void ToggleTopPane() override;
    void ToggleBottomPane() override;
    bool IsTopPaneVisible() const override { return m_topPaneVisible; }
    bool IsBottomPaneVisible() const override { return m_bottomPaneVisible; }
    std::shared_ptr<StyleBase> DefaultStyle() const override;
    void RefreshAll() override;

    // ObjectWithStyle: part 0 is the style, parts 1 to 4 the four lists' text
    // styles. The font commands (parameter 15 of part 0 for the overall pane,
    // 12 of parts 1 to 4 for the lists) take the value kFontLarger,
    // kFontSmaller or kAutomatic (the named style's font).
    std::shared_ptr<StyleBase> GetStyleToEdit(int part) override;
    void ChangeDSParam(int part, int parameter, int value) override;
    static constexpr int kFontLarger = 0x7FFFFFFE;
    static constexpr int kFontSmaller = 0x7FFFFFFD;

    // IStatisticsSessionReceiver, on the provider's thread.
    bool SetNewStatistics(const SessionStatistics& statistics) override;
    void OnSessionChange() override;

    // IAlertArgumentSource.
    void SendArgumentValues(std::shared_ptr<AlertExprArgList> values) override;
    void ForwardArgumentEvent(const AlertExprArgDesc& description) override;
    bool IsArgumentSupported(const AlertExprArgDesc& description) override;
    bool RegisterArgument(const AlertExprArgDesc& description) override;
    void UnregisterArgument(const AlertExprArgDesc& description) override;

    // The window's side, on the UI thread. Initialise makes the paused worker;
    // shown, the worker runs and the receiver is registered; hidden, both stop.
    bool Initialise();
    // Makes the hidden window (and its worker) in `parent` when there is none.
    bool CreateWindowIfNeeded(Wnd* parent);
    SessionStatisticsWindow* GetStatisticsWindow() const { return m_window.get(); }
    void OnWindowShown();
    // While shown: the worker runs and the receiver is registered once the
    // online provider runs (at start the window may be shown before it does).
    void ConnectToProvider();
    void OnWindowHidden();
    // Stops the worker before the views' data goes, then forgets the window.
    void OnWindowDestroyed();
    // At the module's end: the window goes too.
    void CloseWindow();
    // Stops the worker and leaves the provider; before the module is dropped.
    void StopProcessingThread();

    // The window's handler of new view data; called on the worker.
    void SetViewChangedHandler(std::function<void()> handler);
    // The latest view data; empty before the first processed snapshot.
    std::shared_ptr<const SessionStatisticsViewData> GetViewData() const;
    // Bumped by RefreshAll: views read the style again when it moves.
    unsigned GetStyleGeneration() const { return m_styleGeneration; }

    // The pane flags and the window's state ("ManWindow"), as window files
    // keep them; reading a node with the window's state makes the window.
    // The module's style (its named style embedded when asked), the pane
    // flags and the window's state.
    void SerialiseWindowSettings(Settings& node, bool embedStyles);
    void UnserialiseWindowSettings(const Settings& node, Wnd* parent);

    // On the worker.
    void ProcessLastSesstionStatistics();
    void ResetStatistics();

    // Snapshots waiting (tests and diagnostics).
    std::size_t QueuedSnapshots() const;

private:
    struct StatisticsQueueEntry {
        std::shared_ptr<NDateTime> time;
        std::shared_ptr<SessionStatistics> statistics;
    };

    void EvaluateRegisteredArguments();
    void RefreshViews();
    // The style changed: the views read it again.
    void OnStyleChanged() override { RefreshAll(); }
    void UnregisterFromProvider();
    ProviderBase* OnlineProvider() const;
    // The module's own window, when `window` is it and it exists.
    SessionStatisticsWindow* OwnWindow(Wnd* window) const;

    Services m_services;
    std::shared_ptr<SessionStatisticsWindow> m_window;
    bool m_topPaneVisible = true;
    bool m_bottomPaneVisible = true;
    std::array<AssetStatisticsContainer, SessionStatistics::kTypeCount> m_topLists;   // worker only
    OverallStatisticsWrapper m_totals;                                                // worker only
    mutable std::shared_ptr<StyleBase> m_defaultStyle;
    unsigned m_styleGeneration = 0;

    mutable SafeCriticalSection m_argumentsLock{L"SessionStatisticsModule::Arguments"};
    std::set<AlertExprArgDesc> m_registeredArguments;   // guarded by m_argumentsLock

    std::shared_ptr<DataProcessingThread> m_worker;
    bool m_workerRunning = false;
    ProviderBase* m_registeredWith = nullptr;

    mutable SafeCriticalSection m_queueLock{L"SessionStatisticsModule::DataQueue"};
    std::vector<StatisticsQueueEntry> m_queue;   // guarded by m_queueLock, oldest first

    mutable std::mutex m_viewLock;
    std::shared_ptr<const SessionStatisticsViewData> m_viewData;   // guarded by m_viewLock
    std::function<void()> m_viewChanged;                           // guarded by m_viewLock
};
