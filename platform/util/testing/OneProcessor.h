#pragma once
#include <sched.h>

#include <algorithm>

// Keeps the calling thread, and the threads it starts, to the processor it
// runs on: what the program sees on a machine of one processor. False when
// the system refuses.
inline bool KeepToOneProcessor()
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(static_cast<unsigned>(std::max(sched_getcpu(), 0)), &one);
    return sched_setaffinity(0, sizeof(one), &one) == 0;
}
