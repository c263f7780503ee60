#include "platform/util/ProcessMemory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// glibc's default (mallopt(3)).
constexpr int kDefaultTopPad = 128 * 1024;
// What glibc keeps in front of each allocation on 64-bit systems.
constexpr std::uintptr_t kChunkHeader = 16;

struct HugePageRegion {
    std::uintptr_t begin = 0;
    // Below the region, up to its first huge page: allocated, never touched
    // nor read (volatile: the allocation is kept all the same).
    void* volatile gap = nullptr;
} s_region;

std::uintptr_t Address(const void* pointer)
{
    return reinterpret_cast<std::uintptr_t>(pointer);
}

std::uintptr_t AlignUp(std::uintptr_t address)
{
    return (address + ProcessMemory::kHugePage - 1) & ~(ProcessMemory::kHugePage - 1);
}

// The main heap grown by kStartHeap through `block`, an allocation just
// larger than its free top: of the growth only the block's end is written.
struct Growth {
    void* block;
    std::uintptr_t written; // the end of what growing wrote
    std::uintptr_t end;
};

// Null block when the heap did not grow in place, as glibc's main heap does
// unless the system refuses it room.
Growth GrowHeap()
{
    mallopt(M_TOP_PAD, static_cast<int>(ProcessMemory::kStartHeap));
    const std::size_t request = mallinfo2().keepcost + kChunkHeader;
    const std::uintptr_t before = Address(sbrk(0));
    void* block = std::malloc(request);
    const std::uintptr_t after = Address(sbrk(0));
    mallopt(M_TOP_PAD, kDefaultTopPad);
    if (block != nullptr && after <= before) {
        std::free(block);
        block = nullptr;
    }
    return {block, Address(block) + request + 2 * kChunkHeader, after};
}

} // namespace

void ProcessMemory::PrepareHeapForStart()
{
    // Setting either ends glibc's own tuning of the thresholds. The heap
    // keeps what it grew by until ReturnFreePages.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestFromHeap));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kStartHeap));
    const Growth growth = GrowHeap();
    if (growth.block == nullptr)
        return;
    // A page written already stays a small one: the region starts above.
    const std::uintptr_t begin = AlignUp(growth.written);
    const std::uintptr_t end = growth.end & ~(kHugePage - 1);
    const std::size_t gap = begin - Address(growth.block) - kChunkHeader;
    std::free(growth.block);
    if (end <= begin || madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE) != 0)
        return;
    // The next allocation is the first in the region.
    s_region.gap = std::malloc(gap);
    s_region.begin = begin;
}

const void* ProcessMemory::HugePageHeap()
{
    return reinterpret_cast<const void*>(s_region.begin);
}

void ProcessMemory::ReturnFreePages()
{
    malloc_trim(0);
}
