/*
 * Checks that the embedded typeface is shared between calls, has the needed glyphs and backs the
 * fonts made from it.
 */
#include "editor/looks/EmbeddedTypeface.h"

#include <gtest/gtest.h>

TEST (EmbeddedTypeface, IsCreatedOnceAndHasTheGlyphsTheTextsUse)
{
    const auto face = getEmbeddedTypeface();
    ASSERT_NE (face, nullptr);
    EXPECT_EQ (face, getEmbeddedTypeface()) << "one face per process";
    EXPECT_TRUE (face->getName().containsIgnoreCase ("DejaVu"));

    // The browser's stars and marks, and ordinary text.
    for (auto c : { (juce::juce_wchar) 0x2605, (juce::juce_wchar) 0x2606, (juce::juce_wchar) 0x2714,
                    (juce::juce_wchar) 0x2718, (juce::juce_wchar) 'A', (juce::juce_wchar) 0x00fc })
    {
        // Glyph 0 is a font's placeholder for missing characters, so a returned value alone does
        // not prove that the character exists.
        const auto glyph = face->getNominalGlyphForCodepoint (c);
        EXPECT_TRUE (glyph.has_value() && *glyph != 0) << "missing glyph for U+" << juce::String::toHexString ((int) c);
    }

    const auto font = getEmbeddedFont (17.0f);
    EXPECT_EQ (font.getTypefacePtr(), face);
    EXPECT_FLOAT_EQ (font.getHeight(), 17.0f);
}
