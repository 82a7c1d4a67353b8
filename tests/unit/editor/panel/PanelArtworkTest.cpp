/*
 * Checks the artwork's rectangles by arithmetic alone, with no panel built. They are stored at
 * twice the 372 x 689 design size, and placeOnPanel scales them to a given panel size. The tests
 * cover that scaling, the rectangles derived from a band's knobs, and the limits of the plate.
 */
#include <gtest/gtest.h>

#include "editor/panel/PanelArtwork.h"

namespace pa = PanelArtwork;

TEST (PanelArtwork, PlacesRectanglesWithThePanelsScalingRule)
{
    struct Case
    {
        pa::Rect rect;
        float width, height;
        pa::PixelRect expected;
    };

    // Position and size are truncated separately: 283 and 177 halve to 141.5 and 88.5 and become
    // 141 and 88. The right edge is then 229, although the artwork's own edge halves to 230.
    const Case cases[] = {
        // At twice the design size every control sits exactly on its artwork.
        { pa::lbFrequencyKnob, 744.0f, 1378.0f, { 283, 861, 177, 219 } },
        { pa::hbStepSwitch, 744.0f, 1378.0f, { 575, 235, 45, 45 } },
        // At the design size the values halve and truncate.
        { pa::lbFrequencyKnob, 372.0f, 689.0f, { 141, 430, 88, 109 } },
        { pa::hbStepSwitch, 372.0f, 689.0f, { 287, 117, 22, 22 } },
        { pa::presetBrowser, 372.0f, 689.0f, { 0, 4, 372, 241 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (pa::placeOnPanel (c.rect, c.width, c.height), c.expected) << c.rect.x << ", " << c.rect.y;
}

TEST (PanelArtwork, ShapeButtonsSplitTheTypeKnobIntoThirds)
{
    // The steps equal the button width of 40, so neighbours touch without a gap or an overlap,
    // from 538 to 658.
    const float lbShapeX[] = { 538, 578, 618 };

    for (int shape = 0; shape < 3; ++shape)
    {
        const auto b = pa::bands[pa::lb].shapeButton (shape);
        EXPECT_FLOAT_EQ (b.x, lbShapeX[shape]);
        EXPECT_FLOAT_EQ (b.w, 40.0f);
        EXPECT_FLOAT_EQ (b.h, 42.0f);
    }

    // Catches a band table entry that was wired to another control's rectangle.
    EXPECT_EQ (pa::bands[pa::hb].steppedKnob(), pa::hbFrequencyKnob);
    EXPECT_EQ (pa::bands[pa::lmb].gainKnob, pa::lmbGainKnob);
}

TEST (PanelArtwork, EveryPlacedRectangleLiesOnThePlate)
{
    // This list is kept by hand, so a new rectangle is checked only once it is added here; those
    // of the bands follow from the table.
    std::vector<pa::Rect> all { pa::bypassSwitch, pa::osSwitch, pa::abSwitch, pa::abCopySwitch, pa::lpSwitch, pa::lpKnob,
                                pa::polaritySwitch, pa::voicingKnob, pa::mixKnob, pa::outKnob, pa::trimKnob,
                                pa::meterModeSwitchIn, pa::meterModeSwitchOut, pa::levelReadout, pa::hpSwitch, pa::hpKnob,
                                pa::tremorKnob, pa::lsSwitch, pa::lsGainKnob, pa::lsFrequencyKnob, pa::hsSwitch,
                                pa::hsFrequencyKnob, pa::hsGainKnob, pa::dualMonoSwitch, pa::hammerSwitch, pa::presetBrowser,
                                pa::menuButton, pa::hpfPosButton, pa::graphButton, pa::hintLine };
    for (const auto& band : pa::bands)
        all.insert (all.end(), { band.onOffSwitch, band.frequencyKnob, band.typeKnob, band.gainKnob, band.stepSwitch });

    for (const auto& r : all)
    {
        EXPECT_GE (r.x, 0.0f);
        EXPECT_GE (r.y, 0.0f);
        EXPECT_GT (r.w, 0.0f);
        EXPECT_GT (r.h, 0.0f);
        // An edge may lie exactly on the plate's border, whereas an empty rectangle already fails
        // above.
        EXPECT_LE (r.getRight(), (float) pa::plateWidth) << r.x << ", " << r.y;
        EXPECT_LE (r.getBottom(), (float) pa::plateHeight) << r.x << ", " << r.y;
    }
}
