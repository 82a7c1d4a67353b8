/*
 * Exercises the knob look through its public calls and through rendered pixels: which frame of the
 * strip a value shows and where it lands, how the value box fades, sizes itself and takes edits,
 * how a drag is scaled, and what happens when the look or the slider dies first. Many tests build
 * a KnobRig, paint it, and then hand mouse events and timer ticks straight to the look, so the
 * fades advance without real waiting. The look and the slider refer to each other, so the order in
 * which they are joined and parted matters.
 */
#include "LooksTestSupport.h"

#include "editor/looks/MSlider.h"
#include "editor/looks/SliderLAF.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using looks_test::drawnAlone;
using looks_test::maxPixelDifference;
using looks_test::render;

// A knob on a panel, set up the way the control panel does it: the look first, then the
// panel adds the knob, then layout gives bounds and the look its size.
struct KnobRig
{
    // The bounds are passed to the look by hand because setScaledSize is what gives it a drawing
    // size; the four zeros leave draw width, draw height and centre to its fallbacks. The panel
    // gets its size before the first paint, since the value box is measured from the parent: 744 *
    // 0.2 makes a box 148 wide.
    KnobRig (int style, juce::Rectangle<int> bounds, juce::Point<int> panelSize = { 744, 1378 })
        : look (style), slider ("knob")
    {
        slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        slider.setRange (0.0, 1.0);
        slider.setLookAndFeel (&look);
        panel.setSize (panelSize.x, panelSize.y);
        panel.addAndMakeVisible (slider);
        slider.setBounds (bounds);
        look.setScaledSize ((float) bounds.getWidth(), (float) bounds.getHeight(), 0.0f, 0.0f, 0.0f, 0.0f);
    }

    // Members die in reverse order: slider, then look, then panel. Detaching here, while all three
    // are alive, keeps the slider from ending with the look still set.
    ~KnobRig() { slider.setLookAndFeel (nullptr); }

    void firstPaint() { render (slider); }

    juce::MouseEvent eventAt (juce::Point<float> p, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        return looks_test::mouseEventAt (slider, p, mods);
    }

    juce::Component panel;
    LAFs::SliderLAF look;
    MSlider slider;
};

// A missing box reads as -1, outside the range of a real alpha, so the comparison fails instead of
// dereferencing null.
float alphaOf (juce::Label* box) { return box != nullptr ? box->getAlpha() : -1.0f; }
} // namespace

//==============================================================================
TEST (SliderLAFFrames, AKnobPaintsTheFrameOfItsPositionWhereTheTableSays)
{
    struct Case
    {
        double value;
        int frame;
    };

    // Style 1: 161 frames of 177 x 178; in a 177 x 219 knob the frame fills the width and
    // its centre sits at 0.8 of the half height: y = 109.5 * 0.8 - 89.
    const juce::Rectangle<float> area { 0.0f, 109.5f * 0.8f - 89.0f, 177.0f, 178.0f };

    // The position times the last index picks the frame: 0.5 * 160 = 80, and 1.0 gives 160, not
    // 161.
    for (auto c : { Case { 0.0, 0 }, Case { 0.5, 80 }, Case { 1.0, 160 } })
    {
        SCOPED_TRACE ("value " + std::to_string (c.value));
        KnobRig rig (1, { 0, 0, 177, 219 });
        rig.slider.setValue (c.value, juce::dontSendNotification);

        const auto& frames = rig.look.getFrames();
        ASSERT_EQ (frames.size(), 161);
        EXPECT_EQ (rig.look.getDrawArea(), area);

        const auto shot = render (rig.slider);
        // A difference of 1 is let through, while the neighbour below has to differ by more than
        // 8, so an index that is off by one can't slip past the tolerance.
        EXPECT_LE (maxPixelDifference (shot, drawnAlone (frames[c.frame], area, 177, 219)), 1);

        // The neighbouring frame would not have passed.
        const auto neighbour = c.frame == 0 ? 1 : c.frame - 1;
        EXPECT_GT (maxPixelDifference (shot, drawnAlone (frames[neighbour], area, 177, 219)), 8);
    }
}

TEST (SliderLAFFrames, FrameIndexRoundsHalvesAwayFromZero)
{
    LAFs::SliderLAF knob (1);
    LAFs::SliderLAF shapes (14);
    LAFs::SliderLAF screw (19);

    // The index is the position times (frames - 1), rounded. Style 14 has 3 frames, so 0.74 * 2 =
    // 1.48 gives 1; style 19 has 140, so 0.5 * 139 = 69.5 gives 70. The products of 0.5 must reach
    // 1, where rounding halves to the even number would give 0.
    EXPECT_EQ (knob.getFrameIndex (0.0f), 0);
    EXPECT_EQ (knob.getFrameIndex (0.5f), 80);
    EXPECT_EQ (knob.getFrameIndex (1.0f), 160);
    EXPECT_EQ (knob.getFrameIndex (0.5f / 160.0f), 1); // exactly half a step: away from zero
    EXPECT_EQ (shapes.getFrameIndex (0.25f), 1);       // 0.5 -> 1
    EXPECT_EQ (shapes.getFrameIndex (0.74f), 1);
    EXPECT_EQ (screw.getFrameIndex (0.5f), 70);        // 69.5 -> 70
}

TEST (SliderLAFFrames, TheCurveShapeKnobShowsOneFramePerValue)
{
    KnobRig rig (14, { 0, 0, 120, 42 });
    // Steps of 1 over 0 to 2 put the values at positions 0, 0.5 and 1, which times the last index
    // 2 are the frames 0, 1 and 2.
    rig.slider.setRange (0.0, 2.0, 1.0);
    rig.look.setValueBoxVisible (false);

    const auto& frames = rig.look.getFrames();
    ASSERT_EQ (frames.size(), 3);
    const juce::Rectangle<float> area { 0.0f, 0.0f, 120.0f, 42.0f };

    for (int value = 0; value <= 2; ++value)
    {
        rig.slider.setValue (value, juce::dontSendNotification);
        const auto shot = render (rig.slider);

        for (int frame = 0; frame < 3; ++frame)
        {
            const auto difference = maxPixelDifference (shot, drawnAlone (frames[frame], area, 120, 42));

            if (frame == value)
                EXPECT_LE (difference, 1) << "value " << value;
            else
                EXPECT_GT (difference, 8) << "value " << value << " frame " << frame;
        }
    }
}

TEST (SliderLAFFrames, PlacementUsesTheFramesProportionsAndTheVerticalFactor)
{
    // Zeros in the four draw fields ask for the fallbacks: the full width, and a centre at half
    // the size. The height follows from the frame's proportions, and the centre's y is multiplied
    // by a factor of the style before half the drawn height is taken off.
    struct Case
    {
        int style;
        float width, height, drawWidth, drawHeight, centreX, centreY;
        juce::Rectangle<float> expected;
    };

    // Style 12 has frames of 214 x 109, so y = 67.5 * 0.8 - 54.5 = -0.5. In the last row the 100 x
    // 74 frame shrinks to 50 x 37, which gives x = 30 - 25 = 5 and y = 32 - 18.5 = 13.5; the given
    // height of 999 leaves no trace.
    const Case cases[] = {
        // Whole-size fallbacks: the frame spans the width, centred at centreY * factor.
        { 15, 105, 140, 0, 0, 0, 0, { 0.0f, 70.0f * 0.75f - 52.5f, 105.0f, 105.0f } },
        { 19, 70, 70, 0, 0, 0, 0, { 0.0f, 35.0f * 0.5f - 17.0f, 70.0f, 34.0f } },
        { 5, 124, 236, 0, 0, 0, 0, { 0.0f, 0.0f, 124.0f, 236.0f } },
        { 12, 214, 135, 0, 0, 0, 0, { 0.0f, 67.5f * 0.8f - 54.5f, 214.0f, 109.0f } },
        { 17, 104, 140, 0, 0, 0, 0, { 0.0f, 70.0f * 0.75f - 52.5f, 104.0f, 105.0f } },
        // An explicit draw width and centre; the draw height is ignored.
        { 9, 100, 125, 50, 999, 30, 40, { 5.0f, 40.0f * 0.8f - 18.5f, 50.0f, 37.0f } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE ("style " + std::to_string (c.style));
        LAFs::SliderLAF look (c.style);
        look.setScaledSize (c.width, c.height, c.drawWidth, c.drawHeight, c.centreX, c.centreY);
        const auto area = look.getDrawArea();

        EXPECT_NEAR (area.getX(), c.expected.getX(), 1.0e-4f);
        EXPECT_NEAR (area.getY(), c.expected.getY(), 1.0e-4f);
        EXPECT_NEAR (area.getWidth(), c.expected.getWidth(), 1.0e-4f);
        EXPECT_NEAR (area.getHeight(), c.expected.getHeight(), 1.0e-4f);
    }
}

TEST (SliderLAFFrames, NothingIsDrawnWithoutASizeOrAStrip)
{
    for (auto style : { 0, 1 })
    {
        LAFs::SliderLAF look (style);
        MSlider slider ("knob");
        slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        slider.setLookAndFeel (&look);
        slider.setBounds (0, 0, 100, 100);

        // Style 1 never given a size; style 0 has no strip at all.
        if (style == 0)
            look.setScaledSize (100.0f, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f);

        slider.setValue (1.0);
        EXPECT_TRUE (looks_test::isFullyTransparent (render (slider))) << style;
        slider.setLookAndFeel (nullptr);
    }
}

TEST (SliderLAFFrames, SwitchingVariantsKeepsTheFrameCountAndShowsTheOtherStrip)
{
    KnobRig rig (5, { 0, 0, 124, 236 });
    rig.slider.setValue (1.0, juce::dontSendNotification);
    const auto brightShot = render (rig.slider);

    rig.look.setImageVariant (false);
    EXPECT_FALSE (rig.look.isBrightVariant());
    EXPECT_EQ (rig.look.getFrames().size(), 92);
    const auto darkShot = render (rig.slider);
    EXPECT_GT (maxPixelDifference (brightShot, darkShot), 40);

    // Asking twice for the same variant must change nothing: the frame count stays, and the
    // picture comes back exactly, with a difference of 0.
    rig.look.setImageVariant (true);
    rig.look.setImageVariant (true);
    EXPECT_EQ (rig.look.getFrames().size(), 92);
    EXPECT_LE (maxPixelDifference (brightShot, render (rig.slider)), 0);

    // A style with one strip draws it in both variants.
    KnobRig knob (1, { 0, 0, 177, 219 });
    const auto before = render (knob.slider);
    knob.look.setImageVariant (false);
    EXPECT_EQ (knob.look.getFrames().size(), 161);
    EXPECT_LE (maxPixelDifference (before, render (knob.slider)), 0);
}

//==============================================================================
TEST (SliderLAFValueBox, TransparentAfterTheFirstPaintFadesInOverFiveTicksAndOutOverTen)
{
    KnobRig rig (9, { 0, 0, 100, 125 });
    rig.firstPaint();

    auto* box = rig.look.getValueBox();
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (rig.slider.getTextBoxPosition(), juce::Slider::TextBoxBelow);
    EXPECT_FLOAT_EQ (alphaOf (box), 0.0f);
    EXPECT_FALSE (box->isEditable()) << "an invisible box must not open an editor";

    // The look's handlers are called directly, in place of the events JUCE would send. Entering
    // starts a 25 ms timer whose five steps of 0.2 bring the box up in 125 ms; leaving costs one
    // 50 ms check and then ten steps of 0.1, another 500 ms.
    rig.look.mouseEnter (rig.eventAt ({ 50, 50 }));
    EXPECT_TRUE (rig.look.isTimerRunning (LAFs::SliderLAF::fadeInTimer));
    EXPECT_EQ (rig.look.getTimerInterval (LAFs::SliderLAF::fadeInTimer), 25);

    for (int tick = 1; tick <= 5; ++tick)
    {
        EXPECT_TRUE (rig.look.isTimerRunning (LAFs::SliderLAF::fadeInTimer)) << tick;
        rig.look.timerCallback (LAFs::SliderLAF::fadeInTimer);
        // JUCE stores a component's alpha in eight bits, so a step such as 0.1 * 255 = 25.5 can't
        // be held exactly; 0.003 covers half a level, which is 0.5 / 255 or about 0.002.
        EXPECT_NEAR (alphaOf (box), 0.2f * (float) tick, 0.003f) << tick;
        EXPECT_TRUE (box->isEditableOnSingleClick()) << tick;
    }

    EXPECT_FALSE (rig.look.isTimerRunning (LAFs::SliderLAF::fadeInTimer));

    // The pointer leaves: after one 50 ms check the fade-out starts.
    rig.look.mouseExit (rig.eventAt ({ 200, 200 }));
    EXPECT_TRUE (rig.look.isTimerRunning (LAFs::SliderLAF::pointerLeftTimer));
    EXPECT_EQ (rig.look.getTimerInterval (LAFs::SliderLAF::pointerLeftTimer), 50);
    rig.look.timerCallback (LAFs::SliderLAF::pointerLeftTimer);
    EXPECT_FALSE (rig.look.isTimerRunning (LAFs::SliderLAF::pointerLeftTimer));
    ASSERT_TRUE (rig.look.isTimerRunning (LAFs::SliderLAF::fadeOutTimer));
    EXPECT_EQ (rig.look.getTimerInterval (LAFs::SliderLAF::fadeOutTimer), 50);

    for (int tick = 1; tick <= 10; ++tick)
    {
        EXPECT_TRUE (rig.look.isTimerRunning (LAFs::SliderLAF::fadeOutTimer)) << tick;
        rig.look.timerCallback (LAFs::SliderLAF::fadeOutTimer);
        EXPECT_NEAR (alphaOf (box), 1.0f - 0.1f * (float) tick, 0.003f) << tick;
        // The box stays editable while it can still be seen and loses this only on the tenth tick,
        // when its alpha reaches 0.
        EXPECT_EQ (box->isEditableOnSingleClick(), tick < 10) << tick;
    }

    EXPECT_FALSE (rig.look.isTimerRunning (LAFs::SliderLAF::fadeOutTimer));
    EXPECT_FALSE (box->isEditable());
}

TEST (SliderLAFValueBox, StaysWhileBeingEditedAndThenFadesOutDiscardingTheText)
{
    KnobRig rig (9, { 0, 0, 100, 125 });
    rig.firstPaint();
    auto* box = rig.look.getValueBox();
    ASSERT_NE (box, nullptr);

    rig.look.mouseEnter (rig.eventAt ({ 50, 50 }));

    for (int tick = 0; tick < 5; ++tick)
        rig.look.timerCallback (LAFs::SliderLAF::fadeInTimer);

    box->showEditor();
    ASSERT_TRUE (box->isBeingEdited());

    rig.look.mouseExit (rig.eventAt ({ 200, 200 }));
    rig.look.timerCallback (LAFs::SliderLAF::pointerLeftTimer);
    // While the editor is open the check keeps running instead of handing over to the fade-out, so
    // text being typed doesn't vanish under the user.
    EXPECT_TRUE (rig.look.isTimerRunning (LAFs::SliderLAF::pointerLeftTimer));
    EXPECT_FALSE (rig.look.isTimerRunning (LAFs::SliderLAF::fadeOutTimer));

    // Coming back stops the pending check; mouse moves keep the box up.
    rig.look.mouseMove (rig.eventAt ({ 50, 50 }));
    EXPECT_FALSE (rig.look.isTimerRunning (LAFs::SliderLAF::pointerLeftTimer));
    EXPECT_FLOAT_EQ (alphaOf (box), 1.0f);

    rig.look.mouseExit (rig.eventAt ({ 200, 200 }));
    // Passing true to hideEditor drops the text. Had the 5 been committed, the range of 0 to 1
    // would have clipped it to 1.0, so a final value of 0.0 proves that it never reached the
    // slider.
    box->getCurrentTextEditor()->setText ("5", false);
    box->hideEditor (true);
    rig.look.timerCallback (LAFs::SliderLAF::pointerLeftTimer);
    ASSERT_TRUE (rig.look.isTimerRunning (LAFs::SliderLAF::fadeOutTimer));

    for (int tick = 0; tick < 10; ++tick)
        rig.look.timerCallback (LAFs::SliderLAF::fadeOutTimer);

    EXPECT_FALSE (box->isBeingEdited());
    EXPECT_DOUBLE_EQ (rig.slider.getValue(), 0.0);
}

TEST (SliderLAFValueBox, HiddenBoxesGetNoTextBoxAndNoFades)
{
    KnobRig rig (9, { 0, 0, 100, 125 });
    rig.firstPaint();
    ASSERT_NE (rig.look.getValueBox(), nullptr);

    // Switching the box off takes it away from the look as well, so a pointer fetched earlier must
    // not be kept; the test asks getValueBox again after each switch.
    rig.look.setValueBoxVisible (false);
    EXPECT_FALSE (rig.look.isValueBoxVisible());
    EXPECT_EQ (rig.slider.getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_EQ (rig.look.getValueBox(), nullptr);

    rig.firstPaint();
    rig.look.mouseEnter (rig.eventAt ({ 50, 50 }));
    rig.look.timerCallback (LAFs::SliderLAF::fadeInTimer); // nothing to fade, nothing breaks
    EXPECT_EQ (rig.slider.getTextBoxPosition(), juce::Slider::NoTextBox);

    rig.look.setValueBoxVisible (true);
    EXPECT_EQ (rig.slider.getTextBoxPosition(), juce::Slider::TextBoxBelow);
    EXPECT_TRUE (rig.slider.isTextBoxEditable());
    rig.firstPaint();
    EXPECT_FLOAT_EQ (alphaOf (rig.look.getValueBox()), 0.0f);
}

TEST (SliderLAFValueBox, LayoutAndFontFollowThePanelAndTheStyle)
{
    struct Case
    {
        int style;
        juce::Point<int> panel;
        juce::Rectangle<int> knob;
        juce::Rectangle<int> box;
    };

    // Products are cut to integers before the half height is subtracted. Style 9: 125 - 17.225 =
    // 107.775 becomes 107, and minus 17 that is 90. Style 19 sits in a panel of half the size: 372
    // * 0.2 gives 74, 689 * 0.025 gives 17, and y = int (26.3875) - 8 = 18. A box wider than its
    // knob is still centred on it, so x can be negative, as in 50 - 74 = -24.
    const Case cases[] = {
        // tw = int (744 * 0.2) = 148, th = int (1378 * 0.025) = 34; y = int (h - 1378 k) - 17.
        { 9, { 744, 1378 }, { 0, 0, 100, 125 }, { 50 - 74, (int) (125.0f - 1378.0f * 0.0125f) - 17, 148, 34 } },
        { 5, { 744, 1378 }, { 0, 0, 124, 236 }, { 62 - 74, (int) (236.0f - 1378.0f * 0.015f) - 17, 148, 34 } },
        { 12, { 744, 1378 }, { 0, 0, 214, 135 }, { 107 - 74, (int) (135.0f - 1378.0f * 0.02f) - 17, 148, 34 } },
        { 19, { 372, 689 }, { 0, 0, 35, 35 }, { 17 - 37, (int) (35.0f - 689.0f * 0.0125f) - 8, 74, 17 } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE ("style " + std::to_string (c.style));
        KnobRig rig (c.style, c.knob, c.panel);
        rig.firstPaint();

        auto* box = rig.look.getValueBox();
        ASSERT_NE (box, nullptr);
        EXPECT_EQ (box->getBounds(), c.box);
        // The text height comes from the panel alone, not from the knob: 1378 * 0.022 = 30.316 for
        // the full panel and half of that for the small one.
        EXPECT_FLOAT_EQ (rig.look.getValueFont().getHeight(), (float) c.panel.y * 0.022f);
        EXPECT_FLOAT_EQ (rig.look.getValueFont().getHorizontalScale(), 0.8f);
        EXPECT_EQ (box->getFont(), rig.look.getValueFont());
        EXPECT_EQ (box->getJustificationType(), juce::Justification::centred);
        EXPECT_EQ (box->findColour (juce::Label::backgroundColourId), juce::Colour (0xa6000000));
        EXPECT_EQ (box->findColour (juce::Label::textColourId), juce::Colours::white);
        EXPECT_EQ (box->findColour (juce::Label::backgroundWhenEditingColourId), juce::Colours::black);
    }
}

TEST (SliderLAFValueBox, WithoutAParentTheScreenAreaSizesTheBox)
{
    auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    ASSERT_NE (display, nullptr) << "the GUI tests need a display (Xvfb)";

    // The look is given before any panel holds the slider: the box is made right then.
    LAFs::SliderLAF look (9);
    MSlider slider ("knob");
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 90, 1);
    slider.setLookAndFeel (&look);

    // Expectations are computed from the display found at run time, so the test isn't tied to one
    // resolution. The user area is asserted to be non-empty first, since zero sizes would match
    // each other and prove nothing.
    const auto screen = juce::Desktop::getInstance().getDisplays().getDisplayForRect (slider.getScreenBounds())->userArea;
    ASSERT_FALSE (screen.isEmpty());
    EXPECT_FLOAT_EQ (look.getValueFont().getHeight(), (float) screen.getHeight() * 0.022f);

    const auto layout = look.getSliderLayout (slider);
    EXPECT_EQ (layout.sliderBounds, juce::Rectangle<int> (0, 0, 90, 90));
    EXPECT_EQ (layout.textBoxBounds.getWidth(), (int) ((float) screen.getWidth() * 0.2f));
    EXPECT_EQ (layout.textBoxBounds.getHeight(), (int) ((float) screen.getHeight() * 0.025f));

    // A parent that is not laid out yet gives an empty box, not a fault.
    juce::Component unsized;
    unsized.addAndMakeVisible (slider);
    EXPECT_TRUE (look.getSliderLayout (slider).textBoxBounds.isEmpty());
    slider.setLookAndFeel (nullptr);
}

TEST (SliderLAFValueBox, TheEditorIsCentredInASlightlySmallerFontAndNotFilled)
{
    KnobRig rig (9, { 0, 0, 100, 125 });
    rig.firstPaint();

    juce::TextEditor editor;
    editor.setJustification (juce::Justification::left);
    juce::Image image (juce::Image::ARGB, 40, 20, true);
    juce::Graphics g (image);
    rig.look.fillTextEditorBackground (g, 40, 20, editor);

    EXPECT_EQ (editor.getJustificationType(), juce::Justification::centred);
    EXPECT_FLOAT_EQ (editor.getFont().getHeight(), rig.look.getValueFont().getHeight() * 0.95f);
    EXPECT_FLOAT_EQ (editor.getFont().getHorizontalScale(), 0.95f);
    EXPECT_TRUE (looks_test::isFullyTransparent (image));
}

//==============================================================================
TEST (SliderLAFFineDrag, RightButtonDragsFinelyExceptOnTheBandFrequencyKnobs)
{
    struct Case
    {
        int style;
        juce::ModifierKeys mods;
        bool fine;
    };

    const auto right = juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier);
    const auto left = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    const auto leftCtrl = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier);

    // The right button drags finely on styles 5 and 9 but plainly on 1 and 4, while Ctrl with the
    // left button is fine on both kinds.
    const Case cases[] = {
        { 5, right, true }, { 9, right, true }, { 1, right, false }, { 4, right, false },
        { 5, left, false }, { 5, leftCtrl, true }, { 1, leftCtrl, true },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE ("style " + std::to_string (c.style) + (c.mods.isRightButtonDown() ? " right" : " left"));
        KnobRig rig (c.style, { 0, 0, 120, 200 });
        rig.slider.setValue (0.5, juce::dontSendNotification);
        rig.firstPaint();

        const auto down = rig.eventAt ({ 60, 100 }, c.mods);
        // Calling the component's method directly doesn't reach its mouse listeners, so the look
        // gets the press by hand, after the slider, as JUCE would deliver it.
        rig.slider.mouseDown (down);
        rig.look.mouseDown (down);

        // The same four settings are expected for fine and plain drags alike; a swappable mode
        // lets a held Ctrl change how the drag is measured, which the rows with leftCtrl rely on.
        EXPECT_DOUBLE_EQ (rig.slider.getVelocitySensitivity(), 0.01);
        EXPECT_EQ (rig.slider.getVelocityThreshold(), 0);
        EXPECT_DOUBLE_EQ (rig.slider.getVelocityOffset(), 0.1);
        EXPECT_TRUE (rig.slider.getVelocityModeIsSwappable());

        // 20 pixels up: a plain drag moves 20/250 of the range, a fine one far less.
        auto drag = rig.eventAt ({ 60, 80 }, c.mods);
        rig.slider.mouseDrag (drag);
        const auto moved = rig.slider.getValue() - 0.5;
        rig.slider.mouseUp (drag);

        if (c.fine)
            EXPECT_LT (std::abs (moved), 0.01);
        else
            EXPECT_NEAR (moved, 20.0 / 250.0, 1.0e-6);
    }
}

//==============================================================================
TEST (SliderLAFLifetime, ASliderDestroyedFirstLeavesTheLookSafe)
{
    // The look lives outside the block, so the slider goes first, and it does so without
    // setLookAndFeel (nullptr): the look has to notice the destruction by itself.
    auto look = std::make_unique<LAFs::SliderLAF> (9);
    juce::Component panel;
    panel.setSize (744, 1378);

    {
        MSlider slider ("knob");
        slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        slider.setLookAndFeel (look.get());
        panel.addAndMakeVisible (slider);
        slider.setBounds (0, 0, 100, 125);
        look->setScaledSize (100.0f, 125.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        render (slider);
        ASSERT_EQ (look->getSlider(), &slider);

        // Enter and exit put the look's timers to work right before the slider ends, so the
        // callbacks below meet a look that was in the middle of something and has no slider left.
        look->mouseEnter (looks_test::mouseEventAt (slider, { 10, 10 }));
        look->mouseExit (looks_test::mouseEventAt (slider, { 10, 10 }));
    }

    EXPECT_EQ (look->getSlider(), nullptr);
    EXPECT_EQ (look->getValueBox(), nullptr);

    // Timers that were running when the slider went, and later setters, touch nothing.
    for (auto timer : { 0, 1, 2 })
        look->timerCallback (timer);

    look->setValueBoxVisible (false);
    look->setImageVariant (false);
    look.reset();
}

TEST (SliderLAFLifetime, ALookDestroyedFirstLeavesItsSliderWorking)
{
    juce::Component panel;
    panel.setSize (744, 1378);
    MSlider slider ("knob");
    auto look = std::make_unique<LAFs::SliderLAF> (9);
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setLookAndFeel (look.get());
    panel.addAndMakeVisible (slider);
    slider.setBounds (0, 0, 100, 125);
    look->setScaledSize (100.0f, 125.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    render (slider);
    ASSERT_EQ (look->getSlider(), &slider);

    look.reset();
    // With its own look gone the slider falls back to JUCE's default, as the panel above it has no
    // other look to offer.
    EXPECT_EQ (&slider.getLookAndFeel(), &juce::LookAndFeel::getDefaultLookAndFeel());

    // A look still registered as the slider's listener would be called here (ASan catches it).
    slider.setValue (0.7, juce::sendNotificationSync);
    slider.mouseDown (looks_test::mouseEventAt (slider, { 50, 50 }));
    slider.mouseUp (looks_test::mouseEventAt (slider, { 50, 50 }));
    render (slider);
}
