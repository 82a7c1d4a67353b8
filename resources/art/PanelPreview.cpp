// A composite of the plate with every control's picture placed as the panel places it, for
// looking at the art as a whole (r958_art --preview <file.png>).
#include "PanelPreview.h"

namespace art
{
    namespace
    {
        namespace pa = PanelArtwork;

        // One row of the table in renderPanelPreview. The file is a key into the pictures; a strip
        // may serve several rows, as KM1.png does for voicing and mix.
        struct Placed
        {
            const char* file;
            pa::Rect rect;
            float verticalFactor;   // 0: a switch, stretched over its rectangle
            float position;         // 0..1 along the strip
        };

        // Cuts one frame from a vertical strip. The position is scaled by frames - 1, so that 1
        // gives the last frame and not the one past it: 0.35 of KM1's 121 frames is frame 42,
        // starting at 42 * 74 = 3108.
        juce::Image frameOf (const juce::Image& strip, int frames, float position)
        {
            const auto h = strip.getHeight() / frames;
            const auto i = juce::roundToInt ((float) (frames - 1) * position);
            // The clipped image refers to the strip's pixels; they are not copied.
            return strip.getClippedImage ({ 0, (int) ((float) i * (float) h), strip.getWidth(), h });
        }

        void place (juce::Graphics& g, const juce::Image& frame, const Placed& p)
        {
            juce::Rectangle<float> target (p.rect.x, p.rect.y, p.rect.w, p.rect.h);

            // A factor of 0 is a marker, not a height: such a picture fills its rectangle.
            if (p.verticalFactor > 0.0f)
            {
                // Knobs take the rectangle's full width and keep the frame's proportions.
                const auto drawnHeight = p.rect.w * (float) frame.getHeight() / (float) frame.getWidth();
                // The factor moves the centre up from the middle. In a 100 by 100 rectangle with a
                // 100 by 74 frame, 0.8 puts the centre at 40 and the top at 40 - 37 = 3. The
                // factors have to match those PlateArt gives knobCentreOnPlate, or knobs and rings
                // part.
                target = { p.rect.x, p.rect.y + p.rect.h * 0.5f * p.verticalFactor - drawnHeight * 0.5f, p.rect.w, drawnHeight };
            }

            g.drawImage (frame, target, juce::RectanglePlacement::stretchToFit);
        }

        // The browser's top row as a closed browser shows it: the arrows and the name of the
        // "Default" preset, placed by the browser's own rule on its 744-pixel-wide area.
        void drawPresetStrip (juce::Graphics& g, const juce::Image& leftArrow, const juce::Image& rightArrow)
        {
            const auto area = pa::presetBrowser;
            // The offsets below count 1167 units across the area. At 744 pixels a unit is about
            // 0.6375, so the left arrow starts at 114.8 and is 28 pixels wide.
            const auto unit = 0.5f * area.w / 583.5f;
            const auto h = area.h * 19.0f / 246.2963f;
            auto at = [&] (float x, float w) { return juce::Rectangle<float> (area.x + x * unit, area.y, w * unit, h); };

            // Each arrow picture is used by its upper half. The arrows come before the first
            // setColour here, because images take on the current colour's opacity.
            for (const auto& [picture, rect] : { std::pair { leftArrow, at (180.0f, 44.0f) }, std::pair { rightArrow, at (760.0f, 44.0f) } })
                g.drawImage (picture.getClippedImage ({ 0, 0, picture.getWidth(), picture.getHeight() / 2 }), rect,
                             juce::RectanglePlacement::stretchToFit);

            const auto name = at (233.0f, 515.0f);
            // The cast picks the overload that counts alpha up to 255, so 230 is about 0.9; the
            // float overload expects 0 to 1.
            g.setColour (juce::Colour (0xffd3d3d3).withAlpha ((juce::uint8) 230));
            g.fillRoundedRectangle (name, 0.3f * h);
            g.setColour (juce::Colours::black);
            g.setFont (labelFont (0.8f * h));
            g.drawFittedText ("Default", name.reduced (0.025f * name.getWidth(), 0.0f).toNearestInt(), juce::Justification::centred, 1);
        }

        // The hint line with the text the editor shows over the HIGH band's gain at 0 dB.
        void drawHintLine (juce::Graphics& g)
        {
            const auto r = pa::hintLine;
            const auto box = juce::Rectangle<float> (r.x, r.y, r.w, r.h).reduced (4.0f);
            const auto corner = pa::plateHeight * 0.003f;
            g.setColour (juce::Colours::black);
            g.fillRoundedRectangle (box, corner);
            g.setColour (juce::Colour (0xff555555).withAlpha (0.7f));
            // Half of the 2-pixel outline falls outside the box, which the 4-pixel inset leaves
            // room for.
            g.drawRoundedRectangle (box, corner, 2.0f);
            g.setColour (juce::Colours::white);
            // The text size follows the plate height; 15.0f keeps the division in floating point.
            g.setFont (labelFont (pa::plateHeight * 15.0f / 689.0f));
            g.drawFittedText ("Boost: lifts brightness Cut: reduces harshness", box.toNearestInt(), juce::Justification::centred, 2, 0.8f);
        }

        // The level read-out before any audio: -60.0 on both sides.
        void drawIdleReadout (juce::Graphics& g)
        {
            const auto r = pa::levelReadout;
            g.setColour (juce::Colours::white.withAlpha (0.75f));
            g.setFont (labelFont (0.6f * r.h).withHorizontalScale (0.8f));

            // The same two 45 % parts as the glass boxes in PlateArt's drawLevelReadout; the two
            // places have to change together.
            for (const auto& side : { juce::Rectangle<float> (r.x, r.y, r.w * 0.45f, r.h),
                                      juce::Rectangle<float> (r.x + r.w * 0.55f, r.y, r.w * 0.45f, r.h) })
                g.drawFittedText ("-60.0", side.toNearestInt(), juce::Justification::centred, 1);
        }
    }

    // Needs every picture named in it; a missing one makes at() throw std::out_of_range. Paint
    // order matters: plate, overlay, controls, then the texts on top.
    juce::Image renderPanelPreview (const std::map<juce::String, std::pair<juce::Image, int>>& pictures)
    {
        juce::Image panel (juce::Image::RGB, pa::plateWidth, pa::plateHeight, true);
        juce::Graphics g (panel);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

        // The explicit reference type avoids copying the pair; without it the lambda would return
        // one by value.
        auto get = [&] (const char* name) -> const std::pair<juce::Image, int>& { return pictures.at (name); };

        g.drawImageAt (get ("_R958_background.png").first, 0, 0);

        // The low band is shown switched off at 0 dB: its red ring at 0.7.
        g.setOpacity (0.7f);
        g.drawImageAt (get ("xOVER1.png").first, 0, 0);
        // The opacity stays set for later images, so without this the controls would be drawn at
        // 0.7 too.
        g.setOpacity (1.0f);

        // Rows are painted in this order. The low band's lamp is on frame 0 to agree with the
        // overlay above.
        const Placed controls[] = {
            { "SL6L.png", pa::lpKnob, 1.0f, 0.8f },
            { "PCT_flt_hicut.png", pa::lpSwitch, 0.0f, 1.0f },
            { "KM1.png", pa::voicingKnob, 0.8f, 0.35f },
            { "KM1.png", pa::mixKnob, 0.8f, 0.0f },
            { "KM2.png", pa::outKnob, 0.8f, 0.5f },
            { "KNB_SCRW.png", pa::trimKnob, 0.5f, 0.5f },
            { "BTN_meter_mode_IN.png", pa::meterModeSwitchIn, 0.0f, 1.0f },
            { "BTN_meter_mode_OUT.png", pa::meterModeSwitchOut, 0.0f, 1.0f },
            { "PCT_flt_locut.png", pa::hpSwitch, 0.0f, 1.0f },
            { "SL5L.png", pa::hpKnob, 1.0f, 0.2f },
            { "SL7L.png", pa::tremorKnob, 0.8f, 0.4f },
            { "PCT_shelf_low.png", pa::lsSwitch, 0.0f, 1.0f },
            { "SL8L.png", pa::lsGainKnob, 1.0f, 0.6f },
            { "KS1.png", pa::lsFrequencyKnob, 0.75f, 0.3f },
            { "PCT_shelf_high.png", pa::hsSwitch, 0.0f, 0.0f },
            { "KS2.png", pa::hsFrequencyKnob, 0.75f, 0.7f },
            { "SL9D.png", pa::hsGainKnob, 1.0f, 0.5f },
            { "ICON_bypass.png", pa::bypassSwitch, 0.0f, 0.0f },
            { "PCT_phase.png", pa::polaritySwitch, 0.0f, 1.0f },
            { "ICON_os.png", pa::osSwitch, 0.0f, 1.0f },
            { "ICON_Punch.png", pa::hammerSwitch, 0.0f, 1.0f },
            { "ICON_dual_mono.png", pa::dualMonoSwitch, 0.0f, 0.0f },
            { "ICON_state_switch.png", pa::abSwitch, 0.0f, 0.0f },
            { "ICON_state_copy.png", pa::abCopySwitch, 0.0f, 0.0f },
            { "ICON_menu.png", pa::menuButton, 0.0f, 0.0f },
            { "PCT_hpf_hammer_mode.png", pa::hpfPosButton, 0.0f, 0.0f },
            { "ICON_graph.png", pa::graphButton, 0.0f, 0.0f },

            // Bands: LB off, the others on, at various settings.
            { "LED_blue.png", pa::lbOnOffSwitch, 0.0f, 0.0f },
            { "KB1.png", pa::lbFrequencyKnob, 0.8f, 0.5f },
            { "PCT_mode.png", pa::lbTypeKnob, 1.0f, 0.0f },
            { "SL1D.png", pa::lbGainKnob, 1.0f, 0.5f },
            { "PCT_step.png", pa::lbStepSwitch, 0.0f, 0.0f },
            { "LED_blue.png", pa::lmbOnOffSwitch, 0.0f, 1.0f },
            { "KB2.png", pa::lmbFrequencyKnob, 0.8f, 0.25f },
            { "PCT_mode.png", pa::lmbTypeKnob, 1.0f, 0.5f },
            { "SL2L.png", pa::lmbGainKnob, 1.0f, 0.7f },
            { "PCT_step.png", pa::lmbStepSwitch, 0.0f, 1.0f },
            { "LED_green.png", pa::hmbOnOffSwitch, 0.0f, 1.0f },
            { "KB3.png", pa::hmbFrequencyKnob, 0.8f, 0.75f },
            { "PCT_mode.png", pa::hmbTypeKnob, 1.0f, 1.0f },
            { "SL3L.png", pa::hmbGainKnob, 1.0f, 0.3f },
            { "PCT_step.png", pa::hmbStepSwitch, 0.0f, 0.0f },
            { "LED_green.png", pa::hbOnOffSwitch, 0.0f, 1.0f },
            { "KB4.png", pa::hbFrequencyKnob, 0.8f, 1.0f },
            { "PCT_mode.png", pa::hbTypeKnob, 1.0f, 0.0f },
            { "SL4L.png", pa::hbGainKnob, 1.0f, 1.0f },
            { "PCT_step.png", pa::hbStepSwitch, 0.0f, 0.0f },
        };

        for (const auto& c : controls)
        {
            const auto& [strip, frames] = get (c.file);
            place (g, frameOf (strip, frames, c.position), c);
        }

        drawPresetStrip (g, get ("ICON_07_arrow_LEFT.png").first, get ("ICON_09_arrow_RIGHT.png").first);
        drawIdleReadout (g);
        drawHintLine (g);
        return panel;
    }
}

namespace art
{
    // Works in two passes, first giving each tile its place and then drawing, because the sheet's
    // height is known only after the last row. Tiles of each group follow the order of the list.
    juce::Image renderContactSheet (const std::vector<std::pair<juce::String, std::pair<juce::Image, int>>>& pictures, float scale)
    {
        // The switch and icon strips, whole: the knobs and arcs show in the panel preview.
        std::vector<juce::Image> tiles;
        for (const auto& [name, picture] : pictures)
        {
            const auto& [image, frames] = picture;
            // Leaves out wide pictures such as the 512-pixel logo and the long knob strips; a lamp
            // strip, 120 wide with 2 frames, stays.
            if (image.getWidth() < 500 && frames <= 4)
                tiles.push_back (image);
        }

        // One strip of each family as its first, middle and last frames.
        for (const auto* family : { "KB1.png", "KM1.png", "KS2.png", "KNB_SCRW.png", "SL1D.png", "SL1L.png", "SL5L.png", "SL7L.png" })
            for (const auto& [name, picture] : pictures)
                if (name == family)
                {
                    const auto& [image, frames] = picture;
                    // For KB1 the three frames are 0, 80 and 160; an even count rounds the middle
                    // down, giving 0, 69 and 139 for the trim screw.
                    const auto h = image.getHeight() / frames;
                    for (const auto i : { 0, (frames - 1) / 2, frames - 1 })
                        tiles.push_back (image.getClippedImage ({ 0, i * h, image.getWidth(), h }));
                }

        const int width = 1400;
        int x = 0, y = 0, rowHeight = 0;
        std::vector<juce::Point<int>> at;
        for (const auto& t : tiles)
        {
            const auto w = (int) ((float) t.getWidth() * scale) + 8;
            // The width includes an 8-pixel gap. With a scale of 2 a lamp strip takes 248 pixels:
            // five reach 1240, and the sixth would end at 1488, so it opens a new row.
            if (x + w > width)
            {
                x = 0;
                y += rowHeight;
                rowHeight = 0;
            }
            // One entry per tile, in the same order, so the drawing loop can use one index for
            // both lists.
            at.push_back ({ x, y });
            x += w;
            rowHeight = juce::jmax (rowHeight, (int) ((float) t.getHeight() * scale) + 8);
        }

        // y is the top of the last row, so that row's height has to be added.
        juce::Image sheet (juce::Image::RGB, width, y + rowHeight, true);
        juce::Graphics g (sheet);
        g.fillAll (colours::plate);
        for (size_t i = 0; i < tiles.size(); ++i)
            g.drawImage (tiles[i], juce::Rectangle<float> ((float) at[i].x, (float) at[i].y,
                                                           (float) tiles[i].getWidth() * scale, (float) tiles[i].getHeight() * scale));
        return sheet;
    }
}
