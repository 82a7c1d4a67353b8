/*
 * Tests the queue that collects pushed samples of any length into 256-sample blocks for a reader,
 * and the choice of FFT order. A push fills the current block and queues it once whole; readBlock
 * takes the oldest waiting one. getNumReady counts the waiting blocks and getFillPosition the
 * samples in the unfinished one, so together they show where pushed samples went.
 */
#include "engine/analysis/AnalyserFifo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// A one-channel block whose samples count on from a start value, so that the
// order of samples across blocks and slots can be checked.
juce::AudioBuffer<float> countingBlock (int numSamples, int firstValue)
{
    // The values stay exact as floats because whole numbers up to 16777216 are, and the largest
    // used here is 7000255.
    juce::AudioBuffer<float> block (1, numSamples);

    for (int i = 0; i < numSamples; ++i)
        block.setSample (0, i, (float) (firstValue + i));

    return block;
}

// The fifo holds 1000 slots of 256 samples: keep it off the stack.
class AnalyserFifoTest : public ::testing::Test
{
protected:
    std::unique_ptr<AnalyserFifo> fifo = std::make_unique<AnalyserFifo>();
    juce::AudioBuffer<float> read { 1, AnalyserFifo::blockSize };
};

TEST_F (AnalyserFifoTest, GathersSamplesIntoWholeBlocksInOrder)
{
    // 25 pushes of 100 make 2500 samples: 9 blocks of 256 take 2304 and leave 196 gathered.
    for (int b = 0; b < 25; ++b)
        fifo->push (countingBlock (100, b * 100));

    EXPECT_EQ (fifo->getNumReady(), 9);
    EXPECT_EQ (fifo->getFillPosition(), 196);

    for (int slot = 0; slot < 9; ++slot)
    {
        ASSERT_TRUE (fifo->readBlock (read));
        ASSERT_EQ (read.getNumChannels(), 1);
        ASSERT_EQ (read.getNumSamples(), AnalyserFifo::blockSize);

        for (int i = 0; i < AnalyserFifo::blockSize; ++i)
            ASSERT_EQ (read.getSample (0, i), (float) (slot * AnalyserFifo::blockSize + i)) << slot << " " << i;
    }

    // The 196 leftover samples can't be read until their block is full.
    EXPECT_FALSE (fifo->readBlock (read));
}

TEST_F (AnalyserFifoTest, ReadBlockSizesTheDestination)
{
    fifo->push (countingBlock (AnalyserFifo::blockSize, 0));
    // Starts with no channels and no samples, so readBlock has to give it its size.
    juce::AudioBuffer<float> destination;
    ASSERT_TRUE (fifo->readBlock (destination));
    EXPECT_EQ (destination.getNumChannels(), 1);
    EXPECT_EQ (destination.getNumSamples(), AnalyserFifo::blockSize);
    EXPECT_EQ (destination.getSample (0, 255), 255.0f);
}

TEST_F (AnalyserFifoTest, FullQueueDropsWholeBlocks)
{
    for (int b = 0; b < 1005; ++b)
        fifo->push (countingBlock (AnalyserFifo::blockSize, b * AnalyserFifo::blockSize));

    // One slot stays unused, which is how a ring tells full from empty. Of the 1005 blocks pushed,
    // the first 999 are kept and the last 6 dropped.
    EXPECT_EQ (fifo->getNumReady(), AnalyserFifo::numSlots - 1);
    // A dropped block leaves no part behind, otherwise later blocks would be shifted.
    EXPECT_EQ (fifo->getFillPosition(), 0);

    // One slot freed: the next whole block takes it, the one after is dropped.
    ASSERT_TRUE (fifo->readBlock (read));
    EXPECT_EQ (read.getSample (0, 0), 0.0f);
    // Two halves form the one block that fits, 7000000 to 7000255; the block starting at -1000
    // finds the queue full again.
    fifo->push (countingBlock (128, 7000000));
    fifo->push (countingBlock (128, 7000128));
    fifo->push (countingBlock (AnalyserFifo::blockSize, -1000));
    EXPECT_EQ (fifo->getNumReady(), AnalyserFifo::numSlots - 1);
    EXPECT_EQ (fifo->getFillPosition(), 0);

    // Blocks 1 to 998 must follow in order, as dropping affects new blocks and never the waiting
    // ones.
    for (int b = 1; b < AnalyserFifo::numSlots - 1; ++b)
    {
        ASSERT_TRUE (fifo->readBlock (read));
        ASSERT_EQ (read.getSample (0, 0), (float) (b * AnalyserFifo::blockSize)) << b;
    }

    ASSERT_TRUE (fifo->readBlock (read));
    EXPECT_EQ (read.getSample (0, 0), 7000000.0f);
    EXPECT_EQ (read.getSample (0, 255), 7000255.0f);
    EXPECT_FALSE (fifo->readBlock (read));
}

TEST_F (AnalyserFifoTest, ResetSilencesWaitingBlocksAndDropsTheGatheredPart)
{
    // 600 samples make two whole blocks and 88 left over. Counting starts at 1, so no pushed
    // sample is 0 and silence can only come from reset.
    for (int b = 0; b < 3; ++b)
        fifo->push (countingBlock (200, 1 + b * 200));

    ASSERT_EQ (fifo->getNumReady(), 2);
    fifo->reset();
    // Reset keeps the waiting blocks in the queue and only clears their contents, so the reader
    // still gets two.
    EXPECT_EQ (fifo->getNumReady(), 2);
    EXPECT_EQ (fifo->getFillPosition(), 0);

    for (int b = 0; b < 2; ++b)
    {
        ASSERT_TRUE (fifo->readBlock (read));
        EXPECT_EQ (read.getMagnitude (0, 0, AnalyserFifo::blockSize), 0.0f);
    }

    // Had the 88 gathered samples survived, this block would not start with 5.
    fifo->push (countingBlock (AnalyserFifo::blockSize, 5));
    ASSERT_TRUE (fifo->readBlock (read));
    EXPECT_EQ (read.getSample (0, 0), 5.0f);
}

TEST_F (AnalyserFifoTest, MonoMixOfADoubleBlock)
{
    struct Case
    {
        const char* name;
        // Holds one constant value per channel, which the loop below spreads over the whole block.
        std::vector<std::vector<double>> channels;
        bool silent;
        float expected;
    };

    // The third channel must not enter the mean: 0.5 and 0.25 give 0.375, while all three would
    // give about 0.583. These expected values are exact in binary, so plain equality works.
    const Case cases[] = {
        { "mono takes channel 0", { { 0.5 } }, false, 0.5f },
        { "stereo takes the mean", { { 0.5 }, { -0.25 } }, false, 0.125f },
        { "further channels are ignored", { { 0.5 }, { 0.25 }, { 1.0 } }, false, 0.375f },
        { "silent while bypassed", { { 0.5 }, { 0.25 } }, true, 0.0f },
        { "no channels", {}, false, 0.0f },
    };

    for (const auto& c : cases)
    {
        fifo = std::make_unique<AnalyserFifo>();
        juce::AudioBuffer<double> block ((int) c.channels.size(), AnalyserFifo::blockSize);

        for (int ch = 0; ch < block.getNumChannels(); ++ch)
            for (int i = 0; i < block.getNumSamples(); ++i)
                block.setSample (ch, i, c.channels[(size_t) ch][0]);

        // A silent block or one without channels still queues 256 zeros, so the reader sees
        // silence instead of old audio.
        fifo->pushMonoMix (block, c.silent);
        ASSERT_TRUE (fifo->readBlock (read)) << c.name;
        EXPECT_EQ (read.getSample (0, 0), c.expected) << c.name;
        EXPECT_EQ (read.getSample (0, 255), c.expected) << c.name;
    }
}

TEST (AnalyserFftOrder, FollowsTheMaximumBlockSize)
{
    // The order is the smallest whose power of two holds the block, kept between 9 and 13: 512
    // fits 2^9, 513 needs 2^10, and anything above 4096 stays at 13.
    const std::pair<int, int> cases[] = {
        { 0, 9 },     { 64, 9 },     { 512, 9 },    { 513, 10 },   { 1024, 10 }, { 1025, 11 },
        { 2048, 11 }, { 2049, 12 },  { 4096, 12 },  { 4097, 13 },  { 1 << 20, 13 },
    };

    for (const auto& [blockSize, order] : cases)
        EXPECT_EQ (fftOrderForBlockSize (blockSize), order) << blockSize;
}
} // namespace
