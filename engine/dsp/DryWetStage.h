#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

/** The mix of the processed (wet) signal with the delayed dry signal: the linear rule of JUCE's
    DryWetMixer with no wet latency, sample for sample its bits (each gain glides linearly over
    50 ms, the wet and dry products rounded apart, then summed), written straight into the output
    rather than through the mixer's wet copy and dry queue: two fewer copies of every block to
    carry through the caches.

    Nothing is sized or allocated: any buffer length works. Channels beyond the prepared count are
    left as they are. Processing thread only. */
class DryWetStage
{
public:
    DryWetStage();

    /** Takes the spec's sample rate and channel count; the gains jump to their targets. */
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** 0 dry only .. 1 wet only; the gains glide to it. */
    void setWetMixProportion (double proportion) noexcept;

    /** out := the mix of dry and wet, sample for sample over the shortest length. out may be dry or
        wet (or both). */
    void process (const juce::AudioBuffer<double>& dry, const juce::AudioBuffer<double>& wet,
                  juce::AudioBuffer<double>& out) noexcept;

    /** dry := the mix of dry and wet. */
    void process (juce::AudioBuffer<double>& dry, const juce::AudioBuffer<double>& wet) noexcept
    {
        process (dry, wet, dry);
    }

private:
    void updateTargets() noexcept;
    void resetGains() noexcept; // targets from the mix, then the glide length at the rate, at rest

    static constexpr double glideSeconds = 0.05;

    double sampleRate = 44100.0, mix = 1.0;
    int channels = 1;
    juce::SmoothedValue<double, juce::ValueSmoothingTypes::Linear> dryGain, wetGain;
};
