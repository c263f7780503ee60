/*
 * Keeps two counters, work announced and work finished, and turns them into a percentage on the
 * main frame or into no progress at all. Both Add calls change their counter in a short locked
 * scope, then call Manage, which locks again and works from whatever the counters hold by then.
 * Work must be announced before it is reported done, or the report is lost.
 */
#include "app/ProgressTracker.h"

#include "app/IPulpitFrame.h"
#include "app/MainFrameLink.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

unsigned Saturated(unsigned value, unsigned count)
{
    // Summed in 64 bits, so a huge count sticks at the maximum instead of wrapping.
    return static_cast<unsigned>(
        std::min<std::uint64_t>(std::uint64_t{value} + count, std::numeric_limits<unsigned>::max()));
}

}  // namespace

ProgressTracker::ProgressTracker(const MainFrameLink& frame, std::thread::id uiThread)
    : m_frame(frame), m_uiThread(uiThread), m_lock(L"AppMediator::OperationCount")
{
}

void ProgressTracker::AddOperationsToDo(unsigned count)
{
    if (!m_frame.IsSet())
        return;
    {
        SafeAutoLock lock(m_lock, L"AppMediator", L"AppMediator::AddOperationsToDoToProgress", 1505);
        m_toDo = Saturated(m_toDo, count);
    }
    Manage();
}

void ProgressTracker::AddOperationsDone(unsigned count)
{
    if (!m_frame.HasWindow())
        return;
    {
        SafeAutoLock lock(m_lock, L"AppMediator", L"AppMediator::SetOperationsDidToProgress", 1523);
        // With 4 done of 6, adding 5 gives 6, which Manage takes as finished.
        m_done = std::min(Saturated(m_done, count), m_toDo);
    }
    Manage();
}

void ProgressTracker::Manage()
{
    if (!m_frame.IsSet())
        return;
    // Held across the frame update or the post: the frame's own handling of
    // the progress message does not take it.
    SafeAutoLock lock(m_lock, L"AppMediator", L"AppMediator::ManageProgress", 1545);
    // 1 of 3 shows 33; equal counters fall through to the reset.
    if (m_done != m_toDo && m_toDo != 0) {
        // 64 bits: done × 100 must not wrap for large counts.
        ShowPercent(static_cast<unsigned>(std::uint64_t{m_done} * 100 / m_toDo));
        return;
    }
    m_toDo = 0;
    m_done = 0;
    Hide();
}

void ProgressTracker::ShowPercent(unsigned percent)
{
    if (!IsUIThread()) {
        // The final 1 distinguishes zero percent from Hide's message.
        m_frame.Post(MainFrameLink::ProgressMessage, percent, 1);
        return;
    }
    IPulpitFrame* frame = m_frame.Get();
    frame->ShowProgress(true);
    frame->SetProgressPosition(static_cast<int>(percent));
}

void ProgressTracker::Hide()
{
    if (!IsUIThread()) {
        m_frame.Post(MainFrameLink::ProgressMessage, 0, 0);
        return;
    }
    IPulpitFrame* frame = m_frame.Get();
    // Cleared first, since ShowPercent shows the bar before setting its position.
    frame->SetProgressPosition(0);
    frame->ShowProgress(false);
}
