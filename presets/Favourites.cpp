#include "presets/Favourites.h"

bool Favourites::add (const juce::String& path)
{
    if (paths.contains (path))
        return false;

    paths.add (path);
    return true;
}

void Favourites::remove (const juce::String& path)
{
    paths.removeString (path, true);
}

Favourites Favourites::fromStoredText (const juce::String& text)
{
    Favourites result;
    auto lines = juce::StringArray::fromLines (text);

    for (auto& line : lines)
        if (line.trim().isNotEmpty() && ! result.paths.contains (line, true))
            result.paths.add (line);

    return result;
}
