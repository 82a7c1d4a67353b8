// Knob strips: the band frequency knobs, the small knobs, the shelf frequency knobs and the
// trim screw. Frame 0 is the minimum, the last frame the maximum; the pointer turns 300 degrees.
#include "Art.h"

namespace art
{
    namespace
    {
        // Measurements for one knob size. The literals in addKnobPictures fill the fields by
        // position, so a new field order has to be carried into them.
        struct KnobLook
        {
            float bodyRadius;      // of the skirt, in pixels
            // Radii from the knob centre. They have to exceed bodyRadius, as the skirt is painted
            // over the scale: KB1 has a body of 53 and ticks from 60 to 68.
            float tickInner, tickOuter;
            // At least 2, since drawScale divides by ticks - 1. An odd count gives a long tick at
            // both ends, such as 0 and 14 of 15.
            int ticks;
            juce::Colour pointer;
        };

        // Angles are in radians, clockwise from twelve o'clock. AffineTransform::rotation turns an
        // upright shape the same way, so ticks and pointer agree.
        juce::Point<float> onCircle (juce::Point<float> centre, float radius, float angle)
        {
            return centre.getPointOnCircumference (radius, angle);
        }

        void drawScale (juce::Graphics& g, juce::Point<float> centre, const KnobLook& look, float p)
        {
            for (int t = 0; t < look.ticks; ++t)
            {
                const auto tp = (float) t / (float) (look.ticks - 1);
                const auto angle = pointerAngle (tp);
                const bool major = (t % 2) == 0;
                const auto inner = major ? look.tickInner : look.tickInner + (look.tickOuter - look.tickInner) * 0.45f;
                // The margin absorbs float rounding when a frame lands on a tick, as frame 80 of
                // 161 does on tick 7 of 15, both at 0.5. It is far below one frame step (1/160),
                // so no tick lights a frame early.
                const bool passed = tp <= p + 1.0e-4f;
                g.setColour (passed ? colours::engraving : colours::engravingDim.withAlpha (0.8f));
                g.drawLine ({ onCircle (centre, inner, angle), onCircle (centre, look.tickOuter, angle) }, major ? 1.6f : 1.1f);
            }
        }

        // Paints from the bottom up. Lit ticks, grooves and pointer depend on p; the gradients
        // stay put, so the light keeps its direction while the knob turns.
        void drawKnob (juce::Graphics& g, juce::Rectangle<float> area, const KnobLook& look, float p)
        {
            const auto centre = area.getCentre();
            const auto r = look.bodyRadius;

            drawScale (g, centre, look, p);

            juce::Path skirt;
            skirt.addEllipse (juce::Rectangle<float> (r * 2.0f, r * 2.0f).withCentre (centre));
            drawDropShadow (g, skirt, r * 0.16f, r * 0.07f, 0.55f);

            // Skirt: dark, lit from the top left.
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4a4f57), centre.x - r, centre.y - r,
                                                     juce::Colour (0xff121316), centre.x + r * 0.7f, centre.y + r, false));
            g.fillPath (skirt);

            // Knurled edge: fine grooves that turn with the knob.
            const int grooves = juce::jmax (24, (int) (r * 1.4f));
            const auto turn = pointerAngle (p);
            for (int k = 0; k < grooves; ++k)
            {
                // About 1.4 grooves per pixel of radius keep them some 4.5 pixels apart at the
                // rim: 74 for r = 53, 33 for r = 24.
                const auto a = turn + juce::MathConstants<float>::twoPi * (float) k / (float) grooves;
                // Shading goes by the groove's place on screen, not its index: at a = -45 degrees
                // (top left) the cosine is 1 and the alpha 0.25, at the bottom right it is -1 and
                // the alpha 0.5.
                const auto lit = 0.5f + 0.5f * std::cos (a + juce::MathConstants<float>::pi * 0.25f);
                g.setColour (juce::Colours::black.withAlpha (0.25f + 0.25f * (1.0f - lit)));
                g.drawLine ({ onCircle (centre, r * 0.86f, a), onCircle (centre, r * 0.99f, a) }, juce::jmax (0.8f, r * 0.025f));
            }

            // Cap: brushed metal, a top-left highlight.
            const auto capR = r * 0.78f;
            juce::Path cap;
            cap.addEllipse (juce::Rectangle<float> (capR * 2.0f, capR * 2.0f).withCentre (centre));
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff6d737c), centre.x - capR, centre.y - capR,
                                                     juce::Colour (0xff25282d), centre.x + capR, centre.y + capR, false));
            g.fillPath (cap);

            juce::ColourGradient sheen (juce::Colours::white.withAlpha (0.28f), centre.x - capR * 0.45f, centre.y - capR * 0.55f,
                                        juce::Colours::white.withAlpha (0.0f), centre.x - capR * 0.45f + capR * 1.1f,
                                        centre.y - capR * 0.55f, true);
            g.setGradientFill (sheen);
            g.fillPath (cap);

            g.setColour (juce::Colours::black.withAlpha (0.55f));
            g.strokePath (cap, juce::PathStrokeType (juce::jmax (0.8f, r * 0.03f)));
            g.setColour (juce::Colours::white.withAlpha (0.12f));
            g.drawEllipse (juce::Rectangle<float> (capR * 2.0f - 2.0f, capR * 2.0f - 2.0f).withCentre (centre.translated (-0.5f, -0.5f)), 0.8f);

            // Pointer: a bright line from near the centre to the rim.
            juce::Path pointer;
            const auto width = juce::jmax (1.6f, r * 0.07f);
            // Built upright around the origin, where negative y is up: from 0.95 r to 0.35 r above
            // the centre, about 50 to 19 pixels for r = 53.
            pointer.addRoundedRectangle (-width * 0.5f, -r * 0.95f, width, r * 0.6f, width * 0.5f);
            // Rotate first, then move: the other way round the pointer would swing about the
            // picture's origin instead of the knob's centre.
            pointer.applyTransform (juce::AffineTransform::rotation (turn).translated (centre));
            drawGlow (g, pointer, look.pointer, width * 2.5f, 0.35f);
            g.setColour (look.pointer);
            g.fillPath (pointer);
        }

        // The height is that of the whole strip and a multiple of the frame count, 28658 / 161 =
        // 178 for KB1. At least two frames are needed, as the position is frame / (frames - 1).
        // The lambda holds copies of look and frames because it is run after this call has
        // returned.
        Picture knobStrip (const char* name, int width, int height, int frames, KnobLook look)
        {
            return { name, width, height, frames, false,
                     [look, frames] (juce::Graphics& g, int frame, juce::Rectangle<float> area)
                     {
                         drawKnob (g, area, look, (float) frame / (float) (frames - 1));
                     } };
        }

        void drawScrew (juce::Graphics& g, juce::Rectangle<float> area, float p)
        {
            const auto centre = area.getCentre();
            // Head and scale dots both fit the 34-pixel frame.
            const auto r = area.getHeight() * 0.33f;

            for (int t = 0; t < 7; ++t)
            {
                const auto tp = (float) t / 6.0f;
                const auto angle = pointerAngle (tp);
                g.setColour (tp <= p + 1.0e-4f ? colours::engraving : colours::engravingDim);
                // In a 34-pixel frame r is 11.22, so a dot reaches 11.22 + 4 + 1 = 16.22 of the 17
                // pixels from centre to edge; there is no room for a gap one pixel wider.
                const auto c = onCircle (centre, r + 4.0f, angle);
                g.fillEllipse (juce::Rectangle<float> (2.0f, 2.0f).withCentre (c));
            }

            juce::Path head;
            head.addEllipse (juce::Rectangle<float> (r * 2.0f, r * 2.0f).withCentre (centre));
            drawDropShadow (g, head, 1.5f, 1.0f, 0.6f);
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff9aa0a8), centre.x - r, centre.y - r,
                                                     juce::Colour (0xff2c2f34), centre.x + r, centre.y + r, false));
            g.fillPath (head);
            g.setColour (juce::Colours::black.withAlpha (0.6f));
            g.strokePath (head, juce::PathStrokeType (1.0f));

            // The slot turns with the value; one end is marked as the pointer.
            const auto turn = pointerAngle (p);
            juce::Path slot;
            slot.addRoundedRectangle (-1.6f, -r * 0.85f, 3.2f, r * 1.7f, 1.2f);
            slot.applyTransform (juce::AffineTransform::rotation (turn).translated (centre));
            g.setColour (juce::Colour (0xff0d0e10));
            g.fillPath (slot);

            juce::Path tip;
            // The slot looks the same after half a turn, so this dot shows which end points at the
            // value. It needs the same transform as the slot to stay on it.
            tip.addEllipse (-1.5f, -r * 0.85f, 3.0f, 3.0f);
            tip.applyTransform (juce::AffineTransform::rotation (turn).translated (centre));
            g.setColour (colours::gold);
            g.fillPath (tip);
        }
    }

    void addKnobPictures (PictureList& list)
    {
        // Band frequency knobs, LB to HB.
        list.push_back (knobStrip ("KB1.png", 177, 28658, 161, { 53.0f, 60.0f, 68.0f, 15, colours::bright }));
        list.push_back (knobStrip ("KB2.png", 155, 25116, 161, { 47.0f, 53.0f, 60.0f, 15, colours::bright }));
        list.push_back (knobStrip ("KB3.png", 143, 22862, 161, { 43.0f, 49.0f, 55.0f, 15, colours::bright }));
        list.push_back (knobStrip ("KB4.png", 129, 20769, 161, { 39.0f, 45.0f, 51.0f, 15, colours::bright }));

        // Voicing and Mix (KM1), Out (KM2).
        list.push_back (knobStrip ("KM1.png", 100, 8954, 121, { 24.0f, 28.0f, 34.0f, 11, colours::gold }));
        list.push_back (knobStrip ("KM2.png", 100, 8954, 121, { 24.0f, 28.0f, 34.0f, 11, colours::bright }));

        // Shelf frequency knobs: LS (KS1), HS (KS2).
        list.push_back (knobStrip ("KS1.png", 105, 13755, 131, { 29.0f, 34.0f, 40.0f, 11, colours::gold }));
        list.push_back (knobStrip ("KS2.png", 104, 13755, 131, { 29.0f, 34.0f, 40.0f, 11, colours::gold }));

        list.push_back ({ "KNB_SCRW.png", 70, 4760, 140, false,
                          [] (juce::Graphics& g, int frame, juce::Rectangle<float> area)
                          {
                              // 139 is the index of the last of the 140 frames; the two numbers
                              // change together.
                              drawScrew (g, area, (float) frame / 139.0f);
                          } });
    }
}
