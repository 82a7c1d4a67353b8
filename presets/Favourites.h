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
    /** Appends the path when it is not already there (exact comparison); true when added. */
    bool add (const juce::String& path);
    /** Removes every entry equal to the path ignoring letter case. */
    void remove (const juce::String& path);
    void clear()                                           { paths.clear(); }

    const juce::StringArray& getPaths() const noexcept     { return paths; }

    juce::String toStoredText() const                      { return paths.joinIntoString ("\n"); }
    static Favourites fromStoredText (const juce::String& text);

private:
    juce::StringArray paths;
};
