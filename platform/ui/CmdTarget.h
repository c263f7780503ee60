#pragma once
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowMessages.h"

// The codes of CmdTarget::OnCmdMsg besides a control's own notification
// codes: a command, and a request to update a command's user interface.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

// The code under which a WM_NOTIFY notification `code` is routed.
constexpr int NotifyCode(int code)
{
    return static_cast<int>((WM_NOTIFY << 16) | MessageMapEntry::NotifyCodeBits(code));
}

class CmdTarget;

// Filled instead of running the command when OnCmdMsg is asked only whether
// a handler exists.
struct CmdHandlerInfo {
    CmdTarget* target = nullptr;
};

// An object that handles commands, command-update requests and
// notifications through its message map. UI thread only.
class CmdTarget {
public:
    CmdTarget() = default;
    CmdTarget(const CmdTarget&) = delete;
    CmdTarget& operator=(const CmdTarget&) = delete;
    virtual ~CmdTarget() = default;

    // Offers a command (code CN_COMMAND, or a control's notification code
    // that came with WM_COMMAND), an update request (CN_UPDATE_COMMAND_UI,
    // `extra` the CmdUI) or a notification (NotifyCode(code), `extra` the
    // NotifyExtra) to the first matching row of the message map; true when
    // a row handled it. With `handlerInfo` a command is not run: the answer
    // says whether a row would take it. Routers override this to offer the
    // command to other targets too.
    virtual bool OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo);

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const { return GetThisMessageMap(); }
};
