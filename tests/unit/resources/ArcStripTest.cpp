/*
 * Compares the pixels of the arc strip images with the outline that MSlider uses for its hit band.
 * For each control a single frame is cut from a strip, placed at the height where the look would
 * draw it, and tested point by point against the outline. The tests cover the full arc, the empty
 * arc with the dark strip, and the steps between. Frame counts, shapes and factors in the table
 * have to agree with the images and the slider, or the curves no longer meet.
 */
#include <gtest/gtest.h>

#include "R958BinaryData.h"
#include "editor/looks/MSlider.h"
#include "editor/panel/PanelArtwork.h"

// The arc strips must light the same curve that the slider's hit band follows, or a user
// would grab the arc where nothing is drawn.
namespace
{
    // One control with its bright and dark strips. Both strips are cut with the same frame count,
    // and shape selects the outline that createBandOutline builds.
    struct ArcCase
    {
        const char* name;
        const char* bright;
        int brightSize;
        const char* dark;
        int darkSize;
        int frames;
        int shape;
        PanelArtwork::Rect bounds;   // the control's rectangle on the panel
        float verticalFactor;
    };

    const ArcCase arcs[] = {
        { "SL1", BinaryData::SL1L_png, BinaryData::SL1L_pngSize, BinaryData::SL1D_png, BinaryData::SL1D_pngSize, 92, 1, PanelArtwork::lbGainKnob, 1.0f },
        { "SL4", BinaryData::SL4L_png, BinaryData::SL4L_pngSize, BinaryData::SL4D_png, BinaryData::SL4D_pngSize, 72, 1, PanelArtwork::hbGainKnob, 1.0f },
        { "SL5", BinaryData::SL5L_png, BinaryData::SL5L_pngSize, BinaryData::SL5D_png, BinaryData::SL5D_pngSize, 92, 0, PanelArtwork::hpKnob, 1.0f },
        { "SL6", BinaryData::SL6L_png, BinaryData::SL6L_pngSize, BinaryData::SL6D_png, BinaryData::SL6D_pngSize, 72, 0, PanelArtwork::lpKnob, 1.0f },
        { "SL7", BinaryData::SL7L_png, BinaryData::SL7L_pngSize, BinaryData::SL7D_png, BinaryData::SL7D_pngSize, 91, 2, PanelArtwork::tremorKnob, 0.8f },
    };

    // Frames are stacked from top to bottom, with index 0 at the top. The height comes from an
    // integer division, so a wrong frame count gives slices that straddle two frames. The clipped
    // image keeps the strip's pixels alive after the local strip is gone.
    juce::Image frameOf (const char* data, int size, int frames, int index)
    {
        const auto strip = juce::PNGImageFormat::loadFrom (data, (size_t) size);
        const auto h = strip.getHeight() / frames;
        return strip.getClippedImage ({ 0, index * h, strip.getWidth(), h });
    }

    /** Where the slider look draws the frame inside the control (it keeps the frame's proportions). */
    float frameTop (const ArcCase& c, const juce::Image& frame)
    {
        // The frame is centred on the scaled half height. For example, a control 100 high with
        // factor 0.8 and a frame 60 high gives 40 - 30 = 10. The result is negative when the frame
        // is taller than the space.
        return c.bounds.h * 0.5f * c.verticalFactor - (float) frame.getHeight() * 0.5f;
    }

    // Nearly opaque, coloured and bright all at once: this rules out soft edges, grey parts and
    // dim bars.
    bool isLitBar (juce::Colour c) { return c.getAlpha() >= 250 && c.getSaturation() > 0.4f && c.getBrightness() > 0.5f; }

    /** Fraction of points along the middle of the band's centre line that are lit in the frame. */
    float litFractionAlongCurve (const ArcCase& c, const juce::Image& frame)
    {
        const auto outline = MSlider::createBandOutline (c.shape, c.bounds.w, c.bounds.h);
        const auto top = frameTop (c, frame);
        int lit = 0, total = 0;

        // Walk the band's interior and take its points farthest from the edge: the centre line.
        for (int y = 0; y < frame.getHeight(); ++y)
            for (int x = 0; x < frame.getWidth(); ++x)
            {
                // Half a pixel leads to the pixel's centre, and top moves it from the frame into
                // the control's coordinates, in which the outline is given. x needs no shift, as
                // the frame starts at the control's left edge.
                const juce::Point<float> p ((float) x + 0.5f, (float) y + 0.5f + top);
                if (! outline.contains (p))
                    continue;
                bool deep = true;
                // A point is kept only if the places 7 pixels left, right, above and below it are
                // inside too, which drops the band's borders and leaves its middle.
                for (const auto d : { juce::Point<float> (7, 0), { -7, 0 }, { 0, 7 }, { 0, -7 } })
                    deep = deep && outline.contains (p + d);
                if (! deep)
                    continue;
                ++total;
                // The eight neighbours count as well, so a gap of up to two pixels between bars is
                // not taken for an unlit stretch.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (isLitBar (frame.getPixelAt (juce::jlimit (0, frame.getWidth() - 1, x + dx),
                                                        juce::jlimit (0, frame.getHeight() - 1, y + dy))))
                        {
                            ++lit;
                            // Ends both loops at once, so a point adds at most one to lit and the
                            // fraction cannot exceed 1.
                            dx = dy = 2;
                        }
            }

        return total > 0 ? (float) lit / (float) total : 0.0f;
    }

    // GoogleTest finds this by its name and prints the control's name in place of the raw bytes of
    // the struct.
    void PrintTo (const ArcCase& c, std::ostream* os) { *os << c.name; }

    class ArcStrips : public ::testing::TestWithParam<ArcCase> {};
}

TEST_P (ArcStrips, TheLastBrightFrameLightsTheWholeHitBandAndNothingOutsideIt)
{
    const auto& c = GetParam();
    const auto frame = frameOf (c.bright, c.brightSize, c.frames, c.frames - 1);
    const auto outline = MSlider::createBandOutline (c.shape, c.bounds.w, c.bounds.h);
    const auto top = frameTop (c, frame);

    for (int y = 0; y < frame.getHeight(); ++y)
        for (int x = 0; x < frame.getWidth(); ++x)
            if (isLitBar (frame.getPixelAt (x, y)))
                ASSERT_TRUE (outline.contains ((float) x + 0.5f, (float) y + 0.5f + top)) << c.name << " at " << x << ", " << y;

    // Only the inset ends and the value cap leave the centre line unlit.
    EXPECT_GT (litFractionAlongCurve (c, frame), 0.8f) << c.name;
}

TEST_P (ArcStrips, TheFirstFrameLightsNoArcAndTheDarkStripNothing)
{
    const auto& c = GetParam();
    // Only points on the centre line are judged, so lit pixels elsewhere in the first frame do not
    // matter here.
    EXPECT_LT (litFractionAlongCurve (c, frameOf (c.bright, c.brightSize, c.frames, 0)), 0.05f) << c.name;

    // The last frame is the telling one, since its bright counterpart has the whole arc lit.
    const auto dark = frameOf (c.dark, c.darkSize, c.frames, c.frames - 1);
    for (int y = 0; y < dark.getHeight(); ++y)
        for (int x = 0; x < dark.getWidth(); ++x)
            ASSERT_FALSE (isLitBar (dark.getPixelAt (x, y))) << c.name << " dark at " << x << ", " << y;
}

TEST_P (ArcStrips, TheLitPartGrowsWithTheFrame)
{
    const auto& c = GetParam();
    // Below any possible fraction, so the first step passes the growth check whatever it measures.
    float previous = -1.0f;

    for (const auto f : { 0.25f, 0.5f, 0.75f })
    {
        // Frames run from 0 to frames - 1, so with 92 of them a quarter is 91 * 0.25 = 22.75,
        // rounded to frame 23.
        const auto index = juce::roundToInt ((float) (c.frames - 1) * f);
        const auto lit = litFractionAlongCurve (c, frameOf (c.bright, c.brightSize, c.frames, index));
        // The allowed ranges are about 0.13 to 0.37, 0.38 to 0.62 and 0.63 to 0.87. They do not
        // overlap, so a strip that stands still cannot pass all three.
        EXPECT_NEAR (lit, f, 0.12f) << c.name << " frame " << index;
        EXPECT_GT (lit, previous);
        previous = lit;
    }
}

// The control's name becomes part of the test name, so it has to be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P (Strips, ArcStrips, ::testing::ValuesIn (arcs),
                          [] (const auto& info) { return std::string (info.param.name); });
