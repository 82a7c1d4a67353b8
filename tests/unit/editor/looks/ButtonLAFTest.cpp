/*
 * Checks ButtonLAF by painting switches into images and comparing them pixel by pixel with the
 * frames cut from the style's picture. SwitchRig joins a look, a button and a click counter; a
 * test changes state on the look or the button, renders again and compares. The look learns its
 * button from a paint after a layout, so tests that rely on that link render before they click.
 * Timer callbacks are called directly, so nothing waits for real time. The lifetime tests destroy
 * the button or the look first, or share one look between two buttons.
 */
#include "LooksTestSupport.h"

#include "editor/looks/ButtonLAF.h"
#include "editor/looks/MToggleButton.h"
#include "editor/looks/StylePictures.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using looks_test::drawnAlone;
using looks_test::maxPixelDifference;
using looks_test::render;

struct ClickCounter : juce::Button::Listener
{
    void buttonClicked (juce::Button*) override { ++clicks; }
    int clicks = 0;
};

// A click as JUCE delivers it to the button (its handlers are reached through Component).
void pressAndRelease (juce::Component& button, const juce::MouseEvent& e)
{
    button.mouseDown (e);
    button.mouseUp (e);
}

// A switch laid out as the panel does it: bounds, then the look's size with no extras.
struct SwitchRig
{
    // The four zeros passed to setScaledSize make the draw area fall back to the whole switch,
    // which is why showing() can compare against the full bounds.
    SwitchRig (int style, int width, int height, bool autoReset = false)
        : look (style, autoReset), button ("switch")
    {
        button.setClickingTogglesState (true);
        button.setLookAndFeel (&look);
        button.setBounds (0, 0, width, height);
        button.setVisible (true);
        button.addListener (&counter);
        look.setScaledSize ((float) width, (float) height, 0.0f, 0.0f, 0.0f, 0.0f);
    }

    // Detaches the look while both members still exist. The look is declared before the button, so
    // it is also destroyed after it.
    ~SwitchRig() { button.setLookAndFeel (nullptr); }

    juce::Rectangle<float> full() const { return button.getLocalBounds().toFloat(); }

    // What the switch shows when only this picture is drawn over its whole area.
    juce::Image showing (const juce::Image& picture, float opacity = 1.0f) const
    {
        return drawnAlone (picture, full(), button.getWidth(), button.getHeight(), opacity);
    }

    void click()
    {
        const auto e = looks_test::mouseEventAt (button, { 5.0f, 5.0f });
        pressAndRelease (button, e);
        look.mouseUp (e); // the look hears the mouse-up after the button, as a mouse listener does
    }

    LAFs::ButtonLAF look;
    MToggleButton button;
    ClickCounter counter;
};

// The expected picture is cut from the strip afresh, not taken from the look under test. A style
// without a picture gives a null image.
juce::Image frameOf (int style, int index)
{
    auto* picture = StylePictures::forButtonStyle (style);
    return picture != nullptr ? StylePictures::cutFrames (picture->getImage(), picture->frameCount)[index] : juce::Image();
}
} // namespace

//==============================================================================
TEST (ButtonLAFLooks, OffAndOnDrawFramesZeroAndOneOverTheWholeSwitch)
{
    struct Case
    {
        int style, width, height;
    };

    // Drawn at their own size and scaled up, as a larger window does.
    for (auto c : { Case { 2, 45, 38 }, Case { 13, 120, 54 }, Case { 24, 69, 53 }, Case { 12, 90, 90 } })
    {
        SCOPED_TRACE ("style " + std::to_string (c.style));
        SwitchRig rig (c.style, c.width, c.height);
        ASSERT_EQ (rig.look.getFrameCount(), 2);

        const auto off = render (rig.button);
        // A difference of 1 per channel leaves room for rounding in the blending.
        EXPECT_LE (maxPixelDifference (off, rig.showing (frameOf (c.style, 0))), 1);

        rig.button.setToggleState (true, juce::dontSendNotification);
        const auto on = render (rig.button);
        EXPECT_LE (maxPixelDifference (on, rig.showing (frameOf (c.style, 1))), 1);
        // Proves that the two frames really differ, so a look that drew the same frame in both
        // states could not pass both comparisons above.
        EXPECT_GT (maxPixelDifference (on, off), 8);
    }
}

TEST (ButtonLAFLooks, ADimmedSwitchShowsFrameZeroAtSixTenthsInBothStates)
{
    SwitchRig rig (31, 126, 38);
    // Switched on before dimming, so a look that still followed the toggle state would draw frame
    // 1 and fail.
    rig.button.setToggleState (true, juce::dontSendNotification);

    rig.look.setDimmed (1);
    EXPECT_TRUE (rig.look.isDimmed());
    const auto dimmedFrame = rig.showing (frameOf (31, 0), 0.6f);
    EXPECT_LE (maxPixelDifference (render (rig.button), dimmedFrame), 1);
    // An opaque pixel has alpha 255 at full opacity and about 153 at 0.6, far more than 8 apart.
    EXPECT_GT (maxPixelDifference (render (rig.button), rig.showing (frameOf (31, 0))), 8) << "not at full opacity";

    rig.button.setToggleState (false, juce::dontSendNotification);
    EXPECT_LE (maxPixelDifference (render (rig.button), dimmedFrame), 1);

    // -1 keeps the flag.
    rig.look.setDimmed (-1);
    EXPECT_TRUE (rig.look.isDimmed());

    rig.look.setDimmed (0);
    rig.button.setToggleState (true, juce::dontSendNotification);
    EXPECT_LE (maxPixelDifference (render (rig.button), rig.showing (frameOf (31, 1))), 1);
}

TEST (ButtonLAFLooks, AutoResetTurnsTheSwitchOffAfterThreeHundredMillisecondsWithoutASecondClick)
{
    SwitchRig rig (18, 46, 38, true);
    render (rig.button); // the first paint introduces the look to its switch
    ASSERT_EQ (rig.look.getButton(), &rig.button);

    rig.click();
    EXPECT_TRUE (rig.button.getToggleState());
    EXPECT_EQ (rig.counter.clicks, 1);
    ASSERT_TRUE (rig.look.isTimerRunning (LAFs::ButtonLAF::autoResetTimer));
    EXPECT_EQ (rig.look.getTimerInterval (LAFs::ButtonLAF::autoResetTimer), 300);
    EXPECT_LE (maxPixelDifference (render (rig.button), rig.showing (frameOf (18, 1))), 1);

    // Stands in for the 300 ms running out, so the test needs neither a wait nor a message loop.
    rig.look.timerCallback (LAFs::ButtonLAF::autoResetTimer);
    EXPECT_FALSE (rig.button.getToggleState());
    // Still 1: the reset turns the switch off without telling click listeners, who would otherwise
    // take it for a second click.
    EXPECT_EQ (rig.counter.clicks, 1);
    EXPECT_FALSE (rig.look.isTimerRunning (LAFs::ButtonLAF::autoResetTimer));
    EXPECT_LE (maxPixelDifference (render (rig.button), rig.showing (frameOf (18, 0))), 1);

    // Without auto-reset a click stays.
    SwitchRig plain (18, 46, 38, false);
    // Painted first as above, so the missing timer below is due to the auto-reset flag and not to
    // a look that has no button yet.
    render (plain.button);
    plain.click();
    EXPECT_TRUE (plain.button.getToggleState());
    EXPECT_FALSE (plain.look.isTimerRunning (LAFs::ButtonLAF::autoResetTimer));
}

TEST (ButtonLAFLooks, TheCopySwitchShowsEitherArrowPair)
{
    struct Case
    {
        // The frame is 2 for the variant plus 1 for on: variant true and on false gives 2, both
        // true gives 3. The last case goes back to frame 1 to show that the variant can be cleared
        // again.
        bool variant, on;
        int frame;
    };

    SwitchRig rig (17, 56, 38);
    ASSERT_EQ (rig.look.getFrameCount(), 4);

    for (auto c : { Case { false, false, 0 }, Case { false, true, 1 }, Case { true, false, 2 }, Case { true, true, 3 },
                    Case { false, true, 1 } })
    {
        rig.look.setImageVariant (c.variant);
        // The variant only selects among the frames; the list keeps all four.
        EXPECT_EQ (rig.look.getFrames().size(), 4);
        rig.button.setToggleState (c.on, juce::dontSendNotification);
        EXPECT_LE (maxPixelDifference (render (rig.button), rig.showing (frameOf (17, c.frame))), 1)
            << "variant " << c.variant << " on " << c.on;
    }

    // Other styles ignore the variant.
    SwitchRig other (2, 45, 38);
    other.look.setImageVariant (true);
    EXPECT_LE (maxPixelDifference (render (other.button), other.showing (frameOf (2, 0))), 1);
}

TEST (ButtonLAFLooks, TheHpfSwitchDrawsItsHoldOverlayOverEitherFrame)
{
    SwitchRig rig (26, 56, 84);
    const auto overlay = StylePictures::getHoldOverlay().getImage();
    ASSERT_TRUE (overlay.isValid());

    for (auto on : { false, true })
    {
        rig.button.setToggleState (on, juce::dontSendNotification);
        const auto frame = frameOf (26, on ? 1 : 0);

        rig.look.setDisabledLook (true);
        // Built in the order the look must paint: the frame first, then the overlay stretched over
        // the whole switch at full opacity.
        auto expected = rig.showing (frame);
        {
            // The inner scope ends the Graphics, and with it any pending drawing, before the image
            // is read.
            juce::Graphics g (expected);
            g.drawImage (overlay, rig.full(), juce::RectanglePlacement::stretchToFit);
        }
        EXPECT_LE (maxPixelDifference (render (rig.button), expected), 1) << on;

        rig.look.setDisabledLook (false);
        EXPECT_LE (maxPixelDifference (render (rig.button), rig.showing (frame)), 1) << on;
    }

    // Only style 26 has the overlay.
    SwitchRig other (2, 45, 38);
    other.look.setDisabledLook (true);
    EXPECT_LE (maxPixelDifference (render (other.button), other.showing (frameOf (2, 0))), 1);
}

TEST (ButtonLAFLooks, TheTextStyleDrawsALightBoxWithTheTextDimmedWhenDisabled)
{
    SwitchRig rig (33, 120, 30);
    rig.button.setButtonText ("Save");

    const auto shot = render (rig.button);
    const auto boxColour = juce::Colour (0xffd3d3d3).withAlpha ((juce::uint8) 230);

    // A corner of the box lies outside the rounding; the left edge of the middle row is the box.
    EXPECT_EQ (shot.getPixelAt (0, 0).getAlpha(), 0);
    const auto edge = shot.getPixelAt (4, 14);
    // getPixelAt returns colours with the alpha multiplication undone. Red 211 at alpha 230 is
    // stored as about 190 and comes back as 210 or 211, so the tolerance of 2 covers the loss.
    EXPECT_NEAR (edge.getAlpha(), boxColour.getAlpha(), 2);
    EXPECT_NEAR (edge.getRed(), boxColour.getRed(), 2);

    // Finds the brightness, 0 to 255, of the darkest nearly solid pixel. The alpha limit skips the
    // clear corners and the faint edge pixels, which would otherwise count as black; the box
    // itself has alpha 230 and passes. With no such pixel the result is 255.
    const auto darkest = [] (const juce::Image& image)
    {
        int lowest = 255;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getAlpha() > 200)
                    lowest = juce::jmin (lowest, (int) (image.getPixelAt (x, y).getBrightness() * 255.0f));

        return lowest;
    };

    const auto enabledText = darkest (shot);
    EXPECT_LT (enabledText, 40) << "black text on the box";

    // Declared after the rig, so it goes first and lets go of the button while that still exists.
    juce::Component parent;
    parent.addAndMakeVisible (rig.button);
    // The button's own enabled flag stays set; a JUCE component counts as disabled when a parent
    // is.
    parent.setEnabled (false);
    // Black at alpha 102 over the box gives a brightness of about 121 where a glyph covers the
    // pixel fully. The enabled text is below 40, so the limit stays under 100.
    EXPECT_GT (darkest (render (rig.button)), enabledText + 60) << "text at alpha 102 when a parent is disabled";
}

TEST (ButtonLAFLooks, ScaledSizeFallsBackToTheWholeSwitch)
{
    struct Case
    {
        // Each draw value falls back on its own: a size of zero or less becomes the full size, a
        // centre of 0 the middle. In the last case width 30 stays and height -5 becomes 40;
        // centred on (60, 25) that gives x = 60 - 15 = 45 and y = 25 - 20 = 5.
        float width, height, drawWidth, drawHeight, centreX, centreY;
        juce::Rectangle<float> expected;
    };

    const Case cases[] = {
        { 90, 40, 0, 0, 0, 0, { 0, 0, 90, 40 } },
        { 90, 40, 30, 20, 0, 0, { 30, 10, 30, 20 } },
        { 90, 40, 0, 0, 20, 10, { -25, -10, 90, 40 } },
        { 90, 40, 30, -5, 60, 25, { 45, 5, 30, 40 } },
    };

    LAFs::ButtonLAF look (2, false);
    EXPECT_EQ (look.getDrawArea(), juce::Rectangle<float>()) << "nothing until the owner gives a size";

    for (auto& c : cases)
    {
        // One look serves all cases, so every call must replace the whole of the previous area.
        look.setScaledSize (c.width, c.height, c.drawWidth, c.drawHeight, c.centreX, c.centreY);
        EXPECT_EQ (look.getDrawArea(), c.expected);
    }
}

TEST (ButtonLAFLooks, StylesWithoutAPictureDrawNothing)
{
    for (auto style : { 0, 1, 33 })
    {
        SwitchRig rig (style, 40, 40);
        // The list keeps its off and on entries even without a picture; the images in them are
        // null.
        EXPECT_EQ (rig.look.getFrames().size(), 2);
        EXPECT_FALSE (rig.look.getOffImage().isValid());
        EXPECT_FALSE (rig.look.getOnImage().isValid());

        // Style 33 has no picture either but paints its own text box, so it is left out of the
        // transparency check.
        if (style != 33)
        {
            rig.button.setToggleState (true, juce::dontSendNotification);
            EXPECT_TRUE (looks_test::isFullyTransparent (render (rig.button))) << style;
        }
    }
}

//==============================================================================
TEST (ButtonLAFLifetime, AButtonDestroyedFirstLeavesTheLookSafe)
{
    auto look = std::make_unique<LAFs::ButtonLAF> (17, true);

    {
        // The button lives only in this block and ends with the timer still running and the look
        // still set on it.
        MToggleButton button ("copy");
        button.setClickingTogglesState (true);
        button.setLookAndFeel (look.get());
        button.setBounds (0, 0, 56, 38);
        button.setVisible (true);
        look->setScaledSize (56.0f, 38.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        render (button);
        ASSERT_EQ (look->getButton(), &button);

        const auto e = looks_test::mouseEventAt (button, { 5, 5 });
        pressAndRelease (button, e);
        look->mouseUp (e);
        ASSERT_TRUE (look->isTimerRunning (LAFs::ButtonLAF::autoResetTimer));
    }

    // The auto-reset fires after its button has gone.
    EXPECT_EQ (look->getButton(), nullptr);
    look->timerCallback (LAFs::ButtonLAF::autoResetTimer);
    // The event is built on the look itself, since the button no longer exists. With no button,
    // this mouse-up must not start the timer again.
    look->mouseUp (looks_test::mouseEventAt (*look, { 0, 0 }));
    EXPECT_FALSE (look->isTimerRunning (LAFs::ButtonLAF::autoResetTimer));
    look.reset();
}

TEST (ButtonLAFLifetime, ALookDestroyedFirstLeavesItsButtonWorking)
{
    MToggleButton button ("switch");
    ClickCounter counter;
    button.setClickingTogglesState (true);
    button.setBounds (0, 0, 45, 38);
    button.setVisible (true);

    auto look = std::make_unique<LAFs::ButtonLAF> (2, true);
    button.setLookAndFeel (look.get());
    look->setScaledSize (45.0f, 38.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    render (button);
    ASSERT_EQ (look->getButton(), &button);

    // Deleted while still set on the button, which must then fall back to the default look.
    look.reset();
    EXPECT_EQ (&button.getLookAndFeel(), &juce::LookAndFeel::getDefaultLookAndFeel());

    // Clicks reach every registered listener (ASan catches a look still registered).
    button.addListener (&counter);
    const auto e = looks_test::mouseEventAt (button, { 5, 5 });
    pressAndRelease (button, e);
    EXPECT_EQ (counter.clicks, 1);
    render (button);
    // The counter is declared after the button and so is destroyed before it; it has to be
    // unregistered first.
    button.removeListener (&counter);
}

TEST (ButtonLAFLifetime, ASharedLookFollowsTheLastButtonPaintedAfterALayout)
{
    LAFs::ButtonLAF shared (12, false);
    MToggleButton first ("a"), second ("b");

    for (auto* b : { &first, &second })
    {
        b->setLookAndFeel (&shared);
        b->setBounds (0, 0, 45, 45);
    }

    shared.setScaledSize (45.0f, 45.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    render (first);
    EXPECT_EQ (shared.getButton(), &first);
    // A new layout lets the next painted button take over as the one the look reports.
    shared.setScaledSize (45.0f, 45.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    render (second);
    EXPECT_EQ (shared.getButton(), &second);

    // Both draw their own state.
    second.setToggleState (true, juce::dontSendNotification);
    // The look reports one button but must take the toggle state from the one being painted: first
    // is off, second is on.
    EXPECT_GT (maxPixelDifference (render (first), render (second)), 8);

    first.setLookAndFeel (nullptr);
    second.setLookAndFeel (nullptr);
}
