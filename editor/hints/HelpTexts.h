#pragma once

#include "engine/PluginProcessor.h"

/** What the hint line says about one control: an optional title and up to two sentences,
    chosen from the current values in a help snapshot. */
struct HelpTexts
{
    juce::String title, line1, line2;

    /** The hint as shown: "title: line1 line2", leaving out the parts that are empty. */
    juce::String join() const;
};

/** The hint topic (0..33) of a control's component name, or -1 when it has none.
    The comparison is exact; stepped-frequency knobs have no topic of their own. */
int helpTopicForParameter (const juce::String& componentName);

/** The texts of a topic at the values of the snapshot. Values are looked up by name: a name
    that is missing reads as 0, as on for the band and step switches and the HPF position,
    and as the Bell shape for the band shapes. A topic outside 0..33 gives empty texts. */
HelpTexts buildHelpTexts (const PluginProcessor::HelpSnapshot& snapshot, int topic);
