/*
 * Keeps a list of paths consistent through storage as text, moved folders and edits made by
 * several processes.
 */
#include "presets/Favourites.h"

#include "presets/PresetMoves.h"
#include "presets/PresetNames.h"

bool Favourites::canHold (const juce::String& path)
{
    return ! PresetNames::hasLineBreak (path);
}

bool Favourites::add (const juce::String& path)
{
    if (! canHold (path) || paths.contains (path))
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

    // Only the blank test trims; the line itself is stored untouched, since spaces can belong to a
    // path.
    for (auto& line : lines)
        if (line.trim().isNotEmpty() && ! result.paths.contains (line, true))
            result.paths.add (line);

    return result;
}

bool Favourites::followMove (const juce::File& from, const juce::File& to)
{
    juce::StringArray moved;
    auto changed = false;

    for (auto& path : paths)
    {
        const auto now = PresetMoves::pathAfterMove (path, from, to);
        changed = changed || now != path;

        if (canHold (now) && ! moved.contains (now, true))
            moved.add (now);
    }

    // Without a changed path the list stays as it was, even if it holds entries that differ only
    // in letter case.
    if (changed)
        paths = moved;

    return changed;
}

Favourites Favourites::merge (const Favourites& base, const Favourites& ours, const Favourites& stored)
{
    Favourites result;

    // Base {A, B}, ours {A, C} and stored {B, D} give {D, C}: B was removed here, and A, already
    // gone from stored, is not brought back.
    for (auto& path : stored.paths)
        if (! (base.paths.contains (path) && ! ours.paths.contains (path)) && ! result.paths.contains (path, true))
            result.paths.add (path);

    for (auto& path : ours.paths)
        if (! base.paths.contains (path) && ! result.paths.contains (path, true))
            result.paths.add (path);

    return result;
}
