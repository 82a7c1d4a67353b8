/*
 * Steps the meter by hand: a test sets one of the fixture's readings, calls the read timer's
 * callback through tick, and looks at the shown figure. Mode 0 shows the peak reading directly.
 * Mode 1 shows the fast reading plus 3 dB, takes a rise at once, holds it until that side's hold
 * timer fires, and then lets it fall. Firing the hold callbacks directly replaces waiting for the
 * real second.
 */
#include "editor/panel/IOMeter.h"
#include "tests/unit/editor/EditorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
/** A read-out fed from four plain numbers. */
struct MeterFixture : public ::testing::Test
{
    // Declared before the meter, whose callbacks read them through this. At -100 they lie below
    // the -60 dB floor, so an untouched meter rests there.
    float inFast = -100.0f, inPeak = -100.0f, outFast = -100.0f, outPeak = -100.0f;
    IOMeter meter { [this] { return inFast; }, [this] { return inPeak; },
                    [this] { return outFast; }, [this] { return outPeak; } };

    void tick (int times = 1)
    {
        for (int i = 0; i < times; ++i)
            meter.timerCallback (IOMeter::readTimer);
    }

    void releaseHolds()
    {
        // Stands for the hold time running out on both sides; the figures move only at the next
        // tick.
        meter.timerCallback (IOMeter::inputHoldTimer);
        meter.timerCallback (IOMeter::outputHoldTimer);
    }

    /** Brightest red and green in the left (input) or right (output) part of a 170 x 48 render. */
    juce::Colour brightestIn (bool outputSide)
    {
        meter.setBounds (0, 0, 170, 48);
        const auto image = editortest::renderOver (meter, juce::Colours::black);

        juce::uint8 red = 0, green = 0;

        // Columns 76 to 93 count for neither side, so each side scans 76 columns of its own.
        for (int y = 0; y < 48; ++y)
            for (int x = outputSide ? 94 : 0; x < (outputSide ? 170 : 76); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                // The maxima are taken per channel: white digits raise both, while pure red ones
                // leave green at 0 on the black background.
                red = juce::jmax (red, c.getRed());
                green = juce::jmax (green, c.getGreen());
            }

        return juce::Colour (red, green, 0);
    }
};
} // namespace

TEST_F (MeterFixture, StartsAtTheFloorAndRunsItsReadTimer)
{
    EXPECT_EQ (meter.displayMode, 0);
    EXPECT_EQ (meter.getShownInput(), -60.0f);
    EXPECT_EQ (meter.getShownOutput(), -60.0f);
    EXPECT_EQ (meter.getTimerInterval (IOMeter::readTimer), 50);
    // Both start as true, so a false can only have been written by the meter.
    bool self = true, children = true;
    meter.getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self);
}

TEST_F (MeterFixture, PeakFiguresAreLimitedAndFormattedWithOneDecimal)
{
    struct Case { float reading; juce::String text; };

    // The cases share one meter, and the drop from 0.4 to -60.0 within a single tick shows that
    // peak figures have no hold. NaN needs its own case because every ordered comparison with it
    // is false, so a plain clamp can let it through.
    for (auto c : { Case { -6.0f, "-6.0" }, Case { 0.4f, "0.4" }, Case { -75.0f, "-60.0" },
                    Case { 20.0f, "12.0" }, Case { 3.46f, "3.5" }, Case { std::nanf (""), "-60.0" } })
    {
        inPeak = outPeak = c.reading;
        tick();
        EXPECT_EQ (IOMeter::formatLevel (meter.getShownInput()), c.text) << c.reading;
        EXPECT_EQ (IOMeter::formatLevel (meter.getShownOutput()), c.text) << c.reading;
    }
}

TEST_F (MeterFixture, FigureTurnsRedAtZeroDecibelsPeakInEitherMode)
{
    inPeak = -6.0f;
    outPeak = 0.0f;
    tick();

    for (int mode : { 0, 1 })
    {
        // No tick follows the change of mode, so the colour has to come from readings already
        // taken.
        meter.displayMode = mode;
        const auto in = brightestIn (false), out = brightestIn (true);
        EXPECT_GT (in.getGreen(), 150) << "white input figure, mode " << mode;
        EXPECT_GT (out.getRed(), 150) << "mode " << mode;
        EXPECT_EQ (out.getGreen(), 0) << "red output figure, mode " << mode;
    }
}

TEST_F (MeterFixture, RmsRisesAtOnceHoldsForASecondThenFalls)
{
    meter.displayMode = 1;
    inFast = -9.0f;
    tick();

    // -9 + 3 = -6, reached in one tick.
    EXPECT_EQ (IOMeter::formatLevel (meter.getShownInput()), "-6.0");
    EXPECT_FALSE (meter.inputReleased);
    EXPECT_EQ (meter.getTimerInterval (IOMeter::inputHoldTimer), 1000);

    inFast = -100.0f;   // the signal stops
    tick (19);          // just under one second of ticks
    EXPECT_EQ (meter.getShownInput(), -6.0f);

    releaseHolds();
    EXPECT_TRUE (meter.inputReleased);
    // The hold runs once per rise: its callback also stops the timer.
    EXPECT_FALSE (meter.isTimerRunning (IOMeter::inputHoldTimer));

    // Each tick covers 20/220 of the remaining distance to the new reading.
    tick();
    const auto first = meter.getShownInput();
    // The first step is 54 * 20 / 220 = 4.909 dB, from -6 to about -10.909.
    EXPECT_NEAR (first, -6.0f - 54.0f * 20.0f / 220.0f, 1e-3f);
    tick();
    EXPECT_LT (meter.getShownInput(), first);

    // With the two ticks above this makes twelve, so the one after the eleventh must not overshoot
    // the floor.
    tick (10);   // 11 ticks reach a steady reading
    EXPECT_NEAR (meter.getShownInput(), -60.0f, 1e-3f);
}

TEST_F (MeterFixture, AReadOutRestingOnTheFloorStartsNoHold)
{
    // Every restart of a running timer wakes JUCE's timer thread: twenty a second per side.
    tick (3);
    // A reading of -100 is limited to -60, which equals the shown figure and so is no rise.
    EXPECT_FALSE (meter.isTimerRunning (IOMeter::inputHoldTimer));
    EXPECT_FALSE (meter.isTimerRunning (IOMeter::outputHoldTimer));
    EXPECT_EQ (meter.getShownInput(), IOMeter::minDb);

    // A signal holds as before, and falling back to the floor lets the hold run out.
    meter.displayMode = 1;
    inFast = -9.0f;
    tick();
    EXPECT_TRUE (meter.isTimerRunning (IOMeter::inputHoldTimer));
    inFast = -100.0f;
    releaseHolds();
    tick (12);
    EXPECT_EQ (meter.getShownInput(), IOMeter::minDb);
    EXPECT_FALSE (meter.isTimerRunning (IOMeter::inputHoldTimer));
}

TEST_F (MeterFixture, ARiseDuringTheFallIsShownAtOnceAndHeldAgain)
{
    meter.displayMode = 1;
    outFast = -9.0f;
    tick();
    outFast = -100.0f;
    releaseHolds();
    tick (3);
    ASSERT_LT (meter.getShownOutput(), -6.0f);

    outFast = -20.0f;   // -17 dB: above the falling figure
    tick();
    EXPECT_EQ (meter.getShownOutput(), -17.0f);
    outFast = 0.0f;
    tick();
    EXPECT_EQ (meter.getShownOutput(), 3.0f);
    // The rise has cleared the released flag, so the figure stays up until the hold timer fires
    // again.
    EXPECT_FALSE (meter.outputReleased);
    EXPECT_TRUE (meter.isTimerRunning (IOMeter::outputHoldTimer));
}

TEST_F (MeterFixture, SidesHoldIndependently)
{
    meter.displayMode = 1;
    inFast = outFast = -9.0f;
    tick();
    inFast = outFast = -100.0f;

    // Only the input's hold ends; the output's reading has dropped just as far, but its figure
    // must not move.
    meter.timerCallback (IOMeter::inputHoldTimer);
    tick();

    EXPECT_LT (meter.getShownInput(), -6.0f);
    EXPECT_EQ (meter.getShownOutput(), -6.0f);
}
