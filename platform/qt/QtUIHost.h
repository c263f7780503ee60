#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class UILoop;
class Wnd;

// The Qt side of the program, behind a header without Qt: makes the Qt
// application (unless there is one) and the UI loop on the calling thread,
// which becomes the UI thread, and shows every window created from then on.
// One at a time; its windows are destroyed before it.
class QtUIHost {
public:
    QtUIHost(int& argc, char** argv);
    ~QtUIHost();
    QtUIHost(const QtUIHost&) = delete;
    QtUIHost& operator=(const QtUIHost&) = delete;

    UILoop& GetLoop();
    // What runs when the session manager asks the program to end (commit
    // request) and when the last top-level window has closed.
    void SetSessionEndHandlers(std::function<void()> commitRequest, std::function<void()> lastWindowClosed);
    // Runs Qt's event loop until the UI loop quits; answers its exit code and
    // takes the quit, so the loop can run a program again.
    int Run();
    // Runs Qt's event loop for `duration`, for tests and start-up measuring.
    void ProcessEvents(std::chrono::milliseconds duration);
    // Runs Qt's event loop until `done` holds (asked after the pending events);
    // false when it still does not after `bound`.
    bool ProcessEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds bound);

    // Closes the top-level window as its title-bar button does: the window
    // gets WM_CLOSE and decides. False when Qt does not show it.
    static bool RequestClose(const Wnd& window);
    // Runs Qt's event loop until the window has been painted on screen;
    // false when it was not within `timeout`.
    static bool WaitUntilPainted(const Wnd& window, std::chrono::milliseconds timeout);

    // Writes what the top-level window shows, children included, as a PNG
    // (atomically). False when the window is not shown by Qt or the file
    // cannot be written.
    static bool SaveScreenshotPng(const Wnd& window, const std::wstring& path);
    // The same with other top-level windows (a dialog) drawn over it where
    // they stand, in order, clipped to it.
    static bool SaveScreenshotPng(const Wnd& window, const std::vector<const Wnd*>& over, const std::wstring& path);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
