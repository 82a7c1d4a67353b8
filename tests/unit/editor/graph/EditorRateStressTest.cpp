#include "editor/EditorSizeModel.h"
#include "editor/PluginEditor.h"
#include "tests/unit/editor/graph/GraphTestSupport.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Run under ThreadSanitizer in CI. A host may prepare the processor on a thread of its own
// while the window is open: the editor's timer that hands the graph the rate must not read
// what the preparation is writing.
TEST (EditorRateStress, GraphFollowsARateThatAnotherThreadPrepares)
{
    statetest::ScopedHome home;
    EditorSizeModel::displayAreaSource = [] { return juce::Rectangle<int> (0, 0, 3840, 2160); };
    auto processor = graphtest::makePreparedProcessor (44100.0, 512);

    {
        PluginEditor editor (*processor);
        std::atomic<bool> running { true };

        std::thread host ([&]
        {
            for (int n = 0; n < 40; ++n)
                processor->prepareToPlay (n % 2 == 0 ? 48000.0 : 96000.0, 512);

            processor->prepareToPlay (96000.0, 512);
            running = false;
        });

        while (running)
            editor.timerCallback (PluginEditor::sampleRateTimer);

        host.join();
        editor.timerCallback (PluginEditor::sampleRateTimer);
        EXPECT_EQ (editor.responseGraph.getSampleRate(), 96000.0f);
    }

    EditorSizeModel::displayAreaSource = nullptr;
}
