/*
 * Checks the response graph from the numbers it computes to the pixels it paints: curve points,
 * axis and grid, range and zoom, spectrum buttons, layout, pointer read-out and repaint requests.
 * Most tests share a fixture that owns a prepared processor, a vector of magnitudes and one graph
 * whose curve source returns that vector, so a test changes the vector, triggers a build, a timer
 * callback or a render, and reads the result back. The range and button tests also compare two
 * stores in the processor, the global preferences and the live state. Stored values that a graph
 * should open with must be written before the graph is made. Timer and mouse callbacks are called
 * directly, so nothing here waits for a message loop.
 */
#include "editor/graph/IRGraph.h"
#include "tests/unit/chain/ChainTestSupport.h"
#include "tests/unit/editor/graph/GraphTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using graphtest::pointsOf;

// The size at which the pixel positions expected by the layout test hold; there the plot is 612 x
// 551 pixels with its top left corner at (50, 68).
constexpr int designWidth = 720;
constexpr int designHeight = 689;

// A prepared processor and a graph whose curve source returns what the test puts in.
class IRGraphTest : public ::testing::Test
{
protected:
    // Runs before each test and leaves the graph unmade, so a test can still change stored values
    // or replace the processor first.
    void SetUp() override
    {
        processor = graphtest::makePreparedProcessor (44100.0, 512);
        // The "Default" preset holds entries, so range writes reach it.
        processor->setGlobalPreference (2, StateKeys::inputPlot, StateKeys::extraType);
    }

    // Replaces the fixture's graph with a new one. The graph takes its range and button states
    // from the processor while it is constructed, so entries written after this call need
    // restoreRangeFromState() or a click to show. The curve source captures the fixture, not a
    // copy of the vector, so later changes to magnitudes reach the graph at its next build.
    IRGraph& makeGraph (int width = designWidth, int height = designHeight)
    {
        graph = std::make_unique<IRGraph> (*processor, [this] { return magnitudes; });
        graph->setSize (width, height);
        return *graph;
    }

    // Fills all 1024 bins with one linear gain, which makes the curve a flat line: 1.0 lies at 0
    // dB, 10.0 at +20 dB. The curve tests count on 1024 points, with bins spaced rate / 2048
    // apart.
    void setMagnitudes (double value) { magnitudes.assign (1024, value); }

    // The range as the global preferences hold it, which is what a new graph opens with and what
    // zoom clicks step from. liveRange() below reads the processor's own state instead, and the
    // two can differ.
    juce::String storedRange() const { return processor->getGlobalPreference (StateKeys::responseRange, StateKeys::extraType).toString(); }
    juce::String liveRange() const { return processor->getExtraProperty (StateKeys::responseRange, StateKeys::extraType).toString(); }

    // Members are destroyed in reverse order, so the graph goes first, while the processor and the
    // magnitudes it works with still exist. Keep the graph declared last.
    std::unique_ptr<PluginProcessor> processor;
    std::vector<double> magnitudes;
    std::unique_ptr<IRGraph> graph;
};

// x and y are fractions of the plot, from 0 at the left and top to 1 at the right and bottom;
// range is half the height of the level axis, in dB.
struct ReadoutCase
{
    float sampleRate, range, x, y;
    const char* expected;
};

class HoverReadout : public IRGraphTest, public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P (HoverReadout, NamesTheFrequencyAndLevelUnderAPlotPosition)
{
    const auto c = GetParam();
    auto& g = makeGraph();
    g.setSampleRate (c.sampleRate);
    g.setRange (-c.range, c.range);
    EXPECT_EQ (g.hoverReadout (c.x, c.y), juce::String (c.expected));
}

INSTANTIATE_TEST_SUITE_P (Cases, HoverReadout,
                          ::testing::Values (ReadoutCase { 44100.0f, 26.0f, 0.5f, 0.5f, "Freq: 469.6Hz | Amp: 0.0dB" },
                                             ReadoutCase { 44100.0f, 26.0f, 0.0f, 0.0f, "Freq: 10.0Hz | Amp: 26.0dB" },
                                             ReadoutCase { 44100.0f, 26.0f, 1.0f, 1.0f, "Freq: 22050.0Hz | Amp: -26.0dB" },
                                             ReadoutCase { 96000.0f, 10.0f, 1.0f, 0.25f, "Freq: 48000.0Hz | Amp: 5.0dB" },
                                             ReadoutCase { 48000.0f, 2.0f, 0.0f, 0.55f, "Freq: 10.0Hz | Amp: -0.2dB" }));

// magnitude is a linear gain, not decibels; range is the positive end of a range symmetric about 0
// dB.
struct CurveCase
{
    double magnitude;
    float range;
    float expectedY; // 0 top .. 1 bottom of the plot
};

class CurveLevels : public IRGraphTest, public ::testing::WithParamInterface<CurveCase> {};

// The expected height is (range - dB) / (2 x range), limited to 0..1. A gain of 10 is 20 dB, so a
// range of 22 puts it at 2 / 44 from the top, written in the table as 1 - 42 / 44.
TEST_P (CurveLevels, LieWhereTheirDecibelsFallInTheRangeClippedToThePlot)
{
    const auto c = GetParam();
    auto& g = makeGraph();
    g.setRange (-c.range, c.range);
    setMagnitudes (c.magnitude);
    g.buildResponsePath();

    const auto plot = g.getPlotArea().toFloat();
    const auto points = pointsOf (g.getCurve());
    // One point per bin, also for clipped values: clipping moves a point to the edge and does not
    // drop it.
    ASSERT_EQ (points.size(), 1024u);

    for (auto p : points)
        ASSERT_NEAR ((p.y - plot.getY()) / plot.getHeight(), c.expectedY, 1.0e-4f) << p.x;
}

// A gain of 10 is beyond the top with a range of 2 and exactly on the edge with 20, and both give
// 0. The tiny gain of 1.0e-9 is -180 dB, far below the plot, so it lands on the bottom edge like
// zero.
INSTANTIATE_TEST_SUITE_P (Cases, CurveLevels,
                          ::testing::Values (CurveCase { 1.0, 26.0f, 0.5f }, CurveCase { 1.0, 10.0f, 0.5f }, CurveCase { 1.0, 2.0f, 0.5f },
                                             CurveCase { 10.0, 2.0f, 0.0f }, CurveCase { 10.0, 20.0f, 0.0f },
                                             CurveCase { 10.0, 22.0f, 1.0f - 42.0f / 44.0f }, CurveCase { 10.0, 26.0f, 1.0f - 46.0f / 52.0f },
                                             // Not finite: drawn as 0 dB; zero, negative or tiny: on the bottom edge.
                                             CurveCase { std::numeric_limits<double>::quiet_NaN(), 26.0f, 0.5f },
                                             CurveCase { std::numeric_limits<double>::infinity(), 10.0f, 0.5f },
                                             CurveCase { 0.0, 26.0f, 1.0f }, CurveCase { -1.0, 26.0f, 1.0f }, CurveCase { 1.0e-9, 26.0f, 1.0f }));

// Bin 0 stands for 0 Hz, which has no place on a logarithmic axis, so its point is expected on the
// left edge at 10 Hz. No build is called here: after setSampleRate() the curve must already fit
// the new rate.
TEST_F (IRGraphTest, CurveSpansTheAxisFromTenHertzToHalfTheRate)
{
    auto& g = makeGraph();
    setMagnitudes (1.0);

    for (float rate : { 44100.0f, 96000.0f })
    {
        g.setSampleRate (rate);
        const auto plot = g.getPlotArea().toFloat();
        const auto points = pointsOf (g.getCurve());
        ASSERT_EQ (points.size(), 1024u);

        EXPECT_FLOAT_EQ (points.front().x, plot.getX()) << "10 Hz sits on the left edge";

        // Bin k lies at k x rate / 2048 on the log axis from 10 Hz to half the rate.
        for (size_t k : { 1u, 47u, 500u, 1023u })
        {
            const auto f = (double) k * rate / 2048.0;
            // The fraction of the axis is the distance from 10 Hz in decades over the whole axis
            // in decades. For bin 1 at 44100 Hz, f is 21.53 Hz and the result is 0.333 / 3.343,
            // about 0.1.
            const auto expected = (std::log10 (f) - 1.0) / (std::log10 (rate / 2.0) - 1.0);
            EXPECT_NEAR ((points[k].x - plot.getX()) / plot.getWidth(), expected, 1.0e-4) << rate << " " << k;
        }
    }
}

// Changes one input at a time (magnitudes, range, size, then no magnitudes) and calls the curve
// timer after each, so a change that the rebuild overlooks leaves an old curve behind. The curve
// is flat, so point 10 stands for any other.
TEST_F (IRGraphTest, RebuildFollowsEveryChangeOfWhatTheCurveDependsOn)
{
    auto& g = makeGraph();
    setMagnitudes (1.0);
    g.timerCallback (IRGraph::curveTimer);
    const auto plot = g.getPlotArea().toFloat();
    const auto middle = plot.getCentreY();
    ASSERT_NEAR (pointsOf (g.getCurve())[10].y, middle, 1.0e-3f);

    setMagnitudes (10.0);
    g.timerCallback (IRGraph::curveTimer);
    EXPECT_NEAR (pointsOf (g.getCurve())[10].y, plot.getY() + (1.0f - 46.0f / 52.0f) * plot.getHeight(), 1.0e-3f);

    g.setRange (-10.0f, 10.0f);
    g.timerCallback (IRGraph::curveTimer);
    // 20 dB lies above the new top of 10 dB, so the line is clipped to the upper edge.
    EXPECT_NEAR (pointsOf (g.getCurve())[10].y, plot.getY(), 1.0e-3f);

    g.setSize (1080, 1034);
    g.timerCallback (IRGraph::curveTimer);
    // The last bin, 1023, lies just below half the rate, so its point falls slightly short of the
    // right edge: by less than 0.1 pixel on a plot 612 pixels wide. The tolerance covers that gap.
    EXPECT_NEAR (pointsOf (g.getCurve()).back().x, g.getPlotArea().toFloat().getRight(), 0.5f);

    // An empty vector means there is no measurement, and the old curve must go instead of staying
    // on screen.
    magnitudes.clear();
    g.timerCallback (IRGraph::curveTimer);
    EXPECT_TRUE (g.getCurve().isEmpty());
}

// The rate sets the right end of the logarithmic axis, so a bad one would spoil the x positions.
// Infinity is in the list because it passes a plain test for being above zero, and NaN because it
// fails each ordered comparison.
TEST_F (IRGraphTest, RateThatIsNotAboveZeroKeepsTheLastValidRate)
{
    auto& g = makeGraph();
    EXPECT_EQ (g.getSampleRate(), 44100.0f);
    g.setSampleRate (48000.0f);

    for (float bad : { 0.0f, -44100.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        g.setSampleRate (bad);
        EXPECT_EQ (g.getSampleRate(), 48000.0f) << bad;
    }

    setMagnitudes (1.0);
    g.setSampleRate (0.0f);

    for (auto p : pointsOf (g.getCurve()))
        ASSERT_TRUE (std::isfinite (p.x) && std::isfinite (p.y));
}

// numMinors and highestMinor describe the minor grid lines; the major lines are the same at each
// rate in the table.
struct GridCase
{
    float sampleRate;
    int numMinors;
    float highestMinor;
};

// Needs no processor or graph, because the grid and its labels come from static functions.
class FrequencyGrid : public ::testing::TestWithParam<GridCase> {};

// The minors are the multiples 2 to 9 of a decade's start, from 20 Hz up. The decades from 10, 100
// and 1000 Hz give 3 x 8 = 24 of them, ending at 9000.
TEST_P (FrequencyGrid, HasDecadeMajorsAndMultipleMinorsUpToHalfTheRate)
{
    const auto c = GetParam();
    const auto grid = IRGraph::getGridFrequencies (c.sampleRate);

    EXPECT_EQ (grid.majors, (juce::Array<float> { 10.0f, 100.0f, 1000.0f, 10000.0f })) << "no major above half the rate";
    EXPECT_EQ (grid.minors.size(), c.numMinors);
    EXPECT_EQ (grid.minors.getFirst(), 20.0f);
    EXPECT_EQ (grid.minors.getLast(), c.highestMinor);

    for (auto f : grid.minors)
        EXPECT_LE (f, c.sampleRate / 2.0f);

    juce::StringArray labels;

    for (auto f : grid.majors)
        labels.add (IRGraph::getFrequencyLabel (f));

    EXPECT_EQ (labels, (juce::StringArray { "10Hz", "100Hz", "1kHz", "10kHz" }));
}

// At 176400 Hz half the rate is 88200, so 20000 to 80000 add seven minors to the 24, which makes
// 31. At 192000 Hz 90000 fits below 96000 as well, which makes 32.
INSTANTIATE_TEST_SUITE_P (Rates, FrequencyGrid,
                          ::testing::Values (GridCase { 44100.0f, 24, 9000.0f }, GridCase { 48000.0f, 24, 9000.0f },
                                             GridCase { 96000.0f, 24, 9000.0f }, GridCase { 176400.0f, 31, 80000.0f },
                                             GridCase { 192000.0f, 32, 90000.0f }));

// The five labels divide the range into quarters, from bottom to top: for -26..26 the step is 52 /
// 4 = 13.
TEST_F (IRGraphTest, LeftAxisLabelsFollowTheRange)
{
    auto& g = makeGraph();
    g.setRange (-26.0f, 26.0f);
    EXPECT_EQ (g.getLevelGridLabels(), (juce::StringArray { "-26", "-13", "0", "13", "26" }));
    g.setRange (-10.0f, 10.0f);
    EXPECT_EQ (g.getLevelGridLabels(), (juce::StringArray { "-10", "-5", "0", "5", "10" }));

    // An unusable range is refused: the curve never gets a zero-height range.
    for (auto [bottom, top] : { std::pair { 5.0f, 5.0f }, std::pair { 4.0f, -4.0f },
                                std::pair { std::numeric_limits<float>::quiet_NaN(), 3.0f } })
    {
        // A refused call must leave both ends as they were, so the -10..10 set above is still
        // there after equal ends, reversed ends and a NaN.
        g.setRange (bottom, top);
        EXPECT_EQ (g.getRangeTop(), 10.0f);
        EXPECT_EQ (g.getRangeBottom(), -10.0f);
    }
}

// The dimmed flags tell which zoom button has no further step: plus at the widest range, 26, and
// minus at the narrowest, 2. Zoom + therefore widens the range in dB, and Zoom - narrows it.
struct StoredRangeCase
{
    const char* stored; // nullptr: no entry in the "Default" preset
    float expectedRange;
    bool plusDimmed, minusDimmed;
};

class StoredRange : public IRGraphTest, public ::testing::WithParamInterface<StoredRangeCase> {};

// A usable stored range is taken as it is. For anything else the graph opens at 26 and writes that
// into both stores, so the next graph finds a usable entry.
TEST_P (StoredRange, OpensOnTheStoredRangeOrTheWidestStoredAgain)
{
    const auto c = GetParam();

    // Must come before makeGraph(), because the graph reads the preference while it is
    // constructed.
    if (c.stored != nullptr)
        processor->setGlobalPreference (juce::String (c.stored), StateKeys::responseRange, StateKeys::extraType);

    auto& g = makeGraph();
    EXPECT_EQ (g.getRangeTop(), c.expectedRange);
    EXPECT_EQ (g.getRangeBottom(), -c.expectedRange);
    EXPECT_EQ (g.getZoomPlusLAF().isDimmed(), c.plusDimmed);
    EXPECT_EQ (g.getZoomMinusLAF().isDimmed(), c.minusDimmed);

    // The checks below are about the fallback, so a case whose text parses to a usable range ends
    // here. The null test comes first because a case without an entry has no text to parse.
    if (c.stored != nullptr && IRGraph::parseStoredRange (juce::String (c.stored)).has_value())
        return;

    EXPECT_EQ (storedRange().getDoubleValue(), 26.0) << "written back into the presets";
    EXPECT_EQ (liveRange().getDoubleValue(), 26.0) << "and into the live state";
}

// Usable text is a number from 2 to 26. "1" and "30" lie just outside, "1e999" is too large for a
// double, and "nan", "inf" and "abc" give no finite number to use.
INSTANTIATE_TEST_SUITE_P (Cases, StoredRange,
                          ::testing::Values (StoredRangeCase { "26", 26.0f, true, false }, StoredRangeCase { "10", 10.0f, false, false },
                                             StoredRangeCase { "2", 2.0f, false, true }, StoredRangeCase { "1", 26.0f, true, false },
                                             StoredRangeCase { nullptr, 26.0f, true, false }, StoredRangeCase { "30", 26.0f, true, false },
                                             StoredRangeCase { "nan", 26.0f, true, false }, StoredRangeCase { "inf", 26.0f, true, false },
                                             StoredRangeCase { "1e999", 26.0f, true, false }, StoredRangeCase { "-4", 26.0f, true, false },
                                             StoredRangeCase { "abc", 26.0f, true, false }));

// One click and the state expected after it. stored is read from the first entry of a list only;
// the later entries repeat it.
struct ZoomCase
{
    const char* stored;
    bool plus;
    float expectedRange;
    bool plusDimmed, minusDimmed;
};

// The parameter is a whole list of clicks, so that each click starts from what the one before it
// left.
class ZoomSteps : public IRGraphTest, public ::testing::WithParamInterface<std::vector<ZoomCase>> {};

// A click moves the range by 2 dB, holds it within 2..26 and stores the result in both places. A
// click at a limit changes no number, yet it must still store the range and raise the flag.
TEST_P (ZoomSteps, StepFromTheStoredRangeClampAndDim)
{
    const auto steps = GetParam();
    processor->setGlobalPreference (juce::String (steps.front().stored), StateKeys::responseRange, StateKeys::extraType);
    auto& g = makeGraph();

    for (const auto& step : steps)
    {
        // Cleared before each click, so the check at the end of the pass shows that this click
        // raised it and not an earlier one.
        processor->extraStateChangedFlag = false;
        auto& button = step.plus ? g.getZoomPlusButton() : g.getZoomMinusButton();
        graphtest::click (button);

        EXPECT_EQ (g.getRangeTop(), step.expectedRange);
        EXPECT_EQ (g.getRangeBottom(), -step.expectedRange);
        EXPECT_EQ (g.getZoomPlusLAF().isDimmed(), step.plusDimmed);
        EXPECT_EQ (g.getZoomMinusLAF().isDimmed(), step.minusDimmed);
        EXPECT_EQ (storedRange().getDoubleValue(), (double) step.expectedRange);
        EXPECT_EQ (liveRange().getDoubleValue(), (double) step.expectedRange);
        EXPECT_TRUE (processor->extraStateChangedFlag.load());

        // The look turns the button off again after the click.
        button.setToggleState (false, juce::dontSendNotification);
    }
}

// The first list stays at 26, goes to 24 and returns to 26. The second goes from 4 to 2, is held
// at 2, and returns to 4, where neither button is dimmed.
INSTANTIATE_TEST_SUITE_P (Cases, ZoomSteps,
                          ::testing::Values (std::vector<ZoomCase> { { "26", true, 26.0f, true, false }, { "26", false, 24.0f, false, false },
                                                                     { "26", true, 26.0f, true, false } },
                                             std::vector<ZoomCase> { { "4", false, 2.0f, false, true }, { "4", false, 2.0f, false, true },
                                                                     { "4", true, 4.0f, false, false } },
                                             // An unusable stored range steps from the widest one.
                                             std::vector<ZoomCase> { { "nan", false, 24.0f, false, false } }));

// setRange() changes what is shown but not the stored preference. The click therefore goes from
// the stored 20 to 18; a step from the shown 8 would give 6.
TEST_F (IRGraphTest, ZoomStepsFromTheGlobalRangeNotFromARestoredOne)
{
    processor->setGlobalPreference (juce::String ("20"), StateKeys::responseRange, StateKeys::extraType);
    auto& g = makeGraph();
    g.setRange (-8.0f, 8.0f);
    graphtest::click (g.getZoomMinusButton());
    EXPECT_EQ (g.getRangeTop(), 18.0f);
}

TEST_F (IRGraphTest, RangeReachesADefaultPresetThatHoldsNoEntries)
{
    // A "Default" preset written without any "EXTRA" entries, e.g. by hand or by an older version.
    auto state = processor->parameters.copyState();
    // Counts down because removing a child moves the later ones to a lower index; counting up
    // would skip the neighbour of each removed child.
    for (int i = state.getNumChildren(); --i >= 0;)
        if (state.getChild (i).hasType (StateKeys::extraType))
            state.removeChild (i, nullptr);
    juce::MemoryBlock blob;
    juce::AudioProcessor::copyXmlToBinary (*state.createXml(), blob);
    // The preset on disk is overwritten before the graph is made, so the graph opens on a preset
    // without a range entry and has to create one.
    const auto defaultPreset = processor->presetFolderStore.findDefaultPreset();
    ASSERT_TRUE (defaultPreset.replaceWithData (blob.getData(), blob.getSize()));

    auto& g = makeGraph();
    EXPECT_EQ (storedRange().getDoubleValue(), 26.0) << "the widest range is stored in the Default preset";

    for (const float expected : { 24.0f, 22.0f })
    {
        graphtest::click (g.getZoomMinusButton());
        // click() flips the toggle, so the button is put back to off without telling its
        // listeners. The next click is then a change from off to on again.
        g.getZoomMinusButton().setToggleState (false, juce::dontSendNotification);
        EXPECT_EQ (g.getRangeTop(), expected) << "each click steps from the last one";
        EXPECT_EQ (storedRange().getDoubleValue(), (double) expected);
    }
}

// live is the text in the processor's live state; fallsBack marks the cases where that text is
// unusable and 26 must be written over it.
struct RestoreCase
{
    const char* live; // nullptr: no entry in the live state
    float expectedRange;
    bool fallsBack;
};

class RestoreRange : public IRGraphTest, public ::testing::WithParamInterface<RestoreCase> {};

// Making the graph first matters, since an opening graph may write 26 into both stores and would
// overwrite the values set here.
TEST_P (RestoreRange, TakesTheLiveStatesRangeOrTheWidestIntoTheLiveStateOnly)
{
    const auto c = GetParam();
    auto& g = makeGraph();

    if (c.live != nullptr)
        processor->setExtraProperty (juce::String (c.live), StateKeys::responseRange, StateKeys::extraType);

    // 12 is neither the fallback nor one of the live values in the table, so a restore that read
    // from or wrote to the preferences would show up in the checks below.
    processor->setGlobalPreference (juce::String ("12"), StateKeys::responseRange, StateKeys::extraType);
    g.restoreRangeFromState();

    EXPECT_EQ (g.getRangeTop(), c.expectedRange);
    EXPECT_EQ (g.getRangeBottom(), -c.expectedRange);
    EXPECT_EQ (storedRange().getDoubleValue(), 12.0) << "the user's zoom stays";

    if (c.fallsBack)
        EXPECT_EQ (liveRange().getDoubleValue(), 26.0);
}

INSTANTIATE_TEST_SUITE_P (Cases, RestoreRange,
                          ::testing::Values (RestoreCase { "10", 10.0f, false }, RestoreCase { "2", 2.0f, false },
                                             RestoreCase { "0", 26.0f, true }, RestoreCase { "nan", 26.0f, true },
                                             RestoreCase { "100", 26.0f, true }, RestoreCase { "-1", 26.0f, true }));

// The live state can hold a number instead of text, so the range must be checked in that form too:
// not finite, below 2, above 26, or no value at all.
TEST_F (IRGraphTest, NumbersThatAreNotUsableRangesGiveTheWidestRange)
{
    auto& g = makeGraph();

    // The text form of a NaN double is undefined in JUCE: never print these.
    const juce::var unusable[] { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 0.5, 40, {} };

    for (size_t i = 0; i < std::size (unusable); ++i)
    {
        // Moves the range away from 26 before each pass; otherwise the result of the previous
        // fallback would let the next check pass by itself.
        g.setRange (-6.0f, 6.0f);
        processor->setExtraProperty (unusable[i], StateKeys::responseRange, StateKeys::extraType);
        g.restoreRangeFromState();
        EXPECT_EQ (g.getRangeTop(), 26.0f) << i;
    }

    // A whole number is accepted like text is, so the fallback above comes from the values and not
    // from their type.
    processor->setExtraProperty (juce::var (8), StateKeys::responseRange, StateKeys::extraType);
    g.restoreRangeFromState();
    EXPECT_EQ (g.getRangeTop(), 8.0f);
}

// With its entries removed, the live state answers "-1" for the range. That is no usable range, so
// a missing entry takes the same path to 26 as a bad one.
TEST_F (IRGraphTest, MissingLiveRangeEntryGivesTheWidestRange)
{
    auto& g = makeGraph();
    g.setRange (-6.0f, 6.0f);
    processor->parameters.state.removeAllChildren (nullptr);
    ASSERT_EQ (liveRange(), "-1");
    g.restoreRangeFromState();
    EXPECT_EQ (g.getRangeTop(), 26.0f);
}

// The stored text is "1" for off and "2" for on.
struct SpectrumButtonCase
{
    const char* stored; // nullptr: no entry in the live state
    bool expectedOn;
};

class SpectrumButtons : public IRGraphTest, public ::testing::WithParamInterface<SpectrumButtonCase> {};

// The stored entries decide the buttons' first state, and the display's hidden flags must be the
// opposite of the buttons from the start, before any click.
TEST_P (SpectrumButtons, OpenFromTheLiveStateAndStoreEachClick)
{
    const auto c = GetParam();

    if (c.stored != nullptr)
    {
        processor->setExtraProperty (juce::String (c.stored), StateKeys::inputPlot, StateKeys::extraType);
        processor->setExtraProperty (juce::String (c.stored), StateKeys::outputPlot, StateKeys::extraType);
    }

    auto& g = makeGraph();
    auto& display = g.getSpectrumDisplay();
    EXPECT_EQ (g.getInButton().getToggleState(), c.expectedOn);
    EXPECT_EQ (g.getOutButton().getToggleState(), c.expectedOn);
    EXPECT_EQ (display.inputHidden, ! c.expectedOn);
    EXPECT_EQ (display.outputHidden, ! c.expectedOn);

    // The tuples hold pointers, so the loop works on the real button and on the display's real
    // flag although the bindings are copies.
    for (auto [button, key, hidden] : { std::tuple { &g.getInButton(), StateKeys::inputPlot, &display.inputHidden },
                                        std::tuple { &g.getOutButton(), StateKeys::outputPlot, &display.outputHidden } })
    {
        // Two clicks take the button through both states whatever it started with, so both 1 and 2
        // get stored.
        for (int click = 0; click < 2; ++click)
        {
            processor->extraStateChangedFlag = false;
            graphtest::click (*button);
            const auto expected = button->getToggleState() ? 2 : 1;

            EXPECT_EQ (processor->getExtraProperty (key, StateKeys::extraType).toString().getIntValue(), expected) << key;
            EXPECT_EQ (processor->getGlobalPreference (key, StateKeys::extraType).toString().getIntValue(), expected) << key;
            EXPECT_TRUE (processor->extraStateChangedFlag.load());
            EXPECT_EQ (*hidden, ! button->getToggleState());
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Cases, SpectrumButtons,
                          ::testing::Values (SpectrumButtonCase { "1", false }, SpectrumButtonCase { "2", true },
                                             SpectrumButtonCase { nullptr, true }));

TEST_F (IRGraphTest, ButtonsAndPlotSitWhereTheDesignPutsThem)
{
    auto& g = makeGraph();
    // JUCE skips invisible components when it looks for the one at a position, and a new component
    // starts invisible. Without this line the last check would find nothing.
    g.setVisible (true);
    EXPECT_EQ (g.getPlotArea(), juce::Rectangle<int> (50, 68, 612, 551));
    EXPECT_EQ (g.getSpectrumDisplay().getBounds(), g.getPlotArea());
    EXPECT_EQ (g.getInButton().getBounds(), juce::Rectangle<int> (520, 30, 32, 19));
    EXPECT_EQ (g.getOutButton().getBounds(), juce::Rectangle<int> (562, 30, 32, 19));
    EXPECT_EQ (g.getZoomPlusButton().getBounds(), juce::Rectangle<int> (100, 30, 63, 19));
    EXPECT_EQ (g.getZoomMinusButton().getBounds(), juce::Rectangle<int> (175, 30, 63, 19));
    EXPECT_EQ (g.getZoomPlusButton().getButtonText(), "Zoom +");
    EXPECT_EQ (g.getZoomMinusButton().getButtonText(), "Zoom -");

    // The spectrum layer covers the plot but a press there reaches the graph.
    EXPECT_EQ (g.getComponentAt (g.getPlotArea().getCentre()), &g);
}

// Counts the pixels in the area that satisfy the test; the right and bottom edges are not part of
// the area.
int countPixels (const juce::Image& image, juce::Rectangle<int> area, std::function<bool (juce::Colour)> matches)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += matches (image.getPixelAt (x, y)) ? 1 : 0;

    return count;
}

// Allows each channel to be off by up to 11, which leaves room for blending at the edges. The
// channels widen to int before the subtraction, so a negative difference is handled: (10, 190,
// 240) differs by 6, 7 and 3 and counts.
bool isMarker (juce::Colour c)
{
    return std::abs (c.getRed() - 0x04) < 12 && std::abs (c.getGreen() - 0xc5) < 12 && std::abs (c.getBlue() - 0xed) < 12;
}

// Picks out the bright core of white text; the greyer pixels at the edges of letters do not count.
bool isWhite (juce::Colour c) { return c.getRed() > 0xf0 && c.getGreen() > 0xf0 && c.getBlue() > 0xf0; }

// A press must begin inside the plot to become active. A drag that enters from outside does not
// start the read-out, while one that follows a press inside moves it.
TEST_F (IRGraphTest, PressInsideThePlotShowsMarkerAndReadoutUntilRelease)
{
    auto& g = makeGraph();
    setMagnitudes (1.0);
    g.buildResponsePath();
    const auto plot = g.getPlotArea();
    // The middle of the read-out line, clear of the buttons on either side.
    const juce::Rectangle<int> readoutArea (250, 20, 220, 30);
    // The curve is flat at 0 dB, so a marker for the plot's middle x must appear inside this
    // square even when the press itself is 100 pixels lower.
    const juce::Rectangle<int> aroundMiddle (plot.getCentreX() - 20, plot.getCentreY() - 20, 40, 40);

    // No marker colour may be here before the press, or the counts below would prove nothing.
    EXPECT_EQ (countPixels (graphtest::render (g), aroundMiddle, isMarker), 0);

    // Pressing outside the plot shows nothing.
    g.mouseDown (graphtest::mouseAt (g, { 10, 10 }));
    EXPECT_FALSE (g.isPointerActive());
    g.mouseDrag (graphtest::mouseAt (g, plot.getCentre()));
    EXPECT_FALSE (g.isPointerActive());

    // Inside: the marker sits on the curve (0 dB, the vertical middle) nearest to the pointer.
    g.mouseDown (graphtest::mouseAt (g, plot.getCentre().translated (0, 100)));
    ASSERT_TRUE (g.isPointerActive());
    auto image = graphtest::render (g);
    EXPECT_GT (countPixels (image, aroundMiddle, isMarker), 30);
    EXPECT_GT (countPixels (image, readoutArea, isWhite), 20);

    // Near the left edge the closest part of the curve is far from the middle square, so the
    // marker must have left it.
    g.mouseDrag (graphtest::mouseAt (g, { plot.getX() + 20, plot.getY() + 5 }));
    image = graphtest::render (g);
    EXPECT_EQ (countPixels (image, aroundMiddle, isMarker), 0) << "the marker follows the pointer";

    g.mouseUp (graphtest::mouseAt (g, plot.getCentre()));
    EXPECT_FALSE (g.isPointerActive());
    image = graphtest::render (g);
    EXPECT_EQ (countPixels (image, plot, isMarker), 0);
    EXPECT_EQ (countPixels (image, readoutArea, isWhite), 0);
}

// With no magnitudes the graph paints white text across its middle, and a curve replaces that
// text.
TEST_F (IRGraphTest, WithoutMeasurementItWaitsForInputSignal)
{
    auto& g = makeGraph();
    // The area is 360 x 30 pixels starting at (180, 329). The 0 dB line, at about y = 343, runs
    // through it, so the final count of zero also needs a curve that is not painted white.
    const juce::Rectangle<int> middleBand (designWidth / 4, designHeight / 2 - 15, designWidth / 2, 30);

    g.buildResponsePath();
    EXPECT_TRUE (g.getCurve().isEmpty());
    EXPECT_GT (countPixels (graphtest::render (g), middleBand, isWhite), 40);

    setMagnitudes (1.0);
    g.buildResponsePath();
    EXPECT_EQ (countPixels (graphtest::render (g), middleBand, isWhite), 0);
}
} // namespace

namespace
{
TEST_F (IRGraphTest, PlotRepaintIsAskedForOnlyWhenSomethingInItVisiblyChanged)
{
    auto& g = makeGraph();
    // Taking the request also clears it, so each call reports only what has happened since the
    // last take or paint.
    const auto asks = [] (IRGraph& graph) { return ! graph.takePlotRepaintRequest().isEmpty(); };
    setMagnitudes (1.0);
    g.buildResponsePath();
    EXPECT_TRUE (asks (g)) << "never painted yet";

    graphtest::render (g);
    EXPECT_FALSE (asks (g));

    // Drift far below a pixel is not worth a repaint; a visible move is.
    setMagnitudes (1.000001);
    // A gain of 1.000001 lifts the line by less than a thousandth of a pixel. The 1.2 that follows
    // is 1.58 dB, about 17 of the plot's 551 pixels over a span of 52 dB.
    g.timerCallback (IRGraph::curveTimer);
    EXPECT_FALSE (asks (g));
    setMagnitudes (1.2);
    g.timerCallback (IRGraph::curveTimer);
    EXPECT_TRUE (asks (g));
    graphtest::render (g);
    EXPECT_FALSE (asks (g));

    // A new spectrum counts while it is shown.
    auto& display = g.getSpectrumDisplay();
    int64_t phase = 0;

    for (bool hidden : { true, false })
    {
        // Hidden comes first: the new spectrum is taken in but must not cause a repaint. The
        // second pass sends the same kind of signal with the spectra shown.
        display.inputHidden = display.outputHidden = hidden;
        graphtest::pushSine (processor->inputAnalyserFifo, 1000.0, 44100.0, 1024, 0.5f, phase);
        display.timerCallback();
        EXPECT_EQ (asks (g), ! hidden);
        EXPECT_FALSE (asks (g)) << "taken once";
    }
}
} // namespace

namespace
{
TEST_F (IRGraphTest, SpectraStayInsideThePlotsRoundedCorners)
{
    auto& g = makeGraph();
    setMagnitudes (1.0);
    g.buildResponsePath();

    // Loud noise: the spectra fill the plot down to its bottom edge.
    juce::AudioBuffer<float> noise (1, 8192);
    // The fixed seed gives the same noise on each run, so the painted pixels do not vary between
    // runs.
    juce::Random random (3);

    for (int i = 0; i < noise.getNumSamples(); ++i)
        noise.setSample (0, i, random.nextFloat() - 0.5f);

    processor->inputAnalyserFifo.push (noise);
    processor->outputAnalyserFifo.push (noise);
    g.getSpectrumDisplay().timerCallback();

    const auto image = graphtest::render (g);
    const auto plot = g.getPlotArea();
    const auto background = juce::Colour (0xff1c1c1c);

    // Just inside the corner the bottom row must be painted over; this shows that the spectra
    // reach so far down and that the corner checks below test something.
    EXPECT_NE (image.getPixelAt (plot.getRight() - 8, plot.getBottom() - 2), background) << "filled along the bottom";
    EXPECT_EQ (image.getPixelAt (plot.getRight() - 1, plot.getBottom() - 1), background) << "but not in the corner";
    EXPECT_EQ (image.getPixelAt (plot.getX(), plot.getBottom() - 1), background);
}
} // namespace

namespace
{
/** The chain's steady gain in dB for a sine of the given frequency (the left channel). */
double sineGainDb (chaintest::ProcessorRig& rig, double frequency, double rate)
{
    // Two seconds, so the half that is measured lasts one second. At 10 Hz that is ten whole
    // cycles, and a cut-off cycle cannot shift the RMS level.
    const int length = (int) (2.0 * rate);
    juce::AudioBuffer<double> input (2, length);

    for (int i = 0; i < length; ++i)
        for (int ch = 0; ch < 2; ++ch)
            input.setSample (ch, i, 0.05 * std::sin (juce::MathConstants<double>::twoPi * frequency * i / rate));

    const auto output = rig.run (input);
    // The second half, once every filter has settled.
    const auto in = input.getRMSLevel (0, length / 2, length / 2);
    const auto out = output.getRMSLevel (0, length / 2, length / 2);
    return 20.0 * std::log10 (out / in);
}

/** The curve's level at its left end, 10 Hz, read back from the plot. */
float levelAtTenHertz (const IRGraph& g)
{
    // Turns a point's height back into decibels, the reverse of how the curve is placed: with a
    // range of 26, three quarters of the way down reads 26 - 0.75 x 52 = -13 dB. A clipped curve
    // reads as the edge it was clipped to, and the curve must not be empty.
    const auto plot = g.getPlotArea().toFloat();
    const auto first = pointsOf (g.getCurve()).front();
    EXPECT_FLOAT_EQ (first.x, plot.getX());
    return g.getRangeTop() - (first.y - plot.getY()) / plot.getHeight() * (g.getRangeTop() - g.getRangeBottom());
}

struct LowEndCase
{
    double sampleRate;
    int highPassStep; // 0: off
};

class CurveLowEnd : public ::testing::TestWithParam<LowEndCase> {};

// Compares two independent ways to the same gain: the curve drawn from the measured magnitudes,
// and a real sine sent through the chain.
TEST_P (CurveLowEnd, TenHertzShowsTheGainTheChainGivesThere)
{
    const auto c = GetParam();
    chaintest::ProcessorRig rig;
    rig.prepare (c.sampleRate);

    if (c.highPassStep > 0)
    {
        rig.set (ParameterIds::highPassOn, 1.0f);
        rig.set (ParameterIds::highPassStep, (float) c.highPassStep);
    }

    // The measuring chain glides to the settings over its first measurements.
    for (int i = 0; i < 60; ++i)
        rig.processor.timerCallback (7);

    auto& p = rig.processor;
    // The graph uses the rig's processor, so it is declared after the rig and destroyed before it.
    IRGraph g (p, [&p] { return p.irProcessor.getMagnitudes(); });
    g.setSize (designWidth, designHeight);
    // The graph needs the rate the rig was prepared with; with another one the bins would be
    // placed at the wrong frequencies.
    g.setSampleRate ((float) c.sampleRate);

    if (c.highPassStep == 0)
    {
        // A narrow range reads the level finely; flat settings lose a fraction of a dB at 10 Hz.
        g.setRange (-2.0f, 2.0f);
        EXPECT_NEAR (levelAtTenHertz (g), 0.0f, 0.5f);
        return;
    }

    const auto gain = sineGainDb (rig, 10.0, c.sampleRate);

    // The plot cannot show less than its bottom, so a gain of -30 dB, for example, must read as
    // -26. Comparing it with the true gain would fail although the curve is drawn as intended.
    if (gain < g.getRangeBottom())
        EXPECT_FLOAT_EQ (levelAtTenHertz (g), g.getRangeBottom()) << "a gain below the plot lies on its bottom edge";
    else
        EXPECT_NEAR (levelAtTenHertz (g), gain, 3.0) << "the chain gives " << gain << " dB";
}

// Step 0 leaves the high-pass off and checks the flat chain at each rate; the other rows switch it
// on.
INSTANTIATE_TEST_SUITE_P (RatesAndSteps, CurveLowEnd,
                          ::testing::Values (LowEndCase { 44100.0, 0 }, LowEndCase { 48000.0, 0 }, LowEndCase { 96000.0, 0 },
                                             LowEndCase { 44100.0, 1 }, LowEndCase { 44100.0, 2 }, LowEndCase { 44100.0, 3 },
                                             LowEndCase { 44100.0, 4 },
                                             LowEndCase { 48000.0, 1 }, LowEndCase { 48000.0, 2 }, LowEndCase { 48000.0, 3 },
                                             LowEndCase { 96000.0, 1 }, LowEndCase { 96000.0, 2 }, LowEndCase { 96000.0, 3 }));
} // namespace

namespace
{
TEST_F (IRGraphTest, ATonesPeakIsPaintedOnItsGridLine)
{
    // A 4096-sample host block gives the spectra 4096 points.
    processor = graphtest::makePreparedProcessor (44100.0, 4096);
    // The processor was replaced while no graph existed yet. After makeGraph() the fixture's graph
    // would still be working with the old one.
    auto& g = makeGraph();
    // Puts the curve on the bottom edge, out of the way of the peak that is looked for. The output
    // spectrum is hidden below for the same reason.
    setMagnitudes (1.0e-9);
    g.buildResponsePath();
    g.getSpectrumDisplay().outputHidden = true;
    // Preparing the processor queues a block of silence; it is removed so that the spectrum comes
    // from the sine alone.
    graphtest::drain (processor->inputAnalyserFifo);

    int64_t phase = 0;
    graphtest::pushSine (processor->inputAnalyserFifo, 1000.0, 44100.0, 8192, 0.5f, phase);
    g.getSpectrumDisplay().timerCallback();
    const auto image = graphtest::render (g);
    const auto plot = g.getPlotArea();

    // The highest yellow pixel of the input spectrum.
    const auto isYellow = [] (juce::Colour c) { return c.getRed() > 120 && c.getGreen() > 120 && c.getBlue() < 60; };
    int peakX = -1;

    // Scans rows from the top, so the first match is the highest yellow pixel. The break leaves
    // the inner loop only; the test of peakX in the outer condition ends the search.
    for (int y = plot.getY(); y < plot.getBottom() && peakX < 0; ++y)
        for (int x = plot.getX(); x < plot.getRight(); ++x)
            if (isYellow (image.getPixelAt (x, y)))
            {
                peakX = x;
                break;
            }

    ASSERT_GE (peakX, 0);
    // 1000 Hz is two decades above the axis start at 10 Hz, and the axis spans 3.343 decades: 50 +
    // 612 x 2 / 3.343 is about 416.
    const auto gridX = (float) plot.getX() + (float) plot.getWidth() * (float) (2.0 / (std::log10 (22050.0) - 1.0));
    // Half a pixel is added because a painted pixel at peakX covers peakX to peakX + 1, while the
    // grid position is a point on the axis.
    EXPECT_NEAR ((float) peakX + 0.5f, gridX, 1.0f);
}
} // namespace

namespace
{
// No timer polls the curve: a paint, and the 40 ms repaint tick, build it from the latest
// measurement, so every paint shows what a rebuild at every millisecond would have shown.
TEST_F (IRGraphTest, EveryPaintDrawsTheLatestMeasurement)
{
    auto& g = makeGraph();
    EXPECT_FALSE (g.isTimerRunning (IRGraph::curveTimer));
    setMagnitudes (1.0);
    // Nothing has built a curve explicitly up to here, so the points read next exist because the
    // paint built them.
    graphtest::render (g);
    const auto flat = pointsOf (g.getCurve());

    // A new measurement, and a paint that something else asked for.
    setMagnitudes (4.0);
    graphtest::render (g);
    const auto painted = pointsOf (g.getCurve());

    // A second graph of the same size and with the same source, built explicitly, gives the points
    // that the paint should have produced.
    auto reference = std::make_unique<IRGraph> (*processor, [this] { return magnitudes; });
    reference->setSize (designWidth, designHeight);
    reference->buildResponsePath();
    const auto expected = pointsOf (reference->getCurve());
    reference.reset();

    ASSERT_EQ (painted.size(), expected.size());
    ASSERT_EQ (painted.size(), flat.size());

    // Exact equality is intended: both graphs compute from the same numbers, so a tolerance could
    // hide a curve that is out of date.
    for (size_t i = 0; i < painted.size(); ++i)
    {
        EXPECT_EQ (painted[i].x, expected[i].x) << i;
        EXPECT_EQ (painted[i].y, expected[i].y) << i;
    }

    EXPECT_LT (painted[500].y, flat[500].y - 10.0f) << "+12 dB lies above 0 dB";

    // The repaint tick takes the next one up by itself and asks for the plot to be painted.
    setMagnitudes (0.25);
    // Calls the repaint tick with no paint in between. A gain of 0.25 is about -12 dB, so the line
    // must drop well below the flat one, and y grows downwards.
    g.timerCallback (IRGraph::repaintTimer);
    EXPECT_GT (pointsOf (g.getCurve())[500].y, flat[500].y + 10.0f);
}
} // namespace
