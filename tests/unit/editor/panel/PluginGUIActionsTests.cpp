/*
 * Drives an open panel against a real processor by calling its timer callback and mouse handlers
 * directly, then checks the knobs' opacity and look, the stage flags and the audition mode in both
 * chains. Settings go in through the processor's parameters and a tick carries them to the knobs.
 * Pointer position and keys come from scoped overrides, so a tick or press has to run while its
 * guard is alive; leaving the guard's block is how a test lets go of the keys. The processor
 * outlives the panel, so a test can also look at what closing leaves behind.
 */
#include "editor/panel/KeyState.h"
#include "editor/panel/PanelPointer.h"
#include "editor/panel/PluginGUI.h"
#include "engine/PluginProcessor.h"
#include "tests/unit/editor/EditorTestSupport.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

using editortest::dispatchPendingMessages;
using editortest::ScopedModifiers;

// The panel's 100 ms timer (looks that follow the settings, the Ctrl+Alt stage bypass) and its
// pointer actions (band audition, events passed on from the stepped knobs).
namespace
{
/** Components keep their opacity in 8 bits. */
constexpr float alphaStep = 1.0f / 255.0f;
constexpr int ctrlAlt = juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier;

struct ActionsFixture : public ::testing::Test
{
    // Messages are dispatched before the first tick, so each test starts with looks that already
    // match the default settings and any later change comes from the test's own steps.
    ActionsFixture()
    {
        panel = std::make_unique<PluginGUI> (processor);
        panel->setBounds (0, 0, 372, 689);
        dispatchPendingMessages();
        tick();
    }

    // Takes the value in the parameter's own units and converts it to the host's 0 to 1 range.
    // Messages are delivered before it returns, but the timer's work is not done: looks change at
    // the next tick(). The id must name an existing parameter.
    void set (const juce::String& id, float plainValue)
    {
        auto* p = processor.parameters.getParameter (id);
        p->setValueNotifyingHost (p->convertTo0to1 (plainValue));
        dispatchPendingMessages();
    }

    float value (const juce::String& id) { return processor.parameters.getRawParameterValue (id)->load(); }

    // Calls the callback by hand, so a test decides exactly how many ticks pass and needs no 100
    // ms wait.
    void tick() { panel->timerCallback (PluginGUI::actionsTimer); }

    /** The pointer at the centre of a control, in the panel's coordinates. */
    PanelPointer::ScopedOverride pointerOver (juce::Component& control)
    {
        // getLocalArea translates through the parents in between, so a control nested deeper than
        // the panel's own children gives the right point too.
        const auto at = panel->getLocalArea (&control, control.getLocalBounds()).getCentre();
        // The point is captured by value and handed out whichever component is asked about. It
        // holds only while the returned object lives, so callers must keep it in a named variable.
        return PanelPointer::ScopedOverride ([at] (const juce::Component&) { return at; });
    }

    // The reference cast throws std::bad_cast for a knob with another kind of look, which fails
    // the test instead of giving a wrong answer.
    static bool bright (juce::Slider& knob) { return dynamic_cast<LAFs::SliderLAF&> (knob.getLookAndFeel()).isBrightVariant(); }

    /** Runs one block through both chains so that they apply what was dispatched. */
    void runChains()
    {
        juce::AudioBuffer<double> block (2, 64);
        block.clear();
        processor.mainChain.process (block);
        // The first chain has processed the block in place; clearing it again gives the second
        // chain the same silent input.
        block.clear();
        processor.iirChain.process (block);
    }

    // The order matters: destruction runs backwards, so the panel goes before the processor it
    // refers to, and the home goes last.
    statetest::ScopedHome home;
    PluginProcessor processor;
    std::unique_ptr<PluginGUI> panel;
};

// One row of the table below: two settings, and the opacity and brightness the knob should show
// after a tick.
struct PassFilterCase
{
    const char* label;
    bool lowPass;      // else high-pass
    bool switchOn;
    float step;
    float alpha;
    bool lit;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// A failure then shows the label in place of raw bytes.
void PrintTo (const PassFilterCase& c, std::ostream* os) { *os << c.label; }

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
struct PassFilterLooks : public ActionsFixture, public ::testing::WithParamInterface<PassFilterCase> {};
} // namespace

TEST_P (PassFilterLooks, FollowTheSwitchAndTheOffStepWithinOneTick)
{
    const auto& c = GetParam();
    set (c.lowPass ? ParameterIds::lowPassOn : ParameterIds::highPassOn, c.switchOn ? 1.0f : 0.0f);
    set (c.lowPass ? ParameterIds::lowPassStep : ParameterIds::highPassStep, c.step);
    tick();

    auto& knob = c.lowPass ? panel->lpKnob : panel->hpKnob;
    EXPECT_NEAR (knob.getAlpha(), c.alpha, alphaStep);
    EXPECT_EQ (bright (knob), c.lit);
}

// OFF lies at opposite ends of the two knobs: 8 for low-pass, 0 for high-pass. The switched-off
// rows use steps 7 and 5, which are not OFF, so their dark look can come only from the switch.
INSTANTIATE_TEST_SUITE_P (
    Cases, PassFilterLooks,
    ::testing::Values (PassFilterCase { "LP on at OFF (8): full opacity, dark", true, true, 8, 1.0f, false },
                       PassFilterCase { "LP on at 20K (7): lit", true, true, 7, 1.0f, true },
                       PassFilterCase { "LP on at 800 (0): lit", true, true, 0, 1.0f, true },
                       PassFilterCase { "LP off: dimmed, dark", true, false, 7, 0.6f, false },
                       PassFilterCase { "HP on at OFF (0): dark", false, true, 0, 1.0f, false },
                       PassFilterCase { "HP on at 30 (2): lit", false, true, 2, 1.0f, true },
                       PassFilterCase { "HP on at 400 (12): lit", false, true, 12, 1.0f, true },
                       PassFilterCase { "HP off: dimmed, dark", false, false, 5, 0.6f, false }));

TEST_F (ActionsFixture, ShelfKnobsDimWhileTheirShelfIsOffAndKeepTheirBrightStrip)
{
    // Three rounds cover both directions of the change. The shelves are set opposite to each other
    // in each round, so a knob that followed the other shelf's switch would show 0.6 where 1.0 is
    // expected.
    for (const bool on : { false, true, false })
    {
        set (ParameterIds::lowShelfOn, on ? 1.0f : 0.0f);
        set (ParameterIds::highShelfOn, on ? 0.0f : 1.0f);
        tick();

        const auto lsAlpha = on ? 1.0f : 0.6f, hsAlpha = on ? 0.6f : 1.0f;
        EXPECT_NEAR (panel->lsFrequencyKnob.getAlpha(), lsAlpha, alphaStep);
        EXPECT_NEAR (panel->lsGainKnob.getAlpha(), lsAlpha, alphaStep);
        EXPECT_NEAR (panel->hsFrequencyKnob.getAlpha(), hsAlpha, alphaStep);
        EXPECT_NEAR (panel->hsGainKnob.getAlpha(), hsAlpha, alphaStep);
        // Unlike the pass filter knobs, the shelf gain knobs stay bright when their shelf is off;
        // only the opacity tells.
        EXPECT_TRUE (bright (panel->lsGainKnob) && bright (panel->hsGainKnob));
    }
}

TEST_F (ActionsFixture, SwitchedOffBandGainKnobTurnsDarkAndBackWithinOneTick)
{
    for (int b = 0; b < 4; ++b)
    {
        SCOPED_TRACE (b);
        auto& gain = panel->bands[(size_t) b]->gainKnob;
        // Nothing has been set yet: the bands are on by default, and this confirms the starting
        // point before the switch is turned.
        EXPECT_NEAR (gain.getAlpha(), 1.0f, alphaStep);
        EXPECT_TRUE (bright (gain));

        set (ParameterIds::bandOn[b], 0.0f);
        tick();
        // A switched-off band dims its gain knob far less than a shelf does. In 8 bits 0.95
        // becomes 242 of 255, about 0.949, hence the tolerance of one step.
        EXPECT_NEAR (gain.getAlpha(), 0.95f, alphaStep);
        EXPECT_FALSE (bright (gain));

        set (ParameterIds::bandOn[b], 1.0f);
        tick();
        EXPECT_NEAR (gain.getAlpha(), 1.0f, alphaStep);
        EXPECT_TRUE (bright (gain));
    }
}

TEST_F (ActionsFixture, SteppedKnobShowsExactlyInSteppedModeAndSnapsTheFrequency)
{
    auto& lb = *panel->bands[0];
    set (ParameterIds::bandStepped[0], 0.0f);
    tick();
    EXPECT_FALSE (lb.steppedKnob.isVisible());

    // 95 is set while stepped mode is still off, so the frequency really rests between two steps
    // when the mode changes.
    set (ParameterIds::bandFrequency[0], 95.0f);
    set (ParameterIds::bandStepped[0], 1.0f);
    tick();
    // The tick moves the stepped knob to the nearest step; its change notification, which writes
    // the frequency parameter, may still be queued and is delivered here.
    dispatchPendingMessages();

    EXPECT_TRUE (lb.steppedKnob.isVisible());
    // Step 7 of this band is 100 Hz, the step nearest to 95.
    EXPECT_EQ (lb.steppedKnob.getValue(), 7.0);
    EXPECT_FLOAT_EQ (value (ParameterIds::bandFrequency[0]), 100.0f);
}

TEST_F (ActionsFixture, CtrlAltOverEachGroupBypassesItsStagesUntilBothKeysAreUp)
{
    const auto groups = panel->stageGroups();
    // Asserted because the names below are matched by index; a group added or moved needs its
    // first control entered at the same place in the list.
    ASSERT_EQ (groups.size(), 11u);
    const juce::StringArray expectedFirst { "zk_r958_lpf_btn", "zk_r958_eq4freq_sldr", "zk_r958_eq3freq_sldr", "zk_r958_eq2freq_sldr",
                                            "zk_r958_eq1freq_sldr", "zk_r958_hpf_sldr", "zk_r958_lsfreq_sldr", "zk_r958_hsfreq_sldr",
                                            "zk_r958_trgain_btn", "zk_r958_mix_sldr", "zk_r958_voicing_sldr" };

    for (size_t g = 0; g < groups.size(); ++g)
    {
        const auto& group = groups[g];
        SCOPED_TRACE (group[0]->getName());
        EXPECT_EQ (group[0]->getName(), expectedFirst[(int) g]);

        // The pointer over the group's last control (the gain knob of a band) is enough.
        const auto pointer = pointerOver (*group[2]);
        {
            // The guard covers just the tick. The checks after it therefore read what the tick
            // left in the chains and on the controls, with the keys already let go.
            const ScopedModifiers keys (ctrlAlt);
            tick();
        }

        // The pointer was over one control, but the whole group goes off, and in both chains, so
        // switching between them cannot bring a stage back.
        for (auto* control : group)
        {
            EXPECT_FALSE (processor.mainChain.getStageFlag (control->getName())) << control->getName();
            EXPECT_FALSE (processor.iirChain.getStageFlag (control->getName())) << control->getName();
            EXPECT_FALSE (control->isEnabled());
            EXPECT_NEAR (control->getAlpha(), 0.5f, alphaStep);
        }

        {
            // Starting a bypass takes both keys, while ending it takes both keys up: with Ctrl
            // still held the stage stays off.
            const ScopedModifiers onlyCtrl (juce::ModifierKeys::ctrlModifier);
            tick();
            EXPECT_FALSE (processor.isStageEnabled (group[0]->getName()));
        }

        // No keys are held now, though the pointer is still over the group. It is the release that
        // restores the stages, not the pointer moving away.
        tick();

        for (auto* control : group)
        {
            EXPECT_TRUE (processor.mainChain.getStageFlag (control->getName())) << control->getName();
            EXPECT_TRUE (processor.iirChain.getStageFlag (control->getName())) << control->getName();
            EXPECT_TRUE (control->isEnabled());
        }
    }
}

TEST_F (ActionsFixture, CtrlAltNeedsBothKeysAndThePointerOverAGroup)
{
    // Two near misses follow: the right place with one key, then both keys over a control that
    // belongs to no group.
    auto& hbGain = panel->bands[3]->gainKnob;

    {
        const auto pointer = pointerOver (hbGain);
        const ScopedModifiers onlyCtrl (juce::ModifierKeys::ctrlModifier);
        tick();
    }
    EXPECT_TRUE (processor.isStageEnabled (hbGain.getName()));

    {
        const auto pointer = pointerOver (panel->bypassSwitch);
        const ScopedModifiers keys (ctrlAlt);
        tick();
    }

    // A bypass started by the second attempt could land on any group, so all of them are checked
    // and not just the band from the first.
    for (const auto& group : panel->stageGroups())
        for (auto* control : group)
            EXPECT_TRUE (processor.isStageEnabled (control->getName())) << control->getName();
}

TEST_F (ActionsFixture, StagesComeBackOnceTheKeysAreUpWhereverThePointerIs)
{
    auto& hb = *panel->bands[3];
    // Run before each way of ending a bypass. The guards end with the lambda, but no tick follows
    // in here, so the stages are still off when it returns.
    auto bypass = [&]
    {
        const auto pointer = pointerOver (hb.gainKnob);
        const ScopedModifiers keys (ctrlAlt);
        tick();
        ASSERT_FALSE (processor.isStageEnabled (hb.gainKnob.getName()));
    };

    // Checks the band's whole group, although the pointer was over the gain knob alone. The casts
    // give the list one element type, as the knobs may differ in class.
    auto expectRestored = [&] (const char* what)
    {
        for (juce::Component* control : { (juce::Component*) &hb.frequencyKnob, (juce::Component*) &hb.steppedKnob, (juce::Component*) &hb.gainKnob })
        {
            EXPECT_TRUE (processor.isStageEnabled (control->getName())) << what << ": " << control->getName();
            EXPECT_TRUE (control->isEnabled()) << what;
        }
    };

    // Both keys released with the pointer outside the window: no event told JUCE, its cached
    // modifiers still say Ctrl and Alt.
    bypass();
    {
        const PanelPointer::ScopedOverride outside ([] (const juce::Component&) { return juce::Point<int> (-400, -300); });
        // The two sources disagree on purpose: KeyState reports no keys, while JUCE's cached
        // modifiers report both. A tick that trusted the cache would leave the stages bypassed.
        const KeyState::ScopedOverride released ([] { return juce::ModifierKeys(); });
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys (ctrlAlt);
        tick();
        // currentModifiers is a static shared by the whole program, so it is put back before the
        // next step or test reads it.
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys();
    }
    expectRestored ("released outside");

    // The window loses the keyboard focus while the keys are still down.
    bypass();
    {
        const ScopedModifiers keys (ctrlAlt);
        // No tick runs here and the keys still count as held, so the panel has to restore the
        // stages within focusLost itself.
        panel->focusLost (juce::Component::focusChangedDirectly);
    }
    expectRestored ("focus lost");
}

// Asking for the keys is a display round trip: the tick asks only when they can change a stage.
TEST_F (ActionsFixture, TheTickAsksForTheKeysOnlyWhenTheyCanChangeAStage)
{
    int asked = 0;
    const KeyState::ScopedOverride counted ([&] { ++asked; return juce::ModifierKeys(); });
    // Counts the queries of a single tick. The counter is reset first, so earlier ticks do not add
    // to the result.
    const auto ticksAsking = [&]
    {
        asked = 0;
        tick();
        return asked;
    };

    {
        const PanelPointer::ScopedOverride outside ([] (const juce::Component&) { return PanelPointer::outside(); });
        EXPECT_EQ (ticksAsking(), 0) << "pointer away, every stage on";
    }
    {
        const auto pointer = pointerOver (panel->bands[0]->gainKnob);
        EXPECT_EQ (ticksAsking(), 1) << "pointer over a group";
    }
    {
        const PanelPointer::ScopedOverride outside ([] (const juce::Component&) { return PanelPointer::outside(); });
        // The stage is switched off through the processor and not by a tick, so the panel cannot
        // rely on a memory of its own bypasses to know that there is something to bring back.
        processor.setStageEnabled (panel->hpKnob.getName(), 0);
        EXPECT_EQ (ticksAsking(), 1) << "a stage to bring back";
        EXPECT_TRUE (processor.isStageEnabled (panel->hpKnob.getName()));
        // With the stage on again and the pointer away there is nothing left to change, so the
        // query stops.
        EXPECT_EQ (ticksAsking(), 0) << "brought back";
    }
}

TEST_F (ActionsFixture, BypassedLowPassKnobGetsItsSwitchOpacityBackWhileDisabled)
{
    set (ParameterIds::lowPassOn, 0.0f);
    const auto pointer = pointerOver (panel->lpKnob);
    const ScopedModifiers keys (ctrlAlt);

    tick();
    // The switch asks for 0.6 in this same tick, yet 0.5 remains: the bypass writes its opacity
    // after the looks were updated, and only when the stage goes off. That is why the next tick
    // can show 0.6.
    EXPECT_NEAR (panel->lpKnob.getAlpha(), 0.5f, alphaStep);

    tick(); // step 1 restores the switch's opacity; the knob stays bypassed
    EXPECT_NEAR (panel->lpKnob.getAlpha(), 0.6f, alphaStep);
    EXPECT_FALSE (panel->lpKnob.isEnabled());
    EXPECT_FALSE (processor.isStageEnabled (ParameterIds::lowPassStep));

    // A bypassed band gain knob keeps its 0.5 even when its band is switched off meanwhile.
    const auto overBand = pointerOver (panel->bands[1]->gainKnob);
    // This second pointer override is made while the first still exists, and the newer one decides
    // until it is destroyed.
    tick();
    set (ParameterIds::bandOn[1], 0.0f);
    tick();
    // Switching the band off would normally give 0.95; the gain knob is left alone while its stage
    // is bypassed.
    EXPECT_NEAR (panel->bands[1]->gainKnob.getAlpha(), 0.5f, alphaStep);
}

TEST_F (ActionsFixture, RightPressOnABandKnobAuditionsItInBothChainsUntilMouseUp)
{
    // The chains need their sample rate and block size before runChains() sends blocks through
    // them; its 64 samples fit within the 512 announced here.
    processor.prepareToPlay (44100.0, 512);

    for (int b = 0; b < 4; ++b)
    {
        auto& band = *panel->bands[(size_t) b];
        // A gain well away from +12 and -12, so the audition's value and the restored one cannot
        // be confused.
        set (ParameterIds::bandGain[b], 2.5f);

        for (auto* knob : { &band.frequencyKnob, &band.steppedKnob, &band.gainKnob })
        {
            for (const bool cut : { false, true })
            {
                SCOPED_TRACE (knob->getName() + (cut ? " with Shift" : ""));
                const auto centre = knob->getLocalBounds().getCentre().toFloat();
                {
                    const ScopedModifiers press (juce::ModifierKeys::rightButtonModifier | (cut ? juce::ModifierKeys::shiftModifier : 0));
                    // The event goes to the panel but names the knob as its component, as it would
                    // when the panel listens to its knobs' mouse events.
                    panel->mouseDown (editortest::mouseEventOn (*knob, centre));
                }
                runChains();

                for (auto* chain : { &processor.mainChain, &processor.iirChain })
                {
                    // Mode 0 boosts the band to +12, 1 (Shift) cuts it to -12, and 2 means no
                    // audition.
                    EXPECT_EQ (chain->bandAuditionMode.load(), cut ? 1 : 0);
                    EXPECT_FLOAT_EQ (chain->bands[(size_t) b].gain, cut ? -12.0f : 12.0f) << chain->name;
                }
                // The audition acts inside the chains only; the parameter, and with it what the
                // host sees, keeps its 2.5.
                EXPECT_FLOAT_EQ (value (ParameterIds::bandGain[b]), 2.5f);

                panel->mouseUp (editortest::mouseEventOn (*knob, centre));
                runChains();

                for (auto* chain : { &processor.mainChain, &processor.iirChain })
                {
                    EXPECT_EQ (chain->bandAuditionMode.load(), 2);
                    EXPECT_FLOAT_EQ (chain->bands[(size_t) b].gain, 2.5f) << chain->name;
                }
            }
        }
    }
}

TEST_F (ActionsFixture, LeftPressOrOtherKnobsStartNoAudition)
{
    {
        const ScopedModifiers left (juce::ModifierKeys::leftButtonModifier);
        panel->mouseDown (editortest::mouseEventOn (panel->bands[1]->gainKnob, { 5.0f, 5.0f }));
    }
    {
        const ScopedModifiers right (juce::ModifierKeys::rightButtonModifier);
        panel->mouseDown (editortest::mouseEventOn (panel->mixKnob, { 5.0f, 5.0f }));
        // A band's type knob does not start an audition either; only its frequency, stepped and
        // gain knobs do.
        panel->mouseDown (editortest::mouseEventOn (panel->bands[1]->typeKnob, { 5.0f, 5.0f }));
    }

    EXPECT_EQ (processor.mainChain.bandAuditionMode.load(), 2);
    EXPECT_EQ (processor.iirChain.bandAuditionMode.load(), 2);
}

TEST_F (ActionsFixture, ClosingThePanelEndsAnAuditionAndEveryBypass)
{
    {
        const ScopedModifiers right (juce::ModifierKeys::rightButtonModifier);
        // No mouseUp follows, so the audition is still running when the panel closes.
        panel->mouseDown (editortest::mouseEventOn (panel->bands[2]->gainKnob, { 5.0f, 5.0f }));
    }
    {
        const auto pointer = pointerOver (panel->mixKnob);
        const ScopedModifiers keys (ctrlAlt);
        tick();
    }
    // Both states must really be active here, or the checks after closing would pass without the
    // panel having ended anything.
    ASSERT_FALSE (processor.isStageEnabled (ParameterIds::mix));
    ASSERT_EQ (processor.mainChain.bandAuditionMode.load(), 0);

    // From here on only the processor may be used; the checks read its chains directly.
    panel.reset();

    EXPECT_EQ (processor.mainChain.bandAuditionMode.load(), 2);
    EXPECT_EQ (processor.iirChain.bandAuditionMode.load(), 2);
    EXPECT_TRUE (processor.mainChain.getStageFlag (ParameterIds::mix));
    EXPECT_TRUE (processor.iirChain.getStageFlag (ParameterIds::mix));
}

TEST_F (ActionsFixture, PointerOverASteppedKnobFadesTheFrequencyKnobsValueBox)
{
    auto& hmb = *panel->bands[2];
    auto& look = dynamic_cast<LAFs::SliderLAF&> (hmb.frequencyKnob.getLookAndFeel());
    // Both timers are stopped first, so finding one running afterwards proves that the event
    // passed on started it.
    look.stopTimer (LAFs::SliderLAF::fadeInTimer);
    look.stopTimer (LAFs::SliderLAF::pointerLeftTimer);

    panel->mouseEnter (editortest::mouseEventOn (hmb.steppedKnob, { 5.0f, 5.0f }));
    EXPECT_TRUE (look.isTimerRunning (LAFs::SliderLAF::fadeInTimer));

    panel->mouseExit (editortest::mouseEventOn (hmb.steppedKnob, { 5.0f, 5.0f }));
    EXPECT_TRUE (look.isTimerRunning (LAFs::SliderLAF::pointerLeftTimer));

    // Events on other controls are not passed on.
    auto& lbLook = dynamic_cast<LAFs::SliderLAF&> (panel->bands[0]->frequencyKnob.getLookAndFeel());
    lbLook.stopTimer (LAFs::SliderLAF::fadeInTimer);
    panel->mouseEnter (editortest::mouseEventOn (panel->bands[0]->gainKnob, { 5.0f, 5.0f }));
    // The gain knob belongs to the same band, yet entering it leaves the frequency knob's look
    // untouched: only the stepped knob stands in for the frequency knob.
    EXPECT_FALSE (lbLook.isTimerRunning (LAFs::SliderLAF::fadeInTimer));
}
