#pragma once

#include <juce_core/juce_core.h>

/** Copies a folder tree without following symbolic links.

    Linked folders are left out (they may lead out of the presets or back into the copy);
    a linked file is copied as a file only when it resolves to a file inside allowedRoot.
    The target must not exist. When any step fails, everything this copy created is removed
    again, so no half folder is left behind. */
bool copyFolderWithoutLinks (const juce::File& source, const juce::File& target, const juce::File& allowedRoot);

/** Copies one file and checks that the whole of it arrived: JUCE's copy reports a short
    write on a full disk as success. On failure the partial target is removed. */
bool copyFileChecked (const juce::File& source, const juce::File& target);
