#pragma once

class Wnd;

// What the shell and the ribbon use of the session statistics module.
class ISessionStatisticsModule {
public:
    virtual ~ISessionStatisticsModule() = default;

    // Creates the statistics window when needed; shows it when hidden, hides it when shown.
    virtual void ToggleWindow() = 0;
    // The statistics window, null when there is none.
    virtual Wnd* GetWindow() const = 0;
    virtual bool IsWindowVisible() const = 0;
    virtual bool IsWindowActive() const = 0;
    virtual bool IsTopPaneVisible() const = 0;
    virtual bool IsBottomPaneVisible() const = 0;
};
