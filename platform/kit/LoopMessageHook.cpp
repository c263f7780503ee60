#include "platform/kit/LoopMessageHook.h"

void LoopMessageHook::Attach()
{
    UILoop* loop = UILoop::Current();
    if (loop == m_loop)
        return;
    Detach();
    if (!loop)
        return;
    m_loop = loop;
    m_id = loop->AddMessageHook(m_hook);
}

void LoopMessageHook::Detach()
{
    // A loop that has ended took its hooks with it.
    if (m_loop && m_loop == UILoop::Current())
        m_loop->RemoveMessageHook(m_id);
    m_loop = nullptr;
    m_id = 0;
}
