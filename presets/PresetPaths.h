#pragma once

#include <juce_core/juce_core.h>

/** Where the browser's files live and which paths it may touch. */
namespace PresetPaths
{
    /** Documents folder + "Kestrine Tavrel/R958 Zerafine/Presets"; empty when unknown. */
    juce::File getPresetsRoot();

    /** The presets root + "FAV": names the Favorites node, never created; empty when unknown. */
    juce::File getFavouritesFolder();

    /** The path with every symbolic link and "." or ".." resolved (the part that exists). */
    juce::File resolveLinks (const juce::File& file);

    /** True when file is folder or inside it once links are resolved on both, so a link
        cannot lead out of the folder or back into itself. */
    bool isSameOrInside (const juce::File& file, const juce::File& folder);
}
