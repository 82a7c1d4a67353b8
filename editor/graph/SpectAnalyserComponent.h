#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

#include "editor/graph/AnalyserFrameBlock.h"
#include "engine/EngineClock.h"
#include "engine/PluginProcessor.h"

/** The live input (yellow) and output (blue) spectra, drawn as filled areas over the response
    graph's plot. Transparent: it paints no background and lets every click through. */
class SpectAnalyserComponent : public juce::Component,
                               public juce::AudioProcessorParameter::Listener
{
public:
    static constexpr int updateIntervalMs = 33;

    explicit SpectAnalyserComponent (PluginProcessor& processorToRead);
    ~SpectAnalyserComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override {}

    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int, bool) override {}

    /** One update of both spectra; follows the processor's analyser order afterwards. Runs every
        33 ms from the engine clock (see EngineClock), not from a timer of its own. */
    void timerCallback();
    bool isUpdating() const { return updates.isRunning(); }

    /** True once after an update gave a shown spectrum a new path. */
    bool takeNewSpectrumFlag() noexcept { return std::exchange (newSpectrumShown, false); }

    const AnalyserFrameBlock& getInputSpectrum() const noexcept { return inputSpectrum; }
    const AnalyserFrameBlock& getOutputSpectrum() const noexcept { return outputSpectrum; }

    static const juce::Colour inputColour;
    static const juce::Colour outputColour;

    /** Set by the response graph from its "IN" and "OUT" buttons. */
    bool inputHidden = true, outputHidden = true;

private:
    void fillArea (juce::Graphics&, const AnalyserFrameBlock& spectrum, juce::Colour colour, juce::Point<float> offset);

    PluginProcessor& processor;
    AnalyserFrameBlock inputSpectrum, outputSpectrum;

    // Before the host prepares, the processor reports a rate of 0.
    double lastValidSampleRate = 44100.0;
    bool newSpectrumShown = false;
    juce::Path area;

    EngineClock::Job updates { [this] { timerCallback(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SpectAnalyserComponent)
};
