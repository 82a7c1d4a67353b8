#include "ABComparison.h"

#include "engine/PluginProcessor.h"

ABComparison::ABComparison (PluginProcessor& p)
    : processor (p)
{
}

bool ABComparison::isShowingB() const
{
    return processor.abSwitchOn != 0;
}

bool ABComparison::captureLiveState (juce::MemoryBlock& slot)
{
    // Capture into a fresh block first: a failed capture must not wipe what the slot held.
    juce::MemoryBlock live;
    processor.getStateInformation (live);

    if (live.isEmpty())
        return false;

    slot = std::move (live);
    return true;
}

bool ABComparison::switchTo (bool showB)
{
    if (showB == isShowingB())
        return true;

    auto& leaving = showB ? processor.abStateOff : processor.abStateOn;
    const auto& entering = showB ? processor.abStateOn : processor.abStateOff;

    if (! captureLiveState (leaving))
        return false;

    processor.abSwitchOn = showB ? 1 : 0;

    // An empty slot is ignored by the processor: the live setting stays.
    if (! entering.isEmpty())
        processor.setStateInformation (entering.getData(), (int) entering.getSize());

    return true;
}

bool ABComparison::copyToOther()
{
    return captureLiveState (isShowingB() ? processor.abStateOff : processor.abStateOn);
}
