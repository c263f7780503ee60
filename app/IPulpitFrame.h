#pragma once
#include "platform/util/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Image;
class ModuleWndBase;
class ProviderBase;
class UpdateRibbonContext;
class Wnd;

// What the central services need of the main frame and of the window layer
// around it. The window layer implements it and hands it to
// AppMediator::SetMainFrame once the frame exists; tests use a fake.
//
// HasWindow, IsSessionLoaded and PostMessage are called from any thread;
// everything else on the UI thread only.
class IPulpitFrame {
public:
    // A panel other than the last active one: its caption and view.
    struct PanelEntry {
        std::wstring caption;
        Wnd* view = nullptr;
    };

    virtual ~IPulpitFrame() = default;

    // The frame's window exists (created and not yet destroyed).
    virtual bool HasWindow() const = 0;
    // Queues a private message for the frame's UI thread; false with the
    // reason in `error` when it could not be queued.
    virtual bool PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                             std::wstring& error) = 0;

    // A desktop load has finished; until then ribbon requests are ignored.
    virtual bool IsSessionLoaded() const = 0;
    // Loads a desktop file into the frame; 1 on success.
    virtual int LoadDesktopFile(const std::wstring& path) = 0;

    // Progress pane of the status bar and the taskbar button.
    virtual void ShowProgress(bool show) = 0;
    virtual void SetProgressPosition(int percent) = 0;
    virtual void RepaintStatusBar() = 0;
    virtual void UpdateProviderTimePane(ProviderBase* provider) = 0;
    virtual void ShowProviderStatusPane(ProviderBase* provider, bool show) = 0;
    virtual void ClearStatusBarText() = 0;

    virtual void UpdateRibbonContext(const ::UpdateRibbonContext& context) = 0;
    virtual void UpdateRibbonCaption() = 0;
    virtual std::uint32_t GetThemeColor(int index) const = 0;
    // After the global settings were saved: the application skin is applied
    // again, and the screen tabs move to `position` when they stand elsewhere.
    virtual void ReapplyApplicationSkin() = 0;
    virtual void MoveScreenTabs(unsigned position) = 0;

    // The active module window while its window exists, else null.
    virtual ModuleWndBase* GetActiveModuleWnd() const = 0;
    virtual void SetActiveModuleWnd(bool activate, ModuleWndBase* window, bool keepTabContext) = 0;

    // Panels: their count, the panels other than the last active one in tab
    // order, and the visible panel whose caption equals `name`.
    virtual int GetPanelCount() const = 0;
    virtual std::vector<PanelEntry> GetOtherPanels() const = 0;
    virtual Wnd* FindPanelViewByName(const std::wstring& name) const = 0;
    // The application's active and last active panel views while their
    // windows exist, else null.
    virtual Wnd* GetActivePanelView() const = 0;
    virtual Wnd* GetLastActivePanelView() const = 0;
    // Screen rectangles: a view's client area, and the frame's window.
    virtual CRect GetClientScreenRect(const Wnd* view) const = 0;
    virtual CRect GetWindowRect() const = 0;

    // A modal message box owned by the frame; answers the button pressed.
    virtual int ShowMessageBox(const std::wstring& caption, const std::wstring& text, int type) = 0;
    virtual void SetAppIcons(Wnd* window) = 0;
    // Loads a PNG of the program's resources into `bitmap`; false leaves it untouched.
    virtual bool LoadPngResource(int resourceId, Image& bitmap) = 0;
    // Around the print dialog: the ribbon, the screen tabs and the last
    // active panel's windows are disabled, and the frame grows so that the
    // panel's client area gets at least `clientSize`; then all back.
    virtual void EnterPrintLayout(CSize clientSize) = 0;
    virtual void LeavePrintLayout() = 0;
};
