/*
 * Builds the panel over a real processor and checks its layout, the link between controls and
 * parameters, and what the processor keeps when a panel closes. A test can set parameters before
 * building, to see how a panel opens, or afterwards, to see how an open one follows. Timer
 * callbacks and mouse handlers are called directly, and queued messages are dispatched where a
 * result arrives through them. Many tests use 744 by 1378, twice the design size, where artwork
 * coordinates and pixels coincide.
 */
#include "editor/panel/PluginGUI.h"
#include "editor/panel/PanelArtwork.h"
#include "engine/PluginProcessor.h"
#include "tests/unit/editor/EditorTestSupport.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using editortest::dispatchPendingMessages;
using editortest::ScopedModifiers;

namespace
{
using R = juce::Rectangle<int>;

// Holds no panel itself: each test builds its own and can close it and build another on the same
// processor. Those panels are locals of the test body, so they are gone before the processor is
// destroyed.
struct PanelFixture : public ::testing::Test
{
    juce::RangedAudioParameter& parameter (const juce::String& id) { return *processor.parameters.getParameter (id); }
    float value (const juce::String& id) { return processor.parameters.getRawParameterValue (id)->load(); }
    // Takes plain units, such as -3 for a gain, and converts them to 0 to 1. It does not dispatch
    // messages; a test that depends on queued work calls dispatchPendingMessages() itself.
    void set (const juce::String& id, float plainValue)
    {
        auto& p = parameter (id);
        p.setValueNotifyingHost (p.convertTo0to1 (plainValue));
    }

    // The bounds are set before the messages are dispatched, so anything the constructor queued
    // runs on a panel that already has its size.
    std::unique_ptr<PluginGUI> build (int width = 372, int height = 689)
    {
        auto panel = std::make_unique<PluginGUI> (processor);
        panel->setBounds (0, 0, width, height);
        dispatchPendingMessages();
        return panel;
    }

    // Gives the rectangle the panel's scaling is expected to yield, in whole pixels, for a panel
    // of w by h.
    static R placed (PanelArtwork::Rect r, int w, int h)
    {
        const auto p = PanelArtwork::placeOnPanel (r, (float) w, (float) h);
        return { p.x, p.y, p.w, p.h };
    }

    /** A press and a drag of the left button on the knob, through its own mouse handlers. */
    static void dragKnob (juce::Slider& knob, juce::Point<float> from, juce::Point<float> to)
    {
        // The button has to count as held for the press, the drag and the release alike, so one
        // guard spans the three events.
        ScopedModifiers button (juce::ModifierKeys::leftButtonModifier);
        knob.mouseDown (editortest::mouseEventOn (knob, from));
        knob.mouseDrag (editortest::mouseEventOn (knob, to));
        knob.mouseUp (editortest::mouseEventOn (knob, to));
    }

    statetest::ScopedHome home;
    PluginProcessor processor;
};
} // namespace

TEST_F (PanelFixture, EveryControlSitsAtItsArtworkRectangleAtTwiceTheDesignSize)
{
    auto panel = build (744, 1378);
    namespace A = PanelArtwork;
    // At this size one artwork unit is one pixel, so the expected bounds are the artwork numbers
    // with a plain cast and no scaling.
    auto& gui = *panel;

    const std::vector<std::pair<juce::Component*, A::Rect>> controls {
        { &gui.bypassSwitch, A::bypassSwitch }, { &gui.osSwitch, A::osSwitch }, { &gui.abSwitchButton, A::abSwitch },
        { &gui.abCopyButton, A::abCopySwitch }, { &gui.lpSwitch, A::lpSwitch }, { &gui.lpKnob, A::lpKnob },
        { &gui.polaritySwitch, A::polaritySwitch }, { &gui.voicingKnob, A::voicingKnob }, { &gui.mixKnob, A::mixKnob },
        { &gui.outKnob, A::outKnob }, { &gui.trimKnob, A::trimKnob }, { &gui.meterModeIn, A::meterModeSwitchIn },
        { &gui.meterModeOut, A::meterModeSwitchOut }, { &gui.levelReadout, A::levelReadout }, { &gui.hpSwitch, A::hpSwitch },
        { &gui.hpKnob, A::hpKnob }, { &gui.tremorKnob, A::tremorKnob }, { &gui.lsSwitch, A::lsSwitch },
        { &gui.lsGainKnob, A::lsGainKnob }, { &gui.lsFrequencyKnob, A::lsFrequencyKnob }, { &gui.hsSwitch, A::hsSwitch },
        { &gui.hsFrequencyKnob, A::hsFrequencyKnob }, { &gui.hsGainKnob, A::hsGainKnob },
        { &gui.dualMonoSwitch, A::dualMonoSwitch }, { &gui.hammerSwitch, A::hammerSwitch } };

    for (const auto& [component, rect] : controls)
        EXPECT_EQ (component->getBounds(), R ((int) rect.x, (int) rect.y, (int) rect.w, (int) rect.h)) << component->getName();

    for (auto& band : gui.bands)
    {
        // The artwork is looked up by the band's own number and not by its position in the panel's
        // list, so the check holds whatever order the list has.
        const auto& art = A::bands[band->band];
        auto exact = [] (A::Rect r) { return R ((int) r.x, (int) r.y, (int) r.w, (int) r.h); };
        EXPECT_EQ (band->onOffSwitch.getBounds(), exact (art.onOffSwitch)) << band->band;
        EXPECT_EQ (band->frequencyKnob.getBounds(), exact (art.frequencyKnob)) << band->band;
        // The stepped knob shares the frequency knob's rectangle; only one of them is meant to be
        // seen, depending on the band's stepped mode.
        EXPECT_EQ (band->steppedKnob.getBounds(), exact (art.frequencyKnob)) << band->band;
        EXPECT_EQ (band->typeKnob.getBounds(), exact (art.typeKnob)) << band->band;
        EXPECT_EQ (band->gainKnob.getBounds(), exact (art.gainKnob)) << band->band;
        EXPECT_EQ (band->stepSwitch.getBounds(), exact (art.stepSwitch)) << band->band;

        // The three buttons split the type knob into strips 40 wide, so shape 2 starts 80 to the
        // right of its left edge.
        for (int shape = 0; shape < 3; ++shape)
            EXPECT_EQ (band->shapeButtons[(size_t) shape].getBounds(),
                       R ((int) art.typeKnob.x + 40 * shape, (int) art.typeKnob.y, 40, (int) art.typeKnob.h)) << band->band;
    }

    // This button is kept only for its parameter: it has no area and is hidden, yet its toggle
    // state still follows the value.
    EXPECT_TRUE (gui.dumpInfoButton.getBounds().isEmpty());
    EXPECT_FALSE (gui.dumpInfoButton.isVisible());
}

TEST_F (PanelFixture, DesignSizeRectanglesAreTruncated)
{
    auto panel = build();
    // Halving an odd artwork size leaves half a pixel, which is dropped: 45 would give 22, not 23.
    // Literal numbers here would also notice a change in the scaling function, which the readout's
    // check below goes through itself.
    EXPECT_EQ (panel->bands[0]->frequencyKnob.getBounds(), R (141, 430, 88, 109));
    EXPECT_EQ (panel->bands[3]->stepSwitch.getBounds(), R (287, 117, 22, 22));
    EXPECT_EQ (panel->levelReadout.getBounds(), placed (PanelArtwork::levelReadout, 372, 689));
}

TEST_F (PanelFixture, KnobsTakeTheHitAreaAndDragExtentOfTheirLook)
{
    auto panel = build (744, 1378);
    auto& lb = *panel->bands[0];

    // The extent is the drag distance in pixels that covers a slider's whole range, so a larger
    // number means a finer knob. It is checked at double size, since it comes from the size of the
    // drawn knob.
    struct Case { MSlider* knob; int hitMode, strokeShape; float radius; int extent; };

    for (const auto& c : { Case { &lb.frequencyKnob, 2, 0, 1.0f, 2 * 219 }, Case { &lb.steppedKnob, 2, 0, 1.0f, 2 * 219 },
                           Case { &lb.gainKnob, 4, 1, 1.0f, 236 }, Case { &panel->hpKnob, 4, 0, 1.0f, 236 },
                           Case { &panel->tremorKnob, 4, 2, 1.0f, 135 }, Case { &panel->mixKnob, 2, 0, 0.8f, 3 * 125 },
                           Case { &panel->trimKnob, 2, 0, 0.6f, 3 * 70 }, Case { &lb.typeKnob, 0, 0, 1.0f, 42 },
                           Case { &panel->lsGainKnob, 0, 0, 1.0f, 161 } })
    {
        EXPECT_EQ (c.knob->hitMode, c.hitMode) << c.knob->getName();
        EXPECT_EQ (c.knob->strokeShape, c.strokeShape) << c.knob->getName();
        EXPECT_FLOAT_EQ (c.knob->circleRadius, c.radius) << c.knob->getName();
        EXPECT_EQ (c.knob->getMouseDragSensitivity(), c.extent) << c.knob->getName();
    }

    // The gain knob answers to vertical movement alone, the frequency knob to both axes.
    EXPECT_EQ (lb.gainKnob.getSliderStyle(), juce::Slider::RotaryVerticalDrag);
    EXPECT_EQ (lb.frequencyKnob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ (lb.onOffSwitch.hitRect, (juce::Rectangle<float> (0.1f, 0.2f, 0.7f, 0.6f)));
    // Band 1's switch has a wider hit rectangle than band 0's, 0.83 against 0.7, so one shared
    // value for the bands would not do.
    EXPECT_EQ (panel->bands[1]->onOffSwitch.hitRect, (juce::Rectangle<float> (0.1f, 0.2f, 0.83f, 0.6f)));
}

TEST_F (PanelFixture, AttachmentsCarryValuesBothWays)
{
    auto panel = build (744, 1378);
    auto& mix = panel->mixKnob;
    // Read after building, so the comparison below measures the drag alone and not something the
    // new panel did.
    const auto before = value (ParameterIds::mix);

    // Up and to the right over the knob's circle.
    dragKnob (mix, { 50.0f, 40.0f }, { 90.0f, 0.0f });
    // Only a clear rise is required; the exact amount depends on the drag extent. The next check
    // then ties knob and parameter together whatever value was reached.
    EXPECT_GT (value (ParameterIds::mix), before + 5.0f);
    EXPECT_NEAR (mix.getValue(), value (ParameterIds::mix), 1e-3);

    // The other direction: a change from the host side reaches the knob and the button without any
    // messages being dispatched in between.
    set (ParameterIds::voicing, 40.0f);
    EXPECT_NEAR (panel->voicingKnob.getValue(), 40.0, 1e-3);

    set (ParameterIds::bypass, 1.0f);
    EXPECT_TRUE (panel->bypassSwitch.getToggleState());

    // Guards against a control left without its attachment. Adding or removing an attached control
    // means changing this total.
    EXPECT_EQ (panel->sliderAttachments.size() + panel->buttonAttachments.size(), 41u);
}

TEST_F (PanelFixture, SteppedKnobSnapsTheBandFrequencyToItsSteps)
{
    // Set before building, so the panel opens in stepped mode and the stepped knob is in charge of
    // the frequency.
    set (ParameterIds::bandStepped[0], 1.0f);
    auto panel = build();
    auto& lb = *panel->bands[0];

    lb.steppedKnob.setValue (7.0, juce::sendNotificationSync);
    dispatchPendingMessages();
    EXPECT_FLOAT_EQ ((float) lb.frequencyKnob.getValue(), 100.0f);
    EXPECT_FLOAT_EQ (value (ParameterIds::bandFrequency[0]), 100.0f);

    // 7.4 is rounded to the whole step 7, which is needed because the value serves as an index
    // into the band's frequency table.
    lb.steppedKnob.setValue (7.4, juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (lb.steppedKnob.getValue(), 7.0) << "whole steps only";
}

TEST_F (PanelFixture, SteppedKnobReturnsToStepZeroOnDoubleClickOrAltClick)
{
    auto panel = build (744, 1378);
    auto& knob = panel->bands[1]->steppedKnob;
    const juce::Point<float> centre { knob.getWidth() * 0.5f, knob.getHeight() * 0.4f };

    // Moved away from 0 first, so that arriving at step 0 shows the double click did something.
    // The same is done before the Alt click.
    knob.setValue (5.0, juce::sendNotificationSync);
    knob.mouseDoubleClick (editortest::mouseEventOn (knob, centre, 2));
    EXPECT_DOUBLE_EQ (knob.getValue(), 0.0);

    knob.setValue (5.0, juce::sendNotificationSync);
    {
        // Alt and the left button are held through press and release; the same press without Alt
        // would be an ordinary start of a drag.
        ScopedModifiers alt (juce::ModifierKeys::altModifier | juce::ModifierKeys::leftButtonModifier);
        knob.mouseDown (editortest::mouseEventOn (knob, centre));
        knob.mouseUp (editortest::mouseEventOn (knob, centre));
    }
    EXPECT_DOUBLE_EQ (knob.getValue(), 0.0);

    // Steps count from 0, so a band with n frequencies must have a maximum of n - 1. A larger
    // maximum would index past the end of the table.
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ (panel->bands[(size_t) band]->steppedKnob.getMaximum() + 1, StepTables::BandPanelFrequencies[band].size());
}

TEST_F (PanelFixture, BandInSteppedModeOffItsStepsIsSetToTheNearestOne)
{
    set (ParameterIds::bandStepped[0], 1.0f);
    set (ParameterIds::bandFrequency[0], 95.0f);
    auto panel = build();   // delivers the stepped knob's notification

    // 95 is no step of this band. Opening the panel picks step 7 and writes its 100 back to the
    // parameter, so an unrounded stored frequency changes as soon as a panel is shown.
    EXPECT_DOUBLE_EQ (panel->bands[0]->steppedKnob.getValue(), 7.0);
    EXPECT_FLOAT_EQ (value (ParameterIds::bandFrequency[0]), 100.0f);
}

TEST_F (PanelFixture, NearestStepPrefersTheEarlierStepOnATie)
{
    auto panel = build();
    const auto& hb = StepTables::BandPanelFrequencies[3];
    // The tie below depends on these two entries: 4500 is 500 away from both 4000 and 5000. If the
    // table changes, the test stops here instead of checking a case that is no longer a tie.
    ASSERT_EQ (hb[1], 4000.0f);
    ASSERT_EQ (hb[2], 5000.0f);

    struct Case { int band, frequency; float step; };

    // In turn: the tie goes to step 1 and not 2, 95 goes to step 7, a frequency below the table
    // gives the first step, one far above gives the last, and an exact entry gives its own step.
    for (auto c : { Case { 3, 4500, 1.0f }, Case { 0, 95, 7.0f }, Case { 0, 0, 0.0f }, Case { 3, 99999, (float) hb.size() - 1 },
                    Case { 2, (int) StepTables::BandPanelFrequencies[2][4], 4.0f } })
        EXPECT_EQ (panel->nearestStepForBand (c.band, c.frequency), c.step) << c.band << " " << c.frequency;
}

TEST_F (PanelFixture, ShapeButtonsSetTheBandType)
{
    auto panel = build (744, 1378);
    // getComponentAt skips invisible components, the panel itself included, so without this the
    // lookup would find nothing.
    panel->setVisible (true);
    auto& hmb = *panel->bands[2];

    // In this order each click after the first asks for another shape than the one before, so a
    // click without effect would show.
    for (int shape : { 1, 2, 0 })
    {
        // The shape buttons lie over the type knob: a press in a third lands on its button.
        const auto third = hmb.shapeButtons[(size_t) shape].getBounds().getCentre();
        EXPECT_EQ (panel->getComponentAt (third), &hmb.shapeButtons[(size_t) shape]);

        // triggerClick only posts a message; the button reacts, and the parameter changes, when
        // the messages are dispatched.
        hmb.shapeButtons[(size_t) shape].triggerClick();
        dispatchPendingMessages();
        EXPECT_EQ ((int) value (ParameterIds::bandShape[2]), shape);
        // The index alone would not notice names in the wrong order, so the text shown for the
        // parameter is compared as well.
        EXPECT_EQ (parameter (ParameterIds::bandShape[2]).getCurrentValueAsText(),
                   juce::StringArray ({ "Punchx1", "Punchx2", "Peak" })[shape]);
    }
}

TEST_F (PanelFixture, StepSwitchSetsTheGainInterval)
{
    auto panel = build();
    auto& lb = *panel->bands[0];

    // On, off and on again, so the fine interval of 0.01 must come back after the coarse 0.5, and
    // the coarse one after that.
    for (bool stepped : { true, false, true })
    {
        lb.stepSwitch.setToggleState (stepped, juce::sendNotificationSync);
        EXPECT_FLOAT_EQ (lb.gainKnob.intervalOverride, stepped ? 0.5f : 0.01f);
    }
}

TEST_F (PanelFixture, SteppedGainKnobAndItsParameterAgreeAfterTheFirstTouch)
{
    // The host hears the snapped value inside the touch's own gesture.
    struct HostRecord : juce::AudioProcessorParameter::Listener
    {
        // The listener receives the value in the 0 to 1 range. Four decimals are kept, and the
        // comparison at the end formats its expected value the same way.
        void parameterValueChanged (int, float v) override { events.add ("value " + juce::String (v, 4)); }
        void parameterGestureChanged (int, bool starting) override { events.add (starting ? "begin" : "end"); }
        juce::StringArray events;
    };

    enum class Touch { click, wheel };

    for (auto touch : { Touch::click, Touch::wheel })
    {
        auto panel = build (744, 1378);
        auto& lb = *panel->bands[0];
        // 3.27 lies between the half steps 3.0 and 3.5, so the first touch has something to snap.
        set (ParameterIds::bandGain[0], 3.27f);
        lb.stepSwitch.setToggleState (true, juce::sendNotificationSync);
        // Turning stepped mode on does not move the gain by itself; the value snaps only when the
        // knob is touched.
        ASSERT_NEAR (lb.gainKnob.getValue(), 3.27, 1e-4);

        auto& gain = parameter (ParameterIds::bandGain[0]);
        HostRecord host;
        gain.addListener (&host);
        juce::Component& knob = lb.gainKnob;
        const juce::Point<float> centre { knob.getWidth() * 0.5f, knob.getHeight() * 0.4f };

        if (touch == Touch::click)
        {
            ScopedModifiers button (juce::ModifierKeys::leftButtonModifier);
            // Press and release at the same point: the click must snap the value without any drag.
            knob.mouseDown (editortest::mouseEventOn (knob, centre));
            knob.mouseUp (editortest::mouseEventOn (knob, centre));
        }
        else
        {
            knob.mouseWheelMove (editortest::mouseEventOn (knob, centre), { 0.0f, 0.2f, false, false, false });
        }

        // The parameter outlives the local listener, so it has to be removed before this round
        // ends.
        gain.removeListener (&host);
        dispatchPendingMessages();

        const auto shown = lb.gainKnob.getValue();
        // Adding 12 shifts the lowest gain, -12, to 0, so the remainder is not negative: 3.5 gives
        // 15.5 and a remainder of 0, while an unsnapped 3.27 would leave 0.27.
        EXPECT_NEAR (std::fmod (shown + 12.0, 0.5), 0.0, 1e-6) << "on a step: " << shown;
        EXPECT_NEAR (value (ParameterIds::bandGain[0]), shown, 1e-4) << (int) touch;
        // At least a begin, one value and an end; the index arithmetic below needs that many
        // entries.
        ASSERT_GE (host.events.size(), 3) << host.events.joinIntoString (", ");
        EXPECT_EQ (host.events[0], "begin");
        EXPECT_EQ (host.events[host.events.size() - 1], "end");
        // The last value before the gesture ends must be the one the knob shows. A snapped value
        // sent after "end" would reach the host outside the gesture.
        EXPECT_EQ (host.events[host.events.size() - 2], "value " + juce::String (gain.convertTo0to1 ((float) shown), 4));
    }
}

TEST_F (PanelFixture, SwitchedOffBandShowsItsRingByGain)
{
    auto panel = build (744, 1378);
    auto& hb = *panel->bands[3];
    // Calls the panel's own paint and not its children's, so the images differ only in what the
    // panel itself draws and a moving knob does not disturb the comparison.
    auto paintPanel = [&]
    {
        juce::Image image (juce::Image::ARGB, 744, 1378, true);
        juce::Graphics g (image);
        panel->paint (g);
        return image;
    };

    set (ParameterIds::bandOn[3], 1.0f);
    const auto on = paintPanel();
    set (ParameterIds::bandOn[3], 0.0f);

    std::map<float, juce::Image> offByGain;
    // The band stays off in all three images; only the gain differs, and with it the strength of
    // the overlay.
    for (float gain : { -12.0f, 0.0f, 12.0f })
    {
        set (ParameterIds::bandGain[3], gain);
        offByGain[gain] = paintPanel();
    }

    // The pixel the overlay changes most: the change scales with 0.4 + 0.6 p.
    int bestX = 0, bestY = 0, bestDiff = 0;
    const auto& full = offByGain[12.0f];
    // Every second column and row is enough to find a strongly changed pixel and costs a quarter
    // of the reads.
    for (int y = 0; y < 1378; y += 2)
        for (int x = 0; x < 744; x += 2)
        {
            const auto d = std::abs ((int) full.getPixelAt (x, y).getRed() - (int) on.getPixelAt (x, y).getRed());
            if (d > bestDiff) { bestDiff = d; bestX = x; bestY = y; }
        }

    // Also protects share() below, which divides by this same difference: it must not be zero, and
    // it must be large enough for 8-bit rounding to stay small.
    ASSERT_GT (bestDiff, 60) << "the overlay is drawn";
    const auto frameOfRing = placed (PanelArtwork::bands[3].frequencyKnob, 744, 1378).expanded (60);
    EXPECT_TRUE (frameOfRing.contains (bestX, bestY)) << bestX << ", " << bestY;

    // How strong the overlay is at this gain as a part of its strength at +12, measured at one
    // pixel against the image with the band on.
    auto share = [&] (float gain)
    {
        const auto d = (int) offByGain[gain].getPixelAt (bestX, bestY).getRed() - (int) on.getPixelAt (bestX, bestY).getRed();
        return (float) d / (float) ((int) full.getPixelAt (bestX, bestY).getRed() - (int) on.getPixelAt (bestX, bestY).getRed());
    };
    // p runs from 0 at -12 to 1 at +12, so a gain of 0 gives p = 0.5 and 0.4 + 0.6 * 0.5 = 0.7,
    // and -12 leaves 0.4. With a difference above 60, one level of red is worth less than 0.017,
    // inside the tolerance.
    EXPECT_NEAR (share (0.0f), 0.7f, 0.03f);
    EXPECT_NEAR (share (-12.0f), 0.4f, 0.03f);
    juce::ignoreUnused (hb);
}

TEST_F (PanelFixture, LabelsFollowThePreferenceAndShift)
{
    // Under preference 1 the value boxes appear only while Shift is held; under 2, set further
    // down, they stay visible without it. The first is stored before building, so the panel has to
    // read it when it opens.
    processor.setGlobalPreference (1, StateKeys::labels, StateKeys::extraType);
    auto panel = build();
    auto* mixLook = dynamic_cast<LAFs::SliderLAF*> (&panel->mixKnob.getLookAndFeel());
    auto* trimLook = dynamic_cast<LAFs::SliderLAF*> (&panel->trimKnob.getLookAndFeel());
    ASSERT_NE (mixLook, nullptr);
    EXPECT_FALSE (mixLook->isValueBoxVisible());
    EXPECT_FALSE (trimLook->isValueBoxVisible());

    {
        ScopedModifiers shift (juce::ModifierKeys::shiftModifier);
        panel->timerCallback (PluginGUI::labelsTimer);
        EXPECT_TRUE (mixLook->isValueBoxVisible());
        EXPECT_TRUE (trimLook->isValueBoxVisible());
    }

    // Shift is up again, but the boxes disappear only when this timer runs; letting go of the key
    // does nothing by itself.
    panel->timerCallback (PluginGUI::labelsTimer);
    EXPECT_FALSE (mixLook->isValueBoxVisible());

    // Changed while the panel is open: the timer reads the preference anew, so no reopening is
    // needed.
    processor.setGlobalPreference (2, StateKeys::labels, StateKeys::extraType);
    panel->timerCallback (PluginGUI::labelsTimer);
    EXPECT_TRUE (mixLook->isValueBoxVisible());

    // The stepped and the type knobs never show one.
    EXPECT_FALSE (dynamic_cast<LAFs::SliderLAF*> (&panel->bands[0]->steppedKnob.getLookAndFeel())->isValueBoxVisible());
    EXPECT_FALSE (dynamic_cast<LAFs::SliderLAF*> (&panel->bands[0]->typeKnob.getLookAndFeel())->isValueBoxVisible());
}

TEST_F (PanelFixture, MeterModeSwitchesAgreeAndStoreTheirMode)
{
    auto panel = build();
    EXPECT_TRUE (panel->meterModeIn.getToggleState()) << "a missing entry gives the peak display";
    EXPECT_TRUE (panel->meterModeOut.getToggleState());
    // A lit switch means the peak display, which the readout calls mode 0; unlit switches go with
    // mode 1.
    EXPECT_EQ (panel->levelReadout.displayMode, 0);

    panel->meterModeIn.setToggleState (false, juce::sendNotificationSync);
    EXPECT_FALSE (panel->meterModeOut.getToggleState());
    EXPECT_EQ (panel->levelReadout.displayMode, 1);
    // The stored text does not use the readout's numbers: "1" stands for the display with the
    // switches off and "2" for the peak display, so neither may be copied into the other
    // unconverted.
    EXPECT_EQ (processor.getExtraProperty (ControlOnlyIds::ioMeterMode, StateKeys::extraType).toString(), "1");
    EXPECT_TRUE (processor.extraStateChangedFlag.load());

    // A second panel on the same processor, opened while the first still exists: it must take the
    // mode from the stored entry.
    auto next = build();
    EXPECT_FALSE (next->meterModeIn.getToggleState());
    EXPECT_FALSE (next->meterModeOut.getToggleState());
    EXPECT_EQ (next->levelReadout.displayMode, 1);

    // This time the output switch is moved, to show that the pair is kept equal from either side.
    next->meterModeOut.setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (next->meterModeIn.getToggleState());
    EXPECT_EQ (processor.getExtraProperty (ControlOnlyIds::ioMeterMode, StateKeys::extraType).toString(), "2");
}

TEST_F (PanelFixture, LevelReadoutReadsTheProcessorsMeters)
{
    auto panel = build();
    processor.setAllLevelsToFloor();
    // The readout takes the levels in its own timer, so it is run once by hand after the
    // processor's meters were set.
    panel->levelReadout.timerCallback (IOMeter::readTimer);
    EXPECT_EQ (IOMeter::formatLevel (panel->levelReadout.getShownInput()), "-60.0");
}

TEST_F (PanelFixture, ABSwitchExchangesSettingsAndAReopenedPanelShowsTheSide)
{
    set (ParameterIds::mix, 25.0f);
    {
        auto panel = build();
        panel->abSwitchButton.setToggleState (true, juce::sendNotificationSync);
        EXPECT_EQ (processor.abSwitchOn, 1);
        // The first switch to B changes nothing audible, as B starts with A's settings. Only now
        // does the test give B a mix of its own, 75 against A's 25.
        EXPECT_FLOAT_EQ (value (ParameterIds::mix), 25.0f);
        set (ParameterIds::mix, 75.0f);

        panel->abSwitchButton.setToggleState (false, juce::sendNotificationSync);
        EXPECT_FLOAT_EQ (value (ParameterIds::mix), 25.0f);
        // The knob must follow the exchange too, not just the parameter behind it.
        EXPECT_NEAR (panel->mixKnob.getValue(), 25.0, 1e-3);

        panel->abSwitchButton.setToggleState (true, juce::sendNotificationSync);
        EXPECT_FLOAT_EQ (value (ParameterIds::mix), 75.0f);

        panel->abCopyButton.setToggleState (true, juce::sendNotificationSync);   // B over A
    }

    // The first panel is closed by now, so the side shown here can come only from the processor.
    auto reopened = build();
    EXPECT_TRUE (reopened->abSwitchButton.getToggleState());
    EXPECT_EQ (reopened->abCopyLook.getFrames().size(), 4);
    // With B showing, the copy button's resting picture is frame 2, so a reopened panel must
    // choose its frames by the side and not start with A's.
    EXPECT_EQ (reopened->abCopyLook.getOffImage().getBounds().getY(), reopened->abCopyLook.getFrames()[2].getBounds().getY());

    // A held 25 before the copy; finding 75 shows that B was written over it and that this
    // survived closing the panel.
    reopened->abSwitchButton.setToggleState (false, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 75.0f) << "A now equals B";
}

TEST_F (PanelFixture, ABSwitchShowsTheMeterModeOfTheSideItRestores)
{
    auto panel = build();
    ASSERT_TRUE (panel->meterModeIn.getToggleState());

    panel->abSwitchButton.setToggleState (true, juce::sendNotificationSync);    // B starts as A: peak
    panel->meterModeIn.setToggleState (false, juce::sendNotificationSync);      // B: RMS
    ASSERT_EQ (panel->levelReadout.displayMode, 1);

    struct Step { bool showB, peak; };

    // Three exchanges in a row, A, B and A: switches and readout must change each time, and
    // showing a side's mode must not overwrite the mode stored for the other.
    for (auto step : { Step { false, true }, Step { true, false }, Step { false, true } })
    {
        panel->abSwitchButton.setToggleState (step.showB, juce::sendNotificationSync);
        EXPECT_EQ (panel->meterModeIn.getToggleState(), step.peak) << step.showB;
        EXPECT_EQ (panel->meterModeOut.getToggleState(), step.peak) << step.showB;
        EXPECT_EQ (panel->levelReadout.displayMode, step.peak ? 0 : 1) << step.showB;
    }
}

TEST_F (PanelFixture, TimerTellsTheHostOnceAboutChangedState)
{
    auto panel = build();
    const auto before = value (ParameterIds::infoDump);

    // Raised twice before any tick: it is a flag and not a counter, so both changes are reported
    // together.
    processor.extraStateChangedFlag = true;
    processor.extraStateChangedFlag = true;
    panel->timerCallback (PluginGUI::actionsTimer);
    panel->timerCallback (PluginGUI::actionsTimer);
    dispatchPendingMessages();

    EXPECT_FALSE (processor.extraStateChangedFlag.load());
    // The report flips a parameter between its two values. Had both ticks flipped it, the value
    // would be back at the start and this check would fail.
    EXPECT_NE (value (ParameterIds::infoDump), before);
    EXPECT_EQ (panel->dumpInfoButton.getToggleState(), value (ParameterIds::infoDump) > 0.5f);
}

TEST_F (PanelFixture, ClosingWithTheCopySwitchStillLitIsSafe)
{
    auto panel = build (744, 1378);
    auto& copy = panel->abCopyButton;
    juce::Image image (juce::Image::ARGB, 744, 1378, true);
    {
        juce::Graphics g (image);
        panel->paintEntireComponent (g, false);   // the looks learn their buttons
    }

    copy.setToggleState (true, juce::sendNotificationSync);
    // The button's look takes the release and starts the timer that puts the switch out again; the
    // panel is then closed with that timer still pending.
    panel->abCopyLook.mouseUp (editortest::mouseEventOn (copy, { 5.0f, 5.0f }));
    ASSERT_TRUE (panel->abCopyLook.isTimerRunning (LAFs::ButtonLAF::autoResetTimer));

    panel.reset();
    // Gives callbacks and messages left over from the closed panel their chance to run; reaching
    // the end of the test is the result that counts.
    dispatchPendingMessages();
    SUCCEED();
}

TEST_F (PanelFixture, ShiftDragOfOutMovesTrimsParameter)
{
    auto panel = build (744, 1378);
    set (ParameterIds::mainOut, -3.0f);
    set (ParameterIds::trim, 0.0f);
    auto& out = panel->outKnob;

    // With Shift, Trim moves against Out; with Shift and Alt it moves along with it. If Out goes
    // from -3 to -1, Trim ends at -2 or at +2.
    struct Case { int modifiers; float trimSign; };

    for (auto c : { Case { juce::ModifierKeys::shiftModifier, -1.0f },
                    Case { juce::ModifierKeys::shiftModifier | juce::ModifierKeys::altModifier, 1.0f } })
    {
        set (ParameterIds::mainOut, -3.0f);
        set (ParameterIds::trim, 0.0f);
        {
            ScopedModifiers mods (c.modifiers | juce::ModifierKeys::leftButtonModifier);
            const juce::Point<float> centre { out.getWidth() * 0.5f, out.getHeight() * 0.4f };
            const auto press = editortest::mouseEventOn (out, centre);
            out.mouseDown (press);
            // The handlers are called directly, so JUCE does not pass the press on to the linker;
            // the test does it by hand, in the order a real press would have.
            panel->sliderLinker.mouseDown (press);   // the knob's mouse listeners hear it after the knob
            out.mouseDrag (editortest::mouseEventOn (out, centre.translated (0.0f, -30.0f)));
            out.mouseDrag (editortest::mouseEventOn (out, centre.translated (0.0f, -60.0f)));
            out.mouseUp (editortest::mouseEventOn (out, centre.translated (0.0f, -60.0f)));
        }
        dispatchPendingMessages();

        const auto moved = value (ParameterIds::mainOut) + 3.0f;
        // Without a clear movement of Out, a Trim still at 0 would pass the next check.
        ASSERT_GT (moved, 0.5f);
        EXPECT_NEAR (value (ParameterIds::trim), c.trimSign * moved, 0.05f) << c.modifiers;
    }
}

TEST_F (PanelFixture, OutAndTrimLinkOnlyUnderTheUsersHand)
{
    auto panel = build (744, 1378);
    enum class Change { automation, abSwitch, hostRestore };

    for (auto change : { Change::automation, Change::abSwitch, Change::hostRestore })
    {
        // Each round starts from the same values, since the one before may have left Out at 5.
        set (ParameterIds::mainOut, -3.0f);
        set (ParameterIds::trim, 0.0f);
        juce::MemoryBlock other;

        if (change == Change::hostRestore)
        {
            set (ParameterIds::mainOut, 5.0f);
            // Saves a state with Out at 5 and Trim at 0, then returns Out to -3, so that restoring
            // it later moves Out by 8 while Trim should stay.
            processor.getStateInformation (other);
            set (ParameterIds::mainOut, -3.0f);
        }
        else if (change == Change::abSwitch)
        {
            // Prepares the other side with Out at 5 and comes back; the exchanges made later with
            // the keys held then move Out between -3 and 5.
            panel->abSwitchButton.setToggleState (! panel->abSwitchButton.getToggleState(), juce::sendNotificationSync);
            set (ParameterIds::mainOut, 5.0f);
            panel->abSwitchButton.setToggleState (! panel->abSwitchButton.getToggleState(), juce::sendNotificationSync);
            ASSERT_FLOAT_EQ (value (ParameterIds::mainOut), -3.0f);
            ASSERT_FLOAT_EQ (value (ParameterIds::trim), 0.0f);
        }

        {
            // Shift (and Shift+Alt) held for the labels while the value arrives from elsewhere.
            for (int mods : { (int) juce::ModifierKeys::shiftModifier, juce::ModifierKeys::shiftModifier | juce::ModifierKeys::altModifier })
            {
                ScopedModifiers keys (mods);

                // Out goes to 5 under Shift and back to -3 under Shift and Alt, so automation
                // really changes it in both rounds.
                if (change == Change::automation)
                    set (ParameterIds::mainOut, mods == juce::ModifierKeys::shiftModifier ? 5.0f : -3.0f);
                else if (change == Change::abSwitch)
                    panel->abSwitchButton.setToggleState (! panel->abSwitchButton.getToggleState(), juce::sendNotificationSync);
                else
                    processor.setStateInformation (other.getData(), (int) other.getSize());

                dispatchPendingMessages();
                // Held keys are not enough to link the two: no mouse touched Out, so Trim keeps
                // its 0 in the parameter and on the knob.
                EXPECT_FLOAT_EQ (value (ParameterIds::trim), 0.0f) << (int) change << " mods " << mods;
                EXPECT_NEAR (panel->trimKnob.getValue(), 0.0, 1e-6) << (int) change;
            }
        }
    }

    // The wheel over Out is the user's hand: Trim follows.
    set (ParameterIds::mainOut, 0.0f);
    set (ParameterIds::trim, 0.0f);
    {
        ScopedModifiers keys (juce::ModifierKeys::shiftModifier);
        juce::Component& out = panel->outKnob;
        out.mouseWheelMove (editortest::mouseEventOn (out, { 20.0f, 20.0f }), { 0.0f, 0.3f, false, false, false });
    }
    dispatchPendingMessages();
    // Out started at 0, so its value is the distance moved. Its sign is left open, and Trim must
    // mirror it with Shift alone held.
    const auto moved = value (ParameterIds::mainOut);
    ASSERT_GT (std::abs (moved), 0.05f);
    EXPECT_NEAR (value (ParameterIds::trim), -moved, 0.02f);
}

