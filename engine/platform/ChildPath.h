#pragma once

#include <juce_core/juce_core.h>

/** folder's path + "/" + name. Unlike juce::File::getChildFile (and getSiblingFile and
    withFileExtension, which use it), a name that begins with "~" stays a name here instead of
    becoming a home folder. name is one path component; empty when folder or name is. */
juce::File childPath (const juce::File& folder, const juce::String& name);

/** The file with what follows the last dot of its name replaced by extension (which starts
    with "."), or extension appended when the name has no dot; built with childPath. */
juce::File withExtension (const juce::File& file, const juce::String& extension);
