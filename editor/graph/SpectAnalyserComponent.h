#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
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

    /** Fills the areas last taken by freezeShownSpectra, so that what a repaint draws is what
        its owner asked to be repainted for, whatever updates came in between. */
    void paint (juce::Graphics&) override;
    /** Takes the spectra again, placed for the new size. */
    void resized() override;

    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int, bool) override {}

    /** One update of both spectra; follows the processor's analyser order afterwards. Runs every
        33 ms from the engine clock (see EngineClock), not from a timer of its own. */
    void timerCallback();
    bool isUpdating() const { return updates.isRunning(); }

    /** True once after an update gave a shown spectrum a new path. */
    bool takeNewSpectrumFlag() noexcept { return std::exchange (newSpectrumShown, false); }

    /** Takes the latest spectra, as the flags show or hide them, as the ones paint fills. */
    void freezeShownSpectra();
    /** The regions paint fills, input then output, in this component's coordinates: empty for a
        hidden or silent spectrum. */
    const juce::Path& getShownArea (int index) const noexcept { return shownAreas[(size_t) (index & 1)]; }

    const AnalyserFrameBlock& getInputSpectrum() const noexcept { return inputSpectrum; }
    const AnalyserFrameBlock& getOutputSpectrum() const noexcept { return outputSpectrum; }

    static const juce::Colour inputColour;
    static const juce::Colour outputColour;

    /** Set by the response graph from its "IN" and "OUT" buttons. */
    bool inputHidden = true, outputHidden = true;

private:
    void placeArea (const AnalyserFrameBlock& spectrum, juce::Path& area) const;

    PluginProcessor& processor;
    AnalyserFrameBlock inputSpectrum, outputSpectrum;

    // Before the host prepares, the processor reports a rate of 0.
    double lastValidSampleRate = 44100.0;
    bool newSpectrumShown = false;
    std::array<juce::Path, 2> shownAreas;

    EngineClock::Job updates { [this] { timerCallback(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SpectAnalyserComponent)
};
