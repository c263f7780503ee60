#pragma once
#include <memory>

class StyleBase;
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
    // Flip the pane flags; a window shows or hides the pane.
    virtual void ToggleTopPane() = 0;
    virtual void ToggleBottomPane() = 0;
    virtual bool IsTopPaneVisible() const = 0;
    virtual bool IsBottomPaneVisible() const = 0;
    // The module's default style.
    virtual std::shared_ptr<StyleBase> DefaultStyle() const = 0;
    // The views read the style again (a skin or font change).
    virtual void RefreshAll() = 0;
};
