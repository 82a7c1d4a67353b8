#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

#include "editor/graph/Graph.h"
#include "editor/graph/SpectAnalyserComponent.h"
#include "editor/looks/ButtonLAF.h"
#include "engine/ClockedMultiTimer.h"
#include "engine/PluginProcessor.h"

/** The response display: the measured response curve over a logarithmic frequency grid and a
    decibel grid, the live spectra under it, the "IN"/"OUT" spectrum switches and the two zoom
    buttons. The range and the switches are remembered in the state and the "Default" preset. */
class IRGraph : public Graph,
                public ClockedMultiTimer,
                public juce::Button::Listener
{
public:
    static constexpr float maxRange = 26.0f;
    static constexpr float minRange = 2.0f;
    static constexpr float rangeStep = 2.0f;
    static constexpr float minFrequency = 10.0f;

    static constexpr int curveTimer = 7;
    static constexpr int repaintTimer = 0;

    IRGraph (PluginProcessor& processorToShow, CurveSource source);
    ~IRGraph() override;

    void paint (juce::Graphics&) override;
    /** The curve, the plot's outline and the read-out go over the spectra. */
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

    void buildResponsePath() override;
    void drawFrequencyGrid (juce::Graphics&) override;
    void drawLevelGrid (juce::Graphics&) override;
    juce::String hoverReadout (float normalisedX, float normalisedY) override;

    /** Timer 0 (40 ms) rebuilds the curve from the latest measurement and repaints the plot
        when something in it changed visibly since it was last painted; every paint rebuilds it
        too, so a paint always shows the latest measurement. No timer runs for id 7 any more
        (the curve is not polled); a call with it rebuilds the curve. */
    void timerCallback (int timerId) override;
    /** Whether the plot shows something new: a visible move of the curve since its last paint,
        or a new spectrum (which this takes). */
    bool takePlotRepaintRequest() noexcept;
    void buttonClicked (juce::Button*) override;

    /** The curve's decibel range; ignored unless both ends are finite and top > bottom. */
    void setRange (float bottom, float top);
    float getRangeTop() const noexcept { return rangeTop; }
    float getRangeBottom() const noexcept { return rangeBottom; }

    /** Applies the range kept in the live state (after a state restore). A missing or
        unusable entry gives the widest range, written into the live state only. */
    void restoreRangeFromState();

    /** A stored range when it is a finite number from 2 to 26 dB. */
    static std::optional<float> parseStoredRange (const juce::var& stored);

    struct GridFrequencies
    {
        juce::Array<float> majors, minors;
    };

    /** The grid's lines for a rate: decades from 10 Hz, with their multiples as minors, all at
        or below half the rate. */
    static GridFrequencies getGridFrequencies (float sampleRate);
    /** "10Hz", "100Hz", "1kHz", "10kHz". */
    static juce::String getFrequencyLabel (float frequency);
    /** The left axis's levels from bottom to top, and their labels. */
    juce::Array<float> getLevelGridValues() const;
    juce::StringArray getLevelGridLabels() const;

    SpectAnalyserComponent& getSpectrumDisplay() noexcept { return spectrumDisplay; }
    juce::ToggleButton& getInButton() noexcept { return inButton; }
    juce::ToggleButton& getOutButton() noexcept { return outButton; }
    juce::ToggleButton& getZoomPlusButton() noexcept { return zoomPlusButton; }
    juce::ToggleButton& getZoomMinusButton() noexcept { return zoomMinusButton; }
    LAFs::ButtonLAF& getZoomPlusLAF() noexcept { return zoomPlusLAF; }
    LAFs::ButtonLAF& getZoomMinusLAF() noexcept { return zoomMinusLAF; }

private:
    void initSpectrumButton (juce::ToggleButton&, LAFs::ButtonLAF&, const juce::String& key, bool& hiddenFlag);
    void initZoomButton (juce::ToggleButton&, LAFs::ButtonLAF&);
    void spectrumButtonClicked (juce::ToggleButton&, const juce::String& key, bool& hiddenFlag);
    void zoomButtonClicked (float step);
    void updateZoomLooks (float range);
    void storeRange (float range);
    float frequencyToX (float frequency, float width) const;
    void paintBackground (juce::Graphics&);
    bool curveMovedVisibly() const;

    PluginProcessor& processor;
    // The graph is what reads the measurement: it is made while the graph exists.
    PluginProcessor::ResponseReader responseReader;
    float rangeTop = maxRange, rangeBottom = -maxRange;

    SpectAnalyserComponent spectrumDisplay;

    LAFs::ButtonLAF inButtonLAF { 29, false };
    juce::ToggleButton inButton { "IN" };
    LAFs::ButtonLAF outButtonLAF { 30, false };
    juce::ToggleButton outButton { "OUT" };
    LAFs::ButtonLAF zoomPlusLAF { 32, true };
    juce::ToggleButton zoomPlusButton { "Zoom +" };
    LAFs::ButtonLAF zoomMinusLAF { 31, true };
    juce::ToggleButton zoomMinusButton { "Zoom -" };

    // What the curve was last built from; an unchanged input gives the same path.
    std::vector<double> builtMagnitudes;
    float builtRate = 0.0f, builtTop = 0.0f, builtBottom = 0.0f;
    juce::Rectangle<int> builtPlotArea;
    bool curveBuilt = false;

    // The curve's points as last built and as last painted: drift that moves it by less than
    // a fraction of a pixel does not call for a repaint.
    std::vector<juce::Point<float>> builtPoints, paintedPoints;
    bool plotChanged = true;

    struct BackgroundKey
    {
        juce::Rectangle<int> bounds, plot, inButton;
        float rate = 0.0f, top = 0.0f, bottom = 0.0f, scale = 0.0f;

        bool operator== (const BackgroundKey& other) const
        {
            return bounds == other.bounds && plot == other.plot && inButton == other.inButton
                && juce::exactlyEqual (rate, other.rate) && juce::exactlyEqual (top, other.top)
                && juce::exactlyEqual (bottom, other.bottom) && juce::exactlyEqual (scale, other.scale);
        }
    };

    juce::Image backgroundCache;
    BackgroundKey backgroundKey;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IRGraph)
};
