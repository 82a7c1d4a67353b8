/*
 * Runs the window with its real response graph on a prepared processor and checks that the graph
 * follows the measured curve, the host's sample rate and the stored range. The measurement
 * advances through the processor's timer 7 and the graph picks it up on its own repaint tick, so
 * tests fire both by hand, in that order. After a preset operation the range is applied by the
 * next paint of the window, which is why those tests render it before checking. The last test also
 * compares the preset files byte by byte, since showing a range must not change what the user
 * saved.
 */
#include "editor/EditorSizeModel.h"
#include "editor/PluginEditor.h"
#include "presets/MPresetManager.h"
#include "tests/unit/editor/graph/GraphTestSupport.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{
// The editor with its real response graph, on a processor prepared as a host prepares it.
struct EditorGraphTest : public ::testing::Test
{
    // A fixed large screen keeps the window at its design size, on which the pixel positions below
    // rely. The hook is static, so the destructor clears it for later tests.
    EditorGraphTest() { EditorSizeModel::displayAreaSource = [] { return juce::Rectangle<int> (0, 0, 3840, 2160); }; }
    ~EditorGraphTest() override { EditorSizeModel::displayAreaSource = nullptr; }

    statetest::ScopedHome home;
    // Created after the home, so it starts on the temporary folder, and destroyed before it.
    std::unique_ptr<PluginProcessor> processor = graphtest::makePreparedProcessor (48000.0, 512);
};

TEST_F (EditorGraphTest, GraphFillsTheRightSideWithTheMeasuredCurveAtTheHostRate)
{
    // Fired before the window opens, so a measurement is ready when the graph builds its first
    // curve.
    for (int i = 0; i < 5; ++i)
        processor->timerCallback (7);

    PluginEditor editor (*processor);
    ASSERT_EQ (editor.getWidth(), 1092);
    EXPECT_EQ (editor.responseGraph.getBounds(), juce::Rectangle<int> (372, 0, 720, 689));
    EXPECT_EQ (editor.responseGraph.getSampleRate(), 48000.0f);

    // The curve is the processor's measurement: flat settings give 0 dB across the plot's middle.
    const auto points = graphtest::pointsOf (editor.responseGraph.getCurve());
    ASSERT_EQ (points.size(), (size_t) IRProcessor::numMagnitudes);
    const auto plot = editor.responseGraph.getPlotArea().toFloat();
    // The range is symmetric, so 0 dB lies at the middle of the plot's height. The middle point of
    // the curve is used, away from both ends of the frequency scale.
    EXPECT_NEAR (points[(size_t) IRProcessor::numMagnitudes / 2].y, plot.getCentreY(), 0.05f * plot.getHeight());
}

TEST_F (EditorGraphTest, TimerSevenGivesTheGraphANewHostRate)
{
    PluginEditor editor (*processor);
    editor.timerCallback (PluginEditor::sampleRateTimer);
    EXPECT_EQ (editor.responseGraph.getSampleRate(), 48000.0f);

    // The new rate alone does not reach the graph; it is picked up at the next tick of the
    // window's timer.
    processor->setRateAndBufferSizeDetails (96000.0, 512);
    processor->prepareToPlay (96000.0, 512);
    editor.timerCallback (PluginEditor::sampleRateTimer);
    EXPECT_EQ (editor.responseGraph.getSampleRate(), 96000.0f);
    // The right edge of the plot is half the sample rate, 96000 / 2 = 48000 Hz, and the middle of
    // its height is 0 dB.
    EXPECT_EQ (editor.responseGraph.hoverReadout (1.0f, 0.5f), "Freq: 48000.0Hz | Amp: 0.0dB");
}

TEST_F (EditorGraphTest, HiddenGraphKeepsRunningRightOfTheWindow)
{
    processor->setExtraProperty (1, ControlOnlyIds::plotter, StateKeys::extraType);
    PluginEditor editor (*processor);
    ASSERT_EQ (editor.getWidth(), 372);
    EXPECT_TRUE (editor.responseGraph.isVisible());
    // Hidden means placed beyond the right edge. The graph stays visible to JUCE and its timer
    // goes on, so its curve is current when the window widens.
    EXPECT_GE (editor.responseGraph.getX(), editor.getWidth());
    EXPECT_TRUE (editor.responseGraph.isTimerRunning (IRGraph::repaintTimer));

    // Its curve keeps following the measurement: each repaint tick rebuilds it.
    const auto before = graphtest::pointsOf (editor.responseGraph.getCurve());
    auto* gain = processor->parameters.getParameter (ParameterIds::bandGain[2]);
    gain->setValueNotifyingHost (gain->convertTo0to1 (12.0f));

    // The new gain reaches the curve through repeated measurements, so several ticks pass before
    // the graph's own tick reads the result.
    for (int i = 0; i < 30; ++i)
        processor->timerCallback (7);

    editor.responseGraph.timerCallback (IRGraph::repaintTimer);
    const auto after = graphtest::pointsOf (editor.responseGraph.getCurve());
    const auto highest = [] (const std::vector<graphtest::PathPoint>& points)
    {
        // Screen y grows downwards, so the highest point of the curve has the smallest y.
        return std::min_element (points.begin(), points.end(), [] (auto a, auto b) { return a.y < b.y; })->y;
    };

    ASSERT_EQ (after.size(), before.size());
    EXPECT_LT (highest (after), highest (before) - 50.0f) << "the +12 dB band lifts the curve";
}
} // namespace

namespace
{
struct ResyncCase
{
    const char* live; // the range in the live state after a preset operation; nullptr: none
    float expectedRange;
};

class EditorRangeResync : public EditorGraphTest, public ::testing::WithParamInterface<ResyncCase> {};

TEST_P (EditorRangeResync, PaintAfterAPresetOperationAppliesTheStatesRange)
{
    const auto c = GetParam();
    PluginEditor editor (*processor);
    // A starting range that none of the cases expects, so a paint that applied nothing would fail
    // each of them.
    editor.responseGraph.setRange (-14.0f, 14.0f);

    if (c.live != nullptr)
        processor->setExtraProperty (juce::String (c.live), StateKeys::responseRange, StateKeys::extraType);

    ASSERT_NE (editor.controlPanel.presetBrowser, nullptr);
    // Sets by hand the flag a preset operation leaves behind; the paint that follows acts on it.
    editor.controlPanel.presetBrowser->resyncRequested = 1;
    graphtest::render (editor);

    EXPECT_EQ (editor.responseGraph.getRangeTop(), c.expectedRange);
    EXPECT_EQ (editor.responseGraph.getRangeBottom(), -c.expectedRange);
    // The range in use is also written back, so an unusable entry such as "27" or "nan" is
    // replaced by 26 in the live state.
    EXPECT_EQ (processor->getExtraProperty (StateKeys::responseRange, StateKeys::extraType).toString().getDoubleValue(),
               (double) c.expectedRange);
}

INSTANTIATE_TEST_SUITE_P (Cases, EditorRangeResync,
                          ::testing::Values (ResyncCase { "10", 10.0f }, ResyncCase { "1", 26.0f }, ResyncCase { "nan", 26.0f },
                                             ResyncCase { "27", 26.0f }));
} // namespace

namespace
{
/** The bytes of every preset file under the root, by path. */
std::map<juce::String, juce::MemoryBlock> presetFileBytes (PluginProcessor& p)
{
    std::map<juce::String, juce::MemoryBlock> bytes;

    for (const auto& file : p.presetFolderStore.listPresetFiles())
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        // Keyed by full path, so an added, removed or altered file makes two of these maps differ.
        bytes[file.getFullPathName()] = block;
    }

    return bytes;
}

TEST_F (EditorGraphTest, LoadingAPresetWithoutARangeShowsTheWidestAndWritesNoFile)
{
    PluginEditor editor (*processor);
    ASSERT_NE (editor.controlPanel.presetBrowser, nullptr);

    // The user's zoom, stored in every preset that holds entries, the "Default" one among them.
    processor->setGlobalPreferenceValue (14.0, StateKeys::responseRange, StateKeys::extraType);
    const auto root = processor->presetFolderStore.presetsRoot;

    // Uses the same binary form as a host's saved state. A failed check inside returns from the
    // lambda and not from the test.
    const auto writeState = [] (juce::ValueTree state, const juce::File& file)
    {
        juce::MemoryBlock blob;
        juce::AudioProcessor::copyXmlToBinary (*state.createXml(), blob);
        ASSERT_TRUE (file.replaceWithData (blob.getData(), blob.getSize()));
    };

    writeState (processor->parameters.copyState(), root.getChildFile ("Kept.R958Preset"));

    // An imported preset: it has entries, but none for the range.
    auto imported = processor->parameters.copyState();

    // Counts down because removing a child moves the later ones forward; going up would skip the
    // child after each removal.
    for (int i = imported.getNumChildren(); --i >= 0;)
        if (imported.getChild (i).getProperty ("id").toString() == StateKeys::responseRange)
            imported.removeChild (i, nullptr);

    const auto importedFile = root.getChildFile ("Imported.R958Preset");
    writeState (imported, importedFile);

    const auto before = presetFileBytes (*processor);
    // The three are "Default", "Kept" and "Imported"; with fewer, the comparison below would prove
    // less.
    ASSERT_EQ (before.size(), 3u);

    editor.controlPanel.presetBrowser->loadPresetFile (importedFile);
    graphtest::render (editor);
    // The first paint applies the missing range; the second shows that further painting doesn't
    // write it to a file either.
    graphtest::render (editor);

    EXPECT_EQ (editor.responseGraph.getRangeTop(), 26.0f) << "shown at the widest range";
    EXPECT_EQ (presetFileBytes (*processor), before) << "no preset file was written";
    EXPECT_EQ (processor->getGlobalPreference (StateKeys::responseRange, StateKeys::extraType).toString().getDoubleValue(), 14.0)
        << "the user's zoom stays";

    // The zoom buttons still step from the user's zoom and store it in every preset.
    graphtest::click (editor.responseGraph.getZoomMinusButton());
    // One step down from the stored 14 gives 12, although the graph was showing 26 at the time of
    // the click.
    EXPECT_EQ (editor.responseGraph.getRangeTop(), 12.0f);

    // Reads the files from disk, not through the processor. The imported preset is among them, so
    // the click has to add a range entry where there was none.
    for (const auto& file : processor->presetFolderStore.listPresetFiles())
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        const auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
        ASSERT_NE (xml, nullptr);
        const auto state = juce::ValueTree::fromXml (*xml);
        EXPECT_EQ ((double) state.getChildWithProperty ("id", StateKeys::responseRange).getProperty ("value"), 12.0)
            << file.getFileName();
    }
}
} // namespace
