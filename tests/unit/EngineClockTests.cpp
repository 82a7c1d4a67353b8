#include "engine/EngineClock.h"
#include "engine/PluginProcessor.h"
#include "engine/dsp/API5500.h"
#include "engine/dsp/RandomSpread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace
{
// A millisecond counter the test moves by hand; the clock's jobs run when the test says so, at
// that time, as the clock's timer would run them.
juce::uint32 fakeNow = 0;
juce::uint32 readFakeNow() { return fakeNow; }

struct FakeTime
{
    explicit FakeTime (juce::uint32 start) { fakeNow = start; }

    /** Every millisecond from now to now + ms, running what is due at each. */
    void advance (juce::uint32 ms)
    {
        for (juce::uint32 i = 0; i < ms; ++i)
        {
            ++fakeNow;
            EngineClock::runDueJobs();
        }
    }

    EngineClock::ScopedTimeSource source { &readFakeNow };
};

std::vector<juce::uint32> differences (const std::vector<juce::uint32>& times)
{
    std::vector<juce::uint32> d;

    for (size_t i = 1; i < times.size(); ++i)
        d.push_back (times[i] - times[i - 1]);

    return d;
}

// The engine's intervals: latency and response, drift of the bell and of the high-pass, meter
// decay, shelves. Started at odd moments, each keeps its interval exactly, and jobs of the same
// interval tick at the same instants whoever started them when.
TEST (EngineClock, JobsKeepTheirIntervalsOnSharedMultiples)
{
    const int intervals[] { 20, 30, 50, 60, 10000 };

    for (int interval : intervals)
    {
        SCOPED_TRACE (interval);
        FakeTime time (1000003);
        std::vector<juce::uint32> first, second;
        EngineClock::Job a ([&] { first.push_back (fakeNow); });
        EngineClock::Job b ([&] { second.push_back (fakeNow); });

        const auto startedA = fakeNow;
        a.start (interval);
        time.advance ((juce::uint32) interval / 3 + 1);
        b.start (interval);
        time.advance ((juce::uint32) interval * 12);

        ASSERT_GE (first.size(), 10u);
        EXPECT_EQ (first.front() % (juce::uint32) interval, 0u) << "ticks fall on multiples of the interval";
        EXPECT_GE (first.front() - startedA, (juce::uint32) interval / 2);
        EXPECT_LE (first.front() - startedA, (juce::uint32) interval * 3 / 2);

        for (auto d : differences (first))
            EXPECT_EQ (d, (juce::uint32) interval);

        // The later job joins the earlier one's instants.
        ASSERT_FALSE (second.empty());
        const auto joined = std::find (first.begin(), first.end(), second.front());
        ASSERT_NE (joined, first.end());
        EXPECT_TRUE (std::equal (second.begin(), second.end(), joined));
    }
}

TEST (EngineClock, LateTicksRunOnceAndRejoinTheirMultiples)
{
    FakeTime time (5000);
    std::vector<juce::uint32> ticks;
    EngineClock::Job job ([&] { ticks.push_back (fakeNow); });
    job.start (30);
    time.advance (60);
    ASSERT_FALSE (ticks.empty());
    const auto before = ticks.size();

    // The message thread is held up for 100 ms: one tick, then the multiples again.
    fakeNow += 100;
    EngineClock::runDueJobs();
    EXPECT_EQ (ticks.size(), before + 1);
    time.advance (100);

    for (size_t i = before + 1; i < ticks.size(); ++i)
        EXPECT_EQ (ticks[i] % 30u, 0u);

    EXPECT_EQ (ticks.back() - ticks[ticks.size() - 2], 30u);
}

TEST (EngineClock, StopRestartAndTicksThatChangeTheJobs)
{
    FakeTime time (7000);
    int aTicks = 0, bTicks = 0;
    std::unique_ptr<EngineClock::Job> b;
    EngineClock::Job a ([&]
    {
        // A tick that stops itself and brings another job to life and back.
        ++aTicks;

        if (aTicks == 2)
            b = std::make_unique<EngineClock::Job> ([&] { ++bTicks; });

        if (aTicks == 3)
        {
            b->start (10);
            a.stop();
        }
    });

    a.start (20);
    EXPECT_TRUE (a.isRunning());
    EXPECT_EQ (a.getInterval(), 20);
    time.advance (100);
    EXPECT_EQ (aTicks, 3);
    EXPECT_FALSE (a.isRunning());
    EXPECT_EQ (a.getInterval(), 0);
    EXPECT_GT (bTicks, 2);

    b.reset();
    time.advance (100);
    EXPECT_EQ (aTicks, 3);

    a.start (20);
    time.advance (100);
    EXPECT_GT (aTicks, 6);
}

// Each drift tick draws one value from the generator and sets the target from it, at the
// element's own interval, as the element's own timer did.
TEST (DriftTicks, EachTickDrawsOnceAtTheElementsInterval)
{
    struct Case
    {
        double tolerance;
        int interval;
    };

    const Case cases[] { { 1.6, 30 }, { 0.1, 60 }, { 0.0, 10000 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.interval);
        FakeTime time (20000);
        const ScopedRandomSpreadSource seeded (ScopedRandomSpreadSource::Kind::seeded, 1234);
        API5500<double> filter ("TXTR");
        filter.setGain (1.377);
        filter.setDriftTolerance (c.tolerance);
        filter.setDriftInterval (c.interval);
        filter.restartDriftTimer();
        const auto firstTick = EngineClock::firstDue (fakeNow, c.interval);
        EXPECT_EQ (filter.getDriftTimerInterval(), c.interval);

        // The same seed draws the same values; setGain took the first.
        juce::Random reference (1234);
        (void) reference.nextInt (10000);

        std::vector<double> targets;
        std::vector<juce::uint32> times;
        const auto span = (juce::uint32) c.interval * 20;

        for (juce::uint32 ms = 0; ms < span; ++ms)
        {
            time.advance (1);

            if (fakeNow >= firstTick && fakeNow % (juce::uint32) c.interval == 0)
            {
                times.push_back (fakeNow);
                targets.push_back (filter.getGainTarget());
            }
        }

        ASSERT_GE (targets.size(), 19u);

        for (size_t i = 0; i < targets.size(); ++i)
        {
            const auto expected = (1.0 + (double) reference.nextInt (10000) / 10000.0 / 100.0 * c.tolerance) * 1.377;
            EXPECT_DOUBLE_EQ (targets[i], expected) << "tick " << i;
        }

        for (auto d : differences (times))
            EXPECT_EQ (d, (juce::uint32) c.interval);
    }
}

// A prepared processor's four transformer elements tick at 30 and 60 ms from its one clock.
TEST (DriftTicks, BothChainsTransformersTickAtTheirIntervals)
{
    FakeTime time (40000);
    PluginProcessor processor;
    processor.prepareToPlay (48000.0, 512);

    struct Element
    {
        API5500<double>* filter;
        int interval;
    };

    const Element elements[] { { &processor.mainChain.transformerBell, 30 }, { &processor.mainChain.transformerHighPass, 60 },
                               { &processor.iirChain.transformerBell, 30 }, { &processor.iirChain.transformerHighPass, 60 },
                               { &processor.mainChain.lowShelf, 10000 }, { &processor.iirChain.highShelf, 10000 } };

    for (const auto& e : elements)
        EXPECT_EQ (e.filter->getDriftTimerInterval(), e.interval) << e.filter->getName();

    // With random draws every tick moves a transformer's target.
    std::map<const void*, int> changes;
    std::map<const void*, double> last;

    for (const auto& e : elements)
        last[e.filter] = e.filter->getGainTarget();

    for (int ms = 0; ms < 600; ++ms)
    {
        time.advance (1);

        for (const auto& e : elements)
            if (! juce::exactlyEqual (e.filter->getGainTarget(), last[e.filter]))
            {
                ++changes[e.filter];
                last[e.filter] = e.filter->getGainTarget();
            }
    }

    EXPECT_NEAR (changes[elements[0].filter], 20, 1);
    EXPECT_NEAR (changes[elements[1].filter], 10, 1);
    EXPECT_NEAR (changes[elements[2].filter], 20, 1);
    EXPECT_NEAR (changes[elements[3].filter], 10, 1);
}
} // namespace

namespace
{
// With a window drawing frames, jobs run at the first frame after they are due and the clock's
// own wake-up is put off; when frames stop it is on time again.
TEST (EngineClock, FramesRunDueJobsAndPutTheClocksOwnWakeUpOff)
{
    FakeTime time (90000);
    std::vector<juce::uint32> ticks;
    EngineClock::Job job ([&] { ticks.push_back (fakeNow); });
    juce::SharedResourcePointer<EngineClock> clock;
    clock->addFrameSource();
    job.start (20);
    const auto due = job.getNextDue();

    // A frame before the due time runs nothing; the first one after it runs the job.
    fakeNow = due - 3;
    clock->frame();
    EXPECT_TRUE (ticks.empty());
    fakeNow = due + 6;
    clock->frame();
    ASSERT_EQ (ticks.size(), 1u);
    EXPECT_EQ (job.getNextDue(), due + 20) << "the interval holds";

    clock->removeFrameSource();
    time.advance (40);
    EXPECT_EQ (ticks.size(), 3u);
    EXPECT_EQ (ticks.back() - ticks[1], 20u);
}
} // namespace
