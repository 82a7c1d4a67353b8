// The maker's mark for the About overlay: a monogram in a ring with the maker's name.
#include "Art.h"

namespace art
{
    namespace
    {
        // Nearly all sizes are fractions of r, so the mark scales with its area; the disc's shadow
        // is given in pixels. Later shapes are painted over earlier ones.
        void drawLogo (juce::Graphics& g, juce::Rectangle<float> area)
        {
            const auto c = area.getCentre();
            // 204.8 for the 512-pixel picture: the disc spans 409.6 and leaves 51.2 pixels a side
            // for the shadow and the outer half of the gold ring.
            const auto r = area.getWidth() * 0.40f;

            juce::Path disc;
            disc.addEllipse (juce::Rectangle<float> (r * 2.0f, r * 2.0f).withCentre (c));
            drawDropShadow (g, disc, 10.0f, 6.0f, 0.5f);
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2e3238), c.x - r, c.y - r,
                                                     juce::Colour (0xff111214), c.x + r, c.y + r, false));
            g.fillPath (disc);

            // Two rings: gold outside, a fine engraved one inside.
            g.setColour (colours::gold);
            g.strokePath (disc, juce::PathStrokeType (r * 0.05f));
            g.setColour (colours::engravingDim.withAlpha (0.6f));
            g.drawEllipse (juce::Rectangle<float> (r * 1.72f, r * 1.72f).withCentre (c), r * 0.012f);

            // The monogram: K and T sharing one stem.
            juce::Path mono;
            const auto s = r * 0.9f;
            const auto stem = s * 0.09f;
            mono.addRectangle (c.x - s * 0.42f, c.y - s * 0.45f, s * 0.84f, stem);                 // T bar
            // Starts level with the bar and ends at +0.35 s, the height of the lower arm's end
            // point.
            mono.addRectangle (c.x - stem * 0.5f, c.y - s * 0.45f, stem, s * 0.80f);               // shared stem
            juce::Path arm;
            // Two separate subpaths from the stem's right edge; these are centre lines, without a
            // width yet.
            arm.startNewSubPath (c.x + stem * 0.5f, c.y + s * 0.02f);
            arm.lineTo (c.x + s * 0.40f, c.y - s * 0.30f);
            arm.startNewSubPath (c.x + stem * 0.5f, c.y + s * 0.02f);
            arm.lineTo (c.x + s * 0.40f, c.y + s * 0.35f);
            juce::Path armStroke;
            // Turns the lines into outlines as thick as the stem, so that one fill and one
            // gradient cover the whole monogram. The square caps reach half a stem back and close
            // the gap where a slanted arm meets the stem.
            juce::PathStrokeType (stem, juce::PathStrokeType::mitered, juce::PathStrokeType::square).createStrokedPath (armStroke, arm);
            mono.addPath (armStroke);

            g.setColour (juce::Colours::black.withAlpha (0.6f));
            g.fillPath (mono, juce::AffineTransform::translation (r * 0.015f, r * 0.02f));
            g.setGradientFill (juce::ColourGradient (colours::bright, c.x - s * 0.4f, c.y - s * 0.4f,
                                                     juce::Colour (0xff9aa0a8), c.x + s * 0.4f, c.y + s * 0.4f, false));
            g.fillPath (mono);

            // Spans 0.50 r to 0.66 r below the centre, under the monogram.
            drawEngravedText (g, "KESTRINE TAVREL", juce::Rectangle<float> (r * 1.5f, r * 0.16f).withCentre (c.translated (0.0f, r * 0.58f)),
                              labelFont (r * 0.12f, true).withExtraKerningFactor (0.18f), colours::engraving);
        }
    }

    void addLogoPicture (PictureList& list)
    {
        list.push_back ({ "R958_logo.png", 512, 512, 1, false,
                          [] (juce::Graphics& g, int, juce::Rectangle<float> area) { drawLogo (g, area); } });
    }
}
