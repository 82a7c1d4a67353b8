#include "editor/panel/SliderLinker.h"
#include "tests/unit/editor/EditorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using editortest::ScopedModifiers;

/** The Out knob (A) and the Trim knob (B), both -12..+12 dB. */
struct LinkFixture : public ::testing::Test
{
    LinkFixture()
    {
        for (auto* s : { &out, &trim })
        {
            s->setRange (-12.0, 12.0, 0.0);
            s->setSize (100, 100);
        }
    }

    juce::Slider out { "zk_r958_outgain_btn" }, trim { "zk_r958_trimout_s" };
    SliderLinker linker { out, trim };

    /** A press on the knob, as its mouse listeners see it. */
    void pressOn (juce::Slider& s)
    {
        linker.mouseDown (editortest::mouseEventOn (s, { 50.0f, 50.0f }));
    }

    /** A value change made by the user's drag: listeners run at once. */
    static void drag (juce::Slider& s, double value) { s.setValue (value, juce::sendNotificationSync); }

    /** The linked knob's listeners are told asynchronously; let them run. */
    static void settle() { editortest::dispatchPendingMessages(); }
};
} // namespace

TEST_F (LinkFixture, ModifiersDecideHowTrimFollowsOut)
{
    struct Case { int modifiers; double trimAfter; const char* what; };

    for (auto c : { Case { juce::ModifierKeys::shiftModifier, -4.0, "Shift: opposite" },
                    Case { juce::ModifierKeys::shiftModifier | juce::ModifierKeys::altModifier, 4.0, "Shift+Alt: together" },
                    Case { juce::ModifierKeys::shiftModifier | juce::ModifierKeys::ctrlModifier, 0.0, "Shift+Ctrl: off" },
                    Case { juce::ModifierKeys::shiftModifier | juce::ModifierKeys::altModifier | juce::ModifierKeys::ctrlModifier, 0.0, "Shift+Alt+Ctrl: off" },
                    Case { 0, 0.0, "no modifier: off" } })
    {
        out.setValue (-3.0, juce::dontSendNotification);
        trim.setValue (0.0, juce::dontSendNotification);
        {
            ScopedModifiers mods (c.modifiers);
            pressOn (out);
            drag (out, -1.0);
            drag (out, 1.0);
        }
        settle();
        linker.sliderValueChanged (&out);   // a plain move ends the gesture

        EXPECT_DOUBLE_EQ (trim.getValue(), c.trimAfter) << c.what;
        EXPECT_DOUBLE_EQ (out.getValue(), 1.0) << c.what;
    }
}

TEST_F (LinkFixture, DraggingTrimMovesOut)
{
    out.setValue (2.0, juce::dontSendNotification);
    trim.setValue (0.0, juce::dontSendNotification);
    ScopedModifiers mods (juce::ModifierKeys::shiftModifier);

    pressOn (trim);
    drag (trim, 5.0);
    settle();

    EXPECT_DOUBLE_EQ (out.getValue(), -3.0);
    EXPECT_DOUBLE_EQ (trim.getValue(), 5.0);
}

TEST_F (LinkFixture, ShiftPressedMidDragLinksFromTheFirstChangeAfterIt)
{
    out.setValue (-3.0, juce::dontSendNotification);
    trim.setValue (1.0, juce::dontSendNotification);

    pressOn (out);
    drag (out, -2.0);   // no modifier yet: Trim stays
    EXPECT_DOUBLE_EQ (trim.getValue(), 1.0);

    ScopedModifiers mods (juce::ModifierKeys::shiftModifier);
    drag (out, 0.0);    // the gesture starts here: Out 0, Trim 1
    drag (out, 3.0);
    settle();

    EXPECT_DOUBLE_EQ (trim.getValue(), -2.0);
}

TEST_F (LinkFixture, LinkedValueStaysInsideTheRange)
{
    out.setValue (0.0, juce::dontSendNotification);
    trim.setValue (-10.0, juce::dontSendNotification);
    ScopedModifiers mods (juce::ModifierKeys::shiftModifier);

    pressOn (out);
    drag (out, 8.0);
    settle();

    EXPECT_DOUBLE_EQ (trim.getValue(), -12.0);
}
