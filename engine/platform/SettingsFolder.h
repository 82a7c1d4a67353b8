#pragma once

#include <juce_core/juce_core.h>

/** Where per-user settings files go on Linux: $XDG_CONFIG_HOME when it names an absolute
    folder, else ~/.config. An empty juce::File when neither can be named (no usable home),
    so callers write nothing rather than resolve against the working folder. */
juce::File getUserSettingsFolder();
