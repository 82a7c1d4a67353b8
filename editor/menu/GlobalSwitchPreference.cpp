/*
 * Looks a key up in the shared preference first, then in the live state, and turns the stored text
 * into a switch state.
 */
#include "GlobalSwitchPreference.h"

namespace GlobalSwitchPreference
{
int read (const PluginProcessor& processor, const juce::String& key)
{
    static const juce::String unanswered { "InvalidTree" };
    static const juce::String missingInState { "-1" };

    auto text = processor.getGlobalPreference (key, StateKeys::extraType).toString();

    if (text == unanswered)
    {
        const auto live = processor.getExtraProperty (key, StateKeys::extraType).toString();

        // Taking "-1" over would give -2 below; the kept "InvalidTree" parses as 0 and gives -1.
        if (live != missingInState)
            text = live;
    }

    return (int) ((float) text.getIntValue() - 1.0f);
}
}
