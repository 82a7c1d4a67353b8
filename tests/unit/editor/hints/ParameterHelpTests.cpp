/*
 * Runs the hint code against a live processor, following values from where they are kept, as
 * parameters or stored entries, through the snapshot to the finished sentence. It also follows the
 * hint preference, which lives in a flag shared by all instances and in stored state as 1 for off
 * and 2 for on. Each test gets its own fixture, with the Default preset under the fixture's home
 * folder.
 */
#include "editor/hints/HintPreference.h"
#include "editor/hints/ParameterHelp.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

// The hint line against a real processor: the snapshot of its values, the composed hint and the
// shared on/off preference.
namespace
{
class ParameterHelpTest : public ::testing::Test
{
protected:
    // Must stay above processor: members are built top to bottom and destroyed bottom to top, so
    // the preset root it supplies is there for the processor's whole life.
    statetest::ScopedHome home;
    PluginProcessor processor;

    // Takes the value in the parameter's own units and converts it, since setValueNotifyingHost
    // expects 0 to 1. If the id is unknown, the ASSERT leaves only this helper and the test goes
    // on.
    void setRaw (const juce::String& id, float value)
    {
        auto* parameter = processor.parameters.getParameter (id);
        ASSERT_NE (parameter, nullptr) << id;
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    juce::File defaultPreset() const { return home.presetsRoot().getChildFile ("Default.R958Preset"); }

    // Reads the preset file itself, not the processor's memory, and returns a marker text so a
    // missing file cannot be mistaken for an absent entry.
    juce::String storedTooltip() const
    {
        const auto xml = statetest::readStateFile (defaultPreset());
        return xml == nullptr ? juce::String ("<no file>") : statetest::entryValue (*xml, "EXTRA", "zk_r958_tooltip_b");
    }
};
} // namespace

TEST_F (ParameterHelpTest, SnapshotHoldsTheFortyHintIdsInItsOwnOrder)
{
    const auto& ids = ParameterHelp::snapshotIds();
    ASSERT_EQ (ids.size(), 40);
    EXPECT_EQ (ids[0], "zk_r958_lsfgain_sldr");
    EXPECT_EQ (ids[24], "zk_r958_hpfpos_btn");
    EXPECT_EQ (ids[34], "zk_r958_iometermode_btn");
    EXPECT_EQ (ids[39], "zk_r612_plotter_btn");

    // Sorting copies compares the two id lists regardless of order, so HintIds may be arranged
    // differently while the index checks above pin the snapshot's own order.
    auto sortedIds = ids;
    auto sortedHintIds = HintIds;
    sortedIds.sort (false);
    sortedHintIds.sort (false);
    EXPECT_EQ (sortedIds, sortedHintIds);

    // Starts with a leftover entry: a refresh that appended would end with 41 names instead of 40.
    PluginProcessor::HelpSnapshot snapshot;
    snapshot.names.add ("stale");
    snapshot.values.add (9.0f);

    setRaw (ParameterIds::mix, 37.0f);
    setRaw (ParameterIds::bandOn[2], 0.0f);
    setRaw (ParameterIds::bandOn[3], 1.0f);
    ParameterHelp::refreshHelpSnapshot (processor, snapshot);

    ASSERT_EQ (snapshot.names, ids);
    ASSERT_EQ (snapshot.values.size(), 40);
    EXPECT_FLOAT_EQ (snapshot.values[ids.indexOf ("zk_r958_mix_sldr")], 37.0f);
    EXPECT_EQ (snapshot.values[ids.indexOf ("zk_r958_eq3act_btn")], 0.0f);
    EXPECT_EQ (snapshot.values[ids.indexOf ("zk_r958_eq4act_btn")], 1.0f);
}

TEST_F (ParameterHelpTest, SwitchStatesComeFromParametersOrStoredEntries)
{
    setRaw (ParameterIds::polarity, 1.0f);
    EXPECT_TRUE (ParameterHelp::helpSwitchState (processor, ParameterIds::polarity));
    setRaw (ParameterIds::polarity, 0.0f);
    EXPECT_FALSE (ParameterHelp::helpSwitchState (processor, ParameterIds::polarity));

    // Entries outside the parameters hold state + 1 and are read by the rule of the control that
    // shows them: only a stored 1 gives the RMS display, and a missing graph entry shows the graph.
    struct Case { const char* stored; bool meterPeak, graphShown; };

    // A stored 1 means state 0 and a stored 2 means state 1. The 0 row separates the two rules,
    // giving peak but a hidden graph, and 2.0 must read like 2.
    for (const auto& c : { Case { "-1", true, true }, Case { "0", true, false }, Case { "1", false, false },
                           Case { "2", true, true }, Case { "2.0", true, true } })
    {
        processor.setExtraProperty (c.stored, ControlOnlyIds::ioMeterMode, "EXTRA");
        processor.setExtraProperty (c.stored, ControlOnlyIds::plotter, "EXTRA");
        EXPECT_EQ (ParameterHelp::helpSwitchState (processor, ControlOnlyIds::ioMeterMode), c.meterPeak) << c.stored;
        EXPECT_EQ (ParameterHelp::helpSwitchState (processor, ControlOnlyIds::plotter), c.graphShown) << c.stored;
    }

    EXPECT_FALSE (ParameterHelp::helpSwitchState (processor, "zk_r958_no_such_entry"));
    EXPECT_EQ (ParameterHelp::helpParameterValue (processor, "zk_r958_no_such_entry"), 0.0f);
}

TEST_F (ParameterHelpTest, ComposesTheHintOfAControlFromCurrentValues)
{
    // The band has to be on, or the second sentence would be the one about the band being off.
    setRaw (ParameterIds::bandOn[3], 1.0f);
    setRaw (ParameterIds::bandFrequency[3], 7000.0f);
    EXPECT_EQ (ParameterHelp::composeParameterHelp (processor, "zk_r958_eq4freq_sldr"),
               "Sibilance zone. Use with care on vocals & hats 7kHz only when the source tolerates it. 9kHz is cleaner");

    setRaw (ParameterIds::lowShelfGain, 0.3f);
    setRaw (ParameterIds::highPassStep, 2.0f);
    EXPECT_EQ (ParameterHelp::composeParameterHelp (processor, "zk_r958_lsfgain_sldr"),
               "Pushes the tone toward a heavier, broader footing HPF is trimming the sub floor");
    // The processor keeps the snapshot between hints; still 40 names after two hints shows that it
    // is refilled, not extended.
    EXPECT_EQ (processor.helpSnapshot.names.size(), 40);

    processor.setExtraProperty (2, ControlOnlyIds::plotter, "EXTRA");
    EXPECT_EQ (ParameterHelp::composeParameterHelp (processor, "zk_r612_plotter_btn"),
               "Closes the spectrum visualizer Zoom level is a global preference, not saved per preset");

    EXPECT_EQ (ParameterHelp::composeParameterHelp (processor, "zk_r958_bypass_btn"), "");
    EXPECT_EQ (ParameterHelp::composeParameterHelp (processor, "zk_r958_eq2stpfreq_sldr"), "");
}

TEST_F (ParameterHelpTest, AFirstOpenExplainsTheModesOnScreen)
{
    // A fresh state holds neither entry: the switches show peak and the graph is shown.
    ASSERT_EQ (processor.getExtraProperty (ControlOnlyIds::ioMeterMode, "EXTRA").toString(), "-1");
    ASSERT_EQ (processor.getExtraProperty (ControlOnlyIds::plotter, "EXTRA").toString(), "-1");

    EXPECT_EQ (ParameterHelp::composeParameterHelp (processor, ControlOnlyIds::ioMeterMode),
               "Instantaneous level detection Click to switch to RMS metering");
    EXPECT_EQ (ParameterHelp::composeParameterHelp (processor, ControlOnlyIds::plotter),
               "Closes the spectrum visualizer Zoom level is a global preference, not saved per preset");
}

TEST_F (ParameterHelpTest, HintPreferenceStartsOnTogglesAndIsReadByTheNextInstance)
{
    ASSERT_TRUE (defaultPreset().existsAsFile());
    EXPECT_EQ (HintPreference::readStored (processor), 1);

    HintPreference::applyStored (processor);
    EXPECT_TRUE (HintPreference::isEnabled());

    EXPECT_EQ (HintPreference::toggle (processor), 0);
    EXPECT_FALSE (HintPreference::isEnabled());
    EXPECT_EQ (storedTooltip(), "1");
    EXPECT_EQ (processor.getExtraProperty ("zk_r958_tooltip_b", "EXTRA").toString(), "1");

    {
        PluginProcessor second;
        // Forces the flag on first, so that the false below can only come from the stored value
        // the second instance reads.
        HintPreference::exchangeEnabledFlag (1.0f);
        HintPreference::applyStored (second);
        EXPECT_FALSE (HintPreference::isEnabled());

        // Switching in one instance switches the flag every instance reads.
        EXPECT_EQ (HintPreference::toggle (second), 1);
        EXPECT_TRUE (HintPreference::isEnabled());
    }

    EXPECT_EQ (storedTooltip(), "2");
    // This processor last wrote off itself, so reading 1 shows that it picks up the other
    // instance's change.
    EXPECT_EQ (HintPreference::readStored (processor), 1);
}

TEST_F (ParameterHelpTest, HintPreferenceOutOfRangeReadsAsOn)
{
    // As state plus one, 0, 3 and 7 would be states -1, 2 and 6, and abc is no number; each falls
    // back to on.
    for (const auto* stored : { "0", "3", "7", "abc" })
    {
        processor.setGlobalPreference (stored, "zk_r958_tooltip_b", "EXTRA");
        EXPECT_EQ (HintPreference::readStored (processor), 1) << stored;
    }
}

TEST_F (ParameterHelpTest, HintPreferenceStillTogglesWithoutADefaultPreset)
{
    ASSERT_TRUE (defaultPreset().deleteFile());

    // With the file gone the state has to be kept elsewhere, and the run 0, 1, 0 shows that each
    // toggle starts from the last result.
    EXPECT_EQ (HintPreference::toggle (processor), 0);
    EXPECT_EQ (HintPreference::readStored (processor), 0);
    EXPECT_EQ (HintPreference::toggle (processor), 1);
    EXPECT_EQ (HintPreference::toggle (processor), 0);
    // Toggling must not bring the deleted preset back as a side effect.
    EXPECT_FALSE (defaultPreset().exists());
}
