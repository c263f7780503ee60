#pragma once
#include "platform/ui/Msg.h"

// The private messages of the cloud services.
namespace CloudMessages {

// To the worker thread.
inline constexpr unsigned kNextRequest = 1574;
inline constexpr unsigned kRegisterReceiver = 1577;
inline constexpr unsigned kModificationNotice = 1581;
// To the main window.
inline constexpr unsigned kAnswer = 1575;
inline constexpr unsigned kReadAllAlerts = 1578;
inline constexpr unsigned kReorderEvents = 1579;
inline constexpr unsigned kNewToken = 1580;
inline constexpr unsigned kStart = 1582;
inline constexpr unsigned kClearAll = 1583;

// Posts to a window through the process's UI loop; false without a loop or
// a window.
bool PostToWindow(WndHandle window, unsigned message, WParam wParam = 0, LParam lParam = 0);

// Message 1575 carries the answer's kind in the low word of wParam and the
// answer's number in the high word, so a late message never takes another
// request's answer.
constexpr WParam PackAnswer(int kind, unsigned serial)
{
    return MakeWParam(static_cast<unsigned>(kind), serial);
}

} // namespace CloudMessages
