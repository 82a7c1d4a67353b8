/*
 * Runs a prepared processor on one thread and the graph's timer and paint calls on another, then
 * checks that both spectrum paths came out with finite points. The two sides share the processor,
 * and an atomic flag ends the display loop once the audio thread has done its blocks.
 */
#include "editor/graph/IRGraph.h"
#include "tests/unit/editor/graph/GraphTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Run under ThreadSanitizer in CI. The audio thread processes blocks, filling both analyser
// queues, while this thread plays the message thread with the open graph: spectrum updates,
// curve rebuilds from the measurement, the response render and plot paints.
TEST (SpectrumStress, DisplayReadsTheQueuesWhileAudioRuns)
{
    auto processor = graphtest::makePreparedProcessor (44100.0, 256);
    auto& p = *processor;
    IRGraph graph (p, [&p] { return p.irProcessor.getMagnitudes(); });
    graph.setSize (720, 689);
    graph.getSpectrumDisplay().inputHidden = graph.getSpectrumDisplay().outputHidden = false;

    std::atomic<bool> running { true };

    // No ASSERT may stand between here and the join: returning early would destroy a joinable
    // std::thread, which calls std::terminate.
    std::thread audio ([&]
    {
        juce::AudioBuffer<double> block (2, 256);
        juce::MidiBuffer midi;
        juce::Random random (5);

        for (int n = 0; n < 1500 && running; ++n)
        {
            // Refilled each round because processBlock works in place. nextDouble gives 0 to just
            // under 1, so samples run from -0.25 to just under 0.25.
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    block.setSample (ch, i, 0.5 * (random.nextDouble() - 0.5));

            p.processBlock (block, midi);
        }

        running = false;
    });

    juce::Image image (juce::Image::ARGB, 720, 689, true);
    int updates = 0;

    while (running)
    {
        graph.getSpectrumDisplay().timerCallback();
        graph.timerCallback (IRGraph::curveTimer);
        p.timerCallback (7);

        if (const auto areas = graph.takePlotRepaintRequest(); ! areas.isEmpty())
        {
            juce::Graphics g (image);
            g.reduceClipRegion (areas);
            graph.paintEntireComponent (g, false);
        }

        ++updates;
    }

    // After the join no further block is processed, so one last update can take in what the loop
    // left behind.
    audio.join();
    graph.getSpectrumDisplay().timerCallback();

    EXPECT_GT (updates, 0);

    for (const auto* spectrum : { &graph.getSpectrumDisplay().getInputSpectrum(), &graph.getSpectrumDisplay().getOutputSpectrum() })
    {
        const auto points = graphtest::pointsOf (spectrum->getCurrentPath());
        ASSERT_FALSE (points.empty());

        for (auto pt : points)
            ASSERT_TRUE (std::isfinite (pt.x) && std::isfinite (pt.y));
    }
}
