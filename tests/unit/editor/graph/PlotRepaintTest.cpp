// The repaint tick asks for the parts of the plot whose pixels change, not the whole plot. What a
// window then shows, having painted only those areas after each tick, must be what one full
// paint would show.
#include "editor/graph/IRGraph.h"
#include "tests/unit/editor/graph/GraphTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <cmath>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

/** Records the areas its component is asked to repaint (its children's included) and keeps
    them from the window, which would paint them at its own time. */
struct RepaintRecorder : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { return false; }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        areas.add (area);
        return false;
    }
    void releaseResources() override {}

    juce::RectangleList<int> areas;
};

juce::int64 areaOf (const juce::RectangleList<int>& list)
{
    juce::int64 total = 0;

    for (auto r : list)
        total += (juce::int64) r.getWidth() * r.getHeight();

    return total;
}

// A graph on the desktop (its tick repaints only while showing) inside a window whose repaint
// requests are recorded, fed by a real processor; the curve is whatever the test puts in.
class PlotRepaint : public ::testing::Test
{
protected:
    PlotRepaint()
    {
        processor = graphtest::makePreparedProcessor (rate, blockSize);
        graph = std::make_unique<IRGraph> (*processor, [this] { return magnitudes; });
        graph->setSampleRate ((float) rate);
        window.setSize (720, 689);
        window.addAndMakeVisible (*graph);
        graph->setBounds (window.getLocalBounds());
        window.addToDesktop (0);
        window.setVisible (true);
        window.setCachedComponentImage (recorder);
        setBell (1000.0, 0.0);
        canvas = juce::Image (juce::Image::ARGB, graph->getWidth(), graph->getHeight(), true);
    }

    ~PlotRepaint() override
    {
        window.setCachedComponentImage (nullptr);
        window.removeFromDesktop();
        graph.reset();
    }

    /** A bell of the given gain in dB over a flat 0 dB line, centred on a frequency; a jagged
        one steps up and down by that many dB from bin to bin, which gives the stroke long
        miter tips. */
    void setBell (double centre, double gainDb, double widthOctaves = 1.0, double jaggedDb = 0.0)
    {
        magnitudes.resize (1024);

        for (size_t k = 0; k < magnitudes.size(); ++k)
        {
            const auto frequency = juce::jmax (1.0, (double) k * rate / 2048.0);
            const auto octaves = std::log2 (frequency / centre) / widthOctaves;
            const auto jag = (k % 2 == 0 ? 1.0 : -1.0) * jaggedDb;
            magnitudes[k] = juce::Decibels::decibelsToGain (gainDb * std::exp (-octaves * octaves) + jag, -200.0);
        }
    }

    /** Plays a sine of the given level (0: silence) through the processor for some blocks. */
    void play (double level, int blocks)
    {
        juce::AudioBuffer<double> block (2, blockSize);
        juce::MidiBuffer midi;

        for (int b = 0; b < blocks; ++b)
        {
            for (int i = 0; i < blockSize; ++i)
            {
                const auto x = level * std::sin (juce::MathConstants<double>::twoPi * 1000.0 * (double) samplesPlayed++ / rate);
                block.setSample (0, i, x);
                block.setSample (1, i, x);
            }

            processor->processBlock (block, midi);
        }
    }

    /** Paints what the window was asked to repaint into the canvas, as the window would:
        cleared first, then the graph clipped to exactly those areas; again while a paint asks
        for more. Returns what was painted. */
    juce::RectangleList<int> paintRequested()
    {
        juce::RectangleList<int> painted;

        for (int round = 0; round < 4 && ! recorder->areas.isEmpty(); ++round)
        {
            auto areas = recorder->areas;
            recorder->areas.clear();
            areas.clipTo (canvas.getBounds());
            painted.add (areas);

            for (auto r : areas)
                canvas.clear (r);

            juce::Graphics g (canvas);
            g.reduceClipRegion (areas);
            graph->paintEntireComponent (g, false);
        }

        EXPECT_TRUE (recorder->areas.isEmpty()) << "a paint keeps asking for more";
        return painted;
    }

    /** The tick, then the paint of what it asked for. */
    juce::RectangleList<int> tick()
    {
        graph->timerCallback (IRGraph::repaintTimer);
        return paintRequested();
    }

    /** Pixels where the canvas differs from one full paint of the graph now. An antialiased
        edge that crosses the border of a clip of several rectangles can come out one level
        apart from the full paint (seen on the plot's outline); a stale picture differs by far
        more, so one level is allowed. */
    int differingPixels()
    {
        const auto full = graphtest::render (*graph);
        EXPECT_TRUE (recorder->areas.isEmpty()) << "a full paint asked for another";
        int count = 0;

        const auto apart = [] (juce::uint8 a, juce::uint8 b) { return std::abs ((int) a - (int) b) > 1; };

        for (int y = 0; y < full.getHeight(); ++y)
            for (int x = 0; x < full.getWidth(); ++x)
            {
                const auto f = full.getPixelAt (x, y), c = canvas.getPixelAt (x, y);

                if (apart (f.getRed(), c.getRed()) || apart (f.getGreen(), c.getGreen())
                    || apart (f.getBlue(), c.getBlue()) || apart (f.getAlpha(), c.getAlpha()))
                    ++count;
            }

        return count;
    }

    juce::int64 plotPixels() const { return (juce::int64) graph->getPlotArea().getWidth() * graph->getPlotArea().getHeight(); }

    std::unique_ptr<PluginProcessor> processor;
    std::vector<double> magnitudes;
    juce::Component window;
    RepaintRecorder* recorder = new RepaintRecorder();
    std::unique_ptr<IRGraph> graph;
    juce::Image canvas;
    juce::int64 samplesPlayed = 0;
};

struct Step
{
    const char* what;
    double level;       // sine level played before the tick (0: silence)
    double lateLevel;   // and after it, before the paint
    double centre, gainDb, widthOctaves, jaggedDb;
    double lateGainDb;  // a new measurement after the tick, before the paint (NaN: none)
    bool toggleInput;   // click "IN" before the tick
};

TEST_F (PlotRepaint, PaintingOnlyTheRequestedAreasShowsWhatAFullPaintShows)
{
    auto& display = graph->getSpectrumDisplay();
    display.inputHidden = display.outputHidden = false;
    graph->getInButton().setToggleState (true, juce::dontSendNotification);
    graph->getOutButton().setToggleState (true, juce::dontSendNotification);
    graph->repaint();
    paintRequested();
    ASSERT_EQ (differingPixels(), 0);

    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const Step steps[] {
        { "flat, silence", 0.0, 0.0, 1000.0, 0.0, 1.0, 0.0, nan, false },
        { "a tone starts after the tick", 0.0, 0.5, 1000.0, 0.0, 1.0, 0.0, nan, false },
        { "a tone starts", 0.5, 0.5, 1000.0, 0.0, 1.0, 0.0, nan, false },
        { "the tone holds, a bell rises", 0.5, 0.5, 1000.0, 6.0, 1.0, 0.0, nan, false },
        { "the bell moves", 0.5, 0.5, 1500.0, 9.0, 1.0, 0.0, nan, false },
        { "the bell moves under a late measurement", 0.5, 0.5, 2500.0, 9.0, 1.0, 0.0, 9.3, false },
        { "a late measurement leaves the band", 0.5, 0.5, 2500.0, 9.0, 1.0, 0.0, -12.0, false },
        { "louder tone, steep narrow bell", 0.9, 0.9, 120.0, 20.0, 0.15, 0.0, nan, false },
        { "a jagged measurement", 0.9, 0.9, 300.0, 6.0, 2.0, 0.12, nan, false },
        { "jagged, moving", 0.9, 0.9, 500.0, 3.0, 2.0, 0.3, nan, false },
        { "jagged, finer", 0.9, 0.9, 500.0, 3.0, 2.0, 0.05, nan, false },
        { "beyond the top: clamped to the plot's edge", 0.9, 0.9, 300.0, 60.0, 2.0, 0.0, nan, false },
        { "beyond the bottom", 0.9, 0.9, 300.0, -60.0, 2.0, 0.0, nan, false },
        { "input hidden", 0.9, 0.9, 300.0, -60.0, 2.0, 0.0, nan, true },
        { "the tone falls silent, the spectra fall", 0.0, 0.0, 8000.0, 3.0, 0.5, 0.0, nan, false },
        { "still falling", 0.0, 0.0, 8000.0, 3.0, 0.5, 0.0, nan, false },
        { "input shown again", 0.0, 0.0, 9000.0, 3.0, 0.5, 0.0, nan, true },
        { "at the floor", 0.0, 0.0, 20.0, -4.0, 3.0, 0.0, nan, false },
        { "a quiet tone", 0.01, 0.01, 20.0, -4.5, 3.0, 0.0, nan, false },
    };

    int partialSteps = 0;

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.what);

        if (step.toggleInput)
        {
            graphtest::click (graph->getInButton());
            paintRequested();
        }

        // Two spectrum updates per tick, the second with audio that arrived after the first.
        play (step.level, 3);
        display.timerCallback();
        play (step.level, 3);
        display.timerCallback();
        setBell (step.centre, step.gainDb, step.widthOctaves, step.jaggedDb);

        graph->timerCallback (IRGraph::repaintTimer);

        // Between the request and the paint: a spectrum update and, maybe, a new measurement.
        play (step.lateLevel, 3);
        display.timerCallback();

        if (! std::isnan (step.lateGainDb))
            setBell (step.centre, step.lateGainDb, step.widthOctaves, step.jaggedDb);

        const auto painted = paintRequested();

        if (! painted.isEmpty() && areaOf (painted) < plotPixels())
            ++partialSteps;

        EXPECT_EQ (differingPixels(), 0) << "painted " << areaOf (painted) << " of " << plotPixels();
    }

    EXPECT_GE (partialSteps, 8) << "most steps repaint only part of the plot";
}

TEST_F (PlotRepaint, AMovingFlatCurveOrASineAsksForFarLessThanThePlot)
{
    auto& display = graph->getSpectrumDisplay();
    graph->repaint();
    paintRequested();

    // No spectra: a flat curve drifting by about a pixel at every tick.
    display.inputHidden = display.outputHidden = true;
    juce::int64 largest = 0;

    for (int i = 0; i < 10; ++i)
    {
        setBell (1000.0, i % 2 == 0 ? 0.1 : 0.0);
        const auto painted = tick();
        ASSERT_FALSE (painted.isEmpty()) << i;
        largest = juce::jmax (largest, areaOf (painted));
        EXPECT_LE (painted.getNumRectangles(), 4);
    }

    EXPECT_LT (largest, plotPixels() / 20);
    EXPECT_EQ (differingPixels(), 0);

    // A steady 1 kHz sine, both spectra shown, over a curve that drifts.
    display.inputHidden = display.outputHidden = false;
    graph->getInButton().setToggleState (true, juce::dontSendNotification);
    graph->getOutButton().setToggleState (true, juce::dontSendNotification);
    graph->repaint();

    // Until the splash of the tone's start has fallen back to the floor.
    for (int i = 0; i < 40; ++i)
    {
        play (0.5, 3);
        display.timerCallback();
    }

    paintRequested();
    largest = 0;

    for (int i = 0; i < 10; ++i)
    {
        play (0.5, 3);
        display.timerCallback();
        setBell (1000.0, i % 2 == 0 ? 0.1 : 0.0);
        const auto painted = tick();
        ASSERT_FALSE (painted.isEmpty()) << i;
        largest = juce::jmax (largest, areaOf (painted));
        EXPECT_LE (painted.getNumRectangles(), 4);
    }

    EXPECT_LT (largest, plotPixels() / 5);
    EXPECT_EQ (differingPixels(), 0);
}
} // namespace
