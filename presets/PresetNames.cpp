/*
 * Turns names into a form in which accents typed in different ways and letter case no longer
 * matter, and filters characters that would break a line. comparisonKey() splits each character
 * through appendDecomposed(), which also lower-cases the pieces, then puts combining marks in a
 * fixed order. areSame() and isFavouritesName() rest on that key. The lookups are binary searches,
 * so the included tables must stay sorted by code point.
 */
#include "presets/PresetNames.h"

#include <algorithm>
#include <vector>

namespace
{
// A second of 0 means that the code point decomposes into a single other one.
struct DecompositionEntry { juce::uint32 codePoint, first, second; };
// Both ends belong to the range; a code point outside the ranges has class 0 and is never
// reordered.
struct CombiningRange { juce::uint32 first, last; int combiningClass; };
struct LowerCaseEntry { juce::uint32 codePoint, lower; };

#include "presets/NameTables.inc"

// Hangul syllables decompose by arithmetic, not by table.
constexpr juce::uint32 hangulBase = 0xAC00, leadBase = 0x1100, vowelBase = 0x1161, trailBase = 0x11A7;
constexpr juce::uint32 vowelCount = 21, trailCount = 28, syllableCount = 11172;

template <typename Table, typename Key>
const auto* findEntry (const Table& table, Key codePoint)
{
    const auto* end = std::end (table);
    const auto* found = std::lower_bound (std::begin (table), end, codePoint,
                                          [] (const auto& entry, Key cp) { return entry.codePoint < cp; });
    return found != end && found->codePoint == codePoint ? found : nullptr;
}

int combiningClassOf (juce::uint32 codePoint)
{
    const auto* end = std::end (combiningTable);
    // Finds the first range that starts after the code point, so the range just before it is the
    // only one that can hold it.
    const auto* found = std::upper_bound (std::begin (combiningTable), end, codePoint,
                                          [] (juce::uint32 cp, const CombiningRange& r) { return cp < r.first; });

    if (found == std::begin (combiningTable))
        return 0;

    --found;
    return codePoint <= found->last ? found->combiningClass : 0;
}

juce::uint32 lowerCaseOf (juce::uint32 codePoint)
{
    if (codePoint < 0x80)
        return codePoint >= 'A' && codePoint <= 'Z' ? codePoint + 32 : codePoint;

    const auto* entry = findEntry (lowerCaseTable, codePoint);
    return entry != nullptr ? entry->lower : codePoint;
}

/** Appends the full canonical decomposition of one code point, each piece lower-cased. */
void appendDecomposed (juce::uint32 codePoint, std::vector<juce::uint32>& out, int depth = 0)
{
    if (codePoint >= hangulBase && codePoint < hangulBase + syllableCount)
    {
        // For U+D55C the index is 10588: 10588 / 588 = 18 gives U+1112, the remainder 4 / 28 = 0
        // gives U+1161, and 10588 % 28 = 4 gives U+11AB.
        const auto index = codePoint - hangulBase;
        out.push_back (leadBase + index / (vowelCount * trailCount));
        out.push_back (vowelBase + (index % (vowelCount * trailCount)) / trailCount);

        // A remainder of 0 is a syllable without a final consonant, so only two pieces are
        // appended.
        if (const auto trail = index % trailCount; trail != 0)
            out.push_back (trailBase + trail);

        return;
    }

    // Decompositions nest a few levels at most; the bound only guards against a broken table.
    if (depth < 8 && codePoint >= 0xC0)
    {
        if (const auto* entry = findEntry (decompositionTable, codePoint))
        {
            // Each piece is split again and lower-cased on its own: U+00C9 becomes E and U+0301,
            // and the E comes out as e.
            appendDecomposed (entry->first, out, depth + 1);

            if (entry->second != 0)
                appendDecomposed (entry->second, out, depth + 1);

            return;
        }
    }

    const auto lower = lowerCaseOf (codePoint);

    // The lower-case form goes through again because it may have a decomposition of its own.
    if (lower != codePoint)
        appendDecomposed (lower, out, depth + 1);
    else
        out.push_back (codePoint);
}

bool isControlCharacter (juce::juce_wchar c)
{
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029;
}
} // namespace

namespace PresetNames
{
juce::String comparisonKey (const juce::String& name)
{
    std::vector<juce::uint32> points;
    points.reserve ((size_t) name.length() + 4);

    for (auto p = name.getCharPointer(); ! p.isEmpty();)
        appendDecomposed ((juce::uint32) p.getAndAdvance(), points);

    // Canonical order: within each run of combining marks, a stable sort by class.
    for (size_t i = 1; i < points.size(); ++i)
    {
        const int cls = combiningClassOf (points[i]);

        if (cls == 0)
            continue;

        // An insertion sort moves the mark left past higher classes: a, U+0301 (230), U+0323 (220)
        // becomes a, U+0323, U+0301.
        for (size_t j = i; j > 0; --j)
        {
            const int before = combiningClassOf (points[j - 1]);

            // A class 0 character ends the run, and marks of equal class keep their typed order,
            // which is part of the name.
            if (before == 0 || before <= cls)
                break;

            std::swap (points[j - 1], points[j]);
        }
    }

    juce::String key;
    // A code point takes at most four bytes in UTF-8.
    key.preallocateBytes (points.size() * 4);

    for (auto cp : points)
        key += juce::String::charToString ((juce::juce_wchar) cp);

    return key;
}

bool areSame (const juce::String& a, const juce::String& b)
{
    // Identical texts skip the cost of building two keys.
    return a == b || comparisonKey (a) == comparisonKey (b);
}

juce::String withoutControlCharacters (const juce::String& text)
{
    juce::String result;
    result.preallocateBytes (text.getNumBytesAsUTF8());

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
        if (const auto c = p.getAndAdvance(); ! isControlCharacter (c))
            result += juce::String::charToString (c);

    return result;
}

bool hasLineBreak (const juce::String& text)
{
    return text.containsChar ('\n') || text.containsChar ('\r');
}

bool isFavouritesName (const juce::String& name)
{
    // Compared by key, so "fav" and "Fav" are refused as well.
    return areSame (name, "FAV");
}
} // namespace PresetNames
