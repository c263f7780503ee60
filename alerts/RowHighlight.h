#pragma once
#include <chrono>
#include <cstdint>

// How long a new history row stays highlighted: 5000 ms from the first time
// it is painted, not from its addition. Ticks are 32-bit milliseconds that
// wrap, as the system's tick count does.
class RowHighlight {
public:
    static constexpr std::uint32_t kDurationMs = 5000;

    // The first call starts the highlight and answers false.
    bool IsOver(std::uint32_t nowTicks)
    {
        if (!m_started) {
            m_started = true;
            m_start = nowTicks;
            return false;
        }
        return static_cast<std::uint32_t>(nowTicks - m_start) > kDurationMs;
    }

    static std::uint32_t NowTicks()
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }

private:
    bool m_started = false;
    std::uint32_t m_start = 0;
};
