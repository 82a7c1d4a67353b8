#pragma once

#include <juce_graphics/juce_graphics.h>

// The embedded TrueType face, created on the first call and kept for the rest of the
// process. The editor installs it as the default sans-serif typeface; the look-and-feels
// set their text in it. Null only when the embedded bytes cannot be read as a font.
juce::Typeface::Ptr getEmbeddedTypeface();

// A plain font of the embedded face at this height (JUCE's default face when there is none).
juce::Font getEmbeddedFont (float height);
