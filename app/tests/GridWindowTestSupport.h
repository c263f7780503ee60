#pragma once
#include "app/MainFrame.h"
#include "app/tests/OffscreenProgramRun.h"
#include "platform/modules/grids/GridConsumer.h"
#include "platform/ui/tests/DialogTestSupport.h"

#include <chrono>

// Presses the function key in the frame's panel and waits for the module's
// new window; null when none came.
inline GridWnd* OpenGridWindowWithKey(QtUIHost& ui, OffscreenProgramRun& run, unsigned key, GridConsumer& consumer)
{
    const std::size_t before = consumer.GetWindows().size();
    run.frame->GetActivePanelView()->SetFocus();
    PostKeyToFocus(key);
    ui.ProcessEventsUntil([&] { return consumer.GetWindows().size() > before; }, std::chrono::seconds(10));
    return consumer.GetWindows().size() > before ? consumer.GetWindows().back() : nullptr;
}
