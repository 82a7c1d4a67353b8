#pragma once

#include "engine/PluginProcessor.h"

/** The bridge between the processor and the hint texts: the snapshot of current values and
    the hint of one control id. Message thread; the values are read from the parameters'
    atomics without a lock, so a value changing meanwhile shows at the next refresh. */
namespace ParameterHelp
{
    /** The 40 names of the help snapshot, in its order. */
    const juce::StringArray& snapshotIds();

    /** The parameter's current value in its own units, 0 when no parameter has that id. */
    float helpParameterValue (const PluginProcessor& processor, const juce::String& id);

    /** A switch parameter's state (value >= 0.5), else the on/off "EXTRA" entry stored as
        state + 1 (2 on, 1 off), read by the rule of the control that shows it: the meter mode
        is peak unless 1 is stored, the graph is shown when its entry is missing; any other
        missing entry reads as off. */
    bool helpSwitchState (const PluginProcessor& processor, const juce::String& id);

    /** Clears the snapshot and fills it with the 40 entries (switches as 1 or 0). */
    void refreshHelpSnapshot (const PluginProcessor& processor, PluginProcessor::HelpSnapshot& snapshot);

    /** The hint line's text for a control id, built from a fresh snapshot kept in the
        processor's helpSnapshot; empty when the id has no topic. */
    juce::String composeParameterHelp (PluginProcessor& processor, const juce::String& id);
}
