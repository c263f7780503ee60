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

} // namespace

void ProcessMemory::PrepareHeapForStart()
{
    // Setting any of these ends glibc's own tuning of the thresholds. The
    // heap keeps what it grew by until ReturnFreePages.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestFromHeap));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kStartHeap));
    mallopt(M_TOP_PAD, static_cast<int>(kStartHeap));
    // Just more than the free top of the heap: the heap grows, and of the
    // growth only the allocation's end is written.
    const std::size_t request = mallinfo2().keepcost + kChunkHeader;
    const std::uintptr_t before = Address(sbrk(0));
    void* block = std::malloc(request);
    const std::uintptr_t after = Address(sbrk(0));
    std::free(block);
    mallopt(M_TOP_PAD, kDefaultTopPad);
    // Only when the heap grew in place, as glibc's main heap does unless the
    // system refused it room.
    if (block == nullptr || after <= before)
        return;
    // A page already written stays a small one: the region starts above.
    const std::uintptr_t begin = AlignUp(Address(block) + request + 2 * kChunkHeader);
    const std::uintptr_t end = after & ~(kHugePage - 1);
    if (end <= begin || madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE) != 0)
        return;
    // The next allocation is the first in the region.
    s_region.gap = std::malloc(begin - Address(block) - kChunkHeader);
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
