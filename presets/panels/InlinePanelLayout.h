#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The button row the inline panels share: a fifth of the width wide, a quarter of the
    height high, at 70 % of the height. The cross's y is taken in single precision and the
    check mark's in double, so at some heights (90, 170, 180) they differ by a pixel, as the
    stored layouts do. */
namespace InlinePanelLayout
{
    inline juce::Rectangle<int> buttonAt (float xFraction, int w, int h, bool doublePrecisionY)
    {
        const auto y = doublePrecisionY ? (int) ((double) h * 0.7) : (int) ((float) h * 0.7f);
        return { (int) ((float) w * xFraction), y, (int) ((float) w * 0.2f), (int) ((float) h * 0.25f) };
    }

    inline juce::Rectangle<int> cancelBounds (int w, int h)            { return buttonAt (0.3f, w, h, false); }
    inline juce::Rectangle<int> confirmBounds (int w, int h)           { return buttonAt (0.5f, w, h, true); }
    inline juce::Rectangle<int> infoConfirmBounds (int w, int h)       { return buttonAt (0.4f, w, h, true); }
}
