#include <gtest/gtest.h>

#include "engine/PluginProcessor.h"
#include "engine/dsp/API5500.h"
#include "engine/dsp/RandomSpread.h"

#include <atomic>
#include <thread>

// Run under ThreadSanitizer in CI. A shelf's gain is set on the chain's thread while its drift
// tick runs on the message thread. Whatever the interleaving, once setGain has returned the
// target that processing takes must follow the new gain: a tick that read the old gain just
// before must not leave its stale target behind (it would hold for up to 10 s). The tick now
// writes only its drift factor, so there is one writer of each value; the window the old
// two-writer hand-over had is a few nanoseconds wide, so these loops mainly give TSan the
// interleavings to check.
TEST (ShelfGainStress, DriftTicksNeverLeaveAStaleTargetBehindSetGain)
{
    const juce::ScopedJuceInitialiser_GUI juce; // the filter's drift timer needs a message manager
    API5500<double> shelf ("lowShelf");
    shelf.setType (API5500<double>::lowShelf);
    shelf.prepare ({ 44100.0, 64, 2 });
    shelf.setCutoff (100.0);

    std::atomic<bool> running { true };
    std::thread messageThread ([&]
    {
        while (running.load())
            shelf.timerCallback (API5500<double>::driftTimerId);
    });

    juce::AudioBuffer<double> block (2, 64);
    int stale = 0;

    for (int i = 0; i < 20000; ++i)
    {
        const double gain = (i % 2 == 0) ? 0.75 : -0.25;
        shelf.setGain (gain);

        // The shelves' tolerance is 0: the target is the gain itself.
        if (shelf.getGainTarget() != gain)
            ++stale;

        block.clear();
        shelf.processBlock (block);
    }

    running = false;
    messageThread.join();
    EXPECT_EQ (stale, 0);
}

// The same through the processor: "LS Gain" and "HS Gain" automated on the audio thread while the
// message thread runs the shelves' ticks; after each block the shelves aim at the parameters.
TEST (ShelfGainStress, AutomatedShelfGainsWinOverConcurrentTicks)
{
    PluginProcessor processor;
    processor.prepareToPlay (44100.0, 128);
    auto* lowGain = processor.parameters.getParameter (ParameterIds::lowShelfGain);
    auto* highGain = processor.parameters.getParameter (ParameterIds::highShelfGain);

    std::atomic<bool> running { true };
    std::thread messageThread ([&]
    {
        while (running.load())
        {
            processor.mainChain.lowShelf.timerCallback (API5500<double>::driftTimerId);
            processor.mainChain.highShelf.timerCallback (API5500<double>::driftTimerId);
        }
    });

    juce::AudioBuffer<double> block (2, 128);
    juce::MidiBuffer midi;
    int stale = 0;

    for (int i = 0; i < 3000; ++i)
    {
        const float low = (i % 3) * 0.5f - 0.5f, high = (i % 2) * 1.0f - 0.25f;
        lowGain->setValueNotifyingHost (lowGain->convertTo0to1 (low));
        highGain->setValueNotifyingHost (highGain->convertTo0to1 (high));

        block.clear();
        processor.processBlock (block, midi);

        if (processor.mainChain.lowShelf.getGainTarget() != (double) low
            || processor.mainChain.highShelf.getGainTarget() != (double) high)
            ++stale;
    }

    running = false;
    messageThread.join();
    EXPECT_EQ (stale, 0);
}
