#pragma once
#include <vector>

// The builds of the code kept in vector registers (the pixel path, a chart's
// range pass): one for AVX-512, one for AVX2 and the plain x86-64 one that
// every processor runs. Each such function is compiled once a build and
// calls the one Current() names, so that tests and benchmarks can run every
// build this processor has, side by side, not only the widest.
class VectorBuild {
public:
    enum Kind { kBaseline, kAvx2, kAvx512 };

    // The widest this processor runs, unless a Forced one lives.
    static Kind Current();
    // Those this processor runs, widest first.
    static std::vector<Kind> Supported();
    // "avx512", "avx2" or "baseline": a test's or a benchmark's name.
    static const char* Name(Kind kind);

    // While it lives, Current() answers `kind` on every thread; one at a
    // time, and only for a build the processor runs.
    class Forced {
    public:
        explicit Forced(Kind kind);
        ~Forced();
        Forced(const Forced&) = delete;
        Forced& operator=(const Forced&) = delete;
    };

    // The width of each build's vector registers, in bytes.
    static constexpr int kAvx512Bytes = 64;
    static constexpr int kAvx2Bytes = 32;
    static constexpr int kBaselineBytes = 16;

    // The one of three builds of a function that Current() names.
    template <class Function>
    static Function Pick(Function avx512, Function avx2, Function baseline)
    {
        switch (Current()) {
        case kAvx512:
            return avx512;
        case kAvx2:
            return avx2;
        default:
            return baseline;
        }
    }
};

// A vector of `T`s `kBytes` wide, for a build's code to work on in its
// registers. (A typedef: gcc drops the size from an alias of this form.)
template <class T, int kBytes>
struct VectorOf {
    typedef T Type __attribute__((vector_size(kBytes)));
};
template <class T, int kBytes>
using Vector = typename VectorOf<T, kBytes>::Type;

// The target of a function's AVX-512 or AVX2 build; nothing where the
// compiler builds for one target only.
#if defined(__x86_64__) && defined(__GNUC__)
#define VALMORO_TARGET_AVX512 __attribute__((target("avx512f")))
#define VALMORO_TARGET_AVX2 __attribute__((target("avx2")))
#else
#define VALMORO_TARGET_AVX512
#define VALMORO_TARGET_AVX2
#endif
