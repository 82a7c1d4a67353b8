#pragma once

#include "OnePoleLP.h"
#include "SampleRateRegistry.h"
#include "SineKernels.h"

#include "engine/Identifiers.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <cmath>
#include <memory>

/** One saturation element: blends a waveshaped copy of the signal into the signal by its level,
    x := (1 - L) x + shaper (L x). Shapers, in single precision: 0 a cubic soft clip (three rounds,
    then -4 dB), 1 a nested sine shaper followed by a DC blocker (then +4 dB).

    Works on channels 0 and 1 and leaves others unchanged. Until the first setLevelTarget the element
    passes the signal through. Levels glide over 50 ms per channel.

    Threading: everything on the chain's processing thread; processSample never allocates. */
class R_317
{
public:
    enum Mode
    {
        cubicSoftClip = 0,
        nestedSine = 1
    };

    /** How processBlock runs the soft clip at a resting level: all kernels give the same bits. */
    enum class SoftClipKernel
    {
        scalar, // sample by sample
        sse2,   // two samples at a time
        avx2    // four at a time (where the CPU has it)
    };

    static bool isAvailable (SoftClipKernel kernel) noexcept;
    static SoftClipKernel fastestSoftClip() noexcept;

    /** The kernel every element uses: the fastest unless a test or benchmark chose another (an
        unavailable one falls back to the fastest). Read on the processing threads; any thread may set it. */
    static SoftClipKernel activeSoftClip() noexcept;
    static void setActiveSoftClip (SoftClipKernel kernel) noexcept;

    explicit R_317 (SampleRateRegistry* registry);
    virtual ~R_317();

    /** level := x when x > 0.0001 (at most 1), else 0; both channels glide there. From now on the
        element blends. */
    void setLevelTarget (float x) noexcept;

    void setMode (int newMode) noexcept { mode = newMode; }

    /** Cut-off of both DC blockers (sine shaper), from the registry's rate. */
    void setCutoff (float hz) noexcept;

    /** Rate from the spec (truncated); both level ramps restart at 0 with 50 ms length. The DC
        blocker states are kept. */
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept;

    void processSample (double& sample, int channel) noexcept
    {
        if (! blending || (unsigned int) channel > 1u)
            return;

        const auto ch = (size_t) channel;

        if (mode == nestedSine)
        {
            processSineBlock (&sample, 1, ch);
            return;
        }

        auto& levelSmoother = levelSmoothers[ch];

        // At a resting level of 0 the soft clip adds exactly 0 (the sine shaper's blocker still runs).
        if (mode == cubicSoftClip && ! levelSmoother.isSmoothing() && juce::exactlyEqual (levelSmoother.getTargetValue(), 0.0))
            return;

        const auto L = (float) levelSmoother.getNextValue();
        const auto u = (float) ((double) L * sample);
        sample = (1.0 - (double) L) * sample + (double) softClip (u);
    }

    /** The same as processSample on each of the n samples in turn. */
    void processBlock (double* samples, int n, int channel) noexcept;

    /** The same as processBlock on channel 0 (left) and on channel 1 (right). */
    void processStereo (double* left, double* right, int n) noexcept;

    /** The same as first.processBlock (firstData, n, firstChannel), then second.processBlock
        (secondData, n, secondChannel), on distinct arrays; two sine elements' recursions run in
        one loop. The two may be one element on its two channels. */
    static void processPair (R_317& first, int firstChannel, double* firstData,
                             R_317& second, int secondChannel, double* secondData, int n) noexcept;

    float getLevel() const noexcept { return level; }
    int getMode() const noexcept    { return mode; }
    double getLevelInUse (int channel) const noexcept { return levelSmoothers[(size_t) channel].getCurrentValue(); }
    const OnePoleLP& getDcBlocker (int channel) const noexcept { return dcBlockers[(size_t) channel]; }

    /** The cubic soft clip: b := u within [-1, 1]; three times b := (1 - b^2 / 3) 1.5 b; b x -4 dB.
        Each round is computed in double and rounded to float. Multiplying by 1/3 instead of dividing
        by 3 gives the same float for every b in [-1, 1] (checked for all of them), and is faster. */
    static float softClip (float u) noexcept
    {
        auto b = juce::jlimit (-1.0f, 1.0f, u);

        for (int round = 0; round < 3; ++round)
            b = (float) ((1.0 - (double) b * (double) b * (1.0 / 3.0)) * 1.5 * (double) b);

        return (float) ((double) b * (double) SoftClipOutputGain);
    }

    /** The nested sine shaper before its DC blocker, with the C library's sinf; about -0.259 for
        u = 0. The elements themselves take their sines from sinekernels::active(). */
    static float nestedSineCore (float u) noexcept
    {
        return sinekernels::nestedSineCore (sinekernels::Kernel::libm, u);
    }

private:
    void processSineBlock (double* samples, int n, size_t channel) noexcept;

    float level = 0.5f;
    std::array<juce::LinearSmoothedValue<double>, 2> levelSmoothers;
    int mode = cubicSoftClip;
    std::array<OnePoleLP, 2> dcBlockers;
    int sampleRate = 44100;
    bool blending = false;

    JUCE_DECLARE_NON_COPYABLE (R_317)
};

/** A new element whose DC blockers read the registry's rate. */
std::unique_ptr<R_317> createR317 (SampleRateRegistry* registry);
