// The front plate and the four band-off overlays. Everything is placed from the panel's
// rectangle table, so each label, mark and ring sits where its control is.
#include "Art.h"

namespace art
{
    namespace
    {
        namespace pa = PanelArtwork;

        // What differs from band to band. The background and the band-off overlay read the same
        // row, so the red ring and letters land on the coloured ones.
        struct BandArt
        {
            const char* label;
            pa::Rect onOffSwitch, frequencyKnob, gainKnob;
            // Tied to the tick radii in KnobArt: LOW has 76 against a scale ending at 68, HIGH 56
            // against 51.
            float ringRadius;        // just outside the knob's scale
            float scaleGap;          // distance of the "Hz" mark from the knob centre
            juce::Colour colour;
            const char* overlayName;
        };

        // Frequency knobs are drawn with the knob look's vertical factor 0.8.
        constexpr float bandKnobFactor = 0.8f;

        const BandArt bandArts[] = {
            { "LOW", pa::lbOnOffSwitch, pa::lbFrequencyKnob, pa::lbGainKnob, 76.0f, 62.0f, colours::blue, "xOVER1.png" },
            { "LO-MID", pa::lmbOnOffSwitch, pa::lmbFrequencyKnob, pa::lmbGainKnob, 67.0f, 55.0f, colours::blue, "xOVER2.png" },
            { "HI-MID", pa::hmbOnOffSwitch, pa::hmbFrequencyKnob, pa::hmbGainKnob, 62.0f, 51.0f, colours::green, "xOVER3.png" },
            { "HIGH", pa::hbOnOffSwitch, pa::hbFrequencyKnob, pa::hbGainKnob, 56.0f, 46.0f, colours::green, "xOVER4.png" },
        };

        juce::Rectangle<float> toRect (pa::Rect r) { return { r.x, r.y, r.w, r.h }; }

        /** The plate's own colour at height y: the overlays cover the plate with it. */
        juce::Colour plateColourAt (float y)
        {
            // Clamped, so a y off the plate gets the nearer end colour; half-way down it is an
            // even mix of the two. drawPlateBody builds its gradient from this function too, which
            // keeps cover and plate in step when a shade changes.
            return juce::Colour (0xff26292e).interpolatedWith (juce::Colour (0xff17191c), juce::jlimit (0.0f, 1.0f, y / (float) pa::plateHeight));
        }

        juce::Rectangle<float> bandLabelArea (const BandArt& b)
        {
            const auto lamp = lampCentreInFrame();
            // Starts 30 + 20 = 50 pixels into the switch. The lamp's bezel ends at 30 + 15 = 45,
            // which leaves a gap of 5. These are lamp-frame pixels, so they presume a switch drawn
            // at the frame's own size.
            return { b.onOffSwitch.x + lamp.x + 20.0f, b.onOffSwitch.y, 74.0f, b.onOffSwitch.h };
        }

        // Shared by drawBand and drawBandOffOverlay, so both rings have one centre.
        juce::Point<float> bandKnobCentre (const BandArt& b) { return knobCentreOnPlate (b.frequencyKnob, bandKnobFactor); }

        // Goes from dark to bright: a 6-pixel groove, its lower lip, the glow, the coloured line
        // and a pale core. The strength scales the alphas of the light alone, so at 0 an unlit
        // groove would remain.
        void drawRing (juce::Graphics& g, juce::Point<float> c, float r, juce::Colour colour, float strength)
        {
            juce::Path ring;
            ring.addEllipse (juce::Rectangle<float> (r * 2.0f, r * 2.0f).withCentre (c));

            // A channel cut into the plate that holds the light.
            g.setColour (juce::Colour (0xff0b0c0e));
            g.strokePath (ring, juce::PathStrokeType (6.0f));
            g.setColour (juce::Colours::white.withAlpha (0.07f));
            // Shifted down by 3.5 pixels, just past the groove's half width of 3, this line shows
            // as its lit lower edge.
            g.strokePath (ring, juce::PathStrokeType (1.0f), juce::AffineTransform::translation (0.0f, 3.5f));

            drawGlow (g, ring, colour, 16.0f, 0.32f * strength);
            g.setColour (colour.withAlpha (strength));
            g.strokePath (ring, juce::PathStrokeType (2.2f));
            g.setColour (colour.brighter (1.0f).withAlpha (0.7f * strength));
            g.strokePath (ring, juce::PathStrokeType (0.8f));
        }

        // The plate and the overlays letter the band names through here; equal area, height and
        // justification make the glyphs coincide.
        void drawLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float height,
                        juce::Justification j = juce::Justification::centred, juce::Colour colour = colours::engraving)
        {
            drawEngravedText (g, text, area, labelFont (height, true).withExtraKerningFactor (0.08f), colour, j);
        }

        void drawUnit (juce::Graphics& g, const juce::String& unit, juce::Point<float> centre)
        {
            drawEngravedText (g, unit, juce::Rectangle<float> (34.0f, 16.0f).withCentre (centre), labelFont (12.5f, true),
                              colours::engravingDim.brighter (0.25f));
        }

        void drawReadoutBox (juce::Graphics& g, juce::Rectangle<float> box)
        {
            juce::Path p;
            p.addRoundedRectangle (box, 4.0f);
            // Lip lit from the top left, then a sunken black glass.
            g.setColour (juce::Colours::white.withAlpha (0.08f));
            // Drawn before the glass: the fill then hides the shifted line except for a sliver
            // along the right and bottom edges.
            g.strokePath (p, juce::PathStrokeType (1.5f), juce::AffineTransform::translation (0.8f, 0.8f));
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff060707), box.getX(), box.getY(),
                                                     juce::Colour (0xff121416), box.getX(), box.getBottom(), false));
            g.fillPath (p);
            g.setColour (juce::Colours::black.withAlpha (0.8f));
            g.strokePath (p, juce::PathStrokeType (1.0f));
            // Inner shadow along the top edge.
            g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.6f), box.getX(), box.getY(),
                                                     juce::Colours::transparentBlack, box.getX(), box.getY() + 8.0f, false));
            g.fillRoundedRectangle (box.reduced (1.0f), 3.0f);
        }

        void drawPlateBody (juce::Graphics& g, juce::Rectangle<float> area)
        {
            g.setGradientFill (juce::ColourGradient (plateColourAt (0.0f), 0.0f, 0.0f,
                                                     plateColourAt ((float) pa::plateHeight), 0.0f, (float) pa::plateHeight, false));
            g.fillRect (area);

            // Fine horizontal brushing: one shade per row, so the picture stays compressible.
            juce::Random random (958);
            for (int y = 0; y < pa::plateHeight; ++y)
            {
                // One number per row from a fixed seed, so a repeated run draws the same rows.
                const auto v = random.nextFloat();
                // The side of 0.5 picks white or black and the distance sets the strength: 0.9
                // gives white at 0.018 * 0.4 * 2 = 0.0144, 0.5 gives nothing, and the alpha stays
                // within 0.018.
                g.setColour ((v > 0.5f ? juce::Colours::white : juce::Colours::black).withAlpha (0.018f * std::abs (v - 0.5f) * 2.0f));
                g.fillRect (0, y, pa::plateWidth, 1);
            }

            // Light falls from the top left: a broad, faint sheen.
            g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.05f), 0.0f, 0.0f,
                                                     juce::Colours::transparentWhite, area.getWidth() * 0.7f, area.getHeight() * 0.5f, true));
            // The gradient is radial and fades out at the distance from the top left corner to the
            // point 70 % across and half-way down.
            g.fillRect (area);

            // Bevelled edge.
            g.setColour (juce::Colours::white.withAlpha (0.12f));
            g.fillRect (0.0f, 0.0f, area.getWidth(), 1.5f);
            g.fillRect (0.0f, 0.0f, 1.5f, area.getHeight());
            g.setColour (juce::Colours::black.withAlpha (0.55f));
            g.fillRect (0.0f, area.getBottom() - 2.0f, area.getWidth(), 2.0f);
            g.fillRect (area.getRight() - 2.0f, 0.0f, 2.0f, area.getHeight());
        }

        void drawTitle (juce::Graphics& g)
        {
            const juce::Rectangle<float> nameArea (26.0f, 56.0f, 500.0f, 40.0f);
            juce::GlyphArrangement code, name;
            const auto codeFont = labelFont (32.0f, true);
            const auto nameFont = labelFont (32.0f, false).withExtraKerningFactor (0.04f);
            // Code and name share the baseline 96 - 8 = 88.
            code.addLineOfText (codeFont, "R958", nameArea.getX(), nameArea.getBottom() - 8.0f);
            // Measured over the whole run of glyphs, so the name begins 12 pixels after the code
            // whatever the font's widths.
            const auto codeWidth = code.getBoundingBox (0, -1, true).getWidth();
            name.addLineOfText (nameFont, "Zerafine", nameArea.getX() + codeWidth + 12.0f, nameArea.getBottom() - 8.0f);

            g.setColour (juce::Colours::black.withAlpha (0.8f));
            code.draw (g, juce::AffineTransform::translation (0.0f, 1.5f));
            name.draw (g, juce::AffineTransform::translation (0.0f, 1.5f));
            g.setColour (colours::gold);
            code.draw (g);
            g.setColour (colours::engraving);
            name.draw (g);

            drawEngravedText (g, "TONE-SHAPING EQUALISER", { 28.0f, 98.0f, 400.0f, 14.0f },
                              labelFont (11.0f, true).withExtraKerningFactor (0.25f), colours::engravingDim,
                              juce::Justification::centredLeft);

            // The product code on a small engraved badge at the right.
            const juce::Rectangle<float> badge (640.0f, 64.0f, 86.0f, 26.0f);
            g.setColour (juce::Colours::black.withAlpha (0.45f));
            g.fillRoundedRectangle (badge, 4.0f);
            g.setColour (colours::engravingDim.withAlpha (0.7f));
            g.drawRoundedRectangle (badge, 4.0f, 1.0f);
            drawEngravedText (g, "R958", badge, labelFont (15.0f, true).withExtraKerningFactor (0.2f), colours::engraving);

            // A hairline under the title block.
            g.setColour (juce::Colours::black.withAlpha (0.5f));
            // A dark row with a light one right below it reads as a cut in the plate.
            g.fillRect (26.0f, 118.0f, 700.0f, 1.0f);
            g.setColour (juce::Colours::white.withAlpha (0.06f));
            g.fillRect (26.0f, 119.0f, 700.0f, 1.0f);
        }

        void drawBand (juce::Graphics& g, const BandArt& b)
        {
            const auto c = bandKnobCentre (b);
            drawRing (g, c, b.ringRadius, b.colour, 1.0f);
            drawLabel (g, b.label, bandLabelArea (b), 16.0f, juce::Justification::centredLeft);
            // Lies below the centre and inside the ring: 62 against 76 for LOW, 46 against 56 for
            // HIGH.
            drawUnit (g, "Hz", c.translated (0.0f, b.scaleGap));
            // "dB" inside the gain arc's bow.
            drawUnit (g, "dB", { b.gainKnob.x + b.gainKnob.w * 0.30f, b.gainKnob.y + b.gainKnob.h * 0.45f });
        }

        // Knob labels hang on the drawn centres, not on the middles of the rectangles, so each
        // factor here has to equal the one the knob is placed with, as in PanelPreview's table.
        void drawControlLabels (juce::Graphics& g)
        {
            // Small knobs are drawn with the factor 0.8, the shelf knobs 0.75, the trim screw 0.5.
            const auto voice = knobCentreOnPlate (pa::voicingKnob, 0.8f);
            const auto mix = knobCentreOnPlate (pa::mixKnob, 0.8f);
            const auto out = knobCentreOnPlate (pa::outKnob, 0.8f);
            const auto trim = knobCentreOnPlate (pa::trimKnob, 0.5f);
            // The 18-pixel box spans 54 to 36 pixels above the centre and so clears the small
            // knobs' scale, which ends at 34 in the strip.
            drawLabel (g, "VOICE", juce::Rectangle<float> (90.0f, 18.0f).withCentre (voice.translated (0.0f, -45.0f)), 13.0f);
            drawLabel (g, "MIX", juce::Rectangle<float> (90.0f, 18.0f).withCentre (mix.translated (0.0f, -45.0f)), 13.0f);
            drawLabel (g, "OUT", juce::Rectangle<float> (90.0f, 18.0f).withCentre (out.translated (0.0f, -45.0f)), 13.0f);
            // Beside the screw instead of above it, 22 pixels from the centre; the scale dots
            // reach about 16.
            drawLabel (g, "TRIM", { trim.x + 22.0f, trim.y - 9.0f, 50.0f, 18.0f }, 13.0f, juce::Justification::centredLeft);

            drawLabel (g, "TREMOR", juce::Rectangle<float> (120.0f, 18.0f).withCentre ({ pa::tremorKnob.getCentreX(), pa::tremorKnob.y + 22.0f }), 13.0f);
            // Centred 10 pixels above the switch, the 18-pixel box ends 1 pixel short of it.
            drawLabel (g, "LO SHELF", juce::Rectangle<float> (140.0f, 18.0f).withCentre ({ pa::lsSwitch.getCentreX(), pa::lsSwitch.y - 10.0f }), 13.0f);
            drawLabel (g, "HI SHELF", juce::Rectangle<float> (140.0f, 18.0f).withCentre ({ pa::hsSwitch.getCentreX(), pa::hsSwitch.y - 10.0f }), 13.0f);

            for (const auto& knob : { pa::lsFrequencyKnob, pa::hsFrequencyKnob })
                drawUnit (g, "Hz", knobCentreOnPlate (knob, 0.75f).translated (0.0f, 36.0f));
            // The low shelf's mark sits at 72 % of the width, the high shelf's at 30 % like those
            // of the bands.
            drawUnit (g, "dB", { pa::lsGainKnob.x + pa::lsGainKnob.w * 0.72f, pa::lsGainKnob.y + pa::lsGainKnob.h * 0.45f });
            drawUnit (g, "dB", { pa::hsGainKnob.x + pa::hsGainKnob.w * 0.30f, pa::hsGainKnob.y + pa::hsGainKnob.h * 0.45f });
        }

        void drawLevelReadout (juce::Graphics& g)
        {
            // The read-out writes the input in its left 45 % and the output in its right 45 %.
            const auto r = toRect (pa::levelReadout);
            // Keeping 45 % for one box and trimming 55 % off the left for the other leaves a 10 %
            // gap between two equal boxes.
            drawReadoutBox (g, r.withWidth (r.getWidth() * 0.45f));
            drawReadoutBox (g, r.withTrimmedLeft (r.getWidth() * 0.55f));
        }

        // The body fills the whole area and has to come first; title, rings, labels and glass are
        // painted on it.
        void drawBackground (juce::Graphics& g, juce::Rectangle<float> area)
        {
            drawPlateBody (g, area);
            drawTitle (g);
            for (const auto& b : bandArts)
                drawBand (g, b);
            drawControlLabels (g);
            drawLevelReadout (g);
        }

        // Paints just around the ring and the label; the rest of the plate-sized picture is left
        // alone, so the plate shows through when the overlay is laid over it at 0, 0.
        void drawBandOffOverlay (juce::Graphics& g, const BandArt& b)
        {
            const auto c = bandKnobCentre (b);

            // Cover the band's own ring and label with the plate, then light them red.
            juce::Path cover;
            cover.addEllipse (juce::Rectangle<float> (b.ringRadius * 2.0f, b.ringRadius * 2.0f).withCentre (c));
            // One flat colour, taken at the height of the knob's centre, serves the whole ring.
            g.setColour (plateColourAt (c.y));
            // Reaches 10 pixels to each side of the ring's line, 66 to 86 for LOW, well past the
            // groove's 3. The preview draws the knobs after the overlay, so their scales are not
            // covered.
            g.strokePath (cover, juce::PathStrokeType (20.0f));
            drawRing (g, c, b.ringRadius, colours::red, 1.0f);

            // The same letters in red exactly over the plate's grey ones.
            drawLabel (g, b.label, bandLabelArea (b), 16.0f, juce::Justification::centredLeft, colours::red.brighter (0.3f));
        }
    }

    void addPlatePictures (PictureList& list)
    {
        list.push_back ({ "_R958_background.png", pa::plateWidth, pa::plateHeight, 1, true,
                          [] (juce::Graphics& g, int, juce::Rectangle<float> area) { drawBackground (g, area); } });

        // The lambda refers to the row itself, which lasts as long as the program because bandArts
        // has static storage. Looping over a local copy of the table would leave it with a
        // dangling reference.
        for (const auto& b : bandArts)
            list.push_back ({ b.overlayName, pa::plateWidth, pa::plateHeight, 1, false,
                              [&b] (juce::Graphics& g, int, juce::Rectangle<float>) { drawBandOffOverlay (g, b); } });
    }
}
