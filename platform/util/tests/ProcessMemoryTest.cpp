#include "platform/util/ProcessMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <latch>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kMallocReplaced = true;
#elif defined(__has_feature)
constexpr bool kMallocReplaced = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool kMallocReplaced = false;
#endif

// The VmFlags line /proc/self/smaps gives the mapping that holds `address`.
std::string MappingFlags(const void* address)
{
    const auto target = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream head(line);
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        if (head >> std::hex >> from >> dash >> to && dash == '-')
            inside = from <= target && target < to;
        else if (inside && line.starts_with("VmFlags:"))
            return line + " ";
    }
    return {};
}

// The preparation, then a buffer the size of a window's backing store: it
// has to come from the region the kernel may back with huge pages.
bool BackingStoreLandsOnHugePages()
{
    ProcessMemory::PrepareHeapForStart();
    const auto* region = static_cast<const char*>(ProcessMemory::HugePageHeap());
    constexpr std::size_t kBackingStore = 3u << 20;
    auto* buffer = static_cast<char*>(std::malloc(kBackingStore));
    const bool inRegion = region != nullptr && buffer >= region &&
                          buffer + kBackingStore <= region + ProcessMemory::kStartHeap - ProcessMemory::kHugePage;
    const bool advised = MappingFlags(buffer).find(" hg ") != std::string::npos;
    std::free(buffer);
    return inRegion && advised;
}

// Page faults of the calling thread so far.
long ThreadFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Faults of a thread writing 1 MB of small allocations, after its heap was
// prepared for `prepared` bytes or not. Threads that measure stay until
// `done`: a new thread would otherwise take over the heap of one that ended,
// pages written already.
void MeasureFirstMegabyte(std::size_t prepared, long& faults, std::latch& measured, std::latch& done)
{
    if (prepared > 0)
        ProcessMemory::PrepareThreadHeap(prepared);
    const long before = ThreadFaults();
    std::vector<char*> blocks;
    for (int i = 0; i < 64; ++i) {
        blocks.push_back(static_cast<char*>(std::malloc(16u << 10)));
        std::memset(blocks.back(), i, 16u << 10);
    }
    faults = ThreadFaults() - before;
    measured.count_down();
    done.wait();
    for (char* block : blocks)
        std::free(block);
}

} // namespace

TEST(ProcessMemoryTest, AStartsLargeBuffersComeFromTheHeapRegionOfHugePages)
{
    if (kMallocReplaced)
        GTEST_SKIP() << "the sanitizer's allocator serves malloc";
    // In a child: the preparation changes the whole process's allocator.
    EXPECT_EXIT(std::_Exit(BackingStoreLandsOnHugePages() ? 0 : 1), testing::ExitedWithCode(0), "");
}


// A worker that prepares its heap writes its first megabyte without a page
// fault a page; one that does not takes some 256.
TEST(ProcessMemoryTest, APreparedThreadHeapIsWrittenWithoutPageFaults)
{
    if (kMallocReplaced)
        GTEST_SKIP() << "the sanitizer's allocator serves malloc";
    EXPECT_EXIT(
        {
            ProcessMemory::PrepareHeapForStart();
            long unprepared = -1;
            long prepared = -1;
            std::latch measured(2);
            std::latch done(1);
            std::thread plain([&] { MeasureFirstMegabyte(0, unprepared, measured, done); });
            std::thread ready([&] { MeasureFirstMegabyte(2u << 20, prepared, measured, done); });
            measured.wait();
            done.count_down();
            plain.join();
            ready.join();
            std::_Exit(unprepared > 128 && prepared < 32 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
