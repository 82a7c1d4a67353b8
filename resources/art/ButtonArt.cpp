// Switch and icon-button strips: keys with an icon (grey when off, lit when on), the plate
// pictures that glow when on, the A/B keys, arrows, meter-mode labels, the HPF-position switch
// with its hold overlay, the graph button and the three curve shapes of a band's type.
#include "Art.h"

namespace art
{
    namespace
    {
        using Drawer = std::function<void (juce::Graphics&, juce::Rectangle<float> area, juce::Colour ink, bool lit)>;

        // Default for line() and inkPath(). Icons with finer or heavier detail pass their own
        // width, between 1.5 and 2.6.
        constexpr float strokeWidth = 2.0f;

        // Curved joints and rounded ends keep chevrons, steps and open arcs soft at their corners
        // and tips.
        juce::PathStrokeType line (float w = strokeWidth)
        {
            return { w, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
        }

        /** Strokes `path` in `ink`, with a glow when lit. */
        void inkPath (juce::Graphics& g, const juce::Path& path, juce::Colour ink, bool lit, float w = strokeWidth)
        {
            // The glow goes down first so that the sharp stroke lies on top of it. Its size
            // follows the stroke: a width of 2 asks for a glow of 9.
            if (lit)
                drawGlow (g, path, ink, w + 7.0f, 0.35f);
            g.setColour (ink);
            g.strokePath (path, line (w));
        }

        // Counterpart of inkPath for solid shapes. There is no stroke width to follow here, so the
        // glow size is fixed.
        void inkFill (juce::Graphics& g, const juce::Path& path, juce::Colour ink, bool lit)
        {
            if (lit)
                drawGlow (g, path, ink, 8.0f, 0.35f);
            g.setColour (ink);
            g.fillPath (path);
        }

        // Text has no path to hand to drawGlow, so its glow is made of faint shifted copies under
        // the final lettering. Unlit text skips them.
        void inkText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float height,
                      juce::Colour ink, bool lit, bool bold = true)
        {
            const auto font = labelFont (height, bold);
            if (lit)
            {
                g.setFont (font);
                // Odd steps shift left or up, even steps right or down: i = 4, 3, 2, 1 gives +2,
                // -1.5, +1 and -0.5 on each axis. The eight copies at 10% overlap most near the
                // letters, so the halo fades outwards.
                for (int i = 4; i >= 1; --i)
                {
                    g.setColour (ink.withAlpha (0.10f));
                    g.drawText (text, area.translated ((float) (i % 2 ? -i : i) * 0.5f, 0.0f), juce::Justification::centred, false);
                    g.drawText (text, area.translated (0.0f, (float) (i % 2 ? -i : i) * 0.5f), juce::Justification::centred, false);
                }
            }
            drawEngravedText (g, text, area, font, ink);
        }

        // The one grey for everything unlit, shared by the button builders and by the pictures
        // that light their parts separately.
        juce::Colour offInk() { return colours::unlit; }

        /** A key in a rounded box: grey icon on frame 0, the icon in `accent` on frame 1. */
        Picture keyButton (const char* name, int width, int height, juce::Colour accent, Drawer icon)
        {
            // The lambda is stored in the Picture and runs after this function has returned, so it
            // must hold its own copies of the colour and the icon.
            return { name, width, height, 2, false,
                     [accent, icon] (juce::Graphics& g, int frame, juce::Rectangle<float> area)
                     {
                         // The box stays 3 clear of the frame's edges, and the icon gets a further
                         // margin inside it. An area of 45 by 38 gives a box of 39 by 32 and an
                         // icon area of 31 by 26.
                         const auto box = area.reduced (3.0f, 3.0f);
                         // Body, wash, then icon: each step paints over the one before, so this
                         // order must stay.
                         drawKeyBody (g, box, 5.0f);
                         const bool lit = frame == 1;
                         if (lit)
                         {
                             // A faint wash of the lamp colour behind the icon.
                             g.setColour (accent.withAlpha (0.10f));
                             g.fillRoundedRectangle (box.reduced (1.5f), 4.0f);
                         }
                         // An icon never sees the frame number. It gets the finished ink and the
                         // lit flag, which it needs only to decide about the glow, so the same
                         // Drawer works on a key and on the plate.
                         icon (g, box.reduced (4.0f, 3.0f), lit ? accent : offInk(), lit);
                     } };
        }

        /** A picture on the plate without a key: dim on frame 0, glowing on frame 1. */
        Picture plateButton (const char* name, int width, int height, juce::Colour accent, Drawer icon)
        {
            // Nothing is painted behind the icon here, so the rest of the frame is left as it was.
            // The margin of 4 leaves room for the glow to spread.
            return { name, width, height, 2, false,
                     [accent, icon] (juce::Graphics& g, int frame, juce::Rectangle<float> area)
                     {
                         const bool lit = frame == 1;
                         icon (g, area.reduced (4.0f), lit ? accent : offInk(), lit);
                     } };
        }

        //==============================================================================
        void bypassIcon (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour ink, bool lit)
        {
            // The gap of the arc is at the bottom, which makes the figure look top-heavy; the
            // centre moves down by 1.5.
            const auto c = a.getCentre().translated (0.0f, 1.5f);
            const auto r = juce::jmin (a.getWidth(), a.getHeight()) * 0.40f;
            juce::Path arc;
            // JUCE measures these angles clockwise from twelve o'clock. Running from -140 to 140
            // degrees leaves an opening of 80 degrees at the bottom, and the arc ends at the lower
            // right, where the head is attached.
            arc.addCentredArc (c.x, c.y, r, r, 0.0f, juce::degreesToRadians (-140.0f), juce::degreesToRadians (140.0f), true);
            inkPath (g, arc, ink, lit);
            // Arrow head at the arc's end.
            const auto end = c.getPointOnCircumference (r, juce::degreesToRadians (140.0f));
            juce::Path head;
            // The offsets are relative to the arc's end: two corners above it and the tip 3.5
            // below, so the head points down. They are fixed sizes and do not grow with the
            // radius.
            head.addTriangle (end.translated (-4.0f, -3.5f), end.translated (3.5f, -3.0f), end.translated (0.5f, 3.5f));
            inkFill (g, head, ink, lit);
            juce::Path dot;
            dot.addEllipse (juce::Rectangle<float> (4.5f, 4.5f).withCentre (c));
            inkFill (g, dot, ink, lit);
        }

        void dualMonoIcon (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour ink, bool lit)
        {
            // All sizes come from the height, not the width. The centres lie 2.4 radii apart, so a
            // gap of 0.4 radius stays between the circles: at a height of 26 the radius is 7.8 and
            // the gap about 3.1, before the outline's own thickness.
            const auto r = a.getHeight() * 0.30f;
            const auto c = a.getCentre();
            juce::Path open;
            open.addEllipse (juce::Rectangle<float> (r * 2.0f, r * 2.0f).withCentre (c.translated (-r * 1.2f, 0.0f)));
            inkPath (g, open, ink, lit, 1.8f);
            juce::Path filled;
            filled.addEllipse (juce::Rectangle<float> (r * 2.0f, r * 2.0f).withCentre (c.translated (r * 1.2f, 0.0f)));
            inkFill (g, filled, ink, lit);
        }

        // The shape is built around the origin, so that the rotation turns it about its own
        // middle; only then is it moved to c. Swapping the two transforms would swing it away from
        // its place.
        juce::Path hammerPath (juce::Point<float> c, float size)
        {
            juce::Path p;
            // The head reaches down to -0.16 of the size and the handle starts at -0.20. That
            // small overlap makes the two fill as one piece without a seam.
            p.addRoundedRectangle (-size * 0.45f, -size * 0.50f, size * 0.9f, size * 0.34f, size * 0.06f); // head
            p.addRoundedRectangle (-size * 0.07f, -size * 0.20f, size * 0.14f, size * 0.72f, size * 0.05f); // handle
            // A negative angle turns anticlockwise on screen, so the head leans to the left.
            p.applyTransform (juce::AffineTransform::rotation (juce::degreesToRadians (-30.0f)).translated (c));
            return p;
        }

        // Also called directly by the high-pass position switch, which passes its own area and
        // never lights it.
        void hammerIcon (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour ink, bool lit)
        {
            inkFill (g, hammerPath (a.getCentre(), a.getHeight() * 0.95f), ink, lit);
        }

        void menuIcon (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour ink, bool lit)
        {
            // Bar length and spacing both follow the height. In an area 26 high the bars are 28.6
            // long and lie about 7.3 apart, centred on the middle one.
            const auto w = a.getHeight() * 1.1f;
            for (int i = -1; i <= 1; ++i)
            {
                juce::Path bar;
                const auto y = a.getCentreY() + (float) i * a.getHeight() * 0.28f;
                bar.startNewSubPath (a.getCentreX() - w * 0.5f, y);
                bar.lineTo (a.getCentreX() + w * 0.5f, y);
                inkPath (g, bar, ink, lit, 2.4f);
            }
        }

        Drawer wordIcon (juce::String word, float height)
        {
            // Word and height are captured by value because the returned Drawer outlives this
            // call. The letter height is fixed and does not adapt to the area.
            return [word, height] (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour ink, bool lit)
            {
                inkText (g, word, a, height, ink, lit);
            };
        }

        Drawer zoomIcon (bool plus)
        {
            return [plus] (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour ink, bool lit)
            {
                // removeFromLeft also shrinks `a`, and what remains is the space for the word
                // below. With an area of 112 by 26 the glass takes 33.8 and the word gets 78.2.
                auto glass = a.removeFromLeft (a.getHeight() * 1.3f);
                const auto r = glass.getHeight() * 0.30f;
                const auto c = glass.getCentre().translated (-1.5f, -1.5f);
                juce::Path lens;
                lens.addEllipse (juce::Rectangle<float> (r * 2.0f, r * 2.0f).withCentre (c));
                // 135 degrees points to the lower right. The handle starts on the rim and runs out
                // to 1.9 radii, so it does not cross the lens.
                const auto h0 = c.getPointOnCircumference (r, juce::degreesToRadians (135.0f));
                const auto h1 = c.getPointOnCircumference (r * 1.9f, juce::degreesToRadians (135.0f));
                lens.startNewSubPath (h0);
                lens.lineTo (h1);
                // The horizontal bar is common to both signs; the plus only adds the upright.
                // Everything goes into one path, so it is stroked once and shares one glow.
                lens.startNewSubPath (c.translated (-r * 0.5f, 0.0f));
                lens.lineTo (c.translated (r * 0.5f, 0.0f));
                if (plus)
                {
                    lens.startNewSubPath (c.translated (0.0f, -r * 0.5f));
                    lens.lineTo (c.translated (0.0f, r * 0.5f));
                }
                inkPath (g, lens, ink, lit, 1.8f);
                inkText (g, "ZOOM", a, a.getHeight() * 0.62f, ink, lit);
            };
        }

        //==============================================================================
        void polarityIcon (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour ink, bool lit)
        {
            const auto c = a.getCentre();
            // The radius follows the width alone, so the frame must be at least about as tall as
            // it is wide for the slash to fit.
            const auto r = a.getWidth() * 0.30f;
            juce::Path p;
            p.addEllipse (juce::Rectangle<float> (r * 2.0f, r * 2.0f).withCentre (c));
            // The two angles are 180 degrees apart, so the slash passes through the centre from
            // lower left to upper right. At 1.35 radii it sticks out of the circle on both ends:
            // with a radius of 14.4 it reaches 19.4.
            p.startNewSubPath (c.getPointOnCircumference (r * 1.35f, juce::degreesToRadians (-140.0f)));
            p.lineTo (c.getPointOnCircumference (r * 1.35f, juce::degreesToRadians (40.0f)));
            inkPath (g, p, ink, lit, 2.6f);
        }

        /** A filter or shelf response sketched through the given points (fractions of the area). */
        Drawer responseIcon (std::vector<juce::Point<float>> points)
        {
            // The list holds a start point, then pairs of a control point and an end point. At
            // least the start point must be there, as it is read without a test.
            return [points] (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour ink, bool lit)
            {
                juce::Path p;
                // Fractions count from the top left corner, so a small y is high on the picture:
                // 0.3 lies above 0.95.
                auto at = [&] (juce::Point<float> q) { return juce::Point<float> (a.getX() + q.x * a.getWidth(), a.getY() + q.y * a.getHeight()); };
                p.startNewSubPath (at (points[0]));
                // Five points give two curves: i = 1 uses points 1 and 2, i = 3 uses points 3 and
                // 4. A last control point without an end point is left out, as with four points.
                for (size_t i = 1; i + 1 < points.size(); i += 2)
                    p.quadraticTo (at (points[i]), at (points[i + 1]));
                inkPath (g, p, ink, lit, 2.2f);
            };
        }

        void stepIcon (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour ink, bool lit)
        {
            // The inset is taken from the width but applied to all four sides, which keeps a
            // square area square.
            const auto s = a.reduced (a.getWidth() * 0.12f);
            juce::Path p;
            const int steps = 4;
            p.startNewSubPath (s.getX(), s.getBottom());
            for (int i = 0; i < steps; ++i)
            {
                const auto x = s.getX() + s.getWidth() * (float) (i + 1) / (float) steps;
                const auto y = s.getBottom() - s.getHeight() * (float) (i + 1) / (float) steps;
                // Each round first goes straight up at the step's left edge, then right along its
                // top. In a square of 28 the steps are 7 by 7, and the last one ends exactly in
                // the upper right corner.
                p.lineTo (x - s.getWidth() / (float) steps, y);
                p.lineTo (x, y);
            }
            inkPath (g, p, ink, lit, 2.0f);
        }

        //==============================================================================
        Picture abSwitch()
        {
            // Frame 0: A lit; frame 1: B lit.
            return { "ICON_state_switch.png", 80, 76, 2, false,
                     [] (juce::Graphics& g, int frame, juce::Rectangle<float> area)
                     {
                         auto box = area.reduced (3.0f);
                         drawKeyBody (g, box, 5.0f);
                         auto inner = box.reduced (4.0f, 2.0f);
                         // removeFromLeft cuts the left half off `inner`, which then holds the
                         // right half for the B. The line must run before either letter is drawn.
                         const auto left = inner.removeFromLeft (inner.getWidth() * 0.5f);
                         // Exactly one letter is lit on either frame, so this switch has no off
                         // picture.
                         inkText (g, "A", left, 22.0f, frame == 0 ? colours::gold : offInk(), frame == 0);
                         inkText (g, "B", inner, 22.0f, frame == 1 ? colours::gold : offInk(), frame == 1);
                         g.setColour (juce::Colours::black.withAlpha (0.5f));
                         g.drawLine (box.getCentreX(), box.getY() + 7.0f, box.getCentreX(), box.getBottom() - 7.0f, 1.0f);
                     } };
        }

        Picture abCopySwitch()
        {
            // Frames 0/1: the arrow to B, off and on; frames 2/3: the arrow to A, off and on.
            return { "ICON_state_copy.png", 56, 152, 4, false,
                     [] (juce::Graphics& g, int frame, juce::Rectangle<float> area)
                     {
                         auto box = area.reduced (3.0f);
                         drawKeyBody (g, box, 5.0f);
                         // The lowest bit of the frame tells lit from unlit and the upper half
                         // tells the direction: frame 3 is lit and points to A.
                         const bool lit = (frame % 2) == 1;
                         const bool toB = frame < 2;
                         const auto ink = lit ? colours::gold : offInk();
                         auto inner = box.reduced (3.0f, 2.0f);
                         // Both letter columns are cut off before the arrow is laid out, which
                         // then uses what is left. With a box 50 wide, 44 remain inside, minus two
                         // columns of 13, so 18 for the arrow.
                         const auto a = inner.removeFromLeft (13.0f);
                         const auto b = inner.removeFromRight (13.0f);
                         // Only the letter that receives the copy takes the arrow's ink and glow.
                         // The source letter stays grey on all four frames.
                         inkText (g, "A", a, 14.0f, toB ? offInk() : ink, lit && ! toB);
                         inkText (g, "B", b, 14.0f, toB ? ink : offInk(), lit && toB);
                         const auto y = inner.getCentreY();
                         const auto x0 = inner.getX() + 1.0f, x1 = inner.getRight() - 1.0f;
                         juce::Path shaft;
                         shaft.startNewSubPath (x0, y);
                         shaft.lineTo (x1, y);
                         inkPath (g, shaft, ink, lit, 1.8f);
                         juce::Path head;
                         // The tip lies 1.5 beyond the shaft's end, so the shaft's rounded end,
                         // only 0.9 deep, does not stick out in front of it.
                         if (toB)
                             head.addTriangle (x1 + 1.5f, y, x1 - 4.5f, y - 4.0f, x1 - 4.5f, y + 4.0f);
                         else
                             head.addTriangle (x0 - 1.5f, y, x0 + 4.5f, y - 4.0f, x0 + 4.5f, y + 4.0f);
                         inkFill (g, head, ink, lit);
                     } };
        }

        Picture arrowButton (const char* name, bool left)
        {
            return { name, 22, 76, 2, false,
                     [left] (juce::Graphics& g, int frame, juce::Rectangle<float> area)
                     {
                         const bool lit = frame == 1;
                         const auto c = area.getCentre();
                         juce::Path p;
                         // The sign mirrors the whole chevron. For the left arrow dx is -4.5, so
                         // the open ends lie 4.5 right of the centre and the tip 4.5 left of it.
                         const float dx = left ? -4.5f : 4.5f;
                         p.startNewSubPath (c.x - dx, c.y - 8.0f);
                         p.lineTo (c.x + dx, c.y);
                         p.lineTo (c.x - dx, c.y + 8.0f);
                         inkPath (g, p, lit ? colours::bright : offInk(), lit, 2.6f);
                     } };
        }

        // `side` is kept as a bare pointer until the picture is drawn, so it must point to text
        // that lives that long. The callers pass string literals.
        Picture meterModeButton (const char* name, const char* side)
        {
            // The words sit in the upper strip; below it the read-out shows through.
            return { name, 69, 106, 2, false,
                     [side] (juce::Graphics& g, int frame, juce::Rectangle<float> area)
                     {
                         const auto label = area.removeFromTop (19.0f);
                         // The space after the mode word separates it from the side, giving for
                         // example "RMS IN" or "PEAK OUT".
                         const auto text = juce::String (frame == 0 ? "RMS " : "PEAK ") + side;
                         // Neither mode is an off state, so no glow is used; the colour alone
                         // tells them apart.
                         inkText (g, text, label, 12.5f, frame == 0 ? colours::engraving : colours::gold, false);
                     } };
        }

        void drawHpfMark (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour ink, bool lit)
        {
            // A small high-pass curve: rising at the left, then flat.
            juce::Path p;
            p.startNewSubPath (a.getX(), a.getBottom());
            // The control point has the same height as the curve's end, so the curve arrives level
            // and runs into the flat line without a kink.
            p.quadraticTo (a.getX() + a.getWidth() * 0.28f, a.getY(), a.getX() + a.getWidth() * 0.55f, a.getY());
            p.lineTo (a.getRight(), a.getY());
            inkPath (g, p, ink, lit, 2.0f);
        }

        Picture hpfPositionSwitch()
        {
            // Frame 0: the high-pass ahead of the Hammer (above it); frame 1: after it (below).
            return { "PCT_hpf_hammer_mode.png", 56, 168, 2, false,
                     [] (juce::Graphics& g, int frame, juce::Rectangle<float> area)
                     {
                         const auto c = area.getCentre();
                         const bool before = frame == 0;
                         // The hammer looks the same on both frames. Only the filter mark and the
                         // arrows change sides around it.
                         hammerIcon (g, juce::Rectangle<float> (30.0f, 26.0f).withCentre (c), colours::engraving, false);

                         const auto markArea = juce::Rectangle<float> (26.0f, 12.0f)
                                                   .withCentre ({ c.x, before ? area.getY() + 12.0f : area.getBottom() - 12.0f });
                         // The mark is lit on both frames, as the filter is shown in either
                         // position and only its place differs.
                         drawHpfMark (g, markArea, colours::gold, true);

                         // Arrows from the filter round to the hammer.
                         juce::Path arrows;
                         // One arrow runs down or up on each side of the hammer, 19 from the
                         // centre line, which clears the hammer's area of 30 by 26.
                         for (const float side : { -1.0f, 1.0f })
                         {
                             const auto x = c.x + side * 19.0f;
                             const auto y0 = before ? area.getY() + 24.0f : area.getBottom() - 24.0f;
                             // The arrows stop 10 short of the centre line. In a frame 84 high
                             // they run from 24 down to 32 when the filter is ahead, and from 60
                             // up to 52 when it is after.
                             const auto y1 = c.y + (before ? -10.0f : 10.0f);
                             arrows.startNewSubPath (x, y0);
                             arrows.lineTo (x, y1);
                             // The sign keeps the barbs behind the tip: 4.5 above it for an arrow
                             // going down, 4.5 below it for one going up.
                             const auto tip = before ? 1.0f : -1.0f;
                             arrows.startNewSubPath (x - 3.5f, y1 - tip * 4.5f);
                             arrows.lineTo (x, y1);
                             arrows.lineTo (x + 3.5f, y1 - tip * 4.5f);
                         }
                         inkPath (g, arrows, colours::engravingDim, false, 1.5f);
                     } };
        }

        Picture hpfHoldOverlay()
        {
            // Drawn over the switch while the Hammer is off: the position does not matter then.
            return { "PCT_hpf_hammer_mode_hold.png", 56, 84, 1, false,
                     [] (juce::Graphics& g, int, juce::Rectangle<float> area)
                     {
                         const auto veil = area.reduced (1.0f);
                         // At 70% the plate colour dims the switch underneath but still lets its
                         // position show through.
                         g.setColour (colours::plate.withAlpha (0.7f));
                         g.fillRoundedRectangle (veil, 5.0f);

                         // Fine diagonal hatching: the switch is there but has no say.
                         {
                             // The saved state ends with this block and lifts the clip again, so
                             // the outline and the tag below are drawn without it.
                             juce::Graphics::ScopedSaveState save (g);
                             juce::Path clip;
                             clip.addRoundedRectangle (veil, 5.0f);
                             g.reduceClipRegion (clip);
                             g.setColour (juce::Colours::black.withAlpha (0.35f));
                             // Each line climbs at 45 degrees, moving right by the full height.
                             // Starting one height left of the frame is therefore needed to fill
                             // its upper left corner: for 56 by 84, d runs from -84 to 54 in 24
                             // lines.
                             for (float d = -area.getHeight(); d < area.getWidth(); d += 6.0f)
                                 g.drawLine (d, area.getBottom(), d + area.getHeight(), area.getY(), 1.2f);
                         }

                         g.setColour (colours::engravingDim.withAlpha (0.5f));
                         g.drawRoundedRectangle (area.reduced (1.5f), 5.0f, 1.0f);
                         // The nearly opaque tag covers the hatching behind the word, which would
                         // be hard to read on the stripes. It leaves 5 free on either side.
                         const auto tag = area.withSizeKeepingCentre (area.getWidth() - 10.0f, 16.0f);
                         g.setColour (colours::plateDark.withAlpha (0.9f));
                         g.fillRoundedRectangle (tag, 3.0f);
                         inkText (g, "HOLD", tag, 11.0f, colours::engraving, false);
                     } };
        }

        Picture graphButton()
        {
            // Frame 0: expand (double chevron); frame 1: collapse (single chevron), over bars.
            return { "ICON_graph.png", 26, 164, 2, false,
                     [] (juce::Graphics& g, int frame, juce::Rectangle<float> area)
                     {
                         const auto box = area.reduced (2.0f, 3.0f);
                         drawKeyBody (g, box, 5.0f);
                         const auto ink = colours::engraving;
                         const auto cx = box.getCentreX();
                         // `right` only flips the sign of dx and with it the side of the tip. The
                         // chevrons are never lit, since both frames show an action and not an on
                         // state.
                         auto chevron = [&] (float x, float y, bool right)
                         {
                             juce::Path p;
                             const float dx = right ? 3.0f : -3.0f;
                             p.startNewSubPath (x - dx, y - 5.5f);
                             p.lineTo (x + dx, y);
                             p.lineTo (x - dx, y + 5.5f);
                             inkPath (g, p, ink, false, 2.0f);
                         };
                         const auto top = box.getY() + 16.0f;
                         if (frame == 0)
                         {
                             // The two chevrons are 6 apart, the same as the width of one, so they
                             // sit tip to tail without overlapping.
                             chevron (cx - 2.5f, top, true);
                             chevron (cx + 3.5f, top, true);
                         }
                         else
                         {
                             chevron (cx, top, false);
                         }
                         // Bars: a small spectrum.
                         const float heights[] = { 0.35f, 0.8f, 0.55f, 1.0f, 0.45f, 0.7f };
                         // The bars lie on their side, so the values above scale their widths. In
                         // a box of 22 by 76 this area is 12 by 34, and 0.35 gives a bar 4.2 long.
                         // The offset of 32 keeps clear of the chevrons.
                         const auto barsArea = juce::Rectangle<float> (box.getX() + 5.0f, box.getY() + 32.0f, box.getWidth() - 10.0f, box.getHeight() - 42.0f);
                         const auto rowH = barsArea.getHeight() / 6.0f;
                         for (int i = 0; i < 6; ++i)
                         {
                             const auto w = barsArea.getWidth() * heights[i];
                             g.setColour (colours::engravingDim);
                             // Each bar starts 1 below the top of its row and is 2.5 shorter than
                             // the row, which leaves a gap of 2.5 between neighbours.
                             g.fillRoundedRectangle (barsArea.getX(), barsArea.getY() + rowH * (float) i + 1.0f, w, rowH - 2.5f, 1.0f);
                         }
                     } };
        }

        //==============================================================================
        /** The three curve shapes of a band's type: frame i has shape i lit. */
        void drawCurveShape (juce::Graphics& g, juce::Rectangle<float> a, int shape, juce::Colour ink, bool lit)
        {
            juce::Path p;
            // y grows downwards, so `base` is the larger value. The margins keep the stroke inside
            // the column, with one more at the top for the peaks.
            const auto base = a.getBottom() - 2.0f;
            const auto top = a.getY() + 3.0f;
            const auto x0 = a.getX() + 2.0f, x1 = a.getRight() - 2.0f, cx = a.getCentreX();
            const auto w = x1 - x0;

            if (shape == 0)       // Punchx1: a broad bell
            {
                // Both halves mirror each other about cx. Control points level with the ends make
                // the curve leave the base and pass the summit flat. The summit is 4 lower than in
                // the other two shapes.
                p.startNewSubPath (x0, base);
                p.cubicTo (cx - w * 0.22f, base, cx - w * 0.22f, top + 4.0f, cx, top + 4.0f);
                p.cubicTo (cx + w * 0.22f, top + 4.0f, cx + w * 0.22f, base, x1, base);
            }
            else if (shape == 1)  // Punchx2: a bell with a second, lower shoulder
            {
                p.startNewSubPath (x0, base);
                // The shoulder sits at 32% of the width and half the height. The control points on
                // both sides of it rise only gently, so the curve almost levels off there before
                // it climbs to the main peak just right of the centre.
                p.cubicTo (x0 + w * 0.18f, base, x0 + w * 0.2f, base - (base - top) * 0.45f, x0 + w * 0.32f, base - (base - top) * 0.5f);
                p.cubicTo (x0 + w * 0.40f, base - (base - top) * 0.55f, cx - w * 0.08f, top, cx + w * 0.02f, top);
                p.cubicTo (cx + w * 0.16f, top, cx + w * 0.18f, base, x1, base);
            }
            else                  // Peak: narrow and pointed
            {
                p.startNewSubPath (x0, base);
                // The sides are steep because the control points sit close to the centre: with a
                // width of 30 they are 3.6 away at the base and 1.2 at the top, against 6.6 for
                // the broad bell.
                p.cubicTo (cx - w * 0.12f, base, cx - w * 0.04f, top, cx, top);
                p.cubicTo (cx + w * 0.04f, top, cx + w * 0.12f, base, x1, base);
            }
            inkPath (g, p, ink, lit, 1.8f);
        }

        Picture curveShapes()
        {
            return { "PCT_mode.png", 120, 126, 3, false,
                     [] (juce::Graphics& g, int frame, juce::Rectangle<float> area)
                     {
                         for (int shape = 0; shape < 3; ++shape)
                         {
                             // Three columns of 40 fill the width of 120 exactly, so changing the
                             // picture's width means changing this number too. The margin keeps
                             // neighbouring curves apart.
                             const auto third = juce::Rectangle<float> (area.getX() + 40.0f * (float) shape, area.getY(), 40.0f, area.getHeight())
                                                    .reduced (3.0f, 5.0f);
                             // All three shapes are drawn on every frame, and only the one whose
                             // index equals the frame number is gold. There is no frame with none
                             // lit.
                             const bool lit = shape == frame;
                             drawCurveShape (g, third, shape, lit ? colours::gold : offInk(), lit);
                         }
                     } };
        }
    }

    // Pictures are appended and nothing already in the list is touched. Each name becomes the
    // output file and the key of the preview's map in main, so a name used twice would make two
    // pictures overwrite each other.
    void addButtonPictures (PictureList& list)
    {
        list.push_back (keyButton ("ICON_bypass.png", 45, 76, colours::red, bypassIcon));
        list.push_back (plateButton ("PCT_phase.png", 56, 112, colours::gold, polarityIcon));
        list.push_back (keyButton ("ICON_os.png", 45, 76, colours::gold, wordIcon ("OS", 15.0f)));
        list.push_back (keyButton ("ICON_dual_mono.png", 45, 76, colours::gold, dualMonoIcon));
        // The first three points share y = 0.3, so the first curve is a straight level line. The
        // second leaves it level and drops to 0.95 at the right edge.
        list.push_back (plateButton ("PCT_flt_hicut.png", 65, 76, colours::gold,
                                     responseIcon ({ { 0.0f, 0.3f }, { 0.35f, 0.3f }, { 0.62f, 0.3f }, { 0.85f, 0.3f }, { 1.0f, 0.95f } })));
        // This is the high cut mirrored left to right: each x is 1 minus its partner there, such
        // as 0.38 for 0.62, in reverse order.
        list.push_back (plateButton ("PCT_flt_locut.png", 65, 76, colours::gold,
                                     responseIcon ({ { 0.0f, 0.95f }, { 0.15f, 0.3f }, { 0.38f, 0.3f }, { 0.65f, 0.3f }, { 1.0f, 0.3f } })));
        // The middle point lies on the straight line between its two control points, so the two
        // curves meet there without a kink. Moving one of the three alone would break the slope.
        list.push_back (plateButton ("PCT_shelf_low.png", 160, 76, colours::gold,
                                     responseIcon ({ { 0.15f, 0.25f }, { 0.38f, 0.25f }, { 0.5f, 0.5f }, { 0.62f, 0.75f }, { 0.85f, 0.75f } })));
        // Same x values as the low shelf with the heights swapped, 0.25 for 0.75, so any change to
        // one shelf belongs in the other as well.
        list.push_back (plateButton ("PCT_shelf_high.png", 160, 76, colours::gold,
                                     responseIcon ({ { 0.15f, 0.75f }, { 0.38f, 0.75f }, { 0.5f, 0.5f }, { 0.62f, 0.25f }, { 0.85f, 0.25f } })));
        list.push_back (plateButton ("PCT_step.png", 45, 90, colours::gold, stepIcon));
        list.push_back (keyButton ("ICON_Punch.png", 45, 76, colours::gold, hammerIcon));
        list.push_back (abSwitch());
        list.push_back (abCopySwitch());
        list.push_back (keyButton ("ICON_menu.png", 46, 76, colours::gold, menuIcon));
        // The flag alone sets the direction; the file name has no influence on what is drawn.
        list.push_back (arrowButton ("ICON_07_arrow_LEFT.png", true));
        list.push_back (arrowButton ("ICON_09_arrow_RIGHT.png", false));
        list.push_back (meterModeButton ("BTN_meter_mode_IN.png", "IN"));
        list.push_back (meterModeButton ("BTN_meter_mode_OUT.png", "OUT"));
        list.push_back (hpfPositionSwitch());
        list.push_back (hpfHoldOverlay());
        list.push_back (graphButton());
        // The two words light in different colours, yellow for IN and cyan for OUT, so they stay
        // distinct when both are on.
        list.push_back (keyButton ("ICONF_IN.png", 65, 76, colours::yellow, wordIcon ("IN", 15.0f)));
        list.push_back (keyButton ("ICONF_OUT.png", 65, 76, colours::cyan, wordIcon ("OUT", 15.0f)));
        list.push_back (keyButton ("ICONF_ZIN.png", 126, 76, colours::gold, zoomIcon (true)));
        list.push_back (keyButton ("ICONF_ZOUT.png", 126, 76, colours::gold, zoomIcon (false)));
        list.push_back (curveShapes());
    }
}
