/*
 * Sizes the menu's items from the same font that draws them, so menuFontHeight scales text and
 * spacing together.
 */
#include "PopupMenuLookAndFeel.h"

#include "EmbeddedTypeface.h"

#include <cmath>

juce::Font PopupMenuLookAndFeel::getPopupMenuFont()
{
    return getEmbeddedFont (menuFontHeight);
}

void PopupMenuLookAndFeel::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator,
                                                      int standardMenuItemHeight, int& idealWidth, int& idealHeight)
{
    if (isSeparator)
    {
        idealWidth = 50;
        idealHeight = 8;
        return;
    }

    const auto font = getPopupMenuFont();
    // A font height of 18 gives ceil (24.3) = 25, unless the standard height is larger.
    idealHeight = juce::jmax ((int) std::ceil (font.getHeight() * 1.35f), standardMenuItemHeight);
    idealWidth = (int) std::ceil (juce::GlyphArrangement::getStringWidth (font, text) * 2.4f + 40.0f);
}
