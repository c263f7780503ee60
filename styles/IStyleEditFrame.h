#pragma once

class ModuleWndBase;
class RibbonsFactory;
class Wnd;

// What style-edit mode needs of the main frame. UI thread only.
class IStyleEditFrame {
public:
    virtual ~IStyleEditFrame() = default;

    virtual ModuleWndBase* GetActiveModuleWnd() const = 0;
    // The view of the panel the user works in; null when none.
    virtual Wnd* GetEditedPanelView() const = 0;
    // The ribbon's factory; null for a frame without a ribbon.
    virtual RibbonsFactory* GetStyleEditRibbons() const = 0;
    // While set, no panel can be switched to, created or renamed.
    virtual void SetPanelTabsLock(bool locked) = 0;
    virtual void SetReducedSystemMenu() = 0;
    virtual void RestoreSystemMenu() = 0;
    // The active panel's caption, then the main window's, are taken again.
    virtual void RefreshCaptions() = 0;
    virtual void InvalidateFrame() = 0;
    // The active module window's context tabs come back.
    virtual void UpdateRibbonContextWithoutModule() = 0;
    virtual void RefreshModuleWindows() = 0;
};
