#include "ChainTestSupport.h"

#include <thread>

using namespace chaintest;

// Run under ThreadSanitizer in CI. The audio thread automates parameters between its blocks (as a
// host's automation does), while this thread plays the message thread: it moves parameters as the
// editor would, flips stage flags and runs the 20 ms timer that renders the response chain.
TEST (ChainStress, AutomationWhileProcessingAndRendering)
{
    PluginProcessor processor;
    const PluginProcessor::ResponseReader reader (processor);
    processor.prepareToPlay (44100.0, 256);
    auto& params = processor.getParameters();

    std::atomic<bool> running { true };
    std::atomic<bool> finite { true };

    std::thread audio ([&]
    {
        juce::AudioBuffer<double> block (2, 256);
        juce::AudioBuffer<float> floatBlock (2, 256);
        juce::MidiBuffer midi;
        juce::Random random (7);

        for (int n = 0; n < 400 && finite; ++n)
        {
            for (int k = 0; k < 8; ++k)
                params[random.nextInt (params.size())]->setValueNotifyingHost (random.nextFloat());

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    block.setSample (ch, i, 0.5 * (random.nextDouble() - 0.5));

            processor.processBlock (block, midi);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    if (! std::isfinite (block.getSample (ch, i)))
                        finite = false;

            floatBlock.clear();
            processor.processBlock (floatBlock, midi);
        }

        running = false;
    });

    juce::Random random (11);

    while (running)
    {
        for (int k = 0; k < 4; ++k)
            params[random.nextInt (params.size())]->setValueNotifyingHost (random.nextFloat());

        processor.setStageEnabled (ParameterIds::voicing, random.nextInt (2));
        processor.timerCallback (7);
    }

    audio.join();
    EXPECT_TRUE (finite.load());
}
