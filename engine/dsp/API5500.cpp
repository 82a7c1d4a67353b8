/*
 * Runs samples through the two-state step tick and scales the chosen response by a gliding gain.
 * prepare and the setters work out g, R and h in advance, so the sample loops never evaluate tan.
 * The drift tick and setGain publish atomics, and the processing paths combine them through
 * pickUpGainTarget before they read any gain. Block paths work on local copies of the states and
 * write them back before flushStates runs. Until prepare has sized states, processBlock finds no
 * channel to work on and leaves the audio unchanged.
 */
#include "API5500.h"

#include "CutoffLimit.h"
#include "RandomSpread.h"

#include <cmath>

namespace
{
    // The literal is rounded to float before it is widened, so the limit is the float nearest 1e-8
    // (about -160 dB), not the double 1e-8.
    constexpr double flushThreshold = (double) 1.0e-8f;
}

template <typename SampleType>
API5500<SampleType>::API5500 (const juce::String& filterName)
    : name (filterName)
{
    // The ramp length counts smoother steps, not time: for one channel at one step per sample,
    // 11025 steps last 250 ms at 44.1 kHz but about 115 ms at 96 kHz.
    smoothedGain.reset ((int) std::floor (44100.0 * 0.25));
    smoothedGain.setCurrentAndTargetValue (0.0);

    // The first coefficients use R = 1.414, while tick divides by the stored 0.5 for shelves and
    // bells. The next updateCoefficients, from prepare or any setter, brings R to 2.
    resonance = 1.0 / std::sqrt (2.0);
    updateCoefficients();
    resonance = 0.5;

    restartDriftTimer();
}

template <typename SampleType>
API5500<SampleType>::~API5500()
{
    // The job's callback captures this and writes to members, so the ticks are stopped before
    // those members are destroyed.
    driftTicks.stop();
}

template <typename SampleType>
void API5500<SampleType>::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    // 44.1 kHz gives 0.441, floored to 0 and raised to 1, since 0 steps would freeze the glide.
    // 192 kHz (1.92) still gives 1, and 384 kHz gives 3.
    gainStepsPerSample = juce::jmax (1, (int) std::floor (sampleRate * 0.00001));
    states.assign (spec.numChannels, std::array<SampleType, 2> {});
    updateCoefficients();
}

template <typename SampleType>
void API5500<SampleType>::updateCoefficients() noexcept
{
    // At 44.1 kHz the limit is 20991.6 Hz, so a cutoff of 30000 runs with g at about 13.2, while
    // getCutoff still returns 30000.
    const auto fc = limitCutoffBelowNyquist (cutoff, sampleRate);
    g = std::tan (juce::MathConstants<double>::pi * fc / sampleRate);
    // resonance must not be 0, as R is its reciprocal. h then solves the loop in which hp depends
    // on bp and lp of the same sample, so tick gets hp directly.
    R = 1.0 / resonance;
    h = 1.0 / (1.0 + R * g + g * g);
}

template <typename SampleType>
void API5500<SampleType>::setType (int newType) noexcept
{
    type = newType;
    updateCoefficients();
}

template <typename SampleType>
void API5500<SampleType>::setCutoff (double hz) noexcept
{
    cutoff = hz;
    updateCoefficients();
}

template <typename SampleType>
void API5500<SampleType>::setResonance (double newQ) noexcept
{
    resonance = newQ;
    updateCoefficients();
}

template <typename SampleType>
void API5500<SampleType>::setGain (double m0) noexcept
{
    nominalGain.store (m0, std::memory_order_relaxed);
    // Drawing by hand moves driftFactor off its initial 0 at once; otherwise the target would stay
    // 0 until the clock's first tick.
    timerCallback (driftTimerId);
    updateCoefficients();
}

template <typename SampleType>
void API5500<SampleType>::timerCallback (int timerId)
{
    if (timerId != driftTimerId)
        return;

    driftFactor.store (1.0 + randomSpread (driftTolerance.load (std::memory_order_relaxed)), std::memory_order_relaxed);
}

template <typename SampleType>
void API5500<SampleType>::pickUpGainTarget() noexcept
{
    // An unchanged target starts no new ramp (the smoother ignores it).
    smoothedGain.setTargetValue (getGainTarget());
}

template <typename SampleType>
SampleType API5500<SampleType>::processOne (size_t channel, SampleType x) noexcept
{
    const auto m = gainStepsPerSample == 1 ? smoothedGain.getNextValue()
                                           : smoothedGain.skip (gainStepsPerSample);

    return tick (states[channel], x, m);
}

template <typename SampleType>
SampleType API5500<SampleType>::processSample (int channel, SampleType x) noexcept
{
    // Checked in debug builds only, so callers must keep channel below the prepared count
    // themselves.
    jassert (juce::isPositiveAndBelow ((size_t) channel, states.size()));
    pickUpGainTarget();
    return processOne ((size_t) channel, x);
}

template <typename SampleType>
void API5500<SampleType>::processBlock (juce::AudioBuffer<SampleType>& buffer) noexcept
{
    processBlock (juce::dsp::AudioBlock<SampleType> (buffer));
}

template <typename SampleType>
void API5500<SampleType>::processBlock (juce::dsp::AudioBlock<SampleType> block) noexcept
{
    // This comes before isSmoothing is asked, because a changed target starts a ramp and so
    // decides which loop below is valid.
    pickUpGainTarget();

    const auto numChannels = juce::jmin (block.getNumChannels(), states.size());
    const auto numSamples = block.getNumSamples();

    if (numChannels == 2 && ! smoothedGain.isSmoothing())
    {
        // A resting gain is the same for every sample and the channels' states are independent, so
        // both channels run in one loop: two recursions in flight instead of one.
        const auto m = smoothedGain.getTargetValue();
        auto* left = block.getChannelPointer (0);
        auto* right = block.getChannelPointer (1);
        auto leftState = states[0], rightState = states[1];

        for (size_t i = 0; i < numSamples; ++i)
        {
            left[i] = tick (leftState, left[i], m);
            right[i] = tick (rightState, right[i], m);
        }

        states[0] = leftState;
        states[1] = rightState;
    }
    else
    {
        // Channel by channel, the gain advancing through each in turn, as processOne does; the
        // states stay in registers rather than going through memory every sample.
        const bool resting = ! smoothedGain.isSmoothing();
        const auto restingGain = smoothedGain.getTargetValue();

        for (size_t ch = 0; ch < numChannels; ++ch)
        {
            auto* data = block.getChannelPointer (ch);
            auto state = states[ch];

            if (resting)
            {
                for (size_t i = 0; i < numSamples; ++i)
                    data[i] = tick (state, data[i], restingGain);
            }
            else
            {
                // A ramp that ends inside the block needs no change of loop: the smoother goes on
                // returning its target.
                for (size_t i = 0; i < numSamples; ++i)
                {
                    const auto m = gainStepsPerSample == 1 ? smoothedGain.getNextValue()
                                                           : smoothedGain.skip (gainStepsPerSample);
                    data[i] = tick (state, data[i], m);
                }
            }

            states[ch] = state;
        }
    }

    flushStates();
}

template <typename SampleType>
void API5500<SampleType>::flushStates() noexcept
{
    // States decaying after the input falls silent would drift into subnormal numbers, which many
    // CPUs handle slowly. All prepared channels are covered, including those the current block
    // lacks.
    for (auto& s : states)
        for (auto& v : s)
            if (std::abs (v) <= flushThreshold)
                v = 0;
}

template <typename SampleType>
void API5500<SampleType>::processInSeries (API5500& first, API5500& second, juce::dsp::AudioBlock<SampleType> block) noexcept
{
    // A filter paired with itself must take this path: the loop below would give it two separate
    // copies of one state, and the second write-back would discard the first. Empty states would
    // make states[0] invalid.
    if (block.getNumChannels() != 1 || first.states.empty() || second.states.empty() || &first == &second)
    {
        first.processBlock (block);
        second.processBlock (block);
        return;
    }

    first.pickUpGainTarget();
    second.pickUpGainTarget();

    // Each filter keeps its own gain sequence (resting or gliding, decided at block start as
    // processBlock does) and its own steps, so the samples are processBlock's, one after the other.
    const auto gainSource = [] (API5500& f)
    {
        // resting and restingGain are fixed when this lambda is created, so both targets must be
        // picked up earlier. f is held by reference so that a glide advances the filter's own
        // smoother.
        return [&f, resting = ! f.smoothedGain.isSmoothing(), restingGain = f.smoothedGain.getTargetValue()]() noexcept
        {
            if (resting)
                return restingGain;

            return f.gainStepsPerSample == 1 ? f.smoothedGain.getNextValue() : f.smoothedGain.skip (f.gainStepsPerSample);
        };
    };

    auto firstGain = gainSource (first);
    auto secondGain = gainSource (second);
    auto firstState = first.states[0], secondState = second.states[0];
    auto* data = block.getChannelPointer (0);

    for (size_t i = 0, n = block.getNumSamples(); i < n; ++i)
    {
        const auto x = first.tick (firstState, data[i], firstGain());
        data[i] = second.tick (secondState, x, secondGain());
    }

    first.states[0] = firstState;
    second.states[0] = secondState;
    first.flushStates();
    second.flushStates();
}

// The member definitions live in this source file, so another SampleType used elsewhere would not
// link without its own instantiation here.
template class API5500<double>;
