// Arc-slider strips (dark and bright variants): a groove along the same cubic curve as the
// slider's hit band, lit from its minimum end up to the value, with a cap at the value.
#include "Art.h"

namespace art
{
    namespace
    {
        /** The hit band's curves, as fractions of the slider's bounds (P0, C1, C2, P3). */
        struct StrokeShape
        {
            juce::Point<float> p0, c1, c2, p3;
        };

        constexpr StrokeShape strokeShapes[] = {
            { { 0.8f, 0.05f }, { 0.3f, 0.2f }, { 0.3f, 0.6f }, { 0.7f, 0.85f } },   // 0: bowed to the left
            { { 0.2f, 0.05f }, { 0.7f, 0.2f }, { 0.7f, 0.6f }, { 0.3f, 0.85f } },   // 1: bowed to the right
            { { 0.1f, 0.15f }, { 0.3f, 0.55f }, { 0.7f, 0.55f }, { 0.93f, 0.2f } }, // 2: bowed downwards
        };

        struct ArcSlider
        {
            const char* stem;        // "SL1" gives SL1D.png and SL1L.png
            int width, height, frames;
            int shape;
            float boundsHeight;      // the control's height on the panel
            float verticalFactor;    // where the frame sits in the control (see the slider look)
            juce::Colour accent;
        };

        juce::Point<float> bezier (const StrokeShape& s, juce::Point<float> scale, juce::Point<float> shift, float t)
        {
            auto at = [&] (juce::Point<float> q) { return juce::Point<float> (q.x * scale.x, q.y * scale.y) + shift; };
            const auto u = 1.0f - t;
            return at (s.p0) * (u * u * u) + at (s.c1) * (3.0f * u * u * t) + at (s.c2) * (3.0f * u * t * t) + at (s.p3) * (t * t * t);
        }

        /** Points along the curve from its minimum end, spaced evenly by length. */
        std::vector<juce::Point<float>> curvePoints (const ArcSlider& a)
        {
            const auto& s = strokeShapes[a.shape];
            const juce::Point<float> scale ((float) a.width, a.boundsHeight);
            // The frame is drawn centred at verticalFactor x half the control's height.
            const auto frameHeight = (float) (a.height / a.frames);
            const juce::Point<float> shift (0.0f, frameHeight * 0.5f - a.boundsHeight * 0.5f * a.verticalFactor);

            constexpr int samples = 600;
            std::vector<juce::Point<float>> raw;
            std::vector<float> length { 0.0f };
            for (int i = 0; i <= samples; ++i)
            {
                // Shapes 0 and 1 start at the bottom (P3), shape 2 at the left (P0).
                const auto t = (float) i / (float) samples;
                raw.push_back (bezier (s, scale, shift, a.shape == 2 ? t : 1.0f - t));
                if (i > 0)
                    length.push_back (length.back() + raw[(size_t) i].getDistanceFrom (raw[(size_t) i - 1]));
            }

            // Stop short of the band's square ends, so that the round ends of the bar and the
            // value cap at either end stay on what can be grabbed.
            constexpr float endInset = 6.0f;
            const auto usable = length.back() - 2.0f * endInset;

            std::vector<juce::Point<float>> even;
            constexpr int steps = 400;
            size_t k = 0;
            for (int i = 0; i <= steps; ++i)
            {
                const auto target = endInset + usable * (float) i / (float) steps;
                while (k + 1 < length.size() - 1 && length[k + 1] < target)
                    ++k;
                const auto span = juce::jmax (1.0e-6f, length[k + 1] - length[k]);
                const auto f = juce::jlimit (0.0f, 1.0f, (target - length[k]) / span);
                even.push_back (raw[k] + (raw[k + 1] - raw[k]) * f);
            }
            return even;
        }

        juce::Path pathThrough (const std::vector<juce::Point<float>>& points, size_t count)
        {
            juce::Path path;
            if (count == 0)
                return path;
            path.startNewSubPath (points[0]);
            for (size_t i = 1; i < count; ++i)
                path.lineTo (points[i]);
            return path;
        }

        void drawArcFrame (juce::Graphics& g, const ArcSlider& a, const std::vector<juce::Point<float>>& points,
                           float p, bool bright)
        {
            const auto full = pathThrough (points, points.size());
            const juce::PathStrokeType groove (9.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

            // Groove sunk into the plate: dark, with a lit lower-right lip.
            g.setColour (juce::Colours::white.withAlpha (0.10f));
            g.strokePath (full, groove, juce::AffineTransform::translation (0.8f, 0.8f));
            g.setColour (juce::Colour (0xff08090a));
            g.strokePath (full, groove);
            g.setColour (juce::Colour (0xff16181b));
            g.strokePath (full, juce::PathStrokeType (5.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded),
                          juce::AffineTransform::translation (0.4f, 0.6f));

            // Ticks beside the groove at every tenth.
            for (int t = 0; t <= 10; ++t)
            {
                const auto idx = (size_t) juce::roundToInt ((float) (points.size() - 1) * (float) t / 10.0f);
                const auto here = points[idx];
                const auto other = points[juce::jlimit<size_t> (0, points.size() - 1, idx == 0 ? 1 : idx - 1)];
                auto dir = (idx == 0 ? other - here : here - other);
                const auto len = juce::jmax (1.0e-4f, dir.getDistanceFromOrigin());
                juce::Point<float> normal (-dir.y / len, dir.x / len);
                // Put the ticks on the outside of the bow.
                if (a.shape == 0) normal = -normal;
                if (a.shape == 2) normal = -normal;
                const bool passed = (float) t / 10.0f <= p + 1.0e-4f;
                g.setColour (bright && passed ? a.accent.withAlpha (0.9f) : colours::engravingDim.withAlpha (0.7f));
                const float tickLength = (t % 5 == 0) ? 6.0f : 3.5f;
                g.drawLine ({ here + normal * 7.5f, here + normal * (7.5f + tickLength) }, 1.2f);
            }

            const auto litCount = (size_t) juce::roundToInt ((float) (points.size() - 1) * p) + 1;
            const auto lit = pathThrough (points, litCount);
            const juce::PathStrokeType bar (4.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

            if (litCount > 1)
            {
                if (bright)
                {
                    drawGlow (g, lit, a.accent, 14.0f, 0.35f);
                    g.setColour (a.accent);
                    g.strokePath (lit, bar);
                    g.setColour (a.accent.brighter (0.8f).withAlpha (0.8f));
                    g.strokePath (lit, juce::PathStrokeType (1.4f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
                }
                else
                {
                    g.setColour (a.accent.withSaturation (0.25f).withBrightness (0.26f));
                    g.strokePath (lit, bar);
                }
            }

            // The cap at the value.
            const auto at = points[litCount - 1];
            juce::Path cap;
            cap.addEllipse (juce::Rectangle<float> (13.0f, 13.0f).withCentre (at));
            drawDropShadow (g, cap, 2.0f, 1.2f, 0.6f);
            g.setGradientFill (juce::ColourGradient (juce::Colour (bright ? 0xffe8ebef : 0xff6a6f77), at.x - 6.0f, at.y - 6.0f,
                                                     juce::Colour (bright ? 0xff6b7079 : 0xff2a2d32), at.x + 6.0f, at.y + 6.0f, false));
            g.fillPath (cap);
            g.setColour (juce::Colours::black.withAlpha (0.6f));
            g.strokePath (cap, juce::PathStrokeType (0.9f));
            g.setColour (bright ? a.accent : a.accent.withSaturation (0.2f).withBrightness (0.3f));
            g.fillEllipse (juce::Rectangle<float> (4.0f, 4.0f).withCentre (at));
        }

        void addArcSlider (PictureList& list, const ArcSlider& a)
        {
            const auto points = std::make_shared<std::vector<juce::Point<float>>> (curvePoints (a));

            for (const bool bright : { false, true })
            {
                list.push_back ({ juce::String (a.stem) + (bright ? "L.png" : "D.png"), a.width, a.height, a.frames, false,
                                  [a, points, bright] (juce::Graphics& g, int frame, juce::Rectangle<float>)
                                  {
                                      drawArcFrame (g, a, *points, (float) frame / (float) (a.frames - 1), bright);
                                  } });
            }
        }
    }

    void addArcSliderPictures (PictureList& list)
    {
        namespace pa = PanelArtwork;
        // Band gains (shape 1, right of the frequency knobs), coloured as their bands.
        addArcSlider (list, { "SL1", 124, 21712, 92, 1, pa::lbGainKnob.h, 1.0f, colours::blue });
        addArcSlider (list, { "SL2", 119, 17548, 82, 1, pa::lmbGainKnob.h, 1.0f, colours::blue });
        addArcSlider (list, { "SL3", 121, 14616, 72, 1, pa::hmbGainKnob.h, 1.0f, colours::green });
        addArcSlider (list, { "SL4", 119, 13968, 72, 1, pa::hbGainKnob.h, 1.0f, colours::green });
        // High-pass and low-pass steps (shape 0).
        addArcSlider (list, { "SL5", 124, 21712, 92, 0, pa::hpKnob.h, 1.0f, colours::gold });
        addArcSlider (list, { "SL6", 119, 13968, 72, 0, pa::lpKnob.h, 1.0f, colours::gold });
        // Tremor (shape 2, horizontal).
        addArcSlider (list, { "SL7", 214, 9919, 91, 2, pa::tremorKnob.h, 0.8f, colours::gold });
        // Shelf gains: the low shelf bows out to the left, the high shelf to the right.
        addArcSlider (list, { "SL8", 109, 8694, 54, 0, pa::lsGainKnob.h, 1.0f, colours::gold });
        addArcSlider (list, { "SL9", 109, 8694, 54, 1, pa::hsGainKnob.h, 1.0f, colours::gold });
    }
}
