/*
 * Finds the widest build the processor runs and lets one process-wide override stand in for it.
 * The Kind values rise with register width, which the countdown in Supported and the check in
 * Forced rely on.
 */
#include "platform/util/VectorBuild.h"

#include <atomic>
#include <cassert>

namespace {

VectorBuild::Kind Widest()
{
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f"))
        return VectorBuild::kAvx512;
    if (__builtin_cpu_supports("avx2"))
        return VectorBuild::kAvx2;
#endif
    return VectorBuild::kBaseline;
}

constexpr int kNotForced = -1;
std::atomic<int> forced{kNotForced};

}   // namespace

VectorBuild::Kind VectorBuild::Current()
{
    static const Kind widest = Widest();
    const int kind = forced.load(std::memory_order_relaxed);
    return kind == kNotForced ? widest : static_cast<Kind>(kind);
}

std::vector<VectorBuild::Kind> VectorBuild::Supported()
{
    std::vector<Kind> kinds;
    // An AVX2 processor without AVX-512 gives kAvx2, then kBaseline.
    for (int kind = Widest(); kind >= kBaseline; --kind)
        kinds.push_back(static_cast<Kind>(kind));
    return kinds;
}

const char* VectorBuild::Name(Kind kind)
{
    switch (kind) {
    case kAvx512:
        return "avx512";
    case kAvx2:
        return "avx2";
    default:
        return "baseline";
    }
}

VectorBuild::Forced::Forced(Kind kind)
{
    assert(kind <= Widest());
    // Setting the new kind and fetching the old is one step, so the assert below sees a Forced
    // that is still alive.
    [[maybe_unused]] const int was = forced.exchange(kind);
    assert(was == kNotForced);
}

VectorBuild::Forced::~Forced()
{
    forced.store(kNotForced);
}
