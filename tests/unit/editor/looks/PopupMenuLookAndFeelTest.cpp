/*
 * Checks the size the menu look reports for a row and the font it gives to rows. A separator gets
 * a fixed 50 by 8, whatever its text, font or standard height, while an item's size grows from the
 * look's public font height, which the first test sets before each query.
 */
#include "editor/looks/EmbeddedTypeface.h"
#include "editor/looks/PopupMenuLookAndFeel.h"

#include <gtest/gtest.h>

#include <cmath>

TEST (PopupMenuLookAndFeel, SeparatorsAndItemsHaveTheirIdealSizes)
{
    struct Case
    {
        juce::String text;
        bool separator;
        float fontHeight;
        int standardHeight;
        int expectedHeight;
    };

    // The last row gives ceil (27.56 * 1.35) = ceil (37.206) = 38.
    const Case cases[] = {
        { "", true, 18.0f, 0, 8 },
        { "Guide", true, 30.0f, 40, 8 },
        { "Guide", false, 18.0f, 0, 25 },  // ceil (18 * 1.35) = 25
        { "Guide", false, 18.0f, 30, 30 }, // the standard height is the least
        { "Show hints", false, 27.56f, 0, 38 },
    };

    PopupMenuLookAndFeel look;

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.text + (c.separator ? " (separator)" : ""));
        look.menuFontHeight = c.fontHeight;
        int width = -1, height = -1;
        look.getIdealPopupMenuItemSize (c.text, c.separator, c.standardHeight, width, height);

        EXPECT_EQ (height, c.expectedHeight);

        if (c.separator)
        {
            EXPECT_EQ (width, 50);
            continue;
        }

        // Read after menuFontHeight is set, so the expected width, 2.4 times the text width plus
        // 40 and rounded up, is measured in the same font.
        const auto font = look.getPopupMenuFont();
        EXPECT_FLOAT_EQ (font.getHeight(), c.fontHeight);
        EXPECT_EQ (width, (int) std::ceil (juce::GlyphArrangement::getStringWidth (font, c.text) * 2.4f + 40.0f));
        EXPECT_GT (width, 40 + (int) c.text.length() * 2);
    }
}

TEST (PopupMenuLookAndFeel, TheMenuFontIsThePlainEmbeddedFace)
{
    PopupMenuLookAndFeel look;
    EXPECT_FLOAT_EQ (look.menuFontHeight, 18.0f);

    const auto font = look.getPopupMenuFont();
    ASSERT_NE (getEmbeddedTypeface(), nullptr);
    EXPECT_EQ (font.getTypefacePtr(), getEmbeddedTypeface());
    EXPECT_FALSE (font.isBold());
    EXPECT_FALSE (font.isItalic());
}
