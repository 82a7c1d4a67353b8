/*
 * Checks that the pictures and the font compiled into BinaryData decode to what the tests expect.
 * The pictures table drives both the parameterised test, which runs once per row, and the
 * comparison of first and last frames, which loops over the same rows. decode turns a row into an
 * image, and maxAlphaIn tells whether a band of an image draws anything. Frames are stacked from
 * top to bottom, so the height divided by the frame count is the height of one frame. The
 * background, the overlays and the font are read straight from BinaryData.
 */
#include <gtest/gtest.h>

#include <juce_graphics/juce_graphics.h>

#include "R958BinaryData.h"

namespace
{
    // One row of the table. data points at the embedded bytes without owning them, and size is
    // their count. width and height describe the whole strip in pixels, so KB1.png with 28658 rows
    // and 161 frames has frames of 178 rows.
    struct PictureCase
    {
        const char* name;
        const char* data;
        int size;
        int width, height, frames;
    };

// Builds the data and size names from one symbol, so a row can't pair one picture's bytes with the
// byte count of another. The file name is passed separately because it only serves messages and
// test names.
#define R958_PICTURE(symbol, file, w, h, n) PictureCase { file, BinaryData::symbol, BinaryData::symbol##Size, w, h, n }

    // A frame count must be at least 1 and divide its height, because the tests divide by it. A
    // picture that changes size or frame count needs its row changed too.
    const PictureCase pictures[] = {
        R958_PICTURE (KB1_png, "KB1.png", 177, 28658, 161),
        R958_PICTURE (KB2_png, "KB2.png", 155, 25116, 161),
        R958_PICTURE (KB3_png, "KB3.png", 143, 22862, 161),
        R958_PICTURE (KB4_png, "KB4.png", 129, 20769, 161),
        R958_PICTURE (KM1_png, "KM1.png", 100, 8954, 121),
        R958_PICTURE (KM2_png, "KM2.png", 100, 8954, 121),
        R958_PICTURE (KS1_png, "KS1.png", 105, 13755, 131),
        R958_PICTURE (KS2_png, "KS2.png", 104, 13755, 131),
        R958_PICTURE (KNB_SCRW_png, "KNB_SCRW.png", 70, 4760, 140),
        R958_PICTURE (PCT_mode_png, "PCT_mode.png", 120, 126, 3),
        R958_PICTURE (SL1D_png, "SL1D.png", 124, 21712, 92),
        R958_PICTURE (SL1L_png, "SL1L.png", 124, 21712, 92),
        R958_PICTURE (SL2D_png, "SL2D.png", 119, 17548, 82),
        R958_PICTURE (SL2L_png, "SL2L.png", 119, 17548, 82),
        R958_PICTURE (SL3D_png, "SL3D.png", 121, 14616, 72),
        R958_PICTURE (SL3L_png, "SL3L.png", 121, 14616, 72),
        R958_PICTURE (SL4D_png, "SL4D.png", 119, 13968, 72),
        R958_PICTURE (SL4L_png, "SL4L.png", 119, 13968, 72),
        R958_PICTURE (SL5D_png, "SL5D.png", 124, 21712, 92),
        R958_PICTURE (SL5L_png, "SL5L.png", 124, 21712, 92),
        R958_PICTURE (SL6D_png, "SL6D.png", 119, 13968, 72),
        R958_PICTURE (SL6L_png, "SL6L.png", 119, 13968, 72),
        R958_PICTURE (SL7D_png, "SL7D.png", 214, 9919, 91),
        R958_PICTURE (SL7L_png, "SL7L.png", 214, 9919, 91),
        R958_PICTURE (SL8D_png, "SL8D.png", 109, 8694, 54),
        R958_PICTURE (SL8L_png, "SL8L.png", 109, 8694, 54),
        R958_PICTURE (SL9D_png, "SL9D.png", 109, 8694, 54),
        R958_PICTURE (SL9L_png, "SL9L.png", 109, 8694, 54),
        R958_PICTURE (ICON_bypass_png, "ICON_bypass.png", 45, 76, 2),
        R958_PICTURE (PCT_phase_png, "PCT_phase.png", 56, 112, 2),
        R958_PICTURE (ICON_os_png, "ICON_os.png", 45, 76, 2),
        R958_PICTURE (ICON_dual_mono_png, "ICON_dual_mono.png", 45, 76, 2),
        R958_PICTURE (PCT_flt_hicut_png, "PCT_flt_hicut.png", 65, 76, 2),
        R958_PICTURE (PCT_flt_locut_png, "PCT_flt_locut.png", 65, 76, 2),
        R958_PICTURE (PCT_shelf_low_png, "PCT_shelf_low.png", 160, 76, 2),
        R958_PICTURE (PCT_shelf_high_png, "PCT_shelf_high.png", 160, 76, 2),
        R958_PICTURE (PCT_step_png, "PCT_step.png", 45, 90, 2),
        R958_PICTURE (LED_green_png, "LED_green.png", 120, 108, 2),
        R958_PICTURE (LED_blue_png, "LED_blue.png", 120, 108, 2),
        R958_PICTURE (ICON_Punch_png, "ICON_Punch.png", 45, 76, 2),
        R958_PICTURE (ICON_state_switch_png, "ICON_state_switch.png", 80, 76, 2),
        R958_PICTURE (ICON_state_copy_png, "ICON_state_copy.png", 56, 152, 4),
        R958_PICTURE (ICON_menu_png, "ICON_menu.png", 46, 76, 2),
        R958_PICTURE (ICON_07_arrow_LEFT_png, "ICON_07_arrow_LEFT.png", 22, 76, 2),
        R958_PICTURE (ICON_09_arrow_RIGHT_png, "ICON_09_arrow_RIGHT.png", 22, 76, 2),
        R958_PICTURE (BTN_meter_mode_IN_png, "BTN_meter_mode_IN.png", 69, 106, 2),
        R958_PICTURE (BTN_meter_mode_OUT_png, "BTN_meter_mode_OUT.png", 69, 106, 2),
        R958_PICTURE (PCT_hpf_hammer_mode_png, "PCT_hpf_hammer_mode.png", 56, 168, 2),
        R958_PICTURE (PCT_hpf_hammer_mode_hold_png, "PCT_hpf_hammer_mode_hold.png", 56, 84, 1),
        R958_PICTURE (ICON_graph_png, "ICON_graph.png", 26, 164, 2),
        R958_PICTURE (ICONF_IN_png, "ICONF_IN.png", 65, 76, 2),
        R958_PICTURE (ICONF_OUT_png, "ICONF_OUT.png", 65, 76, 2),
        R958_PICTURE (ICONF_ZIN_png, "ICONF_ZIN.png", 126, 76, 2),
        R958_PICTURE (ICONF_ZOUT_png, "ICONF_ZOUT.png", 126, 76, 2),
        R958_PICTURE (_R958_background_png, "_R958_background.png", 744, 1378, 1),
        R958_PICTURE (xOVER1_png, "xOVER1.png", 744, 1378, 1),
        R958_PICTURE (xOVER2_png, "xOVER2.png", 744, 1378, 1),
        R958_PICTURE (xOVER3_png, "xOVER3.png", 744, 1378, 1),
        R958_PICTURE (xOVER4_png, "xOVER4.png", 744, 1378, 1),
        R958_PICTURE (R958_logo_png, "R958_logo.png", 512, 512, 1),
    };

#undef R958_PICTURE

    juce::Image decode (const PictureCase& c)
    {
        return juce::PNGImageFormat::loadFrom (c.data, (size_t) c.size);
    }

    /** Largest alpha in a row band of the image. */
    int maxAlphaIn (const juce::Image& image, int top, int height)
    {
        // Starting at 0 makes an empty or fully clear band return 0, while a single pixel with
        // alpha 1 already returns 1. The caller must keep top + height within the image.
        int best = 0;
        // One read-only view serves the whole scan. Pixels of a picture without an alpha channel
        // report 255, so such a picture counts as drawn.
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        for (int y = top; y < top + height; ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                best = juce::jmax (best, (int) pixels.getPixelColour (x, y).getAlpha());
        return best;
    }

    // Holds no state. The parameterised cases run as AllPictures/EmbeddedPictures, so the plain
    // TEST cases that use the name EmbeddedPictures form a separate suite and don't derive from
    // this class.
    class EmbeddedPictures : public ::testing::TestWithParam<PictureCase> {};
}

TEST_P (EmbeddedPictures, DecodesToItsStripSizeWithWholeFrames)
{
    const auto& c = GetParam();
    const auto image = decode (c);
    // A failed decode ends the test here, since the checks below need pixels to read.
    ASSERT_TRUE (image.isValid()) << c.name;
    EXPECT_EQ (image.getWidth(), c.width) << c.name;
    EXPECT_EQ (image.getHeight(), c.height) << c.name;
    // PCT_mode.png gives 126 % 3 = 0 and frames of 42 rows. With 125 rows the division below would
    // round down to 41 and leave two rows outside all frames.
    EXPECT_EQ (c.height % c.frames, 0) << c.name << ": frames must tile the strip exactly";

    // No frame is left blank: the first and the last frame both draw something.
    const auto frameHeight = c.height / c.frames;
    EXPECT_GT (maxAlphaIn (image, 0, frameHeight), 0) << c.name << " frame 0";
    // The last band is counted from the bottom: KM1.png has 8954 / 121 = 74 rows per frame, so its
    // band starts at row 8880. For a picture with one frame both checks cover the same rows.
    EXPECT_GT (maxAlphaIn (image, c.height - frameHeight, frameHeight), 0) << c.name << " last frame";
}

// GoogleTest needs unique names made of plain characters, so the extension and the underscores are
// dropped: "ICON_07_arrow_LEFT.png" becomes "ICON07arrowLEFT". Two files that differ only in such
// characters would collide.
INSTANTIATE_TEST_SUITE_P (AllPictures, EmbeddedPictures, ::testing::ValuesIn (pictures),
                          [] (const auto& info)
                          {
                              return juce::String (info.param.name).upToLastOccurrenceOf (".", false, false)
                                         .retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")
                                         .toStdString();
                          });

TEST (EmbeddedPictures, StripFramesDifferFromFirstToLast)
{
    // A knob strip whose first and last frames are equal would show no movement.
    for (const auto& c : pictures)
    {
        // With one frame the first and last band are the same rows and could never differ.
        // Two-frame pictures are left out as well, so the comparison starts at PCT_mode.png with
        // its 3 frames.
        if (c.frames < 3)
            continue;
        const auto image = decode (c);
        const auto h = c.height / c.frames;
        const auto first = image.getClippedImage ({ 0, 0, c.width, h });
        const auto last = image.getClippedImage ({ 0, c.height - h, c.width, h });
        bool differs = false;
        // The flag ends both loops, so one unequal pixel settles a strip and only equal frames are
        // read in full.
        for (int y = 0; y < h && ! differs; ++y)
            for (int x = 0; x < c.width && ! differs; ++x)
                differs = first.getPixelAt (x, y) != last.getPixelAt (x, y);
        EXPECT_TRUE (differs) << c.name;
    }
}

TEST (EmbeddedPictures, BackgroundIsOpaqueAndOverlaysAreMostlyClear)
{
    const auto background = juce::PNGImageFormat::loadFrom (BinaryData::_R958_background_png, (size_t) BinaryData::_R958_background_pngSize);
    ASSERT_TRUE (background.isValid());
    EXPECT_FALSE (background.hasAlphaChannel());

    // An overlay may only cover its own band: its top-left corner and the title stay clear.
    for (const auto& [data, size] : { std::pair { BinaryData::xOVER1_png, BinaryData::xOVER1_pngSize },
                                      std::pair { BinaryData::xOVER2_png, BinaryData::xOVER2_pngSize },
                                      std::pair { BinaryData::xOVER3_png, BinaryData::xOVER3_pngSize },
                                      std::pair { BinaryData::xOVER4_png, BinaryData::xOVER4_pngSize } })
    {
        const auto overlay = juce::PNGImageFormat::loadFrom (data, (size_t) size);
        ASSERT_TRUE (overlay.hasAlphaChannel());
        // Reads rows 0 to 119 over the full width, so a single pixel there with any alpha fails
        // the overlay. Rows further down are not checked.
        EXPECT_EQ (maxAlphaIn (overlay, 0, 120), 0);
    }
}

TEST (EmbeddedFont, LoadsAndHasTheBrowserSymbols)
{
    auto face = juce::Typeface::createSystemTypefaceFor (BinaryData::DejaVuSans_ttf, (size_t) BinaryData::DejaVuSans_ttfSize);
    ASSERT_NE (face, nullptr);
    EXPECT_EQ (face->getName(), "DejaVu Sans");

    // Mixes code points above Latin-1 with an ASCII and a Latin-1 letter. The lookup asks this
    // face alone, so a glyph that some other installed font could supply doesn't count.
    for (const juce::juce_wchar c : { (juce::juce_wchar) 0x2605, (juce::juce_wchar) 0x2606, (juce::juce_wchar) 0x2714,
                                      (juce::juce_wchar) 0x2718, (juce::juce_wchar) 'A', (juce::juce_wchar) 0x00e4 })
        EXPECT_TRUE (face->getNominalGlyphForCodepoint (c).has_value()) << "U+" << juce::String::toHexString ((int) c);
}
