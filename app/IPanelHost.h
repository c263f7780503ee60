#pragma once
#include "platform/util/Geometry.h"

#include <string>

class IGenericModule;
class INewsPanelHost;
class ModuleWndBase;
class PanelFrame;
class PanelView;

// What a panel needs of the main frame that holds it. UI thread only.
class IPanelHost {
public:
    virtual ~IPanelHost() = default;

    virtual int GetPanelCount() const = 0;
    // A panel was created or its window destroyed: the tab strip follows.
    virtual void OnPanelCreated(PanelFrame& panel) = 0;
    virtual void OnPanelDestroyed(PanelFrame& panel) = 0;
    // The main window's rectangle in screen coordinates.
    virtual CRect GetMainWindowRect() const = 0;
    virtual bool IsSessionLoaded() const = 0;
    virtual void ClearActiveModuleWnd() = 0;
    virtual ModuleWndBase* GetActiveModuleWnd() const = 0;
    // The loaded module of that name, or null.
    virtual IGenericModule* FindModuleByName(const std::wstring& name) const = 0;
    // The view that gets new module windows, and the one the user worked in
    // last; setting the last active view tells the old and the new one.
    virtual PanelView* GetActivePanelView() const = 0;
    virtual void SetActivePanelView(PanelView* view) = 0;
    virtual void SetLastActivePanelView(PanelView* view) = 0;
    // What the news view of a news panel talks to.
    virtual INewsPanelHost& GetNewsPanelHost() = 0;
};
