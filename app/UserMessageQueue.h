#pragma once
#include "platform/core/MessageBoxDetails.h"
#include "platform/threading/SafeCriticalSection.h"

#include <list>
#include <memory>
#include <string>

// User messages raised off the UI thread, waiting for it in arrival order.
// Any thread; guarded by the lock "AppMediator::Messages", which is held only
// to append or remove one entry.
class UserMessageQueue {
public:
    UserMessageQueue();

    void Add(const std::wstring& caption, const std::wstring& text, int type);
    // Removes and answers the oldest message; empty when none waits.
    std::shared_ptr<MessageBoxDetails> TakeFirst();

private:
    SafeCriticalSection m_lock;
    std::list<std::shared_ptr<MessageBoxDetails>> m_messages;
};
