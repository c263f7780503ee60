/*
 * Runs a worker thread through its life: Run creates it, ThreadMain names it, holds it at the gate
 * and then calls Execute, and Stop joins it. The pause and stop flags share one mutex and one
 * condition variable, so a change to either wakes the thread wherever it waits on them. Where both
 * mutexes are needed, the thread mutex is taken before the state mutex.
 */
#include "platform/threading/OThread.h"

#include "platform/threading/Log.h"
#include "platform/util/TextHelper.h"

#include <pthread.h>
#include <system_error>

namespace {

// Shown by ps and debuggers; the system keeps at most 15 bytes.
void NameCurrentThread(const std::wstring& name)
{
    std::string text = TextHelper::ToUtf8(name);
    // With a longer name pthread_setname_np fails and sets nothing.
    if (text.size() > 15)
        text.resize(15);
    pthread_setname_np(pthread_self(), text.c_str());
}

} // namespace

OThread::OThread(std::wstring name) : m_name(std::move(name)) {}

OThread::~OThread()
{
    Stop();
    // Only when destroyed by its own thread, which must not happen; better a
    // detached thread than a terminated process.
    if (m_thread.joinable())
        m_thread.detach();
}

bool OThread::Run()
{
    std::lock_guard threadLock(m_threadMutex);
    // A thread whose body has ended stays joinable until Stop joins it, so Run refuses to start
    // another before that.
    if (m_thread.joinable())
        return false;
    // The thread starts at the gate, which needs this lock: it sees its id
    // stored before it can run anything.
    std::lock_guard stateLock(m_stateMutex);
    // Both flags are set afresh because an earlier run leaves the stop request raised, which would
    // let the new thread straight through the gate to its end.
    m_paused = true;
    m_stopRequested = false;
    try {
        m_thread = std::thread(&OThread::ThreadMain, this);
    } catch (const std::system_error& e) {
        Log::WriteErrorEx(e, m_name, L"OThread::Run", __LINE__);
        return false;
    }
    m_threadId = m_thread.get_id();
    m_started = true;
    return true;
}

void OThread::ResumeThread()
{
    SetPaused(false);
}

void OThread::PauseThread()
{
    SetPaused(true);
}

void OThread::SetPaused(bool paused)
{
    {
        std::lock_guard lock(m_stateMutex);
        m_paused = paused;
    }
    m_stateChanged.notify_all();
}

void OThread::Stop()
{
    {
        // This lock is released before the join below: the ending thread needs it in ThreadMain,
        // and holding it here would deadlock.
        std::lock_guard lock(m_stateMutex);
        m_stopRequested = true;
    }
    m_stateChanged.notify_all();
    // A thread cannot join itself; the join is left to a later Stop from another thread.
    if (IsCurrentThread())
        return;
    std::lock_guard threadLock(m_threadMutex);
    if (m_thread.joinable())
        m_thread.join();
    m_threadId = std::thread::id();
    m_started = false;
}

bool OThread::IsStarted() const
{
    return m_started;
}

bool OThread::IsStopping() const
{
    std::lock_guard lock(m_stateMutex);
    return m_stopRequested;
}

bool OThread::IsPaused() const
{
    std::lock_guard lock(m_stateMutex);
    return m_paused;
}

bool OThread::IsCurrentThread() const
{
    return m_threadId.load() == std::this_thread::get_id();
}

bool OThread::WaitWhilePaused()
{
    std::unique_lock lock(m_stateMutex);
    // A stop request opens the gate even while paused, so a thread that was never resumed can
    // still be joined.
    m_stateChanged.wait(lock, [this] { return !m_paused || m_stopRequested; });
    return !m_stopRequested;
}

bool OThread::WaitForStop(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_stateMutex);
    return m_stateChanged.wait_for(lock, timeout, [this] { return m_stopRequested; });
}

bool OThread::RunGuarded(const wchar_t* function, const std::function<void()>& work) const
{
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        Log::WriteErrorEx(e, m_name, function, __LINE__);
    } catch (...) {
        Log::WriteError(L"Nieznany wyjątek.", m_name, function, __LINE__);
    }
    return false;
}

void OThread::ThreadMain()
{
    NameCurrentThread(m_name);
    // Stopped before the first resume, the thread ends without calling Execute.
    if (!WaitWhilePaused())
        return;
    RunGuarded(L"OThread::Execute", [this] { Execute(); });
    std::lock_guard lock(m_stateMutex);
    MarkEndedLocked();
}
