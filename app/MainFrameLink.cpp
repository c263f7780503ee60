/*
 * Lets other threads post to the main frame and ask about its state while the UI thread may be
 * detaching it. Readers hold the lock shared for as long as they use the frame, and Set takes it
 * exclusively, so once Set(nullptr) returns, no such reader still holds the old pointer.
 */
#include "app/MainFrameLink.h"

#include "app/IPulpitFrame.h"
#include "platform/threading/Log.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr auto kRetryDelay = std::chrono::milliseconds(50);

std::wstring FormatMessageIds(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // Progress of 40 percent, shown, reads "(33672, 40, 1)". The longest possible text, with
    // 64-bit longs, has 57 characters, so the buffer suffices.
    wchar_t text[96];
    std::swprintf(text, std::size(text), L"(%d, %lu, %ld)", static_cast<int>(message),
                  static_cast<unsigned long>(wParam), static_cast<long>(lParam));
    return text;
}

void LogPostError(int line, const std::wstring& text)
{
    Log::WriteError(text, L"Valmoro 4", L"AppMediator::PostMessageToPulpitFrame", line);
}

}  // namespace

void MainFrameLink::Set(IPulpitFrame* frame)
{
    std::unique_lock lock(m_detaching);
    m_frame.store(frame);
}

bool MainFrameLink::HasWindow() const
{
    std::shared_lock lock(m_detaching);
    const IPulpitFrame* frame = m_frame.load();
    return frame && frame->HasWindow();
}

bool MainFrameLink::IsSessionLoaded() const
{
    std::shared_lock lock(m_detaching);
    const IPulpitFrame* frame = m_frame.load();
    return frame && frame->IsSessionLoaded();
}

void MainFrameLink::Post(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) const
{
    std::shared_lock lock(m_detaching);
    IPulpitFrame* frame = m_frame.load();
    const std::wstring ids = FormatMessageIds(message, wParam, lParam);
    if (!frame || !frame->HasWindow()) {
        LogPostError(2225, L"Nie można wysłać komunikatu " + ids + L" do okna pulpitu - brak okna.");
        return;
    }
    std::wstring error;
    if (frame->PostMessage(message, wParam, lParam, error))
        return;
    // The shared lock is held through this wait, so a Set on the UI thread can be delayed by it.
    std::this_thread::sleep_for(kRetryDelay);
    error.clear();
    if (!frame->PostMessage(message, wParam, lParam, error))
        LogPostError(2215, L"Nie można wysłać komunikatu " + ids + L" do okna pulpitu. " + error);
}
