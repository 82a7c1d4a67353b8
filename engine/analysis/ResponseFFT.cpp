/*
 * Computes forward FFTs of power-of-two sizes in single precision with scalar, SSE or AVX code.
 * The constructor fetches a plan for its order, shared between instances, which holds the passes,
 * their twiddles and a JUCE FFT. A transform picks the widest kernel that suits CPU and size, and
 * runKernel hands the plan and input to the step code, which is included once per instruction set
 * and written against that set's Ops type. When the kernel returns false, the JUCE FFT computes
 * the result from the input again.
 */
#include "ResponseFFT.h"

#include <juce_core/juce_core.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/dsp/KernelTargets.h"

#define R958_FFT_X86 R958_X86_KERNELS

//==============================================================================
/** What every instance of one order shares: JUCE's factors and twiddles, and a JUCE FFT for the
    transforms that meet an infinity. */
struct ResponseFFT::Plan
{
    struct Pass
    {
        // length is the size left once this pass's radix and the earlier ones are divided out;
        // strideShift is the base 2 logarithm of the product of the earlier radices.
        int radix, length, strideShift;
        const float* twiddles; // for t = 1 to radix - 1: length real parts, then length imaginary parts
    };

    explicit Plan (int orderToUse)
        : order (orderToUse), size (1 << orderToUse), reference (orderToUse)
    {
        // JUCE's factors for a power of two: radix 4 while it divides, then a 2.
        for (int remaining = size, stride = 1; remaining > 1; ++numPasses)
        {
            // For 2048 points this gives radices 4, 4, 4, 4, 4, 2 with lengths 512, 128, 32, 8, 2,
            // 1 and shifts 0, 2, 4, 6, 8, 10. A radix 2 can only be the last, innermost pass.
            const int radix = remaining % 4 == 0 ? 4 : 2;
            remaining /= radix;
            passes[numPasses] = { radix, remaining, std::countr_zero ((unsigned) stride), nullptr };
            stride *= radix;
        }

        const auto table = juceTwiddles (size);
        std::vector<size_t> offsets;

        for (int i = 0; i < numPasses; ++i)
        {
            const auto& pass = passes[i];
            offsets.push_back (twiddleStore.size());

            // Each t gets a run of real parts and then a run of imaginary parts, so a vector load
            // picks up neighbouring k without a shuffle.
            for (int t = 1; t < pass.radix; ++t)
            {
                // The index stays inside the table: t is below radix, k below length, and radix *
                // length * stride is size. The largest one in the first pass for 2048 points is 3
                // * 511 = 1533.
                for (int k = 0; k < pass.length; ++k)
                    twiddleStore.push_back (table[(size_t) ((t * k) << pass.strideShift)].real());

                for (int k = 0; k < pass.length; ++k)
                    twiddleStore.push_back (table[(size_t) ((t * k) << pass.strideShift)].imag());
            }
        }

        // Pointers are taken only now, because push_back may have moved the storage while it grew.
        for (int i = 0; i < numPasses; ++i)
            passes[i].twiddles = twiddleStore.data() + offsets[(size_t) i];
    }

    // JUCE's forward table: a quarter from cos and sin in double, rounded to float, the rest
    // by symmetry, including the conjugated -1 at size / 2.
    static std::vector<std::complex<float>> juceTwiddles (int n)
    {
        std::vector<std::complex<float>> table ((size_t) n);
        const double factor = -2.0 * juce::MathConstants<double>::pi / (double) n;
        const auto fromPhase = [factor] (int i)
        {
            const double phase = i * factor;
            return std::complex<float> ((float) std::cos (phase), (float) std::sin (phase));
        };

        // For sizes 1 and 2 a quarter is empty, so the symmetry steps below would have no first
        // entry to start from.
        if (n <= 4)
        {
            for (int i = 0; i < n; ++i)
                table[(size_t) i] = fromPhase (i);

            return table;
        }

        for (int i = 0; i < n / 4; ++i)
            table[(size_t) i] = fromPhase (i);

        for (int i = n / 4; i < n / 2; ++i)
        {
            const auto other = table[(size_t) (i - n / 4)];
            // A quarter turn further is a multiplication by -i, which turns a + bi into b - ai.
            table[(size_t) i] = { other.imag(), -other.real() };
        }

        table[(size_t) n / 2] = { -1.0f, 0.0f };

        // At i = n / 2 the entry is its own mirror image, and the conjugation turns its imaginary
        // zero into a negative zero.
        for (int i = n / 2; i < n; ++i)
            table[(size_t) i] = std::conj (table[(size_t) (n - i)]);

        return table;
    }

    // How many of the innermost passes a block of this many points covers.
    static constexpr int innerPassCount (int block) noexcept
    {
        const int bits = std::countr_zero ((unsigned) block);
        // An odd exponent means one radix 2 pass plus radix 4 passes: 32 points take 1 + 2 = 3
        // passes, 16 points take 2.
        return bits % 2 == 1 ? 1 + bits / 2 : bits / 2;
    }

    static constexpr bool startsWithRadix2 (int block) noexcept
    {
        return std::countr_zero ((unsigned) block) % 2 == 1;
    }

    // Point p of a block of B points (after its passes) starts from its input B / (radix L) * i
    // for each pass's digit i = (p / L) % radix, relative to the block's first input and in
    // steps of size / B.
    template <int B>
    static constexpr std::array<int, (size_t) B> blockInputOrder() noexcept
    {
        // For B = 8, point 5 gets 1 * 4 from the radix 2 digit and 2 * 1 from the radix 4 digit,
        // so it starts from input 6. The whole order is 0, 4, 1, 5, 2, 6, 3, 7.
        std::array<int, (size_t) B> result {};

        for (int p = 0; p < B; ++p)
        {
            int length = 1;

            if (startsWithRadix2 (B))
            {
                result[(size_t) p] += (p % 2) * (B / 2);
                length = 2;
            }

            for (; length < B; length *= 4)
                result[(size_t) p] += ((p / length) % 4) * (B / (4 * length));
        }

        return result;
    }

    // The points of the innermost passes with fewer than width butterflies per block.
    int blockSizeFor (int width) const noexcept
    {
        // With 2048 points and width 8, the passes of length 2 and 1 qualify and give a block of 4
        // * 2 = 8. With 1024 points, lengths 4 and 1 give 16. Width 1 always gives 1.
        int block = 1;

        for (int i = 0; i < numPasses; ++i)
            if (passes[i].length < width)
                block *= passes[i].radix;

        return block;
    }

    // Where the block of inputs congruent to residue modulo size / B lands, B covering the
    // passes from numOuter on.
    int positionOfResidue (int residue, int numOuter) const noexcept
    {
        int position = 0;

        // Each outer pass takes its digit of the residue, lowest first, and weights it with its
        // length. For 2048 points and at least two outer passes, residue 5 has digits 1 and 1 and
        // lands at 512 + 128 = 640.
        for (int i = 0; i < numOuter; ++i)
            position += ((residue >> passes[i].strideShift) & (passes[i].radix - 1)) * passes[i].length;

        return position;
    }

    const int order, size;
    int numPasses = 0;
    Pass passes[maxOrder] {};
    // The passes point into this storage, so it must not grow or be replaced once the constructor
    // is done.
    std::vector<float> twiddleStore;
    juce::dsp::FFT reference;
};

namespace
{
//==============================================================================
struct ScalarOps
{
    using V = float;
    // Floats per V. widthOf states the same number for each kernel and usableKernel judges sizes
    // by it, so the two must change together.
    static constexpr int width = 1;

    static V add (V a, V b) noexcept { return a + b; }
    static V sub (V a, V b) noexcept { return a - b; }
    static V mul (V a, V b) noexcept { return a * b; }
    static V broadcast (float x) noexcept { return x; }
    static V load (const float* p) noexcept { return *p; }
    static void store (float* p, V v) noexcept { *p = v; }
    static void storeInterleaved (float* p, V re, V im) noexcept { p[0] = re; p[1] = im; }
    static void loadComplex (const float* p, V& re, V& im) noexcept { re = p[0]; im = p[1]; }
    static void loadReal (const double* s, V& re, V& im) noexcept { re = (float) *s; im = 0.0f; }
    static void transpose (V*) noexcept {}
    // An infinity or NaN cannot cancel out in an addition, so testing a sum covers all the terms
    // that went into it.
    static bool allFinite (V sum) noexcept { return std::isfinite (sum); }
};

namespace baseline
{
 #define R958_FFT_TARGET
 #include "ResponseFFTSteps.inl"
 #undef R958_FFT_TARGET
} // namespace baseline

#if R958_FFT_X86
//==============================================================================
struct SseOps
{
    using V = __m128;
    static constexpr int width = 4;

    static V add (V a, V b) noexcept { return _mm_add_ps (a, b); }
    static V sub (V a, V b) noexcept { return _mm_sub_ps (a, b); }
    static V mul (V a, V b) noexcept { return _mm_mul_ps (a, b); }
    static V broadcast (float x) noexcept { return _mm_set1_ps (x); }
    static V load (const float* p) noexcept { return _mm_loadu_ps (p); }
    static void store (float* p, V v) noexcept { _mm_storeu_ps (p, v); }

    static void storeInterleaved (float* p, V re, V im) noexcept
    {
        // The low unpack gives re0 im0 re1 im1 and the high one points 2 and 3, the memory layout
        // of std::complex<float>.
        _mm_storeu_ps (p, _mm_unpacklo_ps (re, im));
        _mm_storeu_ps (p + 4, _mm_unpackhi_ps (re, im));
    }

    static void loadComplex (const float* p, V& re, V& im) noexcept
    {
        const auto a = _mm_loadu_ps (p), b = _mm_loadu_ps (p + 4);
        // Picks elements 0 and 2 of each register, the real parts of four points in order; the
        // next line picks the odd elements, the imaginary parts.
        re = _mm_shuffle_ps (a, b, _MM_SHUFFLE (2, 0, 2, 0));
        im = _mm_shuffle_ps (a, b, _MM_SHUFFLE (3, 1, 3, 1));
    }

    static void loadReal (const double* s, V& re, V& im) noexcept
    {
        // Each conversion turns two doubles into two floats in the lower half of a register;
        // movelh joins the two halves.
        re = _mm_movelh_ps (_mm_cvtpd_ps (_mm_loadu_pd (s)), _mm_cvtpd_ps (_mm_loadu_pd (s + 2)));
        im = _mm_setzero_ps();
    }

    static void transpose (V* rows) noexcept
    {
        _MM_TRANSPOSE4_PS (rows[0], rows[1], rows[2], rows[3]);
    }

    static bool allFinite (V sum) noexcept
    {
        // x - x is 0 for a finite x and NaN for an infinity or NaN, and only NaN compares as
        // unordered with itself.
        const auto zeroIfFinite = _mm_sub_ps (sum, sum);
        return _mm_movemask_ps (_mm_cmpunord_ps (zeroIfFinite, zeroIfFinite)) == 0;
    }
};

namespace sse
{
 #define R958_FFT_TARGET
 #include "ResponseFFTSteps.inl"
 #undef R958_FFT_TARGET
} // namespace sse

//==============================================================================
#define R958_AVX __attribute__ ((target ("avx")))

// Unpack and shuffle work within each 128-bit half of a register, so several operations here also
// need a permute2f128 to bring the halves into order.
struct AvxOps
{
    using V = __m256;
    static constexpr int width = 8;

    R958_AVX static V add (V a, V b) noexcept { return _mm256_add_ps (a, b); }
    R958_AVX static V sub (V a, V b) noexcept { return _mm256_sub_ps (a, b); }
    R958_AVX static V mul (V a, V b) noexcept { return _mm256_mul_ps (a, b); }
    R958_AVX static V broadcast (float x) noexcept { return _mm256_set1_ps (x); }
    R958_AVX static V load (const float* p) noexcept { return _mm256_loadu_ps (p); }
    R958_AVX static void store (float* p, V v) noexcept { _mm256_storeu_ps (p, v); }

    R958_AVX static void storeInterleaved (float* p, V re, V im) noexcept
    {
        // low holds points 0, 1 and 4, 5, high holds 2, 3 and 6, 7. Selector 0x20 joins the lower
        // halves into points 0 to 3, 0x31 the upper halves into 4 to 7.
        const auto low = _mm256_unpacklo_ps (re, im), high = _mm256_unpackhi_ps (re, im);
        _mm256_storeu_ps (p, _mm256_permute2f128_ps (low, high, 0x20));
        _mm256_storeu_ps (p + 8, _mm256_permute2f128_ps (low, high, 0x31));
    }

    R958_AVX static void loadComplex (const float* p, V& re, V& im) noexcept
    {
        const auto a = _mm256_loadu_ps (p), b = _mm256_loadu_ps (p + 8);
        // Regroups the points as 0, 1, 4, 5 and 2, 3, 6, 7 first, so that the shuffles within the
        // halves yield 0 to 7 in order.
        const auto low = _mm256_permute2f128_ps (a, b, 0x20), high = _mm256_permute2f128_ps (a, b, 0x31);
        re = _mm256_shuffle_ps (low, high, _MM_SHUFFLE (2, 0, 2, 0));
        im = _mm256_shuffle_ps (low, high, _MM_SHUFFLE (3, 1, 3, 1));
    }

    R958_AVX static void loadReal (const double* s, V& re, V& im) noexcept
    {
        const auto low = _mm256_cvtpd_ps (_mm256_loadu_pd (s)), high = _mm256_cvtpd_ps (_mm256_loadu_pd (s + 4));
        re = _mm256_insertf128_ps (_mm256_castps128_ps256 (low), high, 1);
        im = _mm256_setzero_ps();
    }

    R958_AVX static void transpose (V* rows) noexcept
    {
        V t[8], u[8];

        for (int i = 0; i < 8; i += 2)
        {
            t[i] = _mm256_unpacklo_ps (rows[i], rows[i + 1]);
            t[i + 1] = _mm256_unpackhi_ps (rows[i], rows[i + 1]);
        }

        for (int i = 0; i < 8; i += 4)
        {
            u[i] = _mm256_shuffle_ps (t[i], t[i + 2], _MM_SHUFFLE (1, 0, 1, 0));
            u[i + 1] = _mm256_shuffle_ps (t[i], t[i + 2], _MM_SHUFFLE (3, 2, 3, 2));
            u[i + 2] = _mm256_shuffle_ps (t[i + 1], t[i + 3], _MM_SHUFFLE (1, 0, 1, 0));
            u[i + 3] = _mm256_shuffle_ps (t[i + 1], t[i + 3], _MM_SHUFFLE (3, 2, 3, 2));
        }

        // u[i] now holds columns i and i + 4 of rows 0 to 3, and u[i + 4] the same columns of rows
        // 4 to 7; joining their lower and upper halves completes both columns.
        for (int i = 0; i < 4; ++i)
        {
            rows[i] = _mm256_permute2f128_ps (u[i], u[i + 4], 0x20);
            rows[i + 4] = _mm256_permute2f128_ps (u[i], u[i + 4], 0x31);
        }
    }

    R958_AVX static bool allFinite (V sum) noexcept
    {
        const auto zeroIfFinite = _mm256_sub_ps (sum, sum);
        return _mm256_movemask_ps (_mm256_cmp_ps (zeroIfFinite, zeroIfFinite, _CMP_UNORD_Q)) == 0;
    }
};

namespace avx
{
 // Passes the AVX target attribute to this inclusion alone, so the rest of the file still builds
 // for the baseline CPU.
 #define R958_FFT_TARGET R958_AVX
 #include "ResponseFFTSteps.inl"
 #undef R958_FFT_TARGET
} // namespace avx

const bool cpuHasAvx = [] { __builtin_cpu_init(); return __builtin_cpu_supports ("avx") != 0; }();
#endif

//==============================================================================
std::shared_ptr<const ResponseFFT::Plan> planOfOrder (int order)
{
    static juce::CriticalSection lock;
    // Weak references: a plan lives as long as some instance holds it and is built anew after the
    // last one has gone.
    static std::array<std::weak_ptr<const ResponseFFT::Plan>, ResponseFFT::maxOrder + 1> plans;

    // Held while a plan is built too, so two threads asking for the same order end up with one
    // plan. The order must already lie within 0 to maxOrder, as it indexes the array.
    const juce::ScopedLock sl (lock);
    auto plan = plans[(size_t) order].lock();

    if (plan == nullptr)
    {
        plan = std::make_shared<const ResponseFFT::Plan> (order);
        plans[(size_t) order] = plan;
    }

    return plan;
}

int widthOf (ResponseFFT::Kernel kernel) noexcept
{
    switch (kernel)
    {
        case ResponseFFT::Kernel::sse2: return 4;
        case ResponseFFT::Kernel::avx:  return 8;
        case ResponseFFT::Kernel::scalar:
        default:                        return 1;
    }
}

// The kernel itself where it runs here and the size has a whole group of blocks for it, else
// the next narrower.
ResponseFFT::Kernel usableKernel (ResponseFFT::Kernel kernel, const ResponseFFT::Plan& plan) noexcept
{
    // 32 points with AVX have blocks of 8, which makes only 4 blocks where 8 are needed; SSE needs
    // 4 and is taken. With 8 points there is a single block, so the choice falls to scalar.
    while (kernel != ResponseFFT::Kernel::scalar)
    {
        const int width = widthOf (kernel);

        if (ResponseFFT::isAvailable (kernel) && plan.numPasses > 0 && plan.size / plan.blockSizeFor (width) >= width)
            return kernel;

        kernel = kernel == ResponseFFT::Kernel::avx ? ResponseFFT::Kernel::sse2 : ResponseFFT::Kernel::scalar;
    }

    return kernel;
}

// Each kernel has its own Steps type with its own input types, so the input travels as an untyped
// pointer and Input<Steps> wraps it once the kernel is chosen. The result is false when the caller
// has to compute the transform another way.
template <template <typename> class Input>
bool runKernel (ResponseFFT::Kernel kernel, const ResponseFFT::Plan& plan, const void* input, float* data) noexcept
{
    switch (kernel)
    {
       #if R958_FFT_X86
        case ResponseFFT::Kernel::avx:
        {
            using Steps = avx::Steps<AvxOps>;
            return Steps::run (plan, Input<Steps>::from (input), data);
        }
        case ResponseFFT::Kernel::sse2:
        {
            using Steps = sse::Steps<SseOps>;
            return Steps::run (plan, Input<Steps>::from (input), data);
        }
       #endif
        case ResponseFFT::Kernel::scalar:
        default:
        {
            using Steps = baseline::Steps<ScalarOps>;
            return Steps::run (plan, Input<Steps>::from (input), data);
        }
    }
}

// Input of the complex transforms: the pointer must refer to pairs of floats, real part first.
template <typename Steps>
struct ComplexPoints
{
    static typename Steps::ComplexInput from (const void* p) noexcept { return { static_cast<const float*> (p) }; }
};

// Input of the real transforms: the pointer must refer to doubles.
template <typename Steps>
struct RealSamples
{
    static typename Steps::RealInput from (const void* p) noexcept { return { static_cast<const double*> (p) }; }
};
} // namespace

//==============================================================================
ResponseFFT::ResponseFFT (int order)
    : plan (planOfOrder (juce::jlimit (0, maxOrder, order)))
{
    // Debug builds stop here on an order out of range; otherwise the instance works with the
    // nearest allowed order, and getSize tells the size in use.
    jassert (order >= 0 && order <= maxOrder);
}

int ResponseFFT::getSize() const noexcept
{
    return plan->size;
}

void ResponseFFT::perform (const std::complex<float>* input, std::complex<float>* output) const noexcept
{
    performWith (fastest(), input, output);
}

void ResponseFFT::performOnReal (const double* samples, std::complex<float>* output) const noexcept
{
    performOnRealWith (fastest(), samples, output);
}

void ResponseFFT::performWith (Kernel kernel, const std::complex<float>* input, std::complex<float>* output) const noexcept
{
    // One point has no passes to run and is its own transform.
    if (plan->size == 1)
    {
        output[0] = input[0];
        return;
    }

    auto* data = reinterpret_cast<float*> (output);

    // On false, JUCE starts over from input, which therefore must not share memory with output.
    if (! runKernel<ComplexPoints> (usableKernel (kernel, *plan), *plan, input, data))
        plan->reference.perform (input, output, false);
}

void ResponseFFT::performOnRealWith (Kernel kernel, const double* samples, std::complex<float>* output) const noexcept
{
    if (plan->size == 1)
    {
        output[0] = { (float) samples[0], 0.0f };
        return;
    }

    auto* data = reinterpret_cast<float*> (output);

    if (! runKernel<RealSamples> (usableKernel (kernel, *plan), *plan, samples, data))
    {
        // JUCE's real-only transform runs its complex one on { x, 0 } in place.
        for (int i = 0; i < plan->size; ++i)
            data[i] = (float) samples[i];

        // Works in place on 2 * size floats, just what size complex outputs provide. The false
        // asks for the negative frequencies as well, so all bins are filled.
        plan->reference.performRealOnlyForwardTransform (data, false);
    }
}

bool ResponseFFT::isAvailable (Kernel kernel) noexcept
{
    switch (kernel)
    {
        case Kernel::scalar: return true;
       #if R958_FFT_X86
        case Kernel::sse2:   return true;
        case Kernel::avx:    return cpuHasAvx;
       #endif
        // Kernels that are not compiled in count as unavailable, which makes usableKernel step
        // down to a narrower one.
        default:             return false;
    }
}

ResponseFFT::Kernel ResponseFFT::fastest() noexcept
{
   #if R958_FFT_X86
    return cpuHasAvx ? Kernel::avx : Kernel::sse2;
   #else
    return Kernel::scalar;
   #endif
}
