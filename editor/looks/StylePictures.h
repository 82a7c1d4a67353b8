#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's embedded pictures and the one table that maps a look's style number to
// its picture. Both image look-and-feels read it, so a style's strip, its size and its
// frame count are written down exactly once.
//
// A strip holds frameCount frames stacked from top to bottom, all of the strip's width
// and of equal height. Pictures are decoded through juce::ImageCache, keyed by the
// address of their bytes, so each one is decoded once and shared by every instance.
class StylePictures
{
public:
    // One embedded PNG and the geometry it must have.
    struct Picture
    {
        const char* data = nullptr;
        int dataSize = 0;
        int stripWidth = 0;
        int stripHeight = 0;
        int frameCount = 1;
        const char* fileName = ""; // for messages only: nothing is looked up by it

        int getFrameHeight() const noexcept { return frameCount > 0 ? stripHeight / frameCount : 0; }

        // The decoded picture from the image cache; invalid when the bytes do not decode.
        juce::Image getImage() const;
    };

    // The button style's strip, or nullptr for a style without a picture (0, 33, ...).
    static const Picture* forButtonStyle (int style) noexcept;

    // The slider style's strip: the bright or the dark one for the arc sliders, the only
    // one for the others (whatever `bright` says); nullptr for a style without a picture.
    static const Picture* forSliderStyle (int style, bool bright) noexcept;

    // The one-frame overlay that button style 26 draws over its frame for the disabled look.
    static const Picture& getHoldOverlay() noexcept;

    // The button and slider style numbers that have a picture, in ascending order.
    static juce::Array<int> getButtonStyles();
    static juce::Array<int> getSliderStyles();

    // True for the slider styles that come as a dark and a bright strip.
    static bool hasDarkVariant (int sliderStyle) noexcept;

    // Every embedded picture once: style strips (both variants), the hold overlay, the
    // panel background, its four band-off overlays and the logo.
    static juce::Array<const Picture*> getAllPictures();

    // What an editor opened with the default settings draws: the bright and one-variant
    // slider strips, every button picture with the hold overlay, the background and the
    // band-off overlays (not the dark strips, not the logo of the About overlay).
    static juce::Array<const Picture*> getDefaultEditorPictures();

    // Cuts a strip into frameCount frames that share its pixels: frame i starts at
    // y = int (i * f) and is int (f) high, f = strip height / frameCount in whole pixels.
    // An invalid strip gives frameCount invalid frames.
    static juce::Array<juce::Image> cutFrames (const juce::Image& strip, int frameCount);
};
