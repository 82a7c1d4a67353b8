/*
 * Picks the settings folder from two environment variables, tried in order, without checking that
 * it exists.
 */
#include "SettingsFolder.h"

#include <cstdlib>

juce::File getUserSettingsFolder()
{
    // The XDG rules ignore a relative value.
    if (const char* config = std::getenv ("XDG_CONFIG_HOME"); config != nullptr)
    {
        const auto path = juce::String::fromUTF8 (config);

        if (juce::File::isAbsolutePath (path))
            return juce::File (path);
    }

    if (const char* home = std::getenv ("HOME"); home != nullptr)
    {
        const auto path = juce::String::fromUTF8 (home);

        // A home of "/" is refused as well; it would otherwise give "/.config".
        if (juce::File::isAbsolutePath (path) && path != "/")
            return juce::File (path).getChildFile (".config");
    }

    return {};
}
