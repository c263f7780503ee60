#pragma once
#include <functional>
#include <memory>
#include <string>

class CmdTarget;
class DataForConnectedWindow;
class IGenericModule;
class Image;
class Wnd;

// Base of every module window placed in a panel: what the shell asks of a
// window whatever its module. UI thread only.
class ModuleWndBase {
public:
    ModuleWndBase();
    virtual ~ModuleWndBase();

    // The window's number, unique in the process: quote tables find the
    // window they drive by it, also after a desktop is loaded again.
    unsigned GetWindowId() const { return m_windowId; }
    // The number the window's file kept: taken while a desktop loads
    // (SetTakeIntoAccountWndId), otherwise the window keeps its own.
    void RestoreWindowId(unsigned savedId);
    // The window as an entry of the list of windows quote tables can drive.
    std::shared_ptr<DataForConnectedWindow> GetConnectedWindowData();

    // The window itself, for the window layer.
    virtual Wnd* GetWnd() = 0;
    virtual IGenericModule* GetModule() const = 0;
    virtual std::wstring GetWindowName() const = 0;
    // The command target that handles the ribbon commands for this window.
    virtual CmdTarget* GetCmdTarger() const { return nullptr; }
    virtual bool IsContextRibbonAvailable() const { return false; }
    virtual std::wstring GetRibbonCaptionString() const { return {}; }
    // Whether "close all windows" may close it.
    virtual bool CanBeCloseOnCommand() const { return true; }
    // The picture of the window in window lists; null for none.
    virtual const Image* GetImage() const { return nullptr; }
    virtual bool Visible() const = 0;
    virtual void ForceActivate() = 0;
    virtual bool ShowHideMechanismOn() const { return false; }
    virtual void RedrawAfterLayoutMayChanged() {}
    // Its panel became the current one, or went to the background.
    virtual void OnCurrentView() {}
    virtual void OnCurrentViewGoingBackground() {}
    // Moves the window into another panel's view, inside its edges; the
    // window then lies in a panel that is not shown.
    virtual void MoveToPanelView(Wnd* panelView);
    // "Drukuj...": whether the window can be printed, and printing it.
    virtual bool IsPrintable() const { return false; }
    virtual void PrintWindowContent() {}
    // Style-edit mode: the window is the one shown while its style is
    // edited (entering, then leaving, then told once more just before the
    // mode ends), and is activated again afterwards.
    virtual void EnterEditStyleMode() {}
    virtual void LeaveEditStyleMode() {}
    virtual void OnBeforeLeavingStyleEditMode() {}
    virtual void Activate() { ForceActivate(); }
    // The frame made the window its active module window, or another one.
    virtual void OnWindowActivate() {}
    virtual void OnWindowDeactivate() {}
    // The window's kind as the main style menu names it ("tabeli",
    // "wykresu" ...); empty: the menu offers nothing for it.
    virtual std::wstring GetMainStyleMenuDescrPart() const { return {}; }

    // Told of every module window as it goes, so that whoever keeps a
    // pointer to one (the frame's active window) drops it. One handler per
    // owner; an owner removes its own before it goes.
    static void AddDestroyHandler(const void* owner, std::function<void(ModuleWndBase*)> handler);
    static void RemoveDestroyHandler(const void* owner);

    // While a desktop loads, window ids read from files are honoured.
    static void SetTakeIntoAccountWndId(bool takeIntoAccount);
    static bool IsTakeIntoAccountWndId();

private:
    unsigned m_windowId;
};
