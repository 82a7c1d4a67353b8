/*
 * Holds the constant tables that tie style numbers to embedded pictures, and turns a decoded strip
 * into frames. A look asks for a style's row, gets a pointer into a table, decodes it through
 * getImage() and passes the result to cutFrames(). The lookups neither allocate nor decode;
 * decoding waits until getImage() is called. The tables live as long as the program, so callers
 * may keep the pointers and must not delete them.
 */
#include "StylePictures.h"

#include "R958BinaryData.h"

#include <array>

namespace
{
using Picture = StylePictures::Picture;

// The values follow the member order of Picture, so reordering that struct means reordering this
// line. Pasting Size onto the symbol picks the length that belongs to the same bytes.
#define R958_PICTURE(symbol, fileName, width, height, frames) \
    Picture { BinaryData::symbol, BinaryData::symbol##Size, width, height, frames, fileName }

struct ButtonRow
{
    int style;
    Picture picture;
};

// Keep the rows in ascending style order, because getButtonStyles() returns them as they stand.
// The array size must match the number of rows: a size too large would add zeroed rows, which
// report style 0 with no data.
const std::array<ButtonRow, 25> buttonRows {{
    { 2, R958_PICTURE (ICON_bypass_png, "ICON_bypass.png", 45, 76, 2) },
    { 3, R958_PICTURE (PCT_phase_png, "PCT_phase.png", 56, 112, 2) },
    { 4, R958_PICTURE (ICON_os_png, "ICON_os.png", 45, 76, 2) },
    { 5, R958_PICTURE (ICON_dual_mono_png, "ICON_dual_mono.png", 45, 76, 2) },
    { 8, R958_PICTURE (PCT_flt_hicut_png, "PCT_flt_hicut.png", 65, 76, 2) },
    { 9, R958_PICTURE (PCT_flt_locut_png, "PCT_flt_locut.png", 65, 76, 2) },
    { 10, R958_PICTURE (PCT_shelf_low_png, "PCT_shelf_low.png", 160, 76, 2) },
    { 11, R958_PICTURE (PCT_shelf_high_png, "PCT_shelf_high.png", 160, 76, 2) },
    { 12, R958_PICTURE (PCT_step_png, "PCT_step.png", 45, 90, 2) },
    { 13, R958_PICTURE (LED_green_png, "LED_green.png", 120, 108, 2) },
    { 14, R958_PICTURE (LED_blue_png, "LED_blue.png", 120, 108, 2) },
    { 15, R958_PICTURE (ICON_Punch_png, "ICON_Punch.png", 45, 76, 2) },
    { 16, R958_PICTURE (ICON_state_switch_png, "ICON_state_switch.png", 80, 76, 2) },
    { 17, R958_PICTURE (ICON_state_copy_png, "ICON_state_copy.png", 56, 152, 4) },
    { 18, R958_PICTURE (ICON_menu_png, "ICON_menu.png", 46, 76, 2) },
    { 21, R958_PICTURE (ICON_07_arrow_LEFT_png, "ICON_07_arrow_LEFT.png", 22, 76, 2) },
    { 22, R958_PICTURE (ICON_09_arrow_RIGHT_png, "ICON_09_arrow_RIGHT.png", 22, 76, 2) },
    { 24, R958_PICTURE (BTN_meter_mode_IN_png, "BTN_meter_mode_IN.png", 69, 106, 2) },
    { 25, R958_PICTURE (BTN_meter_mode_OUT_png, "BTN_meter_mode_OUT.png", 69, 106, 2) },
    { 26, R958_PICTURE (PCT_hpf_hammer_mode_png, "PCT_hpf_hammer_mode.png", 56, 168, 2) },
    { 27, R958_PICTURE (ICON_graph_png, "ICON_graph.png", 26, 164, 2) },
    { 29, R958_PICTURE (ICONF_IN_png, "ICONF_IN.png", 65, 76, 2) },
    { 30, R958_PICTURE (ICONF_OUT_png, "ICONF_OUT.png", 65, 76, 2) },
    { 31, R958_PICTURE (ICONF_ZIN_png, "ICONF_ZIN.png", 126, 76, 2) },
    { 32, R958_PICTURE (ICONF_ZOUT_png, "ICONF_ZOUT.png", 126, 76, 2) },
}};

// Its 56 x 84 equals one frame of style 26, whose strip is 168 high with 2 frames.
const Picture holdOverlay = R958_PICTURE (PCT_hpf_hammer_mode_hold_png, "PCT_hpf_hammer_mode_hold.png", 56, 84, 1);

// One-variant styles carry the same strip in both columns.
struct SliderRow
{
    int style;
    Picture bright;
    Picture dark;
};

// Both columns point at the same bytes, which is how hasDarkVariant() and getAllPictures()
// recognise a style with a single strip.
#define R958_ONE_STRIP(style, symbol, fileName, width, height, frames) \
    { style, R958_PICTURE (symbol, fileName, width, height, frames), R958_PICTURE (symbol, fileName, width, height, frames) }

// SL1 expands to SL1L_png for the bright column and SL1D_png for the dark one. Both share one size
// and frame count, so the two strips must have the same geometry.
#define R958_TWO_STRIPS(style, name, width, height, frames)                  \
    { style,                                                                  \
      R958_PICTURE (name##L_png, #name "L.png", width, height, frames),       \
      R958_PICTURE (name##D_png, #name "D.png", width, height, frames) }

const std::array<SliderRow, 19> sliderRows {{
    R958_ONE_STRIP (1, KB1_png, "KB1.png", 177, 28658, 161),
    R958_ONE_STRIP (2, KB2_png, "KB2.png", 155, 25116, 161),
    R958_ONE_STRIP (3, KB3_png, "KB3.png", 143, 22862, 161),
    R958_ONE_STRIP (4, KB4_png, "KB4.png", 129, 20769, 161),
    R958_TWO_STRIPS (5, SL1, 124, 21712, 92),
    R958_TWO_STRIPS (6, SL2, 119, 17548, 82),
    R958_TWO_STRIPS (7, SL3, 121, 14616, 72),
    R958_TWO_STRIPS (8, SL4, 119, 13968, 72),
    R958_ONE_STRIP (9, KM1_png, "KM1.png", 100, 8954, 121),
    R958_TWO_STRIPS (10, SL5, 124, 21712, 92),
    R958_TWO_STRIPS (11, SL6, 119, 13968, 72),
    R958_TWO_STRIPS (12, SL7, 214, 9919, 91),
    R958_ONE_STRIP (13, KM2_png, "KM2.png", 100, 8954, 121),
    R958_ONE_STRIP (14, PCT_mode_png, "PCT_mode.png", 120, 126, 3),
    R958_ONE_STRIP (15, KS1_png, "KS1.png", 105, 13755, 131),
    R958_TWO_STRIPS (16, SL8, 109, 8694, 54),
    R958_ONE_STRIP (17, KS2_png, "KS2.png", 104, 13755, 131),
    R958_TWO_STRIPS (18, SL9, 109, 8694, 54),
    R958_ONE_STRIP (19, KNB_SCRW_png, "KNB_SCRW.png", 70, 4760, 140),
}};

// One-frame pictures of identical size, 744 x 1378.
const std::array<Picture, 5> panelPictures {{
    R958_PICTURE (_R958_background_png, "_R958_background.png", 744, 1378, 1),
    R958_PICTURE (xOVER1_png, "xOVER1.png", 744, 1378, 1),
    R958_PICTURE (xOVER2_png, "xOVER2.png", 744, 1378, 1),
    R958_PICTURE (xOVER3_png, "xOVER3.png", 744, 1378, 1),
    R958_PICTURE (xOVER4_png, "xOVER4.png", 744, 1378, 1),
}};

const Picture logo = R958_PICTURE (R958_logo_png, "R958_logo.png", 512, 512, 1);

#undef R958_TWO_STRIPS
#undef R958_ONE_STRIP
#undef R958_PICTURE

// Compares style numbers instead of indexing, since a row's position is not its style: style 1
// sits at index 0.
const SliderRow* findSliderRow (int style) noexcept
{
    for (auto& row : sliderRows)
        if (row.style == style)
            return &row;

    return nullptr;
}
} // namespace

juce::Image StylePictures::Picture::getImage() const
{
    // An entry without bytes gives an invalid image and never reaches the cache.
    if (data == nullptr || dataSize <= 0)
        return {};

    return juce::ImageCache::getFromMemory (data, dataSize);
}

const StylePictures::Picture* StylePictures::forButtonStyle (int style) noexcept
{
    // Style numbers have gaps (5 is followed by 8), so a row is found by comparison and an absent
    // style falls through to nullptr.
    for (auto& row : buttonRows)
        if (row.style == style)
            return &row.picture;

    return nullptr;
}

const StylePictures::Picture* StylePictures::forSliderStyle (int style, bool bright) noexcept
{
    if (auto* row = findSliderRow (style))
        return bright ? &row->bright : &row->dark;

    return nullptr;
}

const StylePictures::Picture& StylePictures::getHoldOverlay() noexcept
{
    return holdOverlay;
}

juce::Array<int> StylePictures::getButtonStyles()
{
    juce::Array<int> styles;

    for (auto& row : buttonRows)
        styles.add (row.style);

    return styles;
}

juce::Array<int> StylePictures::getSliderStyles()
{
    juce::Array<int> styles;

    for (auto& row : sliderRows)
        styles.add (row.style);

    return styles;
}

bool StylePictures::hasDarkVariant (int sliderStyle) noexcept
{
    auto* row = findSliderRow (sliderStyle);
    // The null test must come first, so that an unknown style yields false. Addresses are
    // compared, not pixels.
    return row != nullptr && row->bright.data != row->dark.data;
}

// Yields 50 entries: 19 slider strips, 25 button strips, the hold overlay and 5 panel pictures.
// PicturePreloader decodes this list, so a picture left out is decoded only when something first
// asks for it.
juce::Array<const StylePictures::Picture*> StylePictures::getDefaultEditorPictures()
{
    juce::Array<const Picture*> pictures;

    for (auto& row : sliderRows)
        pictures.add (&row.bright);

    for (auto& row : buttonRows)
        pictures.add (&row.picture);

    pictures.add (&holdOverlay);

    for (auto& picture : panelPictures)
        pictures.add (&picture);

    return pictures;
}

juce::Array<const StylePictures::Picture*> StylePictures::getAllPictures()
{
    auto pictures = getDefaultEditorPictures();

    // Adds only the 9 dark strips with bytes of their own; without the test, the 10 single-strip
    // styles would appear twice. With the logo the list grows from 50 to 60.
    for (auto& row : sliderRows)
        if (row.dark.data != row.bright.data)
            pictures.add (&row.dark);

    pictures.add (&logo);
    return pictures;
}

juce::Array<juce::Image> StylePictures::cutFrames (const juce::Image& strip, int frameCount)
{
    juce::Array<juce::Image> frames;

    // Also protects the division below from a zero frame count.
    if (frameCount <= 0)
        return frames;

    frames.ensureStorageAllocated (frameCount);

    if (! strip.isValid())
    {
        // Keeps the array at its full length, so an index below frameCount stays in range and the
        // caller only has to test whether that frame is valid.
        frames.insertMultiple (0, {}, frameCount);
        return frames;
    }

    // The division is done in integers before the cast, so f is always whole. A height of 76 with
    // 2 frames gives 38, and frame 1 starts at y = 38; a height of 100 with 7 frames gives 14,
    // leaving the last 2 rows unused.
    const auto f = (float) (strip.getHeight() / frameCount);

    // A clipped image refers to the strip's pixels instead of copying them, so holding a single
    // frame keeps the whole strip in memory.
    for (int i = 0; i < frameCount; ++i)
        frames.add (strip.getClippedImage ({ 0, (int) ((float) i * f), strip.getWidth(), (int) f }));

    return frames;
}
