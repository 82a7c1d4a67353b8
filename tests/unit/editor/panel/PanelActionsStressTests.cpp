/*
 * Two loops run side by side: the audio thread processes a limited number of noise blocks, and the
 * main thread repeats press, tick, release, tick until that is done. The test's own shared flags,
 * running and finite, are atomic. Each lap ends what it began, so the processor's state can be
 * checked at the end.
 */
#include "editor/panel/PanelPointer.h"
#include "editor/panel/PluginGUI.h"
#include "engine/PluginProcessor.h"
#include "tests/unit/editor/EditorTestSupport.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

// Run under ThreadSanitizer in CI. The panel's band audition and Ctrl+Alt bypass reach into both
// chains from the message thread while the audio thread processes; this thread plays the
// message thread, pressing, releasing and ticking the panel's timer over random controls.
TEST (PanelActionsStress, AuditionAndStageBypassWhileProcessing)
{
    statetest::ScopedHome home;
    PluginProcessor processor;
    // Preparation comes before the thread starts, with the same block size that the thread uses.
    processor.prepareToPlay (44100.0, 256);
    auto panel = std::make_unique<PluginGUI> (processor);
    panel->setBounds (0, 0, 372, 689);

    std::atomic<bool> running { true };
    std::atomic<bool> finite { true };

    std::thread audio ([&]
    {
        juce::AudioBuffer<double> block (2, 256);
        juce::MidiBuffer midi;
        juce::Random random (3);

        // Stops after 300 blocks, or earlier once a sample is not finite. The noise stays within
        // 0.125 either side of zero.
        for (int n = 0; n < 300 && finite; ++n)
        {
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    block.setSample (ch, i, 0.25 * (random.nextDouble() - 0.5));

            processor.processBlock (block, midi);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    if (! std::isfinite (block.getSample (ch, i)))
                        finite = false;
        }

        // Set after the loop, so both ways out of it release the main thread's while.
        running = false;
    });

    const auto groups = panel->stageGroups();
    // Fixed seeds repeat the same choices in each run; how the two threads interleave still
    // varies.
    juce::Random random (5);

    while (running)
    {
        auto& band = *panel->bands[(size_t) random.nextInt (4)];
        juce::Component* knobs[] { &band.frequencyKnob, &band.steppedKnob, &band.gainKnob };
        auto& knob = *knobs[random.nextInt (3)];
        const auto event = editortest::mouseEventOn (knob, { 2.0f, 2.0f });

        {
            const editortest::ScopedModifiers press (juce::ModifierKeys::rightButtonModifier
                                                     | (random.nextBool() ? juce::ModifierKeys::shiftModifier : 0));
            panel->mouseDown (event);
        }

        auto& target = *groups[(size_t) random.nextInt ((int) groups.size())][0];
        // The centre of the chosen control in panel coordinates, which the override then reports
        // as the pointer's position.
        const auto at = panel->getLocalArea (&target, target.getLocalBounds()).getCentre();
        const PanelPointer::ScopedOverride pointer ([at] (const juce::Component&) { return at; });
        {
            const editortest::ScopedModifiers keys (juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier);
            panel->timerCallback (PluginGUI::actionsTimer);
        }

        panel->mouseUp (event);
        // The keys are released by now, so this tick ends the bypass that the previous tick began.
        panel->timerCallback (PluginGUI::actionsTimer);
    }

    // The thread's lambda refers to locals of this test, so it must finish before any of them
    // goes. The panel is destroyed next, ahead of the checks and of its processor.
    audio.join();
    panel.reset();

    EXPECT_TRUE (finite.load());
    EXPECT_EQ (processor.mainChain.bandAuditionMode.load(), 2);
    EXPECT_TRUE (processor.isStageEnabled (ParameterIds::mix));
}
