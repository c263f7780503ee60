#pragma once
#include "platform/ui/Msg.h"

// What the main frame does for the cloud services on the UI thread: hands
// them their messages (1575 to 1583, posted to the frame's own window) and
// lets the cloud worker go at shutdown.
class CloudFrameHooks {
public:
    // True when the message was the cloud's.
    static bool PreTranslateMessage(const Msg& message, WndHandle frame);
    // Stops the cloud worker; later cloud requests are dropped.
    static void ReleaseThread();
    // Publishes the frame as the main window other threads and plug-ins post to.
    static void SetMainWindow(WndHandle frame);
};
