#pragma once
#include <atomic>
#include <cstdint>
#include <shared_mutex>

class IPulpitFrame;

// The central services' link to the main frame. The frame is set and cleared
// on the UI thread; other threads reach it only to post private messages,
// and clearing the link waits until such a post has finished, so a frame is
// never used after it detached.
class MainFrameLink {
public:
    // Private messages the frame handles (wParam, lParam).
    static constexpr unsigned ShowQueuedMessagesMessage = 33065;   // 0, 0
    static constexpr unsigned ProgressMessage = 33672;             // percent, 1 show / 0 hide
    static constexpr unsigned ProviderTimeMessage = 33673;         // provider, 0
    static constexpr unsigned ProviderStatusPaneMessage = 33674;   // provider, 1 show / 0 hide
    static constexpr unsigned ProviderAssetsChangedMessage = 33697; // 0, 0

    // UI thread; null detaches the frame.
    void Set(IPulpitFrame* frame);
    // The frame for the UI thread, null while none is set.
    IPulpitFrame* Get() const { return m_frame.load(); }
    bool IsSet() const { return Get() != nullptr; }
    // Any thread: a frame is set and its window exists; a frame is set and
    // has loaded a desktop.
    bool HasWindow() const;
    bool IsSessionLoaded() const;

    // Any thread. A failed post is repeated once after 50 ms; a message that
    // cannot be posted (no frame window, or both posts failed) is logged and
    // dropped.
    void Post(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) const;

private:
    mutable std::shared_mutex m_detaching;
    std::atomic<IPulpitFrame*> m_frame{nullptr};
};
