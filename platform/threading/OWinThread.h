#pragma once
#include "platform/threading/OThread.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>

// A worker thread with its own message queue and timers.
//
// Once resumed, the thread runs InitInstance, then handles its messages one
// at a time in the order posted (ProcessMessage), then ExitInstance when it
// is stopped or InitInstance refused. Posted messages wait while the thread
// is paused or not yet resumed; the pause takes effect between messages.
// Messages still queued when the thread stops are dropped.
//
// Thread timers have no window: SetThreadTimer returns the timer's own id,
// and each expiry reaches ProcessMessage as TimerMessage with that id in
// wParam. Expiries never pile up: a timer late by several periods fires
// once. Posted messages go before due timers.
class OWinThread : public OThread {
public:
    struct Message {
        unsigned message = 0;
        std::uintptr_t wParam = 0;
        std::intptr_t lParam = 0;
    };

    static constexpr unsigned TimerMessage = 0x0113;
    // The creation flag of CreateInternal that leaves the thread paused.
    static constexpr unsigned CreateSuspended = 4;

    explicit OWinThread(std::wstring name);
    ~OWinThread() override;

    // Starts the thread, paused when the flags hold CreateSuspended. The
    // priority is accepted for the callers' sake; every thread gets the
    // system's normal priority.
    bool CreateInternal(int priority = 0, unsigned creationFlags = 0);

    // Queues a message for the thread; false once the thread is being stopped
    // or its loop has ended.
    bool PostThreadMessage(unsigned message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

    // Starts a timer firing every `elapse` (at least 10 ms); returns its id,
    // never 0. Ids are unique in the process.
    unsigned SetThreadTimer(std::chrono::milliseconds elapse);
    // False when no such timer runs. Killed on the thread itself, the timer
    // fires no more; from another thread one expiry may already be on its way.
    bool KillThreadTimer(unsigned timerId);

protected:
    // On the thread before its first message; false ends the thread.
    virtual bool InitInstance();
    virtual int ExitInstance();
    // True when the message was handled. The base handles none.
    virtual bool ProcessMessage(const Message& message);

private:
    struct Timer {
        std::chrono::milliseconds period;
        std::chrono::steady_clock::time_point due;
    };

    void Execute() final;
    // Waits for the next message or due timer; false when the thread is
    // being stopped.
    bool NextMessage(Message& message);
    bool TakeDueTimer(std::chrono::steady_clock::time_point now, Message& message);
    std::map<unsigned, Timer>::iterator EarliestTimer();

    std::deque<Message> m_queue;        // guarded by StateMutex
    std::map<unsigned, Timer> m_timers; // guarded by StateMutex
};
