#pragma once
#include <atomic>
#include <string>

class IAppMediator;

// Base of the plug-ins and module libraries. Holds the process-wide pointer
// to the application's services: it lives in this shared library, so every
// library loaded into the process sees the one the application set.
class PluginBase {
public:
    // Publishes the application's services (UI thread, at start-up).
    static void Init(IAppMediator* mediator);
    // Null before Init and after NullifyAppMediator.
    static IAppMediator* GetAppMediator();
    static bool IsAppMediatorValid();
    // At shutdown, before the services go away.
    static void NullifyAppMediator();

    // Logging and messages through the services; without them the text goes
    // to the standard error stream. Any thread.
    static void LogInfo(const std::wstring& source, const std::wstring& function, int line,
                        const std::wstring& text);
    static void LogWarning(const std::wstring& source, const std::wstring& function, int line,
                           const std::wstring& text);
    static void LogError(const std::wstring& source, const std::wstring& function, int line,
                         const std::wstring& text);
    static void ShowInfo(const std::wstring& caption, const std::wstring& text);
    // -1 without the services or off the UI thread.
    static int ShowMessage(const std::wstring& caption, const std::wstring& text, int type);
    // True when called on the application's UI thread (false without services).
    static bool CheckMainThreadCondition();

    PluginBase() = default;
    PluginBase(const PluginBase&) = delete;
    PluginBase& operator=(const PluginBase&) = delete;
    virtual ~PluginBase() = default;

    // True while the plug-in works (between its start and StopWork). Any thread.
    virtual bool IsRunning() const { return m_running.load(); }
    // Stops the plug-in's threads; called once at shutdown on the UI thread.
    // Overrides stop their own work and then call this.
    virtual void StopWork() { m_running.store(false); }
    // Frees what the plug-in holds; called once at shutdown on the UI thread,
    // after StopWork and after the last session was saved, before the library
    // is unloaded. Slot 17 of providers and consumers.
    virtual void Release() = 0;

protected:
    void SetRunning(bool running) { m_running.store(running); }

private:
    std::atomic<bool> m_running{false};
};
