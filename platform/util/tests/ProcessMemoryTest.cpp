#include "platform/util/ProcessMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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

} // namespace

TEST(ProcessMemoryTest, AStartsLargeBuffersComeFromTheHeapRegionOfHugePages)
{
    if (kMallocReplaced)
        GTEST_SKIP() << "the sanitizer's allocator serves malloc";
    // In a child: the preparation changes the whole process's allocator.
    EXPECT_EXIT(std::_Exit(BackingStoreLandsOnHugePages() ? 0 : 1), testing::ExitedWithCode(0), "");
}

