#pragma once

// The process's heap as the C library keeps it.
class ProcessMemory {
public:
    // Called first thing in main, before any thread starts. The start's
    // memory (its services and windows, the first paint's backing store)
    // otherwise comes a 4 KB page fault at a time, over a thousand of them:
    // the largest single cost of a start. The main heap grows once by
    // `kStartHeap` into a region the kernel may back with 2 MB pages, and
    // buffers up to `kLargestFromHeap` come from the heap rather than from
    // mappings of their own.
    static void PrepareHeapForStart();

    // Where the region backed by huge pages begins, or null when the heap
    // could not be prepared (another allocator, or no room to grow).
    static const void* HugePageHeap();

    // Gives the system back the free pages the allocator holds. Threads that
    // allocate and free all the time (live quotes, repaints) leave free
    // memory scattered over the heaps, which the allocator never returns on
    // its own; the resident set would grow for hours.
    static void ReturnFreePages();

    static constexpr unsigned long kHugePage = 2ul << 20;
    static constexpr unsigned long kStartHeap = 16ul << 20;
    static constexpr unsigned long kLargestFromHeap = 8ul << 20;
};
