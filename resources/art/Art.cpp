/*
 * Renders a picture's frames into one vertical strip and supplies the drawing helpers that the
 * picture families share. allPictures collects descriptions with their draw functions; pixels
 * appear only when renderPicture calls those functions frame by frame. Lettering depends on shared
 * typefaces, so setTypefaces has to run before labelFont is used. Shadows and glows are built from
 * stacked translucent strokes.
 */
#include "Art.h"

namespace art
{
    namespace
    {
        Typefaces& faces()
        {
            // Built on first use; setTypefaces and labelFont both work on this one object.
            static Typefaces t;
            return t;
        }
    }

    juce::Image renderPicture (const Picture& picture)
    {
        jassert (picture.width > 0 && picture.height > 0 && picture.frameCount > 0);
        juce::Image image (picture.opaque ? juce::Image::RGB : juce::Image::ARGB,
                           picture.width, picture.height, true, juce::SoftwareImageType());

        const auto frameHeight = picture.getFrameHeight();

        for (int i = 0; i < picture.frameCount; ++i)
        {
            // A new context per frame starts without the previous frame's clip and origin, which
            // would otherwise add up.
            juce::Graphics g (image);
            const auto top = (int) ((float) i * (float) frameHeight);
            // Set in strip coordinates, before the origin moves, to keep shadows and glows out of
            // neighbouring frames. With height 21712 and 92 frames, frame 2 covers rows 472 to
            // 707.
            g.reduceClipRegion (0, top, picture.width, frameHeight);
            g.setOrigin (0, top);
            g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
            picture.drawFrame (g, i, { 0.0f, 0.0f, (float) picture.width, (float) frameHeight });
        }

        return image;
    }

    void setTypefaces (Typefaces t) { faces() = std::move (t); }

    juce::Font labelFont (float height, bool bold)
    {
        // Falls back to the regular face when no bold one was set.
        auto face = bold && faces().bold != nullptr ? faces().bold : faces().regular;
        return juce::Font (juce::FontOptions (face).withHeight (height));
    }

    void drawDropShadow (juce::Graphics& g, const juce::Path& path, float radius, float offset, float alpha)
    {
        // Layers of widening, fading strokes: a blur without a convolution, and deterministic.
        const auto shifted = juce::AffineTransform::translation (offset, offset);
        const int steps = juce::jmax (2, (int) radius);

        for (int i = steps; i >= 1; --i)
        {
            // A stroke spreads half its width to each side, so the widest layer reaches radius
            // beyond the shifted path. Radius 2 gives widths 4 and 2, which overlap and darken
            // towards the path.
            const auto w = radius * 2.0f * (float) i / (float) steps;
            g.setColour (juce::Colours::black.withAlpha (alpha * 1.6f / (float) steps));
            g.strokePath (path, juce::PathStrokeType (w, juce::PathStrokeType::curved, juce::PathStrokeType::rounded), shifted);
        }

        g.setColour (juce::Colours::black.withAlpha (alpha));
        g.fillPath (path, shifted);
    }

    void drawKeyBody (juce::Graphics& g, juce::Rectangle<float> area, float corner)
    {
        juce::Path body;
        body.addRoundedRectangle (area, corner);
        drawDropShadow (g, body, 2.0f, 1.0f, 0.5f);

        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3b3f46), area.getX(), area.getY(),
                                                 juce::Colour (0xff202328), area.getX(), area.getBottom(), false));
        g.fillPath (body);

        // Top-left highlight, bottom-right shade.
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.22f), area.getX(), area.getY(),
                                                 juce::Colours::black.withAlpha (0.35f), area.getRight(), area.getBottom(), false));
        g.strokePath (body, juce::PathStrokeType (1.0f));

        g.setColour (juce::Colours::black.withAlpha (0.7f));
        juce::Path rim;
        // Moved out by half its width, the rim starts at the edge of area and covers the outer
        // half of the bevel stroke; the corner grows equally to stay concentric.
        rim.addRoundedRectangle (area.expanded (0.5f), corner + 0.5f);
        g.strokePath (rim, juce::PathStrokeType (1.0f));
    }

    void drawGlow (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float width, float alpha)
    {
        const int steps = juce::jmax (3, (int) width);

        for (int i = steps; i >= 1; --i)
        {
            // Sharing the strength among the layers stops wide glows from building up too much:
            // width 14 and alpha 0.35 give 14 layers of 0.0375.
            g.setColour (colour.withAlpha (alpha * 1.5f / (float) steps));
            g.strokePath (path, juce::PathStrokeType (width * (float) i / (float) steps, juce::PathStrokeType::curved,
                                                      juce::PathStrokeType::rounded));
        }
    }

    void drawEngravedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, juce::Font font,
                           juce::Colour colour, juce::Justification justification)
    {
        g.setFont (font);
        g.setColour (juce::Colours::black.withAlpha (0.75f));
        g.drawText (text, area.translated (0.0f, 1.0f), justification, false);
        g.setColour (colour);
        g.drawText (text, area, justification, false);
    }

    float pointerAngle (float p) noexcept
    {
        // A p of 0.75 gives 75 degrees, returned in radians; values outside 0 to 1 stop at the end
        // positions.
        return juce::degreesToRadians (-150.0f + 300.0f * juce::jlimit (0.0f, 1.0f, p));
    }

    PictureList allPictures()
    {
        PictureList list;
        addKnobPictures (list);
        addArcSliderPictures (list);
        addButtonPictures (list);
        addLampPictures (list);
        addPlatePictures (list);
        addLogoPicture (list);
        return list;
    }
}
