#pragma once

#include "engine/PluginProcessor.h"

/** On/off preferences that every instance shares, kept as switch state + 1 (1 off, 2 on) in the
    "Default" preset and mirrored in the live state. */
namespace GlobalSwitchPreference
{
    /** The stored value minus 1, truncated: 1 on, 0 off, -1 missing, other values as stored.

        Read from the "Default" preset. When the preset cannot answer (missing, unreadable or
        without the entry, so a write may have changed no file) the live state's entry is used
        instead, so that switching a preference always takes effect in this instance. */
    int read (const PluginProcessor& processor, const juce::String& key);
}
