/*
 * Drives a set of level meters with constant-valued blocks and a hand-set clock, and checks the
 * decibel values that come out. A fed block is measured into readings; one that holds its maximum
 * may fall only after its channel's release timer has ticked past the hold, a fast one may fall at
 * once, and both move down only as decay ticks are counted. A test of a falling held reading
 * therefore keeps a fixed order: loud block, clock and timers to the release, quiet block, decay
 * ticks. The last test feeds on one thread while another ticks and reads.
 */
#include "ManualClock.h"

#include "engine/analysis/LevelMeterSet.h"
#include "engine/analysis/PeakHoldRelease.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace
{
constexpr double floorDb = -60.0;
constexpr double sampleRate = 44100.0;
constexpr int samplesPerTick = 4410; // int (44100 * 0.1f)

double dbOf (double gain) { return 20.0 * std::log10 (gain); }

// A block holding a constant value per channel, so RMS and peak agree.
juce::AudioBuffer<double> constantBlock (std::vector<double> channelValues, int numSamples = 512)
{
    // One channel per listed value: { 0.5, 0.0 } makes a stereo block with a silent second
    // channel, { 0.5 } a mono one. JUCE does not set the samples of a new buffer, so the loops
    // must write them.
    juce::AudioBuffer<double> block ((int) channelValues.size(), numSamples);

    for (int ch = 0; ch < block.getNumChannels(); ++ch)
        for (int i = 0; i < numSamples; ++i)
            block.setSample (ch, i, channelValues[(size_t) ch]);

    return block;
}

class LevelMeterSetTest : public ::testing::Test
{
protected:
    void SetUp() override { meters.reset (sampleRate, floorDb); }

    void feedInput (const juce::AudioBuffer<double>& block, int channels = 2)
    {
        meters.updateInputLeft (block, channels, channels);
        meters.updateInputRight (block, channels);
    }

    void feedBoth (const juce::AudioBuffer<double>& block, int channels = 2)
    {
        feedInput (block, channels);
        meters.updateOutput (block, channels);
    }

    // What the processor's timers 5 and 6 do at this time.
    void releaseTimersAt (std::int64_t ms)
    {
        // The clock moves first because timerTick works out the elapsed hold from it; ticking
        // earlier would judge the hold at the old time.
        clock.set (ms);
        release.timerTick (0);
        release.timerTick (1);
    }

    void advance (int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            meters.advance();
    }

    // Declared in order of dependence: release refers to clock and meters is built on release, so
    // they are constructed in this order and destroyed in reverse.
    ManualClock clock;
    PeakHoldRelease release { clock };
    LevelMeterSet meters { release };
};

TEST_F (LevelMeterSetTest, ResetPutsEveryReadingAtTheFloor)
{
    // Index layout the tests rely on: even is channel 0 and odd is channel 1; 0 to 3 are held RMS
    // and 4 to 7 held peak, input pair before output pair; 8 and 9 are fast input, 10 and 11 fast
    // output.
    for (int r = 0; r < LevelMeterSet::numReadings; ++r)
    {
        EXPECT_EQ (meters.getCurrentValue (r), floorDb) << r;
        EXPECT_EQ (meters.getTargetValue (r), floorDb) << r;
    }

    EXPECT_EQ (meters.getSamplesPerTick(), samplesPerTick);
}

// A held reading jumps to a new maximum, holds it until its channel's release
// (1000 ms after the channel's last maximum), then ramps to the floor over its
// ramp length, skipped 4410 samples per decay tick, and stops there.
TEST_F (LevelMeterSetTest, HeldReadingsHoldThenFallToTheFloorAtTheirRampRate)
{
    struct Case
    {
        int reading;
        bool output;
        double rampSeconds;
    };

    // The ramp time is fixed, 2 s for RMS and 4 s for peak, so the dB lost per tick depends on how
    // far above the floor the fall starts.
    const Case cases[] = {
        { 0, false, 2.0 }, { 4, false, 4.0 }, { 2, true, 2.0 }, { 6, true, 4.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.reading);
        meters.reset (sampleRate, floorDb);
        // The case before left the clock at 1000, so it goes back to 0 and the hold started by the
        // loud block ends at exactly 1000.
        releaseTimersAt (0);

        const auto peak = constantBlock ({ 0.5, 0.0 });
        const auto silence = constantBlock ({ 0.0, 0.0 });
        const auto start = dbOf (0.5);

        feedBoth (peak);
        EXPECT_NEAR (meters.getCurrentValue (c.reading), -6.0206, 1e-4);
        // The next index is channel 1, which was fed 0.0. Silence measures -100 dB, yet the held
        // reading stays at -60.
        EXPECT_EQ (meters.getCurrentValue (c.reading + 1), floorDb) << "a held reading never goes below the floor";

        // Holding: silence and decay ticks change nothing before the release.
        releaseTimersAt (999);
        EXPECT_FALSE (release.isReleased (0));
        feedBoth (silence);
        advance (30);
        EXPECT_DOUBLE_EQ (meters.getCurrentValue (c.reading), start);

        releaseTimersAt (1000);
        ASSERT_TRUE (release.isReleased (0));
        // The first silent block after the release aims the reading at the floor. The 30 ticks
        // counted during the hold must not be made up now, hence the exact comparison with start.
        feedBoth (silence);
        EXPECT_EQ (meters.getTargetValue (c.reading), floorDb);
        EXPECT_DOUBLE_EQ (meters.getCurrentValue (c.reading), start) << "moves only on decay ticks";

        // For 2 s this is 88200 steps and 20 ticks, for 4 s 176400 steps and 40 ticks. Ten ticks
        // therefore take the RMS reading half of the way, from -6.02 to about -33.01 dB, and the
        // peak reading a quarter, to about -19.52 dB.
        const auto steps = std::floor (c.rampSeconds * sampleRate);
        const auto stepDb = (floorDb - start) / steps;
        const auto ticksToFloor = (int) std::ceil (steps / samplesPerTick);

        advance (10);
        EXPECT_NEAR (meters.getCurrentValue (c.reading), start + 10 * samplesPerTick * stepDb, 1e-9);

        // Silence keeps arriving while the reading falls; the ramp does not restart.
        feedBoth (silence);
        // Ten ticks are already done, so this stops one short of the end: for 20 ticks, 10 + 9 =
        // 19. The single tick that follows must land on the floor exactly, with no rounding
        // remainder.
        advance (ticksToFloor - 11);
        EXPECT_GT (meters.getCurrentValue (c.reading), floorDb);
        advance (1);
        EXPECT_EQ (meters.getCurrentValue (c.reading), floorDb);
        feedBoth (silence);
        advance (50);
        EXPECT_EQ (meters.getCurrentValue (c.reading), floorDb);
    }
}

TEST_F (LevelMeterSetTest, HeldReadingJumpsBackUpWhileFalling)
{
    releaseTimersAt (0);
    feedInput (constantBlock ({ 0.5, 0.0 }));
    releaseTimersAt (1000);
    feedInput (constantBlock ({ 0.0, 0.0 }));
    // Half of the 40 ticks that a held peak needs, so reading 4 stands near -33 dB, well below the
    // -20 dB fed next.
    advance (20);
    ASSERT_LT (meters.getCurrentValue (4), -30.0);

    clock.set (1500);
    feedInput (constantBlock ({ 0.1, 0.0 })); // -20 dB exceeds the falling value
    EXPECT_NEAR (meters.getCurrentValue (4), -20.0, 1e-9);
    // With target and current equal no ramp is left, so later decay ticks cannot pull the new
    // maximum down.
    EXPECT_EQ (meters.getTargetValue (4), meters.getCurrentValue (4));
    // The new maximum withdraws the release itself; no timer has ticked since 1000 ms.
    EXPECT_FALSE (release.isReleased (0));
}

// Every held reading of a channel (input and output, RMS and peak) restarts
// that channel's hold; the other channel keeps its own timing.
TEST_F (LevelMeterSetTest, AnyHeldReadingOfAChannelRestartsItsHold)
{
    releaseTimersAt (0);
    feedInput (constantBlock ({ 0.5, 0.5 }));

    clock.set (600);
    meters.updateOutput (constantBlock ({ 0.7, 0.0 }), 2); // new maximum of reading 2 and 6 only

    clock.set (1000);
    // Channel 0 had its last maximum at 600, so at 1000 it has held for 400 ms and the timer is
    // asked back in 600. Channel 1 still counts from 0, is released now and returns to the full
    // period.
    EXPECT_EQ (release.timerTick (0), 600);
    EXPECT_EQ (release.timerTick (1), PeakHoldRelease::holdMs);
    EXPECT_FALSE (release.isReleased (0));
    EXPECT_TRUE (release.isReleased (1));

    clock.set (1600);
    release.timerTick (0);
    EXPECT_TRUE (release.isReleased (0));
}

TEST_F (LevelMeterSetTest, FastReadingsRiseAtOnceAndFallOverFourTenthsOfASecond)
{
    struct Case
    {
        int reading;
        bool output;
        int channel;
    };

    const Case cases[] = { { 8, false, 0 }, { 9, false, 1 }, { 10, true, 0 }, { 11, true, 1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.reading);
        meters.reset (sampleRate, floorDb);

        // Puts the signal on the case's channel only and on the case's side only, so the reading
        // under test cannot get its value from a neighbour.
        auto feed = [&] (double gain)
        {
            std::vector<double> values { 0.0, 0.0 };
            values[(size_t) c.channel] = gain;
            const auto block = constantBlock (values);

            if (c.output)
                meters.updateOutput (block, 2);
            else
                feedInput (block);
        };

        feed (1.0);
        EXPECT_DOUBLE_EQ (meters.getCurrentValue (c.reading), 0.0);

        // No release timer runs in this test: a fast reading takes a lower target straight away,
        // without a hold.
        feed (0.01); // -40 dB: a ramp of 17640 samples, four decay ticks
        EXPECT_DOUBLE_EQ (meters.getCurrentValue (c.reading), 0.0);
        EXPECT_NEAR (meters.getTargetValue (c.reading), -40.0, 1e-9);
        advance (2);
        EXPECT_NEAR (meters.getCurrentValue (c.reading), -20.0, 1e-9);
        advance (2);
        EXPECT_EQ (meters.getCurrentValue (c.reading), meters.getTargetValue (c.reading));

        feed (0.1); // above the current value: at once
        EXPECT_NEAR (meters.getCurrentValue (c.reading), -20.0, 1e-9);
    }
}

// Decay ticks counted while no audio arrives show in the readings at once and
// are applied exactly once when the audio thread next writes.
TEST_F (LevelMeterSetTest, DecayTicksApplyOnceWhetherOrNotAudioRuns)
{
    feedInput (constantBlock ({ 1.0, 1.0 }));
    feedInput (constantBlock ({ 0.01, 0.01 }));
    advance (2);
    // No block has been fed since the two ticks, so the getter itself must count them in: half of
    // a four-tick ramp from 0 to -40 dB.
    EXPECT_NEAR (meters.getCurrentValue (8), -20.0, 1e-9);
    EXPECT_NEAR (meters.read (LevelMeterKind::fast, 0, 2, 2), -20.0f, 1e-4);

    // This write takes over the two pending ticks. Applied twice they would give -40 dB. The equal
    // target must not restart the ramp either: the next tick gives -30 dB, where a fresh four-tick
    // ramp from -20 would give -25.
    feedInput (constantBlock ({ 0.01, 0.01 }));
    EXPECT_NEAR (meters.getCurrentValue (8), -20.0, 1e-9);
    advance (1);
    EXPECT_NEAR (meters.getCurrentValue (8), -30.0, 1e-9);

    // Ticks counted before a reset are dropped.
    advance (3);
    meters.reset (sampleRate, floorDb);
    feedInput (constantBlock ({ 1.0, 1.0 }));
    feedInput (constantBlock ({ 0.01, 0.01 }));
    EXPECT_DOUBLE_EQ (meters.getCurrentValue (8), 0.0);
}

TEST_F (LevelMeterSetTest, EmptyBlockPutsEverythingAtTheFloorAtOnce)
{
    releaseTimersAt (0);
    feedBoth (constantBlock ({ 0.9, 0.4 }));
    feedBoth (constantBlock ({ 0.01, 0.01 })); // fast readings ramping

    // Works without a release, as the clock still stands at 0 and the holds are running. Fast
    // readings also go to -60 here, not to the -100 dB that they reach when measuring silence.
    meters.putAllAtFloor();
    advance (5);

    for (int r = 0; r < LevelMeterSet::numReadings; ++r)
    {
        EXPECT_EQ (meters.getCurrentValue (r), floorDb) << r;
        EXPECT_EQ (meters.getTargetValue (r), floorDb) << r;
    }
}

TEST_F (LevelMeterSetTest, ReadOutIsTheDbMeanOfBothChannelsInStereo)
{
    releaseTimersAt (0);
    feedBoth (constantBlock ({ 0.5, 0.0 }));

    // Channel 1 is silent: its held reading stays at the floor, its fast
    // reading starts at the floor and falls to -100 dB over four ticks.
    const auto expectedPeakMean = (dbOf (0.5) + floorDb) * 0.5;
    // (-6.0206 - 100) / 2 = -53.01 dB, against -33.01 dB for the held mean, because only a fast
    // reading may go below the floor.
    const auto expectedFastMean = (dbOf (0.5) + LevelMeterSet::silenceDb) * 0.5;

    for (int side : { 0, 1 })
    {
        EXPECT_NEAR (meters.read (LevelMeterKind::heldPeak, side, 2, 2), expectedPeakMean, 1e-4) << side;
        EXPECT_NEAR (meters.read (LevelMeterKind::fast, side, 2, 2), expectedPeakMean, 1e-4) << side;
    }

    EXPECT_NEAR (meters.read (LevelMeterKind::heldPeak, 0, 2, 2), -33.01f, 0.005f);

    // Four ticks complete the fast ramp of 0.4 s. The held readings stay put, since the hold that
    // began at 0 has not been released.
    advance (4);

    for (int side : { 0, 1 })
    {
        EXPECT_NEAR (meters.read (LevelMeterKind::heldPeak, side, 2, 2), expectedPeakMean, 1e-4) << side;
        EXPECT_NEAR (meters.read (LevelMeterKind::fast, side, 2, 2), expectedFastMean, 1e-4) << side;
    }

    // Sides other than input and output.
    EXPECT_EQ (meters.read (LevelMeterKind::fast, 2, 2, 2), -100.0f);
    // An unknown side yields a fixed value by kind, -100 for fast and the floor for held, whatever
    // the meters currently show.
    EXPECT_EQ (meters.read (LevelMeterKind::heldPeak, -1, 2, 2), (float) floorDb);
}

TEST_F (LevelMeterSetTest, MonoBusLeavesTheSecondChannelsReadingsAlone)
{
    releaseTimersAt (0);
    feedBoth (constantBlock ({ 0.5 }), 1);

    for (int r = 0; r < LevelMeterSet::numReadings; ++r)
    {
        if (r % 2 == 0)
            EXPECT_NEAR (meters.getCurrentValue (r), -6.0206, 1e-4) << r;
        else
            EXPECT_EQ (meters.getCurrentValue (r), floorDb) << r;
    }

    for (int side : { 0, 1 })
    {
        // With channel counts of 1 the read-out is channel 0 alone; averaging in the untouched
        // channel 1 would give -33.01 dB.
        EXPECT_NEAR (meters.read (LevelMeterKind::heldPeak, side, 1, 1), -6.0206f, 1e-4) << side;
        EXPECT_NEAR (meters.read (LevelMeterKind::fast, side, 1, 1), -6.0206f, 1e-4) << side;
    }
}

TEST_F (LevelMeterSetTest, NoInputChannelsMeasureTheFloorAndSilence)
{
    const auto loud = constantBlock ({ 0.9, 0.9 });
    // The channel counts decide, not the buffer: with 0 channels the loud samples are ignored and
    // the input counts as silence.
    meters.updateInputLeft (loud, 0, 0);
    meters.updateInputRight (loud, 0);

    EXPECT_EQ (meters.getCurrentValue (0), floorDb);
    EXPECT_EQ (meters.getCurrentValue (4), floorDb);
    // Only the target is at -100 dB, as the fast reading still needs decay ticks to get there from
    // the floor.
    EXPECT_EQ (meters.getTargetValue (8), LevelMeterSet::silenceDb);
    EXPECT_EQ (meters.getCurrentValue (1), floorDb);
    EXPECT_EQ (meters.getCurrentValue (9), floorDb);
}

TEST (LevelMeterSetLevels, RmsAndPeakInDb)
{
    struct Case
    {
        const char* name;
        std::vector<double> samples;
        double rmsDb;
        double peakDb;
    };

    // One spike in four samples has an RMS of sqrt (1 / 4) = 0.5, hence -6.02 dB beside a peak of
    // 0 dB. An amplitude of 1.0e-6 would be -120 dB and is limited to -100.
    const Case cases[] = {
        { "constant half", { 0.5, 0.5, 0.5, 0.5 }, -6.0206, -6.0206 },
        { "one spike", { 1.0, 0.0, 0.0, 0.0 }, -6.0206, 0.0 },
        { "negative samples", { -0.5, 0.5, -0.5, 0.5 }, -6.0206, -6.0206 },
        { "silence", { 0.0, 0.0 }, -100.0, -100.0 },
        { "below -100 dB", { 1.0e-6, -1.0e-6 }, -100.0, -100.0 },
    };

    for (const auto& c : cases)
    {
        juce::AudioBuffer<double> block (1, (int) c.samples.size());

        for (size_t i = 0; i < c.samples.size(); ++i)
            block.setSample (0, (int) i, c.samples[i]);

        EXPECT_NEAR (LevelMeterSet::rmsDb (block, 0), c.rmsDb, 1e-4) << c.name;
        EXPECT_NEAR (LevelMeterSet::peakDb (block, 0), c.peakDb, 1e-4) << c.name;
        EXPECT_EQ (LevelMeterSet::rmsDb (block, 1), -100.0) << c.name << ": missing channel";
    }

    // A cleared JUCE buffer carries a flag that zeros written by setSample do not set; its level
    // must come out the same.
    juce::AudioBuffer<double> cleared (1, 16);
    cleared.clear();
    EXPECT_EQ (LevelMeterSet::peakDb (cleared, 0), -100.0);
}

TEST (PeakHoldRelease, TimesTheReleaseFromTheLastMaximum)
{
    ManualClock clock;
    PeakHoldRelease release (clock);

    // Before any maximum the timer only keeps its period.
    clock.set (5000);
    EXPECT_EQ (release.timerTick (0), 1000);
    EXPECT_FALSE (release.isReleased (0));

    clock.set (10000);
    release.noteNewMaximum (0);

    struct Tick
    {
        std::int64_t at;
        int nextInterval;
        bool released;
    };

    // The returned interval is what remains of the 1000 ms since the maximum at 10000: 750 at
    // 10250, 1 at 10999. From the release on it is the full period again, and the channel stays
    // released.
    const Tick ticks[] = {
        { 10000, 1000, false }, { 10250, 750, false }, { 10999, 1, false },
        { 11000, 1000, true },  { 14000, 1000, true },
    };

    for (const auto& t : ticks)
    {
        clock.set (t.at);
        EXPECT_EQ (release.timerTick (0), t.nextInterval) << t.at;
        EXPECT_EQ (release.isReleased (0), t.released) << t.at;
        EXPECT_FALSE (release.isReleased (1)) << t.at;
    }

    clock.set (14500);
    // A maximum after the release starts a new hold from 14500, so a tick at 15000 has 500 ms
    // left.
    release.noteNewMaximum (0);
    EXPECT_FALSE (release.isReleased (0));
    clock.set (15000);
    EXPECT_EQ (release.timerTick (0), 500);
    clock.set (15500);
    release.timerTick (0);
    EXPECT_TRUE (release.isReleased (0));
}
} // namespace

namespace
{
// The audio thread writes while the message thread counts decay ticks, runs
// the release timers and reads; run under the thread sanitizer too.
TEST (LevelMeterSetStress, AudioAndMessageThreadsRunTogether)
{
    PeakHoldRelease release;
    LevelMeterSet meters (release);
    meters.reset (48000.0, floorDb);

    std::atomic<bool> stop { false };

    std::thread audio ([&]
    {
        const auto loud = constantBlock ({ 0.9, 0.3 }, 64);
        const auto quiet = constantBlock ({ 0.001, 0.0 }, 64);

        for (int i = 0; i < 20000; ++i)
        {
            const auto& block = i % 7 == 0 ? loud : quiet;

            // Mixes jumps to the floor into the stream, so the reader also meets readings that
            // change without a ramp.
            if (i % 101 == 0)
                meters.putAllAtFloor();

            meters.updateInputLeft (block, 2, 2);
            meters.updateInputRight (block, 2);
            meters.updateOutput (block, 2);
        }

        stop = true;
    });

    // Plain variables are enough, because only this thread touches them; the audio thread shares
    // just meters and stop.
    int reads = 0;
    bool inRange = true;

    auto check = [&] (double value)
    {
        inRange = inRange && std::isfinite (value) && value >= LevelMeterSet::silenceDb && value <= 0.0;
    };

    // Ends early on the first bad value. The audio thread still runs its fixed number of blocks,
    // and join waits for it before the objects it refers to go away.
    while (! stop && inRange)
    {
        meters.advance();
        release.timerTick (0);
        release.timerTick (1);

        for (int r = 0; r < LevelMeterSet::numReadings; ++r)
            check (meters.getCurrentValue (r));

        check (meters.read (LevelMeterKind::heldPeak, 0, 2, 2));
        check (meters.read (LevelMeterKind::fast, 1, 2, 2));
        ++reads;
    }

    audio.join();
    EXPECT_TRUE (inRange);
    EXPECT_GT (reads, 0);
}
} // namespace
