#pragma once

#include <juce_core/juce_core.h>

/** Replaces a file's content without ever leaving it half written.

    The bytes go into a hidden file beside the target ("." + eight random hex digits + the
    target's extension, short so that every name that fits on disk can be written); every write, the flush and the final size are checked, and only then does the
    hidden file take the target's place (a rename, so readers see the old or the new file).
    On any failure the hidden file is removed, the target stays as it was and false is returned.
    Missing folders are not created. Empty content is refused: no preset is empty. */
bool replaceFileSafely (const juce::File& target, const void* data, size_t numBytes);
bool replaceFileSafely (const juce::File& target, const juce::MemoryBlock& data);

/** The hidden name the writer uses for a target, with the given random part. */
juce::File getHiddenTemporaryFile (const juce::File& target, juce::uint32 randomPart);
