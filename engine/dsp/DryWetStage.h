#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

/** The mix of the processed (wet) signal with the delayed dry signal, by JUCE's DryWetMixer with
    the linear rule and no wet latency.

    Everything is sized in prepare: process works in pieces of at most the prepared block size and
    never resizes or allocates, whatever the buffer length. Channels beyond the prepared count are
    left as they are. Processing thread only. */
class DryWetStage
{
public:
    DryWetStage();

    /** Sizes the wet buffer to the spec's channels x maximum block size (cleared), prepares and
        resets the mixer. */
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** 0 dry only .. 1 wet only; the mixer glides to it. */
    void setWetMixProportion (double proportion) noexcept;

    /** dry := the mix of dry and wet, sample for sample over dry's length (wet must be as long). */
    void process (juce::AudioBuffer<double>& dry, const juce::AudioBuffer<double>& wet) noexcept;

private:
    juce::AudioBuffer<double> wetBuffer { 1, 4096 };
    juce::dsp::DryWetMixer<double> mixer;
};
