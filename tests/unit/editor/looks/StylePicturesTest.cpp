/*
 * Compares the strip pictures with hand-written geometry tables: style numbers lead to pictures,
 * pictures decode to strips, and cutFrames divides a strip into equal frames stacked from top to
 * bottom. A shared helper checks one picture against one row, and other tests cover the numbers
 * that must have no picture and the full list of files. The last two tests call cutFrames without
 * a real picture, which pins down its rules apart from the artwork.
 */
#include "LooksTestSupport.h"

#include "editor/looks/StylePictures.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace
{
// The height is that of the whole strip, so a frame is height / frames tall: slider style 1 gives
// 28658 / 161 = 178.
struct StyleGeometry
{
    int style;
    int width, height, frames;
};

// The strips the looks are drawn from, as the style tables give them.
const StyleGeometry buttonGeometry[] = {
    { 2, 45, 76, 2 }, { 3, 56, 112, 2 }, { 4, 45, 76, 2 }, { 5, 45, 76, 2 }, { 8, 65, 76, 2 },
    { 9, 65, 76, 2 }, { 10, 160, 76, 2 }, { 11, 160, 76, 2 }, { 12, 45, 90, 2 }, { 13, 120, 108, 2 },
    { 14, 120, 108, 2 }, { 15, 45, 76, 2 }, { 16, 80, 76, 2 }, { 17, 56, 152, 4 }, { 18, 46, 76, 2 },
    { 21, 22, 76, 2 }, { 22, 22, 76, 2 }, { 24, 69, 106, 2 }, { 25, 69, 106, 2 }, { 26, 56, 168, 2 },
    { 27, 26, 164, 2 }, { 29, 65, 76, 2 }, { 30, 65, 76, 2 }, { 31, 126, 76, 2 }, { 32, 126, 76, 2 },
};

const StyleGeometry sliderGeometry[] = {
    { 1, 177, 28658, 161 }, { 2, 155, 25116, 161 }, { 3, 143, 22862, 161 }, { 4, 129, 20769, 161 },
    { 5, 124, 21712, 92 }, { 6, 119, 17548, 82 }, { 7, 121, 14616, 72 }, { 8, 119, 13968, 72 },
    { 9, 100, 8954, 121 }, { 10, 124, 21712, 92 }, { 11, 119, 13968, 72 }, { 12, 214, 9919, 91 },
    { 13, 100, 8954, 121 }, { 14, 120, 126, 3 }, { 15, 105, 13755, 131 }, { 16, 109, 8694, 54 },
    { 17, 104, 13755, 131 }, { 18, 109, 8694, 54 }, { 19, 70, 4760, 140 },
};

// Slider styles whose dark strip has data of its own, nine in all, which is the 9 in the picture
// count further down.
const std::set<int> twoVariantStyles { 5, 6, 7, 8, 10, 11, 12, 16, 18 };

// Decodes the picture and checks it against its row: strip size, frame count, frame size.
void expectDecodesAsTabled (const StylePictures::Picture& picture, const StyleGeometry& row)
{
    SCOPED_TRACE (picture.fileName);

    EXPECT_EQ (picture.stripWidth, row.width);
    EXPECT_EQ (picture.stripHeight, row.height);
    EXPECT_EQ (picture.frameCount, row.frames);

    const auto image = picture.getImage();
    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (image.getWidth(), row.width);
    EXPECT_EQ (image.getHeight(), row.height);

    const auto frames = StylePictures::cutFrames (image, row.frames);
    ASSERT_EQ (frames.size(), row.frames);

    for (auto& frame : frames)
    {
        EXPECT_EQ (frame.getWidth(), row.width);
        EXPECT_EQ (frame.getHeight(), row.height / row.frames);
    }
}
} // namespace

TEST (StylePictures, EveryButtonStylesPictureDecodesToItsStripAndFrames)
{
    // Equal counts, along with a picture for each row, mean that a style added to the pictures
    // alone fails here until the table gets its row.
    EXPECT_EQ (StylePictures::getButtonStyles().size(), (int) std::size (buttonGeometry));

    for (auto& row : buttonGeometry)
    {
        SCOPED_TRACE ("button style " + std::to_string (row.style));
        auto* picture = StylePictures::forButtonStyle (row.style);
        ASSERT_NE (picture, nullptr);
        expectDecodesAsTabled (*picture, row);
    }

    // The helper never reads the style field, so 26 only labels this row; the overlay is a single
    // frame of 56 x 84.
    expectDecodesAsTabled (StylePictures::getHoldOverlay(), { 26, 56, 84, 1 });
}

TEST (StylePictures, EverySliderStylesStripsDecodeToTheirSizeInBothVariants)
{
    EXPECT_EQ (StylePictures::getSliderStyles().size(), (int) std::size (sliderGeometry));

    for (auto& row : sliderGeometry)
    {
        SCOPED_TRACE ("slider style " + std::to_string (row.style));
        auto* bright = StylePictures::forSliderStyle (row.style, true);
        auto* dark = StylePictures::forSliderStyle (row.style, false);
        ASSERT_NE (bright, nullptr);
        ASSERT_NE (dark, nullptr);

        expectDecodesAsTabled (*bright, row);
        expectDecodesAsTabled (*dark, row);

        const auto hasTwo = twoVariantStyles.count (row.style) > 0;
        EXPECT_EQ (StylePictures::hasDarkVariant (row.style), hasTwo);
        // Addresses are compared, not bytes: a style with one strip has to return the same data
        // for both variants.
        EXPECT_EQ (bright->data != dark->data, hasTwo);

        // The dark strip must look different: the unlit arc.
        if (hasTwo)
            EXPECT_GT (looks_test::maxPixelDifference (bright->getImage(), dark->getImage()), 40);
    }
}

TEST (StylePictures, StylesWithoutAPictureHaveNone)
{
    for (auto style : { -1, 0, 1, 6, 7, 19, 20, 23, 28, 33, 34 })
        EXPECT_EQ (StylePictures::forButtonStyle (style), nullptr) << style;

    for (auto style : { -1, 0, 20, 33 })
    {
        EXPECT_EQ (StylePictures::forSliderStyle (style, true), nullptr) << style;
        EXPECT_EQ (StylePictures::forSliderStyle (style, false), nullptr) << style;
    }
}

TEST (StylePictures, PanelPicturesDecodeAtTheirSizes)
{
    auto all = StylePictures::getAllPictures();
    auto defaults = StylePictures::getDefaultEditorPictures();

    // Every file once; the default set leaves out only the dark strips and the logo.
    std::set<const char*> distinct;

    for (auto* picture : all)
    {
        SCOPED_TRACE (picture->fileName);
        // The set holds bare pointers, so it finds the same data listed twice, not two copies of
        // equal content.
        EXPECT_TRUE (distinct.insert (picture->data).second);

        const auto image = picture->getImage();
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), picture->stripWidth);
        EXPECT_EQ (image.getHeight(), picture->stripHeight);
    }

    // 25 button strips, the hold overlay, 19 slider strips and 9 dark ones make 54; the last 5 and
    // 1 bring that to 60, and the default set holds 60 - 9 - 1 = 50.
    EXPECT_EQ (all.size(), 25 + 1 + 19 + 9 + 5 + 1);
    EXPECT_EQ (defaults.size(), all.size() - 9 - 1);

    for (auto* picture : defaults)
        EXPECT_TRUE (all.contains (picture)) << picture->fileName;
}

TEST (StylePictures, FramesAreCutAtWholePixelStepsAndShareTheStrip)
{
    // 10 rows, 3 frames: f = 3, so frames start at 0, 3, 6 and the last row is unused.
    juce::Image strip (juce::Image::ARGB, 4, 10, true);

    // Each row gets its own red, y * 20, so a frame's first pixel tells which row it was cut from:
    // 0, 60 and 120. The highest, 9 * 20 = 180, still fits a byte.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 4; ++x)
            strip.setPixelAt (x, y, juce::Colour ((juce::uint8) (y * 20), 0, 0));

    const auto frames = StylePictures::cutFrames (strip, 3);
    ASSERT_EQ (frames.size(), 3);

    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (frames[i].getBounds(), juce::Rectangle<int> (0, 0, 4, 3));
        EXPECT_EQ (frames[i].getPixelAt (0, 0).getRed(), (juce::uint8) (i * 3 * 20)) << i;
    }

    // Frames are views of the strip's pixels, not copies.
    strip.setPixelAt (1, 6, juce::Colours::white);
    EXPECT_EQ (frames[2].getPixelAt (1, 0), juce::Colours::white);
}

TEST (StylePictures, AnInvalidStripGivesInvalidFramesOfTheCount)
{
    // The count is kept even for an empty image, so an index below it stays in range; a count of 0
    // has to give an empty array.
    const auto frames = StylePictures::cutFrames ({}, 4);
    ASSERT_EQ (frames.size(), 4);

    for (auto& frame : frames)
        EXPECT_FALSE (frame.isValid());

    EXPECT_TRUE (StylePictures::cutFrames ({}, 0).isEmpty());
}
