#include <gtest/gtest.h>

#include "engine/dsp/SineKernels.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

using sinekernels::Kernel;

namespace
{
    std::vector<Kernel> polynomialKernels()
    {
        std::vector<Kernel> kernels;

        for (auto k : { Kernel::scalar, Kernel::sse2, Kernel::avx2, Kernel::avx2Fma })
            if (sinekernels::isAvailable (k))
                kernels.push_back (k);

        return kernels;
    }

    const char* nameOf (Kernel k)
    {
        switch (k)
        {
            case Kernel::libm:   return "libm";
            case Kernel::scalar: return "scalar";
            case Kernel::sse2:   return "sse2";
            case Kernel::avx2:   return "avx2";
            case Kernel::avx2Fma: return "avx2 with FMA";
        }
        return "?";
    }

    /** Floats in order as integers, -0 and +0 both 0, so that a difference counts ulps. */
    std::int64_t orderedBits (float x)
    {
        const auto bits = std::bit_cast<std::uint32_t> (x);
        const auto magnitude = (std::int64_t) (bits & 0x7fffffffu);
        return (bits & 0x80000000u) != 0 ? -magnitude : magnitude;
    }

    struct UlpTally
    {
        std::int64_t worst = 0;
        std::uint64_t differing = 0, checked = 0;
        float worstArgument = 0.0f;
    };
}

// Every float of magnitude up to the polynomial's limit, both signs, through every vector kernel,
// against the C library: no result may lie more than 1 ulp away.
TEST (SineKernel, EveryFloatWithinTheLimitIsWithinOneUlpOfSinf)
{
    const auto limitBits = std::bit_cast<std::uint32_t> (sinekernels::polynomialLimit);
    const auto kernels = polynomialKernels();
    const unsigned numThreads = std::clamp (std::thread::hardware_concurrency(), 1u, 8u);

    std::vector<UlpTally> tallies (numThreads * kernels.size());
    std::atomic<std::uint32_t> nextStart { 0 };
    constexpr std::uint32_t slice = 1u << 20;
    constexpr int batch = 1024;

    auto work = [&] (unsigned thread)
    {
        std::vector<float> in (batch * 2), reference (batch * 2), out (batch * 2);

        for (;;)
        {
            const auto start = nextStart.fetch_add (slice);

            if (start > limitBits)
                break;

            const auto end = std::min<std::uint64_t> ((std::uint64_t) start + slice, (std::uint64_t) limitBits + 1);

            for (std::uint64_t first = start; first < end; first += batch)
            {
                const int n = (int) std::min<std::uint64_t> (batch, end - first);

                for (int i = 0; i < n; ++i)
                {
                    in[(size_t) (2 * i)] = std::bit_cast<float> ((std::uint32_t) (first + (std::uint64_t) i));
                    in[(size_t) (2 * i + 1)] = std::bit_cast<float> ((std::uint32_t) (first + (std::uint64_t) i) | 0x80000000u);
                }

                for (int i = 0; i < 2 * n; ++i)
                    reference[(size_t) i] = std::sin (in[(size_t) i]);

                for (size_t k = 0; k < kernels.size(); ++k)
                {
                    sinekernels::sines (kernels[k], in.data(), out.data(), 2 * n);
                    auto& tally = tallies[thread * kernels.size() + k];

                    for (int i = 0; i < 2 * n; ++i)
                    {
                        const auto distance = std::abs (orderedBits (out[(size_t) i]) - orderedBits (reference[(size_t) i]));
                        tally.checked++;

                        if (distance != 0)
                            tally.differing++;

                        if (distance > tally.worst)
                        {
                            tally.worst = distance;
                            tally.worstArgument = in[(size_t) i];
                        }
                    }
                }
            }
        }
    };

    std::vector<std::thread> threads;

    for (unsigned t = 0; t < numThreads; ++t)
        threads.emplace_back (work, t);

    for (auto& t : threads)
        t.join();

    for (size_t k = 0; k < kernels.size(); ++k)
    {
        UlpTally total;

        for (unsigned t = 0; t < numThreads; ++t)
        {
            const auto& tally = tallies[t * kernels.size() + k];
            total.checked += tally.checked;
            total.differing += tally.differing;

            if (tally.worst > total.worst)
            {
                total.worst = tally.worst;
                total.worstArgument = tally.worstArgument;
            }
        }

        EXPECT_EQ (total.checked, 2ull * ((std::uint64_t) limitBits + 1)) << nameOf (kernels[k]);
        EXPECT_LE (total.worst, 1) << nameOf (kernels[k]) << ": worst at " << total.worstArgument;
        std::printf ("%s: %llu floats, %llu differ from sinf by 1 ulp, worst %lld ulp\n", nameOf (kernels[k]),
                     (unsigned long long) total.checked, (unsigned long long) total.differing, (long long) total.worst);
    }
}

// The audio thread runs with flush-to-zero and denormals-are-zero (juce::ScopedNoDenormals), where
// the claim above holds with one exception: a subnormal argument counts as zero, so its sine is a
// zero. Every other argument gives the same bits as in the default mode (for a normal float each
// intermediate of the polynomial is a normal double: r^2 is at least 2^-252), and so does the
// nested shaper core of every argument (a subnormal sine is lost in b - 0.1 either way). Checked
// for every 7th float below 2^-120 and every 997th one above, up to the limit, both signs, and the
// edges of the subnormal range.
TEST (SineKernel, FlushToZeroChangesOnlyTheSinesOfSubnormalArguments)
{
    const auto limitBits = std::bit_cast<std::uint32_t> (sinekernels::polynomialLimit);
    constexpr std::uint64_t everyFloatBelow = 0x03800000u; // 2^-120
    constexpr int batch = 4096;
    std::vector<float> in, sines (batch), cores (batch), flushedSines (batch), flushedCores (batch);
    in.reserve (batch);
    std::uint64_t checked = 0, subnormal = 0;

    auto check = [&]
    {
        const int n = (int) in.size();

        for (const auto kernel : polynomialKernels())
        {
            sinekernels::sines (kernel, in.data(), sines.data(), n);
            sinekernels::nestedSineCores (kernel, in.data(), cores.data(), n);

            {
                const juce::ScopedNoDenormals flushToZero;
                sinekernels::sines (kernel, in.data(), flushedSines.data(), n);
                sinekernels::nestedSineCores (kernel, in.data(), flushedCores.data(), n);
            }

            for (int i = 0; i < n; ++i)
            {
                const auto x = in[(size_t) i];
                ASSERT_EQ (std::bit_cast<std::uint32_t> (flushedCores[(size_t) i]), std::bit_cast<std::uint32_t> (cores[(size_t) i]))
                    << nameOf (kernel) << ": core of " << x;

                if (std::fpclassify (x) == FP_SUBNORMAL)
                    ASSERT_EQ (flushedSines[(size_t) i], 0.0f) << nameOf (kernel) << ": sine of " << x;
                else
                    ASSERT_EQ (std::bit_cast<std::uint32_t> (flushedSines[(size_t) i]), std::bit_cast<std::uint32_t> (sines[(size_t) i]))
                        << nameOf (kernel) << ": sine of " << x;
            }
        }

        for (const auto x : in)
            subnormal += std::fpclassify (x) == FP_SUBNORMAL ? 1 : 0;

        checked += in.size();
        in.clear();
    };

    // The edges of the subnormal range (four of them subnormal), then the spread.
    std::vector<std::uint32_t> argumentBits { 1u, 2u, 0x007ffffeu, 0x007fffffu, 0x00800000u, 0x00800001u };
    std::uint64_t expectedSubnormal = 2 * 4;

    for (std::uint64_t bits = 0; bits <= limitBits; bits += bits < everyFloatBelow ? 7 : 997)
        argumentBits.push_back ((std::uint32_t) bits);

    for (std::uint64_t bits = 7; bits < 0x00800000u; bits += 7)
        expectedSubnormal += 2;

    for (const auto bits : argumentBits)
    {
        in.push_back (std::bit_cast<float> (bits));
        in.push_back (std::bit_cast<float> (bits | 0x80000000u));

        if (in.size() == (size_t) batch)
            check();

        if (testing::Test::HasFatalFailure())
            return;
    }

    check();
    EXPECT_EQ (subnormal, expectedSubnormal);
    std::printf ("%llu floats checked in both modes, %llu of them subnormal\n", (unsigned long long) checked,
                 (unsigned long long) subnormal);
}

// Beyond the limit, and for infinities and NaN, the kernels hand over to sinf.
TEST (SineKernel, BeyondTheLimitEveryKernelIsSinfItself)
{
    std::vector<float> in { std::nextafter (sinekernels::polynomialLimit, 1.0e9f), 200.0f, -129.0f, 1.0e6f, -3.0e7f, 1.0e30f,
                            std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity() };
    juce::Random random (3);

    for (int i = 0; i < 5000; ++i)
        in.push_back ((float) ((random.nextBool() ? 1.0 : -1.0) * std::exp2 (7.0 + 120.0 * random.nextDouble())));

    for (const auto kernel : polynomialKernels())
    {
        std::vector<float> out (in.size());
        sinekernels::sines (kernel, in.data(), out.data(), (int) in.size());

        for (size_t i = 0; i < in.size(); ++i)
            if (std::abs (in[i]) > sinekernels::polynomialLimit)
                ASSERT_EQ (std::bit_cast<std::uint32_t> (out[i]), std::bit_cast<std::uint32_t> (std::sin (in[i]))) << nameOf (kernel) << " " << in[i];
    }

    const float nan[] { std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN() };

    for (const auto kernel : polynomialKernels())
    {
        float out[8];
        const float x[8] { nan[0], 1.0f, nan[1], 2.0f, 0.5f, nan[0], -1.0f, 3.0f };
        sinekernels::sines (kernel, x, out, 8);

        for (int i = 0; i < 8; ++i)
            EXPECT_EQ (std::isnan (out[i]), std::isnan (x[i])) << nameOf (kernel) << " lane " << i;
    }
}

// Vector lanes, run tails and lanes that fall back give the bits of the scalar polynomial, for the
// sines and for the whole nested shaper core, whatever the length and the mix of arguments. The
// FMA kernel has roundings of its own: it must give its own bits whatever the run length.
TEST (SineKernel, VectorKernelsGiveTheScalarBitsInEveryLaneAndTail)
{
    juce::Random random (9);
    std::vector<float> u;

    for (int i = 0; i < 20000; ++i)
    {
        const auto kind = random.nextInt (10);
        const double magnitude = kind < 6 ? 4.0 * random.nextDouble()
                               : kind < 8 ? std::exp2 (-140.0 + 140.0 * random.nextDouble())
                                          : 300.0 * random.nextDouble();
        u.push_back ((float) (random.nextBool() ? magnitude : -magnitude));
    }

    for (const float special : { 0.0f, -0.0f, 1.0e-45f, -1.0e-45f, 0x1p-15f, -0x1p-15f, std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::infinity(), 128.0f, -128.0f, 128.00002f })
        u.insert (u.begin() + random.nextInt ((int) u.size()), special);

    for (const auto kernel : polynomialKernels())
    {
        for (const int length : { 1, 3, 4, 7, 8, 13, 32, (int) u.size() })
        {
            std::vector<float> sines (u.size()), cores (u.size());

            for (size_t start = 0; start < u.size(); start += (size_t) length)
            {
                const int n = (int) std::min (u.size() - start, (size_t) length);
                sinekernels::sines (kernel, u.data() + start, sines.data() + start, n);
                sinekernels::nestedSineCores (kernel, u.data() + start, cores.data() + start, n);
            }

            std::vector<float> ownSines (u.size()), ownCores (u.size());
            sinekernels::sines (kernel, u.data(), ownSines.data(), (int) u.size());
            sinekernels::nestedSineCores (kernel, u.data(), ownCores.data(), (int) u.size());
            const bool ownRoundings = kernel == Kernel::avx2Fma;

            for (size_t i = 0; i < u.size(); ++i)
            {
                const auto expectedSine = ownRoundings ? ownSines[i] : sinekernels::sine (u[i]);
                const auto expectedCore = ownRoundings ? ownCores[i] : sinekernels::nestedSineCore (Kernel::scalar, u[i]);

                if (std::isnan (expectedCore))
                {
                    ASSERT_TRUE (std::isnan (cores[i])) << nameOf (kernel) << " " << u[i];
                    continue;
                }

                ASSERT_EQ (std::bit_cast<std::uint32_t> (sines[i]), std::bit_cast<std::uint32_t> (expectedSine)) << nameOf (kernel) << " " << u[i];
                ASSERT_EQ (std::bit_cast<std::uint32_t> (cores[i]), std::bit_cast<std::uint32_t> (expectedCore)) << nameOf (kernel) << " " << u[i];
            }
        }
    }

    // The libm kernel is the C library's sinf, sample by sample.
    std::vector<float> out (u.size());
    sinekernels::sines (Kernel::libm, u.data(), out.data(), (int) u.size());

    for (size_t i = 0; i < u.size(); ++i)
        if (! std::isnan (u[i]))
            ASSERT_EQ (std::bit_cast<std::uint32_t> (out[i]), std::bit_cast<std::uint32_t> (std::sin (u[i]))) << u[i];
}

// The smallest arguments (a response measurement's tail) are looked up, not computed: they must
// give each kernel's bits as its sines one at a time do. The cases are every float the lookup can
// meet that lands on a rounding boundary of u - 0.1f (multiples of 2^-28), its neighbours, the
// edges of the looked-up range, and floats spread evenly over the rest of it by their bits.
TEST (SineKernel, TheSmallestArgumentsGiveTheKernelsOwnBits)
{
    std::vector<float> u;

    for (int k = -(1 << 13); k <= (1 << 13); ++k)
    {
        const auto x = (float) std::ldexp ((double) k, -28);
        u.insert (u.end(), { x, std::nextafter (x, -1.0f), std::nextafter (x, 1.0f) });
    }

    for (const float edge : { 0x1p-16f, 0x1p-15f, 0x1p-12f })
        for (const float x : { edge, std::nextafter (edge, 0.0f), std::nextafter (edge, 1.0f) })
            u.insert (u.end(), { x, -x });

    for (std::uint32_t bits = 0; bits < std::bit_cast<std::uint32_t> (0x1p-16f); bits += 997)
        u.insert (u.end(), { std::bit_cast<float> (bits), -std::bit_cast<float> (bits) });

    // Whole quads of small arguments take the lookup; one large argument in a quad sends it to the
    // kernel. Both must agree.
    std::vector<float> mixed (u);

    for (size_t i = 5; i < mixed.size(); i += 37)
        mixed[i] = 0.7f;

    for (const auto kernel : polynomialKernels())
    {
        const auto reference = [kernel] (float x)
        {
            return sinekernels::nestedSineCoreWith (x, [kernel] (float y)
            {
                float s;
                sinekernels::sines (kernel, &y, &s, 1);
                return s;
            });
        };

        for (const auto* arguments : { &u, &mixed })
        {
            std::vector<float> cores (arguments->size());
            sinekernels::nestedSineCores (kernel, arguments->data(), cores.data(), (int) cores.size());

            for (size_t i = 0; i < cores.size(); ++i)
                ASSERT_EQ (std::bit_cast<std::uint32_t> (cores[i]), std::bit_cast<std::uint32_t> (reference ((*arguments)[i])))
                    << nameOf (kernel) << " " << (*arguments)[i];
        }
    }
}

TEST (SineKernel, TheFastestAvailableKernelIsTheDefault)
{
    EXPECT_TRUE (sinekernels::isAvailable (sinekernels::fastest()));
    EXPECT_EQ (sinekernels::active(), sinekernels::fastest());

    sinekernels::setActive (Kernel::libm);
    EXPECT_EQ (sinekernels::active(), Kernel::libm);
    sinekernels::setActive (sinekernels::fastest());
    EXPECT_EQ (sinekernels::active(), sinekernels::fastest());
}
