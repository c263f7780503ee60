/*
 * Hands messages between threads through one locked list: added at the back, taken from the front,
 * each by one caller.
 */
#include "app/UserMessageQueue.h"

#include "platform/threading/SafeAutoLock.h"

UserMessageQueue::UserMessageQueue() : m_lock(L"AppMediator::Messages") {}

void UserMessageQueue::Add(const std::wstring& caption, const std::wstring& text, int type)
{
    // Built before locking, so allocation and string copies keep no other thread waiting.
    auto message = std::make_shared<MessageBoxDetails>(MessageBoxDetails{caption, text, type});
    SafeAutoLock lock(m_lock, L"AppMediator", L"AppMediator::AddMessageToShow", 1212);
    m_messages.push_back(std::move(message));
}

std::shared_ptr<MessageBoxDetails> UserMessageQueue::TakeFirst()
{
    SafeAutoLock lock(m_lock, L"AppMediator", L"AppMediator::GetFirstMessageToShow", 1228);
    if (m_messages.empty())
        return {};
    // Moved out first: pop_front destroys the list's entry.
    std::shared_ptr<MessageBoxDetails> first = std::move(m_messages.front());
    m_messages.pop_front();
    return first;
}
