#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <limits>
#include <optional>
#include <vector>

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
    /** The columns the plot is split into for its repaints. */
    static constexpr int numDirtyColumns = 48;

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

    /** Timer 0 (40 ms) rebuilds the curve from the latest measurement and repaints the part of
        the plot whose pixels changed (takePlotRepaintRequest); every paint rebuilds it too, so a
        paint always shows the latest measurement. No timer runs for id 7 any more (the curve is
        not polled); a call with it rebuilds the curve. */
    void timerCallback (int timerId) override;
    /** The areas of the plot to repaint for what changed since the last request: a visible move
        of the curve, or a new shown spectrum (which this takes and freezes for the paint). Empty
        when nothing changed. Each column of the plot is repainted only over the height that the
        spectra and the curve's stroke cover, before and after; what the request assumes then
        holds for the next one. */
    juce::RectangleList<int> takePlotRepaintRequest();
    /** The plot with the margin that the curve's stroke can reach beyond it. */
    juce::Rectangle<int> getPlotPaintArea() const noexcept;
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

    /** Per column of the plot, the pixel rows [top, bottom) that differ from the background. */
    struct Span
    {
        int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();

        bool isEmpty() const noexcept { return top >= bottom; }
        void add (Span other) noexcept;
        bool contains (Span other) const noexcept;
    };

    using Columns = std::vector<Span>;

    /** The columns' left edges and the right edge of the last, in pixels. */
    void updateColumnEdges();
    int columnOfPixel (int x) const noexcept;
    void addCurveFootprint (Columns&) const;
    void addSpectraFootprint (Columns&) const;
    void addSegment (Columns&, juce::Point<float> a, juce::Point<float> b, float across, float upDown) const;
    void addBox (Columns&, juce::Point<float> centre, float reach) const;
    Columns footprintNow() const;
    juce::RectangleList<int> mergeColumns (const Columns&) const;
    void requestWholePlot();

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

    // The curve's points as last built and as the screen shows them: drift that moves it by
    // less than a fraction of a pixel does not call for a repaint.
    std::vector<juce::Point<float>> builtPoints, shownPoints;

    // What the screen shows, column by column, and what the requests not painted yet cover.
    // Until the whole plot has been painted once more, neither is known.
    std::vector<int> columnEdges, pixelColumns;
    Columns shownColumns, shownSpectraColumns, pendingColumns;
    bool partialRepaintPending = false;
    bool wholePlotRequested = true;
    bool paintingWholePlot = false;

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

    juce::Path strokedCurve, strokedOutline;
    juce::Rectangle<int> strokedOutlineArea;
    float strokeScale = 0.0f;
    bool strokedCurveValid = false;

    juce::Image backgroundCache;
    BackgroundKey backgroundKey;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IRGraph)
};
