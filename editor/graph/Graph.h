#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

/** A frequency-response plot: the plot area, the curve built from a source of linear
    magnitudes, the sample rate of the frequency axis and the pointer read-out. The drawing
    itself belongs to the subclass. */
class Graph : public juce::Component
{
public:
    /** Linear magnitudes; entry k belongs to k * sampleRate / (2 * number of entries). */
    using CurveSource = std::function<std::vector<double>()>;

    explicit Graph (CurveSource source);
    ~Graph() override = default;

    /** Takes a new rate for the frequency axis and rebuilds the curve. A rate that is not
        above 0 (a processor not prepared yet) is ignored. */
    void setSampleRate (float rate);
    float getSampleRate() const noexcept { return sampleRate; }

    virtual void buildResponsePath() = 0;
    virtual void drawFrequencyGrid (juce::Graphics&) = 0;
    virtual void drawLevelGrid (juce::Graphics&) = 0;
    /** The read-out text for a point given as 0..1 across and down the plot. */
    virtual juce::String hoverReadout (float normalisedX, float normalisedY) = 0;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override {}
    void resized() override {}

    juce::Rectangle<int> getPlotArea() const noexcept { return plotArea; }
    const juce::Path& getCurve() const noexcept { return curve; }
    bool isPointerActive() const noexcept { return pointerActive; }

    static const juce::Colour markerColour;

protected:
    juce::Rectangle<int> plotArea;
    CurveSource curveSource;
    juce::Path curve;
    bool pointerActive = false;
    int pointerX = 0, pointerY = 0;
    float sampleRate = 44100.0f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Graph)
};
