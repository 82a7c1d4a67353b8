/*
 * Loads the embedded font data once and builds fonts of a requested height from that shared
 * typeface.
 */
#include "EmbeddedTypeface.h"

#include "R958BinaryData.h"

juce::Typeface::Ptr getEmbeddedTypeface()
{
    // Initialised once, even if several threads make the first call together.
    static const juce::Typeface::Ptr typeface = juce::Typeface::createSystemTypefaceFor (
        BinaryData::DejaVuSans_ttf, (size_t) BinaryData::DejaVuSans_ttfSize);

    return typeface;
}

juce::Font getEmbeddedFont (float height)
{
    if (auto typeface = getEmbeddedTypeface())
        return juce::Font (juce::FontOptions (typeface).withHeight (height));

    return juce::Font (juce::FontOptions (height));
}
