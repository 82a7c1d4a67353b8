#pragma once

#include <juce_core/juce_core.h>

/** How the browser tells names apart.

    Two names are the same name when they agree after canonical decomposition, letter case
    ignored: "Café" typed with a combining accent is "Café" with a precomposed one, and "bass"
    is "Bass". The tables cover the whole of Unicode 14 (decompositions, combining order and
    simple one-to-one lower-case mappings, locale independent); what they leave out are the
    case foldings that change a name's length (German sharp s against "ss", for instance) and
    compatibility forms (a ligature "ﬁ" stays apart from "fi"). */
namespace PresetNames
{
    /** The form two names are compared in: canonically decomposed, in canonical order, lower case. */
    juce::String comparisonKey (const juce::String& name);

    /** True when the two names are one name for the browser. */
    bool areSame (const juce::String& a, const juce::String& b);

    /** The text without control characters (C0, DEL, C1) and without the Unicode line and
        paragraph separators, so that a name never breaks a line of the settings file. */
    juce::String withoutControlCharacters (const juce::String& text);

    /** True when the text holds a line feed or carriage return. */
    bool hasLineBreak (const juce::String& text);

    /** The name that the Favorites node takes in the presets root; no folder there may have it. */
    bool isFavouritesName (const juce::String& name);
}
