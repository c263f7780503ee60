/*
 * Forwards to the current UI loop, whose own refusal also comes back as false.
 */
#include "cloud/CloudMessages.h"

#include "platform/ui/UILoop.h"

bool CloudMessages::PostToWindow(WndHandle window, unsigned message, WParam wParam, LParam lParam)
{
    UILoop* loop = UILoop::Current();
    return loop && window != WndHandle{} && loop->PostMessage(window, message, wParam, lParam);
}
