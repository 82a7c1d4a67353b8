/*
 * Feeds sines, silence and a counting ramp into the analyser queues, then checks the spectrum
 * paths and pixels that come out. Audio goes into a queue, an update moves it into a window of
 * 2^order samples and builds a path, and the tests read that path, the window or a rendered image.
 * Some tests drive one AnalyserFrameBlock on its own queue; the others drive a whole
 * SpectAnalyserComponent over a real processor. Timer callbacks are called by hand, so the order
 * of push, tick, freeze and render is fixed by each test. Expected positions come from the level
 * scale and from gridX, not from stored pictures.
 */
#include "editor/graph/SpectAnalyserComponent.h"
#include "tests/unit/editor/graph/GraphTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace
{
using graphtest::pointsOf;

// Expected heights are computed with levelToY for displayHeight, so a block compared with them
// must be drawn into bounds of that same height.
constexpr float displayWidth = 1000.0f;
constexpr float displayHeight = 400.0f;
const juce::Rectangle<float> displayBounds { 0.0f, 0.0f, displayWidth, displayHeight };

// The y axis grows downwards, so the highest point is the one with the smallest y; of equal points
// the first wins. An empty path gives the largest float as y, which fails any check that the peak
// lies above some level.
graphtest::PathPoint highestPoint (const juce::Path& path)
{
    const auto points = pointsOf (path);
    auto best = graphtest::PathPoint { 0.0f, std::numeric_limits<float>::max() };

    for (auto p : points)
        if (p.y < best.y)
            best = p;

    return best;
}

float floorY() { return AnalyserFrameBlock::levelToY (AnalyserFrameBlock::floorDb, displayHeight); }

// An empty path counts as not at the floor: all_of over no points would be true, and a spectrum
// that was never drawn would pass for one that has fallen.
bool allAtFloor (const juce::Path& path)
{
    const auto points = pointsOf (path);
    return ! points.empty() && std::all_of (points.begin(), points.end(), [] (auto p) { return std::abs (p.y - floorY()) < 1.0e-3f; });
}

// One spectrum on a queue of its own, fed as the audio thread would feed it.
struct FrameBlockFixture
{
    explicit FrameBlockFixture (double rate, int order) : sampleRate (rate) { block.setOrder (order); }

    // The phase is a member, shared by all feeds of one fixture. An amplitude of 0 still queues
    // samples: that is silence arriving, which makes the spectrum fall, unlike an update with
    // nothing queued.
    void feed (float amplitude, int numSamples)
    {
        graphtest::pushSine (*queue, 1000.0, sampleRate, numSamples, amplitude, phase);
    }

    void update() { block.processFrames (displayBounds, sampleRate); }

    double sampleRate;
    // The queue must stay declared before the block: members are initialised in this order and the
    // block is built from *queue. Destruction runs in reverse, so the block goes before the queue
    // it was given.
    std::unique_ptr<AnalyserFifo> queue = std::make_unique<AnalyserFifo>();
    AnalyserFrameBlock block { *queue };
    int64_t phase = 0;
};
} // namespace

TEST (SpectrumDisplay, LevelScaleHasMinus3dBOnTopAndTheFloorTenPixelsBelow)
{
    EXPECT_FLOAT_EQ (AnalyserFrameBlock::levelToY (-3.0f, displayHeight), 0.0f);
    EXPECT_FLOAT_EQ (AnalyserFrameBlock::levelToY (-90.0f, displayHeight), displayHeight + 10.0f);
    // A level below -90 dB goes further down instead of being clamped to the -90 dB line.
    EXPECT_GT (AnalyserFrameBlock::levelToY (-120.0f, displayHeight), displayHeight + 10.0f);
}

/** Where the response graph's grid puts a frequency across a plot of the given width. */
float gridX (double frequency, double sampleRate, float width)
{
    // A logarithmic axis from 10 Hz (log10 is 1) at x = 0 to half the sample rate at the full
    // width. For 1000 Hz at 44100 Hz: (3 - 1) / (4.343 - 1) = 0.598, so x is about 598 on 1000 px.
    // The frequency must be above 0, and one below 10 Hz lands left of the plot.
    return width * (float) ((std::log10 (frequency) - 1.0) / (std::log10 (sampleRate / 2.0) - 1.0));
}

TEST (SpectrumDisplay, SineThroughTheQueuePeaksOnTheGridsFrequency)
{
    // A 4096-sample host block gives the display an order of 12 (4096 points).
    auto processor = graphtest::makePreparedProcessor (44100.0, 4096);
    // A new display starts at order 12, which is also what this processor asks for. The first tick
    // therefore changes no order and can draw at once; an order change would leave the window
    // empty, as the order test below shows.
    SpectAnalyserComponent display (*processor);
    display.setSize ((int) displayWidth, (int) displayHeight);
    // Empties the queue first, so that the window is filled by the sine alone.
    graphtest::drain (processor->inputAnalyserFifo);

    int64_t phase = 0;
    // 8192 samples are two full windows of 4096, so no part of the window is left unfilled.
    graphtest::pushSine (processor->inputAnalyserFifo, 1000.0, 44100.0, 8192, 0.5f, phase);
    display.timerCallback();

    ASSERT_EQ (display.getInputSpectrum().getOrder(), 12);
    const auto peak = highestPoint (display.getInputSpectrum().getCurrentPath());
    const auto onGrid = gridX (1000.0, 44100.0, displayWidth);
    EXPECT_NEAR (peak.x, onGrid, 1.0f);
    EXPECT_LT (peak.y, AnalyserFrameBlock::levelToY (-20.0f, displayHeight));

    // A single peak: well away from it the spectrum lies on the floor.
    for (auto p : pointsOf (display.getInputSpectrum().getCurrentPath()))
        if (std::abs (p.x - onGrid) > 0.07f * displayWidth)
            ASSERT_GT (p.y, AnalyserFrameBlock::levelToY (-80.0f, displayHeight)) << p.x;
}

struct GridPeakCase
{
    double sampleRate;
    int order;
};

class SpectrumOnTheGrid : public ::testing::TestWithParam<GridPeakCase> {};

// The six-bin limit drops the 100 Hz tone at orders 9, 10 and 11. At 44100 Hz and order 9 a bin is
// 86.1 Hz wide and the limit is 517 Hz, so only 1000 and 10000 Hz are checked; at order 12 the
// limit is 64.6 Hz and all three tones are.
TEST_P (SpectrumOnTheGrid, ASinePeaksWithinAPixelOfItsGridFrequency)
{
    const auto [rate, order] = GetParam();

    // The plot at the design size and at twice it.
    for (const float width : { 612.0f, 1224.0f })
        for (const double frequency : { 100.0, 1000.0, 10000.0 })
        {
            // Within a few bins of 0 Hz a tone's peak merges with its mirror image.
            if (frequency < 6.0 * rate / (double) (1 << order))
                continue;

            // Each tone gets a new queue and block. A spectrum falls only gradually, so with a
            // shared block the peak of the previous tone could still be the highest point.
            auto queue = std::make_unique<AnalyserFifo>();
            AnalyserFrameBlock block (*queue);
            block.setOrder (order);
            int64_t phase = 0;
            // 2 << order is twice the window length, for example 1024 samples for the 512 of order
            // 9.
            graphtest::pushSine (*queue, frequency, rate, 2 << order, 0.5f, phase);
            block.processFrames ({ 0.0f, 0.0f, width, displayHeight }, rate);

            // One pixel is tighter than the bin spacing. At 44100 Hz and order 12 the bin nearest
            // to 100 Hz is bin 9 at 96.9 Hz, which lies 5 px left of 100 Hz on the 1224 px plot,
            // so a peak drawn on the bin itself would fail.
            EXPECT_NEAR (highestPoint (block.getCurrentPath()).x, gridX (frequency, rate, width), 1.0f)
                << frequency << " Hz on " << width << " px";
        }
}

INSTANTIATE_TEST_SUITE_P (RatesAndOrders, SpectrumOnTheGrid,
                          ::testing::Values (GridPeakCase { 44100.0, 9 }, GridPeakCase { 44100.0, 12 }, GridPeakCase { 44100.0, 13 },
                                             GridPeakCase { 48000.0, 10 }, GridPeakCase { 48000.0, 12 }, GridPeakCase { 48000.0, 13 },
                                             GridPeakCase { 96000.0, 11 }, GridPeakCase { 96000.0, 13 }));

struct FallCase
{
    double sampleRate;
    // Counts the update that first shows the whole path at the floor. 48 kHz: 9600 steps, 1 + 20 x
    // 501 covers them, so 21. 96 kHz: 19200 steps, but k is 2 and 1 + 20 x 1001 covers them, so 21
    // again.
    int silentUpdatesToFloor;
};

class SpectrumFall : public ::testing::TestWithParam<FallCase> {};

TEST_P (SpectrumFall, PeakShowsAtOnceAndFallsToTheFloorInTheStatedUpdates)
{
    const auto [rate, updatesToFloor] = GetParam();
    FrameBlockFixture f (rate, 9);
    const int n = 1 << 9;

    f.feed (0.5f, n);
    f.update();
    const auto firstPeak = highestPoint (f.block.getCurrentPath());
    ASSERT_LT (firstPeak.y, AnalyserFrameBlock::levelToY (-20.0f, displayHeight)) << "the peak shows at once";

    for (int update = 1; update <= updatesToFloor; ++update)
    {
        f.feed (0.0f, n);
        f.update();
        // Comparing the two booleans checks both directions: the path must not be at the floor in
        // any earlier update, and must be there in the last one. A fall that is too fast fails as
        // well as one that is too slow.
        EXPECT_EQ (allAtFloor (f.block.getCurrentPath()), update == updatesToFloor) << "after " << update << " silent updates";
    }

    // A louder frame lifts it again at once.
    f.feed (1.0f, n);
    f.update();
    EXPECT_LT (highestPoint (f.block.getCurrentPath()).y, firstPeak.y);
}

// A fall of floor(0.2 r) steps: the first silent update starts it with one step, each further
// one takes 500 k + 1, with k the rate in whole multiples of 44.1 kHz but at least 1.
// 8820 steps at 44.1 kHz: 1 + 18 x 501 (0.63 s at 33 ms); 6400 at 32 kHz: 1 + 13 x 501.
INSTANTIATE_TEST_SUITE_P (Rates, SpectrumFall,
                          ::testing::Values (FallCase { 22050.0, 10 }, FallCase { 32000.0, 14 }, FallCase { 44100.0, 19 },
                                             FallCase { 48000.0, 21 }, FallCase { 96000.0, 21 }));

TEST (SpectrumDisplay, AnUpdateWithoutBlocksKeepsTheLastSpectrum)
{
    FrameBlockFixture f (44100.0, 10);
    f.update();
    EXPECT_TRUE (f.block.getCurrentPath().isEmpty()) << "nothing is drawn before audio arrives";

    f.feed (0.5f, 2048);
    f.update();
    const auto before = pointsOf (f.block.getCurrentPath());
    ASSERT_FALSE (before.empty());

    // Thirty updates are more than the 19 silent ones that end a fall at this rate, so a fall
    // driven by the number of updates instead of by arriving audio would show here.
    for (int update = 0; update < 30; ++update)
        f.update();

    const auto after = pointsOf (f.block.getCurrentPath());
    // Must stop the test on a mismatch, since the loop below indexes both lists with one counter.
    ASSERT_EQ (after.size(), before.size());

    for (size_t i = 0; i < after.size(); ++i)
        ASSERT_EQ (after[i].y, before[i].y) << i;
}

TEST (SpectrumDisplay, TheLatestSamplesFillTheWindowOldestFirst)
{
    FrameBlockFixture f (44100.0, 9);
    // Each sample holds its own index, so a value in the window tells where it came from. Of 768
    // samples the 512-sample window keeps the last, 256 to 767, and they must still be unscaled
    // after the update.
    juce::AudioBuffer<float> counting (1, 768);

    for (int i = 0; i < 768; ++i)
        counting.setSample (0, i, (float) i);

    f.queue->push (counting);
    f.update();

    const auto& window = f.block.getWindow();
    ASSERT_EQ (window.getNumSamples(), 512);

    for (int i = 0; i < 512; ++i)
        ASSERT_EQ (window.getSample (0, i), (float) (256 + i)) << i;
}

TEST (SpectrumDisplay, AnOrderChangeRestartsBothWindowsEmpty)
{
    auto processor = graphtest::makePreparedProcessor (44100.0, 512);
    SpectAnalyserComponent display (*processor);
    display.setSize ((int) displayWidth, (int) displayHeight);
    ASSERT_EQ (display.getOutputSpectrum().getOrder(), 12);

    const auto windowIsSilent = [] (const AnalyserFrameBlock& b)
    {
        const auto& w = b.getWindow();
        // getMagnitude gives the largest absolute sample, so it is 0 only if the whole window is
        // silent.
        return w.getMagnitude (0, 0, w.getNumSamples()) == 0.0f;
    };

    int64_t phase = 0;
    // This audio is queued before the tick that changes the order from 12 to 9. It must not turn
    // up in the new windows, although 1024 samples would fill them twice.
    graphtest::pushSine (processor->inputAnalyserFifo, 1000.0, 44100.0, 1024, 0.5f, phase);
    graphtest::pushSine (processor->outputAnalyserFifo, 1000.0, 44100.0, 1024, 0.5f, phase);
    display.timerCallback();

    // The first tick follows the processor's order (9 for 512-sample blocks).
    for (const auto* spectrum : { &display.getInputSpectrum(), &display.getOutputSpectrum() })
    {
        EXPECT_EQ (spectrum->getOrder(), 9);
        EXPECT_EQ (spectrum->getWindow().getNumSamples(), 512);
        EXPECT_TRUE (windowIsSilent (*spectrum));
    }

    // With the order settled, the same amount of audio now reaches the window. Only the input is
    // fed, so only the input is checked.
    graphtest::pushSine (processor->inputAnalyserFifo, 1000.0, 44100.0, 1024, 0.5f, phase);
    display.timerCallback();
    EXPECT_FALSE (windowIsSilent (display.getInputSpectrum()));

    // A new host block size changes the order again.
    processor->prepareToPlay (44100.0, 4096);
    graphtest::pushSine (processor->inputAnalyserFifo, 1000.0, 44100.0, 1024, 0.5f, phase);
    display.timerCallback();

    for (const auto* spectrum : { &display.getInputSpectrum(), &display.getOutputSpectrum() })
    {
        EXPECT_EQ (spectrum->getOrder(), 12);
        EXPECT_EQ (spectrum->getWindow().getNumSamples(), 4096);
        EXPECT_TRUE (windowIsSilent (*spectrum));
    }
}

TEST (SpectrumDisplay, AnUnpreparedProcessorsRateOfZeroDrawsOnTheLastValidRate)
{
    // prepareToPlay is not called, which leaves the sample rate at 0. The result must match the
    // 44.1 kHz grid even though this display has never been given a rate.
    auto processor = std::make_unique<PluginProcessor>();
    ASSERT_EQ (processor->getSampleRate(), 0.0);
    SpectAnalyserComponent display (*processor);
    display.setSize ((int) displayWidth, (int) displayHeight);

    int64_t phase = 0;
    graphtest::pushSine (processor->inputAnalyserFifo, 1000.0, 44100.0, 8192, 0.5f, phase);
    display.timerCallback();
    display.timerCallback();
    // Audio is pushed again after two ticks, so the last tick has samples to draw even if an
    // earlier one restarted the window for a new order.
    graphtest::pushSine (processor->inputAnalyserFifo, 1000.0, 44100.0, 8192, 0.5f, phase);
    display.timerCallback();

    // The points are checked one by one because highestPoint would pass over a NaN: a comparison
    // with it is false, so it never becomes the best.
    const auto points = pointsOf (display.getInputSpectrum().getCurrentPath());
    ASSERT_FALSE (points.empty());

    for (auto p : points)
        ASSERT_TRUE (std::isfinite (p.x) && std::isfinite (p.y) && p.x >= 0.0f && p.x <= displayWidth);

    EXPECT_NEAR (highestPoint (display.getInputSpectrum().getCurrentPath()).x, gridX (1000.0, 44100.0, displayWidth), 0.02f * displayWidth);
}

struct PaintCase
{
    bool inputHidden, outputHidden;
    const char* expected; // "none", "yellow" or "blue"
};

class SpectrumPaint : public ::testing::TestWithParam<PaintCase> {};

TEST_P (SpectrumPaint, FillsTheShownAreasWithBlueOverYellow)
{
    const auto param = GetParam();
    auto processor = graphtest::makePreparedProcessor (44100.0, 4096);
    SpectAnalyserComponent display (*processor);
    display.setSize ((int) displayWidth, (int) displayHeight);
    graphtest::drain (processor->inputAnalyserFifo);
    graphtest::drain (processor->outputAnalyserFifo);

    // Both phases start at 0, so the two queues get the same sine and the input's peak position
    // also serves for probing the output's area.
    int64_t inPhase = 0, outPhase = 0;
    graphtest::pushSine (processor->inputAnalyserFifo, 1000.0, 44100.0, 8192, 0.5f, inPhase);
    graphtest::pushSine (processor->outputAnalyserFifo, 1000.0, 44100.0, 8192, 0.5f, outPhase);
    display.timerCallback();

    display.inputHidden = param.inputHidden;
    display.outputHidden = param.outputHidden;
    // A paint shows the spectra its owner froze for it (the graph does at its repaint tick).
    display.freezeShownSpectra();
    const auto image = graphtest::render (display);

    // Probes 5 px right of the peak and 20 px above the bottom edge, which lies inside the filled
    // area under the peak. The second probe, at x = 100, is far from the peak, where the spectrum
    // runs below the visible area.
    const auto peakX = (int) highestPoint (display.getInputSpectrum().getCurrentPath()).x;
    const auto underPeak = image.getPixelAt (peakX + 5, (int) displayHeight - 20);
    const auto awayFromPeak = image.getPixelAt ((int) (0.1f * displayWidth), (int) displayHeight - 20);

    EXPECT_EQ (awayFromPeak.getAlpha(), 0) << "the floor lies below the display";

    const juce::String expected (param.expected);

    if (expected == "none")
    {
        EXPECT_EQ (underPeak.getAlpha(), 0);
    }
    else if (expected == "yellow")
    {
        EXPECT_GT (underPeak.getAlpha(), 0);
        EXPECT_GT (underPeak.getRed(), 200);
        EXPECT_LT (underPeak.getBlue(), 40);
    }
    else
    {
        EXPECT_GT (underPeak.getAlpha(), 0);
        // Also covers the case with both spectra shown, so it asks only that blue outweighs red
        // and not for exact levels.
        EXPECT_GT (underPeak.getBlue(), underPeak.getRed());
    }
}

INSTANTIATE_TEST_SUITE_P (Flags, SpectrumPaint,
                          ::testing::Values (PaintCase { true, true, "none" }, PaintCase { false, true, "yellow" },
                                             PaintCase { true, false, "blue" }, PaintCase { false, false, "blue" }));

TEST (SpectrumDisplay, WithNoAudioNothingIsPaintedAndClicksPassThrough)
{
    auto processor = graphtest::makePreparedProcessor (44100.0, 512);
    SpectAnalyserComponent display (*processor);
    display.setSize ((int) displayWidth, (int) displayHeight);
    // Both spectra are switched on, so an empty image can only come from the missing audio and not
    // from hidden flags.
    display.inputHidden = display.outputHidden = false;
    graphtest::drain (processor->inputAnalyserFifo);
    graphtest::drain (processor->outputAnalyserFifo);
    display.timerCallback();
    display.freezeShownSpectra();

    const auto image = graphtest::render (display);

    for (int y = 0; y < image.getHeight(); y += 7)
        for (int x = 0; x < image.getWidth(); x += 7)
            ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0) << x << ", " << y;

    EXPECT_FALSE (display.isOpaque());
    // Starts as true so that the false expected below must have been written by the call.
    bool interceptsSelf = true, interceptsChildren = false;
    display.getInterceptsMouseClicks (interceptsSelf, interceptsChildren);
    EXPECT_FALSE (interceptsSelf);
}

TEST (SpectrumDisplay, AFrozenSpectrumFollowsAResizeOfTheDisplay)
{
    auto processor = graphtest::makePreparedProcessor (44100.0, 4096);
    SpectAnalyserComponent display (*processor);
    display.setSize (500, 200);
    display.inputHidden = false;
    graphtest::drain (processor->inputAnalyserFifo);

    int64_t phase = 0;
    graphtest::pushSine (processor->inputAnalyserFifo, 1000.0, 44100.0, 8192, 0.5f, phase);
    display.timerCallback();

    // No audio since: the path was built for the old size, yet it is drawn across the new one.
    display.setSize ((int) displayWidth, (int) displayHeight);
    display.timerCallback();
    const auto image = graphtest::render (display);

    const auto filledAt = [&image] (float proportion)
    {
        return image.getPixelAt ((int) (proportion * displayWidth), (int) displayHeight / 2).getAlpha() > 0;
    };

    // A width of 1 turns the grid position into a proportion, about 0.598. On the old 500 px width
    // the peak stood at x = 299, which is 0.299 of the new 1000 px; that is why half the
    // proportion is probed for a path that was not rescaled.
    const auto peak = gridX (1000.0, 44100.0, 1.0f);
    EXPECT_TRUE (filledAt (peak)) << "the peak at its place on the new width";
    EXPECT_FALSE (filledAt (peak / 2.0f)) << "not where it was on the old width";
    EXPECT_FALSE (filledAt (0.8f)) << "the floor stays below the display";
}
