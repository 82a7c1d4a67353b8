#include <gtest/gtest.h>

#include "engine/LatencyDelay.h"

#include <vector>

// A block through process must come out as the same samples pushed and popped one at a time,
// across wrap-arounds of the line and delay changes between blocks.
TEST (LatencyDelay, BlocksMatchPushThenPop)
{
    struct Case
    {
        const char* name;
        int blockLength;
        std::vector<double> delays; // one per block, cycled
        int extraPushes = 0;         // pushes without pops first, so the positions are out of step
        int pushedBlocks = 0;        // every so many blocks go through push, whose samples stay as they are
    };

    const Case cases[] {
        { "no delay",                  64, { 0.0 } },
        { "fixed delay",               32, { 4.0 } },
        { "fractional delay",          17, { 2.7 } },
        { "longest delay",             50, { 99.0 } },
        { "changing delays",           13, { 3.0, 0.0, 99.0, 41.5, 1.0 } },
        { "single samples",             1, { 5.0, 6.0, 98.0 } },
        { "blocks longer than the line", 250, { 0.0, 40.0, 99.0, 1.0 } },
        { "positions out of step",     37, { 0.0, 3.0, 99.0 }, 7 },
        { "long blocks out of step",  230, { 60.0, 0.0, 99.0 }, 95 },
        { "pushed blocks between",     29, { 0.0, 7.0, 99.0 }, 0, 2 },
        { "long pushed blocks",       170, { 12.0, 99.0 }, 31, 3 },
    };

    const juce::dsp::ProcessSpec spec { 100.0, 64, 2 }; // a line of 100 slots, so it wraps often
    constexpr int length = 1000;

    for (const auto& c : cases)
    {
        LatencyDelay blocked (500), reference (500);
        blocked.prepare (spec);
        reference.prepare (spec);

        for (int k = 0; k < c.extraPushes; ++k)
            for (auto* line : { &blocked, &reference })
                for (int ch = 0; ch < 2; ++ch)
                    line->pushSample (ch, 0.25 * (k + 1) + ch);

        juce::AudioBuffer<double> signal (2, length);
        juce::Random random (11);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < length; ++i)
                signal.setSample (ch, i, random.nextDouble() - 0.5);

        std::vector<double> expected[2];
        size_t block = 0;

        for (int start = 0; start < length; start += c.blockLength, ++block)
        {
            const int n = std::min (c.blockLength, length - start);
            const auto d = c.delays[block % c.delays.size()];
            blocked.setDelay (d);
            reference.setDelay (d);

            const bool pushed = c.pushedBlocks > 0 && block % (size_t) c.pushedBlocks == 1;

            for (int ch = 0; ch < 2; ++ch)
            {
                for (int i = start; i < start + n; ++i)
                {
                    reference.pushSample (ch, signal.getSample (ch, i));
                    const auto popped = reference.popSample (ch);
                    expected[ch].push_back (pushed ? signal.getSample (ch, i) : popped);
                }
            }

            juce::AudioBuffer<double> piece (signal.getArrayOfWritePointers(), 2, start, n);

            if (pushed)
                blocked.push (piece);
            else
                blocked.process (piece);
        }

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < length; ++i)
                ASSERT_EQ (expected[ch][(size_t) i], signal.getSample (ch, i)) << c.name << ", channel " << ch << ", sample " << i;
    }
}
