#include "SineKernels.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <memory>

#include "engine/dsp/KernelTargets.h"

#define R958_SINE_X86 R958_X86_KERNELS

namespace sinekernels
{
namespace
{
    template <typename Sine>
    void sinesWith (const float* in, float* out, int n, Sine&& sin) noexcept
    {
        for (int i = 0; i < n; ++i)
            out[i] = sin (in[i]);
    }

    const auto scalarSine = [] (float x) { return sine (x); };
    const auto libmSine = [] (float x) { return std::sin (x); };

    // Every sample that is not done in a vector lane goes through one of these. Which NaN a sum of
    // two NaNs gives depends on how the compiler ordered the operands, so a NaN result leaves as
    // the one default NaN: the same bits wherever the sample falls.
    float withDefaultNaN (float e) noexcept
    {
        return std::isnan (e) ? std::numeric_limits<float>::quiet_NaN() : e;
    }

    float scalarCore (float u) noexcept { return withDefaultNaN (nestedSineCoreWith (u, scalarSine)); }
    float libmCore (float u) noexcept   { return withDefaultNaN (nestedSineCoreWith (u, libmSine)); }

    template <typename Core>
    void coresWith (const float* u, float* out, int n, Core&& core) noexcept
    {
        for (int i = 0; i < n; ++i)
            out[i] = core (u[i]);
    }

#if R958_SINE_X86
    using namespace detail;

    //==============================================================================
    // SSE2: four floats at a time, their sines as two pairs of doubles.
    __m128d sinePair (__m128d X) noexcept
    {
        const auto shift = _mm_set1_pd (roundingShift);
        const auto shifted = _mm_add_pd (_mm_mul_pd (X, _mm_set1_pd (invPi)), shift);
        const auto k = _mm_sub_pd (shifted, shift);
        const auto r = _mm_sub_pd (_mm_sub_pd (X, _mm_mul_pd (k, _mm_set1_pd (piHigh))), _mm_mul_pd (k, _mm_set1_pd (piLow)));
        const auto t = _mm_mul_pd (r, r);

        auto p = _mm_set1_pd (c5);
        p = _mm_add_pd (_mm_mul_pd (p, t), _mm_set1_pd (c4));
        p = _mm_add_pd (_mm_mul_pd (p, t), _mm_set1_pd (c3));
        p = _mm_add_pd (_mm_mul_pd (p, t), _mm_set1_pd (c2));
        p = _mm_add_pd (_mm_mul_pd (p, t), _mm_set1_pd (c1));
        const auto s = _mm_add_pd (r, _mm_mul_pd (_mm_mul_pd (r, t), p));

        const auto flip = _mm_slli_epi64 (_mm_castpd_si128 (shifted), 63);
        return _mm_xor_pd (s, _mm_castsi128_pd (flip));
    }

    __m128 sineQuad (__m128 x) noexcept
    {
        const auto low = _mm_cvtpd_ps (sinePair (_mm_cvtps_pd (x)));
        const auto high = _mm_cvtpd_ps (sinePair (_mm_cvtps_pd (_mm_movehl_ps (x, x))));
        return _mm_movelh_ps (low, high);
    }

    __m128 absQuad (__m128 x) noexcept
    {
        return _mm_andnot_ps (_mm_set1_ps (-0.0f), x);
    }

    /** Lanes whose magnitude exceeds the polynomial's limit, or NaN, as bits of a mask. */
    int outOfRangeQuad (__m128 x) noexcept
    {
        return _mm_movemask_ps (_mm_cmpnle_ps (absQuad (x), _mm_set1_ps (polynomialLimit)));
    }

    /** Arguments beyond the limit (noted when the first sine was taken) again, by the scalar body. */
    void redoOutOfRange (const float* u, float* out, int n) noexcept
    {
        for (int i = 0; i < n; ++i)
            if (! (std::abs (u[i]) <= polynomialLimit))
                out[i] = scalarCore (u[i]);
    }

    void sinesSse2 (const float* in, float* out, int n) noexcept
    {
        int i = 0;

        for (; i + 4 <= n; i += 4)
        {
            const auto x = _mm_loadu_ps (in + i);
            const int outside = outOfRangeQuad (x);
            _mm_storeu_ps (out + i, sineQuad (x));

            if (outside != 0)
                for (int lane = 0; lane < 4; ++lane)
                    if ((outside >> lane) & 1)
                        out[i + lane] = sine (in[i + lane]);
        }

        sinesWith (in + i, out + i, n - i, scalarSine);
    }

    // Each sine of the chain is taken for the whole run before the next: the quads of one pass
    // do not depend on each other, so many are in flight at once. Quad by quad, every sample
    // would wait out the latency of three sines one after the other.
    void coresSse2 (const float* u, float* out, int n) noexcept
    {
        const int whole = n & ~3;
        const auto tenth = _mm_set1_ps (0.1f);
        int outside = 0;

        for (int i = 0; i < whole; i += 4)
        {
            const auto x = _mm_loadu_ps (u + i);
            outside |= outOfRangeQuad (x);
            _mm_storeu_ps (out + i, sineQuad (x));
        }

        for (int i = 0; i < whole; i += 4)
        {
            // |b^8| + b - 0.1, the products skipped (b^8 taken as 0) below 2^-15 as in the scalar code.
            const auto b = _mm_loadu_ps (out + i);
            const auto bm = _mm_andnot_ps (_mm_cmplt_ps (absQuad (b), _mm_set1_ps (eighthPowerFloor)), b);
            const auto b2 = _mm_mul_ps (bm, bm), b4 = _mm_mul_ps (b2, b2);
            _mm_storeu_ps (out + i, sineQuad (_mm_sub_ps (_mm_add_ps (absQuad (_mm_mul_ps (b4, b4)), b), tenth)));
        }

        for (int i = 0; i < whole; i += 4)
        {
            const auto c = _mm_loadu_ps (out + i);
            const auto c2 = _mm_mul_ps (c, c);
            const auto d = sineQuad (_mm_sub_ps (_mm_add_ps (absQuad (_mm_mul_ps (c2, c2)), c), tenth));
            _mm_storeu_ps (out + i, _mm_sub_ps (_mm_add_ps (absQuad (_mm_mul_ps (d, d)), d), tenth));
        }

        if (outside != 0)
            redoOutOfRange (u, out, whole);

        coresWith (u + whole, out + whole, n - whole, scalarCore);
    }

    //==============================================================================
    // AVX2: the same operations, the sines four doubles at a time.
    __attribute__ ((target ("avx2"))) inline __m256d sineFourWide (__m256d X) noexcept
    {
        const auto shift = _mm256_set1_pd (roundingShift);
        const auto shifted = _mm256_add_pd (_mm256_mul_pd (X, _mm256_set1_pd (invPi)), shift);
        const auto k = _mm256_sub_pd (shifted, shift);
        const auto r = _mm256_sub_pd (_mm256_sub_pd (X, _mm256_mul_pd (k, _mm256_set1_pd (piHigh))), _mm256_mul_pd (k, _mm256_set1_pd (piLow)));
        const auto t = _mm256_mul_pd (r, r);

        auto p = _mm256_set1_pd (c5);
        p = _mm256_add_pd (_mm256_mul_pd (p, t), _mm256_set1_pd (c4));
        p = _mm256_add_pd (_mm256_mul_pd (p, t), _mm256_set1_pd (c3));
        p = _mm256_add_pd (_mm256_mul_pd (p, t), _mm256_set1_pd (c2));
        p = _mm256_add_pd (_mm256_mul_pd (p, t), _mm256_set1_pd (c1));
        const auto s = _mm256_add_pd (r, _mm256_mul_pd (_mm256_mul_pd (r, t), p));

        const auto flip = _mm256_slli_epi64 (_mm256_castpd_si256 (shifted), 63);
        return _mm256_xor_pd (s, _mm256_castsi256_pd (flip));
    }

    __attribute__ ((target ("avx2"))) inline __m128 sineQuadAvx2 (__m128 x) noexcept
    {
        return _mm256_cvtpd_ps (sineFourWide (_mm256_cvtps_pd (x)));
    }

    __attribute__ ((target ("avx2"))) inline __m128 absQuadAvx2 (__m128 x) noexcept
    {
        return _mm_andnot_ps (_mm_set1_ps (-0.0f), x);
    }

    __attribute__ ((target ("avx2"))) inline int outOfRangeQuadAvx2 (__m128 x) noexcept
    {
        return _mm_movemask_ps (_mm_cmp_ps (absQuadAvx2 (x), _mm_set1_ps (polynomialLimit), _CMP_NLE_UQ));
    }

    __attribute__ ((target ("avx2"))) void sinesAvx2 (const float* in, float* out, int n) noexcept
    {
        int i = 0;

        for (; i + 4 <= n; i += 4)
        {
            const auto x = _mm_loadu_ps (in + i);
            const int outside = outOfRangeQuadAvx2 (x);
            _mm_storeu_ps (out + i, sineQuadAvx2 (x));

            if (outside != 0)
                for (int lane = 0; lane < 4; ++lane)
                    if ((outside >> lane) & 1)
                        out[i + lane] = sine (in[i + lane]);
        }

        sinesWith (in + i, out + i, n - i, scalarSine);
    }

    __attribute__ ((target ("avx2"))) void coresAvx2 (const float* u, float* out, int n) noexcept
    {
        const int whole = n & ~3;
        const auto tenth = _mm_set1_ps (0.1f);
        int outside = 0;

        for (int i = 0; i < whole; i += 4)
        {
            const auto x = _mm_loadu_ps (u + i);
            outside |= outOfRangeQuadAvx2 (x);
            _mm_storeu_ps (out + i, sineQuadAvx2 (x));
        }

        for (int i = 0; i < whole; i += 4)
        {
            const auto b = _mm_loadu_ps (out + i);
            const auto bm = _mm_andnot_ps (_mm_cmp_ps (absQuadAvx2 (b), _mm_set1_ps (eighthPowerFloor), _CMP_LT_OS), b);
            const auto b2 = _mm_mul_ps (bm, bm), b4 = _mm_mul_ps (b2, b2);
            _mm_storeu_ps (out + i, sineQuadAvx2 (_mm_sub_ps (_mm_add_ps (absQuadAvx2 (_mm_mul_ps (b4, b4)), b), tenth)));
        }

        for (int i = 0; i < whole; i += 4)
        {
            const auto c = _mm_loadu_ps (out + i);
            const auto c2 = _mm_mul_ps (c, c);
            const auto d = sineQuadAvx2 (_mm_sub_ps (_mm_add_ps (absQuadAvx2 (_mm_mul_ps (c2, c2)), c), tenth));
            _mm_storeu_ps (out + i, _mm_sub_ps (_mm_add_ps (absQuadAvx2 (_mm_mul_ps (d, d)), d), tenth));
        }

        if (outside != 0)
            redoOutOfRange (u, out, whole);

        coresWith (u + whole, out + whole, n - whole, scalarCore);
    }

    //==============================================================================
    // AVX2 with FMA: the reduction's products and the polynomial's steps fused.
    __attribute__ ((target ("avx2,fma"))) inline __m128 sineQuadFma (__m128 x) noexcept
    {
        const auto X = _mm256_cvtps_pd (x);
        const auto shift = _mm256_set1_pd (roundingShift);
        const auto shifted = _mm256_fmadd_pd (X, _mm256_set1_pd (invPi), shift);
        const auto k = _mm256_sub_pd (shifted, shift);
        const auto r = _mm256_fnmadd_pd (k, _mm256_set1_pd (piLow), _mm256_fnmadd_pd (k, _mm256_set1_pd (piHigh), X));
        const auto t = _mm256_mul_pd (r, r);

        auto p = _mm256_set1_pd (c5);
        p = _mm256_fmadd_pd (p, t, _mm256_set1_pd (c4));
        p = _mm256_fmadd_pd (p, t, _mm256_set1_pd (c3));
        p = _mm256_fmadd_pd (p, t, _mm256_set1_pd (c2));
        p = _mm256_fmadd_pd (p, t, _mm256_set1_pd (c1));
        const auto s = _mm256_fmadd_pd (_mm256_mul_pd (r, t), p, r);

        const auto flip = _mm256_slli_epi64 (_mm256_castpd_si256 (shifted), 63);
        return _mm256_cvtpd_ps (_mm256_xor_pd (s, _mm256_castsi256_pd (flip)));
    }

    __attribute__ ((target ("avx2,fma"))) inline __m128 firstGlueFma (__m128 b) noexcept
    {
        const auto bm = _mm_andnot_ps (_mm_cmp_ps (absQuadAvx2 (b), _mm_set1_ps (eighthPowerFloor), _CMP_LT_OS), b);
        const auto b2 = _mm_mul_ps (bm, bm), b4 = _mm_mul_ps (b2, b2);
        return _mm_sub_ps (_mm_add_ps (absQuadAvx2 (_mm_mul_ps (b4, b4)), b), _mm_set1_ps (0.1f));
    }

    __attribute__ ((target ("avx2,fma"))) inline __m128 secondGlueFma (__m128 c) noexcept
    {
        const auto c2 = _mm_mul_ps (c, c);
        return _mm_sub_ps (_mm_add_ps (absQuadAvx2 (_mm_mul_ps (c2, c2)), c), _mm_set1_ps (0.1f));
    }

    __attribute__ ((target ("avx2,fma"))) inline __m128 lastGlueFma (__m128 d) noexcept
    {
        return _mm_sub_ps (_mm_add_ps (absQuadAvx2 (_mm_mul_ps (d, d)), d), _mm_set1_ps (0.1f));
    }

    /** Up to four floats through a zero-padded quad. */
    template <typename QuadFunction>
    __attribute__ ((target ("avx2,fma"))) inline void paddedQuad (const float* in, float* out, int count, QuadFunction&& f) noexcept
    {
        float padded[4] {};
        std::copy (in, in + count, padded);
        float result[4];
        _mm_storeu_ps (result, f (_mm_loadu_ps (padded)));
        std::copy (result, result + count, out);
    }

    __attribute__ ((target ("avx2,fma"))) void sinesAvx2Fma (const float* in, float* out, int n) noexcept
    {
        const int whole = n & ~3;

        for (int i = 0; i < whole; i += 4)
            _mm_storeu_ps (out + i, sineQuadFma (_mm_loadu_ps (in + i)));

        if (whole < n)
            paddedQuad (in + whole, out + whole, n - whole, [] (__m128 x) { return sineQuadFma (x); });

        for (int i = 0; i < n; ++i)
            if (! (std::abs (in[i]) <= polynomialLimit))
                out[i] = std::sin (in[i]);
    }

    __attribute__ ((target ("avx2,fma"))) void coresAvx2Fma (const float* u, float* out, int n) noexcept
    {
        const int whole = n & ~3;
        int outside = 0;

        for (int i = 0; i < whole; i += 4)
        {
            const auto x = _mm_loadu_ps (u + i);
            outside |= outOfRangeQuadAvx2 (x);
            _mm_storeu_ps (out + i, sineQuadFma (x));
        }

        for (int i = 0; i < whole; i += 4)
            _mm_storeu_ps (out + i, sineQuadFma (firstGlueFma (_mm_loadu_ps (out + i))));

        for (int i = 0; i < whole; i += 4)
            _mm_storeu_ps (out + i, lastGlueFma (sineQuadFma (secondGlueFma (_mm_loadu_ps (out + i)))));

        if (whole < n)
        {
            paddedQuad (u + whole, out + whole, n - whole, [] (__m128 x)
            {
                return lastGlueFma (sineQuadFma (secondGlueFma (sineQuadFma (firstGlueFma (sineQuadFma (x))))));
            });

            for (int i = whole; i < n; ++i)
                outside |= ! (std::abs (u[i]) <= polynomialLimit);
        }

        // Beyond the limit the first sine is sinf's; the inner ones stay on this kernel's steps.
        if (outside != 0)
            for (int i = 0; i < n; ++i)
                if (! (std::abs (u[i]) <= polynomialLimit))
                    out[i] = withDefaultNaN (nestedSineCoreWith (u[i], [] (float x) {
                        if (! (std::abs (x) <= polynomialLimit))
                            return std::sin (x);
                        float y;
                        sinesAvx2Fma (&x, &y, 1);
                        return y;
                    }));
    }

    const bool cpuHasAvx2 = [] { __builtin_cpu_init(); return __builtin_cpu_supports ("avx2") != 0; }();
    const bool cpuHasFma = [] { __builtin_cpu_init(); return __builtin_cpu_supports ("fma") != 0; }();

    //==============================================================================
    /** The nested core of the smallest arguments, from a table of a kernel's own results.

        Below 2^-16 a kernel's first sine is the argument itself (u^3 / 6 lies far under half a
        unit of u), and b^8 is skipped, so the rest of the core depends only on the float
        u - 0.1f: one of a few thousand floats next to -0.1f, 2^-27 apart. A response measurement
        feeds the saturation little else (a small impulse and its tail), and three sines become
        one lookup. The table is the kernel's own output for one argument per entry, so a
        looked-up quad has the bits the kernel would give it. */
    class SmallArgumentTable
    {
    public:
        using Cores = void (*) (const float*, float*, int) noexcept;

        /** The table of the given kernel's cores (and of any kernel that gives the same bits). */
        explicit SmallArgumentTable (Cores kernelCores) noexcept
        {
            // Each entry's own float, less 0.1f, is exact next to 0.1f: its argument is that sum.
            std::array<float, size> u;

            for (std::uint32_t j = 0; j < size; ++j)
                u[j] = std::bit_cast<float> (firstBits + j) + 0.1f;

            kernelCores (u.data(), values.data(), (int) size);
        }

        /** The kernel's cores of u[0 .. n): small quads looked up, the rest by the kernel. A quad
            the table cannot take sends the next few with it to the kernel unchecked: ordinary
            signals then pay one check per 32 arguments, and the kernel gives the table's bits for
            any small ones among them. */
        void process (const float* u, float* out, int n, Cores kernelCores) const noexcept
        {
            constexpr int unchecked = 32;
            const int whole = n & ~3;

            for (int i = 0; i < whole;)
            {
                if (lookUpQuad (u + i, out + i))
                {
                    i += 4;
                    continue;
                }

                const int end = std::min (whole, i + unchecked);
                kernelCores (u + i, out + i, end - i);
                i = end;
            }

            // The kernel's own tail steps.
            if (whole < n)
                kernelCores (u + whole, out + whole, n - whole);
        }

    private:
        static constexpr std::uint32_t size = 4096;           // 2^-16 either side of 0.1f, in its ulps
        static constexpr std::uint32_t firstBits = 0xbdcccccdu - size / 2; // -0.1f less 2048 ulps in magnitude
        static constexpr float limit = 0x1p-16f;

        static bool isSmallQuad (__m128 x) noexcept
        {
            return _mm_movemask_ps (_mm_cmplt_ps (absQuad (x), _mm_set1_ps (limit))) == 0xf;
        }

        bool lookUpQuad (const float* u, float* out) const noexcept
        {
            const auto x = _mm_loadu_ps (u);

            if (! isSmallQuad (x))
                return false;

            alignas (16) std::uint32_t index[4];
            const auto y = _mm_sub_ps (x, _mm_set1_ps (0.1f));
            _mm_store_si128 (reinterpret_cast<__m128i*> (index), _mm_sub_epi32 (_mm_castps_si128 (y), _mm_set1_epi32 ((int) firstBits)));

            // Rounding can put the sum one step past the last entry (size is a power of two).
            if ((index[0] | index[1] | index[2] | index[3]) >= size)
                return false;

            for (int lane = 0; lane < 4; ++lane)
                out[lane] = values[index[lane]];

            return true;
        }

        std::array<float, size> values;
    };

    // Shared by every instance; the FMA one only where the CPU can build it.
    const SmallArgumentTable plainTable { coresSse2 };
    const std::unique_ptr<const SmallArgumentTable> fmaTable = cpuHasAvx2 && cpuHasFma
        ? std::make_unique<const SmallArgumentTable> (coresAvx2Fma) : nullptr;
#else
    const bool cpuHasAvx2 = false;
    const bool cpuHasFma = false;
#endif

    std::atomic<Kernel> chosen { fastest() };
} // namespace

bool isAvailable (Kernel kernel) noexcept
{
    switch (kernel)
    {
        case Kernel::libm:
        case Kernel::scalar: return true;
       #if R958_SINE_X86
        case Kernel::sse2:   return true;
        case Kernel::avx2:   return cpuHasAvx2;
        case Kernel::avx2Fma: return cpuHasAvx2 && cpuHasFma;
       #endif
        default:             return false;
    }
}

Kernel fastest() noexcept
{
   #if R958_SINE_X86
    if (cpuHasAvx2 && cpuHasFma)
        return Kernel::avx2Fma;

    if (cpuHasAvx2)
        return Kernel::avx2;

    return Kernel::sse2;
   #else
    return Kernel::scalar;
   #endif
}

Kernel active() noexcept
{
    return chosen.load (std::memory_order_relaxed);
}

void setActive (Kernel kernel) noexcept
{
    chosen.store (isAvailable (kernel) ? kernel : fastest(), std::memory_order_relaxed);
}

void sines (Kernel kernel, const float* in, float* out, int n) noexcept
{
    switch (isAvailable (kernel) ? kernel : Kernel::scalar)
    {
        case Kernel::libm:   sinesWith (in, out, n, libmSine); break;
       #if R958_SINE_X86
        case Kernel::sse2:   sinesSse2 (in, out, n); break;
        case Kernel::avx2:   sinesAvx2 (in, out, n); break;
        case Kernel::avx2Fma: sinesAvx2Fma (in, out, n); break;
       #endif
        case Kernel::scalar:
        default:             sinesWith (in, out, n, scalarSine); break;
    }
}

void nestedSineCores (Kernel kernel, const float* u, float* out, int n) noexcept
{
    switch (isAvailable (kernel) ? kernel : Kernel::scalar)
    {
        case Kernel::libm:   coresWith (u, out, n, libmCore); break;
       #if R958_SINE_X86
        case Kernel::sse2:   plainTable.process (u, out, n, coresSse2); break;
        case Kernel::avx2:   plainTable.process (u, out, n, coresAvx2); break;
        case Kernel::avx2Fma: fmaTable->process (u, out, n, coresAvx2Fma); break;
       #endif
        case Kernel::scalar:
        default:             coresWith (u, out, n, scalarCore); break;
    }
}
} // namespace sinekernels
