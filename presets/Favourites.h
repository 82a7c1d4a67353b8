#pragma once

#include <juce_core/juce_core.h>

/** The favourite presets: full paths in the order they were added.

    Adding compares the letter case exactly, removing ignores it. The stored form is the
    paths joined by "\n"; reading it splits on CR and LF, drops blank lines and keeps the
    first of entries that differ only in letter case. */
class Favourites
{
public:
    static constexpr const char* settingsKey = "favoritePresets";

    bool contains (const juce::String& path) const        { return paths.contains (path); }
    /** Appends the path when it is not already there (exact comparison); true when added.
        A path holding a line break cannot be stored one a line and is never added. */
    bool add (const juce::String& path);
    /** True when the path can be a favourite at all (it holds no line break). */
    static bool canHold (const juce::String& path);
    /** Rewrites every entry that is from or lies inside it to the same place under to; true
        when anything changed. An entry that would then hold a line break is dropped. */
    bool followMove (const juce::File& from, const juce::File& to);
    /** Removes every entry equal to the path ignoring letter case. */
    void remove (const juce::String& path);
    void clear()                                           { paths.clear(); }

    const juce::StringArray& getPaths() const noexcept     { return paths; }

    juce::String toStoredText() const                      { return paths.joinIntoString ("\n"); }
    static Favourites fromStoredText (const juce::String& text);

    /** The stored list with this process's changes on top: `base` is what the changes started
        from, `ours` the list with them, `stored` what the file holds now (another host may
        have written it meanwhile). Entries removed since base are removed from stored, entries
        added since base are appended; whatever else another host did is kept. */
    static Favourites merge (const Favourites& base, const Favourites& ours, const Favourites& stored);

private:
    juce::StringArray paths;
};
