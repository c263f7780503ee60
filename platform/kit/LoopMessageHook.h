#pragma once
#include "platform/ui/UILoop.h"

// A message hook of the current UI loop that its owner attaches while it
// has something to watch. UI thread only.
class LoopMessageHook {
public:
    explicit LoopMessageHook(UILoop::MessageHook hook) : m_hook(std::move(hook)) {}
    ~LoopMessageHook() { Detach(); }
    LoopMessageHook(const LoopMessageHook&) = delete;
    LoopMessageHook& operator=(const LoopMessageHook&) = delete;

    // Into the current loop, unless it is there already.
    void Attach();
    void Detach();

private:
    UILoop::MessageHook m_hook;
    UILoop* m_loop = nullptr;
    int m_id = 0;
};
