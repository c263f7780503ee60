#pragma once
#include "platform/threading/SafeCriticalSection.h"

#include <thread>

class MainFrameLink;

// The progress of long operations shown in the status bar: operations to do
// and operations done, guarded by the lock "AppMediator::OperationCount".
// Any thread; on the UI thread the frame is updated directly, elsewhere it
// gets the progress message. The progress ends by itself when done reaches
// to-do.
class ProgressTracker {
public:
    ProgressTracker(const MainFrameLink& frame, std::thread::id uiThread);

    // Only while a frame is set.
    void AddOperationsToDo(unsigned count);
    // Only while the frame's window exists; done never exceeds to-do.
    void AddOperationsDone(unsigned count);
    // Shows the percent done, or resets both counters and hides the progress
    // when nothing is pending. Also run by the frame's timer.
    void Manage();

private:
    bool IsUIThread() const { return std::this_thread::get_id() == m_uiThread; }
    void ShowPercent(unsigned percent);
    void Hide();

    const MainFrameLink& m_frame;
    const std::thread::id m_uiThread;
    SafeCriticalSection m_lock;
    unsigned m_toDo = 0;
    unsigned m_done = 0;
};
