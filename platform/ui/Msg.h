#pragma once
#include "platform/util/Geometry.h"

#include <cstdint>

// The integers a window message carries, and the message itself.
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

// A window as other threads and queued messages name it: never reused in
// the process, so a message for a destroyed window finds nothing instead of
// another window. The default value names no window.
enum class WndHandle : std::uint64_t {};

struct Msg {
    WndHandle hwnd{};
    unsigned message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
};

// Two 16-bit halves packed the way window messages pack them.
constexpr LParam MakeLParam(int low, int high)
{
    return static_cast<LParam>(static_cast<std::uint32_t>((low & 0xFFFF) | ((high & 0xFFFF) << 16)));
}
constexpr WParam MakeWParam(unsigned low, unsigned high)
{
    return static_cast<WParam>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
constexpr unsigned LoWord(std::uintptr_t value) { return static_cast<unsigned>(value & 0xFFFFu); }
constexpr unsigned HiWord(std::uintptr_t value) { return static_cast<unsigned>((value >> 16) & 0xFFFFu); }
// A point packed by MakeLParam; both halves are signed.
constexpr CPoint PointFromLParam(LParam lParam)
{
    const auto bits = static_cast<std::uintptr_t>(lParam);
    return {static_cast<std::int16_t>(LoWord(bits)), static_cast<std::int16_t>(HiWord(bits))};
}
