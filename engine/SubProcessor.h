#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>
#include <juce_events/juce_events.h>

#include <array>
#include <atomic>

#include "Identifiers.h"

class SampleRateRegistry;

/** One complete equaliser chain ("main" plays, "iir" is measured for the display).

    Every parameter change lands in an atomic field here; the audio code reads the fields and
    smooths towards them. Fields hold the parameter's denormalised value. Band arrays are indexed
    0..3 (LB, LMB, HMB, HB).
*/
class SubProcessor : public juce::MultiTimer
{
public:
    SubProcessor (const juce::String& chainName, SampleRateRegistry* registry);
    ~SubProcessor() override;

    void timerCallback (int) override {}

    /** Stores the value of the parameter with this id; unknown ids are ignored. */
    void parameterChanged (const juce::String& parameterId, float newValue);

    void prepare (const juce::dsp::ProcessSpec& newSpec);

    /** Runs the chain in place on a block of at most the prepared maximum size. */
    void process (juce::AudioBuffer<double>& buffer);

    /** Delays the block by the chain's latency, for the host's bypassed calls. */
    void processBypassDelay (juce::AudioBuffer<double>& buffer);

    int getLatencySamples() const noexcept { return latencySamples.load(); }

    juce::dsp::ProcessSpec spec { 44100.0, 512, 2 };
    std::atomic<int> latencySamples { 0 };

    const juce::String name;

    float voicingMin = -100.0f, voicingMax = 100.0f;

    // Parameter fields; their starting values are the parameters' defaults.
    std::atomic<float> bypass { 0.0f };
    std::atomic<float> polarity { 0.0f };
    std::atomic<float> oversampling { 0.0f };
    std::array<std::atomic<float>, ParameterIds::numBands> bandOn { { 1.0f, 1.0f, 1.0f, 1.0f } };
    std::array<std::atomic<float>, ParameterIds::numBands> bandStepped { { 1.0f, 1.0f, 1.0f, 1.0f } };
    std::array<std::atomic<float>, ParameterIds::numBands> bandFrequency { { 0.0f, 0.0f, 0.0f, 0.0f } };
    std::array<std::atomic<float>, ParameterIds::numBands> bandGain { { 0.0f, 0.0f, 0.0f, 0.0f } };
    std::atomic<float> tremorGain { 0.0f };
    std::atomic<float> mainOut { 0.0f };
    std::atomic<float> trim { 0.0f };
    std::atomic<float> hammerOn { 0.0f };
    std::atomic<float> voicing { 0.0f };
    std::atomic<float> highPassOn { 1.0f };
    std::atomic<float> highPassStep { 0.0f };
    std::atomic<float> lowPassOn { 0.0f };
    std::atomic<float> lowPassStep { 8.0f };
    std::array<std::atomic<float>, ParameterIds::numBands> bandShape { { 0.0f, 0.0f, 0.0f, 0.0f } };
    std::atomic<float> lowShelfOn { 1.0f };
    std::atomic<float> lowShelfFrequency { 100.0f };
    std::atomic<float> lowShelfGain { 0.0f };
    std::atomic<float> highShelfOn { 1.0f };
    std::atomic<float> highShelfFrequency { 10000.0f };
    std::atomic<float> highShelfGain { 0.0f };
    std::atomic<float> mix { 0.0f };
    std::atomic<float> dualMono { 1.0f };
    std::atomic<float> highPassPosition { 1.0f };

    /** The field a parameter drives, or nullptr for ids without one ("Dump Info", unknown ids). */
    std::atomic<float>* fieldForParameter (const juce::String& parameterId) noexcept;

private:
    SampleRateRegistry* sampleRateRegistry = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SubProcessor)
};
