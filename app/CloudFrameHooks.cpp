/*
 * Forwards the frame's own messages and the worker's release to the cloud message manager, and
 * registers the frame with the current thread's UI loop, doing nothing when there is none.
 */
#include "app/CloudFrameHooks.h"

#include "cloud/CloudManager.h"
#include "cloud/CloudMessageManager.h"
#include "platform/ui/UILoop.h"

bool CloudFrameHooks::PreTranslateMessage(const Msg& message, WndHandle frame)
{
    // Other windows may use the same numbers for their own messages.
    return message.hwnd == frame && CloudManager::Instance().GetMessageManager().ProcessMessage(message);
}

void CloudFrameHooks::ReleaseThread()
{
    CloudManager::Instance().GetMessageManager().ReleaseThread();
}

void CloudFrameHooks::SetMainWindow(WndHandle frame)
{
    if (UILoop* loop = UILoop::Current())
        loop->SetMainWindow(frame);
}
