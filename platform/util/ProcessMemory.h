#pragma once

// The process's heap as the C library keeps it.
class ProcessMemory {
public:
    // Gives the system back the free pages the allocator holds. Threads that
    // allocate and free all the time (live quotes, repaints) leave free
    // memory scattered over the heaps, which the allocator never returns on
    // its own; the resident set would grow for hours.
    static void ReturnFreePages();
};
