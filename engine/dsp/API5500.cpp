#include "API5500.h"

#include "CutoffLimit.h"
#include "RandomSpread.h"

#include <cmath>

namespace
{
    constexpr double flushThreshold = (double) 1.0e-8f;
}

template <typename SampleType>
API5500<SampleType>::API5500 (const juce::String& filterName)
    : name (filterName)
{
    smoothedGain.reset ((int) std::floor (44100.0 * 0.25));
    smoothedGain.setCurrentAndTargetValue (0.0);

    resonance = 1.0 / std::sqrt (2.0);
    updateCoefficients();
    resonance = 0.5;

    startTimer (driftTimerId, driftInterval);
}

template <typename SampleType>
API5500<SampleType>::~API5500()
{
    stopTimer (driftTimerId);
}

template <typename SampleType>
void API5500<SampleType>::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    gainStepsPerSample = juce::jmax (1, (int) std::floor (sampleRate * 0.00001));
    states.assign (spec.numChannels, std::array<SampleType, 2> {});
    updateCoefficients();
}

template <typename SampleType>
void API5500<SampleType>::updateCoefficients() noexcept
{
    const auto fc = limitCutoffBelowNyquist (cutoff, sampleRate);
    g = std::tan (juce::MathConstants<double>::pi * fc / sampleRate);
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
    timerCallback (driftTimerId);
    updateCoefficients();
}

template <typename SampleType>
void API5500<SampleType>::timerCallback (int timerId)
{
    if (timerId != driftTimerId)
        return;

    const auto target = (1.0 + randomSpread (driftTolerance.load (std::memory_order_relaxed)))
                        * nominalGain.load (std::memory_order_relaxed);
    gainTarget.store (target, std::memory_order_relaxed);
}

template <typename SampleType>
void API5500<SampleType>::pickUpGainTarget() noexcept
{
    // An unchanged target starts no new ramp (the smoother ignores it).
    smoothedGain.setTargetValue (gainTarget.load (std::memory_order_relaxed));
}

template <typename SampleType>
SampleType API5500<SampleType>::processOne (size_t channel, SampleType x) noexcept
{
    const auto m = gainStepsPerSample == 1 ? smoothedGain.getNextValue()
                                           : smoothedGain.skip (gainStepsPerSample);

    auto& s = states[channel];
    const auto hp = (x - (g + R) * s[0] - s[1]) * h;
    const auto bp = g * hp + s[0];
    s[0] = bp + g * hp;
    const auto lp = g * bp + s[1];
    s[1] = lp + g * bp;

    switch (type)
    {
        case lowPass:   return (SampleType) (m * lp);
        case highPass:  return (SampleType) (m * hp);
        case lowShelf:  return (SampleType) (x + m * lp / resonance);
        case highShelf: return (SampleType) (x + m * hp / resonance);
        case bandPass:  return (SampleType) (m * bp);
        default:        return (SampleType) (x + m * bp / (m >= 0.0 ? resonance : 3.0 * resonance));
    }
}

template <typename SampleType>
SampleType API5500<SampleType>::processSample (int channel, SampleType x) noexcept
{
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
    pickUpGainTarget();

    const auto numChannels = juce::jmin (block.getNumChannels(), states.size());
    const auto numSamples = block.getNumSamples();

    for (size_t ch = 0; ch < numChannels; ++ch)
    {
        auto* data = block.getChannelPointer (ch);

        for (size_t i = 0; i < numSamples; ++i)
            data[i] = processOne (ch, data[i]);
    }

    for (auto& s : states)
        for (auto& v : s)
            if (std::abs (v) <= flushThreshold)
                v = 0;
}

template class API5500<double>;
