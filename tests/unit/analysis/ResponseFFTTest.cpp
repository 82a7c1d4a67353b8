/*
 * Checks that ResponseFFT gives the same output bits as JUCE's forward transform, for complex
 * float points and for real double samples. Each test builds its input, takes the reference from
 * juceTransform, runs the same input through ResponseFFT and hands both outputs to
 * firstDifference, whose empty string means a match. The kernels to try come from
 * availableKernels, so the number of comparisons depends on the machine. The last test repeats the
 * comparison on four threads at once, with expected results computed before the threads start.
 */
#include "engine/analysis/ResponseFFT.h"

#include <juce_dsp/juce_dsp.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

using Kernel = ResponseFFT::Kernel;
using Points = std::vector<std::complex<float>>;

namespace
{
// Asks isAvailable for each kernel, so one that this machine cannot run is left out instead of
// failing the tests.
std::vector<Kernel> availableKernels()
{
    std::vector<Kernel> kernels;

    for (auto k : { Kernel::scalar, Kernel::sse2, Kernel::avx })
        if (ResponseFFT::isAvailable (k))
            kernels.push_back (k);

    return kernels;
}

const char* nameOf (Kernel k)
{
    switch (k)
    {
        case Kernel::scalar: return "scalar";
        case Kernel::sse2:   return "sse2";
        case Kernel::avx:    return "avx";
    }

    return "?";
}

// Empty when every float's bits match, NaN payloads and signs of zero included; else the first
// point that differs.
std::string firstDifference (const Points& expected, const Points& actual)
{
    // Compares the stored bytes, reading expected.size() points from both, so actual must be at
    // least that long. The loop below runs when something differs.
    if (std::memcmp (expected.data(), actual.data(), expected.size() * sizeof (expected[0])) == 0)
        return {};

    for (size_t i = 0; i < expected.size(); ++i)
        for (int part = 0; part < 2; ++part)
        {
            // Compares as integers because float comparison would call a NaN different from itself
            // and -0 equal to +0.
            const auto e = std::bit_cast<std::uint32_t> (part == 0 ? expected[i].real() : expected[i].imag());
            const auto a = std::bit_cast<std::uint32_t> (part == 0 ? actual[i].real() : actual[i].imag());

            if (e != a)
                return "point " + std::to_string (i) + (part == 0 ? " real" : " imag") + ": JUCE "
                     + std::to_string (e) + " (" + std::to_string (std::bit_cast<float> (e)) + "), ours "
                     + std::to_string (a) + " (" + std::to_string (std::bit_cast<float> (a)) + ")";
        }

    return {};
}

Points juceTransform (int order, const Points& input)
{
    // The false passed to perform asks for the forward transform. Input and output are separate
    // buffers, so the input can be reused for ResponseFFT afterwards.
    juce::dsp::FFT fft (order);
    Points output (input.size());
    fft.perform (input.data(), output.data(), false);
    return output;
}

float randomIn (std::mt19937& rng, float magnitude)
{
    // The distribution is made afresh for each draw, so the sequence depends on nothing but the
    // generator's state.
    return std::uniform_real_distribution<float> (-magnitude, magnitude) (rng);
}

const float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();
// A quiet NaN with extra low mantissa bits set, so a transform that swaps it for the default NaN
// gives other bits.
const float payloadNaN = std::bit_cast<float> (0x7fc12345u);
// The sign bit is set as well as the lowest mantissa bit, which tells it apart from both nan and
// payloadNaN.
const float negativeNaN = std::bit_cast<float> (0xffc00001u);

struct Signal
{
    const char* name;
    // Called once for each i from 0 to n - 1 in rising order, since the noise signals advance rng.
    // An index beyond a small size is simply not reached: the late impulse sits at n / 2 + 1,
    // which is 5 for n = 8, but for n = 2 it would be 2, so that input is all zeros.
    std::function<std::complex<float> (int i, int n, std::mt19937& rng)> point;
};

// Each signal at every order and through every kernel must give JUCE's bits.
const Signal complexSignals[] = {
    { "impulse", [] (int i, int, std::mt19937&) { return std::complex<float> (i == 0 ? 1.0f : 0.0f, 0.0f); } },
    { "late impulse", [] (int i, int n, std::mt19937&) { return std::complex<float> (i == n / 2 + 1 ? -0.75f : 0.0f, 0.0f); } },
    { "zeros", [] (int, int, std::mt19937&) { return std::complex<float> (0.0f, 0.0f); } },
    { "negative zeros", [] (int, int, std::mt19937&) { return std::complex<float> (-0.0f, -0.0f); } },
    { "mixed signed zeros", [] (int i, int, std::mt19937&) { return std::complex<float> (i % 3 == 0 ? -0.0f : 0.0f, i % 2 == 0 ? 0.0f : -0.0f); } },
    { "noise 1", [] (int, int, std::mt19937& r) { return std::complex<float> (randomIn (r, 1.0f), randomIn (r, 1.0f)); } },
    { "noise 1e-30", [] (int, int, std::mt19937& r) { return std::complex<float> (randomIn (r, 1e-30f), randomIn (r, 1e-30f)); } },
    { "noise 1e6", [] (int, int, std::mt19937& r) { return std::complex<float> (randomIn (r, 1e6f), randomIn (r, 1e6f)); } },
    { "noise 1e30", [] (int, int, std::mt19937& r) { return std::complex<float> (randomIn (r, 1e30f), randomIn (r, 1e30f)); } },
    { "real noise", [] (int, int, std::mt19937& r) { return std::complex<float> (randomIn (r, 2.0f), 0.0f); } },
    { "sine", [] (int i, int n, std::mt19937&) { return std::complex<float> (std::sin (2.0f * 3.14159265f * 5.3f * (float) i / (float) n), 0.0f); } },
    { "denormals", [] (int, int, std::mt19937& r) { return std::complex<float> (randomIn (r, 1e-39f), randomIn (r, 1e-40f)); } },
    { "smallest denormals", [] (int i, int, std::mt19937&) { return std::complex<float> (i % 2 == 0 ? 1e-45f : -1e-45f, 0.0f); } },
    // Sums overflow to infinity part way: the complex products' NaN recovery decides the bits.
    { "huge", [] (int i, int, std::mt19937&) { return std::complex<float> (i % 5 == 0 ? -3e38f : 3e38f, i % 7 == 0 ? 3e38f : 0.0f); } },
    { "huge noise", [] (int, int, std::mt19937& r) { return std::complex<float> (randomIn (r, 3.4e38f), randomIn (r, 3.4e38f)); } },
    { "one infinity", [] (int i, int, std::mt19937& r) { return std::complex<float> (i == 3 ? inf : randomIn (r, 1.0f), 0.0f); } },
    { "infinities", [] (int i, int, std::mt19937&) { return std::complex<float> (i % 4 == 1 ? -inf : 1.0f, i % 4 == 2 ? inf : 0.0f); } },
    { "one NaN", [] (int i, int, std::mt19937& r) { return std::complex<float> (i == 1 ? payloadNaN : randomIn (r, 1.0f), randomIn (r, 1.0f)); } },
    { "NaNs of both signs", [] (int i, int, std::mt19937&) { return std::complex<float> (i % 3 == 0 ? nan : 0.5f, i % 5 == 0 ? negativeNaN : -0.5f); } },
    { "NaN and infinity", [] (int i, int, std::mt19937&) { return std::complex<float> (i == 0 ? inf : 0.0f, i == 1 ? payloadNaN : 0.0f); } },
};

TEST (ResponseFFT, GivesJuceBitsForEverySignalOrderAndKernel)
{
    // Order 0 is the one-point transform, n = 1 << 0 = 1.
    for (int order = 0; order <= ResponseFFT::maxOrder; ++order)
    {
        const ResponseFFT fft (order);
        const int n = 1 << order;
        ASSERT_EQ (fft.getSize(), n);

        for (const auto& signal : complexSignals)
        {
            // Seeded again for each signal, so adding or removing a signal leaves the noise of the
            // others as it was.
            std::mt19937 rng (1234u + (unsigned) order);
            Points input ((size_t) n);

            for (int i = 0; i < n; ++i)
                input[(size_t) i] = signal.point (i, n, rng);

            const auto expected = juceTransform (order, input);

            for (auto kernel : availableKernels())
            {
                // Filled with a value other than zero so that a point the kernel fails to write
                // shows up, even where the expected output is zero.
                Points actual ((size_t) n, { 7.0f, 7.0f });
                fft.performWith (kernel, input.data(), actual.data());
                EXPECT_EQ (firstDifference (expected, actual), "") << signal.name << ", order " << order << ", " << nameOf (kernel);
            }

            // Also goes through perform, which takes no kernel argument, so the default choice is
            // held to the same bits.
            Points actual ((size_t) n);
            fft.perform (input.data(), actual.data());
            EXPECT_EQ (firstDifference (expected, actual), "") << signal.name << ", order " << order << ", default kernel";
        }
    }
}

// The response's samples are doubles; their float roundings with zero imaginary parts must
// give what JUCE gives for those points.
TEST (ResponseFFT, RealSamplesGiveJuceBitsOfTheirFloatPoints)
{
    const double doubleMax = std::numeric_limits<double>::max();
    // The rounding signal uses 1 + 2^-24, exactly halfway between the floats 1 and 1 + 2^-23,
    // which ties-to-even rounds to 1. Its odd samples are scaled into the subnormal float range.
    // The largest double is beyond every finite float, so it covers the overflow of the
    // conversion.
    const struct
    {
        const char* name;
        std::function<double (int i, std::mt19937& rng)> sample;
    } signals[] = {
        { "unit sample", [] (int i, std::mt19937&) { return i == 0 ? 1.0 : 0.0; } },
        { "decaying noise", [] (int i, std::mt19937& r) { return std::normal_distribution<double> (0.0, 1.0) (r) * std::exp (-0.01 * i); } },
        { "rounding ties and tiny values", [] (int i, std::mt19937&) { return (1.0 + std::ldexp (1.0, -24)) * (i % 2 == 0 ? 1.0 : -1e-42); } },
        { "negative zeros", [] (int, std::mt19937&) { return -0.0; } },
        { "beyond float", [doubleMax] (int i, std::mt19937&) { return i == 10 ? doubleMax : 0.25; } },
        { "NaN", [] (int i, std::mt19937&) { return i == 7 ? std::numeric_limits<double>::quiet_NaN() : 1.0 / (1.0 + i); } },
    };

    // Sizes 1, 2, 4, 32, 64, 1024, 2048 and 4096. The special samples at i = 7 and i = 10 appear
    // from order 5 on.
    for (int order : { 0, 1, 2, 5, 6, 10, 11, 12 })
    {
        const ResponseFFT fft (order);
        const int n = 1 << order;

        for (const auto& signal : signals)
        {
            std::mt19937 rng (99u);
            std::vector<double> samples ((size_t) n);
            Points points ((size_t) n);

            for (int i = 0; i < n; ++i)
            {
                samples[(size_t) i] = signal.sample (i, rng);
                // This cast is the reference rounding: performOnRealWith gets the doubles and must
                // arrive at the same floats.
                points[(size_t) i] = { static_cast<float> (samples[(size_t) i]), 0.0f };
            }

            const auto expected = juceTransform (order, points);

            for (auto kernel : availableKernels())
            {
                Points actual ((size_t) n, { 7.0f, 7.0f });
                fft.performOnRealWith (kernel, samples.data(), actual.data());
                EXPECT_EQ (firstDifference (expected, actual), "") << signal.name << ", order " << order << ", " << nameOf (kernel);
            }
        }
    }
}

// Run under ThreadSanitizer in CI. Instances share their tables and JUCE's transform for the
// non-finite case; transforms on several threads at once, some of them through that shared
// transform, must not disturb each other.
TEST (ResponseFFTStress, TransformsOnSeveralThreadsAtOnceKeepTheirBits)
{
    constexpr int order = 11;
    constexpr int n = 1 << order;
    std::mt19937 rng (5u);
    Points finite ((size_t) n), overflowing ((size_t) n);

    for (int i = 0; i < n; ++i)
    {
        finite[(size_t) i] = { randomIn (rng, 1.0f), randomIn (rng, 1.0f) };
        // Two values such as 2e38 and 2e38 already add up to more than the largest float, about
        // 3.4e38, so sums in this transform overflow.
        overflowing[(size_t) i] = { randomIn (rng, 3e38f), 0.0f };
    }

    // Computed before the threads start and then merely read by them, so they need no lock.
    const Points expected[] = { juceTransform (order, finite), juceTransform (order, overflowing) };
    const Points* inputs[] = { &finite, &overflowing };
    // One element per thread. Distinct ints may be written at the same time without a race, and
    // the main thread reads them after the joins.
    std::vector<int> mismatches (4, 0);
    std::vector<std::thread> threads;

    // t is captured by value because the loop changes it while earlier threads are running.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back ([&, t]
        {
            // Each thread builds its own instance, so construction overlaps with the other
            // threads' work too.
            const ResponseFFT fft (order);
            Points output ((size_t) n);

            for (int round = 0; round < 200; ++round)
            {
                // Alternates the inputs and offsets them by thread: in round 0 threads 0 and 2
                // take the finite input while 1 and 3 take the overflowing one, so both kinds can
                // overlap.
                const int which = (round + t) % 2;
                fft.perform (inputs[which]->data(), output.data());
                mismatches[(size_t) t] += firstDifference (expected[which], output).empty() ? 0 : 1;
            }
        });

    for (auto& thread : threads)
        thread.join();

    for (int t = 0; t < 4; ++t)
        EXPECT_EQ (mismatches[(size_t) t], 0) << "thread " << t;
}
} // namespace
