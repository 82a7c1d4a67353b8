/*
 * Checks how preset names are compared and cleaned, with no disk access. The comparison table
 * pairs two spellings with the expected verdict, and the cleaning table pairs typed text with what
 * sanitisePresetName leaves of it. Accented names are written as escaped UTF-8 bytes, so the exact
 * code points stay fixed even if an editor normalises the source.
 */
#include "presets/PresetNames.h"
#include "presets/PresetOperations.h"

#include <gtest/gtest.h>

namespace
{
// A juce::String made straight from a char pointer expects ASCII, so bytes above 127 need this
// wrapper: c3 a9 must become one character, not two.
juce::String utf8 (const char* text) { return juce::String (juce::CharPointer_UTF8 (text)); }
}

TEST (PresetNames, LookAlikeNamesAreOneNameAndOthersStayApart)
{
    const struct { const char* a; const char* b; bool same; } cases[] = {
        { "Caf\xc3\xa9", "Cafe\xcc\x81", true },                       // precomposed and combining accent
        { "CAF\xc3\x89", "cafe\xcc\x81", true },                       // and letter case on top
        { "Bass", "bASS", true },
        { "\xc3\x84rger", "a\xcc\x88rger", true },                     // upper precomposed, lower combining
        { "\xce\x86\xce\xbb\xcf\x86\xce\xb1", "\xce\xac\xce\x9b\xce\xa6\xce\x91", true }, // Greek with tonos
        { "\xd0\x91\xd0\xb0\xd1\x81", "\xd0\xb1\xd0\x90\xd0\xa1", true }, // Cyrillic
        { "\xed\x95\x9c", "\xe1\x84\x92\xe1\x85\xa1\xe1\x86\xab", true }, // Hangul syllable and its letters
        { "a\xcc\xa3\xcc\x81", "a\xcc\x81\xcc\xa3", true },             // marks in either order
        { "\xe2\x84\xa6", "\xce\xa9", true },                          // ohm sign is omega
        { "\xe1\xba\xa4", "A\xcc\x82\xcc\x81", true },                 // two levels of decomposition
        { "Bass", "Bas", false },
        { "Caf\xc3\xa9", "Cafe", false },
        { "a\xcc\x81\xcc\x88", "a\xcc\x88\xcc\x81", false },            // same class: order matters
        { "\xef\xac\x81", "fi", false },                               // compatibility forms stay apart
        { "Stra\xc3\x9f" "e", "Strasse", false },                      // no folding that changes length
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (PresetNames::areSame (utf8 (c.a), utf8 (c.b)), c.same) << c.a << " / " << c.b;
        // Asked again with the sides swapped, since a comparison that normalised only one argument
        // could pass one way round.
        EXPECT_EQ (PresetNames::areSame (utf8 (c.b), utf8 (c.a)), c.same) << c.b << " / " << c.a;
    }

    for (auto* name : { "FAV", "fav", "Fav" })
        EXPECT_TRUE (PresetNames::isFavouritesName (name)) << name;

    for (auto* name : { "FAV ", "FAVS", "Favorites" })
        EXPECT_FALSE (PresetNames::isFavouritesName (name)) << name;
}

TEST (PresetNames, TypedNamesLoseControlCharactersAndLineBreaks)
{
    // Line breaks are dropped without leaving a space. " \n .Hidden" ends up empty because its
    // first character after the blanks is a dot.
    const struct { juce::String typed; juce::String clean; } cases[] = {
        { "Lead\nSynth", "LeadSynth" },
        { "\r\nPad\r", "Pad" },
        { "Tab\tbed", "Tabbed" },
        { juce::String ("Bell") + juce::String::charToString (0x7f) + juce::String::charToString (0x85), "Bell" },
        { juce::String ("Line") + juce::String::charToString (0x2028) + "Two", "LineTwo" },
        { " \n .Hidden", "" },
        { utf8 ("Caf\xc3\xa9 \xe2\x98\x85"), utf8 ("Caf\xc3\xa9 \xe2\x98\x85") },
    };

    for (const auto& c : cases)
        EXPECT_EQ (sanitisePresetName (c.typed), c.clean) << c.typed.quoted().toStdString();

    // A lone carriage return counts as a line break, even with no line feed after it.
    EXPECT_TRUE (PresetNames::hasLineBreak ("a\rb"));
    EXPECT_FALSE (PresetNames::hasLineBreak ("a b"));
}
