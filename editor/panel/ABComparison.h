#pragma once

#include <juce_core/juce_core.h>

class PluginProcessor;

/** The two settings of the A/B comparison, kept in the processor as whole state blobs so that
    they outlive the editor: A is live while the switch is off, B while it is on, and the slot of
    the side not shown holds the other setting.
*/
class ABComparison
{
public:
    explicit ABComparison (PluginProcessor&);

    /** Stores the live setting in the slot of the side being left and loads the side being
        entered. An empty slot loads nothing, so the first change to B keeps the live setting.
        Returns false, changing nothing, when the live setting could not be captured. */
    bool switchTo (bool showB);

    /** Makes the live setting the other side's too. Returns false when it could not be captured. */
    bool copyToOther();

    bool isShowingB() const;

private:
    bool captureLiveState (juce::MemoryBlock& slot);

    PluginProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE (ABComparison)
};
