#pragma once
#if !defined(__x86_64__) && !defined(__i386__)
#include <thread>
#endif

// A pause between looks at a word another core writes: it spares the
// sibling hardware thread and the memory bus while the word stays the same.
inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}
