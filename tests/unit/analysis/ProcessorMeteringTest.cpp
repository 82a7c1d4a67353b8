/*
 * Runs whole blocks through the plug-in processor and checks what its meters, analyser queues and
 * response measurement make of them. A block is measured and queued on the way in, changed in
 * place by the chain, then measured and queued again; timer callbacks, called directly here,
 * release holds, count decay and render the response. A hand-set clock replaces real time for the
 * holds. The last tests set preparation on one thread against the response tick on another, which
 * share the setup lock.
 */
#include "ManualClock.h"

#include "engine/PluginProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

namespace
{
// Takes the value in the parameter's own units and converts it to the 0 to 1 range that JUCE
// passes to hosts. A failed ASSERT leaves only this helper, not the calling test.
void setParameter (PluginProcessor& processor, const juce::String& id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    ASSERT_NE (parameter, nullptr) << id;
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

// The phase starts at 0 in each block, and the default 0.02 cycles per sample gives a period of 50
// samples, or 882 Hz at 44100.
juce::AudioBuffer<double> sineBlock (double leftAmplitude, double rightAmplitude, int numSamples, double cyclesPerSample = 0.02)
{
    juce::AudioBuffer<double> block (2, numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto s = std::sin (juce::MathConstants<double>::twoPi * cyclesPerSample * i);
        block.setSample (0, i, leftAmplitude * s);
        block.setSample (1, i, rightAmplitude * s);
    }

    return block;
}

// readBlock returns false once nothing is waiting, which ends the loop. Tests call this so that
// the next block they read is one they caused themselves.
void drain (AnalyserFifo& queue)
{
    juce::AudioBuffer<float> sink;

    while (queue.readBlock (sink))
    {
    }
}

class ProcessorMeteringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        processor = std::make_unique<PluginProcessor>();
        // Set before the first block, so that the hold times recorded by the meters come from the
        // test's clock.
        processor->levelRelease.setClock (clock);
        processor->prepareToPlay (44100.0, 512);
    }

    void process (juce::AudioBuffer<double>& block) { processor->processBlock (block, midi); }

    // Declared before processor, which keeps referring to it, so that it is destroyed after the
    // processor.
    ManualClock clock;
    std::unique_ptr<PluginProcessor> processor;
    juce::MidiBuffer midi;
};

// The input is measured and queued before the chain runs, the output after it.
TEST_F (ProcessorMeteringTest, InputIsMeasuredBeforeTheChainAndOutputAfterIt)
{
    // Lets the chain settle on a signal far below the test block, so that the 0.5 sine is a new
    // maximum and the readings jump to it without a ramp.
    for (int i = 0; i < 20; ++i)
    {
        auto quiet = sineBlock (0.01, 0.01, 256);
        process (quiet);
    }

    drain (processor->inputAnalyserFifo);
    drain (processor->outputAnalyserFifo);

    const auto input = sineBlock (0.5, 0.25, 256);
    // processBlock overwrites its argument, so the test keeps input as the measured source and
    // block becomes the output.
    auto block = input;
    process (block);

    auto& meters = processor->levelMeters;
    EXPECT_DOUBLE_EQ (meters.getCurrentValue (8), LevelMeterSet::rmsDb (input, 0));
    EXPECT_DOUBLE_EQ (meters.getCurrentValue (9), LevelMeterSet::rmsDb (input, 1));
    EXPECT_DOUBLE_EQ (meters.getCurrentValue (4), LevelMeterSet::peakDb (input, 0));
    EXPECT_DOUBLE_EQ (meters.getCurrentValue (10), LevelMeterSet::rmsDb (block, 0));
    EXPECT_DOUBLE_EQ (meters.getCurrentValue (6), LevelMeterSet::peakDb (block, 0));

    juce::AudioBuffer<float> queued;
    ASSERT_TRUE (processor->inputAnalyserFifo.readBlock (queued));

    // The queue carries one channel, the mean of both, computed in double and narrowed last. With
    // amplitudes 0.5 and 0.25 a queued input sample is 0.375 times the sine.
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ (queued.getSample (0, i), (float) ((input.getSample (0, i) + input.getSample (1, i)) * 0.5)) << i;

    ASSERT_TRUE (processor->outputAnalyserFifo.readBlock (queued));

    for (int i = 0; i < 256; ++i)
        ASSERT_EQ (queued.getSample (0, i), (float) ((block.getSample (0, i) + block.getSample (1, i)) * 0.5)) << i;

    EXPECT_NEAR (processor->readLevelMeter (LevelMeterKind::fast, 0),
                 (LevelMeterSet::rmsDb (input, 0) + LevelMeterSet::rmsDb (input, 1)) * 0.5, 1e-4);
}

TEST_F (ProcessorMeteringTest, EmptyBlockPutsEveryReadingAtTheFloor)
{
    auto loud = sineBlock (0.9, 0.7, 512);
    process (loud);
    ASSERT_GT (processor->readLevelMeter (LevelMeterKind::heldPeak, 0), -10.0f);

    // Two channels but no samples. The single-precision overload gets the same call next, and the
    // readings must be at the floor after both.
    juce::AudioBuffer<double> empty (2, 0);
    process (empty);

    juce::AudioBuffer<float> emptyFloat (2, 0);
    processor->processBlock (emptyFloat, midi);

    for (int r = 0; r < LevelMeterSet::numReadings; ++r)
    {
        EXPECT_EQ (processor->levelMeters.getCurrentValue (r), -60.0) << r;
        EXPECT_EQ (processor->levelMeters.getTargetValue (r), -60.0) << r;
    }

    for (auto kind : { LevelMeterKind::fast, LevelMeterKind::heldPeak })
        for (int side : { 0, 1 })
            EXPECT_EQ (processor->readLevelMeter (kind, side), -60.0f);
}

TEST_F (ProcessorMeteringTest, BypassQueuesSilenceWhileTheMetersKeepMeasuring)
{
    setParameter (*processor, ParameterIds::bypass, 1.0f);
    // Preparing queues silent blocks of its own, so they are removed first; the two counted below
    // then come from this one block of 512 samples, at 256 per queued block.
    drain (processor->inputAnalyserFifo);
    drain (processor->outputAnalyserFifo);

    const auto input = sineBlock (0.5, 0.5, 512);
    auto block = input;
    process (block);

    for (auto* queue : { &processor->inputAnalyserFifo, &processor->outputAnalyserFifo })
    {
        ASSERT_EQ (queue->getNumReady(), 2);
        juce::AudioBuffer<float> queued;

        while (queue->readBlock (queued))
            EXPECT_EQ (queued.getMagnitude (0, 0, queued.getNumSamples()), 0.0f);
    }

    EXPECT_NEAR (processor->readLevelMeter (LevelMeterKind::heldPeak, 0), LevelMeterSet::peakDb (input, 0), 1e-4);
}

TEST_F (ProcessorMeteringTest, PrepareSetsTheFftOrderAndQueuesSilence)
{
    struct Case
    {
        int blockSize;
        int order;
        int silentBlocks;
    };

    // The order is the smallest power of two that holds the block, but at least 9: 513 needs 1024,
    // so 10, while 64 stays at 9. The silent blocks are the whole 256-sample blocks that fit: 513
    // / 256 = 2 and 64 / 256 = 0.
    const Case cases[] = { { 512, 9, 2 }, { 513, 10, 2 }, { 4096, 12, 16 }, { 4097, 13, 16 }, { 64, 9, 0 } };

    for (const auto& c : cases)
    {
        auto loud = sineBlock (0.5, 0.5, 256);
        process (loud); // a waiting block that the reset silences

        processor->prepareToPlay (48000.0, c.blockSize);
        EXPECT_EQ (processor->analyserFftOrder.load(), c.order) << c.blockSize;

        for (auto* queue : { &processor->inputAnalyserFifo, &processor->outputAnalyserFifo })
        {
            // A lower bound, because the block processed before the prepare may still be waiting
            // in the queue, with its samples silenced.
            EXPECT_GE (queue->getNumReady(), c.silentBlocks) << c.blockSize;
            juce::AudioBuffer<float> queued;

            while (queue->readBlock (queued))
                EXPECT_EQ (queued.getMagnitude (0, 0, queued.getNumSamples()), 0.0f) << c.blockSize;
        }
    }
}

// Timer 5 releases channel 0 and timer 6 channel 1, each 1000 ms after the
// channel's last maximum; timer 4 then moves the released readings.
TEST_F (ProcessorMeteringTest, HoldTimersReleaseTheirOwnChannel)
{
    struct Case
    {
        int timerId;
        int channel;
    };

    for (const auto& c : { Case { 5, 0 }, Case { 6, 1 } })
    {
        SCOPED_TRACE (c.timerId);
        processor->prepareToPlay (44100.0, 512);

        clock.set (10000);
        auto loud = sineBlock (0.9, 0.9, 512);
        process (loud);
        const auto held = processor->levelMeters.getCurrentValue (4 + c.channel);

        clock.set (10999);
        processor->timerCallback (c.timerId);
        EXPECT_FALSE (processor->levelRelease.isReleased (c.channel));

        clock.set (11000);
        processor->timerCallback (c.timerId);
        EXPECT_TRUE (processor->levelRelease.isReleased (c.channel));
        // The other channel's hold has run out as well, but its own timer has not been called, so
        // it must not be released.
        EXPECT_FALSE (processor->levelRelease.isReleased (1 - c.channel));

        auto silence = sineBlock (0.0, 0.0, 512);
        process (silence);
        processor->timerCallback (4);
        EXPECT_LT (processor->levelMeters.getCurrentValue (4 + c.channel), held);
        // Both channels were fed the same sine, so held is also the other channel's peak, and the
        // decay tick must leave it there.
        EXPECT_EQ (processor->levelMeters.getCurrentValue (4 + (1 - c.channel)), held);

        // Re-arm both channels for the next case.
        clock.set (20000);
        process (loud);
    }
}

TEST (ProcessorResponse, NoMeasurementBeforePrepare)
{
    PluginProcessor processor;
    const PluginProcessor::ResponseReader reader (processor);
    processor.timerCallback (7);
    EXPECT_TRUE (processor.irProcessor.getMagnitudes().empty());

    processor.prepareToPlay (44100.0, 512);
    const auto beforeTick = processor.irProcessor.getMagnitudes();
    // Preparing only sizes the result to 1024 zeros; the first response tick fills it.
    ASSERT_EQ (beforeTick.size(), 1024u);

    for (auto m : beforeTick)
        ASSERT_EQ (m, 0.0);

    processor.timerCallback (7);
    const auto afterTick = processor.irProcessor.getMagnitudes();
    ASSERT_EQ (afterTick.size(), 1024u);
    EXPECT_GT (afterTick[100], 0.0);
}

// While another thread prepares, the response tick does not run the chain.
TEST (ProcessorResponse, TickSkipsTheRenderWhileTheChainIsBeingPrepared)
{
    PluginProcessor processor;
    const PluginProcessor::ResponseReader reader (processor);
    processor.prepareToPlay (44100.0, 512);

    std::atomic<bool> locked { false }, release { false };
    // The lock has to be held by another thread: a JUCE CriticalSection is re-entrant, so a tick
    // on the thread that owns it would get in.
    std::thread preparer ([&]
    {
        const juce::ScopedLock sl (processor.setupLock);
        locked = true;

        while (! release)
            std::this_thread::yield();
    });

    // Without this wait the tick could run before the lock is taken and render normally.
    while (! locked)
        std::this_thread::yield();

    // Must return without waiting for the lock, because the preparer lets go only after release is
    // set further down.
    processor.timerCallback (7);
    const auto skipped = processor.irProcessor.getMagnitudes();
    release = true;
    // Joined before the next tick, so that the lock is certainly free and the render goes ahead.
    preparer.join();

    EXPECT_EQ (skipped[100], 0.0);

    processor.timerCallback (7);
    EXPECT_GT (processor.irProcessor.getMagnitudes()[100], 0.0);
}

// The host prepares on its own thread while the message thread renders and the
// graph reads; run under the thread sanitizer too.
TEST (ProcessorResponseStress, PrepareOnAnotherThreadWhileRendering)
{
    auto processor = std::make_unique<PluginProcessor>();
    const PluginProcessor::ResponseReader reader (*processor);
    processor->prepareToPlay (44100.0, 512);

    std::atomic<bool> done { false };
    std::thread host ([&]
    {
        const double rates[] = { 48000.0, 96000.0, 44100.0, 192000.0 };

        // Block sizes cycle through 64, 128, 256, 512 and 1024 while the rates cycle through four
        // values, so successive prepares differ in both.
        for (int i = 0; i < 40; ++i)
            processor->prepareToPlay (rates[i % 4], 64 << (i % 5));

        done = true;
    });

    int ticks = 0;

    while (! done)
    {
        processor->timerCallback (7);
        const auto magnitudes = processor->irProcessor.getMagnitudes();
        // The first prepare came before the thread started, so a full set of 1024 entries is
        // expected even in the middle of a later prepare.
        EXPECT_EQ (magnitudes.size(), 1024u);
        ++ticks;
    }

    host.join();
    EXPECT_GT (ticks, 0);
}
} // namespace
