#include "R_317.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "KernelTargets.h"

namespace
{
#if R958_X86_KERNELS
    /** The soft-clip blend of processBlock four samples at a time, where the processor has AVX2:
        the same operations in the same order as the two-at-a-time loop. Sixteen samples go through
        each step together while there are that many: each sample's own chain of steps is long, and
        four independent ones keep the units busy. Returns how many samples it did (a multiple of 4). */
    template <size_t quads>
    __attribute__ ((target ("avx2"))) inline void softClipBlendQuads (double* x, __m256d wideV, __m256d keepV, __m256d gainV) noexcept
    {
        const auto oneV = _mm256_set1_pd (1.0), thirdV = _mm256_set1_pd (1.0 / 3.0), halfV = _mm256_set1_pd (1.5);
        const auto lowerV = _mm_set1_ps (-1.0f), upperV = _mm_set1_ps (1.0f);
        __m256d xv[quads], b[quads];

        for (size_t q = 0; q < quads; ++q)
        {
            xv[q] = _mm256_loadu_pd (x + 4 * q);
            const auto u = _mm256_cvtpd_ps (_mm256_mul_pd (wideV, xv[q]));
            b[q] = _mm256_cvtps_pd (_mm_min_ps (upperV, _mm_max_ps (lowerV, u)));
        }

        for (int round = 0; round < 3; ++round)
        {
            for (size_t q = 0; q < quads; ++q)
            {
                const auto r = _mm256_mul_pd (_mm256_mul_pd (_mm256_sub_pd (oneV, _mm256_mul_pd (_mm256_mul_pd (b[q], b[q]), thirdV)), halfV), b[q]);
                b[q] = _mm256_cvtps_pd (_mm256_cvtpd_ps (r));
            }
        }

        for (size_t q = 0; q < quads; ++q)
        {
            const auto shaped = _mm256_cvtps_pd (_mm256_cvtpd_ps (_mm256_mul_pd (b[q], gainV)));
            _mm256_storeu_pd (x + 4 * q, _mm256_add_pd (_mm256_mul_pd (keepV, xv[q]), shaped));
        }
    }

    __attribute__ ((target ("avx2"))) int softClipBlendFourAtATime (double* x, int count, double wide, double keep, double outputGain) noexcept
    {
        const auto wideV = _mm256_set1_pd (wide), keepV = _mm256_set1_pd (keep), gainV = _mm256_set1_pd (outputGain);
        int k = 0;

        for (; k + 16 <= count; k += 16)
            softClipBlendQuads<4> (x + k, wideV, keepV, gainV);

        for (; k + 4 <= count; k += 4)
            softClipBlendQuads<1> (x + k, wideV, keepV, gainV);

        return k;
    }

    const bool hasAvx2 = [] { __builtin_cpu_init(); return __builtin_cpu_supports ("avx2") != 0; }();
#else
    const bool hasAvx2 = false;
#endif

    std::atomic<R_317::SoftClipKernel> chosenSoftClip { R_317::fastestSoftClip() };
}

bool R_317::isAvailable (SoftClipKernel kernel) noexcept
{
    switch (kernel)
    {
        case SoftClipKernel::scalar: return true;
        case SoftClipKernel::sse2:   return R958_X86_KERNELS != 0;
        case SoftClipKernel::avx2:   return hasAvx2;
        default:                     return false;
    }
}

R_317::SoftClipKernel R_317::fastestSoftClip() noexcept
{
    return hasAvx2 ? SoftClipKernel::avx2 : (R958_X86_KERNELS ? SoftClipKernel::sse2 : SoftClipKernel::scalar);
}

R_317::SoftClipKernel R_317::activeSoftClip() noexcept
{
    return chosenSoftClip.load (std::memory_order_relaxed);
}

void R_317::setActiveSoftClip (SoftClipKernel kernel) noexcept
{
    chosenSoftClip.store (isAvailable (kernel) ? kernel : fastestSoftClip(), std::memory_order_relaxed);
}

R_317::R_317 (SampleRateRegistry* registry)
    : dcBlockers { OnePoleLP { registry, (double) nestedSineCore (0.0f) },
                   OnePoleLP { registry, (double) nestedSineCore (0.0f) } }
{
}

R_317::~R_317() = default;

void R_317::setLevelTarget (float x) noexcept
{
    level = x > 0.0001 ? juce::jmin (x, 1.0f) : 0.0f;
    blending = true;

    for (auto& smoother : levelSmoothers)
        smoother.setTargetValue ((double) level);
}

void R_317::setCutoff (float hz) noexcept
{
    for (auto& blocker : dcBlockers)
        blocker.setCutoff ((double) hz);
}

void R_317::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    sampleRate = (int) spec.sampleRate;

    for (auto& smoother : levelSmoothers)
    {
        smoother.reset ((int) std::floor (0.05 * sampleRate));
        smoother.setCurrentAndTargetValue (0.0);
    }

    // The blockers keep their state across prepare, but one that a NaN or infinite input has
    // poisoned would keep the output NaN for good: it starts again settled at the rest value.
    for (auto& blocker : dcBlockers)
        if (! std::isfinite (blocker.getState()))
            blocker.setState ((double) nestedSineCore (0.0f));
}

void R_317::processBlock (double* samples, int n, int channel) noexcept
{
    if (! blending || (unsigned int) channel > 1u)
        return;

    const auto ch = (size_t) channel;

    if (mode == nestedSine)
    {
        processSineBlock (samples, n, ch);
        return;
    }

    auto& levelSmoother = levelSmoothers[ch];
    int i = 0;

    // While the level glides, sample by sample; a resting level is the same for every sample.
    for (; i < n && levelSmoother.isSmoothing(); ++i)
        processSample (samples[i], channel);

    if (i == n)
        return;

    if (mode == cubicSoftClip && juce::exactlyEqual (levelSmoother.getTargetValue(), 0.0))
        return;

    const auto L = (float) levelSmoother.getTargetValue();
    const auto wide = (double) L;
    const auto keep = 1.0 - wide;
    auto* x = samples + i;
    const int count = n - i;

    {
        const auto outputGain = (double) SoftClipOutputGain;
        const auto kernel = activeSoftClip();
        int k = 0;

       #if R958_X86_KERNELS
        if (kernel == SoftClipKernel::avx2)
            k = softClipBlendFourAtATime (x, count, wide, keep, outputGain);

        // softClip two samples at a time, with the same operations in the same order. max (-1, u)
        // then min (1, b) also hand a NaN through as jlimit does.
        const auto wideV = _mm_set1_pd (wide), keepV = _mm_set1_pd (keep), gainV = _mm_set1_pd (outputGain);
        const auto oneV = _mm_set1_pd (1.0), thirdV = _mm_set1_pd (1.0 / 3.0), halfV = _mm_set1_pd (1.5);
        const auto lowerV = _mm_set1_ps (-1.0f), upperV = _mm_set1_ps (1.0f);

        for (; kernel != SoftClipKernel::scalar && k + 2 <= count; k += 2)
        {
            const auto xv = _mm_loadu_pd (x + k);
            const auto u = _mm_cvtpd_ps (_mm_mul_pd (wideV, xv));
            auto b = _mm_cvtps_pd (_mm_min_ps (upperV, _mm_max_ps (lowerV, u)));

            for (int round = 0; round < 3; ++round)
            {
                const auto r = _mm_mul_pd (_mm_mul_pd (_mm_sub_pd (oneV, _mm_mul_pd (_mm_mul_pd (b, b), thirdV)), halfV), b);
                b = _mm_cvtps_pd (_mm_cvtpd_ps (r));
            }

            const auto shaped = _mm_cvtps_pd (_mm_cvtpd_ps (_mm_mul_pd (b, gainV)));
            _mm_storeu_pd (x + k, _mm_add_pd (_mm_mul_pd (keepV, xv), shaped));
        }
       #endif

        for (; k < count; ++k)
            x[k] = keep * x[k] + (double) softClip ((float) (wide * x[k]));
    }
}

void R_317::processSineBlock (double* samples, int n, size_t channel) noexcept
{
    // The same steps as processSample, a run at a time: the levels, the shaper inputs, their
    // sines several at once, the DC blocker's recursion, then the blend.
    constexpr int runLength = 32;
    const auto kernel = sinekernels::active();
    const auto outputGain = (double) SineShaperOutputGain;
    auto& levelSmoother = levelSmoothers[channel];
    auto& blocker = dcBlockers[channel];
    float levels[runLength], u[runLength], e[runLength];

    for (int start = 0; start < n; start += runLength)
    {
        const int length = juce::jmin (runLength, n - start);
        auto* x = samples + start;

        if (levelSmoother.isSmoothing())
            for (int k = 0; k < length; ++k)
                levels[k] = (float) levelSmoother.getNextValue();
        else
            std::fill (levels, levels + length, (float) levelSmoother.getTargetValue());

        for (int k = 0; k < length; ++k)
            u[k] = (float) ((double) levels[k] * x[k]);

        sinekernels::nestedSineCores (kernel, u, e, length);

        // The kernels hand a NaN shaper value over as the default NaN, so the blocker's state keeps
        // that one NaN; a NaN result of the blend leaves as it too. Otherwise the operand order the
        // compiler picked for a sum of two NaNs would show, and differ between code paths.
        blocker.processBlock (e, length, [&] (int k, double s)
        {
            const auto y = (1.0 - (double) levels[k]) * x[k] + ((double) e[k] - s) * outputGain;
            x[k] = std::isnan (y) ? std::numeric_limits<double>::quiet_NaN() : y;
        });
    }
}

void R_317::processStereo (double* left, double* right, int n) noexcept
{
    processPair (*this, 0, left, *this, 1, right, n);
}

void R_317::processPair (R_317& first, int firstChannel, double* firstData,
                         R_317& second, int secondChannel, double* secondData, int n) noexcept
{
    const bool together = first.blending && second.blending && first.mode == nestedSine && second.mode == nestedSine
                          && (unsigned int) firstChannel <= 1u && (unsigned int) secondChannel <= 1u
                          && (&first != &second || firstChannel != secondChannel);

    if (! together)
    {
        first.processBlock (firstData, n, firstChannel);
        second.processBlock (secondData, n, secondChannel);
        return;
    }

    // As processSineBlock on each; the two blocker recursions share one loop, so two are in flight
    // instead of one. The two share nothing, so the samples are the same.
    constexpr int runLength = 32;
    const auto kernel = sinekernels::active();
    const auto outputGain = (double) SineShaperOutputGain;
    float levels[2][runLength], u[2][runLength], e[2][runLength];
    double* const x[2] { firstData, secondData };
    juce::LinearSmoothedValue<double>* const levelSmoothers[2] { &first.levelSmoothers[(size_t) firstChannel],
                                                                  &second.levelSmoothers[(size_t) secondChannel] };
    OnePoleLP* const blockers[2] { &first.dcBlockers[(size_t) firstChannel], &second.dcBlockers[(size_t) secondChannel] };

    const double a0 = blockers[0]->getCoefficient(), a1 = blockers[1]->getCoefficient();
    const double b0 = 1.0 - a0, b1 = 1.0 - a1;
    double s0 = blockers[0]->getState(), s1 = blockers[1]->getState();

    for (int start = 0; start < n; start += runLength)
    {
        const int length = juce::jmin (runLength, n - start);

        for (size_t k = 0; k < 2; ++k)
        {
            auto& levelSmoother = *levelSmoothers[k];
            auto* xs = x[k] + start;

            if (levelSmoother.isSmoothing())
                for (int i = 0; i < length; ++i)
                    levels[k][i] = (float) levelSmoother.getNextValue();
            else
                std::fill (levels[k], levels[k] + length, (float) levelSmoother.getTargetValue());

            for (int i = 0; i < length; ++i)
                u[k][i] = (float) ((double) levels[k][i] * xs[i]);

            sinekernels::nestedSineCores (kernel, u[k], e[k], length);
        }

        auto* l = firstData + start;
        auto* r = secondData + start;

        for (int i = 0; i < length; ++i)
        {
            s0 = b0 * (double) e[0][i] + a0 * s0;
            s1 = b1 * (double) e[1][i] + a1 * s1;
            const auto y0 = (1.0 - (double) levels[0][i]) * l[i] + ((double) e[0][i] - s0) * outputGain;
            const auto y1 = (1.0 - (double) levels[1][i]) * r[i] + ((double) e[1][i] - s1) * outputGain;
            l[i] = std::isnan (y0) ? std::numeric_limits<double>::quiet_NaN() : y0;
            r[i] = std::isnan (y1) ? std::numeric_limits<double>::quiet_NaN() : y1;
        }
    }

    blockers[0]->setState (s0);
    blockers[1]->setState (s1);
}

std::unique_ptr<R_317> createR317 (SampleRateRegistry* registry)
{
    return std::make_unique<R_317> (registry);
}
