#pragma once
#include "platform/kit/ControlNotify.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MessageMap.h"

// A control's notification `code` as the ribbon routes it to a command
// target (a CmdTarget or a collection of them); whether a handler took it.
// The handler's answer goes to `result` when one is asked for.
template <typename Target>
bool SendControlNotify(Target& target, unsigned id, int code, Control* control = nullptr, LResult* result = nullptr)
{
    ControlNotifyHeader header;
    header.idFrom = id;
    header.code = code;
    header.control = control;
    LResult ignored = 0;
    NotifyExtra extra{&header, result ? result : &ignored};
    return target.OnCmdMsg(id, NotifyCode(code), &extra, nullptr);
}
