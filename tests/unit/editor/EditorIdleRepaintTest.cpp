// An open editor with nothing changing repaints nothing: every repaint of a child that does not
// cover its parent also draws the panel's picture behind it.
#include "editor/EditorSizeModel.h"
#include "editor/PluginEditor.h"
#include "engine/dsp/RandomSpread.h"
#include "presets/MPresetManager.h"
#include "tests/unit/editor/EditorTestSupport.h"
#include "tests/unit/editor/graph/GraphTestSupport.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

namespace
{
/** Records every area that asks the window to be repainted (its own and its children's). */
struct RepaintRecorder : juce::CachedComponentImage
{
    explicit RepaintRecorder (juce::Component& c) : owner (c) {}

    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { areas.add (owner.getLocalBounds()); return true; }
    bool invalidate (const juce::Rectangle<int>& area) override { areas.add (area); return true; }
    void releaseResources() override {}

    juce::Component& owner;
    juce::RectangleList<int> areas;
};

juce::String describe (const juce::RectangleList<int>& areas)
{
    juce::StringArray parts;

    for (auto r : areas)
        parts.add (r.toString());

    return parts.joinIntoString ("; ");
}

struct EditorIdleRepaint : public ::testing::Test
{
    EditorIdleRepaint() { EditorSizeModel::displayAreaSource = [] { return juce::Rectangle<int> (0, 0, 3840, 2160); }; }
    ~EditorIdleRepaint() override { EditorSizeModel::displayAreaSource = nullptr; }

    /** Every periodic timer of the processor and the editor, for this many milliseconds, each at
        its interval, then whatever was asked for is painted. */
    void run (PluginEditor& editor, int milliseconds)
    {
        auto& panel = editor.controlPanel;
        auto& graph = editor.responseGraph;

        for (int ms = 1; ms <= milliseconds; ++ms)
        {
            if (ms % 20 == 0)   processor->timerCallback (7);
            if (ms % 50 == 0)   processor->timerCallback (4);
            if (ms % 30 == 0)   editor.timerCallback (PluginEditor::sampleRateTimer);
            if (ms % 100 == 0)  editor.timerCallback (PluginEditor::aboutTimer);
            if (ms % 40 == 0)   graph.timerCallback (IRGraph::repaintTimer);
            if (ms % SpectAnalyserComponent::updateIntervalMs == 0) graph.getSpectrumDisplay().timerCallback();
            if (ms % 50 == 0)   panel.levelReadout.timerCallback (IOMeter::readTimer);
            if (ms % 100 == 0)  panel.timerCallback (PluginGUI::actionsTimer);
            if (ms % 500 == 0)  panel.timerCallback (PluginGUI::labelsTimer);
            if (ms % 500 == 0)  panel.presetBrowser->timerCallback (MPresetManager::redDotTimer);

            if (ms % 40 == 0)
                editortest::render (editor);
        }
    }

    statetest::ScopedHome home;
    const ScopedRandomSpreadSource still { ScopedRandomSpreadSource::Kind::zero };
    std::unique_ptr<PluginProcessor> processor = graphtest::makePreparedProcessor (48000.0, 512);
};

TEST_F (EditorIdleRepaint, NothingChangingRepaintsNothingAndAChangeRepaintsItsArea)
{
    PluginEditor editor (*processor);
    editor.setVisible (true);
    editortest::dispatchPendingMessages();

    // Settle: the first ticks show the children, the chain's glides finish, everything is painted.
    run (editor, 6000);

    auto* recorder = new RepaintRecorder (editor);
    editor.setCachedComponentImage (recorder);
    recorder->areas.clear(); // installing it repaints the window once
    run (editor, 3000);
    EXPECT_TRUE (recorder->areas.isEmpty()) << describe (recorder->areas);

    // The red dot comes: its square is repainted, nothing else.
    processor->presetModified = true;
    auto& browser = *editor.controlPanel.presetBrowser;
    browser.timerCallback (MPresetManager::redDotTimer);
    ASSERT_FALSE (recorder->areas.isEmpty());
    const auto browserArea = editor.getLocalArea (&browser, browser.getLocalBounds());
    EXPECT_TRUE (browserArea.contains (recorder->areas.getBounds())) << describe (recorder->areas);
    EXPECT_LT (recorder->areas.getBounds().getWidth(), browserArea.getWidth() / 4);

    editor.setCachedComponentImage (nullptr);
}
} // namespace
