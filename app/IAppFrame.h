#pragma once
#include "platform/ui/Msg.h"

#include <functional>

class CmdTarget;
class Wnd;

// What the application object needs of the main frame. The frame's window
// is closed, as its Close command does, by WM_CLOSE to GetSafeHwnd.
class IAppFrame {
public:
    virtual ~IAppFrame() = default;

    virtual WndHandle GetSafeHwnd() const = 0;
    // Loads the last session (or what the settings say to start with).
    virtual void StartSession() = 0;
    // Brings the frame to the front (a handed-over file opens there).
    virtual void ActivateFrame() = 0;
    // The active panel view exists and has its window.
    virtual bool HasActivePanelView() const = 0;
    // The application's own commands, offered after the frame's.
    virtual void SetAppCmdTarget(CmdTarget* /*target*/) {}
    // Where the application's modeless windows open; null: over the frame.
    virtual Wnd* GetLastActivePanelView() const { return nullptr; }
    // Called at the first step of the frame's close, before anything is
    // saved or released.
    virtual void SetClosingHandler(std::function<void()> /*handler*/) {}
};
